#pragma once
#include "app/kit/Document_Form.h"
#include "banking/core/Voucher_Save.h"
#include "banking/forms/Bank_Header.h"
#include "documents/forms/Line_Grid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class UserControl1;
namespace orv::ui { class Button_Strip; }

namespace orv::vouchers {

// The bank document form every bank and cash document kind is: the
// header's rules (Bank_Head) on the kind's boxes, the line grid with its
// net and the amount in words, the ticked detail grid (the open bills, the
// due instalments), Print, Clear, and the one save: the question, the
// kind's checks, the document read from the form once, the one write
// (Write_Bank_Doc) in one transaction, then "Record Saved & Posted. " with
// its number, kept as the barrel's last.
//
// A kind lays out its window from the pieces below (the headings, the
// header frame, the detail grid, the lines, the buttons) and adds what is
// its own (the party and its open bills, the instalments, the deal, the
// claims) and its checks through the hooks: the cash and bank vouchers and
// the lease rent here, the equity bank documents and the conveyance
// payment in their own domains. A kind's mode is fixed when it opens.
class Bank_Doc_Form : public Document_Form {
    Q_OBJECT
protected:
    Bank_Head head_;  // the header's rules; first, for the members below that name its figures

public:
    const Voucher_Kind& Kind() const { return kind_; }

    // The document saved last (Print prints it); known once committed.
    qint64 mTrxId = 0;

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
    QLineEdit* txtParticulars = nullptr;
    // The party's pay-to name, picked from the supplier's names.
    QLineEdit* Txt_PayTo = nullptr;
    QPushButton* Cmd_PayTo = nullptr;
    // The cash line of a bank receipt (the kinds that take one make them).
    QCheckBox* chkCashLine = nullptr;
    QLineEdit *txtDestination = nullptr, *txtCharges = nullptr;
    QPushButton* cmdDestination = nullptr;
    // The detail grid and the amount its ticked rows settle.
    orv::ui::VSFlexGrid* vsfDetails = nullptr;
    QLineEdit *txtAmountAdjust = nullptr, *txtAmtDrCr = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    QGroupBox* fraHead = nullptr;
    QLabel *Label1 = nullptr, *Label15 = nullptr, *Label4 = nullptr, *Lbl_User = nullptr;
    QPushButton *CmdPrint = nullptr, *cmdSave = nullptr, *CmdClear = nullptr, *CmdClose = nullptr,
                *cmdReferences = nullptr;

protected:
    explicit Bank_Doc_Form(const Voucher_Kind& kind);
    ~Bank_Doc_Form() override;
    // The first load: the window opened (Open_Window), the document reset,
    // the kind's first settings, the lines laid out.
    void Form_Load() override;
    // Closing: the lines keep no header party.
    void Form_Unload(bool& cancel) override;

    // ---- building: a kind lays out its window from these pieces.
    // The headings: Label15, Label4 when the kind has a second one, and
    // "User" with Lbl_User when asked.
    void Add_Headings(QVBoxLayout& outer, const QString& first, const QString& second, bool user);
    // The header frame fraHead: the kind's rows (`rows` adds them), its
    // company and account buttons and the header's keys wired.
    void Add_Head_Frame(QVBoxLayout& outer, const std::function<void(orv::ui::Form_Rows&)>& rows);
    // The detail grid vsfDetails with its side panel (Add_Detail_Panel), its
    // edits going to the kind's Detail_ hooks; the panel's first box.
    QLineEdit* Add_Details(QVBoxLayout& outer, const char* firstName, const QString& firstCaption, int gridStretch,
                           int rowStretch);
    // The line grid VSFTran (at least minHeight high) and the amount in
    // words under it, which follows the net.
    void Add_Lines_Area(QVBoxLayout& outer, int minHeight);
    // The cash line of a bank receipt on its rows: "Cash Line", the
    // destination picked from the account's (Destination_Picked) and its
    // charges (`chargesWidth` wide, 0 to stretch).
    void Add_Cash_Line(orv::ui::Form_Rows& rows, int chargesWidth = 0);
    enum class Button { Print, Save, Clear, Close };
    // The buttons in the order given; `labels`: the captions' labels are
    // named as the cash and bank vouchers' tests know them.
    void Add_Buttons(orv::ui::Button_Strip& strip, std::initializer_list<Button> order, bool labels = false);
    // The line grid on VSFTran with the kind's hooks: its net in
    // txtNetAmount, shown on every change.
    void Wire_Lines(orv::entry::Line_Form_Hooks& hooks);
    // The lines laid out for a new document: the grid's columns (the
    // hidden ones flagged), the document date, the header's party.
    void Lay_Out_Lines(const std::array<bool, 14>& hidden);

