#pragma once
#include "platform/db/Refusal.h"
#include <QString>

class QLineEdit;

// Cheque batches: the voucher-plus-cheque print of a batch and the two
// checks the bank voucher forms and the batch forms ask.

// Writes "BankChq.txt": for every voucher of the batch on the bank account
// (or only the voucher trxId when it is not 0) the voucher on top and its
// cheque below, one form each, and sends it to the printer. A whole-batch
// run first marks the batch printed (BH_PRINT_YN "Y"), only a confirmed
// batch not yet printed ("Batch has been changed by another user"
// otherwise); a single voucher's run leaves the batch as it was. False when there was nothing to print or
// the run failed (its message shown); a failed amount in words stops the
// run before anything is printed.
bool Print_Cheque_Batch(qint32 batchNo, int bankCode, qint64 trxId);

// True when the bank account's cheques are written in cheque batches (the
// list ZB_FIN_BATCH_CHEQUE_BANKS).
bool Is_Batch_Cheque_Bank(qint32 bankCode);

// True when the cheque number lies in one of the account's cheque books
// (both ends included); a text that is not all digits lies in no book.
bool In_Cheque_Series(const QString& chequeNo, int bankCode);
// The refusal of a cheque number no book holds: "Invalid Cheque No.".
orv::db::Refusal Invalid_Cheque_No();

// In_Cheque_Series for the number in the box. Otherwise Invalid_Cheque_No()
// is shown, the box is emptied and false comes back.
bool Check_Cheque_Series(QLineEdit* chequeNoBox, int bankCode);
