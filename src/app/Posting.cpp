#include "app/Posting.h"

#include "app/Session_State.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "server/Posting.h"

using orv::db::Command;
using orv::db::DbError;
using orv::db::ParamDir;

namespace {

bool CallPostingRoutine(const QString& routine, qint32 trxId, bool withUser, QString* refusal = nullptr) {
    // A deadlock or serialisation failure between two posting clients is
    // not the user's business: the routine's own work was undone to its
    // savepoint, so it is simply run again.
    for (int attempt = 1;; ++attempt) {
        try {
            Command cmd(orv::db::Shared());
            cmd.CommandText = routine;
            cmd.Append(QString(), ParamDir::In, QMetaType::Double, static_cast<double>(trxId), 8);
            if (withUser)
                cmd.Append(QString(), ParamDir::In, QMetaType::QString, g_UserShortName.left(10), 10);
            cmd.ExecuteProc();
            return true;
        } catch (const DbError& e) {
            if (orv::server::Is_Transient_Failure(e) && attempt < 8) continue;
            if (refusal) *refusal = QStringLiteral("Error : ") + e.Description;
            else orv::ui::MsgBox(QStringLiteral("Error : ") + e.Description);
            return false;
        }
    }
}

} // namespace

bool Post_Doc(qint32& trxId) {
    return CallPostingRoutine(QStringLiteral("Pkg_Fin_Posting.Post_Document"), trxId, true);
}

bool Post_Doc_Unshown(qint32 trxId, QString& refusal) {
    return CallPostingRoutine(QStringLiteral("Pkg_Fin_Posting.Post_Document"), trxId, true, &refusal);
}

bool Cancel_Doc(qint32& trxId) {
    return CallPostingRoutine(QStringLiteral("Pkg_Fin_Posting.cancel_Document"), trxId, false);
}

bool Check_Doc_Reversible(qint32& trxId) {
    orv::db::Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral(
                "SELECT t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_BALAMT, t.TM_BALDRCR_FLG "
                "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                "WHERE t.TM_TRXID = ? AND g.GM_PARTY_APPL <> 'N' "
                "AND t.TM_LINK_TRXID = t.TM_TRXID AND t.TM_LINK_SRNO = t.TM_SRNO"),
            {trxId});
    // Totals, not lines: bills settled by the same amount on both sides
    // still let the document go.
    qint64 amounts = 0, balances = 0;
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
    const double value = code.toString().trimmed().toDouble(&ok);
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
