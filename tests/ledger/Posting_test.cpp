/*
 * Posts small documents through Post_Doc and checks the outcome in the tables themselves: line
 * status, open bill balances, and the period and day balances of the GL codes. Most tests save or
 * post lines through the fixture's helpers, then compare amounts as whole paise, so 250.75 is
 * expected as 25075, with net credits negative. Tests that need several steps in one transaction
 * build the header themselves, take an id, insert the lines and call Post_Doc before they commit
 * or roll back. Most end with ExpectBooksClean, a check of the books as a whole beyond the rows
 * the test looked at.
 */
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Periods.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/DbError.h"

#include <functional>

using orv::test::LedgerTest;

namespace {

// Periods are keyed by the first day of their month. The year runs from April to March, so kMar,
// the last period, falls in 2025.
const QDate kApr(2024, 4, 1), kMay(2024, 5, 1), kJun(2024, 6, 1), kMar(2025, 3, 1);

// The refusal cases call Save and conn on a Posting&. A test body belongs to a class derived from
// Posting, and C++ does not let such a class reach protected members through a reference to its
// base, hence the public using declarations.
class Posting : public LedgerTest {
public:
    using LedgerTest::Save;
    using DbTest::conn;
};

TEST_F(Posting, APostedDocumentIsStampedAndItsLinesReachTheBalancesOfTheirRunAndDay) {
    const qint32 id = Post(QDate(2024, 4, 10), {L(1, "5000", "D", 250.75), L(2, "1000", "C", 250.75)});
    ASSERT_GT(id, 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y' "
                     "AND TM_FINALISED_BY = 'TESTER' AND TM_FINALISED_DATE IS NOT NULL",
                     {id}).toInt(),
              2);
    // April is the first period, so nothing is brought forward: the opening is 0 and the whole
    // 250.75 is movement.
    const auto exp = Balance(kApr, "5000");
    EXPECT_EQ(exp.op, 0);
    EXPECT_EQ(exp.dr, 25075);
    EXPECT_EQ(exp.cr, 0);
    // the net carries into the opening of every later run of the year
    EXPECT_EQ(Balance(kMay, "5000").op, 25075);
    EXPECT_EQ(Balance(kMar, "1000").op, -25075);
    // One posting in April leaves a row for each of the twelve periods up to March, which is how
    // later openings can carry the net.
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_GLBALANCES WHERE GB_GLCODE = '5000'").toInt(), 12);
    EXPECT_EQ(Paise("SELECT GD_DR FROM ZB_FIN_GLBALANCES_DAILY d JOIN ZB_FIN_GLBALANCES b ON b.GB_ID = d.GD_ID "
                    "WHERE b.GB_GLCODE = '5000' AND d.GD_DAY = ? AND d.GD_GLCODE = '5000' AND d.GD_PERIOD = ?",
                    {QDate(2024, 4, 10), kApr}),
              25075);
    ExpectBooksClean();
}

// Each case leaves a document that the posting routine must refuse, and the
// routine's words. Nothing of the document, its bills or the balances may
// change.
struct Refusal {
    const char* name;
    // Runs against the fixture shared by all the cases, so what it changes stays in place for the
    // cases after it.
    std::function<qint32(Posting&)> prepare;  // returns the id to post
    // A part of the expected message, matched with contains, so it must be distinctive enough to
    // tell one refusal from another.
    const char* words;
};

