#pragma once
#include "platform/ui/Form.h"

class QLineEdit;

// "Service tax", the older worksheet for tax on income received inclusive of
// tax: the income the received tax stands for, the balance received beyond
// it and the tax payable on that balance; printed to "stax.TXT" and handed
// to the income accrual journal form as a two-line journal.
class STax_Template_old : public orv::ui::Form {
    Q_OBJECT
public:
    STax_Template_old();

protected:
    void Form_Load() override;

private:
    void Cmd_calculate_Click();
    void Cmd_JV_Click();
    void Cmd_Print_Click();

    QLineEdit* Txt_Stax_Perc = nullptr;
    QLineEdit* Txt_OSInc = nullptr;
    QLineEdit* Txt_OSStax = nullptr;
    QLineEdit* Txt_RecvdInc = nullptr;
    QLineEdit* Txt_RecvdStax = nullptr;
    QLineEdit* Txt_DervInc = nullptr;
    QLineEdit* Txt_BalInc = nullptr;
    QLineEdit* Txt_ReduceInc = nullptr;
    QLineEdit* Txt_StaxPay = nullptr;
};
