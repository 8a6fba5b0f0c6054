// The forms of periods/, reachable by their class names (one line a form).
#include "ledger/forms/Calendar.h"
#include "ledger/forms/Ent_GL_Bal.h"
#include "ledger/forms/OpCl_Periods.h"
#include "ledger/forms/OpCl_TrxEntry.h"
#include "ledger/forms/OpCl_Years.h"
#include "ledger/forms/Rep_Calender.h"
#include "platform/ui/Form.h"

// Every form in this list is also registered by Register_Ledger_Forms, so a class renamed or
// removed here must be changed there too.
void Register_Periods_Forms() {
    orv::ui::Register_Form_Class<Calendar>();
    orv::ui::Register_Form_Class<OpCl_OpYear>();
    orv::ui::Register_Form_Class<OpCl_ClYear>();
    orv::ui::Register_Form_Class<OpCl_ClAstYear>();
    orv::ui::Register_Form_Class<OpCl_CLYear_Provisional>();
    orv::ui::Register_Form_Class<OpCl_OpPeriod>();
    orv::ui::Register_Form_Class<OpCl_ClPeriod>();
    orv::ui::Register_Form_Class<OpCl_TrxEntry>();
    // Like the year and period forms above and Ent_GL_Team_Loc below, this class has no header of
    // its own name among the includes.
    orv::ui::Register_Form_Class<Post_Glbalances>();
    orv::ui::Register_Form_Class<Rep_Calender>();
    orv::ui::Register_Form_Class<Ent_GL_Bal>();
    orv::ui::Register_Form_Class<Ent_GL_Team_Loc>();
}
