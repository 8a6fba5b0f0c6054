#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Telephone History": one telephone's particulars and its confirmed bills
// from a date with the change in calls and amount from bill to bill;
// printed, exported, and a bill opened view-only by a double click.
class Tel_History : public orv::ui::Form {
    Q_OBJECT
public:
    Tel_History();

protected:
    void Form_Load() override;

private:
    void Cmd_TelNo_Click();
    void Load_Particulars(qint64 telId);
    void Init_Grid();
    void Clear_Form();
    void Cmd_View_Click();
    void Copy_To_Print_Grid();
    void cmd_print_Click();

    QLineEdit *Txt_TelNo, *Txt_Type, *Txt_Company, *Txt_Authority, *Txt_Employee, *Txt_Location, *Txt_Team;
    QLineEdit *Txt_Limit, *Txt_Frequency;
    QLabel* lbl_teltype;
    orv::ui::DTPicker *DTP, *dtp_Surrender, *dtp_from;
    orv::ui::VSFlexGrid* VSF_Tel;
    orv::ui::PrintGrid* PG;
};
