/*
 * Writes an expense voucher to the database, new or again, replaces the GST items of a posted one,
 * and cancels one. A voucher is a set of ZB_FIN_TRXMAIN rows under one transaction id: row 0 is
 * the party, higher numbers are the lines, and a line may have tax, vehicle and asset rows beside
 * it. Save_Epv, Save_Posted_Gst_Items and Cancel_Epv open the transaction and commit as their last
 * step, while the functions they call work on that connection and leave the commit to them.
 * Refusals are thrown, so a refused save never reaches its commit.
 */
#include "expenses/core/Epv_Save.h"
#include "platform/db/Typed_Kind.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"
#include "tax/core/Gst_Voucher.h"

#include <QDateTime>
#include <set>

namespace orv::expenses {

using orv::db::DbError;
using orv::db::Row;

namespace {

const QString kTrxMain = QStringLiteral("ZB_FIN_TRXMAIN");

using orv::vouchers::Or_Null;
using orv::vouchers::Refuse_Junk;

// An invalid date becomes a null that still has the type QDate, not an untyped QVariant.
QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QDate()); }

// The voucher values every row repeats. For a re-save they come from the
// stored row 0, so that a line added later matches the lines before it.
struct Header {
    int company = 0;
    QString year, trxType, suplNo;
    QDate period;
    QDateTime docDate;
    orv::doc::Doc_No docNo;   // none until the save draws it
    QVariant inwardNo;
    // Null until the number is drawn: the rows of a new voucher first go in without a TM_DOCNO,
    // and Write_Epv fills it in all of them at the end.
    QVariant Doc_No_Value() const { return docNo.IsNull() ? QVariant() : QVariant(docNo); }
    QString homeState, partyState, location, partyGstin, supplyType;
};

// The header of a new voucher, taken from the form's values. docNo stays null here, and the
// document date becomes midnight of its day because the header keeps a date with a time.
Header From_Doc(const Epv_Doc& d) {
    Header h;
    h.company = d.company;
    h.year = d.year;
    h.trxType = d.trxType;
    h.suplNo = d.suplNo;
    h.period = d.period;
    h.docDate = QDateTime(d.docDate, QTime(0, 0));
    h.inwardNo = d.inwardNo ? QVariant(*d.inwardNo) : QVariant();
    h.homeState = d.homeState;
    h.partyState = d.partyState;
    h.location = d.location;
    h.partyGstin = d.partyGstin;
    h.supplyType = d.supplyType;
    return h;
}

// Row 0 of a stored voucher, read under a lock; refuses a voucher that is
// gone, posted, cancelled or reversed.
Header Lock_Stored(orv::db::Connection& c, orv::doc::Trx_Id trxId) {
    orv::db::Recordset rs(c);
    // Call this inside a transaction: the lock has to last until the caller has written, or the
    // flag and status tested below could change in between.
    rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG, TM_STATUS, TM_SRC_COMPANY, TM_YEAR, TM_TRXTYPE, TM_SUPL_NO, "
                           "TM_PERIOD, TM_DOCDATE, TM_DOCNO, TM_INWARD_NO, TM_HOME_STATE, TM_PARTY_STATE, "
                           "TM_HOME_LOCATION, TM_PARTY_GSTIN, TM_GST_SUPPLY_TYPE FROM ZB_FIN_TRXMAIN "
                           "WHERE TM_TRXID = ? AND TM_SRNO = 0") + c.ForUpdate(),
            {trxId});
    if (rs.RecordCount() == 0)
        throw Voucher_Refusal(QStringLiteral("Record not found"), orv::ui::vbInformation);
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    // Only flag "N" with an empty status may be changed. Status "R" is reported as Reversed
    // whatever the flag says; in the other cases the message takes its word from the flag.
    if (flag != QLatin1String("N") || !rs["TM_STATUS"].Str().isEmpty())
        throw Voucher_Refusal(QStringLiteral("The voucher is %1: it can not be changed.")
                                  .arg(rs["TM_STATUS"].Str() == QLatin1String("R") ? QStringLiteral("Reversed")
                                                                                   : Doc_Status_Text(flag)),
                              orv::ui::vbInformation);
    Header h;
    h.company = rs["TM_SRC_COMPANY"].Int();
    h.year = rs["TM_YEAR"].Str();
    h.trxType = rs["TM_TRXTYPE"].Str();
    h.suplNo = rs["TM_SUPL_NO"].Str();
    h.period = rs["TM_PERIOD"].Date();
    h.docDate = rs["TM_DOCDATE"].Value.toDateTime();
    h.docNo = rs["TM_DOCNO"].DocNo();
    h.inwardNo = rs["TM_INWARD_NO"].Value;
    h.homeState = rs["TM_HOME_STATE"].Str();
    h.partyState = rs["TM_PARTY_STATE"].Str();
    h.location = rs["TM_HOME_LOCATION"].Str();
    h.partyGstin = rs["TM_PARTY_GSTIN"].Str();
    h.supplyType = rs["TM_GST_SUPPLY_TYPE"].Str();
    return h;
}

