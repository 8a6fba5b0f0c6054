/*
 * Puts a spreadsheet-like grid on QTableView: grid row and column numbers count the fixed ones,
 * while the Qt model covers the scrolling part and the two headers stand for the rest. Setters
 * write to Grid_Model and mostly end in touch(), which marks merges, outline depths and the column
 * fit as stale and asks for a repaint. Row insertions, removals and resets come back through the
 * model's signals, which move the current cell, the selection and the open editor along. Sizes are
 * stored in pixels, negative meaning the default, and set in twips; the sync functions copy them
 * into the header sections. An event filter widens columns to their text before a paint and then,
 * where asked, squeezes them into the view.
 */
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Form_Undo.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Grid_Edit_State.h"
#include "platform/ui/Grid_Editor.h"
#include "platform/ui/Grid_Headers.h"
#include "platform/ui/Grid_Model.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Guard_Event.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Safe_Csv.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>
#include <QTimer>
#include <stdexcept>

namespace orv::ui {

using grid::Combo_List;

namespace {

// Takes a colour as a QColor, as a string read by QColor's own parser, or as a number read by
// grid::From_Vb_Color. A null or unreadable value gives an invalid QColor, which Cell() reads as
// "no colour here", so writing an empty QVariant lets the colour of the row or of the grid show
// again.
QColor colorFrom(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QColor) return v.value<QColor>();
    if (v.typeId() == QMetaType::QString) return QColor(v.toString());
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? grid::From_Vb_Color(n) : QColor();
}

// Gives a three-way flag: -1 for no setting, 0 for off, 1 for on. The difference between -1 and 0
// matters in a bold row, where a cell with 0 is plain and a cell with -1 follows the row.
qint8 flagFrom(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return -1;
    return v.toBool() ? 1 : 0;
}

// A heading or a value is never cut by its column where a person sees it:
// the widths a form sets were made for another font. Each time the grid is
// shown, and each time a form turns its redraw back on after writing a block
// of cells, a column narrower than its heading or its widest value widens to
// show it whole, up to half the screen (a value of a grid that wraps its
// text is left to wrap). A heading spread over several columns (the same
// text repeated, merged) is left to the columns it spans.
class Heading_Fitter;
// The fitter of each grid, for the grid's writes to mark their grid's
// columns to be fitted again before its next paint.
QHash<const orv::ui::VSFlexGrid*, Heading_Fitter*> g_fitters;

// Installed as an event filter on both the grid and its viewport, and told apart in eventFilter()
// by which of the two is watched. It is a child of the grid, so the grid owns it; touch() finds it
// through g_fitters to raise its dirty flag.
class Heading_Fitter : public QObject {
public:
    explicit Heading_Fitter(orv::ui::VSFlexGrid* grid) : QObject(grid), grid_(grid) { g_fitters.insert(grid, this); }
    // Runs while the grid's QObject part deletes its children, when the VSFlexGrid part is already
    // gone. The pointer is therefore used as a hash key here and must not be followed.
    ~Heading_Fitter() override { g_fitters.remove(grid_); }
    // Written since the last fit: the next paint of the cells fits first.
    bool dirty = true;

    // Three events lead to work: the grid being shown by the program, a paint of the viewport
    // while something is dirty and redraw is on, and a resize of the viewport when the columns
    // share it. Returning false lets the event go on to its usual handler, so a paint draws with
    // the widths just fitted.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == grid_ && e->type() == QEvent::Show && !e->spontaneous()) Run();
        else if (watched != grid_ && e->type() == QEvent::Paint && dirty && grid_->Redraw()) Run();
        else if (watched != grid_ && e->type() == QEvent::Resize && grid_->ColumnsInView()) grid_->Share_View_Among_Columns();
        return false;
    }
    void Run() {
        // Taken before the fit, since the hint follows the column widths and the test below needs
        // to know whether they grew.
        const int before = grid_->sizeHint().width();
        Fit(*grid_);
        grid_->Share_View_Among_Columns();
        // Has to come after Fit() and the sharing: Fit() widens through SetColWidth(), whose
        // touch() raises the flag again. Cleared any earlier, it would stay raised and the next
        // paint would measure the whole grid once more.
        dirty = false;
        // Columns widened for what a load put in them: the form's window
        // grows to show them (within the MDI area or the screen) rather
        // than the grid scrolling sideways, once the paint is over.
        if (grid_->sizeHint().width() > before && grid_->isVisible())
            QTimer::singleShot(0, grid_, [grid = grid_] {
                // By the time the timer fires the form may be hidden or already wide enough, so
                // both are looked at again. The grid is the timer's context object, which drops
                // the call if the grid is destroyed first.
                auto* form = qobject_cast<Form*>(Owning_Form(grid));
                if (form && form->isVisible() && grid->width() < grid->sizeHint().width()) Grow_To_Contents(*form);
            });
    }

    // Works in two passes. The first widens single columns to their own headings and values; the
    // second looks at headings repeated over neighbouring columns and spreads what is still
    // lacking. The order matters because the second pass counts the room the first has already
    // made. Columns are widened here and not narrowed.
    static void Fit(orv::ui::VSFlexGrid& g) {
        const QFontMetrics fm(g.font());
        constexpr int kMarginPx = 10;  // the cell's padding on both sides
        const QScreen* screen = g.screen();
        // The cap is half the width of the available screen but at least 200 pixels; a 1920 pixel
        // screen gives 960.
        const int widestPx = screen ? std::max(200, screen->availableGeometry().width() / 2) : 683;
        for (int c = 0; c < g.Cols(); ++c) {
            if (g.ColHidden(c)) continue;
            int widest = 0;
            for (int r = 0; r < g.FixedRows() && r < g.Rows(); ++r) {
                if (g.RowHidden(r)) continue;
                const QString text = g.TextMatrix(r, c);
                if (text.trimmed().isEmpty()) continue;
                // A heading equal to its left or right neighbour belongs to a run and is left to
                // the second pass. Measured here, it would make each column of the run as wide as
                // the whole heading.
                if ((c > 0 && g.TextMatrix(r, c - 1) == text) || (c + 1 < g.Cols() && g.TextMatrix(r, c + 1) == text)) continue;
                for (const QString& line : text.split(QLatin1Char('\n')))
                    widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
            }
            // Values count towards the width just when the text does not wrap; in a wrapping grid
            // the headings alone decide.
            if (!g.WordWrap()) {
                // The values of the first rows: enough to see what a column
                // holds without measuring every row of a long listing.
                constexpr int kRowsMeasured = 2000;
                int seen = 0;
                // Values repeat down a column: each is shown and measured
                // once (a cell with a list of its own may show it otherwise).
                QSet<QString> measured;
                for (int r = g.FixedRows(); r < g.Rows() && seen < kRowsMeasured; ++r) {
                    if (g.RowHidden(r)) continue;
                    // Hidden rows are passed over before this count, so they use up none of the
                    // limit, while visible rows with an empty cell do.
                    ++seen;
                    const QString value = g.TextMatrix(r, c);
                    if (value.isEmpty()) continue;
                    if (g.CellComboList(r, c).isEmpty()) {
                        if (measured.contains(value)) continue;
                        measured.insert(value);
                    }
                    const QString text = g.Display_Text(r, c);
                    if (text.isEmpty()) continue;
                    if (!text.contains(QLatin1Char('\n'))) {
                        widest = std::max(widest, fm.horizontalAdvance(text));
                        continue;
                    }
                    for (const QString& line : text.split(QLatin1Char('\n')))
                        widest = std::max(widest, fm.horizontalAdvance(line));
                }
            }
            if (widest == 0) continue;
            // The cap is applied in pixels, padding included, before the change to twips. At 96
            // dpi a widest text of 120 pixels needs 130 pixels, which is 1950 twips.
            const int need = grid::Pixels_To_Twips(std::min(widest + kMarginPx, widestPx),
                                                   g.logicalDpiX() > 0 ? g.logicalDpiX() : 96);
            if (g.ColWidth(c) < need) g.SetColWidth(c, need);
        }
        // A merged heading: the columns it spans share what it lacks.
        for (int r = 0; r < g.FixedRows() && r < g.Rows(); ++r) {
            if (g.RowHidden(r)) continue;
            // Steps from run to run rather than column by column: end is the first column whose
            // text differs, and c jumps there at the bottom of the loop. With headings A, A, B the
            // runs are columns 0 to 1 and column 2.
            for (int c = 0; c < g.Cols();) {
                const QString text = g.TextMatrix(r, c);
                int end = c + 1;
                while (end < g.Cols() && g.TextMatrix(r, end) == text) ++end;
                // Hidden columns still belong to the run but offer no room, so just the visible
                // ones are counted and widened. A run with none visible is skipped, which also
                // keeps the division below from dividing by zero.
                QList<int> shown;
                for (int k = c; k < end; ++k)
                    if (!g.ColHidden(k)) shown << k;
                if (end - c > 1 && !text.trimmed().isEmpty() && !shown.isEmpty()) {
                    int widest = 0;
                    for (const QString& line : text.split(QLatin1Char('\n')))
                        widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
                    const int need = grid::Pixels_To_Twips(widest + kMarginPx, g.logicalDpiX() > 0 ? g.logicalDpiX() : 96);
                    int room = 0;
                    for (int k : shown) room += g.ColWidth(k);
                    if (room < need) {
                        // Rounded up so that the shares together cover what is missing. With need
                        // 3000, room 2500 and three columns, each gets (500 + 2) / 3 = 167 twips,
                        // 501 in all.
                        const int more = (need - room + static_cast<int>(shown.size()) - 1) / static_cast<int>(shown.size());
                        for (int k : shown) g.SetColWidth(k, g.ColWidth(k) + more);
                    }
                }
                c = end;
            }
        }
    }

private:
    orv::ui::VSFlexGrid* grid_;
};

} // namespace

// =================================================================== set-up

