/*
 * Computes the stock movement of a company's equities and loads saved valuation runs.
 * Query_Stock_Movement has the database sum the transactions by class, equity and group into
 * parts, adds the opening rates when weighted average is asked for, and then folds the groups of
 * an equity into one line. Quantities stay whole numbers of ten-thousandths and amounts whole
 * paise throughout. The sorted key of the parts gives the result its order and keeps an equity's
 * groups next to each other, which the folding depends on.
 */
#include "equity/core/Stock_Movement.h"

#include "equity/core/Carried_Sales.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "server/Closed_Equity_Years.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Walk.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace orv::equity {

using orv::db::Connection;
using orv::db::Recordset;

qint64 Qty4(const orv::money::Figure& qty) { return orv::money::Share_Units(qty); }

QString Qty4_Text(qint64 qty4) {
    const bool neg = qty4 < 0;
    // Division and remainder work on the unsigned amount, and the sign is put back at the end:
    // -12500 splits into 1 and 2500 and gives "-1.25".
    const qint64 a = neg ? -qty4 : qty4;
    QString text = QString::number(a / 10000);
    if (const qint64 frac = a % 10000) {
        // The fraction is padded to four digits before its trailing zeros go, so 50 becomes "0050"
        // and then "0.005", not "0.5".
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        text += QLatin1Char('.') + f;
    }
    return neg ? QLatin1Char('-') + text : text;
}

