#pragma once
#include <QString>
#include "platform/ui/Form_Fwd.h"

// The GL-group pick of the group statements: the groups of the company that
// the user may use (an administrator, as his rows say when the list fills,
// every one; any other user those granted to the login id, ids compared in
// upper case), "Active",
// "Inactive" or "All" by the options, ordered by id or by description. The
// description goes into the box, the id into its Tag; nothing chosen clears
// both.
struct Group_Filter_Options {
    QRadioButton* active = nullptr;
    QRadioButton* inactive = nullptr;
    QRadioButton* all = nullptr;
};
void Pick_GL_Group(QLineEdit* box, int company, const Group_Filter_Options& options, bool byDescription);