VSFlexGrid::VSFlexGrid(QWidget* parent) : QTableView(parent), model_(new Grid_Model(this)) {
    {
        // One filter object serves both the grid and its viewport: show events reach the grid
        // itself, while the paint of the cells is an event of the viewport. The grid is its parent
        // and deletes it.
        auto* fitter = new Heading_Fitter(this);
        installEventFilter(fitter);
        viewport()->installEventFilter(fitter);
    }
    top_ = new Grid_Top_Header(this);
    left_ = new Grid_Left_Header(this);
    setHorizontalHeader(top_);
    setVerticalHeader(left_);
    setItemDelegate(new Grid_Delegate(this));
    setModel(model_);
    // Qt's own editing, selection, tab movement and grid lines are switched off because this class
    // keeps its own: edit_ for the open editor, row_ and col_ for the current cell, rowSel_ and
    // colSel_ for the other end of the selection.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // QTableView has no accessor for its corner button, so it is looked up among the direct
    // children. The grid filters its events from here on, and the destructor has to take that
    // filter off again.
    for (QAbstractButton* b : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        corner_ = b;
        b->installEventFilter(this);
    }

    const QPalette pal = QApplication::palette();
    backColor_ = pal.color(QPalette::Base);
    foreColor_ = pal.color(QPalette::Text);
    backColorFixed_ = pal.color(QPalette::Button);
    foreColorFixed_ = pal.color(QPalette::ButtonText);
    backColorSel_ = pal.color(QPalette::Highlight);
    foreColorSel_ = pal.color(QPalette::HighlightedText);
    backColorBkg_ = pal.color(QPalette::Mid);
    gridColor_ = pal.color(QPalette::Midlight).darker(115);

    // The model's signals carry model rows, which leave out the fixed ones; they are turned into
    // grid rows before the bookkeeping sees them.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        afterRowsInserted(model_->From_Model_Row(first), last - first + 1);
    });
    // Bound to the signal sent before the removal, because afterRowsRemoved() needs the old
    // numbering and may have to close an editor in a row that is about to go. The editor is placed
    // again on rowsRemoved, once the remaining rows have their new positions.
    connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                afterRowsRemoved(model_->From_Model_Row(first), last - first + 1);
            });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { placeEditor(); });
    connect(model_, &QAbstractItemModel::modelReset, this, &VSFlexGrid::afterReset);
    connect(qApp, &QApplication::focusChanged, this, &VSFlexGrid::onFocusChanged);
    // A column or row the user resizes keeps its new size (hiding one
    // reports a size of 0, which is no size of its own).
    connect(top_, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (sizing_) return;
        const int col = model_->From_Model_Col(logical);
        // The size is stored just when it differs from the one in force. A column at its default
        // width (-1) that is reported at that same width keeps the -1 and so goes on following the
        // font and the resolution.
        if (size > 0 && model_->Valid_Col(col) && size != colWidthPx(col)) model_->Column(col).width = size;
    });
    connect(left_, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (sizing_) return;
        const int row = model_->From_Model_Row(logical);
        if (size > 0 && model_->Valid_Row(row) && size != rowHeightPx(row)) model_->Row(row).height = size;
    });
    syncLook();
    syncAll();
}

VSFlexGrid::~VSFlexGrid() {
    // The editor and the other children go after this part of the grid is
    // gone; the focus they give up must not come back here.
    disconnect(qApp, nullptr, this, nullptr);
    // The editor and the corner button are destroyed later by the base classes. With the filters
    // left on, their last events would be sent to a grid whose own part no longer exists.
    if (edit_ && edit_->widget) edit_->widget->removeEventFilter(this);
    if (corner_) corner_->removeEventFilter(this);
}

// ============================================================ checks, sizes

void VSFlexGrid::checkRow(int row) const {
    if (!model_->Valid_Row(row)) throw std::out_of_range("Invalid Row value " + std::to_string(row));
}

// Throws instead of clamping, as checkRow() does. The public accessors call these before they
// index the model, so a wrong number surfaces at the caller and the model is not reached.
void VSFlexGrid::checkCol(int col) const {
    if (!model_->Valid_Col(col)) throw std::out_of_range("Invalid Column value " + std::to_string(col));
}

// Falls back to 96 if Qt reports no resolution, so the conversions below have no division by zero.
// A twip is 1/1440 inch: at 96 dpi a pixel is 15 twips, and px(240) is 16.
int VSFlexGrid::dpi() const { return logicalDpiX() > 0 ? logicalDpiX() : 96; }
int VSFlexGrid::px(int twips) const { return grid::Twips_To_Pixels(twips, dpi()); }
int VSFlexGrid::twips(int pixels) const { return grid::Pixels_To_Twips(pixels, dpi()); }
double VSFlexGrid::twipsX(int pixels) const { return pixels * 1440.0 / dpi(); }
// The larger of 240 twips and a line of the grid's font with 4 pixels to spare. At 96 dpi and a
// font 15 pixels high that is max(16, 19) = 19, so text is not cut when the font grows.
int VSFlexGrid::defaultRowHeight() const { return qMax(px(240), fontMetrics().height() + 4); }
int VSFlexGrid::defaultColWidth() const { return px(960); }

// A negative stored height means the default, worked out anew at each call, so such rows follow a
// change of font. A stored 0 is a real height and is returned as it is.
int VSFlexGrid::rowHeightPx(int row) const {
    const int h = model_->Row(row).height;
    return h < 0 ? defaultRowHeight() : h;
}

int VSFlexGrid::colWidthPx(int col) const {
    const int w = model_->Column(col).width;
    return w < 0 ? defaultColWidth() : w;
}

// Bounded by both counts, because FixedRows() can be larger than Rows() while the grid has not
// been filled. Hidden heading rows add nothing, and a result of 0 makes the top header disappear
// in updateGeometries().
int VSFlexGrid::fixedRowsHeight() const {
    int h = 0;
    for (int r = 0; r < model_->FixedRows() && r < model_->Rows(); ++r)
        if (!model_->Row(r).Hidden()) h += rowHeightPx(r);
    return h;
}

// The height in pixels the grid needs to show the given number of rows below its headings. The
// rows are taken at the default height, whatever heights individual rows have been given.
int VSFlexGrid::Height_For_Rows(int rows) const {
    int headings = fixedRowsHeight();
    // Before its rows are made, a grid's headings are of the default height.
    for (int r = model_->Rows(); r < model_->FixedRows(); ++r) headings += defaultRowHeight();
    const QScrollBar* bar = horizontalScrollBar();
    return 2 * frameWidth() + headings + rows * defaultRowHeight() + (bar->isVisible() ? bar->sizeHint().height() : 0);
}

// The width of the columns before First_Model_Col(), which the left header shows and which do not
// scroll sideways. Hidden ones are left out.
int VSFlexGrid::leftColsWidth() const {
    int w = 0;
    for (int c = 0; c < model_->First_Model_Col(); ++c)
        if (!model_->Column(c).hidden) w += colWidthPx(c);
    return w;
}

// The x position of a column inside the left header: the sum of the visible widths before it.
// Cell_Rect() adds the header's own position.
int VSFlexGrid::leftColX(int col) const {
    int x = 0;
    for (int c = 0; c < col; ++c)
        if (!model_->Column(c).hidden) x += colWidthPx(c);
    return x;
}

// ==================================================================== shape

int VSFlexGrid::Rows() const { return model_->Rows(); }

void VSFlexGrid::SetRows(int rows) {
    if (rows < 0) throw std::out_of_range("Invalid Rows value");
    // The fixed rows are cut first so that they do not outnumber the rows. The cut lasts:
    // SetRows(0) on a grid with one heading row leaves FixedRows() at 0, and a later SetRows(10)
    // does not bring the heading row back.
    if (rows < model_->FixedRows()) model_->Set_Fixed_Rows(rows);
    model_->Set_Rows(rows);
    touch();
}

int VSFlexGrid::Cols() const { return model_->Cols(); }

void VSFlexGrid::SetCols(int cols) {
    if (cols < 0) throw std::out_of_range("Invalid Cols value");
    // The editor must close while its column still exists. An editor in a column that stays is
    // left open.
    if (edit_ && edit_->col >= cols) closeEditor();
    model_->Set_Cols(cols);
    touch();
}

int VSFlexGrid::FixedRows() const { return model_->FixedRows(); }

void VSFlexGrid::SetFixedRows(int rows) {
    if (rows < 0) throw std::out_of_range("Invalid FixedRows value");
    // A cell that becomes part of the headings cannot go on being edited, so the editor closes if
    // its row falls among the new fixed rows.
    if (edit_ && edit_->row < rows) closeEditor();
    model_->Set_Fixed_Rows(rows);
    touch();
}

int VSFlexGrid::FixedCols() const { return model_->FixedCols(); }

void VSFlexGrid::SetFixedCols(int cols) {
    if (cols < 0) throw std::out_of_range("Invalid FixedCols value");
    // Closed whatever its column, because this count shifts which columns belong to the left
    // header and which to the scrolling view, and with it the place of the editor's cell.
    closeEditor();
    model_->Set_Fixed_Cols(cols);
    touch();
}

int VSFlexGrid::FrozenCols() const { return model_->FrozenCols(); }

void VSFlexGrid::SetFrozenCols(int cols) {
    closeEditor();
    model_->Set_Frozen_Cols(cols);
    touch();
}

// ==================================================================== cells

QString VSFlexGrid::TextMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return model_->Text(row, col);
}

void VSFlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    // Code that writes the cell being edited ends the edit and its value
    // stands; inside ValidateEdit the editor stays and decides.
    if (edit_ && edit_->row == row && edit_->col == col && !validating_) closeEditor();
    model_->Set_Text(row, col, text);
    touch();
}

// Replaces the texts of a whole row by moving the list in, without a call for each cell. The list
// is made to fit the columns: with four columns, three texts leave the last cell empty and a fifth
// text is dropped. An editor in that row closes first, except during validation.
void VSFlexGrid::Set_Row_Texts(int row, std::vector<QString>&& texts) {
    checkRow(row);
    if (edit_ && edit_->row == row && !validating_) closeEditor();
    texts.resize(static_cast<size_t>(model_->Cols()));
    model_->Row(row).text = std::move(texts);
    touch();
}

void VSFlexGrid::Add_Rows(std::vector<std::vector<QString>>&& texts) {
    model_->Append_Rows(std::move(texts));
    touch();
}

void VSFlexGrid::SetTextMatrix(int row, int col, double value) { SetTextMatrix(row, col, grid::Number_Text(value)); }

double VSFlexGrid::ValueMatrix(int row, int col) const { return grid::Leading_Number(TextMatrix(row, col)); }

// Goes through TextMatrix(), so it throws if there is no current cell, for instance in a grid
// without rows. EditText() answers an empty string in that case.
QString VSFlexGrid::Text() const { return TextMatrix(row_, col_); }
void VSFlexGrid::SetText(const QString& text) { SetTextMatrix(row_, col_, text); }

QString VSFlexGrid::Display_Text(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return model_->Display_Text(row, col);
}

QString VSFlexGrid::Masked_Value(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return grid::Masked_Value(model_->Text(row, col), model_->Column(col).editMask);
}

