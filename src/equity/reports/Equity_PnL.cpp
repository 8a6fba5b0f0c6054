/*
 * Works out the profit or loss of each share sale, whether it is short- or long-term, and an
 * estimated tax. Query_Equity_PnL reads purchase lots and sales apart and matches them in memory;
 * Compute_Equity_PnL takes those sales with the yearly index from Read_Cost_Index and reads no
 * database itself. The weighted flag has to be the same in both steps, since it picks cost and
 * purchase rate in the first and the tax rate in the second. Money is in paise; quantities, index
 * values and ratios are in ten-thousandths.
 */
#include "equity/reports/Equity_PnL.h"

#include "app/Periods.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Connection.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "server/Closed_Equity_Years.h"
#include "server/Weighted_Holdings.h"

#include <algorithm>
#include <cmath>

namespace orv::equity {

using orv::db::Recordset;
using orv::db::Sql_Filter;

namespace {

// 0 stands for no year, which Compute_Equity_PnL shows as empty text.
int Year_Label(const QDate& d) { return d.isValid() ? static_cast<int>(orv::typed::Shown_Whole(Get_Fin_Year(d))) : 0; }

} // namespace

// The division by 10000 makes the rate count hundredths of a percent: at 1500, a profit of 1000000
// paise gives 150000. A loss gives a negative estimate.
std::optional<qint64> Tax_Estimate(qint64 plPaise, int rate) {
    return orv::money::Reckoning(plPaise).Times(rate).Over(10000).Rupee_Paise(orv::money::Rounding::Half_Even);
}

namespace {

struct Pnl_Lot {
    std::optional<orv::money::Figure> rate;
    QDate date;  // original purchase date, else the contract date
};

// The lots the criteria pick, by id.
QHash<qint64, Pnl_Lot> Read_Pnl_Lots(orv::db::Connection& c, const Pnl_Criteria& m) {
    // There is no date condition here: a lot may have been bought long before the period its sale
    // falls in, and Query_Equity_PnL drops a sale whose lot isn't read.
    Sql_Filter lot;
    lot.And(orv::db::In(QStringLiteral("ET_COMPANY"), m.companies));
    lot.And(orv::db::Sql_Filter::Literal("ET_EQUITYGRP = ?", {m.group}));
    if (m.equityId) lot.And(orv::db::Sql_Filter::Literal("ET_EQUITY_ID = ?", {*m.equityId}));
    QHash<qint64, Pnl_Lot> lots;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_TRXID, ET_RATE, ET_ORGPUR_DATE, ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P'") +
                lot.Sql(),
            lot.Values());
    lots.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext())
        lots.insert(rs["ET_TRXID"].Lng(), Pnl_Lot{rs["ET_RATE"].IsNull() ? std::optional<orv::money::Figure>() : rs["ET_RATE"].Figure(),
                                             rs["ET_ORGPUR_DATE"].IsNull() ? rs["ET_EQCONTRACT_DATE"].Date() : rs["ET_ORGPUR_DATE"].Date()});
    return lots;
}

// The sales the criteria pick, each with its cost by the method that values
// it (the weighted report's), else the cost recorded.
void Open_Pnl_Sales(Recordset& rs, orv::db::Connection& c, const Pnl_Criteria& m) {
    // The broker test below needs its COALESCE: in SQL, NOT IN on a NULL broker is unknown and
    // would drop the row.
    Sql_Filter sale;
    sale.And(orv::db::In(QStringLiteral("S.ET_COMPANY"), m.companies));
    sale.And(orv::db::Sql_Filter::Literal("S.ET_EQUITYGRP = ?", {m.group}));
    if (m.equityId) sale.And(orv::db::Sql_Filter::Literal("S.ET_EQUITY_ID = ?", {*m.equityId}));
    sale.And(orv::db::Days_Between(QStringLiteral("S.ET_EQCONTRACT_DATE"), m.from, m.to));
    // A sale without a broker is no conversion.
    if (m.excludeConversion)
        sale.And(orv::db::Sql_Filter::Literal("COALESCE(S.ET_BROKER, ' ') NOT IN (?, ?)", {Conversion_Broker, Split_Broker}));
    // The order matters: Older_Purchase_First finds its runs by comparing neighbours, so the sales
    // of one equity and day have to come together.
    rs.Open(QStringLiteral("SELECT S.ET_EQUITY_ID, EM_SHORTNAME, CP_COMPANYID, CP_SHORTNAME, S.ET_EQCONTRACT_DATE,"
                           " S.ET_BILLNO, S.ET_QTY, S.ET_RATE, S.ET_AMOUNT, S.ET_LINK_TRXID, S.ET_RATE_WTAVG,"
                           " ") +
                (m.weighted ? orv::server::Sale_Cost_Sql(c, QStringLiteral("S")) : QStringLiteral("S.ET_COST")) +
                QStringLiteral(" AS SALE_COST, ") +
                (m.weighted ? orv::server::Method_Of_Row_Sql(c, QStringLiteral("S")) : QStringLiteral("NULL")) +
                QStringLiteral(" AS ROW_METHOD, S.ET_EQUITYGRP, EM_LISTED_UNLISTED, S.ET_OFFMARKET_YN"
                               " FROM ZB_EQUITY_TRX S JOIN ZB_EQUITYMST ON EM_ID = S.ET_EQUITY_ID"
                               " JOIN ZB_COMPANYMST ON CP_COMPANYID = S.ET_COMPANY"
                               " WHERE S.ET_EQUITY_TRX = 'S' AND S.ET_TRXID_MAIN IS NOT NULL") +
                sale.Sql() + QStringLiteral(" ORDER BY EM_SHORTNAME, S.ET_EQUITY_ID, S.ET_EQCONTRACT_DATE, S.ET_TRXID"),
            sale.Values());
}

