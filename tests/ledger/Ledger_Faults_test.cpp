// Faults the ledger core once had, each on both databases: posting, then the
// books checker over the result.
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "ledger/Ledger_Fixture.h"
#include "server/Ledger_Balances.h"

#include <map>

using orv::test::LedgerTest;

namespace {

const QDate kMay(2024, 5, 1);

class LedgerFaults : public LedgerTest {};

TEST_F(LedgerFaults, ALinkOnALineWhoseGlTakesNoPartyIsAReferenceAndMovesNothing) {
    const qint32 bill = Post(QDate(2024, 4, 2), {Bill(1, "2000", "D", 300), L(2, "4000", "C", 300)});
    ASSERT_GT(bill, 0);
    // a reversal journal: its lines point at lines of its own that do not
    // exist (gaps in the numbers), at a line that is no bill, and even at a
    // real bill; none of them is a settlement
    auto ref = [](Trx_Line l, qint32 trx, int sr) {
        l.linkTrxId = orv::doc::Trx_Id(trx);
        l.linkSrNo = sr;
        return l;
    };
    const qint32 reversal = Post(QDate(2024, 4, 9), {ref(L(1, "4000", "D", 300), 999999, 7), ref(L(2, "5000", "C", 100), bill, 2),
                                                     ref(L(3, "1000", "C", 200), bill, 1)});
    ASSERT_GT(reversal, 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}), 30000);
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_BALAMT IS NULL", {reversal}).toInt(), 3);
    // a line on a party GL code that links to what is no bill is still refused
    orv::ui::Reset_Message_Test_State();
    EXPECT_EQ(Post(QDate(2024, 4, 9), {L(1, "1000", "D", 5), Settle(2, "2000", "C", 5, bill, 2)}), 0);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().front().contains("not an open bill")) << Messages().front().toStdString();
    // the checker counts only party lines against the bill
    ExpectBooksClean();
}

TEST_F(LedgerFaults, AmountsAreStoredInWholePaiseAndPostedAsStored) {
    // through the shared save: rounded on the way in
    const qint32 saved = Post(QDate(2024, 4, 2), {Bill(1, "2000", "D", 100.005), L(2, "4000", "C", 100.01)});
    ASSERT_GT(saved, 0) << Messages().join(' ').toStdString();
    // a form that writes its rows itself and leaves a fraction: posting
    // stores what it posts
    const qint32 own = Save(QDate(2024, 4, 3), {Bill(1, "2000", "D", 50), L(2, "4000", "C", 50.01)});
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_CONVERTED = 50.005 WHERE TM_TRXID = ? AND TM_SRNO = 1", {own});
    conn().BeginTrans();
    qint32 id = own;
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id))) << Messages().join(' ').toStdString();
    conn().CommitTrans();
    for (const qint32 doc : {saved, own}) {
        SCOPED_TRACE(doc);
        const qint64 amount = doc == saved ? 10001 : 5001;
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_AMOUNT_CONVERTED = ?",
                         {doc, orv::money::FromPaise(amount)}).toInt(), 2);
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1 AND TM_BALAMT = ?",
                         {doc, orv::money::FromPaise(amount)}).toInt(), 1);
    }
    ExpectBooksClean();

    // what the checker missed: a posted line with a fraction of a paisa,
    // which only SQLite can hold
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_CONVERTED = 50.014 WHERE TM_TRXID = ?", {own});
    const QStringList problems = orv::ledger::Check_Books(conn());
    if (conn().isPostgres()) {
        EXPECT_EQ(Paise("SELECT MAX(TM_AMOUNT_CONVERTED) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {own}), 5001);
    } else {
        EXPECT_TRUE(problems.join('\n').contains(QStringLiteral("line 1 (line %1/1) carries an amount with a fraction of a paisa").arg(own)))
            << problems.join('\n').toStdString();
    }
}

TEST_F(LedgerFaults, ARebuiltRunGetsEveryDayRowWhateverTheirNumber) {
    // five GL codes on every day of May: 155 day movements in one run
    const QStringList gls{"1000", "4000", "5000", "5100", "2100"};
    for (int day = 1; day <= 31; ++day)
        ASSERT_GT(Post(QDate(2024, 5, day), {L(1, "1000", "D", day), L(2, "5000", "D", 2 * day), L(3, "5100", "D", 3),
                                             L(4, "4000", "C", 3 * day), L(5, "2100", "C", 3)}),
                  0);
    ExpectBooksClean();

    // rebuild the year's balances from the lines
    conn().BeginTrans();
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES_DAILY");
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES");
    std::map<QString, orv::ledger::Gl_Movement> byGl;
    std::vector<orv::ledger::Day_Movement> days;
    orv::db::Recordset rs(conn());
    rs.Open("SELECT TM_GLCODE, TM_DOCDATE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN ORDER BY TM_TRXID, TM_SRNO");
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString gl = rs[0].Str();
        const bool dr = rs[2].Str() == "D";
        auto& g = byGl[gl];
        g.glCode = gl;
        (dr ? g.dr : g.cr) += rs[3].Paise();
        orv::ledger::Day_Movement d;
        d.glCode = gl;
        d.day = rs[1].Date();
        (dr ? d.dr : d.cr) = rs[3].Paise();
        days.push_back(d);
    }
    std::vector<orv::ledger::Gl_Movement> movements;
    for (const auto& [gl, g] : byGl) movements.push_back(g);
    orv::ledger::Run run;
    ASSERT_TRUE(orv::ledger::Read_Run(conn(), 1, kMay, "00", &run, nullptr));
    orv::ledger::Add_Run_Movements(conn(), run, movements, days);
    conn().CommitTrans();
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_GLBALANCES_DAILY").toInt(), 155);
    ExpectBooksClean();
}

} // namespace
