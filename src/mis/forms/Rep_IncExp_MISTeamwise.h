#pragma once
#include "platform/ui/Form.h"

#include "mis/reports/Team_Mis_Report.h"
#include "mis/reports/Team_Mis_Views.h"
#include "platform/ui/Form_Fwd.h"

class QAction;
class QMenu;

// "Team/Loc/Emp wise Proft & Loss": income and expenses by management
// group for every team, location and employee month by month, with the
// dealers' Form B and private-placement credits, an outline of subtotals,
// the groups as the trial balance gives them, drill-downs, views, print and
// export.
class Rep_IncExp_MISTeamwise : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_IncExp_MISTeamwise();

    QFrame* fra_Rep_Param = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* txt_Team = nullptr;
    QPushButton* cmd_Team = nullptr;
    QLineEdit* txt_Loc = nullptr;
    QPushButton* cmd_Loc = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* Chk_Incl_MJV = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* cmdCheckGL = nullptr;
    QPushButton* cmd_Collapse = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QFrame* Frame_Team_Loc = nullptr;
    QLabel* Lbl_TemLoc_Heading = nullptr;
    orv::ui::PrintGrid* VSF_Team_Loc = nullptr;
    QPushButton* Cmd_TeamLoc_Close = nullptr;
    QPushButton* Cmd_TeamLoc_Export = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QMenu* mnuExport = nullptr;
    QAction* mnuTeam = nullptr;
    QAction* mnuLoc = nullptr;
    QAction* mnuEmp = nullptr;
    QAction* mnuDetl = nullptr;

    // The pending action of the pop-up menu: "P" print, "E" export, empty
    // only the view.
    QString Output_Action;

    // The menu's entries, as the menu runs them.
    Q_INVOKABLE void mnuTeam_Click() { Menu_Choice(QStringLiteral("T")); }
    Q_INVOKABLE void mnuLoc_Click() { Menu_Choice(QStringLiteral("L")); }
    Q_INVOKABLE void mnuEmp_Click() { Menu_Choice(QStringLiteral("E")); }
    Q_INVOKABLE void mnuDetl_Click() { Menu_Choice(QStringLiteral("D")); }

protected:
    void Form_Load() override;

private:
    orv::mis::Mis_Selection Selection() const;
    void Cmd_View_Click();
    void cmdCheckGL_Click();
    void VSF_DblClick();
    void Show_GL_Grid(const QString& groupId, const QString& heading, const std::optional<orv::mis::Mis_Detail_Key>& detail);
    void Show_Period_Grid(const QString& team, const std::optional<QString>& location, const QString& heading);
    void Place_Frame();
    void Open_Menu(const QString& action);
    void Menu_Choice(const QString& letter);
    void Print_MIS_Grid(const QString& letter);

    // The last View's parameters: drills, prints and exports use them.
    orv::mis::Mis_Selection last_;
    bool viewed_ = false;
    QString lastCompanyName_, lastTeamName_, lastLocName_;
};
