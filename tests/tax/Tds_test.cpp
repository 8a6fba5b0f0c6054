// The TDS listing's balances and writes, the due-date rule of the delayed
// report, the year summary's choice of lines, and the two text files.
#include "tax/core/Tds_Listing.h"
#include "tax/core/Tds_Reports.h"
#include "tax/reports/Tds_Listing_Print.h"

#include "app/Text_Reports.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

using namespace orv::tax;

namespace {

// Fixture for the tests below. A taxed ledger line is two rows sharing a transaction id and serial
// number: Line writes the ledger row and Tax the tax row, so a test calls both with the same pair.
// The rows differ just in what the arguments set; company 1, GL code 2301 and a credit of 10 are
// fixed, and the expected values rely on them.
class Tds : public orv::test::DbTest {
protected:
    // The period also serves as the document date and the transaction id as the document number.
    // The year is a separate argument and is not worked out from the period: April 2026 goes with
    // the default "2027".
    void Line(qint64 trx, int sr, const QString& period, const QString& partyType, const QString& party,
              const QString& status = {}, const QString& year = QStringLiteral("2027")) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_YEAR, TM_TRXTYPE, TM_DOCNO,"
                           " TM_DOCDATE, TM_PERIOD, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_CONVERTED,"
                           " TM_DRCR_FLG, TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG, TM_STATUS) VALUES (?, ?, 1, ?, 'JV', ?,"
                           " ?, ?, '2301', ?, ?, 10, 'C', 'Y', 'A', ?)"),
                       {trx, sr, year, trx, QDate::fromString(period, Qt::ISODate),
                        QDate::fromString(period, Qt::ISODate), partyType, party, status});
    }
    // Leaving certNo out binds an empty value, which makes a line without a certificate.
    void Tax(qint64 trx, int sr, const QVariant& certNo = {}) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAX_AMOUNT,"
                                      " TX_TAX_DRCR_FLG, TX_TDS_CERT_NO) VALUES (?, ?, 'D', 'T194C', 10, 'C', ?)"),
                       {trx, sr, certNo});
    }
    // Gives the first column of the first row. No row at all gives an empty string, so a caller
    // can't tell that from an empty value.
    QString One(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.Eof() ? QString() : rs[0].Str();
    }
};

TEST_F(Tds, ListingBalancesTakeTheFirstRunsOpeningAndEveryMovementInRange) {
    // Amounts here are whole units, while the expected balances in Case are hundredths with debit
    // positive and credit negative: a debit of 1000 is 100000, a credit of 500 is -50000.
    struct Row {
        const char* period;
        const char* run;
        int opDr, opCr, dr, cr;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char *from, *to;
        qint64 opening, closing;
    };
    // Closing is the opening plus debits less credits over the range. Two runs: 1000 - 200 - 150 =
    // 650, with run 01's own opening of 800 ignored; its row goes in first, so insertion order
    // can't decide which run opens. Three periods: -500 + 100 - 300 + 50 = -650, with the March
    // and July rows outside the range.
    const Case cases[] = {
        {"one run", {{"2026-04-01", "00", 1000, 0, 50, 400}}, "2026-04-01", "2026-04-01", 100000, 65000},
        // run 01 carries run 00's closing as its opening: counted once
        {"two runs of the first period",
         {{"2026-04-01", "01", 800, 0, 0, 150}, {"2026-04-01", "00", 1000, 0, 0, 200}},
         "2026-04-01", "2026-04-01", 100000, 65000},
        {"three periods",
         {{"2026-04-01", "00", 0, 500, 100, 0}, {"2026-05-01", "00", 0, 400, 0, 300}, {"2026-06-01", "00", 0, 700, 50, 0},
          {"2026-07-01", "00", 0, 650, 999, 0}, {"2026-03-01", "00", 9, 0, 9, 0}},
         "2026-04-01", "2026-06-01", -50000, -65000},
        {"a range backwards", {{"2026-04-01", "00", 1000, 0, 0, 0}}, "2026-05-01", "2026-04-01", 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one database, so rows left from the case before would count in this one.
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_GLBALANCES"));
        for (const Row& r : k.rows)
            conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE,"
                                          " GB_AB_FLG, GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR)"
                                          " VALUES (1, ?, ?, '2301', 'A', ?, ?, ?, ?)"),
                           {QDate::fromString(QString::fromLatin1(r.period), Qt::ISODate), QString::fromLatin1(r.run),
                            r.opDr, r.opCr, r.dr, r.cr});
        const Tds_Balances b =
            Tds_Listing_Balances(conn(), 1, QStringLiteral("2301"), QDate::fromString(QString::fromLatin1(k.from), Qt::ISODate),
                                 QDate::fromString(QString::fromLatin1(k.to), Qt::ISODate));
        EXPECT_EQ(b.opening, k.opening);
        EXPECT_EQ(b.closing, k.closing);
    }
}

