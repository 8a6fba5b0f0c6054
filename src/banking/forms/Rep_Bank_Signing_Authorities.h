#pragma once
// Who may sign the cheques of each bank account, and up to what amount.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_Bank_Signing_Authorities : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Bank_Signing_Authorities();

    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* txt_BnkCode = nullptr;
    QLineEdit* txt_BnkName = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Valid = nullptr;
    orv::ui::DTPicker* DTP_ASON = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Authority_Grid();
    void Bank_Click();
    void View();
    void Print();
};
