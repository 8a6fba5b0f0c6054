#pragma once
#include "assets/forms/Register_Picks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "Fixed Asset Register": the register of a company's closed asset year on
// the print grid, by asset group or by location, with group subtotals and a
// grand total; printed as "ASTREG.txt" and exported.
class Ast_Rep_AssetReg : public orv::ui::Form, public Register_Options {
    Q_OBJECT
public:
    Ast_Rep_AssetReg();

    void load_graphics();
    void init_grid();

protected:
    void Form_Load() override;

private:
    void cmdCompany_Click();
    void cmdYear_Click();
    void cmdRun_Click();
    void Chk_Expand_Click();
    void cmdPrint_Click();

    QLineEdit* TxtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* txtYear = nullptr;
    QPushButton* cmdYear = nullptr;
    QCheckBox* Chk_Expand = nullptr;
    QFrame* Fra_Details = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QDate yearStart_, yearEnd_;
};
