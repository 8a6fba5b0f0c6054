/*
 * Sets up the two-heading period grid, drops a date picker over its cells and turns away periods
 * or dates outside the year. The functions keep no state of their own: the caller passes the grid,
 * the picker and the column numbers each time.
 */
#include "ledger/forms/Calendar_Grid_Kit.h"

#include "ledger/core/Calendar_Rules.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QPushButton>

using namespace orv::ui;

namespace orv::periods {

QString Short_Date(const QDate& d) { return d.toString(DTPicker::Short_Date_Format()); }

void Start_Period_Grid(VSFlexGrid& grid, int firstRow, std::initializer_list<std::pair<const char*, const char*>> headings) {
    const int cols = static_cast<int>(headings.size());
    // Cutting the grid to firstRow drops the old lines before a blank one is added. With firstRow
    // 2 it goes to 2 rows, both headings, then to 3, with row 2 for entry; firstRow must therefore
    // be at least 2.
    grid.SetRows(firstRow);
    grid.SetCols(cols);
    grid.SetFixedCols(0);
    grid.SetFixedRows(2);
    grid.SetRows(firstRow + 1);
    grid.SetEditable(2);
    int c = 0;
    for (const auto& [top, bottom] : headings) {
        grid.SetTextMatrix(0, c, QString::fromLatin1(top));
        grid.SetTextMatrix(1, c, QString::fromLatin1(bottom));
        grid.SetTextMatrix(firstRow, c, QString());
        ++c;
    }
}

void Show_Period_Picker(VSFlexGrid& grid, DTPicker& picker, int row, int col, int periodCol) {
    const QDate period = Period_From_Text(grid.TextMatrix(row, periodCol));
    if (!period.isValid()) {
        // Needs a column to the left, so the date column cannot be column 0.
        grid.SetCol(col - 1);
        return;
    }
    picker.Set_Value(period);
    picker.setGeometry(grid.Cell_Rect(row, col));
    picker.show();
    picker.setFocus();
    picker.Drop_Down();
}

void Lock_Year(bool locked, VSFlexGrid& grid, DTPicker* start, DTPicker* end, QPushButton* defaults) {
    // Start_Period_Grid also sets 2, so a lock has to be applied after the grid is started, or it
    // is undone.
    grid.SetEditable(locked ? 0 : 2);
    start->setEnabled(!locked);
    end->setEnabled(!locked);
    defaults->setEnabled(!locked);
}

void Refuse_Period_Outside(VSFlexGrid& grid, int row, int periodCol, const QString& typed, const QDate& start, const QDate& end) {
    MsgBox(QStringLiteral("Period %1 not within %2 - %3").arg(typed, Dd_Mm_Yyyy(start), Dd_Mm_Yyyy(end)), vbOKOnly);
    grid.SetTextMatrix(row, periodCol, QString());
    grid.SetCol(periodCol);
}

void Refuse_Picked_Outside(VSFlexGrid& grid, int row, int col, const QDate& start, const QDate& end) {
    MsgBox(QStringLiteral("Period should be between %1 and %2 .").arg(Short_Date(start), Short_Date(end)), vbCritical);
    grid.SetTextMatrix(row, col, QString());
}

void Refuse_Date_Cell(VSFlexGrid& grid, int row, int col) {
    MsgBox(QStringLiteral("Not a valid date."), vbCritical);
    grid.SetTextMatrix(row, col, QString());
    grid.SetFocus();
    grid.Select(row, col);
}

} // namespace orv::periods
