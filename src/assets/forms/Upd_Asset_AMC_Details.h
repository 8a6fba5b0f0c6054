#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Asset_Cover.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <utility>
#include <vector>

namespace orv::ui {
class DTPicker;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// "Update Asset AMC Details": lists a company's assets with their
// maintenance contracts, copies one contract onto the ticked rows and saves
// the ticked rows whose contract changed; the contract each replaces is
// kept as history.
class Upd_Asset_AMC_Details : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_Asset_AMC_Details();

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Set_Defaults();
    void cmdView_Click();
    void cmd_Upd_Click();
    void Declare_Save();
    void CmdClear_Click();
    bool Ticked(int row) const;

    QString mAmcStatus;
    QLineEdit* TxtCompany = nullptr;
    QLineEdit* Txt_Location = nullptr;
    orv::ui::DTPicker* DTP_CapFrom = nullptr;
    orv::ui::DTPicker* DTP_CapTo = nullptr;
    orv::ui::DTPicker* DTP_Status_As_On = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* opt_Active = nullptr;
    QRadioButton* opt_Retire = nullptr;
    QRadioButton* opt_Both = nullptr;
    QLineEdit* txt_Supplier = nullptr;
    orv::ui::DTPicker* dtp_AMC_From = nullptr;
    orv::ui::DTPicker* dtp_AMC_To = nullptr;
    QComboBox* cmb_Status = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::PrintGrid* Pg = nullptr;
    orv::ui::Save_Flow save_;
    std::vector<std::pair<int, orv::assets::Amc_Contract>> changed_;   // grid row, what the save writes
};
