// Tables of the data layer itself.
#include "schema/Schema.h"

#include "platform/db/Recordset.h"

namespace orv::schema {

void AddFoundationMigrations(std::vector<Migration>& out) {
    out.push_back({1, "sequence table (SQLite; PostgreSQL has real sequences)", [](orv::db::Connection& c) {
        if (c.isPostgres()) return;
        Ddl(c, QStringLiteral("CREATE TABLE orv_sequences (seq_name VARCHAR(60) PRIMARY KEY, "
                              "seq_value INTEGER NOT NULL, seq_max INTEGER)"));
    }});
    out.push_back({999, "dates stored on SQLite in one shape: a midnight as the day alone", [](orv::db::Connection& c) {
        // Older rows of an SQLite book may hold a day as "yyyy-MM-dd 00:00:00"
        // (or with a 'T'): the data layer now writes the day alone, as
        // PostgreSQL reads it back, and a comparison with a bound day then
        // takes the row on both sides of its bound. Names come from the
        // schema itself, never from a user.
        if (c.isPostgres()) return;
        orv::db::Recordset tables(c);
        tables.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' AND name NOT LIKE 'orv!_%' ESCAPE '!'"));
        QStringList names;
        for (; !tables.Eof(); tables.MoveNext()) names << tables["name"].Str();
        for (const QString& table : names) {
            orv::db::Recordset cols(c);
            cols.Open(QStringLiteral("SELECT name, upper(type) AS col_type FROM pragma_table_info(?)"), {table});
            for (; !cols.Eof(); cols.MoveNext()) {
                const QString type = cols["col_type"].Str();
                if (!type.startsWith(QLatin1String("DATE")) && !type.startsWith(QLatin1String("TIMESTAMP"))) continue;
                const QString col = QLatin1Char('"') + cols["name"].Str() + QLatin1Char('"');
                c.Execute(QStringLiteral("UPDATE \"%1\" SET %2 = substr(%2, 1, 10) WHERE %2 LIKE ? OR %2 LIKE ?")
                              .arg(table, col),
                          {QStringLiteral("____-__-__ 00:00:00%"), QStringLiteral("____-__-__T00:00:00%")});
            }
        }
    }});
}

} // namespace orv::schema
