#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; }

// "Change Equity Type": lists a company's lot rows of an equity group up to
// a contract date and gives rows another type of the group, on the lot row
// and on the ledger line it was booked from.
class Upd_Equity_Type : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_Equity_Type();

protected:
    void Form_Load() override;

private:
    void Format_Grid();
    void Cmd_Show_Click();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Prepare_Print();
    void Grid_Enter();

    orv::ui::Save_Flow save_;   // Update: the changed types
    QString shownGroup_;  // the group the listed rows belong to
    QLineEdit* txt_company = nullptr;
    QLineEdit* txtGroup = nullptr;
    QLineEdit* txtEquityCode = nullptr;
    QLineEdit* txtEquity = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::PrintGrid* pg = nullptr;
    QPushButton* cmd_Update = nullptr;
};
