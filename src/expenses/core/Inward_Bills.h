#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace orv::db { class Connection; }

// The inward register (ZB_INWARD_BILLS): every bill a supplier or an
// employee sends is registered here under an inward number before anybody
// books it. This is the one place that writes the table:
//  - the register's own entry, correction, rejection and delete, which
//    change only a bill that is neither booked nor rejected;
//  - the booking by a document (expense purchase voucher, refund,
//    reverse-charge invoice, ...), which takes exactly one bill still free,
//    not rejected, of the document's company and party, inside the
//    document's transaction, and its release by the owning document
//    (IB_TRXMAIN_ID) when that document is cancelled or reversed.
namespace orv::expenses {

struct Inward_Bill {
    qint64 inwardNo = 0;        // 0 on an insert: the number is taken there
    QDate inwardDate;
    QString partyType;          // "S" supplier, "E" employee
    QString partyCode;
    QString billNo;             // as typed
    QDate billDate;
    qint64 amountPaise = 0;
    QDate periodFrom, periodTo;
    std::optional<int> company; // none picked
    QString location;           // empty: none picked
    QString homeState, partyState;
    // A correction only.
    bool reject = false;
    QString rejectReason;
    QDate revisedBillDate;      // invalid: none
};

// The highest inward number of the whole register plus 1 (1 when empty).
qint64 Next_Inward_No(orv::db::Connection& c);

// Why a bill may not be corrected or deleted, or nothing when it may:
// booked, rejected, or no longer in the register.
std::optional<QString> Inward_Edit_Refusal(orv::db::Connection& c, qint64 inwardNo);

// The inward number of a bill of the same party, bill number (exactly as
// typed) and bill date, if there is one.
std::optional<qint64> Find_Duplicate_Bill(orv::db::Connection& c, const QString& partyCode, const QString& billNo,
                                          const QDate& billDate);
QString Duplicate_Bill_Message(qint64 inwardNo);

// Registers a new bill in one transaction: the next inward number is taken
// inside it (so two users never get the same one) and returned.
qint64 Insert_Inward_Bill(const Inward_Bill& bill);
// The same inside the caller's transaction.
qint64 Insert_Inward_Bill(orv::db::Connection& c, const Inward_Bill& bill);

// Corrects (or rejects) a registered bill in one transaction; throws
// orv::vouchers::Voucher_Refusal with the edit refusal when the bill was
// booked, rejected or deleted meanwhile, and writes nothing.
void Update_Inward_Bill(const Inward_Bill& bill);
// The same inside the caller's transaction.
void Update_Inward_Bill(orv::db::Connection& c, const Inward_Bill& bill);

// Deletes a registered bill on the same terms as a correction.
void Delete_Inward_Bill(qint64 inwardNo);
// The same inside the caller's transaction.
void Delete_Inward_Bill(orv::db::Connection& c, qint64 inwardNo);

// The message of a booking that finds its bill taken, rejected or of
// another company or party.
QString Inward_Not_Free_Message();

// Books the bill for a document inside the caller's transaction; anything
// but exactly one free bill of the document's company and party throws
// orv::vouchers::Voucher_Refusal (the bill is left as it was). `reference`
// is the document's transaction type, "/" and number.
void Book_Inward_Bill(orv::db::Connection& c, qint64 inwardNo, qint64 trxId, int company, const QString& partyType,
                      const QString& partyCode, const QString& reference, const QDate& docDate);

// Frees the bill the document holds, inside the caller's transaction (none
// held: nothing happens).
void Release_Inward_Bill(orv::db::Connection& c, qint64 trxId);

} // namespace orv::expenses
