/*
 * Writes the voucher print and the journal register to text files and compares them by fixed
 * column positions. Vouchers are put in through the ledger fixture; the print is then called
 * directly with an id, while the register is run by clicking through its form. Both files are read
 * back as lines, and a row is found by its text before its columns are cut out. The application's
 * data folder is pointed at a temporary folder while a test runs and put back afterwards, so that
 * order in SetUp and TearDown matters.
 */
#include "app/Posting.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Test_Hooks.h"
#include "documents/forms/Rep_JVReg.h"
#include "documents/reports/Rep_JV_Print.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace orv::ui;

class JvReports : public orv::test::LedgerTest {
protected:
    // Reads the file as Latin-1, one character per byte, so that positions in a line match columns
    // in the file. A file that cannot be opened is recorded as a failure and gives a single empty
    // line.
    QStringList Lines_Of(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    // Gives the index of the first line at or after from that contains the text, or -1. The result
    // must be checked before it is used as an index.
    static int Line_With(const QStringList& lines, const QString& text, int from = 0) {
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].contains(text)) return i;
        return -1;
    }
    void SetUp() override {
        LedgerTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The old path has to be kept before the next line overwrites it, as TearDown restores it
        // for the tests that follow.
        saved = g_AppDataPath;
        g_AppDataPath = folder.path();
    }
    void TearDown() override {
        g_AppDataPath = saved;
        LedgerTest::TearDown();
    }
    QString saved;
    Ui_Test_Scope ui;
    // The folder and the reports in it are deleted when the fixture is destroyed, which is after
    // TearDown.
    QTemporaryDir folder;
};

TEST_F(JvReports, ThePrintPlacesEachLineAndTotalsTheSides) {
    const qint32 id = Post(QDate(2024, 5, 10), {Bill(1, "2000", "D", 1234.5), L(2, "4000", "C", 1234.5)});
    ASSERT_GT(id, 0);
    const QStringList lines = Lines_Of(Write_JV_Print(id));
    // a general journal has no kind: the title is " JV", centred in 83
    EXPECT_EQ(lines[Line_With(lines, QStringLiteral("Company 1")) + 2].indexOf(QStringLiteral(" JV")), 39);
    EXPECT_NE(Line_With(lines, QStringLiteral("Status       : Posted")), -1);
    const int row = Line_With(lines, QStringLiteral("GL 2000"));
    ASSERT_NE(row, -1);
    EXPECT_EQ(lines[row].indexOf(QStringLiteral("2000")), 10);
    // The debit column is 15 wide from position 52, aligned right: eight blanks and the seven
    // characters of 1234.50.
    EXPECT_EQ(lines[row].mid(52, 15), QStringLiteral("        1234.50"));
    // the particulars and the party follow on a piece of their own
    EXPECT_TRUE(lines[row + 1].trimmed().endsWith(QStringLiteral("()")) || lines[row + 1].contains(QStringLiteral("(")));
    const int credit = Line_With(lines, QStringLiteral("GL 4000"));
    // The credit column starts at 69, leaving two positions after the debit column's end at 67.
    EXPECT_EQ(lines[credit].mid(69, 15), QStringLiteral("        1234.50"));
    // Starts two lines below the credit row, past that row and the piece that follows it;
    // otherwise the credit's own 1234.50 would be taken for the total.
    const int total = Line_With(lines, QStringLiteral("1234.50"), credit + 2);
    ASSERT_NE(total, -1);
    EXPECT_EQ(lines[total].count(QStringLiteral("1234.50")), 2);

    // nothing printable: only the totals block, both zero
    const QStringList empty = Lines_Of(Write_JV_Print(0));
    EXPECT_EQ(Line_With(empty, QStringLiteral("Page No")), -1);
    EXPECT_NE(Line_With(empty, QStringLiteral("0.00")), -1);
}

