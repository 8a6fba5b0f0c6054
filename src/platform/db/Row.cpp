/*
 * Collects column values for one table row and turns one or many such rows into INSERT and UPDATE
 * statements or a table usable inside a query. A cell is either a bound value, written as "?", or
 * an SQL expression with values of its own; the text, the values and the column names are produced
 * by separate walks over the same cells, so their order must agree. Many rows go out as several
 * VALUES tuples, as PostgreSQL arrays through unnest, or as one JSON text elsewhere. Array and
 * JSON values pass the column check before they are packed, since their placeholders no longer
 * stand for single columns.
 */
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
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
    // One cache per thread, so no lock is needed. The returned reference holds until the next call
    // on that thread, which may insert or clear.
    thread_local QHash<const void*, QString> names;
    const QLatin1StringView text(latin);
    auto it = names.find(latin);
    if (it == names.end() || *it != text) {
        // Bounds the cache if names keep arriving at new addresses; clearing costs only the making
        // of the strings again.
        if (names.size() > 4096) names.clear();
        it = names.insert(latin, QString(text));
    }
    return *it;
}
} // namespace

Row::Row(QString table) : table_(std::move(table)) { cells_.reserve(kCellsAtFirst); }

// A linear search that ignores case and compares lengths first, so most names are passed over
// without a text comparison. Gives -1 when the column is absent.
int Row::Index(const QString& column) const {
    const qsizetype size = column.size();
    for (size_t i = 0; i < cells_.size(); ++i) {
        const QString& name = cells_[i].column;
        if (name.size() == size && name.compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

// Finds the column's cell or appends an empty one, which keeps the spelling first used. The
// reference is good only until another cell is added or dropped.
Row::Cell& Row::Take(const QString& column) {
    const int i = Index(column);
    if (i >= 0) return cells_[static_cast<size_t>(i)];
    cells_.push_back(Cell{column, {}, {}, {}});
    return cells_.back();
}

Row& Row::Set(const QString& column, const QVariant& value) {
    Cell& cell = Take(column);
    // A null expression is what marks a cell as bound, so a column once set by Set_Sql must lose
    // both its expression and that expression's values here.
    cell.expression = QString();
    cell.value = value;
    cell.values.clear();
    return *this;
}

Row& Row::Set(std::initializer_list<std::pair<const char*, QVariant>> cells) {
    // A column named twice keeps its first position and takes the last value.
    for (const auto& [column, value] : cells) Set(Column_Name(column), value);
    return *this;
}

Row& Row::Set_Paise(const QString& column, qint64 paise) { return Set(column, money::DbAmount(paise)); }

Row& Row::Set_Sql(const QString& column, const QString& expression, const QVariantList& values) {
    // A bare "?" with one value is an ordinary bound cell. Storing it as one lets the column check
    // know its column and lets As_Table accept it.
    if (expression == QLatin1String("?") && values.size() == 1) return Set(column, values.front());
    Cell& cell = Take(column);
    // a null expression would read as a bound value
    cell.expression = expression.isNull() ? QStringLiteral("") : expression;
    cell.value = QVariant();
    cell.values = values;
    return *this;
}

// Later cells move up one place, so indexes taken before a Drop no longer fit. An absent column is
// left without complaint.
Row& Row::Drop(const QString& column) {
    if (const int i = Index(column); i >= 0) cells_.erase(cells_.begin() + i);
    return *this;
}

QVariant Row::Value(const QString& column) const {
    const int i = Index(column);
    if (i < 0) return {};
    const Cell& cell = cells_[static_cast<size_t>(i)];
    // A cell set to an expression answers null, as an absent column does: its result is known only
    // to the database.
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
    // Three characters a cell cover "?, "; longer expressions simply make the string grow.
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

// Must walk the cells as Values_Text does, since placeholders are filled by position. An
// expression's list is appended value by value, not as one nested value.
void Row::Append_Values(QVariantList& out) const {
    for (const Cell& cell : cells_) {
        if (cell.Bound()) out.append(cell.value);
        else out.append(cell.values);
    }
}

// Gives one entry for each value of Append_Values. Cells A bound and B as "COALESCE(?, ?)" give
// "A", "", "": the empty names keep later columns in line with their values.
void Row::Append_Bound(QStringList& columns) const {
    for (const Cell& cell : cells_) {
        if (cell.Bound()) columns << cell.column;
        else for (qsizetype k = 0; k < cell.values.size(); ++k) columns << QString();
    }
}

// Names must agree in order and in case, unlike in Index, because one column list is written for
// all the rows and values are matched to it by position.
bool Row::Same_Columns(const Row& other) const {
    if (other.table_ != table_ || other.cells_.size() != cells_.size()) return false;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (other.cells_[i].column != cells_[i].column) return false;
    return true;
}

// Call Same_Columns first: the other row's cells are read by this row's indexes without a check of
// their number. Bound values may differ, as they do not show in the text.
bool Row::Same_Expressions(const Row& other) const {
    for (size_t i = 0; i < cells_.size(); ++i)
        if (other.cells_[i].Bound() != cells_[i].Bound() || other.cells_[i].expression != cells_[i].expression) return false;
    return true;
}

// Two rows of A and B, both bound, give "INSERT INTO T (A, B) VALUES (?, ?), (?, ?)" with the
// values row after row. An empty list, or a first row without cells, throws.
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
        // An expression counts as many values as it carries, which may be none, as for
        // CURRENT_DATE.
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
        // Appended for each row even when the tuple's text is reused: only the text is shared.
        r.Append_Values(s.values);
    }
    return s;
}

namespace {
// Rows of one many-row insert: as many as keep a statement within 10,000
// bound values (both databases take more), at most 500.
size_t Rows_Per_Insert(const std::vector<Row>& rows) {
    // The lower bound of 1 avoids a division by zero for a row without cells, which
    // Insert_Statement then refuses.
    const size_t perRow = std::max<size_t>(1, static_cast<size_t>(rows.front().Size()));
    // A row of 32 gives 312 rows a statement; one of 10 would give 1000 and is cut to 500; one
    // above 10000 still gives 1.
    return std::clamp<size_t>(10000 / perRow, 1, 500);
}
} // namespace

long Row::Insert_All(Connection& c, const std::vector<Row>& rows) {
    // Any number of rows: in statements of a bounded size, their texts of
    // few lengths. Each statement hands the column check its own columns.
    const size_t step = rows.empty() ? 1 : Rows_Per_Insert(rows);
    auto write = [&c](const std::vector<Row>& part) {
        // Comes before part.front(), as it is what throws on an empty list.
        const Statement s = Insert_Statement(part);
        Bound_Columns bound{part.front().table_, {}};
        bound.columns.reserve(s.values.size());
        for (const Row& r : part) r.Append_Bound(bound.columns);
        return c.Execute(s.sql, s.values, bound);
    };
    // An empty list takes this way too and ends in the "Nothing to insert" error, whereas
    // Insert_Bulk returns 0 for it.
    if (rows.size() <= step) return write(rows);
    long written = 0;
    // Parts are consecutive and the last may be shorter: 700 rows at a step of 312 go as 312, 312
    // and 76. No transaction is opened here.
    for (size_t i = 0; i < rows.size(); i += step)
        written += write(std::vector<Row>(rows.begin() + static_cast<std::ptrdiff_t>(i),
                                          rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), i + step))));
    return written;
}

