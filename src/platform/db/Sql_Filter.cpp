/*
 * Builds WHERE conditions as text with '?' marks and a list of values kept in the same order. The
 * builders pass a bare condition to one maker, which puts " AND " before it, so filters join by
 * plain appending. Column names are checked before they enter the text, and a bad one throws
 * DbError. Condition turns the appended form back into one that stands alone, which OR, NOT and
 * enclosing conditions rely on.
 */
#include "platform/db/Sql_Filter.h"

#include "platform/db/DbError.h"

#include <cstring>

namespace orv::db {

struct Filter_Maker {
    static Sql_Filter Made(const QString& condition, const QVariantList& values) {
        Sql_Filter f;
        f.text_ = QStringLiteral(" AND ") + condition;
        f.values_ = values;
        return f;
    }
};

namespace {

// Checks the range from `from` up to, not including, `to`. An empty range fails, so "A." and ".A"
// are no names; "A1" passes and "1A" does not.
bool Is_Part_Of_Name(const QString& name, qsizetype from, qsizetype to) {
    if (from >= to) return false;
    for (qsizetype i = from; i < to; ++i) {
        const QChar ch = name[i];
        const bool letter = (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                            (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('_');
        const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!letter && !(digit && i > from)) return false;
    }
    return true;
}

// False for every row, unlike an empty filter, which restricts nothing.
Sql_Filter Nothing() { return Filter_Maker::Made(QStringLiteral("1 = 0"), {}); }

// `op` brings its own leading space: three values give "COL IN (?,?,?)".
Sql_Filter List_Condition(const QString& column, const char* op, const QVariantList& list) {
    QStringList marks;
    for (qsizetype i = 0; i < list.size(); ++i) marks << QStringLiteral("?");
    return Filter_Maker::Made(Sql_Column(column) + QLatin1String(op) + QStringLiteral(" (") + marks.join(QLatin1Char(',')) +
                                  QLatin1Char(')'),
                              list);
}

} // namespace

bool Is_Sql_Name(const QString& name, bool qualified) {
    // Splits at the first dot only, so "A.B.C" fails on the dot left in "B.C".
    const qsizetype dot = qualified ? name.indexOf(QLatin1Char('.')) : -1;
    if (dot < 0) return Is_Part_Of_Name(name, 0, name.size());
    return Is_Part_Of_Name(name, 0, dot) && Is_Part_Of_Name(name, dot + 1, name.size());
}

namespace {
// A name, or TRIM(...) or UPPER(...) of one: a column compared as the
// program reads it.
bool Is_Column(QStringView column) {
    // Each pass peels one wrapper: "UPPER(TRIM(t.A))" leads to "TRIM(t.A)", then "t.A", which must
    // be a name.
    for (const QLatin1String f : {QLatin1String("TRIM("), QLatin1String("UPPER(")})
        if (column.startsWith(f) && column.endsWith(QLatin1Char(')')))
            return Is_Column(column.mid(f.size(), column.size() - f.size() - 1));
    return Is_Sql_Name(column.toString(), true);
}
} // namespace

// Returns the argument itself, so the reference lasts no longer than the text passed in.
const QString& Sql_Column(const QString& column) {
    if (!Is_Column(column))
        throw DbError(ErrGeneric, QStringLiteral("A filter names a column, not \"%1\"").arg(column), QStringLiteral("Sql_Filter"));
    return column;
}

Sql_Filter Sql_Filter::Literal(Sql_Literal condition, QVariantList values) {
    return Filter_Maker::Made(condition.Text(), values);
}

Sql_Filter Sql_Filter::Of_Columns(Sql_Literal condition, const QStringList& columns, QVariantList values) {
    QString text = condition.Text();
    // arg fills the lowest-numbered marker left, so columns go in by list order; a checked name
    // holds no '%' that could pass for a marker.
    for (const QString& column : columns) text = text.arg(Sql_Column(column));
    return Filter_Maker::Made(text, values);
}

Sql_Filter Sql_Filter::Literal(Sql_Literal condition, std::initializer_list<Sql_Literal> parts, QVariantList values) {
    QString text = condition.Text();
    for (const Sql_Literal& part : parts) text = text.arg(part.Text());
    return Filter_Maker::Made(text, values);
}

Sql_Filter Sql_Filter::Enclosing(Sql_Literal condition, const QStringList& columns, const std::vector<Sql_Filter>& inner) {
    QString text = condition.Text();
    for (const QString& column : columns) text = text.arg(Sql_Column(column));
    QVariantList values;
    for (const Sql_Filter& f : inner) {
        // An empty inner filter still fills its marker, as "1 = 1". Values follow the order of
        // `inner`, so the literal must place these markers in rising order for each '?' to meet
        // its own value.
        text = text.arg(Condition(f));
        values += f.Values();
    }
    return Filter_Maker::Made(text, values);
}

Sql_Filter& Sql_Filter::And(const Sql_Filter& other) {
    text_ += other.text_;
    values_ += other.values_;
    return *this;
}

Sql_Filter& Sql_Filter::And_Equal(const QString& column, const QVariant& value) {
    // Only null and empty text skip the condition; a 0 is still compared.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) return *this;
    return And(Equal(column, value));
}

QString Condition(const Sql_Filter& f) {
    return f.Empty() ? QStringLiteral("1 = 1") : QStringLiteral("(1 = 1") + f.Sql() + QLatin1Char(')');
}

// One empty filter in the list makes the whole OR true for every row, since it joins as "1 = 1".
Sql_Filter Any_Of(const std::vector<Sql_Filter>& filters) {
    if (filters.empty()) return Nothing();
    QStringList each;
    QVariantList values;
    for (const Sql_Filter& f : filters) {
        each << Condition(f);
        values += f.Values();
    }
    return Filter_Maker::Made(QLatin1Char('(') + each.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values);
}

// An empty filter takes every row, so its opposite takes none. A row whose condition comes out
// NULL is picked by neither the filter nor its NOT.
Sql_Filter Not(const Sql_Filter& f) {
    if (f.Empty()) return Nothing();
    return Filter_Maker::Made(QStringLiteral("NOT ") + Condition(f), f.Values());
}

Sql_Filter Compare(const QString& column, const char* op, const QVariant& value) {
    static const char* const known[] = {"=", "<>", "<", "<=", ">", ">="};
    bool ok = false;
    // The operator goes into the text unbound, so only these spellings pass.
    for (const char* k : known) ok = ok || std::strcmp(k, op) == 0;
    if (!ok)
        throw DbError(ErrGeneric, QStringLiteral("A filter compares by =, <>, <, <=, > or >=, not \"%1\"").arg(QLatin1String(op)),
                      QStringLiteral("Sql_Filter"));
    return Filter_Maker::Made(Sql_Column(column) + QLatin1Char(' ') + QLatin1String(op) + QStringLiteral(" ?"), {value});
}

Sql_Filter Is_Null(const QString& column) { return Filter_Maker::Made(Sql_Column(column) + QStringLiteral(" IS NULL"), {}); }

Sql_Filter Not_Null(const QString& column) {
    return Filter_Maker::Made(Sql_Column(column) + QStringLiteral(" IS NOT NULL"), {});
}

Sql_Filter In(const QString& column, const QVariantList& list) {
    if (list.isEmpty()) return Nothing();
    return List_Condition(column, " IN", list);
}

Sql_Filter Not_In(const QString& column, const QVariantList& list) {
    if (list.isEmpty()) return {};
    return List_Condition(column, " NOT IN", list);
}

Sql_Filter On_Or_Before(const QString& column, const QDate& day) { return Compare(column, "<", day.addDays(1)); }

Sql_Filter Before_Day(const QString& column, const QDate& day) { return Compare(column, "<", day); }

Sql_Filter On_Or_After(const QString& column, const QDate& day) { return Compare(column, ">=", day); }

Sql_Filter After_Day(const QString& column, const QDate& day) { return Compare(column, ">=", day.addDays(1)); }

Sql_Filter On_Day(const QString& column, const QDate& day) {
    // Without this check an invalid day would leave both ends open and match every row.
    if (!day.isValid()) return Nothing();
    return Days_Between(column, day, day);
}

// From 1 to 31 March gives "column >= ?" with 1 March, then "column < ?" with 1 April. Two invalid
// days give an empty filter.
Sql_Filter Days_Between(const QString& column, const QDate& from, const QDate& to) {
    Sql_Filter f;
    if (from.isValid()) f.And(On_Or_After(column, from));
    if (to.isValid()) f.And(On_Or_Before(column, to));
    return f;
}

} // namespace orv::db
