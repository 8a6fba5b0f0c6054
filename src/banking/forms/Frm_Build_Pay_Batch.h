#pragma once
// Builds a payment batch: the posted, approved bank voucher lines and the
// bank transfer lines of a batch-cheque account that wait for a cheque are
// listed, ticked and written into a new batch.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Frm_Build_Pay_Batch : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_Build_Pay_Batch();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QLineEdit* Txt_BnkGL = nullptr;
    QLineEdit* Txt_Batch_No = nullptr;
    orv::ui::DTPicker* Dtp_BatchDt = nullptr;
    QLineEdit* Txt_Built_Sum = nullptr;
    QLineEdit* Txt_Payment_Sum = nullptr;
    orv::ui::DTPicker* Dtp_BV_From = nullptr;
    orv::ui::DTPicker* Dtp_BV_To = nullptr;
    QLineEdit* Txt_Payable_From = nullptr;
    QLineEdit* Txt_Payable_To = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* Txt_Party = nullptr;
    QPushButton* Cmd_Build = nullptr;
    orv::ui::VSFlexGrid* VSFG = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Build_Defaults();
    void Init_Batch_Grid();
    void Empty_Result();
    void Company_Click();
    void Bank_Click();
    void Party_Click();
    void Check_View_Inputs();
    void View();
    void Update_Built_Sum();
    void Check_Batch_Dates();
    void Declare_Build();
    void Clear();

    QString partyType_;  // the party-type letter of the filter
    orv::ui::Save_Flow build_;
    qint32 builtBatch_ = 0;   // the batch the last build made
};
