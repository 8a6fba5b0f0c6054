#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Groupwise Expense Types": the expense-type master listed by expense
// group (one group, or all when the box is blank) into ExpType.txt, then
// viewed and printed. Shown modally from the expense-type master.
class Rep_ExpType : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_ExpType();

    QLineEdit* Txt_Exp_Group = nullptr;
    QPushButton* Cmd_Exp_Group = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void Cmd_Exp_Group_Click();
    void cmdRun_Click();

    QString mReportFile;
};
