#pragma once
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

// What an edit of a grid may change on its form, remembered before the
// edit's handlers run, so that an edit they refuse is taken back whole (the
// grid's order of editing, VSFlexGrid.h):
//  - every grid of the form, by content: a row is copied as it stood before
//    its first write, and the grid whole before the first write that adds,
//    removes or moves rows or columns (Grid_Memory), so that an edit that
//    writes a few cells costs a few rows, whatever the grid's size;
//  - the value of every box, label, check box, option button, list and date
//    box of the form (a text box's Tag too), taken at once: a form holds a
//    few hundred at most.
// Taking back writes back only what differs, as the program writes a
// control (its Change handlers run as they ran for the handler's write).
// What a form keeps outside its controls (a member it adds to) is not
// seen: a figure worked out from the rows is worked out again, never
// carried.
namespace orv::ui {

class VSFlexGrid;
struct Grid_Memory;

class Form_Undo {
public:
    explicit Form_Undo(VSFlexGrid& edited);
    ~Form_Undo();  // the writes stand
    Form_Undo(const Form_Undo&) = delete;
    Form_Undo& operator=(const Form_Undo&) = delete;

    // Puts the form back as it was when the memory began; once.
    void Take_Back();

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
    void Forget();
    std::vector<Grid_Held> grids_;
    std::vector<Box_Held> boxes_;
};

} // namespace orv::ui
