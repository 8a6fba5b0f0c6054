#pragma once
#include "assets/forms/Register_Picks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Fixed Asset Register" as a text report: the yearly register of a
// company's open or closed asset year, written as "ASSETREG.TXT".
class Ast_Rep_AssetReg_new : public orv::ui::Form, public Register_Options {
    Q_OBJECT
public:
    Ast_Rep_AssetReg_new();

    void load_graphics();

protected:
    void Form_Load() override;

private:
    void cmd_company_Click();
    void cmdYear_Click();
    void cmdRun_Click();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txtYear = nullptr;
    QPushButton* cmdYear = nullptr;
    QString m_ReportFile;
    QString m_YearStart, m_YearEnd;
    QString m_AssetYearStatus;
};