// The columns of a ZB_FIN_TRXMAIN row that every row of the voucher shares.
void Set_Common(Row& r, const Header& h, const Epv_Doc& d) {
    // Two sources meet here. Values from h are the stored ones on a re-save and so stay as they
    // were, while party, bill and pay-to come from d and follow what the form now holds.
    r.Set({{"TM_YEAR", h.year}, {"TM_SRC_COMPANY", h.company}, {"TM_TRXTYPE", h.trxType}, {"TM_DOCNO", h.Doc_No_Value()},
           {"TM_PERIOD", h.period}, {"TM_SUPL_NO", h.suplNo}, {"TM_DOCDATE", h.docDate},
           {"TM_CHARGE_COMPANY", h.company}, {"TM_PARTYTYPE", d.partyType}, {"TM_PARTYCODE", d.partyCode},
           {"TM_BILLNO", d.billNo.trimmed()}, {"TM_BILLDATE", Date_Or_Null(d.billDate)}, {"TM_PAYTO", d.payTo.trimmed()},
           {"TM_INWARD_NO", h.inwardNo}, {"TM_HOME_STATE", h.homeState}, {"TM_PARTY_STATE", h.partyState},
           {"TM_BILLTO_STATE", h.partyState}, {"TM_HOME_LOCATION", h.location}, {"TM_SUPPLY_ADDRESS", QVariant()},
           {"TM_PARTY_GSTIN", h.partyGstin}, {"TM_GST_SUPPLY_TYPE", h.supplyType}});
    // Without a journal code the column is left out of the row altogether, so an update does not
    // touch the stored value.
    if (d.jvTrx > 0) r.Set(QStringLiteral("TM_JVTRX"), d.jvTrx);
}

// Inserts the row, or, when the voucher already holds it, updates every
// column the insert writes but the entry stamps.
void Write(orv::db::Connection& c, Row r, bool stored, const QString& where, const QVariantList& key,
           const QStringList& insertOnly, const QDateTime& now) {
    // The row is passed by value, so the columns dropped and the stamps added below do not reach
    // the caller's copy.
    if (!stored) {
        r.Insert(c);
        return;
    }
    // The where clause already fixes the key columns, and dropping the entry stamps keeps who
    // first entered the row and when.
    for (const QString& col : insertOnly) r.Drop(col);
    r.Set(QStringLiteral("TM_UPDATED_BY"), g_UserShortName.trimmed()).Set(QStringLiteral("TM_UPDATED_DATE"), now);
    r.Update(c, where, key);
}

// A companion row of a line: inserted or updated while its cell is filled,
// deleted once the cell is emptied.
void Write_Companion(orv::db::Connection& c, const Row& r, bool wanted, const QString& where,
                     const QVariantList& key, const QStringList& keepFirst) {
    // The delete also runs when the line never had such a row; it then simply finds nothing.
    if (!wanted) {
        c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(r.Table(), where), key);
        return;
    }
    // Only the copy loses the keepFirst columns. If the update hits no row, as when a tax type is
    // first filled in on a re-save, the complete row r is inserted, keys and first-time columns
    // included.
    Row update = r;
    for (const QString& col : keepFirst) update.Drop(col);
    if (update.Update_Any(c, where, key) == 0) r.Insert(c);
}

