#pragma once
#include "platform/db/Connection.h"
#include "server/Ledger_Balances.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The balances of a company's years as a whole: the chain of a year's runs,
// the year boundary, and the lock that keeps posting apart from opening,
// closing and carrying (docs/LEDGER.md, "Years, runs and the year boundary").
//
// - Within a year every run's openings are the closings of the run before
//   (Ledger_Balances.h). The first run of a year that has an earlier year
//   with runs takes that year's chain end: asset and liability GLs (and any
//   GL without a type) as their own openings, the net of income and expense
//   GLs on the profit-and-loss GL of the system parameters. The first year
//   keeps the openings the opening entry gave it.
// - What carries replaces: running a carry again changes nothing.
// - Posting takes the lock of every year it writes shared; open, close and
//   carry take it exclusive (PostgreSQL advisory locks; SQLite's writer lock
//   already keeps every writer apart).
namespace orv::ledger {

// The number of every refusal of the open and close routines.
enum : long { ErrOpenCloseRefused = -20002 };
[[noreturn]] void Refuse_Open_Close(const QString& text);

// "Apr-2024"
QString Period_Text(const QDate& period);

// The widest amount the books of the connection's database hold, as a
// refusal names it ("9999999999999.99, the widest amount the books hold to
// the paisa").
QString Widest_Text(const orv::db::Connection& c);
// A balance row beyond the widest amount, as every refusal of one words it,
// naming the figure that passed it: "The debits of period Apr-2024 run 00 on
// GL code 5000 of company 1 would pass ..." (the credits, the memo debits or
// credits, the opening or the closing balance, or a day's figure).
QString Wide_Balance_Text(const orv::db::Connection& c, const Wide_Balance& wide);

// Runs f inside the connection's transaction under a savepoint, or in a
// transaction of its own: all of f or nothing.
void Atomically(orv::db::Connection& c, const std::function<void()>& f);

// The exclusive lock of a company's year, held to the end of the transaction.
void Lock_Year(orv::db::Connection& c, int company, const QString& year);

// A year a document's posting writes: the year of a line's charge company
// and period, and every later year of that company that has runs (which
// the posting carries into).
struct Posting_Year {
    int company = 0;
    QString year;
    bool later = false;
};
// Takes the shared lock of those years, in company and year order, and hands
// them back. Called before the posting reads anything of the runs.
std::vector<Posting_Year> Lock_Years_For_Posting(orv::db::Connection& c, qint64 trxId);
// The same for a document not written yet, or a batch of them: the years of
// these charge companies and periods.
std::vector<Posting_Year> Lock_Years_Of(orv::db::Connection& c, const std::set<std::pair<int, QDate>>& companyPeriods);
// Whether any of the years is a later year the posting must carry into.
bool Has_Later_Year(const std::vector<Posting_Year>& years);
// After the document's movements are in its own year: its net per GL flows
// across the boundary into the first run of every later year (and on through
// that year), so no later year is left stale. A check given judges every
// row the carry writes (Written_Check).
void Carry_Posting_Into_Later_Years(orv::db::Connection& c, qint64 trxId, const std::vector<Posting_Year>& years,
                                    Written_Check* check = nullptr);
// The same from net movements in hand (memo lines left out), in paise,
// debit positive, by company and year, then GL code: each is carried into
// the company's later years among `years`.
using Year_Net = std::map<std::pair<int, QString>, std::map<QString, qint64>>;
void Carry_Net_Into_Later_Years(orv::db::Connection& c, const std::vector<Posting_Year>& years, const Year_Net& net,
                                Written_Check* check = nullptr);

// The runs of a company's year in chain order (period, then supplementary
// number as a number); company, year, period, period number and run set.
std::vector<Run> Runs_Of_Year(orv::db::Connection& c, int company, const QString& year);

// Sets every opening of the year again: the first run's from the year before
// (when the company has an earlier year with runs), every later run's from
// the run before it.
void Carry_Through_Year(orv::db::Connection& c, int company, const QString& year);
// The same for every later year of the company that has runs, in order.
void Carry_Into_Later_Years(orv::db::Connection& c, int company, const QString& year);

// Refuses (ErrOpenCloseRefused) to open a run of a year that has its
// year-end run "99": the year's balances are final. Call it under the
// year's lock.
void Refuse_Open_After_Year_End(orv::db::Connection& c, int company, const QString& year);
// Adds a run to a period of a year that is open, with its carry: the status
// row never stands without its openings. Takes the year's lock; an open run
// other than "99" is refused once the year has run "99".
void Add_Run(orv::db::Connection& c, int company, const QDate& period, const QString& suplNo, const QString& status);

} // namespace orv::ledger
