/*
 * Runs three queries on the ledger table and turns the rows into structs with amounts in paise.
 * Query_Equity_Bill splits one bill into its lines and a party net, Equity_Bill_Summary sets
 * ledger sums beside lot sums, and Equity_Trans_Summary lists transactions under optional filters.
 * The last two build their SQL in steps, so a condition and its bound values have to be appended
 * together and in the same order.
 */
#include "equity/reports/Equity_Bill_Queries.h"

#include "app/Mod_Common_Db.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "server/Document_Codes.h"

#include <QDateTime>

namespace orv::equity {

using orv::db::Recordset;

namespace {
// A NULL column reads as an empty QString, so the result structs can't tell NULL from empty text.
QString Text(const Recordset& rs, const char* name) {
    const auto f = rs[name];
    return f.IsNull() ? QString() : f.Str();
}
} // namespace

// The joins to supplier, equity type and transaction type are inner: a ledger row without a match
// in one of them is missing from the lines and the net, and doesn't set found.
Bill_Query Query_Equity_Bill(orv::db::Connection& c, int company, const QString& billNo, const QString& type) {
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT t.TRX_TYPE, m.TM_DOCNO, m.TM_DOCDATE, m.TM_SRNO, m.TM_GLCODE, m.TM_EQUITY_ID, e.EQ_DESC,"
                " s.SM_NAME, m.TM_EQUITY_TRX, m.TM_QTY, m.TM_RATE, m.TM_AMOUNT_CONVERTED, m.TM_DRCR_FLG"
                " FROM ZB_FIN_TRXMAIN m JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = m.TM_PARTYCODE"
                " JOIN ZB_EQUITY_TYPES e ON e.EQ_TYPE = m.TM_EQUITYTYPE"
                " JOIN ZB_TRXTYPE t ON t.TRX_TYPE = m.TM_TRXTYPE AND t.TRX_COMPANY = m.TM_SRC_COMPANY"
                " AND t.TRX_DOCCODE = '%1'"
                " WHERE m.TM_SRC_COMPANY = ? AND (m.TM_BILLNO = ? OR m.TM_BILLNO = ?) AND m.TM_EQUITYTYPE LIKE ? ESCAPE '!'"
                " ORDER BY m.TM_TRXTYPE, m.TM_DOCNO, m.TM_SRNO").arg(orv::server::Bill_Doc_Code),
            {company, billNo, billNo.toUpper(), Like_Code_Or_All(type)});
    Bill_Query q;
    for (; !rs.Eof(); rs.MoveNext()) {
        q.found = true;
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        // Row 0 goes into the net and not into the lines. A flag other than D counts as credit: a
        // D of 50000 and a C of 20000 paise give 30000. As found is set before this test, a bill
        // with row 0 alone is found but has no lines.
        if (rs["TM_SRNO"].Int() == 0) {
            q.netPaise += rs["TM_DRCR_FLG"].Str() == QLatin1String("D") ? amount : -amount;
            continue;
        }
        Bill_Query_Line l;
        l.trxType = Text(rs, "TRX_TYPE");
        l.docNo = Text(rs, "TM_DOCNO");
        l.docDate = rs["TM_DOCDATE"].Date();
        l.srNo = rs["TM_SRNO"].Int();
        l.glCode = Text(rs, "TM_GLCODE");
        l.equityId = Text(rs, "TM_EQUITY_ID");
        l.typeDesc = Text(rs, "EQ_DESC");
        l.broker = Text(rs, "SM_NAME");
        l.side = Text(rs, "TM_EQUITY_TRX");
        l.qty = Text(rs, "TM_QTY");
        l.rate = Text(rs, "TM_RATE");
        l.amountPaise = amount;
        l.drCr = Text(rs, "TM_DRCR_FLG");
        q.lines.push_back(l);
    }
    return q;
}

