// The expense reports' totals of wide amounts are exact to the paisa on
// both databases: the expense type query's GL level, the supplier and the
// employee summaries, each over hundreds of lines of one wide amount.
#include "expenses/core/Emp_Expenses.h"
#include "expenses/core/Exp_Type_Query.h"
#include "expenses/core/Supplier_Expenses.h"

#include "support/TestDatabase.h"
#include "support/Wide_Lines.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::expenses;

// One set of ledger lines is totalled by three separate reads, which must agree with a total known
// in advance down to the last paisa. SetUp gives the lines a GL code, a transaction type and a
// supplier, and the test then runs every wide case through the same steps. The amounts are passed
// as text and compared as 64-bit paise, because a binary floating-point sum can lose a single
// paisa beside a large total.
class Expense_Sums : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Deleted first, so the code carries exactly these flags and no earlier row of the same
        // key is in the way. The expense group is what brings the code into the GL level.
        conn().Execute(QStringLiteral("DELETE FROM ZB_GLMST WHERE GM_GLCODE = '5100'"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, GM_DUMMY_FLG,"
                                      " GM_EXP_GROUP) VALUES ('5100', 'Printing', 'E', 'S', 'N', 'OFF')"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_TRXTYPE WHERE TRX_COMPANY = 1 AND TRX_TYPE = 'JV'"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN)"
                                      " VALUES (1, 'JV', '14', 'Journal', 'Y')"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = 'SUP1'"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('SUP1', 'Printers')"));
    }
};

TEST_F(Expense_Sums, WideExpensesTotalExactly) {
    const QDate month(2024, 5, 1);
    for (const Wide_Case& k : Wide_Cases()) {
        SCOPED_TRACE(k.amount);
        // Each case needs an empty table, as its expected total covers its own lines alone.
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        // Supplier bills charged to team T1, and one credit of a paisa.
        Put_Wide_Lines(conn(), 1, 1, k.rows, QStringLiteral("5100"), "D", k.amount, month, month.addDays(9),
                       {{"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", QStringLiteral("SUP1")},
                        {"TM_CHARGE_TEAM", QStringLiteral("T1")}});
        // The one-paisa credit is the probe: a total that rounds would come out the same with or
        // without it.
        Put_Wide_Lines(conn(), 2, 1, 1, QStringLiteral("5100"), "C", "0.01", month, month.addDays(9),
                       {{"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", QStringLiteral("SUP1")},
                        {"TM_CHARGE_TEAM", QStringLiteral("T1")}});
        // Supplier and team summaries give one netted amount, so the credit takes a paisa off: a
        // total of 100000 paise would be expected as 99999.
        const qint64 net = k.totalPaise - 1;

        Exp_Criteria q;
        q.company = 1;
        q.from = QDate(2024, 4, 1);
        // A month given by its first day; the other two queries below end their range on 31 March
        // instead.
        q.to = QDate(2025, 3, 1);
        const std::vector<Exp_Total> gls = Read_Exp_Gl_Level(conn(), q);
        ASSERT_EQ(gls.size(), 1u);
        EXPECT_EQ(gls[0].dr, k.totalPaise);
        // This level holds debit and credit apart, so the paisa shows on its own side and the
        // debit total stays whole.
        EXPECT_EQ(gls[0].cr, 1);

        Supl_Exp_Query s;
        s.company = 1;
        s.from = QDate(2024, 4, 1);
        s.to = QDate(2025, 3, 31);
        const std::vector<Supl_Exp_Row> suppliers = Read_Supplier_Summary(conn(), s);
        ASSERT_EQ(suppliers.size(), 1u);
        EXPECT_EQ(suppliers[0].amount, net);

        Emp_Exp_Query e;
        e.company = 1;
        e.from = s.from;
        e.to = s.to;
        const std::vector<Emp_Exp_Sum> teams = Read_Emp_Expense_Summary(conn(), e, true, false);
        ASSERT_EQ(teams.size(), 1u);
        // The supplier is the party on the ledger lines, yet this summary is grouped by the team
        // charged, so its party is T1.
        EXPECT_EQ(teams[0].party, QStringLiteral("T1"));
        EXPECT_EQ(teams[0].amount, net);
    }
}

} // namespace
} // namespace orv::test
