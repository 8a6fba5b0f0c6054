// Expense purchase vouchers: the inward register their bills come from.
#include "schema/Schema.h"

namespace orv::schema {

void AddExpenseVoucherMigrations(std::vector<Migration>& out) {
    // One row per incoming bill. The three booking columns (IB_TRXMAIN_ID,
    // IB_EPV_REF, IB_EPV_DATE) are set together by the document that books
    // the bill and emptied together by its cancel or reversal.
    out.push_back({19001, "the inward register of incoming bills", [](orv::db::Connection& c) {
        if (TableExists(c, QStringLiteral("ZB_INWARD_BILLS"))) return;
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_INWARD_BILLS ("
            " IB_INWARD_NO NUMERIC(10) PRIMARY KEY,"
            " IB_INWARD_DATE DATE,"
            " IB_PARTY_TYPE VARCHAR(1),"
            " IB_PARTY_CODE VARCHAR(20),"
            " IB_BILL_NO VARCHAR(25),"
            " IB_BILL_DATE DATE,"
            " IB_BILL_AMOUNT NUMERIC(15,2),"
            " IB_BILL_PERIOD_FROM DATE,"
            " IB_BILL_PERIOD_TO DATE,"
            " IB_ENTERED_BY VARCHAR(30),"
            " IB_ENTERED_DATE TIMESTAMP,"
            " IB_UPDATE_BY VARCHAR(30),"
            " IB_UPDATE_DATE TIMESTAMP,"
            " IB_REJECT_YN VARCHAR(1) DEFAULT 'N',"
            " IB_REJECT_BY VARCHAR(30),"
            " IB_REJECT_DATE TIMESTAMP,"
            " IB_REJECT_REASON VARCHAR(100),"
            " IB_REJECTION_DUE DATE,"
            " IB_COMPANY INTEGER,"
            " IB_LOCATION VARCHAR(10),"
            " IB_HOME_STATE VARCHAR(5),"
            " IB_PARTY_STATE VARCHAR(5),"
            " IB_TRXMAIN_ID INTEGER,"
            " IB_EPV_REF VARCHAR(40),"
            " IB_EPV_DATE DATE)"));
        // The pick lists look for a company's free bills; the cancel and the
        // reversal for the bill a document holds.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_INWARD_BILLS_COMPANY ON ZB_INWARD_BILLS (IB_COMPANY, IB_TRXMAIN_ID)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_INWARD_BILLS_TRX ON ZB_INWARD_BILLS (IB_TRXMAIN_ID)"));
    }});
}

} // namespace orv::schema
