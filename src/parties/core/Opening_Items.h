#pragma once
#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// The opening items of parties: each open bill a party brings into the books
// is staged as a one-line document of its own (ZB_FIN_TRXMAIN_TEMP, TM_SRNO
// 1, linked to itself, its whole amount open) until the transfer of its GL
// code and company moves it into the ledger, where later documents settle it.
// Staged and transferred items are openings: no posting moves a balance for
// them; the GL's opening is typed separately.
namespace orv::parties {

struct Opening_Header {
    QString year;
    int company = 0;
    QString trxType;
    QDate period;
    QString glCode;
    QString partyType;
    QString partyCode;
};

struct Opening_Item {
    qint64 trxId = 0;  // 0 for an item not staged yet
    QString particulars;
    QDate docDate;
    QString location;
    qint64 amount = 0;  // paise, above 0
    QString drCr;
    QString securityId;
    QDate ipFrom, ipTo;
    // suppliers: no security or interest period is written, an update
    // leaves them as they are
    bool keepSecurityAndPeriod = false;
};

// Stages the items in one transaction (the caller's, or one of its own when
// none is open): a staged item is updated (a staged
// item that is gone, transferred meanwhile, fails the save), a new one gets a
// new id and the next number of the barrel of year, company and type, in
// order. Hands back every item's id. Failures are DbError, nothing written.
std::vector<qint64> Save_Opening_Items(orv::db::Connection& c, const Opening_Header& h, const std::vector<Opening_Item>& items);

// The staged items of a GL code and company.
long Staged_Item_Count(orv::db::Connection& c, int company, const QString& glCode);

// Moves every staged item of the GL code and company into the ledger as it
// stands and deletes it from staging, in one transaction; the rows deleted
// are exactly the rows copied. Returns how many moved.
long Transfer_Opening_Items(orv::db::Connection& c, int company, const QString& glCode);
// The same inside the caller's transaction on `c` (a form's save flow).
long Write_Opening_Transfer(orv::db::Connection& c, int company, const QString& glCode);

} // namespace orv::parties
