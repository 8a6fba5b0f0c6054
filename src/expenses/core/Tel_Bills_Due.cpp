/*
 * Pairs each selected telephone of a company with its latest bill by running two queries and
 * joining the results in memory. The first read fills a hash of bills keyed by authority and
 * telephone id; the second lists the telephones and looks each one up there. A telephone without a
 * match is still returned, with its bill left empty.
 */
#include "expenses/core/Tel_Bills_Due.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

#include <QHash>

namespace orv::expenses {

std::vector<Tel_Due_Telephone> Query_Tel_Bills_Due(orv::db::Connection& c, const Tel_Due_Selection& s) {
    // One read of every telephone's latest bills; among bills that share the
    // latest period end, one not cancelled comes first, then the newest.
    orv::db::Recordset bills(c);
    // The inner select takes a telephone's greatest period end over bills not cancelled, so one
    // with only cancelled bills yields no row. The join back brings in cancelled bills with that
    // same end too, hence the ordering. ORDER BY 7 and 8 mean CANCELLED and LAST_ID by position,
    // so a column added before them must change these numbers.
    bills.Open(QStringLiteral(
                   "SELECT h.BH_AUTHORITY, h.BH_TEL_ID, h.BH_BILL_NO, h.BH_PERIOD_FROM, MAX(h.BH_PERIOD_TO) AS PTO, "
                   "COALESCE(h.BH_BILL_AMOUNT, 0) AS AMT, "
                   "MIN(CASE WHEN h.BH_STATUS = 'C' THEN 1 ELSE 0 END) AS CANCELLED, MAX(h.BH_ID) AS LAST_ID "
                   "FROM ZB_TEL_BILLS_HEADER h JOIN (SELECT BH_TEL_ID AS TID, MAX(BH_PERIOD_TO) AS LATEST "
                   "FROM ZB_TEL_BILLS_HEADER WHERE BH_COMPANY = ? AND BH_STATUS <> 'C' GROUP BY BH_TEL_ID) l "
                   "ON l.TID = h.BH_TEL_ID AND l.LATEST = h.BH_PERIOD_TO WHERE h.BH_COMPANY = ? "
                   "GROUP BY h.BH_AUTHORITY, h.BH_TEL_ID, h.BH_TEL_NO, h.BH_BILL_NO, COALESCE(h.BH_BILL_AMOUNT, 0), "
                   "h.BH_PERIOD_FROM ORDER BY h.BH_TEL_ID, 7, 8 DESC"),
               {s.company, s.company});
    QHash<QPair<QString, qint64>, Tel_Due_Bill> latest;
    for (; !bills.Eof(); bills.MoveNext()) {
        const QPair<QString, qint64> key(bills["BH_AUTHORITY"].Str(), bills["BH_TEL_ID"].Lng());
        // The first row of a key wins, which relies on the query's order: if bill 41 is cancelled
        // and bill 38 is not, both with the same period end, 38 comes first and stays.
        if (!latest.contains(key))
            latest.insert(key, {bills["BH_BILL_NO"].Str(), bills["BH_PERIOD_FROM"].Date(), bills["PTO"].Date(), bills["AMT"].Paise()});
    }

    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("t.DT_AUTHORITY"), s.authority);
    if (s.type.isEmpty()) f.And(orv::db::Sql_Filter::Literal("t.DT_TEL_TYPE IS NOT NULL"));
    else f.And_Equal(QStringLiteral("t.DT_TEL_TYPE"), s.type);
    f.And_Equal(QStringLiteral("t.DT_ACTIVE_FLG"), s.active);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.DT_ID, t.DT_AUTHORITY, sm.SM_NAME, t.DT_TELE_NO, t.DT_LOCATION, "
                           "t.DT_COMMENCEMENT_DATE, t.DT_SURRENDER_DATE, t.DT_FREQUENCY, t.DT_LIMIT "
                           "FROM ZB_TELEPHONES t JOIN ZB_SUPLMST sm ON sm.SM_SUPPLIER_CODE = t.DT_AUTHORITY "
                           "WHERE t.DT_COMPANY = ?") +
                f.Sql() + QStringLiteral(" ORDER BY sm.SM_NAME, t.DT_TELE_NO, t.DT_ID"),
            QVariantList{s.company} + f.Values());
    std::vector<Tel_Due_Telephone> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Tel_Due_Telephone t;
        t.id = rs["DT_ID"].Lng();
        t.authority = rs["DT_AUTHORITY"].Str();
        t.authorityName = rs["SM_NAME"].Str();
        t.telNo = rs["DT_TELE_NO"].Str();
        t.location = rs["DT_LOCATION"].Str();
        t.commencement = rs["DT_COMMENCEMENT_DATE"].Date();
        t.surrender = rs["DT_SURRENDER_DATE"].Date();
        t.frequency = rs["DT_FREQUENCY"].Str();
        // A null limit stays unset, which keeps it apart from a limit of 0.
        if (!rs["DT_LIMIT"].IsNull()) t.limitPaise = rs["DT_LIMIT"].Paise();
        const auto it = latest.constFind(QPair<QString, qint64>(t.authority, t.id));
        if (it != latest.constEnd()) t.bill = *it;
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace orv::expenses
