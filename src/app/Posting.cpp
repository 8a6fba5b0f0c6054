/*
 * Single documents are posted or cancelled by a stored routine of the database, reached through
 * RunPostingRoutine; the public functions over it differ only in how a failure leaves them: shown
 * and turned into false, thrown as it came, or reworded as a Refusal. Bulk posting takes the other
 * way: Post_Docs_In_Bulk orders the ids and hands callbacks to Walk_In_Bulk, which owns the
 * transactions, the retries and the batch of balance changes. Both ways work on the shared
 * connection and stamp the session's g_UserShortName, so the login must have filled it first.
 */
#include "app/Posting.h"

#include "app/Session_State.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Recordset.h"
#include "server/Posting.h"

#include <algorithm>

using orv::db::Command;
using orv::db::DbError;
using orv::db::ParamDir;

namespace {

// Runs the routine up to eight times with no pause between tries. The command is built afresh in
// each try, so nothing of a failed call is carried into the next.
void RunPostingRoutine(const QString& routine, orv::doc::Trx_Id trxId, bool withUser) {
    // A deadlock or serialisation failure between two posting clients is
    // not the user's business: the routine's own work was undone to its
    // savepoint, so it is simply run again.
    for (int attempt = 1;; ++attempt) {
        try {
            Command cmd(orv::db::Shared());
            cmd.CommandText = routine;
            cmd.Append(QString(), ParamDir::In, QMetaType::LongLong, trxId, 8);
            // Posting passes the user after the id, cut to the ten characters the parameter is
            // declared with; cancelling passes the id alone.
            if (withUser)
                cmd.Append(QString(), ParamDir::In, QMetaType::QString, g_UserShortName.left(10), 10);
            cmd.ExecuteProc();
            return;
        } catch (const DbError& e) {
            // Tries 1 to 7 may be repeated. A transient failure on the eighth goes to the caller,
            // as does a refusal on whichever try it comes.
            if (orv::server::Is_Transient_Failure(e) && attempt < 8) continue;
            throw;
        }
    }
}

// Only a DbError becomes a message and false; another kind of exception passes through to the
// caller.
bool CallPostingRoutine(const QString& routine, orv::doc::Trx_Id trxId, bool withUser) {
    try {
        RunPostingRoutine(routine, trxId, withUser);
        return true;
    } catch (const DbError& e) {
        orv::ui::MsgBox(QStringLiteral("Error : ") + e.Description);
        return false;
    }
}

} // namespace

bool Post_Doc(orv::doc::Trx_Id trxId) {
    return CallPostingRoutine(QStringLiteral("Pkg_Fin_Posting.Post_Document"), trxId, true);
}

void Post_Doc_In_Save(orv::doc::Trx_Id trxId) {
    RunPostingRoutine(QStringLiteral("Pkg_Fin_Posting.Post_Document"), trxId, true);
}

void Post_Doc_Refusing(orv::doc::Trx_Id trxId) {
    try {
        // The retries have already run inside this call, so what is reworded below is the final
        // failure.
        Post_Doc_In_Save(trxId);
    } catch (const DbError& e) {
        throw orv::db::Refusal(QStringLiteral("Error : ") + e.Description);
    }
}

void Cancel_Doc_In_Save(orv::doc::Trx_Id trxId) {
    RunPostingRoutine(QStringLiteral("Pkg_Fin_Posting.cancel_Document"), trxId, false);
}

bool Cancel_Doc(orv::doc::Trx_Id trxId) {
    return CallPostingRoutine(QStringLiteral("Pkg_Fin_Posting.cancel_Document"), trxId, false);
}

