/*
 * Reads and updates the bank charges on certificate movements, with one table of kinds driving
 * both directions. The query turns the date and charge columns of each kind into rows of a common
 * shape, joins them to their certificate and deal, and folds them back into one record a
 * certificate. The update goes the other way, from array slots to charge columns. Saving wraps
 * that update in its own transaction, while a caller that already has one open calls the write
 * directly.
 */
#include "equity/core/Certificate_Charges.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace orv::equity {

// A kind's position is its slot in the dates and charges arrays and its MKIND in the query, so
// slot 0 is the purchase and slot 5 the sale. The column names go into the SQL text as they stand
// and must stay fixed names of ZB_CERT_CONTROL_BANKS.
const std::array<Cert_Movement_Kind, kCertKinds> kCertMovementKinds = {{
    {'P', "CB_PURCHASE", "CB_PURCHASE_CHARGES", "Purchase charges for period "},
    {'I', "CB_TRANSFER_IN", "CB_TRANSFER_IN_CHARGES", "Transfer in charges for period "},
    {'C', "CB_CREATE_PLEDGE", "CB_CREATE_PLEDGE_CHARGES", "Pledge creation charges for period "},
    {'R', "CB_RELEASE_PLEDGE", "CB_RELEASE_PLEDGE_CHARGES", "Pledge release charges for period "},
    {'O', "CB_TRANSFER_OUT", "CB_TRANSFER_OUT_CHARGES", "Transfer out charges for period "},
    {'S', "CB_SELL", "CB_SELL_CHARGES", "Sell charges for period "},
}};

std::vector<Cert_Charges_Row> Query_Certificate_Charges(orv::db::Connection& c, int company, int bankCode,
                                                        const QDate& from, const QDate& to) {
    std::vector<Cert_Charges_Row> out;
    if (!from.isValid() || !to.isValid() || from > to) return out;
    // One row a movement in the range: each kind's date and charge under
    // one name, the kind as its index in the listing's order.
    QStringList moves;
    QVariantList values;
    for (int k = 0; k < kCertKinds; ++k) {
        const auto& kind = kCertMovementKinds[k];
        // The upper bound is the day after `to`, exclusive, so a movement stored at 17:00 on the
        // last day still counts.
        moves << QStringLiteral("SELECT %1 AS MKIND, CB_TRXID, %2 AS MDATE, %3 AS MCHARGE FROM ZB_CERT_CONTROL_BANKS "
                                "WHERE CB_BANK_CODE = ? AND %2 >= ? AND %2 < ?")
                     .arg(k)
                     .arg(QLatin1String(kind.dateColumn), QLatin1String(kind.chargeColumn));
        values << bankCode << from << to.addDays(1);
    }
    // Values bind by position: three for each of the six kinds, then the company as the
    // nineteenth, because its mark stands in the outer WHERE.
    values << company;
    const QString sql =
        QStringLiteral("SELECT m.MKIND, m.CB_TRXID, m.MDATE, m.MCHARGE, cc.CC_CERT_NO, cc.CC_FOLIO_NO, sc.SC_SHORTNAME, "
                       "dl.DL_DEAL_SLIP_NO, dl.DL_DEAL_DATE, cm.CM_NAME FROM (") +
        moves.join(QStringLiteral(" UNION ALL ")) +
        QStringLiteral(") m JOIN ZB_CERT_CONTROL cc ON cc.CC_TRXID = m.CB_TRXID "
                       "JOIN ZB_DEALSLIP_B dl ON dl.DL_TRXID = cc.CC_DEALID AND dl.DL_DEAL_TYPE = cc.CC_DEAL_TYPE "
                       "LEFT JOIN ZB_DEALSLIP_DETAILS_B dd ON dd.DD_TRXID = dl.DL_TRXID AND dd.DD_PARTY_TYPE <> dl.DL_DEAL_TYPE "
                       "LEFT JOIN ZB_SECURITYMST sc ON sc.SC_SECURITY_ID = dl.DL_SECURITY_ID "
                       "LEFT JOIN ZB_CLIENTMST cm ON cm.CM_CLIENT_NO = dd.DD_CLIENT_NO "
                       "WHERE dl.DL_COMPANY = ? ORDER BY m.CB_TRXID, m.MDATE, m.MKIND");
    orv::db::For_Each_Row(c, sql, values, [&](const orv::db::Row_Values& r) {
        const qint64 trx = r["CB_TRXID"].Lng();
        // Comparing with the last record alone is enough because the rows come sorted by CB_TRXID.
        // A deal with several matching parties repeats a movement, which sets the same slot again
        // and adds nothing up.
        if (out.empty() || out.back().trxId != trx) {
            Cert_Charges_Row row;
            row.trxId = trx;
            row.certNo = r["CC_CERT_NO"].Str();
            row.folioNo = r["CC_FOLIO_NO"].Str();
            row.security = r["SC_SHORTNAME"].Str();
            row.dealSlipNo = r["DL_DEAL_SLIP_NO"].Str();
            row.dealDate = r["DL_DEAL_DATE"].Date();
            row.client = r["CM_NAME"].Str();
            out.push_back(std::move(row));
        }
        Cert_Charges_Row& row = out.back();
        // The certificate's first party names its client.
        if (row.client.isEmpty()) row.client = r["CM_NAME"].Str();
        const int k = r["MKIND"].Int();
        if (k < 0 || k >= kCertKinds) return;
        row.dates[k] = r["MDATE"].Date();
        // A null charge stays empty, distinct from a charge of zero.
        row.charges[k] = r["MCHARGE"].IsNull() ? std::nullopt : std::optional<qint64>(r["MCHARGE"].Paise());
    });
    return out;
}

void Write_Certificate_Charges(orv::db::Connection& c, int bankCode, const std::vector<Cert_Charges_Update>& rows) {
    for (const Cert_Charges_Update& u : rows) {
        orv::db::Row r(QStringLiteral("ZB_CERT_CONTROL_BANKS"));
        bool any = false;
        for (int k = 0; k < kCertKinds; ++k) {
            // Zero is a given charge and is written; only an empty slot leaves its column alone.
            if (!u.charges[k]) continue;
            r.Set_Paise(QLatin1String(kCertMovementKinds[k].chargeColumn), *u.charges[k]);
            any = true;
        }
        // With no charge given there is no column to set, so the certificate is passed over
        // without checking that it is still at the account.
        if (!any) continue;
        r.Update(c, QStringLiteral("CB_TRXID = ? AND CB_BANK_CODE = ?"), {u.trxId, bankCode},
                 QStringLiteral("Certificate record %1 is no longer at the bank account").arg(u.trxId));
    }
}

void Save_Certificate_Charges(orv::db::Connection& c, int bankCode, const std::vector<Cert_Charges_Update>& rows) {
    orv::db::Transaction trx(c);
    Write_Certificate_Charges(c, bankCode, rows);
    // Reached only when every row was written: a refusal thrown on the third certificate leaves
    // the first two uncommitted as well.
    trx.Commit();
}

} // namespace orv::equity
