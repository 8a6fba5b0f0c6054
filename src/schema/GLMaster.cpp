// The GL code master.
#include "schema/Schema.h"

namespace orv::schema {

void AddGLMasterMigrations(std::vector<Migration>& out) {
    out.push_back({5001, "GL code master", [](orv::db::Connection& c) {
        // Y/N columns are never left empty: the readers compare them in
        // different ways, so they default to the master window's values.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_GLMST ("
            " GM_GLCODE VARCHAR(10) PRIMARY KEY,"
            " GM_GLDESC VARCHAR(40),"
            " GM_SHORT_DESC VARCHAR(20),"
            " GM_ACC_TYPE VARCHAR(1),"
            " GM_PARTY_APPL VARCHAR(1) DEFAULT 'N',"
            " GM_DUMMY_FLG VARCHAR(1) DEFAULT 'N',"
            " GM_COMPANY_LOCK INTEGER,"
            " GM_JV_LOCK VARCHAR(1) DEFAULT 'N',"
            " GM_BANK_CODE INTEGER,"
            " GM_TAXTYPE VARCHAR(5),"
            " GM_DETAIL_SUMMARY_POST VARCHAR(1) DEFAULT 'D',"
            " GM_CF_CODE INTEGER,"
            " GM_TAXAUDIT_WINDOW VARCHAR(40),"
            " GM_VARIABILITY VARCHAR(1),"
            " GM_ASSET_ADDITION VARCHAR(1) DEFAULT 'N',"
            " GM_OLDCODE VARCHAR(10),"
            " GM_MAINTAIN_INV VARCHAR(1) DEFAULT 'N',"
            " GM_PERIOD_YN VARCHAR(1) DEFAULT 'N',"
            " GM_REF1 VARCHAR(25), GM_REF2 VARCHAR(25), GM_REF3 VARCHAR(25), GM_REF4 VARCHAR(25),"
            " GM_DATE1 VARCHAR(25), GM_DATE2 VARCHAR(25), GM_DATE3 VARCHAR(25),"
            " GM_EXP_GROUP VARCHAR(5),"
            " GM_EMPNO VARCHAR(1) DEFAULT 'N',"
            " GM_TEL_MOBILE VARCHAR(1) DEFAULT 'N',"
            " GM_REF_GL VARCHAR(1) DEFAULT 'N',"
            " GM_VM_REF VARCHAR(5),"
            " GM_EQUITY_YN VARCHAR(1) DEFAULT 'N',"
            " GM_ACTIVE_YN VARCHAR(1) DEFAULT 'Y',"
            " GM_TDS_FORM VARCHAR(1),"
            " GM_LOCK_ACTIVITY VARCHAR(3),"
            " GM_STD_NARRATION VARCHAR(800),"
            " GM_LOCK_TEAM VARCHAR(5),"
            " GM_ENTERED_BY VARCHAR(10),"
            " GM_ENTERED_DATE TIMESTAMP,"
            " GM_NET_CASHFLOW VARCHAR(1) DEFAULT 'Y',"
            " GM_ROYALTY_YN VARCHAR(1) DEFAULT 'N',"
            " GM_TDS_APPL_YN VARCHAR(1) DEFAULT 'N',"
            " GM_FBT_YN VARCHAR(1) DEFAULT 'N',"
            " GM_FBT_PERCENT NUMERIC(9,4),"
            " GM_LOCK_EMPLOYEE VARCHAR(6),"
            " GM_CASH_VOUCHER_ALLOW VARCHAR(1) DEFAULT 'N',"
            " GM_UPDATED_BY VARCHAR(10),"
            " GM_UPDATED_DATE TIMESTAMP,"
            " GM_GROUP VARCHAR(3),"
            " GM_MIS_EXPINC_GRP INTEGER)"));
    }});
}

} // namespace orv::schema
