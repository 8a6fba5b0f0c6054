// The printed trial balance, the transaction listing and the reversed-voucher
// register, on books built through the ledger's own save and post.
#include "Report_Books.h"
#include "ledger/forms/Rep_Rev_Register.h"
#include "ledger/forms/Rep_TB.h"
#include "ledger/forms/Rep_Trx_Listing.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

using namespace orv::ui;

namespace {

// Periods are named by the first day of their month.
const QDate kApr(2024, 4, 1);

// Every test starts from the same small book: three opening balances and four two-line journals
// from April to June. The expected figures in the tests are sums over these, so a changed amount,
// date or run here changes them too.
class LedgerReports : public orv::test::ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        auto& c = conn();
        // Openings are in paise, with credits negative, and net to zero: 100000 - 150000 + 50000.
        // The amounts posted below are in rupees, so 100000 here prints as 1000.00 while 100 below
        // prints as 100.00.
        Open_Year({{"1000", 100000}, {"2100", -150000}, {"4000", 50000}});
        Post(QDate(2024, 4, 10), {L(0, "5000", "D", 100), L(1, "1000", "C", 100)});
        // April gets its second run between the two April journals: the 100 falls before run "01"
        // and the 7 inside it. That is why run "01" opens account 1000 at 900.00.
        orv::test::Add_Run(c, 1, kApr, QStringLiteral("01"));
        Post(QDate(2024, 4, 30), {L(0, "5000", "D", 7), L(1, "1000", "C", 7)}, QStringLiteral("JV"), QStringLiteral("01"));
        Post(QDate(2024, 5, 12), {L(0, "5100", "D", 50), L(1, "1000", "C", 50)});
        // The memo journal, which the trial balance counts only when Chk_Memo is set.
        Post(QDate(2024, 6, 2), {L(0, "5100", "D", 30), L(1, "1000", "C", 30)}, QStringLiteral("MJV"));
        Messages();
    }
};

TEST_F(LedgerReports, PrintedTrialBalanceTakesTheOpeningOfTheFirstRunAndTheRunsOfTheRange) {
    struct Case {
        const char* from;
        const char* fromNo;
        const char* to;
        const char* toNo;
        bool memo;
        QStringList lines;
    };
    // Account 1000 in the first case: opening 1000.00, credits 100 + 7 + 50 = 157.00, closing
    // 843.00. Its last line is the total, where the openings cancel out and debits equal credits.
    // In the second case only the 7 moves, 900.00 to 893.00. In the third, 5100 takes 50 from May
    // and the memo 30 from June, giving 80.00.
    const Case cases[] = {
        // April run "00" to June: run "01" of April is in, its carried
        // opening is not; memo journals are out.
        {"2024-04-01", "00", "2024-06-01", "00", false,
         {"1000 GL 1000 1000.00 0.00 157.00 843.00", "2100 GL 2100 1500.00CR 0.00 0.00 1500.00CR",
          "4000 GL 4000 500.00 0.00 0.00 500.00", "5000 GL 5000 0.00 107.00 0.00 107.00",
          "5100 GL 5100 0.00 50.00 0.00 50.00", "0.00 157.00 157.00 0.00"}},
        // One run only; memo journals of the last period when asked for.
        {"2024-04-01", "01", "2024-04-01", "01", false,
         {"1000 GL 1000 900.00 0.00 7.00 893.00", "5000 GL 5000 100.00 7.00 0.00 107.00"}},
        {"2024-05-01", "00", "2024-06-01", "00", true, {"5100 GL 5100 0.00 80.00 0.00 80.00"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from + std::string(k.fromNo));
        auto& f = Instance<Rep_TB>();
        f.Show();
        // The choice is queued before the click, because the click is what asks for it.
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("Cmd_CompFrom"));
        Set_Value(&f, QStringLiteral("DTP_From"), QString::fromLatin1(k.from));
        Set_Value(&f, QStringLiteral("DTP_To"), QString::fromLatin1(k.to));
        Set_Value(&f, QStringLiteral("Txt_From"), QString::fromLatin1(k.fromNo));
        Set_Value(&f, QStringLiteral("Txt_To"), QString::fromLatin1(k.toNo));
        Set_Value(&f, QStringLiteral("Chk_Memo"), k.memo ? QStringLiteral("1") : QStringLiteral("0"));
        Click(&f, QStringLiteral("cmd_Run"));
        EXPECT_EQ(Messages().back(), QStringLiteral("Report Created."));
        const QStringList r = Report("TB.txt");
        // Each expected line must equal a whole line of the report. Lines not listed in the case
        // are not checked, so a case may name only the accounts it is about.
        for (const QString& line : k.lines) EXPECT_TRUE(r.contains(line)) << line.toStdString() << "\n" << r.join('\n').toStdString();
        f.Unload();
    }
    // The page number stands where the run date does, from column 102.
    const QStringList raw = Raw("TB.txt");
    // indexOf counts from zero, so 101 is column 102; a missing text would give -1. The file read
    // here is the one left by the last case.
    EXPECT_EQ(raw[6].indexOf(QStringLiteral("Page No : 1")), 101);
}

