/*
 * Turns single keystrokes into a date laid out by a display format. Two copies are kept: date_,
 * the date held, and values_, the draft that typing changes part by part, with buffer_ for the
 * characters of the part in hand. A key comes in through Type, which fills the draft and moves
 * from part to part; Finish then makes a date of the draft and either stores it or calls Refuse,
 * which puts the held date back. Step writes the draft directly, so the caller runs Finish after
 * it. A refusal is left as a flag for the caller to collect with Take_Refusal.
 */
#include "platform/ui/Date_Typing.h"

#include "platform/session/Business_Day.h"
#include "platform/ui/Grid_Format.h"

#include <QLocale>
#include <algorithm>
#include <cstdlib>

namespace orv::ui {

namespace {
// Month names as the rest of the program writes them ("Sep", never the
// British "Sept", which no three-letter mask holds).
QLocale English() { return QLocale(QLocale::English); }

// A month's name as the box shows it in that format ("MMM" or "MMMM").
QString Month_Name(int month, const QString& format) { return English().toString(QDate(2000, month, 1), format); }
} // namespace

Date_Typing::Date_Typing(const QString& displayFormat) : min_(grid::First_Date()), max_(grid::Last_Date()) {
    Set_Format(displayFormat);
}

// Cuts the format into runs of one repeated letter, with whatever lies between them as literals.
// parts_ holds them all in display order; editable_ holds the indexes in parts_ of those that can
// be typed, and current_ is an index into editable_, not parts_. "dd-MMM-yyyy" gives five parts
// and editable_ {0, 2, 4}. The held date stays, but an unfinished typing is dropped.
void Date_Typing::Set_Format(const QString& f) {
    parts_.clear();
    editable_.clear();
    QString literal;
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) parts_.push_back({Kind::Literal, literal});
        literal.clear();
    };
    for (int i = 0; i < f.size();) {
        const QChar c = f.at(i);
        if (c == QLatin1Char('\'')) {  // quoted text
            int j = i + 1;
            while (j < f.size() && f.at(j) != QLatin1Char('\'')) literal += f.at(j++);
            i = j + 1;
            continue;
        }
        if (!c.isLetter()) {
            literal += c;
            ++i;
            continue;
        }
        int j = i;
        while (j < f.size() && f.at(j) == c) ++j;
        const int n = j - i;
        const QString run = f.mid(i, n);
        i = j;
        flushLiteral();
        Kind k = Kind::Other;
        // One or two d are a day number; "ddd" and longer are weekday names, which are shown but
        // cannot be typed.
        if (c == QLatin1Char('d')) k = n <= 2 ? Kind::Day : Kind::Other;
        else if (c == QLatin1Char('M')) k = n <= 2 ? Kind::Month : Kind::Month_Name;
        else if (c == QLatin1Char('y')) k = n == 2 ? Kind::Year2 : Kind::Year4;
        QString own = run;
        // Runs of odd length are brought to a form Part_Text can show: five or more M become
        // "MMMM", and a y run of any length but two becomes "yyyy".
        if (k == Kind::Month_Name && n > 4) own = QStringLiteral("MMMM");
        if (k == Kind::Year4) own = QStringLiteral("yyyy");
        parts_.push_back({k, own});
        if (k != Kind::Other) editable_.push_back(static_cast<int>(parts_.size()) - 1);
    }
    flushLiteral();
    current_ = -1;
    buffer_.clear();
    advanced_ = false;
    typing_ = false;
    oneGo_ = false;
    refusedRun_ = false;
    Load_Values();
}

// An invalid bound leaves the old one in force, so one end can be set alone. The held date is
// moved into the new range at once.
void Date_Typing::Set_Range(const QDate& min, const QDate& max) {
    if (min.isValid()) min_ = min;
    if (max.isValid()) max_ = max;
    // Bounded uses std::clamp, whose result is undefined when the lower bound is above the upper
    // one.
    if (max_ < min_) max_ = min_;
    if (date_.isValid()) date_ = Bounded(date_);
    Load_Values();
}

