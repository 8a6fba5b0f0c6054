// Saved equity valuations and the stock movement runs they share ids with.
#include "schema/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace orv::schema {

void AddEquityValuationMigrations(std::vector<Migration>& out) {
    out.push_back({24001, "saved equity valuations and stock movement runs", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_EQUITY_VALUATION_DET ("
            " ED_ID INTEGER NOT NULL,"
            " ED_NAME VARCHAR(40) NOT NULL,"
            " ED_COMPANY INTEGER NOT NULL,"
            " ED_FROM_DATE DATE NOT NULL,"
            " ED_TO_DATE DATE NOT NULL,"
            " ED_EQUITYGRP VARCHAR(5),"
            " ED_LINKTRXID INTEGER NOT NULL,"
            " ED_EQUITY_ID INTEGER,"
            " ED_CONTRACT_DATE DATE,"
            " ED_BILLNO VARCHAR(20),"
            " ED_BILLDT DATE,"
            " ED_STKQTY NUMERIC(18,4),"
            " ED_BOOKRATE NUMERIC(18,4),"
            " ED_STKVAL NUMERIC(18,2),"
            " ED_ORGRATE NUMERIC(18,4),"
            " ED_MKTRATE NUMERIC(18,4),"
            " ED_LOWERRATE NUMERIC(18,4),"
            " ED_LOWERVAL NUMERIC(18,2),"
            " ED_REMARK VARCHAR(100),"
            " ED_UPD_YN VARCHAR(1),"
            " PRIMARY KEY (ED_ID, ED_LINKTRXID))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_EQUITY_VALUATION_DET_NAME ON ZB_FIN_EQUITY_VALUATION_DET (ED_NAME)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_EQUITY_VALUATION ("
            " EV_ID INTEGER NOT NULL,"
            " EV_NAME VARCHAR(40) NOT NULL,"
            " EV_COMPANY INTEGER NOT NULL,"
            " EV_FROM_DATE DATE NOT NULL,"
            " EV_TO_DATE DATE NOT NULL,"
            " EV_EQ_TRXTYPE VARCHAR(5),"
            " EV_EQUITY_ID INTEGER NOT NULL,"
            " EV_EQUITY_TYPE VARCHAR(10),"
            " EV_OP_QTY NUMERIC(18,4) NOT NULL,"
            " EV_OP_VALUE NUMERIC(18,2) NOT NULL,"
            " EV_PUR_QTY NUMERIC(18,4) NOT NULL,"
            " EV_PUR_VALUE NUMERIC(18,2) NOT NULL,"
            " EV_SALE_QTY NUMERIC(18,4) NOT NULL,"
            " EV_SALE_VALUE NUMERIC(18,2) NOT NULL,"
            " EV_COST_SALE NUMERIC(18,2) NOT NULL,"
            " EV_PROFIT NUMERIC(18,2) NOT NULL,"
            " EV_CL_QTY NUMERIC(18,4) NOT NULL,"
            " EV_CL_VALUE NUMERIC(18,2) NOT NULL,"
            " EV_MARKET_RATE NUMERIC(18,4),"
            " EV_RATE_REF VARCHAR(100),"
            " EV_MARKET_VALUE NUMERIC(18,2),"
            " EV_STOCK_VALUE NUMERIC(18,2),"
            " EV_UPD_YN VARCHAR(1) DEFAULT 'N',"
            " PRIMARY KEY (EV_ID, EV_EQUITY_ID))"));
    }});
    // The year-end carry-forward of a group closes that group's equity year
    // (the Inventory group's all four). A carry run before only the
    // Inventory group's did so left its year open to trades it never
    // carried: each group an earlier carry carried has its year closed now,
    // the investments' under the company's method, which carried them.
    out.push_back({24002, "the equity years earlier carries carried, closed for their groups", [](orv::db::Connection& c) {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT DISTINCT s.ET_COMPANY, s.ET_EQUITYGRP, g.GC_YEAR FROM ZB_EQUITY_TRX s"
                               " JOIN ZB_FIN_CALENDER g ON g.GC_COMPANY = s.ET_COMPANY AND g.GC_YEAR_END_DATE = s.ET_EQCONTRACT_DATE"
                               " WHERE s.ET_EQUITY_TRX = 'S' AND s.ET_TRXID_MAIN IS NULL AND COALESCE(s.ET_OPENING_YN, 'N') <> 'Y'"
                               " AND s.ET_EQUITYGRP IN ('01', '02', '03', '04')"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString group = rs["ET_EQUITYGRP"].Str();
            const QStringList groups = group == QLatin1String("03")
                                           ? QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                                         QStringLiteral("04")}
                                           : QStringList{group};
            QStringList set;
            for (const QString& g : groups) set << QStringLiteral("GC_EQUITYYEAR_STATUS_%1 = 'C'").arg(g);
            if (groups.contains(QStringLiteral("01")))
                set << QStringLiteral("GC_EQUITYYEAR_METHOD_01 = COALESCE(GC_EQUITYYEAR_METHOD_01, (SELECT"
                                      " CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = GC_COMPANY))");
            c.Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET ") + set.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
                      {rs["ET_COMPANY"].Int(), rs["GC_YEAR"].Str()});
        }
    }});
}

} // namespace orv::schema
