// The asset registers' own objects: the fixed-asset calendar that the
// opening register's period lists read, and the 31 March 2014 snapshot of
// the register that a site loads for its export.
#include "schema/Schema.h"

namespace orv::schema {

void AddAssetRegisterMigrations(std::vector<Migration>& out) {
    out.push_back({50001, "fixed-asset calendar views and the 31 March 2014 asset snapshot", [](orv::db::Connection& c) {
        // One row a year of the financial calendar, whichever company: open
        // while any company has it open.
        CreateOrReplaceView(c, QStringLiteral("HC1_FA_CALENDER_YEAR"),
                            QStringLiteral("SELECT GC_YEAR, MAX(GC_YEAR_STATUS) AS GC_YEAR_STATUS, "
                                           "MIN(GC_YEAR_START_DATE) AS GC_YEAR_START_DATE, MAX(GC_YEAR_END_DATE) AS GC_YEAR_END_DATE "
                                           "FROM ZB_FIN_CALENDER GROUP BY GC_YEAR"));
        CreateOrReplaceView(c, QStringLiteral("HC1_FA_CALENDER_PERIOD"),
                            QStringLiteral("SELECT GC_YEAR AS GP_YEAR, GC_PERIOD AS GP_PERIOD, "
                                           "MIN(GC_PERIOD_START_DATE) AS GP_PERIOD_START_DATE, "
                                           "MAX(GC_PERIOD_END_DATE) AS GP_PERIOD_END_DATE "
                                           "FROM ZB_FIN_CALENDER GROUP BY GC_YEAR, GC_PERIOD"));
        // Empty until a site loads its snapshot, with whatever further
        // columns it has; the export shows every column.
        Ddl(c, QStringLiteral("CREATE TABLE Assets_CA13_Excel (company INTEGER, ah_id INTEGER)"));
        Ddl(c, QStringLiteral("CREATE INDEX Assets_CA13_Excel_company ON Assets_CA13_Excel (company, ah_id)"));
    }});
}

}  // namespace orv::schema
