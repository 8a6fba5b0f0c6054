#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "GST Inward Register": every GST item row of one company's documents in a
// range of document dates, one grid row per item, exported as the user sees
// it. Writes nothing.
class Qry_GST_InwardRegister : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_GST_InwardRegister();

    orv::ui::PrintGrid* PG = nullptr;

    void Init_Register_Grid();

protected:
    void Form_Load() override;

private:
    void cmd_company_Click();
    void cmd_View_Click();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Excel = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
