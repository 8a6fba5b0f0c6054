#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

// Moving telephone bills to another telephone of their authority: the bills
// listed by their selection, and the move, which rewrites only each bill's
// telephone number and id (BH_TEL_NO, BH_TEL_ID), all in one transaction.
namespace orv::db { class Connection; }

namespace orv::expenses {

// A typed filter text as a LIKE pattern: "%" and "_" stay wildcards, every
// other character (a "\" too) matches itself; "%" for an empty text, so
// that only rows holding a value pass. Bind it to "LIKE ? ESCAPE '!'".
QString Tel_Typed_Pattern(const QString& text);

// "Hold", "Confirmed", "Confirmed & Cancelled" (a cancelled bill that had a
// journal) or "Cancelled", as the bill lists show a status.
QString Tel_Bill_Status_Word(const QString& status, bool hasJournal);

struct Tel_Change_Selection {
    int company = 0;               // 0: every company
    QString authority{};           // supplier code; empty: every authority
    QString telNo{}, billNo{};     // typed patterns
    QString status{};              // "H", "F", "C"; empty: any
    QDate from{}, to{};            // both or neither
};

struct Tel_Change_Bill {
    QString authority, authorityName, billNo, telNo, statusWord;
    QDate billDate, periodFrom, periodTo, periodMain;
    qint64 id = 0;
    QString amount;                // "0.00", empty when none
};

// The bills of the selection that have a supplier for their authority, by id.
std::vector<Tel_Change_Bill> Query_Tel_Change_Bills(orv::db::Connection& c, const Tel_Change_Selection& s);

struct Tel_Move {
    qint64 billId = 0;
    QString telNo;                 // stored trimmed
    qint64 telId = 0;
};

// Moves the bills in one transaction; a bill that is gone fails the whole
// move (nothing changed).
void Move_Tel_Bills(orv::db::Connection& c, const std::vector<Tel_Move>& moves);
// The same inside the caller's transaction.
void Write_Tel_Moves(orv::db::Connection& c, const std::vector<Tel_Move>& moves);

} // namespace orv::expenses
