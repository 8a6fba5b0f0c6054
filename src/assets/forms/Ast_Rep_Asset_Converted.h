#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Assets converted From Lease to own": a company's assets converted in a
// range of dates with a year's depreciation before and after conversion.
class Ast_Rep_Asset_Converted : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Rep_Asset_Converted();

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Cmd_Year_Click();
    void Cmd_View_Click();
    void cmd_print_Click();

    QLineEdit* txt_company = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QLineEdit* txtAssetGroup = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::DTPicker* Dtp_Start_Date = nullptr;
    orv::ui::DTPicker* Dtp_End_Date = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
