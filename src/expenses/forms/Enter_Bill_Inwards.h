#pragma once
#include "app/kit/Save_Flow.h"
#include "expenses/core/Inward_Bills.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The inward register: incoming supplier and employee bills are registered
// under the next inward number, corrected, rejected and deleted while no
// document has booked them; below, the list of bills by party type, party,
// company, inward date and pending state, exported to a spreadsheet.
class Enter_Bill_Inwards : public orv::ui::Form {
    Q_OBJECT
public:
    Enter_Bill_Inwards();

protected:
    void Form_Load() override;

private:
    void Reset_Inward_Form();
    void New_Click();
    void Edit_Click();
    void Load_For_Correction(qint64 inwardNo);
    void Delete_Click();
    void Declare_Save();
    void Validate_Inward_Bill();                        // throws orv::db::Refusal
    orv::expenses::Inward_Bill Bill_On_Form() const;
    void Company_Click();
    void Location_Click();
    void Party_Click();
    void Party_Find_Click();
    void Init_Inward_Grid();
    void Load_Inward_List();
    void Set_Home_State(const QString& code);

    bool correction_ = false;  // the form's tag "U"
    orv::ui::Save_Flow save_;
    qint64 savedNo_ = 0;

    QGroupBox* frm_main = nullptr;
    QLineEdit* txt_inward_no = nullptr;
    orv::ui::DTPicker* dtp_inward = nullptr;
    QRadioButton* opt_supp = nullptr;
    QRadioButton* opt_employee = nullptr;
    QLineEdit* txt_party = nullptr;
    QPushButton* cmd_party = nullptr;
    QLineEdit* txt_billno = nullptr;
    orv::ui::DTPicker* DTP_bill = nullptr;
    QLineEdit* txt_billamount = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* txt_company = nullptr;
    QLineEdit* txt_location = nullptr;
    QLabel* Lbl_HomeState = nullptr;
    QLineEdit* txt_Partystate = nullptr;
    QCheckBox* chk_reason = nullptr;
    QGroupBox* frm_reject = nullptr;
    QLineEdit* txt_reason = nullptr;
    orv::ui::DTPicker* DTP_revised_bill_date = nullptr;

    QPushButton* cmd_New = nullptr;
    QPushButton* cmd_edit = nullptr;
    QPushButton* cmd_delete = nullptr;
    QPushButton* cmd_save = nullptr;

    QGroupBox* frm_find = nullptr;
    QRadioButton* opt_all = nullptr;
    QRadioButton* opt_employee_find = nullptr;
    QRadioButton* opt_sup_find = nullptr;
    QLineEdit* txt_party_find = nullptr;
    QPushButton* cmd_party_find = nullptr;
    QLineEdit* txt_company_find = nullptr;
    orv::ui::DTPicker* DTP_from_find = nullptr;
    orv::ui::DTPicker* DTP_To_find = nullptr;
    QCheckBox* Chk_Pending = nullptr;
    QPushButton* cmd_view = nullptr;
    QGroupBox* frm_grid = nullptr;
    orv::ui::VSFlexGrid* vsf_inward = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
