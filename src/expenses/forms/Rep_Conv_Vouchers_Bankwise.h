#pragma once
// The conveyance vouchers of a company and bank account in a range of
// periods, with the claims and lines they paid: Run writes the report,
// View and Print show and print it.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_Conv_Vouchers_Bankwise : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Conv_Vouchers_Bankwise();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;

protected:
    void Form_Load() override;

private:
    void Company_Click();
    void Bank_Click();
    void Run();

    QString reportFile_;
};
