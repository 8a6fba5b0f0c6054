#pragma once
#include "platform/ui/Fields.h"
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

// "Define GL Codes": one GL code of ZB_GLMST at a time with all its flags,
// its FBT valuation ranges in a frame of their own, and a second face that
// lists, prints and exports GL codes.
//
// The form's Tag holds its mode: "U" while a stored code is shown (Save
// updates it), empty for a new one (Save inserts it). The view-only mode is
// taken once, when the form opens.
class Mst_GL : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_GL();

    // CD_DESC of a cash-flow code; empty when there is none.
    QString Get_CFCode_Desc(long cfCode);

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Entry_Face();
    void Build_Info_Frame();
    void Build_Fbt_Frame();
    void Build_List_Face();
    void Declare_Fields();
    void Set_Button_Pictures();

    // Entry face.
    void Reset_GL_Fields();
    void Show_New_Stamps();
    void Populate_GL();
    void Cmd_Save_Click();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Cmd_Clear_Click();
    void Cmd_Code_Click();
    void Cmd_TaxAppl_Click();
    void Txt_Std_Narration_F9();

    // FBT valuation frame.
    void Init_FBT_Grid();
    void Reset_FBT_Grid();
    void Populate_FBT_Valuation();
    void Check_FBT_Valuation();  // throws orv::db::Refusal
    void Save_FBT_Valuation();
    void Fbt_EnterCell();
    void Fbt_AfterEdit(int row, int col);

    // Listing face.
    void cmd_list_Click();
    void cmd_back_Click();
    void Init_List_Grid();
    void Empty_List_Grid(bool resetCombos);
    void Pick_Range(QLineEdit* box);
    void cmd_view_Click();
    void cmd_Print_Click();

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    bool loaded_ = false;       // a code read from the table is shown: Save updates it
    int mWasActive = 1;
    QString mCodeOnFocus;
    bool loadingCode_ = false;

    // Entry face.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Txt_Code = nullptr;
    QPushButton* Cmd_Code = nullptr;
    QLineEdit* Txt_Desc = nullptr;
    QLineEdit* Txt_SDesc = nullptr;
    QComboBox* Cmb_AccType = nullptr;
    QComboBox* Cmb_Appl = nullptr;
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_TaxAppl = nullptr;
    QPushButton* Cmd_TaxAppl = nullptr;
    QComboBox* cbo_TaxGroup = nullptr;
    QLineEdit* Txt_Bank = nullptr;
    QLineEdit* Txt_Taxwin = nullptr;
    QPushButton* Cmd_TaxWin = nullptr;
    QLineEdit* Txt_CFCode = nullptr;
    QPushButton* Cmd_CFCode = nullptr;
    QPlainTextEdit* Txt_Std_Narration = nullptr;
    QCheckBox* chk_Net_CF = nullptr;
    QCheckBox* chk_tds_appl = nullptr;
    QCheckBox* Chk_Royalty_Appl = nullptr;
    QCheckBox* chk_FBT_YN = nullptr;
    QLineEdit* txt_FBT_Percent = nullptr;
    Stamp_Box* stamps_ = nullptr;
    // The code's columns of ZB_GLMST, each once: shown, saved and cleared.
    orv::ui::Field_Set fields_;
    QLineEdit* Txt_OldCode = nullptr;
    QComboBox* Cmb_Variable = nullptr;
    QComboBox* Cmb_Activity = nullptr;
    QRadioButton* Opt_Yes = nullptr;
    QRadioButton* Opt_No = nullptr;
    QRadioButton* Opt_JVYes = nullptr;
    QRadioButton* Opt_JVNo = nullptr;
    QGroupBox* Frame_Ast_Addn = nullptr;
    QRadioButton* Opt_AssetYes = nullptr;
    QRadioButton* Opt_AssetNo = nullptr;
    QCheckBox* Chk_Inventory = nullptr;
    QCheckBox* Chk_SummPost = nullptr;
    QCheckBox* Chk_Active = nullptr;
    QLineEdit* txt_lock_team = nullptr;
    QPushButton* cmd_lock_team = nullptr;
    QLineEdit* txt_Lock_Employee = nullptr;
    QPushButton* cmd_Lock_Employee = nullptr;
    QRadioButton* opt_cv_yes = nullptr;
    QRadioButton* opt_cv_no = nullptr;
    QPushButton* Cmd_FBT_Valuation = nullptr;
    QPushButton* cmd_list = nullptr;
    QPushButton* cmd_add_info = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

    // Additional information.
    QGroupBox* fra_Info = nullptr;
    QLineEdit* txt_Ref[4] = {};
    QLineEdit* txt_date[3] = {};
    QLineEdit* txt_exp_grp = nullptr;
    QPushButton* cmd_exgrp = nullptr;
    QLineEdit* txt_vehdata_grp = nullptr;
    QPushButton* cmd_vdgrp = nullptr;
    QCheckBox* chk_refGL = nullptr;
    QCheckBox* chk_tel = nullptr;
    QCheckBox* chk_employee = nullptr;
    QCheckBox* Chk_period = nullptr;
    QCheckBox* chk_equity = nullptr;
    QPushButton* cmd_OK = nullptr;

    // FBT valuation.
    QGroupBox* Frm_FBT_Valuation = nullptr;
    orv::ui::VSFlexGrid* vsf_fbt_valuation = nullptr;
    QPushButton* Cmd_FBT_Valuation_OK = nullptr;

    // Listing face.
    QGroupBox* frame_grid = nullptr;
    QLineEdit* Txt_GL_From = nullptr;
    QPushButton* cmd_gl_from = nullptr;
    QLineEdit* txt_gl_to = nullptr;
    QPushButton* cmd_gl_to = nullptr;
    QComboBox* cmb_actype = nullptr;
    QComboBox* cmb_party = nullptr;
    QCheckBox* Chk_List_Royalty_Appl = nullptr;
    QRadioButton* opt_active = nullptr;
    QRadioButton* opt_inactive = nullptr;
    QRadioButton* opt_all = nullptr;
    QPushButton* cmd_view = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::ui::VSFlexGrid* listGrid_ = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* cmd_export = nullptr;
    QPushButton* cmd_back = nullptr;
};
