#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Leased Assets": the leases of a company with their header figures and
// schedule sums, by start month and conversion, printed or exported.
class Rep_Leased_Assets : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Leased_Assets();

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void Cmd_View_Click();
    void Cmd_Print_Click();

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_NotConverted = nullptr;
    QRadioButton* Opt_Converted = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
