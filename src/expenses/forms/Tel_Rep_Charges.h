#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Telephone Charges": the confirmed bills of a company spread over one
// column per charge type, one row per telephone number or per bill, by
// accrual period or bill date; in details the payment of each bill is
// looked up. Printed as "tel_charges.txt", exported, and a bill row opens
// the bill view-only.
class Tel_Rep_Charges : public orv::ui::Form {
    Q_OBJECT
public:
    Tel_Rep_Charges();

protected:
    void Form_Load() override;

private:
    void Build_Report_Grid();
    void Empty_Grid();
    void Set_Basis();
    void Set_Grain();
    void Require_Company();
    void View_Click();
    void Check_Payment(bool sameMonth);
    void Print_Click();
    void Open_Bill(int row);

    QLineEdit *Txt_Comp, *Txt_Authority;
    std::vector<QRadioButton*> types_;
    QRadioButton *opt_accr_prd, *opt_bill_date, *opt_details, *opt_summary;
    orv::ui::DTPicker *dtp_from_prd, *dtp_to_prd, *dtp_bill_from, *dtp_bill_to;
    QPushButton *cmd_View, *cmd_check_payment, *cmd_check_payment_month, *cmd_Print, *Cmd_Export, *Cmd_Close;
    orv::ui::PrintGrid* PG;
};
