#pragma once
#include "mis/forms/Team_Report_Parts.h"
#include "platform/ui/Form.h"

#include "mis/reports/Team_Loc_Expense_Report.h"
#include "platform/ui/Form_Fwd.h"

// "Teamwise / Locationwise Analysis Of Expenses": the expenses of a GL
// group's codes split over teams, team groups or locations, with a drill
// from an amount to the other dimension.
class Rep_Team_Loc_Expenses : public orv::ui::Form, public Team_Report_Parts {
    Q_OBJECT
public:
    Rep_Team_Loc_Expenses();

    QLineEdit* Txt_GL_Group = nullptr;
    QPushButton* Cmd_GL_Group = nullptr;
    QRadioButton* Opt_Gr_Active = nullptr;
    QRadioButton* opt_gr_Inactive = nullptr;
    QRadioButton* opt_gr_all = nullptr;
    QRadioButton* Opt_Team = nullptr;
    QRadioButton* Opt_Location = nullptr;
    QCheckBox* Chk_Incl_MJV = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QLabel* lbl_team_loc = nullptr;
    QFrame* Frame_Team_Loc = nullptr;
    QLabel* Lbl_TemLoc_Heading = nullptr;
    orv::ui::PrintGrid* VSF_Team_Loc = nullptr;
    QPushButton* Cmd_TeamLoc_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Parameters();
    void Show_Mode();
    void Pick_GL_Group();
    void Cmd_View_Click();
    void VSF_DblClick();
    void Copy_For_Output();
    void Cmd_Print_Click();
    void Cmd_Export_Click();
    void Cmd_Clear_Click();

    // The selection of the last View: drill, print and export use it.
    orv::mis::Team_Loc_Selection last_;
    QString lastCompanyName_, lastGroupName_;
    int glRows_ = 0;
};
