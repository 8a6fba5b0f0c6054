/*
 * Extends the cheque list form with a three-way choice, a text box and a date picker, and hooks
 * into its base through the load and detail-grid overrides.
 */
#pragma once
// Records who signed the cheques of bank vouchers, and on which day.
#include "app/kit/Save_Flow.h"
#include "banking/forms/Cheque_List_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Update_Chq_Signed_By : public orv::banking::Cheque_List_Form {
    Q_OBJECT
public:
    Update_Chq_Signed_By();

    // The widget pointers start null, so they must be set before anything uses them.
    QRadioButton* Opt_Not_Updated = nullptr;
    QRadioButton* Opt_Updated = nullptr;
    QRadioButton* Opt_All = nullptr;
    QGroupBox* Fra_Update = nullptr;
    QLineEdit* Txt_Chq_Sign = nullptr;
    orv::ui::DTPicker* DTP_Signed_Date = nullptr;

protected:
    void Form_Load() override;
    void Init_Grid_Det() override;

private:
    void View();
    void Update_Click();
    void Declare_Save();
    void Clear();
    void Excel();

    orv::ui::Save_Flow save_;
};
