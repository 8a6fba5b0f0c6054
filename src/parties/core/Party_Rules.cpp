/*
 * Carries the rules around party masters: proposing codes, folding addresses into five lines,
 * listing open bills, printing the supplier sheet and testing the form of a GSTIN. The proposals
 * and the bill list only read through the caller's connection, and a proposed code is not
 * reserved. Resplit_Table is the part that updates rows, with Resplit_Address deciding for each
 * whether its text fits. The sheet goes out line by line through two small helpers that keep its
 * columns.
 */
#include "parties/core/Party_Rules.h"

#include "app/Text_Reports.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/shell/Report_Text.h"

#include <QLocale>

namespace orv::parties {

using orv::db::Connection;
using orv::db::Recordset;

// ---------------------------------------------------------------- codes

QString Propose_Supplier_Code(Connection& c) {
    Recordset rs(c);
    // Codes of one letter and equal length sort as text in the order of their numbers, which is
    // why only six-character codes take part. From S00041 the first character is dropped, 00041
    // reads as 41, and the proposal is S00042.
    rs.Open(QStringLiteral("SELECT MAX(SM_SUPPLIER_CODE) AS GREATEST FROM ZB_SUPLMST WHERE LENGTH(SM_SUPPLIER_CODE) = 6"));
    const QString greatest = rs.RecordCount() ? rs["GREATEST"].Str() : QString();
    // A greatest code whose digits are no number counts as none.
    const qint64 last = orv::typed::Shown_Whole(greatest.mid(1));
    const qint64 next = last + 1;
    // After S99999 the next number would need six digits. The null string then means there is no
    // proposal, and the caller has to expect it.
    if (next > 99999) return QString();
    return QStringLiteral("S") + QStringLiteral("%1").arg(next, 5, 10, QLatin1Char('0'));
}

bool Is_Broker_Category(const QString& code) {
    // Compares the value and not the spelling. 1 is digits 1 at scale 0 and 1.00 is digits 100 at
    // scale 2; both equal 10 to the power of their scale and are accepted. 10 is digits 10 at
    // scale 0, where 1 is wanted, and is refused.
    const orv::money::Figure f = orv::typed::Shown_Figure(code);
    qint64 one = 1;
    for (int k = 0; k < f.scale; ++k) one *= 10;
    return f.scale >= 0 && f.scale < 18 && f.digits == one;
}

int Next_Depositor_Code(Connection& c) {
    Recordset rs(c);
    // Depositor codes are text, where 9 sorts above 10, so they are cast before the maximum is
    // taken. An aggregate without GROUP BY gives one row even for an empty table, and COALESCE
    // makes the first code 1.
    rs.Open(QStringLiteral("SELECT COALESCE(MAX(CAST(DE_CODE AS INTEGER)), 0) + 1 AS NEXT_CODE FROM ZB_DEPOSITORS"));
    return rs["NEXT_CODE"].Int();
}

int Next_Other_Party_Code(Connection& c) {
    Recordset rs(c);
    // The key is numeric here, so its maximum needs no cast; an empty table gives 1.
    rs.Open(QStringLiteral("SELECT COALESCE(MAX(OP_PARTY_CODE), 0) + 1 AS NEXT_CODE FROM ZB_OTHER_PARTIES"));
    return rs["NEXT_CODE"].Int();
}

// ---------------------------------------------------------------- addresses

std::optional<QStringList> Resplit_Address(const QString& line1, const QString& line2, const QString& line3,
                                           int lines) {
    // The blanks between the lines keep the last word of one from running into the first word of
    // the next.
    const QString joined = line1 + QLatin1Char(' ') + line2 + QLatin1Char(' ') + line3;
    QStringList pieces;
    for (const QString& piece : Wrap_Text(joined, 25)) pieces << piece.trimmed();
    while (!pieces.isEmpty() && pieces.size() > lines && pieces.back().isEmpty()) pieces.removeLast();
    // Text that needs more lines than allowed is refused whole and never cut. Empty pieces at the
    // end do not count against it, as they were dropped above. Otherwise the result has exactly
    // the number of lines asked for, filled up with empty ones.
    if (pieces.size() > lines) return std::nullopt;
    while (pieces.size() < lines) pieces << QString();
    return pieces;
}

namespace {

// The key may name two columns, and the where text then has two question marks to be bound in the
// same order.
struct Table_Layout {
    const char* table;
    const char* key;       // the ORDER BY of the visit
    const char* where;     // the row's key in the update
    const char* lines[5];  // the five address columns
    const char* city;      // nullptr: the five lines come from the text alone
};

const Table_Layout& Layout_Of(Address_Table t) {
    static const Table_Layout layouts[] = {
        {"ZB_DEPOSITORS", "DE_CODE", "DE_CODE = ?", {"DE_ADD1", "DE_ADD2", "DE_ADD3", "DE_ADD4", "DE_ADD5"}, "DE_CITY"},
        {"ZB_SUPLMST", "SM_SUPPLIER_CODE", "SM_SUPPLIER_CODE = ?",
         {"SM_ADDL_1", "SM_ADDL_2", "SM_ADDL_3", "SM_ADDL_4", "SM_ADDL_5"}, nullptr},
        {"ZB_OTHER_PARTIES", "OP_PARTY_CODE", "OP_PARTY_CODE = ?",
         {"OP_ADDR1", "OP_ADDR2", "OP_ADDR3", "OP_ADDR4", "OP_ADDR5"}, "OP_CITY"},
        {"ZB_FIN_TDS_ADDRESS", "TA_TRXID, TA_SRNO", "TA_TRXID = ? AND TA_SRNO = ?",
         {"TA_ADD1", "TA_ADD2", "TA_ADD3", "TA_ADD4", "TA_ADD5"}, "TA_CITY"},
    };
    // The layout is picked by the number of the enum value, so the rows above must stand in the
    // order of Address_Table, and a new value needs its row at the same place.
    return layouts[static_cast<int>(t)];
}

} // namespace

// Rewrites the rows whose fourth and fifth lines are both blank and returns the keys of those
// whose text does not fit, which stay as they were. Where the table has a city, a rewritten row
// holds it in the fifth line, so another run passes over that row unless the city is blank.
QStringList Resplit_Table(Connection& c, Address_Table table) {
    const Table_Layout& l = Layout_Of(table);
    const bool tds = table == Address_Table::Tds_Addresses;
    const QString keys = QString::fromLatin1(l.key);
    QString select = QStringLiteral("SELECT %1, %2, %3, %4, %5, %6").arg(keys, QLatin1String(l.lines[0]),
        QLatin1String(l.lines[1]), QLatin1String(l.lines[2]), QLatin1String(l.lines[3]), QLatin1String(l.lines[4]));
    if (l.city) select += QStringLiteral(", ") + QLatin1String(l.city);
    select += QStringLiteral(" FROM %1 ORDER BY %2").arg(QLatin1String(l.table), keys);

    Recordset rs(c);
    rs.Open(select);
    // A whole table is walked: its columns are found once.
    const int key1 = rs.FieldIndex(tds ? QStringLiteral("TA_TRXID") : keys);
    // For the TDS addresses the key text lists two columns and cannot be looked up as one name, so
    // each is found by itself. -1 stands for a column the table lacks, and it is used only behind
    // the same tds and city tests.
    const int key2 = tds ? rs.FieldIndex(QStringLiteral("TA_SRNO")) : -1;
    int lineAt[5];
    for (int i = 0; i < 5; ++i) lineAt[i] = rs.FieldIndex(QLatin1String(l.lines[i]));
    const int cityAt = l.city ? rs.FieldIndex(QLatin1String(l.city)) : -1;
    QStringList unfit;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString line4 = rs[lineAt[3]].Str(), line5 = rs[lineAt[4]].Str();
        // Already in the five-line layout: its lines are the user's own.
        if (!line4.trimmed().isEmpty() || !line5.trimmed().isEmpty()) continue;
        // A table with a city column keeps the fifth line for the city, which leaves four for the
        // text.
        const int count = l.city ? 4 : 5;
        const auto pieces = Resplit_Address(rs[lineAt[0]].Str(), rs[lineAt[1]].Str(), rs[lineAt[2]].Str(), count);
        QString key = rs[key1].Str();
        if (tds) key += QLatin1Char('/') + rs[key2].Str();
        if (!pieces) {
            unfit << key;
            continue;
        }
        // The pieces fill the lines from the first; with a city column the
        // city takes the line after them.
        orv::db::Row row(QLatin1String(l.table));
        // Resplit_Address returns exactly count pieces, so after the loop this stands at 4 when
        // there is a city, the index of the fifth column, and never runs past the array.
        int line = 0;
        for (const QString& p : *pieces) row.Set(QLatin1String(l.lines[line++]), p);
        if (l.city) row.Set(QLatin1String(l.lines[line]), rs[cityAt].Str().trimmed());
        // The key is bound as the value that was read, not as its text, and in the order of the
        // layout's where.
        QVariantList keyValues{rs[key1].Value};
        if (tds) keyValues << rs[key2].Value;
        row.Update_Any(c, QLatin1String(l.where), keyValues);
    }
    return unfit;
}

