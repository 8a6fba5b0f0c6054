/*
 * Retires an asset in whole or in part and posts the journal for it. The asset and its open period
 * are loaded first, the depreciation up to the retirement date is worked out, and
 * Full_Retirement_Result, or Split_Part followed by Finish_Part_Result, turns these into figures
 * without touching the database. The Confirm_ functions wrap the Write_ functions in a
 * transaction; these lock the register row again, because the figures were computed from an
 * earlier read. A part retirement splits the retired share off as a new, already retired asset row
 * with its own id. Amounts are held in paise and quantities in hundredths throughout.
 */
#include "assets/core/Retirement.h"

#include "app/Segments.h"
#include "app/Session_State.h"
#include "app/Trx_Rows.h"
#include "assets/core/Asset_Register.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Transaction.h"
#include "server/Asset_Retirement.h"

#include <limits>


namespace orv::assets {

using orv::db::Connection;
using orv::db::Recordset;
using orv::db::Row;
using orv::money::DbAmount;

namespace {

constexpr int kJvRetirement = 16;

using orv::money::Rounding;

// An amount in paise split into its retired and its kept part: the retired
// amount x ratio exactly, rounded once to the paisa, a half to the even one
// (the two-decimal figures of the partial result), the kept part the rest.
// The form retires more than nothing and less than the whole; nothing is
// retired when the ratio has no divisor.
void Split_Of(qint64 amount, const Part_Result& r, qint64& retired, qint64& kept) {
    // A zero divisor arises when the asset's cost or quantity is 0; the whole amount then stays
    // with the kept part.
    if (!r.ratioDen) {
        retired = 0, kept = amount;
        return;
    }
    // The shares are given as retired and kept, and the parts come back in that order. With 1 of 2
    // retired, 10001 paise would be 5000.5, so 5000 is retired and 5001 kept, and the sum is
    // unchanged.
    const std::vector<qint64> parts = orv::money::Split_By_Shares(amount, {r.ratioNum, r.ratioDen - r.ratioNum}, Rounding::Half_Even);
    retired = parts[0], kept = parts[1];
}

// A quantity in hundredths as the whole number the register keeps, a half
// away from zero.
qint64 Whole_Quantity(qint64 hundredths) { return orv::money::Figure{hundredths, 2}.Units(0); }

QString Q(const char* s) { return QString::fromLatin1(s); }

// The copied columns of a part split off the register's row.
const char* const kCopied[] = {
    "AH_SALVAGE_VALUE", "AH_PARENT_CODE", "AH_ASSET_GRP", "AH_ASSET_CAT_ID", "AH_SHORT_DESC", "AH_TANGIBLE_FLG",
    "AH_TAXBLOCK", "AH_IN_SERVICE_DATE", "AH_COMPANY", "AH_YEAR", "AH_SUPPLIER_NAME", "AH_DEPRE_RATE", "AH_BASIS_FLG",
    "AH_ADDITION_ACC", "AH_DEPRE_ACC", "AH_ACCDEPRE_ACC", "AH_CHG_LOCATION", "AH_CHG_TEAM", "AH_TRXTYPE", "AH_DOCNO",
    "AH_DOC_DATE", "AH_TRXID", "AH_SRNO", "AH_ASSET_TRXTYPE", "AH_OWNERSHIP_FLG", "AH_LEASED_ID", "AH_EMPLOYEE",
    "AH_LA_ID", "AH_INSU_POLICY_NO", "AH_INSU_FROM", "AH_INSU_TO", "AH_INSU_COMPANY", "AH_REMARKS",
    "AH_PARENT_LEASEID", "AH_LEASE_CONVERSION_DATE", "AH_FBT_APPLICABLE", "AH_INSU_SUM_INSURED", "AH_INSU_PREMIUM",
    "AH_INSU_MARKET_RATE", "AH_INSU_MKTRATE_ASON", "AH_ALIAS", "AH_SUBLOC1", "AH_SUBLOC2", "AH_COMP_CONFIG",
    "AH_COMP_CPU", "AH_COMP_MOTHERBOARD", "AH_COMP_HDD", "AH_COMP_RAM", "AH_COMP_SMPS", "AH_COMP_MONITOR",
    "AH_COMP_SRNO", "AH_COMP_INSTALLDT", "AH_COMP_PODT", "AH_COMP_WARRENTYDT", "AH_COMP_AMCSTARTDT",
    "AH_COMP_ASSETTYPE", "AH_COMP_DYTELID",
    // the useful life, so that the engine keeps the part's end of life
    "AH_ASSET_LIFE_YY", "AH_ASSET_LIFE_MM", "AH_ASSET_EXPIRY"};

// The asset re-read under lock: refused when it was retired meanwhile.
void Lock_Unretired(Connection& c, const Retire_Asset& a) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_RETIRE_FLG, AH_COMPANY FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?") + c.ForUpdate(), {a.id});
    // A missing row and a flag other than "N" get the same answer, since neither can be retired.
    if (rs.RecordCount() == 0 || rs["AH_RETIRE_FLG"].Str() != QLatin1String("N")) throw Jv_Refusal(QStringLiteral("Already Marked as Retire"));
    // The company decides which journal type and number range are used later, so an asset loaded
    // under another company stops here.
    if (rs["AH_COMPANY"].Int() != a.company)
        throw orv::db::DbError(-20001, QStringLiteral("Asset %1 belongs to company %2").arg(a.id).arg(rs["AH_COMPANY"].Int()));
}

void Insert_Retirement_Row(Connection& c, qint64 id, const Retire_Asset& a, const Retirement_Entry& e, qint64 current,
                           qint64 profit, qint64 opWdv, qint64 ncc) {
    // `id` is the asset itself for a full retirement and the new row's id for a part, while the
    // asset code is the same in both cases. The amounts come from the caller because for a part
    // they are the retired share, not the figures in `a`.
    Row r(QStringLiteral("ZB_FA_RETIREMENT"));
    r.Set({{"FT_ID", id}, {"FT_ASSET_CODE", a.code}, {"FT_RETIREMENT_DATE", e.date}, {"FT_INVOICE_NO", e.invoiceNo},
           {"FT_INVOICE_DATE", e.invoiceDate.isValid() ? QVariant(e.invoiceDate) : QVariant()},
           {"FT_CUSTOMER", e.customer.trimmed()}, {"FT_TAXGROUP", e.taxBlock}, {"FT_COMPANY", a.company}});
    r.Set_Paise("FT_CURR_DEPRE", current).Set_Paise("FT_PROFIT_GAIN", profit).Set_Paise("FT_SALE_VALUE", e.realisable)
        .Set_Paise("FT_OP_WDV", opWdv).Set_Paise("FT_Net_Carrying_Cost", ncc);
    r.Insert(c);
}

// The "Asset Retirement" journal: cost off (credit), accumulated depreciation
// off (debit), the sale's receivable (debit) and the balancing profit
// (credit) or loss (debit); saved and posted in the open transaction.
Retirement_Jv Create_Retirement_Jv(Connection& c, const Retire_Asset& a, const Retirement_Entry& e, qint64 assetId,
                                   const QString& particulars, qint64 cost, qint64 accum) {
    // Find_Retirement_Period leaves suplNo empty when the period has no open supplement. The
    // register has already been written by this point, so the refusal relies on the caller's
    // transaction to undo that work.
    if (e.period.suplNo.isEmpty()) throw Jv_Refusal(QStringLiteral("Period not open, cannot create JV"));
    Retirement_Jv jv;
    Recordset rs(c);
    jv.trxType = Generated_Jv_Type(c, a.company);
    if (jv.trxType.isEmpty()) throw Jv_Refusal(QStringLiteral("Transaction Type Of Computer Generated JV Not Defined"));
    // The next number is not used here. The row is read to make sure a number range exists for the
    // year and to lock it before the journal is saved.
    rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_COMPANY = ? AND TB_TRX_TYPE = ? AND TB_YEAR = ?") +
                c.ForUpdate(),
            {a.company, jv.trxType, e.period.year});
    if (rs.RecordCount() == 0 || rs["TB_NEXT_NUMBER"].IsNull())
        throw Jv_Refusal(QStringLiteral("Document Barrel For Computer Generated JV For Year %1 Not Defined").arg(e.period.year));
    rs.Open(QStringLiteral("SELECT SP_PROFIT_ON_ASSETSALE, SP_LOSS_ON_ASSETSALE, SP_ASSET_SOLD_RECEIVABLE FROM ZB_FIN_SYSTEM_PARA"));
    // Without a parameter row the three codes stay empty and the check below refuses, just as it
    // does for blank codes.
    if (rs.RecordCount() > 0) {
        jv.profitGl = rs["SP_PROFIT_ON_ASSETSALE"].Str().trimmed();
        jv.lossGl = rs["SP_LOSS_ON_ASSETSALE"].Str().trimmed();
        jv.receivableGl = rs["SP_ASSET_SOLD_RECEIVABLE"].Str().trimmed();
    }
    if (jv.profitGl.isEmpty() || jv.lossGl.isEmpty() || jv.receivableGl.isEmpty())
        throw Jv_Refusal(QStringLiteral("Profit, Loss and Receivable GL Codes For Asset Sale Not Defined In System Parameters"));

