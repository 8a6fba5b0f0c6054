#pragma once
#include "platform/ui/Form_Fwd.h"

// Empties the grid to its heading row over `cols` columns, none of them
// fixed, with one blank line under the headings: where an entry grid starts.
void Reset_Entry_Grid(orv::ui::VSFlexGrid& grid, int cols);
