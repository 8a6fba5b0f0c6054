#pragma once
#include <functional>

class QWidget;

// The Validate step of a control: a check that runs when the focus leaves
// the control for another control of the program, and that may refuse to
// let it go.
//
//     On_Validate(txt_pl_gl, this, [this](bool& cancel) { ...; cancel = !ok; });
//
// The step does not run when a message box or another modal window opened
// after the control took the focus takes it (Modal_Depth() above what it was
// then), nor when the whole window loses it to another program; inside a
// modal dialog its own controls are validated as usual. It runs inside Guard. A handler that sets cancel keeps
// the focus in the control: the focus is put back, and a mouse press that
// was taking the focus elsewhere is dropped, so the click on a Save button
// that moved the focus does not happen. A button's access key or shortcut
// (Alt+S) moves the focus to the button first, as the mouse does, and is
// dropped the same way; so are the keys (Space, Enter) typed on the control
// taking the focus before it goes back.
namespace orv::ui {

void On_Validate(QWidget* control, const std::function<void(bool& cancel)>& handler);
// A control's handlers run in the order they were given and stop at the first
// that sets cancel (a handler that throws sets it first, if it refuses the
// leave). After a refusal the control's text is held selected
// (Hold_Refused_Text, platform/ui/Typed_Input.h). This one runs before every
// other of the control's: the check of its kind (Set_Kind).
void On_Validate_First(QWidget* control, const std::function<void(bool& cancel)>& handler);

// Drops what presses `taker` (its mouse presses and releases, the keys typed
// on it, its access key; a click on the viewport of a grid or list it is or
// sits in) until the event being handled is done: a control that refuses to
// let the focus go to it (a box's Validate, a grid's refused edit) keeps the
// click that was moving the focus from happening.
void Hold_Back_Press(QWidget* taker);

// Puts the focus back on the control once the event being handled is done
// (a handler cannot move the focus while the focus is changing).
void Return_Focus(QWidget* control);

} // namespace orv::ui
