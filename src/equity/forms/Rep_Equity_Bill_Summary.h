#pragma once
// "Equity Bill Summary": the ledger's equity stock lines set beside the lots
// that point to them, bill by bill, for a company and a range of periods.
#include "equity/reports/Equity_Bill_Queries.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

class Rep_Equity_Bill_Summary : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Equity_Bill_Summary();

protected:
    void Form_Load() override;

private:
    void Init_Bill_Summary_Grid();
    void View();
    void Show_Differences();
    void Print();

    std::vector<orv::equity::Bill_Summary_Row> rows_;  // by grid row from 2
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_BillNo = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QPushButton* cmd_Differecne = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
