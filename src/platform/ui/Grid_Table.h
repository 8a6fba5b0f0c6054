#pragma once
#include <QString>
#include <QVariant>
#include <vector>

// What a grid shows, taken out of the grid for printing and exporting: the
// text reports and workbooks are written from this, not from the widget.
namespace orv::ui {

struct Grid_Table_Column {
    QString key;             // ColKey, may be empty
    int widthTwips = 0;      // ColWidth
    bool hidden = false;     // ColHidden
    bool numeric = false;    // the column holds numbers (right-aligned, exported as numbers)
    int alignment = 0;       // Qt::Alignment flags of the column
    bool general = false;    // no alignment of its own: a cell holding a figure shows as one
};

struct Grid_Table_Row {
    std::vector<QString> text;   // as displayed: ColFormat applied
    std::vector<QVariant> value; // the raw value of each cell (TextMatrix), for numbers as numbers
    bool hidden = false;         // RowHidden
    bool subtotal = false;       // a row the grid's Subtotal added
    int outlineLevel = 0;        // subtotal level (0 for detail rows)
    bool bold = false;           // the row is shown bold (all its cells)
};

struct Grid_Table {
    int fixedRows = 0;           // heading rows at the top (included in rows)
    int fixedCols = 0;
    std::vector<Grid_Table_Column> columns;
    std::vector<Grid_Table_Row> rows;
};

} // namespace orv::ui
