// The dated allocations of an asset: the rules every writer keeps, and the
// keys that hold them when a writer does not.
#include "assets/core/Asset_Allocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using orv::assets::Allocation;

namespace {
// Runs the allocation functions against one asset, number 7, and compares its whole history as a
// single line of text. Change writes through Change_Allocation in its own transaction, and Rows
// reads the result back in date order. The last test goes round those functions with plain
// inserts, to show that the table itself refuses rows that break the rules.
class Asset_Allocation : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_CHG_LOCATION) VALUES (7, 101, 1, 'MUM')");
    }
    // An open row has no end date, and an invalid QDate gives an empty string, so it reads as
    // "2024-06-01.. PUN" with nothing after the dots.
    QString Rows() {
        orv::db::Recordset rs(conn());
        rs.Open("SELECT AL_FROM_DATE, AL_TO_DATE, AL_LOC FROM ZB_FA_ASSETS_LOCATIONS WHERE AL_ASSET_ID = 7 ORDER BY AL_FROM_DATE");
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext())
            rows << rs[0].Date().toString(Qt::ISODate) + ".." + rs[1].Date().toString(Qt::ISODate) + " " + rs[2].Str();
        return rows.join(", ");
    }
    // When Change_Allocation throws, Commit is never reached and the transaction undoes whatever
    // was written. Employee and team are the same in each call; only the location varies.
    void Change(const QString& loc, const QDate& wef, bool sameDay = false) {
        orv::db::Transaction trx(conn());
        orv::assets::Change_Allocation(conn(), 7, Allocation{"E1", "T1", loc, "", ""}, wef, "ACC", sameDay);
        trx.Commit();
    }
};
} // namespace

TEST_F(Asset_Allocation, TheFirstChangeOpensARowAndLaterOnesCloseTheOpenOne) {
    Change("MUM", QDate(2024, 4, 1));
    Change("PUN", QDate(2024, 6, 1));
    // The change from 1 June closes the earlier row on the day before, 31 May, so the two periods
    // neither overlap nor leave a gap.
    EXPECT_EQ(Rows(), "2024-04-01..2024-05-31 MUM, 2024-06-01.. PUN");
    // The same day again: refused, unless the change replaces that day's codes.
    EXPECT_THROW(Change("DEL", QDate(2024, 6, 1)), orv::db::Refusal);
    Change("DEL", QDate(2024, 6, 1), true);
    EXPECT_EQ(Rows(), "2024-04-01..2024-05-31 MUM, 2024-06-01.. DEL");
    orv::db::Recordset rs(conn());
    rs.Open("SELECT AH_CHG_LOCATION, AH_EMPLOYEE FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 7");
    // The header follows the newest allocation: location "DEL" and employee "E1" joined together.
    EXPECT_EQ(rs[0].Str() + rs[1].Str(), "DELE1");

    {
        orv::db::Transaction trx(conn());
        orv::assets::Delete_Latest_Allocation(conn(), 7, QDate(2024, 6, 1), "ACC");
        trx.Commit();
    }
    // Deleting the newest row opens the one before it again, by clearing its end date of 31 May.
    EXPECT_EQ(Rows(), "2024-04-01.. MUM");
    // What was shown is no longer the newest, or is the only one: kept.
    for (const QDate& shown : {QDate(2024, 6, 1), QDate(2024, 4, 1)}) {
        orv::db::Transaction trx(conn());
        EXPECT_THROW(orv::assets::Delete_Latest_Allocation(conn(), 7, shown, "ACC"), orv::db::Refusal);
    }
    EXPECT_EQ(Rows(), "2024-04-01.. MUM");
}

TEST_F(Asset_Allocation, TheKeysRefuseASecondOpenRowAndARowEndingBeforeItBegins) {
    Change("MUM", QDate(2024, 4, 1));
    // In turn: a second row without an end date, a second row from 1 April 2024, and a row ending
    // on 30 April 2023, the day before it begins.
    for (const char* sql : {"INSERT INTO ZB_FA_ASSETS_LOCATIONS (AL_ASSET_ID, AL_FROM_DATE) VALUES (7, '2024-05-01')",
                            "INSERT INTO ZB_FA_ASSETS_LOCATIONS (AL_ASSET_ID, AL_FROM_DATE, AL_TO_DATE) VALUES (7, '2024-04-01', '2024-04-30')",
                            "INSERT INTO ZB_FA_ASSETS_LOCATIONS (AL_ASSET_ID, AL_FROM_DATE, AL_TO_DATE) VALUES (7, '2023-05-01', '2023-04-30')"})
        EXPECT_THROW(conn().Execute(sql), orv::db::DbError) << sql;
    EXPECT_EQ(Rows(), "2024-04-01.. MUM");
}
