/*
 * Lays out a GST item grid, works out its figures and moves items between the grid and Gst_Item.
 * The cells hold the working state: each step reads figures from cell text, computes in whole
 * millionths and writes text back for the next step. Init_Gst_Grid comes first, since Read_Gst_Row
 * reads typed cells by the column kinds it sets. Gst_Price_Row runs on into Gst_Tax_Step, and
 * Gst_Totals sums what they left in the cells. Read_Gst_Row takes worked amounts as they stand, so
 * an edited row must be priced before it is read.
 */
#include "tax/forms/Gst_Grid.h"

#include "platform/db/Reckon.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <array>

namespace orv::tax {

using orv::typed::Kind;
using orv::ui::Grid_Cell;
using orv::ui::VSFlexGrid;
namespace grid = orv::ui::grid;

namespace {

QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col).trimmed(); }
QString Opt_Text(const std::optional<qint64>& v) { return v ? Gst_Amount_Text(*v) : QString(); }
// The columns the totals row sums.
std::array<int, 6> Totalled(const Gst_Grid_Columns& c) {
    // The total before discount is not among them, so Gst_Totals leaves its cell in the totals row
    // alone.
    return {c.taxable, c.cgstAmt, c.sgstAmt, c.igstAmt, c.cessAmt, c.net};
}

} // namespace

void Init_Gst_Grid(VSFlexGrid& g, const Gst_Heading* headings, int cols, const Gst_Grid_Columns& c,
                   const QColor& fixedBack) {
    g.Clear();
    g.SetFixedCols(0);
    g.SetCols(cols);
    g.SetRows(3);
    // Two fixed heading rows put the first item in row 2, where kGstFirstItemRow points; the
    // totals loop starts there, so both must change together.
    g.SetFixedRows(2);
    g.SetFontSize(8);
    g.SetEditable(2);
    for (int col = 0; col < cols; ++col) {
        g.SetTextMatrix(0, col, QString::fromLatin1(headings[col].top));
        g.SetTextMatrix(1, col, QString::fromLatin1(headings[col].bottom));
        if (headings[col].width > 0) g.SetColWidth(col, headings[col].width);
        g.SetMergeCol(col, true);
        g.SetFixedAlignment(col, 4);
    }
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    g.SetBackColorFixed(fixedBack);
    // An entry pairs a key with the word shown: the cell holds S or G, and that key is what
    // Read_Gst_Row stores.
    g.SetColComboList(c.kind, QStringLiteral("#S;Service|#G;Goods"));
    g.SetColComboList(c.inputCredit, QStringLiteral("#Y;Yes|#N;No|#I;Ineligible"));
    g.SetColComboList(c.creditPerc, QStringLiteral("#;|#F;100%|#P;Praportionate"));
    for (int col : {c.code, c.glExpense, c.glCgst, c.glSgst, c.glIgst, c.glCess})
        g.SetColComboList(col, QStringLiteral("..."));
    for (int col : {c.total, c.taxable, c.cgstAmt, c.sgstAmt, c.igstAmt, c.cessAmt, c.net})
        g.SetColFormat(col, QStringLiteral("####.00"));
    // What is typed is read by its column: an item's number, the quantity
    // and price and the amounts within what the rows keep in memory
    // (Gst_Store_Max), the rates as percentages up to 100. The taxable
    // value takes a negative one as the row works it out when the discount
    // passes the total.
    const auto item = [](const char* column) {
        return Kind::Of_Column(QStringLiteral("HC_FIN_GST_BILL_SUMMARY"), QLatin1String(column));
    };
    g.SetColKind(c.srNo, item("GC_SRNO").Signed());
    g.SetColKind(c.qty, item("GC_QTY").At_Most(Gst_Store_Max()));
    g.SetColKind(c.rate, item("GC_RATE_AMT").At_Most(Gst_Store_Max()));
    g.SetColKind(c.discount, item("GC_DISCOUNT").At_Most(Gst_Store_Max()));
    // Signed must stay: quantity 2 at 50 with a discount of 120 makes the taxable value -20, and
    // Read_Gst_Row reads that cell back through this kind.
    g.SetColKind(c.taxable, item("GC_TAXABLE_AMT").At_Most(Gst_Store_Max()).Signed());
    for (const auto& [col, column] : {std::pair{c.cgstRate, "GC_CGST_RATE_PERC"}, std::pair{c.sgstRate, "GC_SGST_RATE_PERC"},
                                      std::pair{c.igstRate, "GC_IGST_RATE_PERC"}, std::pair{c.cessRate, "GC_CESS_RATE_PERC"}})
        g.SetColKind(col, item(column).At_Most(orv::money::Figure{100, 0}));
    g.SetColHidden(c.kind, true);
    g.SetColHidden(c.serviceId, true);
    g.SetTextMatrix(kGstFirstItemRow, c.srNo, QStringLiteral("1"));
}

