#pragma once
// Which equity holdings are kept at weighted average: the holdings of group
// "01" (investments) of a company whose profit-and-loss method
// (ZB_COMPANYMST.CP_EQUITY_PL_METHOD) is "W". Every other holding, and every
// holding of a company valued first in, first out ("F"), is costed by its
// lots. This is the one statement of that test: in C++ Is_Weighted_Holding,
// in SQL Weighted_Holding_Sql; the readers, the reports, the writer of the
// holdings, the books checker, the year-end carry, the trade import and the
// forms ask them, and write neither code by hand.
#include <QString>

namespace orv::server {

// The methods Define Company stores (CP_EQUITY_PL_METHOD): weighted average
// (a pick list of such companies binds it) and first in, first out.
inline const QString Wtavg_Method = QStringLiteral("W");
inline const QString Fifo_Method = QStringLiteral("F");
// The group such a company values so (the walk's and the costing's group).
inline const QString Wtavg_Group = QStringLiteral("01");

// True when a holding of group `group` of a company of method `method` is
// kept at weighted average. Is_Weighted_Holding(method, Wtavg_Group): the
// company values its investments so.
bool Is_Weighted_Holding(const QString& method, const QString& group);

// The same test as an SQL condition, parenthesised, over the query's own
// expressions: `method`, the company's method (a column of a ZB_COMPANYMST
// the query joins, or "?" for a method the caller binds), and `group`, the
// holding's group column. Each is a column name, optionally qualified by its
// table or alias, or "?": nothing else is spliced in (orv::db::DbError
// otherwise), and the two codes it compares with are this file's.
QString Weighted_Holding_Sql(const QString& method, const QString& group);

// A holding some of whose rows are kept at weighted average: one that
// Weighted_Holding_Sql names, or one of group "01" of a company (`company`,
// its id column) with an equity year closed for that group under weighted
// average (ZB_FIN_CALENDER.GC_EQUITYYEAR_METHOD_01, server/Closed_Equity_Years.h):
// a closed year keeps the method it was closed under, so that the books
// checker reads such a holding whole and judges each row by its year's
// method. Column names as Weighted_Holding_Sql takes them ("?" too).
QString Weighted_Years_Sql(const QString& method, const QString& group, const QString& company);

// Which method values a row (a closed year's, or the company's now) is told
// by server/Closed_Equity_Years.h (Method_Of_Day, Method_Of_Row_Sql); the
// company's method is read there, and nowhere else, to value a row.

} // namespace orv::server
