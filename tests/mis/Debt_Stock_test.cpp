// Debt stock and accrued interest: the start of the accrual by the kind of
// interest dates, the day counts, and a deal counted once.
#include "mis/core/Debt_Stock.h"
#include "platform/db/DbError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using orv::mis::Open_Holding;

class Debt_Stock : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (const char* sql : {
                 // 1 regular Jan/Jul; 2 regular 29-Feb/29-Aug; 3 special dates; 4 special, nothing; 5 redeemed in May
                 "INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME, SC_COUPON_PER, SC_SLR_YN, SC_SP_IPDATES_YN)"
                 " VALUES (1, 'A 9% 2030', 9, 'N', 'N')",
                 "INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME, SC_COUPON_PER, SC_SLR_YN, SC_SP_IPDATES_YN)"
                 " VALUES (2, 'B 8% 2031', 8, 'Y', 'N')",
                 "INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME, SC_COUPON_PER, SC_SP_IPDATES_YN) VALUES (3, 'C', 10, 'Y')",
                 "INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME, SC_COUPON_PER, SC_SP_IPDATES_YN) VALUES (4, 'D', 10, 'Y')",
                 "INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME, SC_COUPON_PER, SC_SP_IPDATES_YN) VALUES (5, 'E', 10, 'N')",
                 "INSERT INTO ZB_IP_DATES (IP_SECURITY_ID, IP_DATE) VALUES (1, '15-Jan')",
                 "INSERT INTO ZB_IP_DATES (IP_SECURITY_ID, IP_DATE) VALUES (1, '15-Jul')",
                 "INSERT INTO ZB_IP_DATES (IP_SECURITY_ID, IP_DATE) VALUES (2, '29-Feb')",
                 "INSERT INTO ZB_IP_DATES (IP_SECURITY_ID, IP_DATE) VALUES (2, '29-Aug')",
                 "INSERT INTO ZB_IP_DATES (IP_SECURITY_ID, IP_DATE) VALUES (5, '15-Jan')",
                 "INSERT INTO ZB_IP_DATES (IP_SECURITY_ID, IP_DATE) VALUES (5, '15-Jul')",
                 "INSERT INTO ZB_IP_DATES_SPECIAL (IP_SECURITY_ID, IP_DATE) VALUES (3, '2023-03-16')",
                 "INSERT INTO ZB_REDEMPTION_SCH (RS_SECURITY_ID, RS_DATE, RS_OS_FACTOR) VALUES (5, '2023-05-01', 0.5)",
                 "INSERT INTO ZB_REDEMPTION_SCH (RS_SECURITY_ID, RS_DATE, RS_OS_FACTOR) VALUES (5, '2023-02-01', 0.25)",
             })
            conn().Execute(QString::fromLatin1(sql));
    }
};

TEST_F(Debt_Stock, AccrualStartAndInterestByKindOfInterestDates) {
    auto& c = conn();
    struct Case {
        const char* what;
        int security;
        bool special;
        QDate purchase;
        QDate asOn;
        QDate start;
        bool slr;
        qint64 interestPaise;  // coupon of the security on 800 face value
    };
    const QDate none;
    const std::vector<Case> cases = {
        {"regular, between payments", 1, false, none, QDate(2023, 3, 16), QDate(2023, 1, 15), false, 1200},
        {"regular, on a payment day: a whole period back", 1, false, none, QDate(2023, 7, 15), QDate(2023, 1, 15), false, 3600},
        {"regular, bought after the last payment", 1, false, QDate(2023, 3, 1), QDate(2023, 3, 16), QDate(2023, 3, 1), false, 300},
        {"29-Feb in a year without it is the last of February; 360 days", 2, false, none, QDate(2023, 3, 16),
         QDate(2023, 2, 28), true, 300},  // 2 + 16 + 1 days of 30
        {"special date on the as-on date", 3, true, none, QDate(2023, 3, 16), QDate(2023, 3, 16), false, 0},
        {"special, none yet: the purchase date", 4, true, QDate(2023, 1, 1), QDate(2023, 3, 16), QDate(2023, 1, 1), false, 1600},
        {"redemption between the payment and the as-on date", 5, false, none, QDate(2023, 6, 1), QDate(2023, 5, 1), false, 700},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto start = orv::mis::Get_Accrual_Start(c, k.asOn, k.security, k.special, k.purchase);
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(*start, k.start);
        Open_Holding h;
        h.coupon = {k.security == 1 ? 9 : k.security == 2 ? 8 : 10, 0};
        h.slr = k.slr;
        h.balanceFV = 80000;
        EXPECT_EQ(orv::mis::Holding_Interest(h, *start, k.asOn), k.interestPaise);
    }
    // a special-dates security with no date and no purchase date cannot accrue
    EXPECT_THROW(orv::mis::Get_Accrual_Start(c, QDate(2023, 3, 16), 4, true, QDate()), orv::db::DbError);
    // appreciation without coupon is kept to the paisa
    Open_Holding z;
    z.appreciation = {15, 1};
    z.balanceQty = {10, 0};
    EXPECT_EQ(orv::mis::Holding_Interest(z, QDate(2023, 1, 1), QDate(2023, 1, 10)), 41);  // 10 x 1.5 x 10 / 365 = 0.41
}

