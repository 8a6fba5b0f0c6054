#pragma once
// What a row of an equity holding (ZB_EQUITY_TRX) is to the weighted walk,
// told once: a row's facts read once into one value (Row_Facts: its
// document, that document reversed by any of its lines, an opening lot),
// the C++ tests asked of it, and the same tests as SQL conditions over a
// query's own row, all held alike by one table of cases
// (tests/server/Row_Standing_test.cpp). A test only SQL asks is told in SQL
// alone. Where a row stands in the walk is server/Wtavg_Order.h; what the
// user calls it, server/Row_Words.h.
//
// - A reversal's copy is a row of negative shares under the reversal's
//   document: it gives back what the row it copies took or brought.
// - A sale stands while it is a sale of shares (no copy) of no document (a
//   year-end carry's closing sales, which nothing reverses) or of a
//   document no line of which is reversed (TM_STATUS "R").
// - A reversed sale and its copies are passed over: the walk, the standing
//   rule and the checker take them as if neither had been written, so that
//   a lot every sale of which was reversed may be changed.
// - A row was costed in the order written (an older book's, before the walk
//   went by date) when it is placed up to its holding's last place so
//   costed (ZB_EQUITY_WTAVG_AS_WRITTEN.WW_LAST_PLACE); such a sale stood on
//   every row placed before it, whatever their dates.
// - A year-end carry's rows are the rows of no document that are no opening
//   lot: its closing sales, and the lots it carries into the next year.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace orv::db { class Recordset; }

namespace orv::db {
class Sql_Filter;
}

namespace orv::server {

// A row's facts as the rules read them, read once (Read_Row_Facts, from the
// columns Row_Facts_Sql names) and asked of the predicates below, never
// decided again by hand.
struct Row_Facts {
    bool sale = false;               // ET_EQUITY_TRX "S"
    qint64 qtyUnits = 0;             // ET_QTY in ten-thousandths; a reversal's copy's are negative
    std::optional<qint64> document;  // ET_TRXID_MAIN; none for an opening lot or a carry's row
    // A line of its document is reversed (TM_STATUS "R"); nothing when the
    // reader left it unread (Reversal::Unread).
    std::optional<bool> reversed;
    bool opening = false;            // an opening lot (ET_OPENING_YN "Y")
};

// Whether a reader reads a row's document's reversal: a reader of every row
// of the books that asks nothing of it (the checker's own walk, its ties)
// leaves it unread and pays no look at the document's lines a row.
enum class Reversal { Read, Unread };
// The columns a query selects to read the facts of its row of ZB_EQUITY_TRX
// named `row` (its table or alias), each under a name of its own (RF_...),
// so that they stand beside the query's own columns.
QString Row_Facts_Sql(const QString& row, Reversal reversal = Reversal::Read);
// The facts of the query's current row, read from those columns.
Row_Facts Read_Row_Facts(const orv::db::Recordset& rs);

// True for a row of a document (ET_TRXID_MAIN IS NOT NULL).
bool Of_Document(const Row_Facts& r);
// True for a row of a document a line of which is reversed. This and
// Passed_Over, which asks it, refuse facts read without the reversal
// (orv::db::DbError), never guess.
bool Document_Reversed(const Row_Facts& r);
// True for a year-end carry's row: of no document, and no opening lot.
bool Is_Carried(const Row_Facts& r);
// True for a reversal's copy: a row of a document of negative shares.
bool Is_Reversal_Copy(const Row_Facts& r);
// True for a sale of a reversed document, or a reversal's copy of a sale:
// the rows the walk passes over.
bool Passed_Over(const Row_Facts& r);

// The same tests as SQL conditions, parenthesised, over a query's own row of
// ZB_EQUITY_TRX named `row` (its table or alias: a name, nothing else is
// spliced in; orv::db::DbError otherwise). Each reads what else it needs in a
// subquery of its own, so the query joins nothing for it.
QString Reversed_Document_Sql(const QString& row);  // a line of the row's document is reversed
QString Carried_Row_Sql(const QString& row);
QString Reversal_Copy_Sql(const QString& row);
// The rows that are no reversal's copy, as a filter ("AND NOT ...").
orv::db::Sql_Filter Not_Reversal_Copy(const QString& row);
QString Passed_Over_Sql(const QString& row);
// A sale that stands: a sale of shares, of no document or of one not
// reversed. Told in SQL alone: every reader of the standing sales picks them
// out by it.
QString Sale_Stands_Sql(const QString& row);
// Placed up to its holding's last place costed as written: told in SQL
// alone, since it reads the holding's ZB_EQUITY_WTAVG_AS_WRITTEN.
QString Costed_As_Written_Sql(const QString& row);
// The row's document is a bill the trade import wrote (its lines are in
// ZB_EQUITY_TRX_IMPORT): the import takes no line twice, so such a sale is
// entered again in Bill-Equity.
QString Imported_Document_Sql(const QString& row);

} // namespace orv::server
