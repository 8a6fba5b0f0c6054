#pragma once
#include <QString>
#include <QVariant>
#include "platform/db/Doc_Types.h"
#include <functional>
#include <vector>

namespace orv::server { class Posting_Batch; }

// Posting and cancelling a saved document through the database's posting
// routine, the guard before a journal is reversed, and the names of the
// generated-document codes (TM_JVTRX).
//
// Post_Doc and Cancel_Doc run inside the caller's transaction when one is
// open (the caller commits on true and rolls back on false) and in one of
// their own otherwise. A refusal is shown as "Error : " and its description.

bool Post_Doc(orv::doc::Trx_Id trxId);
bool Cancel_Doc(orv::doc::Trx_Id trxId);

// Post of a document form: asks the user's confirmation, posts the saved
// document and says "Document Posted"; false when the user declined or the
// posting was refused (already shown).
bool Confirm_And_Post(orv::doc::Trx_Id trxId);

// Post_Doc for a save that reports after its rollback: a refusal is thrown
// as the DbError, never shown while the save's transaction is open.
void Post_Doc_In_Save(orv::doc::Trx_Id trxId);
// The same for a save whose handler words database failures its own way:
// the routine's refusal is thrown as an orv::db::Refusal worded as Post_Doc
// shows it ("Error : " and the description), for the handler's Guard.
void Post_Doc_Refusing(orv::doc::Trx_Id trxId);
// Cancel_Doc for a save that reports after its rollback (thrown as the
// DbError, as Post_Doc_In_Save does).
void Cancel_Doc_In_Save(orv::doc::Trx_Id trxId);

// False, after "Payment/Receipt already made or Document already Linked,
// Cannot reverse", when something has been paid against or linked to the
// document's own bills (compared in whole paise over its totals).
bool Check_Doc_Reversible(orv::doc::Trx_Id trxId);

// The text of a document's status (TM_FINALISED_FLG): "Not Posted",
// "Posted", "Cancelled".
QString Doc_Status_Text(const QString& finalisedFlag);

// The name of a Jv_Trx_Code (a number, its text, or empty); empty for codes
// without a name.
QString Get_Jv_Trx_Desc(const QVariant& code);

// What bulk posting did with one document.
struct Bulk_Outcome {
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
    bool posted = false;
    QString message;  // why it was not posted ("Error : " and the reason)
};

// Posts saved, unposted documents in bulk (the bulk-posting form, generated
// journals): perCommit documents to a transaction, a refused document skipped
// whole (the transaction is done again with a savepoint for each document)
// while the walk goes on;
// the balance and day-row changes of a transaction are added up and applied
// once, in key order, before its commit, which makes its documents durable.
// A deadlock between clients runs the transaction again. Shows no message:
// one outcome per document, in the order given.
std::vector<Bulk_Outcome> Post_Docs_In_Bulk(const std::vector<orv::doc::Trx_Id>& trxIds, int perCommit);

// The walk the bulk entries share: for each transaction of documents first
// to end, prepare(first, end, batch) runs after it begins, post(i, batch,
// careful) posts document i (a DbError refuses it; careful: under a savepoint
// of its own, so it writes what it writes at once), and finish(first, end) runs after
// the transaction's balances are applied and before its commit. A
// transaction in which a document fails is done again with a savepoint for
// each document. Any other exception rolls the transaction back and leaves
// the walk (the transactions committed before it stay).
void Walk_In_Bulk(size_t count, int perCommit, const std::function<void(size_t, size_t, orv::server::Posting_Batch&)>& prepare,
                  const std::function<void(size_t, orv::server::Posting_Batch&, bool)>& post,
                  const std::function<void(size_t, size_t)>& finish, std::vector<Bulk_Outcome>& outcomes);