TEST_F(Tds, DepositOverwritesTickedRowsAndATooLongBankNameWritesNothing) {
    Line(1, 1, QStringLiteral("2026-04-01"), {}, {});
    Tax(1, 1);
    Line(2, 1, QStringLiteral("2026-04-01"), {}, {});
    Tax(2, 1);
    // Both rows start with an old challan and voucher, so the checks can tell an overwritten row
    // from one left alone.
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET TX_TDS_CHALLAN_NO = 'OLD', TX_TDS_VOUCHER_TRXID = 9"));
    Tds_Deposit d;
    d.challanNo = QStringLiteral(" CH1 ");
    d.challanDate = QDate(2026, 5, 6);
    d.tokenNo = QStringLiteral("  ");  // no token: no token date either
    d.tokenDate = QDate(2026, 5, 6);
    d.bank = QStringLiteral(" SBI ");
    Write_Tds_Deposit(conn(), {{1, 1}}, d);
    // A null shows as "-". The three dashes are the token number, the token date and the voucher
    // id: the blank token drops its date, and the old voucher 9 is cleared. The challan and bank
    // lose their outer spaces.
    EXPECT_EQ(One(QStringLiteral("SELECT TX_TDS_CHALLAN_NO || '|' || TX_TDS_CHALLAN_BANK || '|' ||"
                                 " COALESCE(TX_TOKEN_NO, '-') || COALESCE(CAST(TX_TOKEN_DATE AS VARCHAR(10)), '-') ||"
                                 " COALESCE(CAST(TX_TDS_VOUCHER_TRXID AS VARCHAR(10)), '-')"
                                 " FROM ZB_FIN_TRXTAX WHERE TX_TRXID = 1")),
              QStringLiteral("CH1|SBI|---"));

    // The same two rows as one write, now with a bank name of 21 letters. The write must fail as a
    // whole, for the row with the old challan and for the row already deposited.
    d.bank = QString(21, QLatin1Char('B'));
    EXPECT_THROW(Write_Tds_Deposit(conn(), {{2, 1}, {1, 1}}, d), orv::db::DbError);
    // A transaction left open after the throw would carry into whatever this connection does next.
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(One(QStringLiteral("SELECT TX_TDS_CHALLAN_NO FROM ZB_FIN_TRXTAX WHERE TX_TRXID = 2")), QStringLiteral("OLD"));
    EXPECT_EQ(One(QStringLiteral("SELECT TX_TDS_CHALLAN_BANK FROM ZB_FIN_TRXTAX WHERE TX_TRXID = 1")),
              QStringLiteral("SBI"));
}

TEST_F(Tds, TwoClientsSavingOneLinesPayeeLeaveOneRow) {
    Line(5, 2, QStringLiteral("2026-04-01"), {}, {});
    Tax(5, 2);
    // Each thread opens its own connection, so the saves meet in the database as those of two
    // programs would. An exception leaving the thread function ends the whole test program, so a
    // save that fails on a clash can't pass unnoticed.
    auto save = [this](const QString& name) {
        orv::db::Connection other(options);
        for (int i = 0; i < 10; ++i) {
            Tds_Payee p;
            p.address.name = name;
            p.address.add[0] = QStringLiteral("Flat 1");
            Save_Tds_Payee(other, {5, 2}, p);
        }
    };
    std::thread a(save, QStringLiteral("First")), b(save, QStringLiteral("Second"));
    a.join();
    b.join();
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TDS_ADDRESS")), QStringLiteral("1"));
    // The stored name is not checked, as either thread may save last. The tax status was not set
    // by the savers and reads back as "O".
    const auto stored = Read_Tds_Payee(conn(), {5, 2});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->taxStatus, QStringLiteral("O"));
}

