#pragma once
// The equity years a company has closed, group by group, told once: which
// years are closed (the calendar's GC_EQUITYYEAR_STATUS_01 to _04 "C"),
// which method values a holding's row on its day (Method_Of_Day in C++,
// Method_Of_Row_Sql in SQL), closing a year's groups, and the writers'
// refusal of a trade or a reversal in a closed year
// (Refuse_Rows_In_Closed_Equity_Years).
//
// Why so: a year is closed once the year-end carry-forward of its group ran
// (the carry of the Inventory group "03" closes all four) or Close Equity
// Year closed it. Every writer of an equity holding's rows asks it at the
// end of its save (Holding_Writer::Finish), so that a lot, a sale or a
// reversal's copy contracted in a closed year is refused with nothing
// written, whether or not the carry left a row of its equity. The
// investments (group "01") are costed by the company's method
// (CP_EQUITY_PL_METHOD, server/Weighted_Holdings.h), and a closed year keeps
// the method it was closed under (GC_EQUITYYEAR_METHOD_01, written when the
// year's group "01" is closed): its costs, journals and carried lots stay as
// that method made them, and the books checker judges its rows by it. A
// change of method (Define Company) applies from the first year no close
// has closed: the lots the last carry opened are the open year's opening
// holding, at their carried values.
#include "server/Weighted_Holdings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace orv::db {
class Connection;
class Sql_Filter;
} // namespace orv::db

