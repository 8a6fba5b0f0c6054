// The ledger: one row per document line, with its tax, vehicle and
// asset-staging companions, and the sequence of document ids.
//
// Column notes kept with the table because several programs name the same
// column apart:
// - TM_BRKAMT is the brokerage amount of the settlement breakup; the
//   conveyance and telephone programs call it Tm_VevAmt. There is one column,
//   TM_BRKAMT.
// - ZB_FA_ASSETS_HEADER_TEMP keeps the staged computer identifier in
//   AH_COMP_DYTELID, the name the voucher programs write; the asset register
//   holds the same value in AH_COMP_TAVIXID.
// - TM_GLBAL_POSTED is the ledger's own mark: "Y" on a line whose amount the
//   posting routine has carried into the GL balances. Lines written as already
//   posted by the opening entries leave it empty: they are openings, not
//   movements.
#include "schema/Schema.h"

namespace orv::schema {

const char* const kTrxMainColumns =
    // keys and numbering
    " TM_TRXID INTEGER NOT NULL,"
    " TM_SRNO INTEGER NOT NULL,"
    " TM_YEAR VARCHAR(4),"
    " TM_SRC_COMPANY INTEGER,"
    " TM_CHARGE_COMPANY INTEGER,"
    " TM_TRXTYPE VARCHAR(6),"
    " TM_DOCNO NUMERIC(10),"
    " TM_PERIOD DATE,"
    " TM_SUPL_NO VARCHAR(2),"
    " TM_DOCDATE TIMESTAMP,"
    " TM_DUEDATE DATE,"
    // the line
    " TM_GLCODE VARCHAR(10),"
    " TM_PARTICULARS VARCHAR(2000),"
    " TM_PARTYTYPE VARCHAR(1),"
    " TM_PARTYCODE VARCHAR(20),"
    " TM_AMOUNT_ENTERED NUMERIC(18,2),"
    " TM_AMOUNT_CONVERTED NUMERIC(18,2),"
    " TM_DRCR_FLG VARCHAR(1),"
    " TM_CURRENCY VARCHAR(5),"
    " TM_EX_RATE NUMERIC(12,6),"
    " TM_CHARGE_LOC VARCHAR(5),"
    " TM_CHARGE_TEAM VARCHAR(5),"
    " TM_EMP_NO VARCHAR(10),"
    " TM_DEAL_TYPE VARCHAR(3),"
    " TM_DEAL_TRXID INTEGER,"
    " TM_SECURITY_ID INTEGER,"
    " TM_ISSUE_SERIES_ID INTEGER,"
    " TM_IP_FROM DATE,"
    " TM_IP_TO DATE,"
    " TM_EXP_TYPE VARCHAR(10),"
    " TM_REF_GL VARCHAR(10),"
    " TM_TEL_MOBILE VARCHAR(20),"
    " TM_REFNO1 VARCHAR(50), TM_REFNO2 VARCHAR(50), TM_REFNO3 VARCHAR(50), TM_REFNO4 VARCHAR(50),"
    " TM_REFDATE1 DATE, TM_REFDATE2 DATE, TM_REFDATE3 DATE,"
    " TM_STORY VARCHAR(1000),"
    // bank, cheque, payee
    " TM_BANK_CODE INTEGER,"
    " TM_CHEQUE_NO VARCHAR(20),"
    " TM_CHEQUE_DATE DATE,"
    " TM_CHEQUE_TYPE VARCHAR(1),"
    " TM_PAYSLIP_DDNO VARCHAR(20),"
    " TM_PAYTO VARCHAR(100),"
    " TM_TRANSMIT_FLG VARCHAR(1),"
    // open items
    " TM_LINK_TRXID INTEGER,"
    " TM_LINK_SRNO INTEGER,"
    " TM_BALAMT NUMERIC(18,2),"
    " TM_BALDRCR_FLG VARCHAR(1),"
    " TM_GLCODE_ACC VARCHAR(10),"
    // equity
    " TM_EQUITY_ID INTEGER,"
    " TM_EQUITYGRP VARCHAR(5),"
    " TM_EQUITYTYPE VARCHAR(10),"
    " TM_MARGINTYPE VARCHAR(5),"
    " TM_EQUITY_TRX VARCHAR(1),"
    " TM_QTY NUMERIC(18,4),"
    " TM_RATE NUMERIC(18,4),"
    " TM_EQCONTRACT_DATE DATE,"
    " TM_EQYEAR VARCHAR(4),"
    " TM_STKEXCH VARCHAR(5),"
    " TM_VALLANNO VARCHAR(20),"
    " TM_BILLNO VARCHAR(25),"
    " TM_BILLDATE DATE,"
    " TM_BORROW_ID INTEGER,"
    " TM_DEMAT_ACC_ID VARCHAR(10),"
    " TM_OFFMARKET_YN VARCHAR(1),"
    // GST and expense-voucher header copies
    " TM_INWARD_NO NUMERIC(10),"
    " TM_HOME_STATE VARCHAR(5),"
    " TM_PARTY_STATE VARCHAR(5),"
    " TM_BILLTO_STATE VARCHAR(5),"
    " TM_HOME_LOCATION VARCHAR(50),"
    " TM_SUPPLY_ADDRESS VARCHAR(500),"
    " TM_PARTY_GSTIN VARCHAR(20),"
    " TM_GST_SUPPLY_TYPE VARCHAR(1),"
    " TM_SUPPLY_TYPE VARCHAR(1),"
    " TM_SAC_HSN_CODE VARCHAR(10),"
    " TM_EREF_NO VARCHAR(50),"
    " TM_GST_TAXABLE_AMT NUMERIC(18,2),"
    " TM_CGST_RATE NUMERIC(7,3), TM_CGST_AMOUNT NUMERIC(18,2),"
    " TM_SGST_RATE NUMERIC(7,3), TM_SGST_AMOUNT NUMERIC(18,2),"
    " TM_IGST_RATE NUMERIC(7,3), TM_IGST_AMOUNT NUMERIC(18,2),"
    " TM_Remind_For_RCM_YN VARCHAR(1),"
    // assets and leases
    " TM_ASSET_ID INTEGER,"
    " TM_LEASED_ASSET INTEGER,"
    // cash line of bank receipts
    " TM_CASHLINE_YN VARCHAR(1),"
    " TM_DESTINATION VARCHAR(50),"
    " TM_CHARGES NUMERIC(7,3),"
    // settlement breakup
    " TM_SETAMT NUMERIC(18,2),"
    " TM_BRKAMT NUMERIC(18,2),"
    " TM_OTHERAMT NUMERIC(18,2),"
    " TM_MARGINAMT NUMERIC(18,2),"
    " TM_INTAMT NUMERIC(18,2),"
    " TM_PVTPLCAMT NUMERIC(18,2),"
    // columns other programs own
    " TM_RECO_STATUS VARCHAR(1) DEFAULT 'N',"
    " TM_CHQCLEAR_DATE DATE,"
    " TM_CHQ_BATCH_NO INTEGER,"
    " TM_CHEQUE_APPROVED_YN VARCHAR(1),"
    " TM_CHEQUE_APPROVED_BY VARCHAR(10),"
    " TM_CHEQUE_APPROVED_DT TIMESTAMP,"
    " TM_CHEQUE_SIGNED_BY VARCHAR(10),"
    " TM_CHEQUE_SIGNED_DT TIMESTAMP,"
    " TM_CHEQUE_SIGN_UPD_BY VARCHAR(10),"
    " TM_CHEQUE_SIGN_UPD_DT TIMESTAMP,"
    " TM_DN_SENTON DATE,"
    " TM_DN_DEL_MODE VARCHAR(1),"
    " TM_DN_ACK_RECIEVED_ON DATE,"
    " TM_Dn_DEALER VARCHAR(10),"
    " TM_DN_REMARKS VARCHAR(200),"
    " TM_TEAMACT_UPDATED_BY VARCHAR(10),"
    " TM_TEAMACT_UPDATED_DATE TIMESTAMP,"
    " TM_FBT_LINK VARCHAR(1),"
    // status, reversal, stamps
    " TM_FINALISED_FLG VARCHAR(1) DEFAULT 'N',"
    " TM_FINALISED_BY VARCHAR(10),"
    " TM_FINALISED_DATE TIMESTAMP,"
    " TM_GLBAL_POSTED VARCHAR(1),"
    " TM_STATUS VARCHAR(1),"
    " TM_REV_TRXID INTEGER,"
    " TM_REV_REASON VARCHAR(200),"
    " TM_REVERSED_BY VARCHAR(10),"
    " TM_REVERSED_DATE TIMESTAMP,"
    " TM_JVTRX INTEGER,"
    " TM_BUDG_ACTUAL_FLG VARCHAR(1) DEFAULT 'A',"
    " TM_ENTERED_BY VARCHAR(10),"
    " TM_ENTRYDATE TIMESTAMP,"
    " TM_UPDATED_BY VARCHAR(10),"
    " TM_UPDATED_DATE TIMESTAMP,";

void AddLedgerMigrations(std::vector<Migration>& out) {
    out.push_back({11001, "ledger lines, tax rows, vehicle rows, staged asset lines, document ids", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE TABLE ZB_FIN_TRXMAIN (%1 PRIMARY KEY (TM_TRXID, TM_SRNO))")
                   .arg(QLatin1String(kTrxMainColumns)));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_PERIOD ON ZB_FIN_TRXMAIN (TM_PERIOD)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_DOCNO ON ZB_FIN_TRXMAIN (TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_LINK ON ZB_FIN_TRXMAIN (TM_LINK_TRXID, TM_LINK_SRNO)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_CHEQUE ON ZB_FIN_TRXMAIN (TM_BANK_CODE, TM_CHEQUE_NO)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_GL ON ZB_FIN_TRXMAIN (TM_GLCODE, TM_PERIOD)"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_TRXTAX ("
            " TX_TRXID INTEGER NOT NULL,"
            " TX_SRNO INTEGER NOT NULL,"
            " TX_TAXTYPE VARCHAR(1),"
            " TX_TAXCODE VARCHAR(10),"
            " TX_TAXABLE_AMT NUMERIC(18,2),"
            " TX_TAXABLE_DRCR_FLG VARCHAR(1),"
            " TX_PERCENTAGE NUMERIC(9,4),"
            " TX_TAX_AMOUNT NUMERIC(18,2),"
            " TX_TAX_DRCR_FLG VARCHAR(1),"
            " TX_TAXABLE_AMT_CONV NUMERIC(18,2),"
            " TX_TAX_AMOUNT_CONV NUMERIC(18,2),"
            " TX_FORM_NO VARCHAR(25),"
            " TX_FORM_DATE DATE,"
            " TX_FORM_AMOUNT NUMERIC(18,2),"
            " TX_TDS_CHALLAN_NO VARCHAR(10),"
            " TX_TDS_CHALLAN_DATE DATE,"
            " TX_TDS_CHALLAN_BANK VARCHAR(20),"
            " TX_TDS_CHALLAN_BRANCH VARCHAR(20),"
            " TX_TOKEN_NO VARCHAR(10),"
            " TX_TOKEN_DATE DATE,"
            " TX_TDS_VOUCHER_TRXID INTEGER,"
            " TX_TDS_VOUCHER_DESC VARCHAR(100),"
            " TX_TDS_CERT_PREFIX VARCHAR(10),"
            " TX_TDS_CERT_NO INTEGER,"
            " TX_TDS_CERT_DATE DATE,"
            " TX_TDS_CERT_PRINTED VARCHAR(1))"));
        // Writers give a line one tax row; readers take the first and
        // tolerate more, so the pair is indexed, not unique.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXTAX_LINE ON ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO)"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_VM_DETAILS ("
            " VM_TM_TRXID INTEGER NOT NULL,"
            " VM_TM_SRNO INTEGER NOT NULL,"
            " VM_TM_DATAGRP INTEGER,"
            " VM_ASSET_CODE VARCHAR(10),"
            " VM_CURRENT_KM NUMERIC(12,2),"
            " VM_CURRENT_FQTY NUMERIC(12,3),"
            " VM_PREV_KM NUMERIC(12,2),"
            " VM_PREV_FQTY NUMERIC(12,3),"
            " VM_RM_TYPE VARCHAR(1),"
            " VM_RM_QTY NUMERIC(12,3),"
            " VM_RM_EXPTYPE VARCHAR(10),"
            " VM_FULL_TANK_YN VARCHAR(1),"
            " VM_FAVG NUMERIC(12,3),"
            " VM_ITP_FLG VARCHAR(1),"
            " VM_INSU_POLICY_NO VARCHAR(30),"
            " VM_POLICY_DATE DATE,"
            " VM_TAX_FLG VARCHAR(1),"
            " VM_TAX_FROM_DATE DATE,"
            " VM_TAX_TO_DATE DATE,"
            " VM_PUC_DATE DATE,"
            " PRIMARY KEY (VM_TM_TRXID, VM_TM_SRNO))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_VM_DETAILS_ASSET ON ZB_FIN_VM_DETAILS (VM_ASSET_CODE, VM_TM_TRXID)"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_ASSETS_HEADER_TEMP ("
            " AH_TRXID INTEGER NOT NULL,"
            " AH_SRNO INTEGER NOT NULL,"
            " AH_COMPANY INTEGER,"
            " AH_YEAR VARCHAR(4),"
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
            " AH_ASSET_COST NUMERIC(18,2),"
            " AH_WDV NUMERIC(18,2),"
            " AH_ACCUM_DEPRE NUMERIC(18,2),"
            " AH_ADDITION_ACC VARCHAR(10),"
            " AH_DEPRE_ACC VARCHAR(10),"
            " AH_ACCDEPRE_ACC VARCHAR(10),"
            " AH_CHG_LOCATION VARCHAR(5),"
            " AH_CHG_TEAM VARCHAR(5),"
            " AH_EMPLOYEE VARCHAR(10),"
            " AH_ENTERED_BY VARCHAR(10),"
            " AH_ENTRY_DATE TIMESTAMP,"
            " AH_PARENT_LEASEID INTEGER,"
            " AH_LA_ID VARCHAR(30),"
            " AH_SUBLOC1 VARCHAR(10),"
            " AH_SUBLOC2 VARCHAR(10),"
            " AH_WARRANTY_YN VARCHAR(1),"
            " AH_WARRANTY_SRNO VARCHAR(25),"
            " AH_WARRANTY_SUPL VARCHAR(100),"
            " AH_WARRANTY_FROMDATE DATE,"
            " AH_WARRANTY_TODATE DATE,"
            " AH_COMP_CONFIG VARCHAR(100),"
            " AH_COMP_CPU VARCHAR(100),"
            " AH_COMP_MOTHERBOARD VARCHAR(100),"
            " AH_COMP_HDD VARCHAR(100),"
            " AH_COMP_RAM VARCHAR(100),"
            " AH_COMP_SMPS VARCHAR(100),"
            " AH_COMP_MONITOR VARCHAR(100),"
            " AH_COMP_SRNO VARCHAR(60),"
            " AH_COMP_INSTALLDT DATE,"
            " AH_COMP_PODT DATE,"
            " AH_COMP_WARRENTYDT DATE,"
            " AH_COMP_AMCSTARTDT DATE,"
            " AH_COMP_ASSETTYPE VARCHAR(5),"
            " AH_COMP_DYTELID VARCHAR(10),"
            " AH_OWNERSHIP_FLG VARCHAR(1),"
            " AH_LEASED_ID INTEGER,"
            " PRIMARY KEY (AH_TRXID, AH_SRNO))"));