// Writes the line's main row and then its tax, vehicle and asset rows, all under the same
// transaction id and line number. The stored flag chooses between insert and update for the main
// row only; the companion rows settle that for themselves in Write_Companion.
void Write_Line(orv::db::Connection& c, const Epv_Doc& d, const Header& h, orv::doc::Trx_Id trxId, const Line& l, bool stored,
                const QDateTime& now) {
    const int srNo = l.srNo;
    const QVariant amount = orv::money::DbAmount(l.amount);
    const QString side = orv::entry::Side_Letter(l.side);
    // A line that settles a bill links to it; any other to itself.
    const bool linked = !l.linkDocNo.isEmpty();
    const QVariantList key{trxId, srNo};

    Refuse_Junk(l, {lc::FromPeriod, lc::ToPeriod, lc::RefDt1, lc::RefDt2, lc::RefDt3});
    Row r(kTrxMain);
    r.Set({{"TM_TRXID", trxId}, {"TM_SRNO", srNo}});
    orv::entry::Fill_Row(l, r);
    Set_Common(r, h, d);
    r.Set({{"TM_LINK_TRXID", !linked ? QVariant(trxId) : !l.linkTrxId.IsNull() ? QVariant(l.linkTrxId) : QVariant()},
           {"TM_LINK_SRNO", !linked ? QVariant(srNo) : !l.linkTrxId.IsNull() ? QVariant(l.linkSrNo) : QVariant()},
           {"TM_DEAL_TRXID", !l.dealType.isEmpty() && !l.dealNo.isEmpty() ? Or_Null(l.dealId) : QVariant()},
           {"TM_ENTERED_BY", g_UserShortName.trimmed()}, {"TM_ENTRYDATE", now}});
    Write(c, r, stored, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), key,
          {QStringLiteral("TM_TRXID"), QStringLiteral("TM_SRNO"), QStringLiteral("TM_ENTERED_BY"),
           QStringLiteral("TM_ENTRYDATE")},
          now);

    // The line is itself the tax: its amount and side go in as the tax amount and tax side, while
    // the taxable amount is always marked as a debit. Emptying the tax type on a re-save deletes
    // this row.
    Write_Companion(c,
                    Row(QStringLiteral("ZB_FIN_TRXTAX"))
                        .Set({{"TX_TRXID", trxId}, {"TX_SRNO", srNo}, {"TX_TAXTYPE", l.taxType},
                              {"TX_TAXCODE", l.tax.code}, {"TX_TAXABLE_AMT", orv::money::DbAmount(l.tax.taxable)},
                              {"TX_TAXABLE_DRCR_FLG", QStringLiteral("D")}, {"TX_PERCENTAGE", orv::typed::Figure_Text(l.tax.percent)},
                              {"TX_TAX_AMOUNT", amount}, {"TX_TAX_DRCR_FLG", side}}),
                    !l.taxType.isEmpty(), QStringLiteral("TX_TRXID = ? AND TX_SRNO = ?"), key,
                    {QStringLiteral("TX_TRXID"), QStringLiteral("TX_SRNO"), QStringLiteral("TX_TAXABLE_DRCR_FLG")});

    // Vehicle_Row is called only when there is an asset code. Otherwise a bare row is passed,
    // which serves just to name the table for the delete.
    const bool vehicle = !l.vehicle.assetCode.isEmpty();
    Write_Companion(c, vehicle ? orv::vouchers::Vehicle_Row(trxId, srNo, l) : Row(QStringLiteral("ZB_FIN_VM_DETAILS")),
                    vehicle, QStringLiteral("VM_TM_TRXID = ? AND VM_TM_SRNO = ?"), key,
                    {QStringLiteral("VM_TM_TRXID"), QStringLiteral("VM_TM_SRNO")});

    const auto& a = l.asset;
    // The description decides whether the line stages an asset; clearing it on a re-save removes
    // the staged row.
    const bool asset = !a.description.isEmpty();
    Row ah(QStringLiteral("ZB_FA_ASSETS_HEADER_TEMP"));
    if (asset) {
        // The line-details dialog always fills the in-service date of an
        // asset line; one without it is refused rather than staged undated.
        Refuse_Junk(l, {lc::InServiceDt});
        if (!a.inService.isValid()) throw DbError(13, QStringLiteral("Type mismatch: the asset has no in-service date"));
        Refuse_Junk(l, {lc::WarrantyFrom, lc::WarrantyTo});
        // A line of 50,000.00 is staged with 50,000.00 as both AH_ASSET_COST and AH_WDV, and with
        // 0 in AH_ACCUM_DEPRE. Company and year come from the header, so on a re-save they are the
        // stored voucher's.
        ah.Set({{"AH_ASSET_GRP", a.group}, {"AH_ASSET_CAT_ID", Or_Null(a.category)}, {"AH_SHORT_DESC", a.description},
                {"AH_TANGIBLE_FLG", a.tangible}, {"AH_QUANTITY", Or_Null(a.quantity)}, {"AH_TAXBLOCK", a.taxGroup},
                {"AH_IN_SERVICE_DATE", a.inService}, {"AH_COMPANY", h.company}, {"AH_YEAR", h.year},
                {"AH_SUPPLIER_NAME", d.partyName.trimmed()}, {"AH_DEPRE_RATE", Or_Null(a.depRate)},
                {"AH_ASSET_COST", amount}, {"AH_BASIS_FLG", a.basis}, {"AH_ADDITION_ACC", l.glCode},
                {"AH_DEPRE_ACC", a.depCode}, {"AH_ACCDEPRE_ACC", a.accDepCode}, {"AH_WDV", amount},
                {"AH_ACCUM_DEPRE", 0}, {"AH_CHG_LOCATION", l.location}, {"AH_CHG_TEAM", l.team}, {"AH_TRXID", trxId},
                {"AH_SRNO", srNo}, {"AH_ENTERED_BY", g_UserShortName}, {"AH_ENTRY_DATE", now},
                {"AH_PARENT_LEASEID", Or_Null(a.parentLease)}, {"AH_EMPLOYEE", l.employee},
                {"AH_OWNERSHIP_FLG", QStringLiteral("O")}, {"AH_LA_ID", l.refNos[0]}, {"AH_SUBLOC1", a.subLoc1},
                {"AH_SUBLOC2", a.subLoc2}, {"AH_WARRANTY_YN", a.warranty}, {"AH_WARRANTY_SRNO", a.warrantySrNo},
                {"AH_WARRANTY_SUPL", a.warrantySupplier}, {"AH_WARRANTY_FROMDATE", a.warrantyFrom},
                {"AH_WARRANTY_TODATE", a.warrantyTo}});
        // Names and componentTexts are paired by index, so a change to the order of one must be
        // made in the other.
        static const char* const comp[] = {"AH_COMP_CONFIG", "AH_COMP_CPU", "AH_COMP_MOTHERBOARD", "AH_COMP_HDD",
                                           "AH_COMP_RAM", "AH_COMP_SMPS", "AH_COMP_MONITOR", "AH_COMP_SRNO"};
        for (size_t i = 0; i < 8; ++i) ah.Set(QString::fromLatin1(comp[i]), a.componentTexts[i]);
        // The same pairing holds for the dates, and the grid has a part in it too: date i is
        // checked in column CompConfig + 8 + i, that is CompConfig + 8 to CompConfig + 11.
        static const char* const compDates[] = {"AH_COMP_INSTALLDT", "AH_COMP_PODT", "AH_COMP_WARRENTYDT",
                                                "AH_COMP_AMCSTARTDT"};
        for (size_t i = 0; i < 4; ++i) {
            Refuse_Junk(l, {lc::CompConfig + 8 + static_cast<int>(i)});
            ah.Set(QString::fromLatin1(compDates[i]), a.componentDates[i]);
        }
        ah.Set({{"AH_COMP_ASSETTYPE", a.componentAssetType}, {"AH_COMP_DYTELID", a.componentId}});
    } else {
        // This row is never written, since Write_Companion takes only the table name from it when
        // no asset is wanted.
        ah.Set({{"AH_TRXID", trxId}, {"AH_SRNO", srNo}});
    }
    // Besides the keys, these columns are written when the asset row is first inserted and left
    // alone by later updates: company, year, entry stamps and all the component columns.
    QStringList keepFirst{QStringLiteral("AH_TRXID"), QStringLiteral("AH_SRNO"), QStringLiteral("AH_COMPANY"),
                          QStringLiteral("AH_YEAR"), QStringLiteral("AH_ENTERED_BY"), QStringLiteral("AH_ENTRY_DATE")};
    for (const char* col : {"AH_COMP_CONFIG", "AH_COMP_CPU", "AH_COMP_MOTHERBOARD", "AH_COMP_HDD", "AH_COMP_RAM",
                            "AH_COMP_SMPS", "AH_COMP_MONITOR", "AH_COMP_SRNO", "AH_COMP_INSTALLDT", "AH_COMP_PODT",
                            "AH_COMP_WARRENTYDT", "AH_COMP_AMCSTARTDT", "AH_COMP_ASSETTYPE", "AH_COMP_DYTELID"})
        keepFirst << QString::fromLatin1(col);
    Write_Companion(c, ah, asset, QStringLiteral("AH_TRXID = ? AND AH_SRNO = ?"), key, keepFirst);
}

