/*
 * Checks numbers read as text and words the refusals that quote them. Whole and Decimal scan the
 * trimmed text character by character and give nothing at the first one that does not fit, while
 * Amount leaves its rule to the money parser. Too_Long_Text builds on Quoted_Field, and both
 * measure a field with the data layer's own width functions.
 */
#include "platform/db/File_Numbers.h"

#include "platform/db/Column_Rules.h"

#include "platform/db/Money.h"

namespace orv::file_numbers {

namespace {
// ASCII digits only: Whole subtracts '0' from the code, which would give wrong values for other
// scripts' digits.
bool Is_Digit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }
} // namespace

std::optional<qint64> Whole(const QString& text, int maxDigits, bool negative) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool minus = false;
    // A '-' that is not allowed is left in place, so the digit loop refuses it.
    if (i < t.size() && t[i] == QLatin1Char('-') && negative) {
        minus = true;
        ++i;
    } else if (i < t.size() && t[i] == QLatin1Char('+')) {
        ++i;
    }
    // Blank text or a lone sign has no digits to read.
    if (i == t.size()) return std::nullopt;
    qint64 v = 0;
    int digits = 0;
    for (; i < t.size(); ++i) {
        if (!Is_Digit(t[i])) return std::nullopt;
        // Zeros are skipped uncounted until v leaves 0, so "007" uses one digit of maxDigits and
        // "000" gives 0.
        if (v == 0 && t[i] == QLatin1Char('0')) continue;  // leading zeros ("01")
        // Eighteen digits stay below 10^18, so v cannot overflow 64 bits whatever maxDigits says.
        if (++digits > std::min(maxDigits, 18)) return std::nullopt;
        v = v * 10 + (t[i].unicode() - '0');
    }
    return minus ? -v : v;
}

std::optional<qint64> Amount(const QString& text) { return orv::money::ParsePaise(text); }

std::optional<QString> Decimal(const QString& text, int maxWholeDigits, int maxDecimals, bool negative) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    QString out;
    if (i < t.size() && t[i] == QLatin1Char('-') && negative) {
        out += QLatin1Char('-');
        ++i;
    } else if (i < t.size() && t[i] == QLatin1Char('+')) {
        ++i;
    }
    int whole = 0, decimals = 0;
    bool any = false, point = false, significant = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (Is_Digit(ch)) {
            any = true;
            if (point) {
                ++decimals;
            } else if (significant || ch != QLatin1Char('0')) {
                // Leading zeros are not counted but stay in the result: "007.50" has one whole
                // digit and comes back unchanged.
                significant = true;
                ++whole;
            }
            out += ch;
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
            out += ch;
        } else {
            return std::nullopt;
        }
    }
    if (!any || whole > maxWholeDigits || decimals > maxDecimals) return std::nullopt;
    // Gives a bare point its zero, ".5" to "0.5" and "-.5" to "-0.5"; a point without any digit
    // was refused above.
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1String("-."))) out.insert(out.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    if (out.endsWith(QLatin1Char('.'))) out.chop(1);
    return out;
}

int Significant_Digits(const QString& decimal) {
    QString digits = decimal;
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('+'));
    const bool fraction = digits.contains(QLatin1Char('.'));
    digits.remove(QLatin1Char('.'));
    qsizetype from = 0, to = digits.size();
    while (from < to && digits[from] == QLatin1Char('0')) ++from;
    // Without a point trailing zeros count: "1200" has 4 digits, "12.00" has 2, and zero has none.
    if (fraction)
        while (to > from && digits[to - 1] == QLatin1Char('0')) --to;
    return static_cast<int>(to - from);
}

QString Quoted_Field(const QString& field) {
    // Its length and its head in characters, as its column counts them.
    const qsizetype length = orv::db::Text_Width(field);
    if (length <= Quoted_Head) return QLatin1Char('"') + field + QLatin1Char('"');
    return QLatin1Char('"') + orv::db::Text_Head(field, Quoted_Head) + QStringLiteral("\u2026\" (%1 characters)").arg(length);
}

QString Too_Long_Text(const QString& field, int width) {
    QString quoted = Quoted_Field(field);
    // Quoted_Field gives the length only of a field it cuts, so a short one gets it here.
    if (const qsizetype length = orv::db::Text_Width(field); length <= Quoted_Head)
        quoted += QStringLiteral(" (%1 characters)").arg(length);
    return quoted + (width == 1 ? QStringLiteral(" is longer than the 1 character the field may hold")
                                : QStringLiteral(" is longer than the %1 characters the field may hold").arg(width));
}

} // namespace orv::file_numbers
