// Cheque approval, signing and payment batches: what the batch forms need
// beyond the batch tables the voucher prints made.
#include "schema/Schema.h"

namespace orv::schema {

void AddChequeBatchMigrations(std::vector<Migration>& out) {
    out.push_back({40001, "a payment line in one cheque batch at most; cheque numbers of 25 characters",
                   [](orv::db::Connection& c) {
        // A line released from a batch loses its detail row, so it may be
        // built again; while it has one, no second batch can take it.
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_FIN_CHQBATCH_DETAILS_LINE ON ZB_FIN_CHQBATCH_DETAILS (BD_TRXID, BD_SRNO)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CHQBATCH_DETAILS_CHEQUE ON ZB_FIN_CHQBATCH_DETAILS (BD_CHEQUE_NO)"));
        if (!c.isPostgres()) return;  // SQLite keeps any length
        const char* columns[][2] = {{"ZB_FIN_CHQBATCH_DETAILS", "BD_CHEQUE_NO"}, {"ZB_FIN_CHQBATCH_HEADER", "BH_FROM_CHQ_NO"},
                                    {"ZB_FIN_CHQBATCH_HEADER", "BH_TO_CHQ_NO"},   {"ZB_FIN_CHQBATCH_REPRINT", "BH_CHEQUE_NO"},
                                    {"ZB_FIN_TRXMAIN", "TM_CHEQUE_NO"},           {"ZB_FIN_CLEARTRX", "TM_CHEQUE_NO"}};
        for (const auto& col : columns)
            Ddl(c, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(25)")
                       .arg(QLatin1String(col[0]), QLatin1String(col[1])));
    }});
    // The cheque numbers' 25 characters of 40001 declared on SQLite too.
    out.push_back({40002, "cheque number widths on SQLite as on PostgreSQL", [](orv::db::Connection& c) {
        const char* columns[][2] = {{"ZB_FIN_CHQBATCH_DETAILS", "BD_CHEQUE_NO"}, {"ZB_FIN_CHQBATCH_HEADER", "BH_FROM_CHQ_NO"},
                                    {"ZB_FIN_CHQBATCH_HEADER", "BH_TO_CHQ_NO"},   {"ZB_FIN_CHQBATCH_REPRINT", "BH_CHEQUE_NO"},
                                    {"ZB_FIN_TRXMAIN", "TM_CHEQUE_NO"},           {"ZB_FIN_CLEARTRX", "TM_CHEQUE_NO"}};
        for (const auto& col : columns)
            Declare_Sqlite_Text_Width(c, QLatin1String(col[0]), QLatin1String(col[1]), 25);
    }});
}

} // namespace orv::schema
