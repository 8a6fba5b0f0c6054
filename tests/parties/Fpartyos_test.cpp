// The bill picker over books made by saving and posting documents.
#include "parties/forms/Fpartyos.h"
#include "parties/core/Party_Rules.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "ledger/Ledger_Fixture.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>

using namespace orv::ui;

namespace {

// Plays a user in the bill picker over a small ledger and reads back what the picker leaves in its
// fields. SetUp posts the documents, Pick queues the user's actions and then shows the form, and
// the tests check the form after it closes. One test skips the form and calls Read_Open_Bills
// directly. Amounts are typed and shown in rupees but come back in paise, so 150 on screen is
// 15000 in Adj_amount. The form instance outlives the modal call, which is why the tests can read
// the link fields until they call Unload.
class BillPicker : public orv::test::LedgerTest {
protected:
    // The order matters: a settlement needs the id its bill got when posted, and the line number 2
    // on which Bill stands. Bill B is 200 less 50 settled, so both open bills of P1 have 150 left
    // and only their ids tell them apart. The tests also count on A being grid row 1 and B row 2.
    void SetUp() override {
        LedgerTest::SetUp();
        const QDate day(2024, 5, 10);
        // Two open bills of supplier P1 (the second partly settled), one
        // settled bill, one of another supplier, one saved but not posted.
        billA = Post(day, {L(1, "5000", "D", 150), Bill(2, "2100", "C", 150)});
        billB = Post(day.addDays(1), {L(1, "5000", "D", 200), Bill(2, "2100", "C", 200)});
        Post(day.addDays(2), {Settle(1, "2100", "D", 50, billB, 2), L(2, "1000", "C", 50)});
        const qint32 settled = Post(day, {L(1, "5000", "D", 80), Bill(2, "2100", "C", 80)});
        Post(day.addDays(3), {Settle(1, "2100", "D", 80, settled, 2), L(2, "1000", "C", 80)});
        Post(day, {L(1, "5000", "D", 70), Bill(2, "2100", "C", 70, QStringLiteral("P2"))});
        Save(day, {L(1, "5000", "D", 60), Bill(2, "2100", "C", 60)});
        ASSERT_TRUE(billA && billB);
    }
    // Shows the picker for P1 on 2100 and plays the user inside it.
    bool Pick(const std::function<void(Fpartyos&, Grid_Driver&)>& play) {
        // The handler must be queued before Show_Outstandings, because that call does not return
        // until the dialog ends. The dialog's result is handed back as the clicks in play left it.
        Queue_Modal_Handler([play](QDialog& d) {
            auto& f = Instance<Fpartyos>();
            Grid_Driver grid(*f.Control<VSFlexGrid>(QStringLiteral("VSF")));
            play(f, grid);
            return d.result();
        });
        return Instance<Fpartyos>().Show_Outstandings(1, QStringLiteral("S"), QStringLiteral("P1"), QStringLiteral("2100"));
    }
    static QString Text(Fpartyos& f, const char* box) { return f.Control<QLineEdit>(QLatin1String(box))->text(); }

