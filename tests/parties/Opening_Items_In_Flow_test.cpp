// Opening items staged by the form's save flow: written inside the flow's
// transaction, so a save that fails later keeps neither the items nor the
// numbers they took.
#include "ledger/Ledger_Fixture.h"
#include "parties/core/Opening_Items.h"
#include "platform/db/Transaction.h"

namespace orv::test {
namespace {

class OpeningItemsInFlow : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        Define_Trx_Type(conn(), 1, QStringLiteral("OPB"), 16, QStringLiteral("2025"), 21);
    }
};

TEST_F(OpeningItemsInFlow, StagedInTheCallersTransactionAndRolledBackWithIt) {
    const orv::parties::Opening_Header h{QStringLiteral("2025"), 1, QStringLiteral("OPB"), QDate(2024, 4, 1),
                                         QStringLiteral("2000"), QStringLiteral("C"), QStringLiteral("P1")};
    orv::parties::Opening_Item it;
    it.docDate = QDate(2024, 3, 20);
    it.amount = 9000;
    it.drCr = QStringLiteral("D");
    {
        orv::db::Transaction trx(conn());
        EXPECT_EQ(orv::parties::Save_Opening_Items(conn(), h, {it, it}).size(), 2u);
        EXPECT_TRUE(conn().InTransaction()) << "the caller's transaction is the caller's to end";
        trx.Rollback();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN_TEMP").toInt(), 0);
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'OPB'").toInt(), 21);
}

} // namespace
} // namespace orv::test