qint64 Gst_Cell_Amount(const VSFlexGrid& g, int row, int col) {
    // Text that yields no amount counts as 0 as well, so a cell Set_Amount left empty enters later
    // sums as 0.
    return Stored_Gst_Amount(Cell(g, row, col)).value_or(0);
}

namespace {

// A computed figure written to its cell; one beyond the store's range (some
// nine trillion rupees) leaves the cell empty.
void Set_Amount(VSFlexGrid& g, int row, int col, std::optional<qint64> amount) {
    g.SetTextMatrix(row, col, amount ? Gst_Amount_Text(*amount) : QString());
}

std::optional<qint64> Add(std::optional<qint64> a, std::optional<qint64> b) {
    qint64 sum = 0;
    // Nothing plus anything is nothing, so one figure out of range carries through a chain of sums
    // instead of wrapping round.
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum)) return std::nullopt;
    return sum;
}

} // namespace

// Recalculates from quantity and rate, and so overwrites a taxable value typed by hand;
// Gst_Tax_Step alone keeps it. Quantity 2.5 at 40 gives a total of 100, and a discount of 10 makes
// the taxable value 90.
void Gst_Price_Row(VSFlexGrid& g, int row, const Gst_Grid_Columns& c) {
    const std::optional<qint64> total =
        Gst_Product(Gst_Cell_Amount(g, row, c.qty), Gst_Cell_Amount(g, row, c.rate));
    Set_Amount(g, row, c.total, total);
    // The discount is added as a negative so that Add's overflow check covers it; without a total
    // the taxable value is empty too.
    Set_Amount(g, row, c.taxable, Add(total, -Gst_Cell_Amount(g, row, c.discount)));
    Gst_Tax_Step(g, row, c);
}

// Taxable value 1000 with CGST and SGST at 9 gives 90 each and a net total of 1180; a blank rate
// gives a tax of 0.
void Gst_Tax_Step(VSFlexGrid& g, int row, const Gst_Grid_Columns& c) {
    const qint64 taxable = Gst_Cell_Amount(g, row, c.taxable);
    std::optional<qint64> net = taxable;
    for (const auto& [rate, amount] : {std::pair{c.cgstRate, c.cgstAmt}, std::pair{c.sgstRate, c.sgstAmt},
                                       std::pair{c.igstRate, c.igstAmt}, std::pair{c.cessRate, c.cessAmt}}) {
        const std::optional<qint64> tax = Gst_Product(taxable, Gst_Cell_Amount(g, row, rate), 100);
        Set_Amount(g, row, amount, tax);
        net = Add(net, tax);
    }
    Set_Amount(g, row, c.net, net);
}

void Gst_Totals(VSFlexGrid& g, int totalsRow, const Gst_Grid_Columns& c) {
    for (int col : Totalled(c)) {
        // Starts at 0, so a grid with no item rows shows totals of 0; a sum out of range empties
        // its own total and leaves the other columns as they are.
        std::optional<qint64> sum = 0;
        for (int r = kGstFirstItemRow; r < totalsRow; ++r) sum = Add(sum, Gst_Cell_Amount(g, r, col));
        Set_Amount(g, totalsRow, col, sum);
    }
}

void Mark_Gst_Totals_Row(VSFlexGrid& g, int totalsRow, const Gst_Grid_Columns& c) {
    for (int col : Totalled(c)) {
        g.SetCell(Grid_Cell::Font_Bold, totalsRow, col, true);
        g.SetCell(Grid_Cell::Fore_Color, totalsRow, col, QColor(Qt::blue));
    }
}

