#pragma once

#include <functional>
#include <initializer_list>
#include "platform/ui/Form_Fwd.h"

namespace orv::ui { class Form; }

// What the team reports' forms share.

// The team-group pick list ("Select Group", record type 47 but its naming
// row, by description): the code into the box's Tag, the description into
// its text; nothing chosen empties both.
void Pick_Team_Group(QLineEdit* box);

// The month boxes from the first month of the financial year that holds
// today to the current month.
void Set_Year_To_Date(orv::ui::DTPicker* from, orv::ui::DTPicker* to);

// A frame holding option buttons side by side (made children of the frame).
QFrame* Option_Row(QWidget* parent, const char* name, std::initializer_list<QRadioButton*> buttons);

// The drill's frame, hidden below the form's grid: a heading over a print
// grid; the form adds its own buttons to `layout`.
struct Drill_Frame {
    QFrame* frame;
    QLabel* heading;
    orv::ui::PrintGrid* grid;
    QVBoxLayout* layout;
};
Drill_Frame Add_Drill_Frame(QWidget* form, QBoxLayout& outer);

// The controls the team analyses lay out alike, under the same names: the
// company with its "...." pick, the period by month, the choice between a
// groupwise summary and the details of one team group, and the strip of
// View, Print, Export, Clear and Close over the print grid.
struct Team_Report_Parts {
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QFrame* frame_grp_options = nullptr;
    QRadioButton* opt_grp_summary = nullptr;
    QRadioButton* opt_details = nullptr;
    QLabel* lbl_grp = nullptr;
    QLineEdit* txt_sundry_grp = nullptr;
    QPushButton* cmd_sundry_grp = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

protected:
    // "Company", its button picking the company.
    void Add_Company(orv::ui::Form& form, orv::ui::Form_Rows& rows);
    // "Period  From" and "To", shown as months.
    void Add_Period(orv::ui::Form_Rows& rows);
    // "Groupwise Summary" or "Details", and the "Group" to detail, picked
    // from the team groups; `changed` runs when either option is clicked.
    void Add_Team_Groups(orv::ui::Form& form, orv::ui::Form_Rows& rows, const std::function<void()>& changed);
    // View, Print, Export, Clear and Close (which unloads the form).
    void Add_Buttons(orv::ui::Form& form, QBoxLayout& outer, std::function<void()> view, std::function<void()> print,
                     std::function<void()> exportGrid, std::function<void()> clear);
};
