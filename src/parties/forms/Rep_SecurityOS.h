#pragma once
#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace orv::ui { class DTPicker; }

// "Security wise OutStanding Report": the open bills that carry a security,
// of one party type and party or of all, written as AR.txt.
class Rep_SecurityOS : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_SecurityOS();
    ~Rep_SecurityOS() override;

    QLineEdit* txtCompFrom = nullptr;
    QPushButton* cmdcompfrom = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txtCustcode = nullptr;
    QPushButton* cmdCustcode = nullptr;
    QLineEdit* Txt_Sec = nullptr;
    QPushButton* Cmd_Sec = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    QCheckBox* chkZeroBal = nullptr;
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void cmd_Run_Click();

    QString mReportFile;
};
