#pragma once
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

// The invariant checker of the books: what the posting routine (and
// whatever else writes balances) must keep true, checked against the rows.
// It reports
// - posted documents whose lines (dummy GL codes left out) do not balance;
// - stored period movements (and memo movements) that differ from the
//   posted lines of their company, period, run and GL code;
// - openings that differ from the closing of the same GL in the run before
//   (runs of a company's year in period, then supplementary-number order),
//   and GL codes missing from a run although their opening is not zero;
// - day rows that do not add up to their balance row, or hang from none;
// - open balances of bills that differ from their amount less what posted
//   lines settled (plus what they reopened), and settlement lines that carry
//   a balance of their own.
// - equity lots whose open balance differs from what their rows leave, in
//   the ten-thousandths of a share and the paise their columns keep, and
//   lots the year-end carry-forward opened (of a holding not at weighted
//   average) whose amount is not their shares at their rate (exactly,
//   rounded once) nor the balance their closing sale took;
// - purchase lots of a reversed document that still hold shares or feed a
//   sale that stands;
// - weighted-average holdings not kept whole, by a rule of the checker's
//   own (server/Wtavg_Check.h): a holding of no shares at a cost, a sale
//   costed below nothing, a sale without a cost or rate or whose line's
//   cost, row's split or rate differs from its recomputation at the holding
//   before it in the order written, lots carried forward worth more than
//   the holding they carried (or less, but for lots written down), a row
//   its writer left without a place in that order, a place that does not
//   rise with the document that wrote it, a reversed purchase in the cost
//   of a sale that stands (a sale reversed exactly weighed together with
//   its reversal), and profit-and-loss journals that move
//   on a sale's GL code other than its lines' amounts less their stored
//   costs, and sale lines on a shares' GL code of days valued first in,
//   first out whose amount less their journal is not their rows' cost;
// - what two tables must agree on (server/Books_Ties.h): a carry's closing
//   sales and the lots it carried, each carried lot and its record, a
//   document's lines and their lot rows (a sale's proceeds, a reversal's
//   copies), a sale and the journal made for it.
// Each equity finding names its document, line, equity and contract date as
// the user knows them.
// A typed opening (GB_OPENING_YN "Y") starts the chain: it is not tested
// against a run before.
// Lines written as already posted by the opening entries count as openings,
// never as movements.
namespace orv::ledger {

// Problems found, one text each; empty when the books hold. company 0 and
// an empty year check every company and year. On SQLite the file is first
// put to SQLite's own quick check (Check_Database_File): a damaged file is
// reported as such and its rows are not read. A database error met on the
// way is thrown (orv::db::DbError) with the books' place (Books_Place) in
// its words.
QStringList Check_Books(orv::db::Connection& c, int company = 0, const QString& year = QString());

// Where the books are, as the checker's words name them: "file
// /srv/books.db", "database orvelle on server db1:5432" ("on the local
// server" over its socket).
QString Books_Place(const orv::db::Connection& c);

// SQLite's quick check of the books' file (PRAGMA quick_check): what it
// finds wrong, named with the file; nothing when it finds the file sound,
// and nothing on PostgreSQL, whose server keeps its own files.
QStringList Check_Database_File(orv::db::Connection& c);

// Warnings, not errors, about the openings typed when the books started:
// typed debits that differ from typed credits; a party GL whose typed
// opening differs from its opening items; a bank GL whose typed opening
// differs from its cleared opening and its uncleared opening items. Openings
// are typed as the old books are closed, so these may stand for a while.
QStringList Opening_Differences(orv::db::Connection& c, int company = 0);

} // namespace orv::ledger
