// A text longer than its column is refused alike on both databases, before
// the statement runs, with a message naming the column.
#include "platform/db/Text_Widths.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <map>
#include <mutex>

namespace orv::db {

namespace {

// Per statement text: the table and the column each leading '?' binds to
// ("" for none); per table: its text columns' widths (upper-case names).
struct Bound_Columns {
    // The index in columns is the index of the bound parameter, so a mark that binds to no column
    // still takes a place; dropping it would shift the later names onto the wrong values.
    QString table;
    QStringList columns;
};
struct Widths_Of_Connection {
    // Keyed by the exact statement text, so two texts that differ only in a blank are parsed and
    // kept apart.
    QHash<QString, Bound_Columns> statements;
    QHash<QString, QHash<QString, int>> tables;
};
// Keyed by the connection's address, not by anything it holds. An entry that outlives its
// connection would be taken up by a later one made at the same address, which is why
// Forget_Text_Widths has to run when a connection closes.
std::map<const Connection*, Widths_Of_Connection>& Known() {
    static std::map<const Connection*, Widths_Of_Connection> known;
    return known;
}
std::mutex& Known_Lock() {
    static std::mutex m;
    return m;
}

// Splits a list at its top-level commas (not inside parentheses or quotes).
QStringList Split_Top_Level(const QString& text) {
    QStringList parts;
    int depth = 0;
    bool quoted = false;
    QString current;
    for (const QChar ch : text) {
        // A doubled quote inside a literal flips the flag twice and so leaves it as it was. "A,
        // ROUND(?, 2), 'x,y'" comes apart into three parts.
        if (ch == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted) {
            if (ch == QLatin1Char('(')) ++depth;
            else if (ch == QLatin1Char(')')) --depth;
            else if (ch == QLatin1Char(',') && depth == 0) {
                parts << current.trimmed();
                current.clear();
                continue;
            }
        }
        current += ch;
    }
    // The last part has no comma after it, so it is added here; an empty text therefore gives one
    // empty part, not an empty list.
    parts << current.trimmed();
    return parts;
}

// Counts the '?' marks that are parameters; one inside a quoted literal is plain text and takes no
// bound value.
int Marks_In(const QString& text) {
    int n = 0;
    bool quoted = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\'')) quoted = !quoted;
        else if (!quoted && ch == QLatin1Char('?')) ++n;
    }
    return n;
}

// Each item "COLUMN" bound by a lone '?' names its parameter; any other
// item's marks bind to no column.
void Add_Items(const QStringList& columns, const QStringList& values, QStringList* bound) {
    // Columns A, B, C with values ?, 7, COALESCE(?, ?) give "A", "", "": the literal binds nothing
    // and adds nothing, while each mark within the expression adds an empty name to keep the count
    // in step.
    for (int i = 0; i < values.size(); ++i) {
        if (values[i] == QLatin1String("?") && i < columns.size()) *bound << columns[i].trimmed().toUpper();
        else
            for (int k = Marks_In(values[i]); k > 0; --k) *bound << QString();
    }
}

