#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Retirement.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <optional>

// "Retire Asset (Full)": the asset the finder hands over, retired whole at a
// date of its open asset year. Retire shows the year's depreciation to the
// date and the profit or loss; Confirm writes and posts it all at once.
class Ast_RetireFull : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_RetireFull();

    // Loads an unretired asset (the finder calls it) and shows the form.
    Q_INVOKABLE void Populate_AstRetire_Details(qlonglong assetId);

    qint64 m_assetID = 0;

protected:
    void Form_Load() override;

private:
    void Clear_Form();
    void Clear_Result();
    void Results_Stale();
    void cmdTaxBlock_Click();
    void Cmd_Retire_Click();
    void Declare_Save();

    QLineEdit* TxtCompany = nullptr;
    QPushButton* CmdCompany = nullptr;
    QLineEdit* txtAssetCode = nullptr;
    QLineEdit* txtDescription = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtQuantity = nullptr;
    QLineEdit* txtAssetCost = nullptr;
    QLineEdit* txtAccumDeprn = nullptr;
    QLineEdit* txtWDV = nullptr;
    QLineEdit* txt_net_carrying_Cost = nullptr;
    orv::ui::DTPicker* dtpRetireDate = nullptr;
    QLineEdit* txtRealVal = nullptr;
    QLineEdit* txtInvNo = nullptr;
    orv::ui::DTPicker* dtpInvDate = nullptr;
    QLineEdit* txtCustomer = nullptr;
    QLineEdit* txtTaxBlock = nullptr;
    QPushButton* cmdTaxBlock = nullptr;
    QLineEdit* txtAstCostNew = nullptr;
    QLineEdit* txtOPDepNew = nullptr;
    QLineEdit* txtCurDeprn = nullptr;
    QLineEdit* txtWDVNew = nullptr;
    QLineEdit* txtProfitLoss = nullptr;
    QPushButton* Cmd_Retire = nullptr;
    QPushButton* Cmd_Confirm = nullptr;
    QGroupBox* Frame_JV = nullptr;

    std::optional<orv::assets::Retire_Asset> asset_;
    // What Retire worked on and found; dropped whenever it may be stale.
    struct Result {
        orv::assets::Retirement_Entry entry;
        orv::assets::Full_Result figures;
    };
    std::optional<Result> result_;
    orv::ui::Save_Flow save_;
    orv::assets::Retirement_Jv jv_;   // the journal the confirmation posted
};
