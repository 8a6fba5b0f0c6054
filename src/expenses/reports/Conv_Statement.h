#pragma once
// The employee-wise statement of a conveyance voucher: the claim lines it
// paid, one line per employee and week (summary) or every trip with
// employee and grand totals (details), as a fixed-width report.
#include <QString>

namespace orv::db { class Connection; }

namespace orv::expenses {

// Writes the statement of voucher `trxId` into `path` (the page heading is
// written even when the voucher paid nothing). Returns whether it listed
// any claim line.
bool Write_Conv_Statement(orv::db::Connection& c, qint64 trxId, bool summary, const QString& path);

} // namespace orv::expenses
