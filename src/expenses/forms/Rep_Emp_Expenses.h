#pragma once
#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace orv::ui { class DTPicker; }

// "Employee's  Expenses": the posted expense lines charged to a company over
// a range of days, by employee and GL code, as the details report
// emp_exp.txt, viewed and printed.
class Rep_Emp_Expenses : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Emp_Expenses();

    QFrame* Frame_Head = nullptr;
    QLineEdit* txt_comp = nullptr;
    QPushButton* cmd_comp = nullptr;
    QLineEdit* txtTeam = nullptr;
    QPushButton* cmdTeam = nullptr;
    QLineEdit* txtLocation = nullptr;
    QPushButton* cmdLocation = nullptr;
    QLineEdit* txt_emp = nullptr;
    QPushButton* cmd_emp = nullptr;
    QLineEdit* txt_glcode = nullptr;
    QPushButton* cmd_gl = nullptr;
    orv::ui::DTPicker* dtpFrom = nullptr;
    orv::ui::DTPicker* dtpTo = nullptr;
    QCheckBox* Chk_Cr = nullptr;
    QRadioButton* Opt_Employee = nullptr;
    QRadioButton* Opt_Team = nullptr;
    QRadioButton* Opt_Details = nullptr;
    QFrame* Frame_Btn = nullptr;
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QProgressBar* Pbar = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Defaults();
    void cmd_emp_Click();
    void cmd_Run_Click();
    void Forget_Run();

    QString Report_Path;
    // The kind of output the last completed run wrote; empty when none.
    QString Run_Kind;
};