    // Line 4 balances the other three in paise; its side decides its account.
    const qint64 difference = accum + e.realisable - cost;
    jv.gl[0] = a.additionGl, jv.side[0] = Q("C"), jv.amount[0] = cost;
    jv.gl[1] = a.accDepreGl, jv.side[1] = Q("D"), jv.amount[1] = accum;
    jv.gl[2] = jv.receivableGl, jv.side[2] = Q("D"), jv.amount[2] = e.realisable;
    // Cost 100000, accumulated depreciation 65000 and a sale at 50000 give a difference of 15000:
    // a profit, credited, so both sides total 115000. A sale at 30000 gives -5000, a loss debited
    // as 5000. A difference of 0 counts as a profit of 0.
    jv.side[3] = difference >= 0 ? Q("C") : Q("D");
    jv.gl[3] = difference >= 0 ? jv.profitGl : jv.lossGl;
    jv.amount[3] = difference >= 0 ? difference : -difference;

    Trx_Header h;
    h.year = e.period.year;
    h.srcCompany = orv::doc::Company_Id(a.company);
    h.trxType = jv.trxType;
    h.period = e.period.period;
    h.suplNo = e.period.suplNo;
    h.docDate = QDateTime(e.date, QTime(0, 0));
    h.jvTrx = kJvRetirement;
    std::vector<Trx_Line> lines;
    // All four lines are written even when an amount is 0, for instance a sale value of nothing.
    for (int i = 0; i < 4; ++i) {
        Trx_Line l;
        l.srNo = i + 1;
        l.glCode = jv.gl[i];
        l.side = orv::doc::Side_Of(jv.side[i]);
        l.paise = jv.amount[i];
        l.ownBill = true;  // each line links to itself
        l.particulars = particulars.trimmed();
        l.chargeLoc = a.location;
        l.chargeTeam = a.team;
        l.assetId = assetId;
        l.dealType = Get_GL_Activity(jv.gl[i], a.team);
        lines.push_back(l);
    }
    // The document number is read from the header after the save, as nothing above sets it.
    jv.trxId = Save_Document_In_Save(h, lines);
    jv.docNo = h.docNo;
    return jv;
}

