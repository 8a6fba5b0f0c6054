/*
 * Drives the bulk posting calls against a test ledger and checks what they leave in the document,
 * balance and daily balance tables. The tests hand over a list of documents, or ids of saved ones,
 * with the number of documents to a commit, and read outcome i as the result of document i. Two of
 * them then take a snapshot of the balances, empty the tables, post an untouched copy of the
 * documents one at a time and expect the same snapshot. Others stop a walk with an exception,
 * leave a commit with one document, or repeat a typed number within a commit.
 */
#include "app/Posting.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Guard.h"

#include <set>
#include <stdexcept>

using orv::test::LedgerTest;

namespace {

class BulkPosting : public LedgerTest {
protected:
    // Builds a JV document in run 00 unless told otherwise. Tests that need another type or a
    // typed number change the header afterwards.
    Trx_Document Doc(const QDate& day, const std::vector<Trx_Line>& lines, const QString& supl = QStringLiteral("00")) {
        return {Header(day, QStringLiteral("JV"), supl), lines};
    }
    // The balances as one-by-one posting left them, to compare a bulk run with.
    QStringList Balances() {
        // The opening balance is netted in SQL to one signed figure, a null side counting as zero.
        // The fixed ordering matters because two snapshots are compared entry by entry.
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT GB_PERIOD, GB_SUPL_NO, GB_GLCODE, %1, GB_PERIOD_DR, "
                               "GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR FROM ZB_FIN_GLBALANCES "
                               "ORDER BY GB_PERIOD, GB_SUPL_NO, GB_GLCODE")
                    .arg(orv::money::Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_DR, 0) - COALESCE(GB_OP_BAL_CR, 0)"))));
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(rs[0].Str(), rs[1].Str(), rs[2].Str())
                       .arg(rs[3].Lng())
                       .arg(rs[4].Paise())
                       .arg(rs[5].Paise())
                       .arg(rs[6].Paise())
                       .arg(rs[7].Paise());
        return out;
    }
};

TEST_F(BulkPosting, NewDocumentsPostManyToACommitSkippingTheRefusedOnesWhole) {
    orv::test::Add_Run(conn(), 1, QDate(2024, 4, 1), QStringLiteral("01"));
    // This bill of 800 is what the two settlements below draw on: 300 is taken first and leaves
    // 500, so the later 600 is too much.
    const qint32 earlier = Post(QDate(2024, 4, 2), {Bill(1, "2000", "D", 800), L(2, "4000", "C", 800)});
    ASSERT_GT(earlier, 0);
    std::vector<Trx_Document> docs = {
        Doc(QDate(2024, 6, 3), {Bill(1, "2000", "D", 100), L(2, "4000", "C", 100)}),
        Doc(QDate(2024, 5, 4), {L(1, "5000", "D", 10), L(2, "1000", "C", 9.99)}),  // refused: does not balance
        Doc(QDate(2024, 7, 5), {L(1, "1000", "D", 300), Settle(2, "2000", "C", 300, earlier, 1)}),
        Doc(QDate(2024, 4, 6), {L(1, "5000", "D", 25), L(2, "1000", "C", 25)}, "01"),  // an earlier run, later in the walk
        Doc(QDate(2024, 5, 7), {L(1, "5000", "D", 30), L(2, "1000", "C", 30)}),  // a memo journal
        Doc(QDate(2024, 8, 8), {L(1, "1000", "D", 600), Settle(2, "2000", "C", 600, earlier, 1)}),  // refused: 500 left
    };
    docs[4].header.trxType = QStringLiteral("MJV");
    // Copied after the type change, so the replay has the memo journal too, and before the bulk
    // call, so it starts from the documents as built.
    std::vector<Trx_Document> again = docs;
    // Six documents at four to a commit take a second commit, so the settlement of 600 is judged
    // against a balance reduced by an earlier document of the same call.
    const auto outcomes = Save_Documents_In_Bulk(docs, 4);
    ASSERT_EQ(outcomes.size(), docs.size());
    const std::vector<bool> posted = {true, false, true, true, true, false};
    for (size_t i = 0; i < docs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcomes[i].posted, posted[i]) << outcomes[i].message.toStdString();
        if (!posted[i]) {
            EXPECT_TRUE(outcomes[i].message.startsWith("Error : ")) << outcomes[i].message.toStdString();
            continue;
        }
        // Both lines of a posted document must carry the id and number its outcome reports, hence
        // a count of 2.
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y' AND TM_DOCNO = ?",
                         {outcomes[i].trxId, outcomes[i].docNo}).toInt(), 2);
    }
    EXPECT_TRUE(outcomes[5].message.contains("whose open balance is 500.00")) << outcomes[5].message.toStdString();
    // a refused document leaves no row and takes no number: the JV numbers
    // run on in the documents' order, over both commits
    EXPECT_EQ(outcomes[2].docNo, orv::doc::Doc_No(outcomes[0].docNo.value() + 1));
    // Run 01 draws on the same JV sequence as run 00, so this document simply takes the next
    // number.
    EXPECT_EQ(outcomes[3].docNo, orv::doc::Doc_No(outcomes[2].docNo.value() + 1));
    // Two lines of the earlier bill and two for each of the four posted documents, 10 in all.
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN").toInt(), 2 + 4 * 2);
    // 800 less the 300 settled is 500.00, or 50000 paise; the refused 600 has taken nothing off.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {earlier}), 50000);
    // Refusals in bulk come back in the outcomes and are not shown as messages.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(' ').toStdString();
    ExpectBooksClean();

    // the same documents posted one by one leave the same balances
    const QStringList bulk = Balances();
    // The snapshot is taken before this point. The balances have to go along with the documents,
    // or the replay would add its amounts to those of the bulk run.
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES_DAILY");
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES");
    conn().Execute("DELETE FROM ZB_FIN_TRXMAIN");
    const qint32 bill = Post(QDate(2024, 4, 2), {Bill(1, "2000", "D", 800), L(2, "4000", "C", 800)});
    // The bill posted again has a new id, so settlements that link to the old one are pointed at
    // the new one before they are replayed.
    for (auto& d : again) {
        for (auto& l : d.lines)
            if (l.linkTrxId == orv::doc::Trx_Id(earlier)) l.linkTrxId = orv::doc::Trx_Id(bill);
        orv::test::Guarded([&] { Save_Document(d.header, d.lines, true).value(); });  // a refused one is shown and left out
    }
    EXPECT_EQ(Balances(), bulk);
}