long Row::Insert(Connection& c) const { return Insert_All(c, {*this}); }

namespace {
// The plain text of a bound value (as ToBindValue hands it over), not null:
// a text as it is (`text` points at it, `isText`), a whole number's or a
// floating value's digits (in `number`); false for a value that has none
// (bytes).
bool Plain_Text(const QVariant& v, QString& number, const QString*& text, bool& isText) {
    isText = false;
    text = &number;
    switch (v.typeId()) {
    case QMetaType::QString:
        // Points into the variant without copying, so the caller must keep v alive while it uses
        // the text.
        text = static_cast<const QString*>(v.constData());
        isText = true;
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        number = v.toString();
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double: 0.1 is written "0.1", with no
        // tail of rounding digits.
        number = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        return true;
    default:
        return false;
    }
}

// A bound value as an element of an array's text, quoted; false for a value
// that has no plain text.
bool Append_Element(QString& out, const QVariant& v) {
    if (v.isNull()) {
        // Unquoted, so PostgreSQL reads it as a null element; a text that happens to say NULL is
        // quoted below and stays a text.
        out += QLatin1String("NULL");
        return true;
    }
    QString number;
    const QString* text = nullptr;
    bool isText = false;
    if (!Plain_Text(v, number, text, isText)) return false;
    // Numbers are quoted too, which the array's cast accepts. Quoting keeps commas, braces, blanks
    // and empty texts inside one element, and only the quote and the backslash need escaping: a"b
    // becomes "a\"b".
    out += QLatin1Char('"');
    for (const QChar ch : *text) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += ch;
    }
    out += QLatin1Char('"');
    return true;
}

