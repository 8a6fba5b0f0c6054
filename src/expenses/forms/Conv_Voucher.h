#pragma once
// The conveyance claim of one employee for one week: header, trips in the
// grid, save, and the line actions of claim entry and of the approvers.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <set>

namespace orv::db { class Connection; }

class Conv_Voucher : public orv::ui::Form {
    Q_OBJECT
public:
    Conv_Voucher();

    // Opens the form in an approvers' mode (2 hold or approve, 3 desk head,
    // 4 final); the menu program opens it for claim entry. The mode is
    // fixed for as long as the form stays open.
    Q_INVOKABLE void Show_Mode(int mode);
    // Loads the claim of that number.
    Q_INVOKABLE void Populate(qlonglong reportNo);
    QString Get_Area_Locality(const QString& empCode) const;

    // The mode shown: 0 new claim, 1 claim entry, 2..4 the approvers'.
    int Claim_Mode() const { return approvalMode_ ? approvalMode_ : entryMode_; }

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Loc = nullptr;
    QLineEdit* Txt_Employee = nullptr;
    QLineEdit* Txt_Team = nullptr;
    QLineEdit* Txt_Rpt_No = nullptr;
    QLineEdit* Txt_Approved_Amount = nullptr;
    QLineEdit* txt_total_amount = nullptr;
    QLineEdit* Txt_Encl = nullptr;
    QLineEdit* txtTrainPass_From = nullptr;
    QLineEdit* txtTrainPass_To = nullptr;
    QLineEdit* txtTrainPass_Validupto = nullptr;
    QLineEdit* Txt_area_locality = nullptr;
    QPushButton* Cmd_Employee = nullptr;
    QPushButton* Cmd_Loc = nullptr;
    QPushButton* Cmd_Team = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* Chk_Prev_week = nullptr;
    QCheckBox* Chk_Prev_2weeks = nullptr;
    QLabel* Lbl_Status = nullptr;
    QLabel* Lbl_Entered_By = nullptr;
    QLabel* Lbl_Confirmed_By = nullptr;
    QLabel* Lbl_DocNo = nullptr;
    QLabel* lbl_entry_stop = nullptr;
    orv::ui::VSFlexGrid* VSF_Conv = nullptr;
    QGroupBox* frm_user = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
    QPushButton* cmd_hold = nullptr;
    QPushButton* cmd_Approve = nullptr;
    QPushButton* cmd_reject = nullptr;
    QLabel* lbl_cancel = nullptr;
    QLabel* lbl_hold = nullptr;
    QLabel* lbl_approve = nullptr;
    QLabel* lbl_reject = nullptr;
    QGroupBox* fra_remark = nullptr;
    QLabel* lbl_remark = nullptr;
    QLineEdit* txt_remark = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Print = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Claim_Grid();
    void Calc_Claim_Totals();
    void Count_Enclosures();
    void Clear_Claim_Form();
    void Set_Week(const QDate& from, const QDate& to);
    void Current_Week();
    void Load_Employee_Week();
    void Load_Train_Pass(const QString& empCode);
    void Show_Claim_Actions(const QString& stop);
    void Set_Line_Tick_Box(int row, const QString& status);
    void Employee_Click();
    void Loc_Click();
    void Team_Click();
    void Prev_Week_Click();
    void Prev_2Weeks_Click();
    void Date_Changed(bool fromBox);
    void Grid_Before_Edit(int row, int col, bool& cancel);
    void Grid_Enter_Cell();
    void Grid_Validate(int row, int col, bool& cancel);
    void Grid_After_Edit(int row, int col);
    void Grid_Key(int& key, int shift);
    void Validate_Claim();                     // throws orv::db::Refusal
    void Declare_Save();
    // The claim's report number, as the program shows it.
    qint64 Report_No() const;
    void Save();
    qint64 Write(orv::db::Connection& c);      // the claim's number
    int Last_Line_Row() const;
    bool Ticked(int row) const;
    bool Check_Line_Remarks(int col, const QString& prompt);
    void Run_Action(const QString& action);
    void Confirm_Remark();
    void Print();
    void Apply_Heading();

    int approvalMode_ = 0;   // 2..4 when opened for the approvers, fixed at open
    orv::ui::Save_Flow save_;
    qint64 savedId_ = 0;
    bool savedNew_ = false;
    int entryMode_ = 0;      // 0 new claim, 1 loaded claim (claim entry only)
    QString stopEntry_;      // "Y" or "N" for a loaded claim
    QString pendingAction_;
    QDate today_;
    bool loadingWeek_ = false;
    // The lines whose amount is the trip's (mileage x rate, set by an edit of
    // either): the save works it out again. A typed or loaded amount is not.
    std::set<int> tripRows_;
};
