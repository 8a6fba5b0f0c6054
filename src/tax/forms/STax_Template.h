#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Service tax": splits an amount received inclusive of service tax and
// education cess into income, tax and cess at the rates of the accrual
// date. A calculator: it reads and writes nothing. Opened by the bank
// receipt form's service-tax button.
class STax_Template : public orv::ui::Form {
    Q_OBJECT
public:
    STax_Template();

protected:
    void Form_Load() override;

private:
    void DTP_Change();
    void Cmd_calculate_Click();

    orv::ui::DTPicker* DTP = nullptr;
    QLineEdit* Txt_RecvdInc = nullptr;
    QLineEdit* Txt_Stax_Perc = nullptr;
    QLineEdit* Txt_Cess_Perc = nullptr;
    QLineEdit* Txt_Recv_Inc = nullptr;
    QLineEdit* Txt_Rec_Stax = nullptr;
    QLineEdit* Txt_Rec_Cess = nullptr;
};