// A bound value as a JSON value: a text quoted, a number as its digits, null
// for NULL; false for a value that has none (no plain text, a floating value
// that is not finite).
bool Append_Json(QString& out, const QVariant& v) {
    if (v.isNull()) {
        out += QLatin1String("null");
        return true;
    }
    QString number;
    const QString* text = nullptr;
    bool isText = false;
    if (!Plain_Text(v, number, text, isText)) return false;
    if (!isText) {
        // JSON has no form for infinity or NaN, so such a value is refused rather than written as
        // a bare word that breaks the whole text.
        if ((v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) && !std::isfinite(v.toDouble())) return false;
        out += number;
        return true;
    }
    out += QLatin1Char('"');
    for (const QChar ch : *text) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += ch;
        } else if (ch.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += ch;
        }
    }
    out += QLatin1Char('"');
    return true;
}

} // namespace

// The checked values of rows [from, to) (each checked as `oneRow`, the
// one-row insert of their columns, checks it), column by column: each
// column's `width` values as one array's text of PostgreSQL ("{...}").
// False when a value has no plain text (bytes).
bool Row::Column_Arrays(Connection& c, const std::vector<Row>& rows, size_t from, size_t to, size_t width,
                         const QString& oneRow, const Bound_Columns& oneRowBound, QVariantList& arrays) {
    // Rows (1, a) and (2, b) with a width of 2 end as the two texts {"1","2"} and {"a","b"}. The
    // width must equal the number of values each row appends, or the indexing by j fails.
    std::vector<QString> texts(width);
    for (QString& t : texts) {
        t.reserve(static_cast<qsizetype>((to - from) * 12 + 2));
        t += QLatin1Char('{');
    }
    QVariantList values, rounded;
    values.reserve(static_cast<qsizetype>(width));
    for (size_t k = from; k < to; ++k) {
        values.clear();
        rows[k].Append_Values(values);
        // When the check returns true its adjusted values stand in `rounded` and are the ones to
        // write; otherwise the row's own values go on unchanged.
        const QVariantList& checked = Check_Column_Rules(c, oneRow, values, &rounded, &oneRowBound) ? rounded : values;
        for (size_t j = 0; j < width; ++j) {
            QString& t = texts[j];
            // Compared with from, not with 0: the arrays of a second batch starting at row 10000
            // must not open with a comma.
            if (k > from) t += QLatin1Char(',');
            // Leaving here has not touched `arrays`, which is filled only after the last row, so
            // the caller can still choose another way.
            if (!Append_Element(t, ToBindValue(checked[static_cast<qsizetype>(j)]))) return false;
        }
    }
    arrays.reserve(static_cast<qsizetype>(width));
    for (QString& t : texts) {
        t += QLatin1Char('}');
        arrays << t;
    }
    return true;
}