// ---------------------------------------------------------------- open bills

std::vector<Open_Bill> Read_Open_Bills(Connection& c, int company, const QString& partyType,
                                       const QString& partyCode, const QString& glCode) {
    Recordset rs(c);
    // A bill is a line linked to itself with a balance left; a line linked to another one is no
    // bill of its own. The party type is bound twice, once for the line and once for the GL code,
    // which must be meant for that type; a GL code without a setting counts as N. The company is
    // the one charged, TM_CHARGE_COMPANY, whereas the party ledger goes by TM_SRC_COMPANY.
    rs.Open(QStringLiteral(
                "SELECT T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_REFNO3, T.TM_AMOUNT_CONVERTED, T.TM_BALAMT, "
                "T.TM_DRCR_FLG, T.TM_BALDRCR_FLG, T.TM_TRXID, T.TM_SRNO, T.TM_GLCODE "
                "FROM ZB_FIN_TRXMAIN T JOIN ZB_GLMST G ON G.GM_GLCODE = T.TM_GLCODE "
                "WHERE T.TM_PARTYTYPE = ? AND T.TM_PARTYCODE = ? AND T.TM_BALAMT > 0 "
                "AND T.TM_FINALISED_FLG = 'Y' AND T.TM_BUDG_ACTUAL_FLG = 'A' "
                "AND T.TM_LINK_TRXID = T.TM_TRXID AND T.TM_LINK_SRNO = T.TM_SRNO "
                "AND T.TM_CHARGE_COMPANY = ? AND COALESCE(G.GM_PARTY_APPL, 'N') = ? AND T.TM_GLCODE = ? "
                "ORDER BY T.TM_DOCDATE, T.TM_TRXID, T.TM_SRNO"),
            {partyType, partyCode, company, partyType, glCode});
    std::vector<Open_Bill> bills;
    for (; !rs.Eof(); rs.MoveNext()) {
        Open_Bill b;
        b.trxType = rs["TM_TRXTYPE"].Str();
        b.docNo = rs["TM_DOCNO"].DocNo();
        b.docDate = rs["TM_DOCDATE"].DateTime();
        b.refDoc = rs["TM_REFNO3"].Str();
        b.amountPaise = rs["TM_AMOUNT_CONVERTED"].Paise();
        b.balancePaise = rs["TM_BALAMT"].Paise();
        b.lineSide = rs["TM_DRCR_FLG"].Str();
        // The balance has a side of its own, read separately from the line's, because the balance
        // itself is above 0 by the WHERE and shows no direction.
        b.balanceSide = rs["TM_BALDRCR_FLG"].Str();
        b.trxId = rs["TM_TRXID"].Lng();
        b.srNo = rs["TM_SRNO"].Int();
        b.glCode = rs["TM_GLCODE"].Str();
        bills.push_back(b);
    }
    return bills;
}

