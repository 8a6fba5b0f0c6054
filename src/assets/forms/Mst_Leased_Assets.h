#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Leases.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <vector>

class Stamp_Box;

// "Leased Assets": one lease with its lessor, terms, the company, location
// and GL code its rent is charged to, the advances, and its instalment
// schedule. A saved lease keeps its terms and months; later saves amend the
// advances and the unpaid instalments' amounts. In convert mode the lease is
// also recorded in the books from here.
class Mst_Leased_Assets : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Leased_Assets();

    // Fills the window from the saved lease with that code.
    Q_INVOKABLE void Load_Lease(qint64 code);

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Header(QWidget* parent);
    void Build_Advances(QWidget* parent, QBoxLayout& side);
    void Init_Lease_Grid();
    void Update_Lease_Totals();
    void Validate_Lease();
    void Show_Payment_Columns(bool shown);
    void Months_Rule();
    void Total_Rule();
    void Residual_Rule();
    void Start_Year_Rule();
    void New_Lease_Defaults();
    void Description_Lost_Focus();
    void Fill_Grid_Row(int row, const orv::assets::Lease_Instalment& i, bool withPayment);
    std::vector<orv::assets::Lease_Instalment> Grid_Instalments() const;
    orv::assets::Lease_Changeable Changeable() const;
    void Set_Edit_State(bool loaded);

    void Cmd_Asset_Click();
    void Cmd_Supplier_Click();
    void Cmd_Location_Click();
    void Cmd_GL_Code_Click();
    void Cmd_Schedule_Click();
    void Cmd_Save_Click();
    void Declare_Save();
    void Cmd_Clear_Click();
    void Cmd_Print_Click();
    // Recording in the books (the asset-details panel).
    void Build_Asset_Details(QBoxLayout& outer);
    void Cmd_Create_Asset_Click();
    void Cmd_Category_Click();
    void CmdEmployee_Click();
    void InService_Lost_Focus();
    void Validate_Asset_Details();
    void Cmd_Convert_Click();
    qint64 Grid_Principal_Total() const;
    void Grid_BeforeEdit(int row, int col, bool& cancel);
    void Grid_AfterEdit(int row, int col);

    QGroupBox* Frame_Head = nullptr;
    QGroupBox* Frame_Charged = nullptr;
    QLineEdit* Txt_Asset_Desc = nullptr;
    QLineEdit* Txt_Supplier = nullptr;
    QLineEdit* Txt_Pay_Freq = nullptr;
    QLineEdit* Txt_Due_Day = nullptr;
    QLineEdit* Txt_No_Of_Inst = nullptr;
    QLineEdit* Txt_Amount = nullptr;
    QLineEdit* txt_total_amount = nullptr;
    orv::ui::DTPicker* DTP_Start_Mth = nullptr;
    orv::ui::DTPicker* DTP_End_Mth = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Location = nullptr;
    QLineEdit* Txt_GL_Code = nullptr;
    QLineEdit* Txt_GL_Desc = nullptr;
    QLineEdit* txt_amt_paid = nullptr;
    QLineEdit* txt_vendor_name = nullptr;
    QLineEdit* txt_bill_no = nullptr;
    QLineEdit* txt_voucher_no = nullptr;
    orv::ui::DTPicker* DTP_Voucher_Date = nullptr;
    QLineEdit* txt_amt_recd = nullptr;
    QLineEdit* txt_receipt_no = nullptr;
    orv::ui::DTPicker* DTP_Rcpt_Date = nullptr;
    QLineEdit* txt_ID = nullptr;
    QLineEdit* txt_fixed_asset_code = nullptr;
    QLineEdit* txt_emp_code = nullptr;
    QLineEdit* txt_emp_name = nullptr;
    QLineEdit* txt_fixed_asset_grp = nullptr;
    QLineEdit* txt_fixed_category = nullptr;
    QLineEdit* txt_fixed_qty = nullptr;
    QLineEdit* txt_total_cost = nullptr;
    QLineEdit* txt_residual_value = nullptr;
    QLineEdit* txt_trf_company = nullptr;
    orv::ui::VSFlexGrid* VSF_Lease = nullptr;
    QPushButton* Cmd_Asset = nullptr;
    QPushButton* Cmd_Supplier = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QPushButton* Cmd_Location = nullptr;
    QPushButton* Cmd_GL_Code = nullptr;
    QPushButton* Cmd_Schedule = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QPushButton* Cmd_Create_Asset = nullptr;
    QLabel* Lbl_Create_Asset = nullptr;
    Stamp_Box* stamps_ = nullptr;
    QGroupBox* Frame_Asset_Details = nullptr;
    QRadioButton* Opt_Tangible = nullptr;
    QRadioButton* Opt_Intangible = nullptr;
    QRadioButton* Opt_Cost = nullptr;
    QRadioButton* Opt_WDV = nullptr;
    QLineEdit* Txt_Category = nullptr;
    QLineEdit* Txt_Dep_Rate = nullptr;
    QLineEdit* Txt_Asset_Group = nullptr;
    QLineEdit* Txt_Dep_Code = nullptr;
    QLineEdit* Txt_Acc_Dep_Code = nullptr;
    QLineEdit* Txt_Tax_Group = nullptr;
    QLineEdit* Txt_Quantity = nullptr;
    QLineEdit* Txt_Asset_GLCode = nullptr;
    QLineEdit* Txt_Asset_GLDesc = nullptr;
    QLineEdit* Txt_Asset_Cost = nullptr;
    QLineEdit* Txt_Team = nullptr;
    QLineEdit* txtEmployee = nullptr;
    orv::ui::DTPicker* DTP_InService_Dt = nullptr;
    QPushButton* Cmd_Category = nullptr;
    QPushButton* Cmd_Tax_Group = nullptr;
    QPushButton* Cmd_Team = nullptr;
    QPushButton* CmdEmployee = nullptr;
    QPushButton* Cmd_Asset_GL = nullptr;
    QPushButton* Cmd_Convert = nullptr;

    // Its view-only mode is fixed when the window opens, as is the convert mode.
    orv::ui::Save_Flow save_;
    std::vector<orv::assets::Lease_Instalment> saving_;   // the instalments the save writes
    qint64 newCode_ = 0;                                   // the code a new lease was saved under
    bool convertMode_ = false;
    // "U" while a saved lease is on screen.
    bool saved_ = false;
    int leaseMonths_ = 0;
    qint64 scheduleTotalPaise_ = 0;
    QString startYearCode_;
    QDate startYearStart_, startYearEnd_;
    QString oldDescription_;
    // The months and due dates of the grid's instalment rows, in order.
    std::vector<orv::assets::Lease_Instalment> schedule_;
};