TEST_F(Tds, DueDatesAndTheOptionsAgainstThem) {
    struct Case {
        QDate doc, challan;
        QDate due;
        bool within, delayed;
    };
    // The due date is the 7th of the next month, over the year end too (15 December 2006 gives 7
    // January 2007), but a document of 31 March is due on 31 May. Payment on the due date itself
    // is within time; 8 April against 7 April is delayed, and so is a line with no challan date.
    const Case cases[] = {
        {QDate(2007, 3, 31), QDate(2007, 5, 31), QDate(2007, 5, 31), true, false},
        {QDate(2007, 3, 30), QDate(2007, 4, 8), QDate(2007, 4, 7), false, true},
        {QDate(2007, 1, 31), QDate(2007, 2, 7), QDate(2007, 2, 7), true, false},
        {QDate(2006, 12, 15), QDate(), QDate(2007, 1, 7), false, true},
        {QDate(2007, 1, 15), QDate(2007, 1, 20), QDate(2007, 2, 7), true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.doc.toString(Qt::ISODate).toStdString());
        Delayed_Line l;
        l.docDate = k.doc;
        l.dueDate = Tds_Due_Date(k.doc);
        l.challanDate = k.challan;
        EXPECT_EQ(l.dueDate, k.due);
        EXPECT_TRUE(Delay_Shown(Delay_Option::All, l));
        EXPECT_EQ(Delay_Shown(Delay_Option::Paid_Within, l), k.within);
        EXPECT_EQ(Delay_Shown(Delay_Option::Delayed, l), k.delayed);
    }
}

TEST_F(Tds, SummaryLeavesOutReversedCertifiedLinesAndTheirReversals) {
    // Supplier and depositor share the code S1, so the name found depends on the line's party
    // type: S gives Acme, D gives Dep One.
    conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('S1', 'Acme')"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_DEPOSITORS (DE_CODE, DE_SHORTNAME) VALUES ('S1', 'Dep One')"));
    Line(10, 1, QStringLiteral("2026-04-01"), QStringLiteral("S"), QStringLiteral("S1"));
    Tax(10, 1, 101);
    Line(11, 1, QStringLiteral("2026-04-01"), QStringLiteral("S"), QStringLiteral("S1"), QStringLiteral("R"));
    Tax(11, 1, 102);
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_REV_TRXID = 12 WHERE TM_TRXID = 11"));
    Line(12, 1, QStringLiteral("2026-05-01"), QStringLiteral("S"), QStringLiteral("S1"));
    Tax(12, 1, 102);
    Line(13, 1, QStringLiteral("2026-04-01"), QStringLiteral("D"), QStringLiteral("S1"));
    Tax(13, 1, 103);
    Line(14, 1, QStringLiteral("2026-04-01"), QStringLiteral("S"), QStringLiteral("S1"));
    Tax(14, 1);  // no certificate
    // a payee row on a line that has a party does not make it a payee line
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_ADDRESS (TA_TRXID, TA_SRNO, TA_PARTYNAME) VALUES (10, 1, 'X')"));
    // An empty GL code means no choice of code. Of the five lines, 10 and 13 remain: 11 and 12 are
    // the reversed pair and 14 has no certificate.
    const auto lines = Summary_Lines(conn(), 1, QStringLiteral("2027"), {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind + lines[0].name + lines[0].certificate, QStringLiteral("AAcme101"));
    EXPECT_EQ(lines[1].kind + lines[1].name + lines[1].certificate, QStringLiteral("BDep One103"));
    // The year is matched against the line's year field, which is 2027 here, although the
    // documents are dated 2026.
    EXPECT_TRUE(Summary_Lines(conn(), 1, QStringLiteral("2026"), {}).empty());
}

// The GL code picked for the summary matches itself only: its "_" is no wildcard.
TEST_F(Tds, SummaryOfAPickedGlCodeTakesItsUnderscoreAsItself) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('S1', 'Acme')"));
    Line(10, 1, QStringLiteral("2026-04-01"), QStringLiteral("S"), QStringLiteral("S1"));
    Tax(10, 1, 101);
    Line(11, 1, QStringLiteral("2026-04-01"), QStringLiteral("S"), QStringLiteral("S1"));
    Tax(11, 1, 102);
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_GLCODE = '2_01' WHERE TM_TRXID = 11"));
    const auto certificates = [this](const QString& gl) {
        QStringList out;
        for (const auto& l : Summary_Lines(conn(), 1, QStringLiteral("2027"), gl)) out << l.glCode + QLatin1Char(' ') + l.certificate;
        return out.join(QLatin1Char('|'));
    };
    EXPECT_EQ(certificates(QStringLiteral("2_01")), QStringLiteral("2_01 102"));
    EXPECT_EQ(certificates(QStringLiteral("2301")), QStringLiteral("2301 101"));
    EXPECT_EQ(certificates(QString()), QStringLiteral("2301 101|2_01 102"));
}

