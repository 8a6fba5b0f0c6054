/*
 * Answers questions about one day's ledger balances and about the cash flows of a bank group,
 * reading only. The trial balance first finds the period that holds the day, then asks
 * Run_Balances_On for that period and run under a GL selection built from the criteria, and drops
 * the rows that show nothing. The two cash-flow queries share one set of conditions, kFlowWhere,
 * so that the accounts given a column and the flows put in them are chosen by the same test. Its
 * placeholders are bound by position: company, first day, day after the last, then the group
 * twice.
 */
#include "ledger/core/Daily_Balances.h"
#include "app/Ledger_Read.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <map>
#include <set>

namespace orv::ledger {

using orv::db::Recordset;

std::optional<QString> Run_Number(const QString& text) {
    const QString t = text.trimmed();
    // The length is taken after trimming and before padding: " 7 " becomes "07", while "007" is
    // refused instead of being read as 7.
    if (t.isEmpty() || t.size() > 2) return std::nullopt;
    // QChar::isDigit is also true of the digits of other scripts, which lie above '9'; the second
    // test keeps those out of the run number.
    for (QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > '9') return std::nullopt;
    return t.rightJustified(2, QLatin1Char('0'));
}

QDate Period_Holding(orv::db::Connection& c, int company, const QDate& day) {
    if (!day.isValid()) return {};
    Recordset rs(c);
    // Comparing the start with the next day lets a start stored with a time of day still hold its
    // own first day: 1 April at 09:00 is before 2 April. Should two periods hold the day, the
    // earlier is taken.
    rs.Open(QStringLiteral("SELECT GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ? ORDER BY GC_PERIOD"),
            {company, day.addDays(1), day});
    return rs.RecordCount() ? rs["GC_PERIOD"].Date() : QDate();
}

std::vector<Daily_TB_Row> Daily_Trial_Balance(orv::db::Connection& c, const Daily_TB_Criteria& k) {
    std::vector<Daily_TB_Row> out;
    const QDate period = Period_Holding(c, k.company, k.day);
    // A day outside the calendar, no account type or no run gives an empty list before any balance
    // is read, so the type condition below is never built from an empty list.
    if (!period.isValid() || k.accTypes.isEmpty() || k.suplNo.isEmpty()) return out;
    QVariantList types;
    for (const QString& t : k.accTypes) types << t;
    Gl_Selection gls;
    gls.from = k.glFrom;
    gls.to = k.glTo;
    gls.master = orv::db::In(QStringLiteral("GM_ACC_TYPE"), types);
    gls.master.And(k.glFilter);
    for (const Gl_Balance& b : Run_Balances_On(c, k.company, {period, k.suplNo}, k.day, gls)) {
        // The fields are filled by position, so reordering Daily_TB_Row would swap debits and
        // credits without a compile error. Each figure is then tested by itself: an opening of 500
        // debit and 500 credit nets to nothing, yet the row is kept.
        Daily_TB_Row r{b.glCode, b.glDesc, b.openingDr, b.openingCr, b.dr, b.cr};
        if (r.opDr || r.opCr || r.dr || r.cr) out.push_back(std::move(r));
    }
    return out;
}

qint64 GL_Balance_On(orv::db::Connection& c, int company, const QString& glCode, const QDate& day, bool inclusive) {
    return Balance_On(c, company, glCode, day, inclusive);
}

namespace {

// The flow lines' conditions, with `a` the group's account codes; the dates
// bound are the first day and the day after the last.
const QString kFlowWhere = QStringLiteral(
    "t.TM_CHARGE_COMPANY = ? AND t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ? "
    "AND t.TM_FINALISED_FLG = 'Y' AND t.TM_GLBAL_POSTED = 'Y' AND t.TM_REV_TRXID IS NULL "
    "AND t.TM_BANK_CODE IN (SELECT CG_BANKCASH_CODE FROM ZB_FIN_BANK_GROUP WHERE CG_GROUPID = ?) "
    "AND g.GM_BANK_CODE IS NULL AND g.GM_ACC_TYPE IN ('I', 'L', 'E', 'A') "
    "AND t.TM_GLCODE NOT IN (SELECT ba.BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS ba "
    "JOIN ZB_FIN_BANK_GROUP bg ON bg.CG_BANKCASH_CODE = ba.BA_BANKCODE "
    "WHERE bg.CG_GROUPID = ? AND ba.BA_GLCODE_BNK IS NOT NULL)");

} // namespace

std::vector<Cash_Flow_Account> Cash_Flow_Accounts(orv::db::Connection& c, int company, int group, const QDate& from,
                                                  const QDate& to) {
    Recordset rs(c);
    // The EXISTS ties the shared conditions to the account in hand, which is how an inactive
    // account keeps its column while it has flows in the range. The bank is left joined, so an
    // account without a bank master row is listed with no name. The company is bound twice, once
    // for the account and once as the first value of kFlowWhere.
    rs.Open(QStringLiteral("SELECT ba.BA_BANKCODE, ba.BA_GLCODE_BNK, bm.BM_BANKNAME FROM ZB_FIN_BANK_GROUP cg "
                           "JOIN ZB_FIN_BANK_ACCOUNTS ba ON ba.BA_BANKCODE = cg.CG_BANKCASH_CODE "
                           "LEFT JOIN ZB_FIN_BANKMST bm ON bm.BM_BANKID = ba.BA_BANKID "
                           "WHERE cg.CG_GROUPID = ? AND ba.BA_COMPANY = ? AND (ba.BA_ACTIVE_FLG = 'Y' OR EXISTS ("
                           "SELECT 1 FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE ") +
                kFlowWhere +
                QStringLiteral(" AND t.TM_BANK_CODE = ba.BA_BANKCODE)) "
                               "ORDER BY bm.BM_BANKNAME, ba.BA_BANKCODE"),
            {group, company, company, from, to.addDays(1), group, group});
    std::vector<Cash_Flow_Account> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["BA_BANKCODE"].Int(), rs["BA_GLCODE_BNK"].Str(), rs["BM_BANKNAME"].Str()});
    return out;
}

