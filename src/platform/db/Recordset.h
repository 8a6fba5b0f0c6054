#pragma once
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace orv::db {

// One value of the current row. NULL reads as an empty text, 0 or an
// invalid date.
class Field {
public:
    Field() = default;
    Field(QString name, QVariant value) : Name(std::move(name)), Value(std::move(value)) {}

    QString Name;
    QVariant Value;  // invalid for NULL

    bool IsNull() const { return !Value.isValid() || Value.isNull(); }
    QString Str() const;
    double Dbl() const;
    qint64 Lng() const;
    int Int() const { return static_cast<int>(Lng()); }
    qint64 Paise() const;
    QDate Date() const;
    QDateTime DateTime() const;
};

// A read-only, client-side result: the whole result is fetched when it is
// opened, RecordCount is exact at once, and it can be walked back and forth.
class Recordset {
public:
    Recordset();                              // on the shared connection
    explicit Recordset(Connection& connection);

    QString Source;

    void Open(const QString& sql, const QVariantList& params = {});
    void Open();  // Source with no bound values
    void Close();
    bool IsOpen() const { return open_; }

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool Eof() const { return pos_ >= RecordCount(); }
    bool Bof() const { return pos_ < 0 || RecordCount() == 0; }
    void MoveFirst() { pos_ = 0; }
    void MoveNext() { if (pos_ < RecordCount()) ++pos_; }
    void MovePrevious() { if (pos_ >= 0) --pos_; }
    void MoveLast() { pos_ = RecordCount() - 1; }
    int AbsolutePosition() const { return pos_; }
    void SetAbsolutePosition(int row) { pos_ = row; }

    // From the current row on, moves to the first row whose field equals the
    // value (texts compare exactly); leaves the recordset at Eof when none.
    bool Find(const QString& field, const QVariant& value);

    int FieldCount() const { return columns_.size(); }
    QString FieldName(int index) const { return columns_.value(index); }
    const QStringList& FieldNames() const { return columns_; }
    int FieldIndex(const QString& name) const;  // -1 when absent; no regard to case

    Field Fields(const QString& name) const;
    Field Fields(int index) const;
    Field operator[](const QString& name) const { return Fields(name); }
    Field operator[](int index) const { return Fields(index); }
    // The whole current row, for copying into grids.
    const QVariantList& Row() const;

private:
    void requireRow() const;
    Connection* conn_;
    bool open_ = false;
    QStringList columns_;
    std::vector<QVariantList> rows_;
    int pos_ = 0;
};

// One row of a walk over a result, its values by position; valid only
// inside the call that hands it over. The typed reads give what the Field of
// the same value would (NULL: an empty text, 0 or an invalid date), and on
// SQLite read the driver's column without a QVariant in between: for
// listings of hundreds of thousands of rows.
class Row_Values {
public:
    explicit Row_Values(const QVariantList& row) : row_(&row), count_(static_cast<int>(row.size())) {}
    Field operator[](int index) const { return Field(QString(), Value(index)); }
    int Count() const { return count_; }

    QVariant Value(int index) const;
    bool IsNull(int index) const;
    QString Str(int index) const;
    qint64 Lng(int index) const;
    int Int(int index) const { return static_cast<int>(Lng(index)); }
    qint64 Paise(int index) const;
    QDate Date(int index) const;

private:
    friend class Connection;
    struct Sqlite_Row {};  // the statement of a walk, standing on its row
    Row_Values(Sqlite_Row* statement, int count) : sqlite_(statement), count_(count) {}
    void Check(int index) const;
    struct Cell;
    Cell Read(int index) const;
    Field Slow(int index) const { return Field(QString(), Value(index)); }

    const QVariantList* row_ = nullptr;
    Sqlite_Row* sqlite_ = nullptr;
    int count_ = 0;
};

// Walks a query's rows in order keeping none of them: for listings too long
// to hold twice (a Recordset keeps the whole result).
void For_Each_Row(Connection& connection, const QString& sql, const QVariantList& params,
                  const std::function<void(const Row_Values& row)>& onRow);

} // namespace orv::db
