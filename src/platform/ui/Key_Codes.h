#pragma once
#include <Qt>

class QKeyEvent;
class QWidget;
class QChar;

// The forms test keys by the codes the window system gave them (F9 is 120,
// Delete 46, Enter 13) and modifier states as a bit mask (1 Shift, 2 Ctrl,
// 4 Alt). Our controls translate Qt's key events into these codes before
// they raise their KeyDown and KeyPress events.
namespace orv::ui {

enum Key_Code : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
};

enum Shift_Mask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The button a MouseDown or MouseUp event names.
enum Mouse_Button : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The key code of a key event (letters as upper-case A..Z, 65..90; digits
// 48..57, also from the keypad's digit keys 96..105); 0 for a key that has none.
int Key_Code_Of(const QKeyEvent& event);
// The Shift/Ctrl/Alt mask of the modifiers.
int Shift_State_Of(Qt::KeyboardModifiers modifiers);
// The character code a KeyPress event carries: the typed character, 13 for
// Enter, 10 for Ctrl+Enter, 27 for Escape, 8 for Backspace, 9 for Tab; 0
// when the key types nothing (Ctrl and Alt keys type nothing).
int Key_Ascii_Of(const QKeyEvent& event);
// Back from a key code to Qt's key (Qt::Key_unknown when there is none), and
// from a shift mask to Qt's modifiers.
Qt::Key Qt_Key_Of(int keyCode);
Qt::KeyboardModifiers Modifiers_Of_Shift(int shift);

// Sends a key press and release to a widget as the keyboard would: the key
// for a key code, with the shift mask's modifiers and the character it
// types (Enter, Escape, Backspace, Tab, space, letters and digits).
void Send_Key(QWidget* target, int keyCode, int shift = 0);
// Sends one typed character (any character; ASCII ones with their key).
void Send_Char(QWidget* target, QChar ch);
// Types text character by character; a character outside the basic plane
// (an emoji) comes as one key press holding both halves of its pair.
void Send_Text(QWidget* target, const QString& text);

} // namespace orv::ui
