#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Supplier Expenses": what a company spent with its suppliers over a range
// of days, as a summary per supplier and GL code or line by line, ordered
// by supplier or by GL code, written as Supl_Exp.txt, viewed and printed.
class Rep_Supplier_Expenses : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Supplier_Expenses();

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_Supplier = nullptr;
    QPushButton* Cmd_Supplier = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QPushButton* Cmd_GL = nullptr;
    orv::ui::DTPicker* DTPFrom = nullptr;
    orv::ui::DTPicker* DTPTo = nullptr;
    QRadioButton* Opt_Summary = nullptr;
    QRadioButton* Opt_Details = nullptr;
    QRadioButton* Opt_Supplier = nullptr;
    QRadioButton* Opt_GL = nullptr;
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Set_Defaults();
    void cmd_Run_Click();
    void Forget_Run(bool forget);

    QString Report_Path;
};
