// Business segments (activities).
#include "schema/Schema.h"

namespace orv::schema {

void AddActivityMigrations(std::vector<Migration>& out) {
    out.push_back({38001, "business segments", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_BUSINESS_SEGMENTS ("
            " BS_CODE VARCHAR(3) PRIMARY KEY,"
            " BS_DESC VARCHAR(40) NOT NULL,"
            " BS_SERVICE_TAX_NO VARCHAR(25),"
            " BS_SRNO INTEGER,"
            " BS_DEALWISE_YN VARCHAR(1),"
            " BS_ENTERED_BY VARCHAR(10),"
            " BS_ENTERED_DATE TIMESTAMP,"
            " BS_UPDATED_BY VARCHAR(10),"
            " BS_UPDATED_DATE TIMESTAMP)"));
    }});
}

} // namespace orv::schema
