/*
 * Gathers the migrations the subsystems add into one list sorted by id, and brings a database up
 * to date by running those it has no record of. The table orv_schema_migrations is the shared
 * state: the upgrade writes a row per migration applied, and the version and currency checks read
 * those rows. The remaining functions are called from inside migrations and choose by isPostgres()
 * between PostgreSQL's statement and what gives the same result on SQLite.
 */
#include "schema/Schema.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace orv::schema {

using orv::db::Connection;

const std::vector<Migration>& AllMigrations() {
    static const std::vector<Migration> all = [] {
        std::vector<Migration> m;
        AddFoundationMigrations(m);
        AddSecurityMigrations(m);
        AddSystemParameterMigrations(m);
        AddCompanyMigrations(m);
        AddGLMasterMigrations(m);
        AddTransactionTypeMigrations(m);
        AddLineGridMigrations(m);
        AddActivityMigrations(m);
        AddMenuSeedMigrations(m);
        AddPartyMigrations(m);
        AddEmployeeMigrations(m);
        AddBankMigrations(m);
        AddGstMigrations(m);
        AddAssetMigrations(m);
        AddDepreciationMigrations(m);
        AddEquityMigrations(m);
        AddEquityValuationMigrations(m);
        AddTelephoneMigrations(m);
        AddLedgerMigrations(m);
        AddCalendarMigrations(m);
        AddVoucherMigrations(m);
        AddVoucherPrintMigrations(m);
        AddDocMaintenanceMigrations(m);
        AddBankReconciliationMigrations(m);
        AddPartyOutstandingMigrations(m);
        AddHrCalendarMigrations(m);
        AddTdsMigrations(m);
        AddTdsSetupMigrations(m);
        AddExpenseVoucherMigrations(m);
        AddBankBooksMigrations(m);
        AddOpeningBalanceMigrations(m);
        AddIncomeAccrualMigrations(m);
        AddIncomeReductionMigrations(m);
        AddServiceTaxMigrations(m);
        AddReferenceMigrations(m);
        AddPartyQueryMigrations(m);
        AddChequeBatchMigrations(m);
        AddExpenseClaimMigrations(m);
        AddSalaryFbtMigrations(m);
        AddConveyanceMigrations(m);
        AddBorrowingCashlineMigrations(m);
        AddElectricityMigrations(m);
        AddEquityImportMigrations(m);
        AddAssetEnquiryMigrations(m);
        AddAssetRetirementMigrations(m);
        AddLeaseMigrations(m);
        AddTeamReportMigrations(m);
        AddAssetRegisterMigrations(m);
        // The calls above are not in id order, and Upgrade runs the list as it stands, so the
        // order is settled here.
        std::sort(m.begin(), m.end(), [](const Migration& a, const Migration& b) { return a.id < b.id; });
        // Sorted, equal ids are neighbours. A second migration numbered 37001 would otherwise be
        // skipped by Upgrade as already recorded, so the program stops instead.
        for (size_t i = 1; i < m.size(); ++i)
            if (m[i].id == m[i - 1].id) qFatal("two migrations share the id %d", m[i].id);
        return m;
    }();
    return all;
}

// Views count as well as tables on both databases. PostgreSQL folds unquoted names to lower case
// while SQLite keeps them as written, so both sides are compared in lower case.
bool TableExists(Connection& c, const QString& table) {
    orv::db::Recordset rs(c);
    if (c.isPostgres())
        rs.Open(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() "
                               "AND table_name = ?"),
                {table.toLower()});
    else
        rs.Open(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND lower(name) = ?"),
                {table.toLower()});
    return rs.RecordCount() > 0;
}

std::vector<int> AppliedMigrations(Connection& c) {
    std::vector<int> ids;
    // A new database has no record table yet, and selecting from it would fail.
    if (!TableExists(c, QStringLiteral("orv_schema_migrations"))) return ids;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT migration_id FROM orv_schema_migrations ORDER BY migration_id"));
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs["MIGRATION_ID"].Int());
    return ids;
}

// The highest id does not prove the lower ones were applied: with 59001 recorded and 37001 missing
// this returns 59001. IsCurrent checks every id.
int SchemaVersion(Connection& c) {
    const auto ids = AppliedMigrations(c);
    return ids.empty() ? 0 : ids.back();
}

// Ids the program does not know are ignored, so a database with additional migrations still counts
// as current.
bool IsCurrent(Connection& c) {
    const auto ids = AppliedMigrations(c);
    const std::set<int> have(ids.begin(), ids.end());
    for (const auto& m : AllMigrations())
        if (!have.count(m.id)) return false;
    return true;
}

int Upgrade(Connection& c, const std::vector<Migration>& migrations) {
    if (c.InTransaction())
        throw orv::db::DbError(orv::db::ErrTransaction, QStringLiteral("The schema is upgraded outside any transaction"));
    // Made before the loop, because each pass locks and reads this table.
    c.ExecuteDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS orv_schema_migrations ("
                                "migration_id INTEGER PRIMARY KEY, description VARCHAR(200), "
                                "applied_at TIMESTAMP)"));
    int applied = 0;
    for (const auto& m : migrations) {
        orv::db::Transaction trx(c);
        // One client at a time: the first locks, the others find it done.
        if (c.isPostgres()) c.Execute(QStringLiteral("LOCK TABLE orv_schema_migrations IN EXCLUSIVE MODE"));
        // Asked again for every migration, and after the lock: a client that waited for it must
        // see the row the first one committed.
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT 1 FROM orv_schema_migrations WHERE migration_id = ?"), {m.id});
        if (rs.RecordCount() > 0) {
            // Nothing was written; the commit ends the transaction and with it the lock.
            trx.Commit();
            continue;
        }
        // The change and its record share one transaction. If apply throws, the record is not
        // written, the migrations committed before stay, and the next run takes up at this one.
        m.apply(c);
        c.Execute(QStringLiteral("INSERT INTO orv_schema_migrations (migration_id, description, applied_at) "
                                 "VALUES (?, ?, ?)"),
                  {m.id, QString::fromUtf8(m.description), c.ServerNow()});
        trx.Commit();
        ++applied;
    }
    return applied;
}