// Every row of the asset in the table split at the ratio: the copy for the
// new id gets its share in paise, the source keeps the rest.
void Split_Rows(Connection& c, const QString& table, qint64 sourceId, qint64 newId, const orv::money::Figure& ratio,
                std::optional<std::pair<qint64, qint64>> quantities) {
    static const QStringList amounts{Q("DP_AMOUNT"), Q("DP_OP_DEPRE"), Q("DP_AMOUNT_OWN"), Q("DP_AMOUNT_LEASE")};
    Recordset rs(c);
    // Every column is selected and those not handled by name below are copied as they are, so a
    // column added to the table is carried over without a change here.
    rs.Open(QStringLiteral("SELECT * FROM %1 WHERE DP_ID = ?").arg(table), {sourceId});
    if (rs.RecordCount() == 0) return;
    // The ratio of six decimals in millionths: the new id's and the source's.
    const qint64 retired = ratio.Units(6);
    // The two shares always add up to 1000000. A ratio of 0.333333 gives 333333 and 666667, so an
    // amount of 10000 paise is split into 3333 for the new id and 6667 for the source.
    const std::vector<qint64> shares{retired, 1000000 - retired};
    std::vector<Row> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        Row source(table), copy(table);
        for (const QString& name : rs.FieldNames()) {
            // Field names are compared in upper case, so the matching does not depend on the case
            // in which the database reports them.
            const QString column = name.toUpper();
            if (amounts.contains(column)) {
                // An amount that is null is left unset in both rows rather than turned into 0.
                if (rs[name].IsNull()) continue;
                // Exact, rounded once: the ratio has six decimals; the source
                // keeps the rest.
                const std::vector<qint64> parts = orv::money::Split_By_Shares(rs[name].Paise(), shares);
                copy.Set_Paise(column, parts[0]);
                source.Set_Paise(column, parts[1]);
            } else if (column == QLatin1String("DP_ID")) {
                copy.Set(column, newId);
                source.Set(column, sourceId);
            } else if (column == QLatin1String("DP_QUANTITY") && quantities) {
                // Each depreciation row gets the same pair, the asset's retired and remaining
                // quantity, whatever quantity it held before. Without a pair the column falls
                // through to the plain copy.
                copy.Set(column, DbAmount(quantities->first));
                source.Set(column, DbAmount(quantities->second));
            } else {
                copy.Set(column, rs[name].Value);
                source.Set(column, rs[name].Value);
            }
        }
        rows.push_back(std::move(copy));
        rows.push_back(std::move(source));
    }
    // The source's rows are replaced, not updated. They must be deleted after all of them have
    // been read and before the new ones go in, otherwise the fresh source rows would be deleted as
    // well.
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE DP_ID = ?").arg(table), {sourceId});
    for (Row& r : rows) r.Insert(c);
}

} // namespace

