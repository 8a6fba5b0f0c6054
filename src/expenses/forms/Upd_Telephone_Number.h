#pragma once
#include "app/kit/Save_Flow.h"
#include "expenses/core/Tel_Number_Change.h"
#include "expenses/forms/Tel_Report_Picks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Update Telephone Numbers": lists bills by company, authority, telephone
// number, bill number, bill dates and status; F9 in "New Telephone No" picks
// another telephone of the bill's authority, and Save moves those bills.
class Upd_Telephone_Number : public orv::ui::Form, private Bill_Status_Options {
    Q_OBJECT
public:
    Upd_Telephone_Number();
    // The empty grid, heading row only.
    Q_INVOKABLE void init_grid();
    // The empty grid, no dates, status "All".
    Q_INVOKABLE void set_default_value();

protected:
    void Form_Load() override;

private:
    void Cmd_View_Click();
    void New_Telephone_Key(int& key);
    void Declare_Save();
    void cmd_clear_Click();

    QLineEdit *Txt_Comp, *Txt_Authority, *Txt_Tel_No, *Txt_Bill_No;
    orv::ui::DTPicker *DTP_FromDt, *DTP_ToDt;
    orv::ui::VSFlexGrid* VSF;
    orv::ui::Save_Flow save_;
    std::vector<orv::expenses::Tel_Move> moves_;   // what the confirmed save writes
};