    Ui_Test_Scope ui;
    qint32 billA = 0, billB = 0;
};

TEST_F(BillPicker, OffersOnlyThePartysOpenPostedBillsOfTheGlCode) {
    const auto bills = orv::parties::Read_Open_Bills(conn(), 1, QStringLiteral("S"), QStringLiteral("P1"), QStringLiteral("2100"));
    ASSERT_EQ(bills.size(), 2u);
    EXPECT_EQ(bills[0].trxId, billA);
    EXPECT_EQ(bills[0].balancePaise, 15000);
    EXPECT_EQ(bills[1].trxId, billB);
    // The settlement lowers the balance only: the amount stays 200.00 while 50.00 of it is paid.
    EXPECT_EQ(bills[1].amountPaise, 20000);
    EXPECT_EQ(bills[1].balancePaise, 15000);
    EXPECT_EQ(bills[1].balanceSide, QStringLiteral("C"));
    // Another company's books, another GL code, a GL code of another party type.
    EXPECT_TRUE(orv::parties::Read_Open_Bills(conn(), 2, "S", "P1", "2100").empty());
    EXPECT_TRUE(orv::parties::Read_Open_Bills(conn(), 1, "S", "P1", "5000").empty());
    EXPECT_TRUE(orv::parties::Read_Open_Bills(conn(), 1, "C", "P1", "2100").empty());
}

TEST_F(BillPicker, TickingACreditBillLinksItsWholeBalanceOnTheDebitSide) {
    const bool linked = Pick([](Fpartyos& f, Grid_Driver& g) {
        // One heading row and the two open bills.
        EXPECT_EQ(f.Control<VSFlexGrid>("VSF")->Rows(), 3);
        g.Tick(1, 0);
        EXPECT_EQ(Text(f, "Txt_Adjusted"), QStringLiteral("150"));
        EXPECT_EQ(Text(f, "Txt_Adjusted_DrCr"), QStringLiteral("C"));
        Click(&f, QStringLiteral("cmd_ok"));
    });
    ASSERT_TRUE(linked);
    auto& f = Instance<Fpartyos>();
    EXPECT_EQ(f.link_flg, -1);
    EXPECT_EQ(f.link_trxid, billA);
    EXPECT_EQ(f.link_srno, 2);
    EXPECT_EQ(f.Adj_amount, 15000);  // paise
    // The box showed C, the side of the bill; the link carries the opposite side, since a debit is
    // what settles a credit bill.
    EXPECT_EQ(f.Adj_DrCr, QStringLiteral("D"));
    EXPECT_TRUE(f.link_docno.startsWith(QStringLiteral("JV/")));
    EXPECT_FALSE(f.link_docno.contains(QLatin1Char('.')));
    f.Unload();
}

TEST_F(BillPicker, TheAmountMustLieAboveZeroAndWithinTheOpenBalance) {
    const bool linked = Pick([](Fpartyos& f, Grid_Driver& g) {
        // Ticking fills in the whole balance, 150, which is the value that must survive the three
        // refusals below.
        g.Tick(2, 0);
        // The first case is one paisa over the balance, the closest amount that must be refused.
        struct { const char* typed; const char* refusal; } cases[] = {
            {"150.01", "Adjusted amount should be less than the Balance amount"},
            {"0", "Adjusted amount should be more than zero"},
            {"-5", "Adjusted amount should be more than zero"},
        };
        for (const auto& c : cases) {
            g.Go_To(2, 7);
            g.Type(QLatin1String(c.typed));
            g.Commit();
            EXPECT_EQ(Shown_Message_Texts().back(), QLatin1String(c.refusal)) << c.typed;
            // Drops the refused entry so that the next case starts from the kept amount.
            g.Escape();
        }
        EXPECT_EQ(Text(f, "Txt_Adjusted"), QStringLiteral("150"));
        g.Go_To(2, 7);
        g.Type(QStringLiteral("150.00"));   // the whole balance is accepted
        g.Commit();
        g.Type(QStringLiteral("99.5"));
        g.Press_Key(vbKeyTab);   // kept, and on to OK from the last bill
        EXPECT_EQ(Text(f, "Txt_Adjusted"), QStringLiteral("99.5"));
        // Without an active window there may be no focus widget at all, so that counts as a pass
        // too.
        EXPECT_TRUE(f.Control<QPushButton>(QStringLiteral("cmd_ok"))->hasFocus() || !QApplication::focusWidget());
        // An unticked bill takes no amount.
        g.Go_To(1, 7);
        g.Type(QStringLiteral("10"));
        g.Commit();
        EXPECT_EQ(f.Control<VSFlexGrid>("VSF")->TextMatrix(1, 7), QString());
        Click(&f, QStringLiteral("cmd_ok"));
    });
    ASSERT_TRUE(linked);
    auto& f = Instance<Fpartyos>();
    EXPECT_EQ(f.link_trxid, billB);
    // 99.5 rupees typed, a part of the balance, gives 9950 paise.
    EXPECT_EQ(f.Adj_amount, 9950);
    f.Unload();
}

TEST_F(BillPicker, OneBillOnlyAndNothingLeftFromAnEarlierPick) {
    ASSERT_TRUE(Pick([](Fpartyos& f, Grid_Driver& g) {
        g.Tick(1, 0);
        g.Tick(2, 0);
        g.Go_To(1, 7);
        g.Type(QStringLiteral("20"));
        g.Press_Key(vbKeyTab);   // kept, and down to the next bill's amount
        auto* grid = f.Control<VSFlexGrid>(QStringLiteral("VSF"));
        EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("20.00"));
        EXPECT_EQ(grid->Row(), 2);
        EXPECT_EQ(grid->Col(), 7);
        // 20 kept on the first bill and the whole 150 of the second.
        EXPECT_EQ(Text(f, "Txt_Adjusted"), QStringLiteral("170"));
        Click(&f, QStringLiteral("cmd_ok"));
        // Two ticks are allowed while the form is open; the refusal comes only at OK and leaves it
        // open, so unticking bill A is enough to go on with B.
        EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Cannot link more than one transaction"));
        EXPECT_TRUE(f.isVisible());
        g.Tick(1, 0);
        Click(&f, QStringLiteral("cmd_ok"));
    }));
    EXPECT_EQ(Instance<Fpartyos>().link_trxid, billB);
    Instance<Fpartyos>().Unload();

    // Ticked and unticked again: nothing to link, and no value of the pick
    // before survives.
    EXPECT_FALSE(Pick([](Fpartyos& f, Grid_Driver& g) {
        g.Tick(1, 0);
        g.Tick(1, 0);
        EXPECT_EQ(Text(f, "Txt_Adjusted"), QStringLiteral("0"));
        Click(&f, QStringLiteral("cmd_ok"));
    }));
    // Either outcome will do: no instance is left, or one whose link fields are cleared.
    // Existing_Instance is used because Instance is the call the other checks use to get the form,
    // and here its absence is allowed.
    auto* again = Existing_Instance<Fpartyos>();
    EXPECT_TRUE(again == nullptr || (again->link_docno.isEmpty() && again->link_trxid == 0 && again->Adj_amount == 0));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

} // namespace
