// Opening party items staged, moved into the ledger and settled there by a
// bank receipt like any posted bill.
#include "ledger/Ledger_Fixture.h"
#include "parties/core/Opening_Items.h"
#include "platform/db/DbError.h"

namespace orv::test {
namespace {

using orv::parties::Opening_Header;
using orv::parties::Opening_Item;

// Follows opening items from the staging table into the ledger and on to a part settlement, then
// tries saves that must fail. Save_Opening_Items stages items and takes their numbers from the OPB
// barrel, Transfer_Opening_Items moves them by company and GL code, and the ledger fixture posts
// the receipt. Item amounts are in paise, whereas the receipt's lines are in rupees.
class OpeningItems : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // The barrel exists for year 2025 only and starts at 21; the number checks below count
        // from there.
        Define_Trx_Type(conn(), 1, QStringLiteral("OPB"), 16, QStringLiteral("2025"), 21);
        Define_Trx_Type(conn(), 1, QStringLiteral("BR"), 13, QStringLiteral("2025"));
    }
    static Opening_Header Header(const QString& party = QStringLiteral("P1")) {
        return {QStringLiteral("2025"), 1, QStringLiteral("OPB"), QDate(2024, 4, 1), QStringLiteral("2000"), QStringLiteral("C"),
                party};
    }
    // A trxId of 0 makes a new item; any other value names one that was saved before.
    static Opening_Item Item(qint64 amount, const QString& side, qint64 trxId = 0) {
        Opening_Item it;
        it.trxId = trxId;
        it.docDate = QDate(2024, 3, 20);
        it.amount = amount;
        it.drCr = side;
        return it;
    }
};

TEST_F(OpeningItems, TransferredBillsAreSettledByALaterReceipt) {
    const auto ids = orv::parties::Save_Opening_Items(conn(), Header(), {Item(9000, "D"), Item(4000, "D")});
    ASSERT_EQ(ids.size(), 2u);
    orv::parties::Save_Opening_Items(conn(), Header(QStringLiteral("P2")), {Item(1000, "C")});
    // The first item took 21 and the second 22.
    EXPECT_EQ(Scalar("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN_TEMP WHERE TM_TRXID = ?", {ids[1]}).toInt(), 22);
    // another company's item under the same GL code stays staged
    conn().Execute("INSERT INTO ZB_FIN_TRXMAIN_TEMP (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_CHARGE_COMPANY, TM_GLCODE, "
                   "TM_AMOUNT_CONVERTED, TM_DRCR_FLG) VALUES (990, 1, 2, 2, '2000', 5, 'D')");

    EXPECT_EQ(orv::parties::Staged_Item_Count(conn(), 1, QStringLiteral("2000")), 3);
    EXPECT_EQ(orv::parties::Transfer_Opening_Items(conn(), 1, QStringLiteral("2000")), 3);
    // The one left is company 2's line.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN_TEMP").toInt(), 1);
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {ids[0]}), 9000);
    ExpectBooksClean();

    // a receipt settles part of the first bill
    const qint32 receipt = Post(QDate(2024, 5, 6), {L(0, "1000", "D", 40), Settle(1, "2000", "C", 40, ids[0], 1)},
                                QStringLiteral("BR"));
    ASSERT_GT(receipt, 0) << Messages().join(' ').toStdString();
    // 90.00 less the 40.00 received leaves 50.00.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {ids[0]}), 5000);
    EXPECT_EQ(Balance(QDate(2024, 5, 1), "2000").cr, 4000);
    EXPECT_EQ(Balance(QDate(2024, 4, 1), "2000").dr, -1) << "opening items are no movements";
    ExpectBooksClean();
    // the GL's opening is typed separately: until then the checker warns
    EXPECT_EQ(orv::ledger::Opening_Differences(conn()),
              QStringList{QStringLiteral("Opening of GL 2000 of company 1 is 0.00; its open items make 120.00")});

    // saving a transferred item again finds nothing staged and fails whole
    try {
        // The second item is new and valid, but it must not be staged when the first one fails.
        orv::parties::Save_Opening_Items(conn(), Header(), {Item(9000, "D", ids[1]), Item(700, "D")});
        ADD_FAILURE() << "saved over a transferred item";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Description, QStringLiteral("Opening item %1 is no longer staged: it was transferred").arg(ids[1]));
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN_TEMP").toInt(), 1);
    // Three items took 21 to 23, so 24 shows that the failed save used up no number.
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'OPB'").toInt(), 24);
}

TEST_F(OpeningItems, WithoutABarrelNothingIsStaged) {
    Opening_Header h = Header();
    // No barrel was defined for this year.
    h.year = QStringLiteral("2004");
    try {
        orv::parties::Save_Opening_Items(conn(), h, {Item(100, "D")});
        ADD_FAILURE() << "staged without a barrel";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Description, QStringLiteral("Document Barrel not defined"));
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN_TEMP").toInt(), 0);
}

} // namespace
} // namespace orv::test
