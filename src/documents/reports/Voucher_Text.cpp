/*
 * Builds the pieces of text that printed vouchers have in common: positioned text, amounts, dates,
 * line details, the number lines and the outstanding amount. The print routines write straight
 * into the report file they are given, the others return a string, so a caller decides where it
 * goes. Bank names, supporting papers and the conditions of a bulk print come from the shared
 * application connection or are built for a query on it. Run_Print goes round a whole run and
 * turns its exceptions into a message.
 */
#include "documents/reports/Voucher_Text.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "schema/Schema.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>

void Print_At(orv::shell::Report_File& f, int column, const orv::shell::Coded_Text& text) {
    Go_To_Column(f, column);
    f.Print_Coded(text);
}

QString Amount_Text(qint64 paise) {
    return orv::money::PaiseText(paise);
}


QString Voucher_Date(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

QString Print_Stamp() {
    return orv::session::Business_Now().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString Line_Details(const QString& team, const QString& loc, const QString& emp, const QString& expType,
                     const QString& taxCode) {
    QStringList parts;
    // Team and location live in the same sundry master and are told apart by record type, 10 for a
    // team and 6 for a location; the tax code is printed as it is, without a lookup.
    if (!team.isEmpty()) parts << QStringLiteral("Team : ") + Get_Sundry_Desc(10, team);
    if (!loc.isEmpty()) parts << QStringLiteral("Loc : ") + Get_Sundry_Desc(6, loc);
    if (!emp.isEmpty()) parts << QStringLiteral("Employee : ") + Get_Employee_Name(emp);
    if (!expType.isEmpty()) parts << QStringLiteral("Exp Type : ") + Get_ExpType_Desc(expType);
    if (!taxCode.isEmpty()) parts << QStringLiteral("Tax Code : ") + taxCode;
    return parts.join(QStringLiteral(", "));
}

bool Run_Print(const std::function<void()>& run) {
    try {
        run();
        return true;
    } catch (const orv::db::DbError& e) {
        orv::ui::MsgBox(e.Description, orv::ui::vbCritical);
    } catch (const std::exception& e) {
        orv::ui::MsgBox(QString::fromUtf8(e.what()), orv::ui::vbCritical);
    }
    return false;
}

Bank_Branches Load_Bank_Branches() {
    Bank_Branches banks;
    orv::db::Recordset b(App_Conn());
    // The join leaves out an account whose bank has no master row, so a caller must expect a code
    // to be absent from the map.
    b.Open(QStringLiteral("SELECT BM_BANKNAME, BM_BRANCH, BA_BANKCODE FROM ZB_FIN_BANKMST, ZB_FIN_BANK_ACCOUNTS "
                          "WHERE BM_BANKID = BA_BANKID"));
    // When an account code comes back more than once, the first row read is kept.
    for (; !b.Eof(); b.MoveNext())
        if (!banks.contains(b["BA_BANKCODE"].Lng())) banks.insert(b["BA_BANKCODE"].Lng(), {b["BM_BANKNAME"].Str(), b["BM_BRANCH"].Str()});
    return banks;
}

void Print_Voucher_No_Lines(orv::shell::Report_File& f, const QString& label, const QString& trxType, qint64 docNo,
                            const QDate& docDate, const QString& enteredBy) {
    using orv::shell::Printable_Text;
    f.Print(QStringLiteral("   ") + label);
    Print_At(f, 25, Printable_Text(trxType.trimmed() + QLatin1Char('/') + QString::number(docNo) + QLatin1Char('/') +
                                   Voucher_Date(docDate)));
    // A reference that already reaches column 64 sends this bracket to a new line, by the rule of
    // Print_At.
    Print_At(f, 64, QStringLiteral("[ "));
    Print_At(f, 66, Printable_Text(enteredBy));
    Print_At(f, 72, QStringLiteral(" ]"));
    f.Print_Line();
    f.Print(QStringLiteral("   "));
    Print_At(f, 54, QStringLiteral("[ "));
    Print_At(f, 56, Print_Stamp());
    Print_At(f, 72, QStringLiteral(" ]"));
    f.Print_Line();
}

QString Outstanding_Line(qint64 paise) {
    QString text = QStringLiteral("   ( O/S Amount = ");
    if (paise > 0) return text + Amount_Text(paise) + QStringLiteral("  Dr )");
    // The sign is spelled out as Cr, so the amount is negated first: -150000 gives "1500.00  Cr",
    // without a minus.
    if (paise < 0) return text + Amount_Text(-paise) + QStringLiteral("  Cr )");
    return text + QStringLiteral("0.00 )");
}

QString Supporting_Names(qint64 trxId, const QString& supplierCode) {
    // The table does not exist in every database; asking first keeps the query below from failing
    // there.
    if (!orv::schema::TableExists(App_Conn(), QStringLiteral("ZB_TRX_SUPPORTING"))) return QString();
    orv::db::Recordset s(App_Conn());
    s.Open(QStringLiteral("SELECT SP_SUPPORTING_NAME FROM ZB_TRX_SUPPORTING, ZB_SUPLMST_SUPPORTING "
                          "WHERE TSP_SUPPORTING_ID = SP_SUPPORTING_ID AND TSP_SUPL_CODE = SP_SUPL_CODE "
                          "AND TSP_TRXID = ? AND TSP_SUPL_CODE = ?"),
           {trxId, supplierCode});
    QStringList names;
    for (; !s.Eof(); s.MoveNext()) names << s["SP_SUPPORTING_NAME"].Str();
    return names.join(QLatin1Char(','));
}

orv::db::Sql_Filter Bulk_Selection(int company, const QString& trxType, orv::doc::Doc_No docNoFrom,
                                   orv::doc::Doc_No docNoTo, const QDate& dateFrom, const QDate& dateTo) {
    orv::db::Sql_Filter w;
    w.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {company}));
    w.And(orv::db::Sql_Filter::Literal("t.TM_TRXTYPE = ?", {trxType}));
    // The upper bound is midnight of the day after dateTo, and excluded: for 31-03 it is "before
    // 01-04 00:00", so a document stamped 31-03 17:45 is still selected. With only one date given,
    // neither limits the selection.
    if (dateFrom.isValid() && dateTo.isValid())
        w.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?",
              {QDateTime(dateFrom, QTime(0, 0)), QDateTime(dateTo.addDays(1), QTime(0, 0))}));
    // docNoFrom alone decides whether the range applies, and docNoTo is read along with it, so a
    // caller who gives the first number must give the last one too.
    if (!docNoFrom.IsNull())
        w.And(orv::db::Sql_Filter::Literal("t.TM_DOCNO BETWEEN ? AND ?", {docNoFrom.value(), docNoTo.value()}));
    return w;
}
