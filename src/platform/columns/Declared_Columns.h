#pragma once
#include <QString>

#include <cstddef>

// The columns of the schema's tables as its migrations declare them, so that
// what a column holds can be known without a connection: a kind made from a
// column (orv::typed::Kind::Of_Column) takes its width and scale from here.
//
// The table is made when the program is built: `orvelle-declared-columns`
// runs every migration on an empty in-memory SQLite database and writes each
// table's columns with their declared types (PostgreSQL's are the same
// declarations, and a test compares both databases' columns with it). It and
// Kind::Of_Column are a layer of their own above the data layer and the
// schema (orv_columns, which orv_app links): the tool that makes the table
// links those two only.
namespace orv::db {

struct Declared_Column {
    const char* table;   // in capitals
    const char* column;  // in capitals
    const char* type;    // as declared: "NUMERIC(18,2)", "VARCHAR(25)", "INTEGER", "DATE"
};

// Sorted by table, then column.
extern const Declared_Column kDeclared_Columns[];
extern const std::size_t kDeclared_Column_Count;

// The declared type of TABLE.COLUMN (either in any case); an empty text when
// the schema declares no such column.
QString Declared_Column_Type(const QString& table, const QString& column);

// The characters a text column (VARCHAR(n), CHAR(n)) holds, as declared: what
// an import measures a file's text against before it writes anything, so that
// a field too long is refused in the file's words rather than the data
// layer's. A column the schema does not declare, or one of another type, is
// the program's fault (std::logic_error).
int Declared_Text_Width(const QString& table, const QString& column);

} // namespace orv::db
