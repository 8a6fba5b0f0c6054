/*
 * Posts a small set of books, damages them one statement at a time and expects Check_Books to
 * describe each damage in its own words. The books are first shown to pass the check, so a finding
 * can only come from the damage. Other tests write balances and opening items directly and expect
 * no finding, which guards against false alarms. The last two tests turn to where the books are
 * kept: a SQLite file with an overwritten page, and the name given to the file or to the server's
 * database.
 */
#include "ledger/Ledger_Fixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "server/Books_Check.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

using orv::test::LedgerTest;

namespace {

class BooksCheck : public LedgerTest {};

TEST_F(BooksCheck, FindsEveryKindOfDamageAndOnlyWhereItIs) {
    // A bill of 500 is debited to GL 2000 against 4000, then 200 of it is settled in May. From
    // then on GL 2000 stands at 300, 4000 at -500 and 1000 at 200, and 300 of the bill is open.
    // The findings below are built on these figures.
    const qint32 bill = Post(QDate(2024, 4, 2), {Bill(1, "2000", "D", 500), L(2, "4000", "C", 500)});
    ASSERT_GT(Post(QDate(2024, 5, 2), {L(1, "1000", "D", 200), Settle(2, "2000", "C", 200, bill, 1)}), 0);
    ExpectBooksClean();

    // The statement does the damage, its '?' are bound to params, and finding is a piece of the
    // text that must be reported.
    struct Damage {
        const char* sql;
        QVariantList params;
        const char* finding;
    };
    // Amounts are changed only slightly where that is enough. A credit of 499 against a debit of
    // 500 breaks the balance of the document, and 300.01 is one paisa off the 500 - 200 = 300
    // still open. The opening for September is compared with August's close of 300. GL 4000 had no
    // movement in July but still needs its row, because it carries -500 forward.
    const std::vector<Damage> cases = {
        {"UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_CONVERTED = 499 WHERE TM_TRXID = ? AND TM_SRNO = 2", {bill},
         "is posted with debits 500.00 and credits 499.00"},
        {"UPDATE ZB_FIN_GLBALANCES SET GB_PERIOD_DR = 201 WHERE GB_GLCODE = '1000' AND GB_PERIOD = ?", {QDate(2024, 5, 1)},
         "Movements of company 1, period 01-May-2024, run 00, GL 1000 are 201.00 Dr"},
        {"UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_DR = 0 WHERE GB_GLCODE = '2000' AND GB_PERIOD = ?", {QDate(2024, 9, 1)},
         "Opening of company 1, period 01-Sep-2024, run 00, GL 2000 is 0.00; the run before closes at 300.00"},
        {"DELETE FROM ZB_FIN_GLBALANCES WHERE GB_GLCODE = '4000' AND GB_PERIOD = ?", {QDate(2024, 7, 1)},
         "period 01-Jul-2024, run 00, GL 4000 has no balance row although its opening is -500.00"},
        {"UPDATE ZB_FIN_GLBALANCES_DAILY SET GD_CR = 1 WHERE GD_GLCODE = '2000' AND GD_DAY = ?", {QDate(2024, 5, 2)},
         "Day rows of company 1, period 01-May-2024, run 00, GL 2000 add up to 0.00 Dr 1.00 Cr"},
        {"UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = 300.01 WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill},
         "Open balance of bill"},
        {"UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = NULL WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}, "has no open balance"},
        {"UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = 5 WHERE TM_TRXID = ? AND TM_SRNO = 2", {bill},
         "is no bill but carries an open balance"},
        {"INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, GB_OP_BAL_DR, "
         "GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR, GB_AB_FLG) "
         "VALUES (1, ?, 2, '05', '5000', 0, 0, 0, 0, 0, 0, 'A')",
         {QDate(2024, 5, 1)}, "Balance row of company 1, period 01-May-2024, run 05, GL 5000 belongs to a run that has no status row"},
        {"UPDATE ZB_FIN_GLBALANCES SET GB_AB_FLG = 'B' WHERE GB_GLCODE = '1000' AND GB_PERIOD = ?", {QDate(2024, 5, 1)},
         "Balance row of company 1, period 01-May-2024, run 00, GL 1000 is flagged \"B\", not \"A\""},
        {"UPDATE ZB_FIN_GLBALANCES_DAILY SET GD_DAY = ? WHERE GD_GLCODE = '2000' AND GD_DAY = ?",
         {QDate(2024, 6, 2), QDate(2024, 5, 2)},
         "Day rows of company 1, period 01-May-2024, run 00, GL 2000 are dated 02-Jun-2024 to 02-Jun-2024, outside its period"},
    };
    for (const auto& d : cases) {
        // Adds the expected finding to the output of a failure, which tells the cases of the loop
        // apart.
        SCOPED_TRACE(d.finding);
        // The damage is never committed. The checker reads through the same connection and so sees
        // it, and the rollback gives the next case intact books again.
        conn().BeginTrans();
        conn().Execute(QString::fromLatin1(d.sql), d.params);
        const QStringList problems = orv::ledger::Check_Books(conn());
        conn().RollbackTrans();
        // The assertion comes after the rollback, so a case that ends the test here leaves no
        // transaction open.
        ASSERT_FALSE(problems.isEmpty());
        // The text need only contain the finding, since one damage can upset several rules: a
        // changed movement, for example, also alters the close that the next opening is compared
        // with.
        EXPECT_TRUE(problems.join('\n').contains(QLatin1String(d.finding))) << problems.join('\n').toStdString();
    }
    // a company or year of its own is checked alone
    conn().Execute("UPDATE ZB_FIN_GLBALANCES SET GB_PERIOD_DR = 201 WHERE GB_GLCODE = '1000' AND GB_PERIOD = ?",
                   {QDate(2024, 5, 1)});
    // The damage above was made outside a transaction and stays. It lies in May 2024, which is in
    // year 2025 of company 1, so that check finds it, while company 2 and year 2026 do not report
    // it.
    EXPECT_FALSE(orv::ledger::Check_Books(conn(), 1, "2025").isEmpty());
    EXPECT_TRUE(orv::ledger::Check_Books(conn(), 2).isEmpty());
    EXPECT_TRUE(orv::ledger::Check_Books(conn(), 1, "2026").isEmpty());
}

TEST_F(BooksCheck, BalancesTypedInForAYearBeforeTheBooksAreNotTheLedgers) {
    // a past year defined but never opened, its movements entered period by
    // period with no lines behind them
    orv::test::Define_Year(conn(), 1, QStringLiteral("2024"), QDate(2023, 4, 1), false);
    // A debit of 1234 with no ledger line and no credit to match it. In an opened year this would
    // be a difference between movements and lines.
    conn().Execute("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
                   "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR, GB_AB_FLG) "
                   "VALUES (1, ?, 2, '00', '5000', 0, 0, 1234, 0, 0, 0, 'A')",
                   {QDate(2023, 5, 1)});
    ExpectBooksClean();
}

TEST_F(BooksCheck, LinesWrittenAsPostedByTheOpeningEntriesAreNoMovements) {
    // an opening bank item: one line, already posted, linked to itself
    conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, TM_TRXTYPE, "
                   "TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_FINALISED_FLG, TM_GLCODE, TM_DRCR_FLG, "
                   "TM_AMOUNT_CONVERTED, TM_LINK_TRXID, TM_LINK_SRNO) VALUES (?, 1, '2025', 1, 1, 'OPB', 1, ?, '00', ?, "
                   "'Y', '1000', 'D', 75, ?, 1)",
                   {5000, QDate(2024, 4, 1), QDate(2024, 4, 1), 5000});
    // an opening party item: a bill with its whole amount open
    conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, TM_TRXTYPE, "
                   "TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_FINALISED_FLG, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_DRCR_FLG, "
                   "TM_AMOUNT_CONVERTED, TM_LINK_TRXID, TM_LINK_SRNO, TM_BALAMT, TM_BALDRCR_FLG) "
                   "VALUES (?, 1, '2025', 1, 1, 'OPB', 2, ?, ?, 'Y', '2000', 'C', 'P1', 'D', 90, ?, 1, 90, 'D')",
                   {5001, QDate(2024, 4, 1), QDate(2024, 3, 31), 5001});
    // Both opening items were inserted directly, so no balance row has a movement for them. The
    // checker must not ask for one, and must accept the second as a bill with all of its 90 open.
    ExpectBooksClean();
    // Settles 40 of the opening bill through the normal posting, which shows that a bill written
    // directly can be settled like a posted one. If posting fails, the messages are printed.
    ASSERT_GT(Post(QDate(2024, 4, 9), {L(1, "1000", "D", 40), Settle(2, "2000", "C", 40, 5001, 1)}), 0)
        << Messages().join(' ').toStdString();
    // 90 - 40 = 50.00, in paise.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = 5001"), 5000);
    ExpectBooksClean();
}

} // namespace

