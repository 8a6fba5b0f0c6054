/*
 * Gives the reader of sent statements the declared columns and the allowed list, and sends the
 * faults it reports either to gtest or into a list kept until it is taken. Two further helpers
 * build the SQL by which a test reckons amounts in paise.
 */
#include "support/Sent_Sql.h"

#include "platform/db/Money.h"
#include "platform/db/Whole_Units_Check.h"

#include <QFile>
#include <QMutex>

#include <gtest/gtest.h>
#include <stdexcept>

namespace orv::db {
// The schema's columns and views as orvelle-declared-columns --json prints
// them, made at build time (tests/CMakeLists.txt).
extern const char kDeclared_Listing[];
} // namespace orv::db

namespace orv::test {

namespace {
// Held both to add a fault and to take the list, so that a statement sent from another thread
// cannot change g_faults halfway through.
QMutex g_faultsMutex;
QStringList g_faults;
} // namespace

void Read_Sent_Sql(std::function<void(const QString& message)> fault) {
    QFile allowed(QStringLiteral(ORVELLE_SOURCE_DIR "/scripts/sql-whole-units-allowed.txt"));
    if (!allowed.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read scripts/sql-whole-units-allowed.txt");
    orv::db::Read_Statements_Sent(QByteArray(orv::db::kDeclared_Listing), QString::fromUtf8(allowed.readAll()),
                                  std::move(fault));
}

void Read_Sent_Sql_As_Test_Failures() {
    Read_Sent_Sql([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
}

void Read_Sent_Sql_Keeping_Faults() {
    Read_Sent_Sql([](const QString& message) {
        const QMutexLocker lock(&g_faultsMutex);
        g_faults << message;
    });
}

QStringList Take_Sent_Sql_Faults() {
    const QMutexLocker lock(&g_faultsMutex);
    QStringList out;
    // The swap leaves g_faults empty, so a fault is handed over once.
    out.swap(g_faults);
    return out;
}

QString Summed_Amount(const orv::db::Connection& c, const QString& amount) {
    return orv::money::Amount_Of_Paise_Sql(orv::money::Sum_Paise_Sql(c, amount));
}

QString Reckoned_Amount(const QString& amount) {
    return orv::money::Amount_Of_Paise_Sql(orv::money::Paise_Sql(amount));
}

} // namespace orv::test
