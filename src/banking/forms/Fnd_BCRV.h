#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The finder of saved bank and cash documents of one kind (ViewType, set
// by the menu program): criteria on its search face, the header rows found
// on its result face, New for a fresh document, Show Details to open one.
class Fnd_BCRV : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(int ViewType MEMBER ViewType)
public:
    Fnd_BCRV();

    int ViewType = 0;

    QGroupBox *fraFind, *fraFindButton, *fraGrid, *fraShow;
    QLineEdit *txtCompanyCode, *txtCompanyDesc, *txtVoucherNo, *txtBankCode, *txtBankName, *txtClientCode,
        *txtClientDesc, *Txt_Chqno, *txt_EnterBy, *txt_EnterBy_Name;
    QPushButton *cmdCompany, *cmdBank, *cmdClient, *cmd_EnterBy;
    orv::ui::DTPicker *dtpFrom, *dtpTO;
    QLabel *lblClient, *lblVoucherNo;
    QComboBox* cmb_Party;
    QRadioButton *Opt_Rev, *Opt_All;
    QPushButton *Cmd_New, *Cmd_Find, *Cmd_Close, *Cmd_Clear, *cmd_Excel, *Cmd_ShowDet, *cmd_Back;
    orv::ui::VSFlexGrid* vsfBR;
    orv::ui::PrintGrid* PG;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Set_Result_Grid();
    void Clear_Criteria();
    void Find_Vouchers();
    void Show_Face(bool results);
    void Cmd_New_Click();
    void Cmd_ShowDet_Click();
    void cmdCompany_Click();
    void cmdBank_Click();
    void cmdClient_Click();
    void cmd_EnterBy_Click();
    void cmd_Excel_Click();

    int mDocCode = 0;
    QString mPartyType;
};
