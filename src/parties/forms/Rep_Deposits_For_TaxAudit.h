#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

namespace orv::parties { class Gl_Selection; }

// "Depositors ledger  For Tax Audit": the ledger of the depositors, by
// parent depositor, for a company, deposit GL codes and a range of days,
// written as DepAudit.txt, then viewed or printed.
class Rep_Deposits_For_TaxAudit : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Deposits_For_TaxAudit();

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_Depositor = nullptr;
    QPushButton* Cmd_Depositor = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QPushButton* Cmd_GLCode = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    QPushButton* Cmd_Run = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;

    QFrame* Frame_Grid = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QCheckBox* Chk_Select_All = nullptr;
    QPushButton* Cmd_Ok = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Default_Criteria();
    void Cmd_GLCode_Click();
    void Cmd_Run_Click();

    orv::parties::Gl_Selection* gls_ = nullptr;
    QString mReportFile;
};
