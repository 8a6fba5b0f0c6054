#include "schema/Program_Table.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "schema/Schema.h"
#include "support/TestDatabase.h"
#include "support/Wtavg_Places.h"

#include <QDate>

using orv::db::Connection;
using orv::db::Recordset;

namespace {

int Count(Connection& c, const QString& sql) {
    Recordset rs(c);
    rs.Open(sql);
    return rs[0].Int();
}

// Runs one migration again, as a book that had not run it yet would: the
// number of migrations applied.
int Run_Again(Connection& c, int id) {
    c.Execute(QStringLiteral("DELETE FROM orv_schema_migrations WHERE migration_id = ?"), {id});
    std::vector<orv::schema::Migration> again;
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id == id) again.push_back(m);
    return orv::schema::Upgrade(c, again);
}

TEST(Schema, AnOlderDatabaseUpgradesInPlaceWithItsRowsIntact) {
    const auto options = orv::test::EmptyDatabase();
    {
        Connection c(options);
        EXPECT_EQ(orv::schema::SchemaVersion(c), 0);
        // An older build knew only the first migrations.
        std::vector<orv::schema::Migration> older;
        for (const auto& m : orv::schema::AllMigrations())
            if (m.id < 3000) older.push_back(m);
        orv::schema::Upgrade(c, older);
        EXPECT_FALSE(orv::schema::IsCurrent(c));
        c.Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_ACTIVE_FLG) "
                                 "VALUES (?, ?, ?, ?)"),
                  {3, QStringLiteral("OLD"), QStringLiteral("Old user"), QStringLiteral("Y")});
        c.Execute(QStringLiteral("INSERT INTO appl_module_versions (mv_module_code, mv_version) VALUES (?, ?)"), {3, 445});
    }
    {
        Connection c(options);
        const int applied = orv::schema::Upgrade(c);
        EXPECT_GT(applied, 0);
        EXPECT_TRUE(orv::schema::IsCurrent(c));
        EXPECT_EQ(orv::schema::Upgrade(c), 0);  // a second run finds nothing to do
        EXPECT_EQ(Count(c, QStringLiteral("SELECT count(*) FROM APPL_USERS WHERE US_USERID = 'OLD'")), 1);
        EXPECT_EQ(Count(c, QStringLiteral("SELECT mv_version FROM appl_module_versions")), 445);
        EXPECT_EQ(Count(c, QStringLiteral("SELECT count(*) FROM ZB_FIN_SYSTEM_PARA")), 0);
    }
    orv::test::DropDatabase(options);
}

TEST(Schema, AFailingMigrationLeavesTheDatabaseAsItWas) {
    const auto options = orv::test::EmptyDatabase();
    {
        Connection c(options);
        std::vector<orv::schema::Migration> ms = {
            {900001, "good", [](Connection& c) { orv::schema::Ddl(c, QStringLiteral("CREATE TABLE orv_t1 (a INTEGER)")); }},
            {900002, "bad", [](Connection& c) {
                 orv::schema::Ddl(c, QStringLiteral("CREATE TABLE orv_t2 (a INTEGER)"));
                 c.Execute(QStringLiteral("INSERT INTO orv_no_such (a) VALUES (?)"), {1});
             }},
        };
        EXPECT_THROW(orv::schema::Upgrade(c, ms), orv::db::DbError);
        EXPECT_TRUE(orv::schema::TableExists(c, QStringLiteral("orv_t1")));
        EXPECT_FALSE(orv::schema::TableExists(c, QStringLiteral("orv_t2")));
        EXPECT_EQ(orv::schema::SchemaVersion(c), 900001);
    }
    orv::test::DropDatabase(options);
}

class FirstMenu : public orv::test::DbTest {};

TEST_F(FirstMenu, ANewDatabaseHasEveryProgramOfTheDispatcherInAFolder) {
    const int programs = static_cast<int>(Program_Table().size());
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM ALL_PROGRAMS WHERE AL_MODULE_CODE = 3")), programs);
    // every program item hangs from a folder or the root, with its program's id;
    // Exit has none (the menu window adds its own row)
    EXPECT_EQ(Count(conn(), QStringLiteral(
                                "SELECT count(*) FROM ALL_MENU_ITEMS m JOIN ALL_PROGRAMS p "
                                "ON p.AL_MODULE_CODE = m.MI_MODULE_CODE AND p.AL_PRGID = m.MI_MENU_ID "
                                "AND p.AL_FORM_NAME = m.MI_FORM_NAME")),
              programs - 1);
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME = 'Exit'")), 0);
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM ALL_MENU_ITEMS WHERE MI_PARENT_ID IS NULL")), 1);
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM view_all_menu_items m WHERE MI_PARENT_ID IS NOT NULL "
                                           "AND NOT EXISTS (SELECT 1 FROM ALL_MENU_ITEMS f WHERE f.MI_MENU_ID = m.MI_PARENT_ID "
                                           "AND f.MI_FORM_NAME IS NULL)")),
              0);
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT MI_MENU_DESC FROM ALL_MENU_ITEMS WHERE MI_PARENT_ID = ? ORDER BY MI_MENU_ID DESC"), {0});
    ASSERT_GT(rs.RecordCount(), 2);
    EXPECT_EQ(rs[0].Str(), QStringLiteral("Help"));
}

