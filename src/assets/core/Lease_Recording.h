#pragma once
// Recording a saved lease in the books: a posted computer-generated journal
// (debit the asset-addition GL, credit the lease payable GL, against the
// lessor) and the asset line staged for capitalisation, ownership "L".
#include "assets/core/Leases.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>

namespace orv::db { class Connection; }

namespace orv::assets {

// What the user describes of the asset.
struct Lease_Asset_Details {
    bool tangible = true;
    int categoryId = 0;
    QString basis;               // "C" or "R"
    orv::money::Figure rate;     // exactly as typed
    QString assetGroup, depreAcc, accDepreAcc, taxGroup, additionGl, team, employee;
    orv::money::Figure quantity;
    QDate inService;
};

struct Lease_Recording {
    qint64 leaseCode = 0;
    qint64 gridPrincipalPaise = 0;  // the schedule's principal total as the window shows it
    QString startYearCode;
    QString payableGl;
    QString user;
    Lease_Asset_Details asset;
};

struct Lease_Recorded {
    orv::doc::Trx_Id trxId;
    QString trxType;
    orv::doc::Doc_No docNo;
    qint64 costPaise = 0;
};

// In one transaction: re-reads the lease under a lock (refusing one already
// recorded, or whose stored principal differs from the window's), numbers
// the journal from the company's computer-generated type and its barrel,
// writes both lines and the staged asset, marks the lease recorded and
// posts. Refusals are Lease_Refusal, shown after the rollback.
Lease_Recorded Record_Lease_In_Books(orv::db::Connection& c, const Lease_Recording& r);
// The same inside the caller's transaction on `c` (a form's save flow), the
// journal's transaction id drawn by Lease_Journal_Trx_Id.
Lease_Recorded Write_Lease_In_Books(orv::db::Connection& c, const Lease_Recording& r, orv::doc::Trx_Id trxId);
orv::doc::Trx_Id Lease_Journal_Trx_Id();

} // namespace orv::assets