void Ddl(Connection& c, const QString& statement) { c.ExecuteDdl(statement); }

void Declare_Sqlite_Text_Width(Connection& c, const QString& table, const QString& column, int width) {
    if (c.isPostgres()) return;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND lower(name) = ?"), {table.toLower()});
    if (rs.RecordCount() == 0) return;
    const QString name = rs["name"].Str();
    QString sql = rs["sql"].Str();
    // The lookbehind keeps VH_CODE from matching the end of a longer name such as OLD_VH_CODE, and
    // the captured name keeps its letter case. For VH_DESC and width 100, "VH_DESC VARCHAR(60)"
    // becomes "VH_DESC VARCHAR(100)".
    const QRegularExpression declared(QStringLiteral("(?<![A-Za-z0-9_$])(%1)\\s+VARCHAR\\s*\\(\\s*\\d+\\s*\\)")
                                          .arg(QRegularExpression::escape(column)),
                                      QRegularExpression::CaseInsensitiveOption);
    const QString widened = QString(sql).replace(declared, QStringLiteral("\\1 VARCHAR(%1)").arg(width));
    // Also the way out when the column is absent or not declared VARCHAR(n): nothing is changed
    // and no error is raised.
    if (widened == sql) return;
    // A declared type changed in place, as SQLite documents for a change
    // that leaves every stored row as it is (a VARCHAR stays text): the
    // schema's version moves on so that every connection reads it afresh.
    orv::db::Recordset version(c);
    version.Open(QStringLiteral("PRAGMA schema_version"));
    const qint64 v = version["schema_version"].Lng();
    // SQLite refuses an UPDATE of sqlite_master unless this is on. The update names the table as
    // stored, since that comparison heeds letter case.
    c.ExecuteDdl(QStringLiteral("PRAGMA writable_schema = ON"));
    c.Execute(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE type = 'table' AND name = ?"), {widened, name});
    c.ExecuteDdl(QStringLiteral("PRAGMA schema_version = %1").arg(v + 1));
    c.ExecuteDdl(QStringLiteral("PRAGMA writable_schema = OFF"));
}

// PostgreSQL refuses to change the type of a column a view uses, so such a view has to be dropped
// first and made again afterwards.
void Widen_Text_Column(Connection& c, const QString& table, const QString& column, int width) {
    if (c.isPostgres())
        Ddl(c, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)").arg(table, column).arg(width));
    else
        Declare_Sqlite_Text_Width(c, table, column, width);
}

void Index_Lines_Having(Connection& c, const QString& name, const QString& columns) {
    const QString leading = columns.section(QLatin1Char(','), 0, 0).trimmed();
    // A name in use would make CREATE INDEX fail. Planner statistics of the old index go with it;
    // Refresh_Sqlite_Statistics restores them.
    c.ExecuteDdl(QStringLiteral("DROP INDEX IF EXISTS %1").arg(name));
    c.ExecuteDdl(QStringLiteral("CREATE INDEX %1 ON ZB_FIN_TRXMAIN (%2) WHERE %3 IS NOT NULL").arg(name, columns, leading));
}

void Refresh_Sqlite_Statistics(Connection& c, const QString& tableOrIndex) {
    // SQLite creates sqlite_stat1 at the first ANALYZE, so its presence shows that the database
    // has been analysed.
    if (c.isPostgres() || !TableExists(c, QStringLiteral("sqlite_stat1"))) return;
    c.ExecuteDdl(QStringLiteral("ANALYZE %1").arg(tableOrIndex));
}

void CreateSequence(Connection& c, const QString& name, qint64 start, qint64 max) {
    if (c.isPostgres()) {
        c.ExecuteDdl(QStringLiteral("CREATE SEQUENCE %1 START WITH %2 MAXVALUE %3 NO CYCLE")
                         .arg(name.toLower()).arg(start).arg(max));
    } else {
        // SQLite has no sequences, so a row of orv_sequences takes the place of one, and that
        // table must exist by now. The value stored is the one before the first: 0 for a start of
        // 1.
        c.Execute(QStringLiteral("INSERT INTO orv_sequences (seq_name, seq_value, seq_max) VALUES (?, ?, ?)"),
                  {name.toLower(), start - 1, max});
    }
}

void CreateOrReplaceView(Connection& c, const QString& name, const QString& select) {
    if (c.isPostgres()) {
        // PostgreSQL lets a replaced view only add columns at the end; renaming, dropping or
        // retyping one fails here though it passes on SQLite. Both texts go into one arg call, so
        // a "%1" within the select is left alone.
        c.ExecuteDdl(QStringLiteral("CREATE OR REPLACE VIEW %1 AS %2").arg(name, select));
    } else {
        c.ExecuteDdl(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
        c.ExecuteDdl(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, select));
    }
}

} // namespace orv::schema
