#pragma once
// What the equity forms share beyond the form kit: the save-error message
// of the equity masters and a pick list that fills a grid cell.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <exception>

namespace orv::ui {
class VSFlexGrid;
class Lov_Picker;
} // namespace orv::ui

namespace orv::equity {

// "Error Occured while saving", a line break, the error's number, a blank
// and its description.
QString Save_Error_Text(const std::exception& e);
// Shows it (critical icon, title "Error"); call it once the transaction has
// rolled back.
void Show_Save_Error(const std::exception& e);

// Shows a pick list (500 by 500) and writes the chosen row's `codeColumn`
// into the cell, or empties the cell when nothing was chosen. Returns the
// choice for the other columns.
orv::ui::Lov_Picker Pick_Into_Cell(orv::ui::VSFlexGrid& grid, int row, int col, const QString& sql,
                                   const QVariantList& values, int shownColumns, const QString& title,
                                   int codeColumn);

// A grid cell's date, or an invalid date for an empty or untouched cell.
QDate Cell_Date(const orv::ui::VSFlexGrid& grid, int row, int col);

} // namespace orv::equity
