#pragma once
// Amends a built payment batch: unticked lines are taken out, or the whole
// batch deleted; the documents released may be built again.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
namespace orv::ui { class DTPicker; class VSFlexGrid; }

class Frm_Update_Batch : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_Update_Batch();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QLineEdit* Txt_Batch_No = nullptr;
    orv::ui::DTPicker* Dtp_BatchDt = nullptr;
    QLineEdit* Txt_Built_Sum = nullptr;
    QPushButton* Cmd_Update = nullptr;
    QPushButton* Cmd_Delete = nullptr;
    orv::ui::VSFlexGrid* VSFG = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Update_Defaults();
    void Init_Batch_Grid();
    void Company_Click();
    void Bank_Click();
    void Batch_Click();
    void Check_Update_Inputs();
    void Declare_Saves();
    void View();
    void Update_Built_Sum();
    void Clear();
    void Hold(qint32 batch, int bank);
    void Drop_If_Changed();

    // The batch and account the actions work on: those picked or listed.
    qint32 heldBatch_ = 0;
    int heldBank_ = 0;
    QString heldBankName_;
    orv::ui::Save_Flow update_;   // Update: the unticked lines out
    orv::ui::Save_Flow delete_;   // Delete Batch
};
