// The payroll checks and writes a form's save flow runs: a refusal carries
// the text and icon the form shows, and a write inside the flow's
// transaction leaves nothing once that transaction rolls back.
#include "payroll/core/Attendance.h"
#include "payroll/core/Fbt.h"
#include "payroll/core/Hr_Calendar.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"
#include "support/TestDatabase.h"

namespace {

using namespace orv::ui;

// Pins the exact text and message box style that payroll rules put in an orv::db::Refusal, and the
// way their writes behave inside a transaction the caller opened. The month check runs without a
// database; the year and attendance tests share the DbTest connection, opening a transaction
// before calling the write and catching the refusal while it is still open. Row counts taken
// through that connection after a rollback show that nothing stayed behind.
TEST(FbtUptoMonth, RefusesAMonthOutsideItsQuartersAndYear) {
    const QDate start(2007, 4, 1), end(2008, 3, 31);
    struct Case {
        const char* typed;
        QDate above, below;
        const char* refusal;  // empty: taken
        int style;
    };
    // The cases separate the three range rules. Dec-2007 lies inside the year but after the
    // September quarter below it, so the neighbour's text is expected. Apr-2008 is later than the
    // December quarter above, so it passes that rule and fails only because the year ends on 31
    // March 2008.
    const Case cases[] = {
        {"Jun-2007", {}, {}, "", 0},
        {"June", {}, {}, " Enter Valid Date.", vbCritical},
        {"May-2007", {2007, 6, 1}, {}, "Upto Date cannot be less than previous quarter's upto date. ", vbInformation},
        {"Dec-2007", {}, {2007, 9, 1}, "Upto Date cannot be more than next quarter's upto date.", vbInformation},
        {"Apr-2008", {2007, 12, 1}, {}, "Date does not fall in selected year.", vbInformation},
        // the quarter above counts by its month, not its day
        {"Jun-2007", {2007, 6, 30}, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        try {
            orv::payroll::Check_Upto_Month(QString::fromLatin1(c.typed), c.above, c.below, start, end);
            // Reached only when the check returns normally, so a case that expects a refusal fails
            // here because its text is not empty.
            EXPECT_STREQ(c.refusal, "");
        } catch (const orv::db::Refusal& r) {
            EXPECT_EQ(r.text, QString::fromLatin1(c.refusal));
            EXPECT_EQ(r.style, c.style);
        }
    }
}

class HrYearInFlow : public orv::test::DbTest {};

TEST_F(HrYearInFlow, WrittenInTheCallersTransactionAndRefusedThere) {
    orv::payroll::Hr_Year_Save s;
    s.company = 1;
    s.year = QStringLiteral("2025");
    s.start = {2025, 4, 1};
    s.end = {2025, 6, 30};
    // Ending the range at 31 July yields April, May and June, the three rows that fill the year up
    // to its end of 30 June and match the count expected from the write.
    s.rows = orv::payroll::Default_Hr_Periods(s.start, {2025, 7, 31});
    auto rows = [this] {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM AS_HR_CALENDER"));
        return rs[0].Int();
    };
    {
        orv::db::Transaction trx(conn());
        EXPECT_EQ(orv::payroll::Write_Hr_Year(conn(), s), 3);
        EXPECT_TRUE(conn().InTransaction()) << "the caller's transaction is the caller's to end";
        trx.Rollback();
    }
    EXPECT_EQ(rows(), 0);

    // Everything else in the save stays valid, so the name is the one cause for refusal; a single
    // space shows that a blank name counts as none.
    s.year = QStringLiteral(" ");
    orv::db::Transaction trx(conn());
    try {
        orv::payroll::Write_Hr_Year(conn(), s);
        ADD_FAILURE() << "a year without a name was written";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Year not entered.Cannot update."));
        EXPECT_EQ(r.style, vbCritical);
    }
}

class AttendanceInFlow : public orv::test::DbTest {};

// A day of a period closed for attendance, or whose salary is processed, is
// the HR side's refusal in its own words, as information; nothing is written.
TEST_F(AttendanceInFlow, AClosedPeriodIsRefusedAsInformation) {
    // Each calendar row sets just one flag: March 2026 is cleared for attendance, April 2026 has
    // its salary processed. Either flag alone must close the period.
    for (const char* sql : {
             "INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_ACTIVE_FLG) VALUES ('E001', 'Asha Rao', 1, 'Y')",
             "INSERT INTO AS_HR_CALENDER (GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD, GC_PERIOD_START_DATE, "
             "GC_PERIOD_END_DATE, GC_ATTENDANCE_CLEAR_YN) VALUES (1, '2025-26', 12, '2026-03-01', '2026-03-01', '2026-03-31', 'Y')",
             "INSERT INTO AS_HR_CALENDER (GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD, GC_PERIOD_START_DATE, "
             "GC_PERIOD_END_DATE, GC_SALARY_PROCESSED_YN) VALUES (1, '2026-27', 1, '2026-04-01', '2026-04-01', '2026-04-30', 'Y')",
         })
        conn().Execute(QString::fromLatin1(sql));
    // 20 March falls in the first period and 2 April in the second, so each flag is tried once.
    for (const QDate day : {QDate(2026, 3, 20), QDate(2026, 4, 2)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        orv::payroll::Attendance_Save s;
        s.emp = QStringLiteral("E001");
        s.day = day;
        s.reason = orv::payroll::Attendance_Reason::Punching_Not_Done;
        orv::db::Transaction trx(conn());
        try {
            orv::payroll::Save_Attendance(conn(), s);
            ADD_FAILURE() << "a day of a closed period was recorded";
        } catch (const orv::db::Refusal& r) {
            EXPECT_EQ(r.text, QStringLiteral("Attendance period is closed. Contact P&A Dept."));
            EXPECT_EQ(r.style, vbInformation);
        }
        // Ends this day's transaction before the next pass opens another on the same connection.
        trx.Rollback();
    }
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM AS_HR_ATTENDANCE_DETAILS"));
    EXPECT_EQ(rs[0].Int(), 0);
}

} // namespace
