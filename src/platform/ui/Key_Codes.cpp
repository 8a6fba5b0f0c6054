/*
 * Translates Qt key events into the numeric key codes, shift masks and character codes that forms
 * test, and plays keys and text into a widget the other way round. Letters, digits and function
 * keys are computed from their ranges; the other keys go through one table that serves both
 * directions. The sending functions build a press and a release and deliver them with sendEvent,
 * so the widget has handled them by the time the call returns. Since handling a press may destroy
 * the widget, they watch it through a QPointer.
 */
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include "platform/ui/Key_Codes.h"

#include <QKeyEvent>

namespace orv::ui {

namespace {
struct KeyPair {
    int qt;
    int vk;
};
// Searched from the top in both directions, so the order counts where several keys share a code:
// 13 goes back to Key_Return and 186 to Key_Semicolon because those rows come first. The shifted
// digit signs at the end matter just for the way from Qt, since Qt_Key_Of answers 48 to 57 before
// it looks here.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},       {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},   {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},  {Qt::Key_Equal, 187},    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},    {Qt::Key_Less, 188},    {Qt::Key_Minus, 189},    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},   {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191},    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222}, {Qt::Key_Exclam, 49}, {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},  {Qt::Key_Percent, 53},   {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55}, {Qt::Key_Asterisk, 56}, {Qt::Key_ParenLeft, 57}, {Qt::Key_ParenRight, 48},
};
} // namespace

int Key_Code_Of(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    // Qt's values for letters and digits are their ASCII codes, so they pass unchanged; a keypad 5
    // becomes 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // Must come before the table, which knows these signs from the main keys: a keypad plus is
    // 107, while the table would give 187. Other keypad keys, such as Enter or the arrows, go on
    // to the table.
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    for (const KeyPair& k : kKeys)
        if (k.qt == key) return k.vk;
    return 0;
}

int Shift_State_Of(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

Qt::KeyboardModifiers Modifiers_Of_Shift(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & 1) m |= Qt::ShiftModifier;
    if (shift & 2) m |= Qt::ControlModifier;
    if (shift & 4) m |= Qt::AltModifier;
    return m;
}

Qt::Key Qt_Key_Of(int keyCode) {
    if (keyCode >= 65 && keyCode <= 90) return Qt::Key(keyCode);
    if (keyCode >= 48 && keyCode <= 57) return Qt::Key(keyCode);
    // The keypad origin is lost on the way back: 101 gives Key_5, the same as 53 does.
    if (keyCode >= 96 && keyCode <= 105) return Qt::Key(Qt::Key_0 + (keyCode - 96));
    if (keyCode >= 112 && keyCode <= 135) return Qt::Key(Qt::Key_F1 + (keyCode - 112));
    for (const KeyPair& k : kKeys)
        if (k.vk == keyCode) return Qt::Key(k.qt);
    return Qt::Key_unknown;
}

int Key_Ascii_Of(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return event.modifiers() & Qt::ControlModifier ? 10 : 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    default: break;
    }
    // Checked after the named keys, so that Ctrl+Enter still gives 10 and Escape 27 whatever
    // modifiers are held.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    const QString text = event.text();
    // Some keys carry a control character as their text (Delete may carry 127); those count as
    // typing nothing.
    if (text.isEmpty() || text[0].unicode() < 32 || text[0].unicode() == 127) return 0;
    return text[0].unicode();
}

void Send_Key(QWidget* target, int keyCode, int shift) {
    // Ctrl or Alt (mask 6) leaves a letter without text. Key code 65 types "a" (65 + 32 = 97), or
    // "A" with Shift. A digit gets text just without modifiers, as what Shift+digit types depends
    // on the keyboard layout.
    QString text;
    if (keyCode == 13) text = QStringLiteral("\r");
    else if (keyCode == 27) text = QStringLiteral("\x1b");
    else if (keyCode == 8) text = QStringLiteral("\b");
    else if (keyCode == 9) text = QStringLiteral("\t");
    else if (keyCode == 32) text = QStringLiteral(" ");
    else if (keyCode >= 65 && keyCode <= 90 && !(shift & 6)) text = QChar(shift & 1 ? keyCode : keyCode + 32);
    else if (keyCode >= 48 && keyCode <= 57 && !(shift & 7)) text = QChar(keyCode);
    const int qtKey = Qt_Key_Of(keyCode);
    const Qt::KeyboardModifiers mods = Modifiers_Of_Shift(shift);
    QPointer<QWidget> to(target);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(to, &press);
    // The press may have closed and deleted the widget; the release must not go to a dead pointer.
    if (!to) return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(to, &release);
}

void Send_Char(QWidget* target, QChar ch) {
    const ushort u = ch.unicode();
    // A character outside printable ASCII keeps Key_unknown and is carried by the event's text
    // alone.
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    if (u >= 'a' && u <= 'z') key = Qt::Key_A + (u - 'a');
    else if (u >= 'A' && u <= 'Z') {
        key = Qt::Key_A + (u - 'A');
        mods = Qt::ShiftModifier;
    } else if (u >= 0x20 && u < 0x7F) key = u;  // Qt's keys for printable ASCII are their codes
    QPointer<QWidget> to(target);
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
    QApplication::sendEvent(to, &press);
    if (!to) return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString(ch));
    QApplication::sendEvent(to, &release);
}

void Send_Text(QWidget* target, const QString& text) {
    QPointer<QWidget> to(target);
    // Typing stops as soon as the target is gone, even in the middle of the text.
    for (int i = 0; i < text.size() && to; ++i) {
        const QChar ch = text.at(i);
        if (!ch.isHighSurrogate() || i + 1 >= text.size()) {
            Send_Char(to, ch);
            continue;
        }
        // Takes both halves and steps over the second: with "a", an emoji and "b" (four units),
        // the pair is read at 1 and the loop goes on at 3.
        const QString pair = text.mid(i++, 2);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, pair);
        QApplication::sendEvent(to, &press);
        if (!to) return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, pair);
        QApplication::sendEvent(to, &release);
    }
}

} // namespace orv::ui
