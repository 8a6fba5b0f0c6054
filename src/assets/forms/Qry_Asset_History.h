#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class SSTab;
} // namespace orv::ui

// The columns of the history window's grids that more than one of its files
// reads: the ledger lines, and the allocations (the codes kept hidden after
// the names shown).
namespace history_trans {
enum : int { TrxType, DocNo, DocDate, Particulars, PartyName, GlCode, GlDesc, AmountDr, AmountCr, Count };
}
namespace history_alloc {
enum : int {
    From, To, Employee, Team, Location, SubLoc1, SubLoc2, EmployeeCode, TeamCode, LocationCode, SubLoc1Code, SubLoc2Code,
    Count
};
}

// "Asset History": one asset of the register on six pages: basic details,
// cost and depreciation; its ledger lines; its retirements; its allocations
// with the change and the delete of the latest one; its computer set-up; its
// warranty, cover and maintenance contracts. The finder opens it through
// Populate_Asset.
class Qry_Asset_History : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_Asset_History();

    // Clears the window, shows the asset of that id and every page of it.
    Q_INVOKABLE void Populate_Asset(qlonglong assetId);

    qlonglong Asset_Id() const { return assetId_; }

protected:
    void Form_Load() override;

private:
    void Build_Financial_Page(QWidget* page);
    void Build_Allocation_Page(QWidget* page);
    void Build_Computer_Page(QWidget* page);
    void Build_Cover_Page(QWidget* page);
    void Clear_Asset();

    // pages (Qry_Asset_History_Pages.cpp)
    void init_DepreGrid();
    void init_CurrDepreGrid();
    void init_TransGrid();
    void init_RetirementGrid();
    void init_AllocationGrid();
    void init_AMCgrid();
    void init_GridInsurance();
    void Populate_Depre();
    void Populate_CurrDepre();
    void Populate_Asset_Trans();
    void Populate_Retirement();
    void Populate_Allocation();
    void Populate_Warranty_Insurance_AMC();
    void Run_Loader(void (Qry_Asset_History::*loader)());
    void Cmd_Trx_Excel_Click();
    void Warranty_Rule();

    // changes (Qry_Asset_History_Changes.cpp)
    void Declare_Saves();
    void Check_New_Allocation();
    void VSF_Allocation_KeyDown(int& keyCode, int shift);
    void Write_Computer(orv::db::Connection& c);
    void Write_Basic_Details(orv::db::Connection& c);
    void Write_Warranty(orv::db::Connection& c);
    void Cmd_Build_ID_Click();
    void Cmd_Emp_Click();
    void Cmd_Subloc1_Click();
    void Cmd_Subloc2_Click();
    void cmdParentAst_Click();
    void Enable_Saves(bool on);

    qlonglong assetId_ = 0;
    bool found_ = false;
    // The saves of the window's pages, and the delete of the latest allocation.
    orv::ui::Save_Flow saveAsset_, saveAllocation_, saveComp_, saveWarranty_, deleteAllocation_;
    orv::ui::Field_Set computer_;   // the computer set-up page's columns

    QLineEdit* Txt_Asset_Code = nullptr;
    QLineEdit* Txt_Asset_Desc = nullptr;
    QLabel* Lbl_Enterby = nullptr;
    QLabel* Lbl_EnterDate = nullptr;
    QLabel* Lbl_UpdBy = nullptr;
    QLabel* Lbl_UpdDate = nullptr;
    orv::ui::SSTab* SSTab_Asset = nullptr;

    // page 0
    QGroupBox* Frame_Asset = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* Txt_Cap_Date = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QLineEdit* Txt_Asset_Grp = nullptr;
    QLineEdit* Txt_Dep_Rate = nullptr;
    QLineEdit* txtCategory = nullptr;
    QLineEdit* Txt_Quantity = nullptr;
    QLineEdit* txtTaxBlock = nullptr;
    QLineEdit* txtTeam = nullptr;
    QLineEdit* Txt_Emp = nullptr;
    QLineEdit* txtLocation = nullptr;
    QLineEdit* Txt_Subloc1 = nullptr;
    QLineEdit* Txt_Subloc2 = nullptr;
    QLineEdit* Txt_Parent_Asset = nullptr;
    QLineEdit* Txt_LeaseID = nullptr;
    QLineEdit* Txt_Asset_Cost = nullptr;
    QLineEdit* Txt_Acc_Deprn = nullptr;
    QLineEdit* Txt_WDV = nullptr;
    QLineEdit* Txt_Identification_No = nullptr;
    QPushButton* Cmd_Build_ID = nullptr;
    QRadioButton* Opt_Tangible = nullptr;
    QRadioButton* Opt_Intangible = nullptr;
    QPushButton* cmdParentAst = nullptr;
    QPushButton* cmdSave = nullptr;
    orv::ui::VSFlexGrid* VSF_Depre = nullptr;
    orv::ui::VSFlexGrid* VSF_Curr_Depre = nullptr;
    // page 1, 2
    orv::ui::VSFlexGrid* VSF_Trans = nullptr;
    orv::ui::VSFlexGrid* VSF_Retirement = nullptr;
    // page 3
    orv::ui::VSFlexGrid* VSF_Allocation = nullptr;
    QLineEdit* Txt_Emp_New = nullptr;
    QLineEdit* txtTeam_New = nullptr;
    QLineEdit* txtLocation_New = nullptr;
    QLineEdit* Txt_Subloc1_New = nullptr;
    QLineEdit* Txt_Subloc2_New = nullptr;
    QPushButton* cmdTeam = nullptr;
    QPushButton* cmdLocation = nullptr;
    orv::ui::DTPicker* Dtp_wef = nullptr;
    QPushButton* Cmd_Save_Allocation = nullptr;
    // page 4
    QLineEdit* Txt_Config = nullptr;
    QLineEdit* Txt_CPU = nullptr;
    QLineEdit* Txt_Motherboard = nullptr;
    QLineEdit* TXT_HDD = nullptr;
    QLineEdit* Txt_RAM = nullptr;
    QLineEdit* Txt_SMPS = nullptr;
    QLineEdit* Txt_Monitor = nullptr;
    QLineEdit* Txt_Srno = nullptr;
    orv::ui::DTPicker* DTP_InstDate = nullptr;
    orv::ui::DTPicker* DTP_PODate = nullptr;
    orv::ui::DTPicker* DTP_Warrenty_validupto = nullptr;
    orv::ui::DTPicker* DTP_AMC_StartDate = nullptr;
    QLineEdit* Txt_AssetType = nullptr;
    QLineEdit* Txt_VavorID = nullptr;
    QPushButton* Cmd_Save_Comp = nullptr;
    // page 5
    QCheckBox* chk_Warranty_YN = nullptr;
    QLineEdit* txt_Warranty_SrNo = nullptr;
    QLineEdit* txt_Warranty_Supl = nullptr;
    orv::ui::DTPicker* dtp_Warranty_From = nullptr;
    orv::ui::DTPicker* dtp_Warranty_To = nullptr;
    QPushButton* cmd_Warranty_Save = nullptr;
    QLineEdit* txt_Amc_Supplier = nullptr;
    QLineEdit* txt_Amc_Status = nullptr;
    orv::ui::DTPicker* dtp_AMC_From = nullptr;
    orv::ui::DTPicker* dtp_AMC_To = nullptr;
    orv::ui::VSFlexGrid* vsf_AMC = nullptr;
    QCheckBox* chk_InsuranceYN = nullptr;
    QLineEdit* txt_Insu_Reason = nullptr;
    QLineEdit* Txt_Inv_Comp = nullptr;
    QLineEdit* txt_Policy = nullptr;
    QLineEdit* Txt_SumInsured = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* Txt_Remarks = nullptr;
    QLineEdit* Txt_Premium = nullptr;
    QLineEdit* txt_MktRate_Src = nullptr;
    QLineEdit* Txt_MarketRate = nullptr;
    orv::ui::DTPicker* Dtp_Marketrate_ason = nullptr;
    QLineEdit* txt_Authorised_By = nullptr;
    orv::ui::VSFlexGrid* vsf_Insurance = nullptr;
};
