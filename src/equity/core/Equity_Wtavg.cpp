#include "equity/core/Equity_Wtavg.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Trx_Rows.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Typed_Kind.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace orv::equity {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

using orv::money::Figure;
using orv::money::Reckoning;
using orv::money::Split_By_Shares;
using Holding = Weighted_Holding;
// A sale line: its document and line number.
using Sale_Key = std::pair<qint64, qint64>;

// Shares are kept to four decimals, and so is a weighted rate (ET_RATE_WTAVG).
constexpr int Qty_Scale = 4;
constexpr int Rate_Scale = 4;
qint64 Qty_Units(const orv::db::Field& f) { return f.Figure().Units(Qty_Scale); }

// Walks the equity's opening stock and rows up to `upTo` (every row when
// invalid; with `throughId`, the rows of that day up to that id only);
// with `costing`, a sale row without a weighted cost gets one at the rate
// it meets. `after` sees the holding after each row.
Holding Walk(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo, bool costing,
             qint64 throughId = 0, const std::function<void(qint64, const Holding&)>& after = {}) {
    Holding h;
    // The opening stock at its rates: the exact sum of shares x rate,
    // rounded once.
    Recordset op(c);
    op.Open(QStringLiteral("SELECT OR_OP_STOCK, OR_OP_RATE FROM ZB_EQUITY_OPENING_RATES WHERE OR_COMPANY = ?"
                           " AND OR_EQUITY_ID = ? AND COALESCE(OR_EQUITYGRP, ' ') = ?"),
            {company, equityId, group});
    Reckoning opening{Figure{}};
    for (; !op.Eof(); op.MoveNext()) {
        const Figure qty{Qty_Units(op["OR_OP_STOCK"]), Qty_Scale};
        h.qtyUnits += qty.digits;
        opening.Plus(Reckoning(qty).Times(op["OR_OP_RATE"].Figure()));
    }
    const std::optional<qint64> openingPaise = opening.Paise();
    if (!openingPaise)
        throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The opening stock of equity %1").arg(equityId)));
    h.costPaise = *openingPaise;
    Recordset rs(c);
    QString sql = QStringLiteral("SELECT ET_TRXID, ET_EQUITY_TRX, ET_QTY, ET_AMOUNT, ET_COST_WTAVG, ET_TRXID_MAIN,"
                                 " ET_SRNO_MAIN FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ?");
    QVariantList values{company, group, equityId};
    if (upTo.isValid() && throughId) {
        // Before the day, or on it up to the transaction, whatever time the dates carry.
        sql += QStringLiteral(" AND (ET_EQCONTRACT_DATE < ? OR (ET_EQCONTRACT_DATE < ? AND ET_TRXID <= ?))");
        values << upTo << upTo.addDays(1) << throughId;
    } else if (upTo.isValid()) {
        sql += QStringLiteral(" AND ET_EQCONTRACT_DATE < ?");
        values << upTo.addDays(1);
    }
    rs.Open(sql + QStringLiteral(" ORDER BY ET_EQCONTRACT_DATE, ET_TRXID"), values);
    struct Walked {
        qint64 id;
        bool sale;
        qint64 qtyUnits;
        qint64 amountPaise;
        std::optional<qint64> costPaise;  // a sale's weighted cost, once it has one
        Sale_Key sale_line;
    };
    std::vector<Walked> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        Walked w{rs["ET_TRXID"].Lng(), rs["ET_EQUITY_TRX"].Str() == QLatin1String("S"), Qty_Units(rs["ET_QTY"]), 0,
                 std::nullopt, {}};
        if (!w.sale) w.amountPaise = rs["ET_AMOUNT"].Paise();
        else if (!rs["ET_COST_WTAVG"].IsNull()) w.costPaise = rs["ET_COST_WTAVG"].Paise();
        // The rows of one sale line (a document's line drawn on several
        // lots) are one sale; a row of no document is a sale of its own.
        w.sale_line = rs["ET_TRXID_MAIN"].IsNull() ? Sale_Key{-w.id, 0}
                                                   : Sale_Key{rs["ET_TRXID_MAIN"].Lng(), rs["ET_SRNO_MAIN"].Lng()};
        rows.push_back(w);
    }
    // The uncosted rows of each sale line, in the order walked.
    std::map<Sale_Key, std::vector<size_t>> uncosted;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].sale && !rows[i].costPaise) uncosted[rows[i].sale_line].push_back(i);
    for (const Walked& w : rows) {
        if (!w.sale) {
            h.qtyUnits += w.qtyUnits;
            h.costPaise += w.amountPaise;
            if (after) after(w.id, h);
            continue;
        }
        if (!w.costPaise) {
            const auto line = uncosted.find(w.sale_line);
            if (line != uncosted.end()) {
                // The line's first row: the whole sale is costed at the
                // holding before it and taken off it at once.
                const std::vector<size_t>& at = line->second;
                std::vector<qint64> shares;
                qint64 soldUnits = 0;
                for (size_t i : at) {
                    shares.push_back(rows[i].qtyUnits);
                    soldUnits += rows[i].qtyUnits;
                }
                const qint64 cost = h.Cost_Of(Figure{soldUnits, Qty_Scale});
                const Figure rate = h.Rate();
                const std::vector<qint64> split = Split_By_Shares(cost, shares);
                for (size_t k = 0; k < at.size(); ++k) {
                    rows[at[k]].costPaise = split[k];
                    if (costing)
                        orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                            .Set(QStringLiteral("ET_RATE_WTAVG"), orv::typed::Figure_Text(rate))
                            .Set_Paise(QStringLiteral("ET_COST_WTAVG"), split[k])
                            .Update_Any(c, QStringLiteral("ET_TRXID = ?"), {rows[at[k]].id});
                }
                uncosted.erase(line);
                h.qtyUnits -= soldUnits;
                h.costPaise -= cost;
            }
            if (after) after(w.id, h);
            continue;
        }
        h.qtyUnits -= w.qtyUnits;
        h.costPaise -= *w.costPaise;
        if (after) after(w.id, h);
    }
    return h;
}

