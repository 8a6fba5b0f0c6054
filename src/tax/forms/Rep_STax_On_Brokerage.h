#pragma once
#include "tax/forms/Worksheet_Frame.h"

#include "platform/ui/Form.h"

#include <memory>

class QLineEdit;
namespace orv::ui {
class DTPicker;
}

// "Calculate Service Tax on Brokerage(Accrual Basis)": every accrued
// brokerage document of a client in a range of periods (accruals, their
// inverses and reductions) with its income, service tax and four cesses,
// what bank receipts received against it from the start of the range on,
// adjustments the user types, and what stays open.
class Rep_STax_On_Brokerage : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_STax_On_Brokerage();
    ~Rep_STax_On_Brokerage() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void View();
    void cmdTrxType_Click();
    void Recalculate_Closings();

    std::unique_ptr<orv::tax::Worksheet_Frame> frame_;
    QLineEdit* txtTrxType = nullptr;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    orv::ui::DTPicker* dtp_to_prd = nullptr;
};
