#include "platform/db/Pg_Result.h"

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <libpq-fe.h>

namespace orv::db::pg {

namespace {
// The type numbers (pg_type.oid) the reads tell apart; the Qt driver reads
// each of these its own way and every other as a text.
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kRegproc = 24,
    kXid = 28,
    kCid = 29,
    kFloat4 = 700,
    kFloat8 = 701,
    kAbstime = 702,
    kReltime = 703,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kTimetz = 1266,
    kNumeric = 1700,
    kVoid = 2278,  // the driver takes it for an oid and reads a whole number
};

// A figure as the driver reads a number column: any text a double reads,
// "NaN" and the infinities of either sign; nothing else.
bool Driver_Double(const char* text, int size, double* out) {
    const auto [end, ec] = std::from_chars(text, text + size, *out);
    return ec == std::errc() && end == text + size;
}
// A plain decimal text ("-90071992547409.91") of more than fifteen digits
// and at most two decimals.
bool Wide_Amount(const char* text, int size) {
    const char* p = text;
    const char* end = text + size;
    if (p < end && *p == '-') ++p;
    while (p < end && *p == '0') ++p;
    int digits = 0, decimals = -1;
    for (; p < end; ++p) {
        if (*p == '.' && decimals < 0) decimals = 0;
        else if (*p < '0' || *p > '9') return false;
        else {
            ++digits;
            if (decimals >= 0) ++decimals;
        }
    }
    return digits > 15 && decimals <= 2;
}
} // namespace

QVariant Numeric_Value(const char* text, int size) {
    // An amount wider than a double keeps (more than fifteen digits, at most
    // two decimals) stays its exact text, which Field::Paise reads to the
    // paisa and a double's reader takes as a number as well. It is written
    // as a double's Str writes a number, without trailing zeros, so that a
    // column of amounts reads in one shape whatever their width.
    if (Wide_Amount(text, size)) {
        int end = size;
        if (std::memchr(text, '.', static_cast<size_t>(size))) {
            while (end > 0 && text[end - 1] == '0') --end;
            if (end > 0 && text[end - 1] == '.') --end;
        }
        return QVariant(QString::fromLatin1(text, end));
    }
    double d = 0;
    if (!Driver_Double(text, size, &d)) return QVariant();
    return QVariant(d);
}

Kind Kind_Of(unsigned int oid) {
    switch (oid) {
    case kInt2:
    case kInt4:
    case kInt8:
        return Kind::Whole;
    case kNumeric:
        return Kind::Decimal;
    case kFloat4:
    case kFloat8:
        return Kind::Real;
    case kDate:
        return Kind::Day;
    case kTimestamp:
        return Kind::Stamp;
    case kBool:
    case kBytea:
    case kRegproc:
    case kXid:
    case kCid:
    case kAbstime:
    case kReltime:
    case kTime:
    case kTimetz:
    case kTimestamptz:
    case kVoid:
        return Kind::Other;
    default:
        return Kind::Text;
    }
}

void Read_Cells(const PGresult* result, int row, Cell* out) {
    const int n = PQnfields(result);
    for (int i = 0; i < n; ++i) {
        out[i].text = PQgetvalue(result, row, i);
        out[i].size = PQgetisnull(result, row, i) ? -1 : PQgetlength(result, row, i);
    }
}

QVariantList Row_Variants(const PGresult* result, int row) {
    const int n = PQnfields(result);
    std::vector<Cell> cells(static_cast<size_t>(n));
    Read_Cells(result, row, cells.data());
    QVariantList values;
    values.reserve(n);
    for (int i = 0; i < n; ++i) values << Value(cells[static_cast<size_t>(i)], PQftype(result, i));
    return values;
}

