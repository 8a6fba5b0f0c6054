// Brokerage slabs without their window: checks, the worked-out brokerage,
// and the party's list replaced whole.
#include "payroll/core/Brokerage_Slabs.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

using namespace orv::slabs;

namespace {

// A row as the grid hands it over: its texts, and its figures as the
// columns' kinds read them (an empty cell 0).
orv::money::Figure F(const char* text) { return *orv::money::ParseFigureOrZero(QString::fromLatin1(text)); }
// Money goes to the checks in whole paise, so P("1.5") is 150. The text must parse and be exact to
// the paisa, since both results are dereferenced unchecked.
qint64 P(const char* text) { return *F(text).Exact_Paise(); }

// The defaults make a complete row, so a case names only the value it leaves out or changes.
Slab_Row Row(const char* buySale, const char* slr, const char* from, const char* to = "100", const char* pct = "1",
             const char* max = "5") {
    // The values follow the member order of Slab_Row: six texts, then the figures of the last
    // four. An empty text has the figure 0, so a missing value can be told from a typed 0 only by
    // its text.
    return {QString::fromLatin1(buySale), QString::fromLatin1(slr), QString::fromLatin1(from), QString::fromLatin1(to),
            QString::fromLatin1(pct), QString::fromLatin1(max), P(from), P(to), F(pct), P(max)};
}

TEST(BrokerageSlabChecks, FirstMissingValueThenFirstDuplicate) {
    // With set 3 an empty SLR choice is reported, with set 1 it is not. When percent is false, an
    // empty percentage passes and the maximum is what gets asked for.
    struct Case {
        std::vector<Slab_Row> rows;
        int set;
        bool percent;
        QStringList messages;
    };
    // The two kinds of message count differently: a missing value in the first slab is reported as
    // Row 2, while the duplicate message calls that slab Row 1. In the case with both, the second
    // slab is "Row 3" and the duplicates are the first and third slabs.
    const std::vector<Case> cases = {
        {{Row("Buy", "SLR", "1"), Row("Sale", "SLR", "1"), Row("Buy", "Non-SLR", "1")}, 3, true, {}},
        // overlapping ranges are not checked
        {{Row("Buy", "SLR", "1", "100"), Row("Buy", "SLR", "50", "150")}, 3, true, {}},
        {{Row("Buy", "", "1")}, 3, true, {"Select SLR/Non-SLR for Row 2"}},
        {{Row("Buy", "", "1")}, 1, true, {}},
        {{Row("Buy", "SLR", "1"), Row("Buy", "SLR", "")}, 3, true, {"Select From Value for Row 3"}},
        {{Row("Buy", "SLR", "1", "")}, 3, true, {"Select To Value for Row 2"}},
        {{Row("Buy", "SLR", "1", "100", "")}, 3, true, {"Select Brokerage % for Row 2"}},
        {{Row("Buy", "SLR", "1", "100", "", "")}, 3, false, {"Select Max Brokerage for Row 2"}},
        // a missing value and a duplicate are both reported
        {{Row("Buy", "SLR", "1"), Row("Sale", "SLR", "1", ""), Row("Buy", "SLR", "1")}, 3, true,
         {"Select To Value for Row 3", "Duplicate Entry Found Row = 1 and Row = 3"}},
        // From compares as text
        {{Row("Buy", "SLR", "1"), Row("Buy", "SLR", "1.00")}, 3, true, {}},
        {{Row("Buy", "SLR", "1", "1,00,000", "1", "1,000")}, 3, true, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Validate_Slabs(cases[i].rows, cases[i].set, cases[i].percent), cases[i].messages) << "case " << i;
}

TEST(BrokerageSlabChecks, MaxBrokerageRoundsHalvesToEven) {
    // 5,00,00,000 at 0.05% is 25,000. Trailing zeros are dropped from the text, as in 3.70368,
    // which rounds to 3.70 and shows as 3.7.
    EXPECT_EQ(Max_Brokerage_Text(P("50000000"), F("0.05")), "25000");
    EXPECT_EQ(Max_Brokerage_Text(P("0.5"), F("1")), "0");    // 0.005 -> 0.00
    EXPECT_EQ(Max_Brokerage_Text(P("1.5"), F("1")), "0.02"); // 0.015 -> 0.02
    EXPECT_EQ(Max_Brokerage_Text(P("1234.56"), F("0.3")), "3.7");
    // Cutting the percentage to 12.35 first would give 152.47.
    EXPECT_EQ(Max_Brokerage_Text(P("1234.56"), F("12.345678")), "152.41");  // the six decimals of the %
    // Multiplying these paise by a percentage scaled to six decimals gives about 10^23, past the
    // 9.2 x 10^18 a qint64 holds, so a plain 64-bit product would overflow.
    EXPECT_EQ(Max_Brokerage_Text(P("9999999999999.99"), F("100")), "9999999999999.99");
}

class BrokerageSlabStore : public orv::test::DbTest {};

TEST_F(BrokerageSlabStore, ASaveReplacesTheListOfThatTableOnly) {
    // Both tables start with a slab of the same party. The one in A must be gone after the save
    // and the one in B must still be there.
    conn().Execute(QStringLiteral("INSERT INTO ZB_BROKERAGE_REFUND_SLABS_A (SH_PARTYCODE, SH_BUY_SALE, SH_FROM_VALUE) VALUES ('S00001', 'B', 9)"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_BROKERAGE_REFUND_SLABS_B (SH_PARTYCODE, SH_BUY_SALE, SH_FROM_VALUE) VALUES ('S00001', 'B', 9)"));
    Save_Slabs(conn(), 1, QStringLiteral("S00001"),
               {Row("Buy", "", "1", "50000000", "", "1250.5"), Row("Sale", "SLR", "", "10")}, QStringLiteral("A"));
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_BROKERAGE_REFUND_SLABS_B"));
    EXPECT_EQ(rs[0].Int(), 1);
    const Stored_Slabs back = Load_Slabs(conn(), 1, QStringLiteral("S00001"));
    EXPECT_EQ(back.basis, "A");
    ASSERT_EQ(back.rows.size(), 2u);
    // The rows are told apart by their side, so the test does not depend on the order in which
    // they are loaded.
    const auto& first = back.rows[0].buySale == QLatin1String("Buy") ? back.rows[0] : back.rows[1];
    const auto& second = back.rows[0].buySale == QLatin1String("Buy") ? back.rows[1] : back.rows[0];
    // no SLR choice comes back as Non-SLR; empty numbers were written as 0
    EXPECT_EQ(first.slr, "Non-SLR");
    EXPECT_EQ(first.percent, "0");
    EXPECT_EQ(first.maxBrokerage, "1250.5");
    EXPECT_EQ(second.from, "0");
    // Read from the table itself, because the loaded "Non-SLR" hides that the missing choice is
    // stored as NULL.
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_BROKERAGE_REFUND_SLABS_A WHERE SH_SLR_FLG IS NULL AND SH_BASIS = 'A'"));
    EXPECT_EQ(rs[0].Int(), 1);
    EXPECT_THROW(Save_Slabs(conn(), 4, QStringLiteral("S00001"), {}, QStringLiteral("P")), std::exception);
}

} // namespace
