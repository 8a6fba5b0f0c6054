#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Duedatewise Telephone Bills": the telephones of a company by authority,
// each with its billing frequency and the latest bill received for it;
// printed as "DueTelBl.txt" or exported.
class Tel_Bills_Due : public orv::ui::Form {
    Q_OBJECT
public:
    Tel_Bills_Due();

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void Clear_Click();
    void View_Click();
    void Print_Click();

    QLineEdit *txt_company, *Txt_Authority;
    std::vector<QRadioButton*> types_;
    QRadioButton *opt_all, *opt_active, *opt_inactive, *opt_act_inact;
    QPushButton *Cmd_View, *Cmd_Print, *Cmd_Export, *Cmd_Clear, *Cmd_Close;
    orv::ui::PrintGrid* PG;
};