QString VSFlexGrid::EditText() const {
    // While a cell is being edited the answer is what stands in the editor, which the model does
    // not hold yet. Otherwise it is the stored text of the current cell.
    if (edit_) return editorText();
    return model_->Valid_Row(row_) && model_->Valid_Col(col_) ? model_->Text(row_, col_) : QString();
}

void VSFlexGrid::SetEditText(const QString& text) {
    if (edit_) setEditorText(text);
}

// Looks for a setting in the order cell, row, grid. The cell's format may not exist at all, hence
// the tests of f before each use; a format that exists may still leave a setting open with a
// negative number or an invalid colour.
QVariant VSFlexGrid::Cell(Grid_Cell setting, int row, int col) const {
    checkRow(row);
    checkCol(col);
    const Grid_Cell_Format* f = model_->Cell_Format(row, col);
    const Grid_Row_Data& r = model_->Row(row);
    switch (setting) {
    case Grid_Cell::Text: return model_->Text(row, col);
    case Grid_Cell::Display_Text: return model_->Display_Text(row, col);
    case Grid_Cell::Value: return grid::Leading_Number(model_->Text(row, col));
    case Grid_Cell::Alignment: return f && f->alignment >= 0 ? int(f->alignment) : model_->Column(col).alignment;
    case Grid_Cell::Checked: return f ? int(f->checked) : 0;
    case Grid_Cell::Back_Color:
        return f && f->back.isValid() ? f->back : r.back.isValid() ? r.back : backColor_;
    case Grid_Cell::Fore_Color:
        return f && f->fore.isValid() ? f->fore : r.fore.isValid() ? r.fore : foreColor_;
    // A cell's own 0 or 1 wins over its row; at -1 the cell is bold if its row or the grid's font
    // is.
    case Grid_Cell::Font_Bold: return f && f->bold >= 0 ? f->bold == 1 : (r.bold || font().bold());
    case Grid_Cell::Font_Italic: return f && f->italic >= 0 ? f->italic == 1 : font().italic();
    case Grid_Cell::Font_Underline: return f && f->underline >= 0 ? f->underline == 1 : font().underline();
    case Grid_Cell::Picture: return f && f->picture ? QVariant(*f->picture) : QVariant(QPixmap());
    case Grid_Cell::Data: return f ? f->data : QVariant();
    }
    return {};
}

void VSFlexGrid::SetCell(Grid_Cell setting, int row, int col, const QVariant& value) {
    SetCell(setting, row, col, row, col, value);
}

// Applies one setting to a block. A negative row2 or col2 means the same row or column as the
// first corner, and corners may come in either order: rows 5 and 2 are handled as 2 to 5. Both
// corners are checked before the first write, so a bad one throws with the grid unchanged.
void VSFlexGrid::SetCell(Grid_Cell setting, int row1, int col1, int row2, int col2, const QVariant& value) {
    if (row2 < 0) row2 = row1;
    if (col2 < 0) col2 = col1;
    if (row1 > row2) std::swap(row1, row2);
    if (col1 > col2) std::swap(col1, col2);
    checkRow(row1);
    checkRow(row2);
    checkCol(col1);
    checkCol(col2);
    // Texts take the route through SetTextMatrix(), cell by cell, so that an editor open inside
    // the block is closed by the same rule as for a single write.
    if (setting == Grid_Cell::Text) {
        for (int r = row1; r <= row2; ++r)
            for (int c = col1; c <= col2; ++c) SetTextMatrix(r, c, value.toString());
        return;
    }
    if (setting == Grid_Cell::Display_Text || setting == Grid_Cell::Value)
        throw std::invalid_argument("The displayed text and the value of a cell are read only");
    // The value is read once for the block: a colour over a year's lines is
    // hundreds of thousands of cells.
    Grid_Cell_Format set;
    switch (setting) {
    case Grid_Cell::Alignment: set.alignment = static_cast<qint16>(value.isValid() ? value.toInt() : -1); break;
    // Held to the range 0 to 2, so a value of 5 is stored as 2 and a negative one as 0.
    case Grid_Cell::Checked: set.checked = static_cast<qint8>(qBound(0, value.toInt(), 2)); break;
    case Grid_Cell::Back_Color: set.back = colorFrom(value); break;
    case Grid_Cell::Fore_Color: set.fore = colorFrom(value); break;
    case Grid_Cell::Font_Bold: set.bold = flagFrom(value); break;
    case Grid_Cell::Font_Italic: set.italic = flagFrom(value); break;
    case Grid_Cell::Font_Underline: set.underline = flagFrom(value); break;
    case Grid_Cell::Picture: {
        const QPixmap pic = value.value<QPixmap>();
        // A null pixmap leaves the picture unset, which takes away the one a cell had. A real one
        // is put behind a shared pointer, so the cells of the block refer to one pixmap instead of
        // holding a copy each.
        if (!pic.isNull()) set.picture = std::make_shared<const QPixmap>(pic);
        break;
    }
    case Grid_Cell::Data: set.data = value; break;
    default: break;
    }
    // A setting that clears may leave a cell with nothing: only then is its
    // format looked for again and dropped.
    const bool clears = set.Empty();
    for (int r = row1; r <= row2; ++r) {
        // Room for the formats of the row is asked for once, ahead of the cell loop. A setting
        // that clears adds nothing lasting and needs no such room.
        if (!clears) model_->Reserve_Formats(r, col2 - col1 + 1);
        for (int c = col1; c <= col2; ++c) {
            Grid_Cell_Format& f = model_->Cell_Format_For_Write(r, c);
            switch (setting) {
            case Grid_Cell::Alignment: f.alignment = set.alignment; break;
            case Grid_Cell::Checked: f.checked = set.checked; break;
            case Grid_Cell::Back_Color: f.back = set.back; break;
            case Grid_Cell::Fore_Color: f.fore = set.fore; break;
            case Grid_Cell::Font_Bold: f.bold = set.bold; break;
            case Grid_Cell::Font_Italic: f.italic = set.italic; break;
            case Grid_Cell::Font_Underline: f.underline = set.underline; break;
            case Grid_Cell::Picture: f.picture = set.picture; break;
            case Grid_Cell::Data: f.data = set.data; break;
            default: break;
            }
            // The format may be removed by this call, so the reference f must not be used after
            // it.
            if (clears) model_->Drop_Empty_Format(r, c);
        }
    }
    touch();
}

QString VSFlexGrid::ComboList() const {
    if (!model_->Valid_Row(row_) || !model_->Valid_Col(col_)) return {};
    // The answer is the list of the current cell itself and not the list of its column, which
    // ColComboList() gives.
    return CellComboList(row_, col_);
}

void VSFlexGrid::SetComboList(const QString& list) {
    // Without a current cell the call does nothing, whereas SetCellComboList() throws for a cell
    // that does not exist.
    if (model_->Valid_Row(row_) && model_->Valid_Col(col_)) SetCellComboList(row_, col_, list);
}

QString VSFlexGrid::CellComboList(int row, int col) const {
    checkRow(row);
    checkCol(col);
    const Grid_Cell_Format* f = model_->Cell_Format(row, col);
    return f ? f->comboList : QString();
}

void VSFlexGrid::SetCellComboList(int row, int col, const QString& list) {
    checkRow(row);
    checkCol(col);
    model_->Cell_Format_For_Write(row, col).comboList = list;
    // With an empty list the format just fetched for writing may hold nothing at all, so the model
    // is asked to drop it if so.
    model_->Drop_Empty_Format(row, col);
    touch();
}

// ======================================================= current cell, view

int VSFlexGrid::Row() const {
    // While a move is pending the cell asked for is reported, not the one still current. SetCol()
    // builds on this: with a move to row 5 pending, SetCol(3) asks for cell (5, 3) and does not
    // fall back to the old row.
    if (pending_) return pendingRow_;
    // An empty grid reports -1 although row_ itself rests at 0, where afterReset() puts it.
    return Rows() == 0 ? -1 : row_;
}

int VSFlexGrid::Col() const {
    if (pending_) return pendingCol_;
    return Cols() == 0 ? -1 : col_;
}

void VSFlexGrid::SetRow(int row) {
    checkRow(row);
    requestMove(row, Col());
}

void VSFlexGrid::SetCol(int col) {
    checkCol(col);
    requestMove(Row(), col);
}

// Makes the first corner the current cell and then extends the selection to the second. A negative
// rowSel or colSel stands for the same row or column, so Select(4, 2, -1, -1) selects one cell.
void VSFlexGrid::Select(int row, int col, int rowSel, int colSel) {
    checkRow(row);
    checkCol(col);
    requestMove(row, col);
    // If the move still waits, or the current cell ended up elsewhere, the selection is not
    // extended, since it would stretch from a cell the caller did not ask for.
    if (pending_ || row_ != row || col_ != col) return;
    const int rs = rowSel < 0 ? row : rowSel, cs = colSel < 0 ? col : colSel;
    // A second corner outside the grid is ignored, while a first corner outside it throws above.
    // SelChange is reported just when an end of the selection really changes.
    if (model_->Valid_Row(rs) && model_->Valid_Col(cs) && (rs != rowSel_ || cs != colSel_)) {
        rowSel_ = rs;
        colSel_ = cs;
        touch();
        fire(QStringLiteral("SelChange"), [&] { emit SelChange(); });
    }
}

int VSFlexGrid::RowSel() const { return rowSel_; }

void VSFlexGrid::SetRowSel(int row) {
    checkRow(row);
    // Leaves early when nothing changes, so a handler of SelChange that sets the same row again
    // does not set off another event.
    if (row == rowSel_) return;
    rowSel_ = row;
    touch();
    fire(QStringLiteral("SelChange"), [&] { emit SelChange(); });
}

int VSFlexGrid::ColSel() const { return colSel_; }

void VSFlexGrid::SetColSel(int col) {
    checkCol(col);
    if (col == colSel_) return;
    colSel_ = col;
    touch();
    fire(QStringLiteral("SelChange"), [&] { emit SelChange(); });
}

int VSFlexGrid::TopRow() const {
    // rowAt() gives -1 when no row lies at the top of the view, as in a grid with headings alone;
    // the first row after the headings is the answer then.
    const int mr = rowAt(0);
    return mr < 0 ? model_->FixedRows() : model_->From_Model_Row(mr);
}

