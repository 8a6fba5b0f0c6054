// The rules that read a number out of a typed text, side by side on the same
// texts: what each answers is what the forms that use it show and save.
//   ParsePaise            the whole text is an amount (commas only where
//                         they group whole digits, Indian or international;
//                         at most two decimals), else nothing;
//   LeadingPaise          the plain leading number, in paise (a third
//                         decimal rounds, later ones are dropped);
//   Leading_Plain_Number  the plain leading number (sign, digits, one point);
//   Leading_Number        the grid's leading number: grouping commas and an
//                         exponent are read as well; a comma that groups
//                         nothing ends it.
#include "platform/db/Money.h"
#include "platform/ui/Grid_Format.h"

#include <QString>
#include <gtest/gtest.h>

#include <optional>

namespace {

using orv::money::LeadingPaise;
using orv::money::ParsePaise;
using orv::ui::grid::Leading_Number;
using orv::ui::grid::Leading_Plain_Number;

struct Case {
    const char* text;
    std::optional<qint64> parse;  // ParsePaise
    std::optional<qint64> leading;  // LeadingPaise
    double plain;                 // Leading_Plain_Number
    double grid;                  // Leading_Number
};

constexpr std::nullopt_t none = std::nullopt;

const Case kCases[] = {
    {"12.345", none, 1235, 12.345, 12.345},
    {"1,234.50", 123450, 100, 1, 1234.5},
    {"1,2", none, 100, 1, 1},
    {"1,,2", none, 100, 1, 1},
    {"5,00", none, 500, 5, 5},
    {",,7", none, 0, 0, 0},
    {"1,00,000.50", 10000050, 100, 1, 100000.5},
    {"100,000.50", 10000050, 10000, 100, 100000.5},
    {"-12,34,567", -123456700, -1200, -12, -1234567},
    {"1,234,567", 123456700, 100, 1, 1234567},
    {"123,45,678", none, 12300, 123, 123},
    {"1,000.5,0", none, 100, 1, 1000.5},
    {"1,000,", none, 100, 1, 1000},
    {"1,0000", none, 100, 1, 1},
    {"12abc", none, 1200, 12, 12},
    {"12.5 kg", none, 1250, 12.5, 12.5},
    {" 5", 500, 500, 5, 5},
    {" 7 ", 700, 700, 7, 7},
    {"-3", -300, -300, -3, -3},
    {"+7", 700, 700, 7, 7},
    {"00123", 12300, 12300, 123, 123},
    {"+5.", 500, 500, 5, 5},
    {"- 5", none, 0, 0, 0},
    {"--1", none, 0, 0, 0},
    {"", none, 0, 0, 0},
    {"   ", none, 0, 0, 0},
    {"abc", none, 0, 0, 0},
    {"1e3", none, 100, 1, 1000},
    {"2.5E-1", none, 250, 2.5, 0.25},
    {".5", 50, 50, 0.5, 0.5},
    {"5.", 500, 500, 5, 5},
    {"0.005", none, 1, 0.005, 0.005},
    {"12.3456", none, 1235, 12.3456, 12.3456},
    {"1.2.3", none, 120, 1.2, 1.2},
    {"1 000", none, 100, 1, 1},
    {"9999999999999.99", 999999999999999LL, 999999999999999LL, 9999999999999.99, 9999999999999.99},
    {"10000000000000", none, none, 1e13, 1e13},
};

TEST(TypedAmountRules, EachRuleOnTheSameTexts) {
    for (const Case& c : kCases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(ParsePaise(t), c.parse) << "ParsePaise \"" << c.text << '"';
        EXPECT_EQ(LeadingPaise(t), c.leading) << "LeadingPaise \"" << c.text << '"';
        EXPECT_DOUBLE_EQ(Leading_Plain_Number(t), c.plain) << "Leading_Plain_Number \"" << c.text << '"';
        EXPECT_DOUBLE_EQ(Leading_Number(t), c.grid) << "Leading_Number \"" << c.text << '"';
    }
}

// LeadingPaise and Leading_Plain_Number are one rule in two units: for every
// text an amount column holds, the paise are the plain number rounded half
// away from zero.
TEST(TypedAmountRules, LeadingPaiseIsThePlainNumberInPaise) {
    for (const Case& c : kCases) {
        const QString t = QString::fromLatin1(c.text);
        const std::optional<qint64> paise = LeadingPaise(t);
        if (!paise) continue;  // wider than the amount columns
        EXPECT_EQ(*paise, orv::money::ToPaise(Leading_Plain_Number(t))) << c.text;
    }
}

// Where the two leading rules part: a thousands separator and an exponent.
// The grid reads them; the plain rule (the line grid's figures, the
// worksheets' boxes) stops before them, as the forms always have.
TEST(TypedAmountRules, TheGridRuleAloneReadsSeparatorsAndExponents) {
    for (const Case& c : kCases) {
        const QString t = QString::fromLatin1(c.text);
        const bool separatorOrExponent = t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('e'), Qt::CaseInsensitive);
        if (separatorOrExponent) continue;
        EXPECT_DOUBLE_EQ(Leading_Number(t), Leading_Plain_Number(t)) << c.text;
    }
}

// The rules that read the whole text agree on commas: what one takes as
// grouping the other takes, and neither reads a stray comma.
TEST(TypedAmountRules, TheWholeTextRulesTakeTheSameCommas) {
    for (const Case& c : kCases) {
        const QString t = QString::fromLatin1(c.text);
        if (!t.contains(QLatin1Char(','))) continue;
        EXPECT_EQ(orv::ui::grid::Parse_Number(t), ParsePaise(t).has_value()) << c.text;
    }
}

} // namespace
