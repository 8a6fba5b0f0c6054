#pragma once
// Finds the payment batches not yet confirmed and hands one to the
// confirmation window; New opens the build.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Fnd_Pay_Batch : public orv::ui::Form {
    Q_OBJECT
public:
    Fnd_Pay_Batch();

    QGroupBox* Fra_Fnd = nullptr;
    QGroupBox* Fra_Show = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_EnterBy = nullptr;
    QLineEdit* txt_EnterBy_Name = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QLineEdit* Txt_BatchNo = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    orv::ui::VSFlexGrid* Vsf = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Batch_Grid();
    void Set_Finder_Defaults();
    void Show_Panel(bool results);
    void Company_Click();
    void Bank_Click();
    void Enter_By_Click();
    void Find();
    void Show_Details();
    void New_Click();
};