Row::Rows_Table Row::As_Table(Connection& c, const std::vector<Row>& rows, const QString& alias) {
    if (rows.empty() || rows.front().cells_.empty())
        throw DbError(ErrGeneric, QStringLiteral("A table of rows needs a row and its columns"), QStringLiteral("Row"));
    const Row& first = rows.front();
    for (const Row& r : rows) {
        if (!first.Same_Columns(r))
            throw DbError(ErrGeneric, QStringLiteral("The rows of one table of %1 differ in their columns").arg(first.table_),
                          QStringLiteral("Row"));
        // Expressions are refused because rows travel as data, in arrays or JSON, where SQL text
        // would not be evaluated. It also makes the number of cells equal the number of values.
        for (const Cell& cell : r.cells_)
            if (!cell.Bound())
                throw DbError(ErrGeneric, QStringLiteral("A table of rows of %1 binds every value").arg(first.table_),
                              QStringLiteral("Row"));
    }
    const QStringList names = first.Columns();
    const size_t width = first.cells_.size();
    // The one-row insert whose checks every row passes.
    const QString oneRow = Insert_Statement({first}).sql;
    const Bound_Columns oneRowBound = first.Bound();
    const auto no_text = [&]() {
        return DbError(ErrGeneric, QStringLiteral("A value of a table of rows of %1 has no text").arg(first.table_),
                       QStringLiteral("Row"));
    };
    Rows_Table out;
    if (c.isPostgres()) {
        const QHash<QString, QString> typeOf = c.Column_Types(first.table_);
        QStringList arrays;
        for (const QString& column : names) {
            // The type map is looked up by upper-case name, whatever spelling the row uses.
            const QString type = typeOf.value(column.toUpper());
            if (type.isEmpty())
                throw DbError(ErrGeneric, QStringLiteral("Column %1 of %2 is not there").arg(column, first.table_),
                              QStringLiteral("Row"));
            arrays << QStringLiteral("CAST(? AS %1[])").arg(type);
        }
        if (!Column_Arrays(c, rows, 0, rows.size(), width, oneRow, oneRowBound, out.values)) throw no_text();
        // For columns ID and NAME and the alias v this reads "unnest(CAST(? AS bigint[]), CAST(?
        // AS text[])) AS v(ID, NAME)", if those are their types. There is one placeholder a
        // column, however many rows there are.
        out.sql = QStringLiteral("unnest(") + arrays.join(QLatin1String(", ")) + QStringLiteral(") AS ") + alias +
                  QLatin1Char('(') + names.join(QLatin1String(", ")) + QLatin1Char(')');
        return out;
    }
    // Without PostgreSQL all the rows become one JSON text, an array of arrays such as
    // [[1,"a"],[2,"b"]], bound to a single placeholder.
    QString json;
    json.reserve(static_cast<qsizetype>(rows.size() * (width * 10 + 3) + 2));
    json += QLatin1Char('[');
    QVariantList values, rounded;
    for (size_t k = 0; k < rows.size(); ++k) {
        values.clear();
        rows[k].Append_Values(values);
        const QVariantList& checked = Check_Column_Rules(c, oneRow, values, &rounded, &oneRowBound) ? rounded : values;
        if (k) json += QLatin1Char(',');
        json += QLatin1Char('[');
        for (qsizetype j = 0; j < checked.size(); ++j) {
            if (j) json += QLatin1Char(',');
            if (!Append_Json(json, ToBindValue(checked[j]))) throw no_text();
        }
        json += QLatin1Char(']');
    }
    json += QLatin1Char(']');
    QStringList items;
    // json_each yields one inner array a row in `value`, and the position in it is the column's
    // index: ID at 0 is json_extract(value, '$[0]') AS ID.
    for (qsizetype j = 0; j < names.size(); ++j)
        items << QStringLiteral("json_extract(value, '$[%1]') AS %2").arg(j).arg(names[j]);
    out.sql = QStringLiteral("(SELECT ") + items.join(QLatin1String(", ")) + QStringLiteral(" FROM json_each(?)) ") + alias;
    out.values << json;
    return out;
}

Sql_Filter Row::In_Table(Connection& c, const QString& column, const std::vector<Row>& rows, const QString& alias,
                         const QString& key) {
    const Rows_Table table = As_Table(c, rows, alias);
    Sql_Filter f;
    // The text opens with " AND ", so it continues an existing condition. Its values belong at the
    // place in the statement where the filter is added.
    f.text_ = QStringLiteral(" AND ") + Sql_Column(column) + QStringLiteral(" IN (SELECT ") + Sql_Column(alias + QLatin1Char('.') + key) +
              QStringLiteral(" FROM ") + table.sql + QLatin1Char(')');
    f.values_ = table.values;
    return f;
}

