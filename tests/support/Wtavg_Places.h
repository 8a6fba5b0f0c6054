#pragma once
// Rows a test writes by SQL into a weighted-average holding (company "W",
// group "01") stand for what one of the program's writers writes, and like
// them they get their places in the order the holding was written
// (ET_WRITE_ORDER) only from the one who wrote them: the test, through the
// program's own function (Place_Rows_As_Written, server/Wtavg_Written.h,
// each write through Place_Wtavg_Rows). Only the rows written since the
// mark are placed, so that a row some writer left without a place stays so
// and the books checker names it.
//
//     const orv::test::Rows_Written_By_Sql written(conn());
//     conn().Execute("INSERT INTO ZB_EQUITY_TRX ...");
//     written.Place();
//
// A company a test values at weighted average by SQL once it has rows goes
// through what Define Company's save runs (ledger's
// Value_Company_Sales_At_Wtavg: its rows placed, its sales costed and its
// bills' sales journalled).
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "schema/Schema.h"
#include "server/Holding_Writer.h"
#include "server/Wtavg_Written.h"

#include <set>
#include <vector>

namespace orv::test {

class Rows_Written_By_Sql {
public:
    explicit Rows_Written_By_Sql(orv::db::Connection& c) : c_(c), before_(Ids()) {}

    // Places the weighted rows written since the mark that have no place;
    // returns how many.
    int Place() const {
        QVariantList written;
        for (const qint64 id : Ids())
            if (!before_.count(id)) written << id;
        if (written.isEmpty()) return 0;
        return orv::server::Place_Rows_As_Written(c_, orv::db::In(QStringLiteral("ET_TRXID"), written));
    }

private:
    std::set<qint64> Ids() const {
        std::set<qint64> out;
        orv::db::Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID IS NOT NULL"));
        for (; !rs.Eof(); rs.MoveNext()) out.insert(rs["ET_TRXID"].Lng());
        return out;
    }

    orv::db::Connection& c_;
    const std::set<qint64> before_;
};

// The rows of a document (ET_TRXID_MAIN) a test wrote by SQL, placed.
inline int Place_Document_Rows(orv::db::Connection& c, qint64 trxIdMain) {
    return orv::server::Place_Wtavg_Rows(c, orv::db::Sql_Filter().And(orv::db::Sql_Filter::Literal("ET_TRXID_MAIN = ?", {trxIdMain})));
}

// A book kept before the rows had places, upgraded: the column goes, with
// its index, and the table of the rows costed in the order written; the
// migrations that brought them run again over the rows as they stand: the
// book is placed as it was written and its rows kept as costed so, as every
// book kept before the walk by date. The migrations applied (2).
inline int Upgrade_Book_Without_Places(orv::db::Connection& c) {
    constexpr int Places = 23003, As_Written = 23004;
    c.ExecuteDdl(QStringLiteral("DROP INDEX ZB_EQUITY_TRX_WRITE_ORDER"));
    c.ExecuteDdl(QStringLiteral("ALTER TABLE ZB_EQUITY_TRX DROP COLUMN ET_WRITE_ORDER"));
    c.ExecuteDdl(QStringLiteral("DROP TABLE ZB_EQUITY_WTAVG_AS_WRITTEN"));
    c.Execute(QStringLiteral("DELETE FROM orv_schema_migrations WHERE migration_id IN (?, ?)"), {Places, As_Written});
    std::vector<orv::schema::Migration> again;
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id == Places || m.id == As_Written) again.push_back(m);
    return orv::schema::Upgrade(c, again);
}

// Rows written with their places as an older book's, kept as costed in the
// order written by the upgrade that brought the walk by date: that
// migration runs again over them.
inline int Keep_Costed_As_Written_By_Upgrade(orv::db::Connection& c) {
    constexpr int As_Written = 23004;
    c.ExecuteDdl(QStringLiteral("DROP TABLE ZB_EQUITY_WTAVG_AS_WRITTEN"));
    c.Execute(QStringLiteral("DELETE FROM orv_schema_migrations WHERE migration_id = ?"), {As_Written});
    std::vector<orv::schema::Migration> again;
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id == As_Written) again.push_back(m);
    return orv::schema::Upgrade(c, again);
}

} // namespace orv::test
