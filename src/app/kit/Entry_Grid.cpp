/*
 * Cuts the grid to one row before clearing, then adds the blank entry line.
 */
#include "app/kit/Entry_Grid.h"

#include "platform/ui/VSFlexGrid.h"

void Reset_Entry_Grid(orv::ui::VSFlexGrid& grid, int cols) {
    grid.SetRows(1);
    grid.SetCols(cols);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.Clear();
    grid.SetRows(2);
}
