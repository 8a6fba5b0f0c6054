/*
 * Writes the conveyance statement of one voucher, either as a summary by employee and claim dates
 * or as single lines with employee totals and a grand total. Write_Conv_Statement runs the query
 * for the chosen form, while Writer looks after the page layout, the line count and the heading
 * with the voucher's data. Amounts are added up in whole paise and turned into text just for
 * printing, so the totals carry no rounding error. The result tells the caller whether the voucher
 * had lines; the file is written in both cases.
 */
#include "expenses/reports/Conv_Statement.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "banking/reports/Book_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"

#include <QLocale>
#include <cmath>

namespace orv::expenses {

namespace {

// The trailing blank is part of the size used for centring and for the underline of dashes.
const QString kFirm = QStringLiteral("Velmont & Company ");

// Half to the even neighbour, as the report's centring wants.
int Half_Even(int twice) { return static_cast<int>(std::nearbyint(twice / 2.0)); }

// The default width of 9 matches the nine dashes that Rules draws above and below a total.
QString Amount(qint64 paise, int width = 9) { return orv::money::PaiseText(paise).rightJustified(width); }

// width leaves out the margin of three blanks that Heading puts before its lines. The creator must
// pass width and summary as a matching pair, since the columns are laid out for 78 or 143.
struct Writer {
    orv::shell::Report_File& f;
    int width;
    bool summary;
    int page = 1;
    int lines = 0;

    void At(int col, const QString& text) { orv::banking::book_text::At(f, col, text); }
    void Heading(orv::db::Connection& c, qint64 trxId) {
        const QString blanks3(3, QLatin1Char(' '));
        f.Print_Coded_Line(summary ? Printer_Code() : g_PrnCondensedOn);
        // Half the spare width goes to the left, and a half blank goes to the even neighbour: the
        // 18 characters in a width of 143 leave 125, half of which is 62.5, so 62 blanks; in 78
        // they leave 60, so 30.
        const int k = Half_Even(width - static_cast<int>(kFirm.size()));
        f.Print_Coded_Line(blanks3 + QString(k, QLatin1Char(' ')) + g_PrnBoldOn + kFirm);
        f.Print_Coded_Line(blanks3 + QString(k, QLatin1Char(' ')) + QString(kFirm.size(), QLatin1Char('-')) + g_PrnBoldOff);
        const QString title = summary ? QStringLiteral("Employeewise Conveyance Reimbursement Summary")
                                      : QStringLiteral("Employeewise Conveyance Reimbursement Details");
        f.Print_Line(blanks3 + QString(Half_Even(width - static_cast<int>(title.size())), QLatin1Char(' ')) + title);
        f.Print_Line();
        const QString run = QStringLiteral("Run Date : ") +
                            QLocale(QLocale::English).toString(Get_Server_Date(), QStringLiteral("dd-MMM-yyyy HH:mm"));
        f.Print(blanks3);
        At(width + 3 - static_cast<int>(run.size()), run);
        f.Print_Line();
        const QString pageText = QStringLiteral(" Page No : ") + QString::number(page);
        f.Print(blanks3);
        At(width + 3 - static_cast<int>(pageText.size()), pageText);
        f.Print_Line();
        const QString rule = blanks3 + QString(width, QLatin1Char('-'));
        f.Print_Line(rule);
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN "
                               "WHERE TM_TRXID = ? AND TM_SRNO = 0"),
                {trxId});
        // A voucher without a TM_SRNO 0 row leaves this part out; the rest of the heading is still
        // printed.
        if (!rs.Eof()) {
            f.Print_Line(blanks3 + QStringLiteral("Trx Type    Doc No      Doc Date        Net Amount"));
            f.Print(blanks3 + rs["TM_TRXTYPE"].Str());
            At(15, QStringLiteral(" ") + rs["TM_DOCNO"].Str() + QStringLiteral(" "));
            At(28, QLocale(QLocale::English).toString(rs["TM_DOCDATE"].Date(), QStringLiteral("dd-MMM-yyyy")));
            At(42, Amount(rs["TM_AMOUNT_CONVERTED"].Paise(), 10));
            f.Print_Line();
        }
        f.Print_Line(rule);
        if (summary) {
            f.Print_Line(blanks3 + QStringLiteral("Emp    Employee Name                               Amount      Paid Signature"));
            f.Print_Line(blanks3 + QStringLiteral("Code                                                (Rs.)    Amount          "));
        } else {
            f.Print_Line(blanks3 + QStringLiteral("Employee Code").leftJustified(141));
            f.Print_Line(blanks3 + QStringLiteral("Loc  Team From Date  To Date    Time  Time  Party Visited                  "
                                                  "From Location        To Location          Mode    Amount      Paid"));
            f.Print_Line(blanks3 + QStringLiteral("                                 Out   In                              "
                                                  "                                                       (Rs.)    Amount"));
        }
        f.Print_Line(rule);
        f.Print_Line();
        // The details have three lines of column headings against the summary's two, hence one
        // more.
        lines = summary ? 16 : 17;
        ++page;
    }
    // Takes the connection and the voucher id because a new page reads the voucher again for its
    // heading. Up to 65 lines fit: 62 used plus 3 stays on the page, 62 plus 4 starts a new one.
    void Check(orv::db::Connection& c, qint64 trxId, int n) {
        if (lines + n < 66) {
            lines += n;
            return;
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        Heading(c, trxId);
    }
    void Rules(int a, int b) {
        At(a, QString(9, QLatin1Char('-')));
        At(b, QString(9, QLatin1Char('-')));
        f.Print_Line();
    }
    // A total between two rules: its label, then the amount and the paid
    // amount under their columns.
    void Total(int labelCol, const QString& label, int a, int b, qint64 amount, qint64 paid) {
        Rules(a, b);
        At(labelCol, label);
        At(a, Amount(amount));
        At(b, Amount(paid));
        f.Print_Line();
        Rules(a, b);
    }
};

} // namespace

