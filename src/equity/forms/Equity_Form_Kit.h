#pragma once
// What the equity forms share beyond the form kit: the save-error message
// of the equity masters and a pick list that fills a grid cell.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>
#include <initializer_list>
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
struct Save_Flow;
} // namespace orv::ui

namespace orv::equity {

// "Error Occured while saving", a line break, the error's number, a blank
// and its description.
QString Save_Error_Text(const std::exception& e);
// A save flow's failure worded so.
void Word_Save_Error(orv::ui::Save_Flow& save);

// A date column as a list shows it, dd-Mon-yyyy as every date box does, by
// each database's own means (an SQL expression of `column`, a name).
QString Date_Text_Sql(const QString& column);

// Shows a pick list (500 by 500) and writes the chosen row's `codeColumn`
// into the cell, or empties the cell when nothing was chosen. Returns the
// choice for the other columns.
orv::ui::Lov_Picker Pick_Into_Cell(orv::ui::VSFlexGrid& grid, int row, int col, const QString& sql,
                                   const QVariantList& values, int shownColumns, const QString& title,
                                   int codeColumn);

// A grid cell's date the program wrote (a lot's dates as read), or an
// invalid date for an empty or untouched cell; a typed date is read by its
// column's kind.
QDate Cell_Date(const orv::ui::VSFlexGrid& grid, int row, int col);

// One column of a grid laid out by Lay_Out_Grid.
struct Grid_Column {
    const char* heading;
    int width;  // twips
    bool hidden = false;
};
// Empties the grid to one heading row and `rows` in all, no fixed column,
// the columns' headings, widths and hidden flags, nothing editable.
void Lay_Out_Grid(orv::ui::VSFlexGrid& grid, int rows, std::initializer_list<Grid_Column> columns);

// The demat forms' header: the company's code and name boxes and the equity
// box (name shown, id in its Tag), each filled by its pick button only;
// `clear` runs before each pick (the listed lots belong to the old choice).
struct Demat_Header {
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QLineEdit* Txt_Equity = nullptr;
};
Demat_Header Add_Demat_Header(QWidget* form, QBoxLayout& outer, const std::function<void()>& clear);

// Empties the form's text boxes and their Tags (Clear_Text_Boxes) but for
// the kept boxes, whose text and Tag stay as they are.
void Clear_Text_Boxes_But(QWidget& form, const QList<QLineEdit*>& kept);

// The company pick of the demat forms: the id into `code`, the name into
// `name`; both emptied when nothing is chosen.
void Pick_Company(QLineEdit* code, QLineEdit* name);
// The equity pick of the demat forms: the short name into the box, the id
// into its Tag; both emptied when nothing is chosen.
void Pick_Equity(QLineEdit* box);

} // namespace orv::equity