QString Link_Doc_No(const QString& trxType, orv::doc::Doc_No docNo) {
    return trxType + QLatin1Char('/') + orv::doc::Doc_No_Text(docNo);
}

// ---------------------------------------------------------------- supplier sheet

namespace {

const int Sheet_Width = 140;
// The blank at the end counts in the centring and in the rule below: 18 characters start at column
// (140 - 18) / 2 = 61 and are underlined by 18 dashes.
const QString Firm = QStringLiteral("Velmont & Company ");

// Puts a field at its column; a line already past the column sends the
// field to the next line at that column.
void At(orv::shell::Report_File& f, int column, const Coded_Text& text) {
    if (f.Column() > column) f.Print_Line();
    f.Tab(column);
    f.Print_Coded(text);
}

// Prints one row of the sheet and ends the line. An absent left or a null right prints nothing, so
// a call with neither would give a blank line. The left field starts at 8, so with the right one
// at 92 a text of more than 84 columns sends the right field to the next line.
void Two(orv::shell::Report_File& f, const std::optional<Coded_Text>& left, const QString& right, int rightColumn = 92) {
    if (left) At(f, 8, *left);
    if (!right.isNull()) At(f, rightColumn, right);
    f.Print_Line();
}

QString P(const QString& s) { return orv::shell::Printable_Text(s); }

} // namespace

