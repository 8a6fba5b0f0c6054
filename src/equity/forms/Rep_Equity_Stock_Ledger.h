#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Equity Stock Ledger": every lot of a company's equity group up to a
// contract date with the sales drawn on it and the quantity and cost left,
// per equity and in all.
class Rep_Equity_Stock_Ledger : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Equity_Stock_Ledger();

    Q_INVOKABLE void init_grid();
    Q_INVOKABLE void load_graphics() {}

protected:
    explicit Rep_Equity_Stock_Ledger(bool weighted);
    void Form_Load() override;

private:
    void Build();
    void txtEquityCode_LostFocus();
    void Cmd_Show_Click();
    void cmd_print_Click();

    bool weighted_ = false;

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txtGroup = nullptr;
    QPushButton* cmdGroup = nullptr;
    QLineEdit* txtEquityCode = nullptr;
    QPushButton* cmdEquity = nullptr;
    QLineEdit* txtEquity = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* chk_zerobal = nullptr;
    orv::ui::PrintGrid* pg = nullptr;
};

// "Equity Stock Ledger (Wt.Avg.Method)": the purchases of a company that
// costs its investments at weighted average.
class Rep_Equity_Stock_Ledger_WAvg : public Rep_Equity_Stock_Ledger {
    Q_OBJECT
public:
    Rep_Equity_Stock_Ledger_WAvg();
};
