// The HR side's attendance set-up: its calendar of years and periods, the
// holidays of those periods and the one row of office-hour parameters.
#include "schema/Schema.h"

namespace orv::schema {

void AddHrCalendarMigrations(std::vector<Migration>& out) {
    out.push_back({58001, "HR calendar", [](orv::db::Connection& c) {
        // The four states are kept by the HR module; a year or period this
        // program inserts starts as not yet opened.
        Ddl(c, QStringLiteral(
            "CREATE TABLE AS_HR_CALENDER ("
            " GC_COMPANY INTEGER NOT NULL,"
            " GC_YEAR VARCHAR(10) NOT NULL,"
            " GC_YEAR_START_DATE DATE,"
            " GC_YEAR_END_DATE DATE,"
            " GC_PERIOD_NO INTEGER NOT NULL,"
            " GC_PERIOD DATE,"
            " GC_PERIOD_START_DATE DATE,"
            " GC_PERIOD_END_DATE DATE,"
            " GC_NO_OF_DAYS INTEGER,"
            " GC_YEAR_STATUS VARCHAR(1) DEFAULT 'N',"
            " GC_PERIOD_STATUS VARCHAR(1) DEFAULT 'N',"
            " GC_ATTENDANCE_CLEAR_YN VARCHAR(1) DEFAULT 'N',"
            " GC_SALARY_PROCESSED_YN VARCHAR(1) DEFAULT 'N',"
            " PRIMARY KEY (GC_COMPANY, GC_YEAR, GC_PERIOD_NO))"));
        Ddl(c, QStringLiteral("CREATE INDEX AS_HR_CALENDER_DATES ON AS_HR_CALENDER (GC_PERIOD_START_DATE, GC_PERIOD_END_DATE)"));
    }});
    out.push_back({58002, "HR holidays", [](orv::db::Connection& c) {
        // One row a day: a save that would leave two rows for a day fails whole.
        Ddl(c, QStringLiteral(
            "CREATE TABLE AS_HR_HOLIDAYS ("
            " MH_YEAR VARCHAR(10),"
            " MH_DAY DATE NOT NULL UNIQUE,"
            " MH_DESC VARCHAR(100),"
            " MH_HOL_TYPE VARCHAR(2),"
            " MH_LEAVE_FLG NUMERIC(3,1) DEFAULT 1,"
            " MH_START_TIME TIMESTAMP,"
            " MH_END_TIME TIMESTAMP)"));
    }});
    out.push_back({58003, "HR system parameters", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE AS_HR_SYSTEM_PARA ("
            " SP_PATH_FOR_SCANNEDPHOTO VARCHAR(60),"
            " SP_START_TIME TIMESTAMP,"
            " SP_END_TIME TIMESTAMP,"
            " SP_LATE_ALLOWED INTEGER,"
            " SP_HALFDAY INTEGER,"
            " SP_SALARY_LIMIT NUMERIC(18,2))"));
    }});
}

} // namespace orv::schema
