// The one exact reckoning: amounts worked out from figures are rounded once,
// on the exact product, at and just under a half paisa; stored figures are
// read back exactly as both databases keep them.
#include "platform/db/DbError.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Routine_Registry.h"
#include "platform/db/Typed_Kind.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <limits>

using orv::money::Figure;
using orv::money::Reckoning;
using orv::money::Rounding;

namespace {

Figure F(const char* text) { return orv::money::ParseFigure(QString::fromLatin1(text)).value(); }

TEST(Reckon, ProductsAtAndJustUnderAHalfPaisaRoundOnce) {
    struct Case {
        const char* a;
        const char* b;
        qint64 paise;
    };
    const Case cases[] = {
        {"51863.41", "79662.8695", 413158806265},    // 4131588062.654995
        {"83275.361", "29011.0457", 241590530365},   // 2415905303.6549977
        {"21559.549", "58864.8581", 126909979258},   // 1269099792.5849969
        {"0.005", "1", 1},                           // exactly half a paisa
        {"0.0049999", "1", 0},
        {"-0.005", "1", -1},
        {"1.005", "1", 101},                         // 1.005 as a double is under it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reckoning(F(c.a)).Times(F(c.b)).Paise(), c.paise) << c.a << " x " << c.b;
        EXPECT_EQ(orv::money::ProductPaise(F(c.a), F(c.b)), c.paise) << c.a << " x " << c.b;
    }
}

TEST(Reckon, PercentagesAndProRataSharesRoundOnceByTheirRule) {
    // 12,345,670.00 at 13.45 % is 1,660,492.615 exactly.
    EXPECT_EQ(orv::money::Percent_Of_Paise(1234567000, F("13.45")), 166049262);
    EXPECT_EQ(orv::money::Percent_Of_Paise(765433000, F("13.45")), 102950739);  // ...507.385
    EXPECT_EQ(orv::money::Percent_Of_Paise(1234567000, F("13.45"), Rounding::Half_Even), 166049262);
    EXPECT_EQ(orv::money::Percent_Of_Paise(765433000, F("13.45"), Rounding::Half_Even), 102950738);
    EXPECT_EQ(orv::money::Percent_Of_Paise(765433000, F("13.45"), Rounding::Toward_Zero), 102950738);
    EXPECT_EQ(orv::money::Percent_Of_Paise(765433001, F("13.45"), Rounding::Up), 102950739);
    // A year's charge for 181 of 365 days, the fraction kept exact.
    EXPECT_EQ(Reckoning(1234567000).Percent(F("13.45")).Times(181).Over(365).Paise(), 82342237);  // 823422.3652...
    EXPECT_EQ(Reckoning(100).Over(3).Times(3).Paise(), 100);
    // A sum of exact fractions is still rounded once: 1/3 + 1/6 of a paisa
    // is a half, and 1,000.00 x 13.45 % less 0.005 is 134.495 exactly.
    EXPECT_EQ(Reckoning(1).Over(3).Plus(Reckoning(1).Over(6)).Paise(), 1);
    EXPECT_EQ(Reckoning(100000).Percent(F("13.45")).Plus(Reckoning(F("-0.005"))).Paise(), 13450);
    EXPECT_EQ(Reckoning(100000).Percent(F("13.45")).Plus(Reckoning(F("-0.0051"))).Paise(), 13449);
    EXPECT_FALSE(Reckoning(1).Plus(Reckoning(1).Over(0)).Paise());
    // To the whole rupee: 134.5 to the even 134 or away to 135, 403.5 to 404.
    EXPECT_EQ(Reckoning(100000).Percent(F("13.45")).Rupee_Paise(Rounding::Half_Even), 13400);
    EXPECT_EQ(Reckoning(100000).Percent(F("13.45")).Rupee_Paise(), 13500);
    EXPECT_EQ(Reckoning(99999).Percent(F("13.45")).Rupee_Paise(), 13400);  // 134.4986...
    EXPECT_EQ(Reckoning(300000).Percent(F("13.45")).Rupee_Paise(Rounding::Half_Even), 40400);
    EXPECT_FALSE(Reckoning(orv::money::kMaxPaise).Times(2).Rupee_Paise());
    // A zero divisor, or an amount past the columns, gives nothing.
    EXPECT_FALSE(Reckoning(100).Over(0).Paise());
    EXPECT_FALSE(Reckoning(F("99999999999999")).Times(F("1000")).Paise());
    EXPECT_EQ(Reckoning(F("99999999999999")).Times(F("1000")).Paise(Rounding::Half_Away, orv::money::kMaxBookPaise),
              std::nullopt);
    // A rate as amount over quantity, to four decimals.
    const auto rate = Reckoning(100).Over(F("3")).As_Figure(4);
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->digits, 3333);
    EXPECT_EQ(rate->scale, 4);
    EXPECT_EQ(orv::money::Mul_Div_Paise(5, 1, 2), 3);
    EXPECT_EQ(orv::money::Mul_Div_Paise(5, 1, 2, Rounding::Half_Even), 2);
    EXPECT_EQ(orv::money::Mul_Div_Paise(-5, 1, 2), -3);
}

