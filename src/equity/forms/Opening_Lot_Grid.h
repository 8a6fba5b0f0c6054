#pragma once
// The grid of opening lots that the opening-stock form and the original
// purchase rate form share: its layout, its loading and its arithmetic.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include "platform/ui/Form_Fwd.h"

namespace orv::equity::lot_grid {

// The columns of the lot grid: a lot's id and a "U" for a saved lot stand
// hidden beside what the user enters.
enum Col {
    C_Broker = 0, C_StkExch, C_Vallan, C_Group, C_Type, C_PurSell, C_Contract, C_BillNo, C_BillDate,
    C_Shares, C_Rate, C_OrgRate, C_Amount, C_TrxId, C_Flag, C_OrgAmount, Col_Count
};

// The two forms' header (company, equity, date in the frame fraHead) and
// their grid VSF, added to the form's layout.
struct Lot_Form_Controls {
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_EquityID = nullptr;
    QPushButton* Cmd_EquityID = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
};
Lot_Form_Controls Add_Lot_Form_Controls(QWidget* form, QBoxLayout& outer);

// The two forms themselves: that header and grid under the window's title,
// and the Save button with its flow, which each form declares.
class Lot_Form : public orv::ui::Form {
protected:
    // Returns the layout below the grid, for the form's buttons.
    QVBoxLayout& Build(const QString& title);

    Lot_Form_Controls head_;
    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* Txt_EquityID = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmdSave = nullptr;
    orv::ui::Save_Flow save_;
};

// The forms' start (load and Clear): no equity, the date, an empty grid.
void Start_Lot_Form(const Lot_Form_Controls& form, const QDate& date);

// The columns, the heading and five empty rows.
void Init_Lot_Grid(orv::ui::VSFlexGrid& g);
// Loads the opening lots of the equity and company dated on or before the
// date (only those the opening-stock form entered); returns each loaded
// row's cells as read, by lot id, for telling changed rows later.
std::map<qint64, QStringList> Populate(orv::ui::VSFlexGrid& g, int company, qint64 equityId, const QDate& upto);
// The row's cells that are saved, as one list (to compare with the loaded one).
QStringList Row_Values(const orv::ui::VSFlexGrid& g, int row);
// True for the total row.
bool Is_Total_Row(const orv::ui::VSFlexGrid& g, int row);
// The last data row: rows end at the total row or at the first row whose
// Broker is empty.
int Last_Lot_Row(const orv::ui::VSFlexGrid& g);
// Totals of Amount and Org. Amount below the rows (again).
void Refresh_Totals(orv::ui::VSFlexGrid& g);
// Keeps a free row above the total row when the last row is entered.
void Grow_At_Bottom(orv::ui::VSFlexGrid& g);
// The refusal of the edit of a figure cell (No. of Shares, Rate, Original
// Buy Rate) in the form's ValidateEdit, empty when the cell takes it: the
// amounts worked out from shares and a rate must fit the amount columns
// (the columns' kinds have taken each figure by then).
// An original amount must come, over the lot's shares, to a rate the
// Original Buy Rate column holds; the refusal names that rate.
QString Figure_Refusal(const orv::ui::VSFlexGrid& g, int row, int col);
// The arithmetic after an edit of Shares, Rate, Amount, Original Buy Rate
// or Org. Amount.
void After_Edit(orv::ui::VSFlexGrid& g, int row, int col);

} // namespace orv::equity::lot_grid
