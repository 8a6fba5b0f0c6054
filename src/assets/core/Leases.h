#pragma once
// Leases and their instalment schedules: making a schedule from the terms,
// the checks of the terms, saving a lease and loading it back. Amounts are
// in paise; an empty part of an instalment is nothing (stored as null).
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Message_Box.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

// A refusal shown to the user as it stands (after the rollback), with the
// icon of the window that asked: the lease's own save informs, recording it
// in the books does not.
struct Lease_Refusal : orv::db::Refusal {
    explicit Lease_Refusal(const QString& text, int style = orv::ui::vbOKOnly)
        : orv::db::Refusal(text, style), message(text) {}
    QString message;
};

// The parts of an instalment, in the grid's order: principal, interest,
// sales tax, service tax, surcharge, lease tax on rent, set-off, other charges.
inline constexpr int kLeaseParts = 8;
extern const std::array<const char*, kLeaseParts> kLeasePartColumns;

struct Lease_Instalment {
    int number = 0;
    QDate month;                 // first day of the month
    QDate dueDate;
    QString dueText;             // the due date as the schedule shows it
    std::array<std::optional<qint64>, kLeaseParts> parts{};
    qint64 amountDuePaise = 0;
    // The payment, as the lease-rent voucher stored it (loaded only).
    std::optional<qint64> paidPaise;
    QDate paymentDate;
    QString chequeNo, trxType, docNo;
};

// The amount due of an instalment: its parts, the set-off subtracted.
qint64 Amount_Due(const std::array<std::optional<qint64>, kLeaseParts>& parts);

// The due date of an instalment: the due day of its month, or the month's
// last day when it has no such day.
QDate Lease_Due_Date(const QDate& month, int dueDay);

// The schedule of the terms: `count` instalments of `amountPaise`, `payFreq`
// months apart from `startMonth` (taken as its month's first day).
std::vector<Lease_Instalment> Make_Lease_Schedule(const QDate& startMonth, int count, int payFreq, int dueDay,
                                                 qint64 amountPaise);

// A lease's whole-number terms, each the kind of its column of
// ZB_FIN_LEASED_ASSETS within its range, a figure outside it refused in the
// range's words: Pay Frequency 1 to 99, Due Day 1 to 31, instalments 1 to
// 999. The master's boxes read by them and Check_Lease_Terms checks by them.
enum class Lease_Term { Pay_Freq, Due_Day, Instalments };
orv::typed::Kind Lease_Term_Kind(Lease_Term term);

// The checks of the terms beyond their presence: the first failing
// message, or empty.
QString Check_Lease_Terms(int payFreq, int dueDay, int count, const std::optional<qint64>& amountPaise);

// The due dates of the terms against the last day both databases keep and
// read back as the day it is (orv::typed::Last_Date, 31-Dec-9999): the
// refusal naming the terms when the last instalment would fall due after
// it, or empty. Pay Frequency 99 and 999 instalments from Apr-2026 run into
// the year 10238.
QString Check_Lease_Dates(const QDate& startMonth, int payFreq, int dueDay, int count);

// What every save writes.
struct Lease_Changeable {
    qint64 totalBillPaise = 0;
    QString vendorName, billNo, voucherNo;
    QDate voucherDate;
    qint64 refundPaise = 0;
    QString receiptNo;
    QDate receiptDate;
    qint64 totalCostPaise = 0;
    qint64 residualPaise = 0;
    int trfCompany = 0;          // 0: none
    QString idNo;
};

struct Lease_Terms {
    QString description, supplier, location, glCode;
    int company = 0;
    int payFreq = 0, dueDay = 0, count = 0;
    QDate startMonth, endMonth;
    qint64 amountPaise = 0;
};

// Inserts a new lease and its schedule in one transaction under the next
// code, taken under the table's write lock; returns the code. Refuses a
// schedule without instalments.
qint64 Save_New_Lease(orv::db::Connection& c, const Lease_Terms& terms, const Lease_Changeable& more,
                      const std::vector<Lease_Instalment>& rows, const QString& user);
// The same in the caller's transaction.
qint64 Write_New_Lease(orv::db::Connection& c, const Lease_Terms& terms, const Lease_Changeable& more,
                       const std::vector<Lease_Instalment>& rows, const QString& user);

// A later save: the changeable columns with the update stamps, and each
// unpaid instalment's parts, amount due and number, found by month. The
// principal changes only while the lease is not recorded in the books (read
// again inside the transaction). Refuses a lease that is gone.
void Save_Lease_Changes(orv::db::Connection& c, qint64 code, const Lease_Changeable& more,
                        const std::vector<Lease_Instalment>& rows, const QString& user);
// The same in the caller's transaction.
void Write_Lease_Changes(orv::db::Connection& c, qint64 code, const Lease_Changeable& more,
                         const std::vector<Lease_Instalment>& rows, const QString& user);

struct Lease_Record {
    qint64 code = 0;
    Lease_Terms terms;
    Lease_Changeable more;
    QString supplierName, companyName, locationName, glDesc, trfCompanyName;
    qint64 trxMainId = 0, fixedAssetId = 0;
    QString enteredBy, updatedBy;
    QDateTime enteredDate, updatedDate;
    std::vector<Lease_Instalment> rows;  // by month
};

// The lease with its schedule; nothing when no lease has the code or it has
// no instalment.
std::optional<Lease_Record> Load_Lease_Record(orv::db::Connection& c, qint64 code);

} // namespace orv::assets
