/*
 * Lays out and totals the grids of the team reports. Init_Team_Grid empties the grid to its header
 * rows and leading columns, Add_Team_Column appends columns that are found later by their key, and
 * the caller then fills the rows. Add_Team_Totals comes after the rows, and Add_Percentage_Row
 * after the totals, since it reads the grand-total row back from the grid.
 */
#include "mis/reports/Team_Grid_Kit.h"

#include "app/kit/Form_Utilities.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>

namespace orv::mis {

namespace {
const QColor kBlue(0, 0, 255);
}

void Set_Team_Grid_Look(orv::ui::VSFlexGrid& g) {
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetAutoSearch(2);
    g.SetMergeCells(5);
}

// `firstAmount` counts columns from 0: with four columns and a value of 2, the third and fourth
// take the amount format. Each leading column gets an empty key, so that no code from an earlier
// layout stays on it.
void Init_Team_Grid(orv::ui::VSFlexGrid& g, std::initializer_list<Team_Grid_Column> columns, int firstAmount) {
    g.Subtotal(1);
    g.Clear();
    g.SetCols(static_cast<int>(columns.size()));
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetFrozenCols(0);
    Set_Team_Grid_Look(g);
    g.SetMergeRow(0, true);
    g.SetSubtotalPosition(0);
    int col = 0;
    for (const auto& c : columns) {
        g.SetTextMatrix(0, col, QString::fromUtf8(c.heading0));
        g.SetTextMatrix(1, col, QString::fromUtf8(c.heading1));
        g.SetColWidth(col, c.width > 0 ? c.width : -1);
        g.SetColData(col, c.printWidth);
        g.SetColHidden(col, c.hidden);
        g.SetColKey(col, QString());
        if (col >= firstAmount) {
            g.SetColFormat(col, QStringLiteral("0.00"));
            g.SetColAlignment(col, 7);
            g.SetFixedAlignment(col, 7);
        }
        ++col;
    }
}

// Header row 0 is left for the caller to fill.
void Add_Team_Column(orv::ui::VSFlexGrid& g, const QString& code, const QString& caption) {
    const int col = g.Cols();
    g.SetCols(col + 1);
    g.SetColKey(col, code);
    g.SetTextMatrix(1, col, caption);
    g.SetColWidth(col, 1300);
    g.SetColData(col, 13);
    g.SetColFormat(col, QStringLiteral("0.00"));
    g.SetColAlignment(col, 7);
    g.SetFixedAlignment(col, 7);
}

void Add_Team_Totals(orv::ui::VSFlexGrid& g, int groupCol, int firstCol, const QString& groupCaption,
                     const QString& grandCaption, int captionCol) {
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    for (int col = firstCol; col < g.Cols(); ++col) {
        if (groupCol >= 0) g.Subtotal(2, groupCol, col, QStringLiteral("0.00"), QColor(), kBlue, true, groupCaption);
        g.Subtotal(2, -1, col, QStringLiteral("0.00"), QColor(), kBlue, true, grandCaption);
    }
    // A negative outline level marks the grand total, any other the group.
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        if (!g.IsSubtotal(row)) continue;
        g.SetTextMatrix(row, captionCol, g.RowOutlineLevel(row) < 0 ? grandCaption : groupCaption);
    }
}

// The percentages go into an ordinary row, so the totals must be in place first. Without a grand
// total, the base and each share are 0.
void Add_Percentage_Row(orv::ui::VSFlexGrid& g, int baseCol, int firstCol, int captionCol) {
    int grand = -1;
    for (int row = g.Rows() - 1; row >= g.FixedRows(); --row)
        if (g.IsSubtotal(row) && g.RowOutlineLevel(row) < 0) { grand = row; break; }
    const qint64 base = grand < 0 ? 0 : Shown_Cell_Paise(g, grand, baseCol);
    // With 10 rows (0 to 9), row 10 stays empty and the percentages go into row 11, making 12
    // rows.
    const int row = g.Rows() + 1;
    g.SetRows(row + 1);
    g.SetTextMatrix(row, captionCol, QStringLiteral("Percentage ( % )"));
    for (int col = firstCol; col < g.Cols(); ++col)
        g.SetTextMatrix(row, col, Percent_Text(grand < 0 ? 0 : Shown_Cell_Paise(g, grand, col), base));
}

std::vector<int> Print_Widths(const orv::ui::VSFlexGrid& g) {
    std::vector<int> widths;
    for (int col = 0; col < g.Cols(); ++col) widths.push_back(g.ColData(col).toInt());
    widths.push_back(0);
    return widths;
}

QString Percent_Text(qint64 part, qint64 whole) {
    // Guards the division below; otherwise 2500 of 10000 paise gives 2500 hundredths, shown as
    // "25.00".
    if (whole == 0) return QStringLiteral("0.00");
    // hundredths of a per cent, rounded half away from zero; none past 64 bits
    return orv::money::PaiseText(orv::money::Mul_Div_Paise(part, 10000, whole));
}

} // namespace orv::mis
