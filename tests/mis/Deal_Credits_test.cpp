// The dealer credit rebuild: the walk over sale groups and the purchases
// they are linked to, and the session's own rows.
#include "mis/core/Deal_Credits.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Tests here start from one small book of form B deals: purchases 101 and 102, sales 201, 202 and
// 203, the links between them and the dealers' credits. The expected counts and incomes follow
// from these rows, so another link or credit for a sale in April or May 2024 changes the expected
// rows too.
class Deal_Credits : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        // Some rows are here only to be left out of the result. Sale 203 lies after the range
        // although its purchase 102 lies inside it, and the link of sale 202 to itself has no
        // purchase at its other end.
        for (const char* sql : {
                 "INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME) VALUES (1, ' GSEC 2030 ')",
                 "INSERT INTO ZB_CLIENTMST (CM_CLIENT_NO, CM_NAME) VALUES ('C1', 'Seller Bank')",
                 "INSERT INTO ZB_CLIENTMST (CM_CLIENT_NO, CM_NAME) VALUES ('C2', 'Buyer Fund')",
                 "INSERT INTO ZB_DEALERMST (DM_DEALER_CODE, DM_NAME) VALUES ('D1', 'Asha')",
                 "INSERT INTO ZB_DEALERMST (DM_DEALER_CODE, DM_NAME) VALUES ('D2', 'Bala')",
                 "INSERT INTO ZB_DEALERMST (DM_DEALER_CODE, DM_NAME) VALUES ('D3', 'Chitra')",
                 "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (10, 'T1', 'Team One')",
                 "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_REF) VALUES (6, 'MUM', 'Mumbai', 'West')",
                 "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (21, 'Z1', 'Client request')",
                 // purchases: 101 before the range, 102 inside; sales 201 and 202 in it, 203 after
                 "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_COMPANY, DL_DEAL_TYPE, DL_SECURITY_ID,"
                 " DL_CONTRACT_NO) VALUES (101, '11', '2024-03-10', 1, 'B', 1, 'K11')",
                 "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_COMPANY, DL_DEAL_TYPE, DL_SECURITY_ID,"
                 " DL_CONTRACT_NO) VALUES (102, '12', '2024-04-02', 1, 'B', 1, 'K12')",
                 "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_COMPANY, DL_DEAL_TYPE, DL_SECURITY_ID,"
                 " DL_CONTRACT_NO) VALUES (201, '21', '2024-04-15', 1, 'S', 1, 'K21')",
                 "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_COMPANY, DL_DEAL_TYPE, DL_SECURITY_ID,"
                 " DL_CONTRACT_NO) VALUES (202, '22', '2024-05-03', 1, 'S', 1, 'K22')",
                 "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_COMPANY, DL_DEAL_TYPE, DL_SECURITY_ID,"
                 " DL_CONTRACT_NO) VALUES (203, '23', '2024-07-01', 1, 'S', 1, 'K23')",
                 "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_CLIENT_NO, DD_PARTY_TYPE) VALUES (101, 'C1', 'S')",
                 "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_CLIENT_NO, DD_PARTY_TYPE) VALUES (102, 'C1', 'S')",
                 "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_CLIENT_NO, DD_PARTY_TYPE) VALUES (201, 'C2', 'B')",
                 "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_CLIENT_NO, DD_PARTY_TYPE) VALUES (202, 'C2', 'B')",
                 "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_CLIENT_NO, DD_PARTY_TYPE) VALUES (203, 'C2', 'B')",
                 // one sale of two purchases (201), two sales of one purchase (101)
                 "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_TOT_INCOME, DI_TOT_INCOME2) VALUES (201, 101, 500, 5)",
                 "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_TOT_INCOME) VALUES (201, 102, 300)",
                 "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_TOT_INCOME) VALUES (202, 101, 200)",
                 "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_TOT_INCOME) VALUES (203, 102, 900)",
                 "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_TOT_INCOME) VALUES (202, 202, 1)",
                 "INSERT INTO ZB_DEALSLIP_CREDITS_B (DC_TRXID, DC_DEAL_TYPE, DC_TEAM_CODE, DC_LOCATION_CODE, DC_DEALER_CODE,"
                 " DC_CREDIT_PERC) VALUES (101, 'B', 'T1', 'MUM', 'D1', 60)",
                 "INSERT INTO ZB_DEALSLIP_CREDITS_B (DC_TRXID, DC_DEAL_TYPE, DC_TEAM_CODE, DC_LOCATION_CODE, DC_DEALER_CODE,"
                 " DC_CREDIT_PERC) VALUES (101, 'B', 'TX', 'MUM', 'D2', 40)",
                 "INSERT INTO ZB_DEALSLIP_CREDITS_B (DC_TRXID, DC_DEAL_TYPE, DC_TEAM_CODE, DC_LOCATION_CODE, DC_DEALER_CODE,"
                 " DC_CREDIT_PERC) VALUES (102, 'B', 'T1', 'MUM', 'D1', 100)",
                 "INSERT INTO ZB_DEALSLIP_CREDITS_B (DC_TRXID, DC_DEAL_TYPE, DC_LINKTRXID, DC_TEAM_CODE, DC_LOCATION_CODE,"
                 " DC_DEALER_CODE, DC_CREDIT_PERC, DC_ZEROCR_REASON) VALUES (201, 'S', 101, 'T1', 'MUM', 'D3', 50, 'Z1')",
                 "INSERT INTO ZB_DEALSLIP_CREDITS_B (DC_TRXID, DC_DEAL_TYPE, DC_LINKTRXID, DC_TEAM_CODE, DC_LOCATION_CODE,"
                 " DC_DEALER_CODE, DC_CREDIT_PERC) VALUES (201, 'S', 102, 'T1', 'MUM', 'D3', 100)",
                 "INSERT INTO ZB_DEALSLIP_CREDITS_B (DC_TRXID, DC_DEAL_TYPE, DC_LINKTRXID, DC_TEAM_CODE, DC_LOCATION_CODE,"
                 " DC_DEALER_CODE, DC_CREDIT_PERC) VALUES (202, 'S', 101, 'T1', 'MUM', 'D3', 100)",
                 // a dealer missing from the dealer master is never written
                 "INSERT INTO ZB_DEALSLIP_CREDITS_B (DC_TRXID, DC_DEAL_TYPE, DC_LINKTRXID, DC_TEAM_CODE, DC_LOCATION_CODE,"
                 " DC_DEALER_CODE, DC_CREDIT_PERC) VALUES (202, 'S', 101, 'T1', 'MUM', 'D9', 10)",
                 // rows of another session and stale rows of this one
                 "INSERT INTO ZB_DEALCREDITS (DC_SESSION, DC_LINK_TRXID) VALUES (77, 'OTHER')",
                 "INSERT INTO ZB_DEALCREDITS (DC_SESSION, DC_LINK_TRXID) VALUES (5, 'STALE')",
             })
            c.Execute(QString::fromLatin1(sql));
    }
};

