/*
 * Holds the rules for cash and bank voucher lines, from laying out the grid to checking and
 * summing what was typed. Lay_Out_Lines prepares the grid, Prepare_Line fills in a new row as it
 * is entered, and Read_Lines turns the rows into Line values for Check_Line and
 * Lines_Signed_Paise. A GL code marks a row as used: Prepare_Line starts no row below one without
 * it, and Read_Lines stops there.
 */
#include "vouchers/Voucher_Lines.h"

#include "app/App_Conn.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"

namespace orv::vouchers {

namespace {

// A width of 0 means that none is set, not that the column is hidden; Shown decides visibility.
struct Heading { int col; const char* text; int width; };
const Heading kHeadings[] = {
    {lc::SrNo, "Sr No", 500}, {lc::GLCode, "GL Code", 900}, {lc::Particulars, "Particulars", 3000},
    {lc::PartyType, "Party Type", 0}, {lc::Party, "Party", 0}, {lc::Employee, "Employee", 0},
    {lc::Team, "Team", 600}, {lc::Location, "Location", 800}, {lc::Security, "Security", 900},
    {lc::IssueSeries, "Issue/Series", 1000}, {lc::Form, "Form", 1200}, {lc::DealNo, "Deal No", 900},
    {lc::Equity, "Equity", 0}, {lc::Amount, "Amount", 1300}, {lc::DrCr, "Dr/Cr", 500},
    {lc::FromPeriod, "From Period ", 0}, {lc::ToPeriod, "To Period", 0}, {lc::ExpenseType, "Expense Type", 0},
    {lc::RefGL, "Ref. GL Code", 0}, {lc::TelMobile, "Tel./Mobile", 0}, {lc::Ref1, "Ref 1", 0},
    {lc::Ref2, "Ref 2", 0}, {lc::Ref3, "Ref 3 ", 0}, {lc::Ref4, "Ref 4 ", 0}, {lc::RefDt1, "Ref Dt1", 0},
    {lc::RefDt2, "Ref Dt2", 0}, {lc::RefDt3, "Ref Dt3", 0}, {lc::DataGroup, "Data Group", 0},
    {lc::AssetCd, "Asset Cd", 0}, {lc::CurrentKM, "Current KM", 0}, {lc::CurrentQty, "Current Qty", 0},
    {lc::PreviousKM, "Previous KM", 0}, {lc::PreviousQty, "Previous Qty", 0},
    {lc::RepairMaintain, "Repair/Maintain", 0}, {lc::RMQty, "RM Qty", 0}, {lc::RMExpType, "RM Exp. Type", 0},
    {lc::TankFull, "Tank Full", 0}, {lc::Average, "Average", 0}, {lc::InsTaxPuc, "Ins/Tax/PUC", 0},
    {lc::PolicyNo, "Policy No", 0}, {lc::PolicyDate, "Policy Date", 0},
    {lc::TaxOnetimeYearly, "Tax(Onetime/Yearly)", 0}, {lc::TaxFrom, "Tax From", 0}, {lc::TaxTo, "Tax To", 0},
    {lc::PucDate, "PUC Date", 0}, {lc::TaxType, "Tax Type", 0}, {lc::TaxCode, "Tax Code", 900},
    {lc::TaxableAmt, "Taxable Amt", 0}, {lc::TaxPerc, "Tax %", 0}, {lc::DealId, "Deal ID", 0},
    {lc::AssetDesc, "Asset Desc", 0}, {lc::InServiceDt, "In Service Dt", 0}, {lc::Tangible, "Tangible", 0},
    {lc::Category, "Category", 0}, {lc::AssetGrp, "Asset Grp", 0}, {lc::DepRate, "Dep Rate", 0},
    {lc::Basis, "Basis", 0}, {lc::DepCode, "Dep Code", 0}, {lc::AccDepCode, "Acc Dep Code", 0},
    {lc::TaxGroup, "Tax Group", 0}, {lc::Quantity, "Quantity", 0}, {lc::AccType, "Acc Type", 0},
    {lc::UpdateFlag, "Update Flag", 0}, {lc::ParentLease, "Parent_LeaseID", 0},
};

// Lists what is visible, so a column added to lc stays hidden until it is named here.
bool Shown(int col, bool hideFormAndDeal) {
    switch (col) {
    case lc::SrNo: case lc::GLCode: case lc::Particulars: case lc::Team: case lc::Location: case lc::Security:
    case lc::IssueSeries: case lc::Amount: case lc::DrCr: case lc::TaxCode:
        return true;
    case lc::Form: case lc::DealNo:
        return !hideFormAndDeal;
    default:
        return false;
    }
}

} // namespace

// Every cell exists before the given ones are set, so lines can be indexed by any lc key. A column
// must be below lc::Count; if one is given twice, the later text stands.
Line Make_Line(std::initializer_list<std::pair<int, QString>> cells) {
    Line l;
    for (int c = 0; c < lc::Count; ++c) l << QString();
    for (const auto& [col, text] : cells) l[col] = text;
    return l;
}

void Lay_Out_Lines(orv::ui::VSFlexGrid& g, bool hideFormAndDeal) {
    // Redrawing is held back until the layout is complete, so the many cell changes are not
    // painted one by one.
    g.SetRedraw(false);
    g.SetRows(0);
    g.SetCols(lc::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRows(2);
    g.SetEditable(2);
    for (int c = 0; c < lc::Count; ++c) {
        g.SetTextMatrix(0, c, QString());
        g.SetTextMatrix(1, c, QString());
        g.SetColHidden(c, !Shown(c, hideFormAndDeal));
    }
    for (const Heading& h : kHeadings) {
        g.SetTextMatrix(0, h.col, QString::fromLatin1(h.text));
        if (h.width > 0) g.SetColWidth(h.col, h.width);
    }
    g.SetColFormat(lc::Amount, QStringLiteral("0.00"));
    g.SetColComboList(lc::DrCr, QStringLiteral("D|C"));
    // The Form column offers the business segments as they are on file at layout time; a segment
    // added later appears at the next layout.
    QStringList segments;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT BS_DESC FROM ZB_BUSINESS_SEGMENTS ORDER BY BS_DESC"));
    for (; !rs.Eof(); rs.MoveNext()) segments << rs[0].Str();
    g.SetColComboList(lc::Form, segments.join(QLatin1Char('|')));
    g.SetRedraw(true);
}

// A gap ends the document: with GL codes in rows 1, 2 and 4 only the first two are returned.
std::vector<Line> Read_Lines(const orv::ui::VSFlexGrid& g) {
    std::vector<Line> lines;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, lc::GLCode).isEmpty()) break;
        Line l;
        // Missing columns are read as empty, so a line has lc::Count cells even from a narrower
        // grid.
        for (int c = 0; c < lc::Count; ++c) l << (c < g.Cols() ? g.TextMatrix(r, c) : QString());
        lines.push_back(l);
    }
    return lines;
}

