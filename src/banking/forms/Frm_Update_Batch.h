#pragma once
// Amends a built payment batch: unticked lines are taken out, or the whole
// batch deleted; the documents released may be built again.
#include "app/kit/Save_Flow.h"
#include "banking/forms/Cheque_Batch_Form.h"
#include "platform/ui/Form_Fwd.h"

class Frm_Update_Batch : public orv::banking::Cheque_Batch_Form {
    Q_OBJECT
public:
    Frm_Update_Batch();

    orv::ui::DTPicker* Dtp_BatchDt = nullptr;
    QLineEdit* Txt_Built_Sum = nullptr;
    QPushButton* Cmd_Update = nullptr;
    QPushButton* Cmd_Delete = nullptr;

protected:
    void Own_Defaults() override;
    void Init_Batch_Grid() override;
    void Bank_Click() override;
    void Batch_Click() override;

private:
    void Check_Update_Inputs();
    void Declare_Saves();
    void View();
    void Update_Built_Sum();
    void Hold(qint32 batch, int bank);
    void Drop_If_Changed();

    // The batch and account the actions work on: those picked or listed.
    qint32 heldBatch_ = 0;
    int heldBank_ = 0;
    QString heldBankName_;
    orv::ui::Save_Flow update_;   // Update: the unticked lines out
    orv::ui::Save_Flow delete_;   // Delete Batch
};
