#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <cmath>

#include <sqlite3.h>

namespace orv::db {

QString Field::Str() const {
    if (IsNull()) return QString();
    if (Value.typeId() == QMetaType::Double) {
        // Whole numbers read from NUMERIC columns print without ".0".
        return QString::number(Value.toDouble(), 'g', 15);
    }
    return Value.toString();
}

double Field::Dbl() const {
    if (IsNull()) return 0.0;
    bool ok = false;
    const double d = Value.toDouble(&ok);
    return ok ? d : 0.0;
}

qint64 Field::Lng() const {
    if (IsNull()) return 0;
    if (Value.typeId() == QMetaType::Double) return static_cast<qint64>(std::llround(Value.toDouble()));
    bool ok = false;
    const qint64 v = Value.toLongLong(&ok);
    if (ok) return v;
    const double d = Value.toDouble(&ok);
    return ok ? static_cast<qint64>(std::llround(d)) : 0;
}

qint64 Field::Paise() const {
    if (IsNull()) return 0;
    if (Value.typeId() == QMetaType::QString) return money::ParsePaise(Value.toString(), nullptr);
    return money::ToPaise(Value.toDouble());
}

QDate Field::Date() const {
    if (IsNull()) return QDate();
    if (Value.typeId() == QMetaType::QDate) return Value.toDate();
    if (Value.typeId() == QMetaType::QDateTime) return Value.toDateTime().date();
    return QDate::fromString(Value.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime Field::DateTime() const {
    if (IsNull()) return QDateTime();
    if (Value.typeId() == QMetaType::QDateTime) return Value.toDateTime();
    const QString s = Value.toString();
    if (s.size() <= 10) return QDateTime(Date(), QTime(0, 0));
    QDateTime dt = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) dt = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    return dt;
}

Recordset::Recordset() : conn_(&Shared()) {}
Recordset::Recordset(Connection& connection) : conn_(&connection) {}

void Recordset::Open(const QString& sql, const QVariantList& params) {
    Source = sql;
    conn_->Query(sql, params, &columns_, &rows_);
    pos_ = 0;
    open_ = true;
}

void Recordset::Open() { Open(Source); }

void Recordset::Close() {
    open_ = false;
    rows_.clear();
    columns_.clear();
    pos_ = 0;
}

int Recordset::FieldIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Recordset::requireRow() const {
    if (!open_)
        throw DbError(3704, QStringLiteral("Operation is not allowed when the object is closed."),
                      QStringLiteral("Recordset"));
    if (pos_ < 0 || pos_ >= RecordCount())
        throw DbError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."),
                      QStringLiteral("Recordset"));
}

Field Recordset::Fields(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0)
        throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal. (%1)").arg(name),
                      QStringLiteral("Recordset"));
    return Fields(i);
}

Field Recordset::Fields(int index) const {
    requireRow();
    if (index < 0 || index >= columns_.size())
        throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal. (%1)").arg(index),
                      QStringLiteral("Recordset"));
    return Field(columns_.at(index), rows_[pos_].at(index));
}

const QVariantList& Recordset::Row() const {
    requireRow();
    return rows_[pos_];
}

bool Recordset::Find(const QString& field, const QVariant& value) {
    const int i = FieldIndex(field);
    if (i < 0) return false;
    if (pos_ < 0) pos_ = 0;
    const QString want = value.toString();
    for (; pos_ < RecordCount(); ++pos_) {
        const QVariant& v = rows_[pos_].at(i);
        if (!v.isValid()) continue;
        if (Field(QString(), v).Str() == want || (v.typeId() != QMetaType::QString && v == value)) return true;
    }
    return false;
}

namespace {
sqlite3_stmt* Statement(void* row) { return reinterpret_cast<sqlite3_stmt*>(row); }

// "yyyy-MM-dd" at the start of a text, as QDate::fromString reads it;
// anything else is left to it.
template <typename Char>
bool Iso_Date(const Char* t, qsizetype n, QDate* out) {
    if (n < 10 || t[4] != '-' || t[7] != '-') return false;
    int v[8];
    static constexpr int at[8] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const auto c = t[at[i]];
        if (c < '0' || c > '9') return false;
        v[i] = c - '0';
    }
    *out = QDate(v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]);
    return true;
}
} // namespace

