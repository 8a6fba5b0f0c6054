#pragma once

namespace orv::typed { class Kind; }

// The columns of the voucher line grid by key: the one place that knows
// which cell of a grid row holds what. The grid lays itself out by these
// keys and the line model (Ledger_Line.h) converts a row through them.
namespace orv::entry {

// Column numbers of the line grid (113 columns, row 0 the headings).
namespace col {
enum : int {
    SrNo = 0, GLCode = 1, Particulars = 2, PartyType = 3, Party = 4, Employee = 5, Team = 6, Location = 7,
    Security = 8, ForClient = 9, IssueSeries = 10, Form = 11, DealNo = 12, StkExch = 13, VallanNo = 14,
    EquityGroup = 15, EquityType = 16, MarginType = 17, PurchaseSell = 18, ContractDate = 19, Equity = 20,
    BalanceQty = 21, Shares = 22, Rate = 23, InventoryFlag = 24, LinkDocNo = 25, LinkTrxid = 26, LinkSrNo = 27,
    Amount = 28, DrCr = 29, AmountDr = 30, AmountCr = 31, FromPeriod = 32, ToPeriod = 33, ExpenseType = 34,
    RefGL = 35, TelMobile = 36, Ref1 = 37, Ref2 = 38, Ref3 = 39, Ref4 = 40, RefDt1 = 41, RefDt2 = 42, RefDt3 = 43,
    DataGroup = 44, AssetCd = 45, CurrentKM = 46, CurrentQty = 47, PreviousKM = 48, PreviousQty = 49,
    RepairMaintain = 50, RMQty = 51, RMExpType = 52, TankFull = 53, Average = 54, InsTaxPuc = 55, PolicyNo = 56,
    PolicyDate = 57, TaxOnetimeYearly = 58, TaxFrom = 59, TaxTo = 60, PucDate = 61, TaxType = 62, TaxCode = 63,
    TaxableAmt = 64, TaxPerc = 65, PartyAppl = 66, DealId = 67, SellAmount = 68, AssetDesc = 69, InServiceDt = 70,
    Tangible = 71, Supplier = 72, Category = 73, AssetGrp = 74, DepRate = 75, Basis = 76, DepCode = 77,
    AccDepCode = 78, TaxGroup = 79, Quantity = 80, AccType = 81, GLFormType = 82, FillGL = 83, Dummy = 84,
    UpdateFlag = 85, PrLossFlag = 86, TeamFormType = 87, GLDesc = 88, LockTeam = 89, TdsAppl = 90,
    ParentLease = 91, SubLoc1 = 92, SubLoc2 = 93, WarrantyYN = 94, WarrantySrNo = 95, WarrantySupl = 96,
    WarrantyFrom = 97, WarrantyTo = 98, CompConfig = 99, CompAssetType = 111, CompId = 112,
    Count = 113
};
}

// The kind of the value a column of the line grid holds, where the column
// holds a figure, a code of digits or a date a user types (or the line
// details dialog writes from a box of the same kind); nullptr for a column
// of text or of the program's own figures. Each is the kind of the table's
// column the value is stored in (Kind::Of_Column), with the grid's own sign
// and words. The grid gives each column its kind, so that it refuses on
// leave what the kind refuses, and a row is read back by the same kinds
// (From_Cells); this is the line grid's one table of kinds.
const orv::typed::Kind* Column_Kind(int column);

// Column numbers of the parcel grid a sell line draws its lots from: the
// open purchase parcels, each with a tick, what the sale takes of it and
// the parcel's id (row 0 the headings).
namespace lot {
enum : int { Tick, SrNo, Contract, OrgPur, Qty, Rate, BalQty, BalAmt, Sold, Cost, TrxId, Count };
}

} // namespace orv::entry
