#include "equity/core/Equity_Valuation.h"

#include "equity/core/Market_Rates.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <cmath>

namespace orv::equity {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

QVariant Day(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant Rate_Or_Null(const std::optional<orv::money::Figure>& r) {
    return r ? QVariant(orv::typed::Figure_Text(*r)) : QVariant();
}

// Rates are kept to four decimals.
double Rate4(double r) { return std::round(r * 10000.0) / 10000.0; }

} // namespace

orv::money::Figure Lower_Rate(const orv::money::Figure& orgRate, const std::optional<orv::money::Figure>& marketRate) {
    if (!marketRate) return orgRate;
    return marketRate->Units(Rate_Scale) > orgRate.Units(Rate_Scale) ? orgRate : *marketRate;
}

qint64 Value_Paise(double qty, double rate) { return orv::money::ToPaise(qty * rate); }

void Revalue(Valuation_Row& row) {
    row.lowerRate = Lower_Rate(row.orgRate, row.marketRate);
    row.finalPaise = Value_Paise(row.qty, row.lowerRate.Value());
}

QString Holding_Term(const QDate& purchase, const QDate& asOn) {
    if (!purchase.isValid() || !asOn.isValid()) return QString();
    return purchase.daysTo(asOn) + 1 <= 365 ? QStringLiteral("ST") : QStringLiteral("LT");
}

std::vector<Valuation_Row> Query_Valuation_Sheet(Connection& c, const Sheet_Selection& s) {
    // Kept to the rate column's four decimals, as stored.
    QHash<qint64, orv::money::Figure> rates;
    if (s.asOn.isValid())
        for (const Market_Rate& r : Market_Rates_On(c, s.asOn)) rates.insert(r.equityId, orv::typed::Shown_Figure(r.rate));

    orv::db::Sql_Filter cat;
    if (!s.categories.isEmpty()) {
        QVariantList codes;
        for (const QString& code : s.categories) codes << code;
        cat.And(orv::db::In(QStringLiteral("EM_TYPE"), codes));
    }
    QVariantList values{s.company, s.group, s.to.addDays(1)};  // contracts on or before the day
    values += cat.values;
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT p.ET_LINK_TRXID, p.ET_EQCONTRACT_DATE, p.ET_EQUITY_ID, p.ET_BILLNO, p.ET_BILLDATE,"
                " b.BALQTY, p.ET_RATE, b.BALAMT, COALESCE(p.ET_ORGPUR_RATE, p.ET_RATE) AS ORGRATE, EM_SHORTNAME,"
                " p.ET_ORGPUR_DATE, COALESCE(p.ET_ORGPUR_DATE, p.ET_EQCONTRACT_DATE) AS PUR_DATE"
                " FROM (SELECT ET_LINK_TRXID,"
                "   SUM(CASE WHEN ET_EQUITY_TRX = 'P' THEN ET_QTY ELSE -ET_QTY END) AS BALQTY,"
                "   SUM(CASE WHEN ET_EQUITY_TRX = 'P' THEN COALESCE(ET_AMOUNT, 0) ELSE -COALESCE(ET_COST, 0) END) AS BALAMT"
                "   FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQCONTRACT_DATE < ?"
                "   GROUP BY ET_LINK_TRXID"
                "   HAVING SUM(CASE WHEN ET_EQUITY_TRX = 'P' THEN ET_QTY ELSE -ET_QTY END) <> 0) b"
                " JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = b.ET_LINK_TRXID AND p.ET_LINK_TRXID = p.ET_TRXID"
                " JOIN ZB_EQUITYMST ON EM_ID = p.ET_EQUITY_ID"
                " WHERE 1 = 1") +
                cat.text + QStringLiteral(" ORDER BY EM_SHORTNAME, p.ET_EQCONTRACT_DATE, p.ET_LINK_TRXID"),
            values);
    std::vector<Valuation_Row> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Valuation_Row r;
        r.linkId = rs["ET_LINK_TRXID"].Lng();
        r.contractDate = rs["ET_EQCONTRACT_DATE"].Date();
        r.equityId = rs["ET_EQUITY_ID"].Lng();
        r.billNo = rs["ET_BILLNO"].Str();
        r.billDate = rs["ET_BILLDATE"].Date();
        r.qty = rs["BALQTY"].Dbl();
        r.bookRate = rs["ET_RATE"].Dbl();
        r.stockPaise = rs["BALAMT"].Paise();
        // A lot bought before the period is compared at its original rate.
        r.orgRate = orv::typed::Shown_Figure(rs[r.contractDate < s.from ? "ORGRATE" : "ET_RATE"].Str());
        r.shortName = rs["EM_SHORTNAME"].Str();
        r.orgPurDate = rs["ET_ORGPUR_DATE"].Date();
        const auto rate = rates.constFind(r.equityId);
        if (rate != rates.constEnd()) r.marketRate = *rate;
        r.remarks = r.marketRate ? QStringLiteral("Default") : No_Rate_Remark;
        Revalue(r);
        const double market = r.marketRate.value_or(r.orgRate).Value();
        r.diminutionPaise = Value_Paise(r.qty, market - r.bookRate);
        r.portfolioPaise = Value_Paise(r.qty, market);
        r.term = Holding_Term(rs["PUR_DATE"].Date(), s.to);
        out.push_back(std::move(r));
    }
    return out;
}

