#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Transaction Listing": a company's ledger lines entered after a day, for a
// range of periods, optionally of one GL code and one user, in the print
// grid, printed as TrxList.txt or exported.
class Rep_Trx_Listing : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Trx_Listing();

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::DTPicker* Dtp_Entrydt = nullptr;
    QLineEdit* txt_Glcode = nullptr;
    QPushButton* cmd_Glcode = nullptr;
    QLineEdit* Txt_user = nullptr;
    QPushButton* Cmd_User = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Cmd_View_Click();
    void cmd_print_Click();
};
