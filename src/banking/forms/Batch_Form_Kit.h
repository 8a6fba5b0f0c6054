#pragma once
// What the payment-batch, cheque and reconciliation forms share: the
// company, bank and account picks, the batch pick, and their grids' look.
#include <QString>
#include <QVariant>

#include <initializer_list>

#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

#include <functional>
#include <utility>
#include <vector>

namespace orv::db { class Recordset; }

namespace orv::banking {

// The company and bank rows of the batch forms (Txt_Company with its
// button cmdCompany, txt_Bank with Cmd_Bank).
struct Company_Bank_Picks {
    orv::ui::Pick_Row company, bank;
};
Company_Bank_Picks Add_Company_Bank_Picks(orv::ui::Form_Rows& rows);

// Those rows and the batch row (Txt_Batch_No, Cmd_BatchNo) of the print,
// amendment and reprint forms; the batch box takes typing when `batchTyped`.
struct Batch_Picks {
    orv::ui::Pick_Row company, bank, batch;
};
Batch_Picks Add_Batch_Picks(orv::ui::Form_Rows& rows, bool batchTyped);

// The batch date shown in its disabled frame Fra_Date.
orv::ui::DTPicker* Add_Batch_Date(QWidget* parent, orv::ui::Form_Rows& rows);
// That date and below it the batch's amount, read only (Txt_Built_Sum,
// "Built Sum"), as the print and amendment forms show them.
std::pair<orv::ui::DTPicker*, QLineEdit*> Add_Batch_Date_And_Sum(QWidget* parent, orv::ui::Form_Rows& rows);

// Any bank account's row of the cheque lists: txt_BnkCode, its "...."
// button cmdBankCode and the name txt_BnkName.
orv::ui::Pick_Row Add_Account_Pick(orv::ui::Form_Rows& rows);

// The account row of the reconciliation forms: txtBankCode, its "..."
// button cmdBank and the bank's name txtBankName.
orv::ui::Pick_Row Add_Reco_Bank_Pick(orv::ui::Form_Rows& rows);

// View's check of the print and amendment forms: throws orv::db::Refusal
// "Select Bank", else "Select Batch".
void Check_Bank_And_Batch(const QLineEdit* bank, const QLineEdit* batchNo);

// Company 1 in the box (its name, Tag "1"): the batch forms open on it.
void Set_Default_Company(QLineEdit* company);

// The company pick list ("Select Company"); the box gets the name and the
// id in its Tag, or is emptied.
bool Pick_Company(QLineEdit* company);

// The bank pick list's query: the company's bank accounts among the
// batch-cheque accounts (BA_BANKCODE, BM_BANKNAME, BA_ACCOUNT_NAME,
// BA_ACCOUNTNO, BA_GLCODE_BNK, BA_MIN_BAL_REQD; the company bound). When the
// company has exactly one, the bank box (and the GL box) take it.
QString Get_Batch_Bank_Sql(QLineEdit* bank, int company, QLineEdit* bankGl = nullptr);

// "Select Bank" over that query; the bank box gets the name and the code in
// its Tag (the GL box column 5), or all are emptied.
bool Pick_Batch_Bank(QLineEdit* bank, int company, QLineEdit* bankGl = nullptr);

// The company pick of a batch form after its defaults are back: the bank
// (and GL) boxes emptied, then filled when the picked company has one
// batch-cheque account.
void Repick_Batch_Company(QLineEdit* company, QLineEdit* bank, QLineEdit* bankGl = nullptr);

// The bank pick of a batch form: "Select Company" without one; otherwise
// `before` runs (the form empties its list) and the bank list is shown.
void Pick_Bank_Of_Company(QLineEdit* company, QLineEdit* bank, QLineEdit* bankGl, const std::function<void()>& before);

// Any bank account of the company ("Select Bank", BankCode and Bank, and the
// account's name when `withAccount`): the code into `codeBox`, the bank's
// name into `nameBox`, or both emptied.
void Pick_Company_Account(QLineEdit* codeBox, QLineEdit* nameBox, int company, bool withAccount);

// "Select Batch": the account's batches whose header matches `state` (an
// SQL condition of the program's own), columns BatchNo, BatchDate (text),
// Amount and the batch date.
orv::ui::Lov_Picker Pick_Batch(int bankCode, const QString& state, bool ordered);

// The batch pick of the print and amendment forms: the batch number, its
// date (today when none is picked) and its amount into their boxes; the
// picked batch number, 0 for none.
int Pick_Batch_Into(int bankCode, const QString& state, bool ordered, QLineEdit* batchNo, orv::ui::DTPicker* batchDate,
                    QLineEdit* builtSum);

// A date column as "dd-Mon-yyyy" text, the same on both databases.
QString Day_Text_Sql(const QString& column);

// The Tag of a box as a number (0 when empty or not a number).
int Tag_Number(const QLineEdit* box);

// A grid column of the batch forms: heading, width (twips), and its kind.
enum class Cell_Kind { Text, Date, Amount, Check };
struct Grid_Column {
    const char* heading;
    int width;
    bool hidden = false;
    Cell_Kind kind = Cell_Kind::Text;
};
// Empties the grid to its heading row and lays it out: no fixed column,
// the empty area in the button-face colour, sorting and moving by the
// headings, Tab from cell to cell, widths the user may change.
void Init_Batch_Columns(orv::ui::VSFlexGrid& grid, const std::vector<Grid_Column>& columns);
// The seven columns of a batch line as the build, confirmation and print
// grids head them (Trx Id, SrNo, Trxtype, DocNo, DocDate, Part Type, Party
// Code; the ids and the party hidden), between `before` and `after`.
std::vector<Grid_Column> With_Batch_Line(std::initializer_list<Grid_Column> before, std::initializer_list<Grid_Column> after);

// The look of the approval and signatory lists: small type, search as one
// types, a light focus frame and no selection highlight.
void Use_Cheque_List_Look(orv::ui::VSFlexGrid& grid);

// The seven detail columns of a batch line, from the grid's `first` on.
namespace batch_line {
enum : int { TrxId, SrNo, TrxType, DocNo, DocDate, PartyType, PartyCode, Count };
}
// Fills a batch line's cells from a detail row (BD_TRXID, BD_SRNO,
// BD_TRXTYPE, BD_DOCNO, BD_DOCDATE, BD_PARTYTYPE, BD_PARTYCODE in the seven
// columns from `first`, BD_PAYTO and BD_AMOUNT_CONVERTED in theirs).
void Fill_Batch_Line(orv::ui::VSFlexGrid& grid, int row, int first, int payToCol, int amountCol,
                     const orv::db::Recordset& rs);

// When the box is left holding a date while the other end of its range is
// empty, the other end takes it.
void Complete_Range(orv::ui::DTPicker* left, orv::ui::DTPicker* other);

// Opens a bank voucher in the viewer, read only, as the approval and the
// signatory lists do on a double click.
void Open_Bank_Voucher_View(const QString& trxId, const QString& docCode, const QString& partyType);

} // namespace orv::banking
