#pragma once
// What the payment-batch and cheque forms share: the company and the
// batch-cheque bank picks, the batch pick, and their grids' look.
#include <QString>
#include <QVariant>

#include <initializer_list>

class QLineEdit;
namespace orv::ui { class VSFlexGrid; class Lov_Picker; }

namespace orv::banking {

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

// "Select Batch": the account's batches whose header matches `state` (an
// SQL condition of the program's own), columns BatchNo, BatchDate (text),
// Amount and the batch date.
orv::ui::Lov_Picker Pick_Batch(int bankCode, const QString& state, bool ordered);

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
void Init_Batch_Columns(orv::ui::VSFlexGrid& grid, std::initializer_list<Grid_Column> columns);

// Opens a bank voucher in the viewer, read only, as the approval and the
// signatory lists do on a double click.
void Open_Bank_Voucher_View(const QString& trxId, const QString& docCode, const QString& partyType);

} // namespace orv::banking
