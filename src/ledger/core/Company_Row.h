#pragma once
// The company master's stored row as Define Company's save writes it.
namespace orv::db { class Connection; class Row; }

namespace orv::ledger {

// Writes `row` (columns of ZB_COMPANYMST, its stamps among them) over the
// stored company `id`, in the caller's transaction. The company's row is
// locked for update first and held to the commit: two saves of one company
// follow each other, and every writer of an equity holding, which reads the
// company's method under a share of this row before it locks the equities
// (server/Wtavg_Writer.h), waits for the save, or the save for it. Refused
// ("Error : Company N is not in the company master") when the company is
// gone. A row that values the company at weighted average
// (CP_EQUITY_PL_METHOD "W") where it was not has the company's group "01"
// rows written before placed and their sales costed
// (server::Value_Company_At_Wtavg), in the same transaction, so that its
// holdings check whole. Returns the rows so placed.
int Update_Company_Row(orv::db::Connection& c, int id, const orv::db::Row& row);

} // namespace orv::ledger
