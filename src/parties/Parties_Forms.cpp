// The parties' forms: suppliers, depositors, other and related parties, the outstanding-bill
// picker and the party outstanding reports. Reachable by their class names, one line a form.
#include "parties/forms/Fpartyos.h"
#include "parties/forms/Mst_Depositors.h"
#include "parties/forms/Mst_Other_Parties.h"
#include "parties/forms/Mst_Related_Party.h"
#include "parties/forms/Mst_Supl.h"
#include "parties/forms/OPB_Depositors_others.h"
#include "parties/forms/OPB_Issuer.h"
#include "parties/forms/OPB_Supl.h"
#include "parties/forms/OPB_Employees.h"
#include "parties/forms/OPB_Clients.h"
#include "parties/forms/Qry_Party.h"
#include "parties/forms/Rep_Deposits_For_TaxAudit.h"
#include "parties/forms/Rep_PartyOS.h"
#include "parties/forms/Rep_PartyOS_Op.h"
#include "parties/forms/Rep_Related_Party_Trx.h"
#include "parties/forms/Rep_SecurityOS.h"
#include "parties/forms/Rep_Sulp_List.h"
#include "parties/forms/Upd_Address.h"
#include "platform/ui/Form.h"

// Registers the party screens with the form registry, one call per class, so that a form can
// afterwards be opened by its class name. The calls take nothing but the type, hold no state here
// and do not depend on one another, so their order carries no meaning in this function. It has to
// run before the first lookup of one of these names. A further form needs two edits that go
// together: its header among the includes, because the template argument must be a declared class,
// and its own line here.
void Register_Parties_Forms() {
    orv::ui::Register_Form_Class<Fpartyos>();
    orv::ui::Register_Form_Class<Mst_Depositors>();
    orv::ui::Register_Form_Class<Mst_Other_Parties>();
    orv::ui::Register_Form_Class<Mst_Related_Party>();
    orv::ui::Register_Form_Class<Mst_Supl>();
    orv::ui::Register_Form_Class<Qry_Party>();
    orv::ui::Register_Form_Class<Rep_Deposits_For_TaxAudit>();
    orv::ui::Register_Form_Class<Rep_PartyOS>();
    orv::ui::Register_Form_Class<Rep_PartyOS_Op>();
    orv::ui::Register_Form_Class<Rep_Related_Party_Trx>();
    orv::ui::Register_Form_Class<Rep_SecurityOS>();
    orv::ui::Register_Form_Class<Rep_Sulp_List>();
    orv::ui::Register_Form_Class<Upd_Address>();
    orv::ui::Register_Form_Class<OPB_Depositors_others>();
    orv::ui::Register_Form_Class<OPB_Issuer>();
    orv::ui::Register_Form_Class<OPB_Supl>();
    orv::ui::Register_Form_Class<OPB_Employees>();
    orv::ui::Register_Form_Class<OPB_Clients>();
}
