#pragma once
// The month-end balance of each bank account as per the bank's statement,
// typed into a grid of the accounts and saved one row per account and month.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

class Ent_Bank_Balances : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_Bank_Balances();

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QPushButton* cmdCompany = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    QLineEdit* txtEmployee = nullptr;  // its tag: the employee code
    QPushButton* Cmd_employee = nullptr;
    QLineEdit* txtToBankCode = nullptr;
    QLineEdit* txtToBankName = nullptr;
    QPushButton* cmdToBankCode = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* Cmd_Show_Bal = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* Cmd_Excel = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void Reset_Balance_Grid();
    void Show_Balance();
    void Declare_Save();
    // The balances typed, line by line, in paise (none where blank); throws
    // orv::db::Refusal at a text that is no amount.
    std::vector<std::optional<qint64>> Balances() const;
    void Write(orv::db::Connection& c);
    void Print();
    void Excel();
    void Clear();
    QDate Month() const;

    orv::ui::Save_Flow save_;
};