// What a document's posting throws besides a database error (a refusal, an
// amount too wide for paise, a failure of the program's own) ends the walk's
// transaction as it leaves: the shared connection takes the next save.
TEST_F(BulkPosting, AnyExceptionEndsTheWalksTransaction) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        std::vector<Bulk_Outcome> outcomes;
        bool thrown = false;
        try {
            // Item 0 returns normally and item 1 throws, so the exception leaves from the middle
            // of a walk. It must reach the caller and still leave no transaction open.
            Walk_In_Bulk(
                3, 10, [](size_t, size_t, orv::server::Posting_Batch&) {},
                [&](size_t i, orv::server::Posting_Batch&, bool) {
                    if (i != 1) return;
                    if (kind == 0) throw orv::db::Refusal(QStringLiteral("The amount is too wide to be held to the paisa"));
                    throw std::runtime_error("the program's own failure");
                },
                [](size_t, size_t) {}, outcomes);
        } catch (const std::exception&) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
        EXPECT_FALSE(conn().InTransaction());
    }
    // a saved document whose stored amount is too wide to be read as paise
    const qint32 wide = Save(QDate(2024, 6, 4), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
    ASSERT_GT(wide, 0);
    // 9,500,000,000,000,000 rupees are 95 followed by 16 zeros in paise, beyond what either
    // database's books hold. Both lines get the same amount, so the document still balances and
    // only its width is at fault.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_ENTERED = 9500000000000000, TM_AMOUNT_CONVERTED = 9500000000000000 "
                   "WHERE TM_TRXID = ?",
                   {wide});
    // A thrown refusal and a normal return are both accepted here; what counts is the state of the
    // connection afterwards.
    try {
        Post_Docs_In_Bulk({orv::doc::Trx_Id(wide)}, 10);
    } catch (const orv::db::Refusal&) {
    }
    EXPECT_FALSE(conn().InTransaction());
    const qint32 later = Post(QDate(2024, 6, 5), {L(1, "5000", "D", 20), L(2, "1000", "C", 20)});
    EXPECT_GT(later, 0) << Messages().join(' ').toStdString();
}

