#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Parties Without PAN": the parties of one kind whose PAN is missing, all of
// them or those with TDS on a company's documents in a date range; the list
// printed or exported, and PAN request letters to the ticked parties.
class TDS_Rep_PartiesWithout_PAN : public orv::ui::Form {
    Q_OBJECT
public:
    TDS_Rep_PartiesWithout_PAN();

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Party_Grid();
    void Empty_Grid();
    void Cmd_View_Click();
    void Cmd_Print_Click();
    void cmd_letter_Click();

    QComboBox* cmb_party = nullptr;
    QRadioButton* opt_all = nullptr;
    QRadioButton* opt_trx = nullptr;
    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::DTPicker* dtp_fromdt = nullptr;
    orv::ui::DTPicker* dtp_todt = nullptr;
    orv::ui::VSFlexGrid* vsfg = nullptr;
    QCheckBox* chk_select_all = nullptr;
    orv::ui::DTPicker* dtp_letter_date = nullptr;
    QLineEdit* txt_authorised_sign = nullptr;
    QLineEdit* Txt_designation = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* cmd_letter = nullptr;
};
