#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// The cell editors of VSFlexGrid. They are plain widgets: the grid watches
// their keys with an event filter and decides what Enter, Escape, Tab and the
// arrows do, so that the order of the grid's events stays in one place. A key
// an editor has no use for ends there: it is not passed on to the grid,
// which has already reported it as the editor's.
namespace orv::ui {

// Text cells: one line as a rule, a line break with Ctrl+Enter.
class Grid_Text_Editor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Grid_Text_Editor(QWidget* parent);
    void Set_Max_Length(int length) { maxLength_ = length; }
    QString Text() const { return toPlainText(); }
    void Set_Text(const QString& text);
    int Line_Count() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void enforceMaxLength();
    int maxLength_ = 0;
    bool trimming_ = false;
};

// Cells with an edit mask.
// A character typed goes into the next place of the mask, over its
// separators, and only when it fits that place (a digit into a digit's
// place); one that does not fit is refused there, as a masked text box
// refuses it, rather than landing in a later field.
// A date's mask (day, month, year: "00/LLL/0000", "00-00-0000"; a month's,
// "LLL-0000") takes a date
// typed as the date boxes take it: the month's letters take its number too
// ("12" becomes "Dec"), and a separator typed after one figure of the day or
// the month ends it ("1/" is "01/").
class Grid_Mask_Editor : public QLineEdit {
    Q_OBJECT
public:
    explicit Grid_Mask_Editor(QWidget* parent);
    // The column's mask in the forms' notation ("00/LLL/0000").
    void Set_Mask(const QString& mask);
    // Types one character as a key press does; false when it was refused.
    bool Type_Char(QChar ch);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Put(int pos, const QString& text);
    bool Type_Date_Char(QChar ch, int pos);

    QString places_;     // per shown place: its mask character, or a blank for a separator
    bool dateMask_ = false;
    int monthAt_ = -1;   // where a month's three letters stand, or -1
};

// Cells with a list. `Chosen` is emitted when the user picks an item from
// the open list (not when the arrows step through the items).
class Grid_Combo_Editor : public QComboBox {
    Q_OBJECT
public:
    explicit Grid_Combo_Editor(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    bool Popup_Open() const { return popupOpen_; }
    // A key went to the closed list: an activation now is not a pick.
    void Key_Pressed() {
        if (!popupOpen_) choosing_ = false;
    }

signals:
    void Chosen(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool popupOpen_ = false;
    bool choosing_ = false;
};

} // namespace orv::ui