void Load_Gst_Row(VSFlexGrid& g, int row, const Gst_Grid_Columns& c, const Gst_Item& i) {
    // Amounts are shown as the item holds them, with no repricing, so a taxable value typed by
    // hand survives loading.
    const std::pair<int, QString> cells[] = {
        {c.srNo, QString::number(i.srNo)}, {c.taxType, i.gstSupplyType}, {c.kind, i.supplyKind}, {c.code, i.code},
        {c.serviceId, i.supplyId ? QString::number(*i.supplyId) : QString()}, {c.desc, i.description},
        {c.qty, Opt_Text(i.qty)}, {c.rate, Opt_Text(i.rate)}, {c.unit, i.unit}, {c.total, Opt_Text(i.total)},
        {c.discount, Opt_Text(i.discount)}, {c.taxable, Opt_Text(i.taxable)},
        {c.cgstRate, orv::money::Plain_Text(i.cgstRate)}, {c.cgstAmt, Opt_Text(i.cgstAmt)},
        {c.sgstRate, orv::money::Plain_Text(i.sgstRate)}, {c.sgstAmt, Opt_Text(i.sgstAmt)},
        {c.igstRate, orv::money::Plain_Text(i.igstRate)}, {c.igstAmt, Opt_Text(i.igstAmt)},
        {c.cessRate, orv::money::Plain_Text(i.cessRate)}, {c.cessAmt, Opt_Text(i.cessAmt)}, {c.net, Opt_Text(i.netAmt)},
        {c.inputCredit, i.inputCredit}, {c.creditType, i.inputType}, {c.creditPerc, i.creditPercent},
        {c.glExpense, i.expenseGl}, {c.glCgst, i.cgstGl}, {c.glSgst, i.sgstGl}, {c.glIgst, i.igstGl},
        {c.glCess, i.cessGl}};
    for (const auto& [col, text] : cells) g.SetTextMatrix(row, col, text);
}

namespace {

// A typed cell of six decimals at the amounts' scale; nothing when empty.
std::optional<qint64> Typed_Amount(const VSFlexGrid& g, int row, int col) {
    // Blank is settled before the figure is read, so an unfilled quantity or price is stored as
    // absent and not as 0.
    if (orv::ui::Typed_Empty(g, row, col)) return std::nullopt;
    return Gst_Amount_Of(orv::ui::Typed_Figure(g, row, col));
}

// A cell the row worked out; nothing when empty.
std::optional<qint64> Worked_Amount(const VSFlexGrid& g, int row, int col) {
    if (Cell(g, row, col).isEmpty()) return std::nullopt;
    return Stored_Gst_Amount(Cell(g, row, col));
}


} // namespace

// A refusal can be thrown halfway through, leaving the item partly filled, so use the item only
// after a full return.
void Read_Gst_Row(const VSFlexGrid& g, int r, const Gst_Grid_Columns& c, Gst_Grid_Reader& reader, Gst_Item& i) {
    reader.Item_Number(orv::ui::Typed_Empty(g, r, c.srNo) ? std::nullopt
                                                          : std::optional<qint64>(orv::ui::Typed_Whole(g, r, c.srNo)),
                       i.srNo);
    i.gstSupplyType = Cell(g, r, c.taxType);
    i.supplyKind = Cell(g, r, c.kind);
    i.code = Cell(g, r, c.code);
    // An empty id leaves supplyId as it came in, so pass a fresh item for each row or an earlier
    // row's id may stay.
    if (!Cell(g, r, c.serviceId).isEmpty())
        i.supplyId = static_cast<int>(orv::typed::Shown_Whole(Cell(g, r, c.serviceId)));
    // The description keeps its leading and trailing spaces, unlike the other texts, which Cell
    // trims.
    i.description = g.TextMatrix(r, c.desc);
    i.qty = Typed_Amount(g, r, c.qty);
    i.rate = Typed_Amount(g, r, c.rate);
    i.unit = Cell(g, r, c.unit);
    i.total = Worked_Amount(g, r, c.total);
    i.discount = Typed_Amount(g, r, c.discount);
    // Read as a typed cell although the row works it out too, because the user may overwrite it.
    i.taxable = Typed_Amount(g, r, c.taxable);
    i.cgstRate = orv::ui::Typed_Figure(g, r, c.cgstRate);
    i.cgstAmt = Worked_Amount(g, r, c.cgstAmt);
    i.sgstRate = orv::ui::Typed_Figure(g, r, c.sgstRate);
    i.sgstAmt = Worked_Amount(g, r, c.sgstAmt);
    i.igstRate = orv::ui::Typed_Figure(g, r, c.igstRate);
    i.igstAmt = Worked_Amount(g, r, c.igstAmt);
    i.cessRate = orv::ui::Typed_Figure(g, r, c.cessRate);
    i.cessAmt = Worked_Amount(g, r, c.cessAmt);
    i.netAmt = Worked_Amount(g, r, c.net);
    i.inputCredit = Cell(g, r, c.inputCredit);
    i.inputType = Cell(g, r, c.creditType);
    i.creditPercent = Cell(g, r, c.creditPerc);
    i.expenseGl = Cell(g, r, c.glExpense);
    i.cgstGl = Cell(g, r, c.glCgst);
    i.sgstGl = Cell(g, r, c.glSgst);
    i.igstGl = Cell(g, r, c.glIgst);
    i.cessGl = Cell(g, r, c.glCess);
}

} // namespace orv::tax
