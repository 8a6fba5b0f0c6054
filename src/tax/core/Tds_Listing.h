#pragma once
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The TDS listing of one TDS GL code: its balances over a range of periods,
// its tax rows with the party or payee, the lines without a tax row, and the
// two things the listing writes: the deposit details of tax rows and the
// payee of a line without a party.
namespace orv::tax {

struct Tds_Balances {
    qint64 opening = 0;  // paise, debit positive
    qint64 closing = 0;
};
// Opening: that of the lowest run of the first period; closing: the opening
// plus the movements of every run of every period in the range. Balance rows
// are the GL's actual rows of the charge company.
Tds_Balances Tds_Listing_Balances(orv::db::Connection& c, int company, const QString& gl, const QDate& fromPeriod,
                                  const QDate& toPeriod);

struct Tds_Address {
    QString name, add[5], pin, pan, state;
    QString Joined() const { return add[0] + add[1] + add[2] + add[3] + add[4] + pin; }
};

struct Tds_Listing_Row {
    bool hasTax = true;
    qint64 trxId = 0;
    int srNo = 0;
    QString taxCode, trxType, docNo, status, particulars, partyType, partyCode;
    QDate docDate;
    QString taxable, percent, taxAmount, drCr;  // as the database gives them
    QString challanNo, tokenNo, bank, branch, voucherTrxId, voucherDesc;
    QDate challanDate, tokenDate;
    Tds_Address party;
};

// Tax rows first (by tax code, transaction type, document date), then the
// posted actual lines of the GL that have no tax row.
std::vector<Tds_Listing_Row> Tds_Listing_Rows(orv::db::Connection& c, int company, const QString& gl,
                                              const QDate& fromPeriod, const QDate& toPeriod);

struct Tds_Deposit {
    QString challanNo, tokenNo, bank, branch;  // trimmed before they are written
    QDate challanDate, tokenDate;
    std::optional<qint64> voucherTrxId;
    QString voucherDesc;
    // What is stored: empty numbers give no dates.
    QString Challan() const { return challanNo.trimmed(); }
    QString Token() const { return tokenNo.trimmed(); }
    QDate Challan_Date() const { return Challan().isEmpty() ? QDate() : challanDate; }
    QDate Token_Date() const { return Token().isEmpty() ? QDate() : tokenDate; }
};
struct Tax_Key {
    qint64 trxId;
    int srNo;
};
// Writes the deposit details on every row given, in one transaction; throws
// (nothing written) on any failure.
void Write_Tds_Deposit(orv::db::Connection& c, const std::vector<Tax_Key>& rows, const Tds_Deposit& d);

struct Tds_Payee {
    Tds_Address address;  // state: the code
    QString taxStatus;    // "C" company, else other
};
std::optional<Tds_Payee> Read_Tds_Payee(orv::db::Connection& c, const Tax_Key& key);
// Update, else insert, the payee of the line, in one transaction.
void Save_Tds_Payee(orv::db::Connection& c, const Tax_Key& key, const Tds_Payee& payee);
// Every distinct payee stored, for copying into another line.
std::vector<Tds_Payee> Stored_Tds_Payees(orv::db::Connection& c);
// The name of an income-tax state code; empty when there is none.
QString Tds_State_Name(orv::db::Connection& c, const QString& code);

// "0.00" text of an amount and its side letter: "D" for 0 or more.
QString Side_Amount_Text(qint64 paise);
QString Side_Letter(qint64 paise);

} // namespace orv::tax
