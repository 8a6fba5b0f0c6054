/*
 * Stages opening items in ZB_FIN_TRXMAIN_TEMP and later moves them into the ledger table.
 * Save_Opening_Items inserts new items and rewrites those already staged, each as a single line
 * linked to itself, which is the form the outstanding queries read as a bill. The transfer then
 * takes everything staged for one company and GL code, copying and deleting inside one
 * transaction. After that an item can no longer be changed through the staging table.
 */
#include "parties/core/Opening_Items.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <optional>

namespace orv::parties {

namespace {

// Serves as both the target and the source list of the transfer, so the columns line up. A column
// that saving starts to write must be added here too, or its value is lost when the staged row is
// deleted.
const QString kCopied = QStringLiteral(
    "TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_DUEDATE, "
    "TM_FINALISED_FLG, TM_FINALISED_DATE, TM_PARTICULARS, TM_CHARGE_COMPANY, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, "
    "TM_AMOUNT_ENTERED, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_LINK_TRXID, TM_LINK_SRNO, TM_BALAMT, TM_BALDRCR_FLG, "
    "TM_CHARGE_LOC, TM_SECURITY_ID, TM_IP_FROM, TM_IP_TO");

// An invalid date becomes a null that still has the date type, rather than an invalid date value.
QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

// What a save writes of an item, insert and update alike.
void Set_Changing(orv::db::Row& r, const Opening_Item& it) {
    // Document and due date get the same midnight, so an item ages in whole days. The balance is
    // set to the full amount, on an update as well as on an insert.
    const QDateTime day(it.docDate, QTime(0, 0));
    r.Set(QStringLiteral("TM_DOCDATE"), day)
        .Set(QStringLiteral("TM_DUEDATE"), day)
        .Set(QStringLiteral("TM_PARTICULARS"), it.particulars)
        .Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), it.amount)
        .Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), it.amount)
        .Set_Paise(QStringLiteral("TM_BALAMT"), it.amount)
        .Set(QStringLiteral("TM_DRCR_FLG"), it.drCr)
        .Set(QStringLiteral("TM_BALDRCR_FLG"), it.drCr)
        .Set(QStringLiteral("TM_CHARGE_LOC"), it.location);
    // With the flag set these three columns are not put in the row, so an update does not
    // overwrite what is stored.
    if (!it.keepSecurityAndPeriod) {
        r.Set(QStringLiteral("TM_SECURITY_ID"), it.securityId.isEmpty() ? QVariant() : QVariant(orv::typed::Shown_Whole(it.securityId)))
            .Set(QStringLiteral("TM_IP_FROM"), Date_Or_Null(it.ipFrom))
            .Set(QStringLiteral("TM_IP_TO"), Date_Or_Null(it.ipTo));
    }
}

} // namespace

std::vector<qint64> Save_Opening_Items(orv::db::Connection& c, const Opening_Header& h, const std::vector<Opening_Item>& items) {
    std::vector<qint64> ids;
    std::optional<orv::db::Transaction> own;
    // Opens a transaction only when the caller has none; otherwise the commit is left to the
    // caller, and these items stand or fall with its other work.
    if (!c.InTransaction()) own.emplace(c);
    const orv::doc::Company_Id company(h.company);
    // the new items take numbers in a row from the barrel, drawn together
    // (none drawn when every item is already staged)
    const auto fresh = std::count_if(items.begin(), items.end(), [](const Opening_Item& it) { return !it.trxId; });
    // For three items of which one is staged, two numbers are drawn: if the first is 101, the new
    // items get 101 and 102.
    qint64 next = Get_Next_Doc_Nos(h.year, company, h.trxType, static_cast<int>(fresh)).value();
    const QDateTime now = c.ServerNow();
    for (const Opening_Item& it : items) {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN_TEMP"));
        Set_Changing(r, it);
        if (it.trxId) {
            // Line number 1 is enough to find the row, since every item is inserted with it. The
            // header is not applied to an existing item, so its document number, period, GL code
            // and party stay as first saved.
            r.Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = 1"), {it.trxId},
                     QStringLiteral("Opening item %1 is no longer staged: it was transferred").arg(it.trxId));
            ids.push_back(it.trxId);
            continue;
        }
        const qint64 id = Get_Next_Trx_Id().value();
        // The link repeats the item's own key, which makes it a bill and not a settlement.
        r.Set({{"TM_TRXID", id}, {"TM_SRNO", 1}, {"TM_LINK_TRXID", id}, {"TM_LINK_SRNO", 1}});
        r.Set(QStringLiteral("TM_YEAR"), h.year)
            .Set(QStringLiteral("TM_SRC_COMPANY"), h.company)
            .Set(QStringLiteral("TM_CHARGE_COMPANY"), h.company)
            .Set(QStringLiteral("TM_TRXTYPE"), h.trxType)
            .Set(QStringLiteral("TM_DOCNO"), orv::doc::Doc_No(next))
            .Set(QStringLiteral("TM_PERIOD"), h.period)
            .Set(QStringLiteral("TM_FINALISED_FLG"), QStringLiteral("Y"))
            .Set(QStringLiteral("TM_FINALISED_DATE"), now)
            .Set(QStringLiteral("TM_GLCODE"), h.glCode)
            .Set(QStringLiteral("TM_PARTYTYPE"), h.partyType)
            .Set(QStringLiteral("TM_PARTYCODE"), h.partyCode);
        r.Insert(c);
        // Moves on only for an inserted item, so updated ones leave no gap in the numbers.
        next += 1;
        ids.push_back(id);
    }
    if (own) own->Commit();
    return ids;
}

// Uses the same two conditions as the transfer, so it tells how many rows a transfer would move at
// that moment.
long Staged_Item_Count(orv::db::Connection& c, int company, const QString& glCode) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) AS STAGED FROM ZB_FIN_TRXMAIN_TEMP WHERE TM_GLCODE = ? AND TM_SRC_COMPANY = ?"),
            {glCode, company});
    return rs["STAGED"].Lng();
}

// Opens no transaction itself, so it can be part of a larger one. The caller must hold one,
// because the SQLite branch needs two statements that must succeed together.
long Write_Opening_Transfer(orv::db::Connection& c, int company, const QString& glCode) {
    long moved = 0;
    if (c.isPostgres()) {
        // one statement: what is deleted is what is copied
        moved = c.Execute(QStringLiteral("WITH moved AS (DELETE FROM ZB_FIN_TRXMAIN_TEMP WHERE TM_GLCODE = ? "
                                         "AND TM_SRC_COMPANY = ? RETURNING %1) INSERT INTO ZB_FIN_TRXMAIN (%1) SELECT %1 FROM moved")
                              .arg(kCopied),
                          {glCode, company});
    } else {
        // SQLite's transaction holds the write lock: no one stages meanwhile
        moved = c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (%1) SELECT %1 FROM ZB_FIN_TRXMAIN_TEMP WHERE TM_GLCODE = ? "
                                         "AND TM_SRC_COMPANY = ?")
                              .arg(kCopied),
                          {glCode, company});
        // Runs after the copy and with the same conditions. The returned count is that of the
        // insert.
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN_TEMP WHERE TM_GLCODE = ? AND TM_SRC_COMPANY = ?"), {glCode, company});
    }
    return moved;
}

long Transfer_Opening_Items(orv::db::Connection& c, int company, const QString& glCode) {
    orv::db::Transaction trx(c);
    const long moved = Write_Opening_Transfer(c, company, glCode);
    trx.Commit();
    return moved;
}

} // namespace orv::parties
