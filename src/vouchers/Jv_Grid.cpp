/*
 * Lays out the journal line grid, fills it from a saved document and words who handled that
 * document and when. Layout_Jv_Grid sets the columns and must come before Load_Jv_Lines, which
 * only adds rows and writes cells by jcol index. Both work on one recordset row per line, with the
 * amount placed in a debit or a credit column according to its side. Load_Jv_Lines runs the
 * recordset to its end, so Who_Text, which reads the current row, has to be called before it or
 * after a return to the first row.
 */
#include "vouchers/Jv_Grid.h"

#include "app/Form_Utilities.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"
#include "vouchers/Jv_Doc.h"

#include <QLocale>

namespace orv::jv {

namespace {

// An entry gives a column its heading and width but does not show it. Employee, for one, is listed
// below and still hidden, because Layout_Jv_Grid reveals only the columns in its own list.
struct Heading {
    int col;
    const char* text;
    int width;
};

// The headings of the columns journals use; every other column is hidden.
const Heading kHeadings[] = {
    {jcol::SrNo, "Sr No", 500},          {jcol::GLCode, "GL Code", 900},       {jcol::Particulars, "Particulars", 3000},
    {jcol::PartyType, "Party Type", 1000}, {jcol::Party, "Party", 1000},         {jcol::Employee, "Employee", 900},
    {jcol::Team, "Team", 800},           {jcol::Location, "Location", 800},    {jcol::Security, "Security", 900},
    {jcol::IssueSeries, "Issue/Series", 1000}, {jcol::Form, "Form", 1000},     {jcol::DealNo, "Deal No", 900},
    {jcol::Equity, "Equity", 800},       {jcol::LinkDocNo, "Link DocNo", 1000}, {jcol::LinkTrxid, "Link Trxid", 900},
    {jcol::LinkSrNo, "Link SrNo", 800},  {jcol::Amount, "Amount", 1200},       {jcol::DrCr, "Dr/Cr", 500},
    {jcol::AmountDr, "Amount (Dr)", 1300}, {jcol::AmountCr, "Amount (Cr)", 1300}, {jcol::FromPeriod, "From Period ", 1000},
    {jcol::ToPeriod, "To Period", 1000}, {jcol::ExpenseType, "Expense Type", 1000}, {jcol::RefGL, "Ref. GL Code", 1000},
    {jcol::TelMobile, "Tel./Mobile", 1000}, {jcol::Ref1, "Ref 1", 900},        {jcol::Ref1 + 1, "Ref 2", 900},
    {jcol::Ref1 + 2, "Ref 3 ", 900},     {jcol::Ref1 + 3, "Ref 4 ", 900},      {jcol::RefDt1, "Ref Dt1", 1000},
    {jcol::RefDt1 + 1, "Ref Dt2", 1000}, {jcol::RefDt1 + 2, "Ref Dt3", 1000},  {jcol::AssetCd, "Asset Cd", 900},
    {jcol::TaxType, "Tax Type", 800},    {jcol::TaxCode, "Tax Code", 800},     {jcol::TaxableAmt, "Taxable Amt", 1000},
    {jcol::TaxPerc, "Tax %", 600},       {jcol::PartyAppl, "Party Appl", 600}, {jcol::DealId, "Deal ID", 800},
    {jcol::UpdateFlag, "Update Flag", 600},
};

QString Cell_Amount(qint64 paise) { return orv::money::PaiseText(paise); }

} // namespace

// Works in three passes: every column is blanked and hidden, the known ones get heading and width,
// then those in the shown list are revealed. A column left out of that list therefore stays hidden
// whatever the grid held before.
void Layout_Jv_Grid(orv::ui::VSFlexGrid& grid, int docCode) {
    // Cutting down to the heading row drops the old lines; SetRows(2) at the end then adds a fresh
    // entry row.
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetCols(jcol::Count);
    for (int c = 0; c < jcol::Count; ++c) {
        grid.SetTextMatrix(0, c, QString());
        grid.SetColHidden(c, true);
    }
    for (const auto& h : kHeadings) {
        grid.SetTextMatrix(0, h.col, QString::fromLatin1(h.text));
        grid.SetColWidth(h.col, h.width);
    }
    // Shown: the journal's columns; amounts by side, never Amount and Dr/Cr.
    QList<int> shown = {jcol::SrNo, jcol::GLCode, jcol::Particulars, jcol::PartyType, jcol::Party, jcol::Team,
                        jcol::Location, jcol::IssueSeries, jcol::Form, jcol::DealNo, jcol::AmountDr, jcol::AmountCr};
    // Tax Code is shown for every document; code 14 adds Link DocNo before it in the list, which
    // does not affect the column order.
    if (docCode == 14) shown << jcol::LinkDocNo << jcol::TaxCode;
    else shown << jcol::TaxCode;
    for (int c : shown) grid.SetColHidden(c, false);
    if (docCode == 14)
        grid.SetColComboList(jcol::PartyType, QStringLiteral(" ; |S;Supplier|C;Client|E;Employee|D;Depositor|O;Other|I;Issuer"));
    grid.SetEditable(2);
    grid.SetRows(2);
    grid.SetTextMatrix(1, jcol::SrNo, QStringLiteral("1"));
}

// Sums in whole paise and turns the sums into text only at the end, so no rounding builds up over
// many lines. Both pointers are written without a test and must not be null.
void Grid_Totals(const orv::ui::VSFlexGrid& grid, QString* dr, QString* cr) {
    const Jv_Totals t = Line_Totals(Read_Lines(grid));
    *dr = Cell_Amount(t.dr);
    *cr = Cell_Amount(t.cr);
}

// Starts below the fixed rows and keeps one empty row under the last line. With one heading row,
// three records end as five rows: headings, three lines and the empty one. An empty recordset
// leaves just the headings and one row.
void Load_Jv_Lines(orv::ui::VSFlexGrid& grid, orv::db::Recordset& rs) {
    int row = grid.FixedRows();
    grid.SetRows(row + 1);
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        // Grows the grid before the row is written, so both this line and the empty row after it
        // exist: for row 1 in a grid of two rows it asks for three.
        if (grid.Rows() <= row + 1) grid.SetRows(row + 2);
        auto put = [&](int col, const QString& text) { grid.SetTextMatrix(row, col, text); };
        put(jcol::SrNo, rs["TM_SRNO"].Str());
        put(jcol::GLCode, rs["TM_GLCODE"].Str());
        put(jcol::Particulars, rs["TM_PARTICULARS"].Str());
        put(jcol::PartyType, rs["TM_PARTYTYPE"].Str());
        put(jcol::Party, rs["TM_PARTYCODE"].Str());
        put(jcol::Employee, rs["TM_EMP_NO"].Str());
        put(jcol::Team, rs["TM_CHARGE_TEAM"].Str());
        put(jcol::Location, rs["TM_CHARGE_LOC"].Str());
        put(jcol::Security, rs["TM_SECURITY_ID"].Str());
        put(jcol::IssueSeries, rs["TM_ISSUE_SERIES_ID"].Str());
        put(jcol::Equity, rs["TM_EQUITY_ID"].Str());
        // A line linked to its own transaction and serial number has no other line behind it, so
        // its link cells are left blank, as they are for a null link.
        const bool self = rs["TM_LINK_TRXID"].Lng() == rs["TM_TRXID"].Lng() && rs["TM_LINK_SRNO"].Lng() == rs["TM_SRNO"].Lng();
        if (!self && !rs["TM_LINK_TRXID"].IsNull()) {
            put(jcol::LinkDocNo, rs["TM_LINK_TRXID"].Str());
            put(jcol::LinkTrxid, rs["TM_LINK_TRXID"].Str());
            put(jcol::LinkSrNo, rs["TM_LINK_SRNO"].Str());
        }
        const QString amount = Cell_Amount(rs["TM_AMOUNT_CONVERTED"].Paise());
        // Any flag other than "D" puts the amount in the credit column.
        const bool debit = rs["TM_DRCR_FLG"].Str() == QLatin1String("D");
        put(jcol::DrCr, rs["TM_DRCR_FLG"].Str());
        put(debit ? jcol::AmountDr : jcol::AmountCr, amount);
        put(jcol::FromPeriod, Date_Cell_Text(rs["TM_IP_FROM"].Date()));
        put(jcol::ToPeriod, Date_Cell_Text(rs["TM_IP_TO"].Date()));
        put(jcol::ExpenseType, rs["TM_EXP_TYPE"].Str());
        put(jcol::RefGL, rs["TM_REF_GL"].Str());
        put(jcol::TelMobile, rs["TM_TEL_MOBILE"].Str());
        // The column names count from 1 and the grid offsets from 0: TM_REFNO1 goes to Ref1 and
        // TM_REFNO4 to Ref1 + 3. This relies on the Ref columns being adjacent, and the RefDt
        // columns likewise.
        for (int i = 0; i < 4; ++i) put(jcol::Ref1 + i, rs[QStringLiteral("TM_REFNO%1").arg(i + 1)].Str());
        for (int i = 0; i < 3; ++i) put(jcol::RefDt1 + i, Date_Cell_Text(rs[QStringLiteral("TM_REFDATE%1").arg(i + 1)].Date()));
        const QString appl = rs["GM_PARTY_APPL"].Str();
        put(jcol::PartyAppl, appl.isEmpty() ? QStringLiteral("N") : appl);
        put(jcol::DealId, rs["TM_DEAL_TRXID"].Str());
        put(jcol::UpdateFlag, QStringLiteral("U"));
    }
}

