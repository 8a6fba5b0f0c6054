// The outstanding reports of parties written from a small set of books: a
// client with bills settled by a receipt, by a linking journal and in part,
// on a pinned clock (3 July 2024), read back from AR.txt.
#include "app/Text_Reports.h"
#include "ledger/Report_Books.h"
#include "parties/core/Open_Items.h"
#include "parties/reports/Party_OS_Reports.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using orv::parties::Outstanding_Criteria;

class PartyOsTest : public ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_CLIENTMST (CM_CLIENT_NO, CM_NAME, CM_GROUPID) VALUES "
                                      "('P1', 'Alpha Traders', 7), ('P2', 'Beta Holdings', NULL)"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME, SC_NAME) VALUES "
                                      "(11, 'ACME 9%', 'Acme Bonds 9%')"));
        Init_Printer_Codes();
    }
    // A posted line written as it stands in the ledger (or the staging
    // table): its own bill when it links to itself.
    void Row(const char* table, qint32 trx, int sr, qint32 linkTrx, int linkSr, const QString& gl, const QString& party,
             const char* side, double amount, const QDate& day, const QDate& due = QDate(), const QString& text = QString(),
             QVariant security = QVariant()) {
        const bool bill = trx == linkTrx && sr == linkSr;
        conn().Execute(QStringLiteral("INSERT INTO %1 (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, "
                                      "TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_DUEDATE, TM_GLCODE, TM_PARTICULARS, "
                                      "TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, "
                                      "TM_LINK_TRXID, TM_LINK_SRNO, TM_BALAMT, TM_FINALISED_FLG, TM_SECURITY_ID) "
                                      "VALUES (?, ?, '2025', 1, 1, 'JV', ?, ?, ?, ?, ?, ?, 'C', ?, ?, ?, ?, ?, ?, ?, 'Y', ?)")
                           .arg(QLatin1String(table)),
                       {trx, sr, trx, QDate(day.year(), day.month(), 1), QDateTime(day, QTime(10, 30)), due, gl, text, party,
                        amount, amount, QString::fromLatin1(side), linkTrx, linkSr, bill ? QVariant(amount) : QVariant(),
                        security});
    }
    void Ledger(qint32 trx, int sr, qint32 linkTrx, int linkSr, const QString& gl, const QString& party, const char* side,
                double amount, const QDate& day, const QDate& due = QDate(), const QString& text = QString(),
                QVariant security = QVariant()) {
        Row("ZB_FIN_TRXMAIN", trx, sr, linkTrx, linkSr, gl, party, side, amount, day, due, text, security);
    }
    static Outstanding_Criteria Clients(const QDate& bound, const QDate& asOn) {
        Outstanding_Criteria k;
        k.company = 1;
        k.partyType = QStringLiteral("C");
        k.glCodes = {QStringLiteral("2000")};
        k.periodBound = bound;
        k.asOn = asOn;
        return k;
    }
    QString Path() const { return dir.filePath(QStringLiteral("AR.txt")); }
    // The simplified lines of AR.txt that hold the text.
    QStringList Lines_With(const QString& text) {
        QStringList out;
        for (const QString& l : Report("AR.txt"))
            if (l.contains(text)) out << l;
        return out;
    }

    // Alpha's bill 100 of 1000.00 (due 1 May) settled by 400.00 in May and
    // 100.00 in June; bill 200 of 250.00 settled in full; Beta's bill 300
    // of 80.00 with no due date.
    void Client_Books() {
        Ledger(100, 1, 100, 1, QStringLiteral("2000"), QStringLiteral("P1"), "D", 1000, {2024, 4, 10}, {2024, 5, 1},
               QStringLiteral("Brokerage for April"));
        Ledger(110, 2, 100, 1, QStringLiteral("2000"), QStringLiteral("P1"), "C", 400, {2024, 5, 15});
        Ledger(120, 2, 100, 1, QStringLiteral("2000"), QStringLiteral("P1"), "C", 100, {2024, 6, 10}, {},
               QStringLiteral("Part receipt"));
        Ledger(200, 1, 200, 1, QStringLiteral("2000"), QStringLiteral("P1"), "D", 250, {2024, 4, 20});
        Ledger(210, 2, 200, 1, QStringLiteral("2000"), QStringLiteral("P1"), "C", 250, {2024, 4, 25});
        Ledger(300, 1, 300, 1, QStringLiteral("2000"), QStringLiteral("P2"), "D", 80, {2024, 5, 2});
    }
};

