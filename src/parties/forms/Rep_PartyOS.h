#pragma once
#include "parties/forms/Outstanding_Report_Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Party OutStanding Report": the outstanding items of one party type of a
// company, bill by bill ("Detail"), split by age at a number of days
// ("Summary") or in buckets of days ("Age Analysis"), written as AR.txt. A
// kind of the outstanding report form asking for more: the group of the
// party, the month the items are outstanding at, the days and the report.
class Rep_PartyOS : public Outstanding_Report_Form {
    Q_OBJECT
public:
    Rep_PartyOS();
    ~Rep_PartyOS() override;

    QLabel* Label5 = nullptr;
    QFrame* fraGroup = nullptr;
    QLineEdit* txtGroup = nullptr;
    QPushButton* cmdGroup = nullptr;
    orv::ui::DTPicker* DTP_OutStanding = nullptr;
    QLineEdit* Txt_days = nullptr;
    QCheckBox* chk_FullPart = nullptr;
    QCheckBox* chk_reverse = nullptr;
    QRadioButton* opt_detail = nullptr;
    QRadioButton* opt_summary = nullptr;
    QRadioButton* opt_age = nullptr;

    // Lays out the empty GL grid.
    void init_grid() { Init_Gl_Grid(); }

protected:
    void Form_Load() override;

private:
    void cmb_Party_Click();
    void cmdCustcode_Click();
    void cmdGroup_Click();
    void cmd_Run_Click() override;
};
