#pragma once
#include <QDateTime>
#include <QString>
#include "platform/ui/Form_Fwd.h"

namespace orv::ui { class Form; class VSFlexGrid; }
namespace orv::db { class Recordset; }

// Small procedures nearly every form uses.

// Puts the form in the middle of the screen (a child window of the main
// window 500 twips higher, as its position counts from the main window's
// client area); its size does not change.
void Center_Form(orv::ui::Form& form);

// Raises the grid's Rows to its fixed rows plus the rows needed plus the
// extra ones; never shrinks it.
void Grow_Grid_Rows(orv::ui::VSFlexGrid& grid, long needed, int extra);

// Copies what a screen grid shows into another (the print grid's inner
// grid) before it is printed or exported: hidden rows and subtotal rows
// left out, check boxes as "Yes" or "No", the column settings with the texts.
void Copy_Grid(orv::ui::VSFlexGrid& source, orv::ui::VSFlexGrid& target, bool merge, int merge_row);

// Empties the text and the Tag of every text box of the form (the form's own
// boxes: the boxes inside a grid or a date box are theirs, not the form's).
void Clear_Text_Boxes(QWidget& form);

// Clears a form for a new entry: text boxes and their Tags empty, option
// buttons on only when their Tag is "D", check boxes ticked only when their
// Tag is 1, labels tagged "C" emptied (with the entry stamps shown on
// Lbl_Enterby and Lbl_EnterDate), then the form's own set_default_value.
void Reset_Form(QWidget& form);

// A date as the grids' date cells show it ("05-Apr-2019"); empty for no date.
QString Date_Cell_Text(const QDate& date);
// A period as the forms show it ("Apr-2019"); empty for no date.
QString Month_Text(const QDate& period);
// The amount a grid cell holds, in paise: 0 for an empty cell or a text
// that is no amount.
qint64 Cell_Paise(const orv::ui::VSFlexGrid& grid, int row, int col);
// The figure a grid cell shows, in paise, for the totals and checks of what
// the program wrote into it (orv::money::Shown_Paise): exact at any width the
// books hold; 0 for an empty cell or a text that is no figure.
qint64 Shown_Cell_Paise(const orv::ui::VSFlexGrid& grid, int row, int col);
// A date cell's text as a value to bind: a null date for an empty cell or a
// text that is no date.
QVariant Date_Cell_Value(const QString& text);

// A date and time as the forms' entry and update stamps show it:
// "05-Dec-2026 14:30"; empty for an invalid value.
QString Stamp_Text(const QDateTime& when);

// True for an empty box or a number (by the box's kind when it has one, else
// a plain number of either sign); otherwise the kind's message ("Enter
// Numeric Value"), the box is emptied and the result is false.
bool Check_Numeric(QLineEdit& box);

// The entry and update stamps a master form shows at its top right: "Entry :"
// user and date, then the update caption, user and date, in four labels
// named Lbl_Enterby, Lbl_EnterDate, Lbl_UpdBy and Lbl_UpdDate.
//
//     stamps_ = new Stamp_Box(*this, *outer);        // first in the form's layout
//     stamps_->Show_New();                           // a new record: this user, now
//     stamps_->Show_Row(rs, "CP_");                  // CP_ENTERED_BY/_DATE, CP_UPDATED_BY/_DATE
//     stamps_->Show_Updated();                       // after an update was saved
class Stamp_Box {
public:
    Stamp_Box(QWidget& form, QBoxLayout& outer, const QString& updateCaption = QStringLiteral("Update :"));

    void Show_New();
    void Show_Row(const orv::db::Recordset& rs, const QString& prefix);
    void Show_Updated();
    void Clear_Update();

    QLabel* Lbl_Enterby;
    QLabel* Lbl_EnterDate;
    QLabel* Lbl_UpdBy;
    QLabel* Lbl_UpdDate;
};

// Gives the control the focus when it can take it; never fails.
void Try_Set_Focus(QWidget* control);
