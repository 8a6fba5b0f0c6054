// The equity journal form as its finder and a report's drill-down open it:
// an id without rows leaves the form as it was; a drill-down for viewing
// offers the references alone.
#include "equity/forms/Ent_JV_Equity.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each test starts with one finalised voucher, id 31, whose two lines balance: 100 debited to 1500
// and 100 credited to 2100.
class EquityJournalForm : public orv::test::DbTest {
protected:
    // As a member it exists before SetUp runs and lasts until the test body has ended.
    orv::ui::Ui_Test_Scope ui;

    void SetUp() override {
        DbTest::SetUp();
        // The ledger codes go in ahead of the voucher lines that name them.
        for (const char* gl : {"1500", "2100"})
            conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_PARTY_APPL, GM_DUMMY_FLG) "
                                          "VALUES (?, 'GL', 'N', 'N')"),
                           {QString::fromLatin1(gl)});
        // Serial 1 becomes the debit on 1500 and serial 2 the credit on 2100; both share id 31, so
        // they form one voucher.
        for (int sr : {1, 2})
            conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_CHARGE_COMPANY, "
                                          "TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, "
                                          "TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, "
                                          "TM_PARTICULARS) VALUES (31, ?, 1, 1, '2027', 'EJ', 21, '2026-04-01', '00', "
                                          "'2026-04-12', ?, 100, 100, ?, 'Y', 'Shares bought')"),
                           {sr, sr == 1 ? QStringLiteral("1500") : QStringLiteral("2100"),
                            sr == 1 ? QStringLiteral("D") : QStringLiteral("C")});
        // Registration comes before either test body asks Instance for the form.
        orv::ui::Register_Form_Class<Ent_JV_Equity>();
    }
    // Qt's isEnabled also answers false when a parent widget is disabled, so a control inside a
    // disabled frame counts as off.
    static bool On(Ent_JV_Equity& f, const char* name) {
        return f.Control<QWidget>(QString::fromLatin1(name))->isEnabled();
    }
};

TEST_F(EquityJournalForm, AnIdWithoutRowsLeavesTheFormAsItWas) {
    auto& f = orv::ui::Instance<Ent_JV_Equity>();
    // A new entry with typed text gives Populate something to overwrite, so a form that was
    // cleared or half filled would show.
    f.Open_New();
    f.Control<QLineEdit>(QStringLiteral("txtVoucherNo"))->setText(QStringLiteral("77"));
    f.Control<QLineEdit>(QStringLiteral("txtParticulars"))->setText(QStringLiteral("typed"));
    // Only id 31 is seeded here, so this lookup finds no lines.
    f.Populate(424242);
    EXPECT_EQ(f.Control<QLineEdit>(QStringLiteral("txtVoucherNo"))->text(), QStringLiteral("77"));
    EXPECT_EQ(f.Control<QLineEdit>(QStringLiteral("txtParticulars"))->text(), QStringLiteral("typed"));
    EXPECT_EQ(f.Control<QLineEdit>(QStringLiteral("txtStatus"))->text(), QStringLiteral("Not Posted"));
    EXPECT_TRUE(On(f, "cmdSave"));
    EXPECT_TRUE(On(f, "fraHead"));
    // The id stays 0 and does not take the value that was asked for.
    EXPECT_EQ(f.Trx_Id(), 0);
    EXPECT_TRUE(orv::ui::Ui_Test_Problems().isEmpty());
}

TEST_F(EquityJournalForm, ShownFromTheFinderItReversesAndForViewingItOffersReferencesAlone) {
    auto& f = orv::ui::Instance<Ent_JV_Equity>();
    f.Populate(31);
    EXPECT_EQ(f.Trx_Id(), 31);
    EXPECT_EQ(f.Control<QLineEdit>(QStringLiteral("txtStatus"))->text(), QStringLiteral("Posted"));
    // The header's particulars are not the first line's.
    EXPECT_EQ(f.Control<QLineEdit>(QStringLiteral("txtParticulars"))->text(), QString());
    EXPECT_FALSE(On(f, "cmdSave"));
    EXPECT_TRUE(On(f, "CmdReverse"));
    EXPECT_TRUE(On(f, "cmdReferences"));
    EXPECT_FALSE(On(f, "fraHead"));

    // The same instance is reopened with no reset between; CmdReverse was enabled above, so its
    // going off comes from this call.
    f.Open_Document(31, true);
    EXPECT_FALSE(On(f, "cmdSave"));
    EXPECT_FALSE(On(f, "CmdReverse"));
    EXPECT_TRUE(On(f, "cmdReferences"));
    EXPECT_TRUE(orv::ui::Ui_Test_Problems().isEmpty());
}

} // namespace
