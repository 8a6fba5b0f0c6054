// Leased assets and their instalment schedules.
#include "schema/Schema.h"

namespace orv::schema {

void AddLeaseMigrations(std::vector<Migration>& out) {
    // The register of leases gets every column of a lease; its yes/no flags
    // default to "N" because the master's insert never names them and the
    // readers select open, unconverted leases by "N". The rows stored before
    // keep their codes and links.
    out.push_back({51001, "leased assets and lease schedule", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_LEASED_ASSETS_NEW ("
            " LA_ASSET_CODE INTEGER NOT NULL PRIMARY KEY,"
            " LA_DESCRIPTION VARCHAR(100),"
            " LA_SUPPLIER_CODE VARCHAR(10),"
            " LA_CHG_COMPANY INTEGER,"
            " LA_CHG_LOCATION VARCHAR(5),"
            " LA_GLCODE VARCHAR(10),"
            " LA_PAY_FREQ INTEGER,"
            " LA_DUE_DAY INTEGER,"
            " LA_NO_OF_INST INTEGER,"
            " LA_START_MONTH DATE,"
            " LA_END_MONTH DATE,"
            " LA_AMOUNT NUMERIC(18,2),"
            " LA_TOTAL_BILL NUMERIC(18,2),"
            " LA_VENDOR_NAME VARCHAR(30),"
            " LA_BILL_NO VARCHAR(20),"
            " LA_VOUCHER_NO VARCHAR(20),"
            " LA_VOUCHER_DATE DATE,"
            " LA_REFUND_AMT NUMERIC(18,2),"
            " LA_RECEIPT_NO VARCHAR(20),"
            " LA_RECEIPT_DATE DATE,"
            " LA_TOTAL_COST NUMERIC(18,2),"
            " LA_RESIDUAL_VALUE NUMERIC(18,2),"
            " LA_TRF_COMPANY INTEGER,"
            " LA_ID VARCHAR(30),"
            " LA_ENTERED_BY VARCHAR(10),"
            " LA_ENTERED_DATE TIMESTAMP,"
            " LA_UPDATED_BY VARCHAR(10),"
            " LA_UPDATED_DATE TIMESTAMP,"
            " LA_TRXMAIN_ID INTEGER,"
            " LA_FIXEDASSET_ID INTEGER,"
            " LA_RESIDUAL_ASSET_ID INTEGER,"
            " LA_TERMINATE_YN VARCHAR(1) DEFAULT 'N' NOT NULL,"
            " LA_TERMINATE_DATE DATE,"
            " LA_COMPLETE_YN VARCHAR(1) DEFAULT 'N' NOT NULL)"));
        Ddl(c, QStringLiteral(
            "INSERT INTO ZB_FIN_LEASED_ASSETS_NEW (LA_ASSET_CODE, LA_ID, LA_DESCRIPTION, LA_FIXEDASSET_ID,"
            " LA_TERMINATE_YN, LA_RESIDUAL_ASSET_ID)"
            " SELECT LA_ASSET_CODE, LA_ID, LA_DESCRIPTION, LA_FIXEDASSET_ID,"
            " CASE WHEN LA_TERMINATE_YN = 'Y' THEN 'Y' ELSE 'N' END, LA_RESIDUAL_ASSET_ID"
            " FROM ZB_FIN_LEASED_ASSETS"));
        Ddl(c, QStringLiteral("DROP TABLE ZB_FIN_LEASED_ASSETS"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_LEASED_ASSETS_NEW RENAME TO ZB_FIN_LEASED_ASSETS"));

        // One row per instalment, found by lease and month by every writer.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_LEASING_SCHEDULE ("
            " LS_ASSET_CODE INTEGER NOT NULL REFERENCES ZB_FIN_LEASED_ASSETS (LA_ASSET_CODE),"
            " LS_MONTH DATE NOT NULL,"
            " LS_DUE_DATE DATE,"
            " LS_INSTALLMENT_NO INTEGER,"
            " LS_INSTALLMENT NUMERIC(18,2),"
            " LS_OTHER NUMERIC(18,2),"
            " LS_SALESTAX NUMERIC(18,2),"
            " LS_SERVICETAX NUMERIC(18,2),"
            " LS_SURCHARGE NUMERIC(18,2),"
            " LS_LEASE_TAX_ONRENT NUMERIC(18,2),"
            " LS_SETOFF NUMERIC(18,2),"
            " LS_OTHER_CHARGES NUMERIC(18,2),"
            " LS_AMOUNT_DUE NUMERIC(18,2) DEFAULT 0,"
            " LS_AMOUNT_PAID NUMERIC(18,2),"
            " LS_PAYMENT_DATE DATE,"
            " LS_CHQNO VARCHAR(20),"
            " LS_TRXTYPE VARCHAR(10),"
            " LS_DOCNO INTEGER,"
            " LS_TRXID INTEGER,"
            " LS_SRNO INTEGER,"
            " PRIMARY KEY (LS_ASSET_CODE, LS_MONTH))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_LEASING_SCHEDULE_TRX ON ZB_FIN_LEASING_SCHEDULE (LS_TRXID)"));
    }});
}

} // namespace orv::schema
