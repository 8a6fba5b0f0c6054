#pragma once
#include "expenses/core/Held_Bills.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <stdexcept>
#include <vector>

// The telephone bills (ZB_TEL_BILLS_HEADER with its charge lines
// ZB_TEL_BILLS_DETAILS and employee recoveries ZB_TEL_BILLS_RECOVERY), on
// the held-bill life cycle (Held_Bills.h).
namespace orv::db { class Connection; }

namespace orv::expenses {

QString Tel_Bill_Not_Held_Message();   // "Bill is no longer on hold"

struct Tel_Bill_Line {
    int chargeType = 0;
    QString chargeName;        // stored trimmed
    QDate from, to;            // invalid: none
    qint64 paise = 0;          // a line of 0 is not stored
};

struct Tel_Recovery {
    QString employee;
    QString telephone;         // as typed
    qint64 paise = 0;          // stored also when 0
};

struct Tel_Bill {
    qint64 id = 0;             // 0: new, numbered by the save
    // Kept from the first save.
    QString authority;         // supplier code
    QString billNo;            // trimmed
    qint64 limitPaise = 0;
    // Written by every save.
    QDate billDate, periodFrom, periodTo, dueDate;
    QString telNo;
    qint64 telId = 0;          // 0: none
    // Readings and calls in hundredths, as typed (the metered and charged
    // calls as the form worked them out).
    qint64 prevReading = 0, currReading = 0, meteredCalls = 0, freeCalls = 0, chargedCalls = 0;
    QString crGl, expGl, recGl, depGl, cgstGl, sgstGl, igstGl;
    qint64 billPaise = 0, depositPaise = 0, cgstPaise = 0, sgstPaise = 0, igstPaise = 0;
    int company = 0;
    QString employee, team, location;
    QString payTo;             // trimmed
    qint64 inwardNo = 0;       // 0: none
    QString homeState, supplyState, gstin;
    std::optional<orv::money::Figure> cgstPerc, sgstPerc, igstPerc;   // as typed; none: null
    std::vector<Tel_Bill_Line> lines;
    std::vector<Tel_Recovery> recoveries;
};

// Recovery Amount and Expenses as the save stores them: the recovery lines'
// total, and the charge lines' total less it.
qint64 Tel_Recovery_Total(const Tel_Bill& bill);
qint64 Tel_Expense_Total(const Tel_Bill& bill);

// A bill of the authority with this number that is not cancelled, or 0.
qint64 Find_Open_Tel_Bill(const QString& authority, const QString& billNo);

// The telephone's latest bill not cancelled (greatest period end).
struct Tel_Previous_Bill {
    QDate billDate, dueDate, periodTo;
    QString currReading;
};
std::optional<Tel_Previous_Bill> Previous_Tel_Bill(qint64 telId);

// Saves the bill with its lines in one transaction and returns its id. A
// new bill takes the next id under the table's write lock and is refused
// ("Bill already exists", with the existing id) when the authority has an
// open bill of that number; a saved bill is rewritten only while it is on
// hold without a journal ("Bill is no longer on hold"). Expenses and the
// recovery amount are computed from the lines stored.
qint64 Save_Tel_Bill(const Tel_Bill& bill);
// The same inside the caller's transaction.
qint64 Save_Tel_Bill(orv::db::Connection& c, const Tel_Bill& bill);

// Confirms a held bill: a generated journal (document code 15, kind 17) of
// the payable, expense, deposit, GST and per-employee recovery lines, built
// from the stored bill read again under lock, numbered from the company's
// barrel and posted; the bill becomes "F", its inward bill is booked and its
// GST item row written, all in one transaction. A journal that would not
// balance, or a line without its GL code, is refused. Returns the journal.
qint64 Confirm_Tel_Bill(qint64 billId, const Bill_Run& run);

// Cancels a bill on hold ("C"); a bill confirmed or cancelled meanwhile is
// refused.
void Cancel_Held_Tel_Bill(qint64 billId);


// Reverses a confirmed bill's journal with a posted generated journal (kind
// 11) and in the same transaction cancels the bill, frees its inward bill
// and deletes its GST item rows. The bill, the journal and its settlement
// are read again under lock inside that transaction.
Bill_Reversal Reverse_Tel_Bill(qint64 billId, const QString& reason, const Bill_Run& run);

} // namespace orv::expenses