TEST_F(LedgerReports, PrintedTrialBalanceRefusesABackwardRangeAndNoCompany) {
    auto& f = Instance<Rep_TB>();
    f.Show();
    // No company has been picked yet, and that is refused before the dates are looked at. The
    // company is then picked so that the second refusal can only concern the range.
    Click(&f, QStringLiteral("cmd_Run"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select Company"));
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("Cmd_CompFrom"));
    Set_Value(&f, QStringLiteral("DTP_From"), QStringLiteral("2024-06-01"));
    Set_Value(&f, QStringLiteral("DTP_To"), QStringLiteral("2024-04-01"));
    Click(&f, QStringLiteral("cmd_Run"));
    // The message ends in a space, and the comparison is exact.
    EXPECT_EQ(Messages().back(), QStringLiteral("From Period cannot be later than To Period "));
    // Neither refusal may leave a report file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("TB.txt"))));
}

TEST_F(LedgerReports, TransactionListingShowsLinesEnteredAfterTheDay) {
    auto& c = conn();
    // The April journals count as entered on 30 June at 23:59, the later ones on 1 July at 14:30.
    // The first lies in the last minute of the day chosen below, so a listing that compared
    // against midnight at the start of that day would wrongly take it in.
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_ENTRYDATE = ? WHERE TM_DOCDATE < ?"),
              {QDateTime(QDate(2024, 6, 30), QTime(23, 59)), QDateTime(QDate(2024, 5, 1), QTime(0, 0))});
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_ENTRYDATE = ? WHERE TM_DOCDATE >= ?"),
              {QDateTime(QDate(2024, 7, 1), QTime(14, 30)), QDateTime(QDate(2024, 5, 1), QTime(0, 0))});
    auto& f = Instance<Rep_Trx_Listing>();
    f.Show();
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("Cmd_Comp"));
    Set_Value(&f, QStringLiteral("DTP_From"), QStringLiteral("2024-04-01"));
    // The range goes by month: the journal of 2 June is listed although the upper date is 1 June.
    Set_Value(&f, QStringLiteral("DTP_To"), QStringLiteral("2024-06-01"));
    Set_Value(&f, QStringLiteral("Dtp_Entrydt"), QStringLiteral("2024-06-30"));
    Click(&f, QStringLiteral("Cmd_View"));
    VSFlexGrid& g = *f.PG->Inner_Grid;
    ASSERT_EQ(g.Rows(), 5);  // the May and June documents, two lines each
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("12-May-2024"));
    EXPECT_EQ(g.TextMatrix(1, 7), QStringLiteral("50"));
    // Times show on a twelve-hour clock without a marker, so 14:30 reads 02:30.
    EXPECT_EQ(g.TextMatrix(1, 10), QStringLiteral("01-Jul-2024 02:30"));
    Queue_Lov_Choice(1, QStringLiteral("5100"));
    Click(&f, QStringLiteral("cmd_Glcode"));
    Click(&f, QStringLiteral("Cmd_View"));
    // Company and dates still stand, and the code 5100 keeps one line of each journal: two lines
    // and the heading row.
    EXPECT_EQ(g.Rows(), 3);
    // With 1 July as the day, an entry made at 14:30 that same day is no longer after it. The grid
    // must then drop its earlier rows and keep only the heading.
    Set_Value(&f, QStringLiteral("Dtp_Entrydt"), QStringLiteral("2024-07-01"));
    Click(&f, QStringLiteral("Cmd_View"));
    EXPECT_EQ(Messages().back(), QStringLiteral("No Record Found"));
    EXPECT_EQ(g.Rows(), 1);
}

