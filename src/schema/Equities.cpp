// Equity masters.
#include "schema/Schema.h"

namespace orv::schema {

void AddEquityMigrations(std::vector<Migration>& out) {
    out.push_back({22001, "equity master", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITYMST ("
            " EM_ID INTEGER PRIMARY KEY,"
            " EM_SHORTNAME VARCHAR(40),"
            " EM_TYPE VARCHAR(5),"
            " EM_ISIN_NO VARCHAR(15),"
            " EM_BSE_500_INDEX_YN VARCHAR(1),"
            " EM_LISTED_UNLISTED VARCHAR(1),"
            " EM_ENTERED_BY VARCHAR(10),"
            " EM_ENTERED_DATE TIMESTAMP,"
            " EM_UPDATED_BY VARCHAR(10),"
            " EM_UPDATED_DATE TIMESTAMP)"));
    }});
}

} // namespace orv::schema
