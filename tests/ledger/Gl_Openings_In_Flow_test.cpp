// Openings typed on the form are written inside its save flow's
// transaction: a save rolled back there keeps none of them, at the head run
// or carried to later runs.
#include "ledger/Ledger_Fixture.h"
#include "ledger/core/Gl_Openings.h"
#include "platform/db/Transaction.h"

namespace orv::test {
namespace {

class GlOpeningsInFlow : public LedgerTest {};

TEST_F(GlOpeningsInFlow, WrittenInTheCallersTransactionAndGoneWithItsRollback) {
    const QDate apr(2024, 4, 1);
    {
        orv::db::Transaction trx(conn());
        orv::ledger::Save_Gl_Openings(conn(), 1, apr, QStringLiteral("00"), {{"1000", 50000, 0}});
        EXPECT_TRUE(conn().InTransaction()) << "the caller's transaction is the caller's to end";
        EXPECT_EQ(Balance(QDate(2024, 7, 1), "1000").op, 50000);
        trx.Rollback();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_GLBALANCES WHERE GB_OPENING_YN = 'Y'").toInt(), 0);
    EXPECT_NE(Balance(QDate(2024, 7, 1), "1000").op, 50000);
}

} // namespace
} // namespace orv::test
