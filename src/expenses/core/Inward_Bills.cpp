/*
 * Keeps every change, delete and booking of a row in ZB_INWARD_BILLS conditional on that row being
 * neither booked nor rejected. A correction or delete first locks the row and reads its state
 * through Refusal_Of, then repeats the same condition (kFree) in its own WHERE and checks that
 * exactly one row was hit. The overloads without a connection open a transaction on the shared
 * connection, call the overload that takes one, and commit. The overloads with a connection leave
 * the commit to their caller. Refusals are thrown as Voucher_Refusal, so control leaves before any
 * commit is reached.
 */
#include "expenses/core/Inward_Bills.h"

#include "app/Session_State.h"
#include "banking/core/Voucher_Save.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>

namespace orv::expenses {

using orv::db::Row;
using orv::vouchers::Voucher_Refusal;

namespace {

const QString kTable = QStringLiteral("ZB_INWARD_BILLS");

// Only a bill neither booked nor rejected may change.
const QString kFree = QStringLiteral("IB_INWARD_NO = ? AND IB_TRXMAIN_ID IS NULL AND COALESCE(IB_REJECT_YN, 'N') <> 'Y'");

QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QDate()); }

QVariant Text_Or_Null(const QString& s) { return s.isEmpty() ? QVariant(QString()) : QVariant(s); }

// Fills the columns an insert and a correction have in common; the inward number, the user stamps
// and the rejection columns differ between the two and are set by the callers. The company is
// tested for presence, not for its value, so a picked company 0 is stored as 0 and only an
// unpicked one as null.
void Set_Entry(Row& r, const Inward_Bill& b) {
    r.Set({{"IB_INWARD_DATE", Date_Or_Null(b.inwardDate)}, {"IB_PARTY_TYPE", b.partyType}, {"IB_PARTY_CODE", b.partyCode},
           {"IB_BILL_NO", b.billNo}, {"IB_BILL_DATE", Date_Or_Null(b.billDate)},
           {"IB_BILL_AMOUNT", orv::money::DbAmount(b.amountPaise)}, {"IB_BILL_PERIOD_FROM", Date_Or_Null(b.periodFrom)},
           {"IB_BILL_PERIOD_TO", Date_Or_Null(b.periodTo)},
           {"IB_COMPANY", b.company ? QVariant(*b.company) : QVariant()}, {"IB_LOCATION", Text_Or_Null(b.location)},
           {"IB_HOME_STATE", Text_Or_Null(b.homeState)}, {"IB_PARTY_STATE", Text_Or_Null(b.partyState)}});
}

// Checks in a fixed order: missing, then booked, then rejected, so a row that is both booked and
// rejected gets the voucher message. With `lock` the row stays locked until the caller's
// transaction ends, which is what keeps the answer true up to the caller's write.
std::optional<QString> Refusal_Of(orv::db::Connection& c, qint64 inwardNo, bool lock) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT IB_TRXMAIN_ID, IB_REJECT_YN FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?") +
                (lock ? c.ForUpdate() : QString()),
            {inwardNo});
    // Must come before the column reads below, which need a current row.
    if (rs.RecordCount() == 0) return QStringLiteral("Inward %1 is not in the register").arg(inwardNo);
    if (!rs["IB_TRXMAIN_ID"].IsNull()) return QStringLiteral("Expense Voucher is already made,cannot UPDATE/DELETE");
    if (rs["IB_REJECT_YN"].Str() == QLatin1String("Y")) return QStringLiteral("Record already Rejected,cannot UPDATE/DELETE");
    return std::nullopt;
}

// The edit refusal read again under a lock inside the caller's transaction.
void Lock_Free(orv::db::Connection& c, qint64 inwardNo) {
    if (auto refusal = Refusal_Of(c, inwardNo, true)) throw Voucher_Refusal(*refusal, orv::ui::vbCritical);
}

} // namespace

// Takes no lock itself, so two callers may read the same number; it is only reserved when the
// caller holds the table's write lock, as Insert_Inward_Bill does.
qint64 Next_Inward_No(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(IB_INWARD_NO) AS LAST_NO FROM ZB_INWARD_BILLS"));
    // MAX over an empty table still returns one row, holding null, so it is the null test that
    // leads to number 1. With 57 as the highest number the result is 58.
    return (rs.RecordCount() && !rs["LAST_NO"].IsNull() ? rs["LAST_NO"].Lng() : 0) + 1;
}

// An unlocked reading for the moment of asking; the write itself asks again through Lock_Free.
std::optional<QString> Inward_Edit_Refusal(orv::db::Connection& c, qint64 inwardNo) {
    return Refusal_Of(c, inwardNo, false);
}

std::optional<qint64> Find_Duplicate_Bill(orv::db::Connection& c, const QString& partyCode, const QString& billNo,
                                          const QDate& billDate) {
    // The same day whatever time the stored date carries; no date, no match.
    const orv::db::Sql_Filter day = orv::db::On_Day(QStringLiteral("IB_BILL_DATE"), billDate);
    orv::db::Recordset rs(c);
    // Rejected and booked bills count as duplicates too, and of several matches the lowest inward
    // number is returned. The day filter's values go last because its placeholders follow the
    // party and bill number in the SQL.
    rs.Open(QStringLiteral("SELECT IB_INWARD_NO FROM ZB_INWARD_BILLS WHERE IB_PARTY_CODE = ? AND IB_BILL_NO = ?") +
                day.Sql() + QStringLiteral(" ORDER BY IB_INWARD_NO"),
            QVariantList{partyCode, billNo} + day.Values());
    if (rs.RecordCount() == 0) return std::nullopt;
    return rs["IB_INWARD_NO"].Lng();
}