TEST_F(PartyOsTest, BillWiseInOneDateModeListsOpenBillsWithSettlementsBalanceAndAge) {
    Client_Books();
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(Clients({2024, 6, 1}, {2024, 6, 1}), false, true, Path()));
    const QStringList r = Report("AR.txt");
    EXPECT_TRUE(r.contains(QStringLiteral("Party OutStanding As On : 30/6/2024")));
    EXPECT_EQ(Lines_With(QStringLiteral("Party :")),
              QStringList({QStringLiteral("Party : Alpha Traders (P1)"), QStringLiteral("Party : Beta Holdings (P2)")}));
    // The bill: its amount, its balance after both settlements and 60 days
    // from its due date; the settled bill is left out.
    EXPECT_EQ(Lines_With(QStringLiteral("Brokerage")),
              QStringList({QStringLiteral("JV 100 10/04/2024 Brokerage for April 1000.00 500.00 60")}));
    EXPECT_EQ(Lines_With(QStringLiteral("400.00")), QStringList({QStringLiteral("JV 110 15/05/2024 400.00CR")}));
    EXPECT_EQ(Lines_With(QStringLiteral("Part receipt")),
              QStringList({QStringLiteral("JV 120 10/06/2024 Part receipt 100.00CR")}));
    EXPECT_TRUE(Lines_With(QStringLiteral("250.00")).isEmpty());
    // Beta's bill has no due date: age 0.
    EXPECT_EQ(Lines_With(QStringLiteral(" 80.00 ")), QStringList({QStringLiteral("JV 300 02/05/2024 80.00 80.00 0")}));
    EXPECT_EQ(Lines_With(QStringLiteral("Party Total")),
              QStringList({QStringLiteral("Party Total 500.00"), QStringLiteral("Party Total 80.00")}));
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 580.00")}));

    // The bill line's columns as printed: amount in 12, balance in 14, age.
    const QString raw = Raw("AR.txt").filter(QStringLiteral("Brokerage")).value(0);
    EXPECT_TRUE(raw.startsWith(QStringLiteral("   JV     100    10/04/2024\x0f   Brokerage for April")));
    EXPECT_TRUE(raw.endsWith(QStringLiteral("\x12     1000.00        500.00     60 "))) << raw.toStdString();

    // A receipt reversed by a journal that reopens the bill: both print with
    // reversed documents shown, neither without, and the balance stands.
    Ledger(130, 2, 100, 1, QStringLiteral("2000"), QStringLiteral("P1"), "C", 70, {2024, 6, 11}, {},
           QStringLiteral("Reversed receipt"));
    Ledger(140, 2, 100, 1, QStringLiteral("2000"), QStringLiteral("P1"), "D", 70, {2024, 6, 12}, {},
           QStringLiteral("Its reversal"));
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_REV_TRXID = 270 - TM_TRXID WHERE TM_TRXID IN (130, 140)"));
    Outstanding_Criteria k = Clients({2024, 6, 1}, {2024, 6, 1});
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(k, false, true, Path()));
    EXPECT_EQ(Lines_With(QStringLiteral("evers")),
              QStringList({QStringLiteral("JV 130 11/06/2024 Reversed receipt 70.00CR"),
                           QStringLiteral("JV 140 12/06/2024 Its reversal 70.00")}));
    EXPECT_EQ(Lines_With(QStringLiteral("Brokerage")).value(0), QStringLiteral("JV 100 10/04/2024 Brokerage for April 1000.00 500.00 60"));
    k.showReversed = false;
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(k, false, true, Path()));
    EXPECT_TRUE(Lines_With(QStringLiteral("evers")).isEmpty());
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 580.00")}));

    // With zero balances the settled bill prints at 0.00 and age 0.
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(Clients({2024, 6, 1}, {2024, 6, 1}), true, true, Path()));
    EXPECT_EQ(Lines_With(QStringLiteral("20/04/2024")), QStringList({QStringLiteral("JV 200 20/04/2024 250.00 0.00 0")}));
    EXPECT_TRUE(Report("AR.txt").contains(QStringLiteral("Include Zero Balances Run Date : 03-Jul-2024 14:05")));
}