void Write_Supplier_Sheet(const Supplier_Sheet& s, orv::shell::Report_File& f) {
    // Without a supplier code the whole body is left out, but the end of condensed print and the
    // form feed are still sent.
    if (!s.code.isEmpty()) {
        // (140 - L) / 2, a half to the even neighbour.
        const double half = static_cast<double>(Sheet_Width - Firm.size()) / 2.0;
        const int firmColumn = static_cast<int>(std::nearbyint(half));
        const QString rule40(40, QLatin1Char('='));
        f.Print_Line();
        f.Print_Coded_Line(g_PrnCondensedOn);
        // Bold stays on across the line break and is switched off behind the dashes, so the name
        // and its underline are both bold.
        At(f, firmColumn, g_PrnBoldOn + Firm);
        f.Print_Line();
        At(f, firmColumn, QString(Firm.size(), QLatin1Char('-')) + g_PrnBoldOff);
        f.Print_Line();
        At(f, 66, QStringLiteral("Supplier"));
        f.Print_Line();
        // The English locale keeps the month names the same on every machine. An invalid date
        // leaves the brackets empty.
        const QString when = s.enteredDate.isValid()
            ? QLocale(QLocale::English).toString(s.enteredDate, QStringLiteral("dd-MMM-yyyy hh:mm")) : QString();
        Two(f, QStringLiteral("Entered By & Date : ") + P(s.enteredBy) + QLatin1Char('[') + when + QLatin1Char(']'), {});
        Two(f, QString(Sheet_Width, QLatin1Char('-')), {});
        Two(f, QStringLiteral("Supplier          : ") + P(s.code), QStringLiteral("CST No         : ") + P(s.cst), 93);
        Two(f, QStringLiteral("Name              : ") + P(s.name), QStringLiteral("LST No         : ") + P(s.lst));
        Two(f, QStringLiteral("Active            : ") + (s.active ? QStringLiteral("Yes") : QStringLiteral("No")),
            QStringLiteral("Category       : ") + P(s.category));
        Two(f, QStringLiteral("Status            : ") + s.approvalCaption,
            QStringLiteral("Company Type   : ") + P(s.companyType));
        Two(f, {}, QStringLiteral("Phone No       : ") + P(s.phone));
        Two(f, QStringLiteral("Address           : "), QStringLiteral("Contact Person : ") + P(s.contactPerson));
        Two(f, QStringLiteral("Flat/Door         : ") + P(s.address[0]),
            QStringLiteral("Related Party  : ") + P(s.relatedParty));
        Two(f, QStringLiteral("Premise/ Building : ") + P(s.address[1]),
            QStringLiteral("Type           : ") + (s.companyStatus ? QStringLiteral("Company") : QStringLiteral("Other")));
        Two(f, QStringLiteral("Road/Street       : ") + P(s.address[2]), QStringLiteral("Team           : ") + P(s.team));
        Two(f, QStringLiteral("Area/Locality     : ") + P(s.address[3]),
            QStringLiteral("Location       : ") + P(s.location));
        Two(f, QStringLiteral("City/Town         : ") + P(s.address[4]), {});
        Two(f, QStringLiteral("State             : ") + P(s.state), {});
        Two(f, QStringLiteral("Pin               : ") + P(s.pin), {});
        f.Print_Line();
        Two(f, QStringLiteral("Service Tax       : ") + (s.serviceTax ? QStringLiteral("Required") : QStringLiteral("Not Required")),
            QStringLiteral("Witholding Tax  : ") + (s.tds ? QStringLiteral("Required") : QStringLiteral("Not Required")));
        Two(f, QStringLiteral("Registration No   : ") + P(s.serviceTaxNo), QStringLiteral("PAN GIR No      : ") + P(s.pan));
        Two(f, {}, QStringLiteral("TaxCode         : ") + P(s.taxCode) + QLatin1Char('(') + P(s.taxDesc) + QLatin1Char(')'));

        // The first entry decides: if it has no code, the heading and the whole list are left out.
        // The test for an empty list has to come first, as front on an empty vector is undefined.
        if (!s.sisters.empty() && !s.sisters.front().code.isEmpty()) {
            f.Print_Line();
            Two(f, g_PrnBoldOn + QStringLiteral("Sister Company(For Brokerage Payment) : ") + g_PrnBoldOff, {});
            Two(f, rule40, {});
            Two(f, QStringLiteral("Code"), QStringLiteral("Company Name"), 20);
            Two(f, rule40, {});
            for (const auto& sister : s.sisters) Two(f, P(sister.code), P(sister.name), 20);
        }
        f.Print_Line();
        // The same rule as for the sister companies, decided by the name of the first paper.
        if (!s.papers.empty() && !s.papers.front().name.isEmpty()) {
            Two(f, g_PrnBoldOn + QStringLiteral("Supportings Required : ") + g_PrnBoldOff, {});
            Two(f, rule40, {});
            Two(f, QStringLiteral("Description"), {});
            Two(f, rule40, {});
            for (size_t i = 0; i < s.papers.size(); ++i) {
                const auto& paper = s.papers[i];
                // Skipped papers keep their number: with the second of three inactive, the list
                // shows 1 and 3.
                if (paper.name.isEmpty() || !paper.active) continue;
                Two(f, QStringLiteral(" %1  ").arg(i + 1) + P(paper.name), {});
            }
        }
    }
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
}

} // namespace orv::parties

