#pragma once
// Prints a confirmed payment batch whole, vouchers and cheques, once.
#include "banking/forms/Cheque_Batch_Form.h"
#include "platform/ui/Form_Fwd.h"

class Frm_Print_Batch : public orv::banking::Cheque_Batch_Form {
    Q_OBJECT
public:
    Frm_Print_Batch();

    orv::ui::DTPicker* Dtp_BatchDt = nullptr;
    QLineEdit* Txt_Built_Sum = nullptr;
    QPushButton* Cmd_Print = nullptr;

protected:
    void Form_Load() override;
    void Own_Defaults() override;
    void Init_Batch_Grid() override;
    void Batch_Click() override;

private:
    void View();
    void Print();

    // The batch and account that View listed: Print prints only these.
    qint32 listedBatch_ = 0;
    int listedBank_ = 0;
};
