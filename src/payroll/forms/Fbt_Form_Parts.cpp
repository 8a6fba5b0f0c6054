/*
 * Builds the company and year pick rows and runs their two lists. The year list takes the company
 * id from the tag of Txt_Company, so a company has to be picked before a year.
 */
#include "payroll/forms/Fbt_Form_Parts.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "payroll/core/Fbt.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Lov_Picker.h"

#include <QLineEdit>
#include <QPushButton>

void Fbt_Form_Parts::Add_Company_Year(orv::ui::Form_Rows& rows) {
    const orv::ui::Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    const orv::ui::Pick_Row year =
        rows.Pick("txtYear", "cmdYear", QStringLiteral("Year"), {.max = 4, .width = 70, .readOnly = true});
    txtYear = year.box;
    cmdYear = year.button;
}

void Fbt_Form_Parts::Pick_Fbt_Company() {
    Pick_Into(Txt_Company, orv::payroll::Company_List_Sql(), {}, QStringLiteral("Select Company"));
    txtYear->clear();
}

// The local picker only opens the list; the result is read back through Get_Lov_Object. Nothing is
// written to txtYear here, so the caller has to fill it from the returned pick.
orv::ui::Lov_Picker Fbt_Form_Parts::Pick_Fbt_Year() const {
    if (Txt_Company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    orv::ui::Lov_Picker lov;
    lov.Show_List(orv::payroll::Fin_Year_List_Sql(), {orv::ui::Tag(Txt_Company).toInt()}, App_Conn(), 3,
                  QStringLiteral("Select Year"), 500, 500);
    return Get_Lov_Object();
}