qint32 Save_Valuation(Connection& c, Valuation_Header& h, const std::vector<Valuation_Row>& rows) {
    orv::db::Transaction trx(c);
    Write_Valuation(c, h, rows);
    trx.Commit();
    return h.id;
}

qint32 Write_Valuation(Connection& c, Valuation_Header& h, const std::vector<Valuation_Row>& rows) {
    h.name = h.name.trimmed();
    c.LockTableForWrite(QStringLiteral("ZB_FIN_EQUITY_VALUATION"));
    if (h.id == 0) {
        Recordset used(c);
        used.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_EQUITY_VALUATION_DET WHERE UPPER(ED_NAME) = ?"),
                  {h.name.toUpper()});
        Recordset usedRun(c);
        usedRun.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_EQUITY_VALUATION WHERE UPPER(EV_NAME) = ?"),
                     {h.name.toUpper()});
        if (used["N"].Lng() > 0 || usedRun["N"].Lng() > 0)
            throw DbError(-20001, QStringLiteral("A valuation named %1 exists already").arg(h.name));
        Recordset next(c);
        next.Open(QStringLiteral("SELECT COALESCE(MAX(EV_ID), 0) + 1 AS NEXT_ID FROM ZB_FIN_EQUITY_VALUATION"));
        const qint64 id = next["NEXT_ID"].Lng();
        if (id > 2147483647LL) throw DbError(-20001, QStringLiteral("No valuation id is left"));
        h.id = static_cast<qint32>(id);
        std::vector<orv::db::Row> det;
        det.reserve(rows.size());
        for (const Valuation_Row& r : rows) {
            orv::db::Row row(QStringLiteral("ZB_FIN_EQUITY_VALUATION_DET"));
            row.Set({{"ED_ID", h.id}, {"ED_NAME", h.name}, {"ED_COMPANY", h.company}, {"ED_FROM_DATE", h.from},
                     {"ED_TO_DATE", h.to}, {"ED_EQUITYGRP", h.group}, {"ED_LINKTRXID", r.linkId},
                     {"ED_EQUITY_ID", r.equityId}, {"ED_CONTRACT_DATE", Day(r.contractDate)},
                     {"ED_BILLNO", r.billNo.trimmed()}, {"ED_BILLDT", Day(r.billDate)}, {"ED_STKQTY", r.qty},
                     {"ED_BOOKRATE", r.bookRate}, {"ED_ORGRATE", orv::typed::Figure_Text(r.orgRate)},
                     {"ED_MKTRATE", Rate_Or_Null(r.marketRate)},
                     {"ED_LOWERRATE", orv::typed::Figure_Text(r.lowerRate)}, {"ED_REMARK", r.remarks.trimmed()},
                     {"ED_UPD_YN", r.fromTable.isEmpty() ? QStringLiteral("N") : r.fromTable}});
            row.Set_Paise("ED_STKVAL", r.stockPaise).Set_Paise("ED_LOWERVAL", r.finalPaise);
            det.push_back(std::move(row));
        }
        for (size_t i = 0; i < det.size(); i += 200) {
            std::vector<orv::db::Row> part(det.begin() + i, det.begin() + std::min(det.size(), i + 200));
            orv::db::Row::Insert_All(c, part);
        }
    } else {
        for (const Valuation_Row& r : rows) {
            orv::db::Row row(QStringLiteral("ZB_FIN_EQUITY_VALUATION_DET"));
            row.Set({{"ED_ORGRATE", orv::typed::Figure_Text(r.orgRate)},
                     {"ED_MKTRATE", Rate_Or_Null(r.marketRate)},
                     {"ED_LOWERRATE", orv::typed::Figure_Text(r.lowerRate)}, {"ED_REMARK", r.remarks.trimmed()}});
            row.Set_Paise("ED_LOWERVAL", r.finalPaise);
            row.Update_Any(c, QStringLiteral("ED_ID = ? AND ED_LINKTRXID = ?"), {h.id, r.linkId});
        }
    }
    Build_Movement_Summary(c, h);
    return h.id;
}

