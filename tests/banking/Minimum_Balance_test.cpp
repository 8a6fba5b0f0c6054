// The bank account's minimum balance is checked on the business day, the
// database server's, whatever day the workstation's clock shows.
#include "app/Header_Checks.h"
#include "banking/Bank_Docs.h"
#include "platform/db/Refusal.h"

namespace orv::test {
namespace {

class MinimumBalanceTest : public BankDocsTest {};

TEST_F(MinimumBalanceTest, TheBalanceIsTheOneOfTheServersDayPinnedAndMoved) {
    Doc d;
    d.type = QStringLiteral("BR");
    d.day = QDate(2024, 5, 10);
    d.lines = {L(0, "1000", "D", 1000), L(1, "4000", "C", 1000)};
    ASSERT_NE(Make(d), 0);
    // Only the server's day is pinned: a check that read the workstation's
    // clock would find one balance for the same amount on 31 and 9 May.
    struct Case { QDate serverDay; qint64 amount; bool refused; };  // paise
    const Case cases[] = {
        {QDate(2024, 5, 31), 60000, false},  // 1000 - 600 keeps the minimum of 300
        {QDate(2024, 5, 31), 80000, true},   // 200 left is below it
        {QDate(2024, 5, 9), 60000, true},    // the day before the receipt: nothing in the bank
        {QDate(2026, 1, 1), 60000, true},    // no period holds the day: the balance is 0
    };
    for (const Case& k : cases) {
        conn().SetServerNowOverride(QDateTime(k.serverDay, QTime(10, 0)));
        bool refused = false;
        try {
            Refuse_Below_Minimum_Balance(1, QStringLiteral("1000"), k.amount, qint64{30000});
        } catch (const orv::db::Refusal& r) {
            refused = true;
            EXPECT_EQ(r.text.toStdString(), "Condition of minimum balance of Rs. 300 is violated,Cannot Proceed");
        }
        EXPECT_EQ(refused, k.refused) << k.serverDay.toString(Qt::ISODate).toStdString() << " " << k.amount;
    }
}

} // namespace
} // namespace orv::test
