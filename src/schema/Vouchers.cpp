// Cash and bank vouchers: the cash-line charges of the bank accounts and the
// location cash batches waiting to become cash vouchers.
#include "schema/Schema.h"

namespace orv::schema {

void AddVoucherMigrations(std::vector<Migration>& out) {
    out.push_back({11002, "location cash batches waiting to become cash vouchers", [](orv::db::Connection& c) {
        // Staged by the locations' own program, one row a batch; the batch
        // list shows those not yet turned into a voucher (NB_TRXID empty).
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_NETCASH_BATCHES ("
            " NB_BATCH_ID INTEGER PRIMARY KEY,"
            " NB_COMPANY INTEGER,"
            " NB_LOCATION VARCHAR(5),"
            " NB_BATCH_DATE DATE,"
            " NB_DOC_COUNT INTEGER,"
            " NB_AMOUNT NUMERIC(18,2),"
            " NB_DRCR_FLG VARCHAR(1),"
            " NB_REMARKS VARCHAR(200),"
            " NB_TRXID INTEGER,"
            " NB_ENTERED_BY VARCHAR(10),"
            " NB_ENTERED_DATE TIMESTAMP)"));
    }});
    out.push_back({12001, "cash-line charges of the bank accounts", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_CASHLINE_CHARGES ("
            " CL_BANK_CODE INTEGER NOT NULL,"
            " CL_DESTINATION VARCHAR(50) NOT NULL,"
            " CL_CHARGES NUMERIC(7,3),"
            " PRIMARY KEY (CL_BANK_CODE, CL_DESTINATION))"));
    }});
}

} // namespace orv::schema
