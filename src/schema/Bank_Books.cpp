// Bank and cash books: an account's lines read by bank code and month.
#include "schema/Schema.h"

namespace orv::schema {

void AddBankBooksMigrations(std::vector<Migration>& out) {
    out.push_back({39001, "bank book lines by bank code and period", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_BANK_PERIOD ON ZB_FIN_TRXMAIN (TM_BANK_CODE, TM_PERIOD)"));
    }});
    out.push_back({39002, "bank book index of the lines with a bank code only", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_BANK_PERIOD"), QStringLiteral("TM_BANK_CODE, TM_PERIOD"));
    }});
}

} // namespace orv::schema