// A commit left with one new document (three documents two to a commit)
// draws that document an id of its own, as the others get theirs: on
// PostgreSQL the batch draws the ids of its documents ahead, and drew none
// for one alone, whose rows went in under id 0.
TEST_F(BulkPosting, ACommitOfOneNewDocumentGivesItAnIdOfItsOwn) {
    std::vector<Trx_Document> docs;
    for (int i = 0; i < 3; ++i) docs.push_back(Doc(QDate(2024, 4, 3 + i), {L(1, "5000", "D", 10 + i), L(2, "1000", "C", 10 + i)}));
    const auto outcomes = Save_Documents_In_Bulk(docs, 2);
    // A set keeps equal ids once, so two documents sharing an id would bring its size below 3.
    std::set<qint64> ids;
    for (const auto& o : outcomes) {
        ASSERT_TRUE(o.posted) << o.message.toStdString();
        EXPECT_GT(o.trxId.value(), 0);
        ids.insert(o.trxId.value());
        // Exactly the document's own two lines: a shared id would give 4, and rows stored under
        // some other id would give 0.
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {o.trxId}).toInt(), 2);
    }
    EXPECT_EQ(ids.size(), 3u);
    ExpectBooksClean();
}

TEST_F(BulkPosting, ATypedNumberIsClaimedOnceWithinACommit) {
    orv::test::Define_Trx_Type(conn(), 1, "MAN", 14, "2025", 1, "N");
    std::vector<Trx_Document> docs;
    for (int i = 0; i < 3; ++i) {
        docs.push_back(Doc(QDate(2024, 4, 3 + i), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)}));
        docs.back().header.trxType = QStringLiteral("MAN");
        docs.back().header.autoNumber = false;
        // The numbers are 45, 45 and 46. With ten to a commit all three fall into one, so the
        // second 45 meets a number claimed earlier in that same commit.
        docs.back().header.docNo = orv::doc::Doc_No(i == 2 ? 46 : 45);
    }
    const auto outcomes = Save_Documents_In_Bulk(docs, 10);
    EXPECT_TRUE(outcomes[0].posted);
    EXPECT_FALSE(outcomes[1].posted);
    EXPECT_EQ(outcomes[1].message, "Error : The Given Voucher No. already used, Enter other");
    // The refusal of the second document does not stop the third, which follows it in the same
    // commit.
    EXPECT_TRUE(outcomes[2].posted);
    EXPECT_EQ(outcomes[2].docNo, orv::doc::Doc_No(46));
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'MAN' AND TM_DOCNO = 45").toInt(), 2);
    ExpectBooksClean();
}

