#include "platform/ui/Grid_Editor.h"

#include "platform/ui/Grid_Format.h"

#include <QAbstractItemView>
#include <QKeyEvent>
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
    const QString text = toPlainText();
    if (text.size() <= maxLength_) return;
    trimming_ = true;
    const int pos = qMin(textCursor().position(), maxLength_);
    setPlainText(text.left(maxLength_));
    QTextCursor c = textCursor();
    c.setPosition(pos);
    setTextCursor(c);
    trimming_ = false;
}

Grid_Mask_Editor::Grid_Mask_Editor(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

void Grid_Mask_Editor::Set_Mask(const QString& mask) {
    setInputMask(grid::Qt_Input_Mask(mask));
    places_ = grid::Mask_Places(mask);
}

bool Grid_Mask_Editor::Type_Char(QChar ch) {
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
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
