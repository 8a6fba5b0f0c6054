#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// Finds saved documents of any kind by company, document code, type,
// number, date, status and the user who entered them, and opens the chosen
// one for amendment.
class Fnd_Doc : public orv::ui::Form {
    Q_OBJECT
public:
    Fnd_Doc();

protected:
    void Form_Load() override;

private:
    void Init_Result_Grid();
    void Reset_Dates();
    void Show_Criteria(bool criteria);
    void cmdCompany_Click();
    void cmdDocType_Click();
    void cmdTrxtype_Click();
    void CmdFind_Click();
    void CmdClear_Click();
    void cmdShow_Click();
    bool Restricted() const;

    QWidget* Frame_Criteria = nullptr;
    QWidget* Frame_Results = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtDocType = nullptr;
    QLineEdit* txtTrxtype = nullptr;
    QLineEdit* txtDocNoFrom = nullptr;
    QLineEdit* txtDocNoTo = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    QRadioButton* Opt_Posted = nullptr;
    QRadioButton* Opt_Cancel = nullptr;
    QRadioButton* Opt_All = nullptr;
    QLineEdit* txt_EnterBy = nullptr;
    QLineEdit* txt_EnterBy_Name = nullptr;
    QPushButton* cmdCompany = nullptr;
    QPushButton* cmdDocType = nullptr;
    orv::ui::VSFlexGrid* Vsf1 = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