Pnl_Sale Pnl_Sale_Of(Recordset& rs, const Pnl_Lot& lot, bool weighted) {
    Pnl_Sale s;
    s.equityId = rs["ET_EQUITY_ID"].Lng();
    s.shortName = rs["EM_SHORTNAME"].Str();
    s.company = rs["CP_SHORTNAME"].Str().isEmpty() ? rs["CP_COMPANYID"].Str() : rs["CP_SHORTNAME"].Str();
    s.saleDate = rs["ET_EQCONTRACT_DATE"].Date();
    s.billNo = rs["ET_BILLNO"].Str();
    s.qty4 = Qty4(rs["ET_QTY"].Figure());
    s.rate = rs["ET_RATE"].Figure();
    s.amountPaise = rs["ET_AMOUNT"].Paise();
    // A sale of a year closed under first in, first out keeps its lot's
    // rate, as its method costs it.
    if (weighted && orv::server::Row_Method(rs["ROW_METHOD"].Str(), rs["ET_EQUITYGRP"].Str()).Weighted()) {
        // Without a stored average rate the purchase rate stays unset and doesn't fall back to the
        // lot's.
        if (!rs["ET_RATE_WTAVG"].IsNull()) s.purRate = rs["ET_RATE_WTAVG"].Figure();
    } else {
        s.purRate = lot.rate;
    }
    // The date comes from the linked lot under the weighted method too, so the holding period is
    // counted from that purchase.
    s.purDate = lot.date;
    s.costPaise = rs["SALE_COST"].Paise();
    s.listedYn = rs["EM_LISTED_UNLISTED"].Str();
    s.offMarketYn = rs["ET_OFFMARKET_YN"].Str().isEmpty() ? QStringLiteral("N") : rs["ET_OFFMARKET_YN"].Str();
    s.listed = s.listedYn == QLatin1String("L");
    s.offMarket = s.offMarketYn == QLatin1String("Y");
    return s;
}

// Within an equity's sale day, the older purchase first (undated last, then
// in the order read).
void Older_Purchase_First(std::vector<Pnl_Sale>& out) {
    for (auto run = out.begin(); run != out.end();) {
        auto end = std::find_if(run, out.end(), [&](const Pnl_Sale& s) {
            return s.equityId != run->equityId || s.saleDate != run->saleDate;
        });
        std::stable_sort(run, end, [](const Pnl_Sale& a, const Pnl_Sale& b) {
            // An invalid QDate compares below a valid one, so without this test undated lots would
            // come first. Lots of 2015, no date and 2010 sort to 2010, 2015, no date.
            if (a.purDate.isValid() != b.purDate.isValid()) return a.purDate.isValid();
            return a.purDate < b.purDate;
        });
        run = end;
    }
}

} // namespace

std::vector<Pnl_Sale> Query_Equity_PnL(orv::db::Connection& c, const Pnl_Criteria& m) {
    // The lots and the sales are read apart and met here: two plain reads
    // of the lot table, whatever plan the database would make of joining it
    // with itself.
    const QHash<qint64, Pnl_Lot> lots = Read_Pnl_Lots(c, m);
    Recordset rs(c);
    Open_Pnl_Sales(rs, c, m);
    std::vector<Pnl_Sale> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto found = lots.constFind(rs["ET_LINK_TRXID"].Lng());
        if (found == lots.constEnd()) continue;  // no lot within the criteria
        out.push_back(Pnl_Sale_Of(rs, *found, m.weighted));
    }
    Older_Purchase_First(out);
    return out;
}

