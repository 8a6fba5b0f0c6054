#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

// The read side of the books: what the queries and reports print, read as
// typed rows in paise, so that no report derives a balance inside its print
// loop. Balances come from the stored balance rows (the model of
// docs/LEDGER.md, "The ledger and its balances"); movements line by
// line from the posted lines. Nothing here knows the session or a window:
// who may see which GL codes comes in as a condition (`Gl_Selection::master`).
namespace orv::ledger {

// A run of a company's year: a period (its first day) and a supplementary
// number ("00", "01", ...).
struct Run_Key {
    QDate period;
    QString suplNo = QStringLiteral("00");
};

// The runs from `first` to `last` in the chain's order: by period, then by
// supplementary number. Every run of the periods between the two counts;
// in the first period the runs from first's number on, in the last period
// those up to last's. With `numbersInEveryPeriod` the range holds instead
// the runs numbered first's to last's in every period between the two (the
// trial balance query's "Supl No": run "00" of every period leaves out the
// supplementary runs of earlier periods).
struct Run_Range {
    Run_Key first, last;
    bool numbersInEveryPeriod = false;
};

// The GL codes a read covers. Dummy GL codes are left out unless asked for.
struct Gl_Selection {
    QString from, to;  // a range of codes, when both are given
    // Conditions on the GL master's columns (GM_...): the account types, and
    // the salary GL codes a user may not see (Get_Salary_GL_Filter("GM")).
    orv::db::Sql_Filter master;
    // Dummy GL codes too: their lines are posted to the balances like any
    // other, and the management reports count them.
    bool dummies = false;
    // Balance rows of GL codes missing from the GL master count too (their
    // description and type empty), for the readers that take the balance
    // rows as they stand.
    bool unlisted = false;
};

// One GL code's balance rows as they stand: a dummy GL code, or one missing
// from the GL master, has its balance too.
Gl_Selection Stored_Gl(const QString& glCode);

// A GL code's balance over a run range.
struct Gl_Balance {
    QString glCode, glDesc;
    QString accType;    // the GL master's account type
    QString postStyle;  // "D" (also when not set) lines printed in detail, "S" summed by type
    // The opening of the range's first run as stored (one side, or both).
    qint64 openingDr = 0, openingCr = 0;
    // The movements of every run in the range, memo journals left out.
    qint64 dr = 0, cr = 0;
    // Memo journals of the last period's runs in the range: a report that
    // includes memo journals counts only those of the period it is for.
    qint64 memoDr = 0, memoCr = 0;
    // Memo journals of every run in the range.
    qint64 rangeMemoDr = 0, rangeMemoCr = 0;

    qint64 Opening() const { return openingDr - openingCr; }
    qint64 Debits(bool withMemo) const { return dr + (withMemo ? memoDr : 0); }
    qint64 Credits(bool withMemo) const { return cr + (withMemo ? memoCr : 0); }
    qint64 Closing(bool withMemo) const { return Opening() + Debits(withMemo) - Credits(withMemo); }
    // Nothing at all in the range: no opening, no movement, no memo journal.
    bool Empty() const { return !openingDr && !openingCr && !dr && !cr && !rangeMemoDr && !rangeMemoCr; }
};

// The companies, by id, that have balance rows of the selected GL codes in
// the periods from `fromPeriod` to `toPeriod` (any run).
std::vector<int> Balance_Companies(orv::db::Connection& c, const QDate& fromPeriod, const QDate& toPeriod,
                                   const Gl_Selection& gls);

// One row per GL code (by code) that has a balance row of the company in
// the range, all-zero rows included.
std::vector<Gl_Balance> Gl_Balances(orv::db::Connection& c, int company, const Run_Range& range,
                                    const Gl_Selection& gls);

// The closings of one run: Gl_Balances of the run alone, whose Closing(false)
// is the run's opening plus its movements, memo journals left out.
std::vector<Gl_Balance> Run_Closings(orv::db::Connection& c, int company, const Run_Key& run, const Gl_Selection& gls);

// The GL codes, each once with its description and by code, that have a
// balance row of the company in the periods from `fromPeriod` to `toPeriod`
// (any run) whose own closing, its opening plus its movements (and its memo
// journals with `withMemo`), is not zero.
std::vector<std::pair<QString, QString>> Gls_With_Balance(orv::db::Connection& c, int company, const QDate& fromPeriod,
                                                          const QDate& toPeriod, const Gl_Selection& gls, bool withMemo);

// The balance rows of one run at a day: each with its opening as stored and
// its day movements up to and including the day, or before it when
// `throughDay` is false (memo journals in memoDr and memoCr), a row without
// such movements with its opening alone. By GL code; rangeMemo is not filled.
std::vector<Gl_Balance> Run_Balances_On(orv::db::Connection& c, int company, const Run_Key& run, const QDate& day,
                                        const Gl_Selection& gls, bool throughDay = true);

// One stored balance row: a GL code in one run.
struct Run_Balance {
    QString glCode;
    QDate period;
    QString suplNo;
    qint64 openingDr = 0, openingCr = 0, dr = 0, cr = 0, memoDr = 0, memoCr = 0;

