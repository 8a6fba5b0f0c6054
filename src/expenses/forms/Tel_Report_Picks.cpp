/*
 * Shows the supplier pick lists and adds the rows that telephone forms have in common. Both
 * authority pickers make the search pattern from the box's own text, so typing part of a name
 * first narrows the list, and they leave the outcome to Pick_Into. Bill_Status_Options keeps the
 * radio buttons it adds and later turns the checked one into a status letter, so
 * Add_Status_Options must run before Status_Code.
 */
#include "expenses/forms/Tel_Report_Picks.h"

#include "app/Mod_Common_Db.h"
#include "app/kit/Lov_Access.h"
#include "platform/ui/Form_Kit.h"

#include <QLineEdit>
#include <QRadioButton>

void Pick_Tel_Authority(QLineEdit* box) {
    Pick_Into(box,
              QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST "
                             "WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE"),
              {Like_Contains(box->text().toUpper())}, QStringLiteral("Select Authority"));
}

void Pick_Tel_Charge_Authority(QLineEdit* box) {
    // DISTINCT is needed because a supplier with several charge rows would otherwise be listed
    // once per row.
    Pick_Into(box,
              QStringLiteral("SELECT DISTINCT c.TA_AUTHORITY AS Code, s.SM_NAME AS Name FROM ZB_TEL_CHARGES c "
                             "JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = c.TA_AUTHORITY "
                             "WHERE UPPER(s.SM_NAME) LIKE ? ESCAPE '!' ORDER BY c.TA_AUTHORITY"),
              {Like_Contains(box->text().toUpper())}, QStringLiteral("Select Authority"));
}

std::pair<orv::ui::Pick_Row, orv::ui::Pick_Row> Add_Company_Authority_Rows(orv::ui::Form_Rows& rows) {
    const orv::ui::Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    const orv::ui::Pick_Row authority = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"), {.max = 60});
    return {company, authority};
}

void Bill_Status_Options::Add_Status_Options(orv::ui::Form_Rows& rows) {
    const auto status = rows.Options(QString(), {{"Opt_Hold", "Hold"}, {"Opt_Confirm", "Confirm"},
                                                 {"Opt_Cancel", "Cancelled"}, {"Opt_All", "All"}});
    Opt_Hold = status[0];
    Opt_Confirm = status[1];
    Opt_Cancel = status[2];
    Opt_All = status[3];
}

// With no button checked the code is empty as well, the same as for All.
QString Bill_Status_Options::Status_Code() const {
    return Opt_Hold->isChecked()      ? QStringLiteral("H")
           : Opt_Confirm->isChecked() ? QStringLiteral("F")
           : Opt_Cancel->isChecked()  ? QStringLiteral("C")
                                      : QString();
}
