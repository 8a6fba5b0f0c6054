#include "platform/ui/Grid_Editor.h"

#include "platform/db/Column_Rules.h"
#include "platform/ui/Grid_Format.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextBlock>

namespace orv::ui {

Grid_Text_Editor::Grid_Text_Editor(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, &Grid_Text_Editor::enforceMaxLength);
}

void Grid_Text_Editor::Set_Text(const QString& text) {
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

void Grid_Text_Editor::keyPressEvent(QKeyEvent* e) {
    QPlainTextEdit::keyPressEvent(e);
    e->accept();
}

int Grid_Text_Editor::Line_Count() const { return document()->blockCount(); }

void Grid_Text_Editor::enforceMaxLength() {
    if (maxLength_ <= 0 || trimming_) return;
    // In characters, as the column counts them: a character of two UTF-16
    // units is one, and never cut in half.
    const QString text = toPlainText();
    if (orv::db::Text_Width(text) <= maxLength_) return;
    trimming_ = true;
    const QString kept = orv::db::Text_Head(text, maxLength_);
    const int pos = qMin(textCursor().position(), static_cast<int>(kept.size()));
    setPlainText(kept);
    QTextCursor c = textCursor();
    c.setPosition(pos);
    setTextCursor(c);
    trimming_ = false;
}

Grid_Mask_Editor::Grid_Mask_Editor(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

void Grid_Mask_Editor::Set_Mask(const QString& mask) {
    places_ = grid::Mask_Places(mask);
    // A date, or a month ("LLL-0000").
    static const QRegularExpression date(QStringLiteral("^(00 )?(LLL|00) (0000|9999)$"));
    dateMask_ = date.match(places_).hasMatch();
    monthAt_ = dateMask_ ? static_cast<int>(places_.indexOf(QLatin1String("LLL"))) : -1;
    // The month's places hold a figure for as long as its number is typed.
    QString shown = mask;
    if (monthAt_ >= 0) {
        const int at = static_cast<int>(shown.indexOf(QLatin1String("LLL")));
        if (at >= 0) shown.replace(at, 3, QStringLiteral("AAA"));
    }
    setInputMask(grid::Qt_Input_Mask(shown));
}

void Grid_Mask_Editor::Put(int pos, const QString& text) {
    setCursorPosition(pos);
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QLineEdit::keyPressEvent(&press);
    }
}

// The date's own typing; false when the character is left to the mask.
bool Grid_Mask_Editor::Type_Date_Char(QChar ch, int pos) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString t = displayText();
    auto blank = [&](int i) { return i < t.size() && t.at(i) == QLatin1Char('_'); };
    auto month = [&](int m) {
        Put(monthAt_, QString::fromLatin1(kMonths[m - 1]));
        setCursorPosition(monthAt_ + 4);
        return true;
    };
    int at = pos;  // the place the character would go to
    if (ch.isLetterOrNumber())
        while (at < places_.size() && places_.at(at) == QLatin1Char(' ')) ++at;
    // One figure of the month typed: the next key ends it.
    const bool oneFigure = monthAt_ >= 0 && t.size() > monthAt_ + 2 && t.at(monthAt_).isDigit() && blank(monthAt_ + 1);
    if (oneFigure && at == monthAt_ + 1) {
        const int first = t.at(monthAt_).digitValue();
        if (ch.isDigit()) {
            const int m = first * 10 + ch.digitValue();
            return m >= 1 && m <= 12 ? month(m) : true;  // no such month: refused
        }
        if (first == 1) month(1);
        return true;
    }
    if (monthAt_ >= 0 && at >= monthAt_ && at < monthAt_ + 3 && ch.isDigit()) {
        if (at != monthAt_) return true;  // a figure in the middle of a month's name: refused
        const int d = ch.digitValue();
        if (d >= 2) return month(d);
        // 0 or 1: a second figure may follow.
        Put(monthAt_, QString(ch));
        setSelection(monthAt_ + 1, 2);
        del();
        setCursorPosition(monthAt_ + 1);
        return true;
    }
    if (!ch.isLetterOrNumber()) {
        // A separator after one figure of the day or the month ends it.
        const int start = pos <= 2 ? 0 : pos <= 5 ? 3 : -1;
        if (start >= 0 && pos == start + 1 && t.size() > start + 1 && t.at(start).isDigit() && blank(start + 1) &&
            places_.at(start) == QLatin1Char('0')) {
            Put(start, QStringLiteral("0") + t.at(start));
            setCursorPosition(start + 3);
        }
        return true;  // else a separator the mask writes itself: nothing to type
    }
    return false;
}

bool Grid_Mask_Editor::Type_Char(QChar ch) {
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    if (dateMask_ && Type_Date_Char(ch, pos)) return true;
    while (pos < places_.size() && places_.at(pos) == QLatin1Char(' ')) ++pos;
    if (pos >= places_.size() || !grid::Mask_Place_Takes(places_.at(pos), ch)) return false;
    if (!hasSelectedText()) setCursorPosition(pos);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QLineEdit::keyPressEvent(&press);
    return true;
}

void Grid_Mask_Editor::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    const bool typed = text.size() == 1 && text.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && !places_.isEmpty()) Type_Char(text.at(0));
    else QLineEdit::keyPressEvent(e);
    e->accept();
}

void Grid_Combo_Editor::keyPressEvent(QKeyEvent* e) {
    QComboBox::keyPressEvent(e);
    e->accept();
}

Grid_Combo_Editor::Grid_Combo_Editor(QWidget* parent) : QComboBox(parent) {
    setFrame(false);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // The list closes before it reports the item; a pick is an
        // activation that follows an open list.
        if (!choosing_) return;
        choosing_ = false;
        emit Chosen(index);
    });
}

void Grid_Combo_Editor::showPopup() {
    popupOpen_ = true;
    choosing_ = true;
    QComboBox::showPopup();
}

void Grid_Combo_Editor::hidePopup() {
    QComboBox::hidePopup();
    popupOpen_ = false;
    // An activation, if the list was closed by a pick, comes right after;
    // anything else clears the flag on the next key (see the grid's filter).
}

} // namespace orv::ui
