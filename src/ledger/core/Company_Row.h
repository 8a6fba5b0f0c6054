#pragma once
// The company master's stored row as Define Company's save writes it.
#include "ledger/core/Wtavg_Journal.h"
#include "server/Closed_Equity_Years.h"

#include <QString>
#include <map>

#include <vector>

namespace orv::db { class Connection; class Row; }

namespace orv::ledger {

// What a change of the company's method booked: the sales of its open
// equity years booked again, the journals that did it (reversals and the
// journals made), their run, and what they moved on each shares' GL code.
struct Method_Change {
    bool changed = false;  // the company's method changed
    orv::server::Valuation_Method method;  // its method now
    int sales = 0;         // sale lines booked again
    Journal_Run run;
    std::vector<Rebooked_Journal> journals;
    std::map<QString, qint64> net;  // debits less credits, by GL code
    int placed = 0;                 // rows placed as written (valued at weighted average)
};
// The words Define Company's save gives below its message: how many sales
// were booked again, the journals' numbers, their period and the net on
// each shares' GL code, or that none needed it; nothing when the method did
// not change.
QString Method_Change_Words(const Method_Change& change);

// Writes `row` (columns of ZB_COMPANYMST, its stamps among them) over the
// stored company `id`, in the caller's transaction (refused, DbError
// ErrTransaction, without one). The company's row is
// locked for update first and held to the commit: two saves of one company
// follow each other, and every writer of an equity holding, which reads the
// company's method under a share of this row before it locks the equities
// (server/Holding_Writer.h), waits for the save, or the save for it. Refused
// ("Error : Company N is not in the company master") when the company is
// gone. A row that changes the company's method books again every sale of
// its open equity years, in the same transaction: valued at weighted
// average where it was not, its rows are placed and its sales costed first
// (Value_Company_Sales_At_Wtavg). Returns what the change booked.
Method_Change Update_Company_Row(orv::db::Connection& c, int id, const orv::db::Row& row);

// A company just valued at weighted average: its group "01" rows written
// before are placed in the order written and their sales costed
// (server::Value_Company_At_Wtavg), so that its holdings check whole; then
// its sales are booked again (Rebook_Company_Sales). In the caller's
// transaction; returns what it booked.
//
// `closed`: the company's closed years as they were before its method
// changed (read now when not given).
Method_Change Value_Company_Sales_At_Wtavg(orv::db::Connection& c, int company,
                                           const std::vector<orv::server::Closed_Equity_Year>* closed = nullptr);

// Books again, at the method that now values its day (server::Method_Of_Day),
// every sale line of the company's investments (group "01") of an open
// equity year on a GL code that keeps inventory, of every kind of document
// (a bill, an equity journal, an imported bill, an equity bank voucher): a
// line takes its amount off the shares' GL code, its holding its cost by
// that method, and the line's profit-and-loss journal moves the difference
// (the method's Sale_Line_Journal), against the P&L GL code of the line's own
// equity type, so that the shares' GL code keeps what the holding cost
// (ledger/core/Wtavg_Journal.h). A line on a code that keeps no inventory
// took nothing off the shares' code and is booked nothing. A document whose
// standing journals move each GL code so already is left as it is; another
// has its journals reversed and one made afresh for all its sale lines (a
// closed year's line at the method it was closed under), in the open period
// that holds the business day, dated that day, or in the latest open period,
// on its day nearest to the business day, when that one is not open; of the
// computer-generated journal type and its barrel. A reversed document and its
// reversal net to nothing and are left alone, and so is a document wholly of
// closed years. Refused, the caller rolling back, when a journal is due and
// no period of the company is open, an equity type's P&L GL code is missing
// or not in the GL master, or the journal type or its barrel is missing (the
// bill's own refusals, what is missing said below them). In the caller's
// transaction.
// `methods`: the company's new method (`now`) and its years closed before
// the change.
Method_Change Rebook_Company_Sales(orv::db::Connection& c, int company, const orv::server::Equity_Year_Methods& methods);

} // namespace orv::ledger
