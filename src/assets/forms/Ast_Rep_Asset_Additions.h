#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Assets Addition": a company's assets put in service between two dates,
// by asset group with the group's cost and a grand total; printed as
// "AssetAdd.txt" and exported.
class Ast_Rep_Asset_Additions : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Rep_Asset_Additions();

    void load_graphics();
    void init_grid();

protected:
    void Form_Load() override;

private:
    void cmd_View_Click();
    void cmd_Print_Click();

    QLineEdit* Txt_Company = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    orv::ui::DTPicker* DTP_Status_As_On = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* Opt_Both = nullptr;
    QLineEdit* txtAssetGroup = nullptr;
    QLineEdit* txtCategory = nullptr;
    QLineEdit* txtLocation = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
