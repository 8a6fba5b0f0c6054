/*
 * Checks the rules for the periods of a financial year, working on dates and text alone.
 * Default_Periods turns a start and an end date into rows of text cells, and Check_Period_Rows
 * takes such rows and gives back the first problem or none; one case feeds the first into the
 * second. The last test covers the conversion between a period's text and its date.
 */
#include "ledger/core/Calendar_Rules.h"

#include <gtest/gtest.h>

using namespace orv::periods;

namespace {

TEST(CalendarRules, DefaultPeriodsRunMonthByMonthThreeToAQuarter) {
    const struct {
        QDate start, end;
        size_t periods;
        int quarters;
        int row;  // a row to look at
        // Rows count from 0 while the numbers in the cells count from 1: row 14 is period 15 and,
        // at three to a quarter, lies in quarter 5.
        Period_Cells expected;
    } cases[] = {
        {{2004, 4, 1}, {2005, 3, 31}, 12, 4, 0, {"1", "Apr-2004", "1-Apr-2004", "30-Apr-2004", "1", "1-Apr-2004", "30-Jun-2004"}},
        {{2004, 4, 1}, {2005, 3, 31}, 12, 4, 11, {"12", "Mar-2005", "1-Mar-2005", "31-Mar-2005", "4", "1-Jan-2005", "31-Mar-2005"}},
        {{2003, 4, 1}, {2004, 3, 31}, 12, 4, 10, {"11", "Feb-2004", "1-Feb-2004", "29-Feb-2004", "4", "1-Jan-2004", "31-Mar-2004"}},
        {{2004, 4, 1}, {2005, 6, 30}, 15, 5, 14, {"15", "Jun-2005", "1-Jun-2005", "30-Jun-2005", "5", "1-Apr-2005", "30-Jun-2005"}},
        // a short last quarter keeps its three-month end
        {{2004, 4, 1}, {2005, 1, 31}, 10, 4, 9, {"10", "Jan-2005", "1-Jan-2005", "31-Jan-2005", "4", "1-Jan-2005", "31-Mar-2005"}},
        // a year starting mid-month: periods start on that day, cut back where a month is shorter
        {{2004, 1, 31}, {2004, 12, 31}, 12, 4, 1, {"2", "Feb-2004", "29-Feb-2004", "29-Feb-2004", "1", "31-Jan-2004", "31-Mar-2004"}},
    };
    for (const auto& c : cases) {
        const auto rows = Default_Periods(c.start, c.end);
        // Stops the test on a wrong count, since the row looked at below is taken by index.
        ASSERT_EQ(rows.size(), c.periods) << c.start.toString().toStdString();
        EXPECT_EQ(rows.back().quarterNo.toInt(), c.quarters);
        const Period_Cells& r = rows[c.row];
        EXPECT_EQ(QStringList({r.no, r.period, r.start, r.end, r.quarterNo, r.quarterStart, r.quarterEnd}),
                  QStringList({c.expected.no, c.expected.period, c.expected.start, c.expected.end, c.expected.quarterNo,
                               c.expected.quarterStart, c.expected.quarterEnd}))
            << c.start.toString().toStdString() << " row " << c.row;
    }
}

TEST(CalendarRules, PeriodRowChecksStopAtTheFirstFault) {
    // Days have two digits here, while Default_Periods writes 1-Apr-2004; both forms are accepted.
    const Period_Cells apr{"1", "Apr-2004", "01-Apr-2004", "30-Apr-2004", "1", "01-Apr-2004", "30-Jun-2004"};
    const Period_Cells may{"2", "May-2004", "01-May-2004", "31-May-2004", "1", "01-Apr-2004", "30-Jun-2004"};
    // Works on a copy of the row and changes the one cell named by the member pointer, so each
    // case differs from a good row in a single place.
    auto with = [](Period_Cells c, QString Period_Cells::*cell, const QString& text) {
        c.*cell = text;
        return c;
    };
    const struct {
        const char* what;
        std::vector<Period_Cells> rows;
        QString message;  // empty: accepted
        // Compared only where a problem is found, so its value has no effect in the accepted
        // cases.
        bool critical;
    } cases[] = {
        {"defaults", Default_Periods({2004, 4, 1}, {2005, 3, 31}), "", true},
        {"two good rows", {apr, may}, "", true},
        {"an empty cell", {apr, with(may, &Period_Cells::quarterNo, "")}, "Periods not properly defined.Cannot proceed.", true},
        {"a period that is no month", {apr, with(may, &Period_Cells::period, "Xyz-2004")}, "Period Xyz-2004 not properly defined.", true},
        {"a period outside its quarter", {with(apr, &Period_Cells::quarterStart, "02-Apr-2004")},
         "Period 01-Apr-2004 - 30-Apr-2004 must be in between quarter period 02-Apr-2004 - 30-Jun-2004", false},
        {"a start inside another row", {apr, with(may, &Period_Cells::start, "30-Apr-2004")},
         "Period 30-Apr-2004 - 31-May-2004 overlaps with previously defined period.", true},
        {"the earlier row overlapping the later one", {with(apr, &Period_Cells::end, "02-May-2004"), may},
         "Period 01-May-2004 - 31-May-2004 overlaps with previously defined period.", true},
    };
    // In the overlap cases the message names the later row, even where the earlier one was
    // altered: with April stretched to 2 May, it is May's own unchanged dates that are reported.
    for (const auto& c : cases) {
        const auto problem = Check_Period_Rows(c.rows);
        EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.what;
        if (problem) {
            EXPECT_EQ(problem->critical, c.critical) << c.what;
        }
    }
}

TEST(CalendarRules, PeriodTextsReadBack) {
    // The month's name is read in any of the cases tried and gives the first day of that month. A
    // two-digit year or a month given as a number yields an invalid date.
    EXPECT_EQ(Period_From_Text("apr-2004"), QDate(2004, 4, 1));
    EXPECT_FALSE(Period_From_Text("Apr-04").isValid());
    EXPECT_FALSE(Period_From_Text("13-2004").isValid());
    EXPECT_EQ(Period_Text(QDate(2005, 3, 1)), "Mar-2005");
}

} // namespace
