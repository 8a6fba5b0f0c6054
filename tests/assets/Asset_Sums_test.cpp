// The assets' listings and schedules over figures so wide that adding them
// as doubles drifts by paise: every total comes back to the paisa on both
// databases, and a report's total is the sum of its own columns.
#include "assets/core/Leases.h"
#include "assets/reports/Depre_Schedule.h"
#include "assets/reports/Future_Lease_Payments.h"
#include "assets/reports/Leased_Assets_Listing.h"

#include "platform/db/Money.h"
#include "support/TestDatabase.h"

#include <map>
#include <numeric>

namespace orv::assets {
namespace {

// One lease or asset whose sums are worked out by hand in integer paise, so the expected values
// never pass through a double. For the first case 999 x 1000000000001 = 999000000000999, and
// adding 999 x 1 for the other part gives 999000000001998. The name doubles as the lease's
// description and as the label of a failed check.
struct Wide_Case {
    const char* name;
    qint64 instalmentPaise, otherPaise;  // each of 999 rows
    qint64 principalPaise, withOtherPaise;  // 999 times
};
// The first case pairs a huge instalment with a one-paisa other part, so a single lost paisa shows
// in the total. The second has equal parts, so withOtherPaise is exactly twice principalPaise.
// Changing a figure here means working out both 999-fold totals again.
const Wide_Case kCases[] = {
    {"10,000,000,000.01", 1000000000001LL, 1, 999000000000999LL, 999000000001998LL},
    {"456,789,123.47", 45678912347LL, 45678912347LL, 45633233434653LL, 91266466869306LL},
};

class AssetSums : public orv::test::DbTest {
protected:
    // Saves one lease per case, 999 monthly instalments due on the 5th from April 2005. The
    // company and supplier go in first because the lease terms name them. The depreciation test
    // gets these leases too but does not read them.
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Alpha Broking', 'ALFA')");
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('S1', 'Orient Leasing', 'Y')");
        for (const Wide_Case& k : kCases) {
            Lease_Terms t;
            t.description = QString::fromLatin1(k.name);
            t.supplier = QStringLiteral("S1");
            t.company = 1;
            t.location = QStringLiteral("MUM");
            t.glCode = QStringLiteral("3052");
            t.payFreq = 1;
            t.dueDay = 5;
            t.count = 999;
            t.startMonth = QDate(2005, 4, 1);
            t.amountPaise = k.instalmentPaise;
            const qint64 code =
                Save_New_Lease(c, t, {}, Make_Lease_Schedule(t.startMonth, 999, 1, 5, k.instalmentPaise), QStringLiteral("ACC"));
            // The schedule is made from the instalment alone, so the other part is written to the
            // saved rows afterwards, the same amount on all 999 of them.
            c.Execute("UPDATE ZB_FIN_LEASING_SCHEDULE SET LS_OTHER = ? WHERE LS_ASSET_CODE = ?",
                      {orv::money::DbAmount(k.otherPaise), code});
            codes_[code] = &k;
        }
    }
    // Finds the case behind a lease code, so the checks don't depend on the order in which a query
    // returns its rows. The pointers go into the static kCases array and stay valid for the whole
    // run.
    std::map<qint64, const Wide_Case*> codes_;
};

TEST_F(AssetSums, LeaseListingAndFuturePaymentsAddUpToThePaisa) {
    const auto listed = Query_Leased_Assets(conn(), {1, QDate(), QDate(), QString()});
    ASSERT_EQ(listed.size(), codes_.size());
    for (const Leased_Asset_Line& l : listed) {
        // at() throws on a code SetUp did not save, so a stray row fails the test instead of being
        // compared with a wrong case.
        EXPECT_EQ(l.principalPaise, codes_.at(l.code)->principalPaise) << codes_.at(l.code)->name;
        EXPECT_EQ(l.interestPaise, 999 * codes_.at(l.code)->otherPaise) << codes_.at(l.code)->name;
    }
    // Runs the same query for principal alone and then for principal with the other part; the last
    // argument chooses, and the expected total follows it.
    for (const bool principal : {true, false}) {
        const auto rows = Query_Future_Payments(conn(), {1, QDate(2005, 6, 1), QDate(2005, 6, 30), false, principal});
        ASSERT_EQ(rows.size(), codes_.size());
        for (const Future_Payments_Row& r : rows) {
            const Wide_Case& k = *codes_.at(r.code);
            EXPECT_EQ(r.totalPaise, principal ? k.principalPaise : k.withOtherPaise) << k.name;
            ASSERT_TRUE(r.yearsPaise.has_value()) << k.name;
            // Three months unpaid up to June, the rest by year after it.
            EXPECT_EQ(r.unpaidPaise, 3 * (principal ? k.instalmentPaise : k.instalmentPaise + k.otherPaise)) << k.name;
            // Ties the report's columns to its total: repaid, unpaid and the later years must add
            // up to it exactly. The start value qint64(0) matters, since a plain 0 would make
            // std::accumulate add in int and overflow.
            EXPECT_EQ(r.repaidPaise + r.unpaidPaise + std::accumulate(r.yearsPaise->begin(), r.yearsPaise->end(), qint64(0)),
                      r.totalPaise)
                << k.name;
        }
    }
}

TEST_F(AssetSums, DepreciationScheduleSumsTheYearsRowsToThePaisa) {
    auto& c = conn();
    for (const Wide_Case& k : kCases) {
        // The position in kCases gives the ids 1 and 2, which serve as both asset id and asset
        // code. The checks below rely on the schedule listing the assets in this order.
        const qint64 id = &k - kCases + 1;
        // The asset starts with the case's other part as accumulated depreciation. The opening
        // therefore has two sources, this column and the row dated before the year.
        c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_OWNERSHIP_FLG, AH_RETIRE_FLG,"
                  " AH_IN_SERVICE_DATE, AH_ASSET_COST, AH_ACCUM_DEPRE) VALUES (?, ?, 1, 'O', 'N', ?, 0, ?)",
                  {id, id, QDate(2004, 4, 1), orv::money::DbAmount(k.otherPaise)});
        // 999 rows of the year, one before its start: the opening takes that one.
        for (const auto& [rows, period] : {std::pair{999, QDate(2005, 6, 1)}, std::pair{1, QDate(2005, 3, 1)}})
            c.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                     "INSERT INTO ZB_FA_DEPRE (DP_ID, DP_PERIOD, DP_AMOUNT, DP_AMOUNT_OWN, DP_AMOUNT_LEASE,"
                                     " DP_ADJ_TYPE, DP_COMPANY) SELECT ?, ?, %1, %1, 0, 'N', 1 FROM n")
                          .arg(orv::money::PaiseText(k.instalmentPaise))
                          .arg(rows),
                      {id, period});
    }
    const auto rows = Query_Depre_Schedule(c, 1, QStringLiteral("2006"), QDate(2005, 4, 1), QDate(2006, 3, 31),
                                           QStringLiteral("O"), false);
    ASSERT_EQ(rows.size(), std::size(kCases));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Wide_Case& k = kCases[i];
        EXPECT_EQ(rows[i].cells[sched::DepAdditions].value_or(0), k.principalPaise) << k.name;
        // In the first case the opening is 1 + 1000000000001 = 1000000000002 paise, and with the
        // year's 999000000000999 the closing is 1000000000001001.
        EXPECT_EQ(rows[i].cells[sched::DepOpening].value_or(0), k.otherPaise + k.instalmentPaise) << k.name;
        EXPECT_EQ(rows[i].cells[sched::DepClosing].value_or(0), k.otherPaise + k.instalmentPaise + k.principalPaise) << k.name;
    }
}

} // namespace
} // namespace orv::assets
