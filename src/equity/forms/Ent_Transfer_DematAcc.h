#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Demat Account Transfer": moves ticked open lots of an equity to another
// of the company's demat accounts from a transfer date on.
class Ent_Transfer_DematAcc : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_Transfer_DematAcc();

protected:
    void Form_Load() override;

private:
    void Format_Grid();
    void Cmd_Show_Stk_Click();
    void Declare_Save();

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QLineEdit* Txt_Equity = nullptr;
    orv::ui::VSFlexGrid* vsf = nullptr;
    QGroupBox* Frm_Transfer = nullptr;
    QLineEdit* Txt_Demat_AC = nullptr;
    orv::ui::DTPicker* dtptrfDate = nullptr;
    QPushButton* Cmd_OK = nullptr;
    orv::ui::Save_Flow save_;    // Ok: the ticked lots move
    std::vector<int> moved_;     // the rows the save moved
};
