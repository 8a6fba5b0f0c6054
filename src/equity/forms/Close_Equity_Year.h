#pragma once
#include "platform/ui/Form.h"

class QLineEdit;

// "Close Equity Year": closes the equity year of a company that keeps its
// lots without an inventory valuation, the oldest open year first.
class Close_Equity_Year : public orv::ui::Form {
    Q_OBJECT
public:
    Close_Equity_Year();

protected:
    void Form_Load() override;

private:
    void cmdCompany_Click();
    void Cmd_Close_Year_Click();

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* Txt_Year = nullptr;
};