void VSFlexGrid::SetTopRow(int row) {
    checkRow(row);
    // Heading rows do not scroll, so a request for one is ignored. The same holds for a grid
    // without scrolling columns, where there is no model index to scroll to.
    if (row < model_->FixedRows() || model_->columnCount() == 0) return;
    // Qt puts off laying out rows after a change. Without this, scrolling right after rows were
    // added would work with the old positions.
    executeDelayedItemsLayout();
    // scrollTo() also scrolls sideways to show its index. Taking the column at the left edge of
    // the view keeps the horizontal position where it is.
    const int mc = qMax(0, columnAt(0));
    scrollTo(model_->index(model_->To_Model_Row(row), mc), QAbstractItemView::PositionAtTop);
}

int VSFlexGrid::LeftCol() const {
    const int mc = columnAt(0);
    return mc < 0 ? model_->First_Model_Col() : model_->From_Model_Col(mc);
}

void VSFlexGrid::SetLeftCol(int col) {
    checkCol(col);
    if (col < model_->First_Model_Col() || model_->rowCount() == 0) return;
    const int mc = model_->To_Model_Col(col);
    // The scroll bar counts columns when scrolling per item and pixels otherwise. A column's
    // viewport position is relative to what is already scrolled, so the offset is added back: 50
    // pixels into a view scrolled by 200 means 250.
    horizontalScrollBar()->setValue(horizontalScrollMode() == ScrollPerItem ? top_->visualIndex(mc)
                                                                            : columnViewportPosition(mc) + horizontalOffset());
}

int VSFlexGrid::BottomRow() const {
    const int mr = rowAt(viewport()->height() - 1);
    // With no row at the bottom edge the rows end above it, and the last one is the bottom row. In
    // a grid with headings alone the result is the number of fixed rows.
    if (mr >= 0) return model_->From_Model_Row(mr);
    return qMax(model_->FixedRows(), Rows() - 1);
}

void VSFlexGrid::ShowCell(int row, int col) {
    // Cells outside the grid and cells in heading rows are passed over without an exception,
    // unlike in SetTopRow(), which checks its row.
    if (!model_->Valid_Row(row) || !model_->Valid_Col(col) || row < model_->FixedRows()) return;
    const int mr = model_->To_Model_Row(row);
    if (mr < 0 || mr >= model_->rowCount() || model_->columnCount() == 0) return;
    executeDelayedItemsLayout();
    // A column in the left header does not scroll, so the column at the left edge of the view
    // stands in for it and the move is a vertical one.
    int mc = col >= model_->First_Model_Col() ? model_->To_Model_Col(col) : columnAt(0);
    if (mc < 0) mc = 0;
    scrollTo(model_->index(mr, mc));
}

// Gives the cell's rectangle in the grid widget's own coordinates, not the viewport's. Where it is
// measured depends on the part the cell lies in: heading rows and left columns are added up from
// the stored sizes, while scrolling rows and columns come from the view's positions, moved by the
// viewport's origin. A hidden or missing cell gives an empty rectangle.
QRect VSFlexGrid::Cell_Rect(int row, int col) const {
    if (!model_->Valid_Row(row) || !model_->Valid_Col(col)) return {};
    if (model_->Row(row).Hidden() || model_->Column(col).hidden) return {};
    const bool fixedRow = row < model_->FixedRows();
    const bool leftCol = col < model_->First_Model_Col();
    int x, w, y, h;
    if (leftCol) {
        x = left_->isVisible() ? left_->x() + leftColX(col) : 0;
        w = colWidthPx(col);
    } else {
        const int mc = model_->To_Model_Col(col);
        x = viewport()->x() + columnViewportPosition(mc);
        w = columnWidth(mc);
    }
    if (fixedRow) {
        y = top_->isVisible() ? top_->y() : 0;
        // Heading rows are not sections of the view, so their position is the sum of the visible
        // heights above them.
        for (int r = 0; r < row; ++r)
            if (!model_->Row(r).Hidden()) y += rowHeightPx(r);
        h = rowHeightPx(row);
    } else {
        const int mr = model_->To_Model_Row(row);
        y = viewport()->y() + rowViewportPosition(mr);
        h = rowHeight(mr);
    }
    if (!fixedRow && !leftCol) {
        // For a cell of the scrolling part, visualRect() also knows the spans set by
        // updateMerges(), so a merged cell gets the rectangle of its whole block. The row and
        // column positions above serve if that rectangle is not valid.
        const QRect span = visualRect(model_->index(model_->To_Model_Row(row), model_->To_Model_Col(col)));
        if (span.isValid()) return span.translated(viewport()->pos());
    }
    return QRect(x, y, w, h);
}

// These four give the current cell's place and size in twips, measured from the grid's own top
// left corner as in Cell_Rect().
int VSFlexGrid::CellLeft() const { return twips(Current_Cell_Rect().x()); }
int VSFlexGrid::CellTop() const { return twips(Current_Cell_Rect().y()); }
int VSFlexGrid::CellWidth() const { return twips(Current_Cell_Rect().width()); }
int VSFlexGrid::CellHeight() const { return twips(Current_Cell_Rect().height()); }

// ===================================================================== rows

void VSFlexGrid::AddItem(const QStringList& cells, int index) {
    // A negative index appends, and so does one equal to Rows(); anything beyond that throws
    // before a row is made.
    const int at = index < 0 ? Rows() : index;
    if (at > Rows()) throw std::out_of_range("Invalid AddItem index");
    model_->Insert_Rows(at, 1);
    // The row's insertion is reported before the texts are written, so the current cell has
    // already moved down if it had to. Texts beyond the last column are dropped.
    for (int c = 0; c < cells.size() && c < Cols(); ++c) model_->Set_Text(at, c, cells[c]);
    touch();
}

void VSFlexGrid::RemoveItem(int row) {
    checkRow(row);
    model_->Remove_Rows(row, 1);
    touch();
}

// Returns the first row from start whose text matches, or -1. A negative start begins after the
// headings, and a negative col searches the values set with SetRowData() instead of a column.
// Without fullMatch the beginning of the text is enough: "12" finds "1205". An empty item without
// fullMatch matches the first row looked at.
int VSFlexGrid::FindRow(const QString& item, int start, int col, bool caseSensitive, bool fullMatch) const {
    if (start < 0) start = model_->FixedRows();
    if (col >= Cols()) return -1;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = start; r < Rows(); ++r) {
        const QString text = col < 0 ? model_->Row(r).data.toString() : model_->Text(r, col);
        if (fullMatch ? text.compare(item, cs) == 0 : text.startsWith(item, cs)) return r;
    }
    return -1;
}

// The part to clear is a rectangle of rows and columns: where 1 takes the cells outside the fixed
// rows and columns, 2 the selection, and other values the whole grid. The model gets the rectangle
// together with what is to be cleared.
void VSFlexGrid::Clear(int where, int what) {
    int r1 = 0, r2 = Rows() - 1, c1 = 0, c2 = Cols() - 1;
    if (where == 1) {
        r1 = model_->FixedRows();
        c1 = model_->FixedCols();
    } else if (where == 2) {
        r1 = qMin(row_, rowSel_);
        r2 = qMax(row_, rowSel_);
        c1 = qMin(col_, colSel_);
        c2 = qMax(col_, colSel_);
        // The selection's stored corners do not show that whole rows (mode 1) or whole columns
        // (mode 2) are selected, so the rectangle is stretched accordingly, still leaving out the
        // fixed part.
        if (selectionMode_ == 1) {
            c1 = model_->FixedCols();
            c2 = Cols() - 1;
        } else if (selectionMode_ == 2) {
            r1 = model_->FixedRows();
            r2 = Rows() - 1;
        }
    }
    // An editor inside the rectangle closes when what is 0 or 1, before the model is cleared.
    // During validation it stays open, as in SetTextMatrix().
    if (edit_ && !validating_ && (what == 0 || what == 1) && edit_->row >= r1 && edit_->row <= r2 &&
        edit_->col >= c1 && edit_->col <= c2)
        closeEditor();
    model_->Clear(r1, r2, c1, c2, what);
    touch();
}

bool VSFlexGrid::RowHidden(int row) const {
    checkRow(row);
    return model_->Row(row).Hidden();
}

void VSFlexGrid::SetRowHidden(int row, bool hidden) {
    checkRow(row);
    model_->Row(row).hidden = hidden;
    // Reads the row's state back from the model, so the flag has to be stored first.
    syncRow(row);
    touch();
}

int VSFlexGrid::RowHeight(int row) const {
    checkRow(row);
    // The height in force, default included, converted back from whole pixels. A height set as 250
    // twips at 96 dpi does not read back as 250, since it lies between 16 pixels (240) and 17
    // pixels (255).
    return twips(rowHeightPx(row));
}

void VSFlexGrid::SetRowHeight(int row, int twipsValue) {
    checkRow(row);
    model_->Row(row).height = twipsValue < 0 ? -1 : px(twipsValue);
    syncRow(row);
    touch();
}

QVariant VSFlexGrid::RowData(int row) const {
    checkRow(row);
    return model_->Row(row).data;
}

void VSFlexGrid::SetRowData(int row, const QVariant& data) {
    checkRow(row);
    // FindRow() with a negative column searches these values. They are not drawn, so no repaint is
    // asked for.
    model_->Row(row).data = data;
}

bool VSFlexGrid::MergeRow(int row) const {
    checkRow(row);
    return model_->Row(row).merge;
}

void VSFlexGrid::SetMergeRow(int row, bool merge) {
    checkRow(row);
    model_->Row(row).merge = merge;
    mergesDirty_ = true;
    touch();
}

// ================================================================== columns

bool VSFlexGrid::ColHidden(int col) const {
    checkCol(col);
    return model_->Column(col).hidden;
}

void VSFlexGrid::SetColHidden(int col, bool hidden) {
    checkCol(col);
    if (model_->Column(col).hidden == hidden) return;
    model_->Column(col).hidden = hidden;
    // The editor would otherwise stay open over a column that no longer shows.
    if (hidden && edit_ && edit_->col == col) closeEditor();
    syncColumn(col);
    touch();
}

int VSFlexGrid::ColWidth(int col) const {
    checkCol(col);
    return twips(colWidthPx(col));
}

// Stores the width in pixels, or -1 for the default if twipsValue is negative. The touch() at the
// end marks the fit as stale, so a column set narrower than its text is widened again at the next
// paint. Code that must set a width without that, such as Share_View_Among_Columns(), writes to
// the model and calls syncColumn() itself.
void VSFlexGrid::SetColWidth(int col, int twipsValue) {
    checkCol(col);
    model_->Column(col).width = twipsValue < 0 ? -1 : px(twipsValue);
    syncColumn(col);
    touch();
}

QString VSFlexGrid::ColFormat(int col) const {
    checkCol(col);
    return model_->Column(col).format;
}

