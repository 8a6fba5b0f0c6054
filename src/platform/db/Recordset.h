#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace orv::db {

// A value of an integer type (as a driver or a caller hands one over) as a
// qint64; nothing for any other type and for an unsigned one past 64 bits.
std::optional<qint64> Integer_Of(const QVariant& v);

// One value of the current row. NULL reads as an empty text, 0 (a null
// number, id or company) or an invalid date.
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
    // A stored decimal (a quantity, a rate, a percentage) exactly as the
    // column keeps it, never through a double: PostgreSQL's NUMERIC by its
    // text, SQLite's real by the fifteen significant digits it keeps. NULL
    // is 0; a value that is no number throws (DbError).
    orv::money::Figure Figure() const;
    QDate Date() const;
    QDateTime DateTime() const;
    orv::doc::Doc_No DocNo() const { return orv::doc::Doc_No(Lng()); }
    orv::doc::Trx_Id TrxId() const { return orv::doc::Trx_Id(Lng()); }
    orv::doc::Company_Id CompanyId() const { return orv::doc::Company_Id(Int()); }
};

// Which column each name a reader's code writes is at, found again by the
// address of the name's text: the names a loop reads are few and literals,
// so each is looked up by its text once per result (the text is kept to
// tell a reused buffer from the same name). A row's reads come in the same
// order every row, so the search starts after the name found last and most
// often ends at its first step.
class Known_Names {
public:
    template <typename Resolve>
    int Find(const char* name, const Resolve& resolve) const {
        const size_t n = known_.size();
        for (size_t step = 0, at = next_; step < n; ++step, at = at + 1 == n ? 0 : at + 1) {
            const Known& k = known_[at];
            if (k.key == name && qstrcmp(k.text.constData(), name) == 0) {
                next_ = at + 1 == n ? 0 : at + 1;
                return k.index;
            }
        }
        const int index = resolve(QString::fromUtf8(name));  // throws for a name the result lacks
        if (n < 64) {
            known_.push_back({name, QByteArray(name), index});
            next_ = 0;
        }
        return index;
    }
    void Clear() {
        known_.clear();
        next_ = 0;
    }

private:
    struct Known {
        const char* key;
        QByteArray text;
        int index;
    };
    mutable std::vector<Known> known_;
    mutable size_t next_ = 0;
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

    int FieldCount() const { return static_cast<int>(columns_.size()); }
    QString FieldName(int index) const { return columns_.value(index); }
    const QStringList& FieldNames() const { return columns_; }
    int FieldIndex(const QString& name) const;  // -1 when absent; no regard to case
    int Column(const QString& name) const;      // as FieldIndex, but throws when absent

    // A field by its column's name or SELECT alias, no regard to case; a
    // name the result lacks throws. A name written as a literal resolves once
    // per result (Known_Names), so a loop over many rows reads by name at the
    // cost of a read by position.
    Field Fields(const QString& name) const;
    Field Fields(const char* name) const;
    Field Fields(int index) const;
    Field operator[](const QString& name) const { return Fields(name); }
    Field operator[](const char* name) const { return Fields(name); }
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
    Known_Names known_;
};

// One row of a walk over a result; valid only inside the call that hands it
// over. The typed reads give what the Field of the same value would (NULL: an
// empty text, 0 or an invalid date), and read the driver's own column (SQLite)
// or result (PostgreSQL) without a QVariant in between: for listings of
// hundreds of thousands of rows.
//
// A cell is read by its column's name (or its SELECT alias), as a
// Recordset's is, no regard to case:
//     row["GL_CODE"].Str(), row["AMOUNT"].Paise(), row["VOU_DATE"].Date()
// A name written in the code resolves once per walk: the walk keeps which
// column each name is at, so a read by name costs what a read by position
// does. A name the result does not have throws (DbError 3265). A name built
// at run time is resolved once with Column() before the walk's rows are read.
class Row_Values {
public:
    // One cell of the row, read as its Field would be.
    class Cell {
    public:
        bool IsNull() const { return row_->IsNull(index_); }
        QString Str() const { return row_->Str(index_); }
        qint64 Lng() const { return row_->Lng(index_); }
        int Int() const { return row_->Int(index_); }
        qint64 Paise() const { return row_->Paise(index_); }
        QDate Date() const { return row_->Date(index_); }
        orv::doc::Doc_No DocNo() const { return orv::doc::Doc_No(Lng()); }
        orv::doc::Trx_Id TrxId() const { return orv::doc::Trx_Id(Lng()); }
        orv::doc::Company_Id CompanyId() const { return orv::doc::Company_Id(Int()); }
        orv::money::Figure Figure() const { return row_->Slow(index_).Figure(); }
        double Dbl() const { return row_->Slow(index_).Dbl(); }
        QDateTime DateTime() const { return row_->Slow(index_).DateTime(); }
        QVariant Value() const { return row_->Value(index_); }
        operator Field() const { return Field(row_->ColumnName(index_), row_->Value(index_)); }

    private:
        friend class Row_Values;
        Cell(const Row_Values* row, int index) : row_(row), index_(index) {}
        const Row_Values* row_;
        int index_;
    };

    explicit Row_Values(const QVariantList& row, const QStringList* names = nullptr)
        : row_(&row), names_(names), count_(static_cast<int>(row.size())) {}
    Cell operator[](int index) const { Check(index); return Cell(this, index); }
    Cell operator[](const char* name) const { return Cell(this, Named(name)); }
    int Count() const { return count_; }
    // The position of a column by its name, no regard to case; throws when
    // the result has no such column.
    int Column(const QString& name) const;
    QString ColumnName(int index) const;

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
    struct Pg_Row {};      // the cells (pg::Cell) of a PostgreSQL row
    Row_Values(Sqlite_Row* statement, int count) : sqlite_(statement), count_(count) {}
    Row_Values(const QStringList* names) : names_(names) {}
    void Check(int index) const;
    int Named(const char* name) const {
        return known_.Find(name, [this](const QString& n) { return Column(n); });
    }
    struct Raw;
    Raw Read(int index) const;
    Field Slow(int index) const { return Field(QString(), Value(index)); }

    const QVariantList* row_ = nullptr;
    const QStringList* names_ = nullptr;
    Sqlite_Row* sqlite_ = nullptr;
    const Pg_Row* pg_ = nullptr;
    const unsigned char* kinds_ = nullptr;  // how each column reads (pg::Kind)
    const unsigned int* types_ = nullptr;   // each column's type (its oid)
    int count_ = 0;
    Known_Names known_;
};

// Walks a query's rows in order keeping none of them: for listings too long
// to hold twice (a Recordset keeps the whole result).
void For_Each_Row(Connection& connection, const QString& sql, const QVariantList& params,
                  const std::function<void(const Row_Values& row)>& onRow);

} // namespace orv::db