// The profit-and-loss journal is the system's own, so it takes the company's
// computer-generated journal type, never one of the users' journal series.
QString Journal_Type(Connection& c, int company) {
    const QString type = Generated_Jv_Type(c, company);
    if (type.isEmpty()) throw DbError(-20001, QStringLiteral("Transaction type is not defined. Cannot Proceed"));
    return type;
}

// Saves and posts a computer-generated journal in the caller's transaction.
qint64 Post_Journal(Connection& c, Trx_Header h, const std::vector<Trx_Line>& lines) {
    h.trxId = Get_Next_Trx_Id();
    h.jvTrx = Jv_Equity_PnL;
    Insert_Trx_Lines(h, lines);
    Post_Doc_In_Save(h.trxId);
    const orv::doc::Doc_No docNo = Get_Next_Doc_No(h.year, h.srcCompany, h.trxType);
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
        .Set(QStringLiteral("TM_DOCNO"), docNo)
        .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {h.trxId});
    return h.trxId.value();
}

} // namespace

Figure Weighted_Holding::Rate() const {
    if (qtyUnits <= 0) return Figure{};
    return Reckoning(costPaise).Over(Figure{qtyUnits, Qty_Scale}).As_Figure(Rate_Scale).value_or(Figure{});
}

qint64 Weighted_Holding::Cost_Of(const Figure& shares) const {
    if (qtyUnits <= 0) return 0;
    const std::optional<qint64> cost = Reckoning(costPaise).Times(shares).Over(Figure{qtyUnits, Qty_Scale}).Paise();
    if (!cost)
        throw orv::db::Refusal(orv::money::Too_Wide_Text(
            QStringLiteral("The weighted cost of %1 shares").arg(orv::typed::Figure_Text(shares))));
    return *cost;
}

bool Uses_Weighted_Average(Connection& c, int company, const QString& group) {
    if (group != QLatin1String("01")) return false;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?"), {company});
    return rs.RecordCount() > 0 && rs["CP_EQUITY_PL_METHOD"].Str() == QLatin1String("W");
}

