// The fixed-asset forms: categories, tax blocks, sub-locations, opening
// assets, the capitalisation worklist, depreciation and tax depreciation,
// retirement. Reachable by their class names, one line a form.
// assets, the capitalisation worklist, depreciation and tax depreciation;
// the asset finder and history, cover and contract upkeep. Reachable by their class names, one line a form.
#include "assets/forms/Ast_Capitalise.h"
#include "assets/forms/Calculate_STax_Leasing.h"
#include "assets/forms/Ast_Categories.h"
#include "assets/forms/Ast_Convert_Lease_to_Own.h"
#include "assets/forms/Ast_DepreJV.h"
#include "assets/forms/Ast_Excel_Ason_31Mar2014.h"
#include "assets/forms/Ast_Depre_Schedule_New.h"
#include "assets/forms/Ast_Depre_Summary.h"
#include "assets/forms/Ast_Mst_SubLoc.h"
#include "assets/forms/Ast_Opening.h"
#include "assets/forms/Ast_RetireFull.h"
#include "assets/forms/Ast_RetirePart.h"
#include "assets/forms/Ast_Rep_Asset_Retirement.h"
#include "assets/forms/Ast_Rep_AssetReg.h"
#include "assets/forms/Ast_Rep_Asset_Additions.h"
#include "assets/forms/Ast_Rep_Asset_Listing.h"
#include "assets/forms/Ast_Rep_AssetReg_new.h"
#include "assets/forms/Ast_Rep_Asset_Converted.h"
#include "assets/forms/Ast_Rep_Monthly_Depre.h"
#include "assets/forms/Ast_Rep_OpAstReg.h"
#include "assets/forms/Ast_Rep_TaxAssetAdditions.h"
#include "assets/forms/Ast_Run_TaxDepre.h"
#include "assets/forms/Ast_TaxGroups.h"
#include "assets/forms/Ast_Update_TaxWDV.h"
#include "assets/forms/Ast_Upd_Asset.h"
#include "assets/forms/Fnd_Assets.h"
#include "assets/forms/Qry_Asset_History.h"
#include "assets/forms/Rep_Insu_Policy_Renewal.h"
#include "assets/forms/Upd_Asset_AMC_Details.h"
#include "assets/forms/Upd_Asset_Policy_Details.h"
#include "assets/forms/Mst_Leased_Assets.h"
#include "assets/forms/frmLeaseSch.h"
#include "assets/forms/Rep_Future_Lease_Payments.h"
#include "assets/forms/Rep_Lease_Rent.h"
#include "assets/forms/Rep_Leased_Assets.h"
#include "platform/ui/Form.h"

// Makes the fixed-asset and lease forms known to the platform by handing each class to the form
// registry in turn. The calls pass nothing to one another and return nothing that is used here, so
// the function is a plain list with no branches and no state of its own. Code that wants one of
// these forms by its name has to run after this function has. A new form needs two edits in this
// file: the include that declares its class and a line in this list.
void Register_Assets_Forms() {
    // The class travels as a template argument, not as text, so a misspelt or undeclared class
    // stops the build. A form left out of the list does not: the program still compiles, and the
    // gap shows only when something asks for that form by name.
    orv::ui::Register_Form_Class<Ast_Capitalise>();
    orv::ui::Register_Form_Class<Calculate_STax_Leasing>();
    orv::ui::Register_Form_Class<Ast_Categories>();
    orv::ui::Register_Form_Class<Ast_Convert_Lease_to_Own>();
    orv::ui::Register_Form_Class<Ast_DepreJV>();
    orv::ui::Register_Form_Class<Ast_Excel_Ason_31Mar2014>();
    orv::ui::Register_Form_Class<Ast_Depre_Schedule_New>();
    orv::ui::Register_Form_Class<Ast_Depre_Summary>();
    orv::ui::Register_Form_Class<Ast_Mst_SubLoc>();
    orv::ui::Register_Form_Class<Ast_Opening>();
    orv::ui::Register_Form_Class<Ast_RetireFull>();
    orv::ui::Register_Form_Class<Ast_RetirePart>();
    orv::ui::Register_Form_Class<Ast_Rep_Asset_Retirement>();
    orv::ui::Register_Form_Class<Ast_Rep_AssetReg>();
    // Registered beside Ast_Rep_AssetReg, not in place of it. The two are separate classes with
    // separate includes, so removing or renaming one leaves the other reachable.
    orv::ui::Register_Form_Class<Ast_Rep_AssetReg_new>();
    orv::ui::Register_Form_Class<Ast_Rep_Asset_Additions>();
    orv::ui::Register_Form_Class<Ast_Rep_Asset_Listing>();
    orv::ui::Register_Form_Class<Ast_Rep_Asset_Converted>();
    orv::ui::Register_Form_Class<Ast_Rep_Monthly_Depre>();
    orv::ui::Register_Form_Class<Ast_Rep_OpAstReg>();
    orv::ui::Register_Form_Class<Ast_Rep_TaxAssetAdditions>();
    orv::ui::Register_Form_Class<Ast_Run_TaxDepre>();
    orv::ui::Register_Form_Class<Ast_TaxGroups>();
    orv::ui::Register_Form_Class<Ast_Update_TaxWDV>();
    orv::ui::Register_Form_Class<Ast_Upd_Asset>();
    orv::ui::Register_Form_Class<Fnd_Assets>();
    orv::ui::Register_Form_Class<Qry_Asset_History>();
    orv::ui::Register_Form_Class<Rep_Insu_Policy_Renewal>();
    orv::ui::Register_Form_Class<Upd_Asset_AMC_Details>();
    orv::ui::Register_Form_Class<Upd_Asset_Policy_Details>();
    orv::ui::Register_Form_Class<Mst_Leased_Assets>();
    orv::ui::Register_Form_Class<Rep_Future_Lease_Payments>();
    // No include above carries this class's name, so its declaration comes in through the header
    // of another form. Check for that before removing an include that looks to serve only one
    // class.
    orv::ui::Register_Form_Class<Rep_Future_Lease_Payments_NotCapitalised>();
    orv::ui::Register_Form_Class<Rep_Lease_Rent>();
    orv::ui::Register_Form_Class<Rep_Leased_Assets>();
    orv::ui::Register_Form_Class<frmLeaseSch>();
}
