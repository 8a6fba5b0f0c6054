// The party outstanding query's reads, the depositors' ledger for the tax
// audit and the related-party transactions, on small sets of ledger lines
// written as they stand in the table.
#include "app/Text_Reports.h"
#include "ledger/Report_Books.h"
#include "parties/core/Party_Ledger.h"
#include "parties/reports/Dep_Audit_Report.h"
#include "platform/db/Money.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using orv::parties::Party_Query;

class PartyLedgerTest : public ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_TAX_CODE) VALUES "
                                      "('S10', 'Ten Traders', NULL), ('S9', NULL, 'T1'), ('S11', 'Eleven Ltd', NULL)"));
        Init_Printer_Codes();
    }
    struct Line {
        qint32 trx;
        int sr;
        QString gl, party;
        const char* side;
        double amount;
        QDateTime when;
        const char* posted = "Y";
        const char* actual = "A";
        QVariant revTrx = QVariant();
        QString status = QString();
        QString text = QString();
        QString partyType = QStringLiteral("S");
    };
    void Put(const Line& l) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                      "TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_GLCODE, "
                                      "TM_PARTICULARS, TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, "
                                      "TM_DRCR_FLG, TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG, TM_REV_TRXID, TM_STATUS) "
                                      "VALUES (?, ?, '2025', 1, 1, 'JV', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {l.trx, l.sr, l.trx, QDate(l.when.date().year(), l.when.date().month(), 1), l.when, l.gl, l.text,
                        l.partyType, l.party, l.amount, l.amount, QString::fromLatin1(l.side), QString::fromLatin1(l.posted),
                        QString::fromLatin1(l.actual), l.revTrx, l.status});
    }
    static QDateTime At(int y, int m, int d, int h = 10) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }
    static Party_Query Suppliers(bool reversal = false) {
        Party_Query q;
        q.company = 1;
        q.partyType = QStringLiteral("S");
        q.glCodes = {QStringLiteral("2100")};
        q.from = QDate(2024, 5, 1);
        q.to = QDate(2024, 5, 31);
        q.includeReversal = reversal;
        return q;
    }

    // S10: 1000.00 credit before the range, 400.00 debit inside it, an
    // unposted and a cancelled line, a budget line; S9 (no name, a tax code)
    // a credit of 250.00 inside; S11 a debit on the From day and a credit late
    // on the To day that net to nothing. A bill of S10 of 300.00 dated before
    // From reversed by a journal inside the range.
    void Books() {
        const QString gl = QStringLiteral("2100");
        Put({1, 1, gl, QStringLiteral("S10"), "C", 1000, At(2024, 4, 10)});
        Put({2, 1, gl, QStringLiteral("S10"), "D", 400, At(2024, 5, 10)});
        Put({3, 1, gl, QStringLiteral("S10"), "D", 55, At(2024, 5, 10), "N"});
        Put({4, 1, gl, QStringLiteral("S10"), "D", 66, At(2024, 5, 10), "C"});
        Put({5, 1, gl, QStringLiteral("S10"), "D", 77, At(2024, 5, 10), "Y", "B"});
        Put({6, 1, gl, QStringLiteral("S9"), "C", 250, At(2024, 5, 12)});
        Put({7, 1, gl, QStringLiteral("S11"), "D", 90, At(2024, 5, 1, 0)});
        Put({8, 1, gl, QStringLiteral("S11"), "C", 90, At(2024, 5, 31, 23)});
        Put({9, 1, gl, QStringLiteral("S10"), "C", 300, At(2024, 4, 20), "Y", "A", 10, QStringLiteral("R")});
        Put({10, 1, gl, QStringLiteral("S10"), "D", 300, At(2024, 5, 20), "Y", "A", 9});
        // Lines of another GL code, and of a party the master lacks.
        Put({11, 1, QStringLiteral("2000"), QStringLiteral("S10"), "D", 5, At(2024, 5, 10)});
        Put({12, 1, gl, QStringLiteral("S99"), "D", 5, At(2024, 5, 10)});
    }
};