namespace {

// An empty class and a null one both become 'No Type'. The select, the filter and the grouping
// share this one expression, so they cannot disagree about which class a row belongs to.
const QString Class_Expr = QStringLiteral("COALESCE(NULLIF(EM_TYPE, ''), 'No Type')");

struct Key {
    QString secClass, shortName;
    qint64 equityId = 0;
    QString group;
    // The order of the fields matters: Movement_Lines compares a part only with the line before
    // it, so the group has to come last for an equity's groups to be neighbours.
    bool operator<(const Key& o) const {
        return std::tie(secClass, shortName, equityId, group) < std::tie(o.secClass, o.shortName, o.equityId, o.group);
    }
};

struct Part {
    // These tell whether there were rows at all, which the sums cannot show: a holding bought and
    // fully sold before From has a zero quantity but still had an opening.
    bool opening = false, period = false;
    qint64 opQty = 0, purQty = 0, saleQty = 0, opPaise = 0, purPaise = 0, salePaise = 0, costPaise = 0;
};

using Parts = QMap<Key, Part>;

// The columns of the movement's read: each holding's rows before From (its
// opening) and from From to To (its period), shares summed in
// ten-thousandths and amounts in paise (read with Lng()): a sum of the
// stored decimals drifts on SQLite. A sale's cost: its weighted-average
// cost where the method of its day keeps it at weighted average
// (server/Closed_Equity_Years.h), else the cost recorded when it was booked.
// A carry's closing sale brings in that cost (equity/core/Carried_Sales.h).
QString Movement_Columns(Connection& c, const Movement_Criteria& m) {
    using orv::money::Sum_Paise_Sql;
    using orv::money::Sum_Shares_Sql;
    // The same cost expression serves the opening, the sale proceeds and the period's cost, so a
    // sale leaves the holding at one and the same figure wherever it falls. A missing cost counts
    // as zero.
    const QString cost =
        m.weighted ? QStringLiteral("COALESCE(") + orv::server::Sale_Cost_Sql(c, QStringLiteral("ZB_EQUITY_TRX")) +
                         QStringLiteral(", 0)")
                   : QStringLiteral("COALESCE(ET_COST, 0)");
    return QStringLiteral("SELECT ") + Class_Expr +
           QStringLiteral(" AS SEC_CLASS, EM_SHORTNAME, ET_EQUITY_ID, COALESCE(ET_EQUITYGRP, '') AS EQUITY_GROUP,"
                          " SUM(CASE WHEN ET_EQCONTRACT_DATE < ? THEN 1 ELSE 0 END) AS OP_ROWS, ") +
           Sum_Shares_Sql(QStringLiteral("CASE WHEN ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'P' THEN COALESCE(ET_QTY, 0)"
                                         " WHEN ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'S' THEN -COALESCE(ET_QTY, 0)"
                                         " ELSE 0 END")) +
           QStringLiteral(" AS OP_QTY, ") +
           Sum_Paise_Sql(c, QStringLiteral("CASE WHEN ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'P' THEN COALESCE(ET_AMOUNT, 0)"
                                           " WHEN ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'S' THEN -") +
                                cost + QStringLiteral(" ELSE 0 END")) +
           QStringLiteral(" AS OP_AMOUNT,"
                          " SUM(CASE WHEN ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? THEN 1 ELSE 0 END) AS PERIOD_ROWS, ") +
           Sum_Shares_Sql(QStringLiteral("CASE WHEN ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'P'"
                                         " THEN COALESCE(ET_QTY, 0) ELSE 0 END")) +
           QStringLiteral(" AS PUR_QTY, ") +
           Sum_Paise_Sql(c, QStringLiteral("CASE WHEN ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'P'"
                                           " THEN COALESCE(ET_AMOUNT, 0) ELSE 0 END")) +
           QStringLiteral(" AS PUR_AMOUNT, ") +
           Sum_Shares_Sql(QStringLiteral("CASE WHEN ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'S'"
                                         " THEN COALESCE(ET_QTY, 0) ELSE 0 END")) +
           QStringLiteral(" AS SALE_QTY, ") +
           Sum_Paise_Sql(c, QStringLiteral("CASE WHEN ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITY_TRX = 'S'"
                                           " THEN ") +
                                Sale_Proceeds_Sql(QStringLiteral("ZB_EQUITY_TRX"), QStringLiteral("COALESCE(ET_AMOUNT, 0)"), cost) +
                                QStringLiteral(" ELSE 0 END")) +
           QStringLiteral(" AS SALE_AMOUNT, ") +
           Sum_Paise_Sql(c, QStringLiteral("CASE WHEN ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? THEN ") + cost +
                                QStringLiteral(" ELSE 0 END")) +
           QStringLiteral(" AS SALE_COST");
}

// Each holding's opening and period, of the criteria's holdings.
// Everything before From opens; the period is From to To, both included.
Parts Read_Parts(Connection& c, const Movement_Criteria& m) {
    QVariantList values;
    // To is included by asking for dates before the next day, which also takes in a time of day
    // stored on the last date: a period to 31 March reads up to, not including, 1 April.
    const QDate afterTo = m.to.addDays(1);
    QString sql = Movement_Columns(c, m) +
                  QStringLiteral(" FROM ZB_EQUITY_TRX JOIN ZB_EQUITYMST ON EM_ID = ET_EQUITY_ID"
                                 " WHERE ET_COMPANY = ? AND ET_EQCONTRACT_DATE < ?");
    // The values follow the question marks of Movement_Columns in order: one From for the opening
    // row count, two each for the opening quantity and amount, then a From and day-after-To pair
    // for each of the six period columns. A column added or moved there needs the same change
    // here.
    values << m.from << m.from << m.from << m.from << m.from;
    values << m.from << afterTo;
    for (int i = 0; i < 4; ++i) values << m.from << afterTo;
    values << m.from << afterTo;
    // The later of the two dates keeps the opening whole when To lies before From. With From 1
    // July and To 10 June, rows up to 30 June are still read as opening, while the period's
    // conditions match nothing.
    values << m.company << std::max(afterTo, m.from);
    // Rows before the opening year are already contained in its opening rates, which
    // Add_Wtavg_Openings adds; reading them here too would count them twice. Each condition added
    // from here on appends its value at the same time, to keep the binding order.
    if (m.weighted && m.openingStart.isValid()) {
        sql += QStringLiteral(" AND ET_EQCONTRACT_DATE >= ?");
        values << m.openingStart;
    }
    if (!m.group.isEmpty()) {
        // A null group compares as a single space here, so a criterion of one space picks the rows
        // without a group. The columns and the grouping show it as an empty string instead.
        sql += QStringLiteral(" AND COALESCE(ET_EQUITYGRP, ' ') = ?");
        values << m.group;
    }
    if (!m.equityType.isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(ET_EQUITYTYPE, ' ') = ?");
        values << m.equityType;
    }
    if (!m.secClass.isEmpty()) {
        sql += QStringLiteral(" AND ") + Class_Expr + QStringLiteral(" = ?");
        values << m.secClass;
    }
    sql += QStringLiteral(" GROUP BY ") + Class_Expr + QStringLiteral(", EM_SHORTNAME, ET_EQUITY_ID, COALESCE(ET_EQUITYGRP, '')");
    Parts parts;
    Recordset rs(c);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        // The grouping yields one row for each key, so the sums are assigned, not added.
        Part& p = parts[Key{rs["SEC_CLASS"].Str(), rs["EM_SHORTNAME"].Str(), rs["ET_EQUITY_ID"].Lng(), rs["EQUITY_GROUP"].Str()}];
        p.opening = rs["OP_ROWS"].Lng() > 0;
        p.opQty = rs["OP_QTY"].Lng();
        p.opPaise = rs["OP_AMOUNT"].Lng();
        p.period = rs["PERIOD_ROWS"].Lng() > 0;
        p.purQty = rs["PUR_QTY"].Lng();
        p.purPaise = rs["PUR_AMOUNT"].Lng();
        p.saleQty = rs["SALE_QTY"].Lng();
        p.salePaise = rs["SALE_AMOUNT"].Lng();
        p.costPaise = rs["SALE_COST"].Lng();
    }
    return parts;
}