namespace orv::parties {

bool Is_Gstin_Form(const QString& gstin) {
    // Has to come first, because the tests below read fixed positions up to 14. Only the form is
    // tested; the last character is not worked out from the others.
    if (gstin.size() != 15) return false;
    // Plain character ranges, so digits and capitals of other scripts are refused, as are small
    // letters.
    const auto digit = [&](int i) { return gstin.at(i) >= QLatin1Char('0') && gstin.at(i) <= QLatin1Char('9'); };
    const auto capital = [&](int i) { return gstin.at(i) >= QLatin1Char('A') && gstin.at(i) <= QLatin1Char('Z'); };
    // In 27ABCDE1234F1Z5 the digits 27 stand at 0 and 1, ABCDE at 2 to 6, 1234 at 7 to 10 and F at
    // 11. Position 12 holds the 1, 13 the fixed Z and 14 the 5.
    for (int i : {0, 1, 7, 8, 9, 10})
        if (!digit(i)) return false;
    for (int i : {2, 3, 4, 5, 6, 11})
        if (!capital(i)) return false;
    if (!(capital(12) || (digit(12) && gstin.at(12) != QLatin1Char('0')))) return false;
    if (gstin.at(13) != QLatin1Char('Z')) return false;
    return capital(14) || digit(14);
}

// Blanks around a stored number would fail the length test of Is_Gstin_Form.
QString Copied_Gstin(const QString& stored) { return stored.trimmed(); }

// Puts the conditions of Is_Gstin_Form into words for the user, so a change to one calls for the
// same change to the other.
QString Gstin_Form_Text() {
    return QStringLiteral("A GSTIN has 15 characters: the state's two digits, the PAN (five capital letters, four "
                          "digits, a capital letter), a digit 1 to 9 or a capital letter, Z and a digit or capital "
                          "letter, as 27ABCDE1234F1Z5.");
}

} // namespace orv::parties
