#pragma once
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

// The whole-units rule of SQL: what a statement sums or reckons of a column
// the schema declares decimal as itself instead of in whole units. SQLite
// keeps a NUMERIC with decimals as a double, so a SUM of wide amounts, an
// amount less another or a % of one (which SQLite takes of the whole part)
// drifts by a paisa; amounts are summed and netted in SQL as whole paise
// (Paise_Sql, Sum_Paise_Sql), shares and rates as whole units of their
// decimals (Units_Sql, Sum_Units_Sql, Sum_Shares_Sql), all of
// platform/db/Money.h.
//
// One rule read by two readers: the code check over the C++ text
// (scripts/check-sql-whole-units.sh, through tools/Sql_Whole_Units.cpp) and
// the test build's reader of every statement as it is sent
// (platform/db/Whole_Units_Check.h). Both take the schema's columns from the
// listing of the build's reader of the migrations (orvelle-declared-columns
// --json).
//
// A text's names are read as SQL reads them: each SELECT (or UPDATE, DELETE,
// INSERT) reads its sources, the tables and views of its FROM or JOIN, a
// subquery's columns (aliased with AS or without), a WITH query's columns
// (its column list or its SELECT's), each known as TABLE.COLUMN; a name is
// looked up in the sources of its own SELECT, then of the SELECTs around
// it, and a qualified one (d.COL) in the source of that alias. A column is
// decimal by the table it is read from: the schema's declared type, a
// view's column by what the view's SELECT gives it, a table a statement
// makes (CREATE TEMP TABLE ..., CREATE TABLE ... AS SELECT) by its own
// declaration, and a column a statement adds to a table (ALTER TABLE ...
// ADD [COLUMN] ...) by the type it is added with, unless the schema
// declares that column. A name no source of the text holds (a fragment: a helper's
// argument, a piece of SQL put together elsewhere) is decimal when it is a
// decimal column of any table. A value is decimal when a decimal column
// stands in it outside a COUNT(...), a CASE's WHEN condition and a CAST to
// another type. Comments (-- and /* */) are no SQL.
//
// In it:
//  - an aggregate SUM(...), TOTAL(...) or AVG(...) of a decimal value is a hit;
//  - a binary + - * / or % with a decimal value on either side is a hit;
//  - a whole-units helper's argument (the helper's call in the C++ text, or
//    a value made whole as the helpers write it, CAST(ROUND(x * 100) AS
//    BIGINT): x one operand, a power of ten, a whole-number type) is in
//    whole units once made so: only an aggregate in it is a hit (the
//    rounding is done once, but a sum inside it sums doubles first), but
//    for the sum helper's own form on PostgreSQL, a SUM that is the whole
//    operand (Reading::exact_sums: its NUMERIC sum is exact). A CAST with
//    no ROUND cuts the fraction off (0.29 * 100 is 28.999... as a double)
//    and makes nothing whole;
//  - a function the statement defines (CREATE FUNCTION f(a NUMERIC, ...))
//    is read at its definition, its body's names and $n standing for its
//    parameters by their declared types: `SELECT a - b` over two decimal
//    parameters is a hit there, whatever it is later called on.
// MIN, MAX, comparisons and a unary minus (0 - x too) keep the stored value
// exactly and are no hits.
//
// The code check's texts hold markers where the C++ holds what it cannot
// read: ORV_OPAQUE_ (an operand of no known kind), ORV_EXACT_ (a helper's
// call, in whole units) and ORV_PARAM_n_ (a routine's parameter); an
// expression shows them as <expr> and <whole units>.
namespace orv::db::whole_units {

// Whether a declared type holds decimals: NUMERIC or DECIMAL with a scale
// above 0 or none given at all, REAL, DOUBLE PRECISION, FLOAT.
bool Is_Decimal_Type(const QString& declared);

struct Hit {
    int segment = 0;     // the text's piece its first token stands in
    QString what;        // "aggregate" or "arithmetic"
    QString expression;  // as the checks print it
    QString column;      // the decimal column (or parameter) that makes it so, as written
};

// How a text is read: as a helper's argument (only an aggregate is a hit),
// and whether a SUM that is the whole argument of the sum helper's form is
// exact (PostgreSQL's NUMERIC sum).
struct Reading {
    bool in_helper = false;
    bool exact_sums = false;
};

class Catalog;

// One SQL text, made of pieces (a code check's fragments, each written at a
// place of its own; a sent statement is one piece), read for its scopes.
class Statement {
public:
    Statement(const QStringList& pieces, Catalog& catalog);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    std::vector<Hit> Hits(const Reading& reading);

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The decimal columns by table: the schema's tables and views as the
// build's reader lists them, the tables the statements read so far make and
// the columns they add. A table the schema declares keeps its declaration,
// and a column it declares its type; a column added to it is learned.
class Catalog {
public:
    // {"tables": {"TABLE": {"COLUMN": "TYPE", ...}}, "views": {"VIEW": {"columns": [...], "sql": "..."}}}
    explicit Catalog(const QJsonObject& listing);
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // Learns the tables the statement makes and the columns it adds; true
    // when what is known changed.
    bool Add_Made(const std::shared_ptr<Statement>& statement);
    // Every decimal column known, as TABLE.COLUMN, sorted.
    QStringList Decimal_Columns();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace orv::db::whole_units
