// A value that does not fit its column is handled alike on both databases,
// before the statement runs, with a message naming the column.
#include "platform/db/Column_Rules.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <map>
#include <mutex>
#include <vector>

namespace orv::db {

// Starts from the count of UTF-16 units and takes one off for each surrogate pair, so "a" followed
// by an emoji is 3 units and gives 2. A lone surrogate takes nothing off and so counts as one.
qsizetype Text_Width(QStringView text) {
    qsizetype width = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --width;
            ++i;
        }
    }
    return width;
}

// Here `n` counts characters and `units` the UTF-16 units they take. With width 2, "a", an emoji
// and "b" give 1 + 2 = 3 units, so the cut falls after the whole pair. A width of zero gives an
// empty text.
QString Text_Head(const QString& text, qsizetype width) {
    qsizetype units = 0;
    for (qsizetype n = 0; n < width && units < text.size(); ++n)
        units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate() ? 2 : 1;
    return text.left(units);
}

namespace {
// The largest positive value only; Check_Whole derives the lower bound from it as -max - 1. Any
// size other than 2 or 4 gets the 64-bit limit.
qint64 Whole_Max(int bytes) {
    return bytes == 2 ? 32767 : bytes == 4 ? 2147483647LL : std::numeric_limits<qint64>::max();
}

// NUMERIC(18,2) gives 16 digits before the point and 2 after. A precision or scale that makes no
// sense gives a rule of kind None, which leaves the column unchecked.
Column_Type Numeric_Rule(int precision, int scale) {
    Column_Type r;
    if (precision <= 0 || scale < 0 || scale > precision) return r;
    r.kind = Column_Type::Numeric;
    r.digits = precision - scale;
    r.scale = scale;
    return r;
}
} // namespace

