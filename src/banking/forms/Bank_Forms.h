#pragma once
#include "banking/forms/Bank_Doc_Form.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace orv::vouchers {

// The cash and bank payment and receipt forms, one code for the eight of
// them: a header (company, period, transaction type, number, date, the cash
// or bank account), the party with its open bills or a typed payee, the
// cheque, the lines, and Save, which checks, saves and posts at once. The
// forms enter new documents only.
class Cash_Bank_Form : public Bank_Doc_Form {
    Q_OBJECT

public:
    explicit Cash_Bank_Form(const Voucher_Kind& kind);

    // The transaction type of the chosen account for a document code, and
    // its number barrel (a caller that fills the form sets the company,
    // the account and mBankGLCode first).
    void Select_Trxtype(const QString& docCode, const QString& bankGl);

    // Members other programs and the tests read.
    QString& mBankGLCode = head_.bankGl;
    qint64& mMinBalance = head_.minBalancePaise;
    orv::doc::Doc_No& mBarrelNext = head_.barrelNext;
    QString& mAutoNumber = head_.autoNumber;
    QString mPartyType, mTdsYN, mSTaxYN, mEmpTeam, mEmpLocation;

    QLineEdit*& txt_RTGS = head_.rtgs;
    QComboBox* cmb_Party = nullptr;
    QLineEdit *txtClientCode = nullptr, *txtClientDesc = nullptr;
    QPushButton* cmdClient = nullptr;
    QPushButton* Cmd_Calc_STax = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Txt_Story = nullptr;
    QPushButton* Cmd_story_close = nullptr;
    QGroupBox* Fr_Breakup = nullptr;
    QLineEdit *Txt_SetAmt = nullptr, *Txt_Brkamt = nullptr, *Txt_OthAmt = nullptr, *Txt_Margin = nullptr,
              *Txt_Intamt = nullptr, *Txt_Pvtplcamt = nullptr;
    QPushButton *Cmd_story = nullptr, *Cmd_GST = nullptr;

protected:
    // The hand-over of another program (the cash-line charges): the form
    // cleared and opened for a new document of the company on the account,
    // with its transaction type and number, and the lines (as
    // Line_Grid::Fill_Handed_Over takes them) filled in. Asks before it
    // discards a voucher on the form, saved or typed; needs the user's grant
    // of the program. False when nothing was filled.
    bool Prefill(const QString& program, int company, int bankCode, const QVariantList& lines);

    void Reset_Document() override;
    void After_Open() override;
    void Layout_Grid(bool cleared) override;
    void Tell_Grid_Party() override;
    void Account_Picked(bool chosen, const QString& before) override;
    void Net_Changed() override;
    void Details_Before_Edit(int row, int col, bool& cancel) override;
    void Details_Validate(int row, int col, bool& cancel) override;
    void Details_After_Edit(int row, int col) override;
    bool Prepare_Save() override;
    Bank_Doc Collect_Doc() const override;

private:
    void Build_Party(QVBoxLayout& outer);
    void Build_Grids(QVBoxLayout& outer);

    bool Holds_Voucher() const;
    orv::entry::Line_Args Line_Arguments() const;
    void Cmd_story_Click();

    // party
    void Party_Type_Changed();
    void cmdClient_Click();
    bool Tells_Grid_Party() const;

    // open bills
    void Init_Details_Grid();
    void Load_Open_Items();
    qint64 Adjusted_Signed_Paise() const;

    void Employee_Substitution(int row);

    // save
    bool Validate_Voucher();
    std::optional<Breakup> Read_Breakup() const;
};

class frmBankVoucher : public Cash_Bank_Form { Q_OBJECT public: frmBankVoucher() : Cash_Bank_Form(kBankVoucher) {} };
class frmBankReceipt : public Cash_Bank_Form { Q_OBJECT public: frmBankReceipt() : Cash_Bank_Form(kBankReceipt) {} };
class BVMisc : public Cash_Bank_Form {
    Q_OBJECT
public:
    BVMisc() : Cash_Bank_Form(kBankVoucherMisc) {}
    // Other programs' way in (reached by class and method name): a payment
    // from the company's bank account with these lines; needs "BV-Misc".
    Q_INVOKABLE bool Prefill_Voucher(int company, int bankCode, const QVariantList& lines) {
        return Prefill(QStringLiteral("BV-Misc"), company, bankCode, lines);
    }
};
class BRMisc : public Cash_Bank_Form { Q_OBJECT public: BRMisc() : Cash_Bank_Form(kBankReceiptMisc) {} };
class frmCashVoucher : public Cash_Bank_Form { Q_OBJECT public: frmCashVoucher() : Cash_Bank_Form(kCashVoucher) {} };
class frmCashReceipt : public Cash_Bank_Form { Q_OBJECT public: frmCashReceipt() : Cash_Bank_Form(kCashReceipt) {} };
class CVMisc : public Cash_Bank_Form { Q_OBJECT public: CVMisc() : Cash_Bank_Form(kCashVoucherMisc) {} };
class CRMisc : public Cash_Bank_Form { Q_OBJECT public: CRMisc() : Cash_Bank_Form(kCashReceiptMisc) {} };

} // namespace orv::vouchers

// Scenario and dispatcher names are the bare class names.
using orv::vouchers::BRMisc;
using orv::vouchers::BVMisc;
using orv::vouchers::CRMisc;
using orv::vouchers::CVMisc;
using orv::vouchers::frmBankReceipt;
using orv::vouchers::frmBankVoucher;
using orv::vouchers::frmCashReceipt;
using orv::vouchers::frmCashVoucher;
