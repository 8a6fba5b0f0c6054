#pragma once
#include "equity/forms/Stock_Grid_Kit.h"
#include "equity/forms/Equity_Report_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QVariantList>

// "Equity Profit & Loss": the realised profit and loss of the chosen
// companies' equity sales against the lots they were sold from, with the
// indexed cost, the short- and long-term split and the tax estimates.
class Rep_Equity_PnL : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Equity_PnL();

    Q_INVOKABLE void Init_PnL_Grid();

protected:
    explicit Rep_Equity_PnL(bool weighted);
    void Form_Load() override;

private:
    void Build();
    void cmd_ok_Click();
    void cmd_View_Click();
    void cmd_Print_Click();

    bool weighted_ = false;
    QVariantList companies_;  // confirmed with OK, bound one by one

    orv::equity::Equity_Criteria k_;  // Txt_Comp, txt_Eqt_Type, txt_Eqt_ID and their buttons
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* Chk_exclude = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::equity::Company_Check_List list_;
};

// "Equity Profit & Loss -(Wt.Avg Method)": the same for the companies that
// cost their sales at weighted average, investments only.
class Rep_Equity_PnL_WAvg : public Rep_Equity_PnL {
    Q_OBJECT
public:
    Rep_Equity_PnL_WAvg();
};
