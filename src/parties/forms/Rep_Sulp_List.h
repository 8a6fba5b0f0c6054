#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Suplier/Broker Listing": the supplier master narrowed by seven groups
// of options, one block of rows per supplier with its addresses and pay-to
// names; or, with "Supporting Details", each supplier's pay-to names and the
// papers expected from it.
class Rep_Sulp_List : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Sulp_List();

    QRadioButton* Opt_Active = nullptr;
    QRadioButton* Opt_Inactive = nullptr;
    QRadioButton* Opt_Status_All = nullptr;
    QRadioButton* Opt_Approved = nullptr;
    QRadioButton* Opt_Not_Approved = nullptr;
    QRadioButton* Opt_App_All = nullptr;
    QRadioButton* Opt_With_Pan = nullptr;
    QRadioButton* Opt_Without_Pan = nullptr;
    QRadioButton* Opt_PAN_ALL = nullptr;
    QRadioButton* Opt_With_Stax = nullptr;
    QRadioButton* Opt_Without_Stax = nullptr;
    QRadioButton* Opt_Stax_All = nullptr;
    QRadioButton* Opt_Stax_Appl = nullptr;
    QRadioButton* opt_Stax_NAppl = nullptr;
    QRadioButton* opt_Stax_appl_both = nullptr;
    QRadioButton* Opt_Broker = nullptr;
    QRadioButton* Opt_Other = nullptr;
    QRadioButton* Opt_all = nullptr;
    QRadioButton* optWithSince = nullptr;
    QRadioButton* optAll = nullptr;
    QCheckBox* Chk_Supp = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* cmd_print = nullptr;
    QPushButton* cmd_excel = nullptr;
    QPushButton* cmd_close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::ui::PrintGrid* Pg_Supporting = nullptr;

    Q_INVOKABLE void load_graphics();

protected:
    void Form_Load() override;

private:
    void Init_Listing_Grid();
    void Init_Supporting_Grid();
    void Cmd_View_Click();
    void cmd_print_Click();
    void cmd_excel_Click();
    orv::ui::PrintGrid* Current_Control() const;
};
