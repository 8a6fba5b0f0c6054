// Income accrual journal vouchers.
#include "schema/Schema.h"

namespace orv::schema {

void AddIncomeAccrualMigrations(std::vector<Migration>& out) {
    // An accrual's debit-note reference (company, type, location and the
    // note's number joined by "/") is stored on each of its lines: more than
    // the bill numbers the column was made for. (SQLite keeps any length.)
    out.push_back({32001, "debit-note references up to 50 characters", [](orv::db::Connection& c) {
        if (!c.isPostgres()) return;
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_TRXMAIN ALTER COLUMN TM_BILLNO TYPE VARCHAR(50)"));
    }});
    // The 50 characters of 32001 declared on SQLite too.
    out.push_back({32002, "debit-note reference width on SQLite as on PostgreSQL", [](orv::db::Connection& c) {
        Declare_Sqlite_Text_Width(c, QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_BILLNO"), 50);
    }});
}

} // namespace orv::schema
