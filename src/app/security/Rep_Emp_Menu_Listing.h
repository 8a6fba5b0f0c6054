#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Employeewise menu listing": the menu items the suite's users hold,
// employee by employee, with the employee's team and location, the module,
// and each item coloured by its program's flags. Every filter is optional.
class Rep_Emp_Menu_Listing : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Emp_Menu_Listing();

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Access_Listing_Grid();
    void Pick(QLineEdit* box, const QString& sql, const QVariantList& values, int columns, const QString& title);
    void Cmd_Comp_Click();
    void Cmd_Team_Click();
    void Cmd_Loc_Click();
    void Cmd_Emp_Click();
    void Cmb_Module_Click();
    QString Active_Condition() const;
    void cmd_view_Click();
    void cmd_print_Click();

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_Team = nullptr;
    QPushButton* Cmd_Team = nullptr;
    QLineEdit* Txt_Loc = nullptr;
    QPushButton* Cmd_Loc = nullptr;
    QLineEdit* Txt_Emp = nullptr;
    QPushButton* Cmd_Emp = nullptr;
    QComboBox* Cmb_Module = nullptr;
    QRadioButton* Opt_Active = nullptr;
    QRadioButton* Opt_Inactive = nullptr;
    QRadioButton* Opt_All = nullptr;
};
