#pragma once
#include "ledger/reports/GL_Group_TB.h"
#include "ledger/forms/Qry_TB.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>

// "Trial Balance (GLGroup)": the GL codes of one GL group with their
// opening, period and closing balances for a company's run, drilled down to
// a GL code's periods, teams or locations, a period's teams or locations,
// the posted lines behind a figure and the document of a line. Every level
// prints and exports its grid. A kind of the trial balance query.
class Qry_GLGroup : public Qry_TB {
    Q_OBJECT
public:
    Qry_GLGroup();

    // Parameters (the company, period, run and memorandum choice the kit's)
    QLineEdit* txt_glGroup = nullptr;
    QPushButton* Cmd_GLGroup = nullptr;
    QRadioButton* Opt_Gr_Active = nullptr;
    QRadioButton* opt_gr_Inactive = nullptr;
    QRadioButton* opt_gr_all = nullptr;

    void Load_Group_Trial_Balance();
    // As the trial balance query's levels: false when the row leads
    // nowhere; nothing to show refuses.
    bool Load_GL_Breakdown();
    bool Load_Period_Breakdown();
    bool Load_Document_List();

protected:
    void Form_Load() override;
    void VSF_GL_DblClick() override;
    void VSF_Per_DblClick() override;
    void vsf_team_DblClick() override;
    void VSF_Det_DblClick() override;
    void Print_Level(const QString& kind) override;
    void Export_Level(const QString& kind) override;
    bool Lines_From_Team() const override;

private:
    void Company_Pick() override;
    void Group_Pick();

    void cmd_View_Click() override;
    void Show_Lines();
    orv::ledger::Breakdown_Scope Scope();

    // What the breakdown grids hold, fixed when they were filled: the GL
    // level's rows are runs or teams or locations, the period level's teams
    // or locations.
    orv::ledger::Breakdown_Row::Group mPerGroup = orv::ledger::Breakdown_Row::Group::None;
    orv::ledger::Breakdown_Row::Group mTeamGroup = orv::ledger::Breakdown_Row::Group::Team;
    // Where the lines were opened from: the team grid or the period grid.
    bool mDetFromTeam = false;
};
