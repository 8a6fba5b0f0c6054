#include "platform/db/Row.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Transaction.h"

#include <QHash>

#include <optional>

namespace orv::db {

namespace {
// A row of a document's lines sets some thirty columns: room for them at
// once, not grown a cell at a time.
constexpr size_t kCellsAtFirst = 32;

// The column names of Set({{"TM_TRXID", id}, ...}) are the program's literals,
// the same few hundred on every row: each is made a QString once (kept by
// its address, its text compared again so a reused buffer cannot mislead).
const QString& Column_Name(const char* latin) {
    thread_local QHash<const void*, QString> names;
    const QLatin1StringView text(latin);
    auto it = names.find(latin);
    if (it == names.end() || *it != text) {
        if (names.size() > 4096) names.clear();
        it = names.insert(latin, QString(text));
    }
    return *it;
}
} // namespace

Row::Row(QString table) : table_(std::move(table)) { cells_.reserve(kCellsAtFirst); }

int Row::Index(const QString& column) const {
    const qsizetype size = column.size();
    for (size_t i = 0; i < cells_.size(); ++i) {
        const QString& name = cells_[i].column;
        if (name.size() == size && name.compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

Row::Cell& Row::Take(const QString& column) {
    const int i = Index(column);
    if (i >= 0) return cells_[static_cast<size_t>(i)];
    cells_.push_back(Cell{column, {}, {}, {}});
    return cells_.back();
}

Row& Row::Set(const QString& column, const QVariant& value) {
    Cell& cell = Take(column);
    cell.expression = QString();
    cell.value = value;
    cell.values.clear();
    return *this;
}

Row& Row::Set(std::initializer_list<std::pair<const char*, QVariant>> cells) {
    for (const auto& [column, value] : cells) Set(Column_Name(column), value);
    return *this;
}

Row& Row::Set_Paise(const QString& column, qint64 paise) { return Set(column, money::DbAmount(paise)); }

Row& Row::Set_Sql(const QString& column, const QString& expression, const QVariantList& values) {
    if (expression == QLatin1String("?") && values.size() == 1) return Set(column, values.front());
    Cell& cell = Take(column);
    // a null expression would read as a bound value
    cell.expression = expression.isNull() ? QStringLiteral("") : expression;
    cell.value = QVariant();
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
    return cell.Bound() ? cell.value : QVariant();
}

QStringList Row::Columns() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(cells_.size()));
    for (const Cell& cell : cells_) out << cell.column;
    return out;
}

QString Row::Values_Text() const {
    QString text;
    text.reserve(static_cast<qsizetype>(cells_.size()) * 3 + 2);
    text += QLatin1Char('(');
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (i) text += QLatin1String(", ");
        if (cells_[i].Bound()) text += QLatin1Char('?');
        else text += cells_[i].expression;
    }
    text += QLatin1Char(')');
    return text;
}

void Row::Append_Values(QVariantList& out) const {
    for (const Cell& cell : cells_) {
        if (cell.Bound()) out.append(cell.value);
        else out.append(cell.values);
    }
}

bool Row::Same_Columns(const Row& other) const {
    if (other.table_ != table_ || other.cells_.size() != cells_.size()) return false;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (other.cells_[i].column != cells_[i].column) return false;
    return true;
}

bool Row::Same_Expressions(const Row& other) const {
    for (size_t i = 0; i < cells_.size(); ++i)
        if (other.cells_[i].Bound() != cells_[i].Bound() || other.cells_[i].expression != cells_[i].expression) return false;
    return true;
}

Row::Statement Row::Insert_Statement(const std::vector<Row>& rows) {
    if (rows.empty() || rows.front().cells_.empty())
        throw DbError(ErrGeneric, QStringLiteral("Nothing to insert"), QStringLiteral("Row"));
    const Row& first = rows.front();
    Statement s;
    qsizetype valueCount = 0;
    for (const Row& r : rows) {
        if (!first.Same_Columns(r))
            throw DbError(ErrGeneric, QStringLiteral("The rows of one insert into %1 differ in their columns").arg(first.table_),
                          QStringLiteral("Row"));
        for (const Cell& cell : r.cells_) valueCount += cell.Bound() ? 1 : cell.values.size();
    }
    s.values.reserve(valueCount);
    // Most rows of one insert write their columns alike: their tuple's text
    // is made once.
    const QString firstTuple = first.Values_Text();
    s.sql.reserve(first.table_.size() + static_cast<qsizetype>(first.cells_.size()) * 16 +
                  static_cast<qsizetype>(rows.size()) * (firstTuple.size() + 2) + 32);
    s.sql += QLatin1String("INSERT INTO ");
    s.sql += first.table_;
    s.sql += QLatin1String(" (");
    for (size_t i = 0; i < first.cells_.size(); ++i) {
        if (i) s.sql += QLatin1String(", ");
        s.sql += first.cells_[i].column;
    }
    s.sql += QLatin1String(") VALUES ");
    for (size_t k = 0; k < rows.size(); ++k) {
        const Row& r = rows[k];
        if (k) s.sql += QLatin1String(", ");
        if (k == 0 || first.Same_Expressions(r)) s.sql += firstTuple;
        else s.sql += r.Values_Text();
        r.Append_Values(s.values);
    }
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
    for (const Cell& cell : cells_)
        sets << cell.column + QStringLiteral(" = ") + (cell.Bound() ? QStringLiteral("?") : cell.expression);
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