bool Check_Doc_Reversible(orv::doc::Trx_Id trxId) {
    orv::db::Recordset rs(orv::db::Shared());
    // Only lines linked to themselves count, on GL codes whose GM_PARTY_APPL is something other
    // than 'N'; a null there fails the SQL comparison too and leaves the line out. A document
    // without such lines compares 0 with 0 and may be reversed.
    rs.Open(QStringLiteral(
                "SELECT t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_BALAMT, t.TM_BALDRCR_FLG "
                "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                "WHERE t.TM_TRXID = ? AND g.GM_PARTY_APPL <> 'N' "
                "AND t.TM_LINK_TRXID = t.TM_TRXID AND t.TM_LINK_SRNO = t.TM_SRNO"),
            {trxId});
    // Totals, not lines: bills settled by the same amount on both sides
    // still let the document go.
    qint64 amounts = 0, balances = 0;
    // Debits add and every other flag subtracts, for amounts and open balances alike. A bill of
    // 1,000.00 debit with 600.00 still open gives 100000 against 60000 paise and is refused;
    // untouched, both are 100000.
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        amounts += rs["TM_DRCR_FLG"].Str() == QLatin1String("D") ? amount : -amount;
        const qint64 balance = rs["TM_BALAMT"].Paise();
        balances += rs["TM_BALDRCR_FLG"].Str() == QLatin1String("D") ? balance : -balance;
    }
    if (amounts != balances) {
        orv::ui::MsgBox(QStringLiteral("Payment/Receipt already made or Document already Linked, Cannot reverse"));
        return false;
    }
    return true;
}

QString Get_Jv_Trx_Desc(const QVariant& code) {
    if (!code.isValid() || code.isNull()) return QString();
    bool ok = false;
    // The value stays 64 bits wide for the comparison below, so a huge number cannot wrap round to
    // one of the codes.
    const qint64 value = orv::typed::Shown_Whole(code.toString(), &ok);
    if (!ok) return QString();
    struct Name { int code; const char* name; };
    static const Name kNames[] = {
        {1, "Linking"}, {7, "Deal Confirmation"}, {8, "BrokerNote Accrual"}, {9, "Deal Cancellation"},
        {10, "Deal Modification"}, {11, "Bank Reversal"}, {12, "JV Reversal"}, {13, "Expense Voucher Reversal"},
        {14, "Asset Capitalise"}, {15, "Lease Asset Capitalise "}, {16, "Asset Retirement"}, {17, "Tel Bill"},
        {18, "Elec. Bill"}, {20, "Profit & Loss"}, {21, "EPV Reversal"}, {22, "Ticket Booking Accrual"},
        {26, "Income Reduction FormA"},
    };
    for (const auto& n : kNames)
        if (value == n.code) return QString::fromLatin1(n.name);
    return QString();
}

void Walk_In_Bulk(size_t count, int perCommit, const std::function<void(size_t, size_t, orv::server::Posting_Batch&)>& prepare,
                  const std::function<void(size_t, orv::server::Posting_Batch&, bool)>& post,
                  const std::function<void(size_t, size_t)>& finish, std::vector<Bulk_Outcome>& outcomes) {
    auto& c = orv::db::Shared();
    // A perCommit below 1 counts as 1, since a step of 0 would never advance. Five documents at 2
    // to a commit go as 0-1, 2-3 and 4.
    const size_t step = static_cast<size_t>(std::max(1, perCommit));
    outcomes.resize(count);
    orv::server::Posting_Batch batch;
    const QString savepoint = QStringLiteral("orv_bulk_doc");
    for (size_t first = 0; first < count; first += step) {
        const size_t end = std::min(count, first + step);
        // A transaction first goes without savepoints; when a document of it
        // fails, it is done again with a savepoint for each document, so the
        // failed one is skipped whole and the rest stay.
        bool careful = false;
        for (int attempt = 1;; ++attempt) {
            // Each try starts from an empty batch and blank outcomes; otherwise changes and posted
            // marks of a rolled back try would be counted again.
            batch.Clear();
            for (size_t i = first; i < end; ++i) outcomes[i] = Bulk_Outcome{};
            c.BeginTrans();
            try {
                prepare(first, end, batch);
                bool redo = false;
                for (size_t i = first; i < end && !redo; ++i) {
                    // Savepoints of one name nest: a refusal goes back to the
                    // latest, this document's.
                    if (careful) c.Savepoint(savepoint);
                    try {
                        post(i, batch, careful);
                        outcomes[i].posted = true;
                    } catch (const DbError& e) {
                        // A transient failure concerns the whole transaction, so it goes to the
                        // outer handler to be run again instead of marking this document refused.
                        if (orv::server::Is_Transient_Failure(e)) throw;
                        if (!careful) {
                            redo = true;
                            break;
                        }
                        c.RollbackToSavepoint(savepoint);
                        outcomes[i].message = QStringLiteral("Error : ") + e.Description;
                    }
                }
                if (redo) {
                    c.RollbackTrans();
                    careful = true;
                    // Cancels the loop's own increment: turning careful does not use up one of the
                    // eight tries. It happens once at most per transaction, because careful then
                    // stays true, through later transient retries as well.
                    --attempt;
                    continue;
                }
                // The order matters: the summed balances go in after the last document and before
                // finish, which may therefore read them. A DbError from either undoes the whole
                // transaction.
                batch.Apply(c);
                finish(first, end);
                c.CommitTrans();
                break;
            } catch (const DbError& e) {
                c.RollbackTrans();
                if (orv::server::Is_Transient_Failure(e) && attempt < 8) continue;
                // The rollback took back every document of this transaction, those already marked
                // posted included. One refused on its own account keeps its own reason; the others
                // get the failure that ended the transaction. The walk then goes on with the next
                // one.
                for (size_t i = first; i < end; ++i) {
                    outcomes[i].posted = false;
                    if (outcomes[i].message.isEmpty()) outcomes[i].message = QStringLiteral("Error : ") + e.Description;
                }
                break;
            } catch (...) {
                // Anything else (a refusal, an amount too wide for paise)
                // leaves the walk, and the shared connection's transaction
                // must not stay open behind it: every later save would fail.
                try {
                    // A rollback that fails as well is swallowed, so that the caller gets the
                    // first exception and not this one.
                    c.RollbackTrans();
                } catch (...) {
                }
                throw;
            }
        }
    }
}