QDate Date_Typing::Bounded(const QDate& d) const { return std::clamp(d, min_, max_); }

void Date_Typing::Set_Date(const QDate& date) {
    if (date.isValid()) date_ = Bounded(date);
    typing_ = false;
    buffer_.clear();
    advanced_ = false;
    oneGo_ = false;
    refusedRun_ = false;
    Load_Values();
}

// Resets the draft to the held date, or to 1 January 2000 when none is held, so that the parts
// have something to show. Four figures mark the year as complete, and Expand_Year then leaves it
// alone.
void Date_Typing::Load_Values() {
    const QDate d = date_.isValid() ? date_ : QDate(2000, 1, 1);
    values_[D] = d.day();
    values_[M] = d.month();
    values_[Y] = d.year();
    figures_[Y] = 4;
}

int Date_Typing::Kind_Slot(Kind k) const {
    switch (k) {
    case Kind::Day: return D;
    case Kind::Month: case Kind::Month_Name: return M;
    case Kind::Year2: case Kind::Year4: return Y;
    default: return -1;
    }
}

// The part being typed shows its raw characters; the others are built from the draft and not from
// a QDate, so an impossible date such as "31-06-2024" can stand in the box until Finish judges it.
QString Date_Typing::Part_Text(int p) const {
    const Part& part = parts_.at(static_cast<size_t>(p));
    const bool current = current_ >= 0 && editable_.at(static_cast<size_t>(current_)) == p;
    if (current && !buffer_.isEmpty()) return buffer_;
    switch (part.kind) {
    case Kind::Literal: return part.format;
    case Kind::Other: return English().toString(Pending_Date(), part.format);
    case Kind::Day: return part.format.size() == 2 ? QStringLiteral("%1").arg(values_[D], 2, 10, QLatin1Char('0')) : QString::number(values_[D]);
    case Kind::Month: return part.format.size() == 2 ? QStringLiteral("%1").arg(values_[M], 2, 10, QLatin1Char('0')) : QString::number(values_[M]);
    case Kind::Month_Name: return Month_Name(values_[M], part.format);
    case Kind::Year2: return QStringLiteral("%1").arg(Expand_Year(values_[Y], figures_[Y]) % 100, 2, 10, QLatin1Char('0'));
    case Kind::Year4: return QStringLiteral("%1").arg(Expand_Year(values_[Y], figures_[Y]), 4, 10, QLatin1Char('0'));
    }
    return QString();
}

QString Date_Typing::Text() const {
    QString out;
    for (int p = 0; p < static_cast<int>(parts_.size()); ++p) out += Part_Text(p);
    return out;
}

// Offsets are measured on the text as it stands now: a day typed as "1" is one character shorter
// than "01" and shifts the parts behind it.
int Date_Typing::Part_Start(int index) const {
    if (index < 0 || index >= static_cast<int>(editable_.size())) return 0;
    int at = 0;
    for (int p = 0; p < editable_.at(static_cast<size_t>(index)); ++p) at += static_cast<int>(Part_Text(p).size());
    return at;
}

int Date_Typing::Part_Length(int index) const {
    if (index < 0 || index >= static_cast<int>(editable_.size())) return 0;
    return static_cast<int>(Part_Text(editable_.at(static_cast<size_t>(index))).size());
}

