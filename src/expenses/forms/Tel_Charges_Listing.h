#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Authoritywise Telephone Charges Listing": writes every charge of one
// authority or of all, with the authority's GL codes, into "TChgList.txt",
// then views or prints it.
class Tel_Charges_Listing : public orv::ui::Form {
    Q_OBJECT
public:
    Tel_Charges_Listing();

protected:
    void Form_Load() override;

private:
    void Cmd_Run_Click();

    QString reportFile_;
    QLineEdit* Txt_Authority;
    QPushButton *Cmd_Run, *Cmd_View, *Cmd_Print, *Cmd_Close;
};
