#pragma once
// What the print, amendment and reprint forms of a payment batch share: the
// Fra_BatchDet box with the company, bank and batch picks at the top, the
// batch grid VSFG below, the defaults they open with and the company pick
// and Clear that bring those back.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <functional>

namespace orv::banking {

class Cheque_Batch_Form : public orv::ui::Form {
    Q_OBJECT
public:
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QLineEdit* Txt_Batch_No = nullptr;
    orv::ui::VSFlexGrid* VSFG = nullptr;

protected:
    // Lays out the box (the batch box takes typing when `batchTyped`; `more`
    // adds the form's own rows below the picks) in the form's layout, which
    // it returns; its buttons run Company_Click, Bank_Click and Batch_Click.
    QVBoxLayout* Build_Batch_Box(bool batchTyped, const std::function<void(QWidget* box, orv::ui::Form_Rows& rows)>& more);
    // The grid, below what the layout holds so far.
    void Add_Batch_Grid(QVBoxLayout& outer);

    // The form opens on its defaults.
    void Form_Load() override;
    // Company 1 and its batch-cheque bank, then the form's own defaults.
    void Set_Batch_Defaults();
    virtual void Own_Defaults() = 0;
    virtual void Init_Batch_Grid() = 0;
    // The bank pick ("Select Company" without one), the grid emptied first.
    virtual void Bank_Click();
    virtual void Batch_Click() = 0;

    // The form emptied and its defaults back; then the company pick.
    void Company_Click();
    void Clear();
    // The batch pick's check: "Select Bank" without a bank.
    void Require_Bank() const;
};

} // namespace orv::banking
