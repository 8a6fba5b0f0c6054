#pragma once
// Rows a test writes by SQL into a weighted-average holding (company "W",
// group "01") have no place in the order the holding was written
// (ET_WRITE_ORDER), which the program's writers draw at each save. This
// gives them theirs as the rows already written got them when the column
// came: after every row placed of their holding, in the order the walk
// took them without one (contract date, an undated row first, then id), so
// that the holding is walked as the test wrote it.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

#include <map>
#include <utility>

namespace orv::test {

inline void Place_Written_Rows(orv::db::Connection& c) {
    std::map<std::pair<int, qint64>, qint64> last;
    orv::db::Recordset placed(c);
    placed.Open(QStringLiteral("SELECT ET_COMPANY, ET_EQUITY_ID, MAX(ET_WRITE_ORDER) AS LAST FROM ZB_EQUITY_TRX"
                               " WHERE ET_WRITE_ORDER IS NOT NULL GROUP BY ET_COMPANY, ET_EQUITY_ID"));
    for (; !placed.Eof(); placed.MoveNext())
        last[{placed["ET_COMPANY"].Int(), placed["ET_EQUITY_ID"].Lng()}] = placed["LAST"].Lng();
    orv::db::Recordset rows(c);
    rows.Open(QStringLiteral("SELECT ET_TRXID, ET_COMPANY, ET_EQUITY_ID FROM ZB_EQUITY_TRX JOIN ZB_COMPANYMST"
                             " ON CP_COMPANYID = ET_COMPANY WHERE CP_EQUITY_PL_METHOD = 'W' AND ET_EQUITYGRP = '01'"
                             " AND ET_WRITE_ORDER IS NULL ORDER BY ET_COMPANY, ET_EQUITY_ID,"
                             " CASE WHEN ET_EQCONTRACT_DATE IS NULL THEN 0 ELSE 1 END, ET_EQCONTRACT_DATE, ET_TRXID"));
    for (; !rows.Eof(); rows.MoveNext())
        orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
            .Set(QStringLiteral("ET_WRITE_ORDER"), ++last[{rows["ET_COMPANY"].Int(), rows["ET_EQUITY_ID"].Lng()}])
            .Update_Any(c, QStringLiteral("ET_TRXID = ?"), {rows["ET_TRXID"].Lng()});
}

} // namespace orv::test
