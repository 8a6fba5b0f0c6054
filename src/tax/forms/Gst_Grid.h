#pragma once
#include "tax/core/Gst_Items.h"
#include "tax/core/Gst_Voucher.h"
#include "platform/ui/Form_Fwd.h"

#include <QColor>
#include <QString>

// What the GST calculation grids share (the GST details editor, the expense
// purchase voucher's GST frame): the grid laid out under two heading rows,
// each item's arithmetic, the totals, and an item's cells loaded from and
// read into the item store. Each grid names where its columns stand.
namespace orv::tax {

struct Gst_Grid_Columns {
    int srNo, taxType, kind, code, serviceId, desc, qty, rate, unit, total, discount, taxable, cgstRate, cgstAmt,
        sgstRate, sgstAmt, igstRate, igstAmt, cessRate, cessAmt, net, inputCredit, creditType, creditPerc, glExpense,
        glCgst, glSgst, glIgst, glCess;
};

struct Gst_Heading {
    const char* top;
    const char* bottom;
    int width;  // twips; 0 keeps the grid's default
};

constexpr int kGstFirstItemRow = 2;

// An empty grid of `cols` columns: 3 rows, 2 fixed, font 8, editable,
// headings merged and centred on the fixed colour; the lists of the kind,
// the input credit and the credit %, pick buttons on the code and the GL
// columns, amounts shown with two decimals, kind and service id hidden, and
// row 2 numbered "1". The tax type's and credit type's lists are the grid's own.
void Init_Gst_Grid(orv::ui::VSFlexGrid& g, const Gst_Heading* headings, int cols, const Gst_Grid_Columns& c,
                   const QColor& fixedBack);

// A cell as the items' arithmetic reads it, exactly at the amounts' scale
// (Stored_Gst_Amount): a figure its column's kind took or the row worked
// out; blank is 0.
qint64 Gst_Cell_Amount(const orv::ui::VSFlexGrid& g, int row, int col);

// The arithmetic is worked in whole millionths, so that a figure is exact
// (0.1 + 0.2 is 0.3) and a seventh decimal rounds half away from zero, as
// the columns keep it.
// Total = Qty x Rate and Taxable Value = Total - Discount, then the tax step.
void Gst_Price_Row(orv::ui::VSFlexGrid& g, int row, const Gst_Grid_Columns& c);
// Each tax amount = taxable value x rate / 100, unrounded to the sixth
// decimal; the net total
// their sum with the taxable value.
void Gst_Tax_Step(orv::ui::VSFlexGrid& g, int row, const Gst_Grid_Columns& c);
// The totals row's sums of the taxable values, tax amounts and net totals
// of the item rows above it.
void Gst_Totals(orv::ui::VSFlexGrid& g, int totalsRow, const Gst_Grid_Columns& c);
// The totals row in blue bold.
void Mark_Gst_Totals_Row(orv::ui::VSFlexGrid& g, int totalsRow, const Gst_Grid_Columns& c);

// An item's shared cells written into a row, and read back for the store:
// the typed cells by their columns' kinds (a text a kind refuses throws its
// refusal, focused on the cell), the worked-out amounts as the row wrote
// them; the reader keeps the first refusal of its own (item numbers are not
// checked for being unique here).
void Load_Gst_Row(orv::ui::VSFlexGrid& g, int row, const Gst_Grid_Columns& c, const Gst_Item& item);
void Read_Gst_Row(const orv::ui::VSFlexGrid& g, int row, const Gst_Grid_Columns& c, Gst_Grid_Reader& reader,
                  Gst_Item& item);

} // namespace orv::tax
