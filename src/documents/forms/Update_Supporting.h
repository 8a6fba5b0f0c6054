#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// Records which of a supplier's supporting papers have come in for the bank
// payments of a company and bank whose cheques are not yet approved.
class Update_Supporting : public orv::ui::Form {
    Q_OBJECT
public:
    Update_Supporting();

    // Empties the papers grid to its layout.
    void Init_Grid_vsfg();

protected:
    void Form_Load() override;

private:
    void Init_Grid_Det();
    void Cmd_Comp_Click();
    void cmdBankCode_Click();
    void Cmd_View_Click();
    void Load_Papers();
    void Declare_Save();
    void Cmd_Clear_Click();
    void Pair_Dates(orv::ui::DTPicker* from, orv::ui::DTPicker* to);

    qint64 paper_trx_ = 0;  // the line the papers frame works on
    QString paper_supplier_;
    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* txt_BnkCode = nullptr;
    QLineEdit* txt_BnkName = nullptr;
    orv::ui::DTPicker* DTP_Chq_From = nullptr;
    orv::ui::DTPicker* DTP_Chq_To = nullptr;
    orv::ui::DTPicker* DTP_Doc_From = nullptr;
    orv::ui::DTPicker* DTP_Doc_To = nullptr;
    orv::ui::VSFlexGrid* VSF_det = nullptr;
    orv::ui::VSFlexGrid* VSFg = nullptr;
    QGroupBox* fra_To = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

    orv::ui::Save_Flow save_;
};