// Reads an asset that is not retired; a retired or unknown id gives no value. No lock is taken, so
// the Write_ functions check the row again before relying on these figures.
std::optional<Retire_Asset> Load_Retire_Asset(Connection& c, qint64 id) {
    Recordset rs(c);
    // MIN keeps the tax group lookup to one row should several descriptions share a code. The
    // adjustment adds up the depreciation rows whose type is something other than 'N'; rows with a
    // null type fail that comparison and are not counted.
    rs.Open(QStringLiteral(
                "SELECT a.AH_COMPANY, a.AH_ASSET_CODE, a.AH_SHORT_DESC, a.AH_YEAR, a.AH_QUANTITY, a.AH_ASSET_COST, "
                "a.AH_SALVAGE_VALUE, a.AH_NET_CARRYING_COST, a.AH_ACCUM_DEPRE, a.AH_WDV, a.AH_DEPRE_RATE, a.AH_TAXBLOCK, "
                "(SELECT MIN(t.TG_DESC) FROM ZB_FA_TAXGROUP t WHERE t.TG_TAXGROUP = a.AH_TAXBLOCK) AS TAX_DESC, "
                "a.AH_ADDITION_ACC, a.AH_ACCDEPRE_ACC, a.AH_CHG_TEAM, a.AH_CHG_LOCATION, "
                "(SELECT %1 FROM ZB_FA_DEPRE d WHERE d.DP_ID = a.AH_ID AND d.DP_ADJ_TYPE <> 'N') AS ADJUSTMENT "
                "FROM ZB_FA_ASSETS_HEADER a WHERE a.AH_ID = ? AND a.AH_RETIRE_FLG = 'N'")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("d.DP_AMOUNT"))),
            {id});
    if (rs.RecordCount() == 0) return std::nullopt;
    Retire_Asset a;
    a.id = id;
    a.company = rs["AH_COMPANY"].Int();
    a.code = rs["AH_ASSET_CODE"].Lng();
    a.description = rs["AH_SHORT_DESC"].Str();
    a.year = rs["AH_YEAR"].Str();
    // The two-decimal quantity is read with the money reader, so 2.50 units become 250 hundredths.
    a.quantity = rs["AH_QUANTITY"].Paise();
    a.cost = rs["AH_ASSET_COST"].Paise();
    a.salvage = rs["AH_SALVAGE_VALUE"].Paise();
    a.ncc = rs["AH_NET_CARRYING_COST"].Paise();
    a.accum = rs["AH_ACCUM_DEPRE"].Paise();
    a.wdv = rs["AH_WDV"].Paise();
    a.rate = rs["AH_DEPRE_RATE"].Figure();
    a.taxBlock = rs["AH_TAXBLOCK"].Str();
    a.taxDesc = rs["TAX_DESC"].Str();
    a.additionGl = rs["AH_ADDITION_ACC"].Str();
    a.accDepreGl = rs["AH_ACCDEPRE_ACC"].Str();
    a.team = rs["AH_CHG_TEAM"].Str();
    a.location = rs["AH_CHG_LOCATION"].Str();
    // The sum is already in paise, so it is read as a whole number and not converted again.
    a.adjustment = rs["ADJUSTMENT"].Lng();

    return a;
}