TEST_F(Posting, RefusalsChangeNothingAndSayWhy) {
    // Several cases point at this bill. It must still be open for its full 1000.00 after every
    // refusal, which the loop checks as 100000 paise.
    const qint32 bill = Post(QDate(2024, 4, 2), {Bill(1, "2000", "D", 1000.00), L(2, "4000", "C", 1000.00)});
    ASSERT_GT(bill, 0);
    const std::vector<Refusal> cases = {
        {"missing document", [](Posting&) { return 999999; }, "does not exist"},
        {"debits and credits differ",
         [](Posting& t) { return t.Save(QDate(2024, 4, 5), {L(1, "5000", "D", 100.01), L(2, "1000", "C", 100.00)}); },
         "do not agree"},
        {"a dummy line does not balance a document",
         [](Posting& t) {
             // With the line on 9000 counted, credits would be 90 + 10 = 100 and match the debit;
             // the refusal shows that it is left out, giving 100 against 90.
             return t.Save(QDate(2024, 4, 5), {L(1, "5000", "D", 100), L(2, "1000", "C", 90), L(3, "9000", "C", 10)});
         },
         "do not agree"},
        {"closed run",
         [](Posting& t) {
             // June stays closed for the rest of the test, so a case added later must not rely on
             // an open June.
             orv::test::Set_Run_Status(t.conn(), 1, kJun, QStringLiteral("00"), QStringLiteral("C"));
             return t.Save(QDate(2024, 6, 5), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
         },
         "Period Jun-2024 run 00 is not open for company 1"},
        {"run that does not exist",
         [](Posting& t) { return t.Save(QDate(2024, 5, 5), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)}, "JV", "01"); },
         "run 01 is not open"},
        {"GL code unknown",
         [](Posting& t) { return t.Save(QDate(2024, 4, 5), {L(1, "5999", "D", 10), L(2, "1000", "C", 10)}); },
         "GL code 5999 of line 1"},
        {"settlement beyond the open balance",
         [bill](Posting& t) {
             // One paisa over the open 1000.00. The document's own debits and credits agree, so
             // the refusal can come only from the bill.
             return t.Save(QDate(2024, 4, 6), {L(1, "1000", "D", 1000.01), Settle(2, "2000", "C", 1000.01, bill, 1)});
         },
         "whose open balance is 1000.00"},
        {"settlement of another party's bill",
         [bill](Posting& t) {
             // Amount, GL code and bill line would all be acceptable; the party P2 is what does
             // not match.
             return t.Save(QDate(2024, 4, 6), {L(1, "1000", "D", 10), Settle(2, "2000", "C", 10, bill, 1, "P2")});
         },
         "of another GL code, party or company"},
        {"settlement of a line that is no bill",
         [bill](Posting& t) {
             return t.Save(QDate(2024, 4, 6), {L(1, "1000", "D", 10), Settle(2, "2000", "C", 10, bill, 2)});
         },
         "not an open bill"},
        {"settlement of an unposted bill",
         [](Posting& t) {
             // The bill is saved but not posted, and the id returned is that of the settlement,
             // not of the bill.
             const qint32 open = t.Save(QDate(2024, 4, 3), {Bill(1, "2000", "D", 50), L(2, "4000", "C", 50)});
             return t.Save(QDate(2024, 4, 6), {L(1, "1000", "D", 10), Settle(2, "2000", "C", 10, open, 1)});
         },
         "is not posted"},
        {"reopening a bill beyond its amount",
         [bill](Posting& t) {
             // A debit on a debit bill raises its balance: 1000.00 + 5 would be 1005.00, more than
             // the bill was made for.
             return t.Save(QDate(2024, 4, 6), {Settle(1, "2000", "D", 5, bill, 1), L(2, "1000", "C", 5)});
         },
         "above its amount"},
        {"already posted", [bill](Posting&) { return bill; }, "is already posted"},
        {"cancelled",
         [](Posting& t) {
             qint32 id = t.Save(QDate(2024, 4, 5), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
             // EXPECT and not ASSERT, since the latter returns without a value and does not
             // compile in a lambda that returns an id.
             EXPECT_TRUE(Cancel_Doc(orv::doc::Trx_Id(id)));
             return id;
         },
         "is cancelled"},
    };
    for (const auto& rc : cases) {
        SCOPED_TRACE(rc.name);
        qint32 id = rc.prepare(*this);
        ASSERT_NE(id, 0) << Messages().join(' ').toStdString();
        // Adds the debits, the credits and the number of rows into one figure, so that a balance
        // row added with zero amounts shows up as well as a movement.
        const QString balances = QStringLiteral("SELECT %1 + %2 + count(*) FROM ZB_FIN_GLBALANCES")
                                     .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("GB_PERIOD_DR")),
                                          orv::money::Sum_Paise_Sql(conn(), QStringLiteral("GB_PERIOD_CR")));
        const QVariant balancesBefore = Scalar(balances);
        // Read after prepare, which may itself save, post or cancel documents. For the missing
        // document MIN over no rows is null, before and after alike.
        const QVariant statusBefore = Scalar("SELECT MIN(TM_FINALISED_FLG) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {id});
        // Drops messages left by prepare, so the single message expected below is the one from
        // Post_Doc.
        orv::ui::Reset_Message_Test_State();
        EXPECT_FALSE(Post_Doc(orv::doc::Trx_Id(id)));
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages().front().startsWith("Error : ")) << Messages().front().toStdString();
        EXPECT_TRUE(Messages().front().contains(QLatin1String(rc.words))) << Messages().front().toStdString();
        EXPECT_EQ(Scalar(balances), balancesBefore);
        EXPECT_EQ(Scalar("SELECT MIN(TM_FINALISED_FLG) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {id}), statusBefore);
        EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}), 100000);
    }
    ExpectBooksClean();
}

