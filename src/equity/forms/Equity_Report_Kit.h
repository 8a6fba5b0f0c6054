#pragma once
// What the profit-and-loss, stock ledger and cardex forms share: the
// equity pick and id check, the group pick, the company pick of one
// company, and the print of the grid as it stands.
#include <QString>

#include <cstddef>
#include "platform/ui/Form_Fwd.h"

namespace orv::equity {

// The equity pick list (EM_ID, EM_SHORTNAME, by short name): the id into
// `id`, the name into `desc`; both emptied when nothing is chosen.
void Pick_Equity_Id(QLineEdit* id, QLineEdit* desc);
// The id check when the focus leaves the box: an empty box passes; a known
// id shows its name; any other text empties the name, sets `cancel` (the
// focus stays) and refuses with "No such equity exists".
void Check_Equity_Id(QLineEdit* id, QLineEdit* desc, bool& cancel);

// The equity group pick (record type 24 without its naming row "00"): the
// description into the box, the code into its Tag; `titled` names the list.
void Pick_Equity_Group(QLineEdit* box, const QString& title, bool byDescription);

// The company pick of one company: the name into the box, the id into its
// Tag; with `method`, only the companies of that profit-and-loss method.
void Pick_One_Company(QLineEdit* box, const QString& method);

// The criteria rows of the profit-and-loss and cardex forms: the company
// (shown, filled by its button), the equity group (description shown, code
// in its Tag; "Investment", "01" from Set_Investment_Group) and the equity
// id with its name. The group pick, the equity pick and the id check are
// wired here; the company button is the form's.
struct Equity_Criteria {
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_Eqt_Type = nullptr;
    QPushButton* cmd_Eqt_Type = nullptr;
    QLineEdit* txt_Eqt_ID = nullptr;
    QPushButton* cmd_Eqt_ID = nullptr;
    QLineEdit* txt_Eqt_Desc = nullptr;
};
Equity_Criteria Add_Equity_Criteria(QWidget* form, orv::ui::Form_Rows& rows);
void Set_Investment_Group(QLineEdit* box);

// Lays out a report grid of two heading rows whose fixed cells alone
// merge: the weighted-average columns or the first-in first-out ones.
struct Stock_Column;
void Lay_Out_Report_Grid(orv::ui::VSFlexGrid& g, bool weighted, const Stock_Column* fifo, size_t fifoCount,
                         const Stock_Column* wtavg, size_t wtavgCount);

// Prints the grid as it stands into `fileName` in the data folder with
// its columns' print widths (ColData) and sends it to the printer.
void Print_Report_Grid(orv::ui::PrintGrid& pg, const QString& fileName, const QString& title,
                       const QString& companyHeading, int printOption);

} // namespace orv::equity
