#pragma once
#include "banking/core/Voucher_Lines.h"
#include "banking/core/Voucher_Save.h"
#include "expenses/core/Inward_Bills.h"
#include "platform/db/Doc_Types.h"
#include "tax/core/Gst_Items.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// Saving, cancelling and the inward-bill booking of a general expense
// purchase voucher (document code 20): a party's bill booked against expense
// lines. Row 0 is the party line, credited with the net of the lines; the
// lines carry their tax, vehicle and asset-staging rows; the GST items go
// with it. Everything of one save, cancel or booking runs in one transaction.
namespace orv::expenses {

using orv::vouchers::Line;
namespace lc = orv::entry::col;
using orv::vouchers::Saved_Voucher;
using orv::vouchers::Voucher_Refusal;

constexpr int kEpvDocCode = 20;
// The reverse-charge invoice: saved, cancelled and reversed as the voucher.
constexpr int kRcmDocCode = 27;
// TM_JVTRX of a refund against expense vouchers.
constexpr int kJvEpvRefund = 27;

// The voucher as its save takes it, read from the form once.
struct Epv_Doc {
    orv::doc::Trx_Id trxId;             // null for a new voucher; the stored id for a re-save
    int company = 0;
    QString year, trxType, suplNo = QStringLiteral("00");
    QDate period, docDate;
    bool autoNumber = true;
    orv::doc::Doc_No typedDocNo;        // a manual barrel's number as typed
    QString glCode, particulars;        // row 0
    QString partyType, partyCode, partyName, payTo;
    QString billNo;
    QDate billDate;                     // invalid: none
    std::optional<qint64> inwardNo;     // the inward bill the voucher books
    QString homeState, partyState, location, partyGstin;
    QString supplyType = QStringLiteral("G");  // G C E N
    std::vector<Line> lines;            // down to the first line without a GL code
    std::vector<orv::tax::Gst_Item> gstItems;
    // The refund (document code 20 with TM_JVTRX 27) has no GST items and
    // may book no inward bill; the general voucher writes no TM_JVTRX.
    int jvTrx = 0;
    bool withGst = true;
    bool inwardRequired = true;
    int docCode = kEpvDocCode;
    // The supply types a supplier allows; a reverse-charge invoice is taxed
    // on the firm whatever the supplier's registration.
    bool checkSupplierSupply = true;
};

// A new document's number inside the caller's transaction, taken last so
// that the barrel stays locked only until the commit: the barrel's next
// number, or the typed one claimed (DbError -2147221503 when it is used).
orv::doc::Doc_No Take_Doc_No(bool autoNumber, orv::doc::Doc_No typed, const QString& year, int company, const QString& trxType);
// The number a manual barrel's document claims, taken before the save
// writes anything: the typed one, refused (DbError 13) when none is typed;
// none for an automatic barrel.
orv::doc::Doc_No Manual_Doc_No(bool autoNumber, orv::doc::Doc_No typed);

// Debits less credits over the lines, in paise.
qint64 Epv_Net_Paise(const Epv_Doc& doc);

// The figures that refuse a voucher before anything is written (throws
// Voucher_Refusal): no line, a line without a sound amount or side, a net
// that is not a credit of the party.
void Check_Epv_Figures(const Epv_Doc& doc);

// Saves the voucher: a new one takes an id and a number, books its inward
// bill and inserts its rows; a re-save (doc.trxId set) re-reads row 0 under a
// lock, refuses a voucher that is no longer unposted, and updates what is
// stored (lines given again are updated, new ones inserted; companion rows
// added, updated, or deleted when their cell was emptied). The GST items are
// replaced whole. Throws Voucher_Refusal, Posting_Refusal or DbError, with
// everything rolled back.
Saved_Voucher Save_Epv(const Epv_Doc& doc);
// The same inside the caller's transaction on `c` (a form's save flow).
Saved_Voucher Write_Epv(orv::db::Connection& c, const Epv_Doc& doc);

// The GST items alone of a posted voucher (the GST frame's own Save), in one
// transaction: row 0 read again under a lock; a voucher that is not posted,
// or is reversed, is refused (Voucher_Refusal) and keeps its items. The
// items repeat the stored row 0's header and party.
void Save_Posted_Gst_Items(qint64 trxId, std::vector<orv::tax::Gst_Item> items, int docCode = kEpvDocCode);
void Write_Posted_Gst_Items(orv::db::Connection& c, qint64 trxId, std::vector<orv::tax::Gst_Item> items,
                            int docCode = kEpvDocCode);

// The supply types a supplier allows, read from its master row: refuses
// (Voucher_Refusal) a supplier marked for reverse charge, "G" or "C" for a
// supplier without GSTIN, and anything but "C" for a composition dealer.
// Other party types and suppliers without a master row pass.
void Check_Supplier_Supply(orv::db::Connection& c, const QString& partyType, const QString& partyCode,
                           const QString& supplyType);
QString Forced_Rcm_Message();

// Cancels an unposted voucher in one transaction: its status read again under
// a lock, its inward bill freed, its asset-staging and GST item rows deleted,
// then the posting routine's cancel. The routine's refusal is thrown as its
// DbError (rolled back, shown by the caller's guard); Voucher_Refusal when
// the voucher is no longer unposted.
void Cancel_Epv(qint64 trxId);

} // namespace orv::expenses
