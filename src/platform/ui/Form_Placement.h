#pragma once

class QRect;
class QSize;
class QWidget;

// Where the forms' windows go in the MDI area of the main window.
namespace orv::ui {

class Form;

// Moves a child window of the MDI area so that it lies wholly inside the
// area's visible part (its top left stays in view when it is larger).
void Keep_Inside_Mdi_Area(QWidget* sub);
// Grows the form's window to the size its present contents ask for (a form
// that swaps one frame for a larger one calls it), bounded by the MDI area
// or the screen, and keeps it wholly inside the area. A size the user gave
// it stays when it is larger.
void Fit_Frame(Form& form);
// Where a pick list of that size goes on the screen: just under the field
// that has the focus (the one it fills, or its button; a grid's current
// cell), else above it when the screen ends first; with no field, at
// `left` and `top` (twips from the main window's corner) when given, else
// centred. Always wholly on the screen.
QRect Pick_List_Geometry(const QSize& size, int left, int top);

} // namespace orv::ui
