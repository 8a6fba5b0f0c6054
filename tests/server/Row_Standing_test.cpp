// What a row of a holding is to the weighted walk is told alike in C++ and in
// SQL, on both databases; the conditions take nothing but a row's name.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Row_Standing.h"
#include "support/TestDatabase.h"

#include <set>

namespace {

using namespace orv::server;

class RowStanding : public orv::test::DbTest {};

// One row of each kind the table holds, and what each test makes of it.
struct Kind_Of_Row {
    const char* what;
    char trx;            // 'P' or 'S'
    int shares;          // negative: a reversal's copy's
    int document;        // 0: none; 50 is reversed, 60 stands, 70 is the reversal of 50
    bool opening;
    int place;           // 0: none; the holding's rows up to 3 were costed as written
    bool stands, copy, passedOver, asWritten, carried;
};

TEST_F(RowStanding, EachSqlConditionAgreesWithItsTestOnEveryKindOfRow) {
    const Kind_Of_Row rows[] = {
        {"a bill's sale", 'S', 10, 60, false, 4, true, false, false, false, false},
        {"a reversed bill's sale", 'S', 10, 50, false, 2, false, false, true, true, false},
        {"the reversal's copy of that sale", 'S', -10, 70, false, 5, false, true, true, false, false},
        {"the reversal's copy of a purchase", 'P', -10, 70, false, 6, false, true, false, false, false},
        {"a year-end carry's closing sale", 'S', 10, 0, false, 3, true, false, false, true, true},
        {"a lot the carry opened", 'P', 10, 0, false, 0, false, false, false, false, true},
        {"an opening lot", 'P', 10, 0, true, 1, false, false, false, true, false},
    };
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_WTAVG_AS_WRITTEN (WW_COMPANY, WW_EQUITY_ID, WW_LAST_PLACE) VALUES (1, 7, 3)"));
    for (const auto& [id, status] : {std::pair{50, "R"}, std::pair{60, "N"}, std::pair{70, "N"}})
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set({{"TM_TRXID", id}, {"TM_SRNO", 0}, {"TM_STATUS", QLatin1String(status)}})
            .Insert(conn());
    int id = 0;
    for (const Kind_Of_Row& r : rows) {
        orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
        row.Set({{"ET_TRXID", ++id}, {"ET_COMPANY", 1}, {"ET_EQUITY_ID", 7}, {"ET_EQUITYGRP", QStringLiteral("01")},
                 {"ET_EQUITY_TRX", QString(QLatin1Char(r.trx))}, {"ET_QTY", r.shares}});
        if (r.document) row.Set({{"ET_TRXID_MAIN", r.document}, {"ET_SRNO_MAIN", 1}});
        if (r.opening) row.Set("ET_OPENING_YN", QStringLiteral("Y"));
        if (r.place) row.Set("ET_WRITE_ORDER", r.place);
        row.Insert(conn());
    }
    const auto by_sql = [&](const QString& condition) {
        std::set<int> out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT t.ET_TRXID FROM ZB_EQUITY_TRX t WHERE ") + condition);
        for (; !rs.Eof(); rs.MoveNext()) out.insert(rs["ET_TRXID"].Int());
        return out;
    };
    std::set<int> stands, copy, passed, written, carried;
    id = 0;
    for (const Kind_Of_Row& r : rows) {
        ++id;
        SCOPED_TRACE(r.what);
        const bool sale = r.trx == 'S', ofDocument = r.document != 0, reversed = r.document == 50;
        const std::optional<qint64> place = r.place ? std::optional<qint64>(r.place) : std::nullopt;
        EXPECT_EQ(Sale_Stands(sale, r.shares, ofDocument, reversed), r.stands);
        EXPECT_EQ(Is_Reversal_Copy(ofDocument, r.shares), r.copy);
        EXPECT_EQ(Passed_Over(sale, r.shares, ofDocument, reversed), r.passedOver);
        EXPECT_EQ(Costed_As_Written(place, 3), r.asWritten);
        EXPECT_EQ(Is_Carried(ofDocument, r.opening), r.carried);
        if (r.stands) stands.insert(id);
        if (r.copy) copy.insert(id);
        if (r.passedOver) passed.insert(id);
        if (r.asWritten) written.insert(id);
        if (r.carried) carried.insert(id);
    }
    const QString t = QStringLiteral("t");
    EXPECT_EQ(by_sql(Sale_Stands_Sql(t)), stands);
    EXPECT_EQ(by_sql(Reversal_Copy_Sql(t)), copy);
    EXPECT_EQ(by_sql(Passed_Over_Sql(t)), passed);
    EXPECT_EQ(by_sql(Costed_As_Written_Sql(t)), written);
    EXPECT_EQ(by_sql(Carried_Row_Sql(t)), carried);
    EXPECT_THROW(Sale_Stands_Sql(QStringLiteral("t OR 1 = 1")), orv::db::DbError);
    EXPECT_THROW(Costed_As_Written_Sql(QString()), orv::db::DbError);
}

} // namespace
