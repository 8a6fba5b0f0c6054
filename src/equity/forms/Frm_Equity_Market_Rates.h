#pragma once
#include "app/kit/Save_Flow.h"
#include "equity/core/Market_Rates.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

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
    // Whether the row's EquityId may be typed (a saved rate keeps its
    // equity); a typed one is taken when the pick list holds it.
    bool Id_Typed_In(int row) const;
    void Validate_Typed_Id(int row, bool& cancel);
    // The refusal of a picked equity with no rate typed.
    void Check_Rates_Entered() const;
    // The rates as saved; throws the refusal of a rate that is not a number.
    std::vector<orv::equity::Market_Rate> Rates() const;
    void Cmd_List_Click();
    void Cmd_Clear_Click();

    orv::ui::DTPicker* Dtp_As_On_Date = nullptr;
    QGroupBox* Fra_Grid = nullptr;
    orv::ui::VSFlexGrid* Vsfg = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::ui::Save_Flow save_;
};
