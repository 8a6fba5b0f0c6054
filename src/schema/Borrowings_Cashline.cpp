// Share borrowing deals with their interest periods and share movements, and
// the bank charges of share certificates at the firm's bank accounts.
#include "schema/Schema.h"

namespace orv::schema {

// Adds the migrations for share borrowing deals and for share certificates with their bank charges
// to the caller's list. A deal is one header row with numbered period and movement lines below it,
// and ledger lines point to a deal through TM_BORROW_ID. Step 41003 replaces an index that 41001
// creates, so it must run after it; 41002 depends on neither.
void AddBorrowingCashlineMigrations(std::vector<Migration>& out) {
    out.push_back({41001, "share borrowing deals, their periods and movements", [](orv::db::Connection& c) {
        // Created first because the next two tables refer to it. A deal inserted without
        // EB_CLOSE_YN gets 'N', but an explicit null is refused.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_BORROWING ("
            " EB_TRXID INTEGER NOT NULL PRIMARY KEY,"
            " EB_COMPANY INTEGER NOT NULL,"
            " EB_SUPPLIER_CODE VARCHAR(10) NOT NULL,"
            " EB_EQUITY_ID INTEGER NOT NULL,"
            " EB_CLOSE_YN VARCHAR(1) NOT NULL DEFAULT 'N',"
            " EB_REMARKS VARCHAR(100))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQ_BORROWING_PERIODS ("
            " EP_TRXID INTEGER NOT NULL REFERENCES ZB_EQUITY_BORROWING (EB_TRXID),"
            " EP_LINE INTEGER NOT NULL,"
            " EP_FROM_DATE DATE NOT NULL,"
            " EP_TO_DATE DATE NOT NULL,"
            " EP_DAYS INTEGER,"
            " EP_INT_RATE DOUBLE PRECISION,"
            " EP_AMOUNT DOUBLE PRECISION,"
            " EP_INTEREST DOUBLE PRECISION,"
            " PRIMARY KEY (EP_TRXID, EP_LINE))"));
        // Deleting a deal does not cascade, so its lines go first. The figures are binary floating
        // point, unlike the NUMERIC charges below; round sums before comparing them.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQ_BORROWING_DETAILS ("
            " ED_TRXID INTEGER NOT NULL REFERENCES ZB_EQUITY_BORROWING (EB_TRXID),"
            " ED_LINE INTEGER NOT NULL,"
            " ED_TRADE_TYPE VARCHAR(1) NOT NULL,"
            " ED_TRADE_DATE DATE NOT NULL,"
            " ED_NO_SHARES DOUBLE PRECISION,"
            " ED_MARKET_RATE DOUBLE PRECISION,"
            " ED_BORROW_RATE DOUBLE PRECISION,"
            " ED_DEPOSIT DOUBLE PRECISION,"
            " PRIMARY KEY (ED_TRXID, ED_LINE))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_BORROW ON ZB_FIN_TRXMAIN (TM_BORROW_ID)"));
    }});
    out.push_back({41003, "borrowing index of the lines of a borrowing only", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_BORROW"), QStringLiteral("TM_BORROW_ID"));
    }});
    out.push_back({41002, "share certificates and their bank charges", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_CERT_CONTROL ("
            " CC_TRXID INTEGER NOT NULL PRIMARY KEY,"
            " CC_DEALID INTEGER,"
            " CC_DEAL_TYPE VARCHAR(1),"
            " CC_CERT_NO VARCHAR(30),"
            " CC_FOLIO_NO VARCHAR(30))"));
        // One row per certificate and bank, with a date and a charge for each event. A second
        // pledge of the same certificate at the same bank has no row of its own and can only
        // overwrite the first.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_CERT_CONTROL_BANKS ("
            " CB_TRXID INTEGER NOT NULL,"
            " CB_BANK_CODE INTEGER NOT NULL,"
            " CB_PURCHASE DATE,"
            " CB_PURCHASE_CHARGES NUMERIC(18,2),"
            " CB_TRANSFER_IN DATE,"
            " CB_TRANSFER_IN_CHARGES NUMERIC(18,2),"
            " CB_TRANSFER_OUT DATE,"
            " CB_TRANSFER_OUT_CHARGES NUMERIC(18,2),"
            " CB_CREATE_PLEDGE DATE,"
            " CB_CREATE_PLEDGE_CHARGES NUMERIC(18,2),"
            " CB_RELEASE_PLEDGE DATE,"
            " CB_RELEASE_PLEDGE_CHARGES NUMERIC(18,2),"
            " CB_SELL DATE,"
            " CB_SELL_CHARGES NUMERIC(18,2),"
            " PRIMARY KEY (CB_TRXID, CB_BANK_CODE))"));
    }});
}

} // namespace orv::schema
