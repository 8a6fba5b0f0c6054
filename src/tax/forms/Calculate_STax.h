#pragma once
#include "tax/forms/Worksheet_Frame.h"

#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

// "Calculate Service Tax": the service tax payable on the brokerage of the
// firm's final segment-A deals whose clients paid by bank receipt in a month.
// The user ticks the rows now payable; the tax of each ticked row, in
// proportion to its receipt, goes to an expense voucher as one debit line.
class Calculate_STax : public orv::ui::Form {
    Q_OBJECT
public:
    Calculate_STax();
    ~Calculate_STax() override;

    orv::tax::Worksheet_Frame& Frame() { return *frame_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void View();
    void Row_Calculation(int row);
    void cmdBankVoucher_Click();

    std::unique_ptr<orv::tax::Worksheet_Frame> frame_;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    orv::ui::DTPicker* dtp_to_prd = nullptr;
    orv::ui::DTPicker* dtp_payments_recd = nullptr;
};
