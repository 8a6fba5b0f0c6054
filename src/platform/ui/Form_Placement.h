#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>

class QRect;
class QSize;

// Where the forms' windows go in the MDI area of the main window.
namespace orv::ui {

class Form;

// Moves a child window of the MDI area so that it lies wholly inside the
// area's visible part (its top left stays in view when it is larger).
void Keep_Inside_Mdi_Area(QWidget* sub);
// Moves a child window of the MDI area to the middle of the visible area
// (`above` pixels higher); when another window already stands just there,
// a title bar's height lower and to the right of it, as long as it stays
// wholly inside. A new form's window goes there when it is first shown.
void Centre_In_Mdi_Area(QWidget* sub, int above = 0);
// Grows the form's window to the size its present contents ask for (a form
// that swaps one frame for a larger one calls it), bounded by the MDI area
// or the screen, and keeps it wholly inside the area. A size the user gave
// it stays when it is larger.
void Fit_Frame(Form& form);
// The same for a window whose contents grew by themselves (a grid's columns
// widened for what a load put in them), unless the user has sized the window
// since the program last did: his size stays. Note_Program_Size records a
// size the program gave a form's window.
void Grow_To_Contents(Form& form);
void Note_Program_Size(QWidget& frame);
// Where a window that opens from a control goes (a pick list, a date box's
// calendar), `size` with its frame: just under the control, from its left
// edge, else above it when the screen ends first below it; when neither side
// holds it whole, on the side with more room, cut to that room but never
// below `leastHeight`. Always wholly inside `screen` (a screen's available
// geometry), the control's side as near as the screen lets it.
QRect Popup_Geometry(const QSize& size, const QRect& control, const QRect& screen, int leastHeight);
// The field a pick button fills (the "..." beside a box): the one named with
// Set_Pick_Field, else the nearest box to the button's left on its row.
void Set_Pick_Field(QWidget* button, QWidget* field);
QWidget* Pick_Field_Of(QWidget* button);
// What the desktop's frame adds around a window that is not shown yet (its
// title bar and edges): as much as around the shown window `like` belongs
// to, else around the main window; none where windows have no frame.
QMargins Expected_Frame(const QWidget* like);
// Where a pick list of that size (without its frame) goes on the screen:
// by Popup_Geometry at the field that has the focus (the box it fills, also
// when the focus is on the box's "..." button; a grid's current cell), its
// frame wholly on the screen the field is on, never shorter than
// `leastHeight` (0: its whole height); with no field, at `left` and `top`
// (twips from the main window's corner) when given, else centred.
QRect Pick_List_Geometry(const QSize& size, int left, int top, int leastHeight = 0);
// Where a dialog opens that its caller did not place: centred over the
// window it belongs to (the main window's visible MDI area), else on the
// screen; always wholly on the screen.
void Place_Dialog(QWidget& dialog);

// Where the focus is: the control that has it, the controls it sits in (up
// to its form's window), and that window (its MDI child window, else its
// own window).
struct Focus_Spot {
    std::vector<QPointer<QWidget>> controls;  // the control first, then the ones it sits in
    QPointer<QWidget> window;
};
Focus_Spot Focus_Spot_Now();
// Gives the focus back to where it was, when it has gone to another window
// of the main window (or nowhere) since: to the control, else to the first
// of the controls around it still shown (a grid whose cell editor went),
// else to the form; its window comes to the front. Nothing happens when the
// window is gone or hidden, or when the focus is in it or in a window of its
// own.
void Give_Focus_Back(const Focus_Spot& spot);

} // namespace orv::ui