// Can be called on each entry into a row: one that already has a serial number is left as it is,
// so typed values are not reset.
void Prepare_Line(orv::ui::VSFlexGrid& g, int row) {
    if (row < 1) return;
    if (!g.TextMatrix(row, lc::SrNo).isEmpty()) return;
    // Starting a line under an unused one would make a gap, and Read_Lines would drop everything
    // below it.
    if (row > 1 && g.TextMatrix(row - 1, lc::GLCode).isEmpty()) return;
    // Numbering follows the number above, not the row's position: below serial number 7 comes 8.
    // Text that is no number counts as 0.
    const int above = row > 1 ? g.TextMatrix(row - 1, lc::SrNo).toInt() : 0;
    g.SetTextMatrix(row, lc::SrNo, QString::number(above + 1));
    g.SetTextMatrix(row, lc::Team, QStringLiteral("AI"));
    g.SetTextMatrix(row, lc::Location, QStringLiteral("ALL"));
    g.SetTextMatrix(row, lc::Amount, QStringLiteral("0"));
    g.SetTextMatrix(row, lc::DrCr, QStringLiteral("D"));
    // Only the last row adds another, so there is a row to move on to without piling up empty
    // ones.
    if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
}

std::optional<qint64> Line_Paise(const Line& line) { return orv::money::ParsePaise(line[lc::Amount].trimmed()); }

// The amount is tested before the side, so a line wrong in both reports the amount first. The side
// is compared exactly: "d" is refused.
QString Check_Line(const Line& line) {
    const auto p = Line_Paise(line);
    if (!p || *p == 0) return QStringLiteral("Enter Amount");
    if (*p < 0) return QStringLiteral("Amount can not be negative");
    const QString side = line[lc::DrCr];
    if (side != QLatin1String("D") && side != QLatin1String("C")) return QStringLiteral("Select Dr/Cr");
    return QString();
}

// A debit of 100.00, a credit of 40.50 and a line without an amount give 10000 - 4050 = 5950. Zero
// means balanced only among the lines that pass, so refused lines must be looked for separately.
qint64 Lines_Signed_Paise(const std::vector<Line>& lines) {
    qint64 net = 0;
    for (const Line& l : lines) {
        if (!Check_Line(l).isEmpty()) continue;
        // Line_Paise can be dereferenced here because Check_Line has already turned away a line
        // with no readable amount.
        net += l[lc::DrCr] == QLatin1String("D") ? *Line_Paise(l) : -*Line_Paise(l);
    }
    return net;
}

} // namespace orv::vouchers
