#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// The columns of the future payments grid: the year columns run from the
// first year to "above five years"; the two balances, last, only for the
// leases in the register.
namespace future_pay {
enum : int {
    Code, Description, Total, RepaidUpto, UnpaidUpto, FirstYear, LastYear = FirstYear + 5, LedgerBalance, LeaseBalance,
    Count
};
}

// The future lease payments of a company from a cut-off month: the form
// both reports share, for leases in the asset register or the others.
class Future_Lease_Payments_Form : public orv::ui::Form {
    Q_OBJECT
protected:
    explicit Future_Lease_Payments_Form(bool capitalised);
    void Form_Load() override;

private:
    void Clear_Form();
    void Init_Grid();
    void Set_Cut_Off_Headings(bool shown);
    void Cmd_Year_Click();
    void Cmd_Period_Click();
    void Cmd_View_Click();
    void Cmd_Print_Click();
    int Columns() const { return capitalised_ ? future_pay::Count : future_pay::LedgerBalance; }

    const bool capitalised_;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QPushButton* Cmd_Year = nullptr;
    QRadioButton* Opt_Principle = nullptr;
    QRadioButton* Opt_Installment = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QDate cutOffMonth_, cutOffEnd_;
};

// "Future Lease Payments- For Assets capitalised".
class Rep_Future_Lease_Payments : public Future_Lease_Payments_Form {
    Q_OBJECT
public:
    Rep_Future_Lease_Payments() : Future_Lease_Payments_Form(true) {}
};

// "Future Lease Payments -For Assets not capitalised".
class Rep_Future_Lease_Payments_NotCapitalised : public Future_Lease_Payments_Form {
    Q_OBJECT
public:
    Rep_Future_Lease_Payments_NotCapitalised() : Future_Lease_Payments_Form(false) {}
};
