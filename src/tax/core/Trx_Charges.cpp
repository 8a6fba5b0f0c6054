/*
 * Adds up a company's monthly Form A turnover from two deal tables, works out the charge on a
 * turnover figure, and reads and stores the amount paid for each month. Months are identified by
 * their first day: the turnover reader reduces each trade time to it, while Save_Trx_Paid stores
 * the date it is given, so callers must pass a first day for turnover and payments to line up.
 * Amounts are in paise, except the turnover handed to Trx_Charges_Paise, which is in whole rupees.
 */
#include "tax/core/Trx_Charges.h"
#include "platform/db/Reckon.h"

#include "tax/core/STax_Worksheets.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

namespace orv::tax {

namespace {
QDate Month_Of(const QDate& d) { return QDate(d.year(), d.month(), 1); }
} // namespace

std::vector<Trx_Month> Read_Trx_Turnover(orv::db::Connection& c, int company, const QDate& from, const QDate& to) {
    std::map<QDate, Trx_Month> months;
    // A half-open range: with `to` at 1 March the end is 1 April 00:00, so a deal late on 31 March
    // still counts. This holds only while `to` is a first day, since 31 March would move the end
    // to 30 April.
    const QDateTime start(from, QTime(0, 0)), end(to.addMonths(1), QTime(0, 0));
    {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral(
                    "SELECT D.DL_STATUS, D.DL_TRADE_TIME, DD.DD_PARTY_TYPE, D.DL_QFV"
                    " FROM ZB_DEALSLIP_A D JOIN ZB_DEALSLIP_DETAILS_A DD ON DD.DD_TRXID = D.DL_TRXID"
                    " WHERE D.DL_COMPANY = ? AND DD.DD_INTERNAL_YN = 'N' AND D.DL_STKEXCH = '02'"
                    " AND (D.DL_STATUS = 'F' OR (D.DL_STATUS = 'C' AND D.DL_CANCEL_TYPE = 'F'))"
                    " AND DD.DD_PARTY_TYPE IN ('S', 'B') AND D.DL_TRADE_TIME >= ? AND D.DL_TRADE_TIME < ?"),
                {company, start, end});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QDate m = Month_Of(rs["DL_TRADE_TIME"].DateTime().date());
            // The first deal of a month creates its entry with zero totals; the deals imported
            // below add to the same entry.
            Trx_Month& t = months[m];
            t.month = m;
            const qint64 qfv = rs["DL_QFV"].Paise();
            const bool confirmed = rs["DL_STATUS"].Str() == QLatin1String("F");
            const bool seller = rs["DD_PARTY_TYPE"].Str() == QLatin1String("S");
            (confirmed ? (seller ? t.purchaseConfirm : t.sellConfirm) : (seller ? t.purchaseCancel : t.sellCancel)) += qfv;
        }
    }
    {
        orv::db::Recordset rs(c);
        // The imported face value is held in lakhs: its paise, worked out in SQL.
        rs.Open(QStringLiteral("SELECT IF_TRADE_DATETIME, IF_TRXTYPE, ") +
                    orv::money::Paise_Sql(QStringLiteral("DL_QFV * 100000")) +
                    QStringLiteral(" AS QFV_PAISE FROM ZB_DEALSLIP_IMP_FINAL"
                               " WHERE DL_COMPANY = ? AND IF_CONFIRM_YN = 'O' AND IF_INTERNAL_YN = 'N'"
                               " AND IF_TRXTYPE IN ('PURCHASE', 'SALE')"
                               " AND IF_TRADE_DATETIME >= ? AND IF_TRADE_DATETIME < ?"),
                {company, start, end});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QDate m = Month_Of(rs["IF_TRADE_DATETIME"].DateTime().date());
            Trx_Month& t = months[m];
            t.month = m;
            // Already whole paise from the SQL, hence no Paise() here: a DL_QFV of 2.5 is 250,000
            // rupees and arrives as 25,000,000.
            const qint64 amount = rs["QFV_PAISE"].Lng();
            (rs["IF_TRXTYPE"].Str() == QLatin1String("PURCHASE") ? t.purchaseCancel : t.sellCancel) += amount;
        }
    }
    std::vector<Trx_Month> out;
    for (auto& [m, t] : months) out.push_back(t);
    return out;
}

// The rates are in paise per rupee of turnover: 5 paise for 100,000 rupees is 1 in 20,000, and 2
// paise is 1 in 50,000. The full first slab comes to 12,500,000 paise, the constant added in the
// last line, so slab, rate and constant must change together. A turnover of 300,000,000,000 is
// 50,000,000,000 over the slab, which gives 1,000,000 + 12,500,000 = 13,500,000 paise.
qint64 Trx_Charges_Paise(qint64 turnoverRupees) {
    const qint64 slab = 250'000'000'000LL;
    const std::optional<qint64> charges = turnoverRupees <= slab ? orv::money::Mul_Div_Paise(turnoverRupees, 1, 20000)
                                                                 : orv::money::Mul_Div_Paise(turnoverRupees - slab, 1, 50000);
    if (!charges) throw orv::db::Refusal(QStringLiteral("The charges on a turnover of %1 are beyond the widest amount").arg(turnoverRupees));
    return turnoverRupees <= slab ? *charges : 12'500'000 + *charges;
}

// Both ends of the range are included. A month without a stored row has no entry, which keeps
// "nothing saved" apart from a saved zero.
std::map<QDate, qint64> Read_Trx_Paid(orv::db::Connection& c, int company, const QDate& from, const QDate& to) {
    std::map<QDate, qint64> paid;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DT_PERIOD, DT_TRXCHGS_PAID FROM ZB_DEALSLIP_TRXCHGS_A"
                           " WHERE DT_COMPANY = ? AND DT_PERIOD BETWEEN ? AND ?"),
            {company, from, to});
    for (; !rs.Eof(); rs.MoveNext()) paid[rs["DT_PERIOD"].Date()] = rs["DT_TRXCHGS_PAID"].Paise();
    return paid;
}

bool Trx_Paid_Exists(orv::db::Connection& c, int company, const QDate& month) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_DEALSLIP_TRXCHGS_A WHERE DT_COMPANY = ? AND DT_PERIOD = ?"), {company, month});
    return !rs.Eof();
}

void Save_Trx_Paid(orv::db::Connection& c, int company, const QDate& month, qint64 paise) {
    orv::db::Transaction trx(c);
    // The lock comes before the existence check. Otherwise two users saving the same month could
    // both find no row and both insert one.
    c.LockTableForWrite(QStringLiteral("ZB_DEALSLIP_TRXCHGS_A"));
    const bool exists = Trx_Paid_Exists(c, company, month);
    orv::db::Row r(QStringLiteral("ZB_DEALSLIP_TRXCHGS_A"));
    r.Set_Paise(QStringLiteral("DT_TRXCHGS_PAID"), paise);
    // The amount is set for either case; the key columns are written only on insert, because an
    // update finds its row by them.
    if (exists) {
        r.Update(c, QStringLiteral("DT_COMPANY = ? AND DT_PERIOD = ?"), {company, month});
    } else {
        r.Set(QStringLiteral("DT_COMPANY"), company).Set(QStringLiteral("DT_PERIOD"), month);
        r.Insert(c);
    }
    trx.Commit();
}

} // namespace orv::tax
