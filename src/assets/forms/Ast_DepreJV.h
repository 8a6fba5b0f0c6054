#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Create Depreciation JV": a company's pending depreciation of one period
// taken into the ledger as one posted journal; a second page lists the
// companies and periods still pending.
class Ast_DepreJV : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_DepreJV();

protected:
    void Form_Load() override;

private:
    void Cmd_Company_Click();
    void DTP_Period_Change();
    void Cmd_JV_Click();
    void Cmd_Pending_JV_Click();
    void Init_Pending_Grid();
    void Show_Page(bool pending);

    QFrame* Fra_Main = nullptr;
    QFrame* Fra_Comp_Period = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    QLineEdit* Txt_suplno = nullptr;
    orv::ui::DTPicker* DTP_Docdate = nullptr;
    QPushButton* Cmd_JV = nullptr;
    orv::ui::VSFlexGrid* Vsf = nullptr;
};
