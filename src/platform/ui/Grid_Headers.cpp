/*
 * Paints the headings of the grid and turns mouse events on them into grid rows and columns. The
 * shared base band sorts the mouse events: a press near a resizable edge goes to QHeaderView, a
 * press on a cell goes to the grid, and resizing_ holds that choice until the button is released.
 * The two bands differ in how they find the cell under a point and in what they paint; the top one
 * also joins equal headings. Section numbers leave out the rows and columns outside the scrollable
 * part, so they go through From_Model_Row or From_Model_Col first.
 */
#include "platform/ui/Grid_Headers.h"

#include "platform/ui/Grid_Model.h"
#include "platform/ui/VSFlexGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <vector>

namespace orv::ui {

namespace {
constexpr int kHandle = 4;  // pixels either side of an edge that resize
}

// ------------------------------------------------------------ either band

Grid_Header_Band::Grid_Header_Band(Qt::Orientation orientation, VSFlexGrid* grid)
    : QHeaderView(orientation, grid), grid_(grid) {
    // Qt's own click and highlight handling is off because presses on cells go to the grid. A
    // minimum of 0 lets a section be narrower than the style's default minimum.
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(0);
    setSectionResizeMode(QHeaderView::Fixed);
}

// Bit 1 of allowUserResizing_ allows resizing columns, bit 2 rows. A section at 100 that is 50
// pixels wide has its handles at 100 to 103 and 146 to 149. A point past the last section has no
// section and so is no handle.
bool Grid_Header_Band::onHandle(const QPoint& point) const {
    const bool across = orientation() == Qt::Horizontal;
    if (!(grid_->allowUserResizing_ & (across ? 1 : 2))) return false;
    const int at = across ? point.x() : point.y();
    const int logical = logicalIndexAt(at);
    if (logical < 0) return false;
    const int pos = sectionViewportPosition(logical);
    if (at >= pos + sectionSize(logical) - kHandle) return true;
    // The leading edge belongs to the section before it, so the first visible position has no
    // handle there.
    return at < pos + kHandle && visualIndex(logical) > 0;
}

// On a handle the base class gets the press and resizing_ is set, so that the moves and the
// release that follow reach it too. On a cell the base class is left out and only the grid hears
// of the press.
void Grid_Header_Band::mousePressEvent(QMouseEvent* e) {
    if (onHandle(e->position().toPoint())) {
        resizing_ = true;
        QHeaderView::mousePressEvent(e);
        return;
    }
    int row = -1, col = -1;
    if (cellAt(e->position().toPoint(), row, col))
        grid_->cellMousePress(row, col, e, grid_->toGrid(viewport(), e->position().toPoint()));
}

void Grid_Header_Band::mouseMoveEvent(QMouseEvent* e) {
    // With no button down the base class still needs the moves, to show the resize cursor over an
    // edge. A drag that began on a cell is kept from it.
    if (resizing_ || e->buttons() == Qt::NoButton) QHeaderView::mouseMoveEvent(e);
    int row = -1, col = -1;
    if (!resizing_ && cellAt(e->position().toPoint(), row, col))
        grid_->cellMouseMove(row, col, e, grid_->toGrid(viewport(), e->position().toPoint()));
}

// The release that ends a resize stays with the base class. Any other release goes to the grid
// without a cell lookup, so a drag that ends off the cells is finished as well.
void Grid_Header_Band::mouseReleaseEvent(QMouseEvent* e) {
    if (resizing_) {
        resizing_ = false;
        QHeaderView::mouseReleaseEvent(e);
        return;
    }
    grid_->cellMouseRelease(e, grid_->toGrid(viewport(), e->position().toPoint()));
}

// A double click on a handle is dropped, and the base class is not called for cells either, so
// QHeaderView's own double-click signals are not sent from here.
void Grid_Header_Band::mouseDoubleClickEvent(QMouseEvent* e) {
    int row = -1, col = -1;
    if (!onHandle(e->position().toPoint()) && cellAt(e->position().toPoint(), row, col))
        grid_->cellDoubleClick(row, col, e, grid_->toGrid(viewport(), e->position().toPoint()));
}

// ------------------------------------------------------------------- top band

Grid_Top_Header::Grid_Top_Header(VSFlexGrid* grid) : Grid_Header_Band(Qt::Horizontal, grid) {}

QSize Grid_Top_Header::sizeHint() const { return QSize(0, grid_->fixedRowsHeight()); }

// Goes through the shown heading rows from top to bottom and, in each, through the sections in
// view. Equal headings are joined sideways first; only a heading that stands alone in its row may
// then join downwards, so a merged cell stays a rectangle.
void Grid_Top_Header::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), grid_->backColorBkg_);
    const Grid_Model& m = *grid_->model_;
    const int n = count();
    if (n == 0) return;
    int first = visualIndexAt(0);
    int last = visualIndexAt(viewport()->width() - 1);
    // visualIndexAt gives -1 where no section lies, such as right of the last column; the range
    // then runs to the end of the sections.
    if (first < 0) first = 0;
    if (last < 0) last = n - 1;
    auto textAt = [&](int r, int visual) { return m.Text(r, m.From_Model_Col(logicalIndex(visual))); };
    // The shown heading rows, in order: a column that merges its cells shows
    // one heading for a run of rows that say the same (a "SrNo" over "SrNo"
    // is one cell two rows high).
    std::vector<int> shownRows;
    for (int r = 0; r < m.FixedRows() && r < m.Rows(); ++r)
        if (!m.Row(r).Hidden()) shownRows.push_back(r);
    // Whether the heading of row r at visual column v stands alone in its
    // row (not spread over equal neighbours).
    auto alone = [&](int r, int v) {
        if (grid_->mergeCells_ == 0 || !m.Row(r).merge || textAt(r, v).isEmpty()) return true;
        for (int d : {-1, 1})
            for (int s = v + d; s >= 0 && s < n; s += d) {
                // Hidden sections are stepped over, so two equal headings with a hidden column
                // between them still count as neighbours. The nearest shown one on each side
                // decides.
                if (isSectionHidden(logicalIndex(s))) continue;
                if (textAt(r, s) == textAt(r, v)) return false;
                break;
            }
        return true;
    };
    // Rows a and b join in column v only when the column merges, the text is equal and not empty,
    // and neither heading is spread sideways.
    auto mergesDown = [&](int v, int a, int b) {
        const int col = m.From_Model_Col(logicalIndex(v));
        return grid_->mergeCells_ != 0 && m.Column(col).merge && !m.Text(a, col).isEmpty() &&
               m.Text(a, col) == m.Text(b, col) && alone(a, v) && alone(b, v);
    };
    int y = 0;
    for (size_t i = 0; i < shownRows.size(); ++i) {
        const int r = shownRows[i];
        const int h = grid_->rowHeightPx(r);
        const bool merge = grid_->mergeCells_ != 0 && m.Row(r).merge;
        for (int v = first; v <= last; ++v) {
            const int logical = logicalIndex(v);
            if (isSectionHidden(logical)) continue;
            int x = sectionViewportPosition(logical);
            int right = x + sectionSize(logical);
            int col = m.From_Model_Col(logical);
            if (merge && !textAt(r, v).isEmpty()) {
                // Equal neighbouring headings make one cell, also when it
                // starts left of what is in view.
                const QString t = textAt(r, v);
                int start = v, end = v;
                // Both searches go to the ends of the band, not just to first and last, so the
                // text is laid out in the full width of the merged cell whatever part is scrolled
                // into view.
                for (int s = v - 1; s >= 0; --s) {
                    if (isSectionHidden(logicalIndex(s))) continue;
                    if (textAt(r, s) != t) break;
                    start = s;
                }
                for (int e = v + 1; e < n; ++e) {
                    if (isSectionHidden(logicalIndex(e))) continue;
                    if (textAt(r, e) != t) break;
                    end = e;
                }
                x = sectionViewportPosition(logicalIndex(start));
                right = sectionViewportPosition(logicalIndex(end)) + sectionSize(logicalIndex(end));
                col = m.From_Model_Col(logicalIndex(start));
                const bool single = start == end;
                // Moves the loop past the run, so its other columns are not painted again over the
                // merged cell.
                v = end;
                if (!single) {
                    grid_->paintCell(p, QRect(x, y, right - x, h), r, col);
                    continue;
                }
            }
            // A single cell: the one above drew it when they merge; else it
            // reaches down over the rows below that say the same.
            if (i > 0 && mergesDown(v, shownRows[i - 1], r)) continue;
            // Adds the heights of the rows that join on below. With rows of 20 pixels saying "A",
            // "A", "B", the first paints 40 pixels, the second is skipped by the test above and
            // the third paints its own 20. Both places ask mergesDown about the same pairs, so no
            // heading is left out or painted twice.
            int height = h;
            for (size_t k = i + 1; k < shownRows.size() && mergesDown(v, shownRows[k - 1], shownRows[k]); ++k)
                height += grid_->rowHeightPx(shownRows[k]);
            grid_->paintCell(p, QRect(x, y, right - x, height), r, col);
        }
        y += h;
    }
}

