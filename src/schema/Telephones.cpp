// Telephone masters.
#include "schema/Schema.h"

namespace orv::schema {

void AddTelephoneMigrations(std::vector<Migration>& out) {
    out.push_back({61001, "telephone charge types", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEL_CHARGE_TYPES ("
            " CT_TYPE INTEGER PRIMARY KEY,"
            " CT_NAME VARCHAR(40) NOT NULL,"
            " CT_GLCODE VARCHAR(10))"));
    }});
}

} // namespace orv::schema
