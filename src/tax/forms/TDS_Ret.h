#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "Generate TDS Returns": the annual return annexure of a company, year and
// TDS GL code, in the layout of the GL code's return form.
class TDS_Ret : public orv::ui::Form {
    Q_OBJECT
public:
    TDS_Ret();

protected:
    void Form_Load() override;

private:
    void Check_Annexure_Selection();  // throws the refusal
    void Cmd_Gen_Click();
    void Year_Left();

    QLineEdit* txtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QLineEdit* Txt_GL = nullptr;
    QPushButton* Cmd_GL = nullptr;
    QLineEdit* txtReturnType = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QDate firstPeriod_, lastPeriod_;
    QString path_;
};