TEST_F(JvReports, TheRegisterMarksGapsAndCancellationsAndTheSummaryLeavesThemOut) {
    ASSERT_GT(Post(QDate(2024, 5, 2), {L(1, "5000", "D", 100), L(2, "1000", "C", 100)}), 0);      // 1
    // The two lines on GL 9000 balance each other at 7, so the voucher balances with or without
    // them.
    ASSERT_GT(Post(QDate(2024, 5, 3), {L(1, "5000", "D", 40), L(2, "9000", "D", 7), L(3, "1000", "C", 40),
                                       L(4, "9000", "C", 7)}),
              0);                                                                                  // 2, dummy lines
    qint32 cancelled = Save(QDate(2024, 5, 4), {L(1, "5100", "D", 55), L(2, "1000", "C", 55)});    // 3
    ASSERT_TRUE(Cancel_Doc(orv::doc::Trx_Id(cancelled)));
    // Skips numbers 4 and 5, so that the register has a gap to mark.
    conn().Execute("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = 6 WHERE TB_TRX_TYPE = 'JV'");
    ASSERT_GT(Post(QDate(2024, 5, 6), {L(1, "5100", "D", 10), L(2, "1000", "C", 10)}), 0);         // 6
    // The amount 999 occurs nowhere else, so finding it in the report would mean the memo journal
    // had slipped in.
    ASSERT_GT(Post(QDate(2024, 5, 7), {L(1, "5000", "D", 999), L(2, "1000", "C", 999)}, "MJV"), 0); // memo

    auto& f = Instance<Rep_JVReg>();
    f.Show();
    // The choice is queued before the click, because the picker takes its answer when the click
    // opens it.
    Queue_Lov_Choice(1, "1");
    ASSERT_TRUE(Click(&f, "Cmd_Comp"));
    ASSERT_TRUE(Set_Value(&f, "DTP", "2024-05-15"));
    ASSERT_TRUE(Click(&f, "cmdRunRpt"));
    EXPECT_EQ(Shown_Message_Texts().back(), "Report Created.");
    const QStringList lines = Lines_Of(orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\JVReg.txt")));

    EXPECT_NE(Line_With(lines, QStringLiteral("Posted Transactions(Memo JV Not included)")), -1);
    const int cancel = Line_With(lines, QStringLiteral("*** CANCELLED ***"));
    ASSERT_NE(cancel, -1);
    // A cancelled document shows its number and date, followed directly by the mark in place of
    // its lines.
    EXPECT_TRUE(lines[cancel].startsWith(QStringLiteral(" 3        04/05/2024*** CANCELLED ***")));
    // the gap between 3 and 6
    EXPECT_EQ(lines[cancel + 1].trimmed(), QStringLiteral("***"));
    // document 2's total leaves its dummy lines out
    const int second = Line_With(lines, QStringLiteral(" 2        03/05/2024"));
    // Searches from document 2's row, as document 1 has a total line of its own higher up.
    const int total2 = Line_With(lines, QStringLiteral("Transaction Total : "), second);
    EXPECT_EQ(lines[total2].mid(103, 13).trimmed(), QStringLiteral("40.00"));
    const int grand = Line_With(lines, QStringLiteral("Grand Total : "));
    // 100.00 + 40.00 + 10.00. The cancelled 55, the dummy 7 and the memo 999 are left out.
    EXPECT_EQ(lines[grand].mid(103, 13).trimmed(), QStringLiteral("150.00"));
    EXPECT_EQ(Line_With(lines, QStringLiteral("999.00")), -1);  // the memo journal is not asked for

    // the summary: one row per type and GL code, cancelled and memo lines out
    const int summary = Line_With(lines, QStringLiteral("Journal Voucher Summary for the period May-2024"));
    ASSERT_GT(summary, grand);
    // The register above names the same GL codes, so the search begins at the summary's title.
    const int bank = Line_With(lines, QStringLiteral("1000    GL 1000"), summary);
    ASSERT_NE(bank, -1);
    EXPECT_TRUE(lines[bank].startsWith(QStringLiteral("  JV    Type JV                    1    1000")));
    const int rent = Line_With(lines, QStringLiteral("5000    GL 5000"), summary);
    ASSERT_NE(rent, -1);
    // GL 5000 adds up documents 1 and 2: 100.00 + 40.00.
    EXPECT_EQ(lines[rent].mid(83, 12), QStringLiteral("      140.00"));
    const int other = Line_With(lines, QStringLiteral("5100    GL 5100"), summary);
    // The type is printed on its first row and left blank on this later one, so the first 40
    // positions are spaces.
    EXPECT_EQ(lines[other].left(40), QString(40, QLatin1Char(' ')));
    // The cancelled document also used GL 5100; its 55 is missing here and only the 10.00 of
    // document 6 counts.
    EXPECT_EQ(lines[other].mid(83, 12), QStringLiteral("       10.00"));
    const int bottom = Line_With(lines, QStringLiteral("      150.00        150.00"), summary);
    EXPECT_NE(bottom, -1);
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

} // namespace
