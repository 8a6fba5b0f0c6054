#include "equity/core/Equity_Wtavg.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Trx_Rows.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace orv::equity {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

using orv::money::Figure;
using Holding = Weighted_Holding;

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

bool Uses_Weighted_Average(Connection& c, int company, const QString& group) {
    if (group != QLatin1String("01")) return false;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?"), {company});
    return rs.RecordCount() > 0 && rs["CP_EQUITY_PL_METHOD"].Str() == QLatin1String("W");
}

Weighted_Holding Equity_Holding(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo) {
    return orv::server::Walk_Wtavg(orv::server::Read_Wtavg_Equity(c, company, group, equityId, upTo));
}

Figure Find_Equity_Rate(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo) {
    return Equity_Holding(c, company, group, equityId, upTo).Rate();
}

Figure Find_Equity_Rate(Connection& c, int company, const QString& group, qint64 equityId, const QDate& asOn,
                        qint64 throughTrxId) {
    return orv::server::Walk_Wtavg(orv::server::Read_Wtavg_Equity(c, company, group, equityId, asOn, throughTrxId)).Rate();
}

QHash<qint64, Figure> Equity_Rates_After_Purchases(Connection& c, int company, const QString& group, qint64 equityId,
                                                   const QDate& upTo) {
    const orv::server::Wtavg_Equity e = orv::server::Read_Wtavg_Equity(c, company, group, equityId, upTo);
    QHash<qint64, Figure> rates;
    for (size_t i = 0; i < e.rows.size(); ++i)
        if (!e.rows[i].sale && e.rows[i].day.isValid())
            rates.insert(e.rows[i].id, orv::server::Walk_Wtavg_Through(e, i, e.rows[i].day).Rate());
    return rates;
}

std::map<qint64, Lot_In_Sales> Lots_Averaged_Into_Sales(Connection& c, int company, qint64 equityId,
                                                        const std::vector<qint64>& lotIds) {
    std::map<qint64, Lot_In_Sales> out;
    if (lotIds.empty()) return out;
    const orv::server::Wtavg_Equity e = orv::server::Read_Wtavg_Equity(c, company, QStringLiteral("01"), equityId);
    const std::set<qint64> wanted(lotIds.begin(), lotIds.end());
    std::vector<std::pair<size_t, qint64>> rows;  // the lots' rows in the walk, and their ids
    for (size_t i = 0; i < e.rows.size(); ++i)
        if (!e.rows[i].sale && wanted.count(e.rows[i].id)) rows.push_back({i, e.rows[i].id});
    if (rows.empty()) return out;
    std::optional<std::set<qint64>> reversed;  // read once, when a sale costed with a lot is met
    orv::server::Walk_Wtavg(e, [&](const orv::server::Wtavg_Line& l) {
        if (l.soldUnits <= 0 || l.rows.empty()) return;
        std::optional<bool> stands;
        for (const auto& [row, id] : rows) {
            if (row >= l.rows.front()) break;  // the lots met after the line's first row stood in none of it
            if (!l.Stood(row)) continue;
            Lot_In_Sales& in = out[id];
            in.averaged = true;
            if (!l.day.isValid() || (in.firstStanding && *in.firstStanding <= l.day)) continue;
            if (!stands) {
                if (l.trxIdMain && !reversed) reversed = orv::server::Reversed_Wtavg_Sales(c, company, equityId);
                stands = !l.trxIdMain || !reversed->count(l.trxIdMain);
            }
            if (*stands) in.firstStanding = l.day;
        }
    });
    return out;
}

void Cost_Weighted_Sales(Connection& c, qint64 trxIdMain) {
    Recordset sold(c);
    sold.Open(QStringLiteral("SELECT DISTINCT ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID FROM ZB_EQUITY_TRX"
                             " JOIN ZB_COMPANYMST ON CP_COMPANYID = ET_COMPANY WHERE ET_TRXID_MAIN = ?"
                             " AND ET_EQUITY_TRX = 'S' AND ET_EQUITYGRP = '01' AND CP_EQUITY_PL_METHOD = 'W'"
                             " ORDER BY ET_COMPANY, ET_EQUITY_ID"),
              {trxIdMain});
    for (; !sold.Eof(); sold.MoveNext())
        orv::server::Cost_Wtavg_Sales(c, sold["ET_COMPANY"].Int(), sold["ET_EQUITYGRP"].Str(), sold["ET_EQUITY_ID"].Lng());
}

qint64 Create_PnL_JV(Connection& c, qint64 bill) {
    Recordset head(c);
    head.Open(QStringLiteral("SELECT TM_YEAR, TM_SRC_COMPANY, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE,"
                             " TM_EQUITYTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
              {bill});
    if (head.RecordCount() == 0) return 0;
    const int company = head["TM_SRC_COMPANY"].Int();

    // Each sale line: its amount against the weighted cost of its rows.
    Recordset lines(c);
    lines.Open(QStringLiteral("SELECT t.TM_SRNO, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, ") +
                   orv::money::Sum_Paise_Sql(c, QStringLiteral("e.ET_COST_WTAVG")) +
                   QStringLiteral(" AS TOTAL FROM ZB_FIN_TRXMAIN t JOIN ZB_EQUITY_TRX e"
                              " ON e.ET_TRXID_MAIN = t.TM_TRXID AND e.ET_SRNO_MAIN = t.TM_SRNO AND e.ET_EQUITY_TRX = 'S'"
                              " WHERE t.TM_TRXID = ? GROUP BY t.TM_SRNO, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED,"
                              " t.TM_DRCR_FLG ORDER BY t.TM_SRNO"),
               {bill});
    if (lines.RecordCount() == 0) return 0;  // nothing sold

    Recordset pl(c);
    pl.Open(QStringLiteral("SELECT EQ_GL_PL FROM ZB_EQUITY_TYPES WHERE EQ_TYPE = ?"), {head["TM_EQUITYTYPE"].Str()});
    const QString plGl = pl.RecordCount() ? pl["EQ_GL_PL"].Str().trimmed() : QString();
    if (plGl.isEmpty())
        throw DbError(-20001, QStringLiteral("No P&L GL code for equity type %1").arg(head["TM_EQUITYTYPE"].Str()));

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
