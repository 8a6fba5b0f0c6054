#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; }

// "Electricity - Meter Details": the firm's electricity meters with their
// authority, location, GL codes and deposit entries. A meter typed or picked
// by its number is loaded; Save writes it with its entries in one go.
class Elec_Meters : public orv::ui::Form {
    Q_OBJECT
public:
    Elec_Meters();

protected:
    void Form_Load() override;

private:
    void Load_Meter();
    void Fill_Deposits();
    void Reset_Deposits();
    void Cmd_Meter_No_Click();
    void Check();                              // throws orv::db::Refusal
    qint64 Write(orv::db::Connection& c);      // the meter's id
    void Cmd_Clear_Click();

    orv::ui::Save_Flow save_;
    qint64 savedId_ = 0;
    qint64 meterId_ = 0;        // the meter on the form; 0 none
    QString enteredNo_;         // the number box's text when it got the focus
    orv::ui::Master_Buttons buttons_;

    QLineEdit* Txt_Meter_No = nullptr;
    QPushButton* Cmd_Meter_No = nullptr;
    QLineEdit* Txt_Inst_No = nullptr;
    QRadioButton* Opt_Domestic = nullptr;
    QRadioButton* Opt_Commercial = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Authority = nullptr;
    QLineEdit* Txt_Loc = nullptr;
    QLineEdit* Txt_Exp_GLCode = nullptr;
    QLineEdit* Txt_Exp_GLDesc = nullptr;
    QLineEdit* Txt_Pay_GLCode = nullptr;
    QLineEdit* Txt_Pay_GLDesc = nullptr;
    QLineEdit* Txt_Deposit = nullptr;
    QCheckBox* Chk_Active = nullptr;
    orv::ui::VSFlexGrid* vsDep = nullptr;
};
