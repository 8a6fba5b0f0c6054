#pragma once
#include "app/kit/Save_Flow.h"
#include "equity/core/Borrowing_Deals.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <functional>

// A share borrowing deal: the company, lender and equity, its interest
// periods and share movements, and the ledger lines tagged with it.
class Enter_Borrowing_Transactions : public orv::ui::Form {
    Q_OBJECT
public:
    Enter_Borrowing_Transactions();

    // Loads a saved deal, replacing what the form shows.
    Q_INVOKABLE void Populate(qint64 trxid);
    void Init_Deal_Grids();
    void Validate_Deal();   // throws orv::db::Refusal, the focus on the pick to make
    qint64 Deal_No() const { return mBorrowTrxid; }

    QGroupBox* Frame_Header = nullptr;
    QLineEdit* Txt_Trxid = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_Lendor_Code = nullptr;
    QLineEdit* Txt_Lendor_Name = nullptr;
    QPushButton* Cmd_Lendor = nullptr;
    QLineEdit* Txt_Eqt_Id = nullptr;
    QLineEdit* Txt_Eqt_Desc = nullptr;
    QPushButton* Cmd_Eqt = nullptr;
    QGroupBox* Frame_Close = nullptr;
    QRadioButton* Opt_Yes = nullptr;
    QRadioButton* Opt_No = nullptr;
    QLineEdit* Txt_Closing_Remarks = nullptr;
    QLabel* Lbl_Borrowed = nullptr;
    QLabel* Lbl_Sold = nullptr;
    QLabel* Lbl_Returned = nullptr;
    orv::ui::VSFlexGrid* VSF_Tran_Period = nullptr;
    orv::ui::VSFlexGrid* VSF_Equity = nullptr;
    QGroupBox* Frame_Fin = nullptr;
    orv::ui::VSFlexGrid* VSF_Fin = nullptr;
    QPushButton* Cmd_Close_Fin = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QPushButton* Cmd_FinTrx = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Cal_PL = nullptr;

protected:
    void Form_Load() override;

private:
    void Wire_Rows(orv::ui::VSFlexGrid* g, std::function<void()> removed);
    void Wire_Period_Grid();
    void Wire_Equity_Grid();
    void Pick_Company();
    void Pick_Two(QLineEdit* code, QLineEdit* name, const QString& sql, const QString& title);
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Clear();
    void Show_Fin_Trx();
    void Print_Report(bool profitAndLoss);
    void Show_Totals();
    void Lock_Header(bool locked);

    QString mode_;  // "U" while a saved deal is shown
    qint64 mBorrowTrxid = 0;
    orv::ui::Save_Flow save_;
    qint64 savedId_ = 0;                       // the deal the save wrote
    int savedPeriods_ = 0, savedTrades_ = 0;   // the grid rows past its last line
    orv::equity::Borrow_Deal worked_;          // what it wrote, figures worked out
};
