#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

#include "app/Posting.h"
#include "platform/db/Doc_Types.h"

// Writing a document's rows into the ledger (ZB_FIN_TRXMAIN) for programs
// that build documents themselves: generated journals, imports, the tests
// and the benchmark. Entry forms with their own column sets write their rows
// themselves and follow the same order: begin, id, rows, post, number,
// commit (the number last, so its barrel stays locked only until the commit).

struct Trx_Header {
    orv::doc::Trx_Id trxId;   // null: drawn by Save_Document
    QString year;             // TM_YEAR
    orv::doc::Company_Id srcCompany;  // TM_SRC_COMPANY
    QString trxType;          // TM_TRXTYPE
    orv::doc::Doc_No docNo;   // TM_DOCNO; with autoNumber it is drawn from the barrel
    bool autoNumber = true;   // false: docNo is a typed number, checked under the barrel's lock
    QDate period;             // TM_PERIOD, first of the month
    QString suplNo = QStringLiteral("00");
    QDateTime docDate;        // TM_DOCDATE
    QString enteredBy;        // TM_ENTERED_BY; the session user when empty
    QVariant jvTrx;           // TM_JVTRX; empty for a document typed by a user
};

struct Trx_Line {
    int srNo = 0;
    orv::doc::Company_Id chargeCompany;  // null: the header's company
    QString glCode;
    orv::doc::Side side = orv::doc::Side::None;  // TM_DRCR_FLG
    qint64 paise = 0;         // TM_AMOUNT_ENTERED and TM_AMOUNT_CONVERTED, in paise
    QString partyType, partyCode;
    bool ownBill = false;     // links to itself: an open item of its own
    orv::doc::Trx_Id linkTrxId;  // otherwise the bill line it settles (null: none), TM_LINK_TRXID
    int linkSrNo = 0;
    QString particulars;
    QString chargeLoc, chargeTeam;
    qint64 assetId = 0;       // TM_ASSET_ID (0: none)
    QString dealType;         // TM_DEAL_TYPE, the line's activity
};

// Inserts the rows (one statement for the lot) on the shared connection, in
// the caller's transaction. Every row carries the header's values.
void Insert_Trx_Lines(const Trx_Header& header, const std::vector<Trx_Line>& lines);

// The whole save of a new document in one transaction: id, number, rows and,
// when post is set, the posting. Returns the document's id; a typed number
// already used is refused (orv::db::Refusal) and any other failure thrown,
// after the rollback, with nothing left behind. header.trxId and
// header.docNo are filled in. Saved and posted at
// once, the document is posted from the lines in hand and its rows are
// written already posted (nothing is read back), without a savepoint, and
// its number is drawn last.
orv::doc::Trx_Id Save_Document(Trx_Header& header, const std::vector<Trx_Line>& lines, bool post);

// Save_Document(header, lines, true) for a save that already holds the
// transaction (a retirement that writes its own rows first): the document is
// posted and written in the caller's transaction, which commits or rolls back;
// a refusal is thrown as the DbError and never shown while it is open.
orv::doc::Trx_Id Save_Document_In_Save(Trx_Header& header, const std::vector<Trx_Line>& lines);

struct Trx_Document {
    Trx_Header header;
    std::vector<Trx_Line> lines;
};

// Saves and posts new documents in bulk (imports, generated journals), as
// Post_Docs_In_Bulk posts saved ones: perCommit documents to a transaction,
// a refused one skipped whole and leaving nothing, the balances
// of a transaction applied once, and the automatic numbers drawn for all of
// a transaction's documents at its end, in the documents' order. Each
// header's trxId and docNo are filled in; one outcome per document.
std::vector<Bulk_Outcome> Save_Documents_In_Bulk(std::vector<Trx_Document>& documents, int perCommit);

// Saves and posts new documents in the caller's open transaction, as one
// save (the journals a change of method books): their postings checked and
// gathered in one batch and its balances applied once, their rows written
// together at the end and numbered from their barrels in the documents'
// order (a barrel's numbers drawn in one go). Documents that settle bills
// are not taken (orv::db::DbError): nothing here reads a bill another of
// them opens. A refusal throws as the DbError, leaving the whole to the
// caller's rollback. Each header's trxId and docNo are filled in.
void Save_Documents_In_Save(std::vector<Trx_Document>& documents);