std::vector<Bill_Summary_Row> Equity_Bill_Summary(orv::db::Connection& c, int company, const QString& billPattern,
                                                  const QDate& fromPeriod, const QDate& toPeriod) {
    using orv::money::Sum_Paise_Sql;
    // The lots are summed per ledger row before the join. Joined raw, a ledger row with three lots
    // would come back three times and its amount would be summed three times. Purchases count at
    // ET_AMOUNT and sales at ET_COST, as a sale takes its cost out of stock, not its proceeds.
    QString sql =
        QStringLiteral("SELECT m.TM_BILLNO, m.TM_BILLDATE, %1 AS LEDGER_DR, %2 AS LEDGER_CR, st.DR, st.CR"
                       " FROM ZB_FIN_TRXMAIN m LEFT JOIN (SELECT ET_TRXID_MAIN, ET_SRNO_MAIN, %3 AS DR, %4 AS CR"
                       " FROM ZB_EQUITY_TRX GROUP BY ET_TRXID_MAIN, ET_SRNO_MAIN) st")
            .arg(Sum_Paise_Sql(c, QStringLiteral("CASE WHEN m.TM_DRCR_FLG = 'D' THEN m.TM_AMOUNT_CONVERTED ELSE 0 END")),
                 Sum_Paise_Sql(c, QStringLiteral("CASE WHEN m.TM_DRCR_FLG = 'C' THEN m.TM_AMOUNT_CONVERTED ELSE 0 END")),
                 Sum_Paise_Sql(c, QStringLiteral("CASE WHEN ET_EQUITY_TRX = 'P' THEN COALESCE(ET_AMOUNT, 0) ELSE 0 END")),
                 Sum_Paise_Sql(c, QStringLiteral("CASE WHEN ET_EQUITY_TRX = 'S' THEN COALESCE(ET_COST, 0) ELSE 0 END"))) +
        QStringLiteral(
            " ON st.ET_TRXID_MAIN = m.TM_TRXID AND st.ET_SRNO_MAIN = m.TM_SRNO"
            " WHERE m.TM_GLCODE IN ('3005', '3007', '4005', '4007') AND m.TM_REV_TRXID IS NULL"
            " AND m.TM_SRC_COMPANY = ? AND m.TM_FINALISED_FLG = 'Y' AND UPPER(COALESCE(m.TM_BILLNO, ' ')) LIKE ?");
    // An empty pattern becomes %, which through the COALESCE in the query also takes rows without
    // a bill number.
    QVariantList values{company, billPattern.isEmpty() ? QStringLiteral("%") : billPattern.toUpper()};
    // With one end of the period invalid, the other is ignored too and all periods are read.
    if (fromPeriod.isValid() && toPeriod.isValid()) {
        sql += QStringLiteral(" AND m.TM_PERIOD BETWEEN ? AND ?");
        values << fromPeriod << toPeriod;
    }
    sql += QStringLiteral(" GROUP BY m.TM_BILLNO, m.TM_BILLDATE, st.DR, st.CR ORDER BY m.TM_BILLNO, m.TM_BILLDATE, st.DR, st.CR");
    Recordset rs(c);
    rs.Open(sql, values);
    std::vector<Bill_Summary_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Bill_Summary_Row r;
        r.billNo = Text(rs, "TM_BILLNO");
        r.billDate = rs["TM_BILLDATE"].Date();
        r.ledgerDr = rs["LEDGER_DR"].Lng();
        r.ledgerCr = rs["LEDGER_CR"].Lng();
        // DR is NULL where the left join met no lot. Leaving both values unset keeps a line
        // without lots apart from one whose lots sum to zero.
        if (!rs["DR"].IsNull()) {
            r.stockDr = rs["DR"].Lng();
            r.stockCr = rs["CR"].Lng();
        }
        out.push_back(r);
    }
    return out;
}

