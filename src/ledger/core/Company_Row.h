#pragma once
// The company master's stored row as Define Company's save writes it.
#include "server/Closed_Equity_Years.h"

#include <vector>

namespace orv::db { class Connection; class Row; }

namespace orv::ledger {

// Writes `row` (columns of ZB_COMPANYMST, its stamps among them) over the
// stored company `id`, in the caller's transaction. The company's row is
// locked for update first and held to the commit: two saves of one company
// follow each other, and every writer of an equity holding, which reads the
// company's method under a share of this row before it locks the equities
// (server/Holding_Writer.h), waits for the save, or the save for it. Refused
// ("Error : Company N is not in the company master") when the company is
// gone. A row that values the company at weighted average
// (CP_EQUITY_PL_METHOD "W") where it was not values its rows so
// (Value_Company_Sales_At_Wtavg), in the same transaction; one that values
// it first in, first out where it was weighted books the bills' sales of its
// open equity years at their lots' cost again (their journals reversed and
// made afresh, in the latest open period, under the same refusals). Returns
// the rows so placed.
int Update_Company_Row(orv::db::Connection& c, int id, const orv::db::Row& row);

// A company just valued at weighted average: its group "01" rows written
// before are placed in the order written and their sales costed
// (server::Value_Company_At_Wtavg), so that its holdings check whole; and
// each bill's sale so costed gets the profit-and-loss journal a bill's
// weighted sale gets (ledger/core/Wtavg_Journal.h: the line's amount, the
// cost its bill booked on the shares' GL code, less its weighted cost), so
// that the shares' GL code keeps what the holding cost. The journals go into
// the company's latest open period, dated the business day or the nearest
// day of that period, and are numbered from the company's
// computer-generated journal barrel. Refused, the caller rolling back, when
// a journal is due and no period of the company is open, or the journal
// type or its barrel is missing (the bill's own refusals). In the caller's
// transaction; returns the rows placed.
//
// A year closed for the investments (server/Closed_Equity_Years.h) keeps
// the costs and journals it was closed with; the open years' sales are
// costed by the new method, the bills' lines booked again at it. Leaving
// weighted average does the same the other way: each bill's sale line of
// an open year books its lots' cost, its weighted journal reversed and the
// difference of its amount from that cost journalled, in the same period
// and under the same refusals. `closed`: the company's closed years as they
// were before its method changed (read now when not given).
int Value_Company_Sales_At_Wtavg(orv::db::Connection& c, int company,
                                 const std::vector<orv::server::Closed_Equity_Year>* closed = nullptr);

} // namespace orv::ledger
