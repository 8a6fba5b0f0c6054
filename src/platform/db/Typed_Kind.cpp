/*
 * Reads what a user types against a Kind, a value holding the shape, decimals, digits, bounds and
 * messages of a box or column. Factories make a Kind, modifiers return altered copies of it, and
 * Of_Type chooses one from a column's declared type. Scan applies it: the text becomes an exact
 * decimal or a day, and a number is then tested for decimals, significant digits and bounds, in
 * that order. Figures are compared as scaled integers, so no test depends on binary rounding.
 * Worked_Out_Refusal puts calculated figures through the same Scan by writing them out as text
 * first.
 */
#include "platform/db/Typed_Kind.h"

#include "platform/db/Column_Rules.h"
#include "platform/db/Money.h"

#include <QRegularExpression>

#include <stdexcept>

namespace orv::typed {

namespace {

using orv::money::Figure;
using Wide = __int128;

constexpr int kKeptDigits = 18;  // what a Figure's 64 bits hold

const QString kNumeric = QStringLiteral("Enter Numeric Value");
const QString kDate = QStringLiteral("Enter Valid Date");

Wide Power_Of_Ten(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// -1, 0 or 1 as a is below, equal to or above b, exactly.
int Compare(const Figure& a, const Figure& b) {
    // Both are brought to the finer scale: 1.5 against 1.25 becomes 150 against 125. Eighteen
    // digits times at most 10^18 stays below 10^36, which 128 bits hold; a larger scale could
    // overflow.
    const int scale = std::max(a.scale, b.scale);
    const Wide x = static_cast<Wide>(a.digits) * Power_Of_Ten(scale - a.scale);
    const Wide y = static_cast<Wide>(b.digits) * Power_Of_Ten(scale - b.scale);
    return x < y ? -1 : x > y ? 1 : 0;
}

// The whole text as a plain decimal, its scale the decimals typed: a sign,
// digits grouped only as Without_Grouping allows, one point. Nothing for
// anything else (an exponent, "inf", "nan", a second point, a letter).
std::optional<Figure> Plain_Decimal(const QString& text) {
    const std::optional<QString> plain = orv::money::Without_Grouping(text);
    if (!plain || plain->isEmpty()) return std::nullopt;
    const QString& t = *plain;
    qsizetype i = 0;
    bool negative = false;
    // One sign at most is taken; a second one falls to the refusal in the loop.
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) negative = t[i++] == QLatin1Char('-');
    Figure f;
    // Tells whether a digit was seen at all, so "-" and "." are refused while "5." is read as 5
    // with scale 0.
    bool any = false, point = false;
    int significant = 0;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            any = true;
            if (point) ++f.scale;
            // The zero is not counted as significant, yet the scale above has already grown: 0.05
            // ends as digits 5, scale 2.
            if (f.digits == 0 && ch == QLatin1Char('0')) continue;  // a leading zero
            // The test comes before the multiplication, so digits never grows past eighteen
            // figures and cannot overflow its 64 bits.
            if (++significant > kKeptDigits) return std::nullopt;
            f.digits = f.digits * 10 + (ch.unicode() - '0');
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Eighteen figures in all, the decimals' leading zeros too, so that the
    // scale stays within what the comparisons above hold.
    if (!any || f.scale > kKeptDigits) return std::nullopt;
    if (negative) f.digits = -f.digits;
    return f;
}

Kind Number_Kind(int decimals, std::optional<Figure> min, std::optional<Figure> max) {
    Kind k = Kind::Figure(decimals);
    return max ? k.Range(min.value_or(Figure{}), *max) : k;
}

} // namespace

// Takes zero and above until Signed, Range or At_Least changes the lower bound. Inside Kind's
// members the bare name Figure means this function, so the struct is written there as
// orv::money::Figure.
Kind Kind::Figure(int decimals) {
    Kind k;
    k.shape_ = Shape::Number;
    k.decimals_ = std::clamp(decimals, 0, kKeptDigits);
    k.min_ = orv::money::Figure{};
    k.message_ = kNumeric;
    return k;
}

// The upper bound is kMaxPaise read with scale 2, so it is the same limit as that of the paise
// columns, told in rupees.
Kind Kind::Amount() { return Number_Kind(2, orv::money::Figure{}, orv::money::Figure{orv::money::kMaxPaise, 2}); }

Kind Kind::Percentage(int decimals) { return Number_Kind(decimals, orv::money::Figure{}, orv::money::Figure{100, 0}); }

Kind Kind::Whole(qint64 min, qint64 max) { return Number_Kind(0, orv::money::Figure{min, 0}, orv::money::Figure{max, 0}); }

Kind Kind::Doc_No(int digits) {
    // Four digits give 10^4 - 1, so 1 to 9999; zero is no document number. The clamp keeps the
    // power within 64 bits.
    Kind k = Whole(1, static_cast<qint64>(Power_Of_Ten(std::clamp(digits, 1, kKeptDigits))) - 1);
    k.shape_ = Shape::Doc_No;
    return k;
}

Kind Kind::Date() {
    Kind k;
    k.shape_ = Shape::Date;
    k.message_ = kDate;
    return k;
}

// Mirrors the upper bound: a maximum of 100 gives -100 to 100, and any earlier minimum is
// replaced. It reads the maximum as it stands, so it belongs after Range or At_Most; a maximum set
// later does not move the lower bound.
Kind Kind::Signed() const {
    Kind k = *this;
    if (max_) k.min_ = orv::money::Figure{-max_->digits, max_->scale};
    else k.min_.reset();
    return k;
}

Kind Kind::Range(const orv::money::Figure& min, const orv::money::Figure& max) const {
    Kind k = *this;
    k.min_ = min;
    k.max_ = max;
    return k;
}

// One message serves both sides; the two-argument form leaves the messages as they were.
Kind Kind::Range(const orv::money::Figure& min, const orv::money::Figure& max, const QString& message) const {
    Kind k = Range(min, max);
    k.aboveMessage_ = message;
    k.belowMessage_ = message;
    return k;
}

Kind Kind::At_Most(const orv::money::Figure& max) const {
    Kind k = *this;
    k.max_ = max;
    return k;
}

// Only the message for a figure that is too large changes; one below the minimum keeps its own.
Kind Kind::At_Most(const orv::money::Figure& max, const QString& message) const {
    Kind k = At_Most(max);
    k.aboveMessage_ = message;
    return k;
}

Kind Kind::Significant(int digits) const {
    Kind k = *this;
    k.significant_ = std::clamp(digits, 1, kKeptDigits);
    return k;
}

Kind Kind::At_Least(const orv::money::Figure& min) const {
    Kind k = *this;
    k.min_ = min;
    return k;
}

Kind Kind::At_Least(const orv::money::Figure& min, const QString& message) const {
    Kind k = At_Least(min);
    k.belowMessage_ = message;
    return k;
}

namespace {

// The widest figure of `whole` whole digits and `scale` decimals of at most
// `kept` significant digits: 99999.9999 for NUMERIC(9,4) within fifteen; for
// NUMERIC(18,4), 99999999999999.9 (a figure of fewer whole digits takes
// more decimals, up to the same fifteen).
Figure Widest_Of(int whole, int scale, int kept) {
    // Whole digits take their places first and the decimals get what is left: 12 whole digits and
    // scale 5 within 15 give 12 and 3.
    const int w = std::min(whole, kept);
    const int decimals = std::min(scale, kept - w);
    return Figure{static_cast<qint64>(Power_Of_Ten(w + decimals) - 1), decimals};
}

// The significant digits of a figure as typed: leading zeros, and trailing
// zeros after the point, aside ("0120.50" has four).
int Significant_Digits(const Figure& f) {
    // Negated as an unsigned number, since the lowest 64-bit value has no positive counterpart in
    // the signed type.
    quint64 m = f.digits < 0 ? 0 - static_cast<quint64>(f.digits) : static_cast<quint64>(f.digits);
    if (m == 0) return 0;
    int scale = f.scale;
    // Zeros are dropped only while decimals remain: 120.50 goes from 12050 to 1205 and counts
    // four, but a whole 1200 keeps its zeros and also counts four.
    while (scale > 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    int n = 0;
    for (; m > 0; m /= 10) ++n;
    return n;
}

} // namespace

// The declared type alone decides. A text column or an unknown type has no kind, and asking for
// one throws a logic_error rather than giving a kind that lets everything through.
Kind Kind::Of_Type(const QString& declared) {
    const orv::db::Column_Type t = orv::db::Declared_Type(declared);
    switch (t.kind) {
    case orv::db::Column_Type::Numeric:
        if (t.scale == 0) {
            // The document numbers' own width: TM_DOCNO and the barrels.
            if (t.digits == 10) return Doc_No(10);
            // Capped at eighteen digits so that the bound fits 64 bits, however wide the column is
            // declared.
            return Whole(0, static_cast<qint64>(Power_Of_Ten(std::min(t.digits, kKeptDigits)) - 1));
        }
        if (t.scale == 2) {
            const Kind amount = Amount();
            // Thirteen whole digits are as many as Amount allows, so only a narrower column needs
            // a bound of its own: seven whole digits give 9999999.99.
            return t.digits < 13 ? amount.At_Most(Widest_Of(t.digits, 2, Stored_Digits)) : amount;
        }
        // SQLite keeps a NUMERIC of decimals as a double, whatever binds it:
        // fifteen significant digits, so a figure of more is refused rather
        // than stored altered on one database.
        return Figure(t.scale)
            .Significant(Stored_Digits)
            .At_Most(Widest_Of(t.digits, t.scale, Stored_Digits));
    case orv::db::Column_Type::Whole: return Whole(0, t.max);
    case orv::db::Column_Type::Date: return Date();
    case orv::db::Column_Type::Text:
    case orv::db::Column_Type::None: break;
    }
    throw std::logic_error(("No kind reads a column of " + (declared.isEmpty() ? QStringLiteral("no type") : declared)).toStdString());
}

// The number of characters the longest accepted text can take, grouping commas included. For
// Amount: a sign, 13 whole digits, 5 commas, a point and 2 decimals, 22 in all.
int Kind::Widest_Text() const {
    // The longest month's name between a day of two figures and a year of four.
    if (shape_ == Shape::Date) return 2 + 1 + 9 + 1 + 4;
    // The whole digits of the widest figure either way: eighteen without a bound.
    int whole = kKeptDigits;
    if (max_) {
        const auto magnitude = [](const orv::money::Figure& f) {
            const Wide d = f.digits < 0 ? -static_cast<Wide>(f.digits) : static_cast<Wide>(f.digits);
            // Only the whole part matters here; the decimals are added at the end from decimals_.
            return d / Power_Of_Ten(f.scale);
        };
        Wide widest = magnitude(*max_);
        // The lower bound can be the longer one, as in a range from -100000 to 50.
        if (min_) widest = std::max(widest, magnitude(*min_));
        // Starts at one, so a bound below 1 still leaves room for the zero before the point.
        whole = 1;
        for (Wide w = widest; w >= 10; w /= 10) ++whole;
    }
    // Indian grouping puts the most commas in: three figures last, twos before.
    const int commas = whole > 3 ? 1 + (whole - 4) / 2 : 0;
    // A sign ('+' is taken by every kind), the point and the decimals.
    return 1 + whole + commas + (decimals_ > 0 ? 1 + decimals_ : 0);
}

Kind Kind::Required(const QString& message) const {
    Kind k = *this;
    k.required_ = true;
    k.requiredMessage_ = message;
    return k;
}

Kind Kind::Message(const QString& message, int style, const QString& title) const {
    Kind k = *this;
    k.message_ = message;
    k.style_ = style;
    k.title_ = title;
    return k;
}

namespace {
QString Count_In_Words(int n) {
    static const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    return n >= 0 && n <= 10 ? QString::fromLatin1(words[n]) : QString::number(n);
}
} // namespace

// The outcome is set only for an empty text that is allowed and for an accepted value; each other
// return leaves it as Scanned starts out. The message is the kind's general one unless a required
// or bound message replaces it, and why explains a number refused for its form.
Scanned Scan(const Kind& kind, const QString& text) {
    Scanned s;
    s.message = kind.message();
    const QString t = text.trimmed();
    // Blanks alone count as empty. An optional field then ends as Empty, which is not the same as
    // a typed 0.
    if (t.isEmpty()) {
        if (kind.required()) {
            s.message = kind.requiredMessage();
            return s;
        }
        s.outcome = Scanned::Outcome::Empty;
        return s;
    }
    if (kind.shape() == Kind::Shape::Date) {
        QDateTime when;
        // A typed date is a day: a time, or a month alone, is no date here.
        if (t.contains(QLatin1Char(':')) || t.front().isLetter() || !Parse_Date(t, &when)) return s;
        s.date = when.date();
        s.outcome = Scanned::Outcome::Value;
        return s;
    }
    const std::optional<Figure> f = Plain_Decimal(t);
    if (!f) {
        s.why = QStringLiteral("\"%1\" is not a number: digits, a point before the decimals, and nothing else "
                               "(no exponent, no comma for the point).")
                    .arg(t);
        return s;
    }
    // Decimals are counted as typed, not by value: 1.50 is refused where one decimal is taken,
    // although it equals 1.5.
    if (f->scale > kind.decimals()) {
        s.why = kind.decimals() == 0 ? QStringLiteral("\"%1\" has decimals: a whole number is taken here.").arg(t)
                                     : QStringLiteral("\"%1\" has more than %2 decimals.").arg(t, Count_In_Words(kind.decimals()));
        return s;
    }
    if (Significant_Digits(*f) > kind.significant()) {
        s.why = QStringLiteral("\"%1\" has more than %2 significant digits.").arg(t, Count_In_Words(kind.significant()));
        return s;
    }
    // The bounds themselves are accepted; only a figure beyond one is refused.
    if (kind.min() && Compare(*f, *kind.min()) < 0) {
        s.message = kind.belowMessage();
        return s;
    }
    if (kind.max() && Compare(*f, *kind.max()) > 0) {
        s.message = kind.aboveMessage();
        return s;
    }
    s.figure = *f;
    s.outcome = Scanned::Outcome::Value;
    return s;
}

// An empty or refused scan and an amount with no exact paise all give 0, so a caller that must
// tell them from a typed 0 has to look at the outcome first.
qint64 Paise_Of(const Scanned& scanned) {
    if (scanned.outcome != Scanned::Outcome::Value) return 0;
    return scanned.figure.Exact_Paise().value_or(0);
}

qint64 Whole_Of(const Scanned& scanned) {
    if (scanned.outcome != Scanned::Outcome::Value) return 0;
    const Figure& f = scanned.figure;
    // The division cuts decimals off toward zero: 12.75 gives 12 and -12.75 gives -12.
    return static_cast<qint64>(f.digits / Power_Of_Ten(f.scale));
}

// Writes every decimal of the scale, trailing zeros too, and no grouping, so the text reads back
// through Plain_Decimal with the same digits and scale.
QString Figure_Text(const orv::money::Figure& figure) {
    const bool negative = figure.digits < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(figure.digits) : static_cast<quint64>(figure.digits);
    QString digits = QString::number(magnitude);
    if (figure.scale > 0) {
        // Padding leaves at least one digit before the point: digits 5 at scale 3 become "0005",
        // then "0.005".
        if (digits.size() <= figure.scale) digits = digits.rightJustified(figure.scale + 1, QLatin1Char('0'));
        digits.insert(digits.size() - figure.scale, QLatin1Char('.'));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

// An empty result means the figure fits. Since the figure goes through Scan, too many decimals or
// significant digits are refused as well as a value out of bounds.
QString Worked_Out_Refusal(const Kind& kind, const QString& name, const std::optional<orv::money::Figure>& worked) {
    if (!worked) return QStringLiteral("The %1 worked out is beyond the widest its column holds").arg(name);
    const QString text = Figure_Text(*worked);
    if (!Scan(kind, text).Refused()) return QString();
    return QStringLiteral("The %1 worked out (%2) is beyond the widest its column holds").arg(name, text);
}

QDate First_Date() { return QDate(1601, 1, 1); }
QDate Last_Date() { return QDate(9999, 12, 31); }

namespace {
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// Gives 1 to 12, or 0 for no month. "Sep", "sept" and "September" all give 9; three letters are
// enough because no two months share their first three.
int Month_From_Name(const QString& name) {
    const QString lower = name.toLower();
    for (int i = 0; i < 12; ++i) {
        const QString full = QString::fromLatin1(kMonths[i]).toLower();
        if (lower == full.left(3) || lower == full || (lower.size() >= 3 && full.startsWith(lower))) return i + 1;
    }
    return 0;
}

// The length typed decides, not the value: "29" is 2029 and "30" is 1930, while "0029" stays 29
// and then fails the earliest-date test.
int Full_Year(int y, int digits) {
    if (digits > 2) return y;
    return y < 30 ? 2000 + y : 1900 + y;
}
} // namespace

// On failure *value is left untouched, and a null pointer is allowed when only the check is
// wanted. The three patterns with a day share the code at the end; a month with a year returns on
// its own as the first of that month.
bool Parse_Date(const QString& text, QDateTime* value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    static const QRegularExpression named(QStringLiteral(
        "^(\\d{1,2})[-/ ]([A-Za-z]{3,9})[-/ ](\\d{4}|\\d{2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    // Four digits in front mark this form, so it cannot be mistaken for the day-first one below. A
    // fraction of a second is accepted and dropped.
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?$"));
    // The day comes first, so 05/04/2024 is 5 April; the year needs all four digits here.
    static const QRegularExpression dayFirst(QStringLiteral(
        "^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression monthYear(QStringLiteral("^([A-Za-z]{3,9})[-/ ](\\d{4})$"));
    int y = 0, m = 0, d = 0;
    QRegularExpressionMatch match;
    if ((match = named.match(t)).hasMatch()) {
        d = match.captured(1).toInt();
        m = Month_From_Name(match.captured(2));
        y = Full_Year(match.captured(3).toInt(), static_cast<int>(match.captured(3).size()));
    } else if ((match = iso.match(t)).hasMatch()) {
        y = match.captured(1).toInt();
        m = match.captured(2).toInt();
        d = match.captured(3).toInt();
    } else if ((match = dayFirst.match(t)).hasMatch()) {
        d = match.captured(1).toInt();
        m = match.captured(2).toInt();
        y = match.captured(3).toInt();
    } else if ((match = monthYear.match(t)).hasMatch()) {
        m = Month_From_Name(match.captured(1));
        y = match.captured(2).toInt();
        d = 1;
        const QDate date(y, m, d);
        if (!date.isValid() || date < First_Date() || date > Last_Date()) return false;
        if (value) *value = QDateTime(date, QTime(0, 0));
        return true;
    } else {
        return false;
    }
    // An unknown month name arrives as 0 and fails here, as does a day the month does not have,
    // such as 31 February.
    const QDate date(y, m, d);
    if (!date.isValid() || date < First_Date() || date > Last_Date()) return false;
    QTime time(0, 0);
    // Groups 4 to 6 are hour, minute and second in all three patterns that reach this point; a
    // pattern added above must keep that numbering. Seconds left out read as 0, and an hour of 24
    // is refused.
    if (!match.captured(4).isEmpty()) {
        time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
        if (!time.isValid()) return false;
    }
    if (value) *value = QDateTime(date, time);
    return true;
}

} // namespace orv::typed
