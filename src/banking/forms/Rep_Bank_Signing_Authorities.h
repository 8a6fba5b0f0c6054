#pragma once
// Who may sign the cheques of each bank account, and up to what amount.
#include "banking/forms/Cheque_List_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_Bank_Signing_Authorities : public orv::banking::Cheque_List_Form {
    Q_OBJECT
public:
    Rep_Bank_Signing_Authorities();

    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Valid = nullptr;
    orv::ui::DTPicker* DTP_ASON = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Authority_Grid();
    void View();
    void Print();
};
