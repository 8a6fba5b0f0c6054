#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::ui { class VSFlexGrid; }

// The lines of a cash or bank document as its line grid VSFTran holds them:
// one QStringList of cells a line, in the voucher line layout (113 columns,
// row 0 the headings). Every rule the forms and the save apply to lines is
// here, so that the shared voucher line grid can take its place in one go.
namespace orv::vouchers {

namespace lc {
enum : int {
    SrNo = 0, GLCode = 1, Particulars = 2, PartyType = 3, Party = 4, Employee = 5, Team = 6, Location = 7,
    Security = 8, IssueSeries = 10, Form = 11, DealNo = 12, Equity = 20, Amount = 28, DrCr = 29,
    FromPeriod = 32, ToPeriod = 33, ExpenseType = 34, RefGL = 35, TelMobile = 36, Ref1 = 37, Ref2 = 38,
    Ref3 = 39, Ref4 = 40, RefDt1 = 41, RefDt2 = 42, RefDt3 = 43, DataGroup = 44, AssetCd = 45, CurrentKM = 46,
    CurrentQty = 47, PreviousKM = 48, PreviousQty = 49, RepairMaintain = 50, RMQty = 51, RMExpType = 52,
    TankFull = 53, Average = 54, InsTaxPuc = 55, PolicyNo = 56, PolicyDate = 57, TaxOnetimeYearly = 58,
    TaxFrom = 59, TaxTo = 60, PucDate = 61, TaxType = 62, TaxCode = 63, TaxableAmt = 64, TaxPerc = 65,
    PartyAppl = 66, DealId = 67, AssetDesc = 69, InServiceDt = 70, Tangible = 71, Category = 73, AssetGrp = 74,
    DepRate = 75, Basis = 76, DepCode = 77, AccDepCode = 78, TaxGroup = 79, Quantity = 80, AccType = 81,
    UpdateFlag = 85, GLDesc = 88, ParentLease = 91,
    Count = 113
};
}

using Line = QStringList;  // lc::Count cells

// A line with every cell empty, then the cells given.
Line Make_Line(std::initializer_list<std::pair<int, QString>> cells);

// Lays the grid out afresh: headings, one empty line, the columns the cash
// and bank forms show (Form and Deal No hidden when asked).
void Lay_Out_Lines(orv::ui::VSFlexGrid& grid, bool hideFormAndDeal);

// The lines as a save takes them: from row 1 down to the first row without
// a GL code.
std::vector<Line> Read_Lines(const orv::ui::VSFlexGrid& grid);

// A fresh line where the cell entered is the first of its row: numbered one
// above the row above, team "AI", location "ALL", amount 0 on "D"; a new
// empty row is added below the last one.
void Prepare_Line(orv::ui::VSFlexGrid& grid, int row);

// The amount of a line in paise; nothing for junk or more than two decimals.
std::optional<qint64> Line_Paise(const Line& line);

// What refuses a line at save, or empty: "Enter Amount" for an empty, zero
// or unreadable amount, "Amount can not be negative" below zero, "Select
// Dr/Cr" for a side other than "D" or "C".
QString Check_Line(const Line& line);

// Debits less credits over the lines, in paise (lines that Check_Line
// refuses count as 0).
qint64 Lines_Signed_Paise(const std::vector<Line>& lines);

} // namespace orv::vouchers