TEST_F(FirstMenu, AProgramAddedToTheTableLaterReachesAnOlderDatabasesMenuInItsFolder) {
    // As a database made before "Define Employee" existed: neither the
    // program nor its item; the migration then registers it under the area's
    // folder, with its program's id, and leaves every other program alone.
    const int before = Count(conn(), QStringLiteral("SELECT count(*) FROM ALL_PROGRAMS"));
    conn().Execute(QStringLiteral("DELETE FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME = ?"), {QStringLiteral("Define Employee")});
    conn().Execute(QStringLiteral("DELETE FROM ALL_PROGRAMS WHERE AL_FORM_NAME = ?"), {QStringLiteral("Define Employee")});
    ASSERT_EQ(Run_Again(conn(), 2005), 1);
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM ALL_PROGRAMS")), before);
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT count(*) FROM ALL_MENU_ITEMS m JOIN ALL_PROGRAMS p ON p.AL_PRGID = m.MI_MENU_ID "
                           "JOIN ALL_MENU_ITEMS f ON f.MI_MENU_ID = m.MI_PARENT_ID AND f.MI_FORM_NAME IS NULL "
                           "AND f.MI_MENU_DESC = ? WHERE m.MI_FORM_NAME = ? AND p.AL_FORM_NAME = m.MI_FORM_NAME"),
            {Program_Area_Name(8), QStringLiteral("Define Employee")});
    EXPECT_EQ(rs[0].Int(), 1);
}

class SeededLookups : public orv::test::DbTest {};

TEST_F(SeededLookups, AnExistingDatabaseGetsTheRowsItLacksAndKeepsThoseItHas) {
    // As a database that kept its books before the seed: it renamed the
    // team "AI", never had the location "ALL" nor the naming row of teams.
    conn().Execute(QStringLiteral("UPDATE ZB_SUNDRYMST SET SM_DESC = ?, SM_ACTIVE_YN = 'N' WHERE SM_RECTYPE = 10 AND SM_CODE = 'AI'"),
                   {QStringLiteral("Head Office")});
    conn().Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE (SM_RECTYPE = 6 AND SM_CODE = 'ALL') OR "
                                  "(SM_RECTYPE = 10 AND SM_CODE = '00')"));
    const int before = Count(conn(), QStringLiteral("SELECT count(*) FROM ZB_SUNDRYMST"));
    ASSERT_EQ(Run_Again(conn(), 6004), 1);
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM ZB_SUNDRYMST")), before + 2);
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT SM_DESC, SM_ACTIVE_YN FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE = 'AI'"));
    EXPECT_EQ(rs[0].Str(), QStringLiteral("Head Office"));
    EXPECT_EQ(rs[1].Str(), QStringLiteral("N"));
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE = 'ALL'")), 1);
}


// Books kept while a typed number below a barrel's next moved the next back
// to it: a barrel behind numbers its documents carry goes past the highest
// of them; the others, and a barrel without documents, keep their next.
TEST_F(SeededLookups, AnOlderBooksBarrelsGoPastTheNumbersTheirDocumentsCarry) {
    const char* barrel = "INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE, TB_START_NUMBER, "
                         "TB_END_NUMBER, TB_NEXT_NUMBER) VALUES ('2025', 1, ?, 'Y', 1, 999, ?)";
    const char* document = "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO) "
                           "VALUES (?, ?, ?, 1, ?, ?)";
    struct Case { const char* type; qint64 next; std::vector<qint64> carried; qint64 nextAfter; };
    // a barrel behind a document at the columns' widest number cannot pass
    // it: it is left full, at the widest, and the upgrade goes on
    const qint64 widest = 9999999999LL;
    const Case cases[] = {{"BHD", 4, {3, 5, 9}, 10}, {"ATN", 9, {3, 9}, 10}, {"AHD", 12, {3, 9}, 12}, {"NON", 7, {}, 7},
                          {"WID", 5, {3, widest}, widest}};
    int id = 0;
    for (const Case& k : cases) {
        conn().Execute(QString::fromLatin1(barrel), {QString::fromLatin1(k.type), k.next});
        for (qint64 n : k.carried)
            for (int sr : {1, 2}) conn().Execute(QString::fromLatin1(document), {++id, sr, QStringLiteral("2025"), QString::fromLatin1(k.type), n});
    }
    conn().Execute(QString::fromLatin1(document), {++id, 1, QStringLiteral("2024"), QStringLiteral("NON"), 50});  // another year's
    ASSERT_EQ(Run_Again(conn(), 6005), 1);
    for (const Case& k : cases) {
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = '%1'").arg(k.type));
        EXPECT_EQ(rs[0].Lng(), k.nextAfter) << k.type;
    }
}