// The voucher's GST items, each repeating the voucher's header and party.
void Replace_Items(orv::db::Connection& c, orv::doc::Trx_Id trxId, int docCode, const Header& h, const QString& partyType,
                   const QString& partyCode, const QString& billNo, const QDate& billDate,
                   std::vector<orv::tax::Gst_Item> items) {
    // The header repeated on the items comes from h, so docNo must be set in h before this is
    // called if the items are to carry the document number.
    orv::tax::Gst_Doc_Header gh;
    gh.company = h.company;
    gh.year = h.year;
    gh.trxType = h.trxType;
    gh.docNo = h.Doc_No_Value();
    gh.docDate = h.docDate.date();
    gh.docCode = docCode;
    int next = 0;
    // An item with a number keeps it, and one without takes the next above the highest so far: 0,
    // 5, 0 become 1, 5, 6. The vector is the function's own copy, so the caller's items keep their
    // old values.
    for (auto& it : items) {
        it.srNo = it.srNo > 0 ? it.srNo : ++next;
        next = std::max(next, it.srNo);
        // Only a blank supply type is filled from the header; the party, bill and state fields
        // below are overwritten whatever the item held.
        if (it.gstSupplyType.isEmpty()) it.gstSupplyType = h.supplyType;
        it.partyType = partyType;
        it.partyCode = partyCode;
        it.partyGstin = h.partyGstin;
        it.billNo = billNo;
        it.billDate = billDate;
        it.homeState = h.homeState;
        it.partyState = h.partyState;
    }
    orv::tax::Replace_Gst_Items(c, trxId.value(), gh, items);
}