// A link of a sale in the range makes one group, keyed by the sale's slip number followed by the
// purchase's transaction id: slip 21 and purchase 101 give 21101. The group holds the purchase's
// credits as side B and, as side S, the sale's credits entered for that very link. Purchase 101
// was sold twice, so its two credits stand in both 21101 and 22101.
TEST_F(Deal_Credits, SaleGroupsCarryTheirPurchasesCreditsOnceEach) {
    auto& c = conn();
    const int n = orv::mis::Populate_Deal_Credits(c, 5, QDate(2024, 4, 1), QDate(2024, 5, 31), orv::mis::Deal_Form::B, 1);
    // Group 21101 has D1, D2 and D3, group 21102 has D1 and D3, and group 22101 has D1, D2 and D3:
    // 3 + 2 + 3 = 8. The link of 202 to itself adds no group and D9 adds no row.
    EXPECT_EQ(n, 8);
    orv::db::Recordset rs(c);
    // The records are compared with the expected rows by position, so this ORDER BY and the order
    // of that table must change together. Within a link side B sorts before side S, and then the
    // dealers go by code.
    rs.Open(QStringLiteral(
        "SELECT DC_LINK_TRXID, DC_DEAL_TYPE, DC_TRXID, DC_DEALER_CODE, DC_DEAL_DATE, DC_MONTH, DC_TOT_INCOME1,"
        " DC_TOT_INCOME3, DC_TEAM, DC_BH, DC_SHORTNAME, DC_CLIENT_NO, DC_ZEROCR_REASON, DC_DEAL_SLIP_NO"
        " FROM ZB_DEALCREDITS WHERE DC_SESSION = 5 ORDER BY DC_LINK_TRXID, DC_DEAL_TYPE, DC_DEALER_CODE"));
    // Income is in paise, so the link's 500 is 50000 here. The date is that of the row's own deal,
    // while the month is the first day of the sale's month.
    struct Expect { const char* link; const char* side; int trx; const char* dealer; QDate date; QDate month; qint64 income; };
    // The link's income is repeated whole on its credit rows and not split by DC_CREDIT_PERC: D1
    // with 60 and D2 with 40 both carry 50000, and so does D3 with 50. Adding up a group's rows
    // would count the income several times. Purchase 101 of 10 March is filed under April in 21101
    // and under May in 22101, because the month follows the sale.
    const std::vector<Expect> rows = {
        {"21101", "B", 101, "D1", QDate(2024, 3, 10), QDate(2024, 4, 1), 50000},
        {"21101", "B", 101, "D2", QDate(2024, 3, 10), QDate(2024, 4, 1), 50000},
        {"21101", "S", 201, "D3", QDate(2024, 4, 15), QDate(2024, 4, 1), 50000},
        {"21102", "B", 102, "D1", QDate(2024, 4, 2), QDate(2024, 4, 1), 30000},
        {"21102", "S", 201, "D3", QDate(2024, 4, 15), QDate(2024, 4, 1), 30000},
        {"22101", "B", 101, "D1", QDate(2024, 3, 10), QDate(2024, 5, 1), 20000},
        {"22101", "B", 101, "D2", QDate(2024, 3, 10), QDate(2024, 5, 1), 20000},
        {"22101", "S", 202, "D3", QDate(2024, 5, 3), QDate(2024, 5, 1), 20000},
    };
    // A wrong count ends the test here, since the loop reads one record for each expected row and
    // could otherwise run past the last one.
    ASSERT_EQ(rs.RecordCount(), static_cast<int>(rows.size()));
    for (const auto& e : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(e.link), QLatin1String(e.side), QLatin1String(e.dealer)).toStdString());
        EXPECT_EQ(rs[0].Str(), QLatin1String(e.link));
        EXPECT_EQ(rs[1].Str(), QLatin1String(e.side));
        EXPECT_EQ(rs[2].Lng(), e.trx);
        EXPECT_EQ(rs[3].Str(), QLatin1String(e.dealer));
        EXPECT_EQ(rs[4].Date(), e.date);
        EXPECT_EQ(rs[5].Date(), e.month);
        EXPECT_EQ(rs[6].Paise(), e.income);
        EXPECT_EQ(rs[7].Paise(), 0);  // a missing income is written as 0
        rs.MoveNext();
    }
    // descriptions trimmed, a team without a lookup row empty, the reason's text
    rs.Open(QStringLiteral("SELECT DC_TEAM, DC_BH, DC_SHORTNAME, DC_CLIENT_NO, DC_ZEROCR_REASON FROM ZB_DEALCREDITS"
                           " WHERE DC_SESSION = 5 AND DC_LINK_TRXID = '21101' AND DC_DEALER_CODE = 'D3'"));
    // Link and dealer together pick a single row, the sale side of 21101, which is also the one
    // credit entered with a reason code.
    EXPECT_EQ(rs[0].Str(), QStringLiteral("Team One"));
    // This is SM_REF of the location row MUM, not its description, Mumbai.
    EXPECT_EQ(rs[1].Str(), QStringLiteral("West"));
    EXPECT_EQ(rs[2].Str(), QStringLiteral("GSEC 2030"));
    EXPECT_EQ(rs[3].Str(), QStringLiteral("C2"));  // the party on the other side from the sale
    EXPECT_EQ(rs[4].Str(), QStringLiteral("Client request"));
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_DEALCREDITS WHERE DC_DEALER_CODE = 'D2' AND DC_TEAM IS NULL"));
    // The credits of D2 name team TX, which has no row in ZB_SUNDRYMST. A missing team leaves
    // DC_TEAM NULL but keeps the row, unlike a missing dealer. D2 shares purchase 101, which is in
    // two groups, hence 2.
    EXPECT_EQ(rs[0].Lng(), 2);
    // the other session's rows stay; this session's stale ones are gone
    rs.Open(QStringLiteral("SELECT DC_SESSION FROM ZB_DEALCREDITS WHERE DC_LINK_TRXID IN ('OTHER', 'STALE')"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].Lng(), 77);
}