// SQLite took a barrel's next number past the columns' width (a draw after
// the widest number, a typed number past it): such a barrel is held full.
TEST_F(SeededLookups, AnOlderSqliteBooksBarrelPastTheWidthIsHeldFull) {
    if (conn().isPostgres()) GTEST_SKIP() << "PostgreSQL's column takes no number past its width";
    // written as SQLite's own arithmetic wrote them (the data layer binds no such figure)
    conn().Execute(QStringLiteral("INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE, TB_START_NUMBER, "
                                  "TB_END_NUMBER, TB_NEXT_NUMBER) VALUES ('2025', 1, 'PST', 'Y', 1, 999, 10000000001), "
                                  "('2025', 1, 'INS', 'Y', 1, 999, 9999999999)"));
    ASSERT_EQ(Run_Again(conn(), 6006), 1);
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT TB_TRX_TYPE, TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE IN ('PST', 'INS') ORDER BY 1"));
    EXPECT_EQ(rs[1].Lng(), 9999999999LL);
    rs.MoveNext();
    EXPECT_EQ(rs[1].Lng(), 9999999999LL);
}

TEST_F(SeededLookups, AnOlderSqliteBooksMidnightsAreStoredAsTheirDayAlone) {
    if (conn().isPostgres()) GTEST_SKIP() << "PostgreSQL stores a date as a date";
    orv::schema::Ddl(conn(), QStringLiteral("CREATE TABLE ZZ_OLD_DATES (D DATE, T TIMESTAMP, V VARCHAR(20))"));
    // As another program or an older build wrote them, spliced in on purpose
    // so that no binding rule of today's data layer shapes them.
    conn().ExecuteDdl(QStringLiteral("INSERT INTO ZZ_OLD_DATES VALUES ('2024-05-01 00:00:00', '2024-05-01T00:00:00', '2024-05-01 00:00:00'), "
                                     "('2024-05-02 09:30:00', '2024-05-02 09:30', '2024-05-02')"));
    ASSERT_EQ(Run_Again(conn(), 999), 1);
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT D, T, V FROM ZZ_OLD_DATES ORDER BY V"));
    EXPECT_EQ(rs[0].Str() + "|" + rs[1].Str() + "|" + rs[2].Str(), QStringLiteral("2024-05-01|2024-05-01|2024-05-01 00:00:00"));
    rs.MoveNext();
    EXPECT_EQ(rs[0].Str() + "|" + rs[1].Str(), QStringLiteral("2024-05-02 09:30:00|2024-05-02 09:30"));
    // The first of the month now falls within a bound given as that day.
    EXPECT_EQ(Count(conn(), QStringLiteral("SELECT count(*) FROM ZZ_OLD_DATES WHERE D <= '2024-05-01'")), 1);
}

// A book kept before a weighted-average holding's rows had their places in
// the order written: the upgrade gives each the place the rows tell, a
// document's rows by the document's id (drawn inside its save, so a sale
// entered late with an earlier date stands after the documents before it),
// a row of no document by its id among the documents' rows (an opening lot
// entered after a purchase stands after it, whatever its date), a day's
// closing sale before its carried lot; another method's rows get none.
TEST_F(SeededLookups, AnOlderBooksWeightedRowsArePlacedInTheOrderTheyWereWritten) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (1, 'W', 'W')"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (2, 'F', 'F')"));
    struct Old_Row { int id, company; char kind; const char* day; int document; int place; };
    const Old_Row rows[] = {
        {1, 1, 'P', "2024-04-01", 0, 1},   // an opening lot
        {2, 1, 'P', "2024-04-25", 20, 3},
        {3, 1, 'P', "2024-04-10", 10, 2},
        {4, 1, 'S', "2024-04-20", 30, 4},  // entered after the 25th's purchase
        {5, 1, 'P', "2025-03-31", 0, 6},   // the year's carried lot
        {6, 1, 'S', "2025-03-31", 0, 5},   // and its closing sale
        {7, 1, 'P', "2025-04-15", 40, 7},
        {8, 2, 'P', "2024-04-10", 50, 0},
        {9, 1, 'P', "2024-04-05", 0, 8},    // an opening lot entered after the 15th's purchase
        {10, 1, 'S', "2025-04-20", 45, 9},  // a sale picked after it
    };
    for (const Old_Row& r : rows) {
        orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
        row.Set({{"ET_TRXID", r.id}, {"ET_COMPANY", r.company}, {"ET_EQUITYGRP", QStringLiteral("01")}, {"ET_EQUITY_ID", 7},
                 {"ET_EQUITY_TRX", QString(QLatin1Char(r.kind))}, {"ET_QTY", QStringLiteral("10")},
                 {"ET_EQCONTRACT_DATE", QDate::fromString(QLatin1String(r.day), Qt::ISODate)}});
        if (r.document) row.Set({{"ET_TRXID_MAIN", r.document}, {"ET_SRNO_MAIN", 1}});
        row.Insert(conn());
    }
    ASSERT_EQ(orv::test::Upgrade_Book_Without_Places(conn()), 2);
    for (const Old_Row& r : rows) {
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {r.id});
        if (r.place)
            EXPECT_EQ(rs[0].Lng(), r.place) << "row " << r.id;
        else
            EXPECT_TRUE(rs[0].IsNull()) << "row " << r.id;
    }
}

} // namespace
