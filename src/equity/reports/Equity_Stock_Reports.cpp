/*
 * Works out equity holdings as on a date by reading purchases and sales from the lot table and
 * netting them. Two statements sum the movements of groups 01 and 03 directly, taking purchases at
 * their amount and sales at their cost. The other two start from a shared subquery that nets each
 * lot, then join the result back to the lot's purchase row for its date, pledge location or rate.
 * Each query binds the day after the cut-off with a strict less-than, ahead of the filter's
 * values.
 */
#include "equity/reports/Equity_Stock_Reports.h"

#include "equity/core/Market_Rates.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <tuple>

namespace orv::equity {

using orv::db::Connection;
using orv::db::Recordset;

namespace {

// A lot's open quantity over the rows the filter keeps, in ten-thousandths
// of a share (STOCK, read with Lng()).
QString Open_Lots_Sql(const QString& where) {
    // The expression appears both in the select list and in HAVING. Any row that is not a P counts
    // as a reduction.
    const QString stock =
        orv::money::Sum_Shares_Sql(QStringLiteral("CASE WHEN ET_EQUITY_TRX = 'P' THEN ET_QTY ELSE -ET_QTY END"));
    // The date placeholder comes before the caller's conditions, so the cut-off day must be bound
    // first. A lot of 100 shares with 40 sold gives a STOCK of 600000; once all 100 are sold the
    // sum is 0 and HAVING drops the lot.
    return QStringLiteral("SELECT ET_LINK_TRXID, ") + stock +
           QStringLiteral(" AS STOCK FROM ZB_EQUITY_TRX WHERE ET_EQCONTRACT_DATE < ?") + where +
           QStringLiteral(" GROUP BY ET_LINK_TRXID HAVING ") + stock + QStringLiteral(" <> 0");
}

// Returned by value so that the caller can add its own conditions; their values then follow the
// company ids in the same order as the SQL.
orv::db::Sql_Filter Company_Filter(const QVariantList& companies) {
    orv::db::Sql_Filter f;
    f.And(orv::db::In(QStringLiteral("ET_COMPANY"), companies));
    return f;
}

} // namespace

// Conditional sums turn the two groups into columns, so one grouped query gives one row per
// equity.
std::vector<Stock_Row> Query_Equity_Stock(Connection& c, int company, const QDate& asOn, const QString& group) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("ET_EQUITYGRP"), group.isEmpty() ? QVariant() : QVariant(group));
    // The order follows the placeholders: company, day, then the filter. The group codes inside
    // the sums are written as literals and take no value.
    QVariantList values{company, asOn.addDays(1)};  // contracts on or before the day
    values += f.Values();
    // A group's holding in ten-thousandths of a share and its value in paise:
    // purchases less sales at their cost.
    const auto groupQty = [](const QString& grp) {
        return orv::money::Sum_Shares_Sql(QStringLiteral("CASE WHEN ET_EQUITYGRP = '%1' AND ET_EQUITY_TRX = 'P' THEN COALESCE(ET_QTY, 0)"
                                                         " WHEN ET_EQUITYGRP = '%1' AND ET_EQUITY_TRX = 'S' THEN -COALESCE(ET_QTY, 0)"
                                                         " ELSE 0 END").arg(grp));
    };
    // Sales leave at cost, not at proceeds, so no profit enters the holding. Bought for 1000 and
    // partly sold for 550 at a cost of 400, it stands at 600.
    const auto groupPaise = [&c](const QString& grp) {
        return orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN ET_EQUITYGRP = '%1' AND ET_EQUITY_TRX = 'P' THEN COALESCE(ET_AMOUNT, 0)"
                                                           " WHEN ET_EQUITYGRP = '%1' AND ET_EQUITY_TRX = 'S' THEN -COALESCE(ET_COST, 0)"
                                                           " ELSE 0 END").arg(grp));
    };
    Recordset rs(c);
    // The outer SELECT is there so that the WHERE can test the sums by their aliases.
    rs.Open(QStringLiteral(
                "SELECT * FROM (SELECT ET_EQUITY_ID, EM_SHORTNAME, %1 AS INV_QTY, %2 AS INV_AMT, %3 AS INS_QTY,"
                " %4 AS INS_AMT"
                " FROM ZB_EQUITY_TRX JOIN ZB_EQUITYMST ON EM_ID = ET_EQUITY_ID"
                " WHERE ET_COMPANY = ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITYGRP IN ('01', '03')")
                    .arg(groupQty(QStringLiteral("03")), groupPaise(QStringLiteral("03")), groupQty(QStringLiteral("01")),
                         groupPaise(QStringLiteral("01"))) +
                f.Sql() +
                QStringLiteral(" GROUP BY ET_EQUITY_ID, EM_SHORTNAME) s"
                               " WHERE INV_QTY > 0 OR INV_AMT > 0 OR INS_QTY > 0 OR INS_AMT > 0"
                               " ORDER BY EM_SHORTNAME, ET_EQUITY_ID"),
            values);
    std::vector<Stock_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Stock_Row r;
        r.equityId = rs["ET_EQUITY_ID"].Lng();
        r.shortName = rs["EM_SHORTNAME"].Str();
        r.inventoryQty = rs["INV_QTY"].Lng();
        r.inventoryPaise = rs["INV_AMT"].Lng();
        r.investmentQty = rs["INS_QTY"].Lng();
        r.investmentPaise = rs["INS_AMT"].Lng();
        out.push_back(r);
    }
    return out;
}