TEST_F(PartyOsTest, BillWiseInTwoDateModeShowsTheMonthEndBalanceAndLaterSettlementsOnly) {
    Client_Books();
    // Bills up to May, settlements up to June.
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(Clients({2024, 5, 1}, {2024, 6, 1}), true, true, Path()));
    EXPECT_EQ(Lines_With(QStringLiteral("Brokerage")),
              QStringList({QStringLiteral("JV 100 10/04/2024 Brokerage for April 600.00 500.00 30")}));
    EXPECT_TRUE(Lines_With(QStringLiteral("15/05/2024")).isEmpty());
    EXPECT_EQ(Lines_With(QStringLiteral("Part receipt")).size(), 1);
    // Settled by the end of May: left out, whatever the zero flag.
    EXPECT_TRUE(Lines_With(QStringLiteral("20/04/2024")).isEmpty());
    EXPECT_TRUE(Report("AR.txt").contains(QStringLiteral("The Value in Amount column represent Oustanding as on 31/5/2024")));
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 580.00")}));
}

TEST_F(PartyOsTest, BillWisePageBreaksRepeatTheHeadingWithTheCurrentParty) {
    // 40 open bills of one party: two counted lines each, 68 to a page.
    for (int i = 0; i < 40; ++i)
        Ledger(1000 + i, 1, 1000 + i, 1, QStringLiteral("2000"), QStringLiteral("P1"), "D", 10 + i, {2024, 4, 1 + i % 28});
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(Clients({2024, 6, 1}, {2024, 6, 1}), false, true, Path()));
    const QStringList raw = Raw("AR.txt");
    EXPECT_EQ(raw.count(QStringLiteral("\x0c")), 2);  // the page break and the end
    const int pageBreak = static_cast<int>(raw.indexOf(QStringLiteral("\x0c")));
    ASSERT_GT(pageBreak, 0);
    // The counter starts at 1: the heading (11), the party header (3) and
    // 26 bills (52) reach 67; the 27th bill's blank line is the 68th, and
    // the bill itself goes to the next page.
    EXPECT_EQ(raw.mid(0, pageBreak).filter(QStringLiteral("JV     1")).size(), 26);
    EXPECT_EQ(Lines_With(QStringLiteral("Page :")), QStringList({QStringLiteral("Company : Company 1 Page : 1"),
                                                                  QStringLiteral("Company : Company 1 Page : 2")}));
    // The second page's heading names the party again.
    EXPECT_EQ(Lines_With(QStringLiteral("Party : Alpha")).size(), 2);
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 1180.00")}));
}

TEST_F(PartyOsTest, BillWiseFindingNothingKeepsTheEarlierReport) {
    Client_Books();
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(Clients({2024, 6, 1}, {2024, 6, 1}), false, true, Path()));
    const QStringList before = Raw("AR.txt");
    Outstanding_Criteria k = Clients({2024, 6, 1}, {2024, 6, 1});
    k.group = QStringLiteral("9");  // no client in that group
    EXPECT_FALSE(orv::parties::Print_Party_OS_Detail(k, false, true, Path()));
    EXPECT_EQ(Messages().back(), QStringLiteral("There are no records satisfying the given criteria"));
    EXPECT_EQ(Raw("AR.txt"), before);
    k.group = QStringLiteral("7");
    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(k, false, true, Path()));
    EXPECT_TRUE(Lines_With(QStringLiteral("Beta")).isEmpty());
}

TEST_F(PartyOsTest, AgeBucketsAreBoundedBy30DayStepsWithFractionsAbove) {
    const struct {
        std::optional<double> age;
        int bucket;
    } cases[] = {{-3, 0}, {30, 0}, {30.5, 1}, {60, 1}, {90.01, 3}, {180, 5}, {180.5, 6}, {400, 6}, {std::nullopt, -1}};
    for (const auto& c : cases) EXPECT_EQ(orv::parties::Age_Bucket(c.age), c.bucket) << c.age.value_or(-1);
    // Ages count to the end of the bound's month, or to today before it.
    EXPECT_EQ(orv::parties::Age_Reference_Text({2024, 2, 1}, {2024, 7, 3}), QStringLiteral("29/2/2024"));
    EXPECT_EQ(orv::parties::Age_Reference_Text({2024, 7, 1}, {2024, 7, 3}), QStringLiteral("3/07/2024"));
    EXPECT_EQ(orv::parties::Age_Reference_Date({2023, 2, 1}, {2024, 7, 3}), QDate(2023, 2, 28));
}

