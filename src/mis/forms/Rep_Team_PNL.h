#pragma once
#include "platform/ui/Form.h"

#include "mis/reports/Team_Pnl_Report.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class DTPicker;
class PrintGrid;
} // namespace orv::ui

// "Teamwise Profit & Loss": a company's income and expense GL codes under
// their income groups, one column per team or team group, beside last
// year's figures, with group totals, a grand total and each column's share.
class Rep_Team_PNL : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Team_PNL();

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* Chk_Memo = nullptr;
    QFrame* frame_grp_options = nullptr;
    QRadioButton* opt_grp_summary = nullptr;
    QRadioButton* opt_details = nullptr;
    QLabel* lbl_grp = nullptr;
    QLineEdit* txt_sundry_grp = nullptr;
    QPushButton* cmd_sundry_grp = nullptr;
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
    void Show_Group_Box();
    void Cmd_View_Click();
    void Cmd_Print_Click();
    void Cmd_Export_Click();
    void Cmd_Clear_Click();

    // The selection of the last View: print headings and column names.
    orv::mis::Team_Pnl_Selection last_;
    QString lastCompanyName_;
};
