#pragma once
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

#include <optional>

// The dealer credit shares of deal income, rebuilt into ZB_DEALCREDITS for
// one run of the team, location and employee profit and loss. A run writes
// only its own session's rows: two users' runs never see each other's.
namespace orv::mis {

enum class Deal_Form { A = 1, B = 2 };

// Runs a server routine without parameters inside the caller's transaction
// (a failure undoes only the routine's own work). Returns the message to
// show once the caller's transaction has ended: "Error Occured while
// Running Procedure <name>", two line breaks and the error; nothing when
// it ran.
std::optional<QString> Run_Stored_Procedure(orv::db::Connection& c, const QString& name);

// Empties the session's rows of ZB_DEALCREDITS and writes a row for every
// dealer credit of the deals dealt in the range: for Form B each credit of
// a sale and, before them, each credit of the purchase the sale is linked
// to (written once per sale group that names it, with that sale's link key,
// incomes and month); for Form A the buy and sell sides. Company 0 takes
// every company. Runs in the caller's transaction and traps nothing.
// Returns the number of rows written.
int Populate_Deal_Credits(orv::db::Connection& c, long session, const QDate& from, const QDate& to, Deal_Form kind,
                          int company);

// The key that links a sale's credits to its income figures: the deal slip
// number followed by the linked purchase's transaction id.
QString Deal_Link_Key(const QString& dealSlipNo, qint64 linkTrxId);

} // namespace orv::mis