// The nearest part wins, and the earlier one on a tie. In "dd-MMM-yyyy" position 2, the end of the
// day, gives the day and position 3 the month. With nothing to type in, the result is -1, the
// whole date.
int Date_Typing::Part_At(int position) const {
    int best = -1, bestDistance = 0;
    for (int i = 0; i < static_cast<int>(editable_.size()); ++i) {
        const int start = Part_Start(i), end = start + Part_Length(i);
        const int distance = position < start ? start - position : position > end ? position - end : 0;
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

int Date_Typing::Expand_Year(int typed, int figures) const {
    if (figures >= 3) return typed;
    // The nearest year ending so to the held date's year.
    const int base = date_.isValid() ? date_.year() : orv::session::Business_Day().year();
    // With 1998 held, "03" first gives 1903; 2003 is 5 years away instead of 95 and is taken. At
    // exactly 50 years the held date's own century stays.
    const int mid = base - base % 100 + typed % 100;
    int best = mid;
    for (int y : {mid - 100, mid + 100})
        if (std::abs(y - base) < std::abs(best - base)) best = y;
    return best;
}

// The date as it would be if typing ended now; a draft that makes no date yet gives the held one.
QDate Date_Typing::Pending_Date() const {
    if (!typing_) return date_;
    const QDate d = Parts_Date();
    return d.isValid() ? d : date_;
}

// The date the parts make, invalid when they make none within the range.
// A day the box shows is the day typed or held, never moved to make a date:
// "31-06-2024" is no date. A box without a day holds one all the same, the
// held one, which goes no further than the month typed has.
QDate Date_Typing::Parts_Date() const {
    const int y = Expand_Year(values_[Y], figures_[Y]);
    const int m = values_[M];
    if (m < 1 || m > 12 || y < 1) return QDate();
    const bool dayShown =
        std::any_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.kind == Kind::Day; });
    if (dayShown) {
        const QDate d(y, m, values_[D]);
        return d.isValid() && d >= min_ && d <= max_ ? d : QDate();
    }
    const QDate first(y, m, 1);
    if (!first.isValid()) return QDate();
    // For "MMM-yyyy" with 31 January 2024 held, typing February gives the 29th. Bounded may move
    // the day again, and the check below rejects the result if that took it out of the month
    // typed.
    const QDate d = Bounded(QDate(y, m, std::clamp(values_[D], 1, first.daysInMonth())));
    return d.year() == y && d.month() == m ? d : QDate();
}

bool Date_Typing::Is_Separator(QChar ch) { return ch.isPrint() && !ch.isLetterOrNumber(); }

// Dropping the characters loses no number, since each key accepted has already been written to
// values_.
void Date_Typing::Take_Buffer() {
    buffer_.clear();
    advanced_ = false;
}

void Date_Typing::Advance(bool byItself) {
    buffer_.clear();
    if (current_ + 1 >= static_cast<int>(editable_.size())) {
        // The last part is complete: so is the date.
        oneGoDone_ = oneGo_;
        // current_ stays on the last part. oneGoDone_ has to be set by now, as it tells Type that
        // any further digit runs past a whole date.
        Finish();
        return;
    }
    ++current_;
    advanced_ = byItself;
}

bool Date_Typing::Type(QChar ch) {
    // After a refusal the rest of the same run of keys is ignored, so the tail of a bad date does
    // not start a new one. Selecting, moving to or stepping a part, or setting a date or format,
    // lets typing in again.
    if (editable_.empty() || refusedRun_) return false;
    // Typing over the whole date starts at the first part and remembers the held date, because the
    // eighth digit of "01042026" already stores the new one and a ninth must be able to undo that.
    if (current_ < 0) {
        current_ = 0;
        buffer_.clear();
        advanced_ = false;
        oneGo_ = true;
        oneGoDone_ = false;
        oneGoFrom_ = date_;
    }
    if (ch.isDigit() && oneGo_ && oneGoDone_) {
        // Digits typed on past a whole date: what was typed is no date, and
        // the box goes back to the one it held before.
        date_ = oneGoFrom_;
        Refuse();
        return false;
    }
    // A new typing starts from the held date, so parts not typed keep their values.
    if (!typing_) Load_Values();
    bool taken = false;
    if (ch.isDigit()) {
        taken = Type_Digit(ch);
    } else if (ch.isLetter()) {
        taken = Type_Letter(ch);
    } else if (Is_Separator(ch)) {
        taken = true;
        // Set before Advance, because Finish does nothing unless typing is under way. In "1-4-26"
        // the first separator ends the day; the 4 completes the month by itself, so the second
        // separator is only swallowed and does not skip the year.
        typing_ = true;
        if (!buffer_.isEmpty()) Advance(false);
        else if (advanced_) advanced_ = false;  // the part came by itself: this separator was the last one's
        else if (current_ + 1 < static_cast<int>(editable_.size())) ++current_;
    }
    return taken;
}