namespace {

// SQLite's own quick check comes first: damage in a table the checker never
// reads is told as the file's, by its name; a database error the checker
// meets names the books it was reading. PostgreSQL keeps its own files: the
// books are named by their database and server.
TEST(BooksCheckFile, ADamagedFileIsToldAsSuchByItsName) {
    // The test overwrites a page of the database file itself, which it can only do where the
    // database is a file of its own.
    if (orv::test::OnPostgres()) GTEST_SKIP() << "a SQLite file's own pages";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    orv::db::ConnectionOptions options;
    options.backend = orv::db::Backend::SQLite;
    options.sqlitePath = folder.filePath(QStringLiteral("damaged.db"));
    {
        // The connection lives only in this block, so it is closed before the file is overwritten
        // below.
        orv::db::Connection c(options);
        c.Execute(QStringLiteral("CREATE TABLE JUNK (X VARCHAR(200))"));
        orv::db::Transaction trx(c);
        // 400 texts of 150 characters are 60,000 bytes and need at least 15 pages of 4096 bytes.
        // The page overwritten later therefore lies well within the file.
        for (int i = 0; i < 400; ++i) c.Execute(QStringLiteral("INSERT INTO JUNK (X) VALUES (?)"), {QString(150, QLatin1Char('a' + i % 26))});
        trx.Commit();
        // The file is checked while intact, so the damage reported later must come from the bytes
        // written over it.
        EXPECT_EQ(orv::ledger::Check_Database_File(c), QStringList());
        // no books in it: the first table the checker reads is missing
        try {
            orv::ledger::Check_Books(c);
            // Reached only if the check returns without an exception, which counts as a failure
            // here.
            ADD_FAILURE() << "books without their tables checked";
        } catch (const orv::db::DbError& e) {
            EXPECT_TRUE(e.Description.endsWith(QStringLiteral(" (checking the books of the file %1)").arg(options.sqlitePath)))
                << e.Description.toStdString();
        }
    }
    QFile file(options.sqlitePath);
    // ReadWrite keeps the contents; opening with WriteOnly alone would empty the file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // With pages of 4096 bytes this is the start of the fifth page, past the file header on the
    // first. SQLite can still open the file and has to find the damage by checking it.
    ASSERT_TRUE(file.seek(4 * 4096));
    ASSERT_EQ(file.write(QByteArray(4096, '\xff')), 4096);
    // Closing writes out what QFile still buffers, so the new connection reads the damaged page.
    file.close();
    orv::db::Connection c(options);
    // The ledger tables are as absent as before, but this time the check returns a finding instead
    // of throwing. The damage is found first and is the only thing reported.
    const QStringList found = orv::ledger::Check_Books(c);
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("The file %1 is damaged: SQLite's quick check of it says \"").arg(options.sqlitePath)))
        << found[0].toStdString();
}

TEST_F(BooksCheck, TheServersBooksAreNamedByTheirDatabaseAndServer) {
    // The text differs by database, so each branch checks its own form. For PostgreSQL only the
    // part up to "on " is compared, as the server depends on where the tests run.
    const QString place = orv::ledger::Books_Place(conn());
    if (conn().isPostgres()) {
        EXPECT_TRUE(place.startsWith(QStringLiteral("database %1 on ").arg(conn().options().pgDatabase))) << place.toStdString();
        // There is no file to check on PostgreSQL, so the list of findings is empty.
        EXPECT_EQ(orv::ledger::Check_Database_File(conn()), QStringList());
    } else {
        EXPECT_EQ(place, QStringLiteral("file ") + conn().options().sqlitePath);
    }
}

} // namespace
