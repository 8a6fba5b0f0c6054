#include "platform/db/Money.h"

#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orv::money {

namespace {
// Rounds a decimal digit string "[-]int[.frac]" to whole paise, half away
// from zero. Returns false when the text is not such a number.
bool DecimalToPaise(const char* s, qint64* out) {
    bool neg = false;
    if (*s == '-' || *s == '+') { neg = (*s == '-'); ++s; }
    qint64 whole = 0;
    bool any = false;
    while (*s >= '0' && *s <= '9') {
        whole = whole * 10 + (*s - '0');
        ++s; any = true;
        if (whole > 90000000000000000LL / 10) return false;
    }
    int frac[3] = {0, 0, 0};
    if (*s == '.') {
        ++s;
        for (int i = 0; *s >= '0' && *s <= '9'; ++i, ++s) {
            if (i < 3) frac[i] = *s - '0';
            any = true;
        }
    }
    if (!any || *s != '\0') return false;
    qint64 p = whole * 100 + frac[0] * 10 + frac[1];
    if (frac[2] >= 5) ++p;
    *out = neg ? -p : p;
    return true;
}
} // namespace

namespace {
// Beyond 9e15 rupees the paise no longer fit 64 bits: such an amount (or
// an infinite one) is refused, never wrapped round to another figure. Below
// it a figure wider than kMaxPaise converts, and the checks that take it to
// a column refuse it in their own words.
constexpr double kWidestDouble = 9e15;
[[noreturn]] void Refuse_Wide(double amount) {
    throw orv::db::Refusal(QStringLiteral("The amount %1 is too wide to be held to the paisa")
                               .arg(QString::number(amount, 'f', 2)));
}
} // namespace

qint64 ToPaise(double amount) {
    if (std::isnan(amount)) return 0;
    if (!(std::fabs(amount) < kWidestDouble)) Refuse_Wide(amount);
    // Most amounts are the nearest double to a whole number of paise: then
    // the text below would give back those paise, so skip it (a listing
    // reads hundreds of thousands of them).
    if (std::fabs(amount) < 1e13) {
        const qint64 p = std::llround(amount * 100.0);
        if (static_cast<double>(p) / 100.0 == amount) return p;
    }
    // From 10^13 rupees on fifteen significant digits leave out the second
    // decimal, and a double holds no more than the paisa: its nearest paisa,
    // from its exact value (the product of a double and 100 is exact in a
    // long double's 64 bits).
    if (std::fabs(amount) >= 1e13) return static_cast<qint64>(std::llroundl(static_cast<long double>(amount) * 100.0L));
    // 15 significant digits give back the decimal the double was made from.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", amount);
    if (std::strchr(buf, 'e') || std::strchr(buf, 'E')) {
        std::snprintf(buf, sizeof buf, "%.6f", amount);
    }
    qint64 p = 0;
    if (DecimalToPaise(buf, &p)) return p;
    return std::llround(amount * 100.0);  // below 9e17 paise: no wrap
}

std::optional<QString> Without_Grouping(const QString& text) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) return text;
    qsizetype start = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))) start = 1;
    qsizetype end = text.indexOf(QLatin1Char('.'));
    if (end < 0) end = text.size();
    // A comma among the decimals ("1,000.5,0" would read as 1000.50).
    if (text.indexOf(QLatin1Char(','), end) >= 0) return std::nullopt;
    // The whole digits as groups between commas.
    QList<qsizetype> sizes;
    qsizetype run = 0;
    for (qsizetype i = start; i < end; ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char(',')) {
            sizes.append(run);
            run = 0;
        } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            ++run;
        } else {
            return std::nullopt;
        }
    }
    sizes.append(run);
    // Both groupings end in three and start with one to three digits, not
    // led by a 0 ("0,500" and "00,000" are a decimal comma typed from habit,
    // never 500 and 0); the groups between are all threes (international) or
    // all twos (Indian).
    if (sizes.size() < 2 || sizes.last() != 3 || sizes.first() < 1 || sizes.first() > 3) return std::nullopt;
    if (text[start] == QLatin1Char('0')) return std::nullopt;
    bool threes = true, twos = sizes.first() <= 2;
    for (qsizetype i = 1; i + 1 < sizes.size(); ++i) {
        threes = threes && sizes[i] == 3;
        twos = twos && sizes[i] == 2;
    }
    if (!threes && !twos) return std::nullopt;
    QString out = text;
    out.remove(QLatin1Char(','));
    return out;
}

