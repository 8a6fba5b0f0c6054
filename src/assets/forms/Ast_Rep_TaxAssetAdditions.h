#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Tax Block wise Asset Additions": a company's additions of a year by tax
// block, split at the tax reference date, as "AssetAdd.txt".
class Ast_Rep_TaxAssetAdditions : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Rep_TaxAssetAdditions();

protected:
    void Form_Load() override;

private:
    void Cmd_Company_Click();
    void cmdYear_Click();
    void cmd_Run_Click();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txtYear = nullptr;
    QPushButton* cmdYear = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_All = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QString reportPath_;
};
