/*
 * Checks what the ledger tables do by themselves: the defaults they fill in, the ids they draw,
 * the duplicate key they refuse and the width they hold a GSTIN to. Each test writes with plain
 * SQL through the fixture's connection and reads the row back, so no posting routine can supply a
 * value the schema failed to.
 */
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

using orv::db::Recordset;

namespace {

class LedgerSchema : public orv::test::DbTest {};

TEST_F(LedgerSchema, ALineInsertedWithItsKeysAloneReadsAsSavedActualAndUnreconciled) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO) VALUES (?, ?)"), {7, 0});
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG, TM_RECO_STATUS, TM_STATUS, TM_REV_TRXID "
                           "FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"),
            {7});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["TM_FINALISED_FLG"].Str(), QStringLiteral("N"));
    EXPECT_EQ(rs["TM_BUDG_ACTUAL_FLG"].Str(), QStringLiteral("A"));
    EXPECT_EQ(rs["TM_RECO_STATUS"].Str(), QStringLiteral("N"));
    // These two have no default: a line that names neither must read as null, not as an empty text
    // or zero.
    EXPECT_TRUE(rs["TM_STATUS"].IsNull());
    EXPECT_TRUE(rs["TM_REV_TRXID"].IsNull());
}

TEST_F(LedgerSchema, ABalanceRowInsertedWithoutAnIdGetsOneAndIsActual) {
    // GB_ID and GB_AB_FLG are left out on purpose, since the table has to fill both.
    const QString insert = QStringLiteral(
        "INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, GB_PERIOD_NO, "
        "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    conn().Execute(insert, {1, QDate(2024, 4, 1), QStringLiteral("00"), QStringLiteral("1001"), 1, 0, 0, 10.5, 0});
    conn().Execute(insert, {1, QDate(2024, 4, 1), QStringLiteral("00"), QStringLiteral("1002"), 1, 0, 0, 0, 10.5});
    // Drawn only after both inserts: if the table took its ids from anywhere but this sequence,
    // the number could fall at or below an id already used.
    const qint64 drawn = conn().NextVal(QStringLiteral("SEQ_GLBAL_ID"));
    Recordset rs(conn());
    // Sorting by GL code gives the rows in the order they were inserted, 1001 and then 1002, so
    // the second id must be the higher.
    rs.Open(QStringLiteral("SELECT GB_ID, GB_AB_FLG FROM ZB_FIN_GLBALANCES ORDER BY GB_GLCODE"));
    ASSERT_EQ(rs.RecordCount(), 2);
    const qint64 first = rs["GB_ID"].Lng();
    EXPECT_GT(first, 0);
    EXPECT_EQ(rs["GB_AB_FLG"].Str(), QStringLiteral("A"));
    rs.MoveNext();
    EXPECT_GT(rs["GB_ID"].Lng(), first);
    EXPECT_GT(drawn, rs["GB_ID"].Lng());  // the sequence moved past both
    // the same company, period, run and GL code is one row
    EXPECT_THROW(conn().Execute(insert, {1, QDate(2024, 4, 1), QStringLiteral("00"), QStringLiteral("1001"), 1, 0, 0, 1, 0}),
                 orv::db::DbError);
}

// Every column a document copies a party's GSTIN into holds what the
// party's master may hold (SM_GSTIN, CM_GSTIN: 40 characters), on both
// databases: a GSTIN kept with blanks around it never breaks a later save.
TEST_F(LedgerSchema, AColumnThatCopiesAGstinHoldsWhatItsMasterHolds) {
    // One row in each table, all under key 7, lets a single update statement serve the three and
    // lets the read below go without a condition.
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO) VALUES (?, ?)"), {7, 0});
    conn().Execute(QStringLiteral("INSERT INTO HC_FIN_GST_BILL_SUMMARY (GC_TRXID, GC_SRNO) VALUES (?, ?)"), {7, 1});
    conn().Execute(QStringLiteral("INSERT INTO ZB_TEL_BILLS_HEADER (BH_ID) VALUES (?)"), {7});
    const QString widest(40, QLatin1Char('G'));
    const struct {
        const char* table;
        const char* column;
        const char* key;
    } copies[] = {{"ZB_FIN_TRXMAIN", "TM_PARTY_GSTIN", "TM_TRXID"},
                  {"HC_FIN_GST_BILL_SUMMARY", "TM_PARTY_GSTIN", "GC_TRXID"},
                  {"ZB_TEL_BILLS_HEADER", "BH_PARTY_GSTIN", "BH_ID"}};
    for (const auto& c : copies) {
        // Table and column names cannot be bound as parameters, so they are put in from the fixed
        // list above, while the values are bound.
        const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(QLatin1String(c.table), QLatin1String(c.column), QLatin1String(c.key));
        // The count of 1 proves the key matched; an update that found no row would raise no error.
        EXPECT_EQ(conn().Execute(update, {widest, 7}), 1) << c.table;
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT %1 AS G FROM %2").arg(QLatin1String(c.column), QLatin1String(c.table)));
        EXPECT_EQ(rs["G"].Str(), widest) << c.table;
        // 41 characters, one too many. SQLite does not enforce a declared VARCHAR length, so there
        // the column type alone would let this through.
        EXPECT_THROW(conn().Execute(update, {widest + QLatin1Char('G'), 7}), orv::db::DbError)
            << c.table << ": no wider than the master";
    }
}

} // namespace
