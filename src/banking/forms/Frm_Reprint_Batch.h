#pragma once
// Replaces a spoiled cheque of a printed payment batch: a new number and
// date, the old ones logged with the reason, and the one cheque printed.
#include "app/kit/Save_Flow.h"
#include "banking/forms/Cheque_Batch_Form.h"
#include "platform/ui/Form_Fwd.h"

class Frm_Reprint_Batch : public orv::banking::Cheque_Batch_Form {
    Q_OBJECT
public:
    Frm_Reprint_Batch();

    orv::ui::DTPicker* Dtp_FromDt = nullptr;
    QLineEdit* Txt_ChequeNo = nullptr;
    QLineEdit* Txt_ChqNo = nullptr;
    QPushButton* Cmd_Confirm = nullptr;
    QPushButton* Cmd_Print = nullptr;

protected:
    void Own_Defaults() override;
    void Init_Batch_Grid() override;
    void Batch_Click() override;

private:
    void Check_Reprint_Bank();
    void View();
    void Before_Edit(int row, int col, bool& cancel);
    void After_Edit(int row, int col);
    void Validate_Edit(int row, int col, bool& cancel);
    void Validate_Reprint_Rows();
    int Ticked_Row() const;
    void Declare_Confirm();
    void Print();

    // The cheque the last committed reprint replaced: Print prints it alone.
    qint32 reprintedBatch_ = 0;
    qint64 reprintedTrx_ = 0;
    int reprintedBank_ = 0;
    orv::ui::Save_Flow confirm_;
};