std::optional<Loaded_Valuation> Load_Valuation(Connection& c, const QString& name) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT d.*, CP_NAME, EM_SHORTNAME FROM ZB_FIN_EQUITY_VALUATION_DET d"
                           " JOIN ZB_COMPANYMST ON CP_COMPANYID = ED_COMPANY"
                           " LEFT JOIN ZB_EQUITYMST ON EM_ID = ED_EQUITY_ID"
                           " WHERE UPPER(ED_NAME) = ? ORDER BY EM_SHORTNAME, ED_CONTRACT_DATE, ED_LINKTRXID"),
            {name.trimmed().toUpper()});
    if (rs.RecordCount() == 0) return std::nullopt;
    Loaded_Valuation v;
    v.header.id = static_cast<qint32>(rs["ED_ID"].Lng());
    v.header.name = rs["ED_NAME"].Str();
    v.header.company = rs["ED_COMPANY"].Int();
    v.header.companyName = rs["CP_NAME"].Str();
    v.header.group = rs["ED_EQUITYGRP"].Str();
    v.header.from = rs["ED_FROM_DATE"].Date();
    v.header.to = rs["ED_TO_DATE"].Date();
    for (; !rs.Eof(); rs.MoveNext()) {
        Valuation_Row r;
        r.linkId = rs["ED_LINKTRXID"].Lng();
        r.equityId = rs["ED_EQUITY_ID"].Lng();
        r.shortName = rs["EM_SHORTNAME"].Str();
        r.contractDate = rs["ED_CONTRACT_DATE"].Date();
        r.billNo = rs["ED_BILLNO"].Str();
        r.billDate = rs["ED_BILLDT"].Date();
        r.qty = rs["ED_STKQTY"].Dbl();
        r.bookRate = rs["ED_BOOKRATE"].Dbl();
        r.stockPaise = rs["ED_STKVAL"].Paise();
        r.orgRate = orv::typed::Shown_Figure(rs["ED_ORGRATE"].Str());
        if (!rs["ED_MKTRATE"].IsNull()) r.marketRate = orv::typed::Shown_Figure(rs["ED_MKTRATE"].Str());
        r.lowerRate = orv::typed::Shown_Figure(rs["ED_LOWERRATE"].Str());
        r.finalPaise = rs["ED_LOWERVAL"].Paise();
        r.remarks = rs["ED_REMARK"].Str();
        r.fromTable = rs["ED_UPD_YN"].Str();
        v.rows.push_back(std::move(r));
    }
    return v;
}

