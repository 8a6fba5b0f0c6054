#pragma once
// What the bank document forms (the cash and bank vouchers, the lease-rent
// voucher, the equity bank vouchers, the conveyance payment) share of their
// header and their save: the header's rules (Bank_Head), the account and
// type pick lists, the team and location rule of the lines, and how a
// save's refusal is shown.
#include "platform/db/Doc_Types.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QObject;
class UserControl1;
namespace orv::entry { struct Line_Args; }
namespace orv::db { class Connection; }

namespace orv::vouchers {

// The list "Select Company": the chosen company's id and name into the two
// boxes, both emptied when nothing is chosen; true when the id changed.
bool Pick_Voucher_Company(QLineEdit* codeBox, QLineEdit* nameBox);

// The chosen row of the company's bank (or cash) accounts.
struct Bank_Account {
    bool chosen = false;
    QString code, bankName, accountName, accountNo, glCode, rtgs;
    qint64 minBalance = 0;  // paise
};
// The list "Select Bank" ("Select Cash"): the company's accounts of that
// kind, less the reserved account codes 1, 19 and 29 (the exchange
// settlement accounts) when asked; a title given names the list instead.
// When those are all the company has, a message says so and no list shows.
Bank_Account Pick_Bank_Account(int company, bool cash, bool leaveOutReserved, const QString& title = QString());
// The same row of one account of the company, read without a list; not
// chosen when the company has no such account of that kind.
Bank_Account Read_Bank_Account(int company, int bankCode, bool cash);

// The company's active types of a document code whose net GL is the
// account's: the first of them (empty when none), or the list to pick from.
QString First_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl);
orv::ui::Lov_Picker Pick_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl);

// The list "Select PayTo" of a supplier's pay-to names: the name chosen, or
// the supplier's own name (given) when nothing is chosen.
QString Pick_Pay_To(const QString& supplierCode, const QString& supplierName);

// The cash-line destinations of the account: "Select Destination".
orv::ui::Lov_Picker Pick_Cashline_Destination(int bankCode);

// Expense and asset lines need a team and a location: refuses with "Select /
// Enter Team" (or Location), the grid's column on the empty cell.
void Check_Team_Location(orv::ui::VSFlexGrid& grid);

// Enter pressed while a line's particulars are edited starts a new line of
// text (Ctrl+Enter) instead of ending the edit.
void Particulars_Take_Enter(orv::ui::VSFlexGrid& grid);

// The header of a bank or cash document form: the form builds and names its
// own boxes (each form keeps its layout and captions) and hands them here;
// the rules of the company, the account, the transaction type, the number
// barrel, the cheque frame and the cheque number exist here once, the
// kind's differences held as the fields below.
struct Bank_Head {
    // The form's boxes (Add_Head_Rows makes them, or the form hands its
    // own); rtgs, chequeFrame and chequeNo are optional.
    QLineEdit *company = nullptr, *companyDesc = nullptr, *trxType = nullptr, *voucherNo = nullptr;
    QLineEdit *bankCode = nullptr, *bankName = nullptr, *account = nullptr, *rtgs = nullptr;
    QPushButton *companyButton = nullptr, *trxTypeButton = nullptr, *bankButton = nullptr;
    UserControl1* period = nullptr;
    orv::ui::DTPicker* docDate = nullptr;
    QWidget* chequeFrame = nullptr;
    QLineEdit* chequeNo = nullptr;
    orv::ui::DTPicker* chequeDate = nullptr;

    // The kind: a cash account or a bank one; a payment (a minimum balance
    // to keep, cheques of a batch-cheque account written in the batch); the
    // document code its transaction types are of.
    bool cash = false;
    bool payment = true;
    int docCode = 10;
    // The company's id stands in the company box's tag (the box shows the
    // name) rather than in the box.
    bool companyInTag = false;
    // A batch-cheque account's payments take their cheques in the batch
    // (the kinds that know no batch ask for a cheque whatever the account).
    bool batchCheques = true;
    // Leaving the cheque box checks any text typed (a text that is no whole
    // number is refused there); otherwise only a whole number is checked
    // and the save refuses the rest.
    bool leaveChecksAnyText = false;
    // The account list's title, when not "Select Bank" / "Select Cash".
    QString accountListTitle;

    // What the chosen account and the number barrel give.
    QString bankGl;
    qint64 minBalancePaise = 0;
    orv::doc::Doc_No barrelStart, barrelEnd, barrelNext;
    QString autoNumber = QStringLiteral("N");

    // The period left: the number follows its year. The type's button: the
    // list of types.
    void Wire(QObject* owner);

    int Company() const;
    QString Company_Text() const;
    // What the line grid's rules take of the header: the company, the
    // document's date and year, and the header's party.
    orv::entry::Line_Args Line_Args(const QString& partyType, const QString& partyName) const;
    int Bank_Code() const;
    bool Batch_Cheque() const;  // a payment from a batch-cheque account

