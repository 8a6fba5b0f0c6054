#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "TDS - Delayed Payments": each deduction of a TDS GL code with its due
// date, its challan date and its delay; all, paid in time, or delayed.
class TDS_Rep_DelayedPayments : public orv::ui::Form {
    Q_OBJECT
public:
    TDS_Rep_DelayedPayments();

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Clear_Grid();
    void cmdView_Click();
    void cmdPrint_Click();
    void cmdClear_Click();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txtGLcode = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::DTPicker* DTP_ChallanDate = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* OptPaidwithin = nullptr;
    QRadioButton* OptDealayed = nullptr;
};
