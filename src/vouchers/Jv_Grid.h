#pragma once
#include <QString>

namespace orv::db { class Recordset; }
namespace orv::ui { class VSFlexGrid; }

// The journal forms' line grid, in one place until the shared voucher line
// grid takes it over: the layout (113 columns, the journal's columns shown,
// amounts in a debit and a credit column), the totals in paise, and the
// loading of a saved document's lines.
namespace orv::jv {

// Lays the grid out afresh: headings, one empty entry row, every line gone.
// docCode 14 also shows the party-type list and the Link DocNo column.
void Layout_Jv_Grid(orv::ui::VSFlexGrid& grid, int docCode);

// The debit and credit totals of the grid's lines as "0.00" texts.
void Grid_Totals(const orv::ui::VSFlexGrid& grid, QString* dr, QString* cr);

// Fills the grid with the document's rows (the recordset on its first row),
// one line each, marked saved; leaves one empty row below them.
void Load_Jv_Lines(orv::ui::VSFlexGrid& grid, orv::db::Recordset& rs);

// The who text of a loaded document, from its first row.
QString Who_Text(orv::db::Recordset& rs);

} // namespace orv::jv
