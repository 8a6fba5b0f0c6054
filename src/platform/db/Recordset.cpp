/*
 * Turns database cells into texts, whole numbers, paise, exact figures and dates, either from a
 * result held in memory or from one row at a time during a walk. Recordset::Open fetches the whole
 * result through its Connection, and Fields then hands out a copied Field for the current row,
 * whose typed reads convert a QVariant. Row_Values looks at the cell where it lies: Read sorts it
 * into a Raw, the typed reads answer the common kinds at once, and the rest go through Slow to the
 * same Field conversions. Because of that pairing, a change to how Field reads a value needs the
 * matching change in Row_Values. Both classes keep resolved column names in a Known_Names, which
 * holds good for one result only.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Pg_Result.h"

#include <charconv>
#include <cmath>
#include <limits>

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

// Text that is no number reads as 0.0, the same as NULL; Figure throws for such a value instead.
double Field::Dbl() const {
    if (IsNull()) return 0.0;
    bool ok = false;
    const double d = Value.toDouble(&ok);
    return ok ? d : 0.0;
}

qint64 Field::Lng() const {
    if (IsNull()) return 0;
    // llround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (Value.typeId() == QMetaType::Double) return static_cast<qint64>(std::llround(Value.toDouble()));
    bool ok = false;
    const qint64 v = Value.toLongLong(&ok);
    if (ok) return v;
    // Text such as "12.5" fails as an integer, so it is read as a double and rounded, here to 13.
    const double d = Value.toDouble(&ok);
    return ok ? static_cast<qint64>(std::llround(d)) : 0;
}

qint64 Field::Paise() const {
    if (IsNull()) return 0;
    // Text is parsed from its own characters; every other type, whole numbers included, passes
    // through a double.
    if (Value.typeId() == QMetaType::QString) return money::ParsePaise(Value.toString(), nullptr);
    return money::ToPaise(Value.toDouble());
}

std::optional<qint64> Integer_Of(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // A value above 9223372036854775807 would turn negative in the cast, so it counts as no
        // integer.
        if (u > qulonglong(std::numeric_limits<qint64>::max())) return std::nullopt;
        return qint64(u);
    }
    default:
        return std::nullopt;
    }
}

orv::money::Figure Field::Figure() const {
    if (IsNull()) return {};
    // Whole numbers are taken first, with no decimals, so that a large one never loses digits in a
    // double.
    if (const auto n = Integer_Of(Value)) return {*n, 0};
    switch (Value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // SQLite keeps a NUMERIC with decimals as a double, to fifteen
        // significant digits: those digits are the figure that was stored.
        const double d = Value.toDouble();
        // Infinity and NaN have no digits to read; this break, like the one after the overflow
        // test, leaves the switch for the throw at the end.
        if (!std::isfinite(d)) break;
        // One digit before the point and fourteen after it make the fifteen. 12.5 becomes
        // "1.25000000000000e+01": the mantissa shrinks to "125", the exponent is 1, the scale is 3
        // - 1 - 1 = 1, and the figure is 125 with one decimal.
        const QByteArray g = QByteArray::number(d, 'e', 14);  // d.dddddddddddddde±x
        const qsizetype e = g.indexOf('e');
        QByteArray mantissa = g.left(e);
        const int exponent = g.mid(e + 1).toInt();
        const bool negative = mantissa.startsWith('-');
        // With the sign gone the point stands at index 1 for every value, which is where the next
        // step removes it.
        if (negative) mantissa.remove(0, 1);
        mantissa.remove(1, 1);  // the point: fifteen digits, the first before it
        while (mantissa.size() > 1 && mantissa.endsWith('0')) mantissa.chop(1);
        int scale = static_cast<int>(mantissa.size()) - 1 - exponent;
        qint64 digits = mantissa.toLongLong();
        bool fits = true;
        // A negative scale means zeros were cut off before the point. 1200 arrives as digits 12
        // with scale -2 and is multiplied by ten twice, to 1200 with scale 0; a number too large
        // for 64 bits ends in the throw.
        for (; scale < 0 && fits; ++scale) fits = !__builtin_mul_overflow(digits, qint64{10}, &digits);
        if (!fits) break;
        if (scale > 18) {
            // Finer than any column keeps: a figure of no decimals we hold.
            const orv::money::Figure f{digits, scale};
            return {f.Units(18), 18};
        }
        return {negative ? -digits : digits, scale};
    }
    default: {
        const std::optional<orv::money::Figure> f = orv::money::ParseFigure(Value.toString());
        if (f) return *f;
        break;
    }
    }
    throw DbError(ErrGeneric, QStringLiteral("The stored value of %1 is no figure: %2").arg(Name, Value.toString()));
}

namespace {
// Declared ahead of its definition further down because Field::Date already calls it.
template <typename Char>
bool Iso_Date(const Char* t, qsizetype n, QDate* out);

// A day past the year 9999 as both databases hand it back, the year in more
// than four digits ("10238-10-31"): read as that day on both, never as no
// date. *length takes the length of the day's text.
QDate Long_Year_Day(const QString& s, qsizetype* length) {
    qsizetype y = 0;
    while (y < s.size() && s.at(y).isDigit()) ++y;
    // At most nine digits keep the year within an int, and y + 6 leaves room for "-10-31" after
    // it. For "10238-10-31" y is 5, the dashes are at 5 and 8, and *length becomes 11. Text may
    // follow the day, and the caller decides what to do with it.
    if (y <= 4 || y > 9 || s.size() < y + 6 || s.at(y) != u'-' || s.at(y + 3) != u'-') return {};
    for (const qsizetype at : {y + 1, y + 2, y + 4, y + 5})
        if (!s.at(at).isDigit()) return {};
    *length = y + 6;
    // The digits may still name no real day, such as month 13; the QDate is then invalid although
    // *length has been set.
    return QDate(s.left(y).toInt(), s.mid(y + 1, 2).toInt(), s.mid(y + 4, 2).toInt());
}
} // namespace

QDate Field::Date() const {
    if (IsNull()) return QDate();
    if (Value.typeId() == QMetaType::QDate) return Value.toDate();
    if (Value.typeId() == QMetaType::QDateTime) return Value.toDateTime().date();
    const QString s = Value.toString();
    // The stored shape read at once; a listing reads a date a line.
    QDate d;
    // True means that the shape matched, not that the day exists: "2026-02-30" returns an invalid
    // date from here without trying the other readings. Whatever follows the tenth character is
    // ignored.
    if (Iso_Date(s.utf16(), s.size(), &d)) return d;
    qsizetype length = 0;
    d = Long_Year_Day(s, &length);
    if (d.isValid()) return d;
    return QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Every shape a date-time column may hold, whoever wrote it: the day alone
// ("2026-05-12", midnight), the day and time with or without seconds, with a
// space or a 'T' between them, with or without a fraction of a second.
QDateTime Field::DateTime() const {
    if (IsNull()) return QDateTime();
    if (Value.typeId() == QMetaType::QDateTime) return Value.toDateTime();
    if (Value.typeId() == QMetaType::QDate) return QDateTime(Value.toDate(), QTime(0, 0));
    const QString s = Value.toString().trimmed();
    // The length of the day's text: ten, unless Long_Year_Day sets it for a longer year. The
    // separator and the clock are found from it, so both forms share the code below.
    qsizetype n = 10;
    QDate day = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) day = Long_Year_Day(s, &n);
    if (!day.isValid()) return QDateTime();
    if (s.size() == n) return QDateTime(day, QTime(0, 0));
    if (s.at(n) != QLatin1Char(' ') && s.at(n) != QLatin1Char('T')) return QDateTime();
    const QString clock = s.mid(n + 1);
    // Reads the two digits at a position of the clock, or gives -1 when the text ends too soon or
    // holds something else. An hour of one digit, as in "7:30", is therefore refused.
    auto number = [&clock](int at) {
        if (clock.size() < at + 2 || !clock.at(at).isDigit() || !clock.at(at + 1).isDigit()) return -1;
        return clock.mid(at, 2).toInt();
    };
    const int hour = number(0), minute = clock.size() >= 5 && clock.at(2) == QLatin1Char(':') ? number(3) : -1;
    if (hour < 0 || minute < 0) return QDateTime();
    // A fraction is dropped: stamps are kept to the second, and PostgreSQL's
    // reads hand a time-stamp over to the second.
    int second = 0;
    // Marks how far the clock has been read: 5 after "17:30", 8 after "17:30:05", then past the
    // fraction's digits.
    qsizetype at = 5;
    if (clock.size() > at && clock.at(at) == QLatin1Char(':')) {
        second = number(6);
        if (second < 0) return QDateTime();
        at = 8;
        if (clock.size() > at && (clock.at(at) == QLatin1Char('.') || clock.at(at) == QLatin1Char(','))) {
            const qsizetype first = ++at;
            while (at < clock.size() && clock.at(at).isDigit()) ++at;
            // A point or comma with no digit after it makes the whole value invalid.
            if (at == first) return QDateTime();
        }
    }
    // Anything left over, such as a zone in "17:30:05+05", gives an invalid date-time rather than
    // a time with its zone silently dropped.
    if (at < clock.size()) return QDateTime();
    // The parts were checked for digits only; an hour of 25 is caught by QTime here.
    const QTime time(hour, minute, second);
    return time.isValid() ? QDateTime(day, time) : QDateTime();
}

Recordset::Recordset() : conn_(&Shared()) {}
// Only the address is kept, so the connection has to live as long as Open may still be called.
Recordset::Recordset(Connection& connection) : conn_(&connection) {}

void Recordset::Open(const QString& sql, const QVariantList& params) {
    Source = sql;
    conn_->Query(sql, params, &columns_, &rows_);
    // The kept positions belong to the result just replaced; the same name may stand at another
    // column in the new one.
    known_.Clear();
    // Row 0 is also the start of an empty result, where Eof is true at once because 0 >= 0.
    pos_ = 0;
    open_ = true;
}

// Source is handed over as a reference to itself, so the assignment in the other Open is a
// self-assignment, which QString allows.
void Recordset::Open() { Open(Source); }

// Source stays, so Open() without arguments can run the same query again.
void Recordset::Close() {
    open_ = false;
    rows_.clear();
    columns_.clear();
    known_.Clear();
    pos_ = 0;
}

int Recordset::FieldIndex(const QString& name) const {
    // When two columns share a name, the first one is found.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Recordset::requireRow() const {
    // Tested before the position, because a closed recordset has no rows and would otherwise
    // report 3021 instead of 3704.
    if (!open_)
        throw DbError(3704, QStringLiteral("Operation is not allowed when the object is closed."),
                      QStringLiteral("Recordset"));
    if (pos_ < 0 || pos_ >= RecordCount())
        throw DbError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."),
                      QStringLiteral("Recordset"));
}

namespace {
// Marked noreturn so that Row_Values::Column can end with this call and no return value.
[[noreturn]] void No_Such_Column(const QString& name) {
    throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal. (%1)").arg(name),
                  QStringLiteral("Recordset"));
}
} // namespace

int Recordset::Column(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0) No_Such_Column(name);
    return i;
}

// The name is resolved before the row is checked: on a closed recordset, which has no columns, a
// name throws 3265 while an index throws 3704.
Field Recordset::Fields(const QString& name) const { return Fields(Column(name)); }

Field Recordset::Fields(const char* name) const {
    // Column throws before Known_Names stores anything, so a name that is missing is never
    // remembered.
    return Fields(known_.Find(name, [this](const QString& n) { return Column(n); }));
}

Field Recordset::Fields(int index) const {
    requireRow();
    if (index < 0 || index >= columns_.size())
        throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal. (%1)").arg(index),
                      QStringLiteral("Recordset"));
    // The Field holds its own name and value, so it stays usable after the recordset moves or
    // closes.
    return Field(columns_.at(index), rows_[pos_].at(index));
}

const QVariantList& Recordset::Row() const {
    requireRow();
    // A reference into rows_, good only until the next Open or Close.
    return rows_[pos_];
}

bool Recordset::Find(const QString& field, const QVariant& value) {
    const int i = FieldIndex(field);
    // For an unknown field the position stays where it was.
    if (i < 0) return false;
    // MovePrevious can leave the position at -1, before the first row. The search includes the
    // current row, so a loop over several matches has to call MoveNext between calls.
    if (pos_ < 0) pos_ = 0;
    const QString want = value.toString();
    for (; pos_ < RecordCount(); ++pos_) {
        const QVariant& v = rows_[pos_].at(i);
        // Without this a NULL would read as an empty text and match an empty search value.
        if (!v.isValid()) continue;
        // The text comparison uses Str's fifteen digits, which can differ from the text QVariant
        // gives for the same double: 0.1 + 0.2 is "0.3" in one and "0.30000000000000004" in the
        // other. Comparing the values themselves covers that case; text cells match by their exact
        // text only.
        if (Field(QString(), v).Str() == want || (v.typeId() != QMetaType::QString && v == value)) return true;
    }
    return false;
}

namespace {
// Sqlite_Row and Pg_Row are empty types that only mark a pointer. These casts give it its real
// type back, so the header need not name sqlite3_stmt or pg::Cell.
sqlite3_stmt* Statement(void* row) { return reinterpret_cast<sqlite3_stmt*>(row); }
const pg::Cell* Cells(const void* row) { return static_cast<const pg::Cell*>(row); }

// "yyyy-MM-dd" at the start of a text, as QDate::fromString reads it;
// anything else is left to it.
template <typename Char>
bool Iso_Date(const Char* t, qsizetype n, QDate* out) {
    // The length is tested first because the reads below reach index 9.
    if (n < 10 || t[4] != '-' || t[7] != '-') return false;
    int v[8];
    // The positions of the digits, skipping the dashes at 4 and 7; "2026-05-12" yields 2, 0, 2, 6,
    // 0, 5, 1, 2.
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
    // The cells, kinds and types of a PostgreSQL row are plain pointers with no bounds of their
    // own, so an index has to pass here before it is used on them.
    if (index < 0 || index >= count_)
        throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal. (%1)").arg(index),
                      QStringLiteral("Recordset"));
}

QString Row_Values::ColumnName(int index) const {
    Check(index);
    if (names_) return names_->value(index);
    if (sqlite_) return QString::fromUtf8(sqlite3_column_name(Statement(sqlite_), index));
    // A row built from a list without names has only positions.
    return QString();
}

int Row_Values::Column(const QString& name) const {
    for (int i = 0; i < count_; ++i) {
        if (names_) {
            if (names_->value(i).compare(name, Qt::CaseInsensitive) == 0) return i;
        } else if (sqlite_) {
            if (QString::fromUtf8(sqlite3_column_name(Statement(sqlite_), i)).compare(name, Qt::CaseInsensitive) == 0) return i;
        }
    }
    // A row without names ends here for any name.
    No_Such_Column(name);
}

// What Connection::Stream hands over for the cell: NULL and an empty text
// as an invalid value, whole numbers as qlonglong, others as double, texts
// as QString.
QVariant Row_Values::Value(int index) const {
    Check(index);
    if (row_) return row_->at(index);
    if (pg_) return pg::Value(Cells(pg_)[index], types_[index]);
    sqlite3_stmt* st = Statement(sqlite_);
    // The type is asked before any column is read, since SQLite leaves it undefined once a read
    // has converted the value.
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
        // QByteArray copies the bytes; SQLite's own buffer does not outlast the row.
        return QVariant(QByteArray(data, sqlite3_column_bytes(st, index)));
    }
    default:
        return QVariant();
    }
}

// The cell as the accessors below read it, from any source: the statement's
// column (SQLite), the result's text (PostgreSQL) or the row's QVariant.
struct Row_Values::Raw {
    // Decimal, Day and Stamp: a PostgreSQL numeric, date or time-stamp as
    // its text in `utf8`
    enum Kind { Null, Integer, Real, Text, Decimal, Day, Stamp, Other } kind = Null;
    // Only the member that goes with `kind` carries a value. The pointers refer to the driver's or
    // the row's own memory, so a Raw is used up within the read that made it.
    qint64 integer = 0;
    double real = 0;
    const unsigned char* utf8 = nullptr;  // a SQLite or PostgreSQL text, `size` bytes
    const QString* text = nullptr;        // a QVariant's text
    int size = 0;
};

Row_Values::Raw Row_Values::Read(int index) const {
    Check(index);
    Raw c;
    if (row_) {
        const QVariant& v = row_->at(index);
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::LongLong:
            c.kind = Raw::Integer;
            // The case has already fixed the stored type, so the value can be read in place
            // without a QVariant conversion.
            c.integer = *static_cast<const qlonglong*>(v.constData());
            break;
        case QMetaType::Int:
            c.kind = Raw::Integer;
            c.integer = *static_cast<const int*>(v.constData());
            break;
        case QMetaType::Double:
            c.kind = Raw::Real;
            c.real = *static_cast<const double*>(v.constData());
            break;
        case QMetaType::QString:
            c.text = static_cast<const QString*>(v.constData());
            c.kind = c.text->isNull() ? Raw::Null : Raw::Text;
            break;
        default:
            c.kind = v.isNull() ? Raw::Null : Raw::Other;
            break;
        }
        return c;
    }
    if (pg_) {
        const pg::Cell& cell = Cells(pg_)[index];
        // A negative size marks NULL, and `kind` is Null from the start.
        if (cell.size < 0) return c;
        const char* text = cell.text;
        c.size = cell.size;
        c.utf8 = reinterpret_cast<const unsigned char*>(text);
        switch (static_cast<pg::Kind>(kinds_[index])) {
        case pg::Kind::Text:
            c.kind = c.size == 0 ? Raw::Null : Raw::Text;
            break;
        case pg::Kind::Whole: {
            // The number has to fill the whole cell. Leftover characters or an overflow make it
            // Other, which the typed reads pass on to Slow.
            const auto [end, ec] = std::from_chars(text, text + c.size, c.integer);
            c.kind = ec == std::errc() && end == text + c.size ? Raw::Integer : Raw::Other;
            break;
        }
        case pg::Kind::Real: {
            const auto [end, ec] = std::from_chars(text, text + c.size, c.real);
            c.kind = ec == std::errc() && end == text + c.size ? Raw::Real : Raw::Other;
            break;
        }
        case pg::Kind::Decimal:
            c.kind = Raw::Decimal;
            break;
        case pg::Kind::Day:
            c.kind = Raw::Day;
            break;
        case pg::Kind::Stamp:
            c.kind = Raw::Stamp;
            break;
        default:
            c.kind = Raw::Other;
            break;
        }
        return c;
    }
    sqlite3_stmt* st = Statement(sqlite_);
    switch (sqlite3_column_type(st, index)) {
    case SQLITE_INTEGER:
        c.kind = Raw::Integer;
        c.integer = sqlite3_column_int64(st, index);
        break;
    case SQLITE_FLOAT:
        c.kind = Raw::Real;
        c.real = sqlite3_column_double(st, index);
        break;
    case SQLITE_TEXT:
        // The text is fetched before its size, so that the byte count is that of the UTF-8 form.
        c.utf8 = sqlite3_column_text(st, index);
        c.size = sqlite3_column_bytes(st, index);
        c.kind = c.size == 0 ? Raw::Null : Raw::Text;
        break;
    case SQLITE_NULL:
        break;
    default:
        c.kind = Raw::Other;
        break;
    }
    return c;
}

bool Row_Values::IsNull(int index) const {
    const Raw c = Read(index);
    // For Other the decision is left to Field; decimals, days and stamps count as values here.
    return c.kind == Raw::Other ? Slow(index).IsNull() : c.kind == Raw::Null;
}

namespace {
// A PostgreSQL day ("2026-03-31") or time-stamp ("2026-03-31 17:30:05") as
// the connection writes the driver's date or date-time: the day alone for a
// midnight. False for any other shape (a fraction of a second, a year
// before 1000).
bool Iso_Stamp_Str(const unsigned char* t, int n, QString* out) {
    if ((n != 10 && n != 19) || t[0] < '1' || t[0] > '9') return false;
    const char* text = reinterpret_cast<const char*>(t);
    if (n == 19 && qstrncmp(text + 10, " 00:00:00", 9) == 0) n = 10;
    *out = QString::fromLatin1(text, n);
    return true;
}
} // namespace

QString Row_Values::Str(int index) const {
    const Raw c = Read(index);
    switch (c.kind) {
    case Raw::Null:
        return QString();
    case Raw::Integer:
        return QString::number(c.integer);
    case Raw::Text:
        return c.text ? *c.text : QString::fromUtf8(reinterpret_cast<const char*>(c.utf8), c.size);
    case Raw::Decimal: {
        QString s;
        if (pg::Decimal_Str(reinterpret_cast<const char*>(c.utf8), c.size, &s)) return s;
        return Slow(index).Str();
    }
    case Raw::Day:
    case Raw::Stamp: {
        QString s;
        if (Iso_Stamp_Str(c.utf8, c.size, &s)) return s;
        return Slow(index).Str();
    }
    // Real comes this way too, so a double prints with the fifteen digits of Field::Str.
    default:
        return Slow(index).Str();
    }
}

qint64 Row_Values::Lng(int index) const {
    const Raw c = Read(index);
    switch (c.kind) {
    case Raw::Null:
        return 0;
    case Raw::Integer:
        return c.integer;
    case Raw::Real:
        // The same rounding as Field::Lng, so both ways of reading give the same number.
        return static_cast<qint64>(std::llround(c.real));
    // Texts and decimals go through Field::Lng, which rounds a fraction instead of cutting it off.
    default:
        return Slow(index).Lng();
    }
}

qint64 Row_Values::Paise(int index) const {
    const Raw c = Read(index);
    switch (c.kind) {
    case Raw::Null:
        return 0;
    case Raw::Integer:
        // Goes through a double as Field::Paise does, to keep the two results equal.
        return money::ToPaise(static_cast<double>(c.integer));
    case Raw::Real:
        return money::ToPaise(c.real);
    case Raw::Decimal: {
        // exactly from the numeric's text, never through a double
        qint64 paise = 0;
        if (money::ParsePaise(reinterpret_cast<const char*>(c.utf8), &paise)) return paise;
        return Slow(index).Paise();
    }
    default:
        return Slow(index).Paise();
    }
}

QDate Row_Values::Date(int index) const {
    const Raw c = Read(index);
    QDate d;
    switch (c.kind) {
    case Raw::Null:
        return d;
    case Raw::Day:
    case Raw::Stamp:
        // the server's day, or its time-stamp to the second or a fraction
        // of one; an era or an infinity as the driver reads it
        if (!(c.kind == Raw::Day ? c.size == 10 : c.size == 19 || (c.size > 20 && c.utf8[19] == '.')))
            return Slow(index).Date();
        // A day and a time-stamp both begin with the ten characters of the date, so they share the
        // reading of a text.
        [[fallthrough]];
    case Raw::Text:
        if (c.text ? Iso_Date(c.text->utf16(), c.text->size(), &d) : Iso_Date(c.utf8, c.size, &d)) return d;
        return Slow(index).Date();
    // Numbers and the remaining kinds get whatever Field::Date makes of them.
    default:
        return Slow(index).Date();
    }
}

// onRow has to take out what it wants to keep: a QString or QDate it reads is its own, while a
// Cell only points back to the row.
void For_Each_Row(Connection& connection, const QString& sql, const QVariantList& params,
                  const std::function<void(const Row_Values& row)>& onRow) {
    connection.Walk(sql, params, onRow);
}

} // namespace orv::db
