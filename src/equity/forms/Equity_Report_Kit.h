#pragma once
// What the profit-and-loss, stock ledger and cardex forms share: the
// equity pick and id check, the group pick, the company pick of one
// company, and the print of the grid as it stands.
#include <QString>

class QLineEdit;
namespace orv::ui { class PrintGrid; }

namespace orv::equity {

// The equity pick list (EM_ID, EM_SHORTNAME, by short name): the id into
// `id`, the name into `desc`; both emptied when nothing is chosen.
void Pick_Equity_Id(QLineEdit* id, QLineEdit* desc);
// The id check when the focus leaves the box: an empty box passes; a known
// id shows its name; any other text shows "No such equity exists", empties
// the name and returns false (the focus stays).
bool Check_Equity_Id(QLineEdit* id, QLineEdit* desc);

// The equity group pick (record type 24 without its naming row "00"): the
// description into the box, the code into its Tag; `titled` names the list.
void Pick_Equity_Group(QLineEdit* box, const QString& title, bool byDescription);

// The company pick of one company: the name into the box, the id into its
// Tag; with `method`, only the companies of that profit-and-loss method.
// Returns the chosen company's method ("" when nothing was chosen, and for
// a pick of every company).
QString Pick_One_Company(QLineEdit* box, const QString& method);

// Prints the grid as it stands into `fileName` in the data folder with
// its columns' print widths (ColData) and sends it to the printer.
void Print_Report_Grid(orv::ui::PrintGrid& pg, const QString& fileName, const QString& title,
                       const QString& companyHeading, int printOption);

} // namespace orv::equity
