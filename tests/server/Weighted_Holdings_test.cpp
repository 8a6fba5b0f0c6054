// Which holdings are weighted is told alike in C++ and in SQL, on both
// databases, and the SQL condition takes nothing but columns or "?".
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "server/Weighted_Holdings.h"
#include "support/TestDatabase.h"

#include <set>

using orv::server::Is_Weighted_Holding;
using orv::server::Weighted_Holding_Sql;

namespace {

class WeightedHoldings : public orv::test::DbTest {};

TEST_F(WeightedHoldings, TheSqlConditionAgreesWithTheTestOfEveryMethodAndGroup) {
    // Companies of every method a row may hold, none among them the test's
    // own: weighted, first in first out, no method, a lower-case code.
    const std::vector<std::pair<int, QVariant>> companies{
        {901, QStringLiteral("W")}, {902, QStringLiteral("F")}, {903, QVariant()}, {904, QStringLiteral("w")}};
    for (const auto& [id, method] : companies)
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (?, ?, ?)"),
                       {id, QStringLiteral("Company %1").arg(id), method});
    for (const QVariant& group : {QVariant(QStringLiteral("01")), QVariant(QStringLiteral("03")),
                                  QVariant(QStringLiteral("1")), QVariant(QStringLiteral("01 ")), QVariant()}) {
        std::set<int> bySql, byTest;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT CP_COMPANYID FROM ZB_COMPANYMST WHERE CP_COMPANYID > 900 AND ") +
                    Weighted_Holding_Sql(QStringLiteral("ZB_COMPANYMST.CP_EQUITY_PL_METHOD"), QStringLiteral("?")),
                {group});
        for (; !rs.Eof(); rs.MoveNext()) bySql.insert(rs["CP_COMPANYID"].Int());
        for (const auto& [id, method] : companies)
            if (Is_Weighted_Holding(method.toString(), group.toString())) byTest.insert(id);
        EXPECT_EQ(bySql, byTest) << "group " << group.toString().toStdString();
        EXPECT_EQ(bySql.count(901), group == QVariant(QStringLiteral("01")) ? 1u : 0u);
    }
}

TEST_F(WeightedHoldings, TheSqlConditionRefusesAnythingButAColumnOrABoundValue) {
    for (const char* bad : {"", "'W'", "ET_EQUITYGRP OR 1 = 1", "COALESCE(OR_EQUITYGRP, ' ')", "e.", ".ET_EQUITYGRP",
                            "1ET", "ET_EQUITYGRP;", "??"}) {
        EXPECT_THROW(Weighted_Holding_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), QLatin1String(bad)), orv::db::DbError)
            << bad;
        EXPECT_THROW(Weighted_Holding_Sql(QLatin1String(bad), QStringLiteral("ET_EQUITYGRP")), orv::db::DbError) << bad;
    }
}

} // namespace
