#pragma once
// Prints a confirmed payment batch whole, vouchers and cheques, once.
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
namespace orv::ui { class DTPicker; class VSFlexGrid; }

class Frm_Print_Batch : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_Print_Batch();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QLineEdit* Txt_Batch_No = nullptr;
    orv::ui::DTPicker* Dtp_BatchDt = nullptr;
    QLineEdit* Txt_Built_Sum = nullptr;
    QPushButton* Cmd_Print = nullptr;
    orv::ui::VSFlexGrid* VSFG = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Print_Defaults();
    void Init_Batch_Grid();
    void Company_Click();
    void Bank_Click();
    void Batch_Click();
    void View();
    void Print();
    void Clear();

    // The batch and account that View listed: Print prints only these.
    qint32 listedBatch_ = 0;
    int listedBank_ = 0;
};
