/*
 * Reads one month's salary journal with three queries that share the same company, month and
 * document number. The first counts the lines in the waiting table, which decides the table the
 * other two read. The second lists the locations, and the third brings the lines in order, to be
 * summed into groups as they arrive.
 */
#include "payroll/reports/Salary_Jv.h"

#include "app/Header_Checks.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "server/Salary.h"

namespace orv::payroll {

Salary_Jv Query_Salary_Jv(orv::db::Connection& c, int company, const QDate& month, const QString& location) {
    Salary_Jv jv;
    // The values stand in the order of the question marks in the WHERE text; change both together.
    const QVariantList keys{company, month, orv::server::Salary_Doc_No(company, month)};
    const QString where = QStringLiteral(" WHERE TM_CHARGE_COMPANY = ? AND TM_PERIOD = ? AND TM_DOCNO = ? AND TM_TRXTYPE = 'SALJV'");
    {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT COUNT(*) AS WAITING_LINES FROM ZB_FIN_TRXMAIN_SAL") + where, keys);
        jv.waiting = rs["WAITING_LINES"].Int() > 0;
    }
    const QString table = jv.waiting ? QStringLiteral("ZB_FIN_TRXMAIN_SAL") : QStringLiteral("ZB_FIN_TRXMAIN");
    orv::db::Sql_Filter filter;
    if (!location.isEmpty()) filter.And(orv::db::Sql_Filter::Literal("t.TM_CHARGE_LOC = ?", {location}));
    filter.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    // The filter's text follows the WHERE text in both queries below, so its values must follow
    // the keys.
    QVariantList values = keys;
    values += filter.Values();
    {
        orv::db::Recordset rs(c);
        // replace changes the text in place, so it works on a copy and leaves where as it is for
        // the next query. TM_PERIOD becomes t.TM_PERIOD.
        rs.Open(QStringLiteral("SELECT DISTINCT t.TM_CHARGE_LOC FROM %1 t JOIN ZB_GLMST GM ON GM.GM_GLCODE = t.TM_GLCODE")
                        .arg(table) +
                    QString(where).replace(QStringLiteral("TM_"), QStringLiteral("t.TM_")) +
                    QStringLiteral(" AND t.TM_CHARGE_LOC IS NOT NULL") + filter.Sql() + QStringLiteral(" ORDER BY t.TM_CHARGE_LOC"),
                values);
        for (; !rs.Eof(); rs.MoveNext()) jv.locations << rs["TM_CHARGE_LOC"].Str();
    }
    orv::db::Recordset rs(c);
    // Assets become "L" inside the query, so that ORDER BY 1 sorts them among the liabilities by
    // GL code. Lines without a location are kept here, though the location list leaves them out.
    rs.Open(QStringLiteral("SELECT CASE WHEN GM.GM_ACC_TYPE = 'A' THEN 'L' ELSE GM.GM_ACC_TYPE END AS ACC, t.TM_GLCODE, "
                           "GM.GM_GLDESC, t.TM_CHARGE_LOC, t.TM_FINALISED_DATE, t.TM_DRCR_FLG, t.TM_AMOUNT_CONVERTED "
                           "FROM %1 t JOIN ZB_GLMST GM ON GM.GM_GLCODE = t.TM_GLCODE")
                    .arg(table) +
                QString(where).replace(QStringLiteral("TM_"), QStringLiteral("t.TM_")) + filter.Sql() +
                QStringLiteral(" ORDER BY 1, t.TM_GLCODE, t.TM_CHARGE_LOC"),
            values);
    // Every salary line of the month: the columns are found once.
    const int acc = rs.FieldIndex(QStringLiteral("ACC")), gl = rs.FieldIndex(QStringLiteral("TM_GLCODE")),
              desc = rs.FieldIndex(QStringLiteral("GM_GLDESC")), loc = rs.FieldIndex(QStringLiteral("TM_CHARGE_LOC")),
              at = rs.FieldIndex(QStringLiteral("TM_FINALISED_DATE")), side = rs.FieldIndex(QStringLiteral("TM_DRCR_FLG")),
              amount = rs.FieldIndex(QStringLiteral("TM_AMOUNT_CONVERTED"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDateTime posted = rs[at].DateTime();
        // The C locale keeps month names English on any machine, as in "05-Mar-2024"; a line
        // without a date gets an empty text.
        const QString date = posted.isValid() ? QLocale::c().toString(posted.date(), QStringLiteral("dd-MMM-yyyy")) : QString();
        // A debit of 500.00 and a credit of 200.00 in one group give 50000 - 20000 = 30000 paise.
        const qint64 paise = rs[side].Str() == QLatin1String("C") ? -rs[amount].Paise() : rs[amount].Paise();
        // Only the last group is compared, so the summing relies on the query's order to bring
        // matching lines together.
        if (!jv.groups.empty()) {
            auto& last = jv.groups.back();
            if (last.accType == rs[acc].Str() && last.glCode == rs[gl].Str() && last.location == rs[loc].Str() &&
                last.postingDate == date) {
                last.paise += paise;
                continue;
            }
        }
        jv.groups.push_back({rs[acc].Str(), rs[gl].Str(), rs[desc].Str(), rs[loc].Str(), date, paise});
    }
    return jv;
}

} // namespace orv::payroll
