#pragma once
#include "equity/forms/Equity_Report_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Equity Cardex": the card of one equity of a company and group up to a
// contract date, lot by lot, with the quantity each lot still holds.
class Rep_Equity_Cardex : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Equity_Cardex();

    Q_INVOKABLE void Init_Cardex_Grid();

protected:
    explicit Rep_Equity_Cardex(bool weighted);
    void Form_Load() override;

private:
    void Build();
    void cmd_View_Click();
    void cmd_Print_Click();

    bool weighted_ = false;

    orv::equity::Equity_Criteria k_;  // Txt_Comp, txt_Eqt_Type, txt_Eqt_ID and their buttons
    orv::ui::DTPicker* DTP_To = nullptr;
    QLabel* Label3 = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};

// "Equity Cardex(Wt.Avg.Method)": the card in the order the rows were made,
// with the weighted-average rate after each purchase and at each sale and
// the opening rate of 1 April 2006.
class Rep_Equity_Cardex_WAvg : public Rep_Equity_Cardex {
    Q_OBJECT
public:
    Rep_Equity_Cardex_WAvg();
};
