#pragma once
#include "platform/ui/Grid_Table.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

namespace orv::db { class Recordset; }
namespace orv::typed { class Kind; }

namespace orv::ui {

class Form_Undo;
class Grid_Model;
struct Grid_Memory;
class Grid_Top_Header;
class Grid_Left_Header;
namespace grid { struct Combo_List; }

// A cell setting read or written through VSFlexGrid::Cell / SetCell.
enum class Grid_Cell {
    Text,          // the raw text (as TextMatrix)
    Display_Text,  // what the cell shows (read only)
    Value,         // the numeric value (as ValueMatrix, read only)
    Alignment,     // an alignment number (see ColAlignment); -1 back to the column's
    Checked,       // 0 no check box, 1 checked, 2 unchecked
    Back_Color,    // QColor; an invalid colour back to the row's or grid's
    Fore_Color,
    Font_Bold,     // bool
    Font_Italic,
    Font_Underline,
    Picture,       // QPixmap drawn at the left of the cell
    Data,          // a value kept with the cell
};

// The grid control of the forms: rows and columns of texts with fixed
// heading rows and columns, cell editing with the events the forms handle,
// combo lists, check boxes, subtotals and an outline.
//
// Members keep the control's names, so that form code reads as the forms
// are described. Properties are pairs: `int Rows() const` reads and
// `void SetRows(int)` writes; indexed properties take the index first
// (`ColHidden(c)`, `SetColHidden(c, true)`). Rows and columns count from 0,
// fixed ones included; sizes are in twips (1440 an inch, 15 a pixel at 96
// dots per inch, scaled by the screen). A new grid has 1 row, 1 column,
// 1 fixed row and no fixed column.
//
// Events are signals, connected directly: arguments the control passed by
// reference are references here (a `cancel` flag refuses, a key code set to
// 0 swallows the key). Key codes are Windows virtual key codes (Enter 13,
// Escape 27, Tab 9, Delete 46, F4 115, F9 120); the shift mask is 1 Shift,
// 2 Ctrl, 4 Alt.
//
// The order of editing, which the voucher forms rely on:
// - a pending edit is validated (ValidateEdit) and committed (AfterEdit)
//   before the current cell moves, whether the user or the code moves it; a
//   refused edit keeps the editor open with what was typed and the cell
//   does not move;
// - a move then fires BeforeRowColChange (cancel keeps the cell), LeaveCell,
//   changes the cell, then EnterCell, AfterRowColChange and SelChange;
// - a move asked for by code while an event is being handled (Row, Col or
//   Select set inside a handler) is applied when that handler returns, and
//   the move the key or click would have made is dropped: asked in
//   BeforeRowColChange or LeaveCell it becomes the target of the move under
//   way; asked in EnterCell, AfterRowColChange or SelChange it starts a new
//   move from the cell just entered, and the events of the first move that
//   were still to come are not fired; asked in ValidateEdit it ends the edit
//   (committed, or dropped when the handler refused it) and then moves.
//   While such a move is pending, Row and Col read the cell it goes to;
// - while a modal window is open (Modal_Depth() above 0) focus changes do
//   not validate or fire GotFocus/LostFocus; when the grid loses the focus
//   otherwise, the edit is validated and a refusal takes the focus back;
//   a grid whose focus goes because another grid's refused edit takes it
//   back keeps its own edit open, unvalidated, and fires LostFocus;
// - an edit its handlers refuse is taken back whole (Form_Undo.h): a
//   ValidateEdit that cancels (unless it keeps its writes,
//   Keep_Validation_Writes) or lets a failure out, an AfterEdit that lets a
//   failure out (connected with On() or not). Before its ValidateEdit the
//   grid and its form are remembered, and the refusal puts back every grid
//   of the form as it was, rows the handler added, removed or moved
//   included, with every box, label, check box and list of the form it
//   wrote, and what it wrote on another form on the screen, before the
//   refusal is shown; a cancelled edit's editor stays in its cell with its
//   text. So does a tick (by a click or Space) whose AfterEdit refuses, and
//   a sort by a heading click whose AfterSort refuses. A failure the handler
//   shows itself (a Guard of its own) and goes on after leaves the edit as
//   it stands;
// - an edit already refused, whose editor still holds the refused text,
//   does not hold a Close (a button Is_Close_Button, Controls.h): the focus
//   goes to it unchecked and its click goes ahead; a window still open once
//   the click is done checks the edit again as the leaving would have. A
//   window that closes or hides drops the edit unchecked (the cell keeps
//   its last value);
// - Escape drops an edit without ValidateEdit or AfterEdit;
// - writing a cell from code fires no event; writing the cell being edited
//   ends the edit (the written value stands) unless it happens inside
//   ValidateEdit, where the editor stays and commits its text unless the
//   edit is refused;
// - while editing only the editor's key events (KeyDownEdit, KeyPressEdit,
//   KeyUpEdit) fire; Enter commits and stays on the cell, Ctrl+Enter puts a
//   line break into a text cell, Tab commits and moves (TabBehavior 1);
// - a drop-down list commits when an item is chosen from it; Tab on the open
//   list chooses the item marked in it and moves on, as Tab on the cell;
// - an editor opens (F2, typing, double click, a click on the current list
//   cell, EditCell) only while Editable is not 0 and the cell is not fixed,
//   and BeforeEdit did not refuse it.
// Check-box cells toggle on a click on the box or Space (BeforeEdit, then
// AfterEdit); cells whose list is "..." show a button (BeforeEdit, then
// CellButtonClick).
//
// On screen the fixed rows are drawn above the scrollable columns and the
// fixed and frozen columns beside the scrollable rows. Frozen columns take
// no editor, and fixed columns are not resized by dragging.
class VSFlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit VSFlexGrid(QWidget* parent = nullptr);
    ~VSFlexGrid() override;