TEST_F(PartyLedgerTest, SummaryGivesOpeningMovementsAndClosingPerPartyInCodeOrder) {
    Books();
    struct Case {
        const char* what;
        bool reversal;
        QString party;
        std::vector<orv::parties::Party_Summary_Row> expected;
    };
    const std::vector<Case> cases = {
        // Reversal pairs left out of the opening as well as the range.
        {"reversals out", false, {},
         {{"S10", "Ten Traders", -100000, 40000, 0}, {"S11", "Eleven Ltd", 0, 9000, 9000},
          {"S9", "No Party(Taxcode:T1)", 0, 0, 25000}}},
        // Both count, and cancel in the closing.
        {"reversals in", true, {},
         {{"S10", "Ten Traders", -130000, 70000, 0}, {"S11", "Eleven Ltd", 0, 9000, 9000},
          {"S9", "No Party(Taxcode:T1)", 0, 0, 25000}}},
        {"one party", false, QStringLiteral("S9"), {{"S9", "No Party(Taxcode:T1)", 0, 0, 25000}}},
    };
    for (const Case& c : cases) {
        Party_Query q = Suppliers(c.reversal);
        q.partyCode = c.party;
        const auto rows = orv::parties::Read_Party_Summary(conn(), q);
        ASSERT_EQ(rows.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].code, c.expected[i].code) << c.what;
            EXPECT_EQ(rows[i].name, c.expected[i].name) << c.what;
            EXPECT_EQ(rows[i].opening, c.expected[i].opening) << c.what << " " << rows[i].code.toStdString();
            EXPECT_EQ(rows[i].dr, c.expected[i].dr) << c.what << " " << rows[i].code.toStdString();
            EXPECT_EQ(rows[i].cr, c.expected[i].cr) << c.what << " " << rows[i].code.toStdString();
        }
    }
    // S10 closes at 600.00 Cr either way.
    EXPECT_EQ(orv::parties::Read_Party_Summary(conn(), Suppliers(true))[0].Closing(), -60000);
    EXPECT_EQ(orv::parties::Read_Party_Summary(conn(), Suppliers(false))[0].Closing(), -60000);

    // Types whose master has no tax code: the other party's numeric code
    // meets the line's as text.
    conn().Execute(QStringLiteral("INSERT INTO ZB_OTHER_PARTIES (OP_PARTY_CODE, OP_NAME) VALUES (42, 'Forty Two')"));
    Put({30, 1, QStringLiteral("2100"), QStringLiteral("42"), "D", 12.5, At(2024, 5, 2), "Y", "A", {}, {}, {},
         QStringLiteral("O")});
    Party_Query others = Suppliers();
    others.partyType = QStringLiteral("O");
    const auto o = orv::parties::Read_Party_Summary(conn(), others);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].name, QStringLiteral("Forty Two"));
    EXPECT_EQ(o[0].dr, 1250);

    // A user who may not see the GL code sees nothing of it.
    Party_Query hidden = Suppliers();
    hidden.hidden.And(orv::db::Sql_Filter::Literal("t.TM_GLCODE <> ?", {QStringLiteral("2100")}));
    EXPECT_TRUE(orv::parties::Read_Party_Summary(conn(), hidden).empty());
}

// Lines so wide, 999 of each, that adding them as doubles drifts by paise:
// the opening, debits and credits come back to the paisa on both databases.
TEST_F(PartyLedgerTest, SummaryOfWideLinesIsExactToThePaisa) {
    struct Side { qint32 firstTrx; const char* side; qint64 paise; QDateTime when; };
    const Side lines[] = {
        {1000, "C", 45678912347LL, At(2024, 4, 10)},  // before the range
        {2000, "D", 1000000000001LL, At(2024, 5, 10)},  // inside it
        {3000, "C", 45678912347LL, At(2024, 5, 12)},
    };
    for (const Side& l : lines) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                      "TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_GLCODE, "
                                      "TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, "
                                      "TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG) "
                                      "VALUES (?, 1, '2025', 1, 1, 'JV', ?, ?, ?, '2100', 'S', 'S10', ?, ?, ?, 'Y', 'A')"),
                       {l.firstTrx, l.firstTrx, QDate(l.when.date().year(), l.when.date().month(), 1), l.when,
                        orv::money::DbAmount(l.paise), orv::money::DbAmount(l.paise), QString::fromLatin1(l.side)});
        // and 998 more like it
        conn().Execute(QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 998) "
                           "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, "
                           "TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, "
                           "TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG) "
                           "SELECT t.TM_TRXID + n.i, t.TM_SRNO, t.TM_YEAR, t.TM_SRC_COMPANY, t.TM_CHARGE_COMPANY, "
                           "t.TM_TRXTYPE, t.TM_DOCNO + n.i, t.TM_PERIOD, t.TM_DOCDATE, t.TM_GLCODE, t.TM_PARTYTYPE, "
                           "t.TM_PARTYCODE, t.TM_AMOUNT_ENTERED, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, "
                           "t.TM_FINALISED_FLG, t.TM_BUDG_ACTUAL_FLG FROM ZB_FIN_TRXMAIN t CROSS JOIN n "
                           "WHERE t.TM_TRXID = ?"),
                       {l.firstTrx});
    }
    const auto rows = orv::parties::Read_Party_Summary(conn(), Suppliers());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].opening, -45633233434653LL);  // 999 x 456,789,123.47
    EXPECT_EQ(rows[0].dr, 999000000000999LL);       // 999 x 10,000,000,000.01
    EXPECT_EQ(rows[0].cr, 45633233434653LL);
}

