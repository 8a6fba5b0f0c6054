#pragma once
#include "tax/forms/Brokerage_Worksheet.h"

// "Calculate Service Tax on Brokerage(Old)": the older receipts-basis
// worksheet. Per posted client bank receipt on an income type's GL: the
// accrual it settles, the brokerage, tax and tax deducted received, and for
// a receipt without service tax of its own the tax contained in the
// brokerage, ticked for a journal of debit lines and one credit line.
class Calculate_STax_QV_Old : public orv::tax::Brokerage_Worksheet {
    Q_OBJECT
public:
    Calculate_STax_QV_Old();

private:
    void View() override;
    void Own_Defaults() override;
    void Set_Income_GLs();
    void Row_Calculation(int row);
    void cmdJV_Click();

    QComboBox* Cmb_Inc = nullptr;
    QString incomeGl_, staxGl_, debitGl_;   // as the last View set them
};