TEST(Debt_Stock_Interest, AYearsInterestIsTheExactFigureRoundedOnceByItsRule) {
    const auto F = [](const char* t) { return *orv::money::ParseFigure(QString::fromLatin1(t)); };
    // A whole year (365 days of 365): the coupon's interest to the unit,
    // halves to the even unit; an appreciation to the paisa, halves away.
    struct Case { const char* coupon; qint64 balanceFV; const char* appreciation; const char* qty; qint64 paise; };
    const Case cases[] = {
        {"13.45", 100000, "0", "0", 13400},  // 134.5: to the even 134
        {"13.45", 300000, "0", "0", 40400},  // 403.5: to the even 404 (13.45 as a double gave 403)
        {"13.45", 99999, "0", "0", 13400},   // 134.4986...
        {"13.45", 299999, "0", "0", 40300},  // 403.4986...
        {"0", 0, "1.345", "1234567", 166049262},       // 1,660,492.615: away from zero (a double gave .61)
        {"0", 0, "1.345", "1234566.99", 166049260},    // 1,660,492.6015...
        {"0", 0, "1.345", "1234566.9963", 166049261},  // 1,660,492.6100...: four decimals of shares kept
    };
    for (const Case& c : cases) {
        Open_Holding h;
        h.coupon = F(c.coupon);
        h.balanceFV = c.balanceFV;
        h.appreciation = F(c.appreciation);
        h.balanceQty = F(c.qty);
        EXPECT_EQ(orv::mis::Holding_Interest(h, QDate(2023, 1, 1), QDate(2023, 12, 31)), c.paise)
            << c.coupon << " " << c.balanceFV << " " << c.appreciation << " " << c.qty;
    }
}

TEST_F(Debt_Stock, OpenHoldingsValuedProRataAndADealAccruesOnce) {
    auto& c = conn();
    for (const char* sql : {
             // a purchase with two counterparty rows, partly sold by a final sale before the as-on date
             "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_SETTLEMENT_DATE, DL_COMPANY, DL_DEAL_TYPE,"
             " DL_STATUS, DL_SECURITY_ID, DL_FACE_VALUE, DL_QTY) VALUES (1, '1', '2023-01-10', '2023-01-11', 1, 'B', 'F', 1, 1000, 10)",
             "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_PARTY_TYPE, DD_DEAL_VALUE, DD_SETTLEMENT_VALUE) VALUES (1, 'S', 990, 1000)",
             "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_PARTY_TYPE, DD_DEAL_VALUE, DD_SETTLEMENT_VALUE) VALUES (1, 'S', 10, 20)",
             "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_SETTLEMENT_DATE, DL_COMPANY, DL_DEAL_TYPE,"
             " DL_STATUS, DL_SECURITY_ID, DL_FACE_VALUE) VALUES (2, '2', '2023-02-01', '2023-02-02', 1, 'S', 'F', 1, 200)",
             "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_FACE_VALUE, DI_QTY) VALUES (2, 1, 200, 2)",
             // a sale not final and one after the as-on date do not reduce it
             "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_SETTLEMENT_DATE, DL_COMPANY, DL_DEAL_TYPE,"
             " DL_STATUS, DL_SECURITY_ID, DL_FACE_VALUE) VALUES (3, '3', '2023-02-01', '2023-02-02', 1, 'S', 'N', 1, 100)",
             "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_FACE_VALUE) VALUES (3, 1, 100)",
             "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_SETTLEMENT_DATE, DL_COMPANY, DL_DEAL_TYPE,"
             " DL_STATUS, DL_SECURITY_ID, DL_FACE_VALUE) VALUES (4, '4', '2023-04-01', '2023-04-02', 1, 'S', 'F', 1, 100)",
             "INSERT INTO ZB_DEALSLIP_LINK_B (DI_TRXID, DI_LINK_TRXID, DI_FACE_VALUE) VALUES (4, 1, 100)",
             // an investment holding
             "INSERT INTO ZB_DEALSLIP_B (DL_TRXID, DL_DEAL_SLIP_NO, DL_DEAL_DATE, DL_SETTLEMENT_DATE, DL_COMPANY, DL_DEAL_TYPE,"
             " DL_STATUS, DL_SECURITY_ID, DL_FACE_VALUE, DL_INVENTORY_YN) VALUES (5, '5', '2023-01-10', '2023-01-11', 1, 'B', 'F', 1, 500, 'N')",
             "INSERT INTO ZB_DEALSLIP_DETAILS_B (DD_TRXID, DD_PARTY_TYPE, DD_DEAL_VALUE, DD_SETTLEMENT_VALUE) VALUES (5, 'S', 500, 500)",
         })
        c.Execute(QString::fromLatin1(sql));
    orv::mis::Stock_Options o;
    o.company = 1;
    o.asOn = QDate(2023, 3, 16);
    // settlement values 1000 and 20 of a holding 800 of 1000 unsold
    EXPECT_EQ(orv::mis::Get_Stock_Value(c, o), 81600);
    o.dealValue = true;
    EXPECT_EQ(orv::mis::Get_Stock_Value(c, o), 80000);
    o.kind = orv::mis::Holding_Kind::Both;
    EXPECT_EQ(orv::mis::Get_Stock_Value(c, o), 130000);
    o.kind = orv::mis::Holding_Kind::Inventory;
    // 9% on 800 from 15 January for 61 days, once for the deal
    EXPECT_EQ(orv::mis::Calc_Stock_Interest(c, o), 1200);
    // by deal date the February sale counts the same; an as-on date before it counts the holding whole
    o.asOn = QDate(2023, 1, 31);
    EXPECT_EQ(orv::mis::Get_Stock_Value(c, o), 100000);
}

} // namespace
