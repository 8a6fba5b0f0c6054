// The hand-over other programs use to open an expense purchase voucher
// filled in: the grant it needs, the question before a voucher on the form
// is discarded, and what it fills.
#include "expenses/forms/Ent_EPV_General.h"

#include "app/Session_State.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QMetaObject>

namespace {

using namespace orv::ui;

class Epv_Prefill : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        conn().Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('SUP1', 'Acme Supplies', 'Y')");
    }
    static QVariantList Lines() {
        return {QVariantMap{{"GLCode", "5000"}, {"Particulars", "Service tax"}, {"Team", "AI"}, {"Location", "MUM"},
                            {"Amount", 1000.5}, {"DrCr", "D"}},
                QVariantMap{{"GLCode", "5100"}, {"Particulars", "Cess"}, {"Team", "AI"}, {"Location", "MUM"},
                            {"Amount", "179.5"}, {"DrCr", "D"}}};
    }
    static QString Text(Ent_EPV_General& f, const char* name) {
        return f.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    Ui_Test_Scope ui;
};

TEST_F(Epv_Prefill, FillsANewVoucherAndAsksBeforeDiscardingOne) {
    auto& f = Instance<Ent_EPV_General>();
    // Reached by name, as the programs that hand over call it.
    bool filled = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&f, "Prefill_Voucher", Qt::DirectConnection, Q_RETURN_ARG(bool, filled),
                                          Q_ARG(int, 1), Q_ARG(QString, "SUP1"), Q_ARG(QString, "2100"),
                                          Q_ARG(QVariantList, Lines())));
    EXPECT_TRUE(filled);
    EXPECT_EQ(Text(f, "txtCompanyCode"), "1");
    EXPECT_EQ(Text(f, "txt_party"), "Acme Supplies");
    EXPECT_EQ(Text(f, "Txt_GLCode"), "2100");
    EXPECT_EQ(f.mglcode, "2100");
    const auto* grid = f.findChild<VSFlexGrid*>(QStringLiteral("VSFTran"));
    EXPECT_EQ(grid->TextMatrix(2, 1), "5100");
    EXPECT_EQ(grid->TextMatrix(1, 28), "1000.50");
    EXPECT_EQ(Text(f, "txtNetAmount"), "1180.00");
    EXPECT_EQ(Text(f, "txtNetDrCr"), "C");
    EXPECT_TRUE(Shown_Message_Texts().isEmpty());

    // A voucher on the form: No keeps it, Yes replaces it.
    Queue_Message_Answer(vbNo);
    EXPECT_FALSE(f.Prefill_Voucher(1, "SUP1", "2100", {}));
    EXPECT_EQ(Shown_Message_Texts().back(), "The voucher on the form will be cleared. Do you want to continue?");
    EXPECT_EQ(grid->TextMatrix(2, 1), "5100");
    Queue_Message_Answer(vbYes);
    EXPECT_TRUE(f.Prefill_Voucher(1, "SUP1", "2100", {Lines().front()}));
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
    EXPECT_EQ(Text(f, "txtNetAmount"), "1000.50");
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(Epv_Prefill, NeedsTheGrantOfTheVoucherProgram) {
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));
    auto& f = Instance<Ent_EPV_General>();
    EXPECT_FALSE(f.Prefill_Voucher(1, "SUP1", "2100", Lines()));
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("A"));
    EXPECT_EQ(Shown_Message_Texts().back(), "You have no access to Expense Voucher");
    EXPECT_FALSE(f.Is_Loaded());
}

} // namespace