std::vector<Bulk_Outcome> Post_Docs_In_Bulk(const std::vector<orv::doc::Trx_Id>& trxIds, int perCommit) {
    // Each commit takes its documents in id order, whatever order they were
    // given in: two clients posting the same documents then lock them in
    // one order and wait for each other instead of deadlocking. The
    // outcomes come back in the order given.
    const size_t step = static_cast<size_t>(std::max(1, perCommit));
    // order[i] is the given position of the document walked as number i. Sorting stays within each
    // commit's slice, so step must be worked out just as Walk_In_Bulk does. Ids 30, 10, 20 at 2 to
    // a commit give order 1, 0, 2: first 10 and 30, then 20.
    std::vector<size_t> order(trxIds.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t first = 0; first < order.size(); first += step)
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first),
                         order.begin() + static_cast<std::ptrdiff_t>(std::min(order.size(), first + step)),
                         [&](size_t a, size_t b) { return trxIds[a] < trxIds[b]; });
    std::vector<Bulk_Outcome> walked;
    Walk_In_Bulk(
        trxIds.size(), perCommit, [](size_t, size_t, orv::server::Posting_Batch&) {},
        [&](size_t i, orv::server::Posting_Batch& batch, bool) {
            orv::server::Post_Saved_Document(orv::db::Shared(), trxIds[order[i]], g_UserShortName, &batch);
        },
        [](size_t, size_t) {}, walked);
    std::vector<Bulk_Outcome> outcomes(trxIds.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // Undoes the reordering. The id is filled in only here because the walk blanks the
        // outcomes at each try.
        outcomes[order[i]] = walked[i];
        outcomes[order[i]].trxId = trxIds[order[i]];
    }
    return outcomes;
}

QString Doc_Status_Text(const QString& finalisedFlag) {
    if (finalisedFlag == QLatin1String("N")) return QStringLiteral("Not Posted");
    if (finalisedFlag == QLatin1String("Y")) return QStringLiteral("Posted");
    // Any flag but "N" and "Y" reads as cancelled, an empty one too.
    return QStringLiteral("Cancelled");
}

bool Confirm_And_Post(orv::doc::Trx_Id trxId) {
    using namespace orv::ui;
    if (MsgBox(QStringLiteral("You are about to Post this document.\r After posting you will not be able to\r"
                              "make changes of whatsoever nature.\rDo you want to Proceed?"),
               vbYesNo + vbInformation) != vbYes)
        return false;
    if (!Post_Doc(trxId)) return false;
    MsgBox(QStringLiteral("Document Posted"));
    return true;
}
