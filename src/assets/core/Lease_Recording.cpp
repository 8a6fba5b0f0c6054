/*
 * Turns a stored lease into a two-line journal and a staged asset row, both valued at the
 * principal summed from the lease's schedule. Write_Lease_In_Books makes its checks first, then
 * draws a document number, writes the rows, marks the lease with the journal's id and posts. The
 * id comes from Lease_Journal_Trx_Id, which must be called beforehand. Record_Lease_In_Books joins
 * the steps in a transaction of its own. A refusal is thrown, so the commit is not reached.
 */
#include "assets/core/Lease_Recording.h"
#include "app/Doc_Numbering.h"

#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"

namespace orv::assets {

using orv::db::Recordset;
using orv::db::Row;

namespace {
// Goes both into g_JvTrx before the id is drawn and into TM_JVTRX of the two lines, so the two
// uses must stay the same.
constexpr int kJvLeaseCapitalise = 15;
}

Lease_Recorded Write_Lease_In_Books(orv::db::Connection& c, const Lease_Recording& r, orv::doc::Trx_Id trxId) {
    Lease_Recorded out;
    out.trxId = trxId;
    Recordset rs(c);
    // The lock holds the lease row until the transaction ends, so the test for an earlier
    // recording below stays true while the journal is written.
    rs.Open(QStringLiteral("SELECT LA_TRXMAIN_ID, LA_CHG_COMPANY, LA_CHG_LOCATION, LA_SUPPLIER_CODE, LA_DESCRIPTION, LA_ID, "
                           "LA_START_MONTH FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?") + c.ForUpdate(),
            {r.leaseCode});
    if (rs.RecordCount() == 0) throw Lease_Refusal(QStringLiteral("Lease %1 is no longer there").arg(r.leaseCode));
    if (!rs["LA_TRXMAIN_ID"].IsNull()) throw Lease_Refusal(QStringLiteral("Leased Asset Already Recorded In The Books"));
    // The lease's values are copied out here because the same recordset is opened again for the
    // queries below.
    const int company = rs["LA_CHG_COMPANY"].Int();
    const QString location = rs["LA_CHG_LOCATION"].Str();
    const QString supplier = rs["LA_SUPPLIER_CODE"].Str();
    const QString description = rs["LA_DESCRIPTION"].Str().trimmed();
    const QString idNo = rs["LA_ID"].Str().trimmed();
    if (rs["LA_START_MONTH"].Date() < QDate(2001, 4, 1))
        throw Lease_Refusal(QStringLiteral("Cannot Convert To Asset As Start Month Less Than April 2001"));

    // The cost is the principal stored, which the window must still show.
    rs.Open(QStringLiteral("SELECT %1 AS TOTAL FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_ASSET_CODE = ?")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("LS_INSTALLMENT"))),
            {r.leaseCode});
    // Summed in whole paise, so the comparison with the window's total is exact and a difference
    // of one paisa refuses.
    out.costPaise = rs["TOTAL"].Lng();
    if (out.costPaise != r.gridPrincipalPaise)
        throw Lease_Refusal(QStringLiteral("The schedule's principal has changed since the lease was loaded: load it again"));
    // Reached only when the window's total is zero as well, since a difference has already been
    // refused.
    if (out.costPaise == 0) throw Lease_Refusal(QStringLiteral("Asset Cost Cannot Be Zero"));

    // Finds the open periods of the given year that hold the in-service date, both end days
    // included. Only the first row is read, so the order matters: where a period has several open
    // supplementary numbers, the lowest one takes the journal.
    rs.Open(QStringLiteral("SELECT GS_PERIOD, GS_YEAR, GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                           "AND GS_PERIOD_STATUS = 'O' AND GS_YEAR = ? AND GS_PERIOD_START_DATE < ? "
                           "AND GS_PERIOD_END_DATE >= ? ORDER BY GS_PERIOD, GS_SUPPL_NO"),
            {company, r.startYearCode, r.asset.inService.addDays(1), r.asset.inService});
    if (rs.Eof()) throw Lease_Refusal(QStringLiteral("Period not Defined, cannot Create JV"));
    const QDate period = rs["GS_PERIOD"].Date();
    const QString year = rs["GS_YEAR"].Str();
    const QString suplNo = rs["GS_SUPPL_NO"].Str();

    out.trxType = Generated_Jv_Type(c, company);
    if (out.trxType.isEmpty()) throw Lease_Refusal(QStringLiteral("Transaction Type Of Computer Generated JV Not Defined"));
    // One number is drawn, shared by both lines, and it belongs to the year of the period just
    // found.
    const std::optional<orv::doc::Doc_No> drawn = Draw_Doc_Nos(c, year, orv::doc::Company_Id(company), out.trxType, 1);
    if (!drawn) throw Lease_Refusal(QStringLiteral("Document Barrel For Computer Generated JV For Year %1 Not Defined").arg(r.startYearCode));
    out.docNo = *drawn;

    const QDateTime now = c.ServerNow();
    const QVariant amount = orv::money::DbAmount(out.costPaise);
    const QString particulars = QStringLiteral("Capitalise Leased Asset : ") + description;
    std::vector<Row> lines;
    for (int srNo = 1; srNo <= 2; ++srNo) {
        Row l(QStringLiteral("ZB_FIN_TRXMAIN"));
        l.Set({{"TM_TRXID", out.trxId}, {"TM_SRNO", srNo}, {"TM_YEAR", year}, {"TM_SRC_COMPANY", company},
               {"TM_CHARGE_COMPANY", company}, {"TM_TRXTYPE", out.trxType}, {"TM_DOCNO", out.docNo},
               {"TM_PERIOD", period}, {"TM_SUPL_NO", suplNo}, {"TM_DOCDATE", QDateTime(r.asset.inService, QTime(0, 0))},
               {"TM_CHARGE_LOC", location}, {"TM_CHARGE_TEAM", r.asset.team},
               {"TM_GLCODE", srNo == 1 ? r.asset.additionGl : r.payableGl}, {"TM_PARTYTYPE", QStringLiteral("S")},
               {"TM_PARTYCODE", supplier}, {"TM_AMOUNT_ENTERED", amount}, {"TM_AMOUNT_CONVERTED", amount},
               {"TM_DRCR_FLG", srNo == 1 ? QStringLiteral("D") : QStringLiteral("C")}, {"TM_PARTICULARS", particulars},
               {"TM_LINK_TRXID", out.trxId}, {"TM_LINK_SRNO", srNo}, {"TM_ENTERED_BY", r.user}, {"TM_ENTRYDATE", now},
               {"TM_LEASED_ASSET", r.leaseCode}, {"TM_JVTRX", kJvLeaseCapitalise}, {"TM_EMP_NO", r.asset.employee}});
        lines.push_back(std::move(l));
    }
    Row::Insert_All(c, lines);

    // Only the name is wanted here. A supplier missing from the master leaves the name empty and
    // does not stop the recording.
    rs.Open(QStringLiteral("SELECT SM_NAME FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = ?"), {supplier});
    Row a(QStringLiteral("ZB_FA_ASSETS_HEADER_TEMP"));
    // AH_TRXID with AH_SRNO 1 ties the staged asset to the journal's debit line. The written-down
    // value starts at the full cost, with no depreciation accumulated.
    a.Set({{"AH_ASSET_GRP", r.asset.assetGroup}, {"AH_ASSET_CAT_ID", r.asset.categoryId},
           {"AH_SHORT_DESC", description}, {"AH_TANGIBLE_FLG", r.asset.tangible ? QStringLiteral("T") : QStringLiteral("I")},
           {"AH_QUANTITY", orv::typed::Figure_Text(r.asset.quantity)}, {"AH_TAXBLOCK", r.asset.taxGroup}, {"AH_IN_SERVICE_DATE", r.asset.inService},
           {"AH_COMPANY", company}, {"AH_YEAR", r.startYearCode}, {"AH_SUPPLIER_NAME", rs.Eof() ? QString() : rs["SM_NAME"].Str().trimmed()},
           {"AH_DEPRE_RATE", orv::typed::Figure_Text(r.asset.rate)}, {"AH_BASIS_FLG", r.asset.basis}, {"AH_ADDITION_ACC", r.asset.additionGl},
           {"AH_DEPRE_ACC", r.asset.depreAcc}, {"AH_ACCDEPRE_ACC", r.asset.accDepreAcc}, {"AH_CHG_LOCATION", location},
           {"AH_CHG_TEAM", r.asset.team}, {"AH_TRXID", out.trxId}, {"AH_SRNO", 1}, {"AH_ENTERED_BY", r.user},
           {"AH_ENTRY_DATE", now}, {"AH_OWNERSHIP_FLG", QStringLiteral("L")}, {"AH_LEASED_ID", r.leaseCode},
           {"AH_EMPLOYEE", r.asset.employee}, {"AH_LA_ID", idNo}})
        .Set_Paise("AH_ASSET_COST", out.costPaise)
        .Set_Paise("AH_WDV", out.costPaise)
        .Set_Paise("AH_ACCUM_DEPRE", 0);
    a.Insert(c);

    // From here on the lease counts as recorded: a second recording is refused, and
    // Write_Lease_Changes no longer alters its principal. The null test keeps an id already there
    // from being overwritten.
    Row(QStringLiteral("ZB_FIN_LEASED_ASSETS"))
        .Set("LA_TRXMAIN_ID", out.trxId)
        .Update(c, QStringLiteral("LA_ASSET_CODE = ? AND LA_TRXMAIN_ID IS NULL"), {r.leaseCode});
    // Comes last, when the lines, the staged asset and the lease's mark are all written, and still
    // before the caller's commit.
    Post_Doc_In_Save(out.trxId);
    return out;
}

// The global has to be set before the id is drawn. It keeps this value afterwards.
orv::doc::Trx_Id Lease_Journal_Trx_Id() {
    g_JvTrx = kJvLeaseCapitalise;
    return Get_Next_Trx_Id();
}

// The id is drawn before the transaction opens. The result is returned only after the commit, so a
// caller never receives the number of a journal that was not kept.
Lease_Recorded Record_Lease_In_Books(orv::db::Connection& c, const Lease_Recording& r) {
    const orv::doc::Trx_Id trxId = Lease_Journal_Trx_Id();
    orv::db::Transaction trx(c);
    const Lease_Recorded out = Write_Lease_In_Books(c, r, trxId);
    trx.Commit();
    return out;
}

} // namespace orv::assets
