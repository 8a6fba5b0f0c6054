#include "mis/core/Own_Funds.h"

#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::mis {

namespace {
const QString kNetSql = QStringLiteral(
    "COALESCE(SUM(CASE TM_DRCR_FLG WHEN 'D' THEN TM_AMOUNT_CONVERTED WHEN 'C' THEN -TM_AMOUNT_CONVERTED ELSE 0 END), 0)");
}

const Own_Fund_Sections& Default_Own_Fund_Sections() {
    static const Own_Fund_Sections sections;
    return sections;
}

std::optional<QDate> Own_Fund_Period(orv::db::Connection& c, int company, const QDate& asOn) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GS_PERIOD FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ?"
                           " AND GS_PERIOD_START_DATE < ? AND GS_PERIOD_END_DATE >= ? ORDER BY GS_PERIOD"),
            {company, asOn.addDays(1), asOn});
    if (rs.Eof()) return std::nullopt;
    return rs[0].Date();
}

QDate Company_Year_Start(orv::db::Connection& c, int company, const QDate& asOn) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR_START_DATE) FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?"
                           " AND GC_YEAR_START_DATE < ? AND GC_YEAR_END_DATE >= ?"),
            {company, asOn.addDays(1), asOn});
    return rs.Eof() || rs[0].IsNull() ? asOn : rs[0].Date();
}

std::vector<Bank_Outstanding> Query_Bank_Outstanding(orv::db::Connection& c, int company, const QDate& period,
                                                     const QDate& asOn) {
    // One row per bank name and GL code however many accounts share them,
    // so that a shared balance or line counts once.
    const QString accounts = QStringLiteral(
        "(SELECT DISTINCT BM_BANKNAME, BA_GLCODE_BNK, BA_COMPANY FROM ZB_FIN_BANK_ACCOUNTS"
        " JOIN ZB_FIN_BANKMST ON BM_BANKID = BA_BANKID"
        " WHERE BA_COMPANY = ? AND BA_ACCOUNT_TYPE IN ('OD', 'CC', 'SL') AND BA_ACTIVE_FLG = 'Y') A");
    std::vector<Bank_Outstanding> out;
    orv::db::For_Each_Row(
        c,
        QStringLiteral("SELECT BANKNAME, GLCODE, SUM(AMT) AS AMOUNT FROM ("
                       " SELECT A.BM_BANKNAME AS BANKNAME, A.BA_GLCODE_BNK AS GLCODE,"
                       " COALESCE(GB_OP_BAL_DR, 0) - COALESCE(GB_OP_BAL_CR, 0) AS AMT FROM ") +
            accounts +
            QStringLiteral(" JOIN ZB_FIN_GLBALANCES ON GB_GLCODE = A.BA_GLCODE_BNK AND GB_CHG_COMPANY = A.BA_COMPANY"
                           " AND GB_PERIOD = ? AND GB_SUPL_NO = '00'"
                           " UNION ALL SELECT A.BM_BANKNAME, A.BA_GLCODE_BNK, ") +
            kNetSql + QStringLiteral(" FROM ") + accounts +
            QStringLiteral(" JOIN ZB_FIN_TRXMAIN ON TM_GLCODE = A.BA_GLCODE_BNK AND TM_CHARGE_COMPANY = A.BA_COMPANY"
                           " AND TM_PERIOD = ? AND TM_DOCDATE < ? AND TM_FINALISED_FLG = 'Y'"
                           " GROUP BY A.BM_BANKNAME, A.BA_GLCODE_BNK) X GROUP BY BANKNAME, GLCODE ORDER BY BANKNAME, GLCODE"),
        {company, period, company, period, asOn.addDays(1)}, [&](const orv::db::Row_Values& r) {
            out.push_back({r["BANKNAME"].Str(), r["GLCODE"].Str(), r["AMOUNT"].Paise()});
        });
    return out;
}

qint64 Get_Director_Loans(orv::db::Connection& c, int company, const QDate& asOn, const QStringList& glCodes) {
    QVariantList codes;
    for (const QString& gl : glCodes) codes << gl;
    const orv::db::Sql_Filter in = orv::db::In(QStringLiteral("TM_GLCODE"), codes);
    QVariantList v{company, asOn.addDays(1)};
    v += in.values;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ") + kNetSql +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN WHERE TM_CHARGE_COMPANY = ? AND COALESCE(TM_SUPL_NO, '') <> '99'"
                               " AND TM_DOCDATE < ? AND TM_FINALISED_FLG = 'Y'") +
                in.text,
            v);
    return rs.Eof() ? 0 : rs[0].Paise();
}

qint64 Get_ExpType_Net(orv::db::Connection& c, int company, const QString& glCode, const QString& expenseType,
                       const QDate& fromDate, const QDate& asOn) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ") + kNetSql +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE AND COALESCE(GM_EXP_GROUP, '') <> ''"
                               " WHERE TM_CHARGE_COMPANY = ? AND TM_PERIOD BETWEEN ? AND ? AND TM_GLCODE = ?"
                               " AND COALESCE(TM_EXP_TYPE, ' ') = ? AND TM_FINALISED_FLG = 'Y'"
                               " AND COALESCE(TM_SUPL_NO, '') <> '99'"),
            {company, fromDate, asOn, glCode, expenseType});
    return rs.Eof() ? 0 : rs[0].Paise();
}

} // namespace orv::mis
