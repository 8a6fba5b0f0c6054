#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Retirement.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <optional>

// "Retire Assets (Part)": part of the asset the finder hands over, by units
// or by cost, retired at a date of its open asset year. Retire shows the
// retired and the retained part; Confirm splits the asset and posts it.
class Ast_RetirePart : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_RetirePart();

    // Loads an unretired asset (the finder calls it) and shows the form.
    Q_INVOKABLE void Populate_Asset(qlonglong assetId);

    qint64 lngAssetID = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // A number box shows its figure "0.00" as it takes the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear_Result();
    void Option_Click(bool byQuantity);
    void Validate_Retirement();
    void cmd_Retire_Click();
    void Declare_Save();

    QLineEdit* TxtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* txt_Asset_Code = nullptr;
    QLineEdit* txt_Description = nullptr;
    QLineEdit* txt_Year = nullptr;
    QLineEdit* txt_Quantity = nullptr;
    QLineEdit* txt_Asset_Cost = nullptr;
    QLineEdit* txt_Salvage_Val = nullptr;
    QLineEdit* txt_Accum_Deprn = nullptr;
    QLineEdit* txt_WDV = nullptr;
    QLineEdit* txt_net_carrying_Cost = nullptr;
    orv::ui::DTPicker* dtp_Retire_Date = nullptr;
    QLineEdit* txt_Real_Val = nullptr;
    QLineEdit* txt_InvNo = nullptr;
    orv::ui::DTPicker* dtp_InvDate = nullptr;
    QLineEdit* txt_Customer = nullptr;
    QLineEdit* txt_TaxBlock = nullptr;
    QPushButton* cmd_TaxBlock = nullptr;
    QRadioButton* optQuantity = nullptr;
    QRadioButton* optValue = nullptr;
    QLineEdit* txt_Qty_Retire = nullptr;
    QLineEdit* txt_Val_Retire = nullptr;
    QLabel* Label38 = nullptr;
    QLabel* Label39 = nullptr;
    QLineEdit* txt_RetQty = nullptr;
    QLineEdit* txt_RetCost = nullptr;
    QLineEdit* txt_RetAccumDeprn = nullptr;
    QLineEdit* txt_CurDeprn = nullptr;
    QLineEdit* txt_RetWDV = nullptr;
    QLineEdit* txt_RetNCC = nullptr;
    QLineEdit* txt_ProfitLoss = nullptr;
    QLineEdit* txt_BalCost = nullptr;
    QLineEdit* txt_BalQty = nullptr;
    QLineEdit* txt_BalAccumDeprn = nullptr;
    QLineEdit* txt_BalWDV = nullptr;
    QLineEdit* txt_BalNCC = nullptr;
    QLineEdit* txt_BalSalvageVal = nullptr;
    QPushButton* cmd_Retire = nullptr;
    QPushButton* cmd_Confirm = nullptr;
    QGroupBox* Frame_JV = nullptr;

    std::optional<orv::assets::Retire_Asset> asset_;
    std::optional<orv::assets::Retirement_Period> period_;  // set by the checks
    // What Retire worked on and found, the ratio it used included; dropped
    // whenever an entry it depends on is left or changed.
    struct Result {
        orv::assets::Retirement_Entry entry;
        orv::assets::Part_Result figures;
    };
    std::optional<Result> result_;
    orv::ui::Save_Flow save_;
    orv::assets::Retirement_Jv jv_;   // the journal the confirmation posted
};
