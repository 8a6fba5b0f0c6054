#pragma once
// Confirms a built payment batch: its cheques numbered from a start number
// in the account's cheque books, one cheque date, then printed once.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Frm_Confirm_Batch : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_Confirm_Batch();

    // Loads an unconfirmed batch and shows the window.
    Q_INVOKABLE void Populate(int batchNo);

    QGroupBox* Fra_BatchDet = nullptr;
    QLineEdit* Txt_Batch_No = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QLineEdit* Txt_Built_Sum = nullptr;
    orv::ui::DTPicker* Dtp_BatchDt = nullptr;
    QLineEdit* Txt_Chq_Req = nullptr;
    QLineEdit* Txt_ChqNo = nullptr;
    QLineEdit* Txt_ChqFrom = nullptr;
    QLineEdit* Txt_ChqTo = nullptr;
    orv::ui::DTPicker* Dtp_ChqDt = nullptr;
    QPushButton* Cmd_Confirm = nullptr;
    QPushButton* Cmd_Print = nullptr;
    orv::ui::VSFlexGrid* VSFG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Confirm_Form();
    void Init_Cheque_Grid();
    void Empty_Numbers();
    bool Number_Lines();
    int Loaded_Batch() const;
    void Declare_Confirm();
    void Print();
    void Clear();

    orv::ui::Save_Flow confirm_;  // Confirm: the cheques numbered and the batch confirmed
};
