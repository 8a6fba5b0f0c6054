#pragma once
#include "ledger/forms/Run_Report_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Trial Balance" printed: a company's GL balances over a range of periods
// and runs, written as TB.txt.
class Rep_TB : public Run_Report_Form {
    Q_OBJECT
public:
    Rep_TB();
    
    QLineEdit* Txt_CompFrom = nullptr;
    QPushButton* Cmd_CompFrom = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* Txt_From = nullptr;
    QLineEdit* Txt_To = nullptr;
    QCheckBox* Chk_Memo = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void cmd_Run_Click() override;
};
