#pragma once
#include "platform/db/Doc_Types.h"

#include <QDate>
#include <QString>

class QLineEdit;

// The fixed-width voucher texts of bank and cash documents and bank
// transfers, written into the user's application-data folder. A single
// print sends its file to the printer; a bulk print returns its path to the
// selection form, which views or prints it. Each run shows "No Records
// Available" for an empty selection (the file then holds its closing form
// feed only), "File Printed." or "File Created." when it wrote vouchers, and
// an error's description (critical icon) when it failed; a failed run prints
// nothing and the bulk run then returns empty text.

// "BV.txt" (code 10) or "BR.txt" (11).
void Print_Bank_Voucher(qint64 trxId, int docCode);
// "BANKV_BULK.txt" or "BANKR_BULK.txt". A null docNoFrom means no number
// range; invalid dates mean no date range (both must be given).
QString Print_Bank_Voucher_Bulk(int company, const QString& trxType, orv::doc::Doc_No docNoFrom, orv::doc::Doc_No docNoTo,
                                int docCode, const QDate& dateFrom, const QDate& dateTo);

// "CV.txt" (code 12) or "CR.txt" (any other code).
void Print_Cash_Voucher(qint64 trxId, int docCode);
// "CASHV_BULK.txt" or "CASHR_BULK.txt".
QString Print_Cash_Voucher_Bulk(int company, const QString& trxType, orv::doc::Doc_No docNoFrom, orv::doc::Doc_No docNoTo,
                                int docCode, const QDate& dateFrom, const QDate& dateTo);

// "bt.txt": one bank transfer, lines on the contra GL left out; returns the
// path.
QString Print_Bank_Transfer(qint64 trxId);
// "btblk.txt".
QString Print_Bank_Transfer_Bulk(int company, const QString& trxType, orv::doc::Doc_No docNoFrom, orv::doc::Doc_No docNoTo,
                                 const QDate& dateFrom, const QDate& dateTo);

// The party's outstanding over its open items of the company (debit
// balance above zero), in paise; 0 without a party or for a code other than
// 10 to 13.
qint64 Get_Party_Outstanding(int docCode, const QString& partyType, const QString& partyCode, int company);