// SQLite keeps the type as declared; PostgreSQL's widths are the same numbers.
Column_Type Declared_Type(const QString& type) {
    // Not anchored at the start, so VARCHAR(25) matches through its last letters just as CHAR(25)
    // does.
    static const QRegularExpression text(QStringLiteral("CHAR\\s*\\(\\s*(\\d+)\\s*\\)"), QRegularExpression::CaseInsensitiveOption);
    // The scale is optional. For NUMERIC(10) the fourth capture is empty and toInt makes it 0,
    // which gives 10 digits and no decimals.
    static const QRegularExpression numeric(QStringLiteral("^\\s*(NUMERIC|DECIMAL)\\s*\\(\\s*(\\d+)\\s*(,\\s*(\\d+)\\s*)?\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    Column_Type r;
    if (const auto m = text.match(type); m.hasMatch()) {
        r.kind = Column_Type::Text;
        r.width = m.captured(1).toInt();
    } else if (const auto n = numeric.match(type); n.hasMatch()) {
        r = Numeric_Rule(n.captured(2).toInt(), n.captured(4).toInt());
    } else {
        // Whole-number and date types must match by their full name. Whatever matches nothing
        // keeps kind None.
        const QString t = type.trimmed().toUpper();
        const int bytes = t == QLatin1String("SMALLINT") || t == QLatin1String("INT2")                              ? 2
                          : t == QLatin1String("INTEGER") || t == QLatin1String("INT") || t == QLatin1String("INT4") ? 4
                          : t == QLatin1String("BIGINT") || t == QLatin1String("INT8")                              ? 8
                                                                                                                     : 0;
        if (bytes) {
            r.kind = Column_Type::Whole;
            r.max = Whole_Max(bytes);
        } else if (t == QLatin1String("DATE") || t == QLatin1String("TIMESTAMP")) {
            r.kind = Column_Type::Date;
        }
    }
    return r;
}

namespace {

// What a column takes (a date takes no check here).
using Column_Rule = Column_Type;

// One bound value that goes to a column with a rule.
struct Bound_Check {
    // Index from zero into the statement's parameters, counted over all its marks, those that bind
    // to no column included.
    int param;
    Column_Rule rule;
    QString column;
};

// What is remembered for one connection: the checks under the exact statement text, and the column
// rules under the table name in capitals, so that many statements on one table read its definition
// once.
struct Rules_Of_Connection {
    QHash<QString, std::vector<Bound_Check>> statements;
    QHash<QString, QHash<QString, Column_Rule>> tables;
};
// Keyed by the connection's address, which a later connection may be given again. The entry
// therefore has to go through Forget_Column_Rules before the connection does.
std::map<const Connection*, Rules_Of_Connection>& Known() {
    static std::map<const Connection*, Rules_Of_Connection> known;
    return known;
}
std::mutex& Known_Lock() {
    static std::mutex m;
    return m;
}

// --- Reading a statement --------------------------------------------------

// Whether `ch` belongs to a quoted literal or name (its quotes included),
// keeping track of the quote that is open.
bool Quoted(QChar ch, QChar& quote) {
    // A null `quote` means none is open. A doubled quote inside a literal needs no special case:
    // in 'it''s' the second quote closes the literal and the third opens it again, and both count
    // as quoted.
    if (!quote.isNull()) {
        if (ch == quote) quote = QChar();
        return true;
    }
    if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
        quote = ch;
        return true;
    }
    return false;
}

// Walks a statement's text: words, balanced parentheses and the marks in
// them, never inside a quoted literal or name.
class Sql_Reader {
public:
    explicit Sql_Reader(const QString& sql) : s_(sql) {}

    bool at_end() {
        skip_blanks();
        return i_ >= s_.size();
    }
    void skip_blanks() {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    }
    // The keyword (case aside) as a whole word at the current place.
    bool word(const char* kw) {
        skip_blanks();
        const QLatin1String k(kw);
        if (s_.size() - i_ < k.size() || QStringView(s_).mid(i_, k.size()).compare(k, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = i_ + k.size();
        // The keyword must end where the word ends, so SET is not found in SETTINGS. On a failure
        // only blanks have been passed, so callers can try one keyword after another.
        if (end < s_.size() && Is_Name_Char(s_[end])) return false;
        i_ = end;
        return true;
    }
    // A name, maybe qualified ("s.t"); empty when there is none.
    QString name() {
        skip_blanks();
        const qsizetype from = i_;
        while (i_ < s_.size() && (Is_Name_Char(s_[i_]) || s_[i_] == QLatin1Char('.'))) ++i_;
        // Only the part after the last dot is kept, so "main.T" reads as "T".
        QString n = s_.mid(from, i_ - from);
        const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
        return dot >= 0 ? n.mid(dot + 1) : n;
    }
    bool peek(QChar ch) {
        skip_blanks();
        return i_ < s_.size() && s_[i_] == ch;
    }
    bool take(QChar ch) {
        if (!peek(ch)) return false;
        ++i_;
        return true;
    }
    // The text inside the parentheses that open here (the reader stands
    // after the closing one); a null string when none opens here.
    QString group() {
        // Callers tell "no parenthesis here" from a group by isNull, not by isEmpty.
        if (!peek(QLatin1Char('('))) return QString();
        const qsizetype from = ++i_;
        int depth = 1;
        QChar quote;
        for (; i_ < s_.size(); ++i_) {
            const QChar ch = s_[i_];
            if (Quoted(ch, quote)) continue;
            if (ch == QLatin1Char('(')) {
                ++depth;
            } else if (ch == QLatin1Char(')') && --depth == 0) {
                // The length is taken before the increment steps over the closing parenthesis, so
                // the result leaves both parentheses out.
                return s_.mid(from, i_++ - from);
            }
        }
        // The parenthesis was never closed: the rest of the text is the group and the reader is at
        // the end.
        return s_.mid(from);
    }
    // The text up to the first of the keywords found outside parentheses
    // and quotes (or the end); the reader stands at the keyword.
    QString until(std::initializer_list<const char*> keywords) {
        const qsizetype from = i_;
        int depth = 0;
        QChar quote;
        for (; i_ < s_.size(); ++i_) {
            const QChar ch = s_[i_];
            if (Quoted(ch, quote)) continue;
            if (ch == QLatin1Char('(')) ++depth;
            else if (ch == QLatin1Char(')')) --depth;
            else if (depth == 0 && (i_ == 0 || !Is_Name_Char(s_[i_ - 1])))
                for (const char* kw : keywords) {
                    // word() moves the reader over blanks and over a match, so the place is put
                    // back after each try. Keywords are tried only where the character before is
                    // no part of a name, so VALID_FROM does not end the text at its FROM.
                    const qsizetype here = i_;
                    const bool found = word(kw);
                    i_ = here;
                    if (found) return s_.mid(from, i_ - from);
                }
        }
        return s_.mid(from);
    }

    static bool Is_Name_Char(QChar ch) { return ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('$'); }

private:
    // A reference, not a copy: the statement's text must outlive the reader.
    const QString& s_;
    qsizetype i_ = 0;
};

// Marks inside parentheses count and quoted ones do not, so COALESCE(?, '?') has one.
int Marks_In(const QString& text) {
    int n = 0;
    QChar quote;
    for (const QChar ch : text)
        if (!Quoted(ch, quote) && ch == QLatin1Char('?')) ++n;
    return n;
}

// Splits a list at its top-level commas (not inside parentheses or quotes).
QStringList Split_Top_Level(const QString& text) {
    // "A, F(B, C), 'x,y'" gives three items. An empty text gives one empty item, not an empty
    // list.
    QStringList parts;
    int depth = 0;
    QChar quote;
    QString current;
    for (const QChar ch : text) {
        if (!Quoted(ch, quote)) {
            if (ch == QLatin1Char('(')) {
                ++depth;
            } else if (ch == QLatin1Char(')')) {
                --depth;
            } else if (ch == QLatin1Char(',') && depth == 0) {
                parts << current.trimmed();
                current.clear();
                continue;
            }
        }
        current += ch;
    }
    parts << current.trimmed();
    return parts;
}

// The column each '?' of a statement binds to, in order ("" for a mark
// that binds to no column), and the statement's table, as read from its text.
struct Parsed_Columns : Bound_Columns {
    // Adds an empty name for each mark, since a mark left out would shift every later name onto
    // the wrong value.
    void skip(const QString& text) {
        for (int k = Marks_In(text); k > 0; --k) columns << QString();
    }
    // Each item "COLUMN" bound by a lone '?' names its parameter.
    void add(const QStringList& names, const QStringList& values) {
        // Names A, B with values "?" and "B + ?" give "A" and "". A value that is not a lone mark
        // may hold several marks, or none, and so adds as many empty names.
        for (int i = 0; i < values.size(); ++i) {
            if (values[i] == QLatin1String("?") && i < names.size()) {
                QString n = names[i].trimmed();
                const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
                columns << (dot >= 0 ? n.mid(dot + 1) : n).toUpper();
            } else {
                skip(values[i]);
            }
        }
    }
};

// Reads the text from left to right, as the marks are numbered. "UPDATE T SET A = ?, B = B + ?
// WHERE C = ?" gives table T and columns "A", "". The mark after WHERE is not listed, so the list
// may be shorter than the parameters. A form it cannot follow gives an empty result, and nothing
// is then checked, rather than names at doubtful places.
Bound_Columns Parse_Bound_Columns(const QString& sql) {
    Parsed_Columns b;
    Sql_Reader r(sql);
    // WITH name [(columns)] AS [NOT] [MATERIALIZED] (query), ...: its marks
    // come first and bind to no column.
    if (r.word("WITH")) {
        // Optional words are tried and the answer ignored, here and for NOT and MATERIALIZED
        // below.
        r.word("RECURSIVE");
        do {
            if (r.name().isEmpty()) return {};
            if (r.peek(QLatin1Char('('))) r.group();
            if (!r.word("AS")) return {};
            r.word("NOT");
            r.word("MATERIALIZED");
            const QString q = r.group();
            if (q.isNull()) return {};
            b.skip(q);
        } while (r.take(QLatin1Char(',')));
    }
    if (r.word("INSERT")) {
        if (!r.word("INTO")) return {};
        b.table = r.name();
        const QString names = r.group();
        if (b.table.isEmpty() || names.isNull()) return {};
        const QStringList columns = Split_Top_Level(names);
        if (r.word("VALUES")) {
            // Every row of a many-row insert binds to the same columns.
            do {
                // "(A, B) VALUES (?, ?), (5, ?)" gives A, B, B: each row starts again at the first
                // column, and the 5 takes no place.
                const QString row = r.group();
                if (row.isNull()) break;
                b.add(columns, Split_Top_Level(row));
            } while (r.take(QLatin1Char(',')));
        } else if (r.word("SELECT")) {
            r.word("DISTINCT");
            b.add(columns, Split_Top_Level(r.until({"FROM", "WHERE", "UNION", "GROUP", "ORDER", "LIMIT", "ON",
                                                    "RETURNING"})));
        }
    } else if (r.word("UPDATE")) {
        b.table = r.name();
        if (!r.word("SET")) {
            r.name();  // an alias
            if (!r.word("SET")) return {};
        }
        QStringList columns, values;
        for (const QString& item : Split_Top_Level(r.until({"WHERE", "FROM", "RETURNING"}))) {
            const qsizetype eq = item.indexOf(QLatin1Char('='));
            // The first '=' splits the item, so one inside the expression stays with the value. An
            // item such as "(A, B) = (?, ?)" gets no column name but is kept whole as the value,
            // so that its marks are still counted.
            const bool one = eq > 0 && !item.startsWith(QLatin1Char('('));
            columns << (one ? item.left(eq).trimmed() : QString());
            values << (one ? item.mid(eq + 1).trimmed() : item);
        }
        b.add(columns, values);
    }
    return b;
}

// Columns handed over by the statement's writer, as the text would read:
// the names without a qualifier, in capitals.
Bound_Columns Handed_Over(const Bound_Columns& given) {
    auto bare = [](const QString& n) {
        const QString t = n.trimmed();
        const qsizetype dot = t.lastIndexOf(QLatin1Char('.'));
        return dot >= 0 ? t.mid(dot + 1) : t;
    };
    Bound_Columns b;
    b.table = bare(given.table);
    b.columns.reserve(given.columns.size());
    // Empty names keep their place, since the position in this list is the parameter's index.
    // Capitals are needed because the rules are stored under names in capitals.
    for (const QString& col : given.columns) b.columns << (col.isEmpty() ? QString() : bare(col).toUpper());
    return b;
}

// --- Reading a table ------------------------------------------------------

QHash<QString, Column_Rule> Read_Column_Rules(Connection& c, const QString& table) {
    // The name is compared in capitals on both sides, because PostgreSQL folds unquoted names to
    // lower case.
    const QString key = table.toUpper();
    QHash<QString, Column_Rule> rules;
    QSqlQuery q(c.database());
    if (c.isPostgres()) {
        q.prepare(QStringLiteral("SELECT column_name, data_type, character_maximum_length, numeric_precision, numeric_scale "
                                 "FROM information_schema.columns WHERE table_schema = current_schema() AND upper(table_name) = ?"));
        q.addBindValue(key);
        if (q.exec())
            while (q.next()) {
                const QString type = q.value(1).toString();
                Column_Rule r;
                if (!q.value(2).isNull()) {
                    r.kind = Column_Rule::Text;
                    r.width = q.value(2).toInt();
                } else if (type == QLatin1String("numeric")) {
                    // A NUMERIC declared without a precision has a null here and gets no rule: it
                    // sets no width to check against.
                    if (!q.value(3).isNull()) r = Numeric_Rule(q.value(3).toInt(), q.value(4).toInt());
                } else if (type == QLatin1String("smallint") || type == QLatin1String("integer") || type == QLatin1String("bigint")) {
                    r.kind = Column_Rule::Whole;
                    r.max = Whole_Max(type == QLatin1String("smallint") ? 2 : type == QLatin1String("integer") ? 4 : 8);
                }
                if (r.kind != Column_Rule::None) rules.insert(q.value(0).toString().toUpper(), r);
            }
    } else if (QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral("\\w+"))).match(table).hasMatch()) {
        if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            while (q.next()) {
                const Column_Rule r = Declared_Type(q.value(2).toString());
                if (r.kind != Column_Rule::None && r.kind != Column_Rule::Date) rules.insert(q.value(1).toString().toUpper(), r);
            }
    }
    return rules;
}

// --- Checking a value -----------------------------------------------------

[[noreturn]] void Refuse(const QString& text) { throw DbError(ErrGeneric, text, QStringLiteral("orv:column-width")); }

// A figure's decimal text, "[-]digits[.digits]", or nothing.
struct Decimal_Parts {
    bool negative = false;
    QString whole, fraction;
};
// Callers trim the text first. "-0.50" gives negative, "0" and "50"; "+5", ".5" and "5." are taken
// too. An exponent, a thousands comma or a sign alone gives nothing, since the whole text must be
// used up and hold at least one digit.
std::optional<Decimal_Parts> Split_Decimal(const QString& text) {
    Decimal_Parts d;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) d.negative = text[i++] == QLatin1Char('-');
    const qsizetype from = i;
    while (i < n && text[i].isDigit()) ++i;
    d.whole = text.mid(from, i - from);
    if (i < n && text[i] == QLatin1Char('.')) {
        const qsizetype f = ++i;
        while (i < n && text[i].isDigit()) ++i;
        d.fraction = text.mid(f, i - f);
    }
    if (i != n || (d.whole.isEmpty() && d.fraction.isEmpty())) return std::nullopt;
    return d;
}

// "007" counts as 1 and "0" as none, so 0.5 fits a NUMERIC(2,2), which keeps no digits before the
// point.
int Significant_Whole_Digits(const QString& whole) {
    qsizetype i = 0;
    while (i < whole.size() && whole[i] == QLatin1Char('0')) ++i;
    return int(whole.size() - i);
}

// The decimal rounded half away from zero to `scale` decimals.
Decimal_Parts Round_To_Scale(Decimal_Parts d, int scale) {
    if (d.fraction.size() <= scale) return d;
    // The first dropped digit decides alone, since a half already goes up. The sign is held apart,
    // so going up means away from zero for a negative figure too.
    const bool up = d.fraction[scale] >= QLatin1Char('5');
    d.fraction.truncate(scale);
    if (!up) return d;
    // Whole part and fraction are joined so that a carry can cross the point. 9.995 at scale 2 is
    // cut to "999", turns into "000", gets a leading 1 and is split again as "10" and "00".
    QString digits = d.whole + d.fraction;
    qsizetype i = digits.size() - 1;
    for (; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
    }
    // The carry ran off the front: all digits were nines, or there were none, as when ".7" is
    // rounded to scale 0 and becomes "1".
    if (i < 0) digits.prepend(QLatin1Char('1'));
    d.whole = digits.left(digits.size() - scale);
    d.fraction = digits.right(scale);
    return d;
}

// A figure that is all zeros loses its sign, so -0.004 rounded to two decimals is "0.00". An empty
// whole part is written as 0.
QString Decimal_Text(const Decimal_Parts& d) {
    QString t = d.whole.isEmpty() ? QStringLiteral("0") : d.whole;
    if (!d.fraction.isEmpty()) t += QLatin1Char('.') + d.fraction;
    bool zero = true;
    for (const QChar ch : t)
        if (ch != QLatin1Char('0') && ch != QLatin1Char('.')) zero = false;
    return d.negative && !zero ? QLatin1Char('-') + t : t;
}

// The decimal a double stands for (fifteen significant digits, as the
// amounts' own conversion reads it).
QString Double_Text(double v) {
    // Wide enough for the longest result of the second format: the largest double has 309 digits
    // before the point, and 15 follow it.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    // The first format turns to an exponent for very small and very large figures, which
    // Split_Decimal does not read. 0.00001 comes out as "1e-05" and is written again as
    // "0.000010000000000".
    if (std::strchr(buf, 'e') || std::strchr(buf, 'E')) std::snprintf(buf, sizeof buf, "%.15f", v);
    return QString::fromLatin1(buf);
}

// The last index is 18, so a column's digits or scale must be compared with a limit before it is
// used as an index here.
const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                         1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Checks a figure bound for a NUMERIC(p,s) column; a rounded value when it
// has more decimals than the column keeps.
std::optional<QVariant> Check_Numeric(const Bound_Check& b, const QVariant& v) {
    // An empty result means the value is bound as it is; a figure that does not fit leaves by the
    // exception.
    const Column_Rule& r = b.rule;
    auto wide = [&b]() {
        Refuse(QStringLiteral("The figure for %1 is wider than the %2 digits before the decimal point it may hold")
                   .arg(b.column)
                   .arg(b.rule.digits));
    };
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: {
        const qint64 x = v.toLongLong();
        // With 3 digits the limit is 1000: 999 passes and 1000 is refused. From 19 digits on,
        // every 64-bit figure fits and the table has no entry.
        if (r.digits < 19 && (x >= qint64(kPow10[r.digits]) || x <= -qint64(kPow10[r.digits]))) wide();
        return std::nullopt;
    }
    case QMetaType::Double: {
        const double x = v.toDouble();
        // Must come before the comparisons, as each of them is false for a NaN.
        if (!std::isfinite(x)) Refuse(QStringLiteral("The figure for %1 is not a number").arg(b.column));
        if (r.digits < 19 && std::fabs(x) >= kPow10[r.digits]) wide();
        if (r.scale < 16) {
            const double scaled = x * kPow10[r.scale];
            // The quick way out for a figure that already has few enough decimals: 12.34 times 100
            // rounds to 1234, and dividing gives 12.34 back. Below 9e15 a double still holds each
            // whole number exactly.
            if (std::fabs(scaled) < 9e15 && double(std::llround(scaled)) / kPow10[r.scale] == x) return std::nullopt;
        }
        // The rounding works on the decimal text, not on the binary value, so 2.675 at scale 2
        // becomes 2.68 although the double may lie just beside the half.
        const auto d = Split_Decimal(Double_Text(x));
        if (!d || d->fraction.size() <= r.scale) return std::nullopt;
        const Decimal_Parts rd = Round_To_Scale(*d, r.scale);
        // Rounding can add a digit: 999.995 passes the first test for a NUMERIC(5,2), but becomes
        // 1000.00, which has four digits where three are kept.
        if (Significant_Whole_Digits(rd.whole) > r.digits) wide();
        return QVariant(Decimal_Text(rd));
    }
    case QMetaType::QString: {
        const QString t = static_cast<const QString*>(v.constData())->trimmed();
        if (t.isEmpty()) return std::nullopt;
        const auto d = Split_Decimal(t);
        if (!d) {
            // "1e9", "nan": as a double. Any other text ("2x5", "1,000") is
            // no figure: refused alike, where SQLite would keep the text in
            // the column and PostgreSQL refuse it in its own words.
            bool ok = false;
            const double x = t.toDouble(&ok);
            // The number is bound in place of the text even when nothing had to be rounded, so
            // "1e3" reaches the column as a figure. "nan" also converts, and is then refused as
            // not finite.
            if (ok) return Check_Numeric(b, QVariant(x)).value_or(QVariant(x));
            Refuse(QStringLiteral("The figure for %1 is not a number").arg(b.column));
        }
        if (Significant_Whole_Digits(d->whole) > r.digits) wide();
        if (d->fraction.size() <= r.scale) return std::nullopt;
        const Decimal_Parts rd = Round_To_Scale(*d, r.scale);
        if (Significant_Whole_Digits(rd.whole) > r.digits) wide();
        return QVariant(Decimal_Text(rd));
    }
    default:
        return std::nullopt;
    }
}

