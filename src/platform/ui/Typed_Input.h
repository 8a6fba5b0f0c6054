#pragma once
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Kind.h"

#include <QDate>
#include <QtGlobal>

class QLineEdit;
class QWidget;

// What a user types into a box or a grid cell is read by the kind of the box
// or the column that holds it (orv::typed::Kind), never by the form.
//
//     Set_Kind(Txt_Rate, Kind::Percentage());          // a box of the form's own
//     Txt_Amount = rows.Money("Txt_Amount", "Amount");   // the kit's rows: an amount
//     Txt_Qty = rows.Typed("Txt_Qty", "Quantity", Kind::Quantity(3));
//     VSF->SetColKind(col::Amount, Kind::Amount());      // a grid column
//
// The box refuses on leave a text its kind refuses (On_Validate: the kind's
// message through Guard, the focus stays, the text selected so the next keys
// replace it); the grid refuses an edit of the column the same way, before
// the form's ValidateEdit runs, the editor staying in the cell. An empty text
// passes on leave (a Required kind is refused when read). The form then
// reads the typed value:
//
//     const qint64 paise = Typed_Paise(Txt_Amount);     // or Typed_Paise(*VSF, row, col::Amount)
//     const Figure rate = Typed_Figure(Txt_Rate);
//
// A reader throws orv::db::Refusal with the kind's message, focused on the
// box (on the grid for a cell), when the text is one its kind refuses, so a
// save started any way (a key, code) never stores a refused text. A box or a
// column without a kind, or a reader that does not fit the kind (Typed_Paise
// of a kind of three decimals, Typed_Date of a number), is the program's
// fault: std::logic_error.
namespace orv::ui {

class VSFlexGrid;

// Gives the box its kind (again: the new kind replaces the old one). The box
// then holds at least Typed_Room(kind) characters, whatever length the form
// gave it before or gives it after: a text one figure wider than the kind
// takes is refused by the kind with its message, never cut by the box to a
// figure the kind takes ("10000000000" to document 1,000,000,000).
void Set_Kind(QLineEdit* box, const orv::typed::Kind& kind);
// The characters a box or a cell editor of the kind holds at least: one
// more than the kind's widest text (Kind::Widest_Text).
int Typed_Room(const orv::typed::Kind& kind);
// The box's kind; nullptr when it has none.
const orv::typed::Kind* Kind_Of_Box(const QLineEdit* box);

// The typed value of a box, by its kind. An empty box gives 0, a null
// document number or no date (a Required kind refuses it).
qint64 Typed_Paise(const QLineEdit* box);                 // an amount, or a figure of at most two decimals
orv::money::Figure Typed_Figure(const QLineEdit* box);     // any number, exactly as typed
qint64 Typed_Whole(const QLineEdit* box);                 // a whole number (a kind of no decimals)
orv::doc::Doc_No Typed_Doc_No(const QLineEdit* box);       // Kind::Doc_No
QDate Typed_Date(const QLineEdit* box);                   // Kind::Date
// True when the box holds nothing but blanks (a field that writes NULL).
bool Typed_Empty(const QLineEdit* box);
// True when the box's text is one its kind refuses: a box that shows its
// value again on its own (a focus-in that writes "0.00") leaves such a text
// as typed, never rewrites it into a figure.
bool Typed_Refused(const QLineEdit* box);

// Text the program itself wrote into a box a user cannot type into (one
// read-only, disabled or hidden): a total, a picked code, a hidden id, read
// by the readers of platform/db/Shown_Text.h. A box a user can type into
// (enabled, writable and not hidden) is read by its kind, with the typed
// readers above: a Shown_* read of it is the program's fault,
// std::logic_error, since it would take a typed "5,00" as 500.00.
qint64 Shown_Paise(const QLineEdit* box);
orv::money::Figure Shown_Figure(const QLineEdit* box);
qint64 Shown_Whole(const QLineEdit* box);
QDate Shown_Date(const QLineEdit* box);

// After a refusal: the editor's whole text is selected, so that the next
// keys replace it, and the next mouse press on it selects it whole again
// rather than putting the cursor among the refused characters; that lasts
// until a key is typed in it or the focus leaves it. For a text box, a
// grid's cell editor, an editable list's text. The boxes' Validate step and
// the grid do it after every refusal of theirs.
void Hold_Refused_Text(QWidget* editor);

// The same for a cell of a column that has a kind (VSFlexGrid::SetColKind):
// its text as committed (a masked cell's places left empty taken out).
qint64 Typed_Paise(const VSFlexGrid& grid, int row, int col);
orv::money::Figure Typed_Figure(const VSFlexGrid& grid, int row, int col);
qint64 Typed_Whole(const VSFlexGrid& grid, int row, int col);
orv::doc::Doc_No Typed_Doc_No(const VSFlexGrid& grid, int row, int col);
QDate Typed_Date(const VSFlexGrid& grid, int row, int col);
bool Typed_Empty(const VSFlexGrid& grid, int row, int col);
// The text being edited in a cell of the column `col` before it is
// committed, by the column's kind: what a form's ValidateEdit reads, after
// the kind has taken the text (a masked cell's places left empty taken out),
// to check the value against the row (a balance, an amount due, the row's
// other date). Without `col`, the column being edited.
qint64 Typed_Edit_Paise(const VSFlexGrid& grid, int col);
orv::money::Figure Typed_Edit_Figure(const VSFlexGrid& grid, int col);
qint64 Typed_Edit_Whole(const VSFlexGrid& grid, int col);
orv::doc::Doc_No Typed_Edit_Doc_No(const VSFlexGrid& grid, int col);
QDate Typed_Edit_Date(const VSFlexGrid& grid, int col);
qint64 Typed_Edit_Paise(const VSFlexGrid& grid);
QDate Typed_Edit_Date(const VSFlexGrid& grid);

} // namespace orv::ui
