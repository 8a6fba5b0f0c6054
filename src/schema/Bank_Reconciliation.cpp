// Bank reconciliation: the clearance copy of every cleared bank line (and
// one opening row per bank account), and the month-end balances as per the
// banks' statements.
#include "schema/Schema.h"

namespace orv::schema {

void AddBankReconciliationMigrations(std::vector<Migration>& out) {
    out.push_back({26001, "clearance rows of cleared bank lines, statement balances", [](orv::db::Connection& c) {
        // A cleared line has one clearance row, keyed as the line itself; an
        // account's opening row is (0, its bank code).
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CLEARTRX ("
            " TM_TRXID INTEGER NOT NULL,"
            " TM_SRNO INTEGER NOT NULL,"
            " TM_YEAR VARCHAR(4),"
            " TM_TRXTYPE VARCHAR(6),"
            " TM_DOCNO NUMERIC(10),"
            " TM_PERIOD DATE,"
            " TM_DOCDATE TIMESTAMP,"
            " TM_CHARGE_COMPANY INTEGER,"
            " TM_GLCODE VARCHAR(10),"
            " TM_PARTY VARCHAR(2000),"
            " TM_AMOUNT_CONVERTED NUMERIC(18,2),"
            " TM_DRCR_FLG VARCHAR(1),"
            " TM_BANK_CODE INTEGER,"
            " TM_CHEQUE_TYPE VARCHAR(1),"
            " TM_CHEQUE_NO VARCHAR(20),"
            " TM_CHEQUE_DATE DATE,"
            " TM_CHQCLEAR_DATE DATE,"
            " TM_PAYSLIP_DDNO VARCHAR(20),"
            " TM_RECO_BY VARCHAR(10),"
            " TM_RECO_DATE TIMESTAMP,"
            " PRIMARY KEY (TM_TRXID, TM_SRNO))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CLEARTRX_GL ON ZB_FIN_CLEARTRX (TM_GLCODE, TM_CHQCLEAR_DATE)"));
        // The reconciliation reads an account's lines by bank code and date.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_BANK_DATE ON ZB_FIN_TRXMAIN (TM_BANK_CODE, TM_DOCDATE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_BANKBAL_ENTERED ("
            " BB_BANKCODE INTEGER NOT NULL,"
            " BB_PERIOD DATE NOT NULL,"
            " BB_BANK_BAL NUMERIC(18,2),"
            " BB_ENTERED_BY VARCHAR(10),"
            " BB_ENTERED_DATE TIMESTAMP,"
            " PRIMARY KEY (BB_BANKCODE, BB_PERIOD))"));
    }});
    out.push_back({26002, "reconciliation index of the lines with a bank code only", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_BANK_DATE"), QStringLiteral("TM_BANK_CODE, TM_DOCDATE"));
    }});
    // Each Show sums the account's clearance rows up to its day, and they
    // only grow: an index that holds the side and the amount as well answers
    // the sum from its own entries. It takes the place of the one by GL code
    // and date, so a clearing writes no more index entries than it did.
    out.push_back({26003, "clearance index by GL code and date holds the side and the amount", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("DROP INDEX ZB_FIN_CLEARTRX_GL"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CLEARTRX_GL ON ZB_FIN_CLEARTRX "
                              "(TM_GLCODE, TM_CHQCLEAR_DATE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED)"));
        Refresh_Sqlite_Statistics(c, QStringLiteral("ZB_FIN_CLEARTRX"));
    }});
    // The daily bank book lists an account's lines by day, type, number,
    // document and line: the bank-and-date index carrying the rest of that
    // order hands the lines over sorted, where a year's book otherwise went
    // through the database's sorter. It takes the old index's place, so a
    // bank line writes no more index entries than it did.
    out.push_back({26004, "bank-and-date index of the lines in the daily book's order", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_BANK_DATE"),
                           QStringLiteral("TM_BANK_CODE, TM_DOCDATE, TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_SRNO"));
        Refresh_Sqlite_Statistics(c, QStringLiteral("ZB_FIN_TRXMAIN_BANK_DATE"));
    }});
}

} // namespace orv::schema
