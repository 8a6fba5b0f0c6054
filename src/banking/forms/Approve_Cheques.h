#pragma once
// Approval of the cheques of bank vouchers: their bank lines listed by
// company, account, dates, signatory and state, ticked and saved; a line
// enters a payment batch only once approved.
#include "app/kit/Save_Flow.h"
#include "banking/forms/Cheque_List_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Approve_Cheques : public orv::banking::Cheque_List_Form {
    Q_OBJECT
public:
    Approve_Cheques();

    // Empties and lays out the supporting-papers grid.
    Q_INVOKABLE void Init_Grid_vsfg();

    QLineEdit* Txt_Chq_Sign = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Approved = nullptr;
    QRadioButton* Opt_Not_Approved = nullptr;
    QPushButton* Cmd_Update = nullptr;
    QGroupBox* fra_To = nullptr;
    orv::ui::VSFlexGrid* VSFg = nullptr;

protected:
    void Form_Load() override;
    void Init_Grid_Det() override;

private:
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
