#pragma once
#include "expenses/core/Held_Bills.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>

// The electricity bills (ZB_ELEC_BILLS_HEADER with one ZB_ELEC_BILLS_DETAILS
// row each), on the held-bill life cycle (Held_Bills.h).
namespace orv::db { class Connection; }

namespace orv::expenses {

inline constexpr int Elec_Charge_Count = 15;
// The charge rows in grid order, caption and column.
struct Elec_Charge { const char* caption; const char* column; };
extern const std::array<Elec_Charge, Elec_Charge_Count> Elec_Charges;

QString Elec_Bill_Changed_Message();   // "Bill has been changed by another user, reload it"

struct Elec_Bill {
    qint64 id = 0;                 // 0: new, numbered by the save
    qint64 meterId = 0;
    QString meterNo;
    QString authority;             // supplier code
    QString crGlCode, expGlCode;
    QString billNo;                // stored trimmed
    QDate billDate, periodFrom, periodTo, dueDate;
    qint64 kwhUnits = 0, rkvahUnits = 0;   // hundredths
    qint64 netPaise = 0, arrearsPaise = 0, latePaise = 0;
    QString payTo;
    qint64 inwardNo = 0;           // 0: none
    std::array<qint64, Elec_Charge_Count> chargesPaise{};
};

// An unfinished bill of the meter with this bill number (status other than
// "C"), or 0.
qint64 Find_Open_Elec_Bill(qint64 meterId, const QString& billNo);

// Saves the bill and its charges in one transaction. A new bill takes the
// next id under the table's write lock and is refused ("Bill already
// exists", with the existing id) when an unfinished bill of its meter and
// number exists; a saved bill is updated only while it has no journal.
// Returns the bill's id.
qint64 Save_Elec_Bill(const Elec_Bill& bill);
// The same inside the caller's transaction.
qint64 Save_Elec_Bill(orv::db::Connection& c, const Elec_Bill& bill);

// Confirms a held bill: one generated journal (document code 15, kind 18)
// crediting the authority on the payable GL and debiting the expense GL for
// the stored amount, numbered from the company's barrel and posted; the bill
// becomes "F" and its inward bill is booked by the journal, all in one
// transaction. Everything but the period and date is read from the stored
// bill under lock. Returns the journal's id. A refusal or a posting failure
// throws (Held_Bill_Refusal or orv::db::DbError) after the rollback.
qint64 Confirm_Elec_Bill(qint64 billId, const Bill_Run& run);

// Cancels a bill on hold ("C"); a bill confirmed or cancelled meanwhile is
// refused.
void Cancel_Held_Elec_Bill(qint64 billId);

// Reverses a confirmed bill's journal by a posted generated journal (kind
// 11, sides swapped), and in the same transaction cancels the bill and
// frees its inward bill. The bill's status, its journal and the journal's
// settlement are read again under lock inside that transaction.
Bill_Reversal Reverse_Elec_Bill(qint64 billId, const QString& reason, const Bill_Run& run);

} // namespace orv::expenses
