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
//   sale. A lot stands at exactly the value its year's method gives it
//   (Valuation_Method::Carried_Lot_Value): the lower of its cost share (at
//   weighted average the weighted cost its closing sale was given; first
//   in, first out the balance its closing sale took) and its shares at the
//   rate the carry recorded it valued the lot at; its cost share without a
//   recorded rate. Each carried lot has its record (ZB_EQUITY_CARRIED_RATES),
//   of its company and of the old lot its closing sale took, at the rates
//   the sheet works out by the method of the carry's year, the saved
//   valuation it ran from agreeing; only the lots the upgrade listed by name
//   (ZB_EQUITY_CARRIED_UPGRADED) stand at their recorded rate alone, up to
//   their cost share and a paisa.
// - A document is a bill, an equity journal, the trade import's bills or
//   their reversals. A trade line (side "P" or "S") of an inventory GL code
//   has rows; every line's rows are of its equity and side, and together of
//   its shares; a purchase's lot stands at the line's amount; the rows of a
//   document the ledger holds name one of its trade lines (a document gone
//   whole leaves the ledger's balances short of it, which the ledger's own
//   checks name).
//   A sale's rows share its proceeds split by running totals (a bill's line
//   amount where the line is not at its rows' cost), and a reversal's
//   copies mirror the sale's rows, row for row.
// - The journal a weighted sale's rows name was made for its own document
//   and line, and its other side is on the equity type's profit-and-loss GL
//   code; a journal made for a sale line that still stands is named by the
//   line's rows, one that stands while the line's document is reversed is
//   named, each line of a journal records its sale line, and a journal
//   marked reversed is reversed by one the ledger holds.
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
