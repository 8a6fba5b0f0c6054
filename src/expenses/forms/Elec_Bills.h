#pragma once
#include "app/kit/Save_Flow.h"
#include "expenses/core/Elec_Bills.h"
#include "platform/ui/Form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class UserControl1;
namespace orv::ui { class DTPicker; class VSFlexGrid; }

// "Electricity Bills": one bill of a meter, taken over from the inward
// register, saved on hold, confirmed into a posted journal, cancelled on
// hold or reversed once confirmed. Opened by the bill finder.
class Elec_Bills : public orv::ui::Form {
    Q_OBJECT
public:
    Elec_Bills();
    // Loads a saved bill; an unknown id leaves a cleared form.
    Q_INVOKABLE void Populate(int billId);

protected:
    void Form_Load() override;

private:
    void Layout_Grid();
    void Show_Total();
    void Clear_Form();
    void Cmd_Meter_No_Click();
    void Cmd_Inward_Click();
    void Cmd_PayTo_Click();
    void Bill_No_Check();
    void Declare_Save();
    orv::expenses::Elec_Bill Bill_On_Form() const;
    void Cmd_Save_Click();
    void cmd_Confirm_Click();
    void cmd_EPV_ok_Click();
    void Cmd_Cancel_Click();
    void cmd_reverse_ok_Click();
    void cmd_Print_Click();

    qint64 billId_ = 0;
    orv::ui::Save_Flow save_;
    qint64 savedId_ = 0;
    int meterCompany_ = 0;
    qint32 journalId_ = 0;
    bool saved_ = false;        // the form's "U" tag
    bool gridEdited_ = false;
    QString billNoOnEntry_;

    QLineEdit *Txt_Meter_No, *Txt_inward, *Txt_Authority, *Txt_PayTo, *Txt_Pay_GLCode, *Txt_Exp_GLCode, *Txt_Bill_No;
    QLineEdit *Txt_KWH, *Txt_RKVAH, *Txt_Arrears, *Txt_Late_Amount, *Txt_Bill_Amt, *Txt_Pay_DRCR;
    QPushButton *Cmd_Meter_No, *Cmd_Inward, *Cmd_PayTo, *Cmd_Save, *Cmd_Clear, *cmd_Confirm, *Cmd_Cancel, *cmd_Print;
    orv::ui::DTPicker *DTP_Bill, *DTP_From, *DTP_To, *DTP_Due_Date;
    orv::ui::VSFlexGrid* VSF_Bill_Dtl;
    QLabel *Lbl_User_Ent, *Lbl_User_Con, *Lbl_Status;
    QFrame* Frame_EPV;
    UserControl1* EPV_Period;
    orv::ui::DTPicker* DTP_EPV;
    QFrame* Frame_Reverse;
    UserControl1* rev_period;
    QLineEdit *rev_suplno, *Txt_Reason;
    orv::ui::DTPicker* DTP_RevDate;
};
