#pragma once
// Pick lists the depreciation forms share.
#include <QString>

#include "platform/ui/Form_Fwd.h"

// The years of any company whose tax year is open ("Select Year"); the
// picked year, or empty when nothing was picked.
QString Pick_Open_Tax_Year();

// The rows the tax year's forms begin with: "Company" and "Year " (four
// characters, picked from the open tax years), neither typed into.
struct Tax_Year_Rows {
    QLineEdit* company;
    QPushButton* companyButton;
    QLineEdit* year;
    QPushButton* yearButton;
};
Tax_Year_Rows Add_Tax_Year_Rows(orv::ui::Form_Rows& rows);