TEST_F(PartyLedgerTest, LedgerHasOpeningRowsPerGlThenTheRangeByDay) {
    Books();
    Put({20, 1, QStringLiteral("2000"), QStringLiteral("S10"), "D", 40, At(2024, 4, 2)});
    Put({21, 1, QStringLiteral("2100"), QStringLiteral("S10"), "C", 10, At(2024, 5, 31, 23)});
    Party_Query q = Suppliers(true);
    q.glCodes = {QStringLiteral("2000"), QStringLiteral("2100")};
    q.partyCode = QStringLiteral("S10");
    const auto rows = orv::parties::Read_Party_Ledger(conn(), q);
    ASSERT_EQ(rows.size(), 6u);
    // Openings by GL code, dated the From day.
    EXPECT_TRUE(rows[0].opening);
    EXPECT_EQ(rows[0].glCode, QStringLiteral("2000"));
    EXPECT_EQ(rows[0].dr, 4000);
    EXPECT_EQ(rows[1].glCode, QStringLiteral("2100"));
    EXPECT_EQ(rows[1].cr, 130000);
    EXPECT_EQ(rows[1].docDate, QDate(2024, 5, 1));
    EXPECT_EQ(rows[1].trxType, QStringLiteral("OPB"));
    // The range by day, then document: the late line of the To day is there.
    EXPECT_EQ(rows[2].trxId, 2);
    EXPECT_EQ(rows[3].trxId, 11);
    EXPECT_EQ(rows[4].trxId, 10);
    EXPECT_EQ(rows[5].trxId, 21);
    EXPECT_EQ(rows[5].docDate, QDate(2024, 5, 31));

    // Without reversals neither the reversed bill nor its journal shows.
    q.includeReversal = false;
    const auto without = orv::parties::Read_Party_Ledger(conn(), q);
    ASSERT_EQ(without.size(), 5u);
    EXPECT_EQ(without[1].cr, 100000);
    for (const auto& r : without) EXPECT_NE(r.trxId, 10);
}

