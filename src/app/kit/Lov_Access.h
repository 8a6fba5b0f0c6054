#pragma once
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <QVariantList>

#include <functional>

// The program's side of the pick list and the status-bar hints.
//
// Every pick follows one order: the form shows the list with Show_List of a
// Lov_Picker, then reads the choice with Get_Lov_Object; an empty
// Get_Column_1 means nothing was chosen and the form clears the field (its
// Tag and its Text). Otherwise Get_Column_1 is the code (into the Tag) and
// Get_Column_2 the description (into the Text).
//
//     orv::ui::Lov_Picker lov;
//     lov.Show_List(sql, values, conn, 2, "Select Company", 500, 500);
//     const auto pick = Get_Lov_Object();
//     if (pick.Get_Column_1().isEmpty()) { Txt_Company->clear(); Set_Tag(Txt_Company, ""); }
//     else { Set_Tag(Txt_Company, pick.Get_Column_1()); Txt_Company->setText(pick.Get_Column_2()); }

// The whole order in one call: shows the list (bound values, the shown
// columns: `shownColumns`, or as many as reach the code and the text
// columns), then puts the chosen row's textColumn into the box's text and
// its codeColumn into the box's Tag, or empties both when nothing was
// chosen. Returns the choice, for a form that wants its other columns.
//
//     if (Pick_Into(Txt_Company, sql, {}, "Select Company").Chosen()) Load_Company();
orv::ui::Lov_Picker Pick_Into(QLineEdit* box, const QString& sql, const QVariantList& values, const QString& title,
                              int codeColumn = 1, int textColumn = 2, int shownColumns = 0);

// A criterion box as a LIKE pattern, bound to "... LIKE ? ESCAPE '!'": the
// text a pick put into the box (Pick_Into) matches only itself, its '%' and
// '_' included; text the user typed there instead is his pattern
// (Like_Typed_Or_All); an empty box matches any value.
QString Box_Like_Pattern(const QLineEdit* box);

// The outcome of the latest Show_List: a fresh picker holding the chosen
// row, or nothing chosen (also before the first list of the run).
orv::ui::Lov_Picker Get_Lov_Object();

// Writes "<<List>> F9" into the first panel of the main window's status
// bar; forms call it when a field that offers a pick list gets the focus.
void Show_List_Hint();
// Empties that panel; forms call it when such a field loses the focus.
void Clear_Status_Hint();
// Writes any hint ("<<Copy>> F4", "Enter date in dd-Mon-yyyy format") there.
void Set_Status_Text(const QString& text);

// A box that offers a pick list on F9: the list hint in the status bar while
// it has the focus, and F9 runs `pick` (inside Guard) instead of reaching
// the box.
void On_Pick_Key(QWidget* box, std::function<void()> pick);
// A read-only box a pick fills: a key typed into it (Return among them) is
// told in the status bar, `words` saying how the box is filled, never left
// without a word.
void Tell_Typing_Is_Picked(QLineEdit* box, const QString& words);
