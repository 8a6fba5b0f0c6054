#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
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
// and a comparison or two per bound value. A statement written by hand is
// read to find the column each '?' binds; one that `Row` wrote from its own
// table and columns comes with them (`Bound_Columns`) and is not read.
namespace orv::db {

class Connection;

// A text's width as a column counts it: its characters, as PostgreSQL counts
// a VARCHAR's (code points), not the UTF-16 units a QString holds them in.
// A character outside the Basic Multilingual Plane is one, though it takes
// two units, so six of them fit a VARCHAR(10); a lone surrogate is one (it
// is stored as U+FFFD). Every check of a text against a column's width,
// and every refusal that gives a text's length, counts by it.
qsizetype Text_Width(QStringView text);
// The text's first `width` characters as Text_Width counts them: never half
// of a character of two units.
QString Text_Head(const QString& text, qsizetype width);

// The table a statement writes and, in order, the column each bound value
// goes to ("" for a value bound to no column: an expression's, a
// condition's). Column names are compared without regard to case.
struct Bound_Columns {
    QString table;
    QStringList columns;
};

// What a column holds, read from its declared type ("VARCHAR(25)",
// "NUMERIC(18,2)", "NUMERIC(10)", "INTEGER", "DATE"). Text: at most `width`
// characters. Numeric: at most `digits` digits before the point, `scale`
// after it. Whole: a whole number of at most `max` in size (SMALLINT,
// INTEGER, BIGINT). Date: a DATE or a TIMESTAMP (the books keep a day in
// either). None for any other type (a DOUBLE PRECISION, a BLOB).
struct Column_Type {
    enum Kind { None, Text, Numeric, Whole, Date } kind = None;
    int width = 0;
    int digits = 0;
    int scale = 0;
    qint64 max = 0;
};
Column_Type Declared_Type(const QString& declared);

// Throws DbError naming the column when a value bound by a lone '?' to a
// column of the statement's table does not fit it:
//  - a text longer than its VARCHAR/CHAR width, in characters (Text_Width):
//    "The text for COLUMN (L characters) is longer than the N characters it
//    may hold";
//  - a figure with more digits before the decimal point than a NUMERIC(p,s)
//    column keeps, or beyond the range of a SMALLINT/INTEGER/BIGINT column;
//  - a figure with a fraction for a whole-number column;
//  - a text that is no figure ("2x5", "1,000"; for a whole-number column an
//    exponent too) for a numeric or whole-number column ("The figure for
//    COLUMN is not a number"), which SQLite would keep as text.
// A figure with more decimals than a NUMERIC(p,s) column keeps is rounded
// half away from zero to its scale (what PostgreSQL does itself): when one
// is, *rounded holds the values to bind instead and the result is true.
// `bound`, when given, says what the statement binds (it is then not read);
// the same text must always come with the same columns.
bool Check_Column_Rules(Connection& c, const QString& sql, const QVariantList& params, QVariantList* rounded,
                        const Bound_Columns* bound = nullptr);
// Forgets what is known of the connection's tables (after a definition
// changes, or when the connection closes).
void Forget_Column_Rules(const Connection& c);

} // namespace orv::db
