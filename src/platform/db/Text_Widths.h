#pragma once
#include <QString>
#include <QVariantList>

// A text longer than its column is refused alike on both databases, before
// the statement runs: SQLite would keep it whole and PostgreSQL refuse it
// with its own words. The connection runs the check for every INSERT and
// UPDATE whose values are bound.
namespace orv::db {

class Connection;

// Throws DbError ("The text for COLUMN is longer than the N characters it
// may hold") when a text bound by a lone '?' to a column of the statement's
// table is longer than the column's declared width.
void Check_Text_Widths(Connection& c, const QString& sql, const QVariantList& params);
// Forgets what is known of the connection's tables (after a definition
// changes, or when the connection closes).
void Forget_Text_Widths(const Connection& c);

} // namespace orv::db