    qint64 Opening() const { return openingDr - openingCr; }
};

// The company's balance rows in the range, by GL code, period and run.
std::vector<Run_Balance> Run_Balances(orv::db::Connection& c, int company, const Run_Range& range,
                                      const Gl_Selection& gls);

// The opening of each period of the range for each GL code: its first run's
// (a later run opens with the closing of the run before, which would count
// the opening twice). By GL code and period.
std::vector<Run_Balance> Period_Openings(orv::db::Connection& c, int company, const Run_Range& range,
                                         const Gl_Selection& gls);

// The balances (debit positive) of the selected GL codes at a day: the
// opening of the first run of the period holding the day (of the company's
// runs), plus the day
// movements of every run of that period dated up to the day, or before it
// when `throughDay` is false; memo journals left out, or with `withMemo`
// those of the day's period up to the day counted too (an opening never
// holds one). A GL code without a balance row is missing (zero); nothing for
// a day outside every period.
std::map<QString, qint64> Balances_On(orv::db::Connection& c, int company, const QDate& day, const Gl_Selection& gls,
                                      bool throughDay = true, bool withMemo = false);
// One GL code's balance at the day, as above.
qint64 Balance_On(orv::db::Connection& c, int company, const QString& glCode, const QDate& day, bool throughDay = true);

// Which posted lines a movement read covers: the lines charged to a company
// in a range of periods, of some GL codes, a party or a document. Lines of
// opening documents are openings already, never movements.
struct Line_Query {
    int company = 0;  // the charge company
    QDate fromPeriod, toPeriod;
    Gl_Selection gls;
    QString partyType, partyCode;  // one party's lines, when a code is given
    qint64 trxId = 0;              // one document's lines, when given
    bool memo = false;             // memo journals of toPeriod count too
    bool reversals = true;         // lines of reversed documents count
};

// A posted line as the ledgers print it.
struct Ledger_Line {
    qint64 trxId = 0;
    int srNo = 0;
    QString glCode;
    QDate period;
    QString suplNo, trxType;
    qint64 docNo = 0;
    QDate docDate;
    QString particulars, partyType, partyCode;
    qint64 dr = 0, cr = 0;
};

// The lines by GL code, period, date, type, number and line.
std::vector<Ledger_Line> Ledger_Lines(orv::db::Connection& c, const Line_Query& q);

// The movements of a GL code by party: the lines of one party; of a
// document: its lines.
std::vector<Ledger_Line> Party_Lines(orv::db::Connection& c, Line_Query q, const QString& partyType,
                                     const QString& partyCode);
std::vector<Ledger_Line> Document_Lines(orv::db::Connection& c, Line_Query q, qint64 trxId);

// The sums of a GL code's lines by transaction type (and period).
struct Type_Total {
    QString glCode;
    QDate period;  // null when summed over the whole range
    QString trxType, typeDesc;
    qint64 dr = 0, cr = 0;
};
// By GL code, (period,) and type.
std::vector<Type_Total> Totals_By_Type(orv::db::Connection& c, const Line_Query& q, bool byPeriod);

} // namespace orv::ledger