void VSFlexGrid::SetColFormat(int col, const QString& format) {
    checkCol(col);
    model_->Column(col).format = format;
    touch();
}

int VSFlexGrid::ColAlignment(int col) const {
    checkCol(col);
    return model_->Column(col).alignment;
}

void VSFlexGrid::SetColAlignment(int col, int alignment) {
    checkCol(col);
    model_->Column(col).alignment = alignment;
    touch();
}

int VSFlexGrid::FixedAlignment(int col) const {
    checkCol(col);
    return model_->Column(col).fixedAlignment;
}

void VSFlexGrid::SetFixedAlignment(int col, int alignment) {
    checkCol(col);
    model_->Column(col).fixedAlignment = alignment;
    touch();
}

void VSFlexGrid::SetColKind(int col, const orv::typed::Kind& kind) {
    checkCol(col);
    model_->Column(col).kind = kind;
}

// Null for a column without a kind and for a column that does not exist, with no exception. The
// pointer leads into the column's own record, so it should not be kept while columns are added,
// moved or removed.
const orv::typed::Kind* VSFlexGrid::ColKind(int col) const {
    if (!model_->Valid_Col(col)) return nullptr;
    const auto& kind = model_->Column(col).kind;
    return kind ? &*kind : nullptr;
}

QString VSFlexGrid::ColEditMask(int col) const {
    checkCol(col);
    return model_->Column(col).editMask;
}

void VSFlexGrid::SetColEditMask(int col, const QString& mask) {
    checkCol(col);
    model_->Column(col).editMask = mask;
}

QString VSFlexGrid::ColComboList(int col) const {
    checkCol(col);
    return model_->Column(col).comboList;
}

void VSFlexGrid::SetColComboList(int col, const QString& list) {
    checkCol(col);
    model_->Set_Col_Combo_List(col, list);
    touch();
}

int VSFlexGrid::ColDataType(int col) const {
    checkCol(col);
    return model_->Column(col).dataType;
}

void VSFlexGrid::SetColDataType(int col, int type) {
    checkCol(col);
    model_->Column(col).dataType = type;
}

QString VSFlexGrid::ColKey(int col) const {
    checkCol(col);
    return model_->Column(col).key;
}

void VSFlexGrid::SetColKey(int col, const QString& key) {
    checkCol(col);
    model_->Column(col).key = key;
}

// Finds the first column with exactly this key, case included, or gives -1. An empty key finds the
// first column that was given none.
int VSFlexGrid::ColIndex(const QString& key) const {
    for (int c = 0; c < Cols(); ++c)
        if (model_->Column(c).key == key) return c;
    return -1;
}

QVariant VSFlexGrid::ColData(int col) const {
    checkCol(col);
    return model_->Column(col).data;
}

void VSFlexGrid::SetColData(int col, const QVariant& data) {
    checkCol(col);
    model_->Column(col).data = data;
}

bool VSFlexGrid::MergeCol(int col) const {
    checkCol(col);
    return model_->Column(col).merge;
}

void VSFlexGrid::SetMergeCol(int col, bool merge) {
    checkCol(col);
    model_->Column(col).merge = merge;
    mergesDirty_ = true;
    touch();
}

void VSFlexGrid::SetColPosition(int col, int position) {
    checkCol(col);
    checkCol(position);
    // The editor remembers its column by number, and the move gives that number to another column.
    closeEditor();
    model_->Move_Column(col, position);
    touch();
}

// Sets up columns and row headings from one string: headings separated by | and, after the first
// semicolon, texts for the first column. "<Name|>Price;A|B" makes two columns aligned 1 and 7 with
// the headings Name and Price, and writes A and B into column 0 of the first two rows below the
// headings.
void VSFlexGrid::SetFormatString(const QString& format) {
    formatString_ = format;
    const int semi = format.indexOf(QLatin1Char(';'));
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QString rowPart = semi < 0 ? QString() : format.mid(semi + 1);
    if (!colPart.isEmpty()) {
        const QStringList heads = colPart.split(QLatin1Char('|'));
        SetCols(heads.size());
        // An empty grid gets one row so that the headings have a place to go.
        if (Rows() == 0) SetRows(1);
        for (int c = 0; c < heads.size(); ++c) {
            QString text = heads[c];
            int alignment = -1;
            if (text.startsWith(QLatin1Char('<'))) alignment = 1;
            else if (text.startsWith(QLatin1Char('^'))) alignment = 4;
            else if (text.startsWith(QLatin1Char('>'))) alignment = 7;
            // The mark is cut from the heading once it is understood. A heading without a mark
            // leaves the column's alignment as it was.
            if (alignment >= 0) {
                text.remove(0, 1);
                model_->Column(c).alignment = alignment;
            }
            // Without a fixed row the texts still set the widths but are not written, as row 0
            // would then be an ordinary row of data.
            if (model_->FixedRows() > 0) model_->Set_Text(0, c, text);
            // Wide enough for the heading with 8 pixels to spare, but at least 300 twips, which is
            // 20 pixels at 96 dpi; an empty heading gets that minimum.
            model_->Column(c).width = qMax(fontMetrics().horizontalAdvance(text) + 8, px(300));
            syncColumn(c);
        }
    }
    if (!rowPart.isEmpty()) {
        const QStringList heads = rowPart.split(QLatin1Char('|'));
        // Rows are added if the row headings need them. Rows beyond them stay.
        if (Rows() < heads.size() + model_->FixedRows()) SetRows(heads.size() + model_->FixedRows());
        for (int i = 0; i < heads.size() && Cols() > 0; ++i) model_->Set_Text(model_->FixedRows() + i, 0, heads[i]);
    }
    touch();
}

// ========================================================= behaviour, look

void VSFlexGrid::SetAllowUserResizing(int value) {
    allowUserResizing_ = value;
    // The value is a set of bits: 1 lets the user resize columns, 2 rows, and 3 both.
    top_->setSectionResizeMode(value & 1 ? QHeaderView::Interactive : QHeaderView::Fixed);
    left_->setSectionResizeMode(value & 2 ? QHeaderView::Interactive : QHeaderView::Fixed);
    syncAll();
}

void VSFlexGrid::SetSelectionMode(int mode) {
    selectionMode_ = mode;
    touch();
}

void VSFlexGrid::SetHighLight(int value) {
    highLight_ = value;
    touch();
}

void VSFlexGrid::SetFocusRect(int value) {
    focusRect_ = value;
    touch();
}

void VSFlexGrid::SetBackColor(const QColor& color) { backColor_ = color; touch(); }
void VSFlexGrid::SetForeColor(const QColor& color) { foreColor_ = color; touch(); }
void VSFlexGrid::SetBackColorFixed(const QColor& color) { backColorFixed_ = color; touch(); }
void VSFlexGrid::SetForeColorFixed(const QColor& color) { foreColorFixed_ = color; touch(); }
void VSFlexGrid::SetBackColorSel(const QColor& color) { backColorSel_ = color; touch(); }
void VSFlexGrid::SetForeColorSel(const QColor& color) { foreColorSel_ = color; touch(); }
void VSFlexGrid::SetGridColor(const QColor& color) { gridColor_ = color; touch(); }

void VSFlexGrid::SetBackColorBkg(const QColor& color) {
    backColorBkg_ = color;
    syncLook();
}

void VSFlexGrid::SetWallPaper(const QPixmap& picture) {
    wallPaper_ = picture;
    syncLook();
}

void VSFlexGrid::syncLook() {
    QPalette pal = viewport()->palette();
    // Shows in the part of the viewport the cells leave free. A picture takes the place of the
    // background colour as long as one is set, and SetWallPaper() with a null pixmap brings the
    // colour back.
    if (wallPaper_.isNull()) pal.setBrush(QPalette::Base, backColorBkg_);
    else pal.setBrush(QPalette::Base, QBrush(wallPaper_));
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    touch();
}

void VSFlexGrid::SetExplorerBar(int value) {
    explorerBar_ = value;
    touch();
}

void VSFlexGrid::SetSort(int order) {
    // Sorting moves rows under the editor, so the edit is committed first. If that fails, the sort
    // does not take place.
    if (edit_ && !commitEdit()) return;
    model_->Sort(qMin(col_, colSel_), qMax(col_, colSel_), order);
    touch();
}

// Sorts by the clicked heading when bit 1 of explorerBar_ is on and the column is not a fixed one.
// The first click on a column sorts with order 1, the next on the same column with 2, then 1
// again; a click on another column starts at 1.
void VSFlexGrid::headerClicked(int col) {
    if (!(explorerBar_ & 1) || col < model_->FixedCols()) return;
    if (edit_ && !commitEdit()) return;
    const int order = sortCol_ == col && sortOrder_ == 1 ? 2 : 1;
    // The rows moved by the user's click: a refusal puts them back.
    Form_Undo undo(*this);
    // Sort() rearranges the rows at once, so the undo record above has to exist already. fire()
    // gets two functions: the first emits AfterSort, the second takes the sort back.
    model_->Sort(col, col, order);
    sortCol_ = col;
    sortOrder_ = order;
    touch();
    fire(QStringLiteral("AfterSort(%1,%2)").arg(col).arg(order), [&] { emit AfterSort(col, order); },
         [&] { undo.Take_Back(); });
}