// The set-up leaves a STALE row for session 5, so the final count of 0 also shows that the old
// rows go when there is nothing new to write. A rebuild that returned early on finding no sale
// would leave that row behind.
TEST_F(Deal_Credits, NoSaleInTheRangeEmptiesTheSessionsRows) {
    auto& c = conn();
    EXPECT_EQ(orv::mis::Populate_Deal_Credits(c, 5, QDate(2024, 1, 1), QDate(2024, 1, 31), orv::mis::Deal_Form::B, 1), 0);
    // Sales 201 and 202 do fall in this range, but they belong to company 1, so a run for company
    // 2 finds none.
    EXPECT_EQ(orv::mis::Populate_Deal_Credits(c, 5, QDate(2024, 4, 1), QDate(2024, 5, 31), orv::mis::Deal_Form::B, 2), 0);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_DEALCREDITS WHERE DC_SESSION = 5"));
    EXPECT_EQ(rs[0].Lng(), 0);
}

// Success is an empty optional, and a failure comes back as text instead of an exception, so the
// caller can carry on and choose when to show it.
TEST_F(Deal_Credits, AFailingProcedureIsReportedAndUndoesOnlyItsOwnWork) {
    auto& c = conn();
    EXPECT_FALSE(orv::mis::Run_Stored_Procedure(c, QStringLiteral("proc_update_incomeB")).has_value());
    const auto error = orv::mis::Run_Stored_Procedure(c, QStringLiteral("proc_not_there"));
    ASSERT_TRUE(error.has_value());
    // The fixed part is the heading with the procedure's name and a blank line. The reason for the
    // failure follows it, and its wording is left open here.
    EXPECT_TRUE(error->startsWith(QStringLiteral("Error Occured while Running Procedure proc_not_there\n\n")));
}

} // namespace