// Gives the widths by upper-case column name. A column without a declared width is left out, and
// an empty result means that Check_Text_Widths has nothing to compare for this table.
QHash<QString, int> Read_Column_Widths(Connection& c, const QString& table) {
    const QString key = table.toUpper();
    QHash<QString, int> widths;
    QSqlQuery q(c.database());
    if (c.isPostgres()) {
        q.prepare(QStringLiteral("SELECT column_name, character_maximum_length FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND upper(table_name) = ? "
                                 "AND character_maximum_length IS NOT NULL"));
        q.addBindValue(key);
        if (q.exec())
            while (q.next()) widths.insert(q.value(0).toString().toUpper(), q.value(1).toInt());
    } else if (QRegularExpression(QStringLiteral("^\\w+$")).match(table).hasMatch()) {
        // SQLite does not enforce a declared width but keeps the declared type as text, so the
        // number is read out of that: VARCHAR(40) gives 40, and INTEGER does not match.
        static const QRegularExpression width(QStringLiteral("CHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
        if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            while (q.next()) {
                const auto m = width.match(q.value(2).toString());
                if (m.hasMatch()) widths.insert(q.value(1).toString().toUpper(), m.captured(1).toInt());
            }
    }
    return widths;
}

// Knows a statement by its shape alone. One that is neither form of INSERT or UPDATE below comes
// back with no columns, and its values are then not checked.
Bound_Columns Parse_Bound_Columns(const QString& sql) {
    {
        static const QRegularExpression insert(
            QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)\\s*$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        // The SET list is matched lazily so that it ends before the first WHERE. Marks in the
        // WHERE part come after those of the list and get no entry in columns.
        static const QRegularExpression update(QStringLiteral("^\\s*UPDATE\\s+(\\w+)\\s+SET\\s+(.*?)(\\s+WHERE\\s+.*)?$"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        Bound_Columns b;
        if (const auto m = insert.match(sql); m.hasMatch()) {
            b.table = m.captured(1);
            Add_Items(Split_Top_Level(m.captured(2)), Split_Top_Level(m.captured(3)), &b.columns);
        } else if (const auto u = update.match(sql); u.hasMatch()) {
            b.table = u.captured(1);
            QStringList columns, values;
            for (const QString& item : Split_Top_Level(u.captured(2))) {
                // Only the first '=' parts the column from its value, so a comparison inside the
                // value stays whole. An item without one is kept as a value with no column, so
                // that its marks are still counted.
                const qsizetype eq = item.indexOf(QLatin1Char('='));
                columns << (eq > 0 ? item.left(eq).trimmed() : QString());
                values << (eq > 0 ? item.mid(eq + 1).trimmed() : item);
            }
            Add_Items(columns, values, &b.columns);
        }
        return b;
    }
}

} // namespace

void Check_Text_Widths(Connection& c, const QString& sql, const QVariantList& params) {
    Bound_Columns b;
    QHash<QString, int> widths;
    {
        // The lock is held through the parse and the width query, so each is done once. The mutex
        // is not recursive: nothing called under it may come back into this function or
        // Forget_Text_Widths. The entries are copied out so that the comparison runs unlocked.
        std::lock_guard<std::mutex> lock(Known_Lock());
        Widths_Of_Connection& known = Known()[&c];
        auto it = known.statements.find(sql);
        if (it == known.statements.end()) it = known.statements.insert(sql, Parse_Bound_Columns(sql));
        b = *it;
        // Leaves before the table is looked up, so a statement that binds no column costs no width
        // query.
        if (b.columns.isEmpty()) return;
        auto t = known.tables.find(b.table.toUpper());
        if (t == known.tables.end()) t = known.tables.insert(b.table.toUpper(), Read_Column_Widths(c, b.table));
        widths = *t;
    }
    if (widths.isEmpty()) return;
    // Parameters past the last known column, such as those of a WHERE, are passed over.
    for (int i = 0; i < params.size() && i < b.columns.size(); ++i) {
        if (b.columns[i].isEmpty() || params[i].typeId() != QMetaType::QString) continue;
        // A column with no known width yields 0, which the next test takes as no limit. With a
        // width of 40, a text of 40 passes and one of 41 throws.
        const int width = widths.value(b.columns[i], 0);
        if (width > 0 && params[i].toString().size() > width)
            throw DbError(ErrGeneric,
                          QStringLiteral("The text for %1 is longer than the %2 characters it may hold").arg(b.columns[i]).arg(width),
                          QStringLiteral("orv:text-width"));
    }
}

// Drops the parsed statements along with the widths; the next check on this connection builds both
// again.
void Forget_Text_Widths(const Connection& c) {
    std::lock_guard<std::mutex> lock(Known_Lock());
    Known().erase(&c);
}

} // namespace orv::db
