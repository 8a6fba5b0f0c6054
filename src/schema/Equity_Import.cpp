// Equity trade import: the client codes of the firm's companies in the
// broker's trade files, the staging table of loaded trade files (each load
// under its own id) and the import batches of saved bills (each line with the
// settlement, session and server time of its save).
#include "schema/Schema.h"

namespace orv::schema {

void AddEquityImportMigrations(std::vector<Migration>& out) {
    out.push_back({53001, "equity trade import: company mapping, staged trades, import batches", [](orv::db::Connection& c) {
        // A client code names one company per exchange.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_COMPANY_MAPPING ("
            " CM_COMPANY INTEGER NOT NULL,"
            " CM_CLIENT_CODE_BSE NUMERIC(18,0),"
            " CM_CLIENT_CODE_NSE NUMERIC(18,0))"));
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_EQUITY_COMPANY_MAPPING_BSE ON ZB_EQUITY_COMPANY_MAPPING (CM_CLIENT_CODE_BSE)"));
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_EQUITY_COMPANY_MAPPING_NSE ON ZB_EQUITY_COMPANY_MAPPING (CM_CLIENT_CODE_NSE)"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_IMPORT ("
            " LOAD_ID INTEGER NOT NULL,"
            " LINE_NO INTEGER NOT NULL,"
            " session_id INTEGER,"
            " Setl_No VARCHAR(20),"
            " Stk_Exch VARCHAR(5),"
            " TRDIVCOD NUMERIC(18,4), TRBOKCOD NUMERIC(18,4), TRCURTP NUMERIC(18,4), TRCURNO NUMERIC(18,0),"
            " TRSRNO NUMERIC(18,4), TRBSCOD NUMERIC(18,4), TRCURDT DATE, TRSUBTP NUMERIC(18,0),"
            " TRPRDCOD NUMERIC(18,0), TRPTYCOD NUMERIC(18,0), TRPRDNAM VARCHAR(100), TRPRDQTY NUMERIC(18,3),"
            " TRPRDRAT NUMERIC(18,4), TRPTYAMT NUMERIC(18,2), TRBROK NUMERIC(18,4), TRDRCRCD VARCHAR(10),"
            " TRREFTP NUMERIC(18,4), TRREFNO NUMERIC(18,4), TRCHLNO NUMERIC(18,4), TRCHLDT DATE, TRSTAT VARCHAR(20),"
            " TRADJST VARCHAR(20), TRVALNO VARCHAR(20), TREXPVLNO VARCHAR(20), TREXPDAY NUMERIC(18,4), TREXPDT DATE,"
            " TRSUBBRK NUMERIC(18,4),"
            " PRIMARY KEY (LOAD_ID, LINE_NO))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_IMPORT_SETL ON ZB_EQUITY_IMPORT (Setl_No, Stk_Exch)"));
        CreateSequence(c, QStringLiteral("SEQ_EQUITY_IMPORT_LOAD"), 1, 2147483647LL);

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_TRX_IMPORT ("
            " ET_IMPORT_TRXID INTEGER NOT NULL,"
            " ET_TRXID INTEGER NOT NULL,"
            " ET_SRNO INTEGER NOT NULL,"
            " ET_TRXTYPE VARCHAR(10),"
            " ET_DOCDATE DATE,"
            " ET_EQCONTRACT_DATE DATE,"
            " ET_BILLNO VARCHAR(20),"
            " ET_BILLDATE DATE,"
            " ET_EQUITY_TRX VARCHAR(1),"
            // "Y" on the part of a trade squared off within the settlement:
            // the two parts of one trade are two lines of one key.
            " ET_SQUARED_YN VARCHAR(1),"
            " ET_COMPANY INTEGER,"
            " ET_VALLANNO VARCHAR(20),"
            " ET_EQUITY_ID INTEGER,"
            " ET_EQUITYGRP VARCHAR(5),"
            " ET_EQUITYTYPE VARCHAR(5),"
            " ET_QTY NUMERIC(18,3),"
            " ET_RATE NUMERIC(18,4),"
            " ET_AMOUNT NUMERIC(18,2),"
            " ET_BROKER VARCHAR(6),"
            " ET_PARTYCODE VARCHAR(6),"
            " ET_GLCODE VARCHAR(10),"
            " ET_PARTICULARS VARCHAR(200),"
            " ET_NET_GLCODE VARCHAR(10),"
            " ET_TEAM VARCHAR(5),"
            " ET_LOC VARCHAR(5),"
            " ET_STKEXCH VARCHAR(5),"
            " ET_SETL_NO VARCHAR(20),"
            " ET_TRXID_MAIN INTEGER,"
            " ET_IMPORTED_BY VARCHAR(10),"
            " PRIMARY KEY (ET_IMPORT_TRXID, ET_TRXID, ET_SRNO))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_TRX_IMPORT_TRADE ON ZB_EQUITY_TRX_IMPORT"
                              " (ET_STKEXCH, ET_COMPANY, ET_VALLANNO, ET_BILLNO, ET_EQUITY_ID, ET_EQUITY_TRX, ET_SQUARED_YN)"));
        CreateSequence(c, QStringLiteral("seq_import_trxid"), 1, 2147483647LL);
    }});
    out.push_back({53002, "equity trade import: settlement column named ET_SETLNO, each line's session, import time and party type",
                   [](orv::db::Connection& c) {
        // The rows already saved keep their settlement numbers; the new
        // columns stay empty on them (their session and time were never kept).
        Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TRX_IMPORT RENAME COLUMN ET_SETL_NO TO ET_SETLNO"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TRX_IMPORT ADD COLUMN ET_SID INTEGER"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TRX_IMPORT ADD COLUMN ET_IMPORT_DATE TIMESTAMP"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TRX_IMPORT ADD COLUMN ET_PARTYTYPE VARCHAR(1)"));
    }});
}

} // namespace orv::schema