Weighted_Holding Equity_Holding(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo) {
    return Walk(c, company, group, equityId, upTo, false);
}

Figure Find_Equity_Rate(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo) {
    return Walk(c, company, group, equityId, upTo, false).Rate();
}

Figure Find_Equity_Rate(Connection& c, int company, const QString& group, qint64 equityId, const QDate& asOn,
                        qint64 throughTrxId) {
    return Walk(c, company, group, equityId, asOn, false, throughTrxId).Rate();
}

QHash<qint64, Figure> Equity_Rates_After_Rows(Connection& c, int company, const QString& group, qint64 equityId,
                                              const QDate& upTo) {
    QHash<qint64, Figure> rates;
    Walk(c, company, group, equityId, upTo, false, 0, [&](qint64 id, const Holding& h) { rates.insert(id, h.Rate()); });
    return rates;
}

qint64 Create_PnL_JV(Connection& c, qint64 bill) {
    Recordset head(c);
    head.Open(QStringLiteral("SELECT TM_YEAR, TM_SRC_COMPANY, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_EQUITYGRP,"
                             " TM_EQUITYTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
              {bill});
    if (head.RecordCount() == 0) return 0;
    const int company = head["TM_SRC_COMPANY"].Int();
    const QString group = head["TM_EQUITYGRP"].Str();

    Recordset equities(c);
    equities.Open(QStringLiteral("SELECT DISTINCT ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"
                                 " AND ET_EQUITY_TRX = 'S'"),
                  {bill});
    if (equities.RecordCount() == 0) return 0;
    for (; !equities.Eof(); equities.MoveNext()) Walk(c, company, group, equities["ET_EQUITY_ID"].Lng(), QDate(), true);

    Recordset pl(c);
    pl.Open(QStringLiteral("SELECT EQ_GL_PL FROM ZB_EQUITY_TYPES WHERE EQ_TYPE = ?"), {head["TM_EQUITYTYPE"].Str()});
    const QString plGl = pl.RecordCount() ? pl["EQ_GL_PL"].Str().trimmed() : QString();
    if (plGl.isEmpty())
        throw DbError(-20001, QStringLiteral("No P&L GL code for equity type %1").arg(head["TM_EQUITYTYPE"].Str()));

    // Each sale line: its amount against the weighted cost of its rows.
    Recordset lines(c);
    lines.Open(QStringLiteral("SELECT t.TM_SRNO, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, ") +
                   orv::money::Sum_Paise_Sql(c, QStringLiteral("e.ET_COST_WTAVG")) +
                   QStringLiteral(" AS TOTAL FROM ZB_FIN_TRXMAIN t JOIN ZB_EQUITY_TRX e"
                              " ON e.ET_TRXID_MAIN = t.TM_TRXID AND e.ET_SRNO_MAIN = t.TM_SRNO AND e.ET_EQUITY_TRX = 'S'"
                              " WHERE t.TM_TRXID = ? GROUP BY t.TM_SRNO, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED,"
                              " t.TM_DRCR_FLG ORDER BY t.TM_SRNO"),
               {bill});
    std::vector<Trx_Line> jv;
    for (; !lines.Eof(); lines.MoveNext()) {
        // The sale line took its amount off the stock; the stock should
        // have lost the weighted cost: the difference is the profit.
        const qint64 amount = lines["TM_AMOUNT_CONVERTED"].Paise() * (lines["TM_DRCR_FLG"].Str() == QLatin1String("C") ? 1 : -1);
        const qint64 diff = amount - lines["TOTAL"].Lng();
        if (diff == 0) continue;
        const orv::doc::Side stockSide = diff > 0 ? orv::doc::Side::Dr : orv::doc::Side::Cr;
        const orv::doc::Side plSide = orv::doc::Opposite(stockSide);
        Trx_Line a;
        a.srNo = static_cast<int>(jv.size()) + 1;
        a.glCode = lines["TM_GLCODE"].Str();
        a.side = stockSide;
        a.paise = diff > 0 ? diff : -diff;
        a.particulars = QStringLiteral("Weighted average P&L of bill line %1").arg(lines["TM_SRNO"].Int());
        Trx_Line b = a;
        b.srNo = a.srNo + 1;
        b.glCode = plGl;
        b.side = plSide;
        jv.push_back(a);
        jv.push_back(b);
    }
    if (jv.empty()) return 0;
    Trx_Header h;
    h.year = head["TM_YEAR"].Str();
    h.srcCompany = orv::doc::Company_Id(company);
    h.trxType = Journal_Type(c, company);
    h.period = head["TM_PERIOD"].Date();
    h.suplNo = head["TM_SUPL_NO"].Str();
    h.docDate = head["TM_DOCDATE"].DateTime();
    const qint64 journal = Post_Journal(c, h, jv);
    orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
        .Set(QStringLiteral("ET_TRXID_PLJV"), journal)
        .Update_Any(c, QStringLiteral("ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'"), {bill});
    return journal;
}

std::vector<qint64> Reverse_PnL_JV(Connection& c, qint64 bill, qint64 reversal) {
    std::vector<qint64> out;
    Recordset journals(c);
    journals.Open(QStringLiteral("SELECT DISTINCT ET_TRXID_PLJV FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"
                                 " AND ET_TRXID_PLJV IS NOT NULL"),
                  {bill});
    for (; !journals.Eof(); journals.MoveNext()) {
        const qint64 jv = journals["ET_TRXID_PLJV"].Lng();
        Recordset rows(c);
        rows.Open(QStringLiteral("SELECT r.TM_SRNO, r.TM_GLCODE, r.TM_DRCR_FLG, r.TM_AMOUNT_CONVERTED, r.TM_PARTICULARS,"
                                 " r.TM_YEAR, r.TM_SRC_COMPANY, r.TM_TRXTYPE, v.TM_PERIOD, v.TM_SUPL_NO, v.TM_DOCDATE,"
                                 " v.TM_YEAR AS REVERSAL_YEAR FROM ZB_FIN_TRXMAIN r, ZB_FIN_TRXMAIN v WHERE r.TM_TRXID = ?"
                                 " AND v.TM_TRXID = ? AND v.TM_SRNO = (SELECT MIN(TM_SRNO) FROM ZB_FIN_TRXMAIN"
                                 " WHERE TM_TRXID = ?) ORDER BY r.TM_SRNO"),
                  {jv, reversal, reversal});
        if (rows.RecordCount() == 0) continue;
        std::vector<Trx_Line> lines;
        Trx_Header h;
        h.srcCompany = rows["TM_SRC_COMPANY"].CompanyId();
        h.trxType = rows["TM_TRXTYPE"].Str();
        h.period = rows["TM_PERIOD"].Date();
        h.suplNo = rows["TM_SUPL_NO"].Str();
        h.docDate = rows["TM_DOCDATE"].DateTime();
        h.year = rows["REVERSAL_YEAR"].Str();
        for (; !rows.Eof(); rows.MoveNext()) {
            Trx_Line l;
            l.srNo = rows["TM_SRNO"].Int();
            l.glCode = rows["TM_GLCODE"].Str();
            l.side = orv::doc::Side_Of(rows["TM_DRCR_FLG"].Str()) == orv::doc::Side::Dr ? orv::doc::Side::Cr : orv::doc::Side::Dr;
            l.paise = rows["TM_AMOUNT_CONVERTED"].Paise();
            l.particulars = QStringLiteral("Reversal of ") + rows["TM_PARTICULARS"].Str();
            lines.push_back(l);
        }
        const qint64 back = Post_Journal(c, h, lines);
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set(QStringLiteral("TM_REV_TRXID"), jv)
            .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {back});
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set({{"TM_STATUS", QStringLiteral("R")}, {"TM_REV_TRXID", back}})
            .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {jv});
        orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
            .Set(QStringLiteral("ET_TRXID_PLJV"), back)
            .Update_Any(c, QStringLiteral("ET_TRXID_MAIN = ? AND ET_TRXID_PLJV = ?"), {reversal, jv});
        out.push_back(back);
    }
    return out;
}

} // namespace orv::equity
