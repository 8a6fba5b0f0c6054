#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "User Listing": the active users of the suite, of one module or of all,
// shown in the print grid, printed as "user_listing.txt" or exported.
class Rep_User_Listing : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_User_Listing();

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_User_Listing_Grid();
    void cmd_View_Click();

    QComboBox* cmb_Module = nullptr;
    QPushButton* cmd_View = nullptr;
};
