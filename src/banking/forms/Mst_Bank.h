#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; class Row; }

class Stamp_Box;

namespace orv::db {
class Field;
} // namespace orv::db

// "Bank Master": the firm's banks and, under each bank, its bank and cash
// accounts with their cheque books, dated credit limits and signatories.
// Three frames share the window and one shows at a time: the bank
// (Fra_Bank), the accounts of the loaded bank (fra_acct) and the listing of
// accounts and signatories (frm_listing).
//
// Whether the form may save is fixed when it opens (view-only for good);
// pick lists, loads, the frames and the listing work in either mode.
class Mst_Bank : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Bank();

    // Loads the bank whose id the bank box keeps into the bank frame.
    void Load_Bank();
    // Runs the listing under the filters shown.
    void Populate_Grid();

protected:
    void Form_Load() override;

private:
    // ---- bank frame (Mst_Bank.cpp)
    void Build_Bank_Frame();
    void cmdBankId_Click();
    void Clear_Bank();
    void CmdClear_Click();
    int Insert_Bank(orv::db::Connection& c);   // the new bank's id
    void Update_Bank(orv::db::Connection& c);
    void Show_Frame(QWidget* frame);

    // ---- account frame (Mst_Bank_Accounts.cpp)
    void Build_Account_Frame();
    void Cmd_Acc_Click();
    void cmd_acc_close_Click();
    void Cmd_Clear1_Click();
    void cmdAdd_Click();
    void cmdBankCode_Click();
    void cmdBankGL_Click();
    void Declare_Account_Save();
    void clear_account();
    void Populate_accnts();
    void Load_Account_Types();
    orv::db::Row Account_Row() const;
    void Insert_Account(orv::db::Connection& c, int bankCode);
    void Update_Account(orv::db::Connection& c, int bankCode);
    // The account's bank code as typed (a key filter lets digits alone in).
    int Account_Bank_Code() const;
    void Check_Bank_Code(bool& cancel);
    void Check_Min_Balance();
    void Show_New_Account_Stamps();
    void Set_Account_Mode(bool existing);

    // ---- the account's three grids (Mst_Bank_Grids.cpp)
    void Init_Account_Grids();
    void Connect_Account_Grids();
    void Init_Limit_Grid();
    void Init_Cheque_Grid();
    void Init_Sign_Grid();
    void Load_Bank_Limits();
    void Load_Cheque_Series();
    void Load_Signing_Limits();
    // Every signatory line names its person; throws orv::db::Refusal.
    void Check_Signing_Lines();
    void Save_Bank_Limits(orv::db::Connection& c, int bankCode);
    void Save_Cheque_Series(orv::db::Connection& c, int bankCode);
    void Save_Signing_Limits(orv::db::Connection& c, int bankCode);
    void vsfLimit_EnterCell();
    void vsfLimit_GotFocus();
    void vsfLimit_ValidateEdit(int row, int col, bool& cancel);
    void vsf_Sign_EnterCell();
    void vsf_Sign_KeyDown(int& keyCode, int shift);

    // ---- listing frame (Mst_Bank_Listing.cpp)
    void Build_Listing_Frame();
    void Cmd_List_Click();
    void Init_Account_List_Grid();
    void Init_Signing_List_Grid();
    void Reset_List_Grids();
    void Show_All_List_Columns();
    void Hide_Detail_Columns();
    void Opt_Signing_Det_Click();
    void cmd_View_Click();
    void cmd_Print_Click();
    void cmd_Excel_Click();
    void Listing_Close_Click();
    void Pick_List_Employee(QLineEdit* box, const QString& title);
    orv::ui::PrintGrid& Chosen_List_Grid();

    bool bank_loaded_ = false;     // the bank frame holds a stored bank
    orv::ui::Save_Flow save_;      // the bank frame's Save
    int savedId_ = 0;              // the bank the last save inserted
    orv::ui::Save_Flow account_save_;   // the account frame's Save
    bool account_loaded_ = false;  // the account frame holds a stored account
    int current_bank_id_ = 0;      // the bank whose accounts the account frame shows

    // bank frame
    QGroupBox* Fra_Bank = nullptr;
    Stamp_Box* stamps_ = nullptr;
    // The bank's columns of ZB_FIN_BANKMST, each once, saved as typed.
    orv::ui::Field_Set bank_fields_;
    QLineEdit* txtBankId = nullptr;
    QPushButton* cmdBankId = nullptr;
    QLineEdit* txtBranchName = nullptr;
    QLineEdit* txtType = nullptr;
    QLineEdit* txtOffAdd1 = nullptr;
    QLineEdit* txtOffAdd2 = nullptr;
    QLineEdit* txtOffAdd3 = nullptr;
    QLineEdit* txtBrnAdd1 = nullptr;
    QLineEdit* txtBrnAdd2 = nullptr;
    QLineEdit* txtBrnAdd3 = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtCPerson = nullptr;
    QLineEdit* txtDesignation = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* Cmd_Acc = nullptr;
    QPushButton* Cmd_List = nullptr;

    // account frame
    QGroupBox* fra_acct = nullptr;
    QLabel* lbl_Ent_by_Acc = nullptr;
    QLabel* lbl_Ent_Dt_Acc = nullptr;
    QLabel* lbl_Upd_by_Acc = nullptr;
    QLabel* lbl_Upd_dt_Acc = nullptr;
    QLineEdit* txtBankCode = nullptr;
    QPushButton* cmdBankCode = nullptr;
    QLineEdit* txtAccNo = nullptr;
    QLineEdit* txtAccName = nullptr;
    QComboBox* cmb_AC_Type = nullptr;
    QComboBox* cmb_ACType_Code = nullptr;
    QLineEdit* Txt_Min_Bal = nullptr;
    QCheckBox* chkActive = nullptr;
    QComboBox* cmbCurrency = nullptr;
    QRadioButton* opt_bank = nullptr;
    QRadioButton* opt_cash = nullptr;
    QLineEdit* txtBankGL = nullptr;
    QPushButton* cmdBankGL = nullptr;
    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* Txt_TrxExp_GL = nullptr;
    QPushButton* Cmd_TrxExp_GL = nullptr;
    QLineEdit* Txt_TrxPay_GL = nullptr;
    QPushButton* Cmd_TrxPay_GL = nullptr;
    QLineEdit* Txt_TrxChgs = nullptr;
    QLineEdit* Txt_TrxPerc = nullptr;
    QLineEdit* Txt_Supplier = nullptr;
    QPushButton* Cmd_Supplier = nullptr;
    QLineEdit* txt_Acc_Handle = nullptr;
    QPushButton* Cmd_Emp = nullptr;
    QLineEdit* Txt_Rtgs_Code = nullptr;
    QComboBox* cmbFrequency = nullptr;
    orv::ui::VSFlexGrid* vsfLimit = nullptr;
    orv::ui::VSFlexGrid* VSF_Chq = nullptr;
    orv::ui::VSFlexGrid* vsf_Sign = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSave1 = nullptr;

    // listing frame
    QGroupBox* frm_listing = nullptr;
    QLineEdit* txt_company = nullptr;
    QRadioButton* Opt_Active = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Inactive = nullptr;
    QLineEdit* txt_Acc_Hand = nullptr;
    QRadioButton* Opt_All_Det = nullptr;
    QRadioButton* Opt_Bank_Det = nullptr;
    QRadioButton* Opt_Chq_Det = nullptr;
    QRadioButton* Opt_Contact_Det = nullptr;
    QRadioButton* Opt_Interest_Det = nullptr;
    QRadioButton* Opt_Signing_Det = nullptr;
    QGroupBox* Fra_Signing = nullptr;
    QLineEdit* Txt_Signing_Person = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::ui::PrintGrid* PG_Signing_Details = nullptr;
};

// What the bank forms share.
namespace bank_master {
// The reconciliation frequency's place in the frequency list (0 for none)
// and the caption the listings show for it.
struct Reco_Frequency {
    int position;
    QString caption;
};
Reco_Frequency Get_Reco_Frequency(const QString& code);
// An account type code as the listings name it; empty for any other code.
QString Account_Type_Caption(const QString& code);
// A GL code joined to its description by the separator.
QString Gl_With_Desc(const QString& glCode, const QString& separator);
// A date cell of the listings ("dd/MM/yyyy"); empty for none.
QString List_Date(const QDate& date);
// A date as the signatories show it ("05-Jun-2026"); empty for none.
QString Long_Date(const QDate& date);
// A stored number as plain text ("5000", "9.5"); empty for a null.
QString Number_Field(const orv::db::Field& field);
// Writes the print grid as the bank listings' text report "Banklist.txt" in
// the data folder.
void Write_Bank_List(orv::ui::PrintGrid& pg);
} // namespace bank_master
