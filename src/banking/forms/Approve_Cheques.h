#pragma once
// Approval of the cheques of bank vouchers: their bank lines listed by
// company, account, dates, signatory and state, ticked and saved; a line
// enters a payment batch only once approved.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Approve_Cheques : public orv::ui::Form {
    Q_OBJECT
public:
    Approve_Cheques();

    // Empties and lays out the supporting-papers grid.
    Q_INVOKABLE void Init_Grid_vsfg();

    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* txt_BnkCode = nullptr;
    QLineEdit* txt_BnkName = nullptr;
    orv::ui::DTPicker* DTP_Chq_From = nullptr;
    orv::ui::DTPicker* DTP_Chq_To = nullptr;
    orv::ui::DTPicker* Dtp_Doc_From = nullptr;
    orv::ui::DTPicker* Dtp_Doc_To = nullptr;
    QLineEdit* Txt_Chq_Sign = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Approved = nullptr;
    QRadioButton* Opt_Not_Approved = nullptr;
    QPushButton* Cmd_Update = nullptr;
    orv::ui::VSFlexGrid* VSF_det = nullptr;
    QGroupBox* fra_To = nullptr;
    orv::ui::VSFlexGrid* VSFg = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Grid_Det();
    void Company_Click();
    void Bank_Click();
    void Signed_By_Click();
    void View();
    void Declare_Save();
    void Show_Supporting();
    void Open_Voucher();
    void Print();
    void Excel();
    void Clear();

    // View-only for good when opened so; Save is also refused at its click
    // to a user who does not hold the approving program.
    orv::ui::Save_Flow save_;
};
