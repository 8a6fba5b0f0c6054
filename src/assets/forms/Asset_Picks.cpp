/*
 * Supplies the tax year picker and the company and year rows, returning the controls so that the
 * calling form can attach its own click handlers.
 */
#include "assets/forms/Asset_Picks.h"

#include "app/App_Conn.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Lov_Picker.h"

// DISTINCT folds the calendar rows of several companies into one line a year.
QString Pick_Open_Tax_Year() {
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DISTINCT GC_YEAR AS Year FROM ZB_FIN_CALENDER WHERE GC_TAX_STATUS = 'O' ORDER BY GC_YEAR"),
                  App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    return lov.Get_Column_1();
}

Tax_Year_Rows Add_Tax_Year_Rows(orv::ui::Form_Rows& rows) {
    const orv::ui::Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    const orv::ui::Pick_Row year =
        rows.Pick("txtYear", "cmdYear", QStringLiteral("Year "), {.max = 4, .width = 60, .readOnly = true});
    return {company.box, company.button, year.box, year.button};
}
