#pragma once
#include <QPointer>
#include <QStringList>

class QWidget;

// Plays a user at a VSFlexGrid, for tests and the scenario runner: every
// step goes through the grid's real mouse and key handling, and the events
// the grid fires are logged in the order they fire.
//
// Log entries read "EnterCell(1,2)", "BeforeRowColChange(1,1,1,2)",
// "LeaveCell(1,1)", "AfterRowColChange(1,1,1,2)", "SelChange",
// "BeforeEdit(1,2)", "ValidateEdit(1,2)", "AfterEdit(1,2)", "KeyDown(120,0)",
// "KeyPress(97)", "KeyDownEdit(1,2,13,0)", "KeyPressEdit(1,2,13)",
// "CellButtonClick(1,25)", "Click", "DblClick", "AfterCollapse(3,2)",
// "AfterSort(2,1)", "GotFocus", "LostFocus". Key releases and mouse buttons
// going down and up are logged only when asked for.
namespace orv::ui {

class VSFlexGrid;

class Grid_Driver {
public:
    explicit Grid_Driver(VSFlexGrid& grid, bool logKeyUpAndMouse = false);
    ~Grid_Driver();
    Grid_Driver(const Grid_Driver&) = delete;
    Grid_Driver& operator=(const Grid_Driver&) = delete;

    // Makes a cell current by clicking it (scrolled into view first); does
    // nothing when it is current already. Throws std::runtime_error when the
    // cell cannot be seen (hidden row or column).
    void Go_To(int row, int col);
    // Types characters: the first one starts the editor when none is open.
    void Type(const QString& text);
    void Commit();                             // Enter
    void Escape();
    // A key down and up on whatever takes keys now (the editor or the grid).
    void Press_Key(int keyCode, int shift = 0);
    void Click_Cell_Button();                  // the current cell's "..." button
    // Opens the current cell's list and picks the item shown as `text`.
    // Throws std::runtime_error when the cell has no such item.
    void Pick_Combo_Item(const QString& text);
    void Tick(int row, int col);               // clicks a check-box cell's box
    void Click_Cell(int row, int col);         // a plain click, current or not
    void Double_Click(int row, int col);
    // Moves the focus to another widget of the form, as a click there would.
    void Focus(QWidget* other);

    QStringList Log() const { return log_; }
    QStringList Take_Log();
    void Clear_Log() { log_.clear(); }

private:
    void show();
    void clickAt(const QPoint& gridPos, bool twice = false);
    QPointer<VSFlexGrid> grid_;
    bool all_;
    QStringList log_;
};

} // namespace orv::ui
