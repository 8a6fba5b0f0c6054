/*
 * Checks the pieces that text reports are made of: printer codes, wrapping, amount formatting,
 * padding, the report file and amounts in words. The plain text functions are called directly, and
 * some of them also write back into the caller's arguments. The file tests point g_AppDataPath at
 * a temporary directory and read a report only after its Report_File object is gone. Amounts in
 * words are tested twice, through the server function itself and through Get_Amount_In_Words with
 * a database and recorded messages.
 */
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Message_Box.h"
#include "server/To_Words.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Plain std::string values print readably when a comparison fails.
std::string S(const QString& s) { return s.toStdString(); }

// The brackets make trailing blanks visible, which matter because wrapped lines are padded to the
// full width.
std::string Lines(const QStringList& lines) {
    std::string out;
    for (const QString& l : lines) out += "[" + l.toStdString() + "]\n";
    return out;
}

TEST(TextReports, PrinterCodesAreTheEscPStrings) {
    // The codes are globals that this call fills, so it has to come first.
    Init_Printer_Codes();
    EXPECT_EQ(g_PrnFormFeed.Text(), QString(QChar(12)));
    EXPECT_EQ(g_PrnCondensedOn.Text(), QString(QChar(15)));
    EXPECT_EQ(g_PrnCondensedOff.Text(), QString(QChar(18)));
    // The literal is split because a \x escape takes in every hex digit that follows: "\x1BE"
    // would be read as one character, since E and F are hex digits.
    EXPECT_EQ(g_PrnBoldOn.Text(), QStringLiteral("\x1B" "E"));
    EXPECT_EQ(g_PrnBoldOff.Text(), QStringLiteral("\x1B" "F"));
    EXPECT_EQ(g_PrnElite.Text(), QStringLiteral("\x1B" "M"));
    EXPECT_EQ(g_PrnPica.Text(), QStringLiteral("\x1B" "P"));
    EXPECT_EQ(g_PrnUnderlineOn.Text(), QStringLiteral("\x1B" "-1"));
    EXPECT_EQ(g_PrnUnderlineOff.Text(), QStringLiteral("\x1B" "-0"));
}

TEST(TextReports, WrapTextBreaksAsTheLayoutRulesSay) {
    struct Case {
        const char* name;
        QString text;
        int width;
        QStringList lines;
    };
    // Thirty characters at width 12 give pieces of 12, 12 and 6, the last one padded with six
    // blanks.
    const QString word30 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    const Case cases[] = {
        {"blank just past the width is dropped", QStringLiteral("ABCDEFGHIJKL MNOP"), 12,
         {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("MNOP        ")}},
        {"comma just past the width is dropped", QStringLiteral("ABCDEFGHIJKL,MNOP"), 12,
         {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("MNOP        ")}},
        {"break after the last blank within the width", QStringLiteral("ABCDEFGH IJKLMNOPQR"), 12,
         {QStringLiteral("ABCDEFGH    "), QStringLiteral("IJKLMNOPQR  ")}},
        {"a long word is cut at the width", word30, 12,
         {word30.left(12), word30.mid(12, 12), word30.mid(24).leftJustified(12)}},
        {"a line feed ends a line", QStringLiteral("ABCDE\nFGH"), 12,
         {QStringLiteral("ABCDE       "), QStringLiteral("FGH         ")}},
        {"two line feeds give an empty line", QStringLiteral("AB\n\nCD"), 4,
         {QStringLiteral("AB  "), QStringLiteral("    "), QStringLiteral("CD  ")}},
        {"carriage returns are removed", QStringLiteral("AB\r\nCD"), 4, {QStringLiteral("AB  "), QStringLiteral("CD  ")}},
        {"blanks only give one empty line", QStringLiteral("     "), 5, {QStringLiteral("     ")}},
        {"empty text gives one empty line", QString(), 3, {QStringLiteral("   ")}},
        {"width 0 gives no lines", QStringLiteral("ABC"), 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(Wrap_Text(c.text, c.width)), Lines(c.lines)) << c.name;
    }
    // The text is passed as a variable because the function changes it: outer blanks and the
    // carriage return go, but the blank after the line feed stays.
    QString text = QStringLiteral("  Paid to\r\n bank  ");
    Wrap_Text(text, 20);
    EXPECT_EQ(S(text), "Paid to\n bank") << "the caller's text receives the prepared text";
}