TEST_F(PartyLedgerTest, DepositorsLedgerIsWrittenAsTheAuditReadsIt) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_DEPOSITORS (DE_CODE, DE_SHORTNAME, DE_NAME, DE_PARENT_CODE) VALUES "
                                  "('1', 'Asha Parent', 'Asha', '1'), ('2', 'Asha Child', 'Asha C', '1'), "
                                  "('3', 'Bala', 'Bala', '3')"));
    const QString gl = QStringLiteral("2100");
    const QString d = QStringLiteral("D");
    // The child's lines come first in the names table's order; the name line
    // is still the parent's own.
    Put({1, 1, gl, QStringLiteral("2"), "C", 500, At(2024, 4, 5), "Y", "A", {}, {}, {}, d});
    Put({2, 1, gl, QStringLiteral("2"), "C", 1000, At(2024, 5, 3), "Y", "A", {}, {}, QStringLiteral("Deposit received"), d});
    Put({3, 1, gl, QStringLiteral("1"), "D", 200, At(2024, 5, 3), "Y", "A", {}, {},
         QStringLiteral("Interest paid on the deposit for the quarter ended June, by cheque"), d});
    Put({4, 1, gl, QStringLiteral("1"), "C", 12345678901.25, At(2024, 5, 9), "Y", "A", {}, {}, {}, d});
    Put({5, 1, gl, QStringLiteral("3"), "C", 50, At(2024, 5, 9), "Y", "A", {}, {}, {}, d});
    // Enough lines of Bala to break the page.
    for (int i = 0; i < 50; ++i)
        Put({100 + i, 1, gl, QStringLiteral("3"), "C", 1, At(2024, 5, 10 + i % 20), "Y", "A", {}, {}, {}, d});

    Party_Query q;
    q.company = 1;
    q.glCodes = {gl};
    q.from = QDate(2024, 5, 1);
    q.to = QDate(2024, 5, 31);
    const auto audit = orv::parties::Read_Depositor_Audit(conn(), q);
    const QString path = dir.filePath(QStringLiteral("DepAudit.txt"));
    ASSERT_TRUE(orv::parties::Write_Dep_Audit_Report(
        audit, {QStringLiteral("Velmont Securities"), QString(), QStringLiteral("'2100'"), q.from, q.to,
                QDateTime(QDate(2024, 7, 3), QTime(14, 5))},
        path));
    const QStringList raw = Raw("DepAudit.txt");
    if (qEnvironmentVariableIsSet("DUMP")) for (const QString& l : raw) qDebug().noquote() << l;
    const QString b = g_PrnBoldOn.Text(), bo = g_PrnBoldOff.Text(), u = g_PrnUnderlineOn.Text(), uo = g_PrnUnderlineOff.Text();
    const QStringList expected = {
        QString(),
        g_PrnCondensedOn.Text(),
        QString(3 + 64, ' ') + b + QStringLiteral("Velmont Securities"),
        QString(3 + 64, ' ') + QString(18, '-') + bo,
        QString(3 + 62, ' ') + QStringLiteral("Deposits For Tax Audit"),
        QString(),
        QStringLiteral("    Depositor : "),
        QStringLiteral("   Date From : 1-May-2024 To 31-May-2024").leftJustified(120) + QStringLiteral("Run Date : 03-Jul-2024 14:05"),
        QStringLiteral("   GL Codes  : '2100'").leftJustified(120) + QStringLiteral("Page No : 1"),
        QStringLiteral("   ") + QString(146, '-'),
        QStringLiteral("   Depositor Name").leftJustified(146),
        QStringLiteral("   Trx Type Doc No Doc Date    Particulars                                        Cheque No  Chq Date     "
                       "Amount( Dr.)  Amount( Cr.)  Closing Bal."),
        QStringLiteral("   ") + QString(146, '-'),
        QString(),
        QString(),
        QStringLiteral("   ") + b + u + QStringLiteral("Asha Parent") + bo + uo,
        QStringLiteral("01-May-2024").rightJustified(30) + QStringLiteral(" Opening Balance").leftJustified(89) +
            QStringLiteral("500.00").rightJustified(13),
        // Two lines of one day: the balance stands on the second, after its
        // wrapped particulars.
        QStringLiteral("   JV       2      03-May-2024 ") + QStringLiteral("Deposit received").leftJustified(50) +
            QString(38, ' ') + QStringLiteral("1000.00").rightJustified(13),
        QStringLiteral("   JV       3      03-May-2024 ") +
            QStringLiteral("Interest paid on the deposit for the quarter ended ").left(50) + QString(24, ' ') +
            QStringLiteral("200.00").rightJustified(13),
        QString(31, ' ') + QStringLiteral("June, by cheque").leftJustified(50) + QString(52, ' ') +
            QStringLiteral("1300.00").rightJustified(13) + QStringLiteral(" C"),
        // An amount too long for its field is written whole.
        QStringLiteral("   JV       4      09-May-2024") + QString(88, ' ') + QStringLiteral("12345678901.25") +
            QString(1, ' ') + QStringLiteral("12345680201.25") + QStringLiteral(" C"),
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(raw.value(i).toStdString(), expected[i].toStdString()) << "line " << i + 1;
    // Bala: its name line, no opening, its own running balance from zero.
    const QStringList r = Report("DepAudit.txt");
    EXPECT_EQ(raw.filter(u + QStringLiteral("Bala") + bo).size(), 1);
    EXPECT_TRUE(r.contains(QStringLiteral("JV 5 09-May-2024 50.00 50.00 C")));
    // The page breaks after 65 lines with the form feed, and a second heading.
    EXPECT_TRUE(r.contains(QStringLiteral("GL Codes : '2100' Page No : 2")));
    EXPECT_EQ(raw.indexOf(QRegularExpression(QStringLiteral(".*\x0c$"))), 65 - 1);
    EXPECT_TRUE(r.contains(QStringLiteral("****End of Report****")));
    // The last balance of Bala: 50 + 50 lines of 1.00.
    EXPECT_TRUE(r.filter(QStringLiteral("100.00 C")).size() == 1);
}

