#pragma once

#include <initializer_list>
#include "platform/ui/Form_Fwd.h"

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