// Never changes a value: it returns when the figure fits and throws otherwise.
void Check_Whole(const Bound_Check& b, const QVariant& v) {
    auto beyond = [&b]() {
        Refuse(QStringLiteral("The figure for %1 is beyond the whole numbers it may hold (up to %2)").arg(b.column).arg(b.rule.max));
    };
    auto fraction = [&b]() { Refuse(QStringLiteral("The figure for %1 must be a whole number").arg(b.column)); };
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: {
        const qint64 x = v.toLongLong();
        // The negative side reaches one further, as in two's complement: a SMALLINT takes -32768
        // but not 32768.
        if (x > b.rule.max || x < -b.rule.max - 1) beyond();
        return;
    }
    case QMetaType::ULongLong:
        // Compared unsigned, because a value above the signed 64-bit range would turn negative if
        // read as a qint64.
        if (v.toULongLong() > quint64(b.rule.max)) beyond();
        return;
    case QMetaType::Double: {
        const double x = v.toDouble();
        if (!std::isfinite(x)) Refuse(QStringLiteral("The figure for %1 is not a number").arg(b.column));
        // As a double, the BIGINT maximum rounds up to 2^63, which is itself out of range, so a
        // fixed limit a little below it is tested as well.
        if (std::fabs(x) >= 9.2e18 || x > double(b.rule.max) || x < -double(b.rule.max) - 1) beyond();
        // Leaves room for the small error of floating-point arithmetic: 3.0000000001 passes and
        // 7.5 is refused. The margin is 1e-9 up to a size of one and grows with the figure.
        if (std::fabs(x - std::round(x)) > 1e-9 * std::max(1.0, std::fabs(x))) fraction();
        return;
    }
    case QMetaType::QString: {
        const QString t = static_cast<const QString*>(v.constData())->trimmed();
        const auto d = Split_Decimal(t);
        if (!d) {
            // no figure ("2x5", "1e3"): refused alike, as for a NUMERIC column
            if (!t.isEmpty()) Refuse(QStringLiteral("The figure for %1 is not a number").arg(b.column));
            return;
        }
        // Zeros after the point are no fraction: "5.00" passes and "5.01" does not.
        for (const QChar ch : d->fraction)
            if (ch != QLatin1Char('0')) fraction();
        bool ok = false;
        const qint64 x = (d->negative ? QLatin1Char('-') + d->whole : d->whole).toLongLong(&ok);
        // The conversion also fails for an empty whole part, as in ".0", which is simply zero.
        // Only when significant digits are there does a failure mean the figure is past 64 bits.
        if (!ok && Significant_Whole_Digits(d->whole) > 0) beyond();
        if (ok && (x > b.rule.max || x < -b.rule.max - 1)) beyond();
        return;
    }
    default:
        return;
    }
}

} // namespace

