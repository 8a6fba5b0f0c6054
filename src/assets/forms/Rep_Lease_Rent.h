#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::parties { class Gl_Selection; }

// "Lease Installments due": a company's lease instalments unpaid on an
// as-on date, by supplier, for chosen locations, as "LeasRent.txt".
class Rep_Lease_Rent : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Lease_Rent();

protected:
    void Form_Load() override;

private:
    void Cmd_Location_Click();
    void Cmd_Run_Click();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Supplier = nullptr;
    QLineEdit* Txt_Location = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QPushButton* Cmd_Location = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::DTPicker* Dtp_Ason = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    orv::parties::Gl_Selection* locations_ = nullptr;
    QString reportFile_;
};
