#include "app/kit/Lov_Access.h"

#include "app/App_Conn.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StatusBar.h"

#include <QLineEdit>

#include <algorithm>

orv::ui::Lov_Picker Get_Lov_Object() { return orv::ui::Lov_Picker::Last_Pick(); }

void Show_List_Hint() { orv::ui::Show_Hint(QStringLiteral("<<List>> F9")); }

void Clear_Status_Hint() { orv::ui::Show_Hint(QString()); }

void Set_Status_Text(const QString& text) { orv::ui::Show_Hint(text); }

orv::ui::Lov_Picker Pick_Into(QLineEdit* box, const QString& sql, const QVariantList& values, const QString& title,
                              int codeColumn, int textColumn, int shownColumns) {
    {
        orv::ui::Lov_Picker lov;
        lov.Show_List(sql, values, App_Conn(), shownColumns > 0 ? shownColumns : std::max(codeColumn, textColumn),
                      title, 500, 500);
    }
    const orv::ui::Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        box->clear();
        orv::ui::Set_Tag(box, QString());
        return pick;
    }
    box->setText(pick.Get_Column(textColumn));
    orv::ui::Set_Tag(box, pick.Get_Column(codeColumn));
    return pick;
}