TEST(TextReports, FormatAmountAlignsAndNeverCutsDigits) {
    struct Case {
        QString text;
        int width;
        QString decimals;
        QString result;
        int widthAfter;
        QString textAfter;
    };
    // Width 0 stands for 15 and empty decimals for 2. Halves round away from zero on the decimal
    // value: 1.005 gives 1.01, although the nearest double lies slightly below 1.005 and would
    // give 1.00. A value that rounds to zero loses its minus sign, and text that is no number is
    // aligned as it is.
    const Case cases[] = {
        {QStringLiteral("1234.5"), 0, QString(), QStringLiteral("1234.50").rightJustified(15), 15, QStringLiteral("1234.50")},
        {QStringLiteral("1234.4"), 10, QStringLiteral("0"), QStringLiteral("      1234"), 10, QStringLiteral("1234")},
        {QStringLiteral("-0.125"), 8, QStringLiteral("2"), QStringLiteral("   -0.13"), 8, QStringLiteral("-0.13")},
        {QStringLiteral("-0.001"), 6, QStringLiteral("2"), QStringLiteral("  0.00"), 6, QStringLiteral("0.00")},
        {QStringLiteral("1.005"), 6, QStringLiteral("2"), QStringLiteral("  1.01"), 6, QStringLiteral("1.01")},
        {QStringLiteral("9.9999"), 8, QStringLiteral("3"), QStringLiteral("  10.000"), 8, QStringLiteral("10.000")},
        {QStringLiteral(" 1,234.5 "), 9, QString(), QStringLiteral("  1234.50"), 9, QStringLiteral("1234.50")},
        // A number wider than its place keeps every digit.
        {QStringLiteral("123456.78"), 6, QString(), QStringLiteral("123456.78"), 6, QStringLiteral("123456.78")},
        {QStringLiteral("abc"), 5, QString(), QStringLiteral("  abc"), 5, QStringLiteral("abc")},
        {QString(), 4, QString(), QStringLiteral("    "), 4, QString()},
    };
    for (const Case& c : cases) {
        // Text and width are copied because the function writes the formatted number and the width
        // it used back into them.
        QString text = c.text;
        int width = c.width;
        EXPECT_EQ(S(Format_Amount(text, width, c.decimals)), S(c.result)) << S(c.text);
        EXPECT_EQ(width, c.widthAfter) << S(c.text);
        EXPECT_EQ(S(text), S(c.textAfter)) << S(c.text);
    }
}

TEST(TextReports, PadRightFillsWithTheFirstCharacter) {
    EXPECT_EQ(S(Pad_Right(QStringLiteral("7"), 2, QStringLiteral("0"))), "70");
    // Text already longer than the width is returned whole, not cut.
    EXPECT_EQ(S(Pad_Right(QStringLiteral("123"), 2, QStringLiteral("0"))), "123");
    EXPECT_EQ(S(Pad_Right(QStringLiteral("ab"), 5, QStringLiteral(" x"))), "ab   ");
    // With no fill character there is nothing to pad with, so the text comes back unchanged.
    EXPECT_EQ(S(Pad_Right(QStringLiteral("ab"), 5, QString())), "ab");
}

// Gives each test its own directory, which QTemporaryDir removes along with the fixture object.
class TextReportFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        g_AppDataPath = dir.path();
    }
    // The path is a global; clearing it keeps later tests from using a directory that no longer
    // exists.
    void TearDown() override { g_AppDataPath.clear(); }
    // Opened without the Text flag, so the CR and LF bytes of the line ends reach the comparison
    // unchanged.
    QByteArray Read(const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir dir;
};

TEST_F(TextReportFiles, PrintCentredRoundsHalvesToEven) {
    {
        // The forms build report paths with a backslash before the name.
        orv::shell::Report_File file(g_AppDataPath + QStringLiteral("\\centred.txt"));
        // The column is (80 - 11) / 2 = 34.5 here, and (80 - 3) / 2 + 2 = 40.5 in the next call.
        // Rounding halves up would give 35 and 41. Column 34 means 33 blanks before the text.
        Print_Centred(QStringLiteral("ABCDEFGHIJK"), 80, file, 0);  // 34.5 -> column 34
        Print_Centred(QStringLiteral("ABC"), 80, file, 2);          // 40.5 -> column 40
        Print_Centred(QStringLiteral("TOO WIDE"), 4, file, -10);    // below 1 -> column 1
        // A stands in column 1, so three blanks bring B to column 5. The position is then 6, and
        // going to column 3 cannot move back.
        file.Print(QStringLiteral("A"));
        file.Tab(5);
        file.Print(QStringLiteral("B"));
        file.Tab(3);  // already past: one blank
        file.Print_Line(QStringLiteral("C"));
    }
    EXPECT_EQ(Read(QStringLiteral("centred.txt")).toStdString(),
              std::string(33, ' ') + "ABCDEFGHIJK\r\n" + std::string(39, ' ') + "ABC\r\nTOO WIDE\r\nA   B C\r\n");
}

