#pragma once
#include "tax/forms/Worksheet_Frame.h"

#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

namespace orv::ui {
class DTPicker;
}

// "Calculate Service Tax on Brokerage": on the receipts basis, each pair of a
// posted client bank receipt of the chosen months and the accrued brokerage
// bill it settles, with what was billed and what was received; the service
// tax received goes to a journal voucher for the user to complete.
class Calculate_STax_QV : public orv::ui::Form {
    Q_OBJECT
public:
    Calculate_STax_QV();
    ~Calculate_STax_QV() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void View();
    void cmdTrxType_Click();
    void cmdJV_Click();

    std::unique_ptr<orv::tax::Worksheet_Frame> frame_;
    QLineEdit* txtTrxType = nullptr;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    orv::ui::DTPicker* dtp_to_prd = nullptr;
};
