#pragma once
#include "documents/core/Jv_Doc.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The Form A income reduction: the brokerage due from a client on a
// confirmed Form A deal against the brokerage received, and the journal of
// four lines on the securities GL codes of the system parameters that books
// the difference. One journal stands per deal and client.
namespace orv::form_a {
// A number as the boxes show it: no trailing zeros (108, -12.5, -200).
QString Plain(qint64 paise);

// What the received brokerage works out to, each figure rounded to two
// decimals with a half going to the even neighbour.
struct Figures {
    qint64 actStax = 0, actNet = 0, diffVev = 0, diffStax = 0, diffNet = 0;
};
// dealVev, dealStax, dealNet: the deal's brokerage, tax and net; received:
// the brokerage received. Nothing when the deal's brokerage is not above 0,
// or the tax received would be past 64 bits.
std::optional<Figures> Work_Out(qint64 dealVev, qint64 dealStax, qint64 dealNet, qint64 received);

// The securities GL codes of the system parameters; empty when a needed one
// is missing.
struct Gls {
    QString receivable, brokerage, serviceTax, staxExpense;
    bool Complete() const;
};
Gls Read_Gls();

// One journal line.
struct Line {
    int srNo = 0;
    QString glCode;
    qint64 paise = 0;
    QString side;
};
// The four lines of a difference: lines 1 and 2 the brokerage difference,
// 3 and 4 the service-tax difference.
std::vector<Line> Build_Lines(const Gls& gls, qint64 diffVev, qint64 diffStax);

// The deal as the look-up finds it for a client.
struct Deal {
    qint64 trxId = 0;
    qint64 brokerage = 0, serviceTax = 0;
    QString status;
    int company = 0;
};
std::optional<Deal> Find_Deal(const QString& clientNo, const QString& slipNo);

// Whether a posted journal that stands is already booked for the deal and client.
bool Journal_Booked(qint64 dealTrxId, const QString& clientNo);
inline constexpr const char* kAlreadyBooked =
    "An income reduction journal is already posted for this deal and client";

struct Save_Input {
    int company = 0;
    QString trxType, autoGenerate, year, suplNo;
    orv::doc::Doc_No typedNo;      // read by the number box's kind; for a manual barrel
    QDate period, periodStart, periodEnd, docDate;
    QString clientNo, clientText, dealNoText;
    qint64 dealTrxId = 0;
    qint64 diffVev = 0, diffStax = 0;
    orv::jv::Ledger_Lines lines;   // the grid's lines
};

// The checks before the question, in the user's order: date, client, deal,
// type, difference. Empty when the save may go on; the second is the icon.
std::pair<QString, int> Validate_Entry(const Save_Input& in);

struct Save_Outcome {
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
};
// Writes and posts the journal inside the caller's transaction on the
// session's connection, after reading the deal again under a lock
// (confirmed, of this client, no journal yet) and checking that the lines
// are the four built ones and balance. A refusal throws orv::db::Refusal (a
// refused posting with vbOKOnly, the others vbInformation), a database
// error orv::db::DbError.
Save_Outcome Save_Journal(orv::db::Connection& c, Save_Input& in);

} // namespace orv::form_a
