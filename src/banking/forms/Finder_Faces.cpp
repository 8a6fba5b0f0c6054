/*
 * Switches a finder between its criteria and its results, and gives the finders common date
 * defaults and picks that write a name and its code into two boxes.
 */
#include "banking/forms/Finder_Faces.h"

#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QLineEdit>

namespace orv::banking {

void Finder_Faces::Show(orv::ui::Form& form, bool results) const {
    find->setVisible(!results);
    findButtons->setVisible(!results);
    grid->setVisible(results);
    show->setVisible(results);
    form.resize(results ? resultWidth : searchWidth, form.height());
    Center_Form(form);
}

void Reset_Finder_Dates(orv::ui::DTPicker& from, orv::ui::DTPicker& to) {
    const QDate today = orv::session::Business_Day();
    from.Set_Value(Get_Year_Start(today));
    // The null date unticks the box after the real date has been set; in the reverse order the box
    // would end up ticked and bound the search.
    from.Set_Value(QDate());
    to.Set_Value(today);
    to.Set_Value(QDate());
}

void Pick_Finder_Company(QLineEdit& codeBox, QLineEdit& nameBox) {
    Pick_Company(&nameBox);
    // The pick leaves the id in the name box's tag, from where it is copied into view.
    codeBox.setText(orv::ui::Tag(&nameBox));
}

void Pick_Finder_User(QLineEdit& shortNameBox, QLineEdit& nameBox) {
    Pick_Into(&nameBox,
              QStringLiteral("SELECT COALESCE(US_USER_SHORTNAME, US_USERID) AS ShortName, US_NAME AS Name "
                             "FROM APPL_USERS ORDER BY 1"),
              {}, QStringLiteral("Select Enter By"));
    shortNameBox.setText(orv::ui::Tag(&nameBox));
}

} // namespace orv::banking
