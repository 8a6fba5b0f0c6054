#pragma once
#include "ledger/forms/Account_Type_Checks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Trial Balance Daily": a company's GL balances of one run up to and
// including a day: the opening of the day's period, the day movements up to
// the day and the closing, with a total row; printed as "Tbal.txt" or
// exported through PG.
class Qry_TB_Daily : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_TB_Daily();

    QFrame* frame_main = nullptr;
    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QCheckBox* Chk_Asset = nullptr;
    QCheckBox* Chk_Liab = nullptr;
    QCheckBox* Chk_Inc = nullptr;
    QCheckBox* Chk_Exp = nullptr;
    QLineEdit* txt_glcode_from = nullptr;
    QLineEdit* txt_glcode_to = nullptr;
    QPushButton* Cmd_GLCode_From = nullptr;
    QPushButton* Cmd_GLCode_To = nullptr;
    orv::ui::DTPicker* dtp_prd = nullptr;
    QLineEdit* Txt_Supl = nullptr;
    QPushButton* cmd_view = nullptr;
    QPushButton* cmd_close = nullptr;

    QFrame* frame_GL = nullptr;
    QLabel* Label4 = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QPushButton* cmd_GL = nullptr;
    QPushButton* cmd_print_gl = nullptr;
    QPushButton* cmd_Export_gl = nullptr;
    QPushButton* cmd_close_gl = nullptr;

    orv::ui::PrintGrid* PG = nullptr;

    QString mGridKind;

    QStringList Get_Acc_Type_List() const;
    Account_Type_Checks accTypes_;
    Gl_Code_Range glRange_;
    void Init_GL_Grid();
    void Populate_TB();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void GL_Pick(bool from);
    void cmd_view_Click();
    void Back_To_Criteria();

    // Print and export
    void Prepare_Print_Grid();
    void Copy_And_Total();
    void cmd_print_gl_Click();
    void cmd_Export_gl_Click();
};
