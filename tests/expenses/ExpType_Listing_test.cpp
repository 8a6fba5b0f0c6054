// The groupwise listing of expense types: which types it lists and in what
// order, and the text of ExpType.txt with its group headings, wrapped
// descriptions and page breaks.
#include "expenses/reports/ExpType_Listing.h"

#include "app/Text_Reports.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using orv::expenses::Exp_Type_Row;

// Fixture with two expense groups and five types. Tests read rows from the database or make them
// by hand, write them to a text file in a temporary folder and compare it line by line.
class ExpTypeListingTest : public DbTest {
protected:
    QTemporaryDir dir;

    void SetUp() override {
        DbTest::SetUp();
        // The expected texts use the printer codes, so these must be set before any test builds
        // them.
        Init_Printer_Codes();
        // Clears the groups already present, so that only the ones below can appear. The row with
        // code '00' names the record type itself and is not listed as a group.
        conn().Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 29"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES "
                                      "(29, '00', 'Expense Group'), (29, 'TRV', ' Travel '), (29, 'OFF', 'Office')"));
        // '10' sorts after '9' by value; 'GONE' has no group row.
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_EXPTYPES (EP_EXPCODE, EP_DESC, EP_GROUP) VALUES "
                                      "('10', 'Air fare', 'TRV'), ('9', 'Rail', 'TRV'), ('3', 'Stationery', 'OFF'), "
                                      "('12345678', 'Long code', 'OFF'), ('4', 'Lost', 'GONE')"));
    }
    // Splitting at the line breaks gives an empty last entry after the final one, which is why
    // expected lists end in an empty string. Latin-1 keeps each printer control byte as one
    // character.
    QStringList Write(const std::vector<Exp_Type_Row>& rows) {
        const QString path = dir.filePath(QStringLiteral("ExpType.txt"));
        orv::expenses::Write_Exp_Type_Listing(rows, path);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    // The six heading lines; bold runs across two of them, from the name to the end of its
    // underline. The 18 dashes count the name's trailing blank.
    static QStringList Heading() {
        return {QString(), QString(19, ' ') + g_PrnBoldOn.Text() + QStringLiteral("Velmont & Company "),
                QString(19, ' ') + QString(18, '-') + g_PrnBoldOff.Text(),
                QString(11, ' ') + QStringLiteral("Groupwise Listing Of Expense Types"), QString(), QString()};
    }
};

TEST_F(ExpTypeListingTest, AllGroupsWithTheirHeadingsAndAWrappedLongCode) {
    const auto rows = orv::expenses::Read_Exp_Type_Listing(conn(), QString());
    const QString b = g_PrnBoldOn.Text(), bo = g_PrnBoldOff.Text();
    QStringList expected = Heading();
    // A code starts after five blanks and has seven columns, so descriptions begin at column 13.
    // The eight characters of 12345678 do not fit, and its description moves to a line of its own.
    // ' Travel ' is trimmed before it is underlined. 'Lost' is absent because its group has no
    // row.
    expected << QStringLiteral("   ") + b + QStringLiteral("Office") + bo
             << QStringLiteral("   ") + b + QStringLiteral("------") + bo
             << QStringLiteral("     3      Stationery")
             << QStringLiteral("     12345678")
             << QStringLiteral("            Long code")
             << QString()
             << QStringLiteral("   ") + b + QStringLiteral("Travel") + bo
             << QStringLiteral("   ") + b + QStringLiteral("------") + bo
             << QStringLiteral("     9      Rail")
             << QStringLiteral("     10     Air fare")
             << QString();
    EXPECT_EQ(Write(rows), expected);
}

TEST_F(ExpTypeListingTest, OneGroupOrNoneLeavesTheHeadingAlone) {
    const auto travel = orv::expenses::Read_Exp_Type_Listing(conn(), QStringLiteral("TRV"));
    ASSERT_EQ(travel.size(), 2u);
    EXPECT_EQ(travel[0].code, QStringLiteral("9"));
    // A group code is matched whole, never as a pattern.
    EXPECT_TRUE(orv::expenses::Read_Exp_Type_Listing(conn(), QStringLiteral("T%")).empty());
    EXPECT_TRUE(orv::expenses::Read_Exp_Type_Listing(conn(), QStringLiteral("GONE")).empty());
    EXPECT_EQ(Write({}), Heading() << QString());
}

TEST_F(ExpTypeListingTest, ABlockThatPassesLineSixtyFiveStartsANewPage) {
    // The heading counts 7, the group 2: the 57th type is the first of page two.
    std::vector<Exp_Type_Row> rows;
    for (int i = 1; i <= 57; ++i)
        rows.push_back({QStringLiteral("A"), QStringLiteral("Alpha"), QString::number(i), QStringLiteral("T")});
    // A second group heading needs 2 lines and its empty line 1 more.
    for (int i = 1; i <= 2; ++i)
        rows.push_back({QStringLiteral("B"), QStringLiteral("Beta"), QString::number(i), QStringLiteral("U")});
    const QStringList lines = Write(rows);
    EXPECT_EQ(lines[63], QStringLiteral("     56     T"));
    EXPECT_EQ(lines[64], g_PrnFormFeed.Text());
    // Page two repeats the page heading but not the group heading: type 57 follows at once.
    EXPECT_EQ(lines.mid(65, 6), Heading());
    EXPECT_EQ(lines[71], QStringLiteral("     57     T"));
    EXPECT_EQ(lines[72], QString());
    EXPECT_EQ(lines[73], QStringLiteral("   ") + g_PrnBoldOn.Text() + QStringLiteral("Beta") + g_PrnBoldOff.Text());
    EXPECT_EQ(lines.count(g_PrnFormFeed.Text()), 1);
}

} // namespace
} // namespace orv::test