namespace {

// Capitalises the first letter after each space and lowers the rest: "HEAD CLERK" becomes "Head
// Clerk". Only a space starts a new word, so a letter after a hyphen or a full stop stays small.
QString Proper(const QString& name) {
    QString out = name.toLower();
    bool start = true;
    for (auto& ch : out) {
        if (start && ch.isLetter()) ch = ch.toUpper();
        start = ch.isSpace();
    }
    return out;
}

// The C locale keeps day and month names in English on every machine. An invalid time gives empty
// text, so the caller's brackets stay empty.
QString Stamp(const QDateTime& when) {
    if (!when.isValid()) return QString();
    return QLocale::c().toString(when, QStringLiteral("dd-MMM-yyyy ddd HH:mm:ss"));
}

// Fills up to 8 characters so that the brackets after short names line up: "Clerk" gets three
// spaces, and a longer name is kept whole.
QString Padded(const QString& name) { return name.size() >= 8 ? name : name + QString(8 - name.size(), QLatin1Char(' ')); }

} // namespace

// The entry and posting parts are printed even without a name, then with blanks and empty
// brackets; the update and reversal parts shrink to their label when nobody is recorded.
QString Who_Text(orv::db::Recordset& rs) {
    const QString sep = QStringLiteral("\r\n\r\n");
    QString who = QStringLiteral("Entry        :  ") + Padded(Proper(rs["TM_ENTERED_BY"].Str())) + QStringLiteral("  [ ") +
                  Stamp(rs["TM_ENTRYDATE"].DateTime()) + QStringLiteral(" ]");
    who += sep + QStringLiteral("Posted     :  ") + Padded(Proper(rs["TM_FINALISED_BY"].Str())) + QStringLiteral("  [ ") +
           Stamp(rs["TM_FINALISED_DATE"].DateTime()) + QStringLiteral(" ]");
    const QString upd = rs["TM_UPDATED_BY"].Str();
    who += sep + (upd.isEmpty() ? QStringLiteral("Updated  :")
                                : QStringLiteral("Updated  :  ") + Padded(Proper(upd)) + QStringLiteral("  [ ") +
                                      Stamp(rs["TM_UPDATED_DATE"].DateTime()) + QStringLiteral(" ]"));
    const QString rev = rs["TM_REVERSED_BY"].Str();
    who += sep + (rev.isEmpty() ? QStringLiteral("Reverse   :")
                                : QStringLiteral("Reverse   :  ") + Proper(rev) + QString(rev.size(), QLatin1Char(' ')) +
                                      QStringLiteral("  [ ") + Stamp(rs["TM_REVERSED_DATE"].DateTime()) +
                                      QStringLiteral(" ]"));
    return who;
}

} // namespace orv::jv
