#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Convert Asset from Lease to Own": a leased asset of a company's register
// becomes an own asset at a date of the open asset year, and its lease is
// terminated at that date.
class Ast_Convert_Lease_to_Own : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Convert_Lease_to_Own();

protected:
    void Form_Load() override;

private:
    void CmdCompany_Click();
    void Cmd_Asset_Click();
    void Declare_Save();
    void Clear_Asset();

    QLineEdit* TxtCompany = nullptr;
    QLineEdit* txtAssetCode = nullptr;
    QLineEdit* txtDescription = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtAssetCost = nullptr;
    QLineEdit* txtQuantity = nullptr;
    QLineEdit* txtWDV = nullptr;
    QLineEdit* txtAccumDeprn = nullptr;
    QLineEdit* txtRealVal = nullptr;
    orv::ui::DTPicker* dtpRetireDate = nullptr;
    QPushButton* Cmd_Confirm = nullptr;
    orv::ui::Save_Flow save_;
};