std::vector<Trans_Row> Equity_Trans_Summary(orv::db::Connection& c, const Trans_Filter& f) {
    QString sql = QStringLiteral(
        "SELECT m.TM_TRXTYPE, m.TM_DOCNO, m.TM_DOCDATE, m.TM_GLCODE, g.SM_DESC AS GROUP_DESC, e.EQ_DESC, m.TM_EQUITY_TRX, s.SM_NAME,"
        " m.TM_EQCONTRACT_DATE, m.TM_EQUITY_ID, q.EM_SHORTNAME, m.TM_BILLNO, m.TM_BILLDATE, m.TM_QTY, m.TM_RATE,"
        " m.TM_AMOUNT_CONVERTED, m.TM_DRCR_FLG"
        " FROM ZB_FIN_TRXMAIN m JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 24 AND g.SM_CODE = m.TM_EQUITYGRP"
        " LEFT JOIN ZB_EQUITY_TYPES e ON e.EQ_TYPE = m.TM_EQUITYTYPE"
        " JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = m.TM_PARTYCODE AND m.TM_PARTYTYPE = 'S'"
        " LEFT JOIN ZB_EQUITYMST q ON q.EM_ID = m.TM_EQUITY_ID"
        " WHERE m.TM_CHARGE_COMPANY = ? AND m.TM_DOCDATE >= ? AND m.TM_DOCDATE < ?");
    // The upper bound is the midnight after f.to, compared with a strict less-than, so a document
    // stamped later on the last day still counts: up to 31 March becomes before 1 April 00:00.
    QVariantList values{f.company, QDateTime(f.from, QTime(0, 0)), QDateTime(f.to.addDays(1), QTime(0, 0))};
    // Adds a condition only for a filled code. The column is spliced into the SQL text and has to
    // be a fixed name, while the code goes in as a bound value.
    auto like = [&](const char* column, const QString& code) {
        if (code.isEmpty()) return;
        sql += QStringLiteral(" AND COALESCE(%1, ' ') LIKE ? ESCAPE '!'").arg(QLatin1String(column));
        values << Like_Literal(code);
    };
    like("m.TM_EQUITYGRP", f.group);
    like("m.TM_EQUITYTYPE", f.type);
    like("m.TM_PARTYCODE", f.broker);
    like("m.TM_GLCODE", f.glCode);
    if (!f.side.isEmpty()) {
        sql += QStringLiteral(" AND m.TM_EQUITY_TRX = ?");
        values << f.side;
    }
    // Sorting by broker or type first puts the rows of one total next to each other; document and
    // serial order hold within them.
    sql += f.totalOn == Total_On::Broker ? QStringLiteral(" ORDER BY m.TM_PARTYCODE, m.TM_TRXTYPE, m.TM_DOCNO, m.TM_SRNO")
           : f.totalOn == Total_On::Type ? QStringLiteral(" ORDER BY m.TM_EQUITYTYPE, m.TM_TRXTYPE, m.TM_DOCNO, m.TM_SRNO")
                                         : QStringLiteral(" ORDER BY m.TM_TRXTYPE, m.TM_DOCNO, m.TM_SRNO");
    Recordset rs(c);
    rs.Open(sql, values);
    std::vector<Trans_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Trans_Row r;
        r.trxType = Text(rs, "TM_TRXTYPE");
        r.docNo = Text(rs, "TM_DOCNO");
        r.docDate = rs["TM_DOCDATE"].Date();
        r.glCode = Text(rs, "TM_GLCODE");
        r.groupDesc = Text(rs, "GROUP_DESC");
        r.typeDesc = rs["EQ_DESC"].IsNull() ? QStringLiteral("No Type") : rs["EQ_DESC"].Str();
        const QString side = Text(rs, "TM_EQUITY_TRX");
        r.purSell = side == QLatin1String("P") ? QStringLiteral("Pur") : side == QLatin1String("S") ? QStringLiteral("Sell") : QString();
        r.broker = Text(rs, "SM_NAME");
        r.contractDate = rs["TM_EQCONTRACT_DATE"].Date();
        r.equityId = Text(rs, "TM_EQUITY_ID");
        r.equityName = Text(rs, "EM_SHORTNAME");
        r.billNo = Text(rs, "TM_BILLNO");
        r.billDate = rs["TM_BILLDATE"].Date();
        r.qty = Text(rs, "TM_QTY");
        r.rate = Text(rs, "TM_RATE");
        // A NULL amount leaves both sides unset; otherwise exactly one is filled, and a flag other
        // than D puts it in cr.
        if (!rs["TM_AMOUNT_CONVERTED"].IsNull()) {
            if (rs["TM_DRCR_FLG"].Str() == QLatin1String("D")) r.dr = rs["TM_AMOUNT_CONVERTED"].Paise();
            else r.cr = rs["TM_AMOUNT_CONVERTED"].Paise();
        }
        out.push_back(r);
    }
    return out;
}

} // namespace orv::equity
