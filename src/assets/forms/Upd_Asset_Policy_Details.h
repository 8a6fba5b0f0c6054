#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Asset_Cover.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <utility>
#include <vector>

// "Update Asset Policy Details": lists a company's assets in use with their
// insurance cover, copies one policy onto the ticked rows or takes their
// cells as typed, and saves the ticked rows that changed since View; the
// cover each replaces is kept as history.
class Upd_Asset_Policy_Details : public orv::ui::Form, public Cover_Controls {
    Q_OBJECT
public:
    Upd_Asset_Policy_Details();

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Set_Default_Values();
    void cmdView_Click();
    void cmd_Upd_Click();
    void Declare_Save();
    void CmdClear_Click();
    void Insurance_Required_Click();
    void Cell_Entry();
    void Grid_BeforeEdit(int row, int col, bool& cancel);
    void Grid_ValidateEdit(int row, int col, bool& cancel);
    void Grid_KeyDown(int& keyCode, int shift);
    bool Ticked(int row) const;
    // The cover a grid row holds; false (with the message shown) for a cell
    // that is no date or no amount.
    orv::assets::Insurance_Cover Cover_Of_Row(int row) const;
    orv::assets::Insurance_Cover Cover_Of_Snapshot(int row) const;
    void Snapshot_Row(int row);

    QCheckBox* chk_InsuranceYN = nullptr;
    QLineEdit* txt_Insu_Reason = nullptr;
    QGroupBox* fra_Insurance_dtls = nullptr;
    QLineEdit* txt_Policy = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* Txt_Inv_Comp = nullptr;
    QLineEdit* Txt_SumInsured = nullptr;
    QLineEdit* Txt_Premium = nullptr;
    QLineEdit* Txt_MarketRate = nullptr;
    orv::ui::DTPicker* Dtp_Marketrate_ason = nullptr;
    QLineEdit* txt_MktRate_Src = nullptr;
    QLineEdit* txt_Authorised_By = nullptr;
    QLineEdit* Txt_Remarks = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::VSFlexGrid* vsf_History = nullptr;
    orv::ui::PrintGrid* Pg = nullptr;
    orv::ui::Save_Flow save_;
    std::vector<std::pair<int, orv::assets::Insurance_Cover>> changed_;   // grid row, what the save writes
};
