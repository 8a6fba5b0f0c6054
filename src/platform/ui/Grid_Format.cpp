/*
 * Turns the raw text of cells into the text shown, and the forms' settings (lists, edit masks,
 * colours, alignments, twips) into Qt's terms. A number's text goes through scanNumber and then
 * becomes a double or, by way of toDecimal, a Decimal of decimal digits, which is rounded,
 * compared and added with no binary rounding. Format_Value chooses between formatNumber and
 * formatDate by the characters of the format. The Decimals built here have no leading zeros in
 * `whole`, no trailing zeros in `frac` and no minus on zero, and comparing and adding count on
 * that. The mask functions walk one notation place by place, so that their results line up with
 * the text in the editor.
 */
#include "platform/ui/Grid_Format.h"

#include "platform/db/Money.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace orv::ui::grid {

namespace {

// English whatever the system's locale, and indexed by month less one.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Monday comes first because QDate::dayOfWeek() gives 1 for Monday.
const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// ASCII digits only, unlike QChar::isDigit: toDecimal narrows these characters to char and
// subtracts '0' from them.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Scans a number at `pos` (after blanks); returns the characters of the
// number without separators and moves `pos` past it. Empty when there is no
// digit. Commas are separators only where they group the whole digits
// (orv::money::Without_Grouping's rule: "1,00,000", "100,000"); any other
// comma ends the number before it, so "5,00" is 5 and never 500.
QString scanNumber(const QString& s, int& pos) {
    const int n = s.size();
    while (pos < n && s[pos].isSpace()) ++pos;
    QString out;
    if (pos < n && (s[pos] == QLatin1Char('-') || s[pos] == QLatin1Char('+'))) out += s[pos++];
    const int start = pos;
    int end = pos;
    // A comma is taken only between two digits, so in "12, 13" the scan stops after 12.
    while (end < n && (isDigit(s[end]) || (s[end] == QLatin1Char(',') && end > start && end + 1 < n &&
                                           isDigit(s[end - 1]) && isDigit(s[end + 1]))))
        ++end;
    const QString whole = s.mid(start, end - start);
    if (const std::optional<QString> plain = orv::money::Without_Grouping(whole)) {
        out += *plain;
        pos = end;
    } else {
        // The commas do not group, so the number ends at the first one. "5,00" gives "5" with
        // `pos` left on the comma, which is how wholeNumber knows that the text holds more than a
        // number.
        const int comma = static_cast<int>(whole.indexOf(QLatin1Char(',')));
        out += whole.left(comma);
        pos = start + comma;
    }
    bool digits = pos > start;
    if (pos < n && s[pos] == QLatin1Char('.')) {
        QString frac;
        int p = pos + 1;
        while (p < n && isDigit(s[p])) frac += s[p++];
        // "5." and ".5" both pass, but a point with no digit on either side is not consumed.
        if (!frac.isEmpty() || digits) {
            out += QLatin1Char('.') + frac;
            digits = digits || !frac.isEmpty();
            pos = p;
        }
    }
    if (!digits) return {};
    // The exponent is read ahead with `p` and taken only when a digit follows; "5e" gives "5" and
    // leaves the "e" in the text.
    if (pos < n && (s[pos] == QLatin1Char('e') || s[pos] == QLatin1Char('E'))) {
        int p = pos + 1;
        QString exp = QStringLiteral("e");
        if (p < n && (s[p] == QLatin1Char('-') || s[p] == QLatin1Char('+'))) exp += s[p++];
        bool expDigits = false;
        while (p < n && isDigit(s[p])) {
            exp += s[p++];
            expDigits = true;
        }
        if (expDigits) {
            out += exp;
            pos = p;
        }
    }
    return out;
}

QString pad2(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

// Kind 'p' stands for am/pm and keeps the format's own spelling in `literal`, since its case
// decides the case written.
struct DateToken {
    QChar kind;  // d m y h n s, or 0 for a literal
    int count = 0;
    QString literal;
};

// Works in three passes: split the format into tokens, decide which "m" are minutes, then write.
// `dt` must hold a valid date, because day and month index the name tables and QDate gives 0 for
// both when invalid; Format_Value calls this only after Parse_Date has succeeded.
QString formatDate(const QDateTime& dt, const QString& format) {
    // Tokenise, reading letters without regard to case as the forms write
    // them ("dd-MMM-yyyy", "DD-MMM-YYYY", "dd-mmm-yyyy hh:mm").
    std::vector<DateToken> tokens;
    bool twelveHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        // Tested before the single letters, or the "m" of "am/pm" would be read as a month.
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({QLatin1Char('p'), 5, format.mid(i, 5)});
            twelveHour = true;
            i += 5;
        } else if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            tokens.push_back({QChar(), 0, QString(format[i + 1])});
            i += 2;
        } else if (c == QLatin1Char('"')) {
            const int end = format.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is never closed runs to the end of the format; `i` then lands past the
            // end and the loop stops.
            const int stop = end < 0 ? format.size() : end;
            tokens.push_back({QChar(), 0, format.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (QStringLiteral("dmyhns").contains(c)) {
            int j = i;
            while (j < format.size() && format[j].toLower() == c) ++j;
            tokens.push_back({c, j - i, {}});
            i = j;
        } else {
            tokens.push_back({QChar(), 0, QString(format[i])});
            ++i;
        }
    }
    // "m" or "mm" right after an hour, or right before seconds, is minutes.
    for (size_t t = 0; t < tokens.size(); ++t) {
        // Three or more are a month's name and are never minutes.
        if (tokens[t].kind != QLatin1Char('m') || tokens[t].count > 2) continue;
        bool minutes = false;
        // The nearest token that is not a literal decides. In "hh:mm" the colon is skipped and the
        // hour found, so "mm" is minutes; in "dd-mm-yyyy" the neighbours are a day and a year, so
        // it stays the month.
        for (size_t p = t; p-- > 0;) {
            if (tokens[p].kind.isNull()) continue;
            minutes = tokens[p].kind == QLatin1Char('h');
            break;
        }
        for (size_t q = t + 1; !minutes && q < tokens.size(); ++q) {
            if (tokens[q].kind.isNull()) continue;
            minutes = tokens[q].kind == QLatin1Char('s');
            break;
        }
        if (minutes) tokens[t].kind = QLatin1Char('n');
    }
    const QDate d = dt.date();
    const QTime tm = dt.time();
    QString out;
    for (const DateToken& t : tokens) {
        if (t.kind.isNull()) {
            out += t.literal;
            continue;
        }
        switch (t.kind.unicode()) {
        case 'd':
            if (t.count == 1) out += QString::number(d.day());
            else if (t.count == 2) out += pad2(d.day());
            else if (t.count == 3) out += QString::fromLatin1(kDays[d.dayOfWeek() - 1]);
            else out += QString::fromLatin1(kDayNames[d.dayOfWeek() - 1]);
            break;
        case 'm':
            if (t.count == 1) out += QString::number(d.month());
            else if (t.count == 2) out += pad2(d.month());
            else if (t.count == 3) out += QString::fromLatin1(kMonths[d.month() - 1]);
            else out += QString::fromLatin1(kMonthNames[d.month() - 1]);
            break;
        case 'y':
            if (t.count <= 2) out += pad2(d.year() % 100);
            else out += QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
            break;
        case 'h': {
            int h = tm.hour();
            // Hour 0 is written as 12 and hour 13 as 1. The flag is set while splitting, so an
            // am/pm at the end of the format still reaches an hour before it.
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            out += t.count == 1 ? QString::number(h) : pad2(h);
            break;
        }
        case 'n':
            out += t.count == 1 ? QString::number(tm.minute()) : pad2(tm.minute());
            break;
        case 's':
            out += t.count == 1 ? QString::number(tm.second()) : pad2(tm.second());
            break;
        case 'p': {
            const bool pm = tm.hour() >= 12;
            const bool upper = t.literal.at(0).isUpper();
            const QString s = pm ? QStringLiteral("pm") : QStringLiteral("am");
            out += upper ? s.toUpper() : s;
            break;
        }
        default:
            break;
        }
    }
    return out;
}

// Takes bare digits with no sign. A comma goes in wherever a multiple of three digits remains:
// "1234567" gets them before the 2 and the 5.
QString groupDigits(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// The scanned text of a number ("-1234.5e3", as scanNumber gives it) as its
// decimal digits, the exponent moved into the point; false for an exponent
// past what a double would take (the text is then no number, as before).
bool toDecimal(const QString& n, Decimal* out) {
    const int len = static_cast<int>(n.size());
    int i = 0;
    bool negative = false;
    if (i < len && (n[i] == QLatin1Char('-') || n[i] == QLatin1Char('+'))) negative = n[i++] == QLatin1Char('-');
    Decimal d;
    while (i < len && isDigit(n[i])) d.whole += static_cast<char>(n[i++].unicode());
    if (i < len && n[i] == QLatin1Char('.')) {
        ++i;
        while (i < len && isDigit(n[i])) d.frac += static_cast<char>(n[i++].unicode());
    }
    int exponent = 0;
    if (i < len && (n[i] == QLatin1Char('e') || n[i] == QLatin1Char('E'))) {
        ++i;
        bool down = false;
        if (i < len && (n[i] == QLatin1Char('-') || n[i] == QLatin1Char('+'))) down = n[i++] == QLatin1Char('-');
        for (; i < len && isDigit(n[i]); ++i) {
            exponent = exponent * 10 + (n[i].unicode() - '0');
            // Stops while the value is still small, so that a long run of exponent digits cannot
            // overflow the int.
            if (exponent > 400) return false;
        }
        if (down) exponent = -exponent;
    }
    if (exponent > 308 || exponent < -330) return false;
    if (exponent > 0) {
        // Digits move over from the fraction first and zeros make up the rest: "1234.5e3" moves
        // the 5 and adds two zeros, giving 1234500.
        const size_t moved = std::min(d.frac.size(), static_cast<size_t>(exponent));
        d.whole += d.frac.substr(0, moved);
        d.frac.erase(0, moved);
        d.whole.append(static_cast<size_t>(exponent) - moved, '0');
    } else if (exponent < 0) {
        // The mirror case: "5e-3" moves the 5 into the fraction and puts two zeros before it,
        // giving .005. The digits are copied before `whole` is cut, and the zeros go in last so
        // that they stand in front.
        const size_t moved = std::min(d.whole.size(), static_cast<size_t>(-exponent));
        d.frac.insert(0, d.whole.substr(d.whole.size() - moved));
        d.whole.resize(d.whole.size() - moved);
        d.frac.insert(0, static_cast<size_t>(-exponent) - moved, '0');
    }
    // Both ends are stripped so that equal numbers have equal digits: "007.50" becomes "7" and
    // "5", and zero becomes two empty strings. compareSize needs this to judge by length.
    const size_t lead = d.whole.find_first_not_of('0');
    d.whole.erase(0, lead == std::string::npos ? d.whole.size() : lead);
    const size_t last = d.frac.find_last_not_of('0');
    d.frac.resize(last == std::string::npos ? 0 : last + 1);
    // "-0" loses its minus; Compare looks at the signs first and would otherwise put it below "0".
    d.negative = negative && !d.Zero();
    *out = std::move(d);
    return true;
}

// Moves the point `places` to the right (a percentage's hundredfold).
void shiftPoint(Decimal& d, int places) {
    const size_t moved = std::min(d.frac.size(), static_cast<size_t>(places));
    d.whole += d.frac.substr(0, moved);
    d.frac.erase(0, moved);
    // Checked after the fraction's digits have moved in: .5 has become "5" and is padded to "50",
    // while a zero is still empty and gets no padding.
    if (!d.whole.empty()) d.whole.append(static_cast<size_t>(places) - moved, '0');
    // Zeros that led the fraction now lead the whole part: .05 arrives as "05" and must become
    // "5".
    const size_t lead = d.whole.find_first_not_of('0');
    d.whole.erase(0, lead == std::string::npos ? d.whole.size() : lead);
}

// The size of the number rounded half away from zero to `decimals` places:
// its whole digits ("0" for none) and exactly `decimals` decimals.
void roundTo(const Decimal& d, int decimals, std::string* whole, std::string* frac) {
    *whole = d.whole.empty() ? std::string("0") : d.whole;
    *frac = d.frac;
    const size_t places = static_cast<size_t>(std::max(0, decimals));
    if (frac->size() > places) {
        // The first digit dropped settles the rounding by itself, since the sign is kept elsewhere
        // and only the size is rounded here.
        const bool up = (*frac)[places] >= '5';
        frac->resize(places);
        if (up) {
            // Whole and fraction are joined so that a carry can cross the point. 9.996 to two
            // places gives "999", the nines turn to "000", a 1 goes in front, and "1000" is split
            // again into "10" and "00".
            std::string all = *whole + *frac;
            size_t k = all.size();
            while (k > 0 && all[k - 1] == '9') all[--k] = '0';
            if (k == 0) all.insert(all.begin(), '1');
            else ++all[k - 1];
            *whole = all.substr(0, all.size() - places);
            *frac = all.substr(all.size() - places);
        }
    }
    // Pads short fractions, so callers can count on exactly the number of places asked for.
    frac->append(places - frac->size(), '0');
}

// Ignores the signs and returns -1, 0 or 1. With no leading zeros, the longer whole part is the
// larger number, and digits of equal length compare as text.
int compareSize(const Decimal& a, const Decimal& b) {
    if (a.whole.size() != b.whole.size()) return a.whole.size() < b.whole.size() ? -1 : 1;
    if (const int c = a.whole.compare(b.whole)) return c < 0 ? -1 : 1;
    const size_t n = std::max(a.frac.size(), b.frac.size());
    for (size_t i = 0; i < n; ++i) {
        // A fraction that has run out counts as zeros, so .5 is compared with .51 as .50.
        const char x = i < a.frac.size() ? a.frac[i] : '0', y = i < b.frac.size() ? b.frac[i] : '0';
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// The sizes added (or the smaller taken from the larger), digit by digit.
Decimal addSizes(const Decimal& big, const Decimal& small, bool subtract) {
    // When subtracting, `big` must not be smaller than `small`: a borrow left over at the front is
    // not carried anywhere. The result has no sign; Add sets it.
    const size_t wholeDigits = std::max(big.whole.size(), small.whole.size());
    const size_t fracDigits = std::max(big.frac.size(), small.frac.size());
    // Pads to a common width on both sides of the point, so that one index means the same decimal
    // place in both strings.
    auto aligned = [&](const Decimal& d) {
        std::string s(wholeDigits - d.whole.size(), '0');
        s += d.whole;
        s += d.frac;
        s.append(fracDigits - d.frac.size(), '0');
        return s;
    };
    const std::string x = aligned(big), y = aligned(small);
    std::string out(x.size(), '0');
    int carry = 0;
    for (size_t k = x.size(); k-- > 0;) {
        // `carry` is 1 after an overflow and -1 after a borrow. 1.2 less .75 runs as "120" less
        // "075": 0-5 gives 5 and a borrow, 2-7-1 gives 4 and a borrow, 1-0-1 gives 0, so the
        // digits are "045", or .45.
        int digit = (x[k] - '0') + (subtract ? -(y[k] - '0') : (y[k] - '0')) + carry;
        carry = 0;
        if (digit >= 10) {
            digit -= 10;
            carry = 1;
        } else if (digit < 0) {
            digit += 10;
            carry = -1;
        }
        out[k] = static_cast<char>('0' + digit);
    }
    if (carry > 0) out.insert(out.begin(), '1');
    Decimal d;
    // Split from the end, because a carry put in front (99 + 1) makes the whole part one digit
    // longer.
    d.whole = out.substr(0, out.size() - fracDigits);
    d.frac = out.substr(out.size() - fracDigits);
    // Sums can end in zeros and differences can start with them, so the digits are stripped again
    // for later comparisons.
    const size_t lead = d.whole.find_first_not_of('0');
    d.whole.erase(0, lead == std::string::npos ? d.whole.size() : lead);
    const size_t last = d.frac.find_last_not_of('0');
    d.frac.resize(last == std::string::npos ? 0 : last + 1);
    return d;
}

// Sections are parted by semicolons: the first is the general one, the second is for negatives,
// the third for zero. An empty or absent section falls back to the first.
QString formatNumber(const Decimal& value, const QString& format) {
    const QStringList sections = format.split(QLatin1Char(';'));
    QString section = sections.value(0);
    bool sign = value.negative;
    if (value.negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        section = sections[1];
        // The negative section shows the sign in its own way, so no minus is added: -1234 under
        // "#,##0;(#,##0)" gives "(1,234)".
        sign = false;
    } else if (value.Zero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    // The core is the run of placeholders, separators and the point; what
    // stands before and after it is written as it is.
    int first = -1, last = -1;
    for (int i = 0; i < section.size(); ++i) {
        if (section[i] == QLatin1Char('0') || section[i] == QLatin1Char('#')) {
            if (first < 0) first = i;
            last = i;
        }
    }
    // A section without placeholders is fixed text and stands in place of the number, as "Nil"
    // does for zero in "0;-0;Nil".
    if (first < 0) return section;
    while (first > 0 && (section[first - 1] == QLatin1Char('.') || section[first - 1] == QLatin1Char(','))) --first;
    QString prefix = section.left(first);
    QString suffix = section.mid(last + 1);
    const QString core = section.mid(first, last - first + 1);
    prefix.remove(QLatin1Char('"'));
    suffix.remove(QLatin1Char('"'));
    Decimal v = value;
    // Shifting the point keeps the digits exact: 0.125 under "0.0%" becomes 12.5 and is written
    // "12.5%". It is done before rounding, so the places count for the percentage.
    if (prefix.contains(QLatin1Char('%')) || suffix.contains(QLatin1Char('%'))) shiftPoint(v, 2);
    const int dot = core.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? core : core.left(dot);
    QString decPart = dot < 0 ? QString() : core.mid(dot + 1);
    decPart.remove(QLatin1Char(','));
    const int decimals = decPart.count(QLatin1Char('0')) + decPart.count(QLatin1Char('#'));
    // Places up to the last "0" are always written, and those after it only when needed: "0.0#"
    // writes 1.5 as "1.5" and 1.25 as "1.25".
    const int minDecimals = decPart.lastIndexOf(QLatin1Char('0')) + 1;
    const int minInt = intPart.count(QLatin1Char('0'));
    const bool group = intPart.contains(QLatin1Char(','));

    std::string wholeDigits, fracDigits;
    roundTo(v, decimals, &wholeDigits, &fracDigits);
    // Judged after rounding, so that -0.001 under "0.00" is written "0.00" without a minus.
    const bool zero = wholeDigits.find_first_not_of('0') == std::string::npos &&
                      fracDigits.find_first_not_of('0') == std::string::npos;
    while (fracDigits.size() > static_cast<size_t>(minDecimals) && fracDigits.back() == '0') fracDigits.pop_back();
    QString intDigits = QString::fromLatin1(wholeDigits.data(), static_cast<qsizetype>(wholeDigits.size()));
    // With only "#" before the point the lone zero is dropped: 0.5 under "#.##" is ".5".
    if (intDigits == QLatin1String("0") && minInt == 0) intDigits.clear();
    // Zeros are filled in before the commas, so that 12 under "0,000" becomes "0,012".
    if (intDigits.size() < minInt) intDigits = intDigits.rightJustified(minInt, QLatin1Char('0'));
    if (group) intDigits = groupDigits(intDigits);
    QString number = intDigits;
    if (!fracDigits.empty())
        number += QLatin1Char('.') + QString::fromLatin1(fracDigits.data(), static_cast<qsizetype>(fracDigits.size()));
    // The minus goes before the prefix: -5 under "$0.00" is "-$5.00".
    return (sign && !zero ? QStringLiteral("-") : QString()) + prefix + number + suffix;
}

} // namespace

// Reads the number a text starts with and ignores what follows: "1,234 kg" is 1234. No number, or
// one beyond a double's range, gives 0, so a caller cannot tell these from a real zero.
double Leading_Number(const QString& text) {
    int pos = 0;
    const QString n = scanNumber(text, pos);
    if (n.isEmpty()) return 0;
    bool ok = false;
    const double v = n.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// Knows neither grouping nor exponents, unlike Leading_Number: "1,234" and "1e3" both give 1.
double Leading_Plain_Number(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

namespace {
// The number of a text that is one number and nothing else (blanks around
// it aside), as scanNumber gives it; empty otherwise.
QString wholeNumber(const QString& text) {
    int pos = 0;
    const QString n = scanNumber(text, pos);
    while (pos < text.size() && text[pos].isSpace()) ++pos;
    // Anything left after the number and its blanks refuses the whole text, so "12 kg" and "5,00"
    // are both empty here.
    return pos == text.size() ? n : QString();
}
} // namespace

// `value` may be null when only the answer matters, and it is written only on success.
bool Parse_Number(const QString& text, double* value) {
    const QString n = wholeNumber(text);
    if (n.isEmpty()) return false;
    bool ok = false;
    const double v = n.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
}

// Goes from text to digits without passing through a double, so "0.1" stays exactly 0.1. On
// failure, which includes an exponent toDecimal refuses, `out` is left as it was.
bool Parse_Decimal(const QString& text, Decimal* out) {
    const QString n = wholeNumber(text);
    if (n.isEmpty()) return false;
    Decimal d;
    if (!toDecimal(n, &d)) return false;
    if (out) *out = std::move(d);
    return true;
}

// The counterpart of Leading_Number for exact digits: a text that starts with no usable number
// gives zero.
Decimal Leading_Decimal(const QString& text) {
    int pos = 0;
    const QString n = scanNumber(text, pos);
    Decimal d;
    if (n.isEmpty() || !toDecimal(n, &d)) return {};
    return d;
}

int Compare(const Decimal& a, const Decimal& b) {
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    const int c = compareSize(a, b);
    // Between two negatives the larger size is the smaller number: -5 comes before -3.
    return a.negative ? -c : c;
}

Decimal Add(const Decimal& a, const Decimal& b) {
    if (b.Zero()) return a;
    if (a.Zero()) return b;
    if (a.negative == b.negative) {
        Decimal d = addSizes(a, b, false);
        d.negative = a.negative;
        return d;
    }
    // With unlike signs the smaller size is taken from the larger, whose sign the result keeps: 3
    // and -5 give -2. Sorting them by size first is what addSizes needs to subtract.
    const int c = compareSize(a, b);
    if (c == 0) return {};
    const Decimal& big = c > 0 ? a : b;
    Decimal d = addSizes(big, c > 0 ? b : a, true);
    d.negative = big.negative && !d.Zero();
    return d;
}

Decimal Subtract(const Decimal& a, const Decimal& b) {
    Decimal minus = b;
    // A zero is not given a minus here either, so the rule for signs holds for the negated copy
    // too.
    minus.negative = !b.negative && !b.Zero();
    return Add(a, minus);
}

QString Decimal_Text(const Decimal& d) {
    if (d.Zero()) return QStringLiteral("0");
    QString out;
    // The 3 leaves room for a minus, a lone "0" before the point and the point itself.
    out.reserve(static_cast<qsizetype>(d.whole.size() + d.frac.size() + 3));
    if (d.negative) out += QLatin1Char('-');
    out += d.whole.empty() ? QStringLiteral("0") : QString::fromLatin1(d.whole.data(), static_cast<qsizetype>(d.whole.size()));
    if (!d.frac.empty()) {
        out += QLatin1Char('.');
        out += QString::fromLatin1(d.frac.data(), static_cast<qsizetype>(d.frac.size()));
    }
    return out;
}

QString Number_Text(double value) {
    // Also catches a double's negative zero, which compares equal to 0.
    if (value == 0) return QStringLiteral("0");
    // Whole numbers below this limit fit a qint64 exactly and are written as integers.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) return QString::number(static_cast<qint64>(value));
    // The fewest digits that read back as the same double, and with 'f' never in exponent form:
    // 0.1 gives "0.1".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool Is_Number_Format(const QString& format) {
    return format.contains(QLatin1Char('0')) || format.contains(QLatin1Char('#'));
}

// A "0" or "#" makes it a number format even with date letters beside it, matching the order of
// tests in Format_Value. Seconds alone do not make a date format, as "s" is not among the letters
// looked for.
bool Is_Date_Format(const QString& format) {
    if (Is_Number_Format(format)) return false;
    static const QRegularExpression letters(QStringLiteral("[dDmMyYhH]"));
    return format.contains(letters);
}

// A text that cannot be read as the format's kind is shown unchanged: "abc" under "0.00" stays
// "abc".
QString Format_Value(const QString& raw, const QString& format) {
    if (format.isEmpty() || raw.isEmpty()) return raw;
    if (Is_Number_Format(format)) {
        Decimal v;
        return Parse_Decimal(raw, &v) ? formatNumber(v, format) : raw;
    }
    if (Is_Date_Format(format)) {
        QDateTime dt;
        return Parse_Date(raw, &dt) ? formatDate(dt, format) : raw;
    }
    return raw;
}

QString Combo_List::Text_For(const QString& code) const {
    if (!mapped) return code;
    for (const Combo_Item& item : items)
        if (item.code == code) return item.text;
    // A code that is not in the list is shown as it is rather than as a blank.
    return code;
}

int Combo_List::Index_Of(const QString& value) const {
    // All codes are tried before any text, so a value that is one item's code and another item's
    // text finds the item by its code.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].code == value) return static_cast<int>(i);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].text == value) return static_cast<int>(i);
    return -1;
}

Combo_List Parse_Combo_List(const QString& list) {
    Combo_List out;
    if (list.isEmpty()) return out;
    if (list == QLatin1String("...")) {
        out.button = true;
        return out;
    }
    QString body = list;
    if (body.startsWith(QLatin1Char('|'))) {
        out.editable = true;
        body.remove(0, 1);
    }
    // Splitting an empty string would give one empty item; a lone "|" means an editable list with
    // no items.
    if (body.isEmpty()) return out;
    for (const QString& item : body.split(QLatin1Char('|'))) {
        const int semi = item.indexOf(QLatin1Char(';'));
        // "#5;Yes" stores 5 and shows "Yes". Of a text with tabs only the part before the first
        // tab is kept. One such item marks the entire list as mapped; plain items beside it have
        // equal code and text, so looking them up still works.
        if (item.startsWith(QLatin1Char('#')) && semi > 0) {
            out.mapped = true;
            out.items.push_back({item.mid(1, semi - 1), item.mid(semi + 1).section(QLatin1Char('\t'), 0, 0)});
        } else {
            out.items.push_back({item, item});
        }
    }
    return out;
}

// Example: "00/LLL/0000" becomes "99/AAA/9999;_".
QString Qt_Input_Mask(const QString& mask) {
    if (mask.isEmpty()) return {};
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\");
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        // The two notations use 0 and 9 the other way round: in Qt's masks 9 is a digit that is
        // required and 0 one that may be left out.
        case '0': out += QLatin1Char('9'); break;
        case '9': out += QLatin1Char('0'); break;
        case 'L': out += QLatin1Char('A'); break;
        case '?': out += QLatin1Char('a'); break;
        case 'A': out += QLatin1Char('N'); break;
        case 'a': out += QLatin1Char('n'); break;
        case '&': out += QLatin1Char('X'); break;
        case 'C': out += QLatin1Char('x'); break;
        case '#': out += QLatin1Char('#'); break;
        case '>': out += QLatin1Char('>'); break;
        case '<': out += QLatin1Char('<'); break;
        case '\\':
            if (i + 1 < mask.size()) {
                ++i;
                // The character after a backslash is a literal, and it is escaped again only if Qt
                // would read it as a mask character.
                if (qtSpecial.contains(mask[i])) out += QLatin1Char('\\');
                out += mask[i];
            }
            break;
        default:
            // Literals such as "D" or "B" mean nothing in the forms' notation but are places in
            // Qt's, so they need a backslash.
            if (qtSpecial.contains(c)) out += QLatin1Char('\\');
            out += c;
        }
    }
    // Sets "_" as the character shown in empty places; Masked_Value and the mask editor recognise
    // an empty place by it.
    return out + QStringLiteral(";_");
}

// The text an untouched editor shows: "00/LLL/0000" gives "__/___/____". The case marks ">" and
// "<" take up no place and are left out, which keeps the positions in step with the shown text.
QString Bare_Mask_Text(const QString& mask) {
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (QStringLiteral("09L?Aa&C#").contains(c)) out += QLatin1Char('_');
        else if (c == QLatin1Char('>') || c == QLatin1Char('<')) continue;
        else if (c == QLatin1Char('\\') && i + 1 < mask.size()) out += mask[++i];
        else out += c;
    }
    return out;
}

QString Masked_Value(const QString& text, const QString& mask) {
    if (mask.isEmpty()) return text.trimmed();
    const QString bare = Bare_Mask_Text(mask);
    QString out;
    bool typed = false;
    for (int i = 0; i < text.size(); ++i) {
        // A place of the mask that is still "_" was left empty; a "_" the
        // mask writes itself (a literal) stays.
        const bool place = i >= bare.size() || bare.at(i) == QLatin1Char('_');
        // Empty places are dropped but literals are kept: "12/___/____" under "00/LLL/0000" gives
        // "12//".
        if (place && text.at(i) == QLatin1Char('_')) continue;
        // A blank in a place does not count as typing, so a mask holding only blanks still gives
        // an empty value.
        if (place && !text.at(i).isSpace()) typed = true;
        out += text.at(i);
    }
    // Every place left empty: nothing was typed, whatever the mask's literals.
    return typed ? out.trimmed() : QString();
}

// One character for each shown position, so an index here is also a cursor position in the editor:
// "00/LLL/0000" gives "00 LLL 0000".
QString Mask_Places(const QString& mask) {
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (QStringLiteral("09L?Aa&C#").contains(c)) out += c;
        else if (c == QLatin1Char('>') || c == QLatin1Char('<')) continue;
        else {
            // The backslash and its character show as one literal, so together they add one blank.
            if (c == QLatin1Char('\\')) ++i;
            out += QLatin1Char(' ');
        }
    }
    return out;
}

// Checks only the kind of character, not whether the place may stay empty, so "L" and "?" are
// alike here. The blank that Mask_Places gives a separator falls to the default and takes nothing.
bool Mask_Place_Takes(QChar place, QChar ch) {
    switch (place.unicode()) {
    case '0': return ch.isDigit();
    case '9': return ch.isDigit() || ch == QLatin1Char(' ');
    case '#': return ch.isDigit() || ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char(' ');
    case 'L': case '?': return ch.isLetter();
    case 'A': case 'a': return ch.isLetterOrNumber();
    case '&': case 'C': return ch.isPrint();
    default: return false;
    }
}

QColor From_Vb_Color(qint64 value) {
    // The top bit marks a system colour whose number is in the low byte. Testing the bit also
    // works for a negative 32-bit value: -2147483643 is 0x80000005, so number 5, the palette's
    // Base.
    if (value & 0x80000000LL) {
        const QPalette pal = QApplication::palette();
        switch (value & 0xFF) {
        case 2: case 13: return pal.color(QPalette::Highlight);
        case 3: case 10: case 11: return pal.color(QPalette::Mid);
        case 5: return pal.color(QPalette::Base);
        case 6: case 7: case 8: case 18: return pal.color(QPalette::Text);
        case 9: case 14: return pal.color(QPalette::HighlightedText);
        case 12: return pal.color(QPalette::Dark);
        case 16: return pal.color(QPalette::Mid);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 20: case 22: return pal.color(QPalette::Light);
        case 21: return pal.color(QPalette::Shadow);
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Button);  // 15, the button face, and the rest
        }
    }
    // Red is in the lowest byte, the reverse of the usual RRGGBB order: 0x0000FF is pure red.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

Qt::Alignment Qt_Alignment(int alignment, bool numeric) {
    // Outside 0 to 8 the content decides: numbers go to the right and other text to the left.
    if (alignment < 0 || alignment > 8)
        return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    // The nine values run down three columns: each group of three is one horizontal position, and
    // the remainder by three gives top, centre or bottom. So 7 is right and vertically centred.
    Qt::Alignment h = alignment < 3 ? Qt::AlignLeft : alignment < 6 ? Qt::AlignHCenter : Qt::AlignRight;
    Qt::Alignment v = alignment % 3 == 0 ? Qt::AlignTop : alignment % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

// There are 1440 twips to the inch, so at 96 dpi a pixel is 15 twips and 300 twips are 20 pixels.
// Rounds to the nearest pixel.
int Twips_To_Pixels(int twips, int dpi) {
    return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / 1440.0));
}

int Pixels_To_Twips(int pixels, int dpi) {
    // A dpi of zero or less is taken as 96, which also avoids dividing by zero.
    return static_cast<int>(std::lround(pixels * 1440.0 / (dpi > 0 ? dpi : 96)));
}

} // namespace orv::ui::grid