    // ---- Shape
    int Rows() const;
    void SetRows(int rows);                  // grows with empty rows or cuts
    // Wide enough for the shown columns (up to a limit), so that a window laid
    // out around the grid opens with its columns in view.
    QSize sizeHint() const override;

    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const;
    void SetFixedRows(int rows);
    int FixedCols() const;
    void SetFixedCols(int cols);
    int FrozenCols() const;                  // columns after the fixed ones that do not scroll
    void SetFrozenCols(int cols);

    // ---- Cells
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    void SetTextMatrix(int row, int col, double value);  // written as the number's text
    // A whole row's texts at once, from column 0 (one a column; missing
    // ones empty, extra ones dropped): for listings of many rows, where
    // writing cell by cell costs more than the listing's own work.
    void Set_Row_Texts(int row, std::vector<QString>&& texts);
    // Appends a row for each list of texts, as Set_Row_Texts writes one, in
    // one insertion: a long listing then makes no empty rows to overwrite.
    void Add_Rows(std::vector<std::vector<QString>>&& texts);
    // The leading number of the cell's text; 0 for an empty or non-numeric text.
    double ValueMatrix(int row, int col) const;
    QString Text() const;                    // the current cell
    void SetText(const QString& text);
    QString Display_Text(int row, int col) const;  // ColFormat or the list's text applied
    // What was typed into a cell of a masked column: its text without the
    // places left empty ("501___" of "######" reads "501"), trimmed; the
    // text as it is in a column without a mask.
    QString Masked_Value(int row, int col) const;
    // The editor's text while editing (for a list whose items carry codes,
    // the code of the chosen item); the current cell's text otherwise.
    // Setting it while editing changes what will be committed.
    QString EditText() const;
    void SetEditText(const QString& text);
    // Inside ValidateEdit: what the validation writes stands though it
    // cancels the edit (a check whose answer to a refused code is to empty
    // the line, as the voucher line grid's). A failure that escapes the
    // validation still takes back all it wrote (Form_Undo.h).
    void Keep_Validation_Writes();
    QVariant Cell(Grid_Cell setting, int row, int col) const;
    void SetCell(Grid_Cell setting, int row1, int col1, int row2, int col2, const QVariant& value);
    void SetCell(Grid_Cell setting, int row, int col, const QVariant& value);
    // The current cell's own list, which goes before the column's.
    QString ComboList() const;
    void SetComboList(const QString& list);
    QString CellComboList(int row, int col) const;
    void SetCellComboList(int row, int col, const QString& list);

