#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
namespace orv::ui { class VSFlexGrid; }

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
    void Save();
    void Clear();

    bool viewOnly_ = false;
};
