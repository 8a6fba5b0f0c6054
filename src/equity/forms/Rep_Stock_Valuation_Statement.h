#pragma once
#include "equity/forms/Stock_Grid_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class DTPicker;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// "Stock Valuation Statement": what each chosen company holds of each equity
// as on a date, at its average purchase rate against the day's market rate.
class Rep_Stock_Valuation_Statement : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Stock_Valuation_Statement();

    Q_INVOKABLE void set_default_value();
    Q_INVOKABLE void init_grid();
    Q_INVOKABLE void load_graphics() {}

protected:
    void Form_Load() override;

private:
    void cmd_ok_Click();
    void cmdEquity_Click();
    void Cmd_Show_Market_Rate_Click();
    void Cmd_View_Click();
    void cmd_print_Click();
    void cmd_excel_Click();
    void Value_Company_Row(int row);
    void Calc_Total_Rates(orv::ui::VSFlexGrid& g);

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txtEquityCode = nullptr;
    QLineEdit* txtEquity = nullptr;
    QPushButton* cmdEquity = nullptr;
    orv::ui::DTPicker* DTP_UPTODT = nullptr;
    orv::equity::Group_Options groups_;
    orv::ui::VSFlexGrid* vsf = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::equity::Company_Check_List list_;
    QVariantList companies_;
};
