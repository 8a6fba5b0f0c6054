#pragma once
#include "tax/forms/Worksheet_Frame.h"

#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

// "Calculate Transaction Cost on NSE Deals": the month-by-month turnover of
// the company's Form A exchange deals from the start of the year, the
// charges on the year-to-date turnover, what was saved as paid and what
// remains; Save stores the amount to pay for the month and a two-line
// journal for it goes to the journal voucher form.
class Calculate_TrxChgs : public orv::ui::Form {
    Q_OBJECT
public:
    Calculate_TrxChgs();
    ~Calculate_TrxChgs() override;

protected:
    void Form_Load() override;

private:
    void View();
    void Cmd_Save_Click();
    void cmdJV_Click();
    QDate Month() const;

    std::unique_ptr<orv::tax::Worksheet_Frame> frame_;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    QLineEdit* Txt_ToPay = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* cmdJV = nullptr;
};