// Depending on autoSizeMode_, fits the widths of the columns col1 to col2 to their text, or the
// heights of the rows to the text wrapped in those columns. A negative col2 means col1 alone, and
// the two may come in either order.
void VSFlexGrid::AutoSize(int col1, int col2, bool equal, int extraTwips) {
    if (col2 < 0) col2 = col1;
    if (col1 > col2) std::swap(col1, col2);
    checkCol(col1);
    checkCol(col2);
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics fm(font()), bfm(boldFont);
    // Follows the same order as Cell() for Font_Bold, so that text is measured in the weight it
    // has: cell first, then row, then the grid's font.
    auto isBold = [&](int r, int c) {
        const Grid_Cell_Format* f = model_->Cell_Format(r, c);
        return f && f->bold >= 0 ? f->bold == 1 : model_->Row(r).bold || font().bold();
    };
    if (autoSizeMode_ == 0) {
        int widest = 0;
        std::vector<int> widths;
        for (int c = col1; c <= col2; ++c) {
            int w = 0;
            // Runs over the headings and hidden rows too, so a row shown later already fits.
            for (int r = 0; r < Rows(); ++r) {
                const QString text = model_->Display_Text(r, c);
                int tw = 0;
                for (const QString& line : text.split(QLatin1Char('\n')))
                    tw = qMax(tw, (isBold(r, c) ? bfm : fm).horizontalAdvance(line));
                const Grid_Cell_Format* f = model_->Cell_Format(r, c);
                // What stands beside the text takes room as well: a check box, a picture, and in
                // the outline column the indent of the row's level and its button.
                if (f && f->checked) tw += 18;
                if (f && f->Has_Picture()) tw += f->picture->width() + 2;
                if (outlineBar_ && c == outlineCol_) tw += outlineIndentFor(r) + 14;
                w = qMax(w, tw);
            }
            // Example at 96 dpi: a widest text of 92 pixels with 150 extra twips gives 92 + 8 + 10
            // = 110 pixels.
            widths.push_back(w + 8 + px(extraTwips));
            widest = qMax(widest, widths.back());
        }
        // A second loop, because with equal set the widest column has to be known before the first
        // width is written.
        for (int c = col1; c <= col2; ++c) {
            model_->Column(c).width = equal ? widest : widths[static_cast<size_t>(c - col1)];
            syncColumn(c);
        }
    } else {
        const int base = defaultRowHeight();
        for (int r = 0; r < Rows(); ++r) {
            int h = base;
            for (int c = col1; c <= col2; ++c) {
                if (model_->Column(c).hidden) continue;
                const QString text = model_->Display_Text(r, c);
                if (text.isEmpty()) continue;
                const int width = qMax(1, colWidthPx(c) - 5);
                // The very tall rectangle lets the text wrap to as many lines as it needs within
                // the column's width; the height of the result is what counts.
                const QRect bound = (isBold(r, c) ? bfm : fm)
                                        .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
                h = qMax(h, bound.height() + 4 + px(extraTwips));
            }
            // A row that needs no more than the default stores -1 and not the number, so it keeps
            // following the font.
            const int stored = h == base ? -1 : h;
            if (model_->Row(r).height != stored) {
                model_->Row(r).height = stored;
                syncRow(r);
            }
        }
    }
    updateGeometries();
    touch();
}

void VSFlexGrid::SetMergeCells(int mode) {
    mergeCells_ = mode;
    mergesDirty_ = true;
    touch();
}

void VSFlexGrid::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    touch();
}

void VSFlexGrid::SetFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFont(f);
    // Default row heights depend on the font, so the sections are sized again after the change.
    syncAll();
}

void VSFlexGrid::SetFontSize(double points) {
    QFont f = font();
    // A size of 0 or less is ignored and the font keeps the one it has.
    if (points > 0) f.setPointSizeF(points);
    setFont(f);
    syncAll();
}

void VSFlexGrid::SetFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    touch();
}

// Turning redraw off stops painting while cells are written; touch() goes on raising its flags
// meanwhile. Turning it back on fits the columns of a visible grid at once and asks for one
// repaint. Calls are not counted, so a single call with true ends the pause however many calls
// with false came before.
void VSFlexGrid::SetRedraw(bool redraw) {
    const bool back = redraw && !redraw_;
    redraw_ = redraw;
    setUpdatesEnabled(redraw);
    if (!redraw) return;
    if (back && isVisible())
        if (Heading_Fitter* f = g_fitters.value(this)) f->Run();
    touch();
}

void VSFlexGrid::Refresh() {
    touch();
    // repaint() draws immediately, where the update() calls in touch() wait for the event loop. It
    // shows progress during a long run of code.
    viewport()->repaint();
}

void VSFlexGrid::SetFocus() { setFocus(Qt::OtherFocusReason); }

// The common end of nearly every setter. The flags are raised even with redraw off, so nothing
// written in the meantime is missed later; merges need it because spans depend on the displayed
// texts.
void VSFlexGrid::touch() {
    if (mergeCells_ != 0) mergesDirty_ = true;
    if (Heading_Fitter* f = g_fitters.value(this)) f->dirty = true;
    depthsDirty_ = true;
    // Held off while a block of cells is written: one repaint when redraw
    // comes back on, not one asked for by every cell.
    if (!redraw_) return;
    viewport()->update();
    top_->viewport()->update();
    left_->viewport()->update();
    if (corner_) corner_->update();
}

// ================================================================ structure

void VSFlexGrid::afterRowsInserted(int at, int count) {
    // The current cell and the editor stay with their rows.
    if (row_ >= at && row_ >= model_->FixedRows()) row_ += count;
    // The two ends of the selection move separately, so rows inserted between them enlarge it:
    // with row_ 3 and rowSel_ 6, two rows inserted at 5 leave 3 and 8.
    if (rowSel_ >= at && rowSel_ >= model_->FixedRows()) rowSel_ += count;
    // A current cell resting among the headings, as in a grid that had no other rows, goes to the
    // first row below them as soon as there is one.
    if (row_ < model_->FixedRows() && Rows() > model_->FixedRows()) row_ = rowSel_ = model_->FixedRows();
    if (edit_ && edit_->row >= at) edit_->row += count;
    // New sections start at the header's default size, so each takes over the height and hidden
    // state its row has in the model.
    for (int r = at; r < at + count; ++r) syncRow(r);
    mergesDirty_ = true;
    placeEditor();
}

void VSFlexGrid::afterRowsRemoved(int at, int count) {
    // Called before the rows go: the numbers are those of the rows removed.
    if (edit_) {
        // An editor in a removed row closes while the row still exists; one further down keeps its
        // row by taking the lower number.
        if (edit_->row >= at && edit_->row < at + count) closeEditor();
        else if (edit_->row >= at + count) edit_->row -= count;
    }
    // A removed current row leaves the current cell on the row that takes
    // its place.
    if (row_ >= at + count) row_ -= count;
    if (rowSel_ >= at + count) rowSel_ -= count;
    // Rows() still counts the rows on their way out. With ten rows and two going, the last row
    // will be 7; a current row of 9 that is itself removed then becomes 7.
    const int lastRow = Rows() - count - 1;
    if (row_ > lastRow) row_ = qMax(0, lastRow);
    // A far end past the last row collapses onto the current row, leaving a selection one row
    // high.
    if (rowSel_ > lastRow) rowSel_ = row_;
    mergesDirty_ = true;
}

void VSFlexGrid::afterReset() {
    // After a reset the editor survives just in a cell that still exists and lies in the scrolling
    // part of the grid.
    if (edit_ && (!model_->Valid_Row(edit_->row) || !model_->Valid_Col(edit_->col) ||
                  edit_->row < model_->FixedRows() || edit_->col < model_->First_Model_Col()))
        closeEditor();
    // Brings a row into the grid and below the headings if there are rows there. With ten rows and
    // one heading row, 12 becomes 9 and 0 becomes 1; without rows the result is 0, for which Row()
    // answers -1.
    auto clampRow = [this](int r) {
        if (Rows() == 0) return 0;
        if (r >= Rows()) r = Rows() - 1;
        if (r < model_->FixedRows() && Rows() > model_->FixedRows()) r = model_->FixedRows();
        return qMax(0, r);
    };
    auto clampCol = [this](int c) {
        if (Cols() == 0) return 0;
        if (c >= Cols()) c = Cols() - 1;
        if (c < model_->FixedCols() && Cols() > model_->FixedCols()) c = model_->FixedCols();
        return qMax(0, c);
    };
    row_ = clampRow(row_);
    col_ = clampCol(col_);
    rowSel_ = clampRow(rowSel_);
    colSel_ = clampCol(colSel_);
    mergesDirty_ = true;
    // Sizes are applied before the editor is placed, since its rectangle comes from them.
    syncAll();
    placeEditor();
}

void VSFlexGrid::syncRow(int row) {
    if (!model_->Valid_Row(row)) return;
    // Heading rows have no section of their own in the left header; a change to one alters the
    // height of the top header instead.
    if (row < model_->FixedRows()) {
        updateGeometries();
        return;
    }
    const int mr = model_->To_Model_Row(row);
    // The header may not have a section for the row yet, in which case there is nothing to size.
    if (mr < 0 || mr >= left_->count()) return;
    const bool hidden = model_->Row(row).Hidden();
    if (left_->isSectionHidden(mr) != hidden) left_->setSectionHidden(mr, hidden);
    const int h = rowHeightPx(row);
    // A hidden row keeps its height in the model and gets it when it is shown again, as the hidden
    // state is applied first.
    if (!hidden && left_->sectionSize(mr) != h) {
        // Raised around the resize so that the sectionResized handler takes it for the grid's own
        // doing. Otherwise the size would be stored as if the user had dragged it.
        ++sizing_;
        left_->resizeSection(mr, h);
        --sizing_;
    }
}

// Widens columns to their headings without looking at the values. Unlike the fitter, it sets no
// upper limit and measures repeated headings in each column by themselves. Columns already wide
// enough keep their width.
void VSFlexGrid::Fit_Headings() {
    const QFontMetrics fm(font());
    constexpr int kMarginPx = 10;  // the cell's padding on both sides
    for (int c = 0; c < Cols(); ++c) {
        if (ColHidden(c)) continue;
        int widest = 0;
        for (int r = 0; r < FixedRows() && r < Rows(); ++r) {
            if (RowHidden(r)) continue;
            // A heading of two lines needs the width of its longer line.
            for (const QString& line : TextMatrix(r, c).split(QLatin1Char('\n')))
                widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
        }
        if (widest == 0) continue;
        const int need = twips(widest + kMarginPx);
        if (ColWidth(c) < need) SetColWidth(c, need);
    }
}

int VSFlexGrid::Columns_Width() const {
    int width = 0;
    for (int c = 0; c < Cols(); ++c) {
        if (ColHidden(c)) continue;
        // The two width lists are as long as the column count was at the last share, so a column
        // added since is outside them and the index is tested before use.
        const size_t i = static_cast<size_t>(c);
        // Columns sharing the view ask for their own widths.
        const bool shared = columnsInView_ && i < sharedWidthPx_.size() && sharedWidthPx_[i] == colWidthPx(c);
        // Example: a column of 200 pixels squeezed to 120 counts as 200 while it still has 120.
        // Once the user drags it to 150 the shared width no longer matches and 150 counts. Adding
        // up the squeezed widths instead would let the size hint shrink along with the window.
        width += shared ? ownWidthPx_[i] : colWidthPx(c);
    }
    return width;
}

QSize VSFlexGrid::sizeHint() const {
    QSize hint = QTableView::sizeHint();
    const int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 2 + Columns_Width();
    // Up to the screen's width (the window holding it is bounded by the MDI
    // area or the screen): a window with room to spare shows its columns,
    // and one opened wide takes the whole room rather than stopping short
    // of columns the user then sees only once he maximises it.
    const QScreen* s = screen();
    const int kWidest = s ? std::max(760, s->availableGeometry().width()) : 760;
    // The upper bound is raised to the base hint where necessary, because std::clamp requires its
    // lower bound not to exceed the upper one.
    hint.setWidth(std::clamp(width, hint.width(), std::max(kWidest, hint.width())));
    return hint;
}