void Row_Values::Check(int index) const {
    if (index < 0 || index >= count_)
        throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal. (%1)").arg(index),
                      QStringLiteral("Recordset"));
}

// What Connection::Stream hands over for the cell: NULL and an empty text
// as an invalid value, whole numbers as qlonglong, others as double, texts
// as QString.
QVariant Row_Values::Value(int index) const {
    Check(index);
    if (row_) return row_->at(index);
    sqlite3_stmt* st = Statement(sqlite_);
    switch (sqlite3_column_type(st, index)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, index));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, index));
        const int n = sqlite3_column_bytes(st, index);
        if (n == 0) return QVariant();
        return QVariant(QString::fromUtf8(text, n));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(st, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(st, index)));
    }
    default:
        return QVariant();
    }
}

bool Row_Values::IsNull(int index) const {
    if (row_) return Slow(index).IsNull();
    Check(index);
    sqlite3_stmt* st = Statement(sqlite_);
    switch (sqlite3_column_type(st, index)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return false;
    case SQLITE_TEXT:
        return sqlite3_column_bytes(st, index) == 0;
    default:
        return Slow(index).IsNull();
    }
}

QString Row_Values::Str(int index) const {
    if (row_) {
        Check(index);
        const QVariant& v = row_->at(index);
        if (v.typeId() == QMetaType::QString) return *static_cast<const QString*>(v.constData());
        return Slow(index).Str();
    }
    Check(index);
    sqlite3_stmt* st = Statement(sqlite_);
    switch (sqlite3_column_type(st, index)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(qlonglong(sqlite3_column_int64(st, index)));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, index));
        const int n = sqlite3_column_bytes(st, index);
        return n == 0 ? QString() : QString::fromUtf8(text, n);
    }
    default:
        return Slow(index).Str();
    }
}

qint64 Row_Values::Lng(int index) const {
    if (row_) {
        Check(index);
        const QVariant& v = row_->at(index);
        if (v.typeId() == QMetaType::LongLong) return *static_cast<const qlonglong*>(v.constData());
        if (v.typeId() == QMetaType::Int) return *static_cast<const int*>(v.constData());
        if (v.typeId() == QMetaType::Double) return static_cast<qint64>(std::llround(*static_cast<const double*>(v.constData())));
        return Slow(index).Lng();
    }
    Check(index);
    sqlite3_stmt* st = Statement(sqlite_);
    switch (sqlite3_column_type(st, index)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(st, index);
    case SQLITE_FLOAT:
        return static_cast<qint64>(std::llround(sqlite3_column_double(st, index)));
    default:
        return Slow(index).Lng();
    }
}

qint64 Row_Values::Paise(int index) const {
    if (row_) {
        Check(index);
        const QVariant& v = row_->at(index);
        if (v.typeId() == QMetaType::Double) return money::ToPaise(*static_cast<const double*>(v.constData()));
        return Slow(index).Paise();
    }
    Check(index);
    sqlite3_stmt* st = Statement(sqlite_);
    switch (sqlite3_column_type(st, index)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        return money::ToPaise(static_cast<double>(sqlite3_column_int64(st, index)));
    case SQLITE_FLOAT:
        return money::ToPaise(sqlite3_column_double(st, index));
    default:
        return Slow(index).Paise();
    }
}

QDate Row_Values::Date(int index) const {
    Check(index);
    if (row_) {
        const QVariant& v = row_->at(index);
        QDate d;
        if (v.typeId() == QMetaType::QString) {
            const QString& text = *static_cast<const QString*>(v.constData());
            if (Iso_Date(text.utf16(), text.size(), &d)) return d;
        }
        return Slow(index).Date();
    }
    sqlite3_stmt* st = Statement(sqlite_);
    switch (sqlite3_column_type(st, index)) {
    case SQLITE_NULL:
        return QDate();
    case SQLITE_TEXT: {
        QDate d;
        if (Iso_Date(sqlite3_column_text(st, index), sqlite3_column_bytes(st, index), &d)) return d;
        return Slow(index).Date();
    }
    default:
        return Slow(index).Date();
    }
}

void For_Each_Row(Connection& connection, const QString& sql, const QVariantList& params,
                  const std::function<void(const Row_Values& row)>& onRow) {
    connection.Walk(sql, params, onRow);
}

} // namespace orv::db
