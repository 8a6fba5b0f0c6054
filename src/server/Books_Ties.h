#pragma once
// The books checker's ties between two tables that must agree, each fault
// named as what is missing or wrong, in the words the user knows the place
// by (server/Row_Words.h):
// - a year-end carry's closing sales and the lots it carried, under either
//   method (Check_Carry_Ties);
// - a document's lines and their lot rows (Check_Document_Lots);
// - a weighted-average sale and its profit-and-loss journal
//   (Check_Journal_Ties).
//
// What each holds:
// - A closing sale is a sale of no document on the last day of a financial
//   year of its company's calendar, as the carry dates it. Among the carry's
//   rows of its equity and day, in the order their ids were drawn, each is
//   followed by the lot it carried (a purchase of no document, not an
//   opening lot) of the same shares, and each such lot follows its closing
//   sale. A lot stands at exactly the lower of its cost share (at weighted
//   average the weighted cost its closing sale was given; first in, first
//   out the balance its closing sale took) and its shares at the rate the
//   carry recorded it valued the lot at (ZB_EQUITY_CARRIED_RATES); at its
//   cost share without a recorded rate; a lot an earlier carry left, which
//   the upgrade recorded, at its shares at the recorded rate alone. A lot
//   at the value of the other method than its year recorded is named so.
// - A document is a bill, an equity journal, the trade import's bills or
//   their reversals. A trade line (side "P" or "S") of an inventory GL code
//   has rows; every line's rows are of its equity and side, and together of
//   its shares; a purchase's lot stands at the line's amount; the rows of a
//   document the ledger holds name one of its trade lines (a document gone
//   whole leaves the ledger's balances short of it, which the ledger's own
//   checks name).
// - The journal a weighted sale's rows name was made for its own document
//   and line, and its other side is on the equity type's profit-and-loss GL
//   code; a journal made for a sale line that still stands is named by the
//   line's rows.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orv::db { class Connection; }

namespace orv::ledger {

// Appends the faults of each tie, of one company or (0) of all.
void Check_Carry_Ties(orv::db::Connection& c, int company, QStringList& out);
void Check_Document_Lots(orv::db::Connection& c, int company, QStringList& out);
void Check_Journal_Ties(orv::db::Connection& c, int company, QStringList& out);

} // namespace orv::ledger