void VSFlexGrid::SetColumnsInView(bool on) {
    columnsInView_ = on;
    // Both lists are emptied, so the widths in force when sharing starts are taken as the columns'
    // own.
    ownWidthPx_.clear();
    sharedWidthPx_.clear();
    if (on) Share_View_Among_Columns();
}

// Fits the visible columns into the viewport by narrowing the widest ones. It runs in three steps:
// note each column's own width and its least, find the level to cut to, then apply it. As the own
// widths are remembered, a view that grows again gives the columns their room back.
void VSFlexGrid::Share_View_Among_Columns() {
    if (!columnsInView_) return;
    const size_t n = static_cast<size_t>(std::max(0, Cols()));
    ownWidthPx_.resize(n, 0);
    // New entries get -1, which no real width equals, so the loop below takes the present width of
    // a new column as its own.
    sharedWidthPx_.resize(n, -1);
    // What each column would take, and the least it keeps: its headings,
    // and a column of figures (numbers, dates) its figures whole, since a
    // figure cut short reads as another.
    const QFontMetrics fm(font());
    constexpr int kMarginPx = 10;  // as the fit pads a cell
    std::vector<int> least(n, 0);
    int total = 0, floor = 0, widest = 0;
    for (size_t i = 0; i < n; ++i) {
        const int c = static_cast<int>(i);
        if (ColHidden(c)) continue;
        // A width the form, the user or the fit gave since the last share
        // is the column's own.
        if (colWidthPx(c) != sharedWidthPx_[i]) ownWidthPx_[i] = colWidthPx(c);
        int heading = 0;
        for (int r = 0; r < FixedRows() && r < Rows(); ++r)
            if (!RowHidden(r))
                for (const QString& line : TextMatrix(r, c).split(QLatin1Char('\n')))
                    heading = std::max(heading, fm.horizontalAdvance(line.trimmed()) + kMarginPx);
        int figures = 0;
        bool allFigures = true;
        constexpr int kRowsMeasured = 2000;  // as the fit measures
        // Stops at the first value that is not a figure, since the column's values then no longer
        // count towards its least width. Empty cells are skipped and do not decide.
        for (int r = FixedRows(), seen = 0; r < Rows() && seen < kRowsMeasured && allFigures; ++r) {
            if (RowHidden(r)) continue;
            ++seen;
            const QString text = Display_Text(r, c).trimmed();
            if (text.isEmpty()) continue;
            allFigures = grid::Parse_Number(text) || grid::Parse_Date(text);
            figures = std::max(figures, fm.horizontalAdvance(text) + kMarginPx);
        }
        // The least is capped by the column's own width, so a column the user made narrower than
        // its heading is not widened here.
        least[i] = std::min(ownWidthPx_[i], allFigures ? std::max(heading, figures) : heading);
        total += ownWidthPx_[i];
        floor += least[i];
        widest = std::max(widest, ownWidthPx_[i]);
    }
    const int room = viewport()->width();
    // A view that has no width yet leaves the columns as they are; their own widths have been
    // noted all the same.
    if (room <= 0) return;
    // The widest columns give up room first: every column is cut to a level
    // (never below its least), the highest level at which they all fit.
    int level = widest;
    // Example: own widths 100, 300 and 400 with 600 pixels of room and small least widths give
    // level 250, hence 100, 250 and 250. If everything fits, the level stays at the widest and
    // each column gets its own width.
    if (total > room) {
        const auto width_at = [&](int l) {
            int sum = 0;
            for (size_t i = 0; i < n; ++i)
                if (!ColHidden(static_cast<int>(i))) sum += std::max(least[i], std::min(ownWidthPx_[i], l));
            return sum;
        };
        int lo = 0, hi = widest;
        // When the least widths alone fill the room, the search is skipped and level 0 gives each
        // column its least; the grid then scrolls sideways if they go beyond the view.
        if (floor >= room) hi = 0;
        while (lo < hi) {
            // Rounded up so that the search ends: with lo 4 and hi 5, rounding down would try 4
            // again and again.
            const int mid = (lo + hi + 1) / 2;
            if (width_at(mid) <= room) lo = mid;
            else hi = mid - 1;
        }
        level = lo;
    }
    for (size_t i = 0; i < n; ++i) {
        const int c = static_cast<int>(i);
        if (ColHidden(c)) continue;
        const int w = std::max(least[i], std::min(ownWidthPx_[i], level));
        sharedWidthPx_[i] = w;
        if (w == colWidthPx(c)) continue;
        // Written past SetColWidth(), whose touch() would mark the fit as stale and have the next
        // paint measure and widen the columns again.
        model_->Column(c).width = w;
        syncColumn(c);
    }
    viewport()->update();
    top_->viewport()->update();
}

void VSFlexGrid::syncColumn(int col) {
    if (!model_->Valid_Col(col)) return;
    updateGeometry();  // the size hint follows the columns
    // Columns of the left header have no section of their own in the view; their width changes the
    // size of that header, which is then drawn again.
    if (col < model_->First_Model_Col()) {
        updateGeometries();
        left_->viewport()->update();
        return;
    }
    const int mc = model_->To_Model_Col(col);
    if (mc < 0 || mc >= top_->count()) return;
    const bool hidden = model_->Column(col).hidden;
    if (top_->isSectionHidden(mc) != hidden) top_->setSectionHidden(mc, hidden);
    const int w = colWidthPx(col);
    // A hidden column is not resized, since its section has size 0; the stored width is applied
    // when it is shown. sizing_ is raised for the same reason as in syncRow().
    if (!hidden && top_->sectionSize(mc) != w) {
        ++sizing_;
        top_->resizeSection(mc, w);
        --sizing_;
    }
}

void VSFlexGrid::syncAll() {
    // Setting a default size also resizes the visible sections and reports it, so the handlers
    // have to be kept from storing those sizes. The loops below then give the columns and rows
    // their own sizes back, which is why the defaults come first.
    ++sizing_;
    left_->setDefaultSectionSize(defaultRowHeight());
    top_->setDefaultSectionSize(defaultColWidth());
    --sizing_;
    for (int c = 0; c < Cols(); ++c) syncColumn(c);
    for (int r = model_->FixedRows(); r < Rows(); ++r) syncRow(r);
    top_->setVisible(fixedRowsHeight() > 0);
    left_->setVisible(leftColsWidth() > 0);
    updateGeometries();
    touch();
}

// Called by Qt and by the sync functions when the layout may have changed. A header is visible as
// long as its fixed rows or left columns take up room. The editor is placed last, when the headers
// and the viewport have their final positions.
void VSFlexGrid::updateGeometries() {
    const bool showTop = fixedRowsHeight() > 0, showLeft = leftColsWidth() > 0;
    if (top_->isHidden() == showTop) top_->setVisible(showTop);
    if (left_->isHidden() == showLeft) left_->setVisible(showLeft);
    QTableView::updateGeometries();
    if (corner_) corner_->update();
    placeEditor();
}

// Builds the table's spans anew from the displayed texts, for the scrolling part of the grid. Rows
// with their merge flag are joined across first, then columns with theirs downwards. Empty texts
// are not joined. With mode 0 or 5 the old spans are removed and no new ones are made.
void VSFlexGrid::updateMerges() {
    mergesDirty_ = false;
    clearSpans();
    if (mergeCells_ == 0 || mergeCells_ == 5) return;
    const int firstCol = model_->First_Model_Col();
    const int fr = model_->FixedRows();
    // Rows: equal neighbouring texts across.
    for (int r = fr; r < Rows(); ++r) {
        if (!model_->Row(r).merge) continue;
        int c = firstCol;
        while (c < Cols()) {
            const QString t = model_->Display_Text(r, c);
            int e = c;
            while (!t.isEmpty() && e + 1 < Cols() && model_->Display_Text(r, e + 1) == t) ++e;
            // The texts A, A, B give one span of two columns; a text that stands alone gets none.
            if (e > c) setSpan(model_->To_Model_Row(r), model_->To_Model_Col(c), 1, e - c + 1);
            c = e + 1;
        }
    }
    // Columns: equal neighbouring texts down; when restricted (3, 4) a run
    // also ends where the run of the column to its left ends.
    std::vector<int> leftBreaks;  // rows where the previous merged column's runs start
    int prevCol = -2;
    for (int c = firstCol; c < Cols(); ++c) {
        if (!model_->Column(c).merge) continue;
        // The limit applies if the column directly to the left is merged too. With A, A, B, B on
        // the left and x four times on the right, the x cells form two blocks of two and not one
        // of four.
        const bool restrict = (mergeCells_ == 3 || mergeCells_ == 4) && prevCol == c - 1;
        std::vector<int> breaks;
        int r = fr;
        while (r < Rows()) {
            // Collected from top to bottom, hence sorted, as the binary search in the next column
            // requires.
            breaks.push_back(r);
            const QString t = model_->Display_Text(r, c);
            int e = r;
            // Rows that merge across are kept out of the runs downwards, since a cell must not
            // belong to two overlapping spans.
            while (!t.isEmpty() && e + 1 < Rows() && !model_->Row(e + 1).merge && !model_->Row(r).merge &&
                   model_->Display_Text(e + 1, c) == t &&
                   !(restrict && std::binary_search(leftBreaks.begin(), leftBreaks.end(), e + 1)))
                ++e;
            if (e > r) setSpan(model_->To_Model_Row(r), model_->To_Model_Col(c), e - r + 1, 1);
            r = e + 1;
        }
        leftBreaks = std::move(breaks);
        prevCol = c;
    }
}

// ================================================================== outline

void VSFlexGrid::Subtotal(int function, int groupOn, int totalOn, const QString& format, const QColor& backColor,
                          const QColor& foreColor, bool bold, const QString& caption, int matchFrom,
                          bool totalOnly) {
    // The two functions that total nothing take no column, so totalOn is not checked for them.
    if (function != Subtotal_Clear && function != Subtotal_None) checkCol(totalOn);
    Grid_Subtotal_Request q;
    q.function = function;
    q.groupOn = groupOn;
    q.totalOn = totalOn;
    q.format = format;
    q.back = backColor;
    q.fore = foreColor;
    q.bold = bold;
    q.caption = caption;
    q.matchFrom = matchFrom;
    q.totalOnly = totalOnly;
    // The position is read at the time of the call. Changing it later does not move subtotal rows
    // already made, although applyOutline() will read them by the new position.
    q.above = subtotalPosition_ == 1;
    model_->Subtotal(q);
    touch();
}