TEST(Reckon, FiguresAddAndCompareExactlyAcrossScales) {
    const auto sum = orv::money::Figure_Plus(F("51863.41"), F("0.0001"));
    ASSERT_TRUE(sum);
    EXPECT_EQ(orv::typed::Figure_Text(*sum), QStringLiteral("51863.4101"));
    const auto diff = orv::money::Figure_Minus(F("10"), F("10.0001"));
    ASSERT_TRUE(diff);
    EXPECT_EQ(orv::typed::Figure_Text(*diff), QStringLiteral("-0.0001"));
    EXPECT_EQ(orv::money::Figure_Compare(F("1.10"), F("1.1")), 0);
    EXPECT_LT(orv::money::Figure_Compare(F("0.9999"), F("1")), 0);
    EXPECT_FALSE(orv::money::Figure_Plus(Figure{std::numeric_limits<qint64>::max(), 0}, F("1")));
    // Shown without trailing zeros, exactly as kept.
    EXPECT_EQ(orv::money::Plain_Text(F("13.4500")), QStringLiteral("13.45"));
    EXPECT_EQ(orv::money::Plain_Text(F("10.0000")), QStringLiteral("10"));
    EXPECT_EQ(orv::money::Plain_Text(F("-0.0000")), QStringLiteral("0"));
    EXPECT_EQ(orv::money::Plain_Text(F("-0.125")), QStringLiteral("-0.125"));
}

// A figure in units of 10^-n: finer decimals rounded half away from zero,
// and one whose units pass 64 bits refused, never capped at the widest.
TEST(Reckon, AFigureInUnitsIsExactOrRefused) {
    const qint64 widest = std::numeric_limits<qint64>::max();
    EXPECT_EQ(F("12.34567").Units(4), 123457);
    EXPECT_EQ(F("-12.34565").Units(4), -123457);
    EXPECT_EQ(F("7").Units(4), 70000);
    EXPECT_EQ((Figure{widest, 4}).Units(4), widest);
    EXPECT_EQ((Figure{std::numeric_limits<qint64>::min(), 0}).Units(0), std::numeric_limits<qint64>::min());
    for (const Figure f : {Figure{widest, 0}, Figure{-widest, 0}, Figure{922337203685477581LL, 0}})
        EXPECT_THROW(f.Units(1), orv::db::Refusal) << f.digits;
    try {
        (void)Figure{100000000000000000LL, 0}.Units(4);
        ADD_FAILURE() << "capped";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("The figure 100000000000000000 is too wide to be kept to 4 decimals"));
    }
}

