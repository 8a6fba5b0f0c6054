// Banks, their bank and cash accounts, and the accounts' cheque books.
#include "schema/Schema.h"

namespace orv::schema {

void AddBankMigrations(std::vector<Migration>& out) {
    out.push_back({9001, "banks, bank and cash accounts", [](orv::db::Connection& c) {
        // BM_ENTERD_BY is spelled so in the suite's database.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_BANKMST ("
            " BM_BANKID INTEGER PRIMARY KEY,"
            " BM_BANKNAME VARCHAR(100),"
            " BM_BRANCH VARCHAR(60),"
            " BM_ADDRESS1 VARCHAR(60),"
            " BM_ADDRESS2 VARCHAR(60),"
            " BM_ADDRESS3 VARCHAR(60),"
            " BM_HO_ADDRESS1 VARCHAR(60),"
            " BM_HO_ADDRESS2 VARCHAR(60),"
            " BM_HO_ADDRESS3 VARCHAR(60),"
            " BM_TYPE VARCHAR(40),"
            " BM_CONTACT_PERSON VARCHAR(60),"
            " BM_DESIGNATION VARCHAR(40),"
            " BM_PHONE VARCHAR(40),"
            " BM_FAX VARCHAR(40),"
            " BM_EMAIL VARCHAR(40),"
            " BM_ENTERD_BY VARCHAR(10),"
            " BM_ENTERED_DATE TIMESTAMP,"
            " BM_UPDATED_BY VARCHAR(10),"
            " BM_UPDATED_DATE TIMESTAMP)"));
        // GL code columns take the GL master's width; BA_SUPLLIER_CODE is
        // spelled so in the suite's database.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_BANK_ACCOUNTS ("
            " BA_BANKID INTEGER,"
            " BA_BANKCODE INTEGER PRIMARY KEY,"
            " BA_ACCOUNT_NAME VARCHAR(40),"
            " BA_ACCOUNTNO VARCHAR(60),"
            " BA_CURRENCY VARCHAR(10),"
            " BA_ACTIVE_FLG VARCHAR(1),"
            " BA_GLCODE_BNK VARCHAR(10),"
            " BA_GLCODE_CHARGES VARCHAR(10),"
            " BA_GLCODE_ROUNDOFF VARCHAR(10),"
            " BA_PRINT_CHQ_PRG VARCHAR(25),"
            " BA_NEXT_CHQ_NO VARCHAR(25),"
            " BA_LAST_CHQ_NO VARCHAR(25),"
            " BA_GLCODE_ONACCOUNT VARCHAR(10),"
            " BA_COMPANY INTEGER,"
            " BA_GLCODE_TRXCHGS VARCHAR(10),"
            " BA_GLCODE_TRXCHGS_PAY VARCHAR(10),"
            " BA_TRXCHGS NUMERIC(18,2),"
            " BA_TRXCHGS_PERC NUMERIC(9,4),"
            " BA_SUPLLIER_CODE VARCHAR(6),"
            " BA_BANK_CASH_FLG VARCHAR(1),"
            " BA_ENTERED_BY VARCHAR(10),"
            " BA_ENTERED_DATE TIMESTAMP,"
            " BA_MIN_BAL_REQD NUMERIC(18,2),"
            " BA_ACC_HANDLE_BY VARCHAR(6),"
            " BA_RTGS_IFSC_CODE VARCHAR(15),"
            " BA_RECO_FREQUENCY VARCHAR(1),"
            " BA_ACCOUNT_TYPE VARCHAR(2),"
            " BA_INT_RATE NUMERIC(9,4),"
            " BA_INT_RATE1 NUMERIC(9,4),"
            " BA_CR_LIMIT NUMERIC(18,2),"
            " BA_UPDATED_BY VARCHAR(10),"
            " BA_UPDATED_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_BANK_ACCOUNTS_BANK ON ZB_FIN_BANK_ACCOUNTS (BA_BANKID)"));
    }});
    out.push_back({9002, "cheque books of the bank accounts", [](orv::db::Connection& c) {
        // An account's books are replaced as a whole, so a row has no key of
        // its own; nothing keeps books from overlapping. Numbers that were not
        // numbers on the form are stored as 0.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CHEQUE_SERIES ("
            " BC_BANKCODE INTEGER,"
            " BC_BOOK_NO INTEGER,"
            " BC_FROM_NO INTEGER,"
            " BC_TO_NO INTEGER)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CHEQUE_SERIES_BANK ON ZB_FIN_CHEQUE_SERIES (BC_BANKCODE)"));
    }});
    out.push_back({9003, "signing authorities and dated credit limits of the bank accounts", [](orv::db::Connection& c) {
        // Both lists hang on the account's bank code alone and are replaced
        // as a whole at every save of the account, so their rows have no key.
        // BS_FROM_DATE, BS_TO_DATE, BS_PERSON and BS_RESOLUTION_DATE are older
        // columns that only the bank-wise listing reads.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_SIGNATURE_LIMIT ("
            " BS_BANKCODE INTEGER,"
            " BS_SIGNING_PERSON VARCHAR(6),"
            " BS_SINGLE_JOINT VARCHAR(1),"
            " BS_SIGNING_LIMIT NUMERIC(18,2),"
            " BS_START_RESOLUTION_DATE DATE,"
            " BS_STOP_RESOLUTION_DATE DATE,"
            " BS_START_RESOLUTION_SIGNED_BY VARCHAR(6),"
            " BS_STOP_RESOLUTION_SIGNED_BY VARCHAR(6),"
            " BS_SPL_INSTRUCTIONS VARCHAR(50),"
            " BS_START_LETTER_DATED DATE,"
            " BS_STOP_LETTER_DATED DATE,"
            " BS_FROM_DATE DATE,"
            " BS_TO_DATE DATE,"
            " BS_PERSON VARCHAR(60),"
            " BS_RESOLUTION_DATE DATE)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_SIGNATURE_LIMIT_BANK ON ZB_FIN_SIGNATURE_LIMIT (BS_BANKCODE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_BANK_LIMITS ("
            " BL_BANKCODE INTEGER,"
            " BL_FROM_DATE DATE NOT NULL,"
            " BL_TO_DATE DATE,"
            " BL_CR_LIMIT NUMERIC(18,2),"
            " BL_INT_RATE NUMERIC(9,4),"
            " BL_INT_RATE1 NUMERIC(9,4))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_BANK_LIMITS_BANK ON ZB_FIN_BANK_LIMITS (BL_BANKCODE)"));
    }});
    out.push_back({9004, "bank groups of the cash-flow statement", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_BANK_GROUP_MST ("
            " CF_GROUPID INTEGER PRIMARY KEY,"
            " CF_COMPANY INTEGER,"
            " CF_DESC VARCHAR(100),"
            " CF_ENTERED_BY VARCHAR(10),"
            " CF_ENTERED_DATE TIMESTAMP,"
            " CF_UPDATED_BY VARCHAR(10),"
            " CF_UPDATED_DATE TIMESTAMP)"));
        // A group's members are replaced as a whole; an account stands once
        // in a group.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_BANK_GROUP ("
            " CG_GROUPID INTEGER NOT NULL,"
            " CG_BANKCASH_CODE INTEGER NOT NULL,"
            " PRIMARY KEY (CG_GROUPID, CG_BANKCASH_CODE))"));
    }});
}

} // namespace orv::schema