// Finds the open asset period that covers the date. An invalid date or a date outside the open
// asset years gives no value.
std::optional<Retirement_Period> Find_Retirement_Period(Connection& c, int company, const QDate& date) {
    if (!date.isValid()) return std::nullopt;
    Recordset rs(c);
    // The start is compared with the following day, so a start date stored with a time of day
    // still covers its own day. If several periods match, the ordering makes the earliest year and
    // period win.
    rs.Open(QStringLiteral("SELECT GC_PERIOD, GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER "
                           "WHERE GC_COMPANY = ? AND GC_ASSETYEAR_STATUS = 'O' AND GC_PERIOD_START_DATE < ? "
                           "AND GC_PERIOD_END_DATE >= ? ORDER BY GC_YEAR, GC_PERIOD"),
            {company, date.addDays(1), date});
    if (rs.RecordCount() == 0) return std::nullopt;
    Retirement_Period p{rs["GC_PERIOD"].Date(), rs["GC_YEAR_START_DATE"].Date(), rs["GC_YEAR_END_DATE"].Date(), rs["GC_YEAR"].Str(), QString()};
    // MAX yields a row even when no supplement is open, and its null becomes an empty suplNo. The
    // period is still returned, so depreciation can be worked out for it; it is
    // Create_Retirement_Jv that refuses.
    rs.Open(QStringLiteral("SELECT MAX(GS_SUPPL_NO) AS HIGHEST FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD = ? "
                           "AND GS_PERIOD_STATUS = 'O'"),
            {company, p.period});
    p.suplNo = rs["HIGHEST"].Str();
    return p;
}

// Cost, carrying cost and accumulated depreciation are parameters and not taken from `a`, so the
// same calculation serves the whole asset or just the retired share. The asset supplies its id,
// company and rate.
qint64 Retirement_Depreciation(Connection& c, const Retire_Asset& a, const Retirement_Period& p, const QDate& date,
                               qint64 cost, qint64 ncc, qint64 accumShown) {
    orv::server::Retirement_Depre_Request r;
    r.assetId = a.id;
    r.company = a.company;
    r.yearStart = p.yearStart;
    r.retireDate = date;
    r.costPaise = cost;
    // The net carrying cost serves as the opening written down value of the calculation.
    r.opWdvPaise = ncc;
    r.rate = a.rate;
    // The asset's salvage value plays no part in this request.
    r.salvagePaise = 0;
    r.accumPaise = accumShown;
    return orv::server::Depreciation_For_Retirement(c, r);
}