    // ---- what a kind adds.
    // The kind's document emptied for a new one (a clear, the first load).
    virtual void Reset_Document() = 0;
    // The kind's first settings at the first load, after the reset.
    virtual void After_Open() {}
    // The lines laid out; `cleared` is false only for the first layout.
    virtual void Layout_Grid(bool cleared) = 0;
    // Tells the line grid the header's party: by default the supplier of
    // gridSupplier_ (its code in the box's Tag), when the kind names one.
    virtual void Tell_Grid_Party();
    // After another company was chosen: what belonged to the one before.
    virtual void Company_Changed() {}
    // After the account list: an account chosen (or not), `before` the
    // account shown before it. By default the cheque frame follows it.
    virtual void Account_Picked(bool chosen, const QString& before);
    // A destination picked from the list (or nothing): its name and charges.
    virtual void Destination_Picked(const orv::ui::Lov_Picker& pick);
    // After the net changed (its words are shown).
    virtual void Net_Changed() {}
    // The detail grid's edits.
    virtual void Details_Before_Edit(int, int, bool&) {}
    virtual void Details_Validate(int, int, bool&) {}
    virtual void Details_After_Edit(int, int) {}

    // ---- the one save
    // Save's handler: true once the document is committed and shown saved.
    bool Save_Click();
    // A handler that saves (the Save button's, or a form's own button that
    // saves through Save_Click) as the kind's Save action.
    std::function<void()> Save_Action(std::function<void()> handler);
    // The kind's checks, questions and last marks on the grid before the
    // save: false when the user said no (a refusal is thrown).
    virtual bool Prepare_Save() = 0;
    // The document as the form holds it, read once (a check may read it
    // too): all but a manual barrel's typed number, which the save reads at
    // its numbering step.
    virtual Bank_Doc Collect_Doc() const = 0;
    // The kind's marks once the document is committed (its number kept as
    // the barrel's last), before the message.
    virtual void Saved(const Saved_Voucher&) {}
    // The button that saves (disabled once saved).
    virtual QPushButton* Save_Button() const { return cmdSave; }

    // ---- what every kind shares
    // The form acts for the programs of its kind's documents (the voucher
    // finder's view type whose New opens it), however it was opened, and
    // reads what the user holds of them now. A kind no finder opens (the
    // lease rent) acts for its own program and holds nothing here.
    Document_Rights Act_For_Kind();
    // The kind named from the voucher finder's view types (no grant read).
    void Name_Own_Kind();
    // The form's first load: the mode fixed for good (a form opened
    // read-only never saves, whatever the global says later, unless an
    // opener gave it), the window placed, both dates today and no account yet.
    void Open_Window();
    // Clear's handler: a new document, its lines laid out again.
    void Clear_Click();
    // The company button: the list "Select Company", the period following
    // the company chosen; a change of company forgets what belonged to the
    // one before (Company_Changed).
    void Company_Click();
    // The account button: the company's accounts (less the reserved ones for
    // a party's bank document), then Account_Picked.
    void Bank_Click();
    // The list "Select Company": the period follows the company chosen; true
    // when the company changed.
    bool Choose_Company();
    // The Pay To button: the party's pay-to names; refused with `refusal`
    // when no party is chosen.
    void Pick_Pay_To_Of(const QString& partyCode, const QString& partyName, const QString& refusal);
    // The document's head as the header shows it: the kind, company, type,
    // period and date, the number barrel's flag (the typed number is the
    // save's to read), the account and, on a bank account, the cheque and
    // the draft or slip, and the cash line when the kind takes one.
    Bank_Doc Head_Doc() const;
    int Company() const { return head_.Company(); }
    int Bank_Code() const { return head_.Bank_Code(); }
    void Read_Barrel() { head_.Read_Barrel(); }
    void Show_Net();
    // The detail grid emptied to its headings and one row of `cols`
    // columns, editable.
    void Init_Details(int cols);
    // The detail grid's row ticked.
    bool Detail_Ticked(int row) const;
    // The amount the ticked details settle (debits positive) shown beside
    // them and taken by the lines' net as the header's amount.
    void Show_Adjusted(qint64 signedPaise);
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

    // The detail grid's tick column and its states.
    static constexpr int kTickCol = 0, kTicked = 1, kUnticked = 2;

    Voucher_Kind kind_;
    // The supplier box whose party the lines take (the lessor, the broker
    // paid); none for a kind whose lines take no header party.
    QLineEdit* gridSupplier_ = nullptr;
    bool viewOnly_ = false;   // fixed when the form opens
    bool modeGiven_ = false;  // an opener fixed viewOnly_ before the first load
    bool settingUp_ = false;  // the dates set by the form, not the user
    int viewType_ = -1;       // the kind's view type in the voucher finder; -1 none
    std::unique_ptr<orv::entry::Line_Grid> lines_;
};

} // namespace orv::vouchers
