#pragma once
#include <QHeaderView>
#include <QStyledItemDelegate>

// The parts of a VSFlexGrid's view: the top band shows the fixed rows over
// the scrollable columns, the left band the fixed and frozen columns beside
// the scrollable rows (the corner where they meet is drawn by the grid), and
// the delegate draws every scrollable cell. All of them draw cells with the
// grid's own painter, so a cell looks the same wherever it stands, and pass
// clicks on cells to the grid.
namespace orv::ui {

class VSFlexGrid;

// What the two heading bands share: they hand mouse presses on their cells
// to the grid and resize rows or columns by their edges.
class Grid_Header_Band : public QHeaderView {
    Q_OBJECT
public:
    Grid_Header_Band(Qt::Orientation orientation, VSFlexGrid* grid);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // The cell of the grid under a point of the band.
    virtual bool cellAt(const QPoint& pos, int& row, int& col) const = 0;
    VSFlexGrid* grid_;

private:
    // On an edge that resizes (when the grid allows it in this direction).
    bool onHandle(const QPoint& pos) const;
    bool resizing_ = false;
};

class Grid_Top_Header : public Grid_Header_Band {
    Q_OBJECT
public:
    explicit Grid_Top_Header(VSFlexGrid* grid);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool cellAt(const QPoint& pos, int& row, int& col) const override;
};

class Grid_Left_Header : public Grid_Header_Band {
    Q_OBJECT
public:
    explicit Grid_Left_Header(VSFlexGrid* grid);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool cellAt(const QPoint& pos, int& row, int& col) const override;
};

class Grid_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit Grid_Delegate(VSFlexGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    VSFlexGrid* grid_;
};

} // namespace orv::ui
