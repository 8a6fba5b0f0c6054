#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The finder of bank transfers: criteria on its search face, the From line
// of each transfer found on its result face, New for a fresh transfer and
// Show Details to view one.
class frmFindBankTransfer : public orv::ui::Form {
    Q_OBJECT
public:
    frmFindBankTransfer();

    QGroupBox *fraFind, *fraFindButton, *fraGrid, *fraShow;
    QLineEdit *txtCompanyCode, *txtCompanyDesc, *txtVoucherNo, *txtBankCode, *txtBankName, *txtClientDesc,
        *txtClientCode, *txt_EnterBy, *txt_EnterBy_Name;
    QPushButton *cmdCompany, *cmdBank, *cmdClient, *cmd_EnterBy;
    orv::ui::DTPicker *dtpFrom, *dtpTO;
    QPushButton *Cmd_New, *Cmd_Find, *Cmd_Clear, *Cmd_Close, *Cmd_ShowDet, *cmd_Back;
    orv::ui::VSFlexGrid* vsfBT;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Clear_Search();
    void Show_Face(bool results);
    void Cmd_Find_Click();
    void Cmd_ShowDet_Click();

    int docCode_ = 18;
};
