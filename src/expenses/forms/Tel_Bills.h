#pragma once
#include "expenses/core/Tel_Bills.h"
#include "expenses/forms/Held_Bill_Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

namespace orv::expenses { struct Tel_Bill; }

// "Telephone Bills": one bill of a telephone, taken over from the inward
// register, with its charges and the parts recovered from employees; saved
// on hold, confirmed into a posted journal, cancelled on hold or reversed
// once confirmed, and printed. Opened by the bill finder and by the
// telephone reports.
class Tel_Bills : public Held_Bill_Form {
    Q_OBJECT
public:
    Tel_Bills();
    // The one way a saved bill comes onto the form: it is cleared first, then
    // loaded; an unknown id leaves an empty new bill. View-only keeps Save,
    // Confirm, Cancel, Clear and the inward pick disabled while it is shown.
    // A bill typed or changed on the form and not saved is asked about
    // first; No keeps it and loads nothing.
    Q_INVOKABLE void Populate_View(qlonglong bhId, bool viewOnly);
    // The same, opened to work on the bill.
    Q_INVOKABLE void Populate(int billId) { Populate_View(billId, false); }

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Init_Bill_Grids();
    void Calc_Bill_Expenses();
    void Calc_Recovery();
    void Show_Bill_Amount();
    void Calc_Calls(bool metered);
    void Reset_Form();
    void Clear_Pick_Fields();
    void Cmd_Tel_No_Click();
    void Previous_Bill();
    void Default_Charges();
    void Cmd_Inward_Click();
    void cmd_location_Click();
    void Cmd_PartyState_Click();
    void Check_Duplicate_Bill();
    void Validate_Bill();                              // throws orv::db::Refusal
    void Read_Bill(orv::expenses::Tel_Bill& bill);     // throws orv::db::Refusal
    void Declare_Save();
    void Cmd_Save_Click();
    void Cmd_Confirm_Click();
    void cmd_EPV_ok_Click() override;
    void Cmd_Cancel_Click();
    void cmd_reverse_ok_Click() override;
    void Cmd_Print_Click();
    void Charge_Key(int& key);
    void Recovery_Key(int& key);
    void Apply_View_Only();
    void Load_Bill(qlonglong bhId, bool viewOnly);
    bool Holds_Unsaved_Input() const;

    qint64 mTrxIdMain = 0;
    int mCompany = 0;
    QString mTeam, mLocation;
    QString mCrGLCode, mExpGLCode, mRecoveryGLCode, mDepositGLCode, mSTaxGLCode, mEduCessGLCode, mSecCessGLCode;
    bool viewOnly_ = false;        // fixed by the loading entry
    orv::expenses::Tel_Bill bill_;  // what the confirmed save writes
    qint64 savedId_ = 0;
    bool dirty_ = false;           // typed into since it was cleared, loaded or saved
    QString billNoOnEntry_;

    QLineEdit *Txt_Tel_No, *Txt_Emp_Name, *Txt_Company, *Txt_Limit, *Txt_Free_Calls;
    QLineEdit *Txt_Prev_Reading, *Txt_Curr_Reading, *Txt_Metered_Calls, *Txt_Charged_Calls;
    QLineEdit *txt_location, *txt_Partystate, *Txt_CGST_PERC, *Txt_SGST_PERC, *Txt_IGST_PERC;
    QLineEdit *Txt_Dep_Amt, *Txt_Rec_Amt, *Txt_Exp_Amt, *txt_stax_amt, *txt_educess_amt, *txt_seccess_amt;
    QLineEdit *Txt_Dep_DrCr, *Txt_Rec_DRCR, *Txt_Exp_DRCR, *txt_stax_drcr, *txt_educess_drcr, *txt_seccess_drcr;
    QLabel *lbl_GSTN, *Lbl_HomeState, *Lbl_EPV;
    QPushButton *Cmd_Tel_No, *cmd_location, *Cmd_PartyState;
    QPushButton *Cmd_Close, *Cmd_Print, *Cmd_Clear;
    orv::ui::VSFlexGrid *VSF_Bill_Dtl, *VSF_Recovery;
};