QHash<int, qint64> Read_Cost_Index(orv::db::Connection& c) {
    QHash<int, qint64> index;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EI_FIN_YEAR, ET_INDEX FROM ZB_EQUITY_INDEX"));
    // Rows of the same year add up, starting from zero.
    for (; !rs.Eof(); rs.MoveNext()) index[static_cast<int>(orv::typed::Shown_Whole(rs["EI_FIN_YEAR"].Str()))] += Qty4(rs["ET_INDEX"].Figure());
    return index;
}

Pnl_Result Compute_Equity_PnL(const std::vector<Pnl_Sale>& sales, const QHash<int, qint64>& index, bool weighted) {
    Pnl_Result result;
    result.lines.reserve(sales.size());
    for (const Pnl_Sale& s : sales) {
        Pnl_Line l;
        l.sale = s;
        const int saleYear = Year_Label(s.saleDate), purYear = Year_Label(s.purDate);
        l.saleYear = saleYear ? QString::number(saleYear) : QString();
        l.purYear = purYear ? QString::number(purYear) : QString();
        l.plPaise = s.amountPaise - s.costPaise;
        if (!s.saleDate.isValid() || !s.purDate.isValid()) {
            // No holding period, index or tax can be worked out.
            result.lines.push_back(std::move(l));
            continue;
        }
        // A year without an index reads as 0. Both values share one scale, which cancels: 300 over
        // 200 gives 15000, that is 1.5, and a cost of 100000 paise becomes 150000.
        const qint64 saleIdx = index.value(saleYear), purIdx = index.value(purYear);
        const std::optional<qint64> ratio = purIdx > 0 ? orv::money::Mul_Div_Paise(saleIdx, 10000, purIdx) : qint64{0};
        if (!ratio)
            throw orv::db::Refusal(QStringLiteral("The cost inflation index of %1 over that of %2 is beyond any ratio").arg(saleYear).arg(purYear));
        l.ratio4 = *ratio;
        // One missing index empties the whole result, earlier lines included, even if this sale is
        // short-term. A caller has to check missingYear before it takes empty lines to mean no
        // sales. A ratio or cost too large leaves by exception instead.
        if (l.ratio4 == 0) {
            result.missingYear = saleIdx <= 0 ? saleYear : purYear;
            result.lines.clear();
            return result;
        }
        const std::optional<qint64> revised = orv::money::Mul_Div_Paise(s.costPaise, l.ratio4, 10000);
        if (!revised)
            throw orv::db::Refusal(QStringLiteral("The indexed cost of %1 is beyond the widest amount").arg(orv::money::PaiseText(s.costPaise)));
        l.revisedCostPaise = *revised;
        const qint64 pl = l.plPaise, rpl = s.amountPaise - l.revisedCostPaise;
        // A negative quantity turns the signs round so that it cancels its opposite: 10 shares
        // with a result of -500 give a loss of 500, -10 shares with a result of 500 give a loss of
        // -500, and the two sum to zero.
        const bool gain = (s.qty4 >= 0 && pl >= 0) || (s.qty4 < 0 && pl < 0);
        const qint64 side = gain ? pl : -pl;
        // A sale exactly on the day limit is still short-term.
        if (s.purDate.daysTo(s.saleDate) <= Short_Term_Days) {
            l.term = Pnl_Term::Short;
            (gain ? l.stGain : l.stLoss) = side;
            const int rate = weighted                    ? Stcg_Weighted_Average
                             : s.listed && !s.offMarket ? Stcg_Listed_On_Market
                                                         : Stcg_Other;
            l.stcg = Tax_Estimate(pl, rate);
            l.itaxPl = pl;
        } else {
            l.term = Pnl_Term::Long;
            // A gain stays on the recorded cost, while a loss is taken on the indexed cost. Sold
            // at 900 with a cost of 1000 and a ratio of 15000, rpl is 900 less 1500, so ltLoss is
            // 600 and not 100.
            if (gain) {
                l.ltGain = pl;
                l.itaxPl = pl;
            } else {
                l.ltLoss = -rpl;
                l.revisedPl = rpl;
                l.itaxPl = rpl;
            }
            // The weighted report leaves ltcg unset; otherwise a listed share sold on the market
            // gets 0, which is a value and not a gap.
            if (!weighted)
                l.ltcg = s.listed && !s.offMarket ? 0 : Tax_Estimate(pl, s.listed ? Ltcg_Listed_Off_Market : Ltcg_Other);
        }
        result.lines.push_back(std::move(l));
    }
    return result;
}

} // namespace orv::equity
