/*
 * Prints a broker's bills as fixed-column text for a line printer. One query delivers the rows
 * sorted so that a bill's rows stand together, and Write_Bill_File passes the open recordset to
 * Write_Bill, which consumes one bill and leaves it on the next. The running printLine is shared
 * by reference between the header and the line writers and decides when the headings are repeated.
 * Amounts stay in whole paise until they are turned into text.
 */
#include "equity/reports/Bill_Print.h"

#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "platform/shell/Report_Text.h"

#include <QDateTime>

namespace orv::equity {

using orv::db::Recordset;
using orv::shell::Printable_Text;

namespace {

const QString Rule = QString(156, QLatin1Char('-'));
// The blanks in both heading lines match the column numbers used in Write_Bill_Line; moving a
// column means changing both places.
const QString Heads1 = QStringLiteral(
    "TrxType/Doc No      DocDate  Equity Group  Equity                             Contract  GLCode          Purchase "
    "                Sale                 Amount");
const QString Heads2 = QStringLiteral(
    "                                           Id/ Name                               Date              Qty          "
    " Rate     Qty           Rate");

// A value at a column: the line is filled with blanks up to it; a line
// already past it goes on on a new line at that column.
void At(orv::shell::Report_File& f, int column, const QString& text) {
    // A line that stands exactly at the column still fits and is not broken.
    if (f.Column() > column) f.Print_Line();
    f.Tab(column);
    f.Print(text);
}

QString Stamp(const QDateTime& t) { return t.toString(QStringLiteral("dd-MMM-yyyy HH:mm")); }
QString Day(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }

void Write_Bill_Header(orv::shell::Report_File& f, Recordset& rs, int& printLine) {
    At(f, 4, QStringLiteral("Company Name   : ") + Printable_Text(rs[QStringLiteral("CP_NAME")].Str()));
    f.Print_Line();
    At(f, 4, QStringLiteral("Bill No        : ") + Printable_Text(rs[QStringLiteral("TM_BILLNO")].Str()));
    At(f, 125, QStringLiteral("Entered By  : ") + Printable_Text(rs[QStringLiteral("TM_ENTERED_BY")].Str()));
    f.Print_Line();
    At(f, 4, QStringLiteral("Bill Date      : ") + Format_Sql_Date(rs[QStringLiteral("TM_BILLDATE")].Date()));
    At(f, 125, QStringLiteral("Entry On    : ") + Stamp(rs[QStringLiteral("TM_ENTRYDATE")].DateTime()));
    f.Print_Line();
    At(f, 4, QStringLiteral("Broker         : ") + Printable_Text(rs[QStringLiteral("Broker")].Str()));
    At(f, 125, QStringLiteral("Run Date    : ") + Stamp(orv::session::Business_Now()));
    f.Print_Line();
    // The four lines above and the five of Write_Column_Heads make 9, so the column heads must
    // follow each call for the count to hold.
    printLine = 9;
}

void Write_Column_Heads(orv::shell::Report_File& f) {
    At(f, 3, Rule);
    f.Print_Line();
    At(f, 3, Heads1);
    f.Print_Line();
    At(f, 3, Heads2);
    f.Print_Line();
    At(f, 3, Rule);
    f.Print_Line();
    f.Print_Line();
}

} // namespace

// Runs a query of its own on each call, so a bill costs one lookup for every line printed.
QString Get_Equity_Desc(qint64 equityId) {
    if (equityId == 0) return QString();
    Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral("SELECT EM_SHORTNAME, EM_ISIN_NO FROM ZB_EQUITYMST WHERE EM_ID = ?"), {equityId});
    if (rs.RecordCount() == 0) return QString();
    return rs["EM_SHORTNAME"].Str() + QStringLiteral("(ID=") + QString::number(equityId) + QStringLiteral(")(ISIN No=") +
           rs["EM_ISIN_NO"].Str() + QStringLiteral(")");
}