bool Date_Typing::Type_Digit(QChar ch) {
    const Kind k = parts_.at(static_cast<size_t>(editable_.at(static_cast<size_t>(current_)))).kind;
    if (k == Kind::Month_Name && !buffer_.isEmpty() && buffer_.at(0).isLetter()) return false;
    const QString typed = buffer_ + ch;
    const int v = typed.toInt();
    const int digit = ch.digitValue();
    auto accept = [&](int slot, int value, bool complete) {
        typing_ = true;
        advanced_ = false;
        buffer_ = typed;
        // A leading 0 in a day or month waits in the buffer and leaves the old value, since "05"
        // may follow. A year takes 0 as a real figure.
        if (value > 0 || slot == Y) values_[slot] = value;
        if (complete) Advance(true);
        return true;
    };
    switch (k) {
    case Kind::Day:
        // A first digit above 3 cannot begin a two-digit day, so 4 completes the part at once
        // while 3 waits. Months do the same above 1. A second digit that goes too far, as in "35",
        // is ignored and the "3" stays.
        if (typed.size() == 1) return accept(D, digit, digit > 3);
        if (v < 1 || v > 31) return false;
        return accept(D, v, true);
    case Kind::Month:
    case Kind::Month_Name:
        if (typed.size() == 1) return accept(M, digit, digit > 1);
        if (v < 1 || v > 12) return false;
        return accept(M, v, true);
    case Kind::Year2:
    case Kind::Year4: {
        const int most = k == Kind::Year2 ? 2 : 4;
        if (typed.size() > most) return false;
        figures_[Y] = static_cast<int>(typed.size());
        return accept(Y, v, typed.size() == most);
    }
    default: return false;
    }
}

bool Date_Typing::Type_Letter(QChar ch) {
    const Part& part = parts_.at(static_cast<size_t>(editable_.at(static_cast<size_t>(current_))));
    if (part.kind != Kind::Month_Name) return false;
    if (!buffer_.isEmpty() && buffer_.at(0).isDigit()) return false;
    const QString typed = buffer_ + ch;
    int first = 0, matches = 0;
    bool whole = false;
    for (int m = 1; m <= 12; ++m) {
        const QString name = Month_Name(m, part.format);
        if (!name.startsWith(typed, Qt::CaseInsensitive)) continue;
        if (!first) first = m;
        ++matches;
        whole = whole || name.compare(typed, Qt::CaseInsensitive) == 0;
    }
    if (!first) return false;
    typing_ = true;
    advanced_ = false;
    buffer_ = typed;
    values_[M] = first;
    // "F" fits February alone, yet moving on then would send "eb" to the next part, hence the
    // three letters. "Ju" fits June and July and shows as June in the draft until a third letter
    // decides.
    if ((matches == 1 && typed.size() >= 3) || whole) Advance(true);
    return true;
}

// Works on the characters of the part in hand only; a part already completed has an empty buffer
// and is not shortened. When the last character goes, the held value returns.
bool Date_Typing::Backspace() {
    if (buffer_.isEmpty() || current_ < 0) return false;
    buffer_.chop(1);
    const Kind k = parts_.at(static_cast<size_t>(editable_.at(static_cast<size_t>(current_)))).kind;
    const int slot = Kind_Slot(k);
    const QDate held = date_.isValid() ? date_ : QDate(2000, 1, 1);
    const int heldValue = slot == D ? held.day() : slot == M ? held.month() : held.year();
    if (buffer_.isEmpty()) {
        values_[slot] = heldValue;
        if (slot == Y) figures_[Y] = 4;
    } else if (buffer_.at(0).isDigit()) {
        const int v = buffer_.toInt();
        if (v > 0) values_[slot] = v;
        if (slot == Y) figures_[Y] = static_cast<int>(buffer_.size());
    } else {
        for (int m = 1; m <= 12; ++m)
            if (Month_Name(m, parts_.at(static_cast<size_t>(editable_.at(static_cast<size_t>(current_)))).format)
                    .startsWith(buffer_, Qt::CaseInsensitive)) {
                values_[M] = m;
                break;
            }
    }
    return true;
}

