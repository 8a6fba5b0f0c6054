// The bank side of the books: the balance as per book over runs and
// companies, clearing guarded against a second user, the clearance records
// through correction and undo, the order of the uncleared list, the interest
// of an overdrawn day, and the opening items taken into the calendar's year.
#include "banking/core/Bank_Reco.h"
#include "banking/forms/OPB_Bank_Reco.h"
#include "banking/Bank_Docs.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

#include <set>

namespace orv::test {
namespace {

using namespace orv::banking;

// The fixture adds two steps to the shared document helpers: posting a receipt on bank account 7
// and clearing its bank line in a transaction of its own. Tests post documents, clear or correct
// them, and then read the balances and the list of open lines, or the two tables behind them,
// ZB_FIN_TRXMAIN for the lines and ZB_FIN_CLEARTRX for the clearances. Document amounts go in as
// whole units but balances come back in paise, so 250 reads as 25000.
class BankRecoTest : public BankDocsTest {
protected:
    // A posted bank receipt line of account 7 (GL 1000) on the day.
    qint32 Receipt(const QDate& day, double amount, const QString& narration = QStringLiteral("Cash deposited")) {
        Doc d;
        d.type = QStringLiteral("BR");
        d.day = day;
        d.particulars = narration;
        d.lines = {L(0, "1000", "D", amount), L(1, "4000", "C", amount)};
        return Make(d);
    }
    void Clear(qint32 trx, const QDate& day) {
        orv::db::Transaction t(conn());
        Clear_Line(conn(), trx, 0, day, QStringLiteral("1000"), 7, QStringLiteral("TESTER"), QDateTime(day, QTime(12, 0)));
        t.Commit();
    }
};

TEST_F(BankRecoTest, BookBalanceIsTheFirstRunsOpeningPlusTheDaysOfTheCompany) {
    auto& c = conn();
    Define_Company(c, 2);
    Define_Year(c, 2, QStringLiteral("2025"), QDate(2024, 4, 1));
    Define_Trx_Type(c, 2, QStringLiteral("JV"), 14, QStringLiteral("2025"));
    ASSERT_NE(Post(QDate(2024, 4, 20), {L(1, "1000", "D", 1000), L(2, "4000", "C", 1000)}), 0);
    ASSERT_NE(Post(QDate(2024, 5, 10), {L(1, "1000", "D", 500), L(2, "4000", "C", 500)}), 0);
    Add_Run(c, 1, QDate(2024, 5, 1), QStringLiteral("01"));
    ASSERT_NE(Post(QDate(2024, 5, 20), {L(1, "1000", "C", 200), L(2, "5000", "D", 200)}, QStringLiteral("JV"),
                   QStringLiteral("01")), 0);
    ASSERT_NE(Post(QDate(2024, 5, 12), {L(1, "1000", "D", 70), L(2, "4000", "C", 70)}, QStringLiteral("MJV")), 0);
    // The company is set on the header and again on its lines. The 300 then show up in company 2's
    // balance and not in company 1's.
    Trx_Header h = Header(QDate(2024, 5, 8));
    h.srcCompany = orv::doc::Company_Id(2);
    std::vector<Trx_Line> other{L(1, "1000", "D", 300), L(2, "4000", "C", 300)};
    for (auto& l : other) l.chargeCompany = orv::doc::Company_Id(2);
    ASSERT_NE(Save_Document(h, other, true).value(), 0);

    struct Case { int company; QDate day; qint64 paise; };
    // In paise, for company 1: 1000 in April gives 100000, the 500 of 10 May bring 150000 and the
    // 200 credited on 20 May bring 130000. The 70 of the memo journal on 12 May are missing from
    // each figure.
    const Case cases[] = {
        {1, QDate(2024, 5, 9), 100000},   // April's close is May's opening
        {1, QDate(2024, 5, 15), 150000},  // the memo journal moves nothing
        {1, QDate(2024, 5, 31), 130000},  // run "01" counts with run "00"
        {1, QDate(2024, 6, 1), 130000},   // June opens at May's close
        {2, QDate(2024, 5, 31), 30000},
        {1, QDate(2026, 1, 1), 0},        // no period holds the day
    };
    for (const Case& k : cases)
        EXPECT_EQ(Book_Balance(k.company, QStringLiteral("1000"), k.day), k.paise) << k.company << " " << k.day.toString().toStdString();
    EXPECT_EQ(Book_Balances(1, QDate(2024, 5, 31)).at(QStringLiteral("1000")), 130000);
    ExpectBooksClean();
    // A balance row that is not of the actual figures ("A") is no part of the
    // books: the book balance reads the actual rows only.
    c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_DUMMY_FLG) VALUES ('1099', 'Budget', 'A', 'N')"));
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, GB_AB_FLG,"
                             " GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR) VALUES (1, ?, '00', '1099', 'B', 99999, 0, 0, 0)"),
              {QDate(2024, 5, 1)});
    EXPECT_EQ(Book_Balance(1, QStringLiteral("1099"), QDate(2024, 5, 31)), 0);
    // The account is left out of the map altogether, not listed with 0.
    EXPECT_EQ(Book_Balances(1, QDate(2024, 5, 31)).count(QStringLiteral("1099")), 0u);
}