// A new document's type must be one of its company's types of its document
// code: a company changed after the type was picked is refused.
void Check_Trx_Type(orv::db::Connection& c, const Epv_Doc& d) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_TYPE = ? AND TRX_DOCCODE = ?"),
            {d.company, d.trxType, QString::number(d.docCode)});
    if (rs.RecordCount() == 0)
        throw Voucher_Refusal(QStringLiteral("The transaction type does not belong to the company"), orv::ui::vbInformation);
}

} // namespace

// With automatic numbering there is nothing to take yet and the result is null. Write_Epv calls
// this before its first write, so a number that was not typed stops the save at once.
orv::doc::Doc_No Manual_Doc_No(bool autoNumber, orv::doc::Doc_No typed) {
    if (autoNumber) return {};
    if (typed.IsNull()) throw DbError(13, QStringLiteral("Type mismatch: no document number is typed"));
    return typed;
}

// Numbers are drawn or claimed per year, company and transaction type. A typed number should have
// passed Manual_Doc_No first; if the claim fails the number is already in use, and the throw keeps
// the rows written so far from being committed.
orv::doc::Doc_No Take_Doc_No(bool autoNumber, orv::doc::Doc_No typed, const QString& year, int company, const QString& trxType) {
    const orv::doc::Company_Id companyId(company);
    if (autoNumber) return Get_Next_Doc_No(year, companyId, trxType);
    if (!Claim_Typed_Doc_No(typed, year, companyId, trxType))
        throw DbError(-2147221503, QStringLiteral("The Given Voucher No. already used, Enter other"));
    return typed;
}

