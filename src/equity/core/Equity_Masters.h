#pragma once
// The equity masters' rules that are more than a form's typing: whether an
// equity type may go, the cost inflation index, and the close of an equity
// year. Each runs on the caller's connection; the writers run inside the
// caller's transaction.
#include "platform/db/Typed_Kind.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// An equity's id as a user types it, into the master or to look one up:
// EM_ID's whole number, from 1 up to the eight digits the master's code box
// holds (Max_Equity_Id).
inline constexpr qint64 Max_Equity_Id = 99999999;
orv::typed::Kind Equity_Id_Kind();

// True while a lot or a ledger line carries the equity type.
bool Equity_Type_In_Use(orv::db::Connection& c, const QString& type);

// Deletes an equity type in a transaction of its own; false (nothing
// deleted) while the type is in use. Throws when it is no longer there.
bool Delete_Equity_Type(orv::db::Connection& c, const QString& type);

// The cost inflation index of a financial year ("2019").
struct Index_Year {
    int year = 0;  // a four-digit year
    orv::money::Figure index;  // as typed or kept, bound as decimal text
};
std::vector<Index_Year> Cost_Inflation_Index(orv::db::Connection& c);
// Replaces the whole list with the given years.
void Save_Cost_Inflation_Index(orv::db::Connection& c, const std::vector<Index_Year>& years);
// The index of a year, when one is kept.
std::optional<orv::money::Figure> Index_Of_Year(orv::db::Connection& c, int year);

// The group whose year Close Equity Year closes with the rest: the
// Inventory's, whose carry closes all four.
inline const QString Close_Group = QStringLiteral("03");

// The earliest year of the company whose equity year of group "03" is open
// (server::Equity_Year_Closed; empty when none).
QString First_Open_Equity_Year(orv::db::Connection& c, int company);
// The groups (of Equity_Year_Groups, in their order) whose equity year
// `year` of the company is closed already (server::Equity_Year_Closed): a
// carry closes its own group's.
QStringList Closed_Groups_Of_Year(orv::db::Connection& c, int company, const QString& year);
// Closes the equity year of every group of the company's year: all four
// statuses "C" on every period row of the year, the investments valued at
// weighted average carried forward at cost first. Refuses (DbError) a year
// that has no row for the company, whose rows give it different days, or
// that is closed for group "03" (server::Equity_Year_Closed, read again
// under the lot table's lock). In the caller's transaction.
void Close_Equity_Year(orv::db::Connection& c, int company, const QString& year);
// The same in a transaction of its own, committed, run again whole after a
// deadlock or serialisation failure between clients, as the year-end carry
// is (server::Run_Again_On_Transient_Failure).
void Close_Equity_Year_Again_On_Deadlock(orv::db::Connection& c, int company, const QString& year);

} // namespace orv::equity
