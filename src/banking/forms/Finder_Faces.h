#pragma once
#include "platform/ui/Form_Fwd.h"

namespace orv::ui { class DTPicker; class Form; }

// What the bank document finders share: their two faces (the criteria, and
// the documents found), their date boxes and their company and entered-by
// picks.
namespace orv::banking {

struct Finder_Faces {
    QWidget *find, *findButtons, *grid, *show;
    int searchWidth, resultWidth;  // pixels
    // Shows one face, at its width, centred.
    void Show(orv::ui::Form& form, bool results) const;
};

// From the first day of the financial year that holds today to today, both
// boxes left unticked: a search has no date bound until the user ticks one.
void Reset_Finder_Dates(orv::ui::DTPicker& from, orv::ui::DTPicker& to);

// "Select Company": the name into nameBox, the id into codeBox.
void Pick_Finder_Company(QLineEdit& codeBox, QLineEdit& nameBox);
// "Select Enter By": the user's short name (or id) and name.
void Pick_Finder_User(QLineEdit& shortNameBox, QLineEdit& nameBox);

} // namespace orv::banking