// Debits count as plus and credits as minus: a line of 1,000.00 debit and one of 100.00 credit
// give 90000 paise, which row 0 then credits to the party as 900.00.
qint64 Epv_Net_Paise(const Epv_Doc& doc) { return orv::vouchers::Lines_Signed_Paise(doc.lines); }

// Looks only at the document and runs no query, so it can come before any lock or write. Each line
// must pass on its own before line numbers and net are looked at.
void Check_Epv_Figures(const Epv_Doc& doc) {
    using namespace orv::ui;
    if (doc.lines.empty()) throw Voucher_Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    for (const auto& line : doc.lines) {
        const QString refusal = orv::vouchers::Check_Line(line);
        if (!refusal.isEmpty()) throw Voucher_Refusal(refusal, vbInformation);
    }
    // The line number is half of the row's key, and 0 belongs to the party row. With 1, 2, 2 the
    // second 2 is not inserted into the set and the save stops; 0 and negative numbers are refused
    // with the same message.
    std::set<int> numbers;
    for (const auto& line : doc.lines)
        if (!numbers.insert(line.srNo).second || line.srNo <= 0)
            throw DbError(-1, QStringLiteral("Line number %1 is not unique").arg(line.srNo));
    // The party is credited with the net: the lines must debit more than they credit.
    if (Epv_Net_Paise(doc) <= 0)
        throw Voucher_Refusal(QStringLiteral("Net Amount can not be debit"), vbInformation, QStringLiteral("Warning"));
}

QString Forced_Rcm_Message() {
    return QStringLiteral("The selected supplier is marked to create RCM Invoice, Bill cannot be booked thro' this option");
}

void Check_Supplier_Supply(orv::db::Connection& c, const QString& partyType, const QString& partyCode,
                           const QString& supplyType) {
    // Other party types are not looked up in the supplier table, and a supplier code that is not
    // found there passes as well.
    if (partyType != QLatin1String("S")) return;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SM_GSTIN, SM_COMPOSITION_DEALER_YN, SM_FORCE_RCM_YN FROM ZB_SUPLMST "
                           "WHERE SM_SUPPLIER_CODE = ?"),
            {partyCode});
    if (rs.RecordCount() == 0) return;
    using orv::ui::vbInformation;
    if (rs["SM_FORCE_RCM_YN"].Str() == QLatin1String("Y")) throw Voucher_Refusal(Forced_Rcm_Message(), vbInformation);
    // The GSTIN is tested before the composition mark, so a supplier without one is refused supply
    // type "C" even if marked as a composition dealer. With a GSTIN and the mark, "C" is the only
    // type accepted; with a GSTIN and no mark this check accepts whatever type is given.
    if (rs["SM_GSTIN"].Str().trimmed().isEmpty()) {
        if (supplyType == QLatin1String("G") || supplyType == QLatin1String("C"))
            throw Voucher_Refusal(QStringLiteral("The supplier has no GSTIN: the supply type can only be Exempted or Non-GST"),
                                  vbInformation);
    } else if (rs["SM_COMPOSITION_DEALER_YN"].Str() == QLatin1String("Y") && supplyType != QLatin1String("C")) {
        throw Voucher_Refusal(QStringLiteral("The supplier is a composition dealer: the supply type must be Composition"),
                              vbInformation);
    }
}

