/*
 * Carries a held bill through its states: rewritten while it has no journal, confirmed to 'F' with
 * one, or cancelled to 'C' directly or by reversing that journal. Held_Bill_Kind supplies the
 * table and column names, so the same code can serve several bill tables. A confirmation is an
 * object: its constructor locks and checks the bill, Number() takes the journal's number, the
 * caller writes the journal rows under trxId, and Finish() marks the bill, posts and commits.
 * Confirming and cancelling use conditional updates whose row count must be 1, which is how
 * another user's change is noticed.
 */
#include "expenses/core/Held_Bills.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "documents/core/Jv_Doc.h"
#include "expenses/core/Inward_Bills.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Row.h"
#include "tax/core/Gst_Items.h"

namespace orv::expenses {

using orv::db::Row;

namespace {
constexpr long Err_No_Barrel = -2147221504;  // Get_Next_Doc_No: no barrel for the year

// The bill still held: on hold without a journal.
QString Held(const Held_Bill_Kind& k) {
    // Has one placeholder, the bill's id, and serves as the WHERE of updates, so testing and
    // changing the bill is one statement.
    return k.Col("ID") + QStringLiteral(" = ? AND ") + k.Col("STATUS") + QStringLiteral(" = 'H' AND ") +
           k.Col("TRXID_MAIN") + QStringLiteral(" IS NULL");
}
} // namespace

QString Held_Bill_Status_Text(const QString& status) {
    if (status == QLatin1String("H")) return QStringLiteral("Hold");
    if (status == QLatin1String("F")) return QStringLiteral("Confirm");
    return QStringLiteral("Cancel");
}

// Gives the lowest id when several match and 0 when none does. Cancelled bills are skipped, so
// their number can be entered again. The trimming matches how Insert_New_Bill stores the number.
qint64 Find_Open_Bill(orv::db::Connection& c, const Held_Bill_Kind& k, const QVariant& key, const QString& billNo) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT %1 AS BILL_ID FROM %2 WHERE %3 = ? AND %4 = ? AND %5 <> 'C' ORDER BY %1")
                .arg(k.Col("ID"), k.header, k.openKey, k.Col("BILL_NO"), k.Col("STATUS")),
            {key, billNo.trimmed()});
    return rs.RecordCount() ? rs["BILL_ID"].Lng() : 0;
}

qint64 Insert_New_Bill(orv::db::Connection& c, const Held_Bill_Kind& k, Row& r, const QString& authority,
                       const QVariant& key, const QString& billNo) {
    // The lock spans the duplicate check and the new id. Without it two users could both read a
    // highest id of 41 and both insert 42. An empty table gives a null maximum and so id 1.
    c.LockTableForWrite(k.header);
    // Another user may have saved this bill since the form looked.
    if (const qint64 existing = Find_Open_Bill(c, k, key, billNo))
        throw Held_Bill_Refusal(QStringLiteral("Bill already exists"), existing);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(%1) AS LAST_ID FROM %2").arg(k.Col("ID"), k.header));
    const qint64 id = (rs.RecordCount() && !rs["LAST_ID"].IsNull() ? rs["LAST_ID"].Lng() : 0) + 1;
    r.Set(k.Col("ID"), id)
        .Set(k.Col("AUTHORITY"), authority)
        .Set(k.Col("BILL_NO"), billNo.trimmed())
        .Set(k.openKey, key)
        .Set(k.Col("ENTERED_BY"), g_UserShortName)
        .Set(k.Col("ENTERED_DATE"), c.ServerNow());
    r.Insert(c);
    return id;
}

void Rewrite_Bill(orv::db::Connection& c, const Held_Bill_Kind& k, const Row& r, qint64 id) {
    // A bill confirmed (or, held only, cancelled) meanwhile keeps what it has.
    const QString where = k.rewriteHeldOnly ? Held(k) : k.Col("ID") + QStringLiteral(" = ? AND ") +
                                                          k.Col("TRXID_MAIN") + QStringLiteral(" IS NULL");
    // The header is updated first, so a refused bill loses none of its lines. The lines are only
    // deleted here; the caller must insert the new ones in the same transaction.
    if (r.Update_Any(c, where, {id}) != 1) throw Held_Bill_Refusal(k.notHeld);
    for (const auto& [table, column] : k.lines)
        c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, column), {id});
}

QString No_Bill_Journal_Type_Message() { return QStringLiteral("Transaction Type Of Computer Generated JV Not Defined"); }

