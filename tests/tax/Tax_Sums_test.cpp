// The service tax paid of a month totals a bank payment's wide tax lines and
// its other lines exactly to the paisa on both databases.
#include "tax/core/STax_Payments.h"

#include "support/TestDatabase.h"
#include "support/Wide_Lines.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

class Tax_Sums : public DbTest {};

TEST_F(Tax_Sums, APaymentsWideTaxLinesTotalExactly) {
    const QDate month(2024, 5, 1);
    for (const Wide_Case& k : Wide_Cases()) {
        SCOPED_TRACE(k.amount);
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        // One bank payment: its tax lines on the service tax GL, as many
        // lines of the expense it pays, and a credit of a paisa on each.
        const std::vector<std::pair<const char*, QVariant>> bank{{"TM_BANK_CODE", 1}};
        Put_Wide_Lines(conn(), 1, 1, k.rows, QString::fromLatin1(orv::tax::kSTaxPaidGl), "D", k.amount, month, month, bank);
        Put_Wide_Lines(conn(), 1, 1 + k.rows, k.rows, QStringLiteral("5100"), "D", k.amount, month, month, bank);
        Put_Wide_Lines(conn(), 1, 1 + 2 * k.rows, 1, QString::fromLatin1(orv::tax::kSTaxPaidGl), "C", "0.01", month, month, bank);
        Put_Wide_Lines(conn(), 1, 2 + 2 * k.rows, 1, QStringLiteral("5100"), "C", "0.01", month, month, bank);

        const std::vector<orv::tax::STax_Paid_Row> paid = orv::tax::Read_STax_Paid(conn(), 1, month, month);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].stax, k.totalPaise - 1);
        EXPECT_EQ(paid[0].cess1, 0);
        EXPECT_EQ(paid[0].bvAmount, k.totalPaise - 1);
        EXPECT_EQ(paid[0].Paid_Total(), k.totalPaise - 1);
    }
}

} // namespace
} // namespace orv::test