TEST_F(BankRecoTest, ALineIsClearedOnceAndASecondClearingIsRefused) {
    const qint32 trx = Receipt(QDate(2024, 5, 10), 250);
    ASSERT_NE(trx, 0);
    Clear(trx, QDate(2024, 5, 12));
    // The first clearing stands: the second ends in a DbError with the agreed message, and the row
    // keeps 12 May rather than 13 May.
    try {
        Clear(trx, QDate(2024, 5, 13));
        FAIL() << "cleared twice";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Description, Already_Cleared_Message());
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_CLEARTRX").toInt(), 1);
    EXPECT_EQ(Scalar("SELECT TM_CHQCLEAR_DATE FROM ZB_FIN_CLEARTRX").toDate(), QDate(2024, 5, 12));
    // An unposted line is not cleared either.
    Doc d;
    d.type = QStringLiteral("BR");
    d.post = false;
    d.lines = {L(0, "1000", "D", 10), L(1, "4000", "C", 10)};
    // The document is saved but not posted, so the refusal below comes from the missing posting.
    const qint32 unposted = Make(d);
    EXPECT_THROW(Clear(unposted, QDate(2024, 5, 12)), orv::db::DbError);
}

// Follows two bank lines through clearing, correction, undo and a second clearing. The steps build
// on each other, so the figures hold just in this order.
TEST_F(BankRecoTest, ClearanceRecordsThroughCorrectionAndUndo) {
    const qint32 plain = Receipt(QDate(2024, 5, 10), 250, QStringLiteral("Counter deposit"));
    Doc d;
    d.partyType = QStringLiteral("S");
    d.partyCode = QStringLiteral("SUP1");
    d.day = QDate(2024, 5, 11);
    d.lines = {L(0, "1000", "C", 100), L(1, "5000", "D", 100)};
    const qint32 paid = Make(d);
    Clear(plain, QDate(2024, 5, 12));
    Clear(paid, QDate(2024, 5, 14));
    // The receipt sets no party and is recorded under its narration, the supplier payment under
    // the supplier's name.
    EXPECT_EQ(Scalar("SELECT TM_PARTY FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = ?", {plain}).toString(), "Counter deposit");
    EXPECT_EQ(Scalar("SELECT TM_PARTY FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = ?", {paid}).toString(), "Acme Supplies");
    {
        orv::db::Transaction t(conn());
        Write_Opening_Row(conn(), 7, QDate(2024, 5, 1), 1, 100000, QStringLiteral("D"));
        t.Commit();
    }
    EXPECT_EQ(Cleared_Balance(QStringLiteral("1000"), QDate(2024, 4, 30)), 0);
    // The opening of 1 May is already in paise: 100000, plus the receipt of 250 cleared on the
    // 12th, makes 125000. On the 14th the payment of 100 takes 10000 off, and the balance before
    // that day still leaves it out.
    EXPECT_EQ(Cleared_Balance(QStringLiteral("1000"), QDate(2024, 5, 13)), 100000 + 25000);
    EXPECT_EQ(Cleared_Balance(QStringLiteral("1000"), QDate(2024, 5, 14)), 100000 + 25000 - 10000);
    EXPECT_EQ(Cleared_Balance_Before(QStringLiteral("1000"), QDate(2024, 5, 14)), 125000);

    const QDateTime now(QDate(2024, 5, 20), QTime(9, 0));
    {
        orv::db::Transaction t(conn());
        Correct_Clearance(conn(), paid, 0, QDate(2024, 5, 15), QDate(2024, 5, 11), QString(), QStringLiteral("TESTER"), now);
        t.Commit();
    }
    EXPECT_EQ(Scalar("SELECT TM_CHEQUE_NO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {paid}).toString(), "000123");
    EXPECT_EQ(Scalar("SELECT TM_CHQCLEAR_DATE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {paid}).toDate(),
              QDate(2024, 5, 15));
    {
        orv::db::Transaction t(conn());
        // The undo puts the line's status back to N and takes the clearance away, so a second undo
        // has nothing to work on and throws. The line is then open again and can be cleared a
        // second time with one clearance row in place.
        Remove_Clearance(conn(), paid, 0, QStringLiteral("TESTER"), now);
        t.Commit();
    }
    EXPECT_EQ(Scalar("SELECT TM_RECO_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {paid}).toString(), "N");
    EXPECT_THROW(Remove_Clearance(conn(), paid, 0, QStringLiteral("TESTER"), now), orv::db::DbError);
    const auto open = Uncleared_Lines(QStringLiteral("1000"), 7, QDate(2024, 5, 31));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].trxId, paid);
    Clear(paid, QDate(2024, 5, 16));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = ?", {paid}).toInt(), 1);
    // On the 13th the line cleared on the 16th is outstanding, with its clear date.
    const auto onThe13th = Uncleared_Lines(QStringLiteral("1000"), 7, QDate(2024, 5, 13));
    ASSERT_EQ(onThe13th.size(), 1u);
    EXPECT_EQ(onThe13th[0].clearDate, QDate(2024, 5, 16));
}

// A corrected cheque number goes to the clearance and its line alike, and
// one longer than the column holds is refused on both databases (SQLite
// would keep it whole), nothing of the correction written.
TEST_F(BankRecoTest, ACorrectedChequeNumberReachesBothRowsAndIsHeldToItsWidth) {
    Doc d;
    d.day = QDate(2024, 5, 11);
    d.lines = {L(0, "1000", "C", 100), L(1, "5000", "D", 100)};
    const qint32 paid = Make(d);
    Clear(paid, QDate(2024, 5, 14));
    const QDateTime now(QDate(2024, 5, 20), QTime(9, 0));
    auto numbers = [&] {
        return std::make_pair(
            Scalar("SELECT TM_CHEQUE_NO FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = ? AND TM_SRNO = 0", {paid}).toString(),
            Scalar("SELECT TM_CHEQUE_NO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {paid}).toString());
    };
    {
        orv::db::Transaction t(conn());
        Correct_Clearance(conn(), paid, 0, QDate(2024, 5, 15), QDate(2024, 5, 11), QStringLiteral("000456"),
                          QStringLiteral("TESTER"), now);
        t.Commit();
    }
    EXPECT_EQ(numbers(), std::make_pair(QStringLiteral("000456"), QStringLiteral("000456")));
    {
        orv::db::Transaction t(conn());
        // The exception is caught inside the transaction's block, which is then left without a
        // commit. The number and the clear date must both still be those of the first correction,
        // 000456 and 15 May.
        try {
            Correct_Clearance(conn(), paid, 0, QDate(2024, 5, 16), QDate(2024, 5, 12), QString(26, QLatin1Char('9')),
                              QStringLiteral("TESTER"), now);
            FAIL() << "a 26-character cheque number was written";
        } catch (const orv::db::DbError& e) {
            EXPECT_TRUE(e.Description.contains(QLatin1String("TM_CHEQUE_NO"))) << e.Description.toStdString();
        }
    }
    EXPECT_EQ(numbers(), std::make_pair(QStringLiteral("000456"), QStringLiteral("000456")));
    EXPECT_EQ(Scalar("SELECT TM_CHQCLEAR_DATE FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = ?", {paid}).toDate(), QDate(2024, 5, 15));
}

TEST_F(BankRecoTest, TheUnclearedListTakesEachDateByItsDayWhateverItsStoredText) {
    // The texts SQL, an import or another program leaves in the date columns.
    const qint32 nextDay = Receipt(QDate(2024, 5, 13), 100, QStringLiteral("Next day, no time"));
    const qint32 sameDay = Receipt(QDate(2024, 5, 12), 200, QStringLiteral("Same day, with a time"));
    const qint32 clearedThatDay = Receipt(QDate(2024, 5, 10), 300, QStringLiteral("Cleared that day"));
    const qint32 clearedLater = Receipt(QDate(2024, 5, 10), 400, QStringLiteral("Cleared the day after"));
    Clear(clearedThatDay, QDate(2024, 5, 12));
    Clear(clearedLater, QDate(2024, 5, 13));
    auto& c = conn();
    // The dates are stored again as texts of differing shape, with and without a time. Compared as
    // plain text, 2024-05-12 09:30 sorts after 2024-05-12 and would drop out of the 12th, so the
    // day has to be compared.
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_DOCDATE = '2024-05-13' WHERE TM_TRXID = ?"), {nextDay});
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_DOCDATE = '2024-05-12 09:30' WHERE TM_TRXID = ?"), {sameDay});
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_CHQCLEAR_DATE = '2024-05-12 00:00:00' WHERE TM_TRXID = ?"), {clearedThatDay});
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_CHQCLEAR_DATE = '2024-05-13 00:00:00' WHERE TM_TRXID = ?"), {clearedLater});
    c.Execute(QStringLiteral("UPDATE ZB_FIN_CLEARTRX SET TM_CHQCLEAR_DATE = '2024-05-12 18:00' WHERE TM_TRXID = ?"), {clearedThatDay});
    std::set<qint32> listed;
    for (const Bank_Line& l : Uncleared_Lines(QStringLiteral("1000"), 7, QDate(2024, 5, 12))) listed.insert(l.trxId);
    // Of the four, the line of the 13th is too late and one was cleared on the 12th itself, which
    // no longer counts as open. The line cleared on the 13th was still open the day before.
    EXPECT_EQ(listed, (std::set<qint32>{sameDay, clearedLater}));
    // The clearance of the 12th at six in the evening counts on the 12th.
    EXPECT_EQ(Cleared_Balance(QStringLiteral("1000"), QDate(2024, 5, 12)), 30000);
    EXPECT_EQ(Cleared_Balance_Before(QStringLiteral("1000"), QDate(2024, 5, 12)), 0);
    EXPECT_EQ(Cleared_Balances(1, QDate(2024, 5, 12)).at(QStringLiteral("1000")).balance, 30000);
}

TEST_F(BankRecoTest, TheUnclearedListRunsByDocumentTimeThenDocumentAndLineWhateverTheStoredOrder) {
    // Written out of order: the table's own order is not the listing's.
    struct Written { qint32 trx; int sr; const char* stamp; const char* side; const char* reco; };
    // Each row gets 20 May as its clear date, so the status decides whether that date means
    // anything. A null status counts as open just like N, and Y with a date after 11 May is still
    // open on that day.
    const Written written[] = {
        {5, 1, "2024-05-11 10:00:00", "C", "N"}, {5, 0, "2024-05-11 10:00:00", "D", nullptr},
        {3, 0, "2024-05-11 10:00:00", "C", "N"}, {2, 0, "2024-05-11 09:00:00", "D", "N"},
        {9, 0, "2024-05-10 10:00:00", "C", "N"}, {4, 0, "2024-05-11 10:00:00", "D", "Y"},
        {1, 0, "2024-05-12 10:00:00", "D", "N"},  // after the day
    };
    auto& c = conn();
    for (const Written& w : written)
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, "
                                 "TM_DOCDATE, TM_CHARGE_COMPANY, TM_GLCODE, TM_BANK_CODE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, "
                                 "TM_FINALISED_FLG, TM_RECO_STATUS, TM_CHQCLEAR_DATE) "
                                 "VALUES (?, ?, '2025', 'BP', ?, '2024-05-01', ?, 1, '1000', 7, 100, ?, 'Y', ?, '2024-05-20')"),
                  {w.trx, w.sr, w.trx, QString::fromLatin1(w.stamp), QString::fromLatin1(w.side),
                   w.reco ? QVariant(QString::fromLatin1(w.reco)) : QVariant()});
    // The keys are kept in the order returned, since the order is what is tested; the flag asks
    // for the credits ahead of the debits.
    auto order = [](bool creditsFirst) {
        std::vector<std::pair<qint32, int>> keys;
        for (const Bank_Line& l : Uncleared_Lines(QStringLiteral("1000"), 7, QDate(2024, 5, 11), creditsFirst))
            keys.emplace_back(l.trxId, l.srNo);
        return keys;
    };
    using Keys = std::vector<std::pair<qint32, int>>;
    // Document 9 is a day older and 2 an hour earlier; the rest share one time and fall back on
    // document and line number.
    EXPECT_EQ(order(false), (Keys{{9, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}}));
    // Credits 9, 3 and 5/1 now lead, and each side keeps the same order within itself.
    EXPECT_EQ(order(true), (Keys{{9, 0}, {3, 0}, {5, 1}, {2, 0}, {4, 0}, {5, 0}}));
    // Only the line reconciled after the day carries its clear date.
    for (const Bank_Line& l : Uncleared_Lines(QStringLiteral("1000"), 7, QDate(2024, 5, 11)))
        EXPECT_EQ(l.clearDate, l.trxId == 4 ? QDate(2024, 5, 20) : QDate()) << l.trxId;
}

TEST(BankInterest, AnOverdrawnDayBearsInterestAndBeyondTheLimitTheAdditionalRate) {
    // In paise, each the exact figure rounded once, half away from zero.
    struct Case { qint64 balance; const char* rate; qint64 limit; const char* rate1; int days; qint64 interest, additional; };
    // First case: 1,500,000.00 overdrawn at 12 % over 365 days is 49315.07 paise, rounded to
    // 49315. The 500,000.00 beyond the limit bear 2 % more, 2739.73 paise, rounded to 2740. The
    // base rate runs on the whole overdrawn sum, the additional rate on the excess, and both
    // results are negative like the balance.
    const Case cases[] = {
        {-150000000, "12", 100000000, "2", 365, -49315, -2740},
        {-150000000, "12", 100000000, "2", 366, -49180, -2732},
        {-50000000, "12", 100000000, "2", 365, -16438, 0},  // within the limit
        {250000000, "12", 100000000, "2", 365, 0, 0},       // a balance in the account's favour bears nothing
        {0, "12", 0, "2", 365, 0, 0},
        // 3,650.00 overdrawn at 13.45 % is 1.345 a day exactly: a half paisa,
        // away from zero; a paisa less is just under it.
        {-365000, "13.45", 0, "13.45", 365, -135, -135},
        {-364999, "13.45", 0, "13.45", 365, -134, -134},
        {-465000, "13.45", 100000, "13.45", 365, -171, -135},  // 1.7135...; beyond the limit 1.345
    };
    // Rates are read from text as exact decimal figures, as a binary 13.45 could tip the half
    // paisa the wrong way. The text must be a number, since the result is used at once.
    const auto F = [](const char* t) { return *orv::money::ParseFigure(QString::fromLatin1(t)); };
    for (const Case& k : cases) {
        const auto i = Interest_For_Day(k.balance, F(k.rate), k.limit, F(k.rate1), k.days);
        EXPECT_EQ(i.interest, k.interest) << k.balance;
        EXPECT_EQ(i.additional, k.additional) << k.balance;
    }
    // The calendar year of the date counts, not a year starting in April: June 2019 gives 365
    // although February 2020 has 29 days. 2000 divides by 400 and is a leap year, 2100 is not.
    EXPECT_EQ(Days_In_Year(QDate(2020, 6, 1)), 366);
    EXPECT_EQ(Days_In_Year(QDate(2000, 6, 1)), 366);
    EXPECT_EQ(Days_In_Year(QDate(2019, 6, 1)), 365);
    EXPECT_EQ(Days_In_Year(QDate(2100, 6, 1)), 365);
    // Overlapping limits: the one that starts earliest wins.
    const std::vector<Bank_Limit> limits{{QDate(2019, 1, 1), QDate(2019, 6, 30), {12, 0}, 0, {}},
                                         {QDate(2019, 3, 1), QDate(), {16, 0}, 0, {}},
                                         {QDate(2019, 7, 1), QDate(), {14, 0}, 0, {}}};
    // 10 April lies in the first two limits and takes 12 from the earlier one. By 10 August the
    // first has ended, and the open limit from March comes before the one from July. A day ahead
    // of every limit gets a zero rate.
    EXPECT_EQ(Limit_On(limits, QDate(2019, 4, 10)).rate.digits, 12);
    EXPECT_EQ(Limit_On(limits, QDate(2019, 8, 10)).rate.digits, 16);
    EXPECT_EQ(Limit_On(limits, QDate(2018, 8, 10)).rate.digits, 0);
}

TEST_F(BankRecoTest, OpeningItemsTakeTheCalendarsYearAndKeepTheChequeText) {
    orv::ui::Ui_Test_Scope ui;
    Define_Trx_Type(conn(), 1, QStringLiteral("OPB"), 16, QStringLiteral("2025"));
    auto& f = orv::ui::Instance<OPB_Bank_Reco>();
    f.Show();
    orv::ui::Queue_Lov_Choice(1, QStringLiteral("1"));
    orv::ui::Click(&f, "cmd_company");
    orv::ui::Queue_Lov_Choice(1, QStringLiteral("OPB"));
    orv::ui::Click(&f, "cmdTrxType");
    orv::ui::Queue_Lov_Choice(1, QStringLiteral("7"));
    orv::ui::Click(&f, "cmd_bankcode");
    f.DTP->Set_Value(QDate(2024, 5, 15));
    auto& g = *f.vsf1;
    g.SetTextMatrix(1, 3, QStringLiteral("12"));
    // A second row is left empty, and the single record found later shows that it was not saved.
    g.SetRows(3);
    g.SetTextMatrix(1, 4, QStringLiteral("02/May/2024"));
    g.SetTextMatrix(1, 5, QStringLiteral("Cheque not presented"));
    g.SetTextMatrix(1, 6, QStringLiteral("000123"));
    g.SetTextMatrix(1, 7, QStringLiteral("01/May/2024"));
    g.SetTextMatrix(1, 8, QStringLiteral("0"));
    g.SetTextMatrix(1, 9, QStringLiteral("C"));
    // No answer is queued for this save, as the zero amount stops it before any question is asked.
    orv::ui::Click(&f, "cmd_Save");
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "Amount should be greater than 0");
    g.SetTextMatrix(1, 8, QStringLiteral("450.50"));
    orv::ui::Queue_Message_Answer(orv::ui::vbYes);
    orv::ui::Click(&f, "cmd_Save");
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "Record saved.");
    orv::db::Recordset rs(conn());
    // Both ids come from the same row, so a difference of 0 means the item links to itself.
    rs.Open(QStringLiteral("SELECT TM_YEAR, TM_PERIOD, TM_CHEQUE_NO, TM_FINALISED_FLG, TM_RECO_STATUS, TM_LINK_TRXID - TM_TRXID "
                           "FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'OPB'"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // An item of May 2024 falls into the year that starts in April 2024 and is named 2025, and its
    // period is the first day of the month.
    EXPECT_EQ(rs[0].Str(), "2025");
    EXPECT_EQ(rs[1].Date(), QDate(2024, 5, 1));
    EXPECT_EQ(rs[2].Str(), "000123");
    EXPECT_EQ(rs[3].Str(), "Y");
    EXPECT_EQ(rs[4].Str(), "N");
    EXPECT_EQ(rs[5].Int(), 0);
    // The item is an uncleared bank line of the account; the books stay as they were.
    EXPECT_EQ(Uncleared_Lines(QStringLiteral("1000"), 7, QDate(2024, 5, 31)).size(), 1u);
    ExpectBooksClean();
    EXPECT_TRUE(orv::ui::Ui_Test_Problems().isEmpty()) << orv::ui::Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orv::test