    // The barrel of the type chosen, in the period's year: the number box
    // shows (and locks) its next number for an automatic barrel.
    void Read_Barrel();
    // The account, its type and number, and the figures they gave: emptied.
    void Forget_Account();
    // After a company was chosen: when it changed, what belonged to the
    // company before is forgotten (true).
    bool Company_Changed(const QString& before);
    // The list of the company's accounts ("Select the company" first when
    // none is chosen): the account chosen shows with its first transaction
    // type and its number; nothing chosen empties the account. False when
    // nothing was chosen or no company.
    bool Pick_Account(bool leaveOutReserved);
    // The account shown (from a pick or a read), with the type and number.
    void Show_Account(const Bank_Account& account);
    // The account's first active type of the kind's document code, with its
    // number; nothing changes when the account has none.
    void Select_Trxtype();
    // The list "Select Trx Type" ("Select Bank" first when no account).
    void Pick_Trx_Type();
    // A batch-cheque account's payment takes no cheque now: the frame is
    // disabled and its number emptied; enabled otherwise.
    void Set_Cheque_Frame();
    // Leaving the cheque box: the number checked against the account's
    // cheque books and the documents that carry it.
    void Cheque_No_Left();
    // The save's cheque rule of a payment from a bank account: "Enter Cheque
    // No" (the focus on the box) when a cheque is due and none is typed.
    // Throws orv::db::Refusal.
    void Refuse_Missing_Cheque() const;
    // ... and then a text that is no whole number refused ("Invalid Cheque
    // No.") before anything is written: the kinds that check the number
    // against the books only when the box is left.
    void Refuse_Cheque_For_Save() const;
    // The document date must lie in the period chosen.
    bool Date_In_Period(const QDate& date) const;
    // "Document date not valid for selected Period." unless it does
    // (orv::db::Refusal).
    void Refuse_Date_Outside_Period(const QDate& date) const;
};

// The header's rows, added in the kind's order: the boxes named as every
// bank form names them (txtCompanyCode and cmdCompany with txtCompanyDesc,
// ctlPeriod, txtTrxType and cmdTrxType, dtpVoucherDate, txtVoucherNo,
// txtBankCode and cmdBank with txtBankName, txtAccount, txt_RTGS), made into
// head; the number and the account captioned as the kind captions them.
enum class Head_Row { Company, Period, Trx_Type, Date, Voucher_No, Bank, Account, Rtgs };
void Add_Head_Rows(orv::ui::Form_Rows& rows, QWidget* frame, Bank_Head& head, std::initializer_list<Head_Row> order,
                   const QString& voucherNoCaption = QStringLiteral("Voucher No"),
                   const QString& bankCaption = QStringLiteral("Bank"));

// The header and the party side by side under the titles (stacked, with
// the grids under them, the window is taller than a laptop's screen): the
// two columns, added to outer.
std::pair<QVBoxLayout*, QVBoxLayout*> Add_Side_By_Side(QVBoxLayout& outer);

// The row "Net Amount": txtNetAmount and its side txtNetDrCr, read-only.
void Add_Net_Row(orv::ui::Form_Rows& rows, QWidget* parent, QLineEdit*& netAmount, QLineEdit*& netDrCr);

// The detail grid vsfDetails (the bills or instalments to tick) with its
// side panel beside it: a first captioned read-only box (named as given),
// then "Amount Adjusted" with txtAmountAdjust and txtAmtDrCr. The grid
// takes gridStretch of the row's width, the row rowStretch of outer.
struct Detail_Panel {
    orv::ui::VSFlexGrid* grid = nullptr;
    QLineEdit *first = nullptr, *adjusted = nullptr, *adjustedDrCr = nullptr;
};
Detail_Panel Add_Detail_Panel(QWidget* form, QVBoxLayout& outer, const char* firstName, const QString& firstCaption,
                              int gridStretch, int rowStretch);

// The cheque frame Fra_Chq_Details on its row: the number box txtChequeNo
// (captioned as the kind captions it) and its date dtpChequeDate, made into
// head. Leaving the number box checks the number (Cheque_No_Left); the
// cheque date follows the document date (Cheque_Date_Follows).
void Add_Cheque_Frame(orv::ui::Form_Rows& rows, QWidget* parent, Bank_Head& head, const QString& caption,
                      bool followOnChange, const bool* quiet = nullptr);

// The document date and the cheque date: today by the server's clock, the
// one every workstation shares (quiet holds true meanwhile).
void Dates_Today(const Bank_Head& head, bool* quiet = nullptr);

// The cheque date follows the document date: on every leave of the date
// box, and on every change of it as well when asked (not while `quiet`
// holds true).
void Cheque_Date_Follows(QObject* owner, orv::ui::DTPicker* docDate, orv::ui::DTPicker* chequeDate, bool onChange,
                         const bool* quiet = nullptr);

// The cheque type of the document: "H" (high value) or "O" (ordinary).
QString Cheque_Type(const QRadioButton* optHigh);

// The question every bank or cash document asks before its save; true when
// the user goes on.
bool Confirm_Save_And_Post();

// After the commit: "Record Saved & Posted. ", the number in its box, the
// status (when the form has one) "Posted", and Save disabled.
struct Saved_Voucher;
void Show_Saved_And_Posted(const Saved_Voucher& saved, QLineEdit* voucherNo, QLineEdit* status, QPushButton* save);

// Runs a bank document's write in one transaction (the save flow); true once
// committed. A failure, rolled back, is shown as "Error Occured while saving"
// with its number and description; a rule's refusal or the posting's goes on
// to the handler's guard as it stands.
bool Run_Voucher_Save(const std::function<void(orv::db::Connection&)>& write);

} // namespace orv::vouchers
