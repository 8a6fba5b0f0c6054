#pragma once
#include "platform/ui/Form.h"

class QGroupBox;
namespace orv::ui {
class DTPicker;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// "Equity Market Rates": the rates of one as-on date, viewed, typed,
// saved and listed; Import opens the closing-price import.
class Frm_Equity_Market_Rates : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_Equity_Market_Rates();

protected:
    void Form_Load() override;

private:
    void Init_Rates_Grid();
    void Date_Changed();
    void Cmd_Show_Market_Rate_Click();
    void Cmd_View_Click();
    void Grid_EnterCell();
    void Grid_KeyDown(int& keyCode, int shift);
    void Cmd_Save_Click();
    void Cmd_List_Click();
    void Cmd_Clear_Click();

    orv::ui::DTPicker* Dtp_As_On_Date = nullptr;
    QGroupBox* Fra_Grid = nullptr;
    orv::ui::VSFlexGrid* Vsfg = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
