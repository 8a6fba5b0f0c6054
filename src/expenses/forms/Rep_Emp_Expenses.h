#pragma once
#include "expenses/reports/Emp_Exp_Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

class QProgressBar;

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

    // The summaries' grid view.
    QFrame* Frame_Grid = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* cmd_Back = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Defaults();
    void cmd_emp_Click();
    void cmd_Run_Click();
    void Forget_Run();
    int Show_Summary(const orv::expenses::Emp_Exp_Query& q);
    void Init_Summary_Grid(bool byTeam);
    void Summary_Totals();
    void cmd_View_Click();
    void cmd_Print_Click();
    void Show_Grid_View(bool grid);

    QString Report_Path;
    // The last completed run: its kind ("D" details, "E" employee-wise,
    // "T" team-wise; empty when none) and its headings as they were shown.
    // View and Print serve it, whatever is chosen since.
    QString Run_Kind;
    orv::expenses::Emp_Exp_Heading Run_Heading;
};
