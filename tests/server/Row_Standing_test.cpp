// What a row of a holding is to the weighted walk is told alike in C++ and in
// SQL, on both databases, by one table of cases: the facts read once from a
// row, the C++ predicates asked of them, the SQL conditions over the same
// rows. The conditions take nothing but a row's name.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Row_Standing.h"
#include "server/Wtavg_Order.h"
#include "support/TestDatabase.h"

#include <set>

namespace {

using namespace orv::server;

class RowStanding : public orv::test::DbTest {};

// One row of each kind the table holds, and what each test makes of it.
struct Kind_Of_Row {
    const char* what;
    char trx;             // 'P' or 'S'
    int shares;           // negative: a reversal's copy's
    int document;         // -1: none; 50 is reversed, 60 stands, 70 is the reversal of 50, 80 is reversed on a
                          // line after the one its rows name; 0 names a document of id 0
    const char* opening;  // ET_OPENING_YN; nullptr for none
    int place;            // 0: none; the holding's rows up to 3 were costed as written
    bool stands, copy, passedOver, asWritten, carried;
    Wtavg_Stage stage;
};

TEST_F(RowStanding, EachSqlConditionAgreesWithItsTestOnEveryKindOfRow) {
    using S = Wtavg_Stage;
    const Kind_Of_Row rows[] = {
        {"a bill's sale", 'S', 10, 60, nullptr, 4, true, false, false, false, false, S::Trade},
        {"a reversed bill's sale", 'S', 10, 50, nullptr, 2, false, false, true, true, false, S::Trade},
        {"the reversal's copy of that sale", 'S', -10, 70, nullptr, 5, false, true, true, false, false, S::Trade},
        {"the reversal's copy of a purchase", 'P', -10, 70, nullptr, 6, false, true, false, false, false, S::Trade},
        {"a sale of a document reversed on another line", 'S', 10, 80, nullptr, 7, false, false, true, false, false, S::Trade},
        {"a purchase of that document", 'P', 10, 80, nullptr, 8, false, false, false, false, false, S::Trade},
        {"a copy under a document of id 0", 'S', -10, 0, nullptr, 9, false, true, true, false, false, S::Trade},
        {"a year-end carry's closing sale", 'S', 10, -1, nullptr, 3, true, false, false, true, true, S::Closing_Sale},
        {"a lot the carry opened", 'P', 10, -1, nullptr, 0, false, false, false, false, true, S::Carried_Lot},
        {"a lot the carry opened, marked no opening lot", 'P', 10, -1, "N", 0, false, false, false, false, true,
         S::Carried_Lot},
        {"an opening lot", 'P', 10, -1, "Y", 1, false, false, false, true, false, S::Trade},
    };
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_WTAVG_AS_WRITTEN (WW_COMPANY, WW_EQUITY_ID, WW_LAST_PLACE) VALUES (1, 7, 3)"));
    // Each document's lines: its id, line and status.
    for (const auto& [id, line, status] : {std::tuple{50, 0, "R"}, std::tuple{50, 1, "R"}, std::tuple{60, 0, "N"},
                                           std::tuple{60, 1, "N"}, std::tuple{70, 0, "N"}, std::tuple{70, 1, "N"},
                                           std::tuple{80, 0, "N"}, std::tuple{80, 1, "N"}, std::tuple{80, 2, "R"}})
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set({{"TM_TRXID", id}, {"TM_SRNO", line}, {"TM_STATUS", QLatin1String(status)}})
            .Insert(conn());
    int id = 0;
    for (const Kind_Of_Row& r : rows) {
        orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
        row.Set({{"ET_TRXID", ++id}, {"ET_COMPANY", 1}, {"ET_EQUITY_ID", 7}, {"ET_EQUITYGRP", QStringLiteral("01")},
                 {"ET_EQUITY_TRX", QString(QLatin1Char(r.trx))}, {"ET_QTY", r.shares}});
        if (r.document >= 0) row.Set({{"ET_TRXID_MAIN", r.document}, {"ET_SRNO_MAIN", 1}});
        if (r.opening) row.Set("ET_OPENING_YN", QLatin1String(r.opening));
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
    // The facts as every reader reads them, beside the query's own columns.
    orv::db::Recordset facts(conn());
    facts.Open(QStringLiteral("SELECT t.ET_TRXID, ") + Row_Facts_Sql(QStringLiteral("t")) +
               QStringLiteral(" FROM ZB_EQUITY_TRX t ORDER BY t.ET_TRXID"));
    std::set<int> stands, copy, passed, written, carried;
    id = 0;
    for (const Kind_Of_Row& r : rows) {
        ++id;
        SCOPED_TRACE(r.what);
        ASSERT_FALSE(facts.Eof());
        ASSERT_EQ(facts["ET_TRXID"].Int(), id);
        const Row_Facts f = Read_Row_Facts(facts);
        facts.MoveNext();
        EXPECT_EQ(Of_Document(f), r.document >= 0);
        EXPECT_EQ(Is_Reversal_Copy(f), r.copy);
        EXPECT_EQ(Passed_Over(f), r.passedOver);
        EXPECT_EQ(Is_Carried(f), r.carried);
        EXPECT_EQ(Stage_Of(f), r.stage);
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
    EXPECT_THROW(Row_Facts_Sql(QStringLiteral("t.x")), orv::db::DbError);
    // Facts read without the reversal tell where a row stands, and refuse to
    // say whether a sale of a document stands.
    facts.Open(QStringLiteral("SELECT ") + Row_Facts_Sql(QStringLiteral("t"), Reversal::Unread) +
               QStringLiteral(" FROM ZB_EQUITY_TRX t WHERE t.ET_TRXID = 2"));
    const Row_Facts unread = Read_Row_Facts(facts);
    EXPECT_FALSE(unread.reversed.has_value());
    EXPECT_EQ(Stage_Of(unread), Wtavg_Stage::Trade);
    EXPECT_THROW(Passed_Over(unread), orv::db::DbError);
}

} // namespace