TEST_F(PartyLedgerTest, RelatedPartyTransactionsInDetailAndSummary) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_RELATED_PARTY (RP_CODE, RP_NAME) VALUES ('R1', 'Zeta Group'), ('R2', 'Alpha Group')"));
    conn().Execute(QStringLiteral("UPDATE ZB_SUPLMST SET SM_RELATED_PARTY = 'R1' WHERE SM_SUPPLIER_CODE = 'S10'"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_OTHER_PARTIES (OP_PARTY_CODE, OP_NAME, OP_RELATED_PARTY) VALUES (7, 'Seven', 'R2')"));
    Put({1, 1, QStringLiteral("5000"), QStringLiteral("S10"), "D", 100, At(2024, 5, 2)});
    Put({2, 1, QStringLiteral("5000"), QStringLiteral("S10"), "C", 30, At(2024, 5, 3)});
    Put({3, 1, QStringLiteral("4000"), QStringLiteral("7"), "C", 70, At(2024, 5, 4), "Y", "A", {}, {}, {}, QStringLiteral("O")});
    // Left out: a reversed document, an unposted line, a party without a
    // related party, a line of a hidden (salary) GL code, an asset GL.
    Put({4, 1, QStringLiteral("5000"), QStringLiteral("S10"), "D", 11, At(2024, 5, 5), "Y", "A", 9});
    Put({5, 1, QStringLiteral("5000"), QStringLiteral("S10"), "D", 12, At(2024, 5, 5), "N"});
    Put({6, 1, QStringLiteral("5000"), QStringLiteral("S11"), "D", 13, At(2024, 5, 5)});
    Put({7, 1, QStringLiteral("5100"), QStringLiteral("S10"), "D", 14, At(2024, 5, 5)});
    Put({8, 1, QStringLiteral("1000"), QStringLiteral("S10"), "D", 15, At(2024, 5, 5)});

    orv::parties::Related_Party_Query q;
    q.company = 1;
    q.fromPeriod = QDate(2024, 5, 1);
    q.toPeriod = QDate(2024, 5, 1);
    q.accTypes = {QStringLiteral("E"), QStringLiteral("I")};
    q.hidden.And(orv::db::Sql_Filter::Literal("t.TM_GLCODE <> ?", {QStringLiteral("5100")}));
    const auto details = orv::parties::Read_Related_Party_Trx(conn(), q);
    ASSERT_EQ(details.size(), 3u);
    EXPECT_EQ(details[0].rpName, QStringLiteral("Alpha Group"));
    EXPECT_EQ(details[0].partyCode, QStringLiteral("7"));
    EXPECT_EQ(details[0].amount, 7000);
    EXPECT_EQ(details[1].trxType, QStringLiteral("JV"));
    EXPECT_EQ(details[1].drCr, QStringLiteral("D"));
    EXPECT_EQ(details[2].drCr, QStringLiteral("C"));

    q.summary = true;
    q.accTypes = {QStringLiteral("E")};
    const auto summary = orv::parties::Read_Related_Party_Trx(conn(), q);
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].rpCode, QStringLiteral("R1"));
    EXPECT_EQ(summary[0].drCr, QStringLiteral("D"));
    EXPECT_EQ(summary[0].amount, 10000);
    EXPECT_EQ(summary[1].drCr, QStringLiteral("C"));
    EXPECT_EQ(summary[1].amount, 3000);
}

} // namespace
} // namespace orv::test
