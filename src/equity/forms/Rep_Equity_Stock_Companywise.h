#pragma once
#include "equity/forms/Company_Statement_Form.h"
#include "platform/ui/Form_Fwd.h"

// "Companywise Stock": the open quantities of the chosen companies side by
// side as on a date, one row per equity and term, free and pledged.
class Rep_Equity_Stock_Companywise : public orv::equity::Company_Statement_Form {
    Q_OBJECT
public:
    Rep_Equity_Stock_Companywise();

    void init_grid() override;

private:
    void Clear_Criteria() override;
    void cmd_ok_Click();
    void Cmd_View_Click();
    void cmd_print_Click();
    void Apply_Free_Pledge_Choice();
    void Add_Pair(const QString& caption, const QString& freeKey, const QString& pledgeKey);

    QRadioButton* Opt_STLT_all = nullptr;
    QRadioButton* Opt_ST = nullptr;
    QRadioButton* Opt_LT = nullptr;
    QRadioButton* Opt_FreePledge_all = nullptr;
    QRadioButton* Opt_Free = nullptr;
    QRadioButton* Opt_Pledge = nullptr;
};
