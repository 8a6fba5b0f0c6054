// Team and location profit and loss, dealer credits and own funds: the
// dealer credit shares rebuilt by every run of the team, location and
// employee profit and loss, and the tables of the dealing side that these
// reports read and other modules of the suite keep.
#include "schema/Schema.h"

namespace orv::schema {

// ZB_DEALCREDITS is created unconditionally, the dealing side's tables only where none exists, so
// one that another module already keeps retains its columns and rows.
void AddTeamReportMigrations(std::vector<Migration>& out) {
    out.push_back({47001, "dealer credit shares and the dealing side's credit, link and income tables",
                   [](orv::db::Connection& c) {
        // Working rows of one run: each session deletes, writes and reads only
        // its own (DC_SESSION), so two users' runs never mix their credits.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_DEALCREDITS ("
            " DC_SESSION INTEGER NOT NULL,"
            " DC_LINK_TRXID VARCHAR(40),"
            " DC_TRXID INTEGER,"
            " DC_FORM_TYPE VARCHAR(1),"
            " DC_DEAL_TYPE VARCHAR(1),"
            " DC_COMPANY INTEGER,"
            " DC_DEAL_SLIP_NO VARCHAR(20),"
            " DC_DEAL_DATE DATE,"
            " DC_SECURITY_ID INTEGER,"
            " DC_SHORTNAME VARCHAR(60),"
            " DC_CLIENT_NO VARCHAR(10),"
            " DC_NAME VARCHAR(100),"
            " DC_TEAM_CODE VARCHAR(10),"
            " DC_TEAM VARCHAR(60),"
            " DC_BH VARCHAR(60),"
            " DC_LOCATION_CODE VARCHAR(10),"
            " DC_LOCATION VARCHAR(60),"
            " DC_DEALER_CODE VARCHAR(10),"
            " DC_DEALER VARCHAR(100),"
            " DC_CREDIT_PERC NUMERIC(9,4),"
            " DC_TOT_INCOME1 NUMERIC(18,2), DC_TOT_INCOME2 NUMERIC(18,2), DC_TOT_INCOME3 NUMERIC(18,2),"
            " DC_TOT_INCOME4 NUMERIC(18,2), DC_TOT_INCOME5 NUMERIC(18,2),"
            " DC_ZEROCR_REASON VARCHAR(60),"
            " DC_CONTRACT_NO VARCHAR(20),"
            " DC_ZEROCR_DEALER VARCHAR(10),"
            " DC_MONTH DATE)"));
        // Keeps a session's deletes and reads from scanning the rows of other sessions. It is not
        // unique, as one session can hold many rows.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_DEALCREDITS_SESSION ON ZB_DEALCREDITS (DC_SESSION)"));
        // Both tables get the same columns from one template. DC_TRXID is required but not unique,
        // so a deal can have several rows, each with its own team, location, dealer and
        // percentage.
        for (const char* table : {"ZB_DEALSLIP_CREDITS_A", "ZB_DEALSLIP_CREDITS_B"}) {
            // The skip covers the index as well: a table that was already there gets neither new
            // columns nor the _TRX index.
            if (TableExists(c, QLatin1String(table))) continue;
            Ddl(c, QStringLiteral(
                       "CREATE TABLE %1 ("
                       " DC_TRXID INTEGER NOT NULL,"
                       " DC_DEAL_TYPE VARCHAR(1),"
                       " DC_LINKTRXID INTEGER,"
                       " DC_TEAM_CODE VARCHAR(10),"
                       " DC_LOCATION_CODE VARCHAR(10),"
                       " DC_DEALER_CODE VARCHAR(10),"
                       " DC_CREDIT_PERC NUMERIC(9,4),"
                       " DC_ZEROCR_REASON VARCHAR(10),"
                       " DC_ZEROCR_DEALER VARCHAR(10))")
                       .arg(QLatin1String(table)));
            // One arg call fills both %1 marks, so the index is named after its table, as in
            // ZB_DEALSLIP_CREDITS_A_TRX; the two indexes could not share a name.
            Ddl(c, QStringLiteral("CREATE INDEX %1_TRX ON %1 (DC_TRXID)").arg(QLatin1String(table)));
        }
        if (!TableExists(c, QStringLiteral("ZB_DEALSLIP_LINK_B"))) {
            // Each row pairs two transaction numbers with a quantity and incomes. The pair is not
            // declared unique, so one deal can be linked to several others, or to the same one
            // more than once.
            Ddl(c, QStringLiteral(
                "CREATE TABLE ZB_DEALSLIP_LINK_B ("
                " DI_TRXID INTEGER NOT NULL,"
                " DI_LINK_TRXID INTEGER NOT NULL,"
                " DI_FACE_VALUE NUMERIC(18,2),"
                " DI_QTY NUMERIC(18,4),"
                " DI_TOT_INCOME NUMERIC(18,2), DI_TOT_INCOME2 NUMERIC(18,2), DI_TOT_INCOME3 NUMERIC(18,2),"
                " DI_TOT_INCOME4 NUMERIC(18,2), DI_TOT_INCOME5 NUMERIC(18,2))"));
            // Each end of a link has its own index, so links can be followed from either side; one
            // index over both columns would mainly serve look-ups by the first.
            Ddl(c, QStringLiteral("CREATE INDEX ZB_DEALSLIP_LINK_B_TRX ON ZB_DEALSLIP_LINK_B (DI_TRXID)"));
            Ddl(c, QStringLiteral("CREATE INDEX ZB_DEALSLIP_LINK_B_LINK ON ZB_DEALSLIP_LINK_B (DI_LINK_TRXID)"));
        }
        if (!TableExists(c, QStringLiteral("ZB_Income_Details")))
            Ddl(c, QStringLiteral(
                "CREATE TABLE ZB_INCOME_DETAILS ("
                " LINKKEY VARCHAR(40) PRIMARY KEY,"
                " DEALVAL_S NUMERIC(18,2), DEALVAL_B NUMERIC(18,2),"
                " EARNED_INT NUMERIC(18,2), INT_S NUMERIC(18,2),"
                " VEV_S NUMERIC(18,2), TOT_S NUMERIC(18,2), TRF_S NUMERIC(18,2),"
                " VEV_B NUMERIC(18,2), TOT_B NUMERIC(18,2), TRF_B NUMERIC(18,2),"
                " TOT_EXP_S NUMERIC(18,2), TOT_EXP_B NUMERIC(18,2), OTH_INT_B NUMERIC(18,2))"));
        // No key is declared: one CP_DL_TRXID can carry several dealers, and the table itself does
        // not hold their percentages to a total.
        if (!TableExists(c, QStringLiteral("QV_PLACEMENT_CREDITS")))
            Ddl(c, QStringLiteral(
                "CREATE TABLE QV_PLACEMENT_CREDITS ("
                " CP_DL_TRXID INTEGER NOT NULL,"
                " CP_DEALER VARCHAR(10),"
                " CP_TEAM VARCHAR(10),"
                " CP_LOCATION VARCHAR(10),"
                " CP_ADJUST_PERCENT NUMERIC(9,4))"));
        // The key is the pair, so a security can have many dates but each date only once.
        if (!TableExists(c, QStringLiteral("ZB_IP_DATES_SPECIAL")))
            Ddl(c, QStringLiteral(
                "CREATE TABLE ZB_IP_DATES_SPECIAL ("
                " IP_SECURITY_ID INTEGER NOT NULL,"
                " IP_DATE DATE NOT NULL,"
                " PRIMARY KEY (IP_SECURITY_ID, IP_DATE))"));
        // Unlike the dates above, only the security is required: RS_DATE and RS_OS_FACTOR may be
        // NULL and a date may repeat, so readers have to allow for both.
        if (!TableExists(c, QStringLiteral("ZB_REDEMPTION_SCH")))
            Ddl(c, QStringLiteral(
                "CREATE TABLE ZB_REDEMPTION_SCH ("
                " RS_SECURITY_ID INTEGER NOT NULL,"
                " RS_DATE DATE,"
                " RS_OS_FACTOR NUMERIC(18,6))"));
    }});
}

} // namespace orv::schema
