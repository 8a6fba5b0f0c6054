// The leased-asset register made again with its key as a number: the leases
// stored before keep their codes, descriptions and links.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"
#include "support/TestDatabase.h"

namespace {

using orv::db::Connection;

TEST(AssetSchema, LeasedAssetsKeepTheirRowsWhenKeyedByNumber) {
    std::vector<orv::schema::Migration> older;
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id < 20003) older.push_back(m);
    const auto options = orv::test::EmptyDatabase();
    {
        Connection c(options);
        orv::schema::Upgrade(c, older);
        c.Execute("INSERT INTO ZB_FIN_LEASED_ASSETS (LA_ID, LA_ASSET_CODE, LA_DESCRIPTION, LA_FIXEDASSET_ID)"
                  " VALUES (1, '12', 'Copier', 58)");
        c.Execute("INSERT INTO ZB_FIN_LEASED_ASSETS (LA_ID, LA_ASSET_CODE, LA_DESCRIPTION) VALUES (7, 'CAR-A', 'Car')");
        orv::schema::Upgrade(c);
        EXPECT_TRUE(orv::schema::IsCurrent(c));
        orv::db::Recordset rs(c);
        rs.Open("SELECT LA_ASSET_CODE, LA_ID, LA_DESCRIPTION, LA_FIXEDASSET_ID FROM ZB_FIN_LEASED_ASSETS ORDER BY LA_ASSET_CODE");
        ASSERT_EQ(rs.RecordCount(), 2);
        EXPECT_EQ(rs[0].Lng(), 7);  // a code that is no number takes the row's old id
        EXPECT_EQ(rs[1].Str(), "CAR-A");
        rs.MoveNext();
        EXPECT_EQ(rs[0].Lng(), 12);
        EXPECT_EQ(rs[1].Str(), "1");
        EXPECT_EQ(rs[2].Str(), "Copier");
        EXPECT_EQ(rs[3].Lng(), 58);
        EXPECT_THROW(c.Execute("INSERT INTO ZB_FIN_LEASED_ASSETS (LA_ASSET_CODE) VALUES (12)"), orv::db::DbError);
    }
    orv::test::DropDatabase(options);
}

} // namespace