QString Duplicate_Bill_Message(qint64 inwardNo) {
    return QStringLiteral("Duplicate Bill.\nThis Bill already entered in INWARD NO ") + QString::number(inwardNo);
}

qint64 Insert_Inward_Bill(const Inward_Bill& b) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const qint64 no = Insert_Inward_Bill(c, b);
    trx.Commit();
    return no;
}

qint64 Insert_Inward_Bill(orv::db::Connection& c, const Inward_Bill& b) {
    // The table's highest number, read under the table's write lock (a
    // second user waits here until this insert commits).
    c.LockTableForWrite(kTable);
    const qint64 no = Next_Inward_No(c);
    Row r(kTable);
    r.Set({{"IB_INWARD_NO", no}, {"IB_ENTERED_BY", g_UserShortName}, {"IB_ENTERED_DATE", c.ServerNow()}});
    Set_Entry(r, b);
    r.Insert(c);
    return no;
}

void Update_Inward_Bill(const Inward_Bill& b) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    Update_Inward_Bill(c, b);
    trx.Commit();
}

// The lock comes first, so the specific refusal is thrown before anything is written.
void Update_Inward_Bill(orv::db::Connection& c, const Inward_Bill& b) {
    Lock_Free(c, b.inwardNo);
    const QDateTime now = c.ServerNow();
    Row r(kTable);
    Set_Entry(r, b);
    // kFree tests the stored flag, not the new one, so a row being set to 'Y' here still matches.
    // Once that is committed the bill is refused to every later correction, including one that
    // would clear the rejection.
    r.Set({{"IB_UPDATE_BY", g_UserShortName}, {"IB_UPDATE_DATE", now},
           {"IB_REJECT_YN", b.reject ? QStringLiteral("Y") : QStringLiteral("N")},
           {"IB_REJECT_BY", b.reject ? QVariant(g_UserShortName) : QVariant(QString())}, {"IB_REJECT_DATE", now},
           {"IB_REJECT_REASON", Text_Or_Null(b.rejectReason)},
           {"IB_REJECTION_DUE", Date_Or_Null(b.revisedBillDate)}});
    if (r.Update_Any(c, kFree, {b.inwardNo}) != 1)
        throw Voucher_Refusal(QStringLiteral("Expense Voucher is already made,cannot UPDATE/DELETE"), orv::ui::vbCritical);
}

void Delete_Inward_Bill(orv::db::Connection& c, qint64 inwardNo) {
    Lock_Free(c, inwardNo);
    if (c.Execute(QStringLiteral("DELETE FROM ZB_INWARD_BILLS WHERE ") + kFree, {inwardNo}) != 1)
        throw Voucher_Refusal(QStringLiteral("Expense Voucher is already made,cannot UPDATE/DELETE"), orv::ui::vbCritical);
}

void Delete_Inward_Bill(qint64 inwardNo) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    Delete_Inward_Bill(c, inwardNo);
    trx.Commit();
}

QString Inward_Not_Free_Message() { return QStringLiteral("Inward bill is no longer free"); }

// Tests and takes the bill in a single UPDATE, without reading it first. When two documents want
// the same bill, the second finds IB_TRXMAIN_ID filled and changes no row.
void Book_Inward_Bill(orv::db::Connection& c, qint64 inwardNo, qint64 trxId, int company, const QString& partyType,
                      const QString& partyCode, const QString& reference, const QDate& docDate) {
    const long changed = Row(kTable)
                             .Set({{"IB_TRXMAIN_ID", trxId}, {"IB_EPV_REF", reference}, {"IB_EPV_DATE", docDate}})
                             .Update_Any(c, kFree + QStringLiteral(" AND IB_COMPANY = ? AND IB_PARTY_TYPE = ? "
                                                                   "AND IB_PARTY_CODE = ?"),
                                         {inwardNo, company, partyType, partyCode});
    // Zero rows can mean booked, rejected, absent, or of another company or party; the one message
    // covers them all.
    if (changed != 1) throw Voucher_Refusal(Inward_Not_Free_Message(), orv::ui::vbExclamation);
}

// Finds the bill by the document that holds it, not by its inward number, and clears the three
// columns Book_Inward_Bill sets. The row count is not checked, because a document without an
// inward bill is a normal case.
void Release_Inward_Bill(orv::db::Connection& c, qint64 trxId) {
    Row(QStringLiteral("ZB_INWARD_BILLS"))
        .Set({{"IB_TRXMAIN_ID", QVariant()}, {"IB_EPV_REF", QVariant()}, {"IB_EPV_DATE", QVariant()}})
        .Update_Any(c, QStringLiteral("IB_TRXMAIN_ID = ?"), {trxId});
}

} // namespace orv::expenses
