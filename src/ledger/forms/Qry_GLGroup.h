#pragma once
#include "ledger/reports/GL_Group_TB.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace orv::ui {
class DTPicker;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// "Trial Balance (GLGroup)": the GL codes of one GL group with their
// opening, period and closing balances for a company's run, drilled down to
// a GL code's periods, teams or locations, a period's teams or locations,
// the posted lines behind a figure and the document of a line. Every level
// prints and exports its grid.
class Qry_GLGroup : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_GLGroup();

    // Parameters
    QFrame* frame_main = nullptr;
    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txt_glGroup = nullptr;
    QPushButton* Cmd_GLGroup = nullptr;
    QRadioButton* Opt_Gr_Active = nullptr;
    QRadioButton* opt_gr_Inactive = nullptr;
    QRadioButton* opt_gr_all = nullptr;
    orv::ui::DTPicker* dtp_prd = nullptr;
    QLineEdit* Txt_Supl = nullptr;
    QCheckBox* chk_memjv = nullptr;
    QPushButton* cmd_view = nullptr;
    QPushButton* cmd_close = nullptr;

    // Trial balance
    QFrame* frame_GL = nullptr;
    QLabel* Label4 = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QRadioButton* Opt_Period = nullptr;
    QRadioButton* Opt_Team = nullptr;
    QRadioButton* Opt_Location = nullptr;
    QPushButton* cmd_GL = nullptr;

    // Breakdown of one GL
    QFrame* frame_prd = nullptr;
    QLabel* Lbl_GL = nullptr;
    orv::ui::VSFlexGrid* VSF_Per = nullptr;
    QFrame* fr_opt = nullptr;
    QRadioButton* opt_prd_doc = nullptr;
    QRadioButton* opt_prd_team = nullptr;
    QRadioButton* opt_prd_loc = nullptr;
    QPushButton* cmd_prd = nullptr;

    // Teams or locations of one period
    QFrame* frame_team = nullptr;
    QLabel* lbl_team = nullptr;
    orv::ui::VSFlexGrid* vsf_team = nullptr;
    QPushButton* cmd_team_frame = nullptr;

    // Posted lines
    QFrame* frame_det = nullptr;
    QLabel* Lbl_DetGl = nullptr;
    orv::ui::VSFlexGrid* VSF_Det = nullptr;
    QPushButton* cmd_det = nullptr;

    orv::ui::PrintGrid* PG = nullptr;

    bool Load_Group_Trial_Balance();
    bool Load_GL_Breakdown();
    bool Load_Period_Breakdown();
    bool Load_Document_List();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Company_Pick();
    void Group_Pick();
    int Company() const;
    QDate Upto_Period();

    void cmd_view_Click();
    void Setup_GL_Grid();
    void Setup_Period_Grid();
    void Setup_Team_Grid();
    void Setup_Document_Grid();

    void VSF_GL_DblClick();
    void VSF_Per_DblClick();
    void vsf_team_DblClick();
    void VSF_Det_DblClick();
    void Show_Period_Frame();
    void Show_Team_Frame();
    void Show_Document_Frame();

    void Close_GL();
    void Close_Period();
    void Close_Team();
    void Close_Document();

    void Print_Kind(const QString& kind);
    void Export_Kind(const QString& kind);

    QString Gl_Code() const;
    QString Gl_Desc() const;
    orv::ledger::Breakdown_Scope Scope();

    QString mPrintKind;
    QString mYear;
    // What the breakdown grids hold, fixed when they were filled: the GL
    // level's rows are runs or teams or locations, the period level's teams
    // or locations.
    orv::ledger::Breakdown_Row::Group mPerGroup = orv::ledger::Breakdown_Row::Group::None;
    orv::ledger::Breakdown_Row::Group mTeamGroup = orv::ledger::Breakdown_Row::Group::Team;
    // Where the lines were opened from: the team grid or the period grid.
    bool mDetFromTeam = false;
};
