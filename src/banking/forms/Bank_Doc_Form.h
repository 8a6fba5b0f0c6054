#pragma once
#include "banking/core/Voucher_Save.h"
#include "banking/forms/Bank_Header.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

class UserControl1;
namespace orv::entry { class Line_Grid; struct Line_Form_Hooks; }

namespace orv::vouchers {

// The bank document form every bank and cash document kind is: the
// header's rules (Bank_Head) on the kind's boxes, the line grid with its
// net, Print, and the one save: the question, the kind's checks, the
// document read from the form once, the one write (Write_Bank_Doc) in one
// transaction, then "Record Saved & Posted. " with its number. A kind lays
// out its window from its own boxes and adds its panel (the open bills, the
// due instalments, the deal, the claims) and its checks through the hooks
// below: the cash and bank vouchers and the lease rent here, the equity
// bank documents and the conveyance payment in their own domains. A kind
// forms enter new documents with; its mode is fixed when it opens.
class Bank_Doc_Form : public orv::ui::Form {
    Q_OBJECT
protected:
    Bank_Head head_;  // the header's rules; first, for the members below that name its figures

public:
    const Voucher_Kind& Kind() const { return kind_; }

    // The document saved last (Print prints it); known once committed.
    qint32 mTrxId = 0;

    // The boxes every kind names alike (the kind makes them).
    QLineEdit *&txtCompanyCode = head_.company, *&txtCompanyDesc = head_.companyDesc, *&txtTrxType = head_.trxType,
              *&txtVoucherNo = head_.voucherNo;
    QLineEdit *&txtBankCode = head_.bankCode, *&txtBankName = head_.bankName, *&txtAccount = head_.account;
    QPushButton *&cmdCompany = head_.companyButton, *&cmdTrxType = head_.trxTypeButton, *&cmdBank = head_.bankButton;
    UserControl1*& ctlPeriod = head_.period;
    orv::ui::DTPicker *&dtpVoucherDate = head_.docDate, *&dtpChequeDate = head_.chequeDate;
    QWidget*& Fra_Chq_Details = head_.chequeFrame;
    QLineEdit *&txtChequeNo = head_.chequeNo, *txtDDNo = nullptr;
    QRadioButton *optOrdinary = nullptr, *optHigh = nullptr;
    QLineEdit *txtNetAmount = nullptr, *txtNetDrCr = nullptr, *txtStatus = nullptr;
    // The cash line of a bank receipt (the kinds that take one make them).
    QCheckBox* chkCashLine = nullptr;
    QLineEdit *txtDestination = nullptr, *txtCharges = nullptr;
    QPushButton* cmdDestination = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton *CmdPrint = nullptr, *cmdSave = nullptr, *CmdClear = nullptr, *CmdClose = nullptr;

protected:
    explicit Bank_Doc_Form(const Voucher_Kind& kind);
    ~Bank_Doc_Form() override;
    // Closing: the lines keep no header party.
    void Form_Unload(bool& cancel) override;

    // ---- the one save
    // Save's handler: true once the document is committed and shown saved.
    bool Save_Click();
    // The kind's checks, questions and last marks on the grid before the
    // save: false when the user said no (a refusal is thrown).
    virtual bool Prepare_Save() = 0;
    // The document as the form holds it, read once.
    virtual Bank_Doc Collect_Doc() const = 0;
    // The kind's marks once the document is committed, before the message.
    virtual void Saved(const Saved_Voucher&) {}
    // The button that saves (disabled once saved).
    virtual QPushButton* Save_Button() const { return cmdSave; }

    // ---- what every kind shares
    // The form's first load: the mode fixed for good (a form opened
    // read-only never saves, whatever the global says later), the window
    // placed, both dates today and no account yet.
    void Open_Window();
    // The list "Select Company": the period follows the company chosen; true
    // when the company changed (what belonged to the one before is
    // forgotten).
    bool Choose_Company();
    // The document's head as the header shows it: the kind, company, type,
    // period and date, the number barrel's flag and the typed number, the
    // account and, on a bank account, the cheque and the draft or slip, and
    // the cash line when the kind takes one.
    Bank_Doc Head_Doc() const;
    int Company() const { return head_.Company(); }
    int Bank_Code() const { return head_.Bank_Code(); }
    void Read_Barrel() { head_.Read_Barrel(); }
    // The line grid on VSFTran with the kind's hooks: its net in
    // txtNetAmount, shown on every change.
    void Wire_Lines(orv::entry::Line_Form_Hooks& hooks);
    void Show_Net();
    // The boxes of the window emptied with their tags, but for the kept
    // ones, the period's and the dates'.
    void Clear_Boxes(const QList<QLineEdit*>& kept);
    // A new document on the form, last in a reset: high-value cheques, "Not
    // Posted", no number drawn, Save as the mode allows, the type's barrel
    // read again and the cash line unticked.
    void Show_New_Document();
    // Print: the document saved last, as a cash or a bank voucher.
    void Print_Click();
    // The cash line ticked or not: its destination is picked only while
    // ticked, and an unticked one keeps no destination or charges.
    void Cash_Line_Click();

    Voucher_Kind kind_;
    bool viewOnly_ = false;   // fixed when the form opens
    bool settingUp_ = false;  // the dates set by the form, not the user
    std::unique_ptr<orv::entry::Line_Grid> lines_;
};

} // namespace orv::vouchers