void VSFlexGrid::SetSubtotalPosition(int position) {
    subtotalPosition_ = position;
    touch();
}

bool VSFlexGrid::IsSubtotal(int row) const {
    checkRow(row);
    return model_->Row(row).subtotal;
}

void VSFlexGrid::SetIsSubtotal(int row, bool node) {
    checkRow(row);
    model_->Row(row).subtotal = node;
    touch();
}

int VSFlexGrid::RowOutlineLevel(int row) const {
    checkRow(row);
    return model_->Row(row).level;
}

void VSFlexGrid::SetRowOutlineLevel(int row, int level) {
    checkRow(row);
    model_->Row(row).level = level;
    touch();
}

int VSFlexGrid::IsCollapsed(int row) const {
    checkRow(row);
    return model_->Row(row).collapsed;
}

void VSFlexGrid::SetIsCollapsed(int row, int state) {
    checkRow(row);
    // States outside 0 to 2 are brought to the nearest end, and the event reports the state so
    // corrected.
    state = qBound(0, state, 2);
    model_->Row(row).collapsed = static_cast<qint8>(state);
    applyOutline();
    fire(QStringLiteral("AfterCollapse(%1,%2)").arg(row).arg(state), [&] { emit AfterCollapse(row, state); });
}

void VSFlexGrid::Outline(int level) {
    for (int r = model_->FixedRows(); r < Rows(); ++r) {
        Grid_Row_Data& row = model_->Row(r);
        // Opens the subtotal rows whose level is below the one given and collapses the others; a
        // negative level opens them all. Outline(1) leaves level 0 open and closes level 1 and
        // deeper. AfterCollapse is reported once, with -1 in place of a row.
        if (row.subtotal) row.collapsed = level < 0 || row.level < level ? 0 : 2;
    }
    applyOutline();
    fire(QStringLiteral("AfterCollapse(-1,%1)").arg(level), [&] { emit AfterCollapse(-1, level); });
}

void VSFlexGrid::applyOutline() {
    // The model works out which rows the collapsed nodes hide, and the loop after it passes the
    // result to the header sections. An editor whose row has disappeared is closed afterwards.
    model_->Apply_Outline(subtotalPosition_ == 1);
    for (int r = model_->FixedRows(); r < Rows(); ++r) syncRow(r);
    if (edit_ && model_->Row(edit_->row).Hidden()) closeEditor();
    touch();
}

void VSFlexGrid::SetOutlineBar(int bar) {
    outlineBar_ = bar;
    touch();
}

void VSFlexGrid::SetOutlineCol(int col) {
    outlineCol_ = col;
    touch();
}

// ====================================================================== out

Grid_Table VSFlexGrid::Table() const {
    // A self-contained copy of the grid, headings, hidden rows and hidden columns included and
    // marked as such. Each cell comes as its displayed text and as a value.
    Grid_Table t;
    t.fixedRows = model_->FixedRows();
    t.fixedCols = model_->FixedCols();
    const int cols = Cols();
    std::vector<bool> numeric(static_cast<size_t>(cols));
    t.columns.reserve(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) {
        const Grid_Column_Data& col = model_->Column(c);
        numeric[static_cast<size_t>(c)] = model_->Numeric_Column(c);
        Grid_Table_Column tc;
        tc.key = col.key;
        tc.widthTwips = twips(colWidthPx(c));
        tc.hidden = col.hidden;
        tc.numeric = numeric[static_cast<size_t>(c)];
        tc.alignment = static_cast<int>(grid::Qt_Alignment(col.alignment, tc.numeric));
        tc.general = col.alignment == 9;
        t.columns.push_back(tc);
    }
    t.rows.reserve(static_cast<size_t>(Rows()));
    for (int r = 0; r < Rows(); ++r) {
        const Grid_Row_Data& row = model_->Row(r);
        Grid_Table_Row tr;
        tr.text.reserve(static_cast<size_t>(cols));
        tr.value.reserve(static_cast<size_t>(cols));
        // Starts false for a grid without columns, which would otherwise have its rows counted as
        // bold with no cell to show it.
        bool allBold = cols > 0;
        for (int c = 0; c < cols; ++c) {
            const QString& raw = model_->Text(r, c);
            tr.text.push_back(model_->Display_Text(r, c));
            double v = 0;
            // A cell's value is a number just outside the fixed rows and columns, in a column the
            // model calls numeric, and if its raw text parses; otherwise the raw text is the
            // value. A heading such as "2024" thus remains text.
            if (r >= t.fixedRows && c >= t.fixedCols && numeric[static_cast<size_t>(c)] && grid::Parse_Number(raw, &v))
                tr.value.emplace_back(v);
            else
                tr.value.emplace_back(raw);
            const Grid_Cell_Format* f = model_->Cell_Format(r, c);
            const bool bold = f && f->bold >= 0 ? f->bold == 1 : row.bold;
            allBold = allBold && bold;
        }
        tr.hidden = row.Hidden();
        tr.subtotal = row.subtotal;
        tr.outlineLevel = row.subtotal ? row.level : 0;
        // The row counts as bold by its own flag, by the grid's font, or because its cells are
        // bold one by one.
        tr.bold = row.bold || allBold || font().bold();
        t.rows.push_back(std::move(tr));
    }
    return t;
}

// Writes the displayed texts, hidden rows and columns included. QSaveFile writes to a temporary
// file and puts it in place at commit(), so after a failure a file already at the path keeps its
// old content and the result is false.
bool VSFlexGrid::SaveGrid(const QString& path, bool fixedCells) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The file is opened by a spreadsheet: the cells go through the safe
    // form, so that a stored text never runs as a formula.
    const int r0 = fixedCells ? 0 : model_->FixedRows();
    const int c0 = fixedCells ? 0 : model_->FixedCols();
    std::vector<QStringList> rows;
    for (int r = r0; r < Rows(); ++r) {
        QStringList cells;
        for (int c = c0; c < Cols(); ++c) cells << model_->Display_Text(r, c);
        rows.push_back(std::move(cells));
    }
    const QByteArray out = Safe_Csv(rows);
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void VSFlexGrid::SetDataSource(const orv::db::Recordset& source) {
    // Walk a copy so that the caller's position stays where it was.
    orv::db::Recordset rs = source;
    closeEditor();
    const int fields = rs.FieldCount();
    model_->Set_Fixed_Cols(0);
    // A table view without columns has nothing to show, so a recordset without fields still gets
    // one.
    model_->Set_Cols(qMax(1, fields));
    model_->Set_Rows(0);
    model_->Set_Fixed_Rows(1);
    for (int c = 0; c < fields; ++c) {
        model_->Set_Text(0, c, rs.FieldName(c));
        // 0 stands for a type not yet known; the loop over the records fills it in from the
        // values.
        model_->Column(c).dataType = 0;
    }
    const int count = rs.RecordCount();
    // The rows are made in one step, so the signals and the header work happen once and not for
    // each record.
    model_->Insert_Rows(1, count);
    // A column's type is that of its values; an amount too wide for a double
    // comes as its exact text, which a column of numbers holds too, so a
    // text that is a number types the column only when nothing else does.
    std::vector<bool> numberTexts(static_cast<size_t>(fields), false);
    if (count > 0) {
        rs.MoveFirst();
        for (int r = 1; !rs.Eof(); ++r, rs.MoveNext()) {
            for (int c = 0; c < fields; ++c) {
                const orv::db::Field f = rs.Fields(c);
                const QString text = f.Str();
                model_->Set_Text(r, c, text);
                // The first value that settles the type decides for the column, and null values
                // say nothing about it.
                if (model_->Column(c).dataType != 0 || f.IsNull()) continue;
                switch (f.Value.typeId()) {
                case QMetaType::Double: case QMetaType::Float: model_->Column(c).dataType = 5; break;
                case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
                    model_->Column(c).dataType = 3; break;
                case QMetaType::QDate: case QMetaType::QDateTime: model_->Column(c).dataType = 7; break;
                case QMetaType::QString:
                    if (grid::Parse_Decimal(text)) {
                        // Noted but not decided: if a later record holds a double, the column
                        // becomes type 5. Without such a value the loop after the records gives it
                        // type 8.
                        numberTexts[static_cast<size_t>(c)] = true;
                        break;
                    }
                    model_->Column(c).dataType = 8;
                    break;
                default: model_->Column(c).dataType = 8; break;
                }
            }
        }
    }
    for (int c = 0; c < fields; ++c)
        if (model_->Column(c).dataType == 0 && numberTexts[static_cast<size_t>(c)]) model_->Column(c).dataType = 8;
    model_->Reset();
    touch();
}

QWidget* VSFlexGrid::Editor_Widget() const { return edit_ ? edit_->widget.data() : nullptr; }

// Finds the widget that would receive typed keys: the open list of a combo editor, else the line
// edit inside an editable combo, else the editor itself, else the grid. The open list has to be
// asked first, because its editor is a combo box as well.
QWidget* VSFlexGrid::Key_Target() {
    if (edit_ && edit_->widget) {
        // An open list takes the keys (the window system gives them to it).
        if (auto* list = qobject_cast<Grid_Combo_Editor*>(edit_->widget.data()); list && list->Popup_Open())
            return list->view();
        if (auto* combo = qobject_cast<QComboBox*>(edit_->widget.data()); combo && combo->lineEdit())
            return combo->lineEdit();
        return edit_->widget;
    }
    return this;
}

bool VSFlexGrid::Editing() const { return edit_ != nullptr; }

QRect VSFlexGrid::Check_Box_Rect(int row, int col) const {
    const QRect cell = Cell_Rect(row, col);
    // A hidden or missing cell has an empty rectangle, and so has what would be drawn in it. The
    // two functions below keep to the same rule.
    return cell.isEmpty() ? QRect() : checkBoxRectIn(cell, row, col);
}

QRect VSFlexGrid::Cell_Button_Rect(int row, int col) const {
    const QRect cell = Cell_Rect(row, col);
    return cell.isEmpty() ? QRect() : buttonRectIn(cell);
}

QRect VSFlexGrid::Outline_Button_Rect(int row) const {
    // SetOutlineCol() accepts any number, so the column is checked here before its rectangle is
    // asked for.
    if (!model_->Valid_Col(outlineCol_)) return {};
    const QRect cell = Cell_Rect(row, outlineCol_);
    return cell.isEmpty() ? QRect() : outlineButtonRectIn(cell, row);
}

} // namespace orv::ui
