// The arithmetic of the income reductions: the calculator's split of an
// amount into income, service tax and cess, the contra GL of an accrual line,
// and the Form A figures and journal lines.
#include "documents/core/Form_A_Reduction.h"
#include "documents/core/Income_Reduction.h"

#include "platform/db/Money.h"

#include <gtest/gtest.h>

namespace {

using namespace orv::reduction;

// Both sides of each change of rate are pinned: 14 May 2003 still gives 5/0/5 and the next day
// 8/0/8. The last set carries on for later dates. The third figure is the combined rate with cess
// charged on the tax: 10 + 2% of 10 = 10.2.
TEST(IncomeReduction, RateSetFollowsTheCalculationDate) {
    const std::pair<QDate, const char*> cases[] = {
        {QDate(2003, 5, 14), "5/0/5"}, {QDate(2003, 5, 15), "8/0/8"},    {QDate(2004, 9, 9), "8/0/8"},
        {QDate(2004, 9, 10), "10/2/10.2"}, {QDate(2012, 4, 1), "10/2/10.2"},
    };
    for (const auto& [date, want] : cases) {
        const Rate_Set r = Rate_Set_On(date);
        EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(r.stax).arg(r.cess).arg(r.code), QString::fromLatin1(want))
            << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(IncomeReduction, CalculatorSplitsExclusiveAndInclusiveAmounts) {
    // An inclusive amount is divided by 100 plus the combined rate. For 1102.50 that is 110250 /
    // 110.2 = 1000.45, taken as 1000 to work out tax 100 and cess 2; income is what remains,
    // 1000.50, so the three parts add back to the amount.
    struct Case {
        const char* amount;
        const char* stax;
        const char* cess;
        const char* set;
        bool inclusive;
        const char* want;  // income / service tax / cess
    };
    // On exclusive amounts cess is worked on the tax already rounded up: 1001 gives 100.1, so 101,
    // and 2% of 101 is 2.02, so 3.
    const Case cases[] = {
        {"1102", "10", "2", "10.2", true, "1000.00/100/2"},
        {"1000", "10", "2", "10.2", false, "1000/100/2"},
        {"1001", "10", "2", "10.2", false, "1001/101/3"},    // 100.1 and 2.02 rounded up
        {"1080", "8", "0", "8", true, "1000.00/80/0"},
        {"1102", "", "", "", true, "1102.00/0/0"},           // after Clear: no rate set
        {"1102.50", "10", "2", "10.2", true, "1000.50/100/2"},  // base 1000.45 to 1000
        {"0", "10", "2", "10.2", false, "0/0/0"},
    };
    for (const Case& c : cases) {
        const Tax_Split s = Calculate_Tax_Split(orv::money::ParsePaise(QString::fromLatin1(c.amount)).value(), QString::fromLatin1(c.stax),
                                                QString::fromLatin1(c.cess), QString::fromLatin1(c.set), c.inclusive);
        // The parts are compared as text, so decimals count: inclusive income reads 1000.00,
        // exclusive income 1000.
        EXPECT_EQ(QStringList({s.income, s.stax, s.cess}).join('/'), QString::fromLatin1(c.want)) << c.amount;
    }
}

TEST(IncomeReduction, ContraGlFollowsTheReceivable) {
    // Every field gets a different code, so a contra taken from the wrong field shows up.
    Reduction_Gls g;
    g.income = "4100";
    g.excessIncomeAdj = "4190";
    g.incomeRecv = "1200";
    g.staxRecv = "1210";
    g.staxPayable = "2310";
    g.cessRecv = "1220";
    g.cessPayable = "2320";
    g.cessRecvSec = "1230";
    g.cessSecPayable = "2330";
    EXPECT_EQ(Contra_Gl(g, "1200", false), "4100");
    EXPECT_EQ(Contra_Gl(g, "1200", true), "4190");
    // The flag changes the contra of the income receivable only; service tax keeps its payable
    // even with true.
    EXPECT_EQ(Contra_Gl(g, "1210", true), "2310");
    EXPECT_EQ(Contra_Gl(g, "1220", false), "2320");
    EXPECT_EQ(Contra_Gl(g, "1230", false), "2330");
    EXPECT_EQ(Contra_Gl(g, "1250", false), "");  // no counterpart in the type
    EXPECT_EQ(Contra_Gl(g, "", false), "");
}

TEST(IncomeReduction, AdjustedAmountIsAboveZeroAndWithinTheBalance) {
    // Amounts are in paise. Reducing the whole balance is allowed; one paisa more is refused.
    EXPECT_EQ(Check_Adjusted(100000, 100000), "");
    EXPECT_EQ(Check_Adjusted(100000, 100001), "Amount tobe reduced must be less than the balance amount");
    EXPECT_EQ(Check_Adjusted(100000, 0), "Amount tobe reduced must be more than 0");
    EXPECT_EQ(Check_Adjusted(100000, -1), "Amount tobe reduced must be more than 0");
}

TEST(FormAReduction, FiguresRoundHalvesToTheEvenNeighbour) {
    // The boxes' figures as the form shows them.
    const auto Box_Paise = [](const char* text) { return orv::money::Shown_Paise(QString::fromLatin1(text)); };
    using orv::form_a::Plain;
    struct Case {
        const char* vev;
        const char* stax;
        const char* received;
        const char* want;  // tax and net received, differences of brokerage, tax, net
    };
    // Tax received is the deal's tax in proportion to the brokerage received: 102 * 800 / 1000 =
    // 81.6. In the 10.25 row, 5.125 goes to the even 5.12, and the difference is taken from that
    // rounded figure: 5.12 - 10.25 = -5.13.
    const Case cases[] = {
        {"1000", "102", "800", "81.6/718.4/-200/-20.4/-179.6"},
        {"1000", "102", "1100", "112.2/987.8/100/10.2/89.8"},
        {"1000", "10.25", "500", "5.12/494.88/-500/-5.13/-494.87"},
        {"1000", "0", "900", "0/900/-100/0/-100"},
        {"1000", "102", "1,000", "102/898/0/0/0"},  // grouped, read whole
    };
    for (const Case& c : cases) {
        const qint64 vev = Box_Paise(c.vev), stax = Box_Paise(c.stax);
        const auto f = orv::form_a::Work_Out(vev, stax, vev - stax, Box_Paise(c.received));
        // Stops the test here, since the lines below dereference the result.
        ASSERT_TRUE(f.has_value()) << c.received;
        EXPECT_EQ(QStringList({Plain(f->actStax), Plain(f->actNet), Plain(f->diffVev), Plain(f->diffStax), Plain(f->diffNet)})
                      .join('/'),
                  QString::fromLatin1(c.want))
            << c.vev << " " << c.stax << " " << c.received;
    }
    // With zero brokerage there is nothing to take the proportion of, so the result is empty.
    EXPECT_FALSE(orv::form_a::Work_Out(0, 0, 0, 10000).has_value());  // no brokerage on the deal
}

// The sign of each difference picks the sides of its own pair of lines, and the amounts are
// written without sign.
TEST(FormAReduction, LinesBalanceOnTheSidesOfTheDifferences) {
    orv::form_a::Gls g{"1300", "4300", "2400", "5400"};
    auto text = [](const std::vector<orv::form_a::Line>& lines) {
        QStringList out;
        for (const auto& l : lines) out << QStringLiteral("%1 %2 %3 %4").arg(l.srNo).arg(l.glCode).arg(l.paise).arg(l.side);
        return out.join(", ");
    };
    EXPECT_EQ(text(orv::form_a::Build_Lines(g, -20000, -2040)), "1 1300 20000 C, 2 4300 20000 D, 3 4300 2040 C, 4 2400 2040 D");
    EXPECT_EQ(text(orv::form_a::Build_Lines(g, 10000, 1020)), "1 1300 10000 D, 2 4300 10000 C, 3 4300 1020 D, 4 2400 1020 C");
    // A zero difference still yields its two lines, on the sides a positive one would take.
    EXPECT_EQ(text(orv::form_a::Build_Lines(g, -10000, 0)), "1 1300 10000 C, 2 4300 10000 D, 3 4300 0 D, 4 2400 0 C");
}

} // namespace
