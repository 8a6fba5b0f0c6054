#pragma once
#include "platform/db/Typed_Figure.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

namespace orv::db { class Connection; }

// The rules of the GL code master that need no window: the reserved range,
// the balances that make inactivation a question, the FBT valuation rows,
// and the cash-flow code names.
namespace orv::gl {

// The number a GL code begins with (leading blanks skipped), 0 when it
// begins with none.
long Code_Number(const QString& glCode);

// Codes 6001 to 7999 belong to the family companies: never locked to
// company 1 or 2. companyLock is the lock as the window holds it (text).
bool Reserved_For_Family(const QString& glCode, const QString& companyLock);

// A company whose balance of the GL code is not zero over the latest year
// that has balances.
struct Company_Balance {
    int company = 0;
    qint64 paise = 0;
};
// The latest year is the calendar year of the latest period of any balance
// row; a company's balance is the opening of its first run of the year's
// first period plus every movement of the year (memo movements left out),
// of actual figures only (read through the read side of the books).
// Only the companies with a balance other than zero, by company id; none
// when there are no balances or no calendar for them.
std::vector<Company_Balance> NonZero_Balances(orv::db::Connection& c, const QString& glCode);

// The question asked before such a code is made inactive.
QString Inactivation_Question(const std::vector<Company_Balance>& balances, const QString& glCode);

// One year range of a GL code's FBT valuation percentages.
struct Fbt_Range {
    QString fromYear;
    QString toYear;                // empty: open to every later year
    orv::money::Figure percent;    // exactly as stored or typed; 0 when none
};
std::vector<Fbt_Range> Load_Fbt_Ranges(orv::db::Connection& c, const QString& glCode);
// Replaces the GL code's rows by the ranges up to the first one without a
// From Year, in the caller's transaction.
void Save_Fbt_Ranges(orv::db::Connection& c, const QString& glCode, const std::vector<Fbt_Range>& ranges);
// The percentage of the GL code for a year, as kept; nothing when no range
// holds it.
std::optional<orv::money::Figure> Fbt_Percent_For_Year(orv::db::Connection& c, const QString& glCode, int year);

// CD_DESC of a cash-flow code; empty when there is none.
QString Get_CFCode_Desc(orv::db::Connection& c, long cfCode);

// Writes "cfcode.txt" (the cash-flow groups); false, with no file, when
// there is no code.
bool Write_CFCode_Listing(orv::db::Connection& c, const QString& path);

} // namespace orv::gl

namespace orv::gl {
// "ERROR : " with the error's number, two blanks and its description.
QString Error_With_Number(const std::exception& e);
} // namespace orv::gl
