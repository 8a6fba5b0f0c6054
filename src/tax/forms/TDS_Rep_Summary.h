#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "TDS Summary": a company's certified TDS of a year by GL code and party,
// with its challans and certificates and subtotals per party and GL code.
class TDS_Rep_Summary : public orv::ui::Form {
    Q_OBJECT
public:
    TDS_Rep_Summary();

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Summary_Grid();
    void cmd_View_Click();
    void cmd_Print_Click();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* Txt_GL = nullptr;
};
