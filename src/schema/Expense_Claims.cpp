// Expense claims and refunds: the employees' expense claims that a cash
// voucher pays.
#include "schema/Schema.h"

namespace orv::schema {

void AddExpenseClaimMigrations(std::vector<Migration>& out) {
    // Entered and approved ("A") by another part of the suite; the cash
    // voucher that pays a claim makes it "F" and names itself, its reversal
    // makes it "C".
    out.push_back({35001, "employees' expense claims", [](orv::db::Connection& c) {
        if (TableExists(c, QStringLiteral("ZB_FIN_EXPENSES_TEMP"))) return;
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_EXPENSES_TEMP ("
            " EX_ID NUMERIC(10) PRIMARY KEY,"
            " EX_EMPCODE VARCHAR(20),"
            " EX_TEAM VARCHAR(10),"
            " EX_LOC VARCHAR(10),"
            " EX_EXP_TYPE VARCHAR(1),"
            " EX_PAID_TO VARCHAR(100),"
            " EX_CASH_CREDIT VARCHAR(1),"
            " EX_BILL_NO VARCHAR(25),"
            " EX_BILL_DATE DATE,"
            " EX_AMOUNT NUMERIC(15,2),"
            " EX_AUTHORISED_BY VARCHAR(60),"
            " EX_FOR_CLIENT VARCHAR(100),"
            " EX_FOR_DESIGNATION VARCHAR(60),"
            " EX_NO_OF_HOST NUMERIC(5),"
            " EX_NO_OF_GUEST NUMERIC(5),"
            " EX_ADVANCE NUMERIC(15,2),"
            " EX_PURPOSE VARCHAR(500),"
            " EX_STATUS VARCHAR(1),"
            " EX_TRXMAIN_ID INTEGER,"
            " EX_TRXTYPE VARCHAR(10),"
            " EX_DOCNO NUMERIC(10),"
            " EX_CONFIRMED_BY VARCHAR(30),"
            " EX_CONFIRMED_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_EXPENSES_TEMP_TRX ON ZB_FIN_EXPENSES_TEMP (EX_TRXMAIN_ID)"));
    }});
}

} // namespace orv::schema