std::optional<orv::doc::Doc_No> Next_Bill_Journal_No(const QString& year, int company, const QString& trxType) {
    // The barrel row is locked by its own read until the journal commits.
    try {
        return Get_Next_Doc_No(year, orv::doc::Company_Id(company), trxType);
    } catch (const orv::db::DbError& e) {
        // Only a missing barrel becomes nullopt, which Number() turns into a message naming the
        // year; any other database error still goes up as DbError.
        if (e.Number != Err_No_Barrel) throw;
    }
    return std::nullopt;
}

QString No_Bill_Journal_Barrel_Message(const QString& year) {
    return QStringLiteral("Document Barrel For Computer Generated JV For Year ") + year + QStringLiteral(" Not Defined");
}

orv::jv::Jv_Reversal_Run Bill_Reversal_Run(const Bill_Run& run) {
    orv::jv::Jv_Reversal_Run r;
    r.year = run.year;
    r.period = run.period;
    r.suplNo = run.suplNo;
    r.periodStart = run.periodStart;
    r.periodEnd = run.periodEnd;
    r.docDate = run.docDate;
    r.narration = QStringLiteral("Reversal of Bank Voucher ");
    r.jvTrx = 11;
    return r;
}

Held_Bill_Confirmation::Held_Bill_Confirmation(const Held_Bill_Kind& k, qint64 id, const QString& select,
                                               const QString& companyColumn)
    : kind(k), billId(id), c(orv::db::Shared()), trxId(Get_Next_Trx_Id()), trx_(c), bill(c) {
    // The select must take the bill id as its one placeholder, end where the lock clause can
    // follow, and return the status, journal, company, inward number and authority columns read by
    // this class. A throw from here destroys the members already built, trx_ among them, so the
    // transaction ends uncommitted.
    bill.Open(select + c.ForUpdate(), {billId});
    if (bill.RecordCount() == 0 || bill[k.Col("STATUS")].Str() != QLatin1String("H") ||
        !bill[k.Col("TRXID_MAIN")].IsNull())
        throw Held_Bill_Refusal(k.notHeld);
    company = bill[companyColumn].Int();
    trxType = Generated_Jv_Type(c, company);
    if (trxType.isEmpty()) throw Held_Bill_Refusal(No_Bill_Journal_Type_Message());
    now = c.ServerNow();
    user = g_UserShortName.trimmed();
}

orv::doc::Doc_No Held_Bill_Confirmation::Number(const QString& year) const {
    const std::optional<orv::doc::Doc_No> next = Next_Bill_Journal_No(year, company, trxType);
    if (!next) throw Held_Bill_Refusal(No_Bill_Journal_Barrel_Message(year));
    return *next;
}

orv::doc::Trx_Id Held_Bill_Confirmation::Finish(const Bill_Run& run, orv::doc::Doc_No docNo) {
    Row h(kind.header);
    h.Set(kind.Col("TRXID_MAIN"), trxId)
        .Set(kind.Col("CONFIRMED_BY"), user)
        .Set(kind.Col("CONFIRMED_DATE"), now)
        .Set(kind.Col("STATUS"), QStringLiteral("F"));
    if (kind.periodMain) h.Set(kind.Col("PERIOD_MAIN"), run.period);
    if (h.Update_Any(c, Held(kind), {billId}) != 1) throw Held_Bill_Refusal(kind.notHeld);
    if (!bill[kind.Col("INWARD_NO")].IsNull())
        Book_Inward_Bill(c, bill[kind.Col("INWARD_NO")].Lng(), trxId.value(), company, QStringLiteral("S"),
                         bill[kind.Col("AUTHORITY")].Str(),
                         trxType + QLatin1Char('/') + orv::doc::Doc_No_Text(docNo), run.docDate);
    // Needs the journal's rows to be in place, as Finish() inserts none. The commit comes last, so
    // a refused posting also undoes the bill's 'F' and the inward booking.
    Post_Doc_In_Save(trxId);
    trx_.Commit();
    return trxId;
}

void Cancel_Held_Bill(const Held_Bill_Kind& k, qint64 billId) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    Row h(k.header);
    h.Set(k.Col("STATUS"), QStringLiteral("C"));
    // Held() demands a bill without a journal, so there is no posting to undo; a confirmed bill
    // goes through Reverse_Held_Bill.
    if (h.Update_Any(c, Held(k), {billId}) != 1) throw Held_Bill_Refusal(k.notHeld);
    trx.Commit();
}