void Date_Typing::Move(int direction) {
    if (editable_.empty()) return;
    Take_Buffer();
    oneGo_ = false;
    refusedRun_ = false;
    // The whole box stands where typing would start: on the first part.
    const int last = static_cast<int>(editable_.size()) - 1;
    // From the whole date, Right therefore goes to the second part and Left to the first.
    current_ = std::clamp(std::max(current_, 0) + direction, 0, last);
}

void Date_Typing::Select_Part(int index) {
    Take_Buffer();
    oneGo_ = false;
    refusedRun_ = false;
    current_ = index < 0 || index >= static_cast<int>(editable_.size()) ? -1 : index;
}

void Date_Typing::Step(int by) {
    if (editable_.empty()) return;
    Take_Buffer();
    oneGo_ = false;
    refusedRun_ = false;
    if (current_ < 0) current_ = 0;
    const QDate from = Pending_Date().isValid() ? Pending_Date() : QDate(2000, 1, 1);
    QDate to = from;
    switch (parts_.at(static_cast<size_t>(editable_.at(static_cast<size_t>(current_)))).kind) {
    case Kind::Day: {
        const int n = from.daysInMonth();
        // Days and months wrap without carrying: up from 31 January gives 1 January, and December
        // gives January of the same year. Adding n keeps the remainder from going negative when
        // stepping down from the 1st.
        to = QDate(from.year(), from.month(), (from.day() - 1 + by + n) % n + 1);
        break;
    }
    case Kind::Month: case Kind::Month_Name: {
        const int m = (from.month() - 1 + by + 12) % 12 + 1;
        const QDate first(from.year(), m, 1);
        to = QDate(from.year(), m, std::min(from.day(), first.daysInMonth()));
        break;
    }
    default: to = from.addYears(by); break;
    }
    // Stepping is no typing: past an end of the range it stays at that end.
    to = Bounded(to);
    typing_ = true;
    values_[D] = to.day();
    values_[M] = to.month();
    values_[Y] = to.year();
    figures_[Y] = 4;
}

// True only when the held date really changed. False covers both an unchanged date and a refused
// one; Take_Refusal tells them apart.
bool Date_Typing::Finish() {
    buffer_.clear();
    advanced_ = false;
    if (!typing_) return false;
    const QDate d = Parts_Date();
    typing_ = false;
    if (!d.isValid()) {
        Refuse();
        return false;
    }
    const bool changed = d != date_;
    date_ = d;
    // Brings the draft into line with the stored date: a year typed as 26 becomes 2026 with four
    // figures.
    Load_Values();
    return changed;
}

void Date_Typing::Refuse() {
    // The text must be taken before Load_Values, which overwrites the refused parts with the held
    // date.
    refusedText_ = Text();
    refused_ = true;
    refusedRun_ = true;
    typing_ = false;
    buffer_.clear();
    advanced_ = false;
    Load_Values();
}

// Reading the flag clears it, so a refusal is reported once even when several handlers end the
// same typing.
bool Date_Typing::Take_Refusal() {
    const bool refused = refused_;
    refused_ = false;
    return refused;
}

void Date_Typing::Cancel() {
    typing_ = false;
    buffer_.clear();
    advanced_ = false;
    oneGo_ = false;
    Load_Values();
}

} // namespace orv::ui
