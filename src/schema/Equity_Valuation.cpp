// Saved equity valuations and the stock movement runs they share ids with.
#include "schema/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"

#include <QStringList>

namespace orv::schema {

// The lots each year-end carry opened before carries recorded their rates:
// the purchases of no document that are no opening lot, each the lot of its
// own row, dated the last day of a financial year of their company. A lot
// that stands exactly at its shares at its own rate was valued at that rate;
// any other was carried at its cost share. The rule of this upgrade's day.
long Record_Carried_Rates_24003(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT l.ET_TRXID, l.ET_COMPANY, l.ET_QTY, l.ET_RATE, l.ET_AMOUNT FROM ZB_EQUITY_TRX l"
                           " WHERE l.ET_EQUITY_TRX = 'P' AND l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_TRXID_MAIN IS NULL"
                           " AND COALESCE(l.ET_OPENING_YN, 'N') <> 'Y' AND EXISTS (SELECT 1 FROM ZB_FIN_CALENDER y"
                           " WHERE y.GC_COMPANY = l.ET_COMPANY AND y.GC_YEAR_END_DATE = l.ET_EQCONTRACT_DATE)"
                           " AND NOT EXISTS (SELECT 1 FROM ZB_EQUITY_CARRIED_RATES r WHERE r.CR_TRXID = l.ET_TRXID)"
                           " ORDER BY l.ET_TRXID"));
    std::vector<orv::db::Row> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        orv::db::Row r(QStringLiteral("ZB_EQUITY_CARRIED_RATES"));
        r.Set({{"CR_TRXID", rs["ET_TRXID"].Lng()}, {"CR_COMPANY", rs["ET_COMPANY"].Int()}, {"CR_LINK_TRXID", QVariant()},
               {"CR_VALUATION_ID", QVariant()}, {"CR_ORGRATE", QVariant()}, {"CR_MKTRATE", QVariant()},
               {"CR_LOWERRATE", QVariant()}, {"CR_RATE", QVariant()}});
        if (!rs["ET_RATE"].IsNull() && !rs["ET_QTY"].IsNull()) {
            const orv::money::Figure rate = rs["ET_RATE"].Figure();
            const std::optional<qint64> worth = orv::money::ProductPaise(rs["ET_QTY"].Figure(), rate);
            if (worth && *worth == rs["ET_AMOUNT"].Paise()) r.Set(QStringLiteral("CR_RATE"), orv::typed::Figure_Text(rate));
        }
        rows.push_back(std::move(r));
    }
    if (rows.empty()) return 0;
    return orv::db::Row::Insert_Bulk(c, rows);
}

long List_Upgraded_Carries_24004(orv::db::Connection& c) {
    return c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_CARRIED_UPGRADED (CU_TRXID) SELECT r.CR_TRXID FROM"
                                    " ZB_EQUITY_CARRIED_RATES r WHERE r.CR_LINK_TRXID IS NULL AND NOT EXISTS (SELECT 1 FROM"
                                    " ZB_EQUITY_CARRIED_UPGRADED u WHERE u.CU_TRXID = r.CR_TRXID)"));
}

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
    // A year-end carry records, for each lot it opens, the rates of the
    // sheet it ran from as they stood (the "Org Rate", "Market Rate" and
    // "Whichever Is Lower" of the lot's row) and the rate it valued the lot
    // at, with the saved valuation it ran from: the books checker judges the
    // carried lot by them, and a valuation a carry ran from is not saved
    // over. The lots carried before are recorded as they stand.
    out.push_back({24003, "the rates each year-end carry valued its lots at", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_CARRIED_RATES ("
            " CR_TRXID INTEGER NOT NULL PRIMARY KEY,"
            " CR_COMPANY INTEGER NOT NULL,"
            " CR_LINK_TRXID INTEGER,"
            " CR_VALUATION_ID INTEGER,"
            " CR_ORGRATE NUMERIC(18,4),"
            " CR_MKTRATE NUMERIC(18,4),"
            " CR_LOWERRATE NUMERIC(18,4),"
            " CR_RATE NUMERIC(18,4))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_CARRIED_RATES_VALUATION ON ZB_EQUITY_CARRIED_RATES (CR_VALUATION_ID)"));
        Record_Carried_Rates_24003(c);
    }});
    // The lots upgrade 24003 recorded as earlier carries left them are listed
    // by name: the books checker exempts those, and only those, from the
    // ties a carry's own record is held to.
    out.push_back({24004, "the carried lots the upgrade recorded, by name", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE TABLE ZB_EQUITY_CARRIED_UPGRADED (CU_TRXID INTEGER NOT NULL PRIMARY KEY)"));
        List_Upgraded_Carries_24004(c);
    }});
}

} // namespace orv::schema
