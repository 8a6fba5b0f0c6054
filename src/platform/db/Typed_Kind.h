#pragma once
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// What a value typed into a box or a grid cell is, and the one scanner that
// reads every such value. A kind belongs to the box or the column that holds
// the value (orv::ui::Set_Kind, VSFlexGrid::SetColKind), never to a form's
// handler: the box refuses on leave what its kind refuses, and the form reads
// the value through the kit's typed readers (Typed_Paise, Typed_Figure, ...),
// which read by the same kind.
//
//     Kind::Amount()                       an amount: two decimals, paise, not negative
//     Kind::Amount().Signed()              ... a negative one too
//     Kind::Figure(4)                      a figure of up to four decimals, not negative
//     Kind::Rate(2) / Price(4) / Quantity(3)   the same, named for what they hold
//     Kind::Percentage()                   0 to 100, two decimals (At_Most for more)
//     Kind::Whole(1, 31)                   a whole number within a range
//     Kind::Doc_No()                       a document number of NUMERIC(10): 1 to 9,999,999,999
//     Kind::Date()                         a date within the one range (First_Date..Last_Date)
//     Kind::Of_Column("ZB_TAXMST", "XM_RATE")  what the column holds, from its declaration
//
// Every kind reads the whole text (blanks around it aside) with the strict
// reader's rules: digits, one point, a sign only where the kind allows one,
// commas only as grouping of the whole digits (orv::money::Without_Grouping);
// never an exponent, "inf" or "nan", nor anything after the number. More
// decimals than the kind holds are refused, never rounded; so is a figure
// outside its range or beyond its significant digits (eighteen, what a
// figure's 64 bits hold; fifteen for a figure a column of decimals stores). An empty text
// means 0 for a number, no number for a document number (the barrel draws
// one) and no date for a date, unless the kind is Required.
namespace orv::typed {

using orv::money::Figure;

class Kind {
public:
    enum class Shape { Number, Doc_No, Date };

    static Kind Amount();
    static Kind Figure(int decimals);
    // A figure a box stores, named for what it holds: as Figure, at most
    // Stored_Digits significant digits (a column of decimals or of doubles
    // keeps no more exactly on both databases).
    static Kind Rate(int decimals) { return Figure(decimals).Significant(Stored_Digits); }
    static Kind Price(int decimals) { return Rate(decimals); }
    static Kind Quantity(int decimals) { return Rate(decimals); }
    // The significant digits a column of decimals keeps exactly on both
    // databases: SQLite holds such a NUMERIC as a double, whatever binds it.
    static constexpr int Stored_Digits = 15;
    static Kind Percentage(int decimals = 2);
    static Kind Whole(qint64 min, qint64 max);
    // A document number: 1 up to the widest its column holds, `digits` of
    // them (TM_DOCNO and the barrels' numbers are NUMERIC(10)).
    static Kind Doc_No(int digits = 10);
    static Kind Date();
    // What a column holds, from its one declaration in the schema (never
    // from a connection: orv::db::Declared_Columns): a box or a grid column
    // bound to a column takes its kind from here, and the form adds only
    // what its own rule says (a sign, a range, the refusal's words,
    // Required). By the declared type (Of_Type):
    //   NUMERIC(p,2)   an amount of p-2 whole digits (at most the amounts'
    //                  thirteen, kMaxPaise)
    //   NUMERIC(10)    a document number (Doc_No: TM_DOCNO, the barrels')
    //   NUMERIC(p)     a whole number of p digits, from 0
    //   NUMERIC(p,s)   a figure of s decimals and p-s whole digits, from 0,
    //                  of at most Stored_Digits significant digits
    //   SMALLINT, INTEGER, BIGINT   a whole number from 0 to the type's widest
    //   DATE, TIMESTAMP   a date (a day: no time is typed)
    // A column the schema does not declare, or one of text or of any other
    // type, has no kind: the program's fault (std::logic_error). Defined
    // with the table of declared columns (platform/columns), which the
    // program links above the schema.
    static Kind Of_Column(const QString& table, const QString& column);
    static Kind Of_Type(const QString& declared);

