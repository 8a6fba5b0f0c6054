#pragma once
#include "platform/ui/Form_Fwd.h"

// The company and the financial year the FBT forms begin with, under the
// same names in each.
struct Fbt_Form_Parts {
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* txtYear = nullptr;
    QPushButton* cmdYear = nullptr;

protected:
    // "Company" and "Year" (four characters), both picked, not typed.
    void Add_Company_Year(orv::ui::Form_Rows& rows);
    // "Select Company"; the year of another company no longer applies.
    void Pick_Fbt_Company();
    // "Select Year": the company's financial years (Fin_Year_List_Sql's
    // columns); refuses with "Select Company" while none is chosen. The pick
    // as the list left it (column 1 empty: nothing chosen).
    orv::ui::Lov_Picker Pick_Fbt_Year() const;
};
