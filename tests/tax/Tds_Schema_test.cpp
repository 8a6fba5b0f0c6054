// The payee table of an older database takes the names the TDS programs use,
// keeping its rows and its key.
#include "schema/Schema.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using Tds_Schema = orv::test::DbTest;

// The table is put back to its old column names with one row in it, then a single migration step
// is run over it and the result is read by the new names.
TEST_F(Tds_Schema, PayeeColumnsAreRenamedWithTheirRowsAndTaxStatusAdded) {
    auto& c = conn();
    c.ExecuteDdl(QStringLiteral("DROP INDEX ZB_FIN_TRXMAIN_SRC_GL"));
    c.ExecuteDdl(QStringLiteral("DROP TABLE ZB_FIN_TDS_ADDRESS"));
    c.ExecuteDdl(QStringLiteral(
        "CREATE TABLE ZB_FIN_TDS_ADDRESS (TA_TRXID INTEGER NOT NULL, TA_SRNO INTEGER NOT NULL, TA_NAME VARCHAR(100),"
        " TA_ADD1 VARCHAR(25), TA_ADD2 VARCHAR(25), TA_ADD3 VARCHAR(25), TA_ADD4 VARCHAR(25), TA_ADD5 VARCHAR(25),"
        " TA_CITY VARCHAR(25), TA_PIN VARCHAR(6), TA_STATE VARCHAR(5), TA_PAN VARCHAR(40),"
        " PRIMARY KEY (TA_TRXID, TA_SRNO))"));
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_ADDRESS (TA_TRXID, TA_SRNO, TA_NAME, TA_PAN) VALUES (1, 1, 'Old', 'P1')"));
    // The step is applied directly, picked by its id. If no step had that id the loop would do
    // nothing and the query below would fail on the new names.
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id == 56001) m.apply(c);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TA_PARTYNAME, TA_IT_PAN, TA_TAX_STATUS FROM ZB_FIN_TDS_ADDRESS"));
    ASSERT_FALSE(rs.Eof());
    // The old row has no tax status, so it adds nothing: "Old" + "P1" + "" gives "OldP1".
    EXPECT_EQ(rs[0].Str() + rs[1].Str() + rs[2].Str(), QStringLiteral("OldP1"));
    // Repeats the key (1, 1) of the surviving row, so it must be refused.
    EXPECT_THROW(c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_ADDRESS (TA_TRXID, TA_SRNO) VALUES (1, 1)")),
                 orv::db::DbError);
}

} // namespace
