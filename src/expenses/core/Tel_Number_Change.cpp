/*
 * Lists telephone bills by a selection and reassigns chosen ones to another telephone. The
 * selection is gathered as SQL conditions with bound values, and each row found becomes a display
 * record with its status in words. A move touches only the telephone number and id of each bill;
 * it can run in a transaction of its own or as part of the caller's.
 */
#include "expenses/core/Tel_Number_Change.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"

namespace orv::expenses {

// The "!" is the escape character of the LIKE clauses, so a typed one is doubled to stand for
// itself: "A!1%" becomes "A!!1%", which finds values starting with "A!1".
QString Tel_Typed_Pattern(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("%");
    QString pattern = text;
    return pattern.replace(QLatin1Char('!'), QStringLiteral("!!"));
}

// Every status other than "H" and "F" is worded as cancelled, an empty one included; the journal
// matters only in that case.
QString Tel_Bill_Status_Word(const QString& status, bool hasJournal) {
    if (status == QLatin1String("H")) return QStringLiteral("Hold");
    if (status == QLatin1String("F")) return QStringLiteral("Confirmed");
    return hasJournal ? QStringLiteral("Confirmed & Cancelled") : QStringLiteral("Cancelled");
}

std::vector<Tel_Change_Bill> Query_Tel_Change_Bills(orv::db::Connection& c, const Tel_Change_Selection& s) {
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("h.BH_TEL_NO LIKE ? ESCAPE '!'", {Tel_Typed_Pattern(s.telNo)}));
    f.And(orv::db::Sql_Filter::Literal("h.BH_BILL_NO LIKE ? ESCAPE '!'", {Tel_Typed_Pattern(s.billNo)}));
    f.And_Equal(QStringLiteral("h.BH_AUTHORITY"), s.authority);
    f.And_Equal(QStringLiteral("h.BH_STATUS"), s.status);
    // Even with no company chosen, bills without a company are left out, so the full list holds
    // just what the single companies' lists would.
    if (s.company) f.And(orv::db::Sql_Filter::Literal("h.BH_COMPANY = ?", {s.company}));
    else f.And(orv::db::Sql_Filter::Literal("h.BH_COMPANY IS NOT NULL"));
    // With only one of the two dates valid, no date condition is added at all.
    if (s.from.isValid() && s.to.isValid()) f.And(orv::db::Days_Between(QStringLiteral("h.BH_BILL_DATE"), s.from, s.to));
    orv::db::Recordset rs(c);
    // "WHERE 1 = 1" gives the appended conditions something to follow. The inner join drops bills
    // whose authority has no supplier record.
    rs.Open(QStringLiteral("SELECT h.BH_AUTHORITY, sm.SM_NAME, h.BH_BILL_NO, h.BH_BILL_DATE, h.BH_TEL_NO, "
                           "h.BH_PERIOD_FROM, h.BH_PERIOD_TO, h.BH_BILL_AMOUNT, h.BH_ID, h.BH_STATUS, h.BH_TRXID_MAIN, "
                           "h.BH_PERIOD_MAIN FROM ZB_TEL_BILLS_HEADER h "
                           "JOIN ZB_SUPLMST sm ON sm.SM_SUPPLIER_CODE = h.BH_AUTHORITY WHERE 1 = 1") +
                f.Sql() + QStringLiteral(" ORDER BY h.BH_ID"),
            f.Values());
    std::vector<Tel_Change_Bill> bills;
    bills.reserve(rs.RecordCount());
    // A company's whole bill register: the columns are found once, not per bill.
    const int authority = rs.FieldIndex(QStringLiteral("BH_AUTHORITY")), name = rs.FieldIndex(QStringLiteral("SM_NAME")),
              billNo = rs.FieldIndex(QStringLiteral("BH_BILL_NO")), billDate = rs.FieldIndex(QStringLiteral("BH_BILL_DATE")),
              telNo = rs.FieldIndex(QStringLiteral("BH_TEL_NO")), from = rs.FieldIndex(QStringLiteral("BH_PERIOD_FROM")),
              to = rs.FieldIndex(QStringLiteral("BH_PERIOD_TO")), amount = rs.FieldIndex(QStringLiteral("BH_BILL_AMOUNT")),
              id = rs.FieldIndex(QStringLiteral("BH_ID")), status = rs.FieldIndex(QStringLiteral("BH_STATUS")),
              voucher = rs.FieldIndex(QStringLiteral("BH_TRXID_MAIN")), main = rs.FieldIndex(QStringLiteral("BH_PERIOD_MAIN"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Tel_Change_Bill b;
        b.authority = rs[authority].Str();
        b.authorityName = rs[name].Str();
        b.billNo = rs[billNo].Str();
        b.billDate = rs[billDate].Date();
        b.telNo = rs[telNo].Str();
        b.periodFrom = rs[from].Date();
        b.periodTo = rs[to].Date();
        // A null amount stays an empty text, so it is not mistaken for a bill of zero.
        b.amount = rs[amount].IsNull() ? QString() : orv::money::PaiseText(rs[amount].Paise());
        b.id = rs[id].Lng();
        // A filled BH_TRXID_MAIN is what counts as having a journal.
        b.statusWord = Tel_Bill_Status_Word(rs[status].Str(), !rs[voucher].IsNull());
        b.periodMain = rs[main].Date();
        bills.push_back(std::move(b));
    }
    return bills;
}

void Move_Tel_Bills(orv::db::Connection& c, const std::vector<Tel_Move>& moves) {
    // Commit is reached only when every bill was updated; an exception on the way leaves the moves
    // made so far uncommitted.
    orv::db::Transaction trx(c);
    Write_Tel_Moves(c, moves);
    trx.Commit();
}

// Stops at the first bill that is gone. Updates made before it are then still pending in the
// caller's transaction, which must be rolled back to keep the move all or nothing.
void Write_Tel_Moves(orv::db::Connection& c, const std::vector<Tel_Move>& moves) {
    for (const Tel_Move& m : moves) {
        orv::db::Row r(QStringLiteral("ZB_TEL_BILLS_HEADER"));
        // Both columns change together: Query_Tel_History finds bills by the id, the list above by
        // the number, and the two would disagree if only one were written.
        r.Set(QStringLiteral("BH_TEL_NO"), m.telNo.trimmed()).Set(QStringLiteral("BH_TEL_ID"), m.telId);
        r.Update(c, QStringLiteral("BH_ID = ?"), {m.billId},
                 QStringLiteral("Telephone bill %1 is no longer there").arg(m.billId));
    }
}

} // namespace orv::expenses
