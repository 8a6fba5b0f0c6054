#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Transactions with Related Party": a company's posted lines of parties
// that belong to a related party over a range of periods, line by line or
// summed per related party, GL code and side, with subtotals.
class Rep_Related_Party_Trx : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Related_Party_Trx();

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* chk_asset = nullptr;
    QCheckBox* chk_lib = nullptr;
    QCheckBox* chk_exp = nullptr;
    QCheckBox* chk_income = nullptr;
    QRadioButton* opt_details = nullptr;
    QRadioButton* opt_summary = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Setup_Related_Party_Grid();
    void Cmd_View_Click();
    void Cmd_Print_Click();
    void Cmd_Export_Click();
};
