#pragma once
#include <QDate>
#include <QString>
#include <vector>

// How a date box reads what is typed into it: its display format split into
// parts (day, month, year, and the separators between them), filled part by
// part from the keys typed. A date typed in one go ("01042026", "01/04/2026",
// "1-4-26", "01-Apr-2026") fills day, month and year in turn whatever the
// box's own separators: a part is complete when no further digit could make
// it (two for a day or a month, four for a year, "4" for a day or "2" for a
// month at once, three letters of a month's name), and a separator ends a
// part early. The month takes its number or its name. A typing that ends in
// no date (a day its month does not have, a date outside the range, digits
// typed on past a date typed in one go) is refused whole: the held date
// stays, and Take_Refusal() tells the widget to say so. Kept apart from the
// widget so that the rules are one table of keys and dates.
namespace orv::ui {

class Date_Typing {
public:
    enum class Kind { Literal, Day, Month, Month_Name, Year2, Year4, Other };
    struct Part {
        Kind kind = Kind::Literal;
        QString format;  // the part's own display format ("dd", "MMM", a literal's text)
    };

    explicit Date_Typing(const QString& displayFormat = QStringLiteral("dd-MM-yyyy"));
    void Set_Format(const QString& displayFormat);
    void Set_Range(const QDate& min, const QDate& max);
    QDate Min() const { return min_; }
    QDate Max() const { return max_; }

    // The date the box holds (set from outside, or by a finished typing).
    QDate Date() const { return date_; }
    // Sets it (bounded to the range), ending any typing.
    void Set_Date(const QDate& date);

    // The date as the box shows it now: with the part being typed as typed.
    QString Text() const;
    // Where the part `index` (an editable one) stands in Text().
    int Part_Start(int index) const;
    int Part_Length(int index) const;
    // The editable parts, as indexes into Parts(); the current one (-1: the
    // whole box, as after the focus came or Ctrl+A).
    const std::vector<int>& Editable() const { return editable_; }
    int Current() const { return current_; }
    // The editable part shown at a position of Text() (the nearest one).
    int Part_At(int position) const;
    const std::vector<Part>& Parts() const { return parts_; }

    // Typing. Each returns false when the key was refused (nothing changed,
    // or the whole typing refused: see Take_Refusal).
    bool Type(QChar ch);
    bool Backspace();
    // Moves to the previous or next part (the whole box counts as its first
    // part); the part typed so far is taken first.
    void Move(int direction);
    void Select_Part(int index);  // an index into Editable(), -1 the whole
    // Steps the current part up or down by one (the whole box: the first
    // part), a day or a month round within its month or year, the range
    // bounding it; Finish makes it the date.
    void Step(int by);

    // True while something typed has not been finished.
    bool Typing() const { return typing_; }
    // The date the parts make now (what typing would finish with); the
    // held date when they make none.
    QDate Pending_Date() const;
    // Finishes the typing: the parts become the date (a two-figure year the
    // nearest such year around the held one; in a format without a day the
    // held day goes no further than the month's last). Parts that make no
    // date within the range are refused: the held date stays. True when the
    // date changed.
    bool Finish();
    // Forgets what was typed.
    void Cancel();
    // True once after a typing was refused (the held date kept).
    bool Take_Refusal();
    // What the last refused typing showed as it was refused ("31-Feb-2026"):
    // the box shows the held date again, and its refusal names both.
    const QString& Refused_Text() const { return refusedText_; }

    static bool Is_Separator(QChar ch);

private:
    enum { D, M, Y };
    void Load_Values();
    void Take_Buffer();
    void Advance(bool byItself);
    bool Type_Digit(QChar ch);
    bool Type_Letter(QChar ch);
    int Kind_Slot(Kind k) const;
    QString Part_Text(int partIndex) const;
    QDate Bounded(const QDate& d) const;
    QDate Parts_Date() const;
    void Refuse();
    int Expand_Year(int typed, int figures) const;

    std::vector<Part> parts_;
    std::vector<int> editable_;  // indexes of the editable parts in parts_
    QDate date_;
    QDate min_;
    QDate max_;
    int values_[3] = {1, 1, 2000};  // day, month, year as typed so far
    int figures_[3] = {0, 0, 4};    // the year's typed figures (for two-figure years)
    int current_ = -1;
    QString buffer_;             // what was typed into the current part
    bool advanced_ = false;      // the current part came by itself (a separator now is the one typed after the last)
    bool typing_ = false;
    // A date typed in one go over the whole box: where it started from, and
    // whether its last part is typed (a further digit is no date).
    bool oneGo_ = false;
    bool oneGoDone_ = false;
    QDate oneGoFrom_;
    bool refused_ = false;
    QString refusedText_;
    // After a refusal the keys that follow are refused too, until the box
    // starts afresh (the focus comes back, a part is chosen): the rest of
    // what was typed is no new date.
    bool refusedRun_ = false;
};

} // namespace orv::ui