std::vector<Day_Stock> Query_Stock_By_Day(Connection& c, int company, const QDate& from, const QDate& to,
                                          const QString& group) {
    std::vector<Day_Stock> out;
    // This must come before the reserve below: a reversed range can give a negative day count,
    // which would turn into a huge size.
    if (!from.isValid() || !to.isValid() || from > to) return out;
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("ET_EQUITYGRP"), group.isEmpty() ? QVariant() : QVariant(group));
    // The first day is left out of the query on purpose: movements before it are needed for the
    // opening holding.
    QVariantList values{company, to.addDays(1)};  // contracts on or before the last day
    values += f.Values();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_EQCONTRACT_DATE, ET_EQUITYGRP, ET_EQUITY_TRX, COALESCE(ET_QTY, 0) AS QTY,"
                           " COALESCE(ET_AMOUNT, 0) AS AMOUNT, COALESCE(ET_COST, 0) AS COST,"
                           " CASE WHEN EM_TYPE = '14' THEN 1 ELSE 0 END AS MUTUAL_FUND"
                           " FROM ZB_EQUITY_TRX JOIN ZB_EQUITYMST ON EM_ID = ET_EQUITY_ID"
                           " WHERE ET_COMPANY = ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITYGRP IN ('01', '03')") +
                f.Sql() + QStringLiteral(" ORDER BY ET_EQCONTRACT_DATE"),
            values);
    // Carries the holding from one day to the next; it is never reset.
    Day_Stock running;
    out.reserve(static_cast<size_t>(from.daysTo(to) + 1));
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // The cursor only moves forward, which is why the rows must come in date order. For days
        // 10 to 12 with movements on days 3, 10 and 12, day 10 takes the first two, day 11 takes
        // none and repeats the figures, and day 12 takes the last.
        for (; !rs.Eof() && rs["ET_EQCONTRACT_DATE"].Date() <= day; rs.MoveNext()) {
            const bool inventory = rs["ET_EQUITYGRP"].Str() == QLatin1String("03");
            const bool mf = rs["MUTUAL_FUND"].Int() == 1;
            const int block = mf ? (inventory ? Inventory_Mf : Investment_Mf) : (inventory ? Inventory_Omf : Investment_Omf);
            running.any = true;
            const QString kind = rs["ET_EQUITY_TRX"].Str();
            if (kind == QLatin1String("P")) {
                running.qty[block] += Qty4(rs["QTY"].Figure());
                running.paise[block] += rs["AMOUNT"].Paise();
            } else if (kind == QLatin1String("S")) {
                running.qty[block] -= Qty4(rs["QTY"].Figure());
                running.paise[block] -= rs["COST"].Paise();
            }
        }
        // A copy is stamped with the day, so a day without movements still gets its row.
        Day_Stock d = running;
        d.day = day;
        out.push_back(d);
    }
    return out;
}

// Nets the lots in SQL, then ages and adds them here. The pledge location is read from the
// purchase row, so a lot counts wholly as free or wholly as pledged.
std::vector<Company_Stock> Query_Companywise_Stock(Connection& c, const QVariantList& companies, const QDate& asOn,
                                                   const QString& group, const QString& term) {
    orv::db::Sql_Filter f = Company_Filter(companies);
    f.And_Equal(QStringLiteral("ET_EQUITYGRP"), group.isEmpty() ? QVariant() : QVariant(group));
    QVariantList values{asOn.addDays(1)};  // contracts on or before the day
    values += f.Values();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT p.ET_COMPANY, b.STOCK, EM_ID, EM_SHORTNAME, EM_ISIN_NO,"
                           " COALESCE(p.ET_ORGPUR_DATE, p.ET_EQCONTRACT_DATE) AS BOUGHT, p.ET_PLEDGED_LOC FROM (") +
                Open_Lots_Sql(f.Sql()) +
                QStringLiteral(") b JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = b.ET_LINK_TRXID"
                               " JOIN ZB_EQUITYMST ON EM_ID = p.ET_EQUITY_ID"),
            values);
    using Key = std::tuple<QString, qint64, QString, int>;
    // The key's field order is the order of the result; LT sorts before ST as text.
    std::map<Key, Company_Stock> sums;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate bought = rs["BOUGHT"].Date();
        // Exactly 365 days is still ST and 366 is LT. A lot without a valid date counts as ST.
        const QString lotTerm = bought.isValid() && bought.daysTo(asOn) > 365 ? QStringLiteral("LT") : QStringLiteral("ST");
        // Skipped before the map is touched, since looking up a new key would insert an empty
        // holding.
        if (!term.isEmpty() && term != lotTerm) continue;
        const Key key{rs["EM_SHORTNAME"].Str(), rs["EM_ID"].Lng(), lotTerm, rs["ET_COMPANY"].Int()};
        Company_Stock& s = sums[key];
        s.equityId = rs["EM_ID"].Lng();
        s.shortName = rs["EM_SHORTNAME"].Str();
        s.isin = rs["EM_ISIN_NO"].Str();
        s.term = lotTerm;
        s.company = rs["ET_COMPANY"].Int();
        (rs["ET_PLEDGED_LOC"].Str().trimmed().isEmpty() ? s.freeQty : s.pledgedQty) += rs["STOCK"].Lng();
    }
    std::vector<Company_Stock> out;
    // Lots of opposite sign can cancel out within a key; such a holding is left out.
    for (const auto& [key, s] : sums)
        if (s.freeQty != 0 || s.pledgedQty != 0) out.push_back(s);
    return out;
}

