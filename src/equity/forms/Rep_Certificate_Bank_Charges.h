#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// The bank charges of share certificates' movements at a bank account over
// a date range: listed per certificate with totals per kind of movement,
// corrected and written back, printed, exported, and prepared as an expense
// voucher of the bank on the expense voucher form.
class Rep_Certificate_Bank_Charges : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Certificate_Bank_Charges();

    // The short name of a security; empty for 0 or an unknown id.
    Q_INVOKABLE QString Get_Security_Name(int securityId) const;

    QLineEdit* Txt_Company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    QPushButton* Cmd_Bank = nullptr;
    orv::ui::DTPicker* dtpFromDate = nullptr;
    orv::ui::DTPicker* dtpToDate = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* Cmd_Update = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdexcel = nullptr;
    QPushButton* cmdJV = nullptr;  // its Tag holds the bank account's supplier code
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Charges_Grid();
    void Empty_List();
    void Pick_Company();
    void Pick_Bank();
    void Check_Selection() const;   // throws orv::db::Refusal
    void Show_Bank_Charges();
    void Before_Edit(int row, int col, bool& cancel);
    void After_Edit(int row, int col);
    void Write_Totals();
    int Totals_Row() const;
    void Update_Charges();
    void Copy_To_Print_Grid();
    void Print();
    void Excel();
    void Fill_Expense_Voucher();

    bool edited_ = false;  // charges typed since the listing or the last update
};
