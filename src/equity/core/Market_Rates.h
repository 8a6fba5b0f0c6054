#pragma once
// Market rates of equities per as-on date (ZB_EQUITY_MARKET_RATES), typed
// or taken from an exchange's closing-price file.
#include "platform/db/Typed_Kind.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// A rate travels as its exact decimal text ("12.5", "12345678901.2345"),
// never through a double, from the box or the file to the column.
struct Market_Rate {
    qint64 equityId = 0;
    QString rate;
};

// The rates stored for a date, in equity id order.
std::vector<Market_Rate> Market_Rates_On(orv::db::Connection& c, const QDate& asOn);

// Writes the rates of a date: each equity's row is updated when it exists
// and inserted when not (one row per date and equity). In the caller's
// transaction.
void Save_Market_Rates(orv::db::Connection& c, const QDate& asOn, const std::vector<Market_Rate>& rates);

// Replaces every rate of the date with the given ones. In the caller's
// transaction.
void Replace_Market_Rates(orv::db::Connection& c, const QDate& asOn, const std::vector<Market_Rate>& rates);

// A rate as a user types it or a file gives it: a plain decimal of 0 or
// more ("12", "12.5", ".75"), given back as the decimal text to bind,
// rounded half away from zero to the column's four decimals; nothing for
// anything else, or for a figure the column cannot keep exactly on both
// databases: more than its fourteen digits before the point, or more than
// fifteen significant digits in all (all SQLite keeps of a NUMERIC).
// EM_RATE is NUMERIC(18,4).
inline constexpr int Rate_Whole_Digits = 14;
inline constexpr int Rate_Scale = 4;
inline constexpr int Rate_Significant_Digits = 15;
std::optional<QString> Parse_Rate(const QString& text);
// A rate typed into a box or a cell, as its kind (Rate(4)) has read it: the
// decimal text to bind; nothing when the column cannot keep it exactly on
// both databases (the limits above).
std::optional<QString> Rate_Column_Text(const orv::money::Figure& rate);
// A market rate as a user types it (the rates form, the valuations): EM_RATE's
// figure, 0 or more.
orv::typed::Kind Market_Rate_Kind();

// An exchange's closing-price file: tab-separated, a heading line first,
// one record per further line (lines end in CR LF or LF; the last line's
// ending makes no record of its own).
struct Closing_Price_File {
    std::vector<QStringList> records;  // the fields of each record, as read
};
// Reads the file; throws std::runtime_error ("...: No such file") when it
// cannot be read or holds not even the heading line.
Closing_Price_File Read_Closing_Price_File(const QString& path);

// The field positions that matter.
inline constexpr int Price_Code_Field = 0;
inline constexpr int Price_Close_Field = 7;

// The rates of the records, or the refusal naming the first bad record by
// its line in the file (the heading is line 1): an empty or non-numeric
// code, an empty or non-numeric close, a code given twice.
struct Closing_Prices {
    std::vector<Market_Rate> rates;
    QString refusal;  // empty when every record is good
};
Closing_Prices Check_Closing_Prices(const Closing_Price_File& file);

// Whether the checked rates of a file (in its record order) can be imported
// at all: the refusal when there are none (a file of its heading line alone)
// or when an equity id is not in the equity master (naming the first such
// record's line); empty when they can.
QString Check_Price_Equities(orv::db::Connection& c, const Closing_Prices& prices);

} // namespace orv::equity
