#pragma once
#include "tax/forms/Worksheet_Frame.h"

#include "platform/ui/Form.h"

#include <memory>

class QComboBox;
namespace orv::ui {
class DTPicker;
}

// "Calculate Service Tax on Brokerage(Old)": the older receipts-basis
// worksheet. Per posted client bank receipt on an income type's GL: the
// accrual it settles, the brokerage, tax and tax deducted received, and for
// a receipt without service tax of its own the tax contained in the
// brokerage, ticked for a journal of debit lines and one credit line.
class Calculate_STax_QV_Old : public orv::ui::Form {
    Q_OBJECT
public:
    Calculate_STax_QV_Old();
    ~Calculate_STax_QV_Old() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Set_Income_GLs();
    void View();
    void Row_Calculation(int row);
    void cmdJV_Click();

    std::unique_ptr<orv::tax::Worksheet_Frame> frame_;
    QComboBox* Cmb_Inc = nullptr;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    orv::ui::DTPicker* dtp_to_prd = nullptr;
    QString incomeGl_, staxGl_, debitGl_;   // as the last View set them
};
