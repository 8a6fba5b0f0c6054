// "TChgList.txt": the heading's columns, the authority groups with their GL
// codes and two-line names, and the page of 13 heading and 52 body lines.
#include "expenses/reports/Tel_Charge_Listing.h"

#include "app/Text_Reports.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>


namespace orv::expenses {
namespace {

// Comparing std::string instead of QString lets Google Test print both texts readably when a
// comparison fails.
std::string S(const QString& text) { return text.toStdString(); }

// Splits the file at CR LF. Text that ends in CR LF leaves one empty piece after the last split,
// and removeLast drops it. Without the check on the ending, a file cut short would lose its last
// real line here unnoticed.
QStringList Lines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(all.endsWith(QStringLiteral("\r\n")));
    QStringList lines = all.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

class Tel_Charge_Listing_Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The expectations below read g_PrnCondensedOn, g_PrnBoldOn and the other codes, so these
        // are set up before a test writes or compares anything.
        Init_Printer_Codes();
    }
    // The run time is fixed at 5 April 2026, 09:07, so the Run Date line can be compared as a
    // whole. A second call in one test would use the same path.
    QStringList Write(const std::vector<Tel_Charge_Listing_Row>& rows, const QString& authority = QString()) {
        const QString path = dir.filePath(QStringLiteral("TChgList.txt"));
        Write_Tel_Charge_Listing(path, rows, authority, QDateTime(QDate(2026, 4, 5), QTime(9, 7)));
        return Lines(path);
    }
    QTemporaryDir dir;
};

TEST_F(Tel_Charge_Listing_Test, HeadingGroupsAndNamesStandAtTheirColumns) {
    // The words up to "of the" fill exactly 40 characters and the other 28 go to the second name
    // line, so this name tests a wrap right at the column's width.
    const QString longName = QStringLiteral("Mahanagar Telephone Nigam Limited of the Western Region Circle Office");
    // Three rows of T01 form one group with three charges, T02 has neither a name nor most of its
    // codes, and T03 has a wrapping name but one charge. The authority is passed with blanks
    // around it to see how the heading treats them.
    const auto lines = Write({{"T01", longName, "2560", "3056", "1663", "1476", "Calls", "Local"},
                              {"T01", longName, "2560", "3056", "1663", "1476", "Rental", "Line\x1B Rent"},
                              {"T01", longName, "2560", "3056", "1663", "1476", "Rental", "Extra"},
                              {"T02", "", "2570", "", "", "", "", "Data"},
                              {"T03", "Two line name of an authority that wraps around", "1", "2", "3", "4", "Calls", "STD"}},
                             QStringLiteral(" City Telephones "));
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(S(lines[1]), S(g_PrnCondensedOn.Text()));
    // The firm centred in 147 columns at 64 (129 / 2, the half to the even side).
    EXPECT_EQ(lines[2].indexOf(QStringLiteral("Velmont")) - g_PrnBoldOn.Text().size() + 1, 64);
    EXPECT_EQ(lines[4].indexOf(QStringLiteral("Authoritywise")) + 1, 54);
    // 121 blanks put the run date at column 122. The page number two lines below starts at the
    // same column, since 150 - 28 = 122.
    EXPECT_EQ(S(lines[5]), S(QString(121, QLatin1Char(' ')) + QStringLiteral("Run Date : 05-Apr-2026 09:07")));
    // One blank after the colon shows that the leading blank of the authority passed in was
    // dropped; otherwise two would stand there.
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("   Authority : City Telephones ")));
    EXPECT_EQ(lines[6].indexOf(QStringLiteral("Page No : 1")) + 1, 150 - 28);
    EXPECT_EQ(S(lines[7]), S(QStringLiteral("   ") + QString(147, QLatin1Char('_'))));
    // Columns count from 1 and indexOf from 0, hence the + 1 below. A missing word gives -1 + 1 =
    // 0, which is no column of the table, so it fails as well.
    const struct { const char* word; int column; } heading[] = {
        {"Authority", 4}, {"------ GL Code", 45}, {"Charge Type Description", 69}, {"Charge Name", 110}};
    for (const auto& h : heading) EXPECT_EQ(lines[9].indexOf(QLatin1String(h.word)) + 1, h.column) << h.word;
    const struct { const char* word; int column; } gl[] = {{"Cr", 47}, {"Exp", 52}, {"Rec", 58}, {"Dep.", 63}};
    for (const auto& h : gl) EXPECT_EQ(lines[10].indexOf(QLatin1String(h.word)) + 1, h.column) << h.word;

    // Thirteen heading lines come first, so body[0] is lines[13].
    const QStringList body = lines.mid(13);
    // The first line: name line 1 (40 wide), the GL codes once, the charge.
    EXPECT_EQ(S(body[0].mid(3, 40).trimmed()), "Mahanagar Telephone Nigam Limited of the");
    // Each code takes four characters and two blanks, so they start at columns 45, 51, 57 and 63
    // and the charge type at 69. "Calls" and 36 blanks make 41 characters, which puts the charge
    // name at column 110.
    EXPECT_EQ(S(body[0].mid(44)), S(QStringLiteral("2560  3056  1663  1476  ") +
                                   QStringLiteral("Calls") + QString(36, QLatin1Char(' ')) + QStringLiteral("Local")));
    // Name line 2 beside the next charge; the third name line is dropped; a
    // control character of the data is a blank.
    EXPECT_EQ(S(body[1].mid(3, 40).trimmed()), "Western Region Circle Office");
    // The escape character and the blank after it come out as two blanks, so the text keeps its
    // length.
    EXPECT_EQ(S(body[1].mid(68)), S(QStringLiteral("Rental") + QString(35, QLatin1Char(' ')) + QStringLiteral("Line  Rent")));
    EXPECT_EQ(S(body[2]), S(QString(68, QLatin1Char(' ')) + QStringLiteral("Rental") + QString(35, QLatin1Char(' ')) +
                           QStringLiteral("Extra")));
    // No supplier: no name, its codes and charge still printed.
    EXPECT_EQ(S(body[3]), S(QString(44, QLatin1Char(' ')) + QStringLiteral("2570") + QString(105, QLatin1Char(' ')).left(61) +
                           QStringLiteral("Data")));
    // A two-line name with a single charge: the second line stands alone.
    EXPECT_EQ(S(body[5].trimmed()), "around");
    EXPECT_EQ(S(body[6]), S(QStringLiteral("   ****End of Report****")));
    EXPECT_EQ(S(body[7]), S(g_PrnCondensedOff.Text()));
    EXPECT_EQ(S(body[8]), S(g_PrnFormFeed.Text()));
    // Three lines for T01, one for T02, two for T03 and three closing lines make nine. An extra
    // line for the rest of a name or for a repeated group would show here.
    EXPECT_EQ(body.size(), 9);
}

