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
    // Line grids map a chosen description back to its code, so two activities
    // of one description could not be told apart.
    out.push_back({38002, "activity descriptions unique; team groups", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_BUSINESS_SEGMENTS_DESC ON ZB_BUSINESS_SEGMENTS (BS_DESC)"));
        // One group per team: the team is the key.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEAM_GROUPS ("
            " TG_TEAM VARCHAR(5) PRIMARY KEY,"
            " TG_GROUPCODE VARCHAR(5) NOT NULL)"));
    }});
    // One row a dealer at a location of a team; codes as the lookup and
    // dealer masters hold them.
    out.push_back({38003, "team hierarchy", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEAM_RELATION ("
            " TR_TEAM_CODE VARCHAR(5) NOT NULL,"
            " TR_LOCATION_CODE VARCHAR(5) NOT NULL,"
            " TR_MEMBER VARCHAR(6) NOT NULL,"
            " PRIMARY KEY (TR_TEAM_CODE, TR_LOCATION_CODE, TR_MEMBER))"));
    }});
}

} // namespace orv::schema
