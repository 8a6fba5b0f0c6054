/*
 * Writes a paged, fixed-width text report of vouchers, the claims under each voucher and the lines
 * of each claim. One query returns the vouchers with their claims, sorted so that a change of id
 * marks the start of a new block; a second query reads the lines of each claim. Page counts the
 * lines used, and a block announces its size through Check before it is printed, which keeps it
 * from being split over two pages. The main loop and Print_Claim_Lines share one Page, so the
 * count runs on between them.
 */
#include "expenses/reports/Conv_Bankwise.h"

#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "banking/reports/Book_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"

#include <QLocale>

namespace orv::expenses {

namespace {

// Holds references to the open file and the selection, so both must outlive it. number is the page
// to be printed next, lines the count used on the current page.
struct Page {
    orv::shell::Report_File& f;
    const Bankwise_Selection& s;
    int number = 1;
    int lines = 0;

    void At(int col, const QString& text) { orv::banking::book_text::At(f, col, text); }
    void Heading() {
        const QLocale en(QLocale::English);
        const QString ten(10, QLatin1Char(' '));
        f.Print_Line();
        f.Print_Coded_Line(g_PrnCondensedOn);
        f.Print_Line(QString(68, QLatin1Char(' ')) + QStringLiteral("Conveyance Vouchers"));
        const QString run = QStringLiteral("Run Date : ") + en.toString(Get_Server_Date(), QStringLiteral("dd-MMM-yyyy hh:mm"));
        f.Print(ten + QStringLiteral("Company : ") + s.companyName);
        // Subtracting the text's length makes it end at the same column whatever its size: a run
        // date of 28 characters starts at 118, a page text of 12 at 134.
        At(146 - static_cast<int>(run.size()), run);
        f.Print_Line();
        const QString page = QStringLiteral(" Page No : ") + QString::number(number);
        f.Print(ten + QStringLiteral("Bank    : ") + s.bankName);
        At(146 - static_cast<int>(page.size()), page);
        f.Print_Line();
        f.Print_Line(ten + QStringLiteral("Period From ") + en.toString(s.from, QStringLiteral("dd-MMM-yyyy")) +
                     QStringLiteral(" To ") + en.toString(s.to, QStringLiteral("dd-MMM-yyyy")));
        lines = 5;
        ++number;
    }
    void Check(int n) {
        // A block of n lines must fit within 65. With 60 used, 5 more still fit; 8 more start a
        // new page, whose count becomes 5 for the heading plus 8, that is 13.
        if (lines + n > 65) {
            f.Print_Coded_Line(g_PrnFormFeed);
            Heading();
        }
        lines += n;
    }
};

QString Date_Text(const QDate& d) { return QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy")); }

// An amount right-aligned in its field; a longer one is written whole.
QString Amount(qint64 paise, int width) { return orv::money::PaiseText(paise).rightJustified(width); }

void Print_Claim_Lines(orv::db::Connection& c, Page& p, qint64 claimId, qint64 trxId) {
    orv::shell::Report_File& f = p.f;
    // Five lines: a blank one, two rules and two heading lines. The number must stay in step with
    // what is printed below.
    p.Check(5);
    f.Print_Line();
    const QString rule = QString(9, QLatin1Char(' ')) + QString(136, QLatin1Char('-'));
    f.Print_Line(rule);
    f.Print_Line(QString(9, QLatin1Char(' ')) +
                 QStringLiteral("Date          Time  Time Party Visited                  From Location        To Location          Mode       Mileage   Rate     Amount"));
    f.Print_Line((QString(9, QLatin1Char(' ')) + QStringLiteral("               Out    In")).leftJustified(9 + 134));
    f.Print_Line(rule);
    orv::db::Recordset rs(c);
    // Just the lines with status F that this voucher paid are listed, so a claim paid by several
    // vouchers shows a different part under each.
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_CONV_CLAIMS_DETAILS WHERE CD_ID = ? AND CD_STATUS = 'F' AND CD_TRXMAIN_ID = ? "
                           "ORDER BY CD_DATE, CD_LINE_ID"),
            {claimId, trxId});
    auto time = [](const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString(); };
    for (; !rs.Eof(); rs.MoveNext()) {
        p.Check(1);
        p.At(10, Date_Text(rs["CD_DATE"].Date()));
        p.At(23, time(rs["CD_TIME_OUT"].DateTime()));
        p.At(29, time(rs["CD_TIME_IN"].DateTime()));
        p.At(35, rs["CD_PARTY_VISITED"].Str());
        p.At(66, rs["CD_FROM_LOC"].Str());
        p.At(87, rs["CD_TO_LOC"].Str());
        p.At(108, rs["CD_MODE"].Str());
        p.At(119, QStringLiteral(" ") + orv::money::PlainPaiseText(rs["CD_MILEAGE"].Paise()));
        p.At(127, Amount(rs["CD_RATE"].Paise(), 6));
        p.At(135, Amount(rs["CD_AMOUNT"].Paise(), 9));
        f.Print_Line();
    }
}

} // namespace