// Writes the whole voucher and returns its id and document number. The caller must hold a
// transaction, because the rows, the number, the inward bill and the GST items have to stand or
// fall together. A null trxId means a new voucher; otherwise the header is read back from the
// stored row 0.
Saved_Voucher Write_Epv(orv::db::Connection& c, const Epv_Doc& d) {
    Check_Epv_Figures(d);
    const bool isNew = d.trxId.IsNull();
    if (isNew && !d.inwardNo && d.inwardRequired) throw Voucher_Refusal(QStringLiteral("Select inward"), orv::ui::vbInformation);
    const orv::doc::Doc_No typed = isNew ? Manual_Doc_No(d.autoNumber, d.typedDocNo) : orv::doc::Doc_No();

    // One server time is used for all the stamps of this save, so the rows written together carry
    // the same moment.
    const QDateTime now = c.ServerNow();
    Saved_Voucher saved;
    Header h;
    std::set<int> storedLines;
    // Supplier and transaction type are checked only for a new voucher, and before its id is
    // drawn. A re-save keeps the stored transaction type and supply type in its header.
    if (isNew) {
        if (d.withGst && d.checkSupplierSupply) Check_Supplier_Supply(c, d.partyType, d.partyCode, d.supplyType);
        Check_Trx_Type(c, d);
        saved.trxId = Get_Next_Trx_Id();
        h = From_Doc(d);
    } else {
        saved.trxId = d.trxId;
        h = Lock_Stored(c, d.trxId);
        saved.docNo = h.docNo;
        orv::db::Recordset rs(c);
        // The line numbers already stored decide between update and insert. With 1 and 2 stored
        // and 1, 2, 3 in the document, the first two are updated and 3 is inserted.
        rs.Open(QStringLiteral("SELECT TM_SRNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO > 0"), {d.trxId});
        for (; !rs.Eof(); rs.MoveNext()) storedLines.insert(rs["TM_SRNO"].Int());
    }

    // Row 0: the party line, credited with the net of the lines written.
    const QVariant net = orv::money::DbAmount(Epv_Net_Paise(d));
    {
        Row r(kTrxMain);
        r.Set({{"TM_TRXID", saved.trxId}, {"TM_SRNO", 0}});
        Set_Common(r, h, d);
        // The side can be a fixed "C" because Check_Epv_Figures has already refused a net of zero
        // or less. The row links to itself, with line number 0.
        r.Set({{"TM_GLCODE", d.glCode}, {"TM_PARTICULARS", d.particulars.trimmed()}, {"TM_AMOUNT_ENTERED", net},
               {"TM_AMOUNT_CONVERTED", net}, {"TM_DRCR_FLG", QStringLiteral("C")}, {"TM_LINK_TRXID", saved.trxId},
               {"TM_LINK_SRNO", 0}, {"TM_ENTERED_BY", g_UserShortName.trimmed()}, {"TM_ENTRYDATE", now}});
        // A new row starts with its update stamps equal to its entry stamps; on a re-save Write
        // sets them.
        if (isNew) r.Set({{"TM_UPDATED_BY", g_UserShortName.trimmed()}, {"TM_UPDATED_DATE", now}});
        // A re-save keeps what the voucher was first stored with: its
        // particulars, dates, states and inward bill.
        Write(c, r, !isNew, QStringLiteral("TM_TRXID = ? AND TM_SRNO = 0"), {saved.trxId},
              {QStringLiteral("TM_TRXID"), QStringLiteral("TM_SRNO"), QStringLiteral("TM_ENTERED_BY"),
               QStringLiteral("TM_ENTRYDATE"), QStringLiteral("TM_PARTICULARS")},
              now);
    }

    for (const Line& l : d.lines)
        Write_Line(c, d, h, saved.trxId, l, storedLines.count(l.srNo) > 0, now);

    // The number is taken after all the rows are in, so a line that is refused stops the save
    // before a number is drawn. The update goes by transaction id alone and so reaches row 0 and
    // every line.
    if (isNew) {
        saved.docNo = Take_Doc_No(d.autoNumber, typed, h.year, h.company, h.trxType);
        // The inward bill's reference text and the GST items below both read the number from h.
        h.docNo = saved.docNo;
        Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set(QStringLiteral("TM_DOCNO"), saved.docNo)
            .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {saved.trxId});
        // Booked for a new voucher only; a re-save keeps the inward number found in its stored
        // row. The bill is given the transaction type, a slash and the document number as its
        // reference.
        if (d.inwardNo)
            Book_Inward_Bill(c, *d.inwardNo, saved.trxId.value(), h.company, d.partyType, d.partyCode,
                         h.trxType + QLatin1Char('/') + orv::doc::Doc_No_Text(h.docNo), d.docDate);
    }

    // Comes last because the items repeat the document number. When withGst is off, the items
    // already stored are left untouched.
    if (d.withGst)
        Replace_Items(c, saved.trxId, d.docCode, h, d.partyType, d.partyCode, d.billNo.trimmed(), d.billDate, d.gstItems);

    return saved;
}

