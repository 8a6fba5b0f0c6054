// Converting a leased asset to an owned one: the depreciation rows of the
// open asset year split by days at the date, the refusals of the package
// routine, and the conversion's asset and lease columns in one transaction.
#include "assets/core/Lease_Conversion.h"

#include "ledger/Ledger_Fixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "server/Lease_Conversion.h"

namespace orv::assets {
namespace {

class LeaseConversion : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // Year "2025" (April 2024 to March 2025) is open; "2024" is closed.
        orv::test::Define_Year(c, 1, QStringLiteral("2024"), QDate(2023, 4, 1), false);
        c.Execute("UPDATE ZB_FIN_CALENDER SET GC_ASSETYEAR_STATUS = CASE WHEN GC_YEAR = '2025' THEN 'O' ELSE 'C' END");
        Asset(50, "L", "N");
        c.Execute("INSERT INTO ZB_FIN_LEASED_ASSETS (LA_ASSET_CODE, LA_ID, LA_FIXEDASSET_ID, LA_RESIDUAL_VALUE)"
                  " VALUES (7, 'CAR-7', 50, 120)");
        // Three months of 300.00: May (31 days), June (30 days), July.
        for (const char* period : {"2024-05-01", "2024-06-01", "2024-07-01"})
            c.Execute("INSERT INTO ZB_FA_DEPRE (DP_ID, DP_PERIOD, DP_AMOUNT, DP_AMOUNT_OWN, DP_AMOUNT_LEASE, DP_ADJ_TYPE,"
                      " DP_COMPANY) VALUES (50, ?, 300, 0, 300, 'N', 1)",
                      {QDate::fromString(QString::fromLatin1(period), Qt::ISODate)});
    }

    void Asset(qint64 id, const char* ownership, const char* retired, const QVariant& converted = QVariant()) {
        conn().Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_OWNERSHIP_FLG, AH_RETIRE_FLG,"
                       " AH_IN_SERVICE_DATE, AH_LEASED_ID, AH_LEASE_CONVERSION_DATE) VALUES (?, ?, 1, ?, ?, ?, 7, ?)",
                       {id, id, QString::fromLatin1(ownership), QString::fromLatin1(retired), QDate(2024, 4, 1), converted});
    }

    qint64 Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toLongLong(); }

    QString Split(const char* period) {
        orv::db::Recordset rs(conn());
        rs.Open("SELECT DP_AMOUNT_LEASE, DP_AMOUNT_OWN FROM ZB_FA_DEPRE WHERE DP_ID = 50 AND DP_PERIOD = ?",
                {QDate::fromString(QString::fromLatin1(period), Qt::ISODate)});
        return QStringLiteral("%1/%2").arg(rs[0].Paise()).arg(rs[1].Paise());
    }
};

TEST_F(LeaseConversion, RowsSplitByDaysAtTheDate) {
    struct Case { QDate date; const char* may; const char* june; const char* july; };
    const Case cases[] = {
        // Before every row: all own.
        {QDate(2024, 4, 20), "0/30000", "0/30000", "0/30000"},
        // On June's first day: May leased, June and July own.
        {QDate(2024, 6, 1), "30000/0", "0/30000", "0/30000"},
        // 16 June: 15 of June's 30 days leased.
        {QDate(2024, 6, 16), "30000/0", "15000/15000", "0/30000"},
        // 3 May: 2 of 31 days; 19.35 leased, the remainder own.
        {QDate(2024, 5, 3), "1935/28065", "0/30000", "0/30000"},
        // After every row: all leased.
        {QDate(2024, 9, 10), "30000/0", "30000/0", "30000/0"},
    };
    for (const Case& k : cases) {
        conn().BeginTrans();
        orv::server::Convert_Asset(conn(), 50, k.date);
        EXPECT_EQ(Split("2024-05-01"), k.may) << k.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Split("2024-06-01"), k.june) << k.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Split("2024-07-01"), k.july) << k.date.toString(Qt::ISODate).toStdString();
        conn().RollbackTrans();
    }
}

TEST_F(LeaseConversion, TheRoutineRefusesAndChangesNothing) {
    Asset(51, "O", "N");
    Asset(52, "L", "Y");
    Asset(53, "L", "N", QDate(2024, 5, 1));
    struct Case { qint64 asset; QDate date; const char* starts; };
    const Case cases[] = {
        {99, QDate(2024, 6, 1), "asset 99 not found"},
        {51, QDate(2024, 6, 1), "asset 51 is not a leased asset"},
        {52, QDate(2024, 6, 1), "asset 52 is retired"},
        {53, QDate(2024, 6, 1), "asset 53 is already converted"},
        {50, QDate(2024, 3, 31), "2024-03-31 is not in an open asset year"},  // a period of the closed year
        {50, QDate(2026, 1, 1), "2026-01-01 is not in an open asset year"},   // no period at all
    };
    for (const Case& k : cases) {
        try {
            Convert_Lease_To_Own(conn(), k.asset, k.date);
            ADD_FAILURE() << k.starts;
        } catch (const orv::db::DbError& e) {
            EXPECT_TRUE(e.Description.startsWith(QString::fromLatin1(k.starts))) << e.Description.toStdString();
        }
    }
    EXPECT_EQ(Split("2024-05-01"), "30000/0");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER WHERE AH_OWNERSHIP_FLG = 'O'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_LEASED_ASSETS WHERE LA_TERMINATE_YN = 'Y'"), 0);
}

TEST_F(LeaseConversion, ConversionOwnsTheAssetTerminatesTheLeaseOnce) {
    EXPECT_TRUE(In_Open_Asset_Year(conn(), 1, QDate(2024, 4, 1)));
    EXPECT_TRUE(In_Open_Asset_Year(conn(), 1, QDate(2025, 3, 31)));
    EXPECT_FALSE(In_Open_Asset_Year(conn(), 1, QDate(2024, 3, 31)));
    Convert_Lease_To_Own(conn(), 50, QDate(2024, 6, 16));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 50 AND AH_OWNERSHIP_FLG = 'O'"
                    " AND AH_LEASE_CONVERSION_DATE = ?", {QDate(2024, 6, 16)}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = 7 AND LA_TERMINATE_YN = 'Y'"
                    " AND LA_TERMINATE_DATE = ?", {QDate(2024, 6, 16)}), 1);
    EXPECT_EQ(Split("2024-06-01"), "15000/15000");
    // A second window converting the same asset meets the first one's work.
    EXPECT_THROW(Convert_Lease_To_Own(conn(), 50, QDate(2024, 7, 1)), orv::db::DbError);
    EXPECT_EQ(Split("2024-07-01"), "0/30000");
}

} // namespace
} // namespace orv::assets
