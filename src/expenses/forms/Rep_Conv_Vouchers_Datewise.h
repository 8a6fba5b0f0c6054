#pragma once
// "Date wise Conveyance Vouchers Listing": the claim lines of a company and
// location dated within a range, whatever their status, date by date with
// each date's total.
#include "expenses/forms/Conv_Listing_Form.h"

class Rep_Conv_Vouchers_Datewise : public Conv_Listing_Form {
    Q_OBJECT
public:
    Rep_Conv_Vouchers_Datewise();

protected:
    void Form_Load() override;
    void Setup_Grid() override;
    void View() override;
};
