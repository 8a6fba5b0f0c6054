#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace orv::db {
class Connection;
}

// The test build reads every statement it sends by the whole-units rule
// (platform/db/Whole_Units_Check.h), over the schema's columns as the code
// check reads them and its allowed list. A statement that sums or reckons a
// decimal column outside whole units is stopped there (std::logic_error)
// and told to `fault` first, so that the test that sent it fails though a
// guard shows the error and goes on.
namespace orv::test {

void Read_Sent_Sql(std::function<void(const QString& message)> fault);

// The test binary's way: each statement refused is a failure of the test
// running (gtest's ADD_FAILURE).
void Read_Sent_Sql_As_Test_Failures();

// A program that runs scenarios or work of the tests on its own: each
// statement refused is kept, for Take_Sent_Sql_Faults to hand over.
void Read_Sent_Sql_Keeping_Faults();
QStringList Take_Sent_Sql_Faults();

// A test's own check of what the program wrote reckons amounts in whole
// units too: the sum of an amount over a query's rows (Sum_Paise_Sql), or an
// amount worked out from others (Paise_Sql), handed back as the amount
// (two decimals), which a field's Paise() reads.
QString Summed_Amount(const orv::db::Connection& c, const QString& amount);
QString Reckoned_Amount(const QString& amount);

} // namespace orv::test