// Adds up the heights of the shown heading rows until the point lies above the running bottom
// edge. In a merged heading this gives the row and column under the point, not the cell the merged
// text was painted from. False below the last heading row or beside the columns.
bool Grid_Top_Header::cellAt(const QPoint& pos, int& row, int& col) const {
    const Grid_Model& m = *grid_->model_;
    const int logical = logicalIndexAt(pos.x());
    if (logical < 0) return false;
    int y = 0;
    for (int r = 0; r < m.FixedRows() && r < m.Rows(); ++r) {
        if (m.Row(r).Hidden()) continue;
        y += grid_->rowHeightPx(r);
        if (pos.y() < y) {
            row = r;
            col = m.From_Model_Col(logical);
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------ left band

Grid_Left_Header::Grid_Left_Header(VSFlexGrid* grid) : Grid_Header_Band(Qt::Vertical, grid) {}

QSize Grid_Left_Header::sizeHint() const { return QSize(grid_->leftColsWidth(), 0); }

// Each section in view is one grid row; its fixed and frozen columns are laid out from the left at
// x = 0, since they do not scroll sideways. Nothing is merged here.
void Grid_Left_Header::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), grid_->backColorBkg_);
    const Grid_Model& m = *grid_->model_;
    const int n = count();
    if (n == 0) return;
    int first = visualIndexAt(0);
    int last = visualIndexAt(viewport()->height() - 1);
    if (first < 0) first = 0;
    if (last < 0) last = n - 1;
    for (int v = first; v <= last; ++v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical)) continue;
        const int y = sectionViewportPosition(logical);
        const int h = sectionSize(logical);
        const int row = m.From_Model_Row(logical);
        int x = 0;
        for (int c = 0; c < m.First_Model_Col(); ++c) {
            if (m.Column(c).hidden) continue;
            const int w = grid_->colWidthPx(c);
            grid_->paintCell(p, QRect(x, y, w, h), row, c);
            x += w;
        }
    }
}

// Steps over hidden columns just as paintEvent does; the two must add the same widths, or a click
// would land on another column than the one drawn there.
bool Grid_Left_Header::cellAt(const QPoint& pos, int& row, int& col) const {
    const Grid_Model& m = *grid_->model_;
    const int logical = logicalIndexAt(pos.y());
    if (logical < 0) return false;
    int x = 0;
    for (int c = 0; c < m.First_Model_Col(); ++c) {
        if (m.Column(c).hidden) continue;
        x += grid_->colWidthPx(c);
        if (pos.x() < x) {
            row = m.From_Model_Row(logical);
            col = c;
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------- delegate

Grid_Delegate::Grid_Delegate(VSFlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void Grid_Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const Grid_Model& m = *grid_->model_;
    // The view uses one painter for many cells, so a pen, font or clip set by paintCell must not
    // reach the next one.
    painter->save();
    grid_->paintCell(*painter, option.rect, m.From_Model_Row(index.row()), m.From_Model_Col(index.column()));
    painter->restore();
}

// The size does not depend on the cell's text, so sizing a section to its contents by this hint
// gives the grid's default.
QSize Grid_Delegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(grid_->defaultColWidth(), grid_->defaultRowHeight());
}

} // namespace orv::ui
