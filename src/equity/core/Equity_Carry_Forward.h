#pragma once
// The year-end carry-forward of a company's open equity lots of one group at
// the values of a saved valuation, and the lot scratch table
// ZB_EQUITY_TRX_TEMP through which it (and any other writer of many lot rows
// at once) stages new rows before they become lots.
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// ---- lot scratch

// Scratch rows are staged under a token (New_Allocation_Token of
// Equity_Bill.h), one per form or run, so that no two users, nor two forms
// of one login, see, copy or drop each other's rows. Drop_Staged(c, token)
// empties a token's rows. The carry copies its staged rows into the lot
// table itself.

// ---- carry-forward

// The sheet's value of one lot: its "Whichever Is Lower" rate, its
// "Market Rate" (none when the sheet has no rate for the lot) and the "Org
// Rate" it was compared at, as typed; the carry records them beside the lot
// it opens (equity/core/Carried_Rates.h).
struct Carry_Value {
    qint64 linkId = 0;
    orv::money::Figure lowerRate;
    std::optional<orv::money::Figure> marketRate;
    std::optional<orv::money::Figure> orgRate = {};
};

struct Carry_Request {
    int company = 0;
    QString group;
    QDate from, to;
    std::vector<Carry_Value> sheet;
    qint32 valuation = 0;  // the saved valuation the sheet is; 0 for none
};

// Why the carry cannot run, or nothing when it can: the period is not
// exactly one financial year of the company; a sale of the group is dated
// after it; the group's equity year is closed; the group was carried for
// that year already; a weighted holding's sale of an older book, costed in
// the order written, stood on a trade dated after the year ("Transactions
// with contract date > ... already entered., cannot proceed.", the sale and
// what to do below it); and for the Inventory group, whose carry closes the
// year for all four, the refusal of the investments' carry at cost (below).
std::optional<orv::db::Refusal> Carry_Refusal(orv::db::Connection& c, const Carry_Request& r);

// A year closed without the investments' own carry hands their holdings on
// as the carry at cost would: Close Equity Year, and the Inventory group's
// carry (which closes all four groups), first carry group "01" forward when
// its year is valued at weighted average (server::Method_Of_Day), open and
// not carried yet, with no market rate: each lot at its share of the
// weighted holding, nothing written down, no journal, the shares' GL code
// untouched, the year closed for group "01" under the weighted average.
// A first-in first-out year's lots already stand at what such a carry would
// carry. Returns the lots so carried (0: none was due); refused as the
// carry is (Carry_Refusal), in the caller's transaction.
int Carry_Investments_At_Close(orv::db::Connection& c, int company, const QDate& from, const QDate& to);

// The other groups of the company that still hold lots on `to` that were
// not carried (closing the year with group "03" closes them too).
QStringList Groups_Left_To_Carry(orv::db::Connection& c, int company, const QString& group, const QDate& to);

// Carries the lots open on Date To, in one transaction of its own: the
// refusals above are read again inside it (a DbError -20001 with the
// message); each open lot gets a sale row taking its whole balance at cost
// and a new lot dated Date To of the same quantity, at the sheet's rate
// (its shares x that rate, exactly and rounded once; its own rate and
// balance value when the sheet has no row for it; never above that balance,
// its cost share), keeping the
// old lot's original purchase date and rate; the old lots' balance columns
// become 0; the group's equity year closes (group "03" closes all four),
// the investments' under the method they were carried by
// (server/Closed_Equity_Years.h), so that no trade of the year is taken
// after it. Returns the lots
// carried. The carry is one writer of the group's holdings
// (server/Holding_Writer.h): it locks every equity with a row of the year,
// then the lot table, before it writes anything.
//
// A weighted-average company's group "01" carries each equity's holding,
// not its lots' own balances: the closing sales are one sale of the year's
// holding, costed once, under the holdings' locks, and split over the lots
// by their shares (server/Wtavg_Carry.h, the split the valuation sheet
// shows), and each new lot is written at its closing sale's share
// (Weighted_Carried_Value: its rate that share over its shares, to four
// decimals), or at its shares x the sheet's market rate where that is lower
// (at that rate). The holding after the carry is the holding
// before it, less any such write-down. A purchase of the new year already
// written (dated after Date To; a new-year sale refuses the carry) is no
// open lot of the year: it is not carried, is walked after the closing
// sales (they end the year, the lots they carry open the next), and stays
// in the holding beside the carried lots.
//
// The carry records what it valued each lot at, as it ran, with the saved
// valuation it ran from (equity/core/Carried_Rates.h).
//
// `writtenDown`, when given, receives what the carry wrote down: the lots
// carried below what they stood at, summed by the shares' GL code. The
// carry books no journal for it: the shares' GL code stays above the stock
// carried by it, and since no journal line takes an inventory GL code but a
// trade's, a bookkeeper books the loss against a provision beside it.
struct Carry_Write_Down {
    QString glCode;  // empty: lots of an equity no document names a GL code for
    qint64 paise = 0;
};
//
// It runs in the caller's transaction, once: the window's save flow, which
// runs it again whole after a deadlock or serialisation failure between
// clients (app/kit/Save_Flow.h), or a test's transaction.
int Write_Carry_Forward(orv::db::Connection& c, const Carry_Request& r, std::vector<Carry_Write_Down>* writtenDown = nullptr);
// What the carry's end tells: "Equity Valuation updated", and with a write-
// down ". Written down to market: 2.31 on GL 1500" for each GL code.
QString Carry_Done_Text(const std::vector<Carry_Write_Down>& writtenDown);

} // namespace orv::equity
