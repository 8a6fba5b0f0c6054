#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <set>
#include <vector>

// "Cash Flow": the inflows and outflows of a company's bank group over a
// date range by cash-flow code and GL code, between each account's opening
// and closing balances, with its bank GL's own balance ("As Per GL") below.
class Rep_Cash_Flow : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Cash_Flow();

    QFrame* Fra_para = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* txt_glgroup = nullptr;
    QPushButton* cmd_glgroup = nullptr;
    orv::ui::DTPicker* Dtp_From = nullptr;
    orv::ui::DTPicker* Dtp_To = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

    QFrame* Fra_Report = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmd_print = nullptr;
    QPushButton* cmd_excel = nullptr;
    QPushButton* cmd_back = nullptr;

    // Builds the whole statement into VSF.
    void Populate(int company, int group, const QDate& from, const QDate& to);
    void Init_Cash_Flow_Grid();

protected:
    void Form_Load() override;

private:
    void Cmd_Company_Click();
    void cmd_glgroup_Click();
    void Cmd_View_Click();
    void cmd_print_Click();
    void cmd_excel_Click();
    void cmd_back_Click();
    void Copy_To_Print_Grid();
    int Add_Bank_Columns(int company, int group, const QDate& from, const QDate& to);

    std::vector<qint64> inflow_, outflow_;  // section totals by column, paise
    std::set<int> boldRows_;  // the heading, total and balance rows, bold on screen and in print
};