// The opening year's opening stock, whatever the equity type, added to the
// openings. Its value is the sum of each row's stock x rate, on the figures
// the rows keep, rounded to the paisa once for the equity and group.
void Add_Wtavg_Openings(Connection& c, const Movement_Criteria& m, Parts& parts) {
    QString open = QStringLiteral("SELECT ") + Class_Expr +
                   QStringLiteral(" AS SEC_CLASS, EM_SHORTNAME, OR_EQUITY_ID, COALESCE(OR_EQUITYGRP, '') AS EQUITY_GROUP,"
                                  " OR_OP_STOCK, OR_OP_RATE"
                                  " FROM ZB_EQUITY_OPENING_RATES JOIN ZB_EQUITYMST ON EM_ID = OR_EQUITY_ID"
                                  " WHERE OR_COMPANY = ? AND OR_YEAR = ?");
    QVariantList ov{m.company, m.openingYear};
    if (!m.group.isEmpty()) {
        open += QStringLiteral(" AND COALESCE(OR_EQUITYGRP, ' ') = ?");
        ov << m.group;
    }
    if (!m.secClass.isEmpty()) {
        open += QStringLiteral(" AND ") + Class_Expr + QStringLiteral(" = ?");
        ov << m.secClass;
    }
    Recordset o(c);
    o.Open(open, ov);
    QMap<Key, orv::money::Reckoning> values;
    for (; !o.Eof(); o.MoveNext()) {
        const Key k{o["SEC_CLASS"].Str(), o["EM_SHORTNAME"].Str(), o["OR_EQUITY_ID"].Lng(), o["EQUITY_GROUP"].Str()};
        // Creates the part when the equity has no transactions in range, so stock that was merely
        // carried still gets a line with an opening alone.
        Part& p = parts[k];
        p.opening = true;
        const orv::money::Figure stock = o["OR_OP_STOCK"].Figure();
        p.opQty += Qty4(stock);
        auto at = values.find(k);
        if (at == values.end()) at = values.insert(k, orv::money::Reckoning(qint64{0}));
        // The products are added up unrounded for each key. Two rows worth 0.004 each make 0.008,
        // which rounds to one paisa; rounded row by row they would make none.
        at->Plus(orv::money::Reckoning(stock).Times(o["OR_OP_RATE"].Figure()));
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const auto paise = it.value().Paise();
        // No result means the total does not fit an amount; the movement fails with the equity's
        // name, and no clipped figure is returned.
        if (!paise)
            throw orv::db::DbError(orv::db::ErrGeneric,
                                   QStringLiteral("The opening value of %1 is beyond the widest amount").arg(it.key().shortName));
        parts[it.key()].opPaise += *paise;
    }
}

// One line an equity of a class, its groups' parts together.
std::vector<Movement_Line> Movement_Lines(const Parts& parts) {
    std::vector<Movement_Line> out;
    out.reserve(parts.size());
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const Key& k = it.key();
        const Part& p = it.value();
        // Looking at the last line is enough because the parts come sorted by class, name and
        // equity before group. The class is compared as well as the id, so a line never mixes
        // classes.
        if (out.empty() || out.back().equityId != k.equityId || out.back().secClass != k.secClass) {
            Movement_Line l;
            l.secClass = k.secClass;
            l.shortName = k.shortName;
            l.equityId = k.equityId;
            out.push_back(l);
        }
        Movement_Line& l = out.back();
        if (!k.group.isEmpty()) l.group = k.group;
        // The opening and the period are taken over separately. An equity with only an opening in
        // one group and only period rows in another gets both on its line, and a part without rows
        // does not blank out what an earlier group set.
        if (p.opening) {
            l.hasOpening = true;
            l.opQty = p.opQty;
            l.opPaise = p.opPaise;
        }
        if (p.period) {
            l.hasPeriod = true;
            l.purQty = p.purQty;
            l.purPaise = p.purPaise;
            l.saleQty = p.saleQty;
            l.salePaise = p.salePaise;
            l.costPaise = p.costPaise;
        }
    }
    return out;
}

} // namespace

std::vector<Movement_Line> Query_Stock_Movement(Connection& c, const Movement_Criteria& m) {
    Parts parts = Read_Parts(c, m);
    // Has to follow Read_Parts, which assigns the opening figures; the opening stock is added on
    // top of them.
    if (m.weighted) Add_Wtavg_Openings(c, m, parts);
    return Movement_Lines(parts);
}