// The summary and the age analysis class each bill's balance by its own
// key pair: bills (10001, 23) and (100012, 3) stay apart.
class PartyAgeTest : public PartyOsTest {
protected:
    void SetUp() override {
        PartyOsTest::SetUp();
        // Alpha: an old bill (due 1 May, 60 days to 30 June) part-settled,
        // a recent one (due 20 June, 10 days), and a credit bill on the
        // asset GL (unadjusted); Beta: a settled bill.
        Ledger(10001, 23, 10001, 23, QStringLiteral("2000"), QStringLiteral("P1"), "D", 1000, {2024, 4, 10}, {2024, 5, 1});
        Ledger(10100, 2, 10001, 23, QStringLiteral("2000"), QStringLiteral("P1"), "C", 300, {2024, 5, 15});
        Ledger(100012, 3, 100012, 3, QStringLiteral("2000"), QStringLiteral("P1"), "D", 200, {2024, 6, 5}, {2024, 6, 20});
        Ledger(20000, 1, 20000, 1, QStringLiteral("2000"), QStringLiteral("P1"), "C", 50, {2024, 6, 7});
        Ledger(30000, 1, 30000, 1, QStringLiteral("2000"), QStringLiteral("P2"), "D", 90, {2024, 4, 2});
        Ledger(30100, 2, 30000, 1, QStringLiteral("2000"), QStringLiteral("P2"), "C", 90, {2024, 4, 9});
    }
};

TEST_F(PartyAgeTest, SummarySplitsEachBalanceAtTheDaysGiven) {
    ASSERT_TRUE(orv::parties::Print_OS_Summary(Clients({2024, 6, 1}, {2024, 6, 1}), 45, false, Path()));
    // Total 850 DR = 700 above 45 days (the old bill) + 150 other (the
    // recent bill less the credit bill).
    EXPECT_EQ(Lines_With(QStringLiteral("Alpha")),
              QStringList({QStringLiteral("P1 Alpha Traders 2000 850.00DR 850.00 0.00 700.00DR 150.00DR")}));
    EXPECT_TRUE(Lines_With(QStringLiteral("Beta")).isEmpty());
    EXPECT_TRUE(Report("AR.txt").contains(QStringLiteral("Party Code And Name GLCode Total DR Balance CR Balance Above 45 Days Other")));
    EXPECT_TRUE(Report("AR.txt").contains(QStringLiteral("AGE ANALYSIS AS ON : Jun-2024")));
    // The settled bill with zero balances: a line of zeros.
    ASSERT_TRUE(orv::parties::Print_OS_Summary(Clients({2024, 6, 1}, {2024, 6, 1}), 45, true, Path()));
    EXPECT_EQ(Lines_With(QStringLiteral("Beta")),
              QStringList({QStringLiteral("P2 Beta Holdings 2000 0.00CR 0.00 0.00 0.00DR 0.00CR")}));
    EXPECT_EQ(Lines_With(QStringLiteral("GL 2000")), QStringList({QStringLiteral("2000 GL 2000")}));
}

