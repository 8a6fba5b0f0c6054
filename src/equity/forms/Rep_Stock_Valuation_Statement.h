#pragma once
#include "equity/forms/Company_Statement_Form.h"
#include "platform/ui/Form_Fwd.h"

// "Stock Valuation Statement": what each chosen company holds of each equity
// as on a date, at its average purchase rate against the day's market rate.
class Rep_Stock_Valuation_Statement : public orv::equity::Company_Statement_Form {
    Q_OBJECT
public:
    Rep_Stock_Valuation_Statement();

    void init_grid() override;

private:
    void Clear_Criteria() override;
    void cmd_ok_Click();
    void cmdEquity_Click();
    void Cmd_Show_Market_Rate_Click();
    void Cmd_View_Click();
    void cmd_print_Click();
    void cmd_excel_Click();
    void Value_Company_Row(int row);
    void Calc_Total_Rates(orv::ui::VSFlexGrid& g);

    QLineEdit* txtEquityCode = nullptr;
    QLineEdit* txtEquity = nullptr;
    QPushButton* cmdEquity = nullptr;
    orv::ui::VSFlexGrid* vsf = nullptr;
};
