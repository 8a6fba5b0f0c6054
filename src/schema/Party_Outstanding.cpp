// Party outstanding: the staging table of opening party items, which the
// opening outstanding report reads until the items are transferred into the
// ledger, and the client groups that the outstanding reports choose clients by.
#include "schema/Schema.h"

namespace orv::schema {

void AddPartyOutstandingMigrations(std::vector<Migration>& out) {
    out.push_back({27001, "staged opening party items, client groups", [](orv::db::Connection& c) {
        // The ledger row's columns, so a staged row is read like a ledger row
        // and copied into the ledger column by column; it keeps its id there.
        Ddl(c, QStringLiteral("CREATE TABLE ZB_FIN_TRXMAIN_TEMP (%1 PRIMARY KEY (TM_TRXID, TM_SRNO))")
                   .arg(QLatin1String(kTrxMainColumns)));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_TEMP_LINK ON ZB_FIN_TRXMAIN_TEMP (TM_LINK_TRXID, TM_LINK_SRNO)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_TEMP_GL ON ZB_FIN_TRXMAIN_TEMP (TM_GLCODE, TM_CHARGE_COMPANY)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_COMP_GROUPS ("
            " CG_GROUPID INTEGER PRIMARY KEY,"
            " CG_GROUP_NAME VARCHAR(100))"));
    }});
}

} // namespace orv::schema