TEST_F(PartyAgeTest, AgeAnalysisPutsEachBillInItsBucketAndCreditsOnAssetsInUnadjusted) {
    ASSERT_TRUE(orv::parties::Print_Age_Analysis(Clients({2024, 6, 1}, {2024, 6, 1}), 0, false, Path()));
    EXPECT_EQ(Lines_With(QStringLiteral("Alpha")),
              QStringList({QStringLiteral("P1 Alpha Traders 2000 200.00D 700.00D 0.00D 0.00D 0.00D 0.00D 0.00D 50.00C "
                                          "850.00 0.00 850.00D")}));
    const QStringList raw = Raw("AR.txt");
    const QString line = raw.filter(QStringLiteral("Alpha")).value(0);
    EXPECT_EQ(line.indexOf(QStringLiteral("200.00D")), 36 + 15 - 6 - 1);  // ends at column 51
    EXPECT_EQ(line.indexOf(QStringLiteral("850.00D")), 216 + 15 - 6 - 1);
    // A fraction of a day past 30 goes to "31-60".
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_DUEDATE = NULL, TM_DOCDATE = ? WHERE TM_TRXID = 100012"),
                   {QDateTime(QDate(2024, 5, 30), QTime(12, 0))});
    ASSERT_TRUE(orv::parties::Print_Age_Analysis(Clients({2024, 6, 1}, {2024, 6, 1}), 0, false, Path()));
    EXPECT_TRUE(Lines_With(QStringLiteral("Alpha")).value(0).startsWith(QStringLiteral("P1 Alpha Traders 2000 0.00D 900.00D")));

    Outstanding_Criteria none = Clients({2024, 6, 1}, {2024, 6, 1});
    none.party = QStringLiteral("P9");
    EXPECT_FALSE(orv::parties::Print_Age_Analysis(none, 0, false, Path()));
    EXPECT_EQ(Messages().back(), QStringLiteral("Zero Records Returned"));
}

