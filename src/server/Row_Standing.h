#pragma once
// What a row of an equity holding (ZB_EQUITY_TRX) is to the weighted walk,
// told once, in C++ and as an SQL condition over a query's own row, the two
// held alike by one table of cases (tests/server/Row_Standing_test.cpp):
// which sales stand, which rows are a reversal's copies, which a reversal
// passes over, which were costed in the order written, which are a
// year-end carry's. Where a row stands in the walk is server/Wtavg_Order.h;
// what the user calls it, server/Row_Words.h.
//
// - A sale stands while it is a sale of shares (not a reversal's copy, whose
//   shares are negative) of no document (a year-end carry's closing sales,
//   which nothing reverses) or of a document not reversed (TM_STATUS "R").
// - A reversal's copy is a row of negative shares under the reversal's
//   document: it gives back what the row it copies took or brought.
// - A reversed sale and its copies are passed over: the walk, the standing
//   rule and the checker take them as if neither had been written, so that
//   a lot every sale of which was reversed may be changed.
// - A row was costed in the order written (an older book's, before the walk
//   went by date) when it is placed up to its holding's last place so
//   costed (ZB_EQUITY_WTAVG_AS_WRITTEN.WW_LAST_PLACE); such a sale stood on
//   every row placed before it, whatever their dates.
// - A year-end carry's rows are the rows of no document that are no opening
//   lot: its closing sales, and the lots it carries into the next year.
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace orv::server {

// True for a year-end carry's row: of no document, and no opening lot.
bool Is_Carried(bool ofDocument, bool opening);
// True for a reversal's copy: a row of a document (`ofDocument`) of negative
// shares.
bool Is_Reversal_Copy(bool ofDocument, qint64 qtyUnits);
// True for a sale that stands: a sale of shares, of no document or of one
// not reversed.
bool Sale_Stands(bool sale, qint64 qtyUnits, bool ofDocument, bool documentReversed);
// True for a row placed up to its holding's last place costed as written
// (`lastAsWritten`: that place; nothing for a holding without one).
bool Costed_As_Written(std::optional<qint64> place, std::optional<qint64> lastAsWritten);

// The same tests as SQL conditions, parenthesised, over a query's own row of
// ZB_EQUITY_TRX named `row` (its table or alias: a name, nothing else is
// spliced in; orv::db::DbError otherwise). Each reads what else it needs in a
// subquery of its own, so the query joins nothing for it.
QString Reversed_Document_Sql(const QString& row);  // the row's document is reversed
QString Reversal_Copy_Sql(const QString& row);
QString Sale_Stands_Sql(const QString& row);
QString Costed_As_Written_Sql(const QString& row);
QString Carried_Row_Sql(const QString& row);
// The row's document is a bill the trade import wrote (its lines are in
// ZB_EQUITY_TRX_IMPORT): the import takes no line twice, so such a sale is
// entered again in Bill-Equity.
QString Imported_Document_Sql(const QString& row);
// A sale of a reversed document, or a reversal's copy of a sale: the rows
// the walk passes over.
bool Passed_Over(bool sale, qint64 qtyUnits, bool ofDocument, bool documentReversed);
QString Passed_Over_Sql(const QString& row);

} // namespace orv::server
