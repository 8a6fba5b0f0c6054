/*
 * Runs the voucher line grid: its layout, the checks on each cell, the F9 and F4 keys, the totals,
 * the tax dialog and the link to open bills. Init_Entry_Grid builds the columns from one table,
 * the layout calls then hide or show some, and Wire connects the grid's events, so that entering a
 * cell prepares it, editing validates it, and leaving it may open the tax dialog. Which columns
 * are hidden is itself state: it tells the debit and credit layout from the single amount one.
 * Lines live in the grid's cells, with "U" in UpdateFlag marking stored ones, while totals are
 * kept in whole paise. The form supplies header values through hooks read when an event fires.
 */
#include "documents/forms/Line_Grid.h"

#include "documents/core/Line_Rules.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/Header_State.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Tax.h"
#include "parties/forms/Fpartyos.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <cmath>

namespace orv::entry {

using namespace orv::ui;

namespace {

using orv::db::Recordset;

// How a column shows its cells.
enum class Kind {
    // No format, alignment or mask is set for these columns.
    Text,
    Money,         // "0.00", right-aligned
    Money_Unaligned,  // "0.00", aligned as text
    Quantity,      // "0.000", right-aligned
    Rate,          // "0.0000", right-aligned
    Side,          // "D|C", centred
    Date,          // typed through a dd-MMM-yyyy mask and shown so
    Date_Shown,    // shown as dd-MMM-yyyy, filled by a dialog
    Date_Typed,    // typed through the mask, shown as written
};

// One row of the layout table. Cells are addressed by `key`, not by the row's place in the table,
// so rows can be reordered freely; `shown` is only the starting state, which the layout calls may
// change.
struct Column_Def {
    int key;
    const char* heading;
    int width;  // twips; 0: the grid's default
    Kind kind;
    bool shown;  // shown when the grid is laid out
};

// Every column that has a heading; the others stay hidden and unnamed.
const Column_Def kColumns[] = {
    {col::SrNo, "Sr No", 500, Kind::Text, true},
    {col::GLCode, "GL Code", 800, Kind::Text, true},
    {col::Particulars, "Particulars", 3000, Kind::Text, true},
    {col::PartyType, "Party Type", 950, Kind::Text, false},
    {col::Party, "Party", 900, Kind::Text, false},
    {col::Employee, "Employee", 900, Kind::Text, false},
    {col::Team, "Team", 600, Kind::Text, true},
    {col::Location, "Location", 750, Kind::Text, true},
    {col::Security, "Security", 700, Kind::Text, false},
    {col::ForClient, "For Client", 1000, Kind::Text, false},
    {col::IssueSeries, "Issue/Series", 1000, Kind::Text, false},
    {col::Form, "Form", 1300, Kind::Text, false},
    {col::DealNo, "Deal No", 800, Kind::Text, false},
    {col::StkExch, "Stk.Exch", 800, Kind::Text, true},
    {col::VallanNo, "Vallan No", 800, Kind::Text, true},
    {col::EquityGroup, "Equity Group", 800, Kind::Text, false},
    {col::EquityType, "Equity Type", 700, Kind::Text, false},
    {col::MarginType, "Margin Type", 700, Kind::Text, false},
    {col::PurchaseSell, "Purchase/Sell", 1100, Kind::Text, false},
    {col::ContractDate, "Contract Date", 1100, Kind::Date, false},
    {col::Equity, "Equity", 750, Kind::Text, false},
    {col::BalanceQty, "Balance Qty.", 1100, Kind::Quantity, false},
    {col::Shares, "No.Of Shares", 1100, Kind::Quantity, false},
    {col::Rate, "Rate", 1000, Kind::Rate, false},
    {col::InventoryFlag, "Inventory Flag", 500, Kind::Text, false},
    {col::LinkDocNo, "Link DocNo", 1000, Kind::Text, false},
    {col::LinkTrxid, "Link Trxid", 500, Kind::Text, false},
    {col::LinkSrNo, "Link SrNo", 500, Kind::Text, false},
    {col::Amount, "Amount", 1300, Kind::Money, true},
    {col::DrCr, "Dr/Cr", 550, Kind::Side, true},
    {col::AmountDr, "Amount (Dr)", 1300, Kind::Money, false},
    {col::AmountCr, "Amount (Cr)", 1300, Kind::Money, false},
    {col::FromPeriod, "From Period ", 1100, Kind::Date, false},
    {col::ToPeriod, "To Period", 1100, Kind::Date, false},
    {col::ExpenseType, "Expense Type", 1000, Kind::Text, false},
    {col::RefGL, "Ref. GL Code", 900, Kind::Text, false},
    {col::TelMobile, "Tel./Mobile", 1000, Kind::Text, false},
    {col::Ref1, "Ref 1", 900, Kind::Text, false},
    {col::Ref2, "Ref 2", 900, Kind::Text, false},
    {col::Ref3, "Ref 3 ", 900, Kind::Text, false},
    {col::Ref4, "Ref 4 ", 900, Kind::Text, false},
    {col::RefDt1, "Ref Dt1", 1100, Kind::Date, false},
    {col::RefDt2, "Ref Dt2", 1100, Kind::Date, false},
    {col::RefDt3, "Ref Dt3", 1100, Kind::Date, false},
    {col::DataGroup, "Data Group", 800, Kind::Text, false},
    {col::AssetCd, "Asset Cd", 800, Kind::Text, false},
    {col::CurrentKM, "Current KM", 800, Kind::Text, false},
    {col::CurrentQty, "Current Qty", 800, Kind::Text, false},
    {col::PreviousKM, "Previous KM", 800, Kind::Text, false},
    {col::PreviousQty, "Previous Qty", 800, Kind::Text, false},
    {col::RepairMaintain, "Repair/Maintain", 800, Kind::Text, false},
    {col::RMQty, "RM Qty", 800, Kind::Text, false},
    {col::RMExpType, "RM Exp. Type", 1000, Kind::Text, false},
    {col::TankFull, "Tank Full", 800, Kind::Text, false},
    {col::Average, "Average", 800, Kind::Text, false},
    {col::InsTaxPuc, "Ins/Tax/PUC", 800, Kind::Text, false},
    {col::PolicyNo, "Policy No", 800, Kind::Text, false},
    {col::PolicyDate, "Policy Date", 800, Kind::Date_Shown, false},
    {col::TaxOnetimeYearly, "Tax(Onetime/Yearly)", 800, Kind::Text, false},
    {col::TaxFrom, "Tax From", 800, Kind::Date_Shown, false},
    {col::TaxTo, "Tax To", 800, Kind::Date_Shown, false},
    {col::PucDate, "PUC Date", 800, Kind::Date_Shown, false},
    {col::TaxType, "Tax Type", 800, Kind::Text, false},
    {col::TaxCode, "Tax Code", 800, Kind::Text, true},
    {col::TaxableAmt, "Taxable Amt", 1000, Kind::Money, false},
    {col::TaxPerc, "Tax %", 700, Kind::Text, false},
    {col::PartyAppl, "Party Appl", 800, Kind::Text, false},
    {col::DealId, "Deal ID", 800, Kind::Text, false},
    {col::SellAmount, "Sell Amount", 800, Kind::Money_Unaligned, false},
    {col::AssetDesc, "Asset Desc", 1000, Kind::Text, false},
    {col::InServiceDt, "In Service Dt", 1100, Kind::Date_Typed, false},
    {col::Tangible, "Tangible", 500, Kind::Text, false},
    {col::Supplier, "Supplier", 1000, Kind::Text, false},
    {col::Category, "Category", 1000, Kind::Text, false},
    {col::AssetGrp, "Asset Grp", 1000, Kind::Text, false},
    {col::DepRate, "Dep Rate", 1000, Kind::Text, false},
    {col::Basis, "Basis", 500, Kind::Text, false},
    {col::DepCode, "Dep Code", 1000, Kind::Text, false},
    {col::AccDepCode, "Acc Dep Code", 1000, Kind::Text, false},
    {col::TaxGroup, "Tax Group", 1000, Kind::Text, false},
    {col::Quantity, "Quantity", 1000, Kind::Text, false},
    {col::AccType, "Acc Type", 800, Kind::Text, false},
    {col::GLFormType, "GL FormType", 800, Kind::Text, false},
    {col::FillGL, "Fill GL", 800, Kind::Text, false},
    {col::Dummy, "Dummy", 800, Kind::Text, false},
    {col::UpdateFlag, "Update Flag", 800, Kind::Text, false},
    {col::PrLossFlag, "Pr Loss Flag", 800, Kind::Text, false},
    {col::TeamFormType, "GL FormType", 800, Kind::Text, false},
    {col::ParentLease, "Parent_LeaseID", 0, Kind::Text, false},
};

// The columns a form hides or shows with its 14 flags, in the flags' order.
const int kFlagColumns[14] = {col::PartyType, col::Party, col::Security, col::IssueSeries, col::Form, col::DealNo, col::EquityType, col::MarginType, col::PurchaseSell, col::ContractDate, col::Shares, col::Rate, col::StkExch, col::VallanNo};

// The real control reads a list that starts with "|" as one the user may
// type into; the voucher grid means an exclusive list whose first item is
// empty, which the grid's lists write with codes.
QString Blank_First_List(const QString& list) {
    // A list without a leading bar is returned unchanged. Otherwise each item is written as
    // "#code;text" with the item as its own code, after an empty first item: "|A|B" becomes
    // "#;|#A;A|#B;B".
    if (!list.startsWith(QLatin1Char('|'))) return list;
    QStringList items{QStringLiteral("#;")};
    const QStringList pieces = list.mid(1).split(QLatin1Char('|'));
    for (const QString& item : pieces) items << QStringLiteral("#%1;%1").arg(item);
    return items.join(QLatin1Char('|'));
}


} // namespace

// Only references are kept, so the form and the grid must outlive this object.
Line_Grid::Line_Grid(QWidget& form, orv::ui::VSFlexGrid& grid) : form_(form), grid_(grid) {}

// ---------------------------------------------------------------- layout

void Line_Grid::Init_Entry_Grid() {
    // Puts the grid back to one empty entry row and the standard columns. It undoes what
    // Set_Grid_Columns, Use_DrCr_Layout and Set_Header_Party did, so a form calls those again
    // afterwards; the hooks and the date control are kept.
    auto& g = grid_;
    g.SetCols(col::Count);
    g.SetRows(2);
    // Clears only the text of the scrolling part; the headings are written again just below.
    g.Clear(1, 1);
    for (const auto& c : kColumns) {
        g.SetTextMatrix(0, c.key, QString::fromLatin1(c.heading));
        // A width of 0, as for Parent_LeaseID, leaves the grid's default width in place.
        if (c.width > 0) g.SetColWidth(c.key, c.width);
    }
    g.Fit_Headings();  // the widths above were made for a narrower font
    // The mask takes two digits, three letters and four digits, as in 05-May-2024, which is the
    // same shape the format shows.
    const QString dateMask = QStringLiteral("00-LLL-0000"), dateFormat = QStringLiteral("dd-MMM-yyyy");
    for (const auto& c : kColumns) {
        switch (c.kind) {
        case Kind::Text: break;
        case Kind::Money:
            g.SetColFormat(c.key, QStringLiteral("0.00"));
            g.SetColAlignment(c.key, 7);
            break;
        case Kind::Money_Unaligned: g.SetColFormat(c.key, QStringLiteral("0.00")); break;
        case Kind::Quantity:
            g.SetColFormat(c.key, QStringLiteral("0.000"));
            g.SetColAlignment(c.key, 7);
            break;
        case Kind::Rate:
            g.SetColFormat(c.key, QStringLiteral("0.0000"));
            g.SetColAlignment(c.key, 7);
            break;
        case Kind::Side:
            g.SetColComboList(c.key, QStringLiteral("D|C"));
            g.SetColAlignment(c.key, 4);
            break;
        case Kind::Date:
            g.SetColEditMask(c.key, dateMask);
            g.SetColFormat(c.key, dateFormat);
            break;
        case Kind::Date_Shown: g.SetColFormat(c.key, dateFormat); break;
        case Kind::Date_Typed: g.SetColEditMask(c.key, dateMask); break;
        }
    }
    // Every column of figures, numeric codes or dates a user types takes its
    // kind: the column refuses junk ("5x0", "1e9", "12.345", "5,00") when it
    // is left, so no total, check or save ever reads the leading digits of one.
    for (int c = 0; c < col::Count; ++c)
        if (const orv::typed::Kind* kind = Column_Kind(c)) g.SetColKind(c, *kind);
    // The segment names may start with a bar, which would let the user type a free value; the
    // helper turns them into a closed list with an empty first choice.
    g.SetColComboList(col::Form, Blank_First_List(g_SegmentDescList));
    // The leading blank item lets the user take back a choice of Purchase or Sell.
    g.SetColComboList(col::PurchaseSell, QStringLiteral(" |Purchase|Sell"));
    // Three dots give the cell a button instead of a list; its click is what opens the outstanding
    // bills.
    g.SetColComboList(col::LinkDocNo, QStringLiteral("..."));
    // Hiding all columns first also covers those missing from the table, which would otherwise
    // stand without a heading.
    for (int c = 0; c < col::Count; ++c) g.SetColHidden(c, true);
    for (const auto& c : kColumns)
        if (c.shown) g.SetColHidden(c.key, false);
    g.SetBackColorBkg(QApplication::palette().color(QPalette::Button));
    // In order, these settings make Tab move from cell to cell, turn off the selection highlight,
    // let the user resize rows and columns, make AutoSize work on row heights, and allow editing
    // by keyboard and mouse. Prepare_Grid_Cell changes the last one for each cell.
    g.SetTabBehavior(1);
    g.SetHighLight(0);
    g.SetAllowUserResizing(3);
    g.SetAutoSizeMode(1);
    g.SetEditable(2);

    // Totals and party details of the previous document must not carry over into the new one.
    netSigned_ = netPaise_ = totalDrPaise_ = totalCrPaise_ = 0;
    netDrCr_.clear();
    headerPartyCode_.clear();
    headerPartyType_.clear();
    partyTdsCode_.clear();
    partyTdsRate_ = {};
}

// True hides and false shows. Flag i belongs to kFlagColumns[i], so the two orders must stay in
// step: flag 0 is the party type, flag 13 the vallan number. The amount columns are not among
// them; Use_DrCr_Layout switches those.
void Line_Grid::Set_Grid_Columns(const std::array<bool, 14>& hidden) {
    for (int i = 0; i < 14; ++i) grid_.SetColHidden(kFlagColumns[i], hidden[static_cast<size_t>(i)]);
}

// Swaps the Amount and Dr/Cr pair for separate debit and credit columns. No flag records the
// change: Is_DrCr_Layout recognises it by the first pair being hidden, so hiding both for another
// reason would also switch how the totals are worked out.
void Line_Grid::Use_DrCr_Layout() {
    grid_.SetColHidden(col::Amount, true);
    grid_.SetColHidden(col::DrCr, true);
    grid_.SetColHidden(col::AmountDr, false);
    grid_.SetColHidden(col::AmountCr, false);
}

bool Line_Grid::Is_DrCr_Layout() const { return grid_.ColHidden(col::Amount) && grid_.ColHidden(col::DrCr); }
// One visible column of the two is enough. In this layout the party column is checked and listed
// against suppliers, whatever party type the line carries.
bool Line_Grid::Is_Equity_Layout() const {
    return !grid_.ColHidden(col::StkExch) || !grid_.ColHidden(col::VallanNo);
}

// The pointer is not owned. It may be null, in which case the tax dialog is given an invalid date.
void Line_Grid::Set_Date_Control(orv::ui::DTPicker* box) { docDateControl_ = box; }

// The tax code and rate found for the previous party are dropped with it; Tax_Line finds them
// again for the new party when a "D" tax line needs them.
void Line_Grid::Set_Header_Party(const QString& code, const QString& type) {
    headerPartyCode_ = code;
    headerPartyType_ = type;
    partyTdsCode_.clear();
    partyTdsRate_ = {};
}

// ---------------------------------------------------------------- figures

QString Line_Grid::NetText() const { return orv::money::PaiseText(netPaise_); }
QString Line_Grid::TotalDrText() const { return orv::money::PaiseText(totalDrPaise_); }
QString Line_Grid::TotalCrText() const { return orv::money::PaiseText(totalCrPaise_); }

// Gives the last row that counts as a line, or 0 when there is none, so loops up to it do nothing
// on an empty grid. With codes on rows 1 and 3 and only an amount on row 5 the answer is 5. The
// "0" amounts that Prepare_Grid_Cell puts on a fresh row do not count, so an untouched entry row
// is no line.
int Line_Grid::Last_Line_Row() const {
    // A row holds a line when it has a GL code, or any amount, party or
    // particulars typed on it: such a row below a gap is still counted.
    int last = 0;
    for (int r = grid_.FixedRows(); r < grid_.Rows(); ++r) {
        const auto amount = [&](int c) { return orv::typed::Shown_Paise(grid_.TextMatrix(r, c)) != 0; };
        const bool data = !grid_.TextMatrix(r, col::GLCode).isEmpty() || amount(col::Amount) || amount(col::AmountDr) ||
                          amount(col::AmountCr) || !grid_.TextMatrix(r, col::Party).isEmpty();
        if (data) last = r;
    }
    return last;
}

void Line_Grid::Refuse_Line_Gaps(int style) const {
    const int last = Last_Line_Row();
    for (int r = grid_.FixedRows(); r <= last; ++r)
        if (grid_.TextMatrix(r, col::GLCode).isEmpty()) {
            const QString sr = grid_.TextMatrix(r, col::SrNo);
            throw orv::db::Refusal(QStringLiteral("Enter GL Code in line %1").arg(sr.isEmpty() ? QString::number(r) : sr), style);
        }
}

// Gathers the codes of all rows down to the last line, blanks from gaps included, and hands them
// over in one call together with the caller's connection.
void Line_Grid::Refuse_Hidden_Gl_Codes(orv::db::Connection& c) const {
    QStringList codes;
    const int last = Last_Line_Row();
    for (int r = grid_.FixedRows(); r <= last; ++r) codes << grid_.TextMatrix(r, col::GLCode);
    Refuse_Hidden_Salary_Gl(c, codes);
}

// Stores the header's side and amount before recalculating, since Calc_Net_Balance reads them from
// the members. Columns that cannot change a total skip the recalculation, and the stored figures
// then wait for the next net calculation.
void Line_Grid::Update_Grid_Totals(int, int c, const QString& headerDrCr, qint64 headerPaise) {
    headerDrCr_ = headerDrCr;
    headerPaise_ = headerPaise;
    if (c == col::Shares || c == col::Rate || c == col::Amount || c == col::DrCr || c == col::AmountDr ||
        c == col::AmountCr)
        Recalc();
}

void Line_Grid::Refresh_Totals() {
    // A grid that holds no line has nothing to show again: a form that
    // tells an empty document by its boxes still finds them empty.
    if (Last_Line_Row() < grid_.FixedRows()) return;
    Recalc();
    if (hooks_.show_totals) hooks_.show_totals();
}

// Refreshes only the totals of the layout in use; those of the other layout keep their last
// values.
void Line_Grid::Recalc() {
    if (Is_DrCr_Layout()) Calc_DrCr_Totals();
    else Calc_Net_Balance();
}

// Works out the figure that balances the lines. Debits add, credits subtract, and a row with
// neither side is ignored. With a debit of 500.00, a credit of 200.00 and a header credit of
// 100.00, the sum is 30000 paise, the header -10000 and the net 20000, shown as 200.00 "C".
void Line_Grid::Calc_Net_Balance() {
    qint64 sum = 0;
    const int last = Last_Line_Row();
    for (int r = 1; r <= last && r < grid_.Rows(); ++r) {
        const QString side = grid_.TextMatrix(r, col::DrCr);
        const qint64 amount = Total_Paise(orv::ui::grid::Leading_Decimal(grid_.TextMatrix(r, col::Amount)));
        if (side == QLatin1String("D")) sum += amount;
        else if (side == QLatin1String("C")) sum -= amount;
    }
    // A form with a header adjustment (a voucher's knocked-off bills) names
    // it through its hooks, read as it stands now: the net shown after any
    // change of the grid, a key's included, is the net of the lines and that
    // adjustment. A form without one hands the figures to the call.
    QString headerSide = headerDrCr_;
    qint64 headerPaise = headerPaise_;
    // One hook is enough to set the call's figures aside; the hook that is not set then counts as
    // an empty side or a zero amount.
    if (hooks_.header_side || hooks_.header_paise) {
        headerSide = hooks_.header_side ? hooks_.header_side() : QString();
        headerPaise = hooks_.header_paise ? hooks_.header_paise() : 0;
    }
    // Only "C" turns the header amount negative. An empty side adds it as it is, which changes
    // nothing when the amount is 0.
    const qint64 header = headerSide == QLatin1String("C") ? -headerPaise : headerPaise;
    netSigned_ = header + sum;
    // The side named is the one that balances the surplus, not the one that holds it: too much
    // credit gives "D", too much debit gives "C". A net of exactly zero also gives "C".
    if (netSigned_ < 0) {
        netPaise_ = -netSigned_;
        netDrCr_ = QStringLiteral("D");
    } else {
        netPaise_ = netSigned_;
        netDrCr_ = QStringLiteral("C");
    }
    // Figures handed over with a call serve one calculation. Left in place, they would be counted
    // again by a later Recalc that has nothing to do with that call.
    headerDrCr_.clear();
    headerPaise_ = 0;
}

// Adds the two sides as decimals and turns each into paise once, at the end, instead of row by
// row.
void Line_Grid::Calc_DrCr_Totals() {
    orv::ui::grid::Decimal dr, cr;
    const int last = Last_Line_Row();
    for (int r = 1; r <= last && r < grid_.Rows(); ++r) {
        // Only rows whose Dummy flag is exactly "N" count, so a row with an empty flag, such as
        // one without a GL code yet, stays out. A debit of 100.00 marked "N" and one of 50.00
        // marked "Y" give a total of 100.00.
        if (grid_.TextMatrix(r, col::Dummy) != QLatin1String("N")) continue;
        dr = orv::ui::grid::Add(dr, orv::ui::grid::Leading_Decimal(grid_.TextMatrix(r, col::AmountDr)));
        cr = orv::ui::grid::Add(cr, orv::ui::grid::Leading_Decimal(grid_.TextMatrix(r, col::AmountCr)));
    }
    totalDrPaise_ = Total_Paise(dr);
    totalCrPaise_ = Total_Paise(cr);
}

// Empties what belongs to a line's former GL code, for use before another code is written or after
// a refused one. The totals are recalculated at once because the amounts go too.
void Line_Grid::Clear_Grid_Row(int row) {
    // Columns 0 to 2 are outside the range, and Team and Location are skipped, so the row keeps
    // the values it was started with there.
    for (int c = 3; c <= 83; ++c)
        if (c != col::Team && c != col::Location) grid_.SetTextMatrix(row, c, QString());
    Recalc();
    // Both cancel marks are shared and outlive a single dialog. Left set, a cancel from an earlier
    // line would be read as the answer for the next one.
    Reset_Tax_Cancel();
    Ent_Referances::Flg_Cancel.clear();
}

// The "U" set here changes how a row is treated from then on: Delete no longer removes it, and
// leaving its GL code no longer opens the tax dialog. Rows without a GL code are not marked.
void Line_Grid::Mark_Rows_Saved() {
    const int last = Last_Line_Row();
    for (int r = grid_.FixedRows(); r <= last; ++r)
        if (!grid_.TextMatrix(r, col::GLCode).isEmpty()) grid_.SetTextMatrix(r, col::UpdateFlag, QStringLiteral("U"));
}

// ---------------------------------------------------------------- entering a cell

namespace {

// A row of the grid as the line rules read it: whether a cell holds a
// figure is asked of what it shows, never stored.
Line_Cells Cells_Of(const orv::ui::VSFlexGrid& g, int r) {
    // The two lambdas read the live grid through a reference, so the result is for use on the spot
    // while the grid exists; it is no snapshot of the row.
    return {[&g, r](int c) { return g.TextMatrix(r, c); },
            [&g, r](int c) { return orv::typed::Shown_Figure(g.TextMatrix(r, c)); }};
}

} // namespace

// Runs when a cell is entered, and again from BeforeEdit for a row not yet numbered. It decides
// whether the cell may be edited, shows the key hints, and starts a new line when the row is due
// for one.
void Line_Grid::Prepare_Grid_Cell() {
    auto& g = grid_;
    const int r = g.Row(), c = g.Col();
    if (r < g.FixedRows() || c < 0) return;
    // 2 allows editing by keyboard and mouse, 0 allows none. The setting belongs to the whole
    // grid, so it has to be made again for each cell entered.
    g.SetEditable(Cell_Editable(Cells_Of(g, r), c) ? 2 : 0);

    const QString d = g.TextMatrix(r, col::GLDesc);
    // Columns with a list offer F9, and F4 as well except for the GL code and the issue series.
    if (Is_List_Column(c)) {
        Set_Status_Text(d + (c == col::GLCode || c == col::IssueSeries ? QStringLiteral(" <<List>> F9")
                                                                        : QStringLiteral(" <<List>> F9 / <<Copy>> F4")));
        g.SetAutoSizeMode(1);
        g.AutoSize(col::Particulars);
    } else if (c == 0 || c == 12 || c == 25 || c == 28 || c == 29 || c == 30 || c == 31) {
        Set_Status_Text(d + QStringLiteral(" "));
    } else {
        Set_Status_Text(d + QStringLiteral(" <<Copy>> F4"));
    }

    // A row becomes a new line once the row above has a GL code. For the first entry row the row
    // above is the heading, whose "GL Code" text is not empty, so that row can always be started.
    if (g.TextMatrix(r, col::SrNo).isEmpty() && r >= 1 && !g.TextMatrix(r - 1, col::GLCode).isEmpty()) {
        // Directly under the heading the number is 1, as "Sr No" is no number to count on from.
        // Elsewhere it is the serial above plus one, so a row under serial 2 gets 3.
        g.SetTextMatrix(r, col::SrNo, QString::number(r - 1 < g.FixedRows() ? 1 : orv::typed::Shown_Whole(g.TextMatrix(r - 1, col::SrNo)) + 1));
        g.SetTextMatrix(r, col::Team, QStringLiteral("AI"));
        g.SetTextMatrix(r, col::Location, QStringLiteral("ALL"));
        g.SetTextMatrix(r, col::Amount, QStringLiteral("0"));
        g.SetTextMatrix(r, col::AmountDr, QStringLiteral("0"));
        g.SetTextMatrix(r, col::AmountCr, QStringLiteral("0"));
        g.SetTextMatrix(r, col::DrCr, QStringLiteral("D"));
        // Starting the last row adds an empty one beneath it, so there is a place for the next
        // line.
        if (r == g.Rows() - 1) g.SetRows(g.Rows() + 1);
    }
    // A stored line may have come in with long particulars, so its row height is fitted when that
    // cell is entered.
    if (g.TextMatrix(r, col::UpdateFlag) == QLatin1String("U") && c == col::Particulars) {
        g.SetAutoSizeMode(1);
        g.AutoSize(col::Particulars);
    }
}

// ---------------------------------------------------------------- validation

void Line_Grid::Write_Gl_Columns(int row, const Gl_List_Entry& gl) {
    // Copies what the chart says of a GL code into the row, for typed and picked codes alike. It
    // overwrites the particulars, the team and the employee, even with empty values. The code
    // itself is left to the callers, which write it right after this.
    auto& g = grid_;
    g.SetTextMatrix(row, col::TaxType, gl.taxType);
    g.SetTextMatrix(row, col::PartyAppl, gl.partyAppl);
    g.SetTextMatrix(row, col::Dummy, gl.dummy);
    g.SetTextMatrix(row, col::InventoryFlag, gl.maintainInv);
    g.SetTextMatrix(row, col::AccType, gl.accType);
    g.SetTextMatrix(row, col::GLFormType, gl.lockActivity);
    // No activity means no form, so the description is looked up only when there is one.
    g.SetTextMatrix(row, col::Form, gl.lockActivity.isEmpty() ? QString() : Get_Segment_Desc(gl.lockActivity));
    g.SetTextMatrix(row, col::Particulars, gl.stdNarration);
    g.SetTextMatrix(row, col::Team, gl.lockTeam);
    // Kept apart from Team so that later steps can tell a team fixed by the GL code from one the
    // user chose: an empty LockTeam leaves the team open.
    g.SetTextMatrix(row, col::LockTeam, gl.lockTeam);
    g.SetTextMatrix(row, col::GLDesc, gl.desc);
    g.SetTextMatrix(row, col::Employee, gl.lockEmployee);
    g.SetTextMatrix(row, col::PartyType, Party_Type_Name(gl.partyAppl));
}

bool Line_Grid::Ask_Details(int row, const Line_Args& a) {
    // The line details dialog for the new GL code; false when the line must
    // lose its GL code (cancelled, or the asset year closed).
    if (Doc_Code_Number(a.docCode) == 21 && !a.docCode.isEmpty()) return true;
    // The employee code goes along only when the header party is an employee, type "E"; for other
    // parties the argument is empty.
    Ent_Referances::Populate(grid_, row, a.docDate, a.docYear, a.headerPartyName,
                             a.headerPartyType == QLatin1String("E") ? a.employeeCode : QString(), a.company,
                             QString());
    // The code is lost only when both hold: the dialog was cancelled ("C") and the row's FillGL is
    // not "Y". A row with FillGL "Y" keeps its code even after a cancel.
    return !(grid_.TextMatrix(row, col::FillGL) != QLatin1String("Y") &&
             Ent_Referances::Flg_Cancel == QLatin1String("C"));
}

// Depends on the header party given to Set_Header_Party, not on the party of the line. It shows
// the message itself, so callers only have to undo or cancel.
bool Line_Grid::Service_Tax_Refused(const QString& taxType) {
    if (!Supplier_Lacks_Category(headerPartyType_, headerPartyCode_, taxType)) return false;
    MsgBox(QStringLiteral("Category is not attached to supplier, Service tax glcode cannot be used"));
    return true;
}

// Checks a typed GL code and, when it is good, fills the line from it. The order is lookup,
// clearing the old line, the service tax check, writing the columns, then the details dialog; a
// failure at any of these steps sets `cancel`. An empty entry is accepted without a lookup and
// returns early, leaving the line's other columns as they are.
void Line_Grid::Validate_Gl(int row, bool& cancel, const Line_Args& a) {
    auto& g = grid_;
    // Documents with these two codes do not let the user change a line's GL code; Pick_Gl holds F9
    // to the same rule.
    if (a.docCode == QLatin1String("25") || a.docCode == QLatin1String("17")) {
        MsgBox(QStringLiteral("Cannot change GL code"));
        cancel = true;
        return;
    }
    const QString text = g.EditText();
    if (text.isEmpty()) return;
    std::optional<Gl_List_Entry> gl;
    // A system line is never cleared as a whole, neither for an unknown code nor for a changed
    // one.
    const bool system = a.systemLine == QLatin1String("Y");
    {
        // Passing the typed text limits the query to that code, where Pick_Gl passes null to get
        // the list. The block lets the recordset go before a message or dialog opens.
        const auto [sql, values] = Gl_Query(&text, a, Is_DrCr_Layout());
        Recordset rs;
        Init_Recordset(rs);
        rs.Open(sql, values);
        if (rs.RecordCount() > 0) gl = Gl_List_Row(rs);
    }
    if (!gl) {
        MsgBox(QStringLiteral("Invalid GL code"));
        g.SetEditText(QString());
        // These columns came from the former GL code. They are emptied for system lines too, which
        // skip the full clearing below.
        for (int c : {col::InventoryFlag, col::TaxType, col::PartyAppl, col::Dummy, col::GLFormType, col::GLDesc,
                       col::Particulars, col::LockTeam, col::Employee}) g.SetTextMatrix(row, c, QString());
        if (!system) Clear_Grid_Row(row);
        cancel = true;
    } else {
        // Only a different code clears the line; confirming the same code keeps the amounts and
        // details already entered. This has to come before Write_Gl_Columns, or the new values
        // would be wiped with the old.
        if (!system && text != g.TextMatrix(row, col::GLCode)) Clear_Grid_Row(row);
        if (Service_Tax_Refused(gl->taxType)) {
            cancel = true;
            return;
        }
        // The columns and the code are in the row before Ask_Details runs, because the details
        // dialog is given the grid and the row to work on.
        Write_Gl_Columns(row, *gl);
        g.SetTextMatrix(row, col::GLCode, text);
        if (!Ask_Details(row, a)) {
            g.SetTextMatrix(row, col::GLCode, QString());
            g.SetEditText(QString());
            cancel = true;
        }
        // A cancelled tax dialog takes the whole line back, not just its code. Clear_Grid_Row also
        // resets the cancel mark that was just read.
        if (Tax_Cancelled()) {
            g.SetTextMatrix(g.Row(), col::GLCode, QString());
            g.SetEditText(QString());
            Clear_Grid_Row(g.Row());
            g.SetFocus();
            g.SetCol(col::Particulars);
            cancel = true;
        }
    }
    // A line without a tax type must not keep a tax code, taxable amount or percentage from an
    // earlier GL code.
    if (g.TextMatrix(row, col::TaxType).isEmpty())
        for (int c : {col::TaxCode, col::TaxableAmt, col::TaxPerc}) g.SetTextMatrix(row, c, QString());
}

namespace {

// An employee taken on a line brings its location, and its team unless the
// line's GL code locks the team.
void Employee_Place(orv::ui::VSFlexGrid& g, int row, const QString& team, const QString& location) {
    // The location is replaced in any case; only the team can be held by the GL code.
    if (g.TextMatrix(g.Row(), col::LockTeam).isEmpty()) g.SetTextMatrix(row, col::Team, team);
    g.SetTextMatrix(row, col::Location, location);
}

} // namespace

// The master to search depends on the party type that the GL code set on the line, or on suppliers
// in the equity layout. On success the editor's text is replaced by the master's own code, so the
// line holds the code as it is stored there.
void Line_Grid::Validate_Party(int row, bool& cancel) {
    auto& g = grid_;
    const QString text = g.EditText();
    const QString type = Is_Equity_Layout() ? QStringLiteral("Supplier") : g.TextMatrix(row, col::PartyType);
    const Party_Master* master = Party_Master_Named(type);
    // A party type with no master of its own has nothing to check against, so the entry is
    // accepted as typed.
    if (!master) return;
    Recordset rs;
    if (!Find_Party(*master, text, rs)) {
        MsgBox(QString::fromLatin1(master->message));
        cancel = true;
        return;
    }
    g.SetEditText(rs[QStringLiteral("PARTY_CODE")].Str());
    if (type == QLatin1String("Employee"))
        Employee_Place(g, row, rs[QStringLiteral("EM_TEAM")].Str(), rs[QStringLiteral("EM_LOCATION_CODE")].Str());
}

// An empty employee is allowed and leaves team and location untouched; a valid one brings both,
// subject to the team lock.
void Line_Grid::Validate_Employee(int row, bool& cancel) {
    auto& g = grid_;
    const QString text = g.EditText();
    if (text.isEmpty()) return;
    Recordset rs;
    if (!Find_Party(Employee_Master(), text, rs)) {
        MsgBox(QStringLiteral("Invalid Employee"));
        cancel = true;
        return;
    }
    Employee_Place(g, row, rs[QStringLiteral("EM_TEAM")].Str(), rs[QStringLiteral("EM_LOCATION_CODE")].Str());
}

// Looks the team up under record type 10, the same type the F9 list uses. The typed text is then
// replaced by the code as the master holds it.
void Line_Grid::Validate_Team(int row, bool& cancel) {
    auto& g = grid_;
    const QString text = g.EditText();
    if (text.isEmpty()) return;
    Recordset rs;
    if (!Find_Place(10, text, rs)) {
        MsgBox(QStringLiteral("Invalid Team"));
        cancel = true;
        return;
    }
    g.SetEditText(rs[QStringLiteral("SM_CODE")].Str());
    // The activity of the GL code takes precedence. Only when the code has none does the team's
    // reference decide the line's form, and an empty reference clears it.
    if (g.TextMatrix(g.Row(), col::GLFormType).isEmpty()) {
        const QString ref = rs[QStringLiteral("SM_REF")].Str();
        g.SetTextMatrix(row, col::Form, ref.isEmpty() ? QString() : Get_Segment_Desc(ref));
        g.SetTextMatrix(row, col::TeamFormType, ref);
    }
}

// Ties the line to a deal. The form has to be chosen first, because it decides the segment in
// which the number is searched. When the deal is found, its id, its issue series or security, and
// a heading in the particulars are written to the line.
void Line_Grid::Validate_Deal(int row, bool& cancel, int company) {
    auto& g = grid_;
    const QString text = g.EditText();
    if (text.isEmpty()) return;
    const QString form = g.TextMatrix(row, col::Form);
    if (form.isEmpty()) {
        MsgBox(QStringLiteral("Select Form type"));
        cancel = true;
        return;
    }
    const QString segment = Deal_Segment(form);
    if (segment.isEmpty()) {
        cancel = true;
        return;
    }
    Recordset rs;
    // An empty message means the deal was found and `rs` stands on it; otherwise the text is the
    // reason to show.
    const QString message = Find_Deal(segment, text, company, rs);
    if (!message.isEmpty()) {
        MsgBox(message);
        cancel = true;
        return;
    }
    g.SetTextMatrix(row, col::DealId, rs[QStringLiteral("DL_TRXID")].Str());
    const QString crlf = QStringLiteral("\r\n");
    const QString head = QStringLiteral("DealNo(") + form + QStringLiteral("):") +
                         rs[QStringLiteral("DL_DEAL_SLIP_NO")].Str() + QStringLiteral(" Date: ") +
                         Format_Sql_Date(rs[QStringLiteral("DL_DEAL_DATE")].Date());
    // Read before the cell is overwritten, so the user's own text survives beneath the deal's
    // heading.
    const QString before = g.TextMatrix(row, col::Particulars);
    // Segment "P" deals carry an issue series and show issuer and series. The other segments carry
    // a security and show its short name and face value; "B" adds the contract number.
    if (segment == QLatin1String("P")) {
        g.SetTextMatrix(row, col::IssueSeries, rs[QStringLiteral("DL_ISSUE_SERIES_ID")].Str());
        g.SetTextMatrix(row, col::Particulars, head + crlf + rs[QStringLiteral("IM_ISSUER")].Str() +
                                                   QStringLiteral("/") + rs[QStringLiteral("IS_SERIES")].Str() +
                                                   QStringLiteral(" ") + crlf + before);
    } else {
        g.SetTextMatrix(row, col::Security, rs[QStringLiteral("DL_SECURITY_ID")].Str());
        const QString contract = segment == QLatin1String("B")
                                     ? QStringLiteral(" Contract:") + rs[QStringLiteral("DL_CONTRACT_NO")].Str()
                                     : QString();
        g.SetTextMatrix(row, col::Particulars,
                        head + contract + crlf + rs[QStringLiteral("SC_SHORTNAME")].Str() + QStringLiteral(" FV:") +
                            QString::number(orv::money::Figure{rs[QStringLiteral("DL_FACE_VALUE")].Paise(), 2}.Units(0)) + crlf + before);
    }
}

// Runs its checks from simple to costly: a valid date, a chosen equity group, the general rules
// for the date, then the check against sales already costed. The first that fails gives the
// message.
void Line_Grid::Validate_Contract_Date(int row, bool& cancel, int company) {
    // The column's kind has refused what is no date; an empty one is none.
    const QDate date = Typed_Edit_Date(grid_, col::ContractDate);
    if (!date.isValid()) {
        MsgBox(QStringLiteral("Invalid Date"));
        cancel = true;
        return;
    }
    // The equity group comes from the grid's Tag, one value for the whole grid, not from a column
    // of the line.
    const QString group = grid_.Tag();
    if (group.isEmpty()) {
        MsgBox(QStringLiteral("Select Equity group"));
        cancel = true;
        return;
    }
    // 0 stands for no equity entered yet. The check against costed sales is then left until
    // Validate_Grid_Cell or Pick_Column takes the equity.
    const qint64 equity = Typed_Empty(grid_, row, col::Equity) ? 0 : Typed_Whole(grid_, row, col::Equity);
    std::optional<orv::db::Refusal> refusal = Contract_Date_Refusal(company, group, date, equity);
    if (!refusal && equity) refusal = Standing_Sale_Refusal(row, company, equity, date);
    if (refusal) {
        MsgBox(*refusal);
        cancel = true;
    }
}

// A trade line of shares held at weighted average dated before a sale already
// costed is told as its date and equity are entered, before its lots are
// chosen, in the words its save would refuse it with.
std::optional<orv::db::Refusal> Line_Grid::Standing_Sale_Refusal(int row, int company, qint64 equity,
                                                                 const QDate& date) const {
    // Only trades in stock-keeping lines are concerned: InventoryFlag "Y" and a side of Purchase
    // or Sell. Anything else gives no refusal. The function shows nothing itself, since some
    // callers show the refusal and Pick_Column throws it.
    const QString side = grid_.TextMatrix(row, col::PurchaseSell);
    if (grid_.TextMatrix(row, col::InventoryFlag) != QLatin1String("Y") ||
        (side != QLatin1String("Purchase") && side != QLatin1String("Sell")))
        return std::nullopt;
    return Trade_Before_Standing_Sale_Refusal(company, grid_.Tag(), equity, date);
}

std::optional<qint64> Line_Grid::Shares_Times_Rate(int row, int c) const {
    // The amount a line's shares and rate come to is kept: each is read by
    // its column's kind, which refused "2x5", "1e3" or a fifth decimal with
    // "Enter Numeric Value" before this runs, and their product must fit the
    // amount columns.
    const int other = c == col::Rate ? col::Shares : col::Rate;
    // The cell under edit is read from the editor, as its new text is not in the grid yet; the
    // other figure comes from its cell. 100 shares at 12.3456 give 1234.56, which is 123456 paise.
    const std::optional<qint64> amount =
        orv::money::ProductPaise(Typed_Edit_Figure(grid_, c), Typed_Figure(grid_, row, other));
    // The message is shown here, so a caller that gets no value has only to cancel.
    if (!amount) MsgBox(orv::money::Too_Wide_Text(QStringLiteral("No.Of Shares times Rate")), vbInformation);
    return amount;
}

// Sends the entry to the check of its column, before the new text is stored in the cell. Setting
// `cancel` keeps the user in the cell. Columns without a case are accepted as they are.
void Line_Grid::Validate_Grid_Cell(int row, int c, bool& cancel, const Line_Args& a) {
    auto& g = grid_;
    // A refused code empties the line (or its GL columns) and keeps the
    // user in the cell: what the check wrote into the line stays.
    g.Keep_Validation_Writes();
    const QString text = g.EditText();
    // A code its master does not hold is refused with the column's message.
    auto check = [&](const QString& message, const QString& group = QString()) {
        // `group` is given only for equity types, which are known within their group; the other
        // columns leave it empty.
        if (Code_Exists(c, text, group)) return;
        MsgBox(message);
        cancel = true;
    };
    switch (c) {
    case col::GLCode: Validate_Gl(row, cancel, a); break;
    case col::Party: Validate_Party(row, cancel); break;
    case col::Employee: Validate_Employee(row, cancel); break;
    case col::Team: Validate_Team(row, cancel); break;
    case col::Location: {
        if (text.isEmpty()) break;
        Recordset rs;
        // Locations are record type 6, as in the F9 list.
        if (!Find_Place(6, text, rs)) {
            MsgBox(QStringLiteral("Invalid Location"));
            cancel = true;
        } else {
            g.SetEditText(rs[QStringLiteral("SM_CODE")].Str());
        }
        break;
    }
    case col::Security:
        if (!text.isEmpty())
            check(QStringLiteral("Invalid Security"));
        break;
    case col::ForClient: {
        if (text.isEmpty()) break;
        Recordset rs;
        if (!Find_Party(Client_Master(), text, rs)) {
            MsgBox(QStringLiteral("Invalid Client"));
            cancel = true;
        } else {
            // The client's code is written back as the master holds it, as is done for parties.
            g.SetEditText(rs[QStringLiteral("PARTY_CODE")].Str());
        }
        break;
    }
    case col::IssueSeries:
        if (!text.isEmpty())
            check(QStringLiteral("Invalid Issue / Series"));
        break;
    case col::StkExch:
    case col::EquityGroup:
    case col::MarginType: {
        if (text.isEmpty()) break;
        const QString message = c == col::StkExch      ? QStringLiteral("No such stock exchange exists")
                                : c == col::EquityGroup ? QStringLiteral("No such equity group exists")
                                                        : QStringLiteral("No such margin type exists");
        check(message);
        break;
    }
    case col::EquityType: {
        if (text.isEmpty()) break;
        const QString group = g.TextMatrix(row, col::EquityGroup);
        // An equity type can be looked up only within a group, so the group has to be entered
        // first.
        if (group.isEmpty()) {
            MsgBox(QStringLiteral("Select Equity Group"));
            cancel = true;
            break;
        }
        check(QStringLiteral("No such equity type exists"), group);
        break;
    }
    case col::Equity:
        // The column's kind has refused what is no equity id ("Invalid Equity").
        if (text.isEmpty()) break;
        check(QStringLiteral("No such equity exists"));
        // Needs a known equity and a date already on the line. If the date is entered last,
        // Validate_Contract_Date makes the same check, so the order in which the user fills the
        // two does not matter.
        if (!cancel && !Typed_Empty(g, row, col::ContractDate)) {
            if (const auto refused = Standing_Sale_Refusal(row, a.company, Typed_Edit_Whole(g, col::Equity),
                                                           Typed_Date(g, row, col::ContractDate))) {
                MsgBox(*refused);
                cancel = true;
            }
        }
        break;
    case col::Form:
        // A deal was found under the form of that time, so its number and id go whenever the form
        // is entered again.
        g.SetTextMatrix(row, col::DealNo, QString());
        g.SetTextMatrix(row, col::DealId, QString());
        break;
    case col::DealNo: Validate_Deal(row, cancel, a.company); break;
    case col::PurchaseSell:
        // A purchase is a debit and a sale a credit; any other choice leaves the side as it was.
        if (text == QLatin1String("Purchase")) g.SetTextMatrix(row, col::DrCr, QStringLiteral("D"));
        else if (text == QLatin1String("Sell")) g.SetTextMatrix(row, col::DrCr, QStringLiteral("C"));
        break;
    case col::ContractDate: Validate_Contract_Date(row, cancel, a.company); break;
    case col::Shares:
    // Both columns are checked for a product that fits, but only an entered rate writes the
    // amount, and only on a purchase. Entering the shares afterwards leaves the amount as it
    // stands.
    case col::Rate: {
        const std::optional<qint64> amount = Shares_Times_Rate(row, c);
        if (!amount) {
            cancel = true;
            break;
        }
        // In the debit and credit layout the amount of a purchase belongs on the debit side.
        if (c == col::Rate && g.TextMatrix(row, col::PurchaseSell) == QLatin1String("Purchase"))
            g.SetTextMatrix(row, Is_DrCr_Layout() ? col::AmountDr : col::Amount, orv::money::PlainPaiseText(*amount));
        break;
    }
    case col::Amount:
    case col::AmountDr:
    case col::AmountCr:
        // The column's kind has refused what is no amount before this runs.
        // With no shares there is no rate to derive; the amount stands.
        if (c != col::AmountCr && g.TextMatrix(row, col::PurchaseSell) == QLatin1String("Purchase")) {
            // The reverse of the case above: an entered amount on a purchase gives the rate.
            // 1000.00 for 3 shares gives 333.3333. A share count of zero skips the step, which
            // also avoids dividing by it.
            const orv::money::Figure shares = Typed_Figure(g, row, col::Shares);
            if (shares.digits != 0) {
                // The rate worked out exactly, to the four decimals its
                // column holds, rounded once; an amount that comes to a
                // rate wider than the column holds is refused, naming it.
                const std::optional<orv::money::Figure> rate =
                    orv::money::Reckoning(Typed_Edit_Paise(g, c)).Over(shares).As_Figure(4);
                // The heading text in row 0 is passed along so that the message names the column
                // as the user sees it.
                const QString refusal =
                    orv::typed::Worked_Out_Refusal(*Column_Kind(col::Rate), g.TextMatrix(0, col::Rate), rate);
                if (!refusal.isEmpty()) {
                    MsgBox(refusal, vbInformation);
                    cancel = true;
                    break;
                }
                // The rate is read only after an empty refusal, which stands for a figure that
                // exists and fits the column.
                g.SetTextMatrix(row, col::Rate, orv::money::Plain_Text(*rate));
            }
        }
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- keys and lists

bool Line_Grid::Pick_Gl(const Line_Args& a) {
    // F9 on the GL code: offers a list and fills the line much as Validate_Gl does for a typed
    // code. False tells Handle_Grid_Key to stop at once; true means the line was handled, even if
    // a dialog was cancelled along the way.
    auto& g = grid_;
    if (a.docCode == QLatin1String("25") || a.docCode == QLatin1String("17") || a.company == 0) return false;
    const int r = g.Row();
    QString sql;
    QVariantList values;
    // A transaction type may have its own list of allowed GL codes. When the count for it is 0 no
    // restriction applies, and `sql` stays empty so that the general query is used.
    if (!a.trxType.isEmpty()) {
        Recordset rs;
        Init_Recordset(rs);
        rs.Open(QStringLiteral("SELECT COUNT(*) AS ALLOWED FROM ZB_TRX_ALLOWED_GL WHERE TG_COMPANY = ? AND TG_TRXTYPE = ?"),
                {a.company, a.trxType});
        if (rs[QStringLiteral("ALLOWED")].Lng() != 0) {
            const auto salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
            sql = QStringLiteral("SELECT %1 FROM ZB_GLMST WHERE GM_GLCODE IN (SELECT TG_GLCODE FROM ZB_TRX_ALLOWED_GL"
                                 " WHERE TG_COMPANY = ? AND TG_TRXTYPE = ?)%2 ORDER BY GM_GLCODE")
                      .arg(QLatin1String(kGlListColumns), salary.Sql());
            // The values follow the order of the question marks: the two of the subquery first,
            // then those of the salary filter added after it.
            values = QVariantList{a.company, a.trxType} + salary.Values();
        }
    }
    // Null in place of a typed code asks for the list and not for one entry.
    if (sql.isEmpty()) std::tie(sql, values) = Gl_Query(nullptr, a, Is_DrCr_Layout());
    orv::ui::Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), 2, QStringLiteral("Select GLCode"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (!pick.Get_Column_1().isEmpty()) {
        const Gl_List_Entry gl = Gl_List_Pick([&pick](int n) { return pick.Get_Column(n); });
        // Same rule as for a typed code: a different code clears the line first, a system line is
        // left alone.
        if (a.systemLine != QLatin1String("Y") && gl.code != g.TextMatrix(r, col::GLCode)) Clear_Grid_Row(r);
        if (Service_Tax_Refused(gl.taxType)) {
            // Nothing is being edited here that could be cancelled, so the refusal empties the row
            // instead.
            Clear_Grid_Row(r);
            return false;
        }
        Write_Gl_Columns(r, gl);
        // Taken over only on this path; Write_Gl_Columns does not set it.
        g.SetTextMatrix(r, col::TdsAppl, gl.tdsAppl);
        g.SetTextMatrix(r, col::GLCode, gl.code);
        // Document code 21 gets no details dialog. The test for an empty code is needed besides
        // the number, as in Ask_Details.
        if (!(Doc_Code_Number(a.docCode) == 21 && !a.docCode.isEmpty())) {
            Ent_Referances::Populate(g, r, a.docDate, a.docYear, a.headerPartyName,
                                     a.headerPartyType == QLatin1String("E") ? a.employeeCode : QString(), a.company,
                                     QString());
            if (g.TextMatrix(r, col::FillGL) != QLatin1String("Y")) {
                // As in Ask_Details, a cancel counts only when FillGL is not "Y". Here the
                // dialog's instance is then released as well.
                if (Ent_Referances::Flg_Cancel == QLatin1String("C")) g.SetTextMatrix(r, col::GLCode, QString());
                Ent_Referances::Release_Instance();
            }
        }
        // Read before Release_Tax_Dialog, once the line has its columns, so that a cancelled tax
        // dialog can still take the whole line back.
        if (Tax_Cancelled()) {
            g.SetTextMatrix(r, col::GLCode, QString());
            Clear_Grid_Row(r);
            g.SetFocus();
            g.SetCol(col::GLCode);
        }
        Release_Tax_Dialog();
    } else {
        // Closing the list without a choice removes the GL code the line had, together with what
        // came from it; the amounts stay.
        for (int c : {col::GLCode, col::TaxType, col::PartyAppl, col::Dummy, col::InventoryFlag, col::AccType,
                       col::GLFormType, col::GLDesc, col::Particulars, col::Team, col::LockTeam, col::TdsAppl,
                       col::Employee}) g.SetTextMatrix(r, c, QString());
    }
    if (g.TextMatrix(r, col::TaxType).isEmpty())
        for (int c : {col::TaxCode, col::TaxableAmt, col::TaxPerc}) g.SetTextMatrix(r, c, QString());
    return true;
}

// `shown` in the helpers below is the number of columns the user sees. A query may select more,
// and these can still be read from the pick: the security list shows name and series, while the id
// in column 3 is what gets stored.
void Line_Grid::Pick_Column(int c, const Line_Args& a) {
    // F9 in the party and attribute columns; a pick the line cannot take
    // yet is refused, which ends the key's handling.
    auto& g = grid_;
    const int r = g.Row();
    // Reads the cell afresh at each call, so a value written a moment earlier in this method is
    // seen.
    auto T = [&](int cc) { return g.TextMatrix(r, cc); };
    auto show = [&](const QString& sql, const QVariantList& values, int shown, const QString& title) {
        orv::ui::Lov_Picker lov;
        lov.Show_List(sql, values, App_Conn(), shown, title, 500, 500);
        return Get_Lov_Object();
    };
    // A simple list: on a choice the cell takes one column, else it is emptied.
    auto simple = [&](const QString& sql, const QVariantList& values, int shown, const QString& title, int test,
                      int take) {
        // `test` is the column that tells whether anything was chosen, and `take` the one to
        // store. No choice empties the cell instead of keeping the old value.
        const auto pick = show(sql, values, shown, title);
        g.SetTextMatrix(r, c, pick.Get_Column(test).isEmpty() ? QString() : pick.Get_Column(take));
        return pick;
    };
    // Serves two columns. For a party, team and location come from the list itself; for the
    // employee column they are read from the employee master after the code is stored.
    auto employee_pick = [&](int target) {
        const auto pick = show(Get_Employee_List_Sql(a.company), {}, 3, QStringLiteral("Select Employee"));
        if (pick.Get_Column(2).isEmpty() && target == col::Party) {
            g.SetTextMatrix(r, col::Party, QString());
            // A team fixed by the GL code stays even when the party is cleared.
            if (T(col::LockTeam).isEmpty()) g.SetTextMatrix(r, col::Team, QString());
            g.SetTextMatrix(r, col::Location, QString());
            return;
        }
        if (target == col::Party) {
            g.SetTextMatrix(r, col::Party, pick.Get_Column(1));
            Employee_Place(g, r, pick.Get_Column(6), pick.Get_Column(5));
            return;
        }
        g.SetTextMatrix(r, col::Employee, pick.Get_Column(1).isEmpty() ? QString() : pick.Get_Column(1));
        Recordset rs;
        Init_Recordset(rs);
        rs.Open(QStringLiteral("SELECT EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"),
                {T(col::Employee)});
        if (rs.RecordCount() > 0)
            Employee_Place(g, r, rs[QStringLiteral("EM_TEAM")].Str(), rs[QStringLiteral("EM_LOCATION_CODE")].Str());
    };
    // The first placeholder takes the columns and the second the condition on codes; the record
    // type is bound as a value. This one table serves teams (10), locations (6), equity groups
    // (24), margin types (25) and stock exchanges (18).
    const QString sundry =
        QStringLiteral("SELECT %1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND %2 AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC");
    const QString notHeader = QStringLiteral("SM_CODE <> '00'");
    // Codes whose numeric value is 0 are the types' own heading rows.
    const QString notZero = QStringLiteral("SM_CODE NOT IN ('0', '00', '000')");
    switch (c) {
    case col::Party: {
        // In the equity layout the type is forced to "Equity", whose list is drawn from the
        // suppliers, matching the master Validate_Party uses there.
        const QString type = Is_Equity_Layout() ? QStringLiteral("Equity") : T(col::PartyType);
        if (type == QLatin1String("Equity"))
            simple(QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Supplier FROM ZB_SUPLMST"
                                  " WHERE SM_ACTIVE_YN = 'Y' ORDER BY SM_NAME"),
                   {}, 2, QStringLiteral("Select Supplier"), 2, 1);
        else if (type == QLatin1String("Client"))
            simple(QStringLiteral("SELECT CM_CLIENT_NO AS Client_No, CM_NAME AS Client FROM ZB_CLIENTMST"
                                  " WHERE CM_ACTIVE_FLG = 'Y' ORDER BY CM_NAME"),
                   {}, 2, QStringLiteral("Select Client"), 2, 1);
        else if (type == QLatin1String("Issuer"))
            simple(QStringLiteral("SELECT SC_SHORTNAME AS Security, SC_SERIES AS Series, SC_SECURITY_ID"
                                  " FROM ZB_SECURITYMST ORDER BY SC_SHORTNAME"),
                   {}, 2, QStringLiteral("Select Security"), 1, 3);
        else if (type == QLatin1String("Supplier"))
            simple(QStringLiteral("SELECT SM_SUPPLIER_CODE AS Supplier_Code, SM_NAME AS Supplier FROM ZB_SUPLMST"
                                  " WHERE SM_ACTIVE_YN = 'Y' ORDER BY SM_NAME"),
                   {}, 2, QStringLiteral("Select SubBroker"), 2, 1);
        else if (type == QLatin1String("Employee"))
            employee_pick(col::Party);
        else if (type == QLatin1String("Depositor"))
            simple(QStringLiteral("SELECT DE_NAME, DE_CODE FROM ZB_DEPOSITORS ORDER BY DE_NAME"), {}, 1,
                   QStringLiteral("Select Depositor"), 2, 2);
        else if (type == QLatin1String("Other Parties"))
            simple(QStringLiteral("SELECT OP_NAME, OP_PARTY_CODE FROM ZB_OTHER_PARTIES ORDER BY OP_NAME"), {}, 1,
                   QStringLiteral("Select Other Parties"), 2, 2);
        break;
    }
    case col::Employee: employee_pick(col::Employee); break;
    case col::Team: {
        const auto pick = show(sundry.arg(QStringLiteral("SM_CODE AS Code, SM_DESC AS Description, SM_REF"), notHeader),
                               {10}, 2, QStringLiteral("Select Team"));
        if (pick.Get_Column_1().isEmpty()) {
            g.SetTextMatrix(r, col::Team, QString());
        } else {
            g.SetTextMatrix(r, col::Team, pick.Get_Column_1());
            // As for a typed team, the team's form is taken only when the GL code has no activity
            // of its own.
            if (T(col::GLFormType).isEmpty()) {
                const QString ref = pick.Get_Column_3();
                g.SetTextMatrix(r, col::Form, ref.isEmpty() ? QString() : Get_Segment_Desc(ref));
                g.SetTextMatrix(r, col::TeamFormType, ref);
            }
        }
        break;
    }
    case col::Location:
        simple(sundry.arg(QStringLiteral("SM_CODE AS Code, SM_DESC AS Description"), notHeader), {6}, 2,
               QStringLiteral("Select Location"), 1, 1);
        break;
    case col::Security:
        simple(QStringLiteral("SELECT SC_SHORTNAME AS Security, SC_SECURITY_ID FROM ZB_SECURITYMST ORDER BY SC_SHORTNAME"),
               {}, 1, QStringLiteral("Select Security"), 2, 2);
        break;
    case col::ForClient:
        simple(QStringLiteral("SELECT CM_NAME AS Client, CM_CLIENT_NO FROM ZB_CLIENTMST WHERE CM_ACTIVE_FLG = 'Y'"
                              " ORDER BY CM_NAME"),
               {}, 1, QStringLiteral("Select Client"), 2, 2);
        break;
    case col::IssueSeries:
        simple(QStringLiteral("SELECT I.IM_ISSUER AS Issuer, S.IS_SERIES AS Series, S.IS_OPEN_DATE AS OpenDate,"
                              " S.IS_CLOSE_DATE AS CloseDate, S.IS_ISSUE_SERIES_ID FROM QV_ISSUERMST I, QV_ISSUE_SERIES S"
                              " WHERE I.IM_ID = S.IS_ID ORDER BY I.IM_ISSUER, S.IS_SERIES"),
               {}, 4, QStringLiteral("Select Issuer/Series"), 5, 5);
        break;
    case col::EquityGroup:
        simple(sundry.arg(QStringLiteral("SM_DESC, SM_CODE"), notHeader), {24}, 1,
               QStringLiteral("Select Equity Group"), 1, 2);
        break;
    case col::MarginType:
        simple(sundry.arg(QStringLiteral("SM_DESC, SM_CODE"), notZero), {25}, 1, QStringLiteral("Select Margin Type"),
               1, 2);
        break;
    case col::StkExch:
        simple(sundry.arg(QStringLiteral("SM_DESC, SM_CODE AS Description"), notZero), {18}, 1,
               QStringLiteral("Select Stock Exchange"), 1, 2);
        break;
    case col::EquityType:
        // The throw leaves the handling of the key at once, before a list without a group could
        // open.
        if (T(col::EquityGroup).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Equity Group"));
        simple(QStringLiteral("SELECT EQ_DESC, EQ_TYPE FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? ORDER BY EQ_DESC"),
               {T(col::EquityGroup)}, 1, QStringLiteral("Select Equity Type"), 1, 2);
        break;
    case col::Equity: {
        const auto pick = show(QStringLiteral("SELECT EM_ID AS \"Equity Id\", EM_SHORTNAME AS \"Equity Name\""
                                              " FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
                               {}, 2, QStringLiteral("Select Equity Name"));
        if (pick.Get_Column_2().isEmpty()) {
            g.SetTextMatrix(r, col::Equity, QString());
            break;
        }
        // Kept so that a refused choice can be put back; the new id goes into the cell first
        // because the check below reads it from there.
        const QString before = T(col::Equity);
        g.SetTextMatrix(r, col::Equity, pick.Get_Column_1());
        if (!Typed_Empty(g, r, col::ContractDate))
            if (const auto refused = Standing_Sale_Refusal(r, a.company, Typed_Whole(g, r, col::Equity),
                                                           Typed_Date(g, r, col::ContractDate))) {
                g.SetTextMatrix(r, col::Equity, before);
                throw *refused;
            }
        // Only the sale of stock-keeping shares needs to know how many are open; other lines leave
        // the balance cell alone.
        if (T(col::PurchaseSell) == QLatin1String("Sell") && T(col::InventoryFlag) == QLatin1String("Y")) {
            if (T(col::ContractDate).isEmpty()) {
                // The balance depends on the date, so without one the equity is taken out again
                // and has to be picked after the date.
                g.SetTextMatrix(r, col::Equity, QString());
                throw orv::db::Refusal(QStringLiteral("Enter Contract Date"));
            }
            Recordset rs;
            Init_Recordset(rs);
            // The open shares summed in ten-thousandths.
            rs.Open(QStringLiteral("SELECT %1 AS OPEN_QTY FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ?"
                                   " AND ET_EQUITYTYPE = ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITY_ID = ?")
                        .arg(orv::money::Sum_Shares_Sql(QStringLiteral("COALESCE(ET_BALQTY, 0)"))),
                    {a.company, a.equityType, Typed_Date(g, r, col::ContractDate).addDays(1),
                     Typed_Whole(g, r, col::Equity)});
            // The sum comes as a whole number with four implied decimals: 1234500 is shown as
            // 123.45. The query counts trades dated before the day after the contract date, so
            // those of the contract date itself are included.
            g.SetTextMatrix(r, col::BalanceQty,
                            rs.RecordCount() ? orv::money::Plain_Text(orv::money::Figure{rs[QStringLiteral("OPEN_QTY")].Lng(), 4})
                                             : QStringLiteral("0"));
        }
        break;
    }
    default: break;
    }
}

// Handles F9 lists, F4 copies and Delete, whether the key was pressed in the grid or in the cell's
// editor. The shift state is not used.
void Line_Grid::Handle_Grid_Key(int keyCode, int, const Line_Args& a) {
    auto& g = grid_;
    const int r = g.Row();
    if (r < g.FixedRows()) return;
    // F9 and F4 act only on a cell the user may edit now: a stored line's
    // GL code or a locked team is never replaced by a pick or a copy.
    const bool editable = Cell_Editable(Cells_Of(g, r), g.Col());
    if (keyCode == vbKeyF9 && g.Col() == col::GLCode) {
        // A false result from Pick_Gl leaves at once, so none of the steps below run for that key.
        if (editable && !Pick_Gl(a)) return;
    } else if (keyCode == vbKeyF9 && (g.Col() == col::Party || g.Col() == col::Employee ||
                                      (g.Col() == col::Team && g.TextMatrix(r, col::LockTeam).isEmpty()) ||
                                      g.Col() == col::Location || g.Col() == col::Security || g.Col() == col::ForClient ||
                                      g.Col() == col::IssueSeries || g.Col() == col::EquityGroup ||
                                      g.Col() == col::EquityType || g.Col() == col::MarginType ||
                                      g.Col() == col::Equity || g.Col() == col::StkExch)) {
        if (editable) Pick_Column(g.Col(), a);
    } else if (keyCode == vbKeyF4 && g.Col() != 0 && g.Col() != 1 && g.Col() != 10 && g.Col() != 12 &&
               g.Col() != 28 && g.Col() != 29 && g.Col() != 30 && g.Col() != 31) {
        // The hint is shown even when the cell is locked or is in the first line; only the copy
        // itself depends on both.
        Set_Status_Text(g.TextMatrix(r, col::GLDesc) + QStringLiteral(" <<Copy>> F4"));
        if (editable && r > g.FixedRows()) {
            // A party code has meaning only with its type, so the type is copied along with it.
            if (g.Col() == col::Party) g.SetTextMatrix(r, col::PartyType, g.TextMatrix(r - 1, col::PartyType));
            g.SetTextMatrix(r, g.Col(), g.TextMatrix(r - 1, g.Col()));
        }
    }
    if (keyCode == vbKeyDelete) {
        if (MsgBox(QStringLiteral("Are you sure you want to delete the selected record ?"), vbYesNo + vbInformation) !=
            vbYes)
            return;
        // The row is read again after the question has been answered.
        const int row = g.Row();
        // A stored line is not taken out of the grid here; the key then falls through to the
        // recalculation below.
        if (g.TextMatrix(row, col::UpdateFlag) != QLatin1String("U")) {
            g.RemoveItem(row);
            // The grid always ends with an empty entry row.
            if (g.Rows() <= g.FixedRows() || !g.TextMatrix(g.Rows() - 1, col::GLCode).isEmpty())
                g.SetRows(g.Rows() + 1);
            g.Refresh();
            // The totals follow the lines that remain, whatever row the
            // cursor lands on: what the window shows at its save's question
            // is what the save writes.
            Recalc();
            return;
        }
    }
    // For a stored line the totals are worked out after any key that gets this far, as a copy or
    // pick may have changed it.
    if (g.Row() >= g.FixedRows() && g.Row() < g.Rows() &&
        g.TextMatrix(g.Row(), col::UpdateFlag) == QLatin1String("U"))
        Recalc();
}

// ---------------------------------------------------------------- leaving a cell: the tax line

void Line_Grid::Complete_Grid_Edit(const QString& headerDrCr, qint64 headerPaise) {
    // Runs as a cell is left. It tidies the status text and row height, and for a freshly entered
    // GL code that carries a tax type it goes on to the tax dialog. The header figures are only
    // stored here; the next net calculation uses them.
    auto& g = grid_;
    headerDrCr_ = headerDrCr;
    headerPaise_ = headerPaise;
    const int r = g.Row(), c = g.Col();
    if (r < g.FixedRows()) return;
    if (Is_List_Column(c) || c == col::Particulars) Clear_Status_Hint();
    if (c == col::Particulars) {
        Set_Status_Text(QString());
        g.SetAutoSizeMode(1);
        g.AutoSize(col::Particulars);
    }
    // Three things stop the tax step: another column, a GL code without a tax type, and a line
    // already stored, whose tax was settled when it was saved.
    if (c != col::GLCode || g.TextMatrix(r, col::TaxType).isEmpty() ||
        g.TextMatrix(r, col::UpdateFlag) == QLatin1String("U"))
        return;
    // A form with this hook decides the taxable amount for the row itself. When it returns no
    // value there is no tax dialog at all.
    if (hooks_.tax_taxable) {
        const std::optional<qint64> taxable = hooks_.tax_taxable(r);
        if (!taxable) return;
        Tax_Line(r, *taxable);
        return;
    }
    Tax_Line(r);
}

// Prepares a request from the line, runs the tax dialog and writes its answer back. `offered` is a
// taxable amount supplied by the form; without it the amount comes from the form's total box.
void Line_Grid::Tax_Line(int r, std::optional<qint64> offered) {
    auto& g = grid_;
    const QString taxType = g.TextMatrix(r, col::TaxType);
    static const QStringList tdsParties{"O", "D", "C", "S"};
    // Tax type "D" also depends on the header party, so for the four party types listed the party
    // is checked before the dialog opens.
    if (taxType == QLatin1String("D") && tdsParties.contains(headerPartyType_)) {
        const bool ok = Check_Party_TDS(headerPartyCode_, g.TextMatrix(r, col::GLCode), headerPartyType_);
        // The check remembers the party's code in the shared header state;
        // this form keeps its own copy.
        partyTdsCode_ = g_HeaderTdsCode;
        partyTdsRate_ = g_HeaderTdsRate;
        // A failed check takes the code and the amount off the line, so the tax cannot be entered
        // for this party.
        if (!ok) {
            g.SetTextMatrix(r, col::GLCode, QString());
            g.SetTextMatrix(r, col::Amount, QString());
            Recalc();
            return;
        }
    }
    Tax_Request req;
    req.taxType = taxType;
    req.glCode = g.TextMatrix(r, col::GLCode);
    // The party's code is passed for "D" alone; other tax types get an empty one.
    req.partyTdsCode = taxType == QLatin1String("D") ? partyTdsCode_ : QString();
    req.partyTdsRate = partyTdsRate_;
    const bool drcr = Is_DrCr_Layout();
    // A line without a tax code is a new tax line. One that has it is being opened again, and the
    // dialog starts from the figures already on the row.
    if (g.TextMatrix(r, col::TaxCode).isEmpty()) {
        QLineEdit* box = hooks_.total_box;
        if (!box && !offered) return;  // a form without the amount box gets no tax dialog
        req.existing = false;
        // The form's total box shows the lines' total: the program's own figure.
        req.taxable = offered ? *offered : orv::ui::Shown_Paise(box);
        req.docDate = docDateControl_ ? docDateControl_->Value() : QDate();
    } else {
        req.existing = true;
        req.taxCode = g.TextMatrix(r, col::TaxCode);
        // A tax line's figures are the tax dialog's, written by the program.
        const auto shown = [&](int c) { return orv::typed::Shown_Paise(g.TextMatrix(r, c)); };
        req.taxableText = orv::money::PlainPaiseText(shown(col::TaxableAmt));
        req.percText = orv::money::Plain_Text(orv::typed::Shown_Figure(g.TextMatrix(r, col::TaxPerc)));
        if (drcr) {
            // The side is not stored in this layout but read from the amounts: a debit above zero
            // means "D", everything else "C".
            const bool dr = shown(col::AmountDr) > 0;
            req.taxDrCr = dr ? QStringLiteral("D") : QStringLiteral("C");
            req.taxAmount = shown(dr ? col::AmountDr : col::AmountCr);
        } else {
            req.taxAmount = shown(col::Amount);
            req.taxDrCr = g.TextMatrix(r, col::DrCr);
        }
    }
    const Tax_Result res = Run_Tax_Dialog(req);
    if (res.ok) {
        g.SetTextMatrix(r, col::TaxCode, res.taxCode);
        g.SetTextMatrix(r, col::TaxableAmt, res.taxable);
        g.SetTextMatrix(r, col::TaxPerc, res.perc);
        // The dialog may have moved the tax to the other side, so the opposite cell is emptied;
        // otherwise the line would hold both a debit and a credit.
        if (drcr) {
            const bool dr = res.taxDrCr == QLatin1String("D");
            g.SetTextMatrix(r, dr ? col::AmountDr : col::AmountCr, orv::money::PlainPaiseText(res.taxAmount));
            g.SetTextMatrix(r, dr ? col::AmountCr : col::AmountDr, QString());
        } else {
            g.SetTextMatrix(r, col::Amount, orv::money::PlainPaiseText(res.taxAmount));
            g.SetTextMatrix(r, col::DrCr, res.taxDrCr);
        }
    } else if (res.shown && g.TextMatrix(r, col::TaxCode).isEmpty() && !offered) {
        // A new tax line whose dialog was shown and then left without a result loses its GL code,
        // since a tax line without figures would be incomplete. A line that already had a tax
        // code, or one with an offered amount, keeps it.
        g.SetTextMatrix(r, col::GLCode, QString());
    }
    // Reached with or without a result, so the totals match the line in either case.
    Recalc();
}

// ---------------------------------------------------------------- open-bill link

void Line_Grid::Link_Party_Item(int company, const QString& partyType, const QString& partyCode,
                                const QString& glCode) {
    // Lets the user choose an outstanding bill and ties the line to it: document number, id and
    // serial number, then the adjusted amount and its side. When nothing is chosen the line stays
    // as it was.
    auto& g = grid_;
    auto& os = orv::ui::Instance<Fpartyos>();
    if (!os.Show_Outstandings(company, partyType, partyCode, glCode)) return;
    const int r = g.Row();
    g.SetTextMatrix(r, col::LinkDocNo, os.link_docno);
    g.SetTextMatrix(r, col::LinkTrxid, QString::number(os.link_trxid));
    g.SetTextMatrix(r, col::LinkSrNo, QString::number(os.link_srno));
    // Put in front of the existing text, so particulars of "Part payment" linked to document 57
    // read "LinkRef: 57 Part payment".
    g.SetTextMatrix(r, col::Particulars, QStringLiteral("LinkRef: ") + g.TextMatrix(r, col::LinkDocNo) +
                                             QStringLiteral(" ") + g.TextMatrix(r, col::Particulars));
    // The layout is judged by the debit and credit columns here, and the matching total is then
    // calculated directly.
    if (g.ColHidden(col::AmountDr) && g.ColHidden(col::AmountCr)) {
        g.SetTextMatrix(r, col::Amount, orv::money::PlainPaiseText(os.Adj_amount));
        g.SetTextMatrix(r, col::DrCr, os.Adj_DrCr);
        Calc_Net_Balance();
    } else {
        const bool dr = os.Adj_DrCr == QLatin1String("D");
        g.SetTextMatrix(r, dr ? col::AmountDr : col::AmountCr, orv::money::PlainPaiseText(os.Adj_amount));
        // The bill sits on one side only, so anything entered on the other side has to go.
        g.SetTextMatrix(r, dr ? col::AmountCr : col::AmountDr, QString());
        Calc_DrCr_Totals();
    }
    // Unloaded last, since the amount and side are read from the window's own fields up to this
    // point.
    os.Unload();
}

// ---------------------------------------------------------------- wiring

void Line_Grid::Wire(Line_Form_Hooks hooks) {
    // The hooks are stored before any event is connected, because the handlers read them from the
    // member at each event. `args` is called without a test, so the form must set it; the other
    // hooks are tested and may be left empty. The handlers capture this object, so it must live as
    // long as the connections.
    hooks_ = std::move(hooks);
    using orv::ui::On;
    using orv::ui::VSFlexGrid;
    auto show = [this] {
        if (hooks_.show_totals) hooks_.show_totals();
    };
    // The header's side and amount are fetched anew for each event, so a change in the header
    // boxes counts from the next edit on. A missing hook gives an empty side and zero.
    auto side = [this] { return hooks_.header_side ? hooks_.header_side() : QString(); };
    auto amount = [this] { return hooks_.header_paise ? hooks_.header_paise() : qint64{0}; };
    On(&grid_, &VSFlexGrid::EnterCell, &form_, [this] { Prepare_Grid_Cell(); });
    // The cell being edited may not have been entered since the grid was
    // laid out or its line stored: its rules are applied again here.
    On(&grid_, &VSFlexGrid::BeforeEdit, &form_, [this](int row, int c, bool& cancel) {
        if (row < grid_.FixedRows()) return;
        // The particulars hold no more than TM_PARTICULARS does.
        grid_.SetEditMaxLength(c == col::Particulars ? 2000 : 0);
        // An empty serial number shows that the row was never started, so the line defaults are
        // put in before the first edit.
        if (grid_.TextMatrix(row, col::SrNo).isEmpty()) Prepare_Grid_Cell();
        // Tested again for the very cell about to be edited, because the grid-wide setting may
        // still be that of a cell visited before.
        if (!Cell_Editable(Cells_Of(grid_, row), c)) cancel = true;
    });
    // The order is the form's own check first, then the column's, then the form's follow-up. A
    // refusal by the first hook ends it there, without showing the totals again.
    On(&grid_, &VSFlexGrid::ValidateEdit, &form_, [this, show](int row, int c, bool& cancel) {
        grid_.Keep_Validation_Writes();
        if (hooks_.before_validate && !hooks_.before_validate(row, c)) {
            cancel = true;
            return;
        }
        Validate_Grid_Cell(row, c, cancel, hooks_.args());
        // An edit already refused is not checked again: the user would see
        // the same refusal twice.
        if (!cancel && hooks_.after_validate) hooks_.after_validate(row, c, cancel);
        show();
    });
    // Totals are calculated here and not during validation, because the new text is in the cell
    // only once the edit is over.
    On(&grid_, &VSFlexGrid::AfterEdit, &form_, [this, show, side, amount](int row, int c) {
        Update_Grid_Totals(row, c, side(), amount());
        show();
    });
    // Totals are shown after each key, as a pick, a copy or a deletion can change them without any
    // cell being edited.
    On(&grid_, &VSFlexGrid::KeyDown, &form_, [this, show](int& keyCode, int shift) {
        Handle_Grid_Key(keyCode, shift, hooks_.args());
        show();
    });
    On(&grid_, &VSFlexGrid::KeyDownEdit, &form_, [this, show](int, int c, int& keyCode, int shift) {
        if (c == col::Particulars && keyCode == vbKeyReturn && shift == 0) {
            // Enter in the particulars starts a new line of text.
            keyCode = 0;
            // The Enter is swallowed and sent again with 2, the Ctrl mask, which the editor takes
            // as a line break. The second key no longer matches the test for a shift of 0, so it
            // does not come round again.
            grid_.SendKey(vbKeyReturn, 2);
            return;
        }
        Handle_Grid_Key(keyCode, shift, hooks_.args());
        show();
    });
    On(&grid_, &VSFlexGrid::LeaveCell, &form_, [this, show, side, amount] {
        Complete_Grid_Edit(side(), amount());
        show();
    });
    On(&grid_, &VSFlexGrid::CellButtonClick, &form_, [this, show](int row, int c) {
        // The button works only for a form that says who the line's party is; without that hook
        // the click does nothing.
        if (c != col::LinkDocNo || !hooks_.link_party) return;
        const auto [type, party] = hooks_.link_party(row);
        const Line_Args a = hooks_.args();
        // Open bills are searched by company, party and GL code together, so with any of them
        // missing the window is not opened.
        if (grid_.TextMatrix(row, col::GLCode).isEmpty() || party.isEmpty() || type.isEmpty() || a.company == 0)
            return;
        Link_Party_Item(a.company, type, party, grid_.TextMatrix(row, col::GLCode));
        show();
    });
    // The key hints apply to the grid alone, so they are cleared when the focus leaves it.
    On(&grid_, &VSFlexGrid::LostFocus, &form_, [] { Set_Status_Text(QString()); });
}

} // namespace orv::entry
