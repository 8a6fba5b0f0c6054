#pragma once
// What the two calendar forms (the books' year and the HR year) share: the
// period grid under two heading rows with the date picker that drops over
// its date cells, and what they say of a period or date outside the year.
#include <QDate>
#include <QString>

#include <initializer_list>
#include <utility>
#include "platform/ui/Form_Fwd.h"

namespace orv::periods {

// A date as the year's pickers show it (the short date format).
QString Short_Date(const QDate& d);

// Empties the grid to its two heading rows (each column's top and bottom
// heading, in order) and one empty row at `firstRow`, editable.
void Start_Period_Grid(orv::ui::VSFlexGrid& grid, int firstRow, std::initializer_list<std::pair<const char*, const char*>> headings);

// Drops the picker over the date cell, on the row's period; without a
// period the cursor goes back one column.
void Show_Period_Picker(orv::ui::VSFlexGrid& grid, orv::ui::DTPicker& picker, int row, int col, int periodCol);

// A year already opened is shown read only: the grid, the year's dates and
// View Defaults.
void Lock_Year(bool locked, orv::ui::VSFlexGrid& grid, orv::ui::DTPicker* start, orv::ui::DTPicker* end, QPushButton* defaults);

// "Period ... not within start - end": the period cell is emptied and
// the cursor stays on it.
void Refuse_Period_Outside(orv::ui::VSFlexGrid& grid, int row, int periodCol, const QString& typed, const QDate& start,
                           const QDate& end);
// "Period should be between start and end .": the picked date's cell is emptied.
void Refuse_Picked_Outside(orv::ui::VSFlexGrid& grid, int row, int col, const QDate& start, const QDate& end);
// "Not a valid date.": the cell is emptied and selected.
void Refuse_Date_Cell(orv::ui::VSFlexGrid& grid, int row, int col);

} // namespace orv::periods
