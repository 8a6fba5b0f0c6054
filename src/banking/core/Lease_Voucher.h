#pragma once
// The lease-rent bank voucher: one bank payment to a lessor for the due
// instalments of his leases, ticked from the lease schedule, with other
// lines (charges, taxes) beside them. The save writes the bank line, the
// other lines with their tax, vehicle and asset-staging rows and the
// instalment lines, marks each paid schedule row with the payment and posts
// the voucher, all in one transaction.
#include "banking/core/Voucher_Lines.h"
#include "banking/core/Voucher_Save.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::vouchers {

// One unpaid instalment of a running lease, as the due list reads it.
// Amounts are paise; a part the schedule leaves empty is nothing.
struct Due_Instalment {
    qint64 assetCode = 0;
    QString description, location, glCode, fixedAssetId, instalmentNo;
    QDate month, startMonth, dueDate;
    std::optional<qint64> amountDue, principal, interest, salesTax, serviceTax, surcharge, leaseTax, setOff,
        otherCharges;
};

// The lessor's unpaid instalments of the company's running leases whose
// month lies between from and to (both included), of one charge location
// when one is given; by location, lease start, due date and lease, leases
// without a location (or start, or due date) last.
std::vector<Due_Instalment> Query_Due_Instalments(orv::db::Connection& c, int company, const QString& supplier,
                                                  const QString& location, const QDate& from, const QDate& to);

// A lease whose first month is before April 2001 may be paid without being
// capitalised; a later one needs its fixed asset.
bool May_Pay_Instalment(const QDate& startMonth, const QString& fixedAssetId);

// The instalment's amount due from its parts: principal, interest, the
// taxes and other charges, less the set-off (an empty part counts 0).
qint64 Instalment_Due_Paise(qint64 principal, qint64 interest, qint64 salesTax, qint64 serviceTax, qint64 surcharge,
                            qint64 leaseTax, qint64 setOff, qint64 otherCharges);

// One ticked instalment as the save takes it: the grid's figures in paise.
struct Lease_Payment {
    qint64 assetCode = 0;
    QString description, monthText, location, glCode, fixedAssetId;
    QDate month, dueDate;
    qint64 amountDue = 0, toPay = 0, principal = 0, interest = 0, salesTax = 0, serviceTax = 0, surcharge = 0,
           leaseTax = 0, setOff = 0, otherCharges = 0;
    bool Capitalised() const { return !fixedAssetId.isEmpty(); }
};

// The one or two debit lines of an instalment: the lease's GL for what is
// paid (less the principal when the lease is capitalised) and, for a
// capitalised lease, the payable GL for the principal.
struct Instalment_Line {
    QString glCode;
    qint64 paise = 0;
};
std::vector<Instalment_Line> Instalment_Lines(const Lease_Payment& p, const QString& payableGl);

// The lease rent's part of its bank document (kLeaseRent): the lessor is
// the document's party (a supplier) with its pay-to name, the other lines
// (charges, taxes) its lines.
struct Lease_Rent final : Bank_Panel {
    QDate leaseFrom, leaseTo;  // the months listed
    QString payableGl;         // the lease-asset payable GL of the system parameters
    std::vector<Lease_Payment> instalments;

    // Debits less credits over the other lines and the instalment lines, in
    // paise; the bank line credits it.
    qint64 Net_Paise(const Bank_Doc& doc) const;
    // The figures a voucher must pass before anything is written: each
    // other line's amount and side, each instalment's amount to be paid (not
    // below 0 nor above its amount due), the payable GL for a capitalised
    // lease, and a net that is a payment; throws Voucher_Refusal.
    void Check(const Bank_Doc& doc) const override;
    // The bank line, the other lines with their companions, the instalment
    // lines each followed by the mark on its schedule row (refused when
    // someone paid it meanwhile).
    void Write(Bank_Doc_Save& save, const Bank_Doc& doc) const override;
    // The paid schedule rows keep the voucher's number.
    void Numbered(Bank_Doc_Save& save, const Bank_Doc& doc, orv::doc::Doc_No docNo) const override;
};

} // namespace orv::vouchers
