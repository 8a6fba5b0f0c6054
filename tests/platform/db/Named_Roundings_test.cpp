// The domains' rounded divisions all round through the one reckoning's named
// rules. Each table holds the figures the program gave before, at the halves
// and on both sides of zero, so that a rule put in the wrong place (a half to
// even where it went away from zero, a ceiling taken as away from zero on a
// negative) shows as a changed figure.
#include "documents/core/Form_A_Reduction.h"
#include "documents/core/Income_Reduction.h"
#include "equity/reports/Equity_PnL.h"
#include "expenses/core/Tel_Cost_Monitoring.h"
#include "expenses/core/Tel_History.h"
#include "mis/reports/Team_Grid_Kit.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "tax/core/Gst_Items.h"
#include "tax/core/STax_Split.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using orv::money::Mul_Div_Paise;
using orv::money::Rounding;

TEST(NamedRoundings, EachRuleAtHalvesAndOnBothSidesOfZero) {
    struct Case {
        qint64 a, b, c;
        Rounding rounding;
        qint64 want;
    };
    const Case cases[] = {
        {5, 1, 2, Rounding::Half_Away, 3},     {-5, 1, 2, Rounding::Half_Away, -3},  {5, 1, -2, Rounding::Half_Away, -3},
        {5, 1, 2, Rounding::Half_Even, 2},     {7, 1, 2, Rounding::Half_Even, 4},    {-5, 1, 2, Rounding::Half_Even, -2},
        {9, 1, 10, Rounding::Toward_Zero, 0},  {-9, 1, 10, Rounding::Toward_Zero, 0},
        {1, 1, 10, Rounding::Up, 1},           {-1, 1, 10, Rounding::Up, -1},
        {1, 1, 10, Rounding::Ceiling, 1},      {-9, 1, 10, Rounding::Ceiling, 0},    {-11, 1, 10, Rounding::Ceiling, -1},
        {20, 1, 10, Rounding::Ceiling, 2},     {-20, 1, 10, Rounding::Ceiling, -2},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Mul_Div_Paise(k.a, k.b, k.c, k.rounding), k.want) << k.a << " x " << k.b << " / " << k.c;
    // A zero divisor, or a quotient past 64 bits, gives nothing, not 0 or a
    // wrapped figure.
    EXPECT_EQ(Mul_Div_Paise(5, 7, 0), std::nullopt);
    EXPECT_EQ(Mul_Div_Paise(std::numeric_limits<qint64>::max(), 2, 1), std::nullopt);
    EXPECT_EQ(Mul_Div_Paise(std::numeric_limits<qint64>::max(), 10000, 3), std::nullopt);
    EXPECT_EQ(Mul_Div_Paise(std::numeric_limits<qint64>::max(), 3, 3), std::numeric_limits<qint64>::max());
    EXPECT_EQ(orv::money::Quotient(1, 0, Rounding::Half_Even), std::nullopt);
}

TEST(NamedRoundings, AProductOfWideFiguresIsRoundedOnceWhateverItsDenominator) {
    // 9.223372036854775807 squared is 85.0705917302346158...: its exact
    // numerator scaled to paise is past 128 bits, yet the amount is small.
    const orv::money::Figure a{std::numeric_limits<qint64>::max(), 18}, b{std::numeric_limits<qint64>::max() - 1, 18};
    EXPECT_EQ(orv::money::ProductPaise(a, a), 8507);
    EXPECT_EQ(orv::money::Reckoning(a).Times(b).Paise(Rounding::Up), 8508);
    const auto figure = orv::money::Reckoning(a).Times(b).As_Figure(4);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->digits, 850706);
}

