#pragma once
#include "tax/forms/Brokerage_Worksheet.h"

// "Calculate Service Tax on Brokerage(Accrual Basis)": every accrued
// brokerage document of a client in a range of periods (accruals, their
// inverses and reductions) with its income, service tax and four cesses,
// what bank receipts received against it from the start of the range on,
// adjustments the user types, and what stays open.
class Rep_STax_On_Brokerage : public orv::tax::Brokerage_Worksheet {
    Q_OBJECT
public:
    Rep_STax_On_Brokerage();

private:
    void View() override;
    void Recalculate_Closings();
};
