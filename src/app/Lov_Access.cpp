/*
 * Sends the list hint, status text and clearing alike through Show_Hint, and returns the picker's
 * last pick by value.
 */
#include "app/Lov_Access.h"

#include "platform/ui/StatusBar.h"

orv::ui::Lov_Picker Get_Lov_Object() { return orv::ui::Lov_Picker::Last_Pick(); }

void Show_List_Hint() { orv::ui::Show_Hint(QStringLiteral("<<List>> F9")); }

void Clear_Status_Hint() { orv::ui::Show_Hint(QString()); }

void Set_Status_Text(const QString& text) { orv::ui::Show_Hint(text); }
