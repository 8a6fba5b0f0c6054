#pragma once
// "Equity Bill": every line of the equity broker bills of a company under
// one broker's bill number, with the net of their party lines.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Qry_Equity_Bill : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_Equity_Bill();

protected:
    void Form_Load() override;

private:
    void Init_Bill_Grid();
    void Clear();
    void View();
    void Print();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txt_bill_no = nullptr;
    QLineEdit* Txt_Eqt_Type = nullptr;
    QPushButton* Cmd_Eqt_Type = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtNetDrCr = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
