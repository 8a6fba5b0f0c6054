#include "app/Trx_Rows.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"

void Insert_Trx_Lines(const Trx_Header& h, const std::vector<Trx_Line>& lines) {
    if (lines.empty()) return;
    auto& c = orv::db::Shared();
    static const QString kColumns = QStringLiteral(
        "TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, "
        "TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, "
        "TM_DRCR_FLG, TM_LINK_TRXID, TM_LINK_SRNO, TM_PARTICULARS, TM_CHARGE_LOC, TM_CHARGE_TEAM, TM_JVTRX, "
        "TM_ENTERED_BY, TM_ENTRYDATE");
    // At most a few texts: rows go in groups of up to 16. The entry stamp is
    // the server's clock, read by the statement itself.
    const QString now = c.isPostgres() ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("datetime('now','localtime')");
    const QString row = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1)").arg(now);
    const QString user = h.enteredBy.isEmpty() ? g_UserShortName : h.enteredBy;
    for (size_t start = 0; start < lines.size(); start += 16) {
        const size_t n = std::min<size_t>(16, lines.size() - start);
        QStringList rows;
        QVariantList params;
        for (size_t i = start; i < start + n; ++i) {
            const Trx_Line& l = lines[i];
            rows << row;
            // whole paise on both databases (SQLite would keep a fraction)
            const double amount = orv::money::Round2(l.amount);
            QVariant linkTrx, linkSr;
            if (l.ownBill) {
                linkTrx = h.trxId;
                linkSr = l.srNo;
            } else if (l.linkTrxId != 0) {
                linkTrx = l.linkTrxId;
                linkSr = l.linkSrNo;
            }
            params << h.trxId << l.srNo << h.year << h.srcCompany << (l.chargeCompany ? l.chargeCompany : h.srcCompany)
                   << h.trxType << h.docNo << h.period << h.suplNo << h.docDate << l.glCode << l.partyType
                   << l.partyCode << amount << amount << l.drCr << linkTrx << linkSr << l.particulars
                   << l.chargeLoc << l.chargeTeam << h.jvTrx << user;
        }
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (%1) VALUES %2").arg(kColumns, rows.join(QStringLiteral(", "))),
                  params);
    }
}

qint32 Save_Document(Trx_Header& h, const std::vector<Trx_Line>& lines, bool post) {
    auto& c = orv::db::Shared();
    c.BeginTrans();
    try {
        const QString company = QString::number(h.srcCompany);
        if (h.autoNumber) {
            qint32 id = 0;
            Get_Next_Trx_Id_And_Doc_No(h.year, company, h.trxType, &id, &h.docNo);
            h.trxId = id;
        } else {
            h.trxId = Get_Next_Trx_Id();
            if (!Claim_Typed_Doc_No(h.docNo, h.year, company, h.trxType)) {
                c.RollbackTrans();
                orv::ui::MsgBox(QStringLiteral("The Given Voucher No. already used, Enter other"), orv::ui::vbCritical);
                return 0;
            }
        }
        Insert_Trx_Lines(h, lines);
        qint32 id = h.trxId;
        if (post && !Post_Doc(id)) {
            c.RollbackTrans();
            return 0;
        }
        c.CommitTrans();
        return h.trxId;
    } catch (const orv::db::DbError& e) {
        c.RollbackTrans();
        orv::ui::MsgBox(QStringLiteral("Error : ") + e.Description);
        return 0;
    }
}
