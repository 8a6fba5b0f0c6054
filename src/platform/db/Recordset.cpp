#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <cmath>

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

void For_Each_Row(Connection& connection, const QString& sql, const QVariantList& params,
                  const std::function<void(const Row_Values& row)>& onRow) {
    connection.Stream(sql, params, [&onRow](const QVariantList& row) { onRow(Row_Values(row)); });
}

} // namespace orv::db
