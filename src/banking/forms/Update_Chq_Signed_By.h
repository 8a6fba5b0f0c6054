#pragma once
// Records who signed the cheques of bank vouchers, and on which day.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Update_Chq_Signed_By : public orv::ui::Form {
    Q_OBJECT
public:
    Update_Chq_Signed_By();

    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* txt_BnkCode = nullptr;
    QLineEdit* txt_BnkName = nullptr;
    orv::ui::DTPicker* DTP_Chq_From = nullptr;
    orv::ui::DTPicker* DTP_Chq_To = nullptr;
    orv::ui::DTPicker* DTP_Doc_From = nullptr;
    orv::ui::DTPicker* DTP_Doc_To = nullptr;
    QRadioButton* Opt_Not_Updated = nullptr;
    QRadioButton* Opt_Updated = nullptr;
    QRadioButton* Opt_All = nullptr;
    QGroupBox* Fra_Update = nullptr;
    QLineEdit* Txt_Chq_Sign = nullptr;
    orv::ui::DTPicker* DTP_Signed_Date = nullptr;
    orv::ui::VSFlexGrid* VSF_det = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Grid_Det();
    void Company_Click();
    void Bank_Click();
    void View();
    void Update_Click();
    void Declare_Save();
    void Clear();
    void Excel();

    orv::ui::Save_Flow save_;
};
