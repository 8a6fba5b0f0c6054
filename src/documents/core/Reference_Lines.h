#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace orv::db { class Connection; class Recordset; class Field; class Sql_Filter; }
namespace orv::typed { class Kind; }

// The ledger lines of one GL code as the reference amendment grid lists
// them, one row of 63 texts a line, and the save that writes amended rows
// back. No widgets here: the form hands rows of texts in and out.
namespace orv::refs {

// Columns of the amendment grid.
namespace rc {
enum : int {
    TrxId = 0, TrxType = 1, DocNo = 2, Team = 3, Location = 4, Particulars = 5, Activity = 6, DealNo = 7,
    DealId = 8, IssuerId = 9, Issue = 10, Series = 11, SeriesId = 12, FromPeriod = 13, ToPeriod = 14,
    ExpType = 15, Equity = 16, EqtGroup = 17, CntDate = 18, StkExch = 19, EqtType = 20, VallanNo = 21,
    PurSell = 22, BillNo = 23, BillDate = 24, Qty = 25, Rate = 26, RefGL = 27, TelMobile = 28, Ref1 = 29,
    Ref2 = 30, Ref3 = 31, Ref4 = 32, Date1 = 33, Date2 = 34, Date3 = 35, EmpCode = 36, EmpName = 37,
    DataGroup = 38, AssetCode = 39, CurKm = 40, CurQty = 41, PrevKm = 42, PrevQty = 43, RmType = 44,
    RmQty = 45, RmExpType = 46, TankFull = 47, Average = 48, Itp = 49, PolicyNo = 50, PolicyDate = 51,
    TaxFlag = 52, TaxFrom = 53, TaxTo = 54, PucDate = 55, SrNo = 56, Amount = 57, DrCr = 58, RevBy = 59,
    RevDate = 60, EntBy = 61, EntDate = 62,
    Count = 63
};
}

// How a cell is stored: text as typed, trimmed text, a date, a number, a
// whole number, or the code of one of the words of its list.
enum class Kind { Text, Trimmed, Date, Number, Id, Code };

struct Stored_Cell {
    int col;
    const char* column;
    Kind kind;
};
// The ledger columns the save writes (in the grid's terms) and the vehicle
// row's columns after its two keys.
const std::vector<Stored_Cell>& Ledger_Cells();
const std::vector<Stored_Cell>& Vehicle_Cells();

// The words a coded column shows and the codes stored for them: "Purchase"
// "P", "Sell" "S" (PurSell); "Service" "S", "Repairs" "R" (RmType); "Yes"
// "Y", "No" "N" (TankFull); "Insurance" "I", "Tax" "T", "PUC" "P" (Itp);
// "Yearly" "Y", "Onetime" "O" (TaxFlag). Word_Of gives the word of a stored code (empty for
// any other), Code_Of the code of a word (empty for any other, case counts).
QString Word_Of(int col, const QString& code);
QString Code_Of(int col, const QString& word);

// A stored number as the grids show it, the same on both databases: no
// trailing zeros ("12000", "10.5"); empty for none.
QString Number_Cell(const orv::db::Field& value);

// The kind of what a user types into a column of the amendment grid (a
// figure, an equity's id, a date), up to the width of the column it is
// stored in and refused in the grid's own words ("Invalid Number", "Invalid
// Equity", "Invalid Date"); nullptr for a column of text, of words or of the
// program's own ids. The grid gives each column its kind; the save reads
// the cells by the same kinds.
const orv::typed::Kind* Typed_Kind(int col);

// The vehicle data group a code names: 1, 2 or 3 for "01"/"1", "02"/"2",
// "03"/"3"; 0 for any other text.
int Vehicle_Group(const QString& code);

// A cell's text as the value bound for its column, read by the column's
// kind (Typed_Kind; a plain figure, a whole number or a date where it has
// none): a figure as its exact decimal text, an id as its number. A text
// that does not read as its kind throws DbError ("Invalid Date in Date - 1" ...).
QVariant Stored_Value(const QString& text, Kind kind, int col);

// What must be filled before a row with vehicle data may be left or saved:
// the message and the column to go to, or an empty message.
struct Vehicle_Gap {
    QString message;
    int col = -1;
};
Vehicle_Gap Vehicle_Row_Gap(const QStringList& cells);

// The lines View lists: company, GL code and document dates (both days
// included), every status; `salary` the caller's salary GL filter on TM_.
struct Line_Selection {
    int company = 0;
    QString glCode;
    QDate from, to;
    bool withEmployee = false;  // read the employee's name (EmpName)
};
// The rows of the selection (with the deal slip number and issue filled),
// in document order.
std::vector<QStringList> Load_Reference_Lines(orv::db::Connection& c, const Line_Selection& s,
                                              const orv::db::Sql_Filter& salary);

// The number of the refusal of a line another user changed since View.
constexpr long Changed_Since_View = -20037;

// A listed line: its cells as View loaded them and as they stand now.
struct Amended_Line {
    QStringList loaded;
    QStringList now;
};
// True when a stored cell of the line differs from what View loaded.
bool Line_Changed(const Amended_Line& line);

// Writes the changed lines inside the caller's transaction on `c`: each is read again under a
// lock and stops the save when it changed since View ("Line JV/12 changed
// since View; press View again"); only the changed columns are written,
// stamped with the user and the server's clock; the vehicle row of a line
// with an asset code is inserted or updated when a vehicle cell changed.
// Returns how many lines were written. Throws DbError, for the caller to
// roll back whole.
int Write_Reference_Lines(orv::db::Connection& c, const std::vector<Amended_Line>& lines, const QString& user);

} // namespace orv::refs
