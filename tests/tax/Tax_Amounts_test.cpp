#include "tax/core/Tax_Amounts.h"

#include "platform/db/Money.h"
#include "platform/db/Typed_Kind.h"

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
        // 13.45 is no double: an exact half paisa (1,660,492.615) goes to the
        // even paisa, one just under it down; a half unit likewise.
        {"S", "13.45", "12345670.00", "1660492.62"}, {"S", "13.45", "12345669.99", "1660492.61"},
        {"S", "13.45", "-12345670.00", "-1660492.62"}, {"S", "13.45", "12345670.20", "1660492.64"},
        {"D", "13.45", "12345670", "1660493.00"},  {"D", "10", "34.99", "3.00"}, {"D", "10", "24.99", "2.00"},
        {"D", "0.05", "5000", "2.00"},             {"D", "0.07", "5000", "4.00"},
    };
    for (const auto& c : cases) {
        const std::optional<qint64> tax = Tax_Amount(QString::fromLatin1(c.type), F(c.rate), F(c.taxable));
        ASSERT_TRUE(tax) << c.type << " " << c.rate << " x " << c.taxable;
        EXPECT_EQ(orv::money::PaiseText(*tax), QString::fromLatin1(c.shown)) << c.type << " " << c.rate << " x " << c.taxable;
    }
    // A tax wider than an amount column is nothing, not a rounded guess.
    EXPECT_FALSE(Tax_Amount(QStringLiteral("S"), F("9999"), F("9999999999999.99")));
    EXPECT_FALSE(Tax_Amount(QStringLiteral("D"), F("9999"), F("9999999999999.99")));
}

TEST(TaxAmounts, ATypedAmountGivesTheRateOnlyOverATaxableAmount) {
    const auto rate = [](const char* amount, const char* taxable) {
        const std::optional<orv::money::Figure> r = Tax_Rate_For_Amount(F(amount), F(taxable));
        return r ? orv::typed::Figure_Text(*r) : QStringLiteral("none");
    };
    EXPECT_EQ(rate("250", "2000"), QStringLiteral("12.50"));
    EXPECT_EQ(rate("1", "3"), QStringLiteral("33.33"));
    // 0.125 % and 0.135 %: exact halves, to the even hundredth; just under
    // a half, down.
    EXPECT_EQ(rate("1.25", "1000"), QStringLiteral("0.12"));
    EXPECT_EQ(rate("1.35", "1000"), QStringLiteral("0.14"));
    EXPECT_EQ(rate("1.34", "1000"), QStringLiteral("0.13"));
    EXPECT_EQ(rate("15226.31", "123190.17"), QStringLiteral("12.36"));
    EXPECT_EQ(rate("250", "0"), QStringLiteral("none"));
    EXPECT_TRUE(Tax_Amount_Typed(QStringLiteral("I")));
    EXPECT_TRUE(Tax_Amount_Typed(QStringLiteral("S")));
    EXPECT_FALSE(Tax_Amount_Typed(QStringLiteral("D")));
}

} // namespace
