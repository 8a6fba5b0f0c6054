/*
 * Starts a company statement: Form_Load centres the form, empties the company box and the
 * statement's own criteria, then sets the defaults and calls the statement's own init_grid.
 */
#include "equity/forms/Company_Statement_Form.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"

#include <QLineEdit>
#include <QRadioButton>

namespace orv::equity {

using namespace orv::ui;

void Company_Statement_Form::Add_Company_Row(Form_Rows& rows) {
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.width = 200, .readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    Tell_Typing_Is_Picked(Txt_Comp, QStringLiteral("Companies are picked with \"...\": tick them in its list, then OK"));
}

void Company_Statement_Form::Form_Load() {
    Center_Form(*this);
    Txt_Comp->clear();
    // The statement's criteria are emptied before set_default_value runs, so what is cleared here
    // cannot wipe the date, the company list or the group choice set next.
    Clear_Criteria();
    set_default_value();
    init_grid();
}

void Company_Statement_Form::set_default_value() {
    DTP_UPTODT->Set_Value(App_Conn().ServerNow().date());
    list_.Init_Company_List();
    list_.Load_Company_List();
    groups_.opt_All->setChecked(true);
}

} // namespace orv::equity
