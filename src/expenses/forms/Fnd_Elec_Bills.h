#pragma once
#include "platform/ui/Form.h"

class QFrame;
class QLineEdit;
namespace orv::ui { class DTPicker; class PrintGrid; class VSFlexGrid; }

// "Find - Electricity Bills": lists bills by number, dates, meter, authority
// and the user who entered them, and opens the bill form empty or on a
// listed bill.
class Fnd_Elec_Bills : public orv::ui::Form {
    Q_OBJECT
public:
    Fnd_Elec_Bills();

protected:
    void Form_Load() override;

private:
    void CmdFind_Click();
    void CmdClear_Click();
    void Show_Filters(bool filters);

    QFrame *Frame_Header, *Frame_Grid;
    QLineEdit *Txt_Bill_No, *Txt_Meter_No, *Txt_Authority, *txt_EnterBy, *txt_EnterBy_Name;
    orv::ui::DTPicker *DTP_FromDt, *DTP_ToDt;
    orv::ui::VSFlexGrid* VSF_ELEC;
    orv::ui::PrintGrid* PG;
};