TEST_F(BulkPosting, SavedDocumentsPostInBulkAndEachOutcomeSaysWhat) {
    const qint32 bill = Save(QDate(2024, 4, 2), {Bill(1, "2000", "D", 500), L(2, "4000", "C", 500)});
    // Settles 200 of a bill that is saved but not yet posted, so the bill's id has to come before
    // this one in the bulk call.
    const qint32 settle = Save(QDate(2024, 5, 2), {L(1, "1000", "D", 200), Settle(2, "2000", "C", 200, bill, 1)});
    qint32 cancelled = Save(QDate(2024, 5, 3), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
    ASSERT_TRUE(Cancel_Doc(orv::doc::Trx_Id(cancelled)));
    const qint32 closed = Save(QDate(2024, 6, 3), {L(1, "5000", "D", 10), L(2, "1000", "C", 10)});
    // The June run is closed only after its document has been saved, so the refusal comes from
    // posting.
    orv::test::Set_Run_Status(conn(), 1, QDate(2024, 6, 1), QStringLiteral("00"), QStringLiteral("C"));
    const auto outcomes = Post_Docs_In_Bulk({orv::doc::Trx_Id(bill), orv::doc::Trx_Id(cancelled), orv::doc::Trx_Id(settle),
                                             orv::doc::Trx_Id(closed), orv::doc::Trx_Id(999999)},
                                            100);
    ASSERT_EQ(outcomes.size(), 5u);
    const std::vector<std::pair<bool, const char*>> expected = {
        {true, ""}, {false, "is cancelled"}, {true, ""}, {false, "is not open"}, {false, "does not exist"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcomes[i].posted, expected[i].first);
        EXPECT_TRUE(outcomes[i].message.contains(QLatin1String(expected[i].second))) << outcomes[i].message.toStdString();
    }
    // 500 less the 200 settled leaves 300.00, or 30000 paise.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}), 30000);
    // The document refused for its closed run stays as it was saved, both lines still unposted.
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'N'", {closed}).toInt(), 2);
    // The 200 debited in May is carried into the opening balance of March 2025. Had the cancelled
    // or the closed document posted, its credit of 10 would have lowered the figure.
    EXPECT_EQ(Balance(QDate(2025, 3, 1), "1000").op, 20000);
    ExpectBooksClean();
}

// A commit of many documents: on PostgreSQL its lines, balance rows and day
// rows go as arrays, one statement each. The rows, their texts and the
// balances come out as posting one by one leaves them.
TEST_F(BulkPosting, AManyDocumentCommitLeavesWhatPostingOneByOneLeaves) {
    orv::test::Add_Run(conn(), 1, QDate(2024, 4, 1), QStringLiteral("01"));
    const QStringList gls = {"1000", "4000", "5000"};
    // Commas, braces, quotes, backslashes and the word NULL all have a meaning in PostgreSQL's
    // array text, so this text comes back unchanged only if it is escaped properly.
    const QString awkward = QStringLiteral("a,b {c} \"d\" \\e NULL");
    std::vector<Trx_Document> docs;
    for (int i = 0; i < 40; ++i) {
        const int m = i % 12;  // every period of the year
        // Values 0 to 8 give April to December 2024 and 9 to 11 give January to March 2025: i = 11
        // falls on 12 March 2025. The day never passes 27, so it exists in February too.
        const QDate on = m < 9 ? QDate(2024, 4 + m, 1 + i % 27) : QDate(2025, m - 8, 1 + i % 27);
        const int amount = 10 + i;
        // The debit and credit codes are neighbours in the list and so always differ: i = 7 debits
        // 4000 and credits 5000 with 17. Of the April documents 0, 12, 24 and 36 only 0 divides by
        // 7, so that one alone goes to run 01.
        docs.push_back(Doc(on, {L(1, gls[i % 3], "D", amount), L(2, gls[(i + 1) % 3], "C", amount),
                                L(3, "5000", "D", 1.25), L(4, "1000", "C", 1.25)},
                           i % 7 == 0 && on.month() == 4 ? QStringLiteral("01") : QStringLiteral("00")));
        docs.back().lines[0].particulars = awkward + QString::number(i);
    }
    std::vector<Trx_Document> again = docs;
    const auto outcomes = Save_Documents_In_Bulk(docs, 40);
    for (size_t i = 0; i < outcomes.size(); ++i) ASSERT_TRUE(outcomes[i].posted) << i << outcomes[i].message.toStdString();
    // Forty documents of four lines each make 160.
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_FINALISED_FLG = 'Y' AND TM_DOCNO IS NOT NULL").toInt(), 160);
    // the numbers in the documents' order
    for (size_t i = 1; i < outcomes.size(); ++i) EXPECT_EQ(outcomes[i].docNo, orv::doc::Doc_No(outcomes[i - 1].docNo.value() + 1)) << i;
    EXPECT_EQ(Scalar("SELECT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {outcomes[7].trxId})
                  .toString(),
              awkward + "7");
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 3", {outcomes[7].trxId}),
              125);
    EXPECT_GT(Scalar("SELECT count(*) FROM ZB_FIN_GLBALANCES").toInt(), 32);
    ExpectBooksClean();

    // Reads the daily rows as they stand at the moment of the call, so it serves both before the
    // tables are emptied and after the replay.
    auto days = [&] {
        orv::db::Recordset rs(conn());
        rs.Open("SELECT GD_GLCODE, GD_PERIOD, GD_SUPL_NO, GD_DAY, GD_DR, GD_CR FROM ZB_FIN_GLBALANCES_DAILY "
                "ORDER BY GD_GLCODE, GD_DAY, GD_SUPL_NO");
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(rs[0].Str(), rs[1].Str(), rs[2].Str(), rs[3].Str())
                       .arg(rs[4].Paise())
                       .arg(rs[5].Paise());
        return out;
    };
    const QStringList bulk = Balances();
    const QStringList bulkDays = days();
    // Without this check, two empty lists would pass as equal at the end.
    EXPECT_FALSE(bulkDays.isEmpty());
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES_DAILY");
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES");
    conn().Execute("DELETE FROM ZB_FIN_TRXMAIN");
    for (auto& d : again) ASSERT_GT(Save_Document(d.header, d.lines, true).value(), 0);
    EXPECT_EQ(Balances(), bulk);
    EXPECT_EQ(days(), bulkDays);
}

} // namespace
