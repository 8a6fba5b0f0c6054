#pragma once
#include "platform/ui/Form.h"

class QLineEdit;

// "Run Tax Depreciation": the income-tax depreciation of a company's tax
// blocks for a year whose asset year is closed and tax year open.
class Ast_Run_TaxDepre : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Run_TaxDepre();

protected:
    void Form_Load() override;

private:
    void Cmd_Company_Click();
    void cmd_Year_Click();
    void Cmd_Run_Click();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Year = nullptr;
};
