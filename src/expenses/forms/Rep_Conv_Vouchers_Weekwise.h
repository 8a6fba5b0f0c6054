#pragma once
// "Week wise Conveyance Vouchers Listing": the claim lines of a company
// dated within a range (at first the last full Monday-to-Sunday week),
// narrowed by location, team and travel mode when chosen, employee by
// employee with each one's total and a grand total.
#include "expenses/forms/Conv_Listing_Form.h"

class QLabel;

class Rep_Conv_Vouchers_Weekwise : public Conv_Listing_Form {
    Q_OBJECT
public:
    Rep_Conv_Vouchers_Weekwise();

    QLineEdit *txt_Team = nullptr, *txt_mode = nullptr;
    QPushButton *cmd_Team = nullptr, *cmd_mode = nullptr;
    QLabel *lblHead_0 = nullptr, *lblHead_1 = nullptr;

protected:
    void Form_Load() override;
    void Setup_Grid() override;
    void View() override;
};