TEST_F(PartyOsTest, SecurityWiseMatchesSettlementsThroughTheirBillAcrossGlCodes) {
    Define_Gl(conn(), QStringLiteral("2200"), QStringLiteral("A"), QStringLiteral("C"));
    Define_Gl(conn(), QStringLiteral("2300"), QStringLiteral("A"), QStringLiteral("C"));
    const QVariant acme = 11;
    // On 2000 a bill settled by a linking journal's line, which carries no
    // security; on 2200 a bill settled in full (skipped); on 2300 an open bill.
    Ledger(100, 1, 100, 1, QStringLiteral("2000"), QStringLiteral("P1"), "D", 500, {2024, 4, 10}, {2024, 6, 20},
           QStringLiteral("Coupon"), acme);
    Ledger(150, 1, 100, 1, QStringLiteral("2000"), QStringLiteral("P1"), "C", 200, {2024, 5, 10}, {}, QStringLiteral("Linked"));
    Ledger(200, 1, 200, 1, QStringLiteral("2200"), QStringLiteral("P1"), "D", 70, {2024, 4, 11}, {}, {}, acme);
    Ledger(250, 1, 200, 1, QStringLiteral("2200"), QStringLiteral("P1"), "C", 70, {2024, 4, 12});
    Ledger(300, 1, 300, 1, QStringLiteral("2300"), QStringLiteral("P1"), "D", 40, {2024, 4, 13}, {}, {}, acme);
    Outstanding_Criteria k;
    k.company = 1;
    k.periodBound = {2024, 6, 1};
    ASSERT_TRUE(orv::parties::Print_Security_OS_Detail(k, false, Path()));
    EXPECT_EQ(Lines_With(QStringLiteral("Coupon")),
              QStringList({QStringLiteral("JV 100 10/04/2024 Alpha Traders Coupon 500.00 300.00 10")}));
    EXPECT_EQ(Lines_With(QStringLiteral("Linked")), QStringList({QStringLiteral("*JV 150 10/05/2024 Linked 200.00CR")}));
    // Each GL that printed a bill has its header before and its total after.
    EXPECT_EQ(Lines_With(QStringLiteral("GL ")),
              QStringList({QStringLiteral("GL Code : GL 2000 (2000)"), QStringLiteral("GL Total 300.00"),
                           QStringLiteral("GL Code : GL 2300 (2300)"), QStringLiteral("GL Total 40.00")}));
    EXPECT_EQ(Lines_With(QStringLiteral("Security")),
              QStringList({QStringLiteral("Security :(ACME 9%)"), QStringLiteral("Security Total 340.00")}));
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 340.00")}));

    // Nothing found: no report left behind.
    k.securityId = 12;
    EXPECT_FALSE(orv::parties::Print_Security_OS_Detail(k, false, Path()));
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(PartyOsTest, OpeningReportListsTheStagedItemsOnly) {
    Client_Books();  // the ledger's bills are not openings
    Row("ZB_FIN_TRXMAIN_TEMP", 900, 1, 900, 1, QStringLiteral("2000"), QStringLiteral("P2"), "D", 1234.5, {2024, 3, 31},
        {2024, 3, 31}, QStringLiteral("Opening bill of Beta"));
    Row("ZB_FIN_TRXMAIN_TEMP", 901, 1, 901, 1, QStringLiteral("2000"), QStringLiteral("P2"), "C", 10, {2024, 3, 31});
    Outstanding_Criteria k = Clients({2024, 4, 1}, {2024, 4, 1});
    ASSERT_TRUE(orv::parties::Print_Party_OS_Opening(k, false, Path()));
    EXPECT_EQ(Lines_With(QStringLiteral("Opening bill")),
              QStringList({QStringLiteral("JV 900 31/03/2024 Opening bill of Beta 1234.50 1234.50 30")}));
    EXPECT_EQ(Lines_With(QStringLiteral("10.00")), QStringList({QStringLiteral("JV 901 31/03/2024 10.00CR 10.00CR 0")}));
    EXPECT_TRUE(Lines_With(QStringLiteral("Brokerage")).isEmpty());
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 1224.50")}));
    EXPECT_TRUE(Report("AR.txt").contains(QStringLiteral("Party OutStanding As On : 30/4/2024")));
}

// Books posted as the entry forms post them: a bill part-settled by a
// receipt and by the journal that links it to the client's credit bill.
TEST_F(PartyOsTest, PostedKnockOffAndLinkingJournalPrintUnderTheBillInBothDetailReports) {
    const qint32 bill = Post({2024, 4, 10}, {Bill(1, QStringLiteral("2000"), QStringLiteral("D"), 1000),
                                             L(2, QStringLiteral("4000"), QStringLiteral("C"), 1000)});
    const qint32 credit = Post({2024, 4, 12}, {Bill(1, QStringLiteral("2000"), QStringLiteral("C"), 300),
                                               L(2, QStringLiteral("1000"), QStringLiteral("D"), 300)});
    ASSERT_TRUE(bill && credit);
    ASSERT_TRUE(Post({2024, 4, 20}, {L(1, QStringLiteral("1000"), QStringLiteral("D"), 200),
                                     Settle(2, QStringLiteral("2000"), QStringLiteral("C"), 200, bill, 1)}));
    ASSERT_TRUE(Post({2024, 4, 25}, {Settle(1, QStringLiteral("2000"), QStringLiteral("C"), 300, bill, 1),
                                     Settle(2, QStringLiteral("2000"), QStringLiteral("D"), 300, credit, 1)}));
    ExpectBooksClean();
    // The bills carry the security; the receipt and the journal do not.
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_SECURITY_ID = 11 WHERE TM_TRXID IN (?, ?) AND TM_SRNO = 1"),
                   {bill, credit});

    ASSERT_TRUE(orv::parties::Print_Party_OS_Detail(Clients({2024, 4, 1}, {2024, 4, 1}), false, true, Path()));
    const QStringList detail = Lines_With(QStringLiteral("/04/2024"));
    ASSERT_EQ(detail.size(), 3);
    EXPECT_TRUE(detail[0].endsWith(QStringLiteral("10/04/2024 1000.00 500.00 0")));
    EXPECT_TRUE(detail[1].endsWith(QStringLiteral("20/04/2024 200.00CR")));
    EXPECT_TRUE(detail[2].endsWith(QStringLiteral("25/04/2024 300.00CR")));
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 500.00")}));

    Outstanding_Criteria k;
    k.company = 1;
    k.periodBound = {2024, 4, 1};
    ASSERT_TRUE(orv::parties::Print_Security_OS_Detail(k, false, Path()));
    const QStringList security = Lines_With(QStringLiteral("/04/2024"));
    ASSERT_EQ(security.size(), 3);
    EXPECT_TRUE(security[0].endsWith(QStringLiteral("10/04/2024 Alpha Traders 1000.00 500.00 0")));
    EXPECT_TRUE(security[1].startsWith(QStringLiteral("*")) && security[1].endsWith(QStringLiteral("20/04/2024 200.00CR")));
    EXPECT_TRUE(security[2].startsWith(QStringLiteral("*")) && security[2].endsWith(QStringLiteral("25/04/2024 300.00CR")));
    EXPECT_EQ(Lines_With(QStringLiteral("Grand Total")), QStringList({QStringLiteral("Grand Total 500.00")}));
}

} // namespace
} // namespace orv::test