    // A negative figure is taken as well, as far below 0 as the kind goes
    // above it (a kind with no upper bound: any).
    Kind Signed() const;
    // Another range than the kind's own (both ends taken).
    Kind Range(const orv::money::Figure& min, const orv::money::Figure& max) const;
    // ... and a figure outside it (below or above) refused with `message`
    // (the kind's own words stay for a text that is no figure of it).
    Kind Range(const orv::money::Figure& min, const orv::money::Figure& max, const QString& message) const;
    Kind At_Most(const orv::money::Figure& max) const;
    // ... and a figure above `max` refused with `message` (the kind's own
    // words stay for a text that is no figure of it).
    Kind At_Most(const orv::money::Figure& max, const QString& message) const;
    Kind At_Least(const orv::money::Figure& min) const;
    // ... and a figure below `min` refused with `message` (the kind's own
    // words stay for a text that is no figure of it).
    Kind At_Least(const orv::money::Figure& min, const QString& message) const;
    // At most `digits` significant digits (leading zeros, and trailing
    // zeros after the point, aside), refused in the kind's words.
    Kind Significant(int digits) const;
    // An empty text is refused with `message` (the kind's own when empty).
    Kind Required(const QString& message = QString()) const;
    // The refusal's words, message box style (vbInformation, 64, unless
    // given) and title (the program's unless given).
    Kind Message(const QString& message, int style = 64, const QString& title = QString()) const;

    Shape shape() const { return shape_; }
    int decimals() const { return decimals_; }
    int significant() const { return significant_; }
    bool required() const { return required_; }
    const QString& message() const { return message_; }
    const QString& requiredMessage() const { return requiredMessage_.isEmpty() ? message_ : requiredMessage_; }
    int style() const { return style_; }
    const QString& title() const { return title_; }
    const std::optional<orv::money::Figure>& min() const { return min_; }
    const std::optional<orv::money::Figure>& max() const { return max_; }
    const QString& aboveMessage() const { return aboveMessage_.isEmpty() ? message_ : aboveMessage_; }
    const QString& belowMessage() const { return belowMessage_.isEmpty() ? message_ : belowMessage_; }

    // How many characters the longest text the kind reads as a value may
    // have: its widest figure with a sign and every grouping comma, a
    // date's longest shape ("30-September-2019"); blanks around it and
    // leading zeros aside. A box or an editor of the kind holds one more,
    // so that a text one figure too wide is refused by the kind, never cut
    // to another figure by the box.
    int Widest_Text() const;

private:
    Kind() = default;
    Shape shape_ = Shape::Number;
    int decimals_ = 0;
    int significant_ = 18;
    std::optional<orv::money::Figure> min_, max_;
    bool required_ = false;
    QString message_;
    QString requiredMessage_;
    QString aboveMessage_;
    QString belowMessage_;
    int style_ = 64;
    QString title_;
};

// What the scanner made of a text.
struct Scanned {
    enum class Outcome { Value, Empty, Refused };
    Outcome outcome = Outcome::Refused;
    orv::money::Figure figure;  // a number or a document number, exactly as typed (scale: the decimals typed)
    QDate date;                 // a date
    // The refusal's words: the kind's message, or its required message for
    // an empty text.
    QString message;
    // What is wrong with a refused figure, in words below the message ("has
    // more than four decimals", "is not a number"); empty otherwise.
    QString why;

    bool Refused() const { return outcome == Outcome::Refused; }
    bool Empty() const { return outcome == Outcome::Empty; }
};

// The one scanner: what `text` is by `kind`.
Scanned Scan(const Kind& kind, const QString& text);

// The values a kind hands over. Each takes a text its kind has read (not
// refused): an empty one gives 0, a null document number or no date.
// Paise: the figure of a kind of at most two decimals in paise.
qint64 Paise_Of(const Scanned& scanned);
qint64 Whole_Of(const Scanned& scanned);

// The figure as a plain decimal text to bind to a NUMERIC column, its
// decimals as typed ("-12.50"), never through a double.
QString Figure_Text(const orv::money::Figure& figure);

// A figure worked out from others (a rate: an amount over shares) for the
// column whose kind is `kind`: empty when the column takes it, else the
// refusal that names it, "The <name> worked out (<figure>) is beyond the
// widest its column holds" (without the figure when the reckoning gave
// none, past 64 bits).
QString Worked_Out_Refusal(const Kind& kind, const QString& name, const std::optional<orv::money::Figure>& worked);

// The one range of dates every date control and typed date takes:
// 1601-01-01 to 9999-12-31.
QDate First_Date();
QDate Last_Date();

// A date (and a time) as the program writes and cells hold it: "05-Apr-2019",
// "5-Apr-19", "05/Apr/2019", "2019-04-05", "2019-04-05 10:30:00",
// "2019-04-05T10:30:00", "05/04/2019" (day first), "Apr-2019" (its first
// day); month names in English, any case. A day its month does not have and
// a date outside First_Date()..Last_Date() are no date. A typed date
// (Kind::Date) takes the same shapes without a time and without "Apr-2019".
bool Parse_Date(const QString& text, QDateTime* value = nullptr);

} // namespace orv::typed
