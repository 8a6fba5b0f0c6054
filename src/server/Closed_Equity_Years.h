#pragma once
// The equity years a company has closed, group by group: the calendar's
// GC_EQUITYYEAR_STATUS_01 to _04, "C" once the year-end carry-forward of the
// group ran (the carry of the Inventory group "03" closes all four) or Close
// Equity Year closed the year. A closed year takes no trade and no reversal
// of its trades: every writer of an equity holding's rows asks it at the end
// of its save (Holding_Writer::Finish), so that a lot, a sale or a reversal's
// copy contracted in a closed year is refused with nothing written, whether
// or not the carry left a row of its equity.
//
// The investments (group "01") are costed by the company's method
// (CP_EQUITY_PL_METHOD, server/Weighted_Holdings.h), and a closed year keeps
// the method it was closed under (GC_EQUITYYEAR_METHOD_01, written when the
// year's group "01" is closed): its costs, journals and carried lots stay as
// that method made them, and the books checker judges its rows by it. A
// change of method (Define Company) applies from the first year no close
// has closed: the lots the last carry opened are the open year's opening
// holding, at their carried values.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

// The equity groups that have an equity year of their own.
inline const QStringList Equity_Year_Groups{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                            QStringLiteral("04")};

// A year of a company whose group "01" year is closed, and the method it was
// closed under (the company's stored method when none was recorded).
struct Closed_Equity_Year {
    QString year;  // GC_YEAR
    QDate start, end;
    QString method;
};

// The company's years closed for group "01", oldest first, read in the
// caller's transaction.
std::vector<Closed_Equity_Year> Closed_Investment_Years(orv::db::Connection& c, int company);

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

// Refuses (orv::db::Refusal) the rows `rows`, a condition on ZB_EQUITY_TRX's
// columns with `values` bound, picks out of `company`'s rows when one is
// contracted in a year closed for its group: a trade in the words of the
// bill's lines ("Equity Year is closed ,cannot enter transactions: ..."), a
// reversal's copy in the reversal's ("Cannot reverse bill: ..."), naming the
// equity, its contract date and the year. A statement for the company's
// closed years and, when it has any, one for the rows. In the caller's
// transaction, after the rows are written: their write holds the lot table
// against a close until the commit.
void Refuse_Rows_In_Closed_Equity_Years(orv::db::Connection& c, int company, const QString& rows,
                                        const QVariantList& values);

} // namespace orv::server
