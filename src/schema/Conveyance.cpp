// Conveyance claims: one header per employee and week, one line per trip.
#include "schema/Schema.h"

namespace orv::schema {

// Appends one migration whose steps depend on their order: the claims table has to exist before
// the lines table can reference it, and the lines table before its three indexes.
void AddConveyanceMigrations(std::vector<Migration>& out) {
    out.push_back({60001, "conveyance claims and their lines", [](orv::db::Connection& c) {
        // Neither table names a sequence as a column default, so a number drawn from one has to be
        // passed in the insert.
        CreateSequence(c, QStringLiteral("SEQ_CONV_CC_ID"));
        CreateSequence(c, QStringLiteral("SEQ_CONV_CD_LINE_ID"));
        // The unique constraint compares the exact dates: a second claim of one employee for the
        // 1st to the 7th is refused, one for the 1st to the 8th is not.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CONV_CLAIMS ("
            " CC_ID INTEGER PRIMARY KEY,"
            " CC_DATE_FROM DATE NOT NULL,"
            " CC_DATE_TO DATE NOT NULL,"
            " CC_NET_AMOUNT NUMERIC(18,2),"
            " CC_COMPANY INTEGER,"
            " CC_EMPCODE VARCHAR(20) NOT NULL,"
            " CC_TEAM VARCHAR(10),"
            " CC_LOC VARCHAR(10),"
            " CC_ENTERED_BY VARCHAR(30),"
            " CC_ENTERED_DATE TIMESTAMP,"
            " CC_STOP_ENTRY_FLG_YN VARCHAR(1),"
            " CC_STATUS VARCHAR(1),"
            " UNIQUE (CC_EMPCODE, CC_DATE_FROM, CC_DATE_TO))"));
        // A line needs its header first, and with no cascade a header can go only after its lines;
        // SQLite enforces this only while its foreign_keys setting is on. Approval, hold and
        // payment columns stand on the line, so lines of one claim can be at different stages.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CONV_CLAIMS_DETAILS ("
            " CD_LINE_ID INTEGER PRIMARY KEY,"
            " CD_ID INTEGER NOT NULL REFERENCES ZB_FIN_CONV_CLAIMS (CC_ID),"
            " CD_DATE DATE NOT NULL,"
            " CD_TIME_OUT TIMESTAMP,"
            " CD_TIME_IN TIMESTAMP,"
            " CD_PARTY_VISITED VARCHAR(100),"
            " CD_FROM_LOC VARCHAR(100),"
            " CD_TO_LOC VARCHAR(100),"
            " CD_MODE VARCHAR(10),"
            " CD_MILEAGE NUMERIC(18,2),"
            " CD_RATE NUMERIC(18,2),"
            " CD_AMOUNT NUMERIC(18,2),"
            " CD_ENCLOSURES NUMERIC(10,2),"
            " CD_REMARKS VARCHAR(200),"
            " CD_STATUS VARCHAR(2),"
            " CD_CANCELLED_BY VARCHAR(30), CD_CANCELLED_DATE TIMESTAMP, CD_CANCELLED_REASON VARCHAR(100),"
            " CD_HOLD_BY VARCHAR(30), CD_HOLD_DATE TIMESTAMP, CD_HOLD_REASON VARCHAR(100),"
            " CD_APPROVAL_BY VARCHAR(30), CD_APPROVAL_DATE TIMESTAMP,"
            " CD_DH_APPROVAL_BY VARCHAR(30), CD_DH_APPROVAL_DATE TIMESTAMP, CD_DH_APPROVAL_REMARKS VARCHAR(100),"
            " CD_DH_REJECT_BY VARCHAR(30), CD_DH_REJECT_DATE TIMESTAMP, CD_DH_REJECT_REASON VARCHAR(100),"
            " CD_FINAL_APPROVAL_BY VARCHAR(30), CD_FINAL_APPROVAL_DATE TIMESTAMP, CD_FINAL_APPROVAL_REMARKS VARCHAR(100),"
            " CD_FINAL_REJECT_BY VARCHAR(30), CD_FINAL_REJECT_DATE TIMESTAMP, CD_FINAL_REJECT_REASON VARCHAR(100),"
            " CD_TRXMAIN_ID INTEGER,"
            " CD_TRXTYPE VARCHAR(10),"
            " CD_DOCNO INTEGER,"
            " CD_CONFIRMED_BY VARCHAR(30), CD_CONFIRMED_DATE TIMESTAMP,"
            " CD_PAID_AMOUNT NUMERIC(18,2))"));
        // Neither database indexes a referencing column by itself; without this, finding a claim's
        // lines scans the whole table.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CONV_CD_ID ON ZB_FIN_CONV_CLAIMS_DETAILS (CD_ID)"));
        // Not unique, so several lines can carry the same transaction id.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CONV_CD_TRX ON ZB_FIN_CONV_CLAIMS_DETAILS (CD_TRXMAIN_ID)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CONV_CD_DATE ON ZB_FIN_CONV_CLAIMS_DETAILS (CD_DATE)"));
    }});
}

} // namespace orv::schema