std::vector<Cash_Flow_Record> Cash_Flow_Records(orv::db::Connection& c, int company, int group, const QDate& from,
                                                const QDate& to) {
    Recordset rs(c);
    // The amounts are read from the counter-line, so its credit is money into the bank: a receipt
    // that credits an income GL with 1,000.00 adds 100000 to INFLOW. ORDER BY 2 means the second
    // selected column, CFCODE; a column put before it would change the order of the records.
    rs.Open(QStringLiteral("SELECT t.TM_BANK_CODE, COALESCE(cd.CD_CF_CODE, 0) AS CFCODE, cd.CD_DESC, g.GM_NET_CASHFLOW, "
                           "g.GM_GLCODE, g.GM_GLDESC, %1 AS INFLOW, %2 AS OUTFLOW "
                           "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "LEFT JOIN ZB_FIN_CFCODES cd ON cd.CD_CF_CODE = g.GM_CF_CODE WHERE ")
                    .arg(orv::money::Sum_Paise_Sql(
                             c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'C' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END")),
                         orv::money::Sum_Paise_Sql(
                             c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END"))) +
                kFlowWhere +
                QStringLiteral(" GROUP BY t.TM_BANK_CODE, cd.CD_CF_CODE, cd.CD_DESC, g.GM_NET_CASHFLOW, g.GM_GLCODE, "
                               "g.GM_GLDESC ORDER BY 2, g.GM_GLCODE, t.TM_BANK_CODE"),
            {company, from, to.addDays(1), group, group});
    std::vector<Cash_Flow_Record> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Cash_Flow_Record r;
        r.bankCode = rs["TM_BANK_CODE"].Int();
        r.cfCode = rs["CFCODE"].Int();
        // A code that exists but has a blank description is worded the same way as a missing one;
        // cfCode still tells them apart, being 0 only for the missing code or a code numbered 0.
        r.cfDesc = rs["CD_DESC"].Str().isEmpty() ? QStringLiteral("Not Defined") : rs["CD_DESC"].Str();
        r.net = rs["GM_NET_CASHFLOW"].Str() == QLatin1String("Y");
        r.glCode = rs["GM_GLCODE"].Str();
        r.glDesc = rs["GM_GLDESC"].Str();
        r.inflow = rs["INFLOW"].Lng();
        r.outflow = rs["OUTFLOW"].Lng();
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace orv::ledger
