#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Shadow TDS Listing": the shadow tax rows of clients on the dummy GL code
// for one company and a range of document dates, printed or exported.
class Rep_ShadowTDSListing : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_ShadowTDSListing();

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Shadow_Grid();
    void Cmd_Company_Click();
    void Cmd_View_Click();
    void Load_Listing();
    void Cmd_Print_Click();

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
};
