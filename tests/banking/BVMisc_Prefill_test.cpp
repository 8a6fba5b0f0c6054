// The hand-over other programs use to open a miscellaneous bank voucher
// filled in: the account and its type, the lines and the net, the question
// before a voucher on the form is discarded, and the grant it needs.
#include "banking/forms/Bank_Forms.h"

#include "app/Session_State.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMetaObject>

namespace {

using namespace orv::ui;

// Checks that a caller can hand a company, a bank account and voucher lines to the bank voucher
// form and find it filled in. The fixture seeds one account and one voucher type that share a GL
// code, and the tests pass lines as maps and read the form's fields and grid back. The form comes
// from a shared instance, so its state carries over between calls within a test. Answers to
// message boxes have to be queued before the call that asks.
class BVMisc_Prefill : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("BP"), 10, QStringLiteral("2025"), 41);
        // The caller names no voucher type. BP's net code equals the GL code of account 7, and the
        // form is expected to show BP for that account.
        c.Execute("UPDATE ZB_TRXTYPE SET TRX_NET_GLCODE = '1000' WHERE TRX_TYPE = 'BP'");
        c.Execute("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME) VALUES (1, 'First Bank')");
        c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_ACCOUNT_NAME, BA_ACCOUNTNO, "
                  "BA_GLCODE_BNK, BA_BANK_CASH_FLG) VALUES (7, 1, 1, 'Current A/c', '0042', '1000', 'B')");
    }
    // The second line leaves out the expense type and the deal number, so both kinds of line are
    // covered. Together they make 1.75.
    static QVariantList Lines() {
        return {QVariantMap{{"GLCode", "5000"}, {"Particulars", "CashLine Charges for BR/4/02-Apr-2024"}, {"Team", "AI"},
                            {"Location", "ALL"}, {"ExpenseType", "166"}, {"DealNo", "77"}, {"Amount", "1.25"}, {"DrCr", "D"}},
                QVariantMap{{"GLCode", "5100"}, {"Particulars", "CashLine Charges for BR/5/03-Apr-2024"}, {"Team", "AI"},
                            {"Location", "ALL"}, {"Amount", "0.50"}, {"DrCr", "D"}}};
    }
    // The name must be that of a line edit on the form, since findChild gives null for an unknown
    // one and the result is used at once.
    static QString Text(BVMisc& f, const char* name) { return f.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
    Ui_Test_Scope ui;
};

TEST_F(BVMisc_Prefill, FillsTheAccountTypeAndLinesAndAsksBeforeDiscardingAVoucher) {
    auto& f = Instance<BVMisc>();
    bool filled = false;
    // Called by name, as a program that does not know the form's class would do it. A wrong name
    // or argument type shows up only at run time, as a false return; the direct connection is
    // needed to get the result back.
    ASSERT_TRUE(QMetaObject::invokeMethod(&f, "Prefill_Voucher", Qt::DirectConnection, Q_RETURN_ARG(bool, filled),
                                          Q_ARG(int, 1), Q_ARG(int, 7), Q_ARG(QVariantList, Lines())));
    EXPECT_TRUE(filled);
    EXPECT_TRUE(f.Is_Loaded());
    EXPECT_EQ(Text(f, "txtCompanyCode"), "1");
    EXPECT_EQ(Text(f, "txtBankCode"), "7");
    EXPECT_EQ(Text(f, "txtBankName"), "First Bank");
    EXPECT_EQ(Text(f, "txtAccount"), "0042");
    EXPECT_EQ(f.mBankGLCode, "1000");
    EXPECT_EQ(Text(f, "txtTrxType"), "BP");
    const auto* grid = f.findChild<VSFlexGrid*>(QStringLiteral("VSFTran"));
    namespace lc = orv::entry::col;
    EXPECT_EQ(grid->TextMatrix(1, lc::GLCode), "5000");
    // The caller supplies no such value, so the form itself has to fill in N.
    EXPECT_EQ(grid->TextMatrix(1, lc::Dummy), "N");
    EXPECT_EQ(grid->TextMatrix(1, lc::ExpenseType), "166");
    EXPECT_EQ(grid->TextMatrix(1, lc::DealNo), "77");
    EXPECT_EQ(grid->TextMatrix(2, lc::Amount), "0.50");
    EXPECT_EQ(grid->TextMatrix(2, lc::DrCr), "D");
    // One heading row, two lines and the empty one.
    EXPECT_EQ(grid->Rows(), 4);  // one empty line below
    EXPECT_EQ(Text(f, "txtNetAmount"), "1.75");
    EXPECT_TRUE(f.findChild<QGroupBox*>(QStringLiteral("Fr_Breakup"))->isHidden());
    // Nothing was on the form yet, so the question must not appear.
    EXPECT_TRUE(Shown_Message_Texts().isEmpty());

    // A voucher saved on the form: No keeps it, Yes replaces it.
    f.mTrxId = 55;
    Queue_Message_Answer(vbNo);
    // Passes just the 0.50 line, so a replaced voucher can be told from the old two-line one.
    EXPECT_FALSE(f.Prefill_Voucher(1, 7, {Lines().back()}));
    EXPECT_EQ(Shown_Message_Texts().back(), "The voucher on the form will be cleared. Do you want to continue?");
    EXPECT_EQ(f.mTrxId, 55);
    EXPECT_EQ(grid->TextMatrix(2, lc::GLCode), "5100");
    Queue_Message_Answer(vbYes);
    EXPECT_TRUE(f.Prefill_Voucher(1, 7, {Lines().back()}));
    // Back to zero, so the new lines do not stay attached to voucher 55.
    EXPECT_EQ(f.mTrxId, 0);
    EXPECT_EQ(grid->TextMatrix(1, lc::GLCode), "5100");
    // The former second line must not survive below a shorter set of lines.
    EXPECT_EQ(grid->TextMatrix(2, lc::GLCode), "");
    EXPECT_EQ(Text(f, "txtNetAmount"), "0.50");
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(BVMisc_Prefill, NeedsTheGrantOfTheVoucherProgram) {
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));
    auto& f = Instance<BVMisc>();
    EXPECT_FALSE(f.Prefill_Voucher(1, 7, Lines()));
    // The login is put back straight after the refused call; the message checked next was recorded
    // before that.
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("A"));
    EXPECT_EQ(Shown_Message_Texts().back(), "You have no access to BV-Misc");
    // The grant is checked before the form loads, so a refused caller leaves no form open.
    EXPECT_FALSE(f.Is_Loaded());
}

} // namespace
