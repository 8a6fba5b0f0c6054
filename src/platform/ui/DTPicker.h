#pragma once
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QCheckBox;
class QFrame;
class QToolButton;

// The date box of the forms: a date edit with a drop-down calendar, shown in
// a custom format ("dd-MMM-yyyy", "MMM-yyyy" for a month, "dd/MM/yyyy")
// with English month names whatever the locale, and, when CheckBox is on, a
// tick box whose cleared state holds no date (the last date stays on
// display, greyed). F4 or Alt+Down opens the calendar; choosing a day in it
// (or closing it) raises CloseUp.
//
// Typing: the focus coming (by key or click) selects the whole date, and a
// date typed then in one go takes its place ("01042026", "01/04/2026",
// "1-4-26", "01-Apr-2026" alike, whatever the box's separators; the rules
// are Date_Typing's). Left and Right, a click or a separator select a part,
// and typing then changes that part only; Up and Down step it. Change comes
// when a typed date is complete (its last part typed), on Enter and Tab and
// when the box is left; Escape forgets an unfinished typing. A typing that
// makes no date (the 31st of June, a year outside 1601..9999, digits typed
// on past the date) is refused at those same moments with "Enter Valid
// Date": the box keeps the date it held, the key that finished the typing
// goes no further, and leaving the box is refused (the focus stays).
namespace orv::ui {

class Date_Line;

class DTPicker : public QWidget {
    Q_OBJECT
public:
    enum Format_Kind { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };

    explicit DTPicker(QWidget* parent = nullptr);
    ~DTPicker() override;

    // The date, or an invalid date when the box holds none.
    QDate Value() const;
    // Sets the date and ticks the check box; an invalid date clears the
    // check box (when there is one) and keeps the shown date.
    void Set_Value(const QDate& date);
    bool Has_Value() const { return Value().isValid(); }
    // The date on display, also when the box holds no date.
    QDate Shown_Date() const;
    // The date as displayed; "" when the box holds no date.
    QString Text() const;

    void Set_Custom_Format(const QString& format);  // also sets Format to dtpCustom
    QString Custom_Format() const { return customFormat_; }
    void Set_Format(Format_Kind kind);
    Format_Kind Format() const { return format_; }
    // The display format in force (the custom one, or the kind's own).
    QString Display_Format() const;

    void Set_Check_Box(bool on);
    bool Check_Box() const { return checkBoxOn_; }

    void Set_Min_Date(const QDate& d);
    void Set_Max_Date(const QDate& d);

    // Opens the calendar, as F4 does.
    void Drop_Down();
    bool Is_Dropped_Down() const;
    // As the user choosing a day in the open calendar (opens it first when
    // needed): the box takes the day, the calendar closes, Change and
    // CloseUp follow.
    void Choose_From_Calendar(const QDate& date);
    // Closes the calendar without choosing (Escape).
    void Close_Calendar();

    // The box the date is typed into.
    QLineEdit* Editor() const;
    QCheckBox* Tick_Box() const { return check_; }
    QCalendarWidget* Calendar() const { return calendar_; }

    // The system's short date form.
    static QString Short_Date_Format() { return QStringLiteral("dd-MM-yyyy"); }

signals:
    void Change();
    void DropDown();
    void CloseUp();
    // keyCode set to 0 swallows the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Apply_Format();
    void Popup_Closed();
    void Emit_Change();

    QCheckBox* check_ = nullptr;
    Date_Line* edit_ = nullptr;
    QToolButton* dropButton_ = nullptr;
    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QString customFormat_;
    Format_Kind format_ = dtpShortDate;
    bool checkBoxOn_ = false;
    bool quiet_ = false;  // no Change while the box sets itself up
};

} // namespace orv::ui
