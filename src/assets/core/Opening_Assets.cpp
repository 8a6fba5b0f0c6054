/*
 * Records and removes assets that were in service before 1 April 2001, keeping a register row and
 * its opening depreciation row in step. Save_Opening_Asset and Delete_Opening_Asset open a
 * transaction around the matching Write_ function, which a caller with a transaction of its own
 * can call directly. A write first validates the input, then either inserts both rows or locks the
 * stored asset and updates it. A failed check is thrown as Opening_Asset_Refused, so the commit
 * that follows is never reached.
 */
#include "assets/core/Opening_Assets.h"

#include "assets/core/Asset_Register.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"


namespace orv::assets {

namespace {

using orv::db::Recordset;
using orv::db::Row;

// Part of the key by which an update finds the depreciation row an insert wrote. With a different
// value the update would miss existing rows and add a second one.
const QString kOpeningYear = QStringLiteral("2001");

[[noreturn]] void Refuse(const QString& text) { throw Opening_Asset_Refused(text); }

QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Sets the columns that an insert and an update share. Id, code, company, retire flag and the
// "OPB" mark are left out, so an update cannot change them by way of this function.
void Fill(Row& r, const Opening_Asset& a) {
    r.Set({{"AH_YEAR", Asset_Year_Label(a.inService)}, {"AH_SHORT_DESC", a.shortDesc.trimmed()},
           {"AH_ASSET_CAT_ID", Code_Or_Null(a.categoryId)}, {"AH_ASSET_GRP", a.assetGroup},
           {"AH_TANGIBLE_FLG", a.tangible ? QStringLiteral("T") : QStringLiteral("I")},
           {"AH_QUANTITY", orv::money::DbAmount(a.quantityHundredths)}, {"AH_TAXBLOCK", a.taxBlock},
           {"AH_IN_SERVICE_DATE", Date_Or_Null(a.inService)}, {"AH_CHG_LOCATION", a.location},
           {"AH_SUPPLIER_NAME", a.supplier.trimmed()}, {"AH_DEPRE_RATE", orv::typed::Figure_Text(a.rate)},
           {"AH_BASIS_FLG", a.costBasis ? QStringLiteral("C") : QStringLiteral("R")},
           {"AH_ADDITION_ACC", a.additionAcc.trimmed()}, {"AH_DEPRE_ACC", a.depreAcc.trimmed()},
           {"AH_ACCDEPRE_ACC", a.accDepreAcc.trimmed()}, {"AH_CHG_TEAM", a.team},
           {"AH_TRXTYPE", a.trxType.trimmed()}, {"AH_DOCNO", a.docNo.trimmed()},
           {"AH_DOC_DATE", Date_Or_Null(a.docDate)}, {"AH_PARENT_CODE", Code_Or_Null(a.parentCode)}});
    // Written down value is cost less accumulated depreciation: 100000 and 40000 paise give 60000.
    // Check_Opening_Asset has run before this and keeps the result from going below zero.
    r.Set_Paise("AH_ASSET_COST", a.costPaise);
    r.Set_Paise("AH_DEPRE_COST", a.costPaise);
    r.Set_Paise("AH_WDV", a.costPaise - a.accumPaise);
    r.Set_Paise("AH_ACCUM_DEPRE", a.accumPaise);
}

// The asset as it stands, read under lock inside the caller's transaction.
void Require_Opening(orv::db::Connection& c, qint32 id, int* company, qint64* code) {
    Recordset rs(c);
    // The row lock holds the type and the retire flag as checked here until the caller's
    // transaction ends.
    rs.Open(QStringLiteral("SELECT AH_ASSET_TRXTYPE, AH_RETIRE_FLG, AH_COMPANY, AH_ASSET_CODE FROM ZB_FA_ASSETS_HEADER"
                           " WHERE AH_ID = ?") + c.ForUpdate(),
            {id});
    if (rs.RecordCount() == 0) Refuse(QStringLiteral("Asset %1 is no longer there").arg(id));
    if (rs["AH_ASSET_TRXTYPE"].Str() != QLatin1String("OPB"))
        Refuse(QStringLiteral("Asset %1 was not entered as an opening asset").arg(rs["AH_ASSET_CODE"].Lng()));
    if (rs["AH_RETIRE_FLG"].Str() == QLatin1String("Y")) Refuse(QStringLiteral("Asset %1 is retired").arg(rs["AH_ASSET_CODE"].Lng()));
    // Both outputs are optional: an update needs the stored company and code, a delete passes null
    // for both.
    if (company) *company = rs["AH_COMPANY"].Int();
    if (code) *code = rs["AH_ASSET_CODE"].Lng();
}

} // namespace

QDate Opening_Assets_Limit() { return QDate(2001, 4, 1); }

// Returns the first rule broken, so one message is shown even when several fields are wrong.
QString Check_Opening_Asset(const Opening_Asset& a) {
    if (a.quantityHundredths < 0) return QStringLiteral("Quantity cannot be negative");
    if (a.costPaise < 0) return QStringLiteral("Asset Cost cannot be negative");
    if (a.accumPaise < 0) return QStringLiteral("Accum. Deprn. cannot be negative");
    if (a.accumPaise > a.costPaise) return QStringLiteral("Accum. Deprn. cannot be more than the Asset Cost");
    // 31 March 2001 passes and 1 April 2001 is refused. A missing date passes too and is stored as
    // null.
    if (a.inService.isValid() && a.inService >= Opening_Assets_Limit())
        return QStringLiteral("Enter Date in previous Financial Year");
    return {};
}

void Save_Opening_Asset(orv::db::Connection& c, Opening_Asset& a, const QString& user) {
    orv::db::Transaction trx(c);
    Write_Opening_Asset(c, a, user);
    trx.Commit();
}

// An id of 0 chooses the insert, any other id the update. The validation is repeated here because
// this function can be called without Save_Opening_Asset.
void Write_Opening_Asset(orv::db::Connection& c, Opening_Asset& a, const QString& user) {
    const QString refusal = Check_Opening_Asset(a);
    if (!refusal.isEmpty()) Refuse(refusal);
    const QDateTime now = c.ServerNow();
    Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    Fill(r, a);
    qint32 id = a.id;
    if (id == 0) {
        id = Next_Asset_Id(c);
        // "OPB" and "N" are what Require_Opening looks for later; a row without them could be
        // neither updated nor deleted through these functions.
        r.Set({{"AH_ID", id}, {"AH_ASSET_CODE", a.code}, {"AH_COMPANY", a.company}, {"AH_SALVAGE_VALUE", 0},
               {"AH_RETIRE_FLG", QStringLiteral("N")}, {"AH_ENTERED_BY", user}, {"AH_ENTRY_DATE", now},
               {"AH_TRXID", 0}, {"AH_SRNO", 0}, {"AH_ASSET_TRXTYPE", QStringLiteral("OPB")},
               {"AH_OWNERSHIP_FLG", QStringLiteral("O")}});
        r.Insert(c);
        Row h(QStringLiteral("ZB_FA_DEPRE_HISTORY"));
        h.Set({{"DP_ID", id}, {"DP_ASSET_CODE", a.code}, {"DP_DEPRE_TYPE", QStringLiteral("D")},
               {"DP_YEAR", kOpeningYear}, {"DP_OP_DEPRE", 0}, {"DP_COMPANY", a.company}});
        // The whole accumulated depreciation goes in as the amount of the opening year, with the
        // year's own opening figure at 0.
        h.Set_Paise("DP_AMOUNT", a.accumPaise);
        h.Insert(c);
    } else {
        int company = 0;
        qint64 code = 0;
        // Locks and checks before anything is written, and fetches the stored company and code,
        // which win over whatever the caller put in `a`.
        Require_Opening(c, id, &company, &code);
        r.Set({{"AH_UPDATE_BY", user}, {"AH_UPDATE_DATE", now}});
        r.Update(c, QStringLiteral("AH_ID = ?"), {id}, QStringLiteral("Asset %1 is no longer there").arg(code));
        Row h(QStringLiteral("ZB_FA_DEPRE_HISTORY"));
        h.Set("DP_OP_DEPRE", 0).Set_Paise("DP_AMOUNT", a.accumPaise);
        // A count of 0 means the asset has no opening depreciation row yet. The same Row already
        // holds the two amounts, so just the key columns are added before it is inserted.
        if (h.Update_Any(c, QStringLiteral("DP_ID = ? AND DP_YEAR = ? AND DP_DEPRE_TYPE = 'D'"), {id, kOpeningYear}) == 0) {
            h.Set({{"DP_ID", id}, {"DP_ASSET_CODE", code}, {"DP_DEPRE_TYPE", QStringLiteral("D")},
                   {"DP_YEAR", kOpeningYear}, {"DP_COMPANY", company}});
            h.Insert(c);
        }
        a.company = company;
        a.code = code;
    }
    // Set after both rows are written, so a refusal or a failed insert leaves a new asset's id at
    // 0.
    a.id = id;
}

// Takes no lock, so it can be asked ahead of a delete; Write_Opening_Delete asks again once it
// holds the row. The first obstacle found is the one returned.
QString Opening_Delete_Refusal(orv::db::Connection& c, qint32 id) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_ASSET_TRXTYPE, AH_RETIRE_FLG, AH_COMPANY, AH_ASSET_CODE FROM ZB_FA_ASSETS_HEADER"
                           " WHERE AH_ID = ?"),
            {id});
    if (rs.RecordCount() == 0) return QStringLiteral("Asset %1 is no longer there").arg(id);
    const qint64 code = rs["AH_ASSET_CODE"].Lng();
    if (rs["AH_ASSET_TRXTYPE"].Str() != QLatin1String("OPB")) return QStringLiteral("Asset %1 was not entered as an opening asset").arg(code);
    if (rs["AH_RETIRE_FLG"].Str() == QLatin1String("Y") || Has_Rows(c, QStringLiteral("ZB_FA_RETIREMENT"), QStringLiteral("FT_ID"), id))
        return QStringLiteral("Asset %1 is retired and cannot be deleted").arg(code);
    if (Has_Rows(c, QStringLiteral("ZB_FA_DEPRE"), QStringLiteral("DP_ID"), id))
        return QStringLiteral("Asset %1 has depreciation and cannot be deleted").arg(code);
    if (Has_Rows(c, QStringLiteral("ZB_FA_ASSETS_LOCATIONS"), QStringLiteral("AL_ASSET_ID"), id))
        return QStringLiteral("Asset %1 has locations and cannot be deleted").arg(code);
    Recordset ch(c);
    // Children point to their parent by asset code, not by id, so the search is limited to the
    // same company. The asset's own row is excluded in case it names itself.
    ch.Open(QStringLiteral("SELECT 1 FROM ZB_FA_ASSETS_HEADER WHERE AH_PARENT_CODE = ? AND AH_COMPANY = ? AND AH_ID <> ?"),
            {code, rs["AH_COMPANY"].Int(), id});
    if (ch.RecordCount() > 0) return QStringLiteral("Asset %1 is the parent of other assets and cannot be deleted").arg(code);
    return {};
}

void Delete_Opening_Asset(orv::db::Connection& c, qint32 id) {
    orv::db::Transaction trx(c);
    Write_Opening_Delete(c, id);
    trx.Commit();
}

void Write_Opening_Delete(orv::db::Connection& c, qint32 id) {
    // The lock comes before the reference checks, so the asset's own row cannot change between the
    // answer and the delete.
    Require_Opening(c, id, nullptr, nullptr);
    const QString refusal = Opening_Delete_Refusal(c, id);
    if (!refusal.isEmpty()) Refuse(refusal);
    c.Execute(QStringLiteral("DELETE FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?"), {id});
    c.Execute(QStringLiteral("DELETE FROM ZB_FA_DEPRE_HISTORY WHERE DP_ID = ?"), {id});
}

} // namespace orv::assets
