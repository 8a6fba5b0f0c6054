#pragma once
#include "platform/db/Acting_For.h"
#include <functional>
#include <optional>
#include "platform/db/Connection.h"
#include "platform/session/Session_Server.h"

#include <gtest/gtest.h>

// The test harness. ORVELLE_TEST_BACKEND=postgres runs the tests on the
// PostgreSQL server named by ORVELLE_TEST_PGHOST, ORVELLE_TEST_PGPORT and
// ORVELLE_TEST_PGUSER (defaults 127.0.0.1, 5432, postgres); anything else
// runs them on SQLite files in a temporary folder.
namespace orv::test {

orv::db::Backend TestBackend();
bool OnPostgres();

// A new database with the program's whole schema (copied from a template
// that the first test of a run builds), or with no table at all.
orv::db::ConnectionOptions FreshDatabase();
orv::db::ConnectionOptions EmptyDatabase();
void DropDatabase(const orv::db::ConnectionOptions& options);

// Command-line arguments that make orvelle-dbworker (or another tool of the
// tests) open the same database.
QStringList DatabaseArguments(const orv::db::ConnectionOptions& options);
orv::db::ConnectionOptions OptionsFromArguments(const QStringList& args);
QString BuildDir();

// On PostgreSQL, waits (20 s at most) until a session of the database waits
// on a lock (or `sessions` of them do): another client's statement has
// reached the lock a test holds.
void WaitForALockWait(const orv::db::ConnectionOptions& options, int sessions = 1);

// Inserts an active user of module 3 with the given password and type.
void CreateUser(orv::db::Connection& c, const QString& userId, const QString& password,
                const QString& userType = QStringLiteral("A"));
// Sets the session state as a successful login of that user would, and
// gives the user's row that type (adding the row when the session's
// database has none).
void LoginAs(const QString& userId, const QString& userType = QStringLiteral("A"));
// Gives the user's row of module 3 an employee of his own (made when missing)
// whose salary flag EM_SHOW_SALGL_YN is `flag` ("Y" clears him for the
// salary GL codes; empty for a null flag), on the session's database.
void SetSalaryFlag(const QString& userId, const QString& flag);

// Runs the test's own call as a handler's guard runs it (its failure shown,
// its work taken back), acting for what the test acts for, whatever the
// guard itself would name.
bool Guarded(const std::function<void()>& call, int style = 0);

// A fresh database with the schema, the session open on it, and a logged-in
// administrator TESTER. Everything is dropped afterwards.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    orv::db::Connection& conn() { return session.Get_Connection(); }

    orv::db::ConnectionOptions options;
    orv::session::Session_Server session;
    // The test's own calls act for no program: it stands in for the form or
    // the tool that would make them. What it plays as the user
    // (orv::ui::Played_By_User) acts for what the forms name.
    std::optional<orv::db::Acting_Scope> harness;
};

} // namespace orv::test
