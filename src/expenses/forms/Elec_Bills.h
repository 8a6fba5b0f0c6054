#pragma once
#include "expenses/core/Elec_Bills.h"
#include "expenses/forms/Held_Bill_Form.h"
#include "platform/ui/Form_Fwd.h"

// "Electricity Bills": one bill of a meter, taken over from the inward
// register, saved on hold, confirmed into a posted journal, cancelled on
// hold or reversed once confirmed. Opened by the bill finder.
class Elec_Bills : public Held_Bill_Form {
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
    void Bill_No_Check();
    void Declare_Save();
    orv::expenses::Elec_Bill Bill_On_Form() const;
    void Cmd_Save_Click();
    void cmd_Confirm_Click();
    void cmd_EPV_ok_Click() override;
    void Cmd_Cancel_Click();
    void cmd_reverse_ok_Click() override;
    void cmd_Print_Click();

    qint64 billId_ = 0;
    qint64 savedId_ = 0;
    int meterCompany_ = 0;
    qint64 journalId_ = 0;
    bool gridEdited_ = false;
    QString billNoOnEntry_;

    QLineEdit *Txt_Meter_No, *Txt_Pay_GLCode, *Txt_Exp_GLCode;
    QLineEdit *Txt_KWH, *Txt_RKVAH, *Txt_Arrears, *Txt_Late_Amount;
    QPushButton *Cmd_Meter_No, *Cmd_Clear, *cmd_Print;
    orv::ui::VSFlexGrid* VSF_Bill_Dtl;
};