namespace orv::server {

struct Row_Facts;

// The equity groups that have an equity year of their own, each with its
// status column: every list of the groups, and of their columns in SQL
// (Equity_Year_Status_Columns_Sql, Any_Equity_Year_Closed_Sql), is this one.
inline const QStringList Equity_Year_Groups{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                            QStringLiteral("04")};

// The calendar's status column of a group of Equity_Year_Groups ("C" once
// its year is closed); the caller has checked the group is one of them.
inline QString Equity_Year_Status_Column(const QString& group) { return QStringLiteral("GC_EQUITYYEAR_STATUS_") + group; }
// Every group's status column, as a SELECT lists them
// ("GC_EQUITYYEAR_STATUS_01, GC_EQUITYYEAR_STATUS_02, ...").
QString Equity_Year_Status_Columns_Sql();
// The calendar row closes a year of any group:
// "(GC_EQUITYYEAR_STATUS_01 = 'C' OR ...)".
QString Any_Equity_Year_Closed_Sql();

// ---- a year closed for a group
//
// A company's equity year is closed for a group once any of the year's
// calendar rows says so (its group's status column "C"): the carry and
// Close Equity Year write every row of the year, so the rows disagree only
// in a book damaged by hand, and then the year is taken as closed, so that
// no trade of it is taken and no close closes it twice or without its
// carry. Every reader asks this one rule: Equity_Year_Closed in C++,
// Equity_Year_Closed_Sql in SQL.

// True when `company`'s equity year `year` (GC_YEAR) is closed for `group`
// (false for a group without a year of its own, Equity_Year_Groups, and for
// a year the calendar does not hold). In the caller's transaction; `lock`
// is appended to the read of the year's rows (c.ForUpdate(), say).
bool Equity_Year_Closed(orv::db::Connection& c, int company, const QString& year, const QString& group,
                        const QString& lock = {});
// The year (GC_YEAR) of the company's calendar whose days run from `from` to
// `to`; empty when none or more than one does.
QString Equity_Year_Of_Days(orv::db::Connection& c, int company, const QDate& from, const QDate& to);
// The same rule as an SQL condition: some row of the calendar of the
// company `company` and year `year` (each a column, optionally qualified, or
// "?" for a bound value: nothing else is spliced in, orv::db::DbError
// otherwise) is closed for `group`, one of Equity_Year_Groups (the caller
// has checked it).
QString Equity_Year_Closed_Sql(const QString& company, const QString& year, const QString& group);

// A year of a company whose group "01" year is closed, and the method it was
// closed under (the company's stored method when none was recorded).
struct Closed_Equity_Year {
    QString year;  // GC_YEAR
    QDate start, end;
    Valuation_Method method;  // of its investments
};

// The company's years closed for group "01", oldest first, read in the
// caller's transaction.
std::vector<Closed_Equity_Year> Closed_Investment_Years(orv::db::Connection& c, int company);

// ---- the method that values a holding's day
//
// One owner says which method values a row of a holding: a row of a year
// closed for its group by the method recorded at the year's close, a row of
// an open year by the company's method now. A lot a year-end carry opens is
// dated its year's last day but opens the next year: it is valued by the
// next year's method. Only the investments ("01") are closed under a
// method; every other group is valued by the company's method now (and is
// never weighted). The switch (Define Company) and its rebooking, the walk,
// the carry, the valuation sheet, the reports and every check of the books
// ask it, in C++ (Method_Of_Day) or in SQL (Method_Of_Row_Sql), and read the
// company's method nowhere else.

// A company's methods by equity year, read once: its method now and its
// years closed for the investments.
struct Equity_Year_Methods {
    Valuation_Method now;                   // CP_EQUITY_PL_METHOD: the open years' investments'
    std::vector<Closed_Equity_Year> closed;  // oldest first
};
// Read in the caller's transaction.
Equity_Year_Methods Read_Equity_Year_Methods(orv::db::Connection& c, int company);

// The method that values a holding of group `group` on `day` (invalid: an
// undated row, of no closed year): a trade, a sale, a sheet's or a carry's
// day. First in, first out for every group but the investments.
Valuation_Method Method_Of_Day(const Equity_Year_Methods& m, const QString& group, const QDate& day);
// The method that values the row `row` of group `group` contracted `day`:
// a lot a year-end carry opened (a purchase of no document that is no
// opening lot, told by the row's facts) is dated its year's last day but
// opens the next year, and is valued by the next year's method.
Valuation_Method Method_Of_Day(const Equity_Year_Methods& m, const QString& group, const QDate& day, const Row_Facts& row);
// The same as the first, the company's methods read for the one day.
Valuation_Method Method_Of_Day(orv::db::Connection& c, int company, const QString& group, const QDate& day);

// The method of the company's open years for its investments (its method
// now: Method_Of_Holding of server/Weighted_Holdings.h gives any group's),
// read in the caller's transaction; `lock` is appended to the read of the
// company's row (a share of it, say). For a writer whose rows are all of
// open years (a row of a closed year is refused,
// Refuse_Rows_In_Closed_Equity_Years): it reads no closed year. First in,
// first out when there is no such company.
Valuation_Method Open_Year_Method(orv::db::Connection& c, int company, const QString& lock = {});

// Method_Of_Day as an SQL expression over a query's own row of
// ZB_EQUITY_TRX named `row` (its table or alias; nothing else is spliced
// in, orv::db::DbError otherwise): the method that values that row, of its
// company, group and contract date, a carried lot told by its own columns.
// Each part is read in a subquery of its own, so the query joins nothing
// for it; `c` says the database, whose day arithmetic differs.
QString Method_Of_Row_Sql(const orv::db::Connection& c, const QString& row);
// Its first part: the method recorded for the year closed for the
// investments that values the row (GC_EQUITYYEAR_METHOD_01), NULL for a
// row of an open year, of another group, or of a year closed with no
// method recorded.
QString Closed_Year_Method_Of_Row_Sql(const orv::db::Connection& c, const QString& row);
// The row is kept at weighted average by that method: a condition.
QString Weighted_Row_Sql(const orv::db::Connection& c, const QString& row);
// The row's method as Method_Of_Row_Sql selected it (`code`) for a row of
// group `group`: the C++ reader of that column.
inline Valuation_Method Row_Method(const QString& code, const QString& group) {
    return Valuation_Method::Of_Stored(code, group);
}
// Valuation_Method::Sale_Cost as an SQL expression over the row, by the
// method that values it: its weighted-average cost (none counts as 0) where
// that is weighted average, else its lots' cost (NULL while none is
// recorded).
QString Sale_Cost_Sql(const orv::db::Connection& c, const QString& row);

// The closed year that holds `day`, or nullptr when its year is open.
const Closed_Equity_Year* Closed_Year_Of(const std::vector<Closed_Equity_Year>& closed, const QDate& day);

// The last day of the latest closed year; invalid when none is closed. The
// rows dated up to it lie in closed years, except the lots a carry opened on
// it, which open the next year.
QDate Last_Closed_Day(const std::vector<Closed_Equity_Year>& closed);

// Closes the equity year `year` of `company` for each of `groups`, on every
// row of the year; closing group "01" records the company's method beside
// it. In the caller's transaction, which holds the lot table (the year-end
// carry and Close Equity Year take it first), so that no save of a trade of
// the year is half-way meanwhile.
void Close_Equity_Year_Groups(orv::db::Connection& c, int company, const QString& year, const QStringList& groups);

// What a save writes, as the refusal of a row of a closed year names it
// below the refusal's fixed text.
struct Closed_Year_Save {
    // The kind of document the save writes or reverses, as the user knows it
    // ("bill", "equity journal", "equity bank voucher"); empty: a trade. An
    // opening lot is told by its own row.
    QString document;
    // The rows as they stood before the save changed them: an opening lot
    // moved, changed or re-dated out of a closed year, whose old date is
    // closed (not its new one).
    bool stood = false;
};

// The fixed texts of the refusals, as the bill's lines and the reversal of a
// bill word them; what the rule knows goes below, in the informative text.
inline const QString Closed_Year_Trade_Text = QStringLiteral("Equity Year is closed ,cannot enter transactions");
inline const QString Cannot_Reverse_Text = QStringLiteral("Cannot reverse bill");

// Refuses (orv::db::Refusal) the rows `rows`, a filter on ZB_EQUITY_TRX's
// columns, picks out of `company`'s rows when one is contracted in a year
// closed for its group: a trade (or a lot as it stood)
// in the words of the bill's lines (Closed_Year_Trade_Text), a reversal's
// copy in the reversal's (Cannot_Reverse_Text); below, the kind of document
// (`save`), the equity, its contract date, the year (by its days when the
// calendar gives it no label) and what to do. A statement for the company's
// closed years and, when it has any, one for the rows. In the caller's
// transaction, after the rows are written: their write holds the lot table
// against a close until the commit.
void Refuse_Rows_In_Closed_Equity_Years(orv::db::Connection& c, int company, const orv::db::Sql_Filter& rows,
                                        const Closed_Year_Save& save = {});

} // namespace orv::server
