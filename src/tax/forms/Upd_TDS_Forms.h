#pragma once
#include "tax/core/Tds_Certificates.h"

#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Update TDS Forms": the tax deducted from the firm's income by others, by
// company, GL codes, dates and optionally tax code, party type and party;
// the certificates received (number, date, amount) are typed into the grid
// and saved on the tax rows, and every listing is written as "UpdTDS.txt".
class Upd_TDS_Forms : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_TDS_Forms();

    orv::ui::PrintGrid* PG = nullptr;
    orv::ui::VSFlexGrid* vsfg = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;

protected:
    void Form_Load() override;

private:
    void init_grid_GL();
    void Init_Result_Grid();
    void Show_Filter();
    void cmdcomp_Click();
    void cmb_Party_Click();
    void cmd_partycd_Click();
    void cmd_glcode_Click();
    void Chk_select_Click();
    void cmd_ok_Click();
    void cmd_taxcode_Click();
    void cmd_Clear_Click();
    void cmd_View_Click();
    void Fill_Grid();
    void Write_Report();
    void Declare_Save();
    void cmd_excel_Click();
    void cmd_back_Click();
    void vsfg_Edit_Mode();
    void vsfg_ValidateEdit(int row, int col, bool& cancel);
    orv::tax::Cert_Filter Filter() const;

    QGroupBox* frame_main = nullptr;
    QGroupBox* fra_GL = nullptr;
    QGroupBox* frame_grid = nullptr;
    QLineEdit* txtComp = nullptr;
    QPushButton* cmdcomp = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txt_partycd = nullptr;
    QPushButton* cmd_partycd = nullptr;
    QLineEdit* txt_glcode = nullptr;
    QPushButton* cmd_glcode = nullptr;
    QLineEdit* Txt_TaxCode = nullptr;
    QPushButton* cmd_taxcode = nullptr;
    orv::ui::DTPicker* dtp_fromdt = nullptr;
    orv::ui::DTPicker* dtp_todt = nullptr;
    QCheckBox* chk_pending_cert = nullptr;
    QCheckBox* Chk_select = nullptr;
    QPushButton* cmd_save = nullptr;

    QStringList glCodes_;                    // the codes chosen in the GL list
    std::vector<orv::tax::Cert_Row> rows_;   // the rows as View loaded them
    std::vector<int> rowOf_;                 // grid row -> index in rows_, -1 for total rows
    orv::tax::Cert_Filter viewed_;           // the filter of the last listing
    QString reportPath_;
    // What the save writes, and the indexes in rows_ they came from.
    std::vector<orv::tax::Cert_Update> updates_;
    std::vector<int> updatedRows_;
    orv::ui::Save_Flow save_;
};
