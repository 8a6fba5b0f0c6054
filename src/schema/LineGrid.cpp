// Tables owned by the voucher line grid.
#include "schema/Schema.h"

namespace orv::schema {

void AddLineGridMigrations(std::vector<Migration>& out) {
    out.push_back({10001, "securities GL parameters", [](orv::db::Connection& c) {
        QStringList cols;
        for (const char* set : {"SECB", "SECA", "SECAC"})
            for (const char* gl : {"PURCHASE", "PAYABLE", "ACCINT", "SALE", "RECEIVABLE", "BROKERAGE", "ACCINT_SALE"})
                cols << QStringLiteral("SP_%1_%2_GL").arg(QLatin1String(set), QLatin1String(gl));
        cols << QStringLiteral("SP_SECA_SERVICETAX_GL") << QStringLiteral("SP_SECA_STAX_EXP_GL")
             << QStringLiteral("SP_SECA_TRXCOST_GL") << QStringLiteral("SP_SECA_TRXCOST_PAYABLE_GL")
             << QStringLiteral("SP_SECB_INTINCOME_GL") << QStringLiteral("SP_SECB_INTRECVEX_GL")
             << QStringLiteral("SP_SECB_INTINCOME_CLIENT_GL") << QStringLiteral("SP_SECB_INTRECVEX_CLIENT_GL")
             << QStringLiteral("SP_SECB_INTINCOME_CUM") << QStringLiteral("SP_SECB_INTRECV_CUM")
             << QStringLiteral("SP_SECB_INTINCOME_IP") << QStringLiteral("SP_INTRECV_ISSUER_IP")
             << QStringLiteral("SP_SECB_INTINCOME_PRD") << QStringLiteral("SP_INTRECV_ISSUER_PRD")
             << QStringLiteral("SP_SECB_INTINCOME_TRF") << QStringLiteral("SP_INTRECV_ISSUER_TRF")
             << QStringLiteral("SP_INTRECV_CLIENT_TRF") << QStringLiteral("SP_SECB_INTINCOME_INVEST")
             << QStringLiteral("SP_INTRECV_ISSUER_INVEST") << QStringLiteral("SP_TDS_DUMMY_GL");
        QStringList defs;
        for (const auto& col : cols) defs << col + QStringLiteral(" VARCHAR(10)");
        Ddl(c, QStringLiteral("CREATE TABLE ZB_SYSTEM_PARA (%1)").arg(defs.join(QStringLiteral(", "))));
    }});
    out.push_back({10002, "deal slips and issue series read by voucher lines", [](orv::db::Connection& c) {
        // The dealing modules keep these rows; this program only reads them.
        for (const char* table : {"ZB_DEALSLIP_A", "ZB_DEALSLIP_B"}) {
            Ddl(c, QStringLiteral(
                       "CREATE TABLE %1 ("
                       " DL_TRXID INTEGER PRIMARY KEY,"
                       " DL_DEAL_SLIP_NO VARCHAR(20),"
                       " DL_DEAL_DATE DATE,"
                       " DL_COMPANY INTEGER,"
                       " DL_STATUS VARCHAR(1),"
                       " DL_FIN_TRXID INTEGER,"
                       " DL_FACE_VALUE NUMERIC(18,2),"
                       " DL_SECURITY_ID INTEGER,"
                       " DL_CONTRACT_NO VARCHAR(20),"
                       " DL_DEAL_TYPE VARCHAR(1),"
                       " DL_QTY NUMERIC(18,4),"
                       " DL_SETTLEMENT_DATE DATE,"
                       " DL_INVENTORY_YN VARCHAR(1),"
                       " DL_STRUCTURED_YN VARCHAR(1),"
                       " DL_IP_DATES VARCHAR(100),"
                       " DL_REDEMPTION_DATE DATE,"
                       " DL_TRADE_TIME TIMESTAMP,"
                       " DL_STKEXCH VARCHAR(5),"
                       " DL_QFV NUMERIC(18,2),"
                       " DL_CANCEL_TYPE VARCHAR(1),"
                       " DL_TOT_INCOME NUMERIC(18,2), DL_TOT_INCOME2 NUMERIC(18,2), DL_TOT_INCOME3 NUMERIC(18,2),"
                       " DL_TOT_INCOME4 NUMERIC(18,2), DL_TOT_INCOME5 NUMERIC(18,2))")
                       .arg(QLatin1String(table)));
            Ddl(c, QStringLiteral("CREATE INDEX %1_SLIP ON %1 (DL_DEAL_SLIP_NO)").arg(QLatin1String(table)));
        }
        for (const char* table : {"ZB_DEALSLIP_DETAILS_A", "ZB_DEALSLIP_DETAILS_B"})
            Ddl(c, QStringLiteral(
                       "CREATE TABLE %1 ("
                       " DD_TRXID INTEGER NOT NULL,"
                       " DD_CLIENT_NO VARCHAR(10),"
                       " DD_PARTY_TYPE VARCHAR(1),"
                       " DD_CONTRACT_NO VARCHAR(20),"
                       " DD_INTERNAL_YN VARCHAR(1),"
                       " DD_BROKERAGE NUMERIC(18,2),"
                       " DD_SERVICE_TAX NUMERIC(18,2),"
                       " DD_DEAL_VALUE NUMERIC(18,2),"
                       " DD_SETTLEMENT_VALUE NUMERIC(18,2))")
                       .arg(QLatin1String(table)));
        Ddl(c, QStringLiteral(
            "CREATE TABLE QV_DEALSLIP ("
            " DL_TRXID INTEGER PRIMARY KEY,"
            " DL_DEAL_SLIP_NO VARCHAR(20),"
            " DL_DEAL_DATE DATE,"
            " DL_COMPANY INTEGER,"
            " DL_STATUS VARCHAR(1),"
            " DL_FIN_TRXID INTEGER,"
            " DL_FACE_VALUE NUMERIC(18,2),"
            " DL_ISSUE_SERIES_ID INTEGER,"
            " DL_ISSUER INTEGER,"
            " DL_EFFECTIVE_PERCENT NUMERIC(9,4),"
            " DL_REFUND_AMT NUMERIC(18,2))"));
        Ddl(c, QStringLiteral("CREATE TABLE QV_ISSUERMST (IM_ID INTEGER PRIMARY KEY, IM_ISSUER VARCHAR(60))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE QV_ISSUE_SERIES ("
            " IS_ISSUE_SERIES_ID INTEGER PRIMARY KEY,"
            " IS_ID INTEGER,"
            " IS_SERIES VARCHAR(30),"
            " IS_OPEN_DATE DATE,"
            " IS_CLOSE_DATE DATE)"));
    }});
    // Tables of areas not built yet whose rows voucher lines read: equity
    // types and parcels, the session's parcel allocations, capitalised
    // assets with their categories and tax groups, vehicles, leased assets
    // and telephones. Their own areas add further columns when they come.
    out.push_back({10003, "equity parcels, asset, vehicle, lease and telephone tables read by voucher lines",
                   [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_TYPES (EQ_GROUP VARCHAR(5) NOT NULL, EQ_TYPE VARCHAR(10) NOT NULL,"
            " EQ_DESC VARCHAR(60), PRIMARY KEY (EQ_GROUP, EQ_TYPE))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_TRX ("
            " ET_TRXID INTEGER PRIMARY KEY,"
            " ET_LINK_TRXID INTEGER,"
            " ET_COMPANY INTEGER,"
            " ET_EQUITYGRP VARCHAR(5),"
            " ET_EQUITYTYPE VARCHAR(10),"
            " ET_EQUITY_ID INTEGER,"
            " ET_EQUITY_TRX VARCHAR(1),"
            " ET_EQCONTRACT_DATE DATE,"
            " ET_BILLDATE DATE,"
            " ET_ORGPUR_DATE DATE,"
            " ET_QTY NUMERIC(18,4),"
            " ET_RATE NUMERIC(18,4),"
            " ET_BALQTY NUMERIC(18,4),"
            " ET_BALAMT NUMERIC(18,2))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_TRX_EQUITY ON ZB_EQUITY_TRX (ET_COMPANY, ET_EQUITY_ID)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_TRX_TEMP ("
            " ET_SESSION_ID INTEGER NOT NULL,"
            " ET_LINK_TRXID INTEGER,"
            " ET_QTY NUMERIC(18,4),"
            " ET_COST NUMERIC(18,2))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_TRX_TEMP_SESSION ON ZB_EQUITY_TRX_TEMP (ET_SESSION_ID)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_ASSETS_HEADER ("
            " AH_ID INTEGER PRIMARY KEY,"
            " AH_TRXID INTEGER,"
            " AH_SRNO INTEGER,"
            " AH_COMPANY INTEGER,"
            " AH_SHORT_DESC VARCHAR(100),"
            " AH_ASSET_GRP VARCHAR(5),"
            " AH_ASSET_CAT_ID INTEGER,"
            " AH_TANGIBLE_FLG VARCHAR(1),"
            " AH_QUANTITY NUMERIC(12,2),"
            " AH_TAXBLOCK VARCHAR(10),"
            " AH_IN_SERVICE_DATE DATE,"
            " AH_SUPPLIER_NAME VARCHAR(100),"
            " AH_DEPRE_RATE NUMERIC(7,2),"
            " AH_BASIS_FLG VARCHAR(1),"
            " AH_DEPRE_ACC VARCHAR(10),"
            " AH_ACCDEPRE_ACC VARCHAR(10),"
            " AH_PARENT_LEASEID INTEGER,"
            " AH_SUBLOC1 VARCHAR(10),"
            " AH_SUBLOC2 VARCHAR(10),"
            " AH_WARRANTY_YN VARCHAR(1),"
            " AH_WARRANTY_SRNO VARCHAR(25),"
            " AH_WARRANTY_SUPL VARCHAR(100),"
            " AH_WARRANTY_FROMDATE DATE,"
            " AH_WARRANTY_TODATE DATE)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_ASSETS_HEADER_LINE ON ZB_FA_ASSETS_HEADER (AH_TRXID, AH_SRNO)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_CATEGORIES ("
            " FC_CATEGORY_ID INTEGER PRIMARY KEY,"
            " FC_CAT_NAME VARCHAR(60),"
            " FC_BASIS_FLG VARCHAR(1),"
            " FC_DEPRE_RATE NUMERIC(7,2),"
            " FC_DEPRE_ACC VARCHAR(10),"
            " FC_ACCDEPRE_ACC VARCHAR(10),"
            " FC_ASSET_GRP VARCHAR(5),"
            " FC_ADDITION_ACC VARCHAR(10),"
            " FC_ACTIVE_YN VARCHAR(1) DEFAULT 'Y')"));
        Ddl(c, QStringLiteral("CREATE TABLE ZB_FA_TAXGROUP (TG_TAXGROUP VARCHAR(10) PRIMARY KEY, TG_DESC VARCHAR(60))"));
        Ddl(c, QStringLiteral("CREATE TABLE ZB_FIN_VEHICLES (VH_CODE INTEGER PRIMARY KEY, VH_DESC VARCHAR(60))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_LEASED_ASSETS ("
            " LA_ID INTEGER PRIMARY KEY,"
            " LA_ASSET_CODE VARCHAR(30),"
            " LA_DESCRIPTION VARCHAR(100),"
            " LA_FIXEDASSET_ID INTEGER,"
            " LA_TERMINATE_YN VARCHAR(1),"
            " LA_RESIDUAL_ASSET_ID INTEGER)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TELEPHONES ("
            " DT_ID INTEGER PRIMARY KEY,"
            " DT_TELE_NO VARCHAR(20),"
            " DT_LOCATION VARCHAR(5),"
            " DT_TEAM VARCHAR(5),"
            " DT_EMPLOYEE VARCHAR(10))"));
    }});
}

} // namespace orv::schema