Saved_Voucher Save_Epv(const Epv_Doc& d) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const Saved_Voucher saved = Write_Epv(c, d);
    // The id and number reach the caller only after the commit has succeeded.
    trx.Commit();
    return saved;
}

// Replaces the GST items of a posted voucher and leaves its ZB_FIN_TRXMAIN rows as they are.
// Header, party and bill are read from the stored row 0 under a lock, so the items agree with what
// was posted. It commits nothing, so the caller supplies the transaction.
void Write_Posted_Gst_Items(orv::db::Connection& c, qint64 trxId, std::vector<orv::tax::Gst_Item> items, int docCode) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG, TM_STATUS, TM_SRC_COMPANY, TM_YEAR, TM_TRXTYPE, TM_DOCNO, "
                           "TM_DOCDATE, TM_PARTYTYPE, TM_PARTYCODE, TM_PARTY_GSTIN, TM_BILLNO, TM_BILLDATE, "
                           "TM_HOME_STATE, TM_PARTY_STATE, TM_GST_SUPPLY_TYPE FROM ZB_FIN_TRXMAIN "
                           "WHERE TM_TRXID = ? AND TM_SRNO = 0") + c.ForUpdate(),
            {trxId});
    // The reverse of Lock_Stored, which accepts only flag "N": here the flag must be "Y". The
    // record count is tested first because without a row there is no flag to read.
    if (rs.RecordCount() == 0 || rs["TM_FINALISED_FLG"].Str() != QLatin1String("Y") ||
        rs["TM_STATUS"].Str() == QLatin1String("R"))
        throw Voucher_Refusal(QStringLiteral("GST details can be saved only for a posted voucher that is not reversed"),
                              orv::ui::vbInformation);
    if (orv::tax::Voucher_Run_Closed(c, trxId, true))
        throw Voucher_Refusal(QStringLiteral("Month is closed for entry, GST details cannot be updated."),
                              orv::ui::vbExclamation, QStringLiteral("Warning"));
    // Only the fields that Replace_Items reads are filled. Period, supplier number, inward number
    // and location stay empty, so this header is not fit for Set_Common.
    Header h;
    h.company = rs["TM_SRC_COMPANY"].Int();
    h.year = rs["TM_YEAR"].Str();
    h.trxType = rs["TM_TRXTYPE"].Str();
    h.docNo = rs["TM_DOCNO"].DocNo();
    h.docDate = rs["TM_DOCDATE"].Value.toDateTime();
    h.partyGstin = rs["TM_PARTY_GSTIN"].Str();
    h.homeState = rs["TM_HOME_STATE"].Str();
    h.partyState = rs["TM_PARTY_STATE"].Str();
    h.supplyType = rs["TM_GST_SUPPLY_TYPE"].Str();
    Replace_Items(c, orv::doc::Trx_Id(trxId), docCode, h, rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str(), rs["TM_BILLNO"].Str(),
                  rs["TM_BILLDATE"].Date(), std::move(items));
}

void Save_Posted_Gst_Items(qint64 trxId, std::vector<orv::tax::Gst_Item> items, int docCode) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    Write_Posted_Gst_Items(c, trxId, std::move(items), docCode);
    trx.Commit();
}

void Cancel_Epv(qint64 trxId) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    // Called for its lock and its refusals; the header it returns is not needed. A voucher that is
    // posted, cancelled or reversed stops here, before its inward bill is freed or its staged
    // assets and GST items are deleted.
    Lock_Stored(c, orv::doc::Trx_Id(trxId));
    Release_Inward_Bill(c, trxId);
    c.Execute(QStringLiteral("DELETE FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ?"), {trxId});
    orv::tax::Delete_Gst_Items(c, trxId);
    // A refusal leaves as the DbError and is shown once this has rolled back.
    Cancel_Doc_In_Save(orv::doc::Trx_Id(trxId));
    trx.Commit();
}

} // namespace orv::expenses