    // ---- Current cell, selection and scrolling
    int Row() const;                         // -1 when the grid has no row
    void SetRow(int row);
    int Col() const;                         // -1 when the grid has no column
    void SetCol(int col);
    // Moves to a cell (one move, one set of events) and selects up to rowSel, colSel.
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    int RowSel() const;
    void SetRowSel(int row);
    int ColSel() const;
    void SetColSel(int col);
    int TopRow() const;
    void SetTopRow(int row);
    int LeftCol() const;
    void SetLeftCol(int col);
    int BottomRow() const;
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    void ShowCell(int row, int col);
    // The height the grid needs to show its fixed rows and `rows` rows of
    // the default height whole: its frame and, while one shows, its
    // horizontal scroll bar included. A layout's minimum for a grid that
    // must keep that many rows in view.
    int Height_For_Rows(int rows) const;
    // The columns share the grid's view (a finder's results): once widened
    // for what they show, where they need more than the view's width the
    // widest give up room first, none below its headings, so that every
    // column is in view at the window's size; a wider view gives them their
    // room back, and the size hint asks for the whole of it.
    void SetColumnsInView(bool on);
    bool ColumnsInView() const { return columnsInView_; }
    // Shares the view among the columns now (after each fit, and whenever
    // the view's width changes, while the grid keeps them in view).
    void Share_View_Among_Columns();
    // The width its shown columns take side by side (their own widths while
    // they share the view), in pixels.
    int Columns_Width() const;
    // Where a cell is drawn, in the grid's own coordinates (empty when it is
    // hidden or out of view); the current cell's, for laying a box over it.
    QRect Cell_Rect(int row, int col) const;
    QRect Current_Cell_Rect() const { return Cell_Rect(row_, col_); }
    int CellLeft() const;                    // the current cell, in twips
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // ---- Rows
    // Adds a row at the end or before `index`, one text a cell from column 0
    // (missing ones empty, extra ones dropped), each taken as it is: a tab or
    // a line break inside a stored text stays in its cell. (No form of it
    // splits a text into cells, so that no value can move a row's cells.)
    void AddItem(const QStringList& cells = {}, int index = -1);
    void RemoveItem(int row);
    // The first row from `start` (the first scrollable row when -1) whose
    // text in `col` is `item`, or -1. With col -1 the rows' RowData is compared.
    int FindRow(const QString& item, int start = -1, int col = -1, bool caseSensitive = true,
                bool fullMatch = true) const;
    // where: 0 every cell, 1 the scrollable cells, 2 the selection;
    // what: 0 everything, 1 text, 2 formatting, 3 cell data.
    void Clear(int where = 0, int what = 0);
    bool RowHidden(int row) const;           // also true under a collapsed outline node
    void SetRowHidden(int row, bool hidden);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);   // -1 back to the default
    QVariant RowData(int row) const;
    void SetRowData(int row, const QVariant& data);
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge);

    // ---- Columns
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);    // -1 back to the default
    QString ColFormat(int col) const;
    void SetColFormat(int col, const QString& format);
    // 0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top, 4 centre-centre,
    // 5 centre-bottom, 6 right-top, 7 right-centre, 8 right-bottom,
    // 9 general (text left, numbers right; the default).
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    int FixedAlignment(int col) const;       // of the fixed cells; -1 as ColAlignment
    void SetFixedAlignment(int col, int alignment);
    QString ColEditMask(int col) const;
    void SetColEditMask(int col, const QString& mask);
    // What is typed into the column's cells (orv::typed::Kind): an edit the
    // kind refuses is refused when it is left, with the kind's message, the
    // editor staying in the cell with its text selected, before ValidateEdit
    // runs; an empty edit passes. The cells are read back by the kind with
    // the typed readers (platform/ui/Typed_Input.h: Typed_Paise(grid, row,
    // col), ...). Moves with the column; nullptr when the column has none.
    void SetColKind(int col, const orv::typed::Kind& kind);
    const orv::typed::Kind* ColKind(int col) const;
    QString ColComboList(int col) const;
    void SetColComboList(int col, const QString& list);
    int ColDataType(int col) const;          // 7 date, 8 text, 2..6, 14 numbers
    void SetColDataType(int col, int type);
    QString ColKey(int col) const;
    void SetColKey(int col, const QString& key);
    int ColIndex(const QString& key) const;  // -1 when no column has the key
    QVariant ColData(int col) const;
    void SetColData(int col, const QVariant& data);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool merge);
    void SetColPosition(int col, int position);  // moves a column with everything it holds
    // "<Left|^Centre|>Right;row heading|...": column count, headings of row
    // 0, alignments and widths from the headings' lengths; after ";" the
    // headings of column 0.
    QString FormatString() const { return formatString_; }
    void SetFormatString(const QString& format);
    int EditMaxLength() const { return editMaxLength_; }
    void SetEditMaxLength(int length) { editMaxLength_ = length; }

    // ---- Behaviour and look
    int Editable() const { return editable_; }   // 0 no, 1 keyboard, 2 keyboard and mouse
    void SetEditable(int editable) { editable_ = editable; }
    // 0 Tab goes to the next control, 1 cell to cell (the grid is left after
    // its last cell, Shift+Tab before its first). Until a form sets it, an
    // editable grid moves cell to cell and a read-only one to the next control.
    int TabBehavior() const { return tabBehavior_ >= 0 ? tabBehavior_ : editable_ != 0 ? 1 : 0; }
    void SetTabBehavior(int behavior) { tabBehavior_ = behavior; }
    int AllowUserResizing() const { return allowUserResizing_; }  // 0 none, 1 columns, 2 rows, 3 both
    void SetAllowUserResizing(int value);
    bool AllowBigSelection() const { return allowBigSelection_; }
    void SetAllowBigSelection(bool value) { allowBigSelection_ = value; }
    int SelectionMode() const { return selectionMode_; }  // 0 free, 1 by row, 2 by column
    void SetSelectionMode(int mode);
    int HighLight() const { return highLight_; }  // 0 never, 1 always, 2 with the focus
    void SetHighLight(int value);
    int FocusRect() const { return focusRect_; }  // 0 none, 1 light, 2 heavy
    void SetFocusRect(int value);
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& color);
    QColor BackColorFixed() const { return backColorFixed_; }
    void SetBackColorFixed(const QColor& color);
    QColor ForeColorFixed() const { return foreColorFixed_; }
    void SetForeColorFixed(const QColor& color);
    QColor BackColorSel() const { return backColorSel_; }
    void SetBackColorSel(const QColor& color);
    QColor ForeColorSel() const { return foreColorSel_; }
    void SetForeColorSel(const QColor& color);
    QColor BackColorBkg() const { return backColorBkg_; }  // the area without cells
    void SetBackColorBkg(const QColor& color);
    QColor GridColor() const { return gridColor_; }
    void SetGridColor(const QColor& color);
    int AutoSearch() const { return autoSearch_; }  // 0 off, 1 from the top, 2 from the current row
    void SetAutoSearch(int value) { autoSearch_ = value; }
    int ExplorerBar() const { return explorerBar_; }  // 1 sort on a heading click, 4 show the sort; 5 both
    void SetExplorerBar(int value);
    // Sorts the rows on columns Col..ColSel (see Grid_Model::Sort for the orders).
    void SetSort(int order);
    int AutoSizeMode() const { return autoSizeMode_; }  // 0 column widths, 1 row heights
    void SetAutoSizeMode(int mode) { autoSizeMode_ = mode; }
    // Fits the widths of columns col1..col2 to their texts, or (AutoSizeMode
    // 1) the rows' heights to the texts of those columns, wrapped.
    void AutoSize(int col1, int col2 = -1, bool equal = false, int extraTwips = 0);
    // Widens each shown column that is narrower than its heading (the texts
    // of the fixed rows) to show it whole; wider columns keep their width.
    // Not for grids whose headings are merged across columns.
    void Fit_Headings();
    int MergeCells() const { return mergeCells_; }  // 0 never; 5 fixed cells only; 1..4 everywhere
    void SetMergeCells(int mode);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }
    QPixmap WallPaper() const { return wallPaper_; }
    void SetWallPaper(const QPixmap& picture);
    QString FontName() const { return font().family(); }
    void SetFontName(const QString& name);
    double FontSize() const { return font().pointSizeF(); }
    void SetFontSize(double points);
    bool FontBold() const { return font().bold(); }
    void SetFontBold(bool bold);
    QString ToolTipText() const { return toolTip(); }
    void SetToolTipText(const QString& text) { setToolTip(text); }
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool redraw);
    void Refresh();
    void SetFocus();
    // Starts editing the current cell, as F2 would.
    void EditCell();
    bool Editing() const;
    // Delivers a key to the grid (or its editor) as if typed, after the
    // key being handled, if any, is done: a form turns Enter into
    // Ctrl+Enter with SendKey(13, 2).
    void SendKey(int keyCode, int shift = 0);

    // ---- Subtotals and outline
    // function: 1 removes every subtotal row; 2 sum, 3 percent of the
    // grand total, 4 count, 5 average, 6 max, 7 min, 8/9 sample standard
    // deviation/variance, 10/11 of the population. groupOn -1 totals all
    // rows in one row; a column makes one row per run of rows equal in
    // columns matchFrom..groupOn (so groups nest), sums detail rows only and
    // shares the row with earlier totals of the same group. The caption
    // goes into the group column (column FixedCols for -1): empty gives
    // "Total " + the group's value or "Grand Total"; "%s" stands for the
    // group's value. Colours and bold go to the row, or only to the total
    // cells with totalOnly. The row's outline level is groupOn (-1).
    void Subtotal(int function, int groupOn = -1, int totalOn = 0, const QString& format = {},
                  const QColor& backColor = {}, const QColor& foreColor = {}, bool bold = false,
                  const QString& caption = {}, int matchFrom = -1, bool totalOnly = false);
    int SubtotalPosition() const { return subtotalPosition_; }  // 0 below the group, 1 above (default)
    void SetSubtotalPosition(int position);
    bool IsSubtotal(int row) const;          // a subtotal row or an outline node
    void SetIsSubtotal(int row, bool node);
    int RowOutlineLevel(int row) const;
    void SetRowOutlineLevel(int row, int level);
    int IsCollapsed(int row) const;          // 0 expanded, 1 only subtotal rows shown, 2 collapsed
    void SetIsCollapsed(int row, int state);
    // Expands the nodes below `level` and collapses the others (-1 expands
    // every node).
    void Outline(int level);
    int OutlineBar() const { return outlineBar_; }  // 0 none, else a +/- button on each node
    void SetOutlineBar(int bar);
    int OutlineCol() const { return outlineCol_; }
    void SetOutlineCol(int col);

    // ---- Out of the grid
    Grid_Table Table() const;
    // Writes the rows as comma-separated text in the safe form (Safe_Csv:
    // each cell as displayed, plain numbers bare, every other cell quoted,
    // a figure as the formats show it a figure, a text a spreadsheet would
    // take for a formula kept as text), the fixed
    // rows and columns too unless `fixedCells` is false; replaces the file.
    // False when the file cannot be written.
    bool SaveGrid(const QString& path, bool fixedCells = true) const;
    // Shows an open recordset: one column per field, the field names in the
    // one fixed row, one row per record.
    void SetDataSource(const orv::db::Recordset& recordset);

    // ---- For tests and tools
    // Called with each event's name and arguments, before its handlers run.
    using Event_Observer = std::function<void(const QString&)>;
    void Set_Event_Observer(Event_Observer observer) { observer_ = std::move(observer); }
    QWidget* Editor_Widget() const;
    // The widget that takes a typed key now: the editor (a list cell's open
    // list), or the grid.
    QWidget* Key_Target();
    QRect Check_Box_Rect(int row, int col) const;   // grid coordinates
    QRect Cell_Button_Rect(int row, int col) const; // the current cell's button or drop-down arrow
    QRect Outline_Button_Rect(int row) const;

