// The equity forms, reachable by name.
#include "equity/forms/Upd_Org_ConDate.h"
#include "equity/forms/Upd_Org_ConDate_OPB.h"
#include "equity/forms/BR_Equity.h"
#include "equity/forms/BV_Equity.h"
#include "equity/forms/Close_Equity_Year.h"
#include "equity/forms/Ent_DematAcc_ForOPStock.h"
#include "equity/forms/Ent_EPV.h"
#include "equity/forms/Enter_Borrowing_Transactions.h"
#include "equity/forms/Ent_JV_Equity.h"
#include "equity/forms/Ent_JV_IAcc.h"
#include "equity/forms/FndJV_Equity.h"
#include "equity/forms/FndJV_IAcc.h"
#include "equity/forms/EquityStock_Valuation.h"
#include "equity/forms/Rep_Equity_Stock.h"
#include "equity/forms/Rep_EquityStock_Movement.h"
#include "equity/forms/Rep_Equity_Cardex.h"
#include "equity/forms/Rep_Equity_PnL.h"
#include "equity/forms/Rep_Equity_Stock_Ledger.h"
#include "equity/forms/Rep_Equity_Stock_Crisil.h"
#include "equity/forms/Rep_Equity_Stock_Companywise.h"
#include "equity/forms/Rep_Stock_Valuation_Statement.h"
#include "equity/forms/Ent_Transfer_DematAcc.h"
#include "equity/forms/FndEPV_Equity.h"
#include "equity/forms/Fnd_Borrow_Trans.h"
#include "equity/forms/Frm_Equity_Market_Rates.h"
#include "equity/forms/Import_Equity_rates.h"
#include "equity/forms/Mst_Cashline_Charges.h"
#include "equity/forms/Rep_Cashline_Transactions.h"
#include "equity/forms/Rep_Certificate_Bank_Charges.h"
#include "equity/forms/Import_equity_data.h"
#include "equity/forms/Qry_Equity_Bill.h"
#include "equity/forms/Qry_Eqt_Trans_Summary.h"
#include "equity/forms/Rep_Equity_Bill_Summary.h"
#include "equity/forms/Mst_Equity.h"
#include "equity/forms/Mst_Equity_Index.h"
#include "equity/forms/Mst_Equity_Type.h"
#include "equity/forms/OP_Equity_Trx.h"
#include "equity/forms/Print_Bill.h"
#include "equity/forms/Upd_Eq_OrgPur_Val.h"
#include "equity/forms/Upd_Equity_Type.h"

// Makes each equity form known to the form registry by its type alone: no name, title or factory
// is passed, so the class itself is all the registry gets. A form whose line is missing here is
// not registered by this function, even if its header is included. To add a form, include the
// header that declares its class and add one call; to remove one, take out both. The headers are
// needed in full because the template is instantiated here for each class.
void Register_Equity_Forms() {
    orv::ui::Register_Form_Class<Ent_JV_IAcc>();
    orv::ui::Register_Form_Class<FndJV_IAcc>();
    orv::ui::Register_Form_Class<Ent_JV_Equity>();
    orv::ui::Register_Form_Class<FndJV_Equity>();
    orv::ui::Register_Form_Class<Upd_Org_ConDate>();
    orv::ui::Register_Form_Class<Upd_Org_ConDate_OPB>();
    orv::ui::Register_Form_Class<Mst_Equity_Type>();
    orv::ui::Register_Form_Class<Mst_Equity>();
    orv::ui::Register_Form_Class<OP_Equity_Trx>();
    orv::ui::Register_Form_Class<Upd_Eq_OrgPur_Val>();
    orv::ui::Register_Form_Class<Mst_Equity_Index>();
    orv::ui::Register_Form_Class<Frm_Equity_Market_Rates>();
    // This class and the next differ in the case of "equity" as well as in their last word. C++
    // names are case-sensitive, so the spelling must match the class exactly.
    orv::ui::Register_Form_Class<Import_Equity_rates>();
    orv::ui::Register_Form_Class<Import_equity_data>();
    orv::ui::Register_Form_Class<Qry_Equity_Bill>();
    orv::ui::Register_Form_Class<Qry_Eqt_Trans_Summary>();
    orv::ui::Register_Form_Class<Rep_Equity_Bill_Summary>();
    orv::ui::Register_Form_Class<Upd_Equity_Type>();
    orv::ui::Register_Form_Class<Close_Equity_Year>();
    orv::ui::Register_Form_Class<Ent_DematAcc_ForOPStock>();
    orv::ui::Register_Form_Class<Ent_Transfer_DematAcc>();
    orv::ui::Register_Form_Class<Print_Bill>();
    orv::ui::Register_Form_Class<Ent_EPV>();
    orv::ui::Register_Form_Class<FndEPV_Equity>();
    orv::ui::Register_Form_Class<EquityStock_Valuation>();
    orv::ui::Register_Form_Class<Rep_Equity_Stock>();
    orv::ui::Register_Form_Class<Rep_EquityStock_Movement>();
    // A _WAvg form is a class of its own and needs its own call: registering
    // Rep_EquityStock_Movement does not cover it. No header above bears a _WAvg name, so these
    // classes come in through the headers of other forms.
    orv::ui::Register_Form_Class<Rep_EquityStock_Movement_WAvg>();
    orv::ui::Register_Form_Class<Rep_Equity_Stock_Crisil>();
    orv::ui::Register_Form_Class<Rep_Equity_Stock_Companywise>();
    orv::ui::Register_Form_Class<Rep_Stock_Valuation_Statement>();
    orv::ui::Register_Form_Class<BV_Equity>();
    orv::ui::Register_Form_Class<BR_Equity>();
    orv::ui::Register_Form_Class<Mst_Cashline_Charges>();
    orv::ui::Register_Form_Class<Rep_Cashline_Transactions>();
    orv::ui::Register_Form_Class<Rep_Certificate_Bank_Charges>();
    orv::ui::Register_Form_Class<Enter_Borrowing_Transactions>();
    orv::ui::Register_Form_Class<Fnd_Borrow_Trans>();
    orv::ui::Register_Form_Class<Rep_Equity_PnL>();
    // As with the movement report, the plain and the _WAvg class are registered separately; the
    // same holds for the ledger and cardex pairs below. Dropping one call of a pair leaves the
    // other form registered.
    orv::ui::Register_Form_Class<Rep_Equity_PnL_WAvg>();
    orv::ui::Register_Form_Class<Rep_Equity_Stock_Ledger>();
    orv::ui::Register_Form_Class<Rep_Equity_Stock_Ledger_WAvg>();
    orv::ui::Register_Form_Class<Rep_Equity_Cardex>();
    orv::ui::Register_Form_Class<Rep_Equity_Cardex_WAvg>();
}
