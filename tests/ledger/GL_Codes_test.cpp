// The GL code master's rules that need no window.
#include "ledger/core/GL_Codes.h"
#include "platform/db/Recordset.h"
#include "platform/db/Typed_Kind.h"
#include "platform/shell/Report_Text.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orv::gl;

namespace {

// A code is refused only when both conditions hold: the lock is company 1 or 2, and the number
// lies strictly between 6000 and 8000. Letters end the number: "65AB" counts as 65 and passes,
// while "7000X" counts as 7000 and is refused.
TEST(GLCodeRules, TheFamilyRangeIsClosedToCompaniesOneAndTwo) {
    const struct {
        const char* code;
        const char* lock;
        bool refused;
    } cases[] = {{"6001", "1", true},  {"7999", "2", true},  {"6500", "3", false}, {"6500", "", false},
                 {"8000", "1", false}, {"6000", "1", false}, {"65AB", "2", false}, {"7000X", "1", true}};
    for (const auto& c : cases)
        EXPECT_EQ(Reserved_For_Family(QString::fromLatin1(c.code), QString::fromLatin1(c.lock)), c.refused) << c.code << "/" << c.lock;
}

class GLCodeStore : public orv::test::DbTest {
protected:
    QTemporaryDir dir;
};

TEST_F(GLCodeStore, FbtRangesAreWrittenUpToTheFirstWithoutAFromYear) {
    // Each percent is given as digits and scale, so {123456, 4} is 12.3456. The third row has no
    // From year and ends the saving there, so the complete 2011 row after it is not stored either.
    Save_Fbt_Ranges(conn(), QStringLiteral("5001"),
                    {{QStringLiteral("2001"), QStringLiteral("2004"), {123456, 4}},
                     {QStringLiteral("2005"), QString(), {}},
                     {QString(), QStringLiteral("2010"), {5, 0}},
                     {QStringLiteral("2011"), QString(), {30, 0}}});
    const auto stored = Load_Fbt_Ranges(conn(), QStringLiteral("5001"));
    // Fatal, because the next checks index both rows.
    ASSERT_EQ(stored.size(), 2u);
    // kept to its fourth decimal, as the column holds it
    EXPECT_EQ(orv::typed::Figure_Text(stored[0].percent), QStringLiteral("12.3456"));
    EXPECT_EQ(stored[1].toYear, QString());
    EXPECT_EQ(stored[1].percent.Value(), 0);
    EXPECT_EQ(orv::typed::Figure_Text(Fbt_Percent_For_Year(conn(), QStringLiteral("5001"), 2003).value()), QStringLiteral("12.3456"));
    // The range from 2005 has no To year, so it still holds 2030 and yields its zero percent. 1999
    // lies before the first range and yields no value at all, which callers must tell apart from
    // zero.
    EXPECT_EQ(Fbt_Percent_For_Year(conn(), QStringLiteral("5001"), 2030).value().digits, 0);
    EXPECT_FALSE(Fbt_Percent_For_Year(conn(), QStringLiteral("5001"), 1999));
    // an empty grid removes every range of the code, and only of that code
    Save_Fbt_Ranges(conn(), QStringLiteral("5002"), {{QStringLiteral("2001"), {}, {1, 0}}});
    Save_Fbt_Ranges(conn(), QStringLiteral("5001"), {{QString(), QString(), {}}});
    EXPECT_TRUE(Load_Fbt_Ranges(conn(), QStringLiteral("5001")).empty());
    EXPECT_EQ(Load_Fbt_Ranges(conn(), QStringLiteral("5002")).size(), 1u);
}

TEST_F(GLCodeStore, TheCashFlowListingLaysOutItsColumns) {
    const QString path = dir.filePath(QStringLiteral("cfcode.txt"));
    // With no codes to list, the writer returns false and leaves no file behind.
    EXPECT_FALSE(Write_CFCode_Listing(conn(), path));
    EXPECT_FALSE(QFile::exists(path));
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_CFCODES (CD_CF_CODE, CD_DESC) VALUES (12, 'Investing')"));
    // Inserted last but expected first, so the listing follows the code's value and not the order
    // of entry.
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_CFCODES (CD_CF_CODE, CD_DESC) VALUES (-3, 'Adjustments')"));
    ASSERT_TRUE(Write_CFCode_Listing(conn(), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QString(26, QLatin1Char(' ')) + QStringLiteral("Cash Flow Groups"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("    Code    Description"));
    EXPECT_EQ(lines[3], QStringLiteral("    ") + QString(60, QLatin1Char('-')));
    // Offset 5 is kept for the sign: -3 puts its minus there and 12 a blank. Both descriptions
    // then start at offset 13.
    EXPECT_EQ(lines[4], QStringLiteral("     -3      Adjustments"));
    EXPECT_EQ(lines[5], QStringLiteral("      12     Investing"));
}

} // namespace
