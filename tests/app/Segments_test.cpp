/*
 * Checks the segment lists, the combo box filled from segments, the lookups between code and
 * description, the activity of a GL code and the income group names. The database tests insert
 * their own rows through the fixture, call the loader and then look at the results, so the order
 * is insert, load, fill. Load_Segment_Lists leaves its results in two global strings, which
 * outlive a single test; a test that reads them therefore loads first. The income group test uses
 * no fixture, because its function maps a code to a fixed name.
 */
#include "app/Segments.h"
#include "app/Session_State.h"
#include "support/TestDatabase.h"

#include <QComboBox>

using orv::test::DbTest;

namespace {

class Segments : public DbTest {
protected:
    // srno is a QVariant so that a segment can be stored with no serial number at all, by passing
    // a null one.
    void AddSegment(const QString& code, const QString& desc, const QVariant& srno) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_BUSINESS_SEGMENTS (BS_CODE, BS_DESC, BS_SRNO) VALUES (?, ?, ?)"),
                       {code, desc, srno});
    }
    // The rows go in as A, C, B with serial numbers 2, none and 1. The expected order B, A, C
    // matches neither the insertion order nor the code order, so only sorting by serial number,
    // with the null last, can produce it.
    void AddSegments() {
        AddSegment(QStringLiteral("A"), QStringLiteral("Form A Deals"), 2);
        AddSegment(QStringLiteral("C"), QStringLiteral("Corporate"), QVariant());
        AddSegment(QStringLiteral("B"), QStringLiteral("Form B Deals"), 1);
    }
    // The code doubles as the description. A null lockedTo leaves the GL code without a lock.
    void AddGL(const QString& code, const QVariant& lockedTo) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_LOCK_ACTIVITY) VALUES (?, ?, ?)"),
                       {code, code, lockedTo});
    }
    // recType separates kinds of lookup that share this table, and ref carries the segment code
    // that a team leads to.
    void AddLookup(int recType, const QString& code, const QString& ref) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_REF) VALUES (?, ?, ?, ?)"),
                       {recType, code, code, ref});
    }
};

TEST_F(Segments, ListsHoldEverySegmentOnceInSerialNumberOrder) {
    AddSegments();
    const QString desc = QStringLiteral("|Form B Deals|Form A Deals|Corporate");
    // Each piece is "#code;description" and pieces are parted by "|". The first piece, "#;", is
    // the blank choice with an empty code.
    const QString combo = QStringLiteral("#;|#B;Form B Deals|#A;Form A Deals|#C;Corporate");
    Load_Segment_Lists();
    EXPECT_EQ(g_SegmentDescList, desc);
    EXPECT_EQ(g_SegmentComboList, combo);
    // A second load must replace the strings; appending would list each segment twice.
    Load_Segment_Lists();
    EXPECT_EQ(g_SegmentDescList, desc);
    EXPECT_EQ(g_SegmentComboList, combo);
}

TEST_F(Segments, AnEmptySegmentTableGivesOneEmptyItem) {
    // The old text shows that the load clears the list even when no row comes back.
    g_SegmentDescList = QStringLiteral("|stale");
    Load_Segment_Lists();
    EXPECT_EQ(g_SegmentDescList, QString());
    EXPECT_EQ(g_SegmentComboList, QStringLiteral("#;"));

    QComboBox box;
    box.addItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    Fill_Segment_Combo(&box);
    // The loaded list has one blank item, so just entry 0 is overwritten and the box keeps its
    // size.
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), QString());
    EXPECT_EQ(box.itemText(1), QStringLiteral("y"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("z"));
}

TEST_F(Segments, ComboEntriesAreWrittenByPositionAndTheRestKept) {
    AddSegments();
    Load_Segment_Lists();

    QComboBox designed;  // as designed with more entries than there are segments
    // Blank plus three segments make four items: entries 0 to 3 are overwritten, 4 and 5 stay.
    for (int i = 0; i < 6; ++i) designed.addItem(QStringLiteral("entry %1").arg(i));
    Fill_Segment_Combo(&designed);
    QStringList items;
    for (int i = 0; i < designed.count(); ++i) items << designed.itemText(i);
    EXPECT_EQ(items, (QStringList{"", "Form B Deals", "Form A Deals", "Corporate", "entry 4", "entry 5"}));

    QComboBox bare;  // fewer entries than segments: none is left out
    // One entry against four items: the first is overwritten and three are added.
    bare.addItem(QStringLiteral("old"));
    Fill_Segment_Combo(&bare);
    items.clear();
    for (int i = 0; i < bare.count(); ++i) items << bare.itemText(i);
    EXPECT_EQ(items, (QStringList{"", "Form B Deals", "Form A Deals", "Corporate"}));
}

TEST_F(Segments, CodeAndDescriptionLookUpEachOtherExactly) {
    AddSegments();
    struct Case {
        // Both lookups have the same signature, so one table can drive them through a function
        // pointer.
        QString (*call)(const QString&);
        const char* arg;
        const char* expected;
    };
    const Case cases[] = {
        {Get_Segment_Code, "Form A Deals", "A"}, {Get_Segment_Code, "form a deals", ""},
        {Get_Segment_Code, "Form A Deals ", ""}, {Get_Segment_Code, "", ""},
        {Get_Segment_Desc, "B", "Form B Deals"}, {Get_Segment_Desc, "b", ""},
        {Get_Segment_Desc, "Z", ""},             {Get_Segment_Desc, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(QString::fromUtf8(c.arg)), QString::fromUtf8(c.expected)) << c.arg;
}

TEST_F(Segments, AGLCodesLockWinsOverTheTeamsSegment) {
    AddGL(QStringLiteral("4001"), QStringLiteral("A"));
    // With a null lock the answer comes from the team's SM_REF.
    AddGL(QStringLiteral("4002"), QVariant());
    AddLookup(10, QStringLiteral("EQ"), QStringLiteral("B"));
    // If the record type were ignored, 4002 with LOC would give "C" instead of an empty text.
    AddLookup(6, QStringLiteral("LOC"), QStringLiteral("C"));  // a location, not a team
    AddLookup(10, QStringLiteral("NOREF"), QString());

    struct Case {
        const char* gl;
        const char* team;
        const char* expected;
    };
    const Case cases[] = {
        {"4001", "EQ", "A"},   {"4001", "", "A"},     {"4001", "ZZ", "A"},  // locked: the team does not matter
        {"4002", "EQ", "B"},   {"4002", "eq", "B"},   {"4002", "Eq", "B"},  // team matched without regard to case
        {"4002", "LOC", ""},   {"4002", "ZZ", ""},    {"4002", "", ""},    {"4002", "NOREF", ""},
        {"9999", "EQ", ""},    {"", "EQ", ""},  // no such GL code
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_GL_Activity(QString::fromUtf8(c.gl), QString::fromUtf8(c.team)), QString::fromUtf8(c.expected))
            << c.gl << " / " << c.team;
}

// The match respects case and leading blanks; whatever is not an exact code falls to "Un-Grouped".
TEST(IncomeGroups, NamesComeFromTheExactCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"OPR", "Operating Income"}, {"INT", "Interest Income"}, {"EXP", "Other Expense"},
        {"INC", "Other Income"},     {"opr", "Un-Grouped"},      {" OPR", "Un-Grouped"},
        {"", "Un-Grouped"},          {"XYZ", "Un-Grouped"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(Get_Income_Group_Name(QString::fromUtf8(code)), QString::fromUtf8(name)) << code;
}

} // namespace