void Build_Movement_Summary(Connection& c, const Valuation_Header& h) {
    // The same movement the stock movement report shows.
    Movement_Criteria crit;
    crit.company = h.company;
    crit.group = h.group;
    crit.from = h.from;
    crit.to = h.to;
    const std::vector<Movement_Line> rows = Query_Stock_Movement(c, crit);
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = ?"), {h.id});
    for (const Movement_Line& s : rows) {
        const QVariant qtyOp = static_cast<double>(s.opQty) / 10000.0, qtyPur = static_cast<double>(s.purQty) / 10000.0,
                       qtySale = static_cast<double>(s.saleQty) / 10000.0;
        orv::db::Row r(QStringLiteral("ZB_FIN_EQUITY_VALUATION"));
        r.Set({{"EV_ID", h.id}, {"EV_NAME", h.name.trimmed()}, {"EV_EQUITY_ID", s.equityId},
               {"EV_EQUITY_TYPE", s.secClass == No_Type_Class ? QVariant() : QVariant(s.secClass)},
               {"EV_OP_QTY", qtyOp}, {"EV_PUR_QTY", qtyPur}, {"EV_SALE_QTY", qtySale},
               {"EV_CL_QTY", static_cast<double>(s.Closing_Qty()) / 10000.0}, {"EV_COMPANY", h.company},
               {"EV_FROM_DATE", h.from}, {"EV_TO_DATE", h.to},
               {"EV_EQ_TRXTYPE", s.group.isEmpty() ? QVariant() : QVariant(s.group)},
               {"EV_UPD_YN", QStringLiteral("N")}});
        r.Set_Paise("EV_OP_VALUE", s.opPaise)
            .Set_Paise("EV_PUR_VALUE", s.purPaise)
            .Set_Paise("EV_SALE_VALUE", s.salePaise)
            .Set_Paise("EV_COST_SALE", s.costPaise)
            .Set_Paise("EV_PROFIT", s.salePaise - s.costPaise)
            .Set_Paise("EV_CL_VALUE", s.Closing_Paise());
        r.Insert(c);
    }
    // Market figures from the saved rows; an equity whose saved quantities
    // add up to nothing has no market rate of its own.
    Recordset m(c);
    m.Open(QStringLiteral("SELECT ED_EQUITY_ID, SUM(ED_STKQTY) AS QTY, SUM(ED_STKQTY * COALESCE(ED_MKTRATE, ED_ORGRATE)) AS MARKET,"
                          " SUM(ED_LOWERVAL) AS LOWER_VALUE FROM ZB_FIN_EQUITY_VALUATION_DET WHERE ED_ID = ? GROUP BY ED_EQUITY_ID"),
           {h.id});
    for (; !m.Eof(); m.MoveNext()) {
        const double qty = m["QTY"].Dbl();
        const qint64 marketPaise = orv::money::ToPaise(m["MARKET"].Dbl());
        orv::db::Row r(QStringLiteral("ZB_FIN_EQUITY_VALUATION"));
        r.Set("EV_MARKET_RATE", orv::money::IsZero(qty) ? QVariant() : QVariant(Rate4(m["MARKET"].Dbl() / qty)));
        r.Set_Paise("EV_MARKET_VALUE", marketPaise).Set_Paise("EV_STOCK_VALUE", m["LOWER_VALUE"].Paise());
        r.Update_Any(c, QStringLiteral("EV_ID = ? AND EV_EQUITY_ID = ?"), {h.id, m["ED_EQUITY_ID"].Lng()});
    }
}

bool Equity_Year_Open(Connection& c, int company, const QString& group, const QDate& from, const QDate& to) {
    static const QStringList groups{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                    QStringLiteral("04")};
    if (!groups.contains(group)) return false;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR, GC_EQUITYYEAR_STATUS_%1 AS YEAR_STATUS FROM ZB_FIN_CALENDER"
                           " WHERE GC_COMPANY = ? AND GC_YEAR_START_DATE = ? AND GC_YEAR_END_DATE = ?")
                .arg(group),
            {company, from, to});
    return rs.RecordCount() == 1 && rs["YEAR_STATUS"].Str() != QLatin1String("C");

}

} // namespace orv::equity
