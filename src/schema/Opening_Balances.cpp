// Opening balances: the mark of the openings typed at the head of a
// company's balance chain, and the interest-payment dates of securities that
// the issuers' opening items show.
#include "schema/Schema.h"

namespace orv::schema {

void AddOpeningBalanceMigrations(std::vector<Migration>& out) {
    out.push_back({28001, "typed opening mark on GL balances, interest-payment dates", [](orv::db::Connection& c) {
        // "Y" on a balance row whose opening was typed: no carry, rebuild or
        // check takes it from a run before.
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_GLBALANCES ADD GB_OPENING_YN VARCHAR(1)"));
        // Kept by another module of the suite; read only here.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_IP_DATES ("
            " IP_SECURITY_ID INTEGER NOT NULL,"
            " IP_DATE VARCHAR(10) NOT NULL,"
            " PRIMARY KEY (IP_SECURITY_ID, IP_DATE))"));
    }});
}

} // namespace orv::schema
