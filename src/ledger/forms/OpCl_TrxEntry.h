#pragma once
#include "ledger/forms/Year_Run_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// Closes transaction entry of the company's earliest open year whose entry
// is still open, once its asset year and every run are closed, and carries
// the year's balances forward: one transaction.
class OpCl_TrxEntry : public Year_Run_Form {
    Q_OBJECT
public:
    OpCl_TrxEntry();

    QLineEdit* txt_year = nullptr;
    QLineEdit* txt_stdate = nullptr;
    QLineEdit* txt_enddate = nullptr;

protected:
    void Form_Load() override;
    void Open_Click() override;

private:
    void Offer_Year();
};

// Brings the GL balances of a company's period and run up to date from the
// posted lines and carries them forward.
class Post_Glbalances : public orv::ui::Form {
    Q_OBJECT
public:
    Post_Glbalances();
    void load_graphics();

    QLineEdit* txt_CompFrom = nullptr;
    QPushButton* cmd_compFrom = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    QLineEdit* txtSuplNo = nullptr;
    QPushButton* Cmd_Run = nullptr;
    QPushButton* cmd_close = nullptr;

protected:
    void Form_Load() override;

private:
    void Cmd_Run_Click();
};
