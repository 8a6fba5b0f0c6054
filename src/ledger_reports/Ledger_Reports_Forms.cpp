/*
 * Registers the Qry_TB form class with the form registry.
 */
#include "ledger_reports/Qry_TB.h"

#include "platform/ui/Form.h"

void Register_Ledger_Reports_Forms() {
    orv::ui::Register_Form_Class<Qry_TB>();
}
