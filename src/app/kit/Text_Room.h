#pragma once
#include "platform/ui/Form_Fwd.h"

// A box that shows a text the program puts into it (a name picked from a
// list) is at least as wide as a text of its column's characters needs, so
// the text shows whole, as a pick list's columns show theirs.
void Room_For_Text(QLineEdit* box, int chars);

// The characters of a company's name (CP_NAME): the room of a box that shows
// a picked company.
constexpr int kCompany_Name_Chars = 40;