std::optional<Wtavg_Opening> Wtavg_Opening_Year_Of(Connection& c, int company) {
    // A company's books begin with its first year, whenever that is: a firm
    // that began in 2025 opens with its year of 2025.
    Recordset rs(c);
    // Only the first row is used. The year label settles the choice between two years with the
    // same start, so the answer does not depend on the database's row order.
    rs.Open(QStringLiteral("SELECT GC_YEAR, GC_YEAR_START_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?"
                           " AND GC_YEAR_START_DATE IS NOT NULL ORDER BY GC_YEAR_START_DATE, GC_YEAR"),
            {company});
    if (rs.Eof()) return std::nullopt;
    return Wtavg_Opening{rs["GC_YEAR"].Str(), rs["GC_YEAR_START_DATE"].Date()};
}

namespace {

Valuation_Run_Row Run_Row_Of(const Recordset& rs) {
    Valuation_Run_Row r;
    r.group = rs["EV_EQ_TRXTYPE"].Str();
    r.equityId = rs["EV_EQUITY_ID"].Lng();
    r.shortName = rs["EM_SHORTNAME"].Str();
    r.secClass = rs["EV_EQUITY_TYPE"].Str();
    r.opQty = rs["EV_OP_QTY"].Figure();
    r.opPaise = rs["EV_OP_VALUE"].Paise();
    r.purQty = rs["EV_PUR_QTY"].Figure();
    r.purPaise = rs["EV_PUR_VALUE"].Paise();
    r.saleQty = rs["EV_SALE_QTY"].Figure();
    r.salePaise = rs["EV_SALE_VALUE"].Paise();
    r.costPaise = rs["EV_COST_SALE"].Paise();
    r.profitPaise = rs["EV_PROFIT"].Paise();
    r.clQty = rs["EV_CL_QTY"].Figure();
    r.clPaise = rs["EV_CL_VALUE"].Paise();
    r.marketRate = rs["EV_MARKET_RATE"].Figure();
    r.rateRef = rs["EV_RATE_REF"].Str();
    r.marketPaise = rs["EV_MARKET_VALUE"].Paise();
    r.stockPaise = rs["EV_STOCK_VALUE"].Paise();
    r.updYn = rs["EV_UPD_YN"].Str();
    return r;
}

} // namespace

std::optional<Valuation_Run> Load_Valuation_Run(Connection& c, int id, const QString& name) {
    Recordset rs(c);
    const QString cols = QStringLiteral(
        "SELECT EV_ID, EV_NAME, EV_COMPANY, CP_NAME, EV_FROM_DATE, EV_TO_DATE, EV_EQ_TRXTYPE, EV_EQUITY_ID,"
        " EM_SHORTNAME, EV_EQUITY_TYPE, EV_OP_QTY, EV_OP_VALUE, EV_PUR_QTY, EV_PUR_VALUE, EV_SALE_QTY,"
        " EV_SALE_VALUE, EV_COST_SALE, EV_PROFIT, EV_CL_QTY, EV_CL_VALUE, EV_MARKET_RATE, EV_RATE_REF,"
        " EV_MARKET_VALUE, EV_STOCK_VALUE, EV_UPD_YN"
        " FROM ZB_FIN_EQUITY_VALUATION JOIN ZB_COMPANYMST ON CP_COMPANYID = EV_COMPANY"
        " JOIN ZB_EQUITYMST ON EM_ID = EV_EQUITY_ID WHERE EV_ID = ");
    const QString order = QStringLiteral(" ORDER BY EM_SHORTNAME, EV_EQUITY_ID");
    // A positive id decides alone and the name is not looked at.
    if (id > 0) {
        rs.Open(cols + QStringLiteral("?") + order, {id});
    } else {
        // Two runs may share a name: the latest one is meant.
        rs.Open(cols + QStringLiteral("(SELECT MAX(EV_ID) FROM ZB_FIN_EQUITY_VALUATION WHERE UPPER(EV_NAME) = ?)") +
                    order,
                {name.trimmed().toUpper()});
    }
    if (rs.Eof()) return std::nullopt;
    Valuation_Run run;
    // The run's own fields are repeated on each row and are taken from the first. They have to be
    // read before the loop moves on; the loop then starts at that same row, so it is kept in the
    // list too.
    run.id = rs["EV_ID"].Int();
    run.name = rs["EV_NAME"].Str();
    run.company = rs["EV_COMPANY"].Int();
    run.companyName = rs["CP_NAME"].Str();
    run.from = rs["EV_FROM_DATE"].Date();
    run.to = rs["EV_TO_DATE"].Date();
    run.group = rs["EV_EQ_TRXTYPE"].Str();
    for (; !rs.Eof(); rs.MoveNext()) run.rows.push_back(Run_Row_Of(rs));
    return run;
}

} // namespace orv::equity
