#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Enter Income Tax WDV": the opening written-down value of each tax block
// of a company and year, as stored, with the user's adjustment; new blocks
// may be added, stored ones are never removed.
class Ast_Update_TaxWDV : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Update_TaxWDV();

protected:
    void Form_Load() override;

private:
    void Cmd_Company_Click();
    void cmdYear_Click();
    void Declare_Save();
    void Reset_WDV_Grid();
    void Load_WDV_Rows();
    void Calc_Revised_WDV(int row);
    void Pick_Tax_Group(int row, int keyCode);
    void Grid_EnterCell();
    void Grid_KeyDown(int& keyCode);
    void Ask_Delete_Row(int row);

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txtYear = nullptr;
    orv::ui::VSFlexGrid* vsfITaxWDV = nullptr;
    QString loadedYear_;
    orv::ui::Save_Flow save_;
};
