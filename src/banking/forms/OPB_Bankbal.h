#pragma once
// The opening balance of a bank account: its cleared balance as on the day
// its books began, kept as the account's opening clearance row, which the
// reconciliation counts as cleared from that day.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class OPB_Bankbal : public orv::ui::Form {
    Q_OBJECT
public:
    OPB_Bankbal();

    QLineEdit* txtBankCode = nullptr;  // its tag: the account's bank GL code
    QPushButton* cmd_Bank = nullptr;
    QLineEdit* txtBankName = nullptr;
    orv::ui::DTPicker* DTP_Ason = nullptr;
    QLineEdit* txt_amount = nullptr;
    QComboBox* cmb_DrCr = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Pick_Bank();
    void Load_Opening_Row();
    void Declare_Save();
    void Clear();

    int company_ = 0;  // the chosen account's company
    bool stored_ = false;
    orv::ui::Save_Flow save_;
};
