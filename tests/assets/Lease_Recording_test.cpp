// Recording a lease in the books: the cost is the stored principal, and a
// lease is recorded once however many windows try.
#include "assets/core/Lease_Recording.h"

#include "ledger/Ledger_Fixture.h"
#include "support/Sent_Sql.h"

namespace orv::assets {
namespace {

class LeaseRecording : public orv::test::LedgerTest {
protected:
    // Sets up the least a recording needs: an asset and a liability account, the journal type CJV
    // whose next number is 7, a supplier, and one saved but unrecorded lease of 12 x 1000.00. The
    // number 7 is checked by the test of the single journal.
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        orv::test::Define_Gl(c, QStringLiteral("1500"), QStringLiteral("A"));
        orv::test::Define_Gl(c, QStringLiteral("2549"), QStringLiteral("L"), QStringLiteral("S"));
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("CJV"), 15, QStringLiteral("2025"), 7);
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('S1', 'Orient Leasing', 'Y')");
        Lease_Terms t;
        t.description = QStringLiteral("Servers");
        t.supplier = QStringLiteral("S1");
        t.company = 1;
        t.location = QStringLiteral("MUM");
        t.payFreq = 1;
        t.dueDay = 5;
        t.count = 12;
        t.startMonth = QDate(2024, 4, 1);
        t.amountPaise = 100000;
        code_ = Save_New_Lease(c, t, {}, Make_Lease_Schedule(t.startMonth, 12, 1, 5, 100000), QStringLiteral("ACC"));
    }

    // Builds a fresh request that matches the stored lease, so a test changes only the field it is
    // about. It reads code_, so it is of use only after SetUp has saved the lease.
    Lease_Recording Request() const {
        Lease_Recording r;
        r.leaseCode = code_;
        r.gridPrincipalPaise = 1200000;
        r.startYearCode = QStringLiteral("2025");
        r.payableGl = QStringLiteral("2549");
        r.user = QStringLiteral("ACC");
        r.asset.categoryId = 1;
        r.asset.basis = QStringLiteral("R");
        r.asset.additionGl = QStringLiteral("1500");
        r.asset.quantity = orv::money::Figure{1, 0};
        r.asset.inService = QDate(2024, 5, 10);
        return r;
    }

    // Code of the lease saved by SetUp; the tests find its journal and asset rows by it.
    qint64 code_ = 0;
};

TEST_F(LeaseRecording, OneJournalOfTheStoredPrincipalAndOnlyOnce) {
    // A window whose grid no longer matches what is stored is refused.
    Lease_Recording stale = Request();
    // One instalment short of the stored 12 x 100000 paise, as if the schedule had changed after
    // the window read it.
    stale.gridPrincipalPaise = 1100000;
    EXPECT_THROW(Record_Lease_In_Books(conn(), stale), Lease_Refusal);

    const Lease_Recorded done = Record_Lease_In_Books(conn(), Request());
    // The refused attempt above took no number: the first journal still gets 7.
    EXPECT_EQ(done.docNo, orv::doc::Doc_No(7));
    EXPECT_EQ(done.costPaise, 1200000);
    // The credit side is summed over the finalised lines on the payable account, so the check
    // holds however many credit lines the journal has.
    EXPECT_EQ(Paise(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_DRCR_FLG = 'C'"
                                   " AND TM_GLCODE = '2549' AND TM_FINALISED_FLG = 'Y'")
                        .arg(orv::test::Summed_Amount(conn(), QStringLiteral("TM_AMOUNT_CONVERTED"))),
                    {done.trxId}),
              1200000);
    // The journal's id on the lease row ties the lease to its entry in the books.
    EXPECT_EQ(Scalar("SELECT LA_TRXMAIN_ID FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?", {code_}).toLongLong(), done.trxId.value());

    // The second window meets the first one's journal.
    try {
        // The same request as before, whose principal still matches, so the refusal can come only
        // from the lease being recorded already.
        Record_Lease_In_Books(conn(), Request());
        ADD_FAILURE() << "recorded twice";
    } catch (const Lease_Refusal& e) {
        EXPECT_EQ(e.message, QStringLiteral("Leased Asset Already Recorded In The Books"));
    }
    // One journal is two lines, a debit and a credit, both carrying the lease code. A second
    // recording would make four.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_LEASED_ASSET = ?", {code_}).toInt(), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_LEASED_ID = ?", {code_}).toInt(), 1);
    // Moved from 7 to 8 by the one journal made; neither refused attempt used up a number.
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'").toInt(), 8);
}

// Instalments as wide as the boxes take, 999 of them: the stored principal
// is summed to the paisa on either database, so the window's exact total
// matches it and the lease is recorded at that cost.
TEST_F(LeaseRecording, AWideScheduleIsRecordedAtItsExactPrincipal) {
    // Each in books of its own, which could not hold both.
    struct Case { qint64 instalmentPaise; qint64 totalPaise; const char* assetGl; const char* payableGl; };
    // The totals are written out rather than computed, so an error in the multiplication cannot
    // hide one in the sum. In the second case 45678912347 x 1000 less 45678912347 gives
    // 45633233434653 paise.
    const Case cases[] = {
        {1000000000001LL, 999000000000999LL, "1500", "2549"},  // 999 x 10,000,000,000.01
        {45678912347LL, 45633233434653LL, "1501", "2550"},     // 999 x 456,789,123.47
    };
    // SetUp defines only the first case's pair of accounts; the second case needs its own before
    // the loop starts.
    orv::test::Define_Gl(conn(), QStringLiteral("1501"), QStringLiteral("A"));
    orv::test::Define_Gl(conn(), QStringLiteral("2550"), QStringLiteral("L"), QStringLiteral("S"));
    for (const Case& k : cases) {
        Lease_Terms t;
        t.description = QStringLiteral("Trading floor");
        t.supplier = QStringLiteral("S1");
        t.company = 1;
        t.location = QStringLiteral("MUM");
        t.payFreq = 1;
        t.dueDay = 5;
        // 999 is the largest number of instalments the checks of the terms accept. From April 2024
        // the last month is June 2107.
        t.count = 999;
        t.startMonth = QDate(2024, 4, 1);
        t.amountPaise = k.instalmentPaise;
        // Request() names SetUp's lease and its principal, so the code, the principal and both
        // accounts must all be replaced. SetUp's own lease stays unrecorded in this test.
        Lease_Recording r = Request();
        r.leaseCode = Save_New_Lease(conn(), t, {}, Make_Lease_Schedule(t.startMonth, 999, 1, 5, k.instalmentPaise),
                                      QStringLiteral("ACC"));
        r.gridPrincipalPaise = k.totalPaise;
        r.asset.additionGl = QLatin1String(k.assetGl);
        r.payableGl = QLatin1String(k.payableGl);
        const Lease_Recorded done = Record_Lease_In_Books(conn(), r);
        EXPECT_EQ(done.costPaise, k.totalPaise);
        // Reads the debit side as a single stored amount, without summing, so the cost must have
        // been written exactly on that line.
        EXPECT_EQ(Paise("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_DRCR_FLG = 'D'",
                        {done.trxId}),
                  k.totalPaise);
    }
}

} // namespace
} // namespace orv::assets
