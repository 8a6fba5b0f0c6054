// The bank transactions query: an empty cheque box lists lines without a
// cheque, an amount typed with decimals finds its lines, identical lines
// each count under "All", and the totals follow a sort into the print.
#include "banking/Bank_Docs.h"
#include "banking/core/Bank_Transactions.h"
#include "banking/forms/Qry_Bank_Transactions.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace orv::test {
namespace {

using namespace orv::banking;
using namespace orv::ui;

// Three bank documents lie under each test: a payment of 1500.00 by cheque to SUP1, and two
// receipts of 250.00 without party or cheque number.
class BankTransactionsTest : public PrintDocsTest {
protected:
    void SetUp() override {
        PrintDocsTest::SetUp();
        Doc pay;  // to the supplier, cheque 000123
        pay.partyType = QStringLiteral("S");
        pay.partyCode = QStringLiteral("SUP1");
        pay.lines = {L(0, "1000", "C", 1500), L(1, "5100", "D", 1500)};
        EXPECT_NE(Make(pay), 0);
        Doc rec;  // no party, no cheque: listed twice, identical
        rec.type = QStringLiteral("BR");
        rec.cheque.clear();
        rec.day = QDate(2024, 5, 12);
        rec.lines = {L(0, "1000", "D", 250), L(1, "4000", "C", 250)};
        EXPECT_NE(Make(rec), 0);
        conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_DOCNO = 1 WHERE TM_TRXTYPE = 'BR'");
        EXPECT_NE(Make(rec), 0);
        // Both receipts end up with number 1, so nothing listed tells them apart. A query that
        // dropped duplicates would return two lines instead of three.
        conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_DOCNO = 1 WHERE TM_TRXTYPE = 'BR'");
    }
};

// Each case sets one criterion on top of the company and compares the number of lines, with all
// three as the starting point.
TEST_F(BankTransactionsTest, CriteriaSelectTheBankLines) {
    struct Case { const char* name; Bank_Trx_Criteria c; size_t lines; };
    auto base = [] { Bank_Trx_Criteria c; c.company = 1; return c; };
    Bank_Trx_Criteria amount = base();
    amount.amount = 150000;  // typed "1500.00"
    Bank_Trx_Criteria cheque = base();
    // The percent sign is a wildcard, so the pattern finds cheque 000123 and leaves out the
    // receipts, which have no number.
    cheque.chequePattern = QStringLiteral("0001%");
    Bank_Trx_Criteria supplier = base();
    supplier.partyType = QStringLiteral("S");
    Bank_Trx_Criteria misc = base();
    // "M" picks the documents without a party, here the two receipts.
    misc.partyType = QStringLiteral("M");
    Bank_Trx_Criteria otherBank = base();
    otherBank.bankCode = 8;
    Bank_Trx_Criteria dates = base();
    dates.chequeFrom = QDate(2024, 5, 11);
    dates.chequeTo = QDate(2024, 5, 31);
    const Case cases[] = {
        {"all, empty cheque box", base(), 3},
        {"amount 1500.00", amount, 1},
        {"cheque pattern", cheque, 1},
        {"supplier", supplier, 1},
        {"miscellaneous", misc, 2},
        {"another bank", otherBank, 0},
        {"cheque dates", dates, 2},  // the payment of the 10th falls outside
    };
    for (const Case& k : cases) EXPECT_EQ(Bank_Transactions(k.c).size(), k.lines) << k.name;
    const auto rows = Bank_Transactions(supplier);
    // Stops the test before rows[0] is read from an empty result.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].party, "Acme Supplies");
    EXPECT_EQ(rows[0].bankName, "First Bank");
}

// Runs the form as a user would: choose the company, get a bad amount refused, view, sort, print.
TEST_F(BankTransactionsTest, TotalsFollowASortIntoThePrint) {
    auto& f = Instance<Qry_Bank_Transactions>();
    f.Show();
    // Queued before the click, so the choice is ready when the company list asks for one.
    Queue_Lov_Choice(1, "1");
    Click(&f, "Cmd_Company");
    Type_Into(&f, "Txt_Amount", "junk");
    Click(&f, "Cmd_View");
    EXPECT_EQ(Shown_Message_Texts().back(), "Enter Numeric Value");
    // An empty amount sets no condition, so the next view lists all three lines.
    f.Txt_Amount->clear();
    Click(&f, "Cmd_View");
    VSFlexGrid& g = *f.PG->Inner_Grid;
    // three lines, the bank's total and the grand total
    ASSERT_EQ(g.Rows(), 6);
    // Row 0 is the heading and rows 1 to 3 the lines. Row 4 totals the bank, with receipts of
    // 250.00 + 250.00 in column 9 and the payment in column 10, and row 5 is the grand total.
    EXPECT_EQ(g.TextMatrix(4, 9), "500.00");
    EXPECT_EQ(g.TextMatrix(4, 10), "1500.00");
    EXPECT_EQ(g.TextMatrix(5, 9), "500.00");
    // The column has to be set first, as the sort works on the current one.
    g.SetCol(10);
    g.SetSort(2);
    int totals = 0;
    // Sorting may reorder the lines but must not lose, double or bury the totals: still two, with
    // the grand total in the last row.
    for (int r = 1; r < g.Rows(); ++r) totals += g.IsSubtotal(r) ? 1 : 0;
    EXPECT_EQ(totals, 2);
    EXPECT_TRUE(g.IsSubtotal(g.Rows() - 1));
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 10), "1500.00");
    Click(&f, "Cmd_Print");
    // Report_Path turns the backslash name into the place where the report was written, so the
    // test must go through it as well.
    QFile file(orv::shell::Report_Path(g_AppDataPath + "\\BTranQry.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains("1500.00"));
}

} // namespace
} // namespace orv::test
