#pragma once
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

// Pkg_Fin_Open_close: opening and closing a company's years and runs, and
// carrying its balances forward. Parameters by position (company numeric,
// periods as dates, runs as 2-character text, years as 4-character text):
//   Open_year(company, year)             the year open, run "00" of every
//                                        period created (closed) with its carry
//   Close_year(company, year)            the year closed; its transaction entry
//                                        must be closed and no run open
//   Open_Period(company, period, suplno, last_period, last_suplno)
//                                        the run open, with its carry; refused
//                                        while another run of the period is open
//   Close_Period(company, period, suplno, year)
//                                        the run closed; refused while it holds
//                                        an unposted line
//   Tranfer_Balances_Period(company, period, suplno, year)
//   Transfer_Balances(company, period, suplno, period, suplno)
//   Close_Year_Provisional(company, fromyear, toyear)
//                                        the balances carried forward
// Pkg_FA_Depreciation.Close_Year(year, company) closes the asset year.
// Post_GL(company, period, suplno) recomputes a run's movements and day rows
// from its posted lines and carries the result on.
// Each runs in the caller's transaction under a savepoint, or in its own, and
// takes the year's lock (Year_Balances.h).
namespace orv::server {

void Register_Open_Close_Routines();

// The next supplementary run of a period, added open with its carry; its
// number is handed back. Refused (DbError) while a run of the period is open
// or the period's year is not open.
QString Open_Supplementary_Run(orv::db::Connection& c, int company, const QDate& period);

} // namespace orv::server