// Writes through unnest on PostgreSQL when the rows' shape allows it, otherwise through Insert_All
// in parts. Both ways return the number of rows written.
long Row::Insert_Bulk(Connection& c, const std::vector<Row>& rows) {
    if (rows.empty()) return 0;
    const Row& first = rows.front();
    auto by_parts = [&]() {
        const size_t step = Rows_Per_Insert(rows);
        long written = 0;
        for (size_t i = 0; i < rows.size(); i += step) {
            const std::vector<Row> part(rows.begin() + static_cast<std::ptrdiff_t>(i),
                                        rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), i + step)));
            written += Insert_All(c, part);
        }
        return written;
    };
    if (!c.isPostgres() || rows.size() < 2 || first.cells_.empty()) return by_parts();
    int bound = 0;
    for (const Cell& cell : first.cells_) {
        if (cell.Bound()) ++bound;
        else if (!cell.values.isEmpty()) return by_parts();
    }
    // unnest produces the rows, so at least one column must supply an array.
    if (bound == 0) return by_parts();
    for (const Row& r : rows) {
        if (!first.Same_Columns(r))
            throw DbError(ErrGeneric, QStringLiteral("The rows of one insert into %1 differ in their columns").arg(first.table_),
                          QStringLiteral("Row"));
        // Follows the column test, which it relies on. Differing expressions are valid and only
        // rule out the shared SELECT, while differing columns are an error either way.
        if (!first.Same_Expressions(r)) return by_parts();
    }

    // Each column's type without its width (the widths are checked below,
    // as a one-row insert checks them): the arrays are cast to it.
    const QHash<QString, QString> typeOf = c.Column_Types(first.table_);
    QStringList cellTypes;
    for (const Cell& cell : first.cells_) {
        const QString type = typeOf.value(cell.column.toUpper());
        if (type.isEmpty()) return by_parts();  // the database's own answer
        cellTypes << type;
    }

    QString head = QStringLiteral("INSERT INTO ") + first.table_ + QStringLiteral(" (") + first.Columns().join(QLatin1String(", "));
    QStringList items, arrays, aliases;
    for (size_t i = 0; i < first.cells_.size(); ++i) {
        const Cell& cell = first.cells_[i];
        if (cell.Bound()) {
            // Numbered by bound cells only: a bound cell, an expression and a bound cell give
            // u.v1, the cast expression and u.v2. The arrays keep the same order, which is also
            // that of Append_Values.
            const QString alias = QStringLiteral("v%1").arg(aliases.size() + 1);
            aliases << alias;
            items << QStringLiteral("u.") + alias;
            arrays << QStringLiteral("CAST(? AS %1[])").arg(cellTypes[static_cast<qsizetype>(i)]);
        } else {
            // Written into the SELECT list, so it is worked out for each row that unnest yields.
            // The inner parentheses keep a compound expression whole before AS.
            items << QStringLiteral("CAST((%1) AS %2)").arg(cell.expression, cellTypes[static_cast<qsizetype>(i)]);
        }
    }
    // With A bound and B an expression: "INSERT INTO T (A, B) SELECT u.v1, CAST((expr) AS type)
    // FROM unnest(CAST(? AS type[])) AS u(v1)".
    const QString sql = head + QStringLiteral(") SELECT ") + items.join(QLatin1String(", ")) + QStringLiteral(" FROM unnest(") +
                        arrays.join(QLatin1String(", ")) + QStringLiteral(") AS u(") + aliases.join(QLatin1String(", ")) +
                        QLatin1Char(')');
    // The one-row insert whose checks every row passes.
    const QString oneRow = Insert_Statement({first}).sql;
    Bound_Columns oneRowBound{first.table_, {}};
    first.Append_Bound(oneRowBound.columns);

    // Every statement's arrays are made before the first one runs: a value
    // with no text of its own sends the rows the other way, none written.
    constexpr size_t kRowsPerStatement = 10000;
    std::vector<QVariantList> statements;
    // 25,000 rows make three statements, of 10,000, 10,000 and 5,000 rows.
    for (size_t from = 0; from < rows.size(); from += kRowsPerStatement) {
        const size_t to = std::min(rows.size(), from + kRowsPerStatement);
        QVariantList arrayValues;
        if (!Column_Arrays(c, rows, from, to, static_cast<size_t>(bound), oneRow, oneRowBound, arrayValues)) return by_parts();
        statements.push_back(std::move(arrayValues));
    }
    // (the arrays bind to no column: their values were checked above)
    const Bound_Columns arraysBound{first.table_, {}};
    long written = 0;
    // The same text serves each batch, as its placeholders depend on the columns and not on the
    // number of rows.
    for (const QVariantList& arrays : statements) written += c.Execute(sql, arrays, arraysBound);
    return written;
}