namespace {

// The broker's posted, unreversed bills the run picks, bill by bill, each
// bill's equity lines first and its broker line among them.
void Open_Bills(Recordset& rs, const Bill_Print_Run& run) {
    // Brought to the same form as UPPER(TRIM(...)) in the query, so neither case nor outer blanks
    // prevent a match.
    const QString typed = run.billNo.trimmed().toUpper();
    QString sql = QStringLiteral(
        "SELECT t.*, p.CP_NAME, s.SM_NAME AS Broker, UPPER(TRIM(t.TM_BILLNO)) AS Billno FROM ZB_FIN_TRXMAIN t"
        " JOIN ZB_COMPANYMST p ON p.CP_COMPANYID = t.TM_SRC_COMPANY"
        " JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = t.TM_PARTYCODE"
        " WHERE t.TM_PARTYTYPE = 'S' AND t.TM_PARTYCODE = ? AND UPPER(TRIM(t.TM_BILLNO)) LIKE ? ESCAPE '!'"
        " AND t.TM_REV_TRXID IS NULL AND t.TM_FINALISED_FLG = 'Y'");
    QVariantList values{run.broker, Like_Code_Or_All(typed)};
    // One date without the other is ignored. The last day is included in full: 1 to 31 March
    // becomes from 1 March 00:00 to before 1 April 00:00.
    if (run.from.isValid() && run.to.isValid()) {
        sql += QStringLiteral(" AND t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?");
        values << QDateTime(run.from, QTime(0, 0)) << QDateTime(run.to.addDays(1), QTime(0, 0));
    }
    // Write_Bill ends a bill where the number changes, so it relies on this order to keep a bill's
    // rows together. Rows without an equity sort after the others of their bill.
    sql += QStringLiteral(" ORDER BY t.TM_BILLDATE, UPPER(TRIM(t.TM_BILLNO)),"
                          " CASE WHEN t.TM_EQUITY_ID IS NULL THEN 1 ELSE 0 END, t.TM_EQUITY_ID, t.TM_SRNO");
    rs.Open(sql, values);
}

// One line of a bill, its equity's name wrapped onto lines of its own.
void Write_Bill_Line(orv::shell::Report_File& f, Recordset& rs, qint64 amount, int& printLine) {
    At(f, 3, rs[QStringLiteral("TM_TRXTYPE")].Str() + QStringLiteral("/") + QString::number(rs[QStringLiteral("TM_DOCNO")].Lng()));
    // Padded to the 11 characters of a full date, so an empty date takes up the same width.
    At(f, 19, Day(rs[QStringLiteral("TM_DOCDATE")].Date()).leftJustified(11));
    At(f, 32, Printable_Text(Get_Sundry_Desc(24, rs[QStringLiteral("TM_EQUITYGRP")].Str())));
    // The added full stop means the text is never empty, even where no equity is found. Pieces of
    // 30 starting at column 46 end before the contract date at 78.
    const QStringList pieces =
        Wrap_Text(Printable_Text(Get_Equity_Desc(rs[QStringLiteral("TM_EQUITY_ID")].Lng())) + QStringLiteral("."), 30);
    At(f, 46, pieces.value(0));
    At(f, 78, Day(rs[QStringLiteral("TM_EQCONTRACT_DATE")].Date()).leftJustified(11));
    At(f, 91, rs[QStringLiteral("TM_GLCODE")].Str());
    const bool sale = rs[QStringLiteral("TM_EQUITY_TRX")].Str() == QLatin1String("S");
    // The shares and the rate printed from the figures stored (none as 0).
    const auto figure = [&](const QString& column) { return rs[column].IsNull() ? QStringLiteral("0") : rs[column].Str(); };
    // A sale goes under the sale headings at 123 and 131; a row with any other flag goes under the
    // purchase headings at 99 and 108.
    At(f, sale ? 123 : 99, Format_Amount(figure(QStringLiteral("TM_QTY")), 7, QStringLiteral("0")));
    At(f, sale ? 131 : 108, Format_Amount(figure(QStringLiteral("TM_RATE")), 13, QStringLiteral("4")));
    At(f, 146, Format_Amount(orv::money::PaiseText(amount), 13, QStringLiteral("2")) + rs[QStringLiteral("TM_DRCR_FLG")].Str());
    f.Print_Line();
    ++printLine;
    for (int i = 1; i < pieces.size(); ++i) {
        At(f, 46, pieces[i]);
        f.Print_Line();
        // Continued lines count towards the page like the first one.
        ++printLine;
    }
}

// The bill's net amount, its broker line's, kept exactly (never as a double).
void Write_Net(orv::shell::Report_File& f, qint64 netPaise) {
    At(f, 3, Rule);
    f.Print_Line();
    At(f, 3, QStringLiteral("Net Amount"));
    // The sign is taken off first, because the remainder of a negative number is negative in C++.
    // So -12345 prints as 123.45 with C, and 5 as 0.05 with D; zero also gets D.
    const qint64 absNet = netPaise < 0 ? -netPaise : netPaise;
    const QString netText = QStringLiteral("%1.%2").arg(absNet / 100).arg(absNet % 100, 2, 10, QLatin1Char('0'));
    At(f, 146, netText.rightJustified(13) + (netPaise < 0 ? QStringLiteral("C") : QStringLiteral("D")));
    f.Print_Line();
    At(f, 3, Rule);
    f.Print_Line();
}

// One bill, from the row `rs` stands on to its last, headed again on a
// full page.
void Write_Bill(orv::shell::Report_File& f, Recordset& rs, int& printLine) {
    // The trimmed, upper-case number identifies the bill. On return rs stands on the first row of
    // the next bill or at the end, which is what moves the caller's loop on.
    const QString key = rs[QStringLiteral("Billno")].Str();
    qint64 netPaise = 0;
    Write_Bill_Header(f, rs, printLine);
    Write_Column_Heads(f);
    for (; !rs.Eof() && rs[QStringLiteral("Billno")].Str() == key; rs.MoveNext()) {
        // Tested before a line is begun, not within it: at 65 a line is still printed, and a name
        // in three pieces then takes the count to 68.
        if (printLine > 65) {
            Write_Bill_Header(f, rs, printLine);
            Write_Column_Heads(f);
        }
        const qint64 amount = rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise();
        // Serial 0 is the broker's row. It is not printed but goes into the net, a debit added and
        // a credit taken off.
        if (rs[QStringLiteral("TM_SRNO")].Int() == 0) {
            netPaise += rs[QStringLiteral("TM_DRCR_FLG")].Str() == QLatin1String("D") ? amount : -amount;
            continue;
        }
        Write_Bill_Line(f, rs, amount, printLine);
    }
    Write_Net(f, netPaise);
}

} // namespace

bool Write_Bill_File(const Bill_Print_Run& run, const QString& path) {
    Init_Printer_Codes();
    Recordset rs(orv::db::Shared());
    Open_Bills(rs, run);
    // Checked before the report file is opened, so a run without rows leaves nothing behind.
    if (rs.Eof()) return false;

    Init_Printer_Codes();
    orv::shell::Report_File f(path);
    f.Print_Coded_Line(QStringLiteral("   ") + g_PrnCondensedOn);
    int printLine = 0;
    // There is no MoveNext here, since Write_Bill reads at least the row it starts on and so the
    // loop ends.
    while (!rs.Eof()) {
        Write_Bill(f, rs, printLine);
        f.Print_Coded_Line(Coded_Text(QStringLiteral("   ")) + (run.pageBreak ? g_PrnFormFeed : Printer_Code()));
    }
    // The form feed comes either after each bill above or once here, never both, so the last page
    // is not followed by an extra empty one.
    f.Print_Coded_Line(g_PrnCondensedOff + (run.pageBreak ? Printer_Code() : g_PrnFormFeed));
    f.Close();
    return true;
}

} // namespace orv::equity
