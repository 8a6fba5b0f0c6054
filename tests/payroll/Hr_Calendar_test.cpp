// The HR calendar without its window: the periods View Defaults offers and
// the year's save when two users save at once.
#include "payroll/core/Hr_Calendar.h"
#include "payroll/core/Hr_Holidays.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

using namespace orv::payroll;

namespace {

TEST(HrDefaultPeriods, MonthByMonthFromTheStartDay) {
    struct Case {
        QDate start, end;
        int count;
        Hr_Period_Cells first, last;
    };
    const std::vector<Case> cases = {
        {{2025, 4, 1}, {2026, 3, 31}, 11, {"1", "Apr-2025", "1-Apr-2025", "30-Apr-2025", "30"},
         {"11", "Feb-2026", "1-Feb-2026", "28-Feb-2026", "28"}},
        {{2025, 3, 21}, {2026, 3, 20}, 12, {"1", "Apr-2025", "21-Mar-2025", "20-Apr-2025", "31"},
         {"12", "Mar-2026", "21-Feb-2026", "20-Mar-2026", "28"}},
        // after a short month the later periods keep the smaller day
        {{2025, 1, 31}, {2026, 1, 31}, 12, {"1", "Feb-2025", "31-Jan-2025", "27-Feb-2025", "28"},
         {"12", "Jan-2026", "28-Dec-2025", "27-Jan-2026", "31"}},
        {{2025, 6, 1}, {2025, 6, 30}, 0, {}, {}},
        {{2025, 6, 1}, {2025, 2, 28}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        const auto rows = Default_Hr_Periods(c.start, c.end);
        ASSERT_EQ(static_cast<int>(rows.size()), c.count);
        if (rows.empty()) continue;
        for (const auto& [got, want] : {std::pair{rows.front(), c.first}, std::pair{rows.back(), c.last}}) {
            EXPECT_EQ(got.no, want.no);
            EXPECT_EQ(got.period, want.period);
            EXPECT_EQ(got.start, want.start);
            EXPECT_EQ(got.end, want.end);
            EXPECT_EQ(got.days, want.days);
        }
    }
    // the second period of the 31st starts on the 28th
    EXPECT_EQ(Default_Hr_Periods({2025, 1, 31}, {2026, 1, 31})[1].start, "28-Feb-2025");
}

TEST(HrHolidayMarks, WhatADropMakesOfADay) {
    struct Case {
        Hol_Mark before;
        Hol_Picture dropped;
        Hol_Mark after;
    };
    const Case cases[] = {
        {Hol_Mark::Paid_Holiday, Hol_Picture::Half_Day, Hol_Mark::Half_Paid_Holiday},
        {Hol_Mark::Weekly_Off, Hol_Picture::Half_Day, Hol_Mark::Half_Weekly_Off},
        {Hol_Mark::None, Hol_Picture::Half_Day, Hol_Mark::Half_Alone},
        {Hol_Mark::Half_Paid_Holiday, Hol_Picture::Half_Day, Hol_Mark::Half_Alone},
        {Hol_Mark::Half_Paid_Holiday, Hol_Picture::Weekly_Off, Hol_Mark::Weekly_Off},
        {Hol_Mark::Weekly_Off, Hol_Picture::Paid_Holiday, Hol_Mark::Paid_Holiday},
    };
    for (const auto& c : cases) EXPECT_EQ(Mark_After_Drop(c.before, c.dropped), c.after);
    // stored pairs that are no mark are shown unmarked
    EXPECT_EQ(Mark_Of("PH", {5, 1}), Hol_Mark::Half_Paid_Holiday);
    EXPECT_EQ(Mark_Of("WO", {100, 2}), Hol_Mark::Weekly_Off);
    EXPECT_EQ(Mark_Of("XX", {1, 0}), Hol_Mark::None);
    EXPECT_EQ(Mark_Of("WO", {2, 0}), Hol_Mark::None);
}

class HrYearSave : public orv::test::DbTest {
protected:
    Hr_Year_Save Year(int company, const char* name) {
        Hr_Year_Save s;
        s.company = company;
        s.year = QString::fromLatin1(name);
        s.start = {2025, 4, 1};
        s.end = {2025, 6, 30};
        s.rows = Default_Hr_Periods(s.start, {2025, 7, 31});
        return s;
    }
    int Rows(orv::db::Connection& c) {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM AS_HR_CALENDER"));
        return rs[0].Int();
    }
};

// Both users opened the form before either saved: each sees a new year.
TEST_F(HrYearSave, TwoUsersSavingOneNewYearStoreItOnce) {
    orv::db::Connection other(options);
    EXPECT_EQ(Save_Hr_Year(conn(), Year(1, "2025")).inserted, 3);
    EXPECT_THROW(Save_Hr_Year(other, Year(1, "2025")), orv::db::DbError);
    // another name over the same dates is refused once the first is stored
    const auto refused = Save_Hr_Year(other, Year(2, "FY25"));
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(*refused.refusal, "Period 01-04-2025 - 30-06-2025 overlaps with previously defined period.");
    EXPECT_EQ(Rows(conn()), 3);
}

} // namespace
