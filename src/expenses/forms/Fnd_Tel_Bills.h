#pragma once
#include "platform/ui/Form.h"

class QFrame;
class QLineEdit;
class QRadioButton;
namespace orv::ui { class DTPicker; class VSFlexGrid; }

// "Find - Telephone Bills": finds bills by company, authority, telephone,
// bill number, bill dates, the user who entered them and status, and opens
// the bill form empty or on a listed bill.
class Fnd_Tel_Bills : public orv::ui::Form {
    Q_OBJECT
public:
    Fnd_Tel_Bills();

protected:
    void Form_Load() override;

private:
    void CmdFind_Click();
    void CmdClear_Click();
    void Show_Filters(bool filters);

    QFrame *Frame_Header, *Frame_Grid;
    QLineEdit *Txt_Comp, *Txt_Authority, *Txt_Tel_No, *Txt_Bill_No, *txt_EnterBy, *txt_EnterBy_Name;
    orv::ui::DTPicker *DTP_FromDt, *DTP_ToDt;
    QRadioButton *Opt_Hold, *Opt_Confirm, *Opt_Cancel, *Opt_All;
    orv::ui::VSFlexGrid* VSF_TEL;
};
