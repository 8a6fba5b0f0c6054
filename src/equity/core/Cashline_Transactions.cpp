/*
 * Serves the cash-line receipts of a bank account: it lists them for a span of dates, works out
 * the charge on an amount, and stamps a destination and rate back onto the receipts. Listing and
 * stamping both demand a cash-line receipt that is finalised and not reversed, so a receipt that
 * changes between the two is caught when it is stamped. Write_Cashline_Stamps opens no transaction
 * of its own.
 */
#include "equity/core/Cashline_Transactions.h"

#include "platform/db/Connection.h"
#include "platform/db/Reckon.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"

#include <QDateTime>
#include <limits>

namespace orv::equity {

std::vector<Cashline_Line> Query_Cashline_Lines(orv::db::Connection& c, int company, int bankCode, const QDate& from,
                                                const QDate& to) {
    std::vector<Cashline_Line> out;
    // A missing date or a span that runs backwards gives an empty list without a query.
    if (!from.isValid() || !to.isValid() || from > to) return out;
    // The deal's slip number by a join on the table of its type, the client
    // by a join that keeps a line whose client is missing (its particulars
    // stand in).
    const QString sql = QStringLiteral(
        "SELECT t.TM_TRXID, t.TM_SRNO, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PAYSLIP_DDNO, t.TM_CHEQUE_TYPE, "
        "CASE WHEN cm.CM_CLIENT_NO IS NULL THEN t.TM_PARTICULARS ELSE cm.CM_NAME END AS CLIENT_NAME, t.TM_DEAL_TYPE, "
        "CASE WHEN t.TM_DEAL_TYPE = 'A' THEN da.DL_DEAL_SLIP_NO WHEN t.TM_DEAL_TYPE = 'B' THEN db.DL_DEAL_SLIP_NO END AS "
        "DEAL_SLIP_NO, "
        "t.TM_DEAL_TRXID, t.TM_AMOUNT_CONVERTED, t.TM_DESTINATION, t.TM_CHARGES "
        "FROM ZB_FIN_TRXMAIN t "
        "LEFT JOIN ZB_CLIENTMST cm ON t.TM_PARTYTYPE = 'C' AND cm.CM_CLIENT_NO = t.TM_PARTYCODE "
        "LEFT JOIN ZB_DEALSLIP_A da ON t.TM_DEAL_TYPE = 'A' AND da.DL_TRXID = t.TM_DEAL_TRXID "
        "LEFT JOIN ZB_DEALSLIP_B db ON t.TM_DEAL_TYPE = 'B' AND db.DL_TRXID = t.TM_DEAL_TRXID "
        "WHERE t.TM_BANK_CODE = ? AND t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ? AND t.TM_SRC_COMPANY = ? "
        "AND t.TM_CASHLINE_YN = 'Y' AND t.TM_SRNO <> 0 AND t.TM_REV_TRXID IS NULL AND t.TM_FINALISED_FLG = 'Y' "
        "ORDER BY t.TM_TRXID, t.TM_SRNO");
    // The values follow the order of the question marks: bank, first day, day after the last,
    // company. The end is exclusive so that a document dated 31 March with a time of day still
    // falls in a span ending 31 March, being before 1 April.
    orv::db::For_Each_Row(c, sql, {bankCode, from, to.addDays(1), company},
                          [&](const orv::db::Row_Values& r) {
                              Cashline_Line l;
                              l.trxId = r["TM_TRXID"].Lng();
                              l.srNo = r["TM_SRNO"].Int();
                              l.trxType = r["TM_TRXTYPE"].Str();
                              l.docNo = r["TM_DOCNO"].Str();
                              l.docDate = r["TM_DOCDATE"].DateTime().date();
                              l.paySlip = r["TM_PAYSLIP_DDNO"].Str();
                              l.chequeType = r["TM_CHEQUE_TYPE"].Str();
                              l.client = r["CLIENT_NAME"].Str();
                              l.dealType = r["TM_DEAL_TYPE"].Str();
                              // The CASE has no ELSE, so a line whose deal type is neither A nor B
                              // has no slip number, as has one whose deal is not found.
                              l.dealSlipNo = r["DEAL_SLIP_NO"].Str();
                              l.dealTrxId = r["TM_DEAL_TRXID"].Str();
                              l.amountPaise = r["TM_AMOUNT_CONVERTED"].Paise();
                              l.destination = r["TM_DESTINATION"].Str();
                              // A NULL charge is not copied, which keeps a receipt without a rate
                              // apart from one stamped with 0.
                              if (!r["TM_CHARGES"].IsNull()) l.rate = r["TM_CHARGES"].Figure();
                              out.push_back(std::move(l));
                          });
    return out;
}

// Gives the charge in paise, rounded half away from zero: 500000 paise at 0.125 % is 625, and 1000
// paise at 0.25 % is 2.5, so 3. The ceiling passed to Paise is the largest 64-bit value.
qint64 Cashline_Charge_Paise(qint64 amountPaise, const orv::money::Figure& ratePercent) {
    // A rate is kept to three decimals and below 10,000 %: the charge on any
    // amount the books hold fits in 64 bits, so it is never cut to nothing.
    return orv::money::Reckoning(amountPaise)
        .Percent(ratePercent)
        .Paise(orv::money::Rounding::Half_Away, std::numeric_limits<qint64>::max())
        .value_or(0);
}

void Write_Cashline_Stamps(orv::db::Connection& c, const std::vector<Cashline_Stamp>& stamps, const QString& user) {
    for (const Cashline_Stamp& s : stamps) {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        // The update goes by TM_TRXID without TM_SRNO, so every row of the transaction that meets
        // the conditions takes the same destination and rate.
        r.Set({{"TM_DESTINATION", s.destination}, {"TM_CHARGES", orv::typed::Figure_Text(s.rate)}, {"TM_UPDATED_BY", user}});
        // The update time comes from the connection's clock expression; a value is bound to it
        // only when the clock is pinned.
        r.Set_Sql(QStringLiteral("TM_UPDATED_DATE"), c.ClockSql(), c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{});
        // The receipt is read again under the save's lock: one reversed or
        // unposted meanwhile is not stamped.
        const long n = r.Update_Any(c,
                                    QStringLiteral("TM_TRXID = ? AND TM_CASHLINE_YN = 'Y' AND TM_FINALISED_FLG = 'Y' "
                                                   "AND TM_REV_TRXID IS NULL"),
                                    {s.trxId});
        // No row updated means the receipt no longer meets the conditions. The throw ends the loop
        // with earlier stamps already executed, so undoing them rests with the caller's
        // transaction.
        if (n == 0)
            throw orv::db::DbError(orv::db::ErrGeneric,
                                   QStringLiteral("Receipt %1 is no longer a posted cash-line receipt").arg(s.trxId),
                                   QStringLiteral("Cashline"));
    }
}

QString Cashline_Charges_Gl(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SP_CASHLINE_GLCODE FROM ZB_FIN_SYSTEM_PARA"));
    // The parameter table is read without a condition and its first row counts. An empty table
    // gives an empty code, so a caller has to be ready for one.
    return rs.RecordCount() ? rs["SP_CASHLINE_GLCODE"].Str().trimmed() : QString();
}

} // namespace orv::equity
