#pragma once
// The cleared lines of a bank account day by day over a period, with each
// day's closing balance as per the bank and the interest an overdrawn day
// bears under the account's dated limits; printed in detail or as a daily
// summary.
#include "banking/core/Bank_Reco.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_Chq_Clear_Listing : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Chq_Clear_Listing();

    QLineEdit* txtBankCode = nullptr;  // its tag: the bank GL code
    QPushButton* cmdBank = nullptr;
    QLineEdit* txtBankName = nullptr;
    orv::ui::DTPicker* dtpFrom = nullptr;
    orv::ui::DTPicker* dtpTo = nullptr;
    QLineEdit* txtIntRate = nullptr;
    QLineEdit* txtCrLimit = nullptr;
    QLineEdit* txtAddIntRate = nullptr;
    QRadioButton* optSummary = nullptr;
    QRadioButton* optDetail = nullptr;
    orv::ui::VSFlexGrid* vsfLimits = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdCalcInterest = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmd_excel = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Listing_Grid();
    void Init_Limits_Grid();
    void Pick_Bank();
    void Load_Bank_Limits(int bankCode);
    void View();
    int Add_Row();
    void Day_Row(const QDate& day);
    void Day_Computation(int row);
    void Calculate_Interest();
    void Print();
    void Print_Summary();
    void Clear();

    std::vector<orv::banking::Bank_Limit> limits_;
    bool limitsExist_ = false;
    int r_ = 1;
    qint64 balance_ = 0;  // B: the balance after the current row, paise
};