bool Bill_Journal_Settled(orv::db::Connection& c, qint64 journalId) {
    orv::db::Recordset rs(c);
    // Compares, for each party GL code, the signed amount entered with the signed balance left. A
    // credit of 1,000.00 gives -100000; with 400.00 settled the balance is -60000, so the two
    // differ and the answer is true. Lines on codes without party application are left out, and a
    // journal with none but those counts as not settled.
    rs.Open(QStringLiteral("SELECT t.TM_GLCODE, %1 AS AMT, %2 AS BAL "
                           "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_TRXID = ? AND COALESCE(g.GM_PARTY_APPL, 'N') <> 'N' GROUP BY t.TM_GLCODE")
                .arg(orv::money::Sum_Paise_Sql(
                         c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_ENTERED ELSE -t.TM_AMOUNT_ENTERED END")),
                     orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_BALDRCR_FLG = 'D' THEN COALESCE(t.TM_BALAMT, 0) "
                                                                 "ELSE -COALESCE(t.TM_BALAMT, 0) END"))),
            {journalId});
    for (; !rs.Eof(); rs.MoveNext())
        if (rs["AMT"].Lng() != rs["BAL"].Lng()) return true;
    return false;
}

Bill_Reversal Reverse_Held_Bill(const Held_Bill_Kind& k, qint64 billId, const QString& reason, const Bill_Run& run) {
    auto& c = orv::db::Shared();
    const QString id = k.Col("ID"), status = k.Col("STATUS"), trx = k.Col("TRXID_MAIN");
    orv::db::Recordset bill(c);
    // This read and the next take no lock; they give an early answer before a reversal is started,
    // and the bill's state is tested again inside the lambda below.
    bill.Open(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?").arg(status, trx, k.header, id), {billId});
    if (bill.RecordCount() == 0 || bill[status].Str() != QLatin1String("F") || bill[trx].IsNull())
        return {k.notConfirmed};
    const qint64 journal = bill[trx].Lng();
    orv::db::Recordset first(c);
    first.Open(QStringLiteral("SELECT TM_PERIOD, TM_STATUS, TM_CHQCLEAR_DATE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                              "ORDER BY TM_SRNO"),
               {journal});
    // A journal with no rows gives an empty result: not reversed and no message.
    if (first.RecordCount() == 0) return {};
    if (k.reversalPeriodCheck && run.period < first["TM_PERIOD"].Date())
        return {QStringLiteral(" Period cannot be earlier than that of Bank Voucher")};
    if (first["TM_STATUS"].Str() == QLatin1String("R")) return {QStringLiteral("Voucher already reversed.")};
    if (first["TM_CHQCLEAR_DATE"].Date().isValid())
        return {QStringLiteral("Bank Reconcilliation is done, cannot reverse")};

    orv::jv::Jv_Reversal_Run r = Bill_Reversal_Run(run);
    // k is captured by reference, which holds because Reverse_Jv runs before this function
    // returns. The lambda works on tc, inside the reversal's transaction, so a throw here takes
    // the reversing journal back with it.
    r.alongside = [&k, billId, journal, id, status, trx](orv::db::Connection& tc, qint64) {
        // The journal's lines are locked by the reversal; the bill and the
        // settlement are read again under that lock.
        orv::db::Recordset again(tc);
        again.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? AND %3 = 'F' AND %4 = ?").arg(id, k.header, status, trx) +
                       tc.ForUpdate(),
                   {billId, journal});
        if (again.RecordCount() != 1) throw Held_Bill_Refusal(k.notConfirmed);
        if (Bill_Journal_Settled(tc, journal)) throw Held_Bill_Refusal(k.settled);
        Row h(k.header);
        h.Set(status, QStringLiteral("C"));
        h.Update(tc, id + QStringLiteral(" = ? AND ") + trx + QStringLiteral(" = ?"), {billId, journal});
        Release_Inward_Bill(tc, journal);
        if (k.gstItems) orv::tax::Delete_Gst_Items(tc, journal);
    };
    Bill_Reversal out;
    try {
        out.message = orv::jv::Reverse_Jv(journal, reason, r, &out.reversalId).text;
    } catch (const Held_Bill_Refusal& refused) {  // rolled back on its way out
        out.message = refused.text;
        // Reverse_Jv may already have filled reversalId when the lambda threw; the id of a
        // rolled-back journal must not count as success.
        out.reversalId = 0;
    }
    // An exact match on the text Reverse_Jv returns; the capitals set it apart from the message of
    // the early test above, which returns before this point.
    if (!k.reversedMeanwhile.isEmpty() && out.message == QLatin1String("Voucher Already Reversed."))
        out.message = k.reversedMeanwhile;
    out.reversed = out.reversalId != 0;
    return out;
}

} // namespace orv::expenses
