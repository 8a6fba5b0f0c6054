#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Assets Listing": a company's assets with all their details, narrowed by
// group, category, location, team, in-service dates, ownership, retirement,
// maintenance contract, configuration and the warranty, contract and
// insurance expiry months; subtotals of cost by group; exported.
class Ast_Rep_Asset_Listing : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Rep_Asset_Listing();

    void load_graphics();
    void init_grid();

protected:
    void Form_Load() override;

private:
    void Cmd_View_Click();
    void Remove_Rows();
    void Expiry_Click(QCheckBox* box, orv::ui::DTPicker* from, orv::ui::DTPicker* to);

    QLineEdit* txt_company = nullptr;
    QLineEdit* txtAssetGroup = nullptr;
    QLineEdit* txtCategory = nullptr;
    QLineEdit* txtLocation = nullptr;
    QLineEdit* txt_Team = nullptr;
    orv::ui::DTPicker* Dtp_FromDt = nullptr;
    orv::ui::DTPicker* Dtp_ToDt = nullptr;
    orv::ui::DTPicker* DTP_Status_As_On = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* Opt_Both = nullptr;
    QRadioButton* opt_Active = nullptr;
    QRadioButton* opt_Retire = nullptr;
    QRadioButton* opt_bth = nullptr;
    QCheckBox* chk_Warranty = nullptr;
    orv::ui::DTPicker* dtp_WFrom = nullptr;
    orv::ui::DTPicker* dtp_WTo = nullptr;
    QCheckBox* chk_AMC = nullptr;
    orv::ui::DTPicker* dtp_AMC_From = nullptr;
    orv::ui::DTPicker* dtp_AMC_To = nullptr;
    QCheckBox* chk_Insu = nullptr;
    orv::ui::DTPicker* dtp_Insu_From = nullptr;
    orv::ui::DTPicker* dtp_Insu_To = nullptr;
    QComboBox* cmb_Amc_Status = nullptr;
    QLineEdit* txt_Config = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QString Amc_Status;
};