TEST_F(LedgerReports, ReversedVoucherRegisterGroupsTheReversedLinesByUser) {
    auto& c = conn();
    c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_USER_SHORTNAME = US_USERID WHERE US_USER_SHORTNAME IS NULL"));
    // The reversal is written straight into the rows of the April journals; those of May and June
    // stay unreversed. The reason is long enough to wrap, which the checks on the printed lines
    // rely on.
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R', TM_REVERSED_BY = 'BOSS', TM_REVERSED_DATE = ?, "
                             "TM_REV_REASON = ? WHERE TM_DOCDATE < ?"),
              {QDateTime(QDate(2024, 5, 20), QTime(9, 0)),
               QStringLiteral("Booked against the wrong expense head, to be entered again under the right one"),
               QDateTime(QDate(2024, 5, 1), QTime(0, 0))});
    auto& f = Instance<Rep_Rev_Register>();
    f.Show();
    Click(&f, QStringLiteral("cmdRun"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select Company"));
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("cmdCompany"));
    Set_Value(&f, QStringLiteral("DTP_From"), QStringLiteral("2024-04-01"));
    Set_Value(&f, QStringLiteral("DTP_To"), QStringLiteral("2024-06-30"));
    Click(&f, QStringLiteral("cmdRun"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Report Created."));
    const QStringList raw = Raw("RevReg.txt");
    // The pattern has to match the whole line, hence the closing ".*". A miss gives -1, and the
    // check below stops the test before that is used as an index.
    const int first = raw.indexOf(QRegularExpression(QStringLiteral("   JV       1 .*")));
    ASSERT_GE(first, 0) << raw.join('\n').toStdString();
    // A debit under "Amount Dr(Rs.)" (96-110), a credit under "Amount Cr(Rs.)" (112-126).
    EXPECT_EQ(raw[first].mid(95, 15), QStringLiteral("         100.00"));
    // The user takes the rest of the line from column 128, with nothing after it.
    EXPECT_EQ(raw[first].mid(127), QStringLiteral("BOSS"));
    // An entry takes three printed lines: the figures with the start of the reason, the rest of
    // the reason, and the reversal date.
    EXPECT_EQ(raw[first + 1].trimmed(), QStringLiteral("to be entered again under the right one"));
    EXPECT_EQ(raw[first + 2].trimmed(), QStringLiteral("20-May-2024"));
    // Both lines of a voucher print its type and number, so searching on from the line after the
    // debit finds the credit of the same document.
    const int credit = raw.indexOf(QRegularExpression(QStringLiteral("   JV       1 .*")), first + 1);
    ASSERT_GT(credit, 0);
    EXPECT_EQ(raw[credit].mid(111, 15), QStringLiteral("         100.00"));
    // The next document follows after an empty line; the user heads the lot.
    EXPECT_TRUE(raw[credit + 3].trimmed().isEmpty());
    EXPECT_TRUE(raw.filter(QStringLiteral("****End of Report****")).size() == 1);
    // Company and dates are kept and only the option changes; the reversed journals, both of type
    // JV, no longer qualify.
    Set_Value(&f, QStringLiteral("opt_BR"), QStringLiteral("1"));
    Click(&f, QStringLiteral("cmdRun"));
    EXPECT_EQ(Messages().back(), QStringLiteral("No Record Found"));
}

} // namespace