QVariant Value(const Cell& cell, unsigned int oid) {
    if (cell.size < 0) return QVariant();
    const char* val = cell.text;
    const int size = cell.size;
    switch (oid) {
    case kBool:
        return QVariant(bool(val[0] == 't'));
    case kInt8:
        if (val[0] == '-') return QVariant(QByteArray::fromRawData(val, size).toLongLong());
        return QVariant(QByteArray::fromRawData(val, size).toULongLong());
    case kInt2:
    case kInt4:
    case kVoid:
    case kRegproc:
    case kXid:
    case kCid:
        return QVariant(std::atoi(val));
    case kNumeric:
        return Numeric_Value(val, size);
    case kFloat4:
    case kFloat8: {
        double d = 0;
        if (!Driver_Double(val, size, &d)) return QVariant();
        return QVariant(d);
    }
    case kAbstime:
    case kReltime:
    case kDate: {
        const QString text = QString::fromLatin1(val, size);
        const QDate d = QDate::fromString(text, Qt::ISODate);
        // A day past the year 9999 ("10238-10-31") is handed over as the
        // server writes it, as SQLite keeps it, so that both read it alike;
        // an era before Christ or an infinity stays no date.
        if (!d.isValid() && size > 10 && val[0] >= '0' && val[0] <= '9' && !text.endsWith(QLatin1String("BC")))
            return QVariant(text);
        return QVariant(Iso_Text(d, nullptr));
    }
    case kTime:
    case kTimetz:
        return QVariant(QTime::fromString(QString::fromLatin1(val, size), Qt::ISODate));
    case kTimestamp:
    case kTimestamptz: {
        QString text = QString::fromLatin1(val, size);
        QDateTime dt;
        if (text.size() >= 10) {
            const QChar sign = text.at(text.size() - 3);
            if (sign == QLatin1Char('-') || sign == QLatin1Char('+')) text += QLatin1String(":00");
            dt = QDateTime::fromString(text, Qt::ISODate).toLocalTime();
        }
        const QTime time = dt.time();
        return QVariant(Iso_Text(dt.date(), time == QTime(0, 0) ? nullptr : &time));
    }
    case kBytea: {
        size_t length = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(val), &length);
        QByteArray out(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
        PQfreemem(bytes);
        return QVariant(out);
    }
    default:
        if (size == 0) return QVariant();
        return QVariant(QString::fromUtf8(val, size));
    }
}

bool Decimal_Str(const char* text, int size, QString* out) {
    const char* p = text;
    const char* end = text + size;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* whole = p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
    const char* wholeEnd = p;
    const char* fraction = p;
    const char* fractionEnd = p;
    if (p < end && *p == '.') {
        fraction = ++p;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        fractionEnd = p;
    }
    if (p != end || whole == wholeEnd) return false;
    while (whole + 1 < wholeEnd && *whole == '0') ++whole;
    while (fractionEnd > fraction && fractionEnd[-1] == '0') --fractionEnd;
    const bool wholeZero = wholeEnd - whole == 1 && *whole == '0';
    qsizetype significant = 0;
    if (!wholeZero) {
        significant = (wholeEnd - whole) + (fractionEnd - fraction);
    } else {
        const char* first = fraction;
        while (first < fractionEnd && *first == '0') ++first;
        if (first == fractionEnd) {
            if (negative) return false;  // a double's minus zero prints "-0"
            *out = QStringLiteral("0");
            return true;
        }
        if (first - fraction >= 4) return false;  // below 0.0001 a double prints an exponent
        significant = fractionEnd - first;
    }
    if (significant > 15) return false;  // beyond what a double's Str keeps
    QString s;
    s.reserve((negative ? 1 : 0) + (wholeEnd - whole) + 1 + (fractionEnd - fraction));
    if (negative) s += QLatin1Char('-');
    s += QLatin1String(whole, wholeEnd - whole);
    if (fractionEnd > fraction) {
        s += QLatin1Char('.');
        s += QLatin1String(fraction, fractionEnd - fraction);
    }
    *out = std::move(s);
    return true;
}

QByteArray Numbered(const QString& sql) {
    QString out;
    out.reserve(sql.size() + sql.size() / 8);
    QChar closing;
    int count = 0;
    for (const QChar ch : sql) {
        if (!closing.isNull()) {
            if (ch == closing) closing = QChar();
            out += ch;
        } else if (ch == QLatin1Char('?')) {
            out += QLatin1Char('$');
            out += QString::number(++count);
        } else {
            if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`')) closing = ch;
            out += ch;
        }
    }
    return out.toUtf8();
}

bool Bind_Texts(const QVariantList& params, Texts* out) {
    out->bytes.clear();
    out->bytes.reserve(static_cast<size_t>(params.size()));
    std::vector<bool> null;
    null.reserve(static_cast<size_t>(params.size()));
    for (const QVariant& param : params) {
        const QVariant v = ToBindValue(param);
        if (v.isNull()) {
            out->bytes.emplace_back();
            null.push_back(true);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::QString:
            out->bytes.push_back(static_cast<const QString*>(v.constData())->toUtf8());
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
            out->bytes.push_back(QByteArray::number(v.toLongLong()));
            break;
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            out->bytes.push_back(QByteArray::number(v.toULongLong()));
            break;
        case QMetaType::Double: {
            const double d = v.toDouble();
            if (std::isnan(d)) out->bytes.emplace_back("NaN");
            else if (std::isinf(d)) out->bytes.emplace_back(d > 0 ? "Infinity" : "-Infinity");
            else out->bytes.push_back(QString::number(d, 'g', QLocale::FloatingPointShortest).toLatin1());
            break;
        }
        default:
            return false;
        }
        null.push_back(false);
    }
    out->values.clear();
    out->values.reserve(out->bytes.size());
    for (size_t i = 0; i < out->bytes.size(); ++i) out->values.push_back(null[i] ? nullptr : out->bytes[i].constData());
    return true;
}

} // namespace orv::db::pg
