/*
 * Reads the figures of an own-funds statement straight from the ledger tables: the period and year
 * that hold a date, the balances of loan-type bank accounts, and net sums of posted lines. The net
 * sums share one SQL expression, so debit and credit are signed alike in both. The functions keep
 * nothing between calls; a caller passes in the GL codes and expense types, for which
 * Default_Own_Fund_Sections holds the defaults.
 */
#include "mis/core/Own_Funds.h"

#include "app/Ledger_Read.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

#include <map>

namespace orv::mis {

namespace {
// The lines' debits less credits in paise, 0 for none, as NET (Lng()).
QString Net_Sql(const orv::db::Connection& c) {
    // A line flagged neither D nor C adds 0. The outer COALESCE is needed because a sum over no
    // lines is null.
    return QStringLiteral("COALESCE(") +
           orv::money::Sum_Paise_Sql(
               c, QStringLiteral("CASE TM_DRCR_FLG WHEN 'D' THEN TM_AMOUNT_CONVERTED WHEN 'C' THEN -TM_AMOUNT_CONVERTED ELSE 0 END")) +
           QStringLiteral(", 0) AS NET");
}
}

// The settings are built on the first call and the same object is handed out from then on.
const Own_Fund_Sections& Default_Own_Fund_Sections() {
    static const Own_Fund_Sections sections;
    return sections;
}

// Should several periods hold the date, the earliest is taken.
std::optional<QDate> Own_Fund_Period(orv::db::Connection& c, int company, const QDate& asOn) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GS_PERIOD FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ?"
                           " AND GS_PERIOD_START_DATE < ? AND GS_PERIOD_END_DATE >= ? ORDER BY GS_PERIOD"),
            {company, asOn.addDays(1), asOn});
    if (rs.Eof()) return std::nullopt;
    return rs["GS_PERIOD"].Date();
}

QDate Company_Year_Start(orv::db::Connection& c, int company, const QDate& asOn) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR_START_DATE) AS YEAR_START FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?"
                           " AND GC_YEAR_START_DATE < ? AND GC_YEAR_END_DATE >= ?"),
            {company, asOn.addDays(1), asOn});
    // MIN yields a row even when no year matches, so it is the null test that leads to the
    // fallback.
    return rs.Eof() || rs["YEAR_START"].IsNull() ? asOn : rs["YEAR_START"].Date();
}

std::vector<Bank_Outstanding> Query_Bank_Outstanding(orv::db::Connection& c, int company, const QDate& asOn) {
    // One row per bank name and GL code however many accounts share them,
    // so that a shared balance counts once.
    std::vector<std::pair<QString, QString>> accounts;
    orv::db::For_Each_Row(
        c,
        QStringLiteral("SELECT DISTINCT BM_BANKNAME, BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS"
                       " JOIN ZB_FIN_BANKMST ON BM_BANKID = BA_BANKID"
                       " WHERE BA_COMPANY = ? AND BA_ACCOUNT_TYPE IN ('OD', 'CC', 'SL') AND BA_ACTIVE_FLG = 'Y'"
                       " AND BA_GLCODE_BNK IS NOT NULL ORDER BY BM_BANKNAME, BA_GLCODE_BNK"),
        {company}, [&](const orv::db::Row_Values& r) { accounts.emplace_back(r["BM_BANKNAME"].Str(), r["BA_GLCODE_BNK"].Str()); });
    // Each GL's balance through the day, as the books hold it: every posted
    // line on the account counts, memo journals of the day's period too. A GL
    // with neither a balance row nor a movement in the period has no row.
    std::map<QString, std::optional<qint64>> balances;
    std::vector<Bank_Outstanding> out;
    // Balances are read once per GL code. A code shared by two banks is listed under both from the
    // one reading, and a code found without a balance is remembered as empty so that it is not
    // read again.
    for (const auto& [bank, gl] : accounts) {
        if (gl.isEmpty()) continue;  // names no balance
        auto it = balances.find(gl);
        if (it == balances.end()) {
            const std::map<QString, qint64> read =
                orv::ledger::Balances_On(c, company, asOn, orv::ledger::Stored_Gl(gl), true, true);
            const auto found = read.find(gl);
            it = balances.emplace(gl, found == read.end() ? std::nullopt : std::optional<qint64>(found->second)).first;
        }
        // A balance of zero still gives a line; a GL without any balance gives none.
        if (it->second) out.push_back({bank, gl, *it->second});
    }
    return out;
}

qint64 Get_Director_Loans(orv::db::Connection& c, int company, const QDate& asOn, const QStringList& glCodes) {
    QVariantList codes;
    for (const QString& gl : glCodes) codes << gl;
    const orv::db::Sql_Filter in = orv::db::In(QStringLiteral("TM_GLCODE"), codes);
    // The order matters: the IN condition is appended last to the SQL, so its values must follow
    // the company and the date.
    QVariantList v{company, asOn.addDays(1)};
    v += in.Values();
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ") + Net_Sql(c) +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN WHERE TM_CHARGE_COMPANY = ? AND COALESCE(TM_SUPL_NO, '') <> '99'"
                               " AND TM_DOCDATE < ? AND TM_FINALISED_FLG = 'Y'") +
                in.Sql(),
            v);
    return rs.Eof() ? 0 : rs["NET"].Lng();
}

// The range is tested on the line's period and not, as in Get_Director_Loans, on its document
// date. The GL code must carry an expense group, or the join drops its lines and the result is 0.
// A null expense type is compared as a single blank, and lines with the supplementary number 99
// are left out.
qint64 Get_ExpType_Net(orv::db::Connection& c, int company, const QString& glCode, const QString& expenseType,
                       const QDate& fromDate, const QDate& asOn) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ") + Net_Sql(c) +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE AND COALESCE(GM_EXP_GROUP, '') <> ''"
                               " WHERE TM_CHARGE_COMPANY = ? AND TM_PERIOD BETWEEN ? AND ? AND TM_GLCODE = ?"
                               " AND COALESCE(TM_EXP_TYPE, ' ') = ? AND TM_FINALISED_FLG = 'Y'"
                               " AND COALESCE(TM_SUPL_NO, '') <> '99'"),
            {company, fromDate, asOn, glCode, expenseType});
    return rs.Eof() ? 0 : rs["NET"].Lng();
}

} // namespace orv::mis
