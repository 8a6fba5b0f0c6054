/*
 * Turns line grid rows into voucher lines by handing their cell texts to From_Cells.
 */
#include "banking/forms/Voucher_Grid_Lines.h"

#include "platform/ui/VSFlexGrid.h"

#include <QStringList>

namespace orv::vouchers {

std::vector<Line> Read_Lines(const orv::ui::VSFlexGrid& g) {
    std::vector<Line> lines;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, lc::GLCode).isEmpty()) break;
        QStringList cells;
        // A grid with fewer columns still yields lc::Count cells, the absent ones empty.
        for (int c = 0; c < lc::Count; ++c) cells << (c < g.Cols() ? g.TextMatrix(r, c) : QString());
        lines.push_back(orv::entry::From_Cells(cells, orv::entry::Amount_Layout::Amount));
    }
    return lines;
}

} // namespace orv::vouchers
