#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Doc_Types.h"

#include <QDate>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// Pkg_Fin_Posting: the database's posting routine.
//   Post_Document(trxid numeric, user varchar(10))
//   cancel_Document(trxid numeric)
// Reached through Command::ExecuteProc (Post_Doc and Cancel_Doc of the
// shell), or called directly by the shell's save-and-post and bulk posting,
// which need no savepoint of the routine's own. What posting does to the rows,
// the open items and the GL balances, and what it refuses, is written down in
// docs/LEDGER.md ("The ledger and its balances").
namespace orv::server {

void Register_Posting_Routines();

// The number of every refusal of the posting routine.
enum : long { ErrPostingRefused = -20001 };

// A failure that says nothing about the document and goes away when the work
// is simply run again: a deadlock or serialisation failure between clients.
bool Is_Transient_Failure(const orv::db::DbError& e);
// The same of any failure (false for one that is no DbError).
bool Is_Transient_Failure(const std::exception& e);
// Runs `work` in a transaction of its own and commits it; after such a
// failure the transaction is rolled back and `work` run again whole, up to
// eight times in all (the last failure goes on to the caller). For work that
// reads everything it decides by again when run again.
void Run_Again_On_Transient_Failure(orv::db::Connection& c, const std::function<void()>& work);
// What the user is told of a save such a failure ended that was not run
// again, in the program's own words (never the server's): nothing was
// saved, and saving again will do.
QString Transient_Failure_Text();

struct New_Document;

// The balance and day-row changes of many documents posted in one
// transaction, added up and applied once, in key order, by Apply.
class Posting_Batch {
public:
    Posting_Batch();
    ~Posting_Batch();
    Posting_Batch(const Posting_Batch&) = delete;
    Posting_Batch& operator=(const Posting_Batch&) = delete;

    bool Empty() const;
    void Clear();
    // Adds every gathered change to the balances and day rows.
    void Apply(orv::db::Connection& c);
    // Reads once, for the new documents the transaction will post, what
    // each would read for itself (GL codes, document codes, the runs, locked
    // shared until the commit) and draws their ids on PostgreSQL.
    void Prepare(orv::db::Connection& c, const std::vector<New_Document>& docs);

    struct Sums;
    std::unique_ptr<Sums> sums;
};

// Posts a saved, unposted document in the caller's open transaction,
// without a savepoint: a refusal throws and leaves whatever was done to the
// caller's rollback. With a batch its balance changes go to the batch.
void Post_Saved_Document(orv::db::Connection& c, orv::doc::Trx_Id trxId, const QString& user, Posting_Batch* batch = nullptr);

// A new document as its writer holds it.
struct New_Line {
    int srNo = 0;
    int chargeCompany = 0;
    QString glCode;
    QString partyType, partyCode;
    qint64 amount = 0;  // paise
    orv::doc::Side side = orv::doc::Side::None;  // stored as "D" or "C"
    bool ownBill = false;
    orv::doc::Trx_Id linkTrxId;  // otherwise the bill it settles (null: no link)
    int linkSrNo = 0;
};

struct New_Document {
    orv::doc::Trx_Id trxId;  // null: drawn from SEQ_Trxmain_Trxid by the posting
    QString year;
    int srcCompany = 0;
    QString trxType;
    QDate period;
    QString suplNo;
    QDate day;
    std::vector<New_Line> lines;
};

// Posts a document whose rows are not written yet, in the caller's open
// transaction and without a savepoint, so that nothing is read back that the
// caller has just built: the lines are checked against the GL master and the
// runs as a saved document's are, the bills they settle move, the balances
// (or the batch) get the movements, and writeRows(bills) is called once to
// write the rows already posted, the lines numbered in bills being bills of
// their own. Without a batch writeRows runs last, once the bills and balances
// are moved and checked (first only when a line settles a bill of the same
// document), so that a number drawn in it, just before the commit, keeps the
// barrel locked only for that and the commit; with a batch it runs before the
// batch gets the movements, so that a writeRows that refuses (a typed number
// in use) leaves the batch as it was. doc.trxId is filled in.
void Post_New_Document(orv::db::Connection& c, New_Document& doc,
                       const std::function<void(const std::set<int>& bills)>& writeRows, Posting_Batch* batch = nullptr);

} // namespace orv::server