TEST_F(Tel_Charge_Listing_Test, FiftyTwoBodyLinesFillAPageTheNextStartsPageTwo) {
    std::vector<Tel_Charge_Listing_Row> rows;
    // 53 rows are one more than a page holds. The two-digit names C00 to C52 tell each line's
    // place in the listing.
    for (int i = 0; i < 53; ++i)
        rows.push_back({"T01", "City", "1", "2", "3", "4", "Calls", QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'))});
    const auto lines = Write(rows);
    // Index 13 + 51 = 64 is the 52nd body line, and rows count from C00, so it holds C51.
    EXPECT_TRUE(lines[13 + 51].endsWith(QStringLiteral("C51")));
    // The form feed is a line of its own. Page one therefore takes 13 + 52 + 1 = 66 lines, indexes
    // 0 to 65, and page two starts at index 66 with a full heading again.
    EXPECT_EQ(S(lines[65]), S(g_PrnFormFeed.Text()));
    EXPECT_TRUE(lines[66 + 6].contains(QStringLiteral("Page No : 2")));
    EXPECT_TRUE(lines[66 + 13].endsWith(QStringLiteral("C52")));
    EXPECT_EQ(S(lines[66 + 14]), S(QStringLiteral("   ****End of Report****")));
}

TEST_F(Tel_Charge_Listing_Test, NoRowsGiveTheHeadingAndTheEnd) {
    const auto lines = Write({});
    // Thirteen heading lines and three closing lines make 16. The assertion stops the test before
    // the indexes below could run past a shorter list.
    ASSERT_EQ(lines.size(), 16);
    // Only the 15 characters of the label are compared, so this says nothing about what follows it
    // when no authority is given.
    EXPECT_EQ(S(lines[6].left(15)), "   Authority : ");
    EXPECT_EQ(S(lines[13]), S(QStringLiteral("   ****End of Report****")));
}

} // namespace
} // namespace orv::expenses
