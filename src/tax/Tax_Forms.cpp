// The forms of the tax domain: tax codes, the tax details of a voucher line, the GST
// masters, GST details and inward register, the TDS listing and reports, the TDS parameters and certificates; the service-tax and transaction-charge worksheets. Reachable by their class names, one line a form.
#include "tax/forms/Calculate_STax.h"
#include "tax/forms/Calculate_STax_Payments.h"
#include "tax/forms/Calculate_STax_QV.h"
#include "tax/forms/Calculate_STax_QV_Old.h"
#include "tax/forms/Calculate_TrxChgs.h"
#include "tax/forms/Ent_GST_Details.h"
#include "tax/forms/Rep_STax_On_Brokerage.h"
#include "tax/forms/STax_Template.h"
#include "tax/forms/STax_Template_old.h"
#include "tax/forms/Mst_GSTSetup.h"
#include "tax/forms/Mst_Tax.h"
#include "tax/forms/Qry_GST_InwardRegister.h"
#include "tax/forms/Rep_ShadowTDSListing.h"
#include "tax/forms/ShowTax.h"
#include "tax/forms/Upd_TDS_Forms.h"
#include "tax/forms/frmRepShadowList.h"
#include "tax/forms/TDSListing.h"
#include "tax/forms/TDS_Rep_DelayedPayments.h"
#include "tax/forms/TDS_Rep_PartiesWithout_PAN.h"
#include "tax/forms/TDS_Rep_Summary.h"
#include "tax/forms/TDS_Upd_PartyDetails.h"
#include "tax/forms/TDSLstPrm.h"
#include "tax/forms/TDS_Gen_Cert.h"
#include "tax/forms/TDS_Para.h"
#include "tax/forms/TDS_Prn_Cert.h"
#include "tax/forms/TDS_Ret.h"
#include "tax/forms/TDS_Update_CertDate.h"
#include "platform/ui/Form.h"

// Each call instantiates the registration template for one class, so a form that is renamed or
// removed breaks the build here instead of going missing at run time. A new form needs two edits,
// its include above and its line here; with the include alone everything compiles, but this
// function does not register the form.
void Register_Tax_Forms() {
    orv::ui::Register_Form_Class<Calculate_STax>();
    orv::ui::Register_Form_Class<Calculate_STax_Payments>();
    orv::ui::Register_Form_Class<Calculate_STax_QV>();
    // The old and the current worksheet are separate classes registered under separate names, as
    // are the two template forms below. Dropping an old one's line takes that name away from
    // whatever still opens the form by it, and the compiler does not notice.
    orv::ui::Register_Form_Class<Calculate_STax_QV_Old>();
    orv::ui::Register_Form_Class<Calculate_TrxChgs>();
    orv::ui::Register_Form_Class<Ent_GST_Details>();
    orv::ui::Register_Form_Class<Rep_STax_On_Brokerage>();
    orv::ui::Register_Form_Class<STax_Template>();
    orv::ui::Register_Form_Class<STax_Template_old>();
    orv::ui::Register_Form_Class<Mst_GSTSetup>();
    orv::ui::Register_Form_Class<Mst_Tax>();
    orv::ui::Register_Form_Class<Qry_GST_InwardRegister>();
    orv::ui::Register_Form_Class<Rep_ShadowTDSListing>();
    orv::ui::Register_Form_Class<ShowTax>();
    orv::ui::Register_Form_Class<Upd_TDS_Forms>();
    orv::ui::Register_Form_Class<frmRepShadowList>();
    orv::ui::Register_Form_Class<TDSListing>();
    orv::ui::Register_Form_Class<TDSLstPrm>();
    orv::ui::Register_Form_Class<TDS_Rep_DelayedPayments>();
    orv::ui::Register_Form_Class<TDS_Rep_PartiesWithout_PAN>();
    orv::ui::Register_Form_Class<TDS_Rep_Summary>();
    orv::ui::Register_Form_Class<TDS_Upd_PartyDetails>();
    orv::ui::Register_Form_Class<TDS_Para>();
    orv::ui::Register_Form_Class<TDS_Gen_Cert>();
    orv::ui::Register_Form_Class<TDS_Prn_Cert>();
    // No include above carries this class's name, so its declaration arrives through one of the
    // other forms' headers. Check this line before removing or splitting a header that seems to
    // serve a single form.
    orv::ui::Register_Form_Class<TDS_RePrn_Cert>();
    orv::ui::Register_Form_Class<TDS_Update_CertDate>();
    orv::ui::Register_Form_Class<TDS_Ret>();
}
