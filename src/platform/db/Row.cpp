#include "platform/db/Row.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace orv::db {

Row::Row(QString table) : table_(std::move(table)) {}

int Row::Index(const QString& column) const {
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].column.compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

Row::Cell& Row::Take(const QString& column) {
    const int i = Index(column);
    if (i >= 0) return cells_[static_cast<size_t>(i)];
    cells_.push_back(Cell{column, {}, {}});
    return cells_.back();
}

Row& Row::Set(const QString& column, const QVariant& value) {
    Cell& cell = Take(column);
    cell.expression = QStringLiteral("?");
    cell.values = {value};
    return *this;
}

Row& Row::Set(std::initializer_list<std::pair<const char*, QVariant>> cells) {
    for (const auto& [column, value] : cells) Set(QLatin1String(column), value);
    return *this;
}

Row& Row::Set_Paise(const QString& column, qint64 paise) { return Set(column, money::DbAmount(paise)); }

Row& Row::Set_Sql(const QString& column, const QString& expression, const QVariantList& values) {
    Cell& cell = Take(column);
    cell.expression = expression;
    cell.values = values;
    return *this;
}

Row& Row::Drop(const QString& column) {
    if (const int i = Index(column); i >= 0) cells_.erase(cells_.begin() + i);
    return *this;
}

QVariant Row::Value(const QString& column) const {
    const int i = Index(column);
    if (i < 0) return {};
    const Cell& cell = cells_[static_cast<size_t>(i)];
    return cell.values.size() == 1 && cell.expression == QLatin1String("?") ? cell.values.front() : QVariant();
}

QStringList Row::Columns() const {
    QStringList out;
    for (const Cell& cell : cells_) out << cell.column;
    return out;
}

QString Row::Values_Text() const {
    QStringList items;
    for (const Cell& cell : cells_) items << cell.expression;
    return QLatin1Char('(') + items.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void Row::Append_Values(QVariantList& out) const {
    for (const Cell& cell : cells_) out << cell.values;
}

Row::Statement Row::Insert_Statement(const std::vector<Row>& rows) {
    if (rows.empty() || rows.front().cells_.empty())
        throw DbError(ErrGeneric, QStringLiteral("Nothing to insert"), QStringLiteral("Row"));
    const Row& first = rows.front();
    const QStringList columns = first.Columns();
    Statement s;
    QStringList tuples;
    for (const Row& r : rows) {
        if (r.table_ != first.table_ || r.Columns() != columns)
            throw DbError(ErrGeneric, QStringLiteral("The rows of one insert into %1 differ in their columns").arg(first.table_),
                          QStringLiteral("Row"));
        tuples << r.Values_Text();
        r.Append_Values(s.values);
    }
    s.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                .arg(first.table_, columns.join(QStringLiteral(", ")), tuples.join(QStringLiteral(", ")));
    return s;
}

long Row::Insert_All(Connection& c, const std::vector<Row>& rows) {
    const Statement s = Insert_Statement(rows);
    return c.Execute(s.sql, s.values);
}

long Row::Insert(Connection& c) const { return Insert_All(c, {*this}); }

QString Row::Update_Sql(const QString& where, QVariantList& values, const QVariantList& whereValues) const {
    if (cells_.empty()) throw DbError(ErrGeneric, QStringLiteral("Nothing to update in %1").arg(table_), QStringLiteral("Row"));
    QStringList sets;
    for (const Cell& cell : cells_) sets << cell.column + QStringLiteral(" = ") + cell.expression;
    Append_Values(values);
    values << whereValues;
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table_, sets.join(QStringLiteral(", ")), where);
}

long Row::Update_Any(Connection& c, const QString& where, const QVariantList& whereValues) const {
    QVariantList values;
    const QString sql = Update_Sql(where, values, whereValues);
    return c.Execute(sql, values);
}

void Row::Update(Connection& c, const QString& where, const QVariantList& whereValues, const QString& notFound) const {
    QVariantList values;
    const QString sql = Update_Sql(where, values, whereValues);
    // A condition that finds more than one row must change none of them.
    std::optional<Transaction> own;
    if (!c.InTransaction()) own.emplace(c);
    const long n = c.Execute(sql, values);
    if (n == 0)
        throw DbError(ErrGeneric,
                      notFound.isEmpty() ? QStringLiteral("The row of %1 to update is not there (%2)").arg(table_, where) : notFound,
                      QStringLiteral("Row"));
    if (n != 1)
        throw DbError(ErrGeneric, QStringLiteral("%1 rows of %2 matched %3 where one was meant").arg(n).arg(table_, where),
                      QStringLiteral("Row"));
    if (own) own->Commit();
}

} // namespace orv::db
