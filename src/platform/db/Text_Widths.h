#pragma once
#include <QString>
#include <QVariantList>

// A value that does not fit its column is handled alike on both databases,
// before the statement runs: SQLite would keep it whole (a long text, a
// 7.5 in a whole-number column, a figure of any width) and PostgreSQL refuse
// it with its own words or round it. The connection runs the check for
// every INSERT and UPDATE whose values are bound, a WITH before it, every
// row of a many-row INSERT and an INSERT ... SELECT of bound values.
//
// What a statement binds is worked out once per statement text and
// connection (as its prepared statement is); a later run costs a look-up
// and a comparison or two per bound value.
namespace orv::db {

class Connection;

// Throws DbError naming the column when a value bound by a lone '?' to a
// column of the statement's table does not fit it:
//  - a text longer than its VARCHAR/CHAR width ("The text for COLUMN is
//    longer than the N characters it may hold");
//  - a figure with more digits before the decimal point than a NUMERIC(p,s)
//    column keeps, or beyond the range of a SMALLINT/INTEGER/BIGINT column;
//  - a figure with a fraction for a whole-number column.
// A figure with more decimals than a NUMERIC(p,s) column keeps is rounded
// half away from zero to its scale (what PostgreSQL does itself): when one
// is, *rounded holds the values to bind instead and the result is true.
bool Check_Text_Widths(Connection& c, const QString& sql, const QVariantList& params, QVariantList* rounded);
// Forgets what is known of the connection's tables (after a definition
// changes, or when the connection closes).
void Forget_Text_Widths(const Connection& c);

} // namespace orv::db
