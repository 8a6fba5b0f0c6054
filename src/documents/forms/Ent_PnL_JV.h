#pragma once
#include <map>
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::jv { enum class Doc_Stage; }

// The year-end profit-and-loss journal: the closing balances of a company's
// year are reviewed with the journal that would clear its income and
// expense GL codes into the profit-and-loss GL code; Create JV writes that
// journal into run "99" of the year's last period, posts it, carries the
// balances into the run and closes it.
class Ent_PnL_JV : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_PnL_JV();

protected:
    void Form_Load() override;

private:
    void Show_Selection(bool selection);
    void cmd_company_Click();
    void Load_Open_Year();
    void Init_Balance_Grid();
    void cmd_show_bal_Click();
    void cmd_print_Click();
    void cmd_crt_jv_Click();
    // Create JV and Print PnL JV, from what the form has done: the one place
    // they change.
    void Show_Stage(orv::jv::Doc_Stage stage);

    orv::jv::Doc_Stage stage_{};

    qint64 mJvTrxId = 0;
    // The income and expense balances the review showed, by GL code, in
    // paise: Create JV books these figures or none.
    std::map<QString, qint64> mReviewed;
    QWidget* frame_main = nullptr;
    QWidget* frame_grid = nullptr;
    QLineEdit* txt_company = nullptr;
    QLineEdit* txt_year = nullptr;
    QLineEdit* txt_max_prd = nullptr;
    QLineEdit* txt_docdate = nullptr;
    QLineEdit* Txt_Company_view = nullptr;
    QLineEdit* txt_pl_glcode = nullptr;
    QLineEdit* txt_plgl_desc = nullptr;
    QLineEdit* txt_diff_pljv = nullptr;
    QLineEdit* txt_jv_drcr = nullptr;
    QLineEdit* txt_diff_clbal = nullptr;
    QLineEdit* txt_clbal_drcr = nullptr;
    QPushButton* cmd_company = nullptr;
    QPushButton* cmd_crt_jv = nullptr;
    QPushButton* cmd_print_pnljv = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
