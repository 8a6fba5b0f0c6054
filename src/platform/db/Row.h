#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>

#include <initializer_list>
#include <utility>
#include <vector>

namespace orv::db {

class Connection;
class Sql_Filter;
struct Bound_Columns;

// One row to write into a table, each column named once beside its value,
// so a value can never land one place off in the wrong column:
//
//     orv::db::Row r("ZB_GLMST");
//     r.Set("GM_GLDESC", desc).Set("GM_ACTIVE_YN", "Y").Set_Paise("GM_LIMIT", paise);
//     r.Insert(c);                                  // or
//     r.Update(c, "GM_GLCODE = ?", {code});         // exactly one row, or DbError
//
// Values are bound as every value is (an empty text is NULL); an amount is
// written from its paise as decimal text, never through a double. The table,
// the column names and the expressions of Set_Sql are the program's own
// texts, never a user's.
class Row {
public:
    explicit Row(QString table);

    const QString& Table() const { return table_; }
    // Sets a column's value; a column set again keeps its place and takes the
    // new value.
    Row& Set(const QString& column, const QVariant& value);
    // Several columns at once, each beside its value:
    // r.Set({{"TM_TRXID", id}, {"TM_SRNO", srNo}}).
    Row& Set(std::initializer_list<std::pair<const char*, QVariant>> cells);
    // An amount in whole paise, for a NUMERIC(p,2) column.
    Row& Set_Paise(const QString& column, qint64 paise);
    // An expression of the program's own for the column (the server's clock
    // `Connection::ClockSql()`, a sub-select), with the values its '?' bind.
    Row& Set_Sql(const QString& column, const QString& expression, const QVariantList& values = {});
    // Leaves the column out of the statement.
    Row& Drop(const QString& column);

    bool Has(const QString& column) const { return Index(column) >= 0; }
    QVariant Value(const QString& column) const;
    QStringList Columns() const;
    int Size() const { return static_cast<int>(cells_.size()); }

    // INSERT of this row; returns the rows written (1).
    long Insert(Connection& c) const;
    // UPDATE of the row the condition finds (its '?' bound to whereValues,
    // after the row's own values). Throws DbError unless exactly one row
    // changed: none means the row is not there (or no longer), more means
    // the condition was wrong. Outside a transaction it runs in one of its
    // own, so a wrong condition changes nothing. `notFound`, when given, is
    // the description of the error for a row that is not there (the form's
    // own words: "GL Code 1001 was not found").
    void Update(Connection& c, const QString& where, const QVariantList& whereValues,
                const QString& notFound = QString()) const;

    // UPDATE of every row the condition finds, none included (a detail row
    // that may not have been written); returns how many changed.
    long Update_Any(Connection& c, const QString& where, const QVariantList& whereValues) const;

    // The text and values of one INSERT of many rows of the same table and
    // columns, in that order ("INSERT INTO t (a, b) VALUES (?, ?), (?, ?)"):
    // for a caller that adds to the statement (a WITH before it, RETURNING
    // after it). Throws DbError when the rows differ in table or columns.
    struct Statement {
        QString sql;
        QVariantList values;
    };
    static Statement Insert_Statement(const std::vector<Row>& rows);
    // Runs Insert_Statement; returns the rows written.
    static long Insert_All(Connection& c, const std::vector<Row>& rows);
    // Writes any number of rows of the same table and columns (a year's
    // depreciation, a journal of thousands of lines) in few statements:
    // on PostgreSQL each bound column goes as one array of values
    // (INSERT ... SELECT ... FROM unnest(CAST(? AS type[]), ...)), so the server
    // reads one value per cell instead of parsing a statement's text of
    // them; on SQLite as many-row inserts of a statement kept by its text.
    // Every row is checked against its columns' widths (and its amounts
    // rounded to their scale) as a one-row insert is. Rows whose Set_Sql
    // expressions differ, or bind values, go as many-row inserts on both.
    // Returns the rows written.
    static long Insert_Bulk(Connection& c, const std::vector<Row>& rows);
    // UPDATE of many rows of one table at once, each row found by the value
    // its cell `key` holds (a column that names one row, its id) and given
    // its other cells, in one statement whatever their number
    // (UPDATE ... FROM the rows As_Table): every row's values are checked
    // against their columns' widths as a one-row update's are. The rows hold
    // the same columns, every value bound (no Set_Sql). Returns the rows
    // changed, for the caller to hold against the rows given (a row no
    // longer there changes none).
    static long Update_Bulk(Connection& c, const std::vector<Row>& rows, const QString& key);

    // Any number of rows of the same table and columns, every value bound
    // (no Set_Sql), as a table that one statement reads: `sql` goes after a
    // FROM or a JOIN, its columns named as the rows' under `alias`
    // (alias.ET_TRXID), and `values` binds it. Its text is the same whatever
    // the number of rows: on PostgreSQL each column goes as one array cast to
    // its column's type (unnest(CAST(? AS type[]), ...) AS alias(...)); on
    // SQLite the rows go as one JSON text read by json_each, each value as it
    // is bound (a text, a whole number, null), taking its column's affinity
    // where it is stored. Every row is checked against its columns as a
    // one-row insert is (a text's width, a figure's digits, an amount rounded
    // to its scale). Throws DbError for no rows (nothing names the columns),
    // rows that differ in their columns, or an expression among them.
    struct Rows_Table {
        QString sql;
        QVariantList values;
    };
    static Rows_Table As_Table(Connection& c, const std::vector<Row>& rows, const QString& alias);
    // " AND column IN (SELECT alias.key FROM <the rows As_Table>)": the rows
    // whose column holds a key of any number of rows, its text the same
    // whatever their number.
    static Sql_Filter In_Table(Connection& c, const QString& column, const std::vector<Row>& rows, const QString& alias,
                               const QString& key);

private:
    // A bound value is kept in `value` (its expression null, taken as
    // "?"); an expression of Set_Sql keeps its own values.
    struct Cell {
        QString column;
        QString expression;
        QVariant value;
        QVariantList values;
        bool Bound() const { return expression.isNull(); }
    };
    int Index(const QString& column) const;
    Cell& Take(const QString& column);
    QString Values_Text() const;
    bool Same_Columns(const Row& other) const;
    bool Same_Expressions(const Row& other) const;
    QString Update_Sql(const QString& where, QVariantList& values, const QVariantList& whereValues) const;
    void Append_Values(QVariantList& out) const;
    // The values of rows [from, to), each row checked as `oneRow` (the
    // one-row insert of their columns) is, as one PostgreSQL array's text a
    // column ("{...}") of `width` columns; false when a value has no plain
    // text (bytes).
    static bool Column_Arrays(Connection& c, const std::vector<Row>& rows, size_t from, size_t to, size_t width,
                              const QString& oneRow, const Bound_Columns& oneRowBound, QVariantList& arrays);
    // The column each of Append_Values' values goes to ("" for an
    // expression's), for the column rules.
    void Append_Bound(QStringList& columns) const;
    // This row's table and columns (an update's; its condition's values go
    // to no column).
    Bound_Columns Bound() const;

    QString table_;
    std::vector<Cell> cells_;
};

} // namespace orv::db