TEST_F(TextReportFiles, AReportAbandonedByAnErrorLeavesThePreviousFile) {
    {
        // A bare file name is placed under g_AppDataPath, which is where Read looks for it.
        orv::shell::Report_File file(QStringLiteral("keep.txt"));
        file.Print_Line(QStringLiteral("first run"));
    }
    try {
        orv::shell::Report_File file(QStringLiteral("keep.txt"));
        file.Print_Line(QStringLiteral("second run, half written"));
        // The exception destroys the Report_File while the stack unwinds, and that must not
        // replace the finished report.
        throw std::runtime_error("the report's query failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Read(QStringLiteral("keep.txt")).toStdString(), "first run\r\n");
}

TEST_F(TextReportFiles, CheckFileExistsIsTrueOnlyForAFile) {
    { orv::shell::Report_File file(QStringLiteral("there.txt")); }
    EXPECT_TRUE(Check_File_Exists(dir.filePath(QStringLiteral("there.txt"))));
    EXPECT_TRUE(Check_File_Exists(dir.path() + QStringLiteral("\\there.txt")));
    EXPECT_FALSE(Check_File_Exists(dir.filePath(QStringLiteral("missing.txt"))));
    // The directory exists, but it is not a file.
    EXPECT_FALSE(Check_File_Exists(dir.path()));
    EXPECT_FALSE(Check_File_Exists(QString()));
}

TEST(AmountInWords, IndianNumbering) {
    struct Case {
        // A hundred paise make one unit, so the last two digits become the part after "and".
        qint64 paise;
        const char* words;
    };
    // 12345678 paise are 123456.78, that is 1 lakh, 23 thousand, 456 and 78 paise. Crores are the
    // highest group, so their count is itself put in words: 1234567890123 units hold 123456 crore,
    // read as "One Lakh Twenty Three Thousand Four Hundred Fifty Six Crore". "and" appears only
    // before the paise.
    const Case cases[] = {
        {0, "Zero"},
        {1, "One Paisa"},
        {50, "Fifty Paise"},
        {100, "One"},
        {1100, "Eleven"},
        {10005, "One Hundred and Five Paise"},
        {100000, "One Thousand"},
        {12345678, "One Lakh Twenty Three Thousand Four Hundred Fifty Six and Seventy Eight Paise"},
        {1000000000, "One Crore"},
        {9999999999, "Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine and Ninety Nine Paise"},
        {123456789012300, "One Lakh Twenty Three Thousand Four Hundred Fifty Six Crore Seventy Eight Lakh Ninety "
                          "Thousand One Hundred Twenty Three"},
        {-250075, "Minus Two Thousand Five Hundred and Seventy Five Paise"},
    };
    for (const Case& c : cases) EXPECT_EQ(S(orv::server::Amount_In_Words(c.paise)), c.words) << c.paise;
}

class AmountInWordsCall : public orv::test::DbTest {
protected:
    // Test mode makes messages readable by the test, and the reset drops any left by an earlier
    // one.
    void SetUp() override {
        DbTest::SetUp();
        orv::ui::Set_Message_Test_Mode(true);
        orv::ui::Reset_Message_Test_State();
    }
    void TearDown() override {
        orv::ui::Reset_Message_Test_State();
        orv::ui::Set_Message_Test_Mode(false);
        DbTest::TearDown();
    }
    QStringList Messages() const { return orv::ui::Shown_Message_Texts(); }
};

TEST_F(AmountInWordsCall, AsksTheDatabaseRoutine) {
    EXPECT_EQ(S(Get_Amount_In_Words(0)), "Zero");
    EXPECT_EQ(S(Get_Amount_In_Words(50)), "Fifty Paise");
    EXPECT_EQ(S(Get_Amount_In_Words(101)), "One and One Paisa");
    // The argument is in paise: 250000000 are 2500000 units, or 25 lakh.
    EXPECT_EQ(S(Get_Amount_In_Words(250000000)), "Twenty Five Lakh");
    EXPECT_EQ(S(Get_Amount_In_Words(-1000000000)), "Minus One Crore");
    // Every paisa of a wide amount: 12345678901234.56, and one past 2^53
    // paise that a double does not hold (it gives ...45.68 for ...45.67).
    EXPECT_EQ(S(Get_Amount_In_Words(Q_INT64_C(1234567890123456))),
              "Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven Crore Eighty Nine Lakh One Thousand Two "
              "Hundred Thirty Four and Fifty Six Paise");
    EXPECT_TRUE(S(Get_Amount_In_Words(Q_INT64_C(12345678901234567))).ends_with("Forty Five and Sixty Seven Paise"));
    EXPECT_TRUE(Messages().isEmpty());
    // The call must not leave a transaction open on the shared connection.
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(AmountInWordsCall, AFailureIsShownAndGivesEmptyText) {
    // 10^18 still fits a qint64, whose limit is about 9.2 * 10^18, so the value reaches the
    // routine and the error comes back from there.
    EXPECT_EQ(S(Get_Amount_In_Words(Q_INT64_C(1000000000000000000))), "");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Error : numeric or value error"))) << S(Messages()[0]);
}

} // namespace
