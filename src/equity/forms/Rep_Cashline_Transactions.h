#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <map>
#include <utility>

// The cash-line receipts of a bank account over a date range with their
// destinations, rates and charges: destinations changed receipt by receipt
// and written back, the listing printed, and the bank voucher that pays the
// charges prepared on the miscellaneous bank voucher form.
class Rep_Cashline_Transactions : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Cashline_Transactions();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txtBankCode = nullptr;
    QPushButton* cmdBankCode = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QPushButton* cmdBankVoucher = nullptr;

    // The chosen account's number and bank GL code.
    QString BankAcc, BankGl;

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Pick_Company();
    void Pick_Bank();
    void View();
    void Grid_Key(int& keyCode);
    void Save();
    void Print();
    void Populate_CashLine();
    void Clear();

    bool Is_Line(int row) const;
    // The first and last line of the receipt that holds the row.
    std::pair<int, int> Receipt_Lines(int row) const;
    void Write_Receipt_Total(int totalRow, int first, int last);
    void Write_Grand_Total();

    // Each listed receipt's destination and rate as the listing read them.
    std::map<qint64, std::pair<QString, QString>> listed_;
};