signals:
    void EnterCell();
    void LeaveCell();
    void BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void SelChange();
    void BeforeEdit(int row, int col, bool& cancel);
    void ValidateEdit(int row, int col, bool& cancel);
    void AfterEdit(int row, int col);
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    void KeyDownEdit(int row, int col, int& keyCode, int shift);
    void KeyPressEdit(int row, int col, int& keyAscii);
    void KeyUpEdit(int row, int col, int& keyCode, int shift);
    void CellButtonClick(int row, int col);
    void Click();
    void DblClick();
    // button 1 left, 2 right, 4 middle; x and y in twips
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void AfterCollapse(int row, int state);  // row -1 after Outline()
    void AfterSort(int col, int order);
    void GotFocus();
    void LostFocus();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;
    void updateGeometries() override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Grid_Header_Band;
    friend class Grid_Top_Header;
    friend class Grid_Left_Header;
    friend class Grid_Delegate;
    friend class Form_Undo;

    struct Edit_State;
    struct Handler_Scope;

    // events
    // False when a handler failed (its failure has been shown, after
    // `takeBack` ran).
    bool fire(const QString& logText, const std::function<void()>& emitter, const std::function<void()>& takeBack = {});
    // The commit, then AfterEdit: a refusal takes back what the form held
    // when `undo` began.
    void fireAfterEdit(int row, int col, Form_Undo& undo, const std::function<void()>& commit);
    // Remembering what an edit writes (Form_Undo).
    Grid_Memory* remember();
    void forget(Grid_Memory* memory);
    void takeBack(Grid_Memory* memory);
    bool takePending(int& row, int& col);
    void applyPendingAfterHandler();
    void requestMove(int row, int col);
    bool moveTo(int row, int col);
    void setCurrentQuiet(int row, int col);

    // editing
    bool canEditCell(int row, int col) const;
    bool startEdit(int initialChar, bool dropDown);
    bool commitEdit();
    void cancelEdit();
    void closeEditor();
    void placeEditor();
    void editorKeyPress(QKeyEvent* e);
    bool handleEditorKey(QKeyEvent* e);
    bool listKey(QKeyEvent* e);  // a key on a list cell's open list
    void handleEditorKeyRelease(QKeyEvent* e);
    void comboChosen(int index);
    QString editorText() const;
    void setEditorText(const QString& text);
    void toggleCheck(int row, int col);
    void pressCellButton(int row, int col);
    void onFocusChanged(QWidget* old, QWidget* now);
    // The focus left the grid for `now`: the edit is checked (a refusal takes
    // the focus back), or, already refused, held while a Close is clicked.
    void leaveFor(QWidget* now, bool mayHold);
    void afterClose();  // the Close's click is done
    void takeFocusBack(QWidget* editor);  // a refused edit keeps the focus
    bool ownsWidget(const QWidget* w) const;

    // keys and mouse
    void handleGridKey(QKeyEvent* e);
    void defaultKeyAction(int qtKey, Qt::KeyboardModifiers mods, int ch);
    void navigate(int qtKey, Qt::KeyboardModifiers mods);
    void tabKey(bool back);  // Tab or Shift+Tab on the grid, by TabBehavior
    void autoSearch(QChar ch);
    void cellMousePress(int row, int col, QMouseEvent* e, const QPoint& gridPos);
    void cellMouseRelease(QMouseEvent* e, const QPoint& gridPos);
    void cellDoubleClick(int row, int col, QMouseEvent* e, const QPoint& gridPos);
    void cellMouseMove(int row, int col, QMouseEvent* e, const QPoint& gridPos);
    void headerClicked(int col);
    void processSentKeys();
    void sendKeyNow(int keyCode, int shift);

    // structure
    void afterRowsInserted(int at, int count);
    void afterRowsRemoved(int at, int count);
    void afterReset();
    void syncRow(int row);
    void syncColumn(int col);
    void syncAll();
    void syncLook();
    void applyOutline();
    void checkRow(int row) const;
    void checkCol(int col) const;
    void touch();
    void updateMerges();

    // geometry and painting
    int dpi() const;
    int px(int twips) const;
    int twips(int pixels) const;
    int defaultRowHeight() const;
    int defaultColWidth() const;
    int rowHeightPx(int row) const;
    int colWidthPx(int col) const;
    int fixedRowsHeight() const;
    int leftColsWidth() const;
    int leftColX(int col) const;   // x of a fixed or frozen column in the left header
    bool cellIsSelected(int row, int col) const;
    void paintCell(QPainter& p, const QRect& rect, int row, int col) const;
    QRect checkBoxRectIn(const QRect& cell, int row, int col) const;
    QRect buttonRectIn(const QRect& cell) const;
    QRect outlineButtonRectIn(const QRect& cell, int row) const;
    int outlineIndentFor(int row) const;
    QPoint toGrid(const QWidget* from, const QPoint& pos) const;
    bool gridCellAt(const QPoint& gridPos, int& row, int& col) const;
    double twipsX(int pixels) const;

    Grid_Model* model_;
    Grid_Top_Header* top_;
    Grid_Left_Header* left_;
    QPointer<QWidget> corner_;

    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    int mouseRow_ = -1, mouseCol_ = -1;

    int editable_ = 0;
    int tabBehavior_ = -1;  // not set: by Editable
    int allowUserResizing_ = 0;
    bool allowBigSelection_ = true;
    int selectionMode_ = 0;
    int highLight_ = 1;
    int focusRect_ = 1;
    int autoSearch_ = 0;
    int explorerBar_ = 0;
    int autoSizeMode_ = 0;
    int mergeCells_ = 0;
    int subtotalPosition_ = 1;
    int outlineBar_ = 0;
    int outlineCol_ = 0;
    int editMaxLength_ = 0;
    bool wordWrap_ = false;
    bool redraw_ = true;
    // Keeping the columns in view: each column's own width (px) and the one
    // the view's share gave it.
    bool columnsInView_ = false;
    std::vector<int> ownWidthPx_, sharedWidthPx_;
    bool mergesDirty_ = true;
    int sizing_ = 0;  // the grid itself is sizing sections: not the user's resizing
    bool forwarding_ = false;
    mutable bool depthsDirty_ = true;
    QString tag_;
    QString formatString_;
    QPixmap wallPaper_;
    QColor backColor_, foreColor_, backColorFixed_, foreColorFixed_, backColorSel_, foreColorSel_,
        backColorBkg_, gridColor_;
    int sortCol_ = -1, sortOrder_ = 0;
    QString searchText_;
    qint64 searchTime_ = 0;

    std::unique_ptr<Edit_State> edit_;
    int handlerDepth_ = 0;
    int sequenceDepth_ = 0;
    bool pending_ = false;
    int pendingRow_ = 0, pendingCol_ = 0;
    bool pendingEdit_ = false;
    bool validating_ = false;
    bool keepValidationWrites_ = false;
    bool committing_ = false;
    bool focusInside_ = false;
    bool heldForClose_ = false;
    bool doubleClicked_ = false;
    int keyDepth_ = 0;
    int redirects_ = 0;  // moves asked for by handlers and applied
    std::vector<std::pair<int, int>> sentKeys_;
    Event_Observer observer_;
};

// Holds a grid's redraw off while a form writes a block of rows into it (a
// listing of thousands of lines), and puts it back as it was, also when the
// load throws:
//
//     Redraw_Held held(*VSF);
//     for (...) VSF->SetTextMatrix(r, c, text);
class Redraw_Held {
public:
    explicit Redraw_Held(VSFlexGrid& grid) : grid_(grid), was_(grid.Redraw()) {
        if (was_) grid_.SetRedraw(false);
    }
    ~Redraw_Held() {
        if (was_) grid_.SetRedraw(true);
    }
    Redraw_Held(const Redraw_Held&) = delete;
    Redraw_Held& operator=(const Redraw_Held&) = delete;

private:
    VSFlexGrid& grid_;
    bool was_;
};

} // namespace orv::ui
