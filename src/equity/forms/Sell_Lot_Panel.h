#pragma once
#include "banking/core/Bank_Reversal.h"
#include "equity/core/Equity_Bill.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

struct Reversal_Panel;

namespace orv::equity {

// A count of shares (in the ten-thousandths a lot keeps them in,
// orv::money::Share_Units) as a cell shows it.
QString Share_Text(qint64 units);

// The sell-lot panel of the equity forms (Frame_Eqt_Sell): the open lots of
// a sale line's equity, each ticked whole or in part (Sold Qty.), a Total
// row kept last, the sell amount and rate (each typed one gives the other)
// and OK, which checks them, stages the sale and fills the line. A rate
// the line was given before its lots is the panel's sell rate.
class Sell_Lot_Panel {
public:
    struct Choice {
        std::vector<Lot_Take> lots;  // the ticked lots; empty: nothing chosen
        orv::money::Figure rate;     // as typed
        QString rateText;            // as typed
        qint64 proceedsPaise = 0;
        qint64 units = 0;            // shares taken, in ten-thousandths
        qint64 costPaise = 0;        // their cost
    };
    // What differs between the forms that sell from lots. The panel itself
    // stages the sale's line, company, form token, contract date and equity
    // and writes the line's shares and sell amount; the form adds the rest.
    struct Sale_Line {
        // the form's parts of the sale: group, type, party, exchange, bill
        std::function<void(int line, Sale_Allocation& sale)> fill;
        // the form's own cells of the line once staged: rate, amounts
        std::function<void(int line, const Choice& choice)> write;
        // the form's totals, once the grid is given back
        std::function<void()> totals;
    };
    // `grid` holds the form's lines (the equity line columns).
    Sell_Lot_Panel(QWidget& form, QVBoxLayout& outer, orv::ui::VSFlexGrid& grid, Sale_Line line);

    // Lists the lots open up to line `line`'s contract date, net of the
    // form's staged choices (token), shows the panel headed `head` and holds
    // the grid until OK.
    void Open_Line(orv::entry::Line_Grid& lines, int line, int company, const QString& group, qint64 token,
                   const QString& head);
    // Hides the panel, empties its boxes and gives the grid back; a choice in
    // progress is abandoned.
    void Close();
    bool Is_Open() const;

    QGroupBox* Frame_Eqt_Sell = nullptr;
    QLabel* lbl_head = nullptr;
    orv::ui::VSFlexGrid* VSF_Eqt_Sell = nullptr;
    QLineEdit* Txt_Sell_Amt = nullptr;
    QLineEdit* Txt_Sell_Rate = nullptr;

private:
    void Open(orv::entry::Line_Grid& lines, int company, qint64 equityId, const QDate& contractDate, int srNo,
              const QString& group, qint64 token, const QString& head);
    int Total_Row() const;
    void After_Edit(int row, int col);
    void Totals();
    void Mark_Total_Row();
    void Keep_Total_Row_Last();
    void Amount_Left();
    void Rate_Left();
    void Follow_Typed_Box();
    void Ok_Click();
    void Chosen(const Choice& choice);

    orv::ui::VSFlexGrid& grid_;
    Sale_Line sale_;
    int line_ = -1;        // the grid line being allocated
    int company_ = 0;
    qint64 token_ = 0;
    qint64 sellAmount_ = 0;  // paise, the proceeds box as last left
    qint64 sellRate_ = 0;    // the rate box as last left, in ten-thousandths
    // The box typed last (or the rate the line was given), which the other
    // follows as the lots ticked change.
    enum class Typed_Box { None, Amount, Rate } typedLast_ = Typed_Box::None;
};

// A line that sells from the lots: an inventory line marked Sell.
bool Is_Sale_Line(const orv::ui::VSFlexGrid& grid, int row);
// A sale line whose lots are still to be chosen: not saved, not a profit
// and loss line, its contract date and equity given and no shares yet.
bool Lots_To_Choose(const orv::ui::VSFlexGrid& grid, int row);

// Stages the sale of a line as the panel chose it (rate, proceeds, lots),
// all lots or none; a refusal goes on to the panel's guard, the panel open.
void Stage_Chosen_Sale(Sale_Allocation sale, const Sell_Lot_Panel::Choice& choice);

// Drops the staged rows of the lines no longer in the grid (a deleted sale
// line takes its lot choices with it).
void Drop_Staged_Of_Deleted_Lines(const orv::ui::VSFlexGrid& grid, qint64 token);

// Reverse on a document with lots: refused (with its message) when it is
// reversed already, a lot it opened has been sold from, or a party line has
// been settled; else the reversal panel opens on the document's period and
// date.
void Open_Lot_Reversal(const Reversal_Panel& panel, qint64 trxId, int company, const QString& periodText,
                       const QDate& docDate);
// Ok of that panel: the document reversed by its own kind (its lots undone);
// true when it was reversed. The panel stays open while its entries are
// refused.
bool Reverse_Lot_Document(const Reversal_Panel& panel, qint64 trxId);

} // namespace orv::equity
