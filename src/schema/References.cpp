// Line references and vehicles: the vehicle master.
#include "schema/Schema.h"

namespace orv::schema {

void AddReferenceMigrations(std::vector<Migration>& out) {
    // The vehicle table began as a stand-in keyed by a number; vehicle codes
    // are typed texts ("MH01AB1234"), and the ledger lines' vehicle rows hold
    // them as text. The table is made again with a text key and the master's
    // columns; the vehicles stored so far keep their codes as their digits.
    out.push_back({37001, "vehicle master: text codes and the master's columns", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_VEHICLES_NEW ("
            " VH_CODE VARCHAR(10) NOT NULL PRIMARY KEY,"
            " VH_DESC VARCHAR(60),"
            " VH_COLOUR VARCHAR(50),"
            " VH_MFG_DATE DATE,"
            " VH_EMP_CODE VARCHAR(10),"
            " VH_COMPANY INTEGER,"
            " VH_LOCATION VARCHAR(10),"
            " VH_ACTIVE_YN VARCHAR(1),"
            " VH_ENTERED_BY VARCHAR(30),"
            " VH_ENTERED_DATE TIMESTAMP,"
            " VH_UPDATED_BY VARCHAR(30),"
            " VH_UPDATED_DATE TIMESTAMP)"));
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_VEHICLES_NEW (VH_CODE, VH_DESC, VH_ACTIVE_YN) "
                              "SELECT CAST(VH_CODE AS VARCHAR(10)), VH_DESC, 'Y' FROM ZB_FIN_VEHICLES"));
        Ddl(c, QStringLiteral("DROP TABLE ZB_FIN_VEHICLES"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_VEHICLES_NEW RENAME TO ZB_FIN_VEHICLES"));
        // No two codes differ only in letter case.
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_FIN_VEHICLES_UCODE ON ZB_FIN_VEHICLES (UPPER(VH_CODE))"));
    }});
}

} // namespace orv::schema
