#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Service Tax paid on Lease Assets Payments": a company's lease payments
// of a month with their service tax and each lessor's details.
class Calculate_STax_Leasing : public orv::ui::Form {
    Q_OBJECT
public:
    Calculate_STax_Leasing();

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void Set_Defaults();
    void cmd_company_Click();
    void cmd_View_Click();
    void cmd_Print_Click();

    QLineEdit* Txt_Company = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
