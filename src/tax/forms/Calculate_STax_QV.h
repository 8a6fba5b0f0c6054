#pragma once
#include "tax/forms/Brokerage_Worksheet.h"

// "Calculate Service Tax on Brokerage": on the receipts basis, each pair of a
// posted client bank receipt of the chosen months and the accrued brokerage
// bill it settles, with what was billed and what was received; the service
// tax received goes to a journal voucher for the user to complete.
class Calculate_STax_QV : public orv::tax::Brokerage_Worksheet {
    Q_OBJECT
public:
    Calculate_STax_QV();

private:
    void View() override;
    void cmdJV_Click();
};
