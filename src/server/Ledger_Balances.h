#pragma once
#include <optional>
#include <set>
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <vector>

// The GL balance model (ZB_FIN_GLBALANCES and its day rows), kept by the
// posting routine and by whatever else moves an opening. docs/LEDGER.md
// ("The ledger and its balances") states it in words; in short:
// - one row per charge company, period, run (supplementary number) and GL;
// - a row's movements are its run's posted lines by side, memo journals in
//   the memo columns only;
// - within a company's year the runs are chained in order of period, then
//   supplementary number as a number; a row's opening is the closing
//   (opening + movements, memo left out) of the same GL in the run before;
// - a GL whose opening or movement in a run is not zero has a row there;
//   a missing row therefore stands for zero;
// - day rows under GB_ID add up to the row's movements.
// Amounts are whole paise here; every sum the database makes is rounded to
// two decimals so that what is stored is exact.
namespace orv::ledger {

// One run of a company's year, as ZB_FIN_PERIOD_STATUS holds it.
struct Run {
    int company = 0;
    QString year;
    QDate period;
    int periodNo = 0;
    QString suplNo;
    QDate lastPeriod;   // the year's last period
    int laterRuns = 0;  // runs of the year after this one
};

struct Gl_Movement {
    QString glCode;
    qint64 dr = 0, cr = 0;          // ordinary lines
    qint64 memoDr = 0, memoCr = 0;  // memo journal lines
};

struct Day_Movement {
    QString glCode;
    QDate day;
    qint64 dr = 0, cr = 0, memoDr = 0, memoCr = 0;
};

// A statement of the caller's (an update or insert that hands back nothing)
// to run together with the balances: on PostgreSQL in the same round trip.
// Its sql is emptied once it has run.
struct Companion_Statement {
    QString sql;
    QVariantList params;
};

// A balance row beyond what the books hold to the paisa
// (orv::money::Max_Book_Paise): its company, GL code, period and run, and
// which of its figures passed it (the first, in this order, of those that
// did; a day row's figures after the balance row's).
enum class Wide_Figure {
    Debits = 1, Credits, Memo_Debits, Memo_Credits, Opening, Closing,
    Day_Debits, Day_Credits, Day_Memo_Debits, Day_Memo_Credits,
};
struct Wide_Balance {
    int company = 0;
    QString glCode;
    QDate period;
    QString suplNo;
    Wide_Figure figure = Wide_Figure::Closing;
};
// What the statements that wrote balance and day rows saw of them: each
// statement given a check judges every row it writes (its movements, memo
// movements, opening and closing, a day's movements) as it writes it, so that
// a posting need not read the rows again to know none passed the widest
// amount. One check may gather the statements of a whole posting.
struct Written_Check {
    std::optional<Wide_Balance> wide;  // the first seen beyond the widest amount
};
// Runs a statement that writes ZB_FIN_GLBALANCES rows (an UPDATE or an
// INSERT of the caller's, without a RETURNING of its own), judging every row
// it writes as the posting's statements do, into the check. Returns the
// number of rows written.
long Write_Checked_Balances(orv::db::Connection& c, const QString& sql, const QVariantList& params, Written_Check& check);

// Adds the movements to the run's rows (creating them as needed), carries
// each GL's net ordinary movement into the openings of every later run of
// the year that has a status row, and adds the day movements to the day
// rows. Rows are touched in GL, period, run order, so two clients never lock
// them the other way round.
void Add_Run_Movements(orv::db::Connection& c, const Run& run, const std::vector<Gl_Movement>& gls,
                       const std::vector<Day_Movement>& days, Companion_Statement* companion = nullptr,
                       Written_Check* check = nullptr);

// The movements of one run, as a batch of documents gathered them.
struct Run_Movements {
    Run run;
    std::vector<Gl_Movement> gls;
    std::vector<Day_Movement> days;
};

// Adds the movements of many runs at once (a batch of documents posted in
// one transaction): each GL's row of each run of the year gets its
// movements there and the net movements of the runs before it in the batch
// as an opening change, all rows in one pass in company, GL, period, run
// order, then the day rows. The same model as Add_Run_Movements, with each
// row touched once however many documents moved it.
void Add_Batch_Movements(orv::db::Connection& c, const std::vector<Run_Movements>& runs, Written_Check* check = nullptr);

// Adds a net amount (debit positive) to the GL's opening in the given run
// and every later run of the year: for what changes an opening without a
// movement (carried balances, opening entries).
void Add_To_Openings(orv::db::Connection& c, const Run& from, const QString& glCode, qint64 netPaise,
                     Written_Check* check = nullptr);

// Gives a run that has just been added to a year (a supplementary run) its
// place in the chain: a row for every GL whose closing in the run before is
// not zero, with that closing as its opening. Later runs keep their openings,
// since the new run has no movements yet. Nothing for the year's first run,
// whose openings are the year's. A check given judges every row written.
void Carry_Into_New_Run(orv::db::Connection& c, const Run& run, Written_Check* check = nullptr);

// Sets a run's openings to the closings of the run before it: the rows that
// exist get their openings put right (whatever a posting gave them
// meanwhile), and a GL whose closing there is not zero gets a row. Running
// it again changes nothing. The runs after it are left to the caller.
// Nothing for the year's first run. A check given judges every row written.
void Carry_Into_Run(orv::db::Connection& c, const Run& run, Written_Check* check = nullptr);

// The status row of a company's run, read under a shared lock so that the
// run cannot be closed while a document is posted into it. False when the
// run does not exist; *status gets GS_PERIOD_STATUS.
bool Read_Run(orv::db::Connection& c, int company, const QDate& period, const QString& suplNo, Run* run,
              QString* status);

// For a query that reads a run together with other rows: the columns
// RUN_STATUS, RUN_YEAR, RUN_PERIOD_NO, RUN_LAST_PERIOD and RUN_LATER_RUNS of
// the status row aliased `s`, and the Run they describe.
QString Run_Columns(const QString& s);
Run Run_From(const orv::db::Recordset& rs, int company, const QDate& period, const QString& suplNo);
// A day as both backends hand one back ("yyyy-MM-dd..."), read without the
// general date parser, which is slow for the few dates of every posting.
QDate Day_Of(const orv::db::Field& f);

} // namespace orv::ledger