bool Write_Conv_Statement(orv::db::Connection& c, qint64 trxId, bool summary, const QString& path) {
    Init_Printer_Codes();
    orv::shell::Report_File f(path);
    Writer w{f, summary ? 78 : 143, summary};
    w.Heading(c, trxId);
    bool any = false;
    if (summary) {
        orv::db::Recordset rs(c);
        // Lines are summed by employee and claim dates, so an employee's claims with the same
        // dates merge into one line while different dates give separate lines. The LEFT JOIN keeps
        // the amounts of an employee who is missing from ZB_EMPMST in the total.
        rs.Open(QStringLiteral(
                    "SELECT c.CC_EMPCODE, e.EM_NAME, c.CC_DATE_FROM, c.CC_DATE_TO, COALESCE(%1, 0) AS AMT, "
                    "COALESCE(%2, 0) AS PAID FROM ZB_FIN_CONV_CLAIMS_DETAILS d "
                    "JOIN ZB_FIN_CONV_CLAIMS c ON c.CC_ID = d.CD_ID LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = c.CC_EMPCODE "
                    "WHERE d.CD_TRXMAIN_ID = ? GROUP BY c.CC_EMPCODE, e.EM_NAME, c.CC_DATE_FROM, c.CC_DATE_TO "
                    "ORDER BY c.CC_EMPCODE, c.CC_DATE_FROM")
                    .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("d.CD_AMOUNT")),
                         orv::money::Sum_Paise_Sql(c, QStringLiteral("d.CD_PAID_AMOUNT"))),
                {trxId});
        // Taken before the loop, since the recordset is at its end afterwards in either case.
        any = !rs.Eof();
        qint64 amt = 0, paid = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            w.Check(c, trxId, 2);
            w.At(4, rs["CC_EMPCODE"].Str());
            w.At(11, rs["EM_NAME"].Str().left(40));
            w.At(52, Amount(rs["AMT"].Lng()));
            w.At(62, Amount(rs["PAID"].Lng()));
            f.Print_Line();
            f.Print_Line();
            amt += rs["AMT"].Lng();
            paid += rs["PAID"].Lng();
        }
        if (any) {
            w.Check(c, trxId, 3);
            w.Total(11, QStringLiteral("Total"), 52, 62, amt, paid);
        }
    } else {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral(
                    "SELECT c.CC_EMPCODE, e.EM_NAME, c.CC_LOC, c.CC_TEAM, c.CC_DATE_FROM, c.CC_DATE_TO, d.CD_TIME_OUT, "
                    "d.CD_TIME_IN, d.CD_PARTY_VISITED, d.CD_FROM_LOC, d.CD_TO_LOC, d.CD_MODE, d.CD_AMOUNT, d.CD_PAID_AMOUNT "
                    "FROM ZB_FIN_CONV_CLAIMS_DETAILS d JOIN ZB_FIN_CONV_CLAIMS c ON c.CC_ID = d.CD_ID "
                    "JOIN ZB_EMPMST e ON e.EM_EMP_CODE = c.CC_EMPCODE WHERE d.CD_TRXMAIN_ID = ? "
                    "ORDER BY c.CC_EMPCODE, d.CD_DATE, d.CD_LINE_ID"),
                {trxId});
        any = !rs.Eof();
        qint64 empAmt = 0, empPaid = 0, amt = 0, paid = 0;
        QString last;
        bool first = true;
        auto empTotal = [&] {
            w.Total(100, QStringLiteral("Total"), 126, 136, empAmt, empPaid);
            f.Print_Line();
        };
        const QLocale en(QLocale::English);
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString emp = rs["CC_EMPCODE"].Str();
            // first is needed beside the comparison: an empty employee code would equal the empty
            // initial value of last, and its name would not be printed.
            if (first || emp != last) {
                w.Check(c, trxId, 2);
                if (!first) {
                    // Four lines for the finished employee's total: rule, total, rule and a blank.
                    // It has to be printed before the sums are reset and before the new name.
                    w.Check(c, trxId, 4);
                    empTotal();
                    empAmt = empPaid = 0;
                }
                w.At(4, emp + QStringLiteral("  :  ") + rs["EM_NAME"].Str());
                first = false;
                last = emp;
            } else {
                w.Check(c, trxId, 1);
            }
            auto time = [](const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString(); };
            w.At(4, rs["CC_LOC"].Str());
            w.At(9, rs["CC_TEAM"].Str());
            w.At(13, en.toString(rs["CC_DATE_FROM"].Date(), QStringLiteral("dd-MM-yyyy")));
            w.At(25, en.toString(rs["CC_DATE_TO"].Date(), QStringLiteral("dd-MM-yyyy")));
            w.At(36, time(rs["CD_TIME_OUT"].DateTime()));
            w.At(42, time(rs["CD_TIME_IN"].DateTime()));
            w.At(48, rs["CD_PARTY_VISITED"].Str());
            w.At(79, rs["CD_FROM_LOC"].Str());
            w.At(100, rs["CD_TO_LOC"].Str());
            w.At(121, rs["CD_MODE"].Str());
            w.At(126, Amount(rs["CD_AMOUNT"].Paise()));
            w.At(136, Amount(rs["CD_PAID_AMOUNT"].Paise()));
            f.Print_Line();
            // Added after the break test, so an employee's first line does not land in the
            // previous employee's total. Lines of 100 and 200 paise for one employee and 50 for
            // the next give totals of 300 and 50 and a grand total of 350.
            empAmt += rs["CD_AMOUNT"].Paise();
            empPaid += rs["CD_PAID_AMOUNT"].Paise();
            amt += rs["CD_AMOUNT"].Paise();
            paid += rs["CD_PAID_AMOUNT"].Paise();
        }
        if (any) {
            // Seven lines: four for the last employee's total, which no change of employee
            // triggers, and three for the grand total.
            w.Check(c, trxId, 7);
            empTotal();
            w.Total(100, QStringLiteral("Grand Total"), 126, 136, amt, paid);
        }
    }
    f.Print_Coded_Line(g_PrnFormFeed);
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Close();
    return any;
}

} // namespace orv::expenses