TEST_F(Posting, OpenItemsSettleToExactlyZeroAndReopenOnTheirOwnSide) {
    // 1000.30 is settled by 600.10 and 400.20, amounts that binary floating point cannot hold
    // exactly. In paise the sum is 100030 - 60010 - 40020 = 0.
    const qint32 bill = Post(QDate(2024, 4, 2), {Bill(1, "2000", "D", 1000.30), L(2, "4000", "C", 1000.30)});
    ASSERT_GT(bill, 0);
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}), 100030);
    EXPECT_EQ(Scalar("SELECT TM_BALDRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}).toString(), "D");
    EXPECT_TRUE(Scalar("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {bill}).isNull());

    const qint32 first = Post(QDate(2024, 4, 20), {L(0, "1000", "D", 600.10), Settle(1, "2000", "C", 600.10, bill, 1)});
    const qint32 second = Post(QDate(2024, 5, 3), {L(0, "1000", "D", 400.20), Settle(1, "2000", "C", 400.20, bill, 1)});
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0) << Messages().join(' ').toStdString();
    // settled: exactly 0 (not null, not a rounding residue), still on its side
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1 AND TM_BALAMT = 0", {bill}).toInt(), 1);
    EXPECT_EQ(Scalar("SELECT TM_BALDRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}).toString(), "D");
    EXPECT_TRUE(Scalar("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {first}).isNull());
    qint32 billId = bill;
    orv::ui::Reset_Message_Test_State();
    // A bill that has been paid may no longer be reversed; the guard refuses with a message and
    // leaves the decision to its caller.
    EXPECT_FALSE(Check_Doc_Reversible(orv::doc::Trx_Id(billId)));
    EXPECT_EQ(Messages(), QStringList{"Payment/Receipt already made or Document already Linked, Cannot reverse"});

    // the inverse of a settlement (a line on the bill's own side) reopens it
    const qint32 inverse = Post(QDate(2024, 5, 4), {Settle(1, "2000", "D", 400.20, bill, 1), L(2, "1000", "C", 400.20)});
    ASSERT_GT(inverse, 0) << Messages().join(' ').toStdString();
    // The balance rises from 0 to 400.20, which is allowed because it stays below the bill's
    // 1000.30.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}), 40020);

    // a self-linked line on a party GL code without a party is still a bill;
    // on a GL code without parties it is none
    const qint32 noParty = Post(QDate(2024, 5, 5), {[] { auto b = Bill(1, "2100", "C", 70); b.partyType.clear(); b.partyCode.clear(); return b; }(),
                                                    [] { auto b = Bill(2, "5000", "D", 70); return b; }()});
    ASSERT_GT(noParty, 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {noParty}), 7000);
    EXPECT_TRUE(Scalar("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {noParty}).isNull());
    ExpectBooksClean();
}

TEST_F(Posting, ABillAndItsSettlementInOneDocument) {
    // The settlement must name the id of its own document, so the id is drawn first and the lines
    // are built by hand. Debits 500 + 200 equal credits 500 + 200, and the bill ends at 500 - 200
    // = 300.
    Trx_Header h = Header(QDate(2024, 4, 2));
    conn().BeginTrans();
    h.trxId = Get_Next_Trx_Id();
    h.docNo = orv::doc::Doc_No(77);
    Insert_Trx_Lines(h, {Bill(1, "2000", "D", 500), L(2, "4000", "C", 500), L(3, "1000", "D", 200),
                         Settle(4, "2000", "C", 200, h.trxId.value(), 1)});
    qint32 trx = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(trx))) << Messages().join(' ').toStdString();
    conn().CommitTrans();
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx}), 30000);
    ExpectBooksClean();
}

TEST_F(Posting, BalancesChainAcrossRunsAndASupplementaryRunOpenedLater) {
    ASSERT_GT(Post(QDate(2024, 4, 5), {L(1, "5000", "D", 100), L(2, "1000", "C", 100)}), 0);
    ASSERT_GT(Post(QDate(2024, 6, 5), {L(1, "5000", "D", 40), L(2, "1000", "C", 40)}), 0);
    // April's supplementary run, opened after later periods have postings,
    // sits in the chain at April
    orv::test::Add_Run(conn(), 1, kApr, QStringLiteral("01"));
    ASSERT_GT(Post(QDate(2024, 4, 30), {L(1, "5000", "D", 7.5), L(2, "1000", "C", 7.5)}, "JV", "01"), 0)
        << Messages().join(' ').toStdString();
    // Run 01 opens with what run 00 of April closed on, 100.00, and adds 7.50 of its own, so May
    // opens at 107.50.
    EXPECT_EQ(Balance(kApr, "5000", "01").op, 10000);
    EXPECT_EQ(Balance(kApr, "5000", "01").dr, 750);
    EXPECT_EQ(Balance(kMay, "5000").op, 10750);
    EXPECT_EQ(Balance(kJun, "5000").op, 10750);
    // July is the first opening to include June's 40: 107.50 + 40 = 147.50. GL code 1000 mirrors
    // it as a negative in March.
    EXPECT_EQ(Balance(QDate(2024, 7, 1), "5000").op, 14750);
    EXPECT_EQ(Balance(kMar, "1000").op, -14750);
    // a second run after April's: the chain orders "01" before "02" before
    // May's "00", by number
    orv::test::Add_Run(conn(), 1, kApr, QStringLiteral("02"));
    ASSERT_GT(Post(QDate(2024, 4, 30), {L(1, "5000", "D", 1), L(2, "1000", "C", 1)}, "JV", "02"), 0);
    EXPECT_EQ(Balance(kApr, "5000", "02").op, 10750);
    // The later posting of 1.00 shifts openings that already existed: May goes from 107.50 to
    // 108.50.
    EXPECT_EQ(Balance(kMay, "5000").op, 10850);
    // the shell's helper works within one run
    EXPECT_EQ(Get_GL_Opening_Balance(1, "5000", kJun), 10000);
    ExpectBooksClean();
}

// A memo journal is posted like any other document, but its amounts stay out of the ordinary debit
// and credit columns, and so out of the net that later periods open with.
TEST_F(Posting, MemoJournalsMoveOnlyTheMemoColumnsAndNoOpening) {
    ASSERT_GT(Post(QDate(2024, 4, 5), {L(1, "5000", "D", 30), L(2, "1000", "C", 30)}, "MJV"), 0);
    const auto row = Balance(kApr, "5000");
    EXPECT_EQ(row.dr, 0);
    EXPECT_EQ(row.mdr, 3000);
    EXPECT_EQ(Balance(kMay, "5000").op, -1);  // nothing to carry: no row
    // No day is given in the query; it relies on this journal being the test's only posting, which
    // leaves one day row for 1000.
    EXPECT_EQ(Paise("SELECT GD_MEMO_CR FROM ZB_FIN_GLBALANCES_DAILY WHERE GD_GLCODE = '1000'"), 3000);
    EXPECT_EQ(Paise("SELECT GD_CR FROM ZB_FIN_GLBALANCES_DAILY WHERE GD_GLCODE = '1000'"), 0);
    ExpectBooksClean();
}

TEST_F(Posting, DayRowsAddUpToTheMovementsAndGiveBalancesWithinAPeriod) {
    ASSERT_GT(Post(QDate(2024, 5, 3), {L(1, "1000", "D", 100), L(2, "4000", "C", 100)}), 0);
    ASSERT_GT(Post(QDate(2024, 5, 3), {L(1, "1000", "D", 20), L(2, "4000", "C", 20)}), 0);
    ASSERT_GT(Post(QDate(2024, 5, 17), {L(1, "5000", "D", 45), L(2, "1000", "C", 45)}), 0);
    // Two rows for three documents: both postings of 3 May fall into the same day row.
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_GLBALANCES_DAILY WHERE GD_GLCODE = '1000'").toInt(), 2);
    EXPECT_EQ(Get_GL_Balance_Before(1, "1000", QDate(2024, 5, 3), "00"), 0);
    // Upto includes the day itself, 100 + 20 = 120, while Before, just above, leaves it out and
    // gives 0.
    EXPECT_EQ(Get_GL_Balance_Upto(1, "1000", QDate(2024, 5, 3), "00"), 12000);
    // 120 less the 45 credited on the 17th is 75. Asking for the balance before 1 June must give
    // the same figure, though it falls in the next period.
    EXPECT_EQ(Get_GL_Balance_Upto(1, "1000", QDate(2024, 5, 31), "00"), 7500);
    EXPECT_EQ(Get_GL_Balance_Before(1, "1000", QDate(2024, 6, 1), "00"), 7500);
    EXPECT_EQ(Get_GL_Balance_Upto(1, "1000", QDate(2024, 5, 17), "01"), 0);
    EXPECT_EQ(Get_GL_Balance_Upto(1, "1000", QDate(2030, 1, 1), "00"), 0);  // outside every period
    ExpectBooksClean();
}

TEST_F(Posting, InsideTheCallersTransactionItSeesUncommittedRowsAndFollowsTheCallersDecision) {
    // the year-end journal opens its run and posts in one transaction
    conn().BeginTrans();
    // Run 99 exists only in this open transaction, so posting succeeds only if Post_Doc reads
    // through the same connection.
    orv::test::Add_Run(conn(), 1, kMar, QStringLiteral("99"));
    Trx_Header h = Header(QDate(2025, 3, 31), "JV", "99");
    h.trxId = Get_Next_Trx_Id();
    h.docNo = orv::doc::Doc_No(1);
    Insert_Trx_Lines(h, {L(1, "4000", "D", 10), L(2, "2100", "C", 10)});
    qint32 id = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id))) << Messages().join(' ').toStdString();
    // Post_Doc must leave the commit to the caller that began the transaction; otherwise the
    // rollback below could not take the run, the lines and the balances back.
    EXPECT_TRUE(conn().InTransaction());
    conn().RollbackTrans();
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_GLBALANCES").toInt(), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN").toInt(), 0);

    // a refusal inside the caller's transaction undoes only the routine's part
    conn().BeginTrans();
    Trx_Header bad = Header(QDate(2024, 4, 9));
    bad.trxId = Get_Next_Trx_Id();
    bad.docNo = orv::doc::Doc_No(2);
    // Debit 10 against credit 9, so that posting is refused after the lines have been inserted.
    Insert_Trx_Lines(bad, {L(1, "5000", "D", 10), L(2, "1000", "C", 9)});
    qint32 badId = bad.trxId.value();
    EXPECT_FALSE(Post_Doc(orv::doc::Trx_Id(badId)));
    EXPECT_TRUE(conn().InTransaction());
    // Both lines survive with status N, which a rollback of the caller's whole transaction would
    // have removed. The caller can still commit them.
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'N'", {badId}).toInt(), 2);
    conn().CommitTrans();
    ExpectBooksClean();
}

