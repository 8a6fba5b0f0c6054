#pragma once
#include "equity/forms/Rep_Equity_Stock.h"

// "Equity Stock(CRISIL)": a company's holdings for every day of a range,
// inventory and investment each split into mutual funds and the others.
class Rep_Equity_Stock_Crisil : public Rep_Equity_Stock {
    Q_OBJECT
public:
    Rep_Equity_Stock_Crisil();

    void Setup_Stock_Grid() override;

protected:
    void Form_Load() override;
    void cmdView_Click() override;
    void cmdPrint_Click() override;

private:
    orv::ui::DTPicker* dtp_ason_From = nullptr;
    orv::ui::DTPicker* dtp_ason_To = nullptr;
    QRadioButton* Opt_MF = nullptr;
    QRadioButton* Opt_OMF = nullptr;
    QRadioButton* Opt_MF_Both = nullptr;
};
