#pragma once
#include "platform/db/Connection.h"

#include <functional>
#include <vector>

// The database's tables, views and sequences are made by numbered
// migrations kept in the program, grouped by the subsystem that owns the
// tables. A database records which migrations it has had; upgrading applies
// the missing ones in number order, each in its own transaction, so an older
// database grows in place without losing rows.
//
// Numbers: subsystem * 1000 + a running number within the subsystem (the
// shared foundation uses 0..999), so parallel work never collides. A
// migration, once released, is never edited: change the schema with a new one.
namespace orv::schema {

struct Migration {
    int id;
    const char* description;
    std::function<void(orv::db::Connection&)> apply;
};

// Every migration of the program, in id order.
const std::vector<Migration>& AllMigrations();

// The ids the database has applied (empty for a new database).
std::vector<int> AppliedMigrations(orv::db::Connection& c);
// The highest applied id, 0 for an empty database.
int SchemaVersion(orv::db::Connection& c);
bool IsCurrent(orv::db::Connection& c);

// Creates or upgrades the schema; returns the number of migrations applied.
// Safe to run from several clients at once.
int Upgrade(orv::db::Connection& c, const std::vector<Migration>& migrations = AllMigrations());

// Helpers for migrations.
void Ddl(orv::db::Connection& c, const QString& statement);
// Gives a VARCHAR column on SQLite the width an ALTER ... TYPE gave it on
// PostgreSQL. SQLite keeps a text of any length; the data layer's width
// check reads the declared width, so both databases then take the same
// texts. Every row stays as it is; nothing happens on PostgreSQL.
void Declare_Sqlite_Text_Width(orv::db::Connection& c, const QString& table, const QString& column, int width);
// A VARCHAR column widened on both databases alike (ALTER ... TYPE on
// PostgreSQL, the declared width on SQLite), every row kept.
void Widen_Text_Column(orv::db::Connection& c, const QString& table, const QString& column, int width);
// Makes an index of the lines an index of those lines only whose leading
// column is set ("CREATE INDEX name ON ZB_FIN_TRXMAIN (A, B) WHERE A IS NOT
// NULL"): most lines are journal lines without a bank code, a cheque batch or
// a borrowing, and a document posted then writes no page of the index. Every
// read through it names the column by a comparison, which implies the
// condition on both databases.
void Index_Lines_Having(orv::db::Connection& c, const QString& name, const QString& columns);
// Gives a table or index that a migration rebuilt its planner statistics
// again, on a SQLite database that has them (one that was analysed): a
// rebuilt one has none, and the planner then guesses, and may take it where
// it took another before. Nothing on a database never analysed, nor on
// PostgreSQL, which analyses a changed table by itself.
void Refresh_Sqlite_Statistics(orv::db::Connection& c, const QString& tableOrIndex);
void CreateSequence(orv::db::Connection& c, const QString& name, qint64 start = 1,
                    qint64 max = 999999999999999LL);
void CreateOrReplaceView(orv::db::Connection& c, const QString& name, const QString& select);
bool TableExists(orv::db::Connection& c, const QString& table);

// The columns of a ledger row (ZB_FIN_TRXMAIN) as its table was made, each
// definition followed by a comma: tables that hold rows to be copied into the
// ledger column by column are made with the same columns.
extern const char* const kTrxMainColumns;

// What the upgrade 23005 did to the profit-and-loss journals written before
// their lines recorded the sale line each was made for: it records them where
// the journals' sale rows tell it, and returns the journal lines recorded.
// Kept as that upgrade applied it; a test runs it again on books of today.
long Record_Written_PnL_Journals_23005(orv::db::Connection& c);
// What the upgrade 23006 kept of the journals 23005 could not record: each
// journal a sale row of a document names that no record ties to a sale line.
// Returns the journals kept; a test runs it again after 23005.
long Keep_Unrecorded_PnL_Journals_23006(orv::db::Connection& c);
// What the upgrade 24003 recorded of the lots each year-end carry opened
// before carries recorded their rates: a lot at its shares at its own rate,
// exactly, is recorded as valued at that rate, any other at its cost share.
// Returns the lots recorded.
long Record_Carried_Rates_24003(orv::db::Connection& c);
// What the upgrade 24004 listed of the lots 24003 recorded: each record of
// no old lot, as 24003 writes them. Returns the lots listed; a test runs it
// again after 24003.
long List_Upgraded_Carries_24004(orv::db::Connection& c);

// The lists each owner adds its migrations to (one function per file).
void AddFoundationMigrations(std::vector<Migration>& out);
void AddSecurityMigrations(std::vector<Migration>& out);
void AddSystemParameterMigrations(std::vector<Migration>& out);
void AddCompanyMigrations(std::vector<Migration>& out);
void AddGLMasterMigrations(std::vector<Migration>& out);
void AddTransactionTypeMigrations(std::vector<Migration>& out);
void AddLineGridMigrations(std::vector<Migration>& out);
void AddActivityMigrations(std::vector<Migration>& out);
void AddMenuSeedMigrations(std::vector<Migration>& out);
void AddPartyMigrations(std::vector<Migration>& out);
void AddEmployeeMigrations(std::vector<Migration>& out);
void AddBankMigrations(std::vector<Migration>& out);
void AddGstMigrations(std::vector<Migration>& out);
void AddAssetMigrations(std::vector<Migration>& out);
void AddDepreciationMigrations(std::vector<Migration>& out);
void AddEquityMigrations(std::vector<Migration>& out);
void AddEquityValuationMigrations(std::vector<Migration>& out);
void AddTelephoneMigrations(std::vector<Migration>& out);
void AddLedgerMigrations(std::vector<Migration>& out);
void AddCalendarMigrations(std::vector<Migration>& out);
void AddHrCalendarMigrations(std::vector<Migration>& out);
void AddVoucherMigrations(std::vector<Migration>& out);
void AddVoucherPrintMigrations(std::vector<Migration>& out);
void AddDocMaintenanceMigrations(std::vector<Migration>& out);
void AddEquityImportMigrations(std::vector<Migration>& out);
void AddBankReconciliationMigrations(std::vector<Migration>& out);
void AddOpeningBalanceMigrations(std::vector<Migration>& out);
void AddPartyOutstandingMigrations(std::vector<Migration>& out);
void AddTdsMigrations(std::vector<Migration>& out);
void AddTdsSetupMigrations(std::vector<Migration>& out);
void AddExpenseVoucherMigrations(std::vector<Migration>& out);
void AddBankBooksMigrations(std::vector<Migration>& out);
void AddIncomeAccrualMigrations(std::vector<Migration>& out);
void AddIncomeReductionMigrations(std::vector<Migration>& out);
void AddServiceTaxMigrations(std::vector<Migration>& out);
void AddReferenceMigrations(std::vector<Migration>& out);
void AddPartyQueryMigrations(std::vector<Migration>& out);
void AddChequeBatchMigrations(std::vector<Migration>& out);
void AddExpenseClaimMigrations(std::vector<Migration>& out);
void AddSalaryFbtMigrations(std::vector<Migration>& out);
void AddConveyanceMigrations(std::vector<Migration>& out);
void AddBorrowingCashlineMigrations(std::vector<Migration>& out);
void AddElectricityMigrations(std::vector<Migration>& out);
void AddAssetEnquiryMigrations(std::vector<Migration>& out);
void AddAssetRetirementMigrations(std::vector<Migration>& out);
void AddLeaseMigrations(std::vector<Migration>& out);
void AddTeamReportMigrations(std::vector<Migration>& out);
void AddAssetRegisterMigrations(std::vector<Migration>& out);

} // namespace orv::schema
