#pragma once
#include "app/kit/Save_Flow.h"
#include "equity/core/Cashline_Charges.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// The cash-line destinations of a bank account and the rate the bank
// charges on receipts sent to each.
class Mst_Cashline_Charges : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Cashline_Charges();

    QLineEdit* txtBankCode = nullptr;
    QPushButton* cmdBankCode = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Populate();
    void Pick_Bank();
    std::vector<orv::equity::Cashline_Rate> Lines() const;
    void Clear();

    orv::ui::Save_Flow save_;
};
