#pragma once
#include "banking/core/Bank_Reversal.h"
#include "equity/core/Equity_Bill.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
struct Reversal_Panel;
namespace orv::ui { class VSFlexGrid; }
namespace orv::entry { class Line_Grid; }

namespace orv::equity {

// Shares are kept and compared in thousandths.
qint64 Share_Units(double qty);
QString Share_Text(double qty);

// The sell-lot panel of the equity forms (Frame_Eqt_Sell): the open lots of
// a sale line's equity, each ticked whole or in part (Sold Qty.), a Total
// row kept last, the sell amount and rate (each typed one gives the other)
// and OK, which checks them and hands the choice to the form.
class Sell_Lot_Panel {
public:
    struct Choice {
        std::vector<Lot_Take> lots;  // the ticked lots; empty: nothing chosen
        double rate = 0;
        QString rateText;            // as typed
        qint64 proceedsPaise = 0;
        qint64 units = 0;            // shares taken, in thousandths
        qint64 costPaise = 0;        // their cost
    };
    // `ok` gets the choice once OK's checks pass; it returns false to keep
    // the panel open (a refusal it has shown).
    Sell_Lot_Panel(QWidget& form, QVBoxLayout& outer, std::function<bool(const Choice&)> ok);

    // Lists the lots open up to the contract date, net of the form's staged
    // choices (token), and shows the panel headed `head`.
    void Open(orv::entry::Line_Grid& lines, int company, qint64 equityId, const QDate& contractDate, int srNo,
              const QString& group, qint64 token, const QString& head);
    // Hides the panel and empties its boxes.
    void Close();
    bool Is_Open() const;

    QGroupBox* Frame_Eqt_Sell = nullptr;
    QLabel* lbl_head = nullptr;
    orv::ui::VSFlexGrid* VSF_Eqt_Sell = nullptr;
    QLineEdit* Txt_Sell_Amt = nullptr;
    QLineEdit* Txt_Sell_Rate = nullptr;

private:
    int Total_Row() const;
    void After_Edit(int row, int col);
    void Totals();
    void Mark_Total_Row();
    void Keep_Total_Row_Last();
    void Amount_Left();
    void Rate_Left();
    void Ok_Click();

    std::function<bool(const Choice&)> ok_;
    qint64 sellAmount_ = 0;  // paise, the proceeds box as last left
    double sellRate_ = 0;    // the rate box as last left
};

// Stages the sale of a line as the panel chose it (rate, proceeds, lots),
// all lots or none; a refusal goes on to the panel's guard, the panel open.
void Stage_Chosen_Sale(Sale_Allocation sale, const Sell_Lot_Panel::Choice& choice);

// Drops the staged rows of the lines no longer in the grid (a deleted sale
// line takes its lot choices with it).
void Drop_Staged_Of_Deleted_Lines(const orv::ui::VSFlexGrid& grid, qint64 token);

// Reverse on a document with lots: refused (with its message) when a lot it
// opened has been sold from, or a party line has been settled; else the
// reversal panel opens on the document's period and date.
void Open_Lot_Reversal(const Reversal_Panel& panel, qint32 trxId, int company, const QString& periodText,
                       const QDate& docDate);
// Ok of that panel: the document reversed by `kind` (its lots undone);
// true when it was reversed. The panel stays open while its entries are
// refused.
bool Reverse_Lot_Document(const Reversal_Panel& panel, qint32 trxId, const Reversal_Kind& kind);

} // namespace orv::equity
