#include "tax/core/Tax_Amounts.h"

#include <gtest/gtest.h>

namespace {

// A figure as a box's kind hands it over (an empty box: 0).
orv::money::Figure F(const char* text) { return *orv::money::ParseFigureOrZero(QString::fromLatin1(text)); }

struct Amount_Case {
    const char* type;
    const char* rate;
    const char* taxable;
    const char* shown;
};

// Whole units for G, W, D and I, two decimals otherwise; halves to even.
TEST(TaxAmounts, AmountByTypeRoundsHalvesToTheEvenDigit) {
    const Amount_Case cases[] = {
        {"D", "10", "25", "2.00"},       {"D", "10", "35", "4.00"},      {"G", "10", "1234", "123.00"},
        {"S", "12.24", "1234.56", "151.11"}, {"W", "10", "15", "2.00"},  {"I", "10", "45", "4.00"},
        {"S", "10", "0.25", "0.02"},     {"S", "10", "0.35", "0.04"},    {"d", "10", "25", "2.50"},
        {"D", "", "25", "0.00"},         {"D", "10", "-25", "-2.00"},
        // Large figures keep their fraction, and a half stays an exact half
        // at any size; rates carry up to four decimals.
        {"S", "12.36", "123190.17", "15226.31"}, {"S", "18", "1117103.86", "201078.69"},
        {"S", "12.36", "1,23,190.17", "15226.31"}, {"S", "10", "5000000.05", "500000.00"},
        {"S", "10", "5000000.15", "500000.02"},  {"S", "10", "-5000000.15", "-500000.02"},
        {"D", "10", "50000005", "5000000.00"},   {"D", "10", "50000015", "5000002.00"},
        {"S", "12.3456", "1000000", "123456.00"}, {"S", "0.0005", "1000", "0.00"},
        {"S", "0.0015", "1000", "0.02"},         {"S", "18", "9999999999999.99", "1800000000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tax_Figure_Text(Tax_Amount(QString::fromLatin1(c.type), F(c.rate), F(c.taxable))),
                  QString::fromLatin1(c.shown))
            << c.type << " " << c.rate << " x " << c.taxable;
}

TEST(TaxAmounts, ATypedAmountGivesTheRateOnlyOverATaxableAmount) {
    double rate = -1;
    ASSERT_TRUE(Tax_Rate_For_Amount(F("250"), F("2000"), &rate));
    EXPECT_EQ(Tax_Figure_Text(rate), QStringLiteral("12.50"));
    ASSERT_TRUE(Tax_Rate_For_Amount(F("1"), F("3"), &rate));
    EXPECT_EQ(Tax_Figure_Text(rate), QStringLiteral("33.33"));
    // 0.125 % and 0.135 %: exact halves, to the even hundredth.
    ASSERT_TRUE(Tax_Rate_For_Amount(F("1.25"), F("1000"), &rate));
    EXPECT_EQ(Tax_Figure_Text(rate), QStringLiteral("0.12"));
    ASSERT_TRUE(Tax_Rate_For_Amount(F("1.35"), F("1000"), &rate));
    EXPECT_EQ(Tax_Figure_Text(rate), QStringLiteral("0.14"));
    ASSERT_TRUE(Tax_Rate_For_Amount(F("15226.31"), F("123190.17"), &rate));
    EXPECT_EQ(Tax_Figure_Text(rate), QStringLiteral("12.36"));
    rate = -1;
    EXPECT_FALSE(Tax_Rate_For_Amount(F("250"), F("0"), &rate));
    EXPECT_EQ(rate, -1);
    EXPECT_TRUE(Tax_Amount_Typed(QStringLiteral("I")));
    EXPECT_TRUE(Tax_Amount_Typed(QStringLiteral("S")));
    EXPECT_FALSE(Tax_Amount_Typed(QStringLiteral("D")));
}

} // namespace