// Walks the open lots in equity and company order, adding up one holding at a time and closing it
// when either changes.
std::vector<Valued_Stock> Query_Stock_Valuation(Connection& c, const QVariantList& companies, const QString& equity,
                                                const QString& group, const QDate& asOn) {
    orv::db::Sql_Filter f = Company_Filter(companies);
    // The id is compared as text so that a pattern works; an empty one becomes %, which matches
    // every id.
    f.And(orv::db::Sql_Filter::Literal("CAST(ET_EQUITY_ID AS VARCHAR(20)) LIKE ?",
          {equity.trimmed().isEmpty() ? QStringLiteral("%") : equity.trimmed()}));
    // Without a chosen group, rows whose group is null are still kept out.
    if (group.isEmpty()) f.And(orv::db::Sql_Filter::Literal("ET_EQUITYGRP IS NOT NULL"));
    else f.And_Equal(QStringLiteral("ET_EQUITYGRP"), group);
    QVariantList values{asOn.addDays(1)};  // contracts on or before the day
    values += f.Values();
    Recordset rs(c);
    // Each open lot's stock at its own rate, added exactly: the holding's
    // cost is rounded to the paisa once, not once a lot.
    rs.Open(QStringLiteral("SELECT EM_ID, EM_SHORTNAME, p.ET_COMPANY, b.STOCK, p.ET_RATE FROM (") +
                Open_Lots_Sql(f.Sql()) +
                QStringLiteral(") b JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = b.ET_LINK_TRXID"
                               " JOIN ZB_EQUITYMST ON EM_ID = p.ET_EQUITY_ID ORDER BY EM_ID, p.ET_COMPANY"),
            values);
    // Loaded once and looked up per holding; an equity missing here keeps an empty market rate.
    QHash<qint64, orv::money::Figure> rates;
    for (const Market_Rate& r : Market_Rates_On(c, asOn)) rates.insert(r.equityId, orv::typed::Shown_Figure(r.rate));
    std::vector<Valued_Stock> out;
    qint64 units = 0;  // the holding's shares in ten-thousandths
    orv::money::Reckoning cost(qint64{0});
    // Writes the totals into the last holding in the list, so it must run before the next one is
    // added and once more after the loop. A cost too large for paise ends the whole query with an
    // error.
    auto finish = [&] {
        Valued_Stock& v = out.back();
        v.qty = orv::money::Figure{units, orv::money::Share_Scale};
        const auto paise = cost.Paise();
        if (!paise)
            throw orv::db::DbError(orv::db::ErrGeneric,
                                   QStringLiteral("The cost of %1 is beyond the widest amount").arg(v.shortName));
        v.costPaise = *paise;
        // With no shares left the average stays empty, which also avoids dividing by zero.
        if (units != 0) v.avgRate = orv::money::Reckoning(cost).Over(v.qty).As_Figure(Avg_Rate_Decimals);
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 equityId = rs["EM_ID"].Lng();
        const int company = rs["ET_COMPANY"].Int();
        // Relies on the query's ORDER BY; unsorted rows would split a holding into several.
        if (out.empty() || out.back().equityId != equityId || out.back().company != company) {
            if (!out.empty()) finish();
            Valued_Stock v;
            v.equityId = equityId;
            v.shortName = rs["EM_SHORTNAME"].Str();
            v.company = company;
            const auto rate = rates.constFind(equityId);
            if (rate != rates.constEnd()) v.marketRate = *rate;
            out.push_back(v);
            units = 0;
            cost = orv::money::Reckoning(qint64{0});
        }
        const orv::money::Figure stock{rs["STOCK"].Lng(), orv::money::Share_Scale};
        units += stock.digits;
        // Three lots of one share at 10.004 add up to 30.012 and give 30.01; rounding each lot
        // first would give 30.00.
        cost.Plus(orv::money::Reckoning(stock).Times(rs["ET_RATE"].Figure()));
    }
    if (!out.empty()) finish();
    return out;
}

} // namespace orv::equity
