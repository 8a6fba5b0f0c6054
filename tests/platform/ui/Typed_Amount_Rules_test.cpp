// The rules that read a number out of a typed text, side by side on the same
// texts: what each answers is what the forms that use it show and save.
//   ParsePaise            the whole text is an amount (commas only where
//                         they group whole digits, Indian or international;
//                         at most two decimals), else nothing;
//   ParseFigure           the whole text is a plain number (a rate, shares,
//                         a percentage: commas as ParsePaise, any decimals),
//                         else nothing;
//   LeadingPaise          the plain leading number, in paise (a third
//                         decimal rounds, later ones are dropped);
//   Leading_Plain_Number  the plain leading number (sign, digits, one point);
//   Leading_Number        the grid's leading number: grouping commas and an
//                         exponent are read as well; a comma that groups
//                         nothing ends it.
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
#include "platform/ui/Grid_Format.h"

#include <QString>
#include <gtest/gtest.h>

#include <optional>

namespace {

using orv::money::LeadingPaise;
using orv::money::ParseFigure;
using orv::money::ParsePaise;
using orv::ui::grid::Leading_Number;
using orv::ui::grid::Leading_Plain_Number;

struct Case {
    const char* text;
    std::optional<qint64> parse;  // ParsePaise
    std::optional<double> figure; // ParseFigure
    std::optional<qint64> leading;  // LeadingPaise
    double plain;                 // Leading_Plain_Number
    double grid;                  // Leading_Number
};

constexpr std::nullopt_t none = std::nullopt;

const Case kCases[] = {
    {"12.345", none, 12.345, 1235, 12.345, 12.345},
    {"1,234.50", 123450, 1234.5, 100, 1, 1234.5},
    {"1,2", none, none, 100, 1, 1},
    {"1,,2", none, none, 100, 1, 1},
    {"5,00", none, none, 500, 5, 5},
    {",,7", none, none, 0, 0, 0},
    // A first group led by a 0 groups nothing: a decimal comma from habit.
    {"0,500", none, none, 0, 0, 0},
    {"00,000", none, none, 0, 0, 0},
    {"1,00,000.50", 10000050, 100000.5, 100, 1, 100000.5},
    {"100,000.50", 10000050, 100000.5, 10000, 100, 100000.5},
    {"-12,34,567", -123456700, -1234567, -1200, -12, -1234567},
    {"1,234,567", 123456700, 1234567, 100, 1, 1234567},
    {"123,45,678", none, none, 12300, 123, 123},
    {"1,000.5,0", none, none, 100, 1, 1000.5},
    {"1,000,", none, none, 100, 1, 1000},
    {"1,0000", none, none, 100, 1, 1},
    {"12abc", none, none, 1200, 12, 12},
    {"12.5 kg", none, none, 1250, 12.5, 12.5},
    {" 5", 500, 5, 500, 5, 5},
    {" 7 ", 700, 7, 700, 7, 7},
    {"-3", -300, -3, -300, -3, -3},
    {"+7", 700, 7, 700, 7, 7},
    {"00123", 12300, 123, 12300, 123, 123},
    {"+5.", 500, 5, 500, 5, 5},
    {"- 5", none, none, 0, 0, 0},
    {"--1", none, none, 0, 0, 0},
    {"", none, none, 0, 0, 0},
    {"   ", none, none, 0, 0, 0},
    {"abc", none, none, 0, 0, 0},
    {"1e3", none, none, 100, 1, 1000},
    {"2.5E-1", none, none, 250, 2.5, 0.25},
    {".5", 50, 0.5, 50, 0.5, 0.5},
    {"5.", 500, 5, 500, 5, 5},
    {"0.005", none, 0.005, 1, 0.005, 0.005},
    {"12.3456", none, 12.3456, 1235, 12.3456, 12.3456},
    {"1.2.3", none, none, 120, 1.2, 1.2},
    {"1 000", none, none, 100, 1, 1},
    {"9999999999999.99", 999999999999999LL, 9999999999999.99, 999999999999999LL, 9999999999999.99, 9999999999999.99},
    {"10000000000000", none, 1e13, none, 1e13, 1e13},
    // Figures that once fed an amount by their leading digits.
    {"2x5", none, none, 200, 2, 2},
    {"2.5e1", none, none, 250, 2.5, 25},
};

TEST(TypedAmountRules, EachRuleOnTheSameTexts) {
    for (const Case& c : kCases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(ParsePaise(t), c.parse) << "ParsePaise \"" << c.text << '"';
        const auto figure = ParseFigure(t);
        EXPECT_EQ(figure.has_value(), c.figure.has_value()) << "ParseFigure \"" << c.text << '"';
        if (figure && c.figure) { EXPECT_DOUBLE_EQ(figure->Value(), *c.figure) << "ParseFigure \"" << c.text << '"'; }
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

// An amount worked out from two typed figures is their exact product,
// rounded once to the paisa (half away from zero); a figure that is no plain
// number, or a product wider than the amount columns, gives nothing.
TEST(TypedAmountRules, TypedProductIsExactOrNothing) {
    const struct {
        const char* a;
        const char* b;
        std::optional<qint64> paise;
    } cases[] = {
        {"100", "2.5", 25000},
        {"1,000", "12.3456", 1234560},
        {"3", "33.333", 10000},                       // 99.999
        {"0.005", "1", 1},                            // a half rounds away from zero
        {"-0.005", "1", -1},
        {"0.004", "1", 0},
        {"9999999999.99", "1.5", 1499999999999LL},    // 14,999,999,999.985
        {"1", "9999999999999.99", 999999999999999LL}, // the widest amount
        {"1", "9999999999999.995", none},             // rounds past it
        {"10", "99999999999999", none},
        {"", "5", 0},                                 // an empty cell is 0
        {"2x5", "100", none},
        {"2.5e1", "100", none},
        {"1e9", "10", none},
        {"5", "1e3", none},
        {"5,00", "100", none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::money::TypedProductPaise(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.paise)
            << c.a << " x " << c.b;
}

} // namespace
