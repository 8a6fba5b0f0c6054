#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Vehicle Expenses": a company's expense lines that carry vehicle details,
// vehicle by vehicle over a range of months, line by line or summed per GL
// code and side; shown in the grid, written as veh_exp.txt, printed and
// exported.
class Rep_Vehicle_Expenses : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Vehicle_Expenses();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txt_glcode = nullptr;
    QPushButton* cmd_glcode = nullptr;
    QLineEdit* txt_vehicle = nullptr;
    QPushButton* cmd_vehicle = nullptr;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    orv::ui::DTPicker* dtp_to_prd = nullptr;
    QRadioButton* opt_details = nullptr;
    QRadioButton* opt_summary = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* cmd_export = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Vehicle_Grid();
    void Clear_Choice(QLineEdit* box);
    void Clear_Grid();
    void cmd_View_Click();
};
