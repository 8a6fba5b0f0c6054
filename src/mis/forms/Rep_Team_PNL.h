#pragma once
#include "mis/forms/Team_Report_Parts.h"
#include "platform/ui/Form.h"

#include "mis/reports/Team_Pnl_Report.h"
#include "platform/ui/Form_Fwd.h"

// "Teamwise Profit & Loss": a company's income and expense GL codes under
// their income groups, one column per team or team group, beside last
// year's figures, with group totals, a grand total and each column's share.
class Rep_Team_PNL : public orv::ui::Form, public Team_Report_Parts {
    Q_OBJECT
public:
    Rep_Team_PNL();

    QCheckBox* Chk_Memo = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Parameters();
    void Show_Group_Box();
    void Cmd_View_Click();
    void Cmd_Print_Click();
    void Cmd_Export_Click();
    void Cmd_Clear_Click();

    // The selection of the last View: print headings and column names.
    orv::mis::Team_Pnl_Selection last_;
    QString lastCompanyName_;
};
