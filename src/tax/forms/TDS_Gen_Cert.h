#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Generate Certificate": lists the deposited TDS rows of a company, GL code
// and range of dates that wait for a certificate, numbers them from the
// year's certificate series, and takes numbers back.
class TDS_Gen_Cert : public orv::ui::Form {
    Q_OBJECT
public:
    TDS_Gen_Cert();

protected:
    void Form_Load() override;

private:
    void Check_Selection(bool needYear);  // throws the refusal
    QString get_partyType() const;
    void Cmd_View_Click();
    void Cmd_Cert_Click();
    void Cmd_Degen_Cert_Click();
    void cmdPartyCode_Click();
    void Selection_Changed();

    QLineEdit* txtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* Txt_GL = nullptr;
    QPushButton* Cmd_GL = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::DTPicker* DTP_Cert = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txtPartyName = nullptr;
    QPushButton* cmdPartyCode = nullptr;
    QLabel* lbl_Start_No = nullptr;
    QLabel* lbl_Last_No = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Cert = nullptr;
    QPushButton* Cmd_Degen_Cert = nullptr;
    QString year_;
};
