#pragma once
#include "tax/reports/Shadow_Listings.h"

#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class ProgressBar;
} // namespace orv::ui

// "Shadow Accrual Listing": the lines on the securities side's TDS dummy GL
// code of a company and date range, by deal, each amount under the kind of
// interest income its deal was accrued to, with net totals; written as the
// text report "shAccLst.txt".
class frmRepShadowList : public orv::ui::Form {
    Q_OBJECT
public:
    frmRepShadowList();

    orv::ui::PrintGrid* pg = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Accrual_Grid();
    void cmd_company_Click();
    void cmdRun_Click();
    void cmdView_Click();
    void cmdPrint_Click();
    void CmdClear_Click();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::DTPicker* dtpFrom = nullptr;
    orv::ui::DTPicker* dtpTo = nullptr;
    orv::ui::ProgressBar* Pbar = nullptr;
    orv::tax::Accrual_Codes codes_;
};
