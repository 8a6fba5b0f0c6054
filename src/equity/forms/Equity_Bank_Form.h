#pragma once
#include "banking/forms/Bank_Doc_Form.h"
#include "documents/forms/Reversal_Panel.h"
#include "equity/core/Equity_Bank.h"

#include <QString>

namespace orv::equity {

// The equity bank payment to a broker (BV_Equity) and receipt from a broker
// (BR_Equity), one code for the two: a bank header, the broker with the
// bill it settles (stock exchange, bill, vallan, borrowing deal), the lines
// with their trades, and Save, which checks, saves and posts at once. A
// saved document comes back through Populate for viewing, printing and
// reversal by a posted journal.
class Equity_Bank_Form : public orv::vouchers::Bank_Doc_Form {
    Q_OBJECT

public:
    explicit Equity_Bank_Form(bool receipt);
    ~Equity_Bank_Form() override;

    bool Is_Receipt() const { return receipt_; }
    int Doc_Code() const { return receipt_ ? 11 : 10; }

    // Loads a saved document with the actions of the opener's program (the
    // finder's); an id with no rows changes nothing.
    Q_INVOKABLE void Populate(qint64 trxId);
    // A drill-down from a query or another form: view-only, or what the
    // user's programs allow.
    Q_INVOKABLE void Open_Document(qint64 trxId, bool viewOnly);

    // Members other programs and the tests read.
    QString& mBankGL = head_.bankGl;
    qint64& mMinBalance = head_.minBalancePaise;
    orv::doc::Doc_No& mDocNo = head_.barrelNext;
    orv::doc::Doc_No& mBarrelStart = head_.barrelStart;
    orv::doc::Doc_No& mBarrelEnd = head_.barrelEnd;
    QString& mBarrelAuto = head_.autoNumber;

    QLineEdit* Txt_Period = nullptr;
    orv::ui::DTPicker* dtpBillDate = nullptr;
    QLineEdit* TxtSupplier = nullptr;
    QPushButton* CmdSupplier = nullptr;
    QCheckBox* Chk_Borrow = nullptr;
    QLineEdit* Txt_BTrxid = nullptr;
    QPushButton* Cmd_BTrxid = nullptr;
    QLineEdit *TxtStockExchange = nullptr, *TxtBillNo = nullptr, *TxtVallanNo = nullptr;
    QPushButton* CmdStockExchange = nullptr;
    QPushButton* CmdReverse = nullptr;
    Reversal_Panel rev_;  // Frame_Reverse

protected:
    void Reset_Document() override;
    void After_Open() override;
    void Layout_Grid(bool cleared) override;
    void Company_Changed() override;
    void Account_Picked(bool chosen, const QString& before) override;
    void Destination_Picked(const orv::ui::Lov_Picker& pick) override;
    bool Prepare_Save() override;
    orv::vouchers::Bank_Doc Collect_Doc() const override;

private:
    void Build();
    void Head_Rows(orv::ui::Form_Rows& rows);
    void Build_Broker(QVBoxLayout& outer, QVBoxLayout& billColumn);
    void Load(qint64 trxId, bool viewOnly);

    // broker and bill
    void CmdSupplier_Click();
    void Cmd_BTrxid_Click();
    void Chk_Borrow_Click();

    void Amount_From_Shares(int row, int col);
    void cmdReferences_Click();

    // reversal
    void CmdReverse_Click();
    void cmd_reverse_ok_Click();

    const bool receipt_;
};

} // namespace orv::equity
