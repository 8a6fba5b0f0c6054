#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Retired Assets": a company's assets retired between two dates, with their
// depreciation of the chosen year, listed, printed or exported.
class Ast_Rep_Asset_Retirement : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Rep_Asset_Retirement();

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Cmd_Year_Click();
    void Cmd_View_Click();
    void cmd_print_Click();

    QLineEdit* txt_company = nullptr;
    QLineEdit* Txt_Year = nullptr;
    orv::ui::DTPicker* Dtp_Start_Date = nullptr;
    orv::ui::DTPicker* Dtp_End_Date = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
