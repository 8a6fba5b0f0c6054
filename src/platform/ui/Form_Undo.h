#pragma once
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

// What an edit of a grid may change, remembered before the edit's handlers
// run (the grid's order of editing, VSFlexGrid.h). The one contract: an
// edit refused by its handlers (a ValidateEdit that sets cancel or lets a
// failure out, an AfterEdit or AfterSort that lets a failure out) takes
// back all that they and the commit wrote, on the edited grid's form and on
// every other form on the screen they wrote while the edit ran, before the
// refusal is shown. A cancel keeps the editor open with its text (what the
// user typed, or what the handler set in it); the cells, boxes and grids
// are as before the edit. A ValidateEdit that fails without a cancel loses
// its writes and the edit goes on, as after a handler that returned. A
// check whose answer to a refused code is to empty the line keeps its
// writes on a cancel (VSFlexGrid::Keep_Validation_Writes). A failure a
// handler shows through a Guard of its own and goes on after is that
// step's: nothing is taken back.
//
// How it is remembered:
//  - the edited grid's form at once: the value of every box, label, check
//    box, option button, list and date box (a text box's Tag too; a form
//    holds a few hundred at most), and a memory on each of its grids, by
//    content: a row is copied as it stood before its first write, and the
//    grid whole before the first write that adds, removes or moves rows or
//    columns (Grid_Memory), so an edit that writes a few cells costs a few
//    rows, whatever the grid's size;
//  - another form on the screen lazily, the same way, at the first write to
//    one of its grids (Grid_Model tells of a write to a grid no memory
//    holds) or the first time a handler reaches it by its instance
//    (Instance, Existing_Instance, Form_By_Name), whichever comes first. An
//    edit whose handlers reach no other form pays nothing for them. A box of
//    another form written through a pointer kept from before, with neither
//    its form reached nor one of its grids written first, is not seen;
//  - a grid made while the edit runs, and a form not on the screen, are the
//    handler's own and are left as it leaves them; so is what a form keeps
//    outside its controls (a member it adds to): a figure worked out from
//    the rows is worked out again, never carried.
// Taking back writes back only what differs, as the program writes a
// control (its Change handlers run as they ran for the handler's write),
// and the memory goes on from there (a later refusal of the same edit takes
// back to the same point).
namespace orv::ui {

class VSFlexGrid;
class Grid_Model;
struct Grid_Memory;

class Form_Undo {
public:
    explicit Form_Undo(VSFlexGrid& edited);
    ~Form_Undo();  // the writes stand
    Form_Undo(const Form_Undo&) = delete;
    Form_Undo& operator=(const Form_Undo&) = delete;

    // Puts the forms back as they were when the memory began.
    void Take_Back();

    // A handler reached the form by its instance: every open memory that
    // does not hold it yet holds it from now on (a no-op when none is open).
    static void Reached(QWidget* form);

private:
    struct Grid_Held {
        QPointer<VSFlexGrid> grid;
        Grid_Memory* memory;
    };
    struct Box_Held {
        QPointer<QWidget> box;
        QString text;
        QString tag;
        int number = 0;  // a list's index, a check box's state, an option's
        QDate date;
    };
    static void Grid_Written(Grid_Model& model);
    static void Watch();
    bool Holds(const QWidget* form) const;
    void Hold_Form(QWidget* root, const VSFlexGrid* already = nullptr);
    void Hold_Grid(VSFlexGrid* grid);
    static void Put_Back(const Box_Held& box);
    void Forget();
    quint64 gridsMade_;  // grids made before the memory began
    std::vector<QPointer<QWidget>> forms_;
    std::vector<Grid_Held> grids_;
    std::vector<Box_Held> boxes_;
    std::vector<size_t> boxesFrom_;  // where each form's boxes begin, in the order held
};

} // namespace orv::ui
