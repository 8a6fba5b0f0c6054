#pragma once
// For the bank accounts of a company, the lines not cleared as on a date,
// each account between its balance as per book and as per bank statement.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_Unclear_Transactions : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Unclear_Transactions();

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_BnkCode = nullptr;
    QPushButton* cmdBankCode = nullptr;
    QLineEdit* txt_BnkName = nullptr;
    QLineEdit* Txt_BankGl = nullptr;
    QLineEdit* txt_Acc_Hand = nullptr;
    QPushButton* Cmd_Emp1 = nullptr;
    QComboBox* cmbFrequency = nullptr;
    orv::ui::DTPicker* DTP_UPTODT = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* Cmd_View = nullptr;

protected:
    void Form_Load() override;

private:
    void init_grid();
    void clear_form();
    void View();
    bool show_uncleared_lines(const QString& glCode, int bankCode, const QString& bank, const QString& handler,
                              const QString& frequency);
    void Print();
    int row_ = 1;
};
