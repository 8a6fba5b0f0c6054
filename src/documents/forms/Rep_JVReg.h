#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui { class ProgressBar; }

// The journal register of a company's month, followed in the same file by
// the summary of its journal lines by type, GL code and charge company.
class Rep_JVReg : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_JVReg();

protected:
    void Form_Load() override;

private:
    void Run_Click();

    QString path_;
    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* Txt_TrxType = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QCheckBox* Chk_Memo = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Posted = nullptr;
    QRadioButton* Opt_Nonposted = nullptr;
    QRadioButton* Opt_Cancelled = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPrint = nullptr;
    orv::ui::ProgressBar* PBar = nullptr;
};
