#pragma once
#include "platform/ui/Form.h"

#include "mis/reports/Team_Loc_Expense_Report.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class DTPicker;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// "Teamwise / Locationwise Analysis Of Expenses": the expenses of a GL
// group's codes split over teams, team groups or locations, with a drill
// from an amount to the other dimension.
class Rep_Team_Loc_Expenses : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Team_Loc_Expenses();

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_GL_Group = nullptr;
    QPushButton* Cmd_GL_Group = nullptr;
    QRadioButton* Opt_Gr_Active = nullptr;
    QRadioButton* opt_gr_Inactive = nullptr;
    QRadioButton* opt_gr_all = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QRadioButton* Opt_Team = nullptr;
    QRadioButton* Opt_Location = nullptr;
    QFrame* frame_grp_options = nullptr;
    QRadioButton* opt_grp_summary = nullptr;
    QRadioButton* opt_details = nullptr;
    QLabel* lbl_grp = nullptr;
    QLineEdit* txt_sundry_grp = nullptr;
    QPushButton* cmd_sundry_grp = nullptr;
    QCheckBox* Chk_Incl_MJV = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QLabel* lbl_team_loc = nullptr;
    QFrame* Frame_Team_Loc = nullptr;
    QLabel* Lbl_TemLoc_Heading = nullptr;
    orv::ui::PrintGrid* VSF_Team_Loc = nullptr;
    QPushButton* Cmd_TeamLoc_Close = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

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