TEST_F(Tds, ListingPrintBreaksAfter56RowsAndEndsBalancesInColumn147) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TDSList.txt"));
    // The name of 40 letters is longer than its field, which holds 26 and a space, so it must be
    // cut for the columns after it to stay in place.
    std::vector<Tds_Print_Row> rows(60, Tds_Print_Row{QStringLiteral("T1"), QStringLiteral("JV"), QStringLiteral("1"),
                                                      QStringLiteral("S1"), QString(40, QLatin1Char('N')), {},
                                                      QStringLiteral("100"), QStringLiteral("2"),
                                                      QStringLiteral("2"), QStringLiteral("C"), QDate(2026, 4, 1)});
    const Tds_Print_Heading h{QStringLiteral("Velmont"), QStringLiteral("TDS"), QStringLiteral("2301"),
                              QStringLiteral("Apr-2026"), QStringLiteral("May-2026"), QDateTime(QDate(2026, 6, 1), QTime(9, 5))};
    Write_Tds_Listing(path, h, rows, {QStringLiteral("500.00"), QStringLiteral("C"), QStringLiteral("350.5"),
                                      QStringLiteral("C"), QStringLiteral("850.50"), QStringLiteral("C")},
                      true);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    int details = 0, firstPage = -1;
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("     T1 "))) {
            ++details;
            EXPECT_EQ(l.size(), 147);
            EXPECT_EQ(l.mid(57, 27), QString(26, QLatin1Char('N')) + QLatin1Char(' '));
        }
        // Character 12 is the form feed. The detail lines counted before the first one are the
        // rows that fitted on the first page.
        if (l.startsWith(QChar(12)) && firstPage < 0) firstPage = details;
    }
    EXPECT_EQ(details, 60);
    EXPECT_EQ(firstPage, 56);
    EXPECT_TRUE(lines[0].startsWith(QString(QChar(15)) + QString(40, QLatin1Char(' ')) + QStringLiteral("List of TDS")));
    for (const QString& l : lines)
        if (l.contains(QStringLiteral("balance for")) || l.contains(QStringLiteral("Selected Transactions"))) {
            EXPECT_EQ(l.size(), 147) << l.toStdString();
            EXPECT_EQ(l.at(146), QLatin1Char('C'));
        }
    // The widths add up to the full line: 84 spaces + 31 for the label + 21 spaces + 11 for the
    // amount and its side = 147. The amount was passed as "350.5" and prints with two decimals.
    EXPECT_TRUE(lines.contains(QString(84, QLatin1Char(' ')) + QStringLiteral("Total Of Selected Transactions ") +
                               QString(21, QLatin1Char(' ')) + QStringLiteral("    350.50C")));
}

TEST_F(Tds, PanLetterIs51LinesWithItsHeadingsCentred) {
    // Comes before the letter is built, because the expected lines below are put together from the
    // same printer code globals.
    Init_Printer_Codes();
    QStringList l;
    for (const auto& line : Pan_Letter({{}, QStringLiteral("Ravi"), QStringLiteral("12"), {}, {}, {}}, QDate(2026, 12, 5),
                                       QStringLiteral("A. Signer"), {}))
        l << line.Text();
    ASSERT_EQ(l.size(), 51);
    EXPECT_EQ(l[1], QString(4, QLatin1Char(' ')) + g_PrnBoldOn.Text() + QString(24, QLatin1Char(' ')) + g_PrnBoldOn.Text() +
                        QStringLiteral("Velmont And Company PVT LTD.") + g_PrnBoldOff.Text());
    EXPECT_EQ(l[4], QStringLiteral("    Date : 05-Dec-2026"));
    EXPECT_EQ(l[7], QStringLiteral("    Ravi"));
    EXPECT_EQ(l[10], QStringLiteral("    "));
    EXPECT_TRUE(l[13].startsWith(QString(4, QLatin1Char(' ')) + g_PrnBoldOn.Text() + QString(29, QLatin1Char(' ')) + g_PrnBoldOn.Text()));
    EXPECT_EQ(l[48], QStringLiteral("    A. Signer"));
}

} // namespace