Full_Result Full_Retirement_Result(const Retire_Asset& a, qint64 current, qint64 realisable) {
    Full_Result r;
    r.current = current;
    // This figure starts from the displayed written down value, whereas the profit below starts
    // from cost, so the two need not agree with each other.
    r.closingWdv = a.Wdv_Shown() - current;
    // Against cost less depreciation, whatever the header's W.D.V. says.
    r.profit = realisable - (a.cost - a.Accum_Shown() - current);
    return r;
}

// Works out both halves of a part retirement from one typed figure: hundredths of a unit when
// splitting by quantity, paise when splitting by cost. The typed figure over the asset's total is
// the ratio for the other amounts. Depreciation and profit are still missing afterwards, because
// they depend on the retired share; Finish_Part_Result adds them.
Part_Result Split_Part(const Retire_Asset& a, bool byQuantity, qint64 typed, const QString& typedText) {
    Part_Result r;
    r.byQuantity = byQuantity;
    r.retiredText = typedText;
    r.ratioNum = typed;
    if (byQuantity) {
        r.ratioDen = a.quantity;
        r.retQty = typed;
        r.balQty = a.quantity - typed;
    } else {
        r.ratioDen = a.cost;
        r.retCost = typed;
        // quantity x ratio to whole units, a half to the even one.
        r.retQty = 0;
        if (a.cost) {
            // The factor of 100 in the divisor turns hundredths into whole units. With 10 units
            // (1000) costing 100000 paise and 25000 typed, the result is 2.5, which rounds to 2
            // and is stored as 200. The product of two 64-bit figures can exceed 64 bits, hence
            // the wider type.
            const std::optional<qint64> whole =
                orv::money::Quotient(static_cast<__int128>(a.quantity) * typed, static_cast<__int128>(a.cost) * 100, Rounding::Half_Even);
            // The bound keeps the multiplication by 100 below from overflowing.
            if (!whole || *whole > std::numeric_limits<qint64>::max() / 100)
                throw orv::db::Refusal(QStringLiteral("The retired quantity of %1 is beyond the widest quantity").arg(typedText));
            r.retQty = *whole * 100;
        }
        // A split by cost leaves the remaining quantity at the full figure; a split by quantity is
        // what lowers it.
        r.balQty = a.quantity;
    }
    // The figure the user typed is taken exactly; just the other one is derived from the ratio.
    // Splitting by cost therefore needs no rounding of the cost.
    if (byQuantity) Split_Of(a.cost, r, r.retCost, r.balCost);
    else r.balCost = a.cost - typed;
    Split_Of(a.salvage, r, r.retSalvage, r.balSalvage);
    // The displayed figures and the stored header figures are split separately. The Tag results
    // are written back to the register, while retWdv feeds the closing value, the profit and the
    // retirement row.
    Split_Of(a.Wdv_Shown(), r, r.retWdv, r.balWdv);
    Split_Of(a.wdv, r, r.retWdvTag, r.balWdvTag);
    Split_Of(a.ncc, r, r.retNcc, r.balNcc);
    Split_Of(a.Accum_Shown(), r, r.retAccum, r.balAccum);
    Split_Of(a.accum, r, r.retAccumTag, r.balAccumTag);
    return r;
}

// Must follow Split_Part, whose retired shares it reduces. With retWdv 20000, current depreciation
// 2000 and a sale at 25000, the closing value is 18000 and the profit 7000; a negative profit is a
// loss.
void Finish_Part_Result(Part_Result& r, qint64 current, qint64 realisable) {
    r.current = current;
    r.retClosingWdv = r.retWdv - current;
    r.retClosingNcc = r.retNcc - current;
    r.profit = realisable - r.retClosingWdv;
}

