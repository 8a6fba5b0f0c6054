// Income reductions and debit notes.
#include "schema/Schema.h"

namespace orv::schema {

void AddIncomeReductionMigrations(std::vector<Migration>& out) {
    // The dealers a debit note is followed up by: kept by the dealing
    // modules, only read here.
    out.push_back({33001, "dealer master read by the debit-note acknowledgement", [](orv::db::Connection& c) {
        if (TableExists(c, QStringLiteral("ZB_DEALERMST"))) return;
        Ddl(c, QStringLiteral("CREATE TABLE ZB_DEALERMST ("
                              " DM_DEALER_CODE VARCHAR(10) PRIMARY KEY,"
                              " DM_NAME VARCHAR(100),"
                              " DM_ACTIVE_FLG VARCHAR(1))"));
    }});
    // The client-wise income report reads one GL code of one company over a
    // range of periods.
    out.push_back({33002, "ledger lines by charge company, GL code and period", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_CHG_GL ON ZB_FIN_TRXMAIN (TM_CHARGE_COMPANY, TM_GLCODE, TM_PERIOD)"));
    }});
}

} // namespace orv::schema
