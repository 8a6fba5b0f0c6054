#pragma once
#include "platform/db/Doc_Types.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

// The life cycle the telephone and the electricity bills share: a bill is
// saved on hold ("H"), confirmed into a posted generated journal ("F"),
// cancelled on hold, or reversed after confirmation ("C"). Each write reads
// again, under lock inside its own transaction, the status it depends on.
// What differs between the two is data (Held_Bill_Kind); their journals'
// lines are their own.
namespace orv::db { class Connection; class Row; }
namespace orv::jv { struct Jv_Reversal_Run; }

namespace orv::expenses {

// What a save, confirmation, cancellation or reversal refuses; nothing was
// written. existingId names the bill a new save found in its place.
struct Held_Bill_Refusal : orv::db::Refusal {
    Held_Bill_Refusal(const QString& message, qint64 existing = 0) : orv::db::Refusal(message), existingId(existing) {}
    qint64 existingId;
};

struct Held_Bill_Kind {
    QString header;                   // the header table
    QString prefix;                   // of its columns: ID, STATUS, TRXID_MAIN, AUTHORITY, INWARD_NO, ENTERED_BY...
    QString openKey;                  // the column within which an open bill's number is unique
    std::vector<std::pair<QString, QString>> lines;  // the line tables and their bill id columns
    bool rewriteHeldOnly = true;      // false: a saved bill is rewritten while it has no journal
    bool periodMain = false;          // the confirmation stores its period in PERIOD_MAIN
    bool gstItems = false;            // the journal has GST item rows, deleted by a reversal
    bool reversalPeriodCheck = false; // a reversal may not fall in a period before the journal's
    QString notHeld;                  // refuses a save, confirmation or cancellation of a bill no longer held
    QString notConfirmed;             // refuses a reversal of a bill no longer confirmed
    QString settled;                  // refuses a reversal of a journal paid or linked
    QString reversedMeanwhile = {};      // the journal reversed by another user, as the form says it; empty: as posted

    QString Col(const char* name) const { return prefix + QLatin1String(name); }
};

// "Hold", "Confirm" or "Cancel", as the bill forms show a status.
QString Held_Bill_Status_Text(const QString& status);

struct Bill_Run {
    QString year;
    QDate period;
    QString suplNo = QStringLiteral("00");
    QDate periodStart, periodEnd;
    QDate docDate;
};

// A bill not cancelled with this number within `key` (the kind's openKey), or 0.
qint64 Find_Open_Bill(orv::db::Connection& c, const Held_Bill_Kind& kind, const QVariant& key, const QString& billNo);

// Runs a save in a transaction of its own and returns the bill's id.
template <class Save> qint64 Save_In_Transaction(orv::db::Connection& c, Save&& save) {
    orv::db::Transaction trx(c);
    const qint64 id = save(c);
    trx.Commit();
    return id;
}

// Inserts a new bill's header row `r`: the next id under the table's write
// lock, its authority, number, openKey and who entered it; refused ("Bill
// already exists", with the existing id) when an open bill of that number
// exists. Returns the id.
qint64 Insert_New_Bill(orv::db::Connection& c, const Held_Bill_Kind& kind, orv::db::Row& r, const QString& authority,
                       const QVariant& key, const QString& billNo);
// Rewrites a saved bill's header by `r` while the kind allows it (refused
// with notHeld otherwise) and deletes its lines for the save to write anew.
void Rewrite_Bill(orv::db::Connection& c, const Held_Bill_Kind& kind, const orv::db::Row& r, qint64 id);

// The journals the bills generate take the company's type of
// computer-generated journals (Generated_Jv_Type) and the next number of its
// barrel for the year (the barrel row locked until the caller's transaction
// ends), nothing when the year has no barrel.
QString No_Bill_Journal_Type_Message();
std::optional<orv::doc::Doc_No> Next_Bill_Journal_No(const QString& year, int company, const QString& trxType);
QString No_Bill_Journal_Barrel_Message(const QString& year);
// The run of a bill journal's reversal (a generated journal of kind 11).
orv::jv::Jv_Reversal_Run Bill_Reversal_Run(const Bill_Run& run);

// A confirmation in one transaction: the bill read by `select` (its WHERE
// binding the id) under lock and refused unless held, the company's journal
// type and a new journal id. The caller writes the journal's lines, then
// Finish marks the bill confirmed, books its inward bill, posts and commits.
class Held_Bill_Confirmation {
public:
    Held_Bill_Confirmation(const Held_Bill_Kind& kind, qint64 billId, const QString& select,
                           const QString& companyColumn);
    // The journal's number from the company's barrel; refused without one.
    orv::doc::Doc_No Number(const QString& year) const;
    orv::doc::Trx_Id Finish(const Bill_Run& run, orv::doc::Doc_No docNo);

    const Held_Bill_Kind& kind;
    const qint64 billId;
    orv::db::Connection& c;
    const orv::doc::Trx_Id trxId;

private:
    orv::db::Transaction trx_;

public:
    orv::db::Recordset bill;
    int company = 0;
    QString trxType;
    QDateTime now;   // the server's time, for the journal's lines and the bill
    QString user;    // who confirms
};

// Cancels a bill on hold ("C"); a bill confirmed or cancelled meanwhile is
// refused.
void Cancel_Held_Bill(const Held_Bill_Kind& kind, qint64 billId);

// True when a party line of the journal has been paid or linked in part or
// in full (its open balance no longer equals its amount, per GL code).
bool Bill_Journal_Settled(orv::db::Connection& c, qint64 journalId);

struct Bill_Reversal {
    QString message;   // "Document Reversed & Posted", a refusal, or empty (shown by the posting)
    bool reversed = false;
    qint64 reversalId = 0;
};

// Reverses a confirmed bill's journal with a posted generated journal (kind
// 11) and in the same transaction cancels the bill, frees its inward bill
// and deletes its GST item rows. The bill, the journal and its settlement
// are read again under lock inside that transaction.
Bill_Reversal Reverse_Held_Bill(const Held_Bill_Kind& kind, qint64 billId, const QString& reason, const Bill_Run& run);

} // namespace orv::expenses
