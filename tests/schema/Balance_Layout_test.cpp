/*
 * Builds a database with one migration held back, fills the balance table, and then lets the full
 * upgrade apply just that migration. BalanceRows and BalanceColumns each turn the table into a
 * list of strings, taken before and after on the same connection, so a difference between the two
 * lists is the migration's doing. After that the test writes to the rebuilt table to prove its id
 * and its key still work. On SQLite it also reads the stored table text, a query plan and the
 * planner's statistics.
 */
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"
#include "support/TestDatabase.h"

using orv::db::Connection;
using orv::db::Recordset;

namespace {

constexpr int kGlOrderMigration = 4003;

// Every balance row, each cell as text and, on SQLite, with its storage
// class, in key order.
QStringList BalanceRows(Connection& c) {
    // The list is split on a comma and one blank further down, so the names must keep exactly that
    // separator, also where one literal joins the next.
    const QString columns = QStringLiteral(
        "GB_ID, GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, GB_OP_BAL_DR, GB_OP_BAL_CR, "
        "GB_OP_Qtr_Dr, GB_OP_Qtr_Cr, GB_PERIOD_DR, GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR, GB_AB_FLG, "
        "GB_OPENING_YN");
    QString select = columns;
    // SQLite types each value, not the column: a figure copied as text would print the same, and
    // only typeof shows the change.
    if (!c.isPostgres())
        for (const QString& col : columns.split(QStringLiteral(", "))) select += QStringLiteral(", typeof(%1)").arg(col);
    Recordset rs(c);
    // The four sort columns identify a row, so the order is the same however the table is laid out
    // on disk.
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_FIN_GLBALANCES ORDER BY GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE")
                .arg(select));
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        // A null gets its own mark, so that one turned into an empty text or a zero shows up.
        for (int i = 0; i < rs.FieldCount(); ++i) cells << (rs[i].IsNull() ? QStringLiteral("<null>") : rs[i].Str());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The declared columns: name, type, not null, default.
QStringList BalanceColumns(Connection& c) {
    Recordset rs(c);
    if (c.isPostgres())
        rs.Open(QStringLiteral("SELECT column_name, data_type, character_maximum_length, numeric_precision, numeric_scale, "
                               "is_nullable, column_default FROM information_schema.columns "
                               "WHERE table_name = 'zb_fin_glbalances' ORDER BY ordinal_position"));
    else
        rs.Open(QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('ZB_FIN_GLBALANCES')"));
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i) cells << rs[i].Str();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

TEST(Balance_Layout, AnOlderBooksBalanceRowsComeThroughTheGlOrderUnchanged) {
    const auto options = orv::test::EmptyDatabase();
    {
        Connection c(options);
        // Everything but the one migration runs first, which leaves the second Upgrade exactly one
        // to apply.
        std::vector<orv::schema::Migration> older;
        for (const auto& m : orv::schema::AllMigrations())
            if (m.id != kGlOrderMigration) older.push_back(m);
        orv::schema::Upgrade(c, older);

        // Rows written run by run, as postings and carries write them: with
        // ids drawn by the table, ids given, a typed opening, odd paise and
        // a memo amount, over two companies.
        const QString insert = QStringLiteral(
            "INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
            "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_OPENING_YN) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Counts the rows written: 2 companies, 3 months, 2 runs and 3 GL codes make 36, and the
        // single row after the loops makes 37.
        int n = 0;
        for (int company : {1, 2})
            for (int month = 4; month <= 6; ++month)
                for (const char* run : {"00", "01"})
                    for (const char* gl : {"3001", "1001", "20010"}) {
                        ++n;
                        // The counter varies the figures: row 3 opens at 300.01, has no period
                        // debit since 3 divides by 3, and has a memo debit of 0.5 since 3 is odd.
                        // The GL codes come out of order, so the rows are not written in key
                        // order.
                        c.Execute(insert, {company, QDate(2024, month, 1), month - 3, QLatin1String(run), QLatin1String(gl),
                                           n * 100 + 0.01, 0, n % 3 ? 12.34 : 0, 999999999.99, n % 2 ? 0.5 : 0,
                                           month == 4 && QLatin1String(run) == QLatin1String("00") ? QVariant(QStringLiteral("Y"))
                                                                                                  : QVariant()});
                    }
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_ID, GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, "
                                 "GB_GLCODE, GB_PERIOD_DR, GB_AB_FLG) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {987654, 1, QDate(2024, 7, 1), 4, QStringLiteral("99"), QStringLiteral("1001"), 1, QStringLiteral("B")});

        const QStringList rows = BalanceRows(c);
        const QStringList columns = BalanceColumns(c);
        // Two empty lists would compare equal below, so the snapshot must first be shown to hold
        // all the rows.
        ASSERT_EQ(rows.size(), n + 1);
        // a book whose planner has statistics keeps them for the rebuilt table
        if (!c.isPostgres()) c.ExecuteDdl(QStringLiteral("ANALYZE"));

        EXPECT_EQ(orv::schema::Upgrade(c), 1);
        EXPECT_EQ(BalanceRows(c), rows);
        EXPECT_EQ(BalanceColumns(c), columns);

        // The table still draws an id for a row written without one, and
        // keeps one row per company, period, run and GL code.
        const QString fresh = QStringLiteral(
            "INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE) "
            "VALUES (?, ?, ?, ?, ?)");
        // August lies outside the months written above, so this key is new and only the id is left
        // for the table to supply.
        c.Execute(fresh, {1, QDate(2024, 8, 1), 5, QStringLiteral("00"), QStringLiteral("1001")});
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GB_ID FROM ZB_FIN_GLBALANCES WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = ? "
                               "AND GB_SUPL_NO = ? AND GB_GLCODE = ?"),
                {1, QDate(2024, 8, 1), QStringLiteral("00"), QStringLiteral("1001")});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_GT(rs["GB_ID"].Lng(), 0);
        EXPECT_NE(rs["GB_ID"].Lng(), 987654);
        // This is the key of the first row the loops wrote, so the refusal shows that the carried
        // rows are still held unique.
        EXPECT_THROW(c.Execute(fresh, {1, QDate(2024, 4, 1), 1, QStringLiteral("00"), QStringLiteral("3001")}),
                     orv::db::DbError);

        if (!c.isPostgres()) {
            // one GL code's runs lie side by side: the table is its key
            rs.Open(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'ZB_FIN_GLBALANCES'"));
            // SQLite keeps the table's definition as text, so this and the next check depend on
            // its exact spelling and blanks.
            EXPECT_TRUE(rs["sql"].Str().contains(QStringLiteral("WITHOUT ROWID")));
            EXPECT_TRUE(rs["sql"].Str().contains(QStringLiteral("PRIMARY KEY (GB_GLCODE, GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO)")));
            // and a reader of one period of a company still goes by the run
            rs.Open(QStringLiteral("EXPLAIN QUERY PLAN SELECT GB_GLCODE, GB_OP_BAL_DR, GB_PERIOD_DR FROM ZB_FIN_GLBALANCES "
                                   "WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = ? AND GB_SUPL_NO = ? ORDER BY GB_GLCODE"),
                    {1, QDate(2024, 5, 1), QStringLiteral("00")});
            // The primary key begins with the GL code, which this query does not fix, so it cannot
            // lead straight to one run. The plan has to name the index on the run instead.
            EXPECT_TRUE(rs["detail"].Str().contains(QStringLiteral("ZB_FIN_GLBALANCES_RUN"))) << rs["detail"].Str().toStdString();
            rs.Open(QStringLiteral("SELECT stat FROM sqlite_stat1 WHERE tbl = 'ZB_FIN_GLBALANCES' AND idx = 'ZB_FIN_GLBALANCES_RUN'"));
            ASSERT_EQ(rs.RecordCount(), 1);
            // The first figure of a stat is the number of rows counted, here 37. The blank after
            // it keeps 370 from passing, and the row added since is not in it because inserts do
            // not update statistics.
            EXPECT_TRUE(rs["stat"].Str().startsWith(QStringLiteral("%1 ").arg(n + 1))) << rs["stat"].Str().toStdString();
        }
    }
    // The inner block has ended by now, so the connection is gone before its database is dropped.
    orv::test::DropDatabase(options);
}

} // namespace
