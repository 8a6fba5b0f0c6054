#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Asset_Cover.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <utility>
#include <vector>

// "Update Asset AMC Details": lists a company's assets with their
// maintenance contracts, copies one contract onto the ticked rows and saves
// the ticked rows whose contract changed; the contract each replaces is
// kept as history.
class Upd_Asset_AMC_Details : public orv::ui::Form, public Cover_Controls {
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