Bound_Columns Row::Bound() const {
    Bound_Columns b{table_, {}};
    Append_Bound(b.columns);
    return b;
}

QString Row::Update_Sql(const QString& where, QVariantList& values, const QVariantList& whereValues) const {
    if (cells_.empty()) throw DbError(ErrGeneric, QStringLiteral("Nothing to update in %1").arg(table_), QStringLiteral("Row"));
    QStringList sets;
    for (const Cell& cell : cells_)
        sets << cell.column + QStringLiteral(" = ") + (cell.Bound() ? QStringLiteral("?") : cell.expression);
    // The SET values go before those of the condition, as their placeholders do in the text. Both
    // are appended, so the caller passes an empty list.
    Append_Values(values);
    values << whereValues;
    // One arg call with three texts replaces them in a single pass; chained calls would also
    // replace a "%1" occurring inside an expression or the condition, as in LIKE '%1'.
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table_, sets.join(QStringLiteral(", ")), where);
}

long Row::Update_Any(Connection& c, const QString& where, const QVariantList& whereValues) const {
    QVariantList values;
    const QString sql = Update_Sql(where, values, whereValues);
    // Bound() names only the SET part; the condition's values follow with no column name. Any
    // number of changed rows is accepted, none included.
    return c.Execute(sql, values, Bound());
}

void Row::Update(Connection& c, const QString& where, const QVariantList& whereValues, const QString& notFound) const {
    QVariantList values;
    const QString sql = Update_Sql(where, values, whereValues);
    // A condition that finds more than one row must change none of them.
    std::optional<Transaction> own;
    // Inside a caller's transaction none is opened, and after a throw the undoing is left to
    // whoever holds it.
    if (!c.InTransaction()) own.emplace(c);
    const long n = c.Execute(sql, values, Bound());
    if (n == 0)
        throw DbError(ErrGeneric,
                      notFound.isEmpty() ? QStringLiteral("The row of %1 to update is not there (%2)").arg(table_, where) : notFound,
                      QStringLiteral("Row"));
    if (n != 1)
        throw DbError(ErrGeneric, QStringLiteral("%1 rows of %2 matched %3 where one was meant").arg(n).arg(table_, where),
                      QStringLiteral("Row"));
    // Reached only when exactly one row changed: both refusals above leave before the commit.
    if (own) own->Commit();
}

long Row::Update_Bulk(Connection& c, const std::vector<Row>& rows, const QString& key) {
    if (rows.empty()) return 0;
    const Row& first = rows.front();
    // The rows must share their columns, which As_Table checks, so the key's place in the first
    // row holds for all of them.
    const int keyAt = first.Index(key);
    if (keyAt < 0 || first.cells_.size() < 2)
        throw DbError(ErrGeneric, QStringLiteral("An update of many rows of %1 names each by its %2 and sets another column")
                                      .arg(first.table_, key),
                      QStringLiteral("Row"));
    const Rows_Table v = As_Table(c, rows, QStringLiteral("v"));
    QStringList sets;
    for (size_t i = 0; i < first.cells_.size(); ++i)
        if (static_cast<int>(i) != keyAt) sets << QStringLiteral("%1 = v.%1").arg(first.cells_[i].column);
    // (the table's values bind to no column: As_Table checked them)
    return c.Execute(QStringLiteral("UPDATE %1 SET %2 FROM %3 WHERE %1.%4 = v.%4")
                         .arg(first.table_, sets.join(QLatin1String(", ")), v.sql, first.cells_[static_cast<size_t>(keyAt)].column),
                     v.values, Bound_Columns{first.table_, {}});
}

} // namespace orv::db
