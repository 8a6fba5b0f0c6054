// Service tax and transaction charges.
#include "schema/Schema.h"

namespace orv::schema {

void AddServiceTaxMigrations(std::vector<Migration>& out) {
    // The exchange transaction charges to pay, one row per company and month.
    out.push_back({36001, "exchange transaction charges to pay", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE TABLE ZB_DEALSLIP_TRXCHGS_A ("
                              " DT_COMPANY INTEGER NOT NULL,"
                              " DT_PERIOD DATE NOT NULL,"
                              " DT_TRXCHGS_PAID NUMERIC(18,2),"
                              " PRIMARY KEY (DT_COMPANY, DT_PERIOD))"));
        // The dealing modules' imported exchange deals (face value in lakhs);
        // this program only reads them.
        if (!TableExists(c, QStringLiteral("ZB_DEALSLIP_IMP_FINAL")))
            Ddl(c, QStringLiteral("CREATE TABLE ZB_DEALSLIP_IMP_FINAL ("
                                  " DL_COMPANY INTEGER,"
                                  " DL_QFV NUMERIC(18,4),"
                                  " IF_TRADE_DATETIME TIMESTAMP,"
                                  " IF_TRXTYPE VARCHAR(10),"
                                  " IF_CONFIRM_YN VARCHAR(1),"
                                  " IF_INTERNAL_YN VARCHAR(1))"));
    }});
}

} // namespace orv::schema
