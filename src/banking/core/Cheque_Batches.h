#pragma once
// Payment batches of the batch-cheque bank accounts: building, amending,
// deleting, confirming and reprinting, the cheque approval and the
// signatories of bank voucher lines. Every write runs in the caller's
// transaction; each batch write first changes the batch's header row under
// the state it expects, so that two users acting on one batch cannot both
// succeed: the later one is refused with Batch_Changed_Text.
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::banking {

// "Batch has been changed by another user"
extern const QString Batch_Changed_Text;

// A paying line chosen for a batch (from the build form's grid).
struct Batch_Line {
    qint64 trxId = 0;
    int srNo = 0;
    QString trxType;
    qint64 docNo = 0;
    QDate docDate;
    QString partyType;
    QString partyCode;
    qint64 paise = 0;
    QString payTo;
};

// The next batch number, the header and one detail row per line; every
// line of each document gets the batch number. Each line is checked again
// under lock: posted, not reversed, without cheque number and batch, on the
// account, approved when it is a bank voucher's. Returns the batch number.
qint32 Build_Batch(orv::db::Connection& c, const QDate& batchDate, int bankCode, const std::vector<Batch_Line>& lines,
                   const QString& user);

// Takes the lines (document, line) out of an unconfirmed batch: the
// documents' lines lose the batch number and the detail rows go; the amount
// becomes the sum of the lines kept.
void Remove_Batch_Lines(orv::db::Connection& c, qint32 batchNo, int bankCode,
                        const std::vector<std::pair<qint64, int>>& lines, const QString& user);

// Deletes an unconfirmed batch with all its lines.
void Delete_Batch(orv::db::Connection& c, qint32 batchNo, int bankCode, const QString& user);

// A cheque number as the books compare it: the number when the text is all
// digits ("000120" is 120), else the trimmed text.
QString Cheque_Identity(const QString& chequeNo);

// The number a cheque number of digits only stands for, as the cheque books
// count ("000120" is 120); nothing for any other text and for more than
// eighteen digits after its leading zeros.
std::optional<qint64> Cheque_Number(const QString& chequeNo);

// The digits of n, padded with zeros on the left to at least `width`.
QString Cheque_Number_Text(qint64 n, int width);

// True when the account already carries the number (by its identity) on a
// ledger line, or on a detail row of a batch other than `exceptBatch`.
bool Cheque_No_Used(orv::db::Connection& c, int bankCode, const QString& chequeNo, qint32 exceptBatch);

struct Confirm_Line {
    qint64 trxId = 0;
    QString chequeNo;
};
// Confirms an unconfirmed batch: the lines (one per detail row of the
// batch) get their numbers and the cheque date, in the details and the
// documents' lines on the account; the header the run and the confirmer.
// Refuses "Invalid Cheque No." for a number already used on the account;
// the account's row is locked first, so two confirmations (or a reprint) on
// one account check their numbers one after the other; an account without
// its row in ZB_FIN_BANK_ACCOUNTS is refused ("Bank account N is not
// defined"), as is a reprint on it.
void Confirm_Batch(orv::db::Connection& c, qint32 batchNo, int bankCode, const QDate& chequeDate,
                   const std::vector<Confirm_Line>& lines, const QString& user);

// Replaces the cheque of one document of a printed batch: the log row takes
// the number and date the detail row holds, then the detail and the
// document's lines on the account take the new ones.
void Reprint_Cheque(orv::db::Connection& c, qint32 batchNo, int bankCode, qint64 trxId, const QString& newChequeNo,
                    const QDate& newDate, const QString& reason, const QString& user);

struct Approval {
    qint64 trxId = 0;
    int srNo = 0;
    bool approved = false;
};
// Writes the approval of bank voucher lines; withdrawing the approval of a
// line that a batch holds is refused.
void Save_Approvals(orv::db::Connection& c, const std::vector<Approval>& rows, const QString& user);

// Records who signed the cheques of the lines (document, line) and when.
void Save_Signatory(orv::db::Connection& c, const std::vector<std::pair<qint64, int>>& lines, const QString& empCode,
                    const QDate& signedOn, const QString& user);

} // namespace orv::banking
