// Tables of the data layer itself.
#include "schema/Schema.h"

namespace orv::schema {

void AddFoundationMigrations(std::vector<Migration>& out) {
    out.push_back({1, "sequence table (SQLite; PostgreSQL has real sequences)", [](orv::db::Connection& c) {
        if (c.isPostgres()) return;
        Ddl(c, QStringLiteral("CREATE TABLE orv_sequences (seq_name VARCHAR(60) PRIMARY KEY, "
                              "seq_value INTEGER NOT NULL, seq_max INTEGER)"));
    }});
}

} // namespace orv::schema
