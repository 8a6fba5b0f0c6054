#pragma once
#include "equity/forms/Stock_Grid_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class DTPicker;
class PrintGrid;
} // namespace orv::ui

// "Companywise Stock": the open quantities of the chosen companies side by
// side as on a date, one row per equity and term, free and pledged.
class Rep_Equity_Stock_Companywise : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Equity_Stock_Companywise();

    Q_INVOKABLE void set_default_value();
    Q_INVOKABLE void init_grid();
    Q_INVOKABLE void load_graphics() {}

protected:
    void Form_Load() override;

private:
    void cmd_ok_Click();
    void Cmd_View_Click();
    void cmd_print_Click();
    void Apply_Free_Pledge_Choice();
    void Add_Pair(const QString& caption, const QString& freeKey, const QString& pledgeKey);

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    orv::ui::DTPicker* DTP_UPTODT = nullptr;
    orv::equity::Group_Options groups_;
    QRadioButton* Opt_STLT_all = nullptr;
    QRadioButton* Opt_ST = nullptr;
    QRadioButton* Opt_LT = nullptr;
    QRadioButton* Opt_FreePledge_all = nullptr;
    QRadioButton* Opt_Free = nullptr;
    QRadioButton* Opt_Pledge = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::equity::Company_Check_List list_;
    QVariantList companies_;  // confirmed with OK
};