        // Ids are held by the program as signed 32-bit numbers.
        CreateSequence(c, QStringLiteral("SEQ_Trxmain_Trxid"), 1, 2147483647LL);
    }});
    out.push_back({11003, "cheque index of the lines with a bank code only", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_CHEQUE"), QStringLiteral("TM_BANK_CODE, TM_CHEQUE_NO"));
    }});
    // Only a party's line carries a link (to its bill, or to itself on the
    // bill): the journal lines that make most of the ledger write no page of
    // the index.
    out.push_back({11004, "link index of the lines with a link only", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_LINK"), QStringLiteral("TM_LINK_TRXID, TM_LINK_SRNO"));
        Refresh_Sqlite_Statistics(c, QStringLiteral("ZB_FIN_TRXMAIN_LINK"));
    }});
    // On SQLite every line wrote a leaf page of three indexes led by its GL
    // code, each page copied into the log at every commit. The GL, source
    // company and period index answers each look-up by GL code and period
    // that the GL and period index did (the period read from the index's own
    // entries, or the few companies skipped over where statistics are kept),
    // so the latter goes; the reports timed on a year's book read as fast
    // without it. PostgreSQL, whose posting is not held up by it, keeps it.
    out.push_back({11005, "one index led by a line's GL code fewer on SQLite", [](orv::db::Connection& c) {
        if (c.isPostgres()) return;
        c.ExecuteDdl(QStringLiteral("DROP INDEX IF EXISTS ZB_FIN_TRXMAIN_GL"));
        Refresh_Sqlite_Statistics(c, QStringLiteral("ZB_FIN_TRXMAIN_SRC_GL"));
    }});
    // A GSTIN copied from a party's master takes the master's width: what
    // the master may hold, a document copying it may hold too.
    out.push_back({11006, "a line's party GSTIN as wide as its master's", [](orv::db::Connection& c) {
        Widen_Text_Column(c, QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_PARTY_GSTIN"), 40);
    }});
}

} // namespace orv::schema
