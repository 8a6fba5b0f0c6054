// The system parameters are one row, and the schema keeps them so.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"
#include "support/TestDatabase.h"

using orv::db::Connection;

namespace {

// Reads the first cell of the first row, so the statement must return one, as a count without
// grouping does even on an empty table.
int Count(Connection& c, const QString& sql) {
    orv::db::Recordset rs(c);
    rs.Open(sql);
    return rs[0].Int();
}

const QString Insert_Row = QStringLiteral("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_CONTRA_GL, SP_ENTERED_BY) VALUES (?, ?)");

using SystemParameterRow = orv::test::DbTest;

// The second row differs from the first in both values, so what is refused is a second row as
// such, not a repeated value.
TEST_F(SystemParameterRow, ASecondRowIsRefusedAsAnIntegrityViolation) {
    conn().Execute(Insert_Row, {QStringLiteral("1001"), QStringLiteral("A")});
    try {
        conn().Execute(Insert_Row, {QStringLiteral("1002"), QStringLiteral("B")});
        FAIL() << "a second row was stored";
    } catch (const orv::db::DbError& e) {
        // Other failed statements raise DbError too; the number tells this refusal from those.
        EXPECT_EQ(e.Number, -2147217873L);
    }
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_SYSTEM_PARA")), 1);
}

// A database from before the rule may hold copies of its row.
TEST(SystemParameterUpgrade, CopiesOfTheRowBecomeOneAndDifferentRowsStopTheUpgrade) {
    // Stops short of migration 3003, so the cases can still store two rows.
    std::vector<orv::schema::Migration> older;
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id < 3003) older.push_back(m);
    struct Case {
        const char* name;
        QStringList contras;
        bool upgrades;
        int rowsAfter;
    };
    // Two rows of 1001 are alike in both columns written and shrink to one. 1001 and 1002 differ,
    // so the upgrade throws and both must remain.
    const Case cases[] = {
        {"two copies", {"1001", "1001"}, true, 1},
        {"one row", {"1001"}, true, 1},
        {"two different rows", {"1001", "1002"}, false, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto options = orv::test::EmptyDatabase();
        {
            Connection c(options);
            orv::schema::Upgrade(c, older);
            for (const QString& contra : k.contras) c.Execute(Insert_Row, {contra, QStringLiteral("OLD")});
            if (k.upgrades) {
                orv::schema::Upgrade(c);
                EXPECT_TRUE(orv::schema::IsCurrent(c));
                // Once upgraded, the table refuses even a row with a new code.
                EXPECT_THROW(c.Execute(Insert_Row, {QStringLiteral("1003"), QStringLiteral("NEW")}), orv::db::DbError);
            } else {
                EXPECT_THROW(orv::schema::Upgrade(c), orv::db::DbError);
            }
            EXPECT_EQ(Count(c, QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_SYSTEM_PARA")), k.rowsAfter);
            // One such row is right in all three cases: the copy that was kept, the only row, or
            // the first of the two different ones.
            EXPECT_EQ(Count(c, QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_SYSTEM_PARA WHERE SP_CONTRA_GL = '1001' "
                                              "AND SP_ENTERED_BY = 'OLD'")),
                      1);
        }
        orv::test::DropDatabase(options);
    }
}

} // namespace