Retirement_Jv Confirm_Full_Retirement(Connection& c, const Retire_Asset& a, const Retirement_Entry& e, const Full_Result& r) {
    orv::db::Transaction trx(c);
    Retirement_Jv jv = Write_Full_Retirement(c, a, e, r);
    trx.Commit();
    return jv;
}

// Marks the asset retired, records the retirement and posts the journal, in the caller's
// transaction. The lock comes first so that two users retiring the same asset cannot both get past
// the flag check.
Retirement_Jv Write_Full_Retirement(Connection& c, const Retire_Asset& a, const Retirement_Entry& e, const Full_Result& r) {
    Lock_Unretired(c, a);
    orv::server::Retire_Asset_Depreciation(c, a.id, e.date, r.current, a.company);
    Row h(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    h.Set({{"AH_RETIRE_DATE", e.date}, {"AH_RETIRE_FLG", Q("Y")}, {"AH_RETIREMENT_ENTERED_BY", g_UserShortName}});
    // With a pinned clock the SQL text takes the time as a bound value; otherwise it takes none,
    // so the argument list has to match.
    h.Set_Sql(QStringLiteral("AH_RETIREMENT_ENTERED_DATE"), c.ClockSql(), c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{});
    h.Update(c, QStringLiteral("AH_ID = ? AND AH_RETIRE_FLG = 'N'"), {a.id}, QStringLiteral("Already Marked as Retire"));
    Insert_Retirement_Row(c, a.id, a, e, r.current, r.profit, a.Wdv_Shown(), a.ncc);
    const QString particulars =
        QStringLiteral("Retirement of Asset : %1 - %2").arg(QString::number(a.code), a.description.trimmed());
    // The current depreciation is added to the accumulated figure, so the journal takes off
    // everything written off up to the retirement date. Its balancing line then equals r.profit,
    // which is built from the same cost, depreciation and sale value.
    return Create_Retirement_Jv(c, a, e, a.id, particulars, a.cost, a.Accum_Shown() + r.current);
}

Retirement_Jv Confirm_Part_Retirement(Connection& c, const Retire_Asset& a, const Retirement_Entry& e, const Part_Result& r) {
    orv::db::Transaction trx(c);
    Retirement_Jv jv = Write_Part_Retirement(c, a, e, r);
    trx.Commit();
    return jv;
}

// The asset's own row is cut down to the remaining share and stays in use. The retired share
// becomes a new row, the depreciation rows are divided between the two ids, and the retirement
// record and the journal refer to the new id.
Retirement_Jv Write_Part_Retirement(Connection& c, const Retire_Asset& a, const Retirement_Entry& e, const Part_Result& r) {
    // The register's write lock first: the new id is drawn under it, and a
    // second split waits here rather than between row and table locks.
    c.LockTableForWrite(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    Lock_Unretired(c, a);
    const QVariantList stamp = c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{};

    Row source(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    source.Set({{"AH_QUANTITY", Whole_Quantity(r.balQty)}, {"AH_UPDATE_BY", g_UserShortName},
                {"AH_TAXBLOCK", e.taxBlock}});
    source.Set_Paise("AH_ASSET_COST", r.balCost).Set_Paise("AH_SALVAGE_VALUE", a.salvage)
        .Set_Paise("AH_DEPRE_COST", r.balCost - a.salvage).Set_Paise("AH_WDV", r.balWdvTag)
        .Set_Paise("AH_NET_CARRYING_COST", r.balNcc).Set_Paise("AH_ACCUM_DEPRE", r.balAccumTag);
    source.Set_Sql(QStringLiteral("AH_UPDATE_DATE"), c.ClockSql(), stamp);
    // `r` was computed from the quantity and cost in `a`. Requiring both to be unchanged stops a
    // split based on old figures, for example when another part was retired after this asset was
    // loaded.
    source.Update(c, QStringLiteral("AH_ID = ? AND AH_RETIRE_FLG = 'N' AND AH_QUANTITY = ? AND AH_ASSET_COST = ?"),
                  {a.id, DbAmount(a.quantity), DbAmount(a.cost)},
                  QStringLiteral("Asset %1 was changed by another user since it was loaded: load it again").arg(a.id));

    const qint64 newId = Next_Asset_Id(c);
    Recordset rs(c);
    QStringList copied;
    for (const char* column : kCopied) copied << QString::fromLatin1(column);
    // Read after the update above, so the part takes over the tax block just entered and not the
    // earlier one.
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?").arg(copied.join(QStringLiteral(", "))), {a.id});
    Row part(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    // Values are taken by position, which works because the select list was joined from this same
    // list.
    for (int i = 0; i < copied.size(); ++i) part.Set(copied[i], rs[i].Value);
    // The part keeps the asset code of its source, so from here on the id, not the code, tells the
    // two rows apart. It is inserted with the flag "Y" and is therefore never offered by
    // Load_Retire_Asset.
    part.Set({{"AH_ID", newId}, {"AH_ASSET_CODE", a.code}, {"AH_QUANTITY", Whole_Quantity(r.retQty)},
              {"AH_RETIRE_DATE", e.date}, {"AH_RETIRE_FLG", Q("Y")}, {"AH_ENTERED_BY", g_UserShortName},
              {"AH_RETIREMENT_ENTERED_BY", g_UserShortName}});
    part.Set_Paise("AH_ASSET_COST", r.retCost).Set_Paise("AH_WDV", r.retWdvTag).Set_Paise("AH_ACCUM_DEPRE", r.retAccumTag)
        .Set_Paise("AH_DEPRE_COST", r.retCost).Set_Paise("AH_NET_CARRYING_COST", r.retNcc);
    part.Set_Sql(QStringLiteral("AH_ENTRY_DATE"), c.ClockSql(), stamp);
    part.Set_Sql(QStringLiteral("AH_RETIREMENT_ENTERED_DATE"), c.ClockSql(), stamp);
    part.Insert(c);

    // The depreciation rows and the history at the ratio of the two-decimal
    // operands, to six decimals, a half to the even.
    const orv::money::Figure ratio6 = r.ratioDen ? orv::money::Reckoning(orv::money::Figure{r.ratioNum, 0})
                                                       .Over(r.ratioDen)
                                                       .As_Figure(6, Rounding::Half_Even)
                                                       .value_or(orv::money::Figure{0, 6})
                                                 : orv::money::Figure{0, 6};
    // Retiring 3 of 7 units uses 0.428571 here, while the header amounts were split at the exact
    // fraction. The quantities go to the depreciation table; in the history a quantity would be
    // copied unchanged.
    Split_Rows(c, QStringLiteral("ZB_FA_DEPRE"), a.id, newId, ratio6, std::make_pair(r.retQty, r.balQty));
    Split_Rows(c, QStringLiteral("ZB_FA_DEPRE_HISTORY"), a.id, newId, ratio6, std::nullopt);

    // Runs for the new id, so the depreciation up to the retirement date belongs to the retired
    // share and not to the asset that stays in use.
    orv::server::Retire_Asset_Depreciation(c, newId, e.date, r.current, a.company);
    Insert_Retirement_Row(c, newId, a, e, r.current, r.profit, r.retWdv, r.retNcc);
    const QString particulars = QStringLiteral("Partial Retirement of Asset : %1 - %2\r\nRetired Qty =%3")
                                    .arg(QString::number(a.code), a.description.trimmed(), r.retiredText);
    // The journal takes off the retired cost and the retired share of the header's accumulated
    // depreciation plus the current amount. It works out its own balancing line; r.profit goes to
    // the retirement row.
    Retirement_Jv jv = Create_Retirement_Jv(c, a, e, newId, particulars, r.retCost, r.retAccumTag + r.current);
    jv.newAssetId = newId;
    return jv;
}

} // namespace orv::assets
