#pragma once
#include "platform/db/Typed_Figure.h"
// The asset additions of a date range and the asset listing with its
// maintenance-contract, insurance and warranty filters. A code chosen for
// group, category, location or team selects that code; none chosen puts no
// condition, so assets with the column empty are listed too.
#include "assets/core/Ownership.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Asset_Code_Filters {
    int company = 0;          // 0 (none chosen) finds nothing
    QString group, category, location, team;  // codes; empty: no condition
    QDate asOn;               // own and leased are told apart on this day
    Ownership ownership = Ownership::All;
};

// One row of the additions report, as its grid shows it.
struct Addition_Row {
    QString code;        // asset code "/" lease id
    QString type;        // "Lease", "Own", "Convt"
    QString group;       // the group's description
    QString category, description, quantity, inService, location, retired, laId, employee;
    qint64 cost = 0;
    orv::money::Figure rate;  // as the column keeps it
};

// The assets put in service from `from` to `to` (both included), with a
// category and a group of the lookup; by group, then code.
std::vector<Addition_Row> Query_Asset_Additions(orv::db::Connection& c, const Asset_Code_Filters& f, const QDate& from,
                                                const QDate& to);

struct Month_Range {
    QDate from, to;  // any day of the first and of the last month
};

struct Listing_Filters : Asset_Code_Filters {
    QDate inServiceFrom, inServiceTo;  // both given, or no condition
    std::optional<Month_Range> warranty, amc, insurance;
    QString amcStatus;                 // "C", "N" or empty
    QString config;                    // contained as typed
    QString retirement;                // "N" active, "Y" retired, empty both
};

// The listing's columns, in the order of its cells.
namespace listing {
enum : int {
    Code, TrxType, DocNo, DocDate, InService, Name, Category, Basis, Tangible, Group, Rate, TaxGroup, Parent, Supplier,
    Type, LeaseNo, Qty, Alias, IdNo, Configuration, Cpu, MotherBoard, HardDisk, Ram, Smps, Monitor, SerialNo, Employee,
    Team, Location, Cabin, Workstation, Cost, AccumDepre, Wdv, YearOfPurchase, WarrantyFrom, WarrantyTo,
    WarrantySupplier, AmcSupplier, AmcStatus, AmcStart, AmcDue, PolicyNo, Insurer, InsuranceFrom, InsuranceTo,
    SumInsured, Premium, MarketValue, MarketAsOn, Remarks, BillBy, BillDate, BillTime, UpdatedBy, UpdatedDate,
    UpdatedTime, CapitalisedBy, CapitalisedDate, CapitalisedTime, RetiredOn, RetiredBy, RetirementDate, RetiredTime,
    LeaseId, ConversionDate, Count
};
}
constexpr int Listing_Columns = listing::Count;

// The listing's rows, each its cells as the grid shows them, one a column
// in key order, ordered by the group's description, then the code.
std::vector<QStringList> Query_Asset_Listing(orv::db::Connection& c, const Listing_Filters& f);

}  // namespace orv::assets
