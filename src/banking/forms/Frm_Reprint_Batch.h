#pragma once
// Replaces a spoiled cheque of a printed payment batch: a new number and
// date, the old ones logged with the reason, and the one cheque printed.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
namespace orv::ui { class DTPicker; class VSFlexGrid; }

class Frm_Reprint_Batch : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_Reprint_Batch();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QLineEdit* Txt_Batch_No = nullptr;
    orv::ui::DTPicker* Dtp_FromDt = nullptr;
    QLineEdit* Txt_ChequeNo = nullptr;
    QLineEdit* Txt_ChqNo = nullptr;
    QPushButton* Cmd_Confirm = nullptr;
    QPushButton* Cmd_Print = nullptr;
    orv::ui::VSFlexGrid* VSFG = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Reprint_Defaults();
    void Init_Batch_Grid();
    void Company_Click();
    void Bank_Click();
    void Batch_Click();
    void Check_Reprint_Bank();
    void View();
    void Before_Edit(int row, int col, bool& cancel);
    void After_Edit(int row, int col);
    void Validate_Edit(int row, int col, bool& cancel);
    void Validate_Reprint_Rows();
    int Ticked_Row() const;
    void Declare_Confirm();
    void Print();
    void Clear();

    // The cheque the last committed reprint replaced: Print prints it alone.
    qint32 reprintedBatch_ = 0;
    qint64 reprintedTrx_ = 0;
    int reprintedBank_ = 0;
    orv::ui::Save_Flow confirm_;
};