bool Check_Column_Rules(Connection& c, const QString& sql, const QVariantList& params, QVariantList* rounded,
                        const Bound_Columns* bound) {
    // Held to the end, since the loop below reads the shared cache that Forget_Column_Rules may
    // erase. The mutex is not recursive, so nothing called from here, the reading of a table
    // included, may come back to this function.
    std::lock_guard<std::mutex> lock(Known_Lock());
    Rules_Of_Connection& known = Known()[&c];
    auto it = known.statements.find(sql);
    if (it == known.statements.end()) {
        // First run of this text on this connection: which value goes to
        // which column (as the writer says, else as the text reads), and
        // what that column takes.
        const Bound_Columns b = bound ? Handed_Over(*bound) : Parse_Bound_Columns(sql);
        std::vector<Bound_Check> checks;
        // A statement that binds nothing to a column does not cause its table to be read.
        if (!b.columns.isEmpty()) {
            auto t = known.tables.find(b.table.toUpper());
            if (t == known.tables.end()) t = known.tables.insert(b.table.toUpper(), Read_Column_Rules(c, b.table));
            // The data layer's own tables (orv_...: sequences, migrations)
            // are SQLite's alone, whose INTEGER holds 64 bits.
            const bool own = b.table.startsWith(QLatin1String("orv_"), Qt::CaseInsensitive);
            for (int i = 0; i < b.columns.size(); ++i) {
                if (b.columns[i].isEmpty()) continue;
                const auto rule = t->constFind(b.columns[i]);
                if (rule != t->constEnd() && !(own && rule->kind == Column_Rule::Whole))
                    checks.push_back({i, *rule, b.columns[i]});
            }
        }
        // An empty list is stored too, so a statement with nothing to check is not read again.
        it = known.statements.insert(sql, std::move(checks));
    }
    bool changed = false;
    for (const Bound_Check& b : *it) {
        // The checks stand in the order of their parameters, so the first one past the end ends
        // the loop.
        if (b.param >= params.size()) break;
        const QVariant& v = params[b.param];
        // A null has no width; whether the column allows it is left to the database.
        if (v.isNull()) continue;
        switch (b.rule.kind) {
        case Column_Rule::Text:
            if (v.typeId() == QMetaType::QString) {
                const QString& text = *static_cast<const QString*>(v.constData());
                // No more units than the width: no more characters either.
                if (text.size() <= b.rule.width) break;
                if (const qsizetype width = Text_Width(text); width > b.rule.width)
                    throw DbError(ErrGeneric,
                                  QStringLiteral("The text for %1 (%2 characters) is longer than the %3 characters it may hold")
                                      .arg(b.column)
                                      .arg(width)
                                      .arg(b.rule.width),
                                  QStringLiteral("orv:text-width"));
            }
            break;
        case Column_Rule::Numeric:
            if (auto r = Check_Numeric(b, v)) {
                // The list is copied once, at the first rounded value, and later ones are changed
                // in that copy. When the result is false *rounded has not been written, so the
                // caller must bind its own values.
                if (!changed) *rounded = params;
                changed = true;
                (*rounded)[b.param] = *r;
            }
            break;
        case Column_Rule::Whole:
            Check_Whole(b, v);
            break;
        case Column_Rule::None:
        case Column_Rule::Date:
            break;
        }
    }
    return changed;
}

void Forget_Column_Rules(const Connection& c) {
    std::lock_guard<std::mutex> lock(Known_Lock());
    // Drops statements and tables together, as the stored checks hold copies of the column rules.
    // The next statement reads its table anew; a connection with no entry changes nothing.
    Known().erase(&c);
}

} // namespace orv::db
