/*
 * Declares a form with an entry half and a listing half, and the state that its steps hand to one
 * another. mode_ tells a new telephone from a loaded one, typed_ carries the figures from Check to
 * Write, and savedId_ carries the id from Write to the step after the save. The widget pointers
 * are set in the constructor and used without a null test afterwards, so no other method may run
 * before it has finished.
 */
#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

#include <optional>
#include <vector>

namespace orv::db { class Connection; }
class Stamp_Box;

// "Define Telephones": the firm's telephones and other lines with their
// company, user, team, location, authority, limits, billing frequency and
// deposit.
class Mst_Telephone : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Telephone();

    // The employee's name, active or not; empty for none.
    QString Get_Emp_Name(const QString& empCode) const;

protected:
    void Form_Load() override;

private:
    // Also ends Edit mode and returns to the entry half.
    void Clear_Telephone();
    // Needs txt_id and txt_telno filled beforehand.
    void Load_Telephone();
    // Runs on a click, and is called directly wherever code checks a type option.
    void Type_Clicked(QRadioButton* option);
    void Declare_Save();
    void Check();                           // throws orv::db::Refusal
    qint64 Write(orv::db::Connection& c);   // the telephone's id
    void Show_Listing(bool listing);
    void Init_Listing_Grid();
    void cmd_view_Click();

    orv::ui::Save_Flow save_;
    // Set by Write's step and read right after it by the saved step.
    qint64 savedId_ = 0;
    // The typed figures as the save's check read them, for its write.
    struct Typed_Figures {
        // No value if the box was empty; otherwise 1 to 12 once Check has passed.
        std::optional<int> frequency;
        int freeCalls = 0;
        qint64 limitPaise = 0;
        // No value means that the box was empty, which is not the same as a deposit of 0.
        std::optional<qint64> depositPaid, depositReceived;
    } typed_;
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;
    orv::ui::Master_Buttons buttons_;
    Stamp_Box* stamps_ = nullptr;
    QGroupBox* Frame1 = nullptr;
    QWidget* Frame3 = nullptr;
    QWidget* Frame_grid = nullptr;
    // The five filter boxes of the listing. Each shows a text, and its tag holds the code that the
    // queries use.
    QLineEdit* Txt_List_Comp = nullptr;
    QLineEdit* txt_list_loc = nullptr;
    QLineEdit* txt_list_team = nullptr;
    QLineEdit* Txt_Prn_TeamGrp = nullptr;
    QLineEdit* Txt_Prn_Emp = nullptr;
    QRadioButton* Opt_Active = nullptr;
    QRadioButton* Opt_Inactive = nullptr;
    QRadioButton* Opt_Status_All = nullptr;
    std::vector<std::pair<QRadioButton*, QString>> listTypes_;   // listing type option and its letter
    // Kept apart from listTypes_ because it has no letter.
    QRadioButton* opt_all = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QLineEdit* txt_telno = nullptr;
    // Never visible; holds the DT_ID of the telephone on the form.
    QLineEdit* txt_id = nullptr;
    QLineEdit* Txt_Company = nullptr;
    // Holds the employee's code as its text; txt_empname shows the name.
    QLineEdit* txt_emp = nullptr;
    QLineEdit* txt_empname = nullptr;
    QLineEdit* Txt_Loc = nullptr;
    QLineEdit* txt_default_team = nullptr;
    QLineEdit* Txt_Authority = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QCheckBox* Chk_Roam = nullptr;
    QLineEdit* Txt_Model = nullptr;
    QLineEdit* Txt_Limit = nullptr;
    QLineEdit* Txt_indentification = nullptr;
    std::vector<std::pair<QRadioButton*, QString>> types_;   // option and its letter
    // The caption changes with the type, between hotline and phone plus.
    QLabel* Lbl_Hotline = nullptr;
    QLineEdit* Txt_Hotline_From = nullptr;
    QLineEdit* Txt_Hotline_To = nullptr;
    QLineEdit* Txt_Free_calls = nullptr;
    QLineEdit* Txt_Frequency = nullptr;
    QLineEdit* Txt_Plan = nullptr;
    QLineEdit* Txt_Dep_Amt_Paid = nullptr;
    QRadioButton* Opt_Refundable = nullptr;
    QRadioButton* Opt_NonRefundable = nullptr;
    QLineEdit* Txt_dep_paid_details = nullptr;
    orv::ui::DTPicker* dtp_Surrender = nullptr;
    QCheckBox* Chk_Active = nullptr;
    QLineEdit* Txt_Deactive_reason = nullptr;
    QLineEdit* Txt_last_bill_paid = nullptr;
    QCheckBox* Chk_Dep_letter_sent = nullptr;
    QLineEdit* Txt_Dep_Amt_Recd = nullptr;
    orv::ui::DTPicker* DTP_Dep_Amt_Recd = nullptr;
};
