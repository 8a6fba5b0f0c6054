#include "banking/core/Document_Kinds.h"

#include "ledger/core/Voucher_View_Types.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <map>
#include <utility>

namespace {

// (document code, view type) -> the reversal its domain names. Filled by
// the domains' static initialisers, read after start-up.
std::map<std::pair<int, int>, Reversal_Kind_Maker>& Reversals() {
    static std::map<std::pair<int, int>, Reversal_Kind_Maker> kinds;
    return kinds;
}

} // namespace

QString Bank_Kind_Setting(int viewType) { return QStringLiteral("Fnd_BCRV.ViewType=") + QString::number(viewType); }

bool Register_Reversal_Kind(int docCode, int viewType, Reversal_Kind_Maker make) {
    Reversals()[{docCode, viewType}] = make;
    return true;
}

Document_Head Read_Document_Head(orv::db::Connection& c, qint64 trxId) {
    Document_Head h;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT x.TRX_DOCCODE, t.TM_PARTYTYPE, t.TM_DEAL_TYPE, t.TM_JVTRX FROM ZB_FIN_TRXMAIN t "
                           "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                           "WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
            {trxId});
    if (rs.Eof()) return h;
    h.found = true;
    h.docCode = rs["TRX_DOCCODE"].Int();
    h.partyType = rs["TM_PARTYTYPE"].Str().trimmed();
    h.dealType = rs["TM_DEAL_TYPE"].Str().trimmed();
    h.jvTrx = rs["TM_JVTRX"].Int();
    return h;
}

Document_Kind Document_Kind_Of(const Document_Head& head) {
    Document_Kind k;
    if (!head.found) return k;
    k.docCode = head.docCode;
    k.viewType = Own_View_Type(head.docCode, head.partyType, head.dealType, head.jvTrx);
    const auto& reversals = Reversals();
    if (k.viewType >= 0) {
        k.known = true;
        k.finder = QStringLiteral("Fnd_BCRV");
        k.setting = Bank_Kind_Setting(k.viewType);
        if (const auto it = reversals.find({head.docCode, k.viewType}); it != reversals.end()) k.reversal = it->second();
        return k;
    }
    if (const auto it = reversals.find({head.docCode, -1}); it != reversals.end()) {
        k.known = true;
        k.reversal = it->second();
    }
    return k;
}

Document_Kind Document_Kind_Of(orv::db::Connection& c, qint64 trxId) { return Document_Kind_Of(Read_Document_Head(c, trxId)); }

std::optional<QString> Reversal_Refusal_Of(orv::db::Connection& c, qint64 trxId) {
    const Document_Kind kind = Document_Kind_Of(c, trxId);
    if (!kind.reversal.check) return std::nullopt;
    return kind.reversal.check(c, trxId);
}
