#pragma once
// What the lease report forms share.
#include <vector>
#include "platform/ui/Form_Fwd.h"

// Refuses with "Select Company", the focus on its button, while no company
// is chosen.
void Need_Company(const QLineEdit* company, QPushButton* button);

// The print width of each column of the grid (its ColData), hidden ones too.
std::vector<int> Column_Print_Widths(const orv::ui::VSFlexGrid& grid);