TEST(NamedRoundings, TheDomainsGiveTheFiguresTheyGaveBefore) {
    // The equity gains tax: to the rupee, a half to the even one.
    const std::pair<qint64, qint64> tax[] = {{500, 0},       {1500, 200},    {2500, 200},   {-500, 0},
                                             {-1500, -200},  {-2500, -200},  {2501, 300},   {-2499, -200}};
    for (const auto& [pl, want] : tax) EXPECT_EQ(orv::equity::Tax_Estimate(pl, 1000), want) << pl;
    EXPECT_EQ(orv::equity::Tax_Estimate(-300000, orv::equity::Stcg_Weighted_Average), -33700);

    // The inclusive split of a receipt: the base half to even, tax and cess
    // up toward plus infinity (a negative receipt's tax goes toward zero).
    struct Split {
        qint64 received, base, stax, cess, income;
    };
    const Split splits[] = {{55100, 500, 50, 1, 50000},       {-55100, -500, -50, -1, -50000},
                            {165300, 1500, 150, 3, 150000},   {-165300, -1500, -150, -3, -150000},
                            {12345, 112, 12, 1, 11045},       {-12345, -112, -11, 0, -11245}};
    const orv::tax::STax_Rates rates = orv::tax::STax_Rates_On(QDate(2005, 1, 1));
    for (const Split& k : splits) {
        const orv::tax::STax_Split s = orv::tax::Split_Inclusive(k.received, rates);
        EXPECT_EQ(QList<qint64>({s.base, s.stax, s.cess, s.incomePaise}), QList<qint64>({k.base, k.stax, k.cess, k.income}))
            << k.received;
    }
    EXPECT_EQ(orv::tax::Split_Inclusive(-16200, orv::tax::STax_Rates_On(QDate(2004, 1, 1))).stax, -12);

    // The reduction calculator, the same rules on the other side of zero.
    struct Reduction {
        qint64 amount;
        bool inclusive;
        const char* want;
    };
    const Reduction reductions[] = {{-12345, false, "-123.45/-12/0"},  {-1, false, "-0.01/0/0"},
                                    {-55100, true, "-500.00/-50/-1"},  {-12345, true, "-112.45/-11/0"},
                                    {165300, true, "1500.00/150/3"}};
    for (const Reduction& k : reductions) {
        const orv::reduction::Tax_Split s =
            orv::reduction::Calculate_Tax_Split(k.amount, QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("10.2"), k.inclusive);
        EXPECT_EQ(QStringList({s.income, s.stax, s.cess}).join('/'), QString::fromLatin1(k.want)) << k.amount;
    }

    // Form A's tax received at the deal's ratio: a half to the even paisa.
    const std::pair<qint64, qint64> formA[] = {{5, 0}, {15, 2}, {25, 2}, {-5, 0}, {-15, -2}};
    for (const auto& [received, want] : formA) EXPECT_EQ(orv::form_a::Work_Out(10000, 1000, 9000, received)->actStax, want);

    // A team's percentage: hundredths of a per cent, a half away from zero.
    const std::tuple<qint64, qint64, const char*> shares[] = {
        {1, 20000, "0.01"}, {3, 20000, "0.02"}, {-3, 20000, "-0.02"}, {1, -20000, "-0.01"}, {2, 3, "66.67"}, {-2, 3, "-66.67"},
        {123456789, 987654321, "12.50"}, {5, 0, "0.00"}};
    for (const auto& [part, whole, want] : shares) EXPECT_EQ(orv::mis::Percent_Text(part, whole), QString::fromLatin1(want));
    EXPECT_EQ(orv::mis::Percent_Text(std::numeric_limits<qint64>::max(), 1), QString());  // past 64 bits: empty

    // A GST product: a half away from zero at the store's millionths.
    const std::tuple<qint64, qint64, qint64, qint64> gst[] = {{1500000, 1, 1, 2},  {500000, 1, 1, 1},
                                                              {-500000, 1, 1, -1}, {-1500000, 1, 1, -2},
                                                              {-123456789, 18000000, 100, -22222222}};
    for (const auto& [a, b, d, want] : gst) EXPECT_EQ(orv::tax::Gst_Product(a, b, d), want) << a;
    EXPECT_EQ(orv::tax::Gst_Product(1, 1, 0), std::nullopt);

    // The telephone reports' changes, hundredths of a per cent, a half to even.
    const std::tuple<qint64, qint64, qint64> changes[] = {
        {100015, 100000, 2}, {99985, 100000, -2}, {100005, 100000, 0}, {99995, 100000, 0}, {100, 300, -6667}, {-100, 300, -13333}};
    for (const auto& [current, previous, want] : changes)
        EXPECT_EQ(orv::expenses::Change_Percent(current, previous), want) << current << " on " << previous;
    EXPECT_EQ(orv::expenses::Tel_Cost_Change(-100000, -300), 23333);
}

} // namespace
