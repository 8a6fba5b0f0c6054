#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Asset_Masters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Define TaxGroups & Rates": the income-tax blocks of assets and each
// block's depreciation rate per previous year.
class Ast_TaxGroups : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_TaxGroups();

protected:
    void Form_Load() override;

private:
    void Init_Rate_Grid();
    void Load_Tax_Rates();
    void cmdTaxGroup_Click();
    void Code_Check();
    void Grid_EnterCell();
    void Grid_KeyDown(int& keyCode);
    void Pick_Rate_Year(int row, int keyCode);
    void Ask_Delete_Row(int row);
    void Clear_Form();
    // The grid's rate rows: every one (as checked), or those added or
    // changed (as written).
    std::vector<orv::assets::Tax_Rate_Row> Rate_Rows(bool changedOnly) const;

    orv::ui::Save_Flow save_;
    QString mode_;   // "" nothing to write for the block, "A" new, "R" stored

    QLineEdit* txtTaxGroup = nullptr;
    QPushButton* cmdTaxGroup = nullptr;
    QLineEdit* txtDescription = nullptr;
    QCheckBox* chkWriteOff = nullptr;
    orv::ui::VSFlexGrid* vsfTaxRate = nullptr;
    QPushButton* cmdSave = nullptr;
};
