#pragma once
#include "ledger/forms/Run_Report_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "General Ledger": the ledger of a company's GL codes over a range of
// periods, written as GL.txt, period by period or over the whole range.
class Rep_GL : public Run_Report_Form {
    Q_OBJECT
public:
    Rep_GL();

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_glcode_from = nullptr;
    QLineEdit* txt_glcode_to = nullptr;
    QPushButton* Cmd_GLCode_From = nullptr;
    QPushButton* Cmd_GLCode_To = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QWidget* Frame_Opt = nullptr;
    QRadioButton* Opt_Asset = nullptr;
    QRadioButton* Opt_Liabilities = nullptr;
    QRadioButton* Opt_Income = nullptr;
    QRadioButton* Opt_Expenses = nullptr;
    QRadioButton* Opt_All = nullptr;
    QCheckBox* Chk_Period = nullptr;
    QCheckBox* Chk_Memo = nullptr;
    QCheckBox* Chk_Reversal = nullptr;

protected:
    void Form_Load() override;

private:
    void Company_Pick();
    void GL_Pick(bool from);
    void Validate_Selection();   // refuses a run without its company or GL range
    void cmd_Run_Click() override;
};