// The scanner's amount of either sign: the whole text (commas only where
// they group whole digits), at most two decimals ("12abc", "12.345", "1e3"
// and "5,00" are nothing).
std::optional<qint64> ParsePaise(const QString& text) {
    const orv::typed::Scanned s = orv::typed::Scan(orv::typed::Kind::Amount().Signed(), text);
    if (s.outcome != orv::typed::Scanned::Outcome::Value) return std::nullopt;
    return orv::typed::Paise_Of(s);
}

// Unlike ParsePaise it never refuses ("1,234.50" is 100, "12abc" 1200,
// "12.345" 1235): it is orv::ui::grid::Leading_Plain_Number's rule in paise,
// and stops where the grid's Leading_Number reads on (a separator, an
// exponent).
std::optional<qint64> LeadingPaise(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    QString n;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) n += text[i++];
    bool digits = false, dot = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            digits = true;
            n += ch;
        } else if (ch == QLatin1Char('.') && !dot) {
            dot = true;
            n += ch;
        } else {
            break;
        }
    }
    if (!digits) return qint64{0};
    // Digits beyond what 64 bits hold are wider than any column anyway.
    const qsizetype intDigits = (dot ? n.indexOf(QLatin1Char('.')) : n.size()) - ((n[0] == QLatin1Char('-') || n[0] == QLatin1Char('+')) ? 1 : 0);
    if (intDigits > 15) return std::nullopt;
    if (dot && n.size() - n.indexOf(QLatin1Char('.')) - 1 > 3) n.truncate(n.indexOf(QLatin1Char('.')) + 4);
    if (n.endsWith(QLatin1Char('.'))) n.chop(1);
    qint64 p = 0;
    if (!DecimalToPaise(n.toLatin1().constData(), &p)) return qint64{0};
    if (!FitsColumns(p)) return std::nullopt;
    return p;
}

QVariant DbAmount(qint64 paise) { return QVariant(PaiseText(paise)); }

// The data layer's reader of an amount as the database hands it back, not a
// rule for typed text: any number of decimals rounds and no width is checked.
qint64 ParsePaise(const QString& text, bool* ok) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    qint64 p = 0;
    bool good = !t.isEmpty() && DecimalToPaise(t.toLatin1().constData(), &p);
    if (ok) *ok = good;
    return good ? p : 0;
}

bool ParsePaise(const char* text, qint64* out) { return DecimalToPaise(text, out); }

qint64 Shown_Paise(const QString& text) { return ParsePaise(text, nullptr); }

double FromPaise(qint64 paise) { return static_cast<double>(paise) / 100.0; }

QString PlainPaiseText(qint64 paise) {
    QString t = PaiseText(paise);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

QString PaiseText(qint64 paise) {
    // "[-]rupees.pp", written backwards into a buffer: reports print one
    // for every line.
    const bool neg = paise < 0;
    quint64 a = neg ? 0 - static_cast<quint64>(paise) : static_cast<quint64>(paise);
    char16_t buf[32];
    char16_t* end = buf + 32;
    char16_t* p = end;
    *--p = char16_t(u'0' + a % 10);
    a /= 10;
    *--p = char16_t(u'0' + a % 10);
    a /= 10;
    *--p = u'.';
    do {
        *--p = char16_t(u'0' + a % 10);
        a /= 10;
    } while (a);
    if (neg) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}

qint64 Max_Book_Paise(const orv::db::Connection& c) { return c.isPostgres() ? kMaxBookPaise : kMaxPaise; }

QString Units_Sql(const QString& figure, int decimals) {
    QString unit = QStringLiteral("1");
    unit += QString(decimals, QLatin1Char('0'));
    return QStringLiteral("CAST(ROUND((%1) * %2) AS BIGINT)").arg(figure, unit);
}

// On PostgreSQL the NUMERIC sum is exact and is turned into units once; on
// SQLite, whose decimals are doubles, each row is made whole first and the
// integers added.
QString Sum_Units_Sql(const orv::db::Connection& c, const QString& figure, int decimals) {
    return c.isPostgres() ? Units_Sql(QStringLiteral("SUM(%1)").arg(figure), decimals)
                          : QStringLiteral("SUM(%1)").arg(Units_Sql(figure, decimals));
}

QString Sum_Shares_Sql(const QString& shares) { return QStringLiteral("SUM(%1)").arg(Units_Sql(shares, Share_Scale)); }

QString Paise_Sql(const QString& amount) { return Units_Sql(amount, 2); }

QString Sum_Paise_Sql(const orv::db::Connection& c, const QString& amount) {
    return Sum_Units_Sql(c, amount, 2);
}

// The divisor's two decimals keep PostgreSQL's quotient to at least two
// decimals at any width; SQLite makes the double a NUMERIC column keeps.
QString Amount_Of_Paise_Sql(const QString& paise) { return QStringLiteral("((%1) / 100.00)").arg(paise); }

} // namespace orv::money
