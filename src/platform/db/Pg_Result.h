#pragma once
// The data layer's own reads of a PostgreSQL result (libpq's, in text
// format): what Connection::Walk hands over without a QVariant per cell. Each
// read gives what the Qt driver's read of the same cell, as the connection
// keeps it (Read_Row), gives. Internal to platform/db.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>

#include <vector>

typedef struct pg_result PGresult;

namespace orv::db {

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", as QDate's and QDateTime's toString
// write them, without a locale.
QString Iso_Text(const QDate& d, const QTime* t);

namespace pg {

// How a column's cells are read, by the column's type.
enum class Kind : unsigned char {
    Text,     // any type the driver reads as a text (varchar, text, char...)
    Whole,    // smallint, integer, bigint
    Decimal,  // numeric
    Real,     // real, double precision
    Day,      // date
    Stamp,    // timestamp (without time zone)
    Other,    // boolean, time, timestamptz, bytea...: through the driver's value
};
Kind Kind_Of(unsigned int oid);

// One cell of a row: the server's text, NUL-terminated, of `size` bytes;
// a negative size for NULL.
struct Cell {
    const char* text;
    int size;
};
// The cells of a result's row.
void Read_Cells(const PGresult* result, int row, Cell* out);

// The cell of a column of the type as the driver reads it and the
// connection keeps it: NULL and an empty text as an invalid value, days and
// moments as their ISO text.
QVariant Value(const Cell& cell, unsigned int oid);

// A result's row, every column read by Value.
QVariantList Row_Variants(const PGresult* result, int row);

// A numeric's text as every read keeps it: a double, or the exact text of
// an amount wider than a double holds to the paisa (more than fifteen
// digits); invalid for what is not a number.
QVariant Numeric_Value(const char* text, int size);

// A numeric's text ("-1500.50") as a double's Str prints it (15 significant
// digits, no trailing zeros: "-1500.5"), when the decimal text says it
// without a double in between; false when it does not (then go through one).
bool Decimal_Str(const char* text, int size, QString* out);

// The statement with its '?' placeholders numbered ($1, $2, ...) as the Qt
// driver numbers them (none inside quotes), in UTF-8.
QByteArray Numbered(const QString& sql);

// The values of one run in text format, bound as the Qt driver binds each
// (after ToBindValue): null for NULL. False when a value is of a kind the
// driver formats in a way of its own (bytes, times): then the caller goes
// the driver's way.
struct Texts {
    std::vector<QByteArray> bytes;
    std::vector<const char*> values;
};
bool Bind_Texts(const QVariantList& params, Texts* out);

} // namespace pg
} // namespace orv::db