void Write_Conv_Bankwise(orv::db::Connection& c, const Bankwise_Selection& s, const QString& path) {
    Init_Printer_Codes();
    orv::shell::Report_File f(path);
    Page p{f, s};
    p.Heading();
    orv::db::Recordset rs(c);
    // The order by voucher and then claim is what the break tests in the loop rely on, as they
    // compare with the previous row alone. CJV vouchers are left out in upper or lower case.
    rs.Open(QStringLiteral(
                "SELECT h.CC_EMPCODE, h.CC_DATE_FROM, h.CC_DATE_TO, d.CD_ID, t.TM_TRXID, t.TM_TRXTYPE, t.TM_DOCDATE, "
                "t.TM_AMOUNT_CONVERTED, t.TM_STATUS, d.CD_DOCNO, h.CC_LOC, h.CC_TEAM, COALESCE(%1, 0) AS CD_AMOUNT "
                "FROM ZB_FIN_CONV_CLAIMS_DETAILS d JOIN ZB_FIN_CONV_CLAIMS h ON h.CC_ID = d.CD_ID "
                "JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = d.CD_TRXMAIN_ID "
                "WHERE t.TM_SRC_COMPANY = ? AND t.TM_BANK_CODE = ? AND t.TM_PERIOD >= ? AND t.TM_PERIOD <= ? "
                "AND UPPER(t.TM_TRXTYPE) <> 'CJV' AND t.TM_SRNO = 0 "
                "GROUP BY h.CC_EMPCODE, h.CC_DATE_FROM, h.CC_DATE_TO, d.CD_ID, t.TM_TRXID, t.TM_TRXTYPE, t.TM_DOCDATE, "
                "t.TM_AMOUNT_CONVERTED, t.TM_STATUS, d.CD_DOCNO, h.CC_LOC, h.CC_TEAM "
                "ORDER BY t.TM_TRXTYPE, t.TM_TRXID, d.CD_ID")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("d.CD_AMOUNT"))),
            {s.company, s.bankCode, s.from, s.to});
    qint64 lastTrx = -1, lastClaim = -1;
    bool first = true;
    const QString underscores(146, QLatin1Char('_'));
    const QString label = QString(9, QLatin1Char(' '));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 trx = rs["TM_TRXID"].Lng(), claim = rs["CD_ID"].Lng();
        if (trx != lastTrx) {
            if (!first) {
                p.Check(1);
                f.Print_Line();
            }
            first = false;
            p.Check(3);
            f.Print_Line(underscores);
            f.Print_Coded_Line(g_PrnBoldOn + QStringLiteral("Document  ") + rs["TM_TRXTYPE"].Str() + QStringLiteral(" / ") +
                         rs["CD_DOCNO"].Str() + QStringLiteral(" / ") + Date_Text(rs["TM_DOCDATE"].Date()) +
                         QStringLiteral(" Net Amount : ") + Amount(rs["TM_AMOUNT_CONVERTED"].Paise(), 13) +
                         (rs["TM_STATUS"].Str() == QLatin1String("R") ? QStringLiteral("Reversed") : QString()) + g_PrnBoldOff);
            f.Print_Line(underscores);
            lastTrx = trx;
            // Forgetting the claim forces its block to be printed again when it continues under
            // the next voucher: claim 7 closing voucher 100 and opening voucher 101 appears under
            // both.
            lastClaim = -1;
        }
        if (claim != lastClaim) {
            // Eight lines: a blank one and the seven that describe the claim. The table heading
            // reserves its own five afterwards, so it can move to the next page by itself.
            p.Check(8);
            f.Print_Line();
            const QString emp = rs["CC_EMPCODE"].Str();
            f.Print_Line(label + QStringLiteral("Report No  : ") + QString::number(claim));
            f.Print_Line(label + QStringLiteral("Date From  : ") + Date_Text(rs["CC_DATE_FROM"].Date()) + QStringLiteral("  To  ") +
                         Date_Text(rs["CC_DATE_TO"].Date()));
            f.Print_Line(label + QStringLiteral("Employee   : ") + emp + QStringLiteral(" ") + Get_Employee_Name(emp));
            f.Print_Line(label + QStringLiteral("Company    : ") + s.companyName.trimmed());
            f.Print_Line(label + QStringLiteral("Location   : ") + Get_Sundry_Desc(6, rs["CC_LOC"].Str()));
            f.Print_Line(label + QStringLiteral("Team       : ") + Get_Sundry_Desc(10, rs["CC_TEAM"].Str()));
            // The query has already summed to whole paise, so the value is read as an integer and
            // not through Paise().
            f.Print_Line(label + QStringLiteral("Net Amount : ") + orv::money::PaiseText(rs["CD_AMOUNT"].Lng()));
            Print_Claim_Lines(c, p, claim, trx);
            lastClaim = claim;
        }
    }
    // Printed even when no voucher matched, so an empty selection gives a heading and this line.
    f.Print_Line(QString(10, QLatin1Char(' ')) + QStringLiteral("****End of Report****"));
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    f.Close();
}

} // namespace orv::expenses