TEST(Reckon, ASumOfProductsIsRoundedOnce) {
    // Each product is a paisa and a half under half; rounded each they
    // would give 0.00 + 0.00, the sum is exactly 0.009 and so 0.01.
    Reckoning sum(Figure{0});
    sum.Plus(Reckoning(F("0.3")).Times(F("0.015"))).Plus(Reckoning(F("0.3")).Times(F("0.015")));
    EXPECT_EQ(sum.Paise(), 1);
    // 4131588062.654995 + 2415905303.6549977 is 6547493366.3099927: .31,
    // where the products rounded first give .65 + .65 = .30.
    Reckoning value = Reckoning(F("51863.41")).Times(F("79662.8695"));
    value.Plus(Reckoning(F("83275.361")).Times(F("29011.0457")));
    EXPECT_EQ(value.Paise(), 654749336631LL);
    // a paise amount and a figure add on their own denominators
    EXPECT_EQ(Reckoning(qint64{5}).Plus(Reckoning(F("0.005"))).Paise(), 6);
    EXPECT_EQ(Reckoning(qint64{5}).Plus(Reckoning(F("-0.105"))).Paise(), -6);  // -0.055: half away
    Reckoning failed = Reckoning(qint64{1}).Over(qint64{0});
    EXPECT_FALSE(Reckoning(qint64{1}).Plus(failed).Paise());
}

TEST(Reckon, ASumOfProductsIsRoundedOnceNotOnceAPart) {
    // Each part alone is just under or at half a paisa; their sum is rounded once.
    Reckoning sum(F("51863.41"));
    sum.Times(F("79662.8695")).Plus(Reckoning(F("0.0001")).Times(F("0.05")));  // ...654995 + 0.000005
    EXPECT_EQ(sum.Paise(), 413158806266);
    Reckoning halves(F("0.004"));
    halves.Plus(Reckoning(F("0.001")));
    EXPECT_EQ(halves.Paise(), 1);  // 0.4 + 0.1 paisa, never 0 + 0
    Reckoning third(100);
    third.Over(3).Plus(Reckoning(200).Over(3));
    EXPECT_EQ(third.Paise(Rounding::Toward_Zero), 100);
    EXPECT_FALSE(Reckoning(100).Over(0).Plus(Reckoning(1)).Paise());
    EXPECT_EQ(Reckoning(100).Plus(Reckoning(-100)).Sign(), 0);
}

class StoredFigures : public orv::test::DbTest {};

TEST_F(StoredFigures, ADecimalColumnIsReadBackAsTheFigureStored) {
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_fig (id INTEGER PRIMARY KEY, q NUMERIC(18,4), r NUMERIC(24,6))"));
    const char* figures[] = {"51863.41", "0.0001", "99999999999.9999", "99999999999999.9", "79662.8695", "0", "12"};
    int id = 0;
    for (const char* f : figures) {
        conn().Execute(QStringLiteral("INSERT INTO orv_test_fig (id, q, r) VALUES (?, ?, ?)"),
                       {++id, QString::fromLatin1(f), QString::fromLatin1(f)});
    }
    conn().Execute(QStringLiteral("INSERT INTO orv_test_fig (id) VALUES (?)"), {++id});
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT q, r FROM orv_test_fig ORDER BY id"));
    for (const char* f : figures) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(orv::money::Figure_Compare(rs["q"].Figure(), F(f)), 0) << f << " read " << rs["q"].Str().toStdString();
        EXPECT_EQ(orv::money::Figure_Compare(rs["r"].Figure(), F(f)), 0) << f;
        rs.MoveNext();
    }
    EXPECT_EQ(rs["q"].Figure().digits, 0);  // NULL
    int seen = 0;
    orv::db::For_Each_Row(conn(), QStringLiteral("SELECT q FROM orv_test_fig WHERE id = 1"), {},
                          [&](const orv::db::Row_Values& row) {
                              EXPECT_EQ(orv::money::Figure_Compare(row["q"].Figure(), F("51863.41")), 0);
                              ++seen;
                          });
    EXPECT_EQ(seen, 1);
}

TEST(Reckon, ARoutineReadsAFigureParameterOnlyAsAnIntegerOrADecimalText) {
    const QString routine = QStringLiteral("Test.Figure");
    std::vector<orv::db::ProcParam> params(3);
    params[0].Value = QStringLiteral("13.45");
    params[1].Value = 5;
    params[2].Value = 13.45;
    EXPECT_EQ(orv::typed::Figure_Text(orv::db::Param_Figure(routine, params, 0)), QStringLiteral("13.45"));
    EXPECT_EQ(orv::db::Param_Figure(routine, params, 1).digits, 5);
    EXPECT_THROW(orv::db::Param_Figure(routine, params, 2), orv::db::DbError);
}

} // namespace
