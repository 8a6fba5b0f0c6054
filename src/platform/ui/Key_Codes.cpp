#include "platform/ui/Key_Codes.h"

#include <QKeyEvent>

namespace orv::ui {

namespace {
struct Pair {
    Qt::Key qt;
    int code;
};
constexpr Pair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack}, {Qt::Key_Tab, vbKeyTab},         {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},  {Qt::Key_Enter, vbKeyReturn},    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl}, {Qt::Key_Alt, vbKeyMenu},       {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},    {Qt::Key_PageUp, vbKeyPageUp},   {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},        {Qt::Key_Home, vbKeyHome},       {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},          {Qt::Key_Right, vbKeyRight},     {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},  {Qt::Key_Delete, vbKeyDelete},
};
} // namespace

int Key_Code_Of(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vbKeyF1 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // same codes
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event.modifiers() & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    for (const Pair& p : kKeys)
        if (p.qt == key) return p.code;
    return 0;
}

int Shift_State_Of(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier) s |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) s |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int Key_Ascii_Of(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString t = event.text();
    if (t.size() != 1) return 0;
    const QChar ch = t.at(0);
    if (ch.unicode() < 32 && ch.unicode() != 9) return 0;
    return ch.unicode();
}

Qt::Key Qt_Key_Of(int keyCode) {
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF12) return Qt::Key(Qt::Key_F1 + (keyCode - vbKeyF1));
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return Qt::Key(keyCode);
    if (keyCode >= 96 && keyCode <= 105) return Qt::Key(Qt::Key_0 + (keyCode - 96));
    for (const Pair& p : kKeys)
        if (p.code == keyCode) return p.qt;
    return Qt::Key_unknown;
}

} // namespace orv::ui