TEST_F(Posting, CancelActsOnlyOnAnUnpostedDocument) {
    qint32 saved = Save(QDate(2024, 4, 5), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
    qint32 posted = Post(QDate(2024, 4, 5), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
    ASSERT_TRUE(Cancel_Doc(orv::doc::Trx_Id(saved)));
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'C'", {saved}).toInt(), 2);
    orv::ui::Reset_Message_Test_State();
    EXPECT_FALSE(Cancel_Doc(orv::doc::Trx_Id(posted)));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Error : Document %1 is already posted").arg(posted)});
    // A cancelled document cannot be cancelled again; the status C is final for this call just as
    // Y is.
    EXPECT_FALSE(Cancel_Doc(orv::doc::Trx_Id(saved)));
    ExpectBooksClean();
}

TEST_F(Posting, TheReversalGuardComparesTotalsOfTheOwnBillsInPaise) {
    // a journal whose party lines are not its own bills may go
    qint32 plain = Post(QDate(2024, 4, 5), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
    // Neither line is a bill, so there is no open balance to compare and the document may be
    // reversed.
    EXPECT_TRUE(Check_Doc_Reversible(orv::doc::Trx_Id(plain)));
    // bills of 100 Dr and 100 Cr, each settled down to 60: the totals agree
    qint32 pair = Post(QDate(2024, 4, 5), {Bill(1, "2000", "D", 100), Bill(2, "2100", "C", 100)});
    // These two settlements take 40 off each bill. Each is then below its amount, yet the guard
    // accepts the document, because it weighs totals and not single bills.
    ASSERT_GT(Post(QDate(2024, 4, 6), {Settle(1, "2000", "C", 40, pair, 1), L(2, "1000", "D", 40)}), 0);
    ASSERT_GT(Post(QDate(2024, 4, 6), {Settle(1, "2100", "D", 40, pair, 2), L(2, "1000", "C", 40)}), 0);
    EXPECT_TRUE(Check_Doc_Reversible(orv::doc::Trx_Id(pair)));
    // an empty balance counts as 0
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = NULL WHERE TM_TRXID = ?", {plain});
    qint32 bill = Post(QDate(2024, 4, 7), {Bill(1, "2000", "D", 0.10), L(2, "4000", "C", 0.10)});
    // Overwrites the balance that posting set. Read as 0 against an amount of 10 paise, it makes
    // the bill look settled, so the reversal is refused.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = NULL WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill});
    orv::ui::Reset_Message_Test_State();
    EXPECT_FALSE(Check_Doc_Reversible(orv::doc::Trx_Id(bill)));
    EXPECT_EQ(Messages().size(), 1);
}

// Needs no database, hence a plain TEST without the fixture. A code may come as a number or as
// text, and the descriptions are compared exactly, including the trailing space of code 15.
TEST(JvTrxNames, CodesByNumberOrTextAndTheUnnamedOnesEmpty) {
    EXPECT_EQ(Get_Jv_Trx_Desc(1), "Linking");
    EXPECT_EQ(Get_Jv_Trx_Desc(QStringLiteral("11")), "Bank Reversal");
    EXPECT_EQ(Get_Jv_Trx_Desc(15), "Lease Asset Capitalise ");
    EXPECT_EQ(Get_Jv_Trx_Desc(26), "Income Reduction FormA");
    // Gaps in the numbering, zero, an empty or null value and text that is no number all give an
    // empty string.
    for (const QVariant& v : {QVariant(19), QVariant(25), QVariant(27), QVariant(30), QVariant(0), QVariant(QString()),
                              QVariant(), QVariant(QStringLiteral("x"))})
        EXPECT_EQ(Get_Jv_Trx_Desc(v), QString()) << v.toString().toStdString();
}

} // namespace
