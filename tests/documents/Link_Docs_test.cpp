/*
 * Drives the linking form through its own controls over a test ledger, where open debits and
 * credits of one party are set off by a generated journal. Each test starts from Open_Listing,
 * which fills the filter and presses View, then ticks rows and cuts amounts in the two grids
 * before pressing the link button. The outcome is read from the form's messages and from the
 * tables themselves. Messages add up over a test, so most checks look at the last one or at the
 * count.
 */
#include "app/kit/UserControl1.h"
#include "documents/forms/Link_Docs.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

using namespace orv::ui;

namespace {

// Supplier S1 on GL 2100: an invoice of 100.00 (an open credit item) and two
// payments of 60.00 and 30.00 (open debit items); a generated-journal type
// with its barrel for the links.
class Linking : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // The 7 is the type's next number: a link that succeeds takes it and leaves 8, a refused
        // one leaves 7.
        orv::test::Define_Trx_Type(conn(), 1, "CJV", 15, "2025", 7);
        invoice_ = Post(QDate(2024, 5, 10), {L(1, "5000", "D", 100), Bill(2, "2100", "C", 100, "S1")});
        pay60_ = Post(QDate(2024, 6, 10), {Bill(1, "2100", "D", 60, "S1"), L(2, "1000", "C", 60)});
        pay30_ = Post(QDate(2024, 6, 12), {Bill(1, "2100", "D", 30, "S1"), L(2, "1000", "C", 30)});
        ASSERT_TRUE(invoice_ && pay60_ && pay30_);
    }

    Link_Docs& Open_Listing(const QString& date = "2024-06-30") {
        auto& f = Instance<Link_Docs>();
        f.Show();
        // The choice must be queued before the click that opens the list.
        Queue_Lov_Choice(1, "1");
        Click(&f, "Cmd_Company");
        Set_Value(&f, "Cmb_Party_Appl", "Supplier");
        Set_Value(&f, "Txt_Party_Code", "S1");
        Set_Value(&f, "Txt_Party_Name", "Supplier One");
        f.Control<UserControl1>("ctlPeriod")->Set_Text("Jun-2024");
        Set_Value(&f, "dtpVoucherDate", date);
        Click(&f, "Cmd_View");
        return f;
    }
    qint64 Balance_Of(qint32 trx, int sr) {
        return Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ?", {trx, sr});
    }

    Ui_Test_Scope ui_;
    qint32 invoice_ = 0, pay60_ = 0, pay30_ = 0;
};

TEST_F(Linking, PartialSettlementWritesOnePostedJournalAndLeavesTheRest) {
    auto& f = Open_Listing();
    auto* dr = f.Control<VSFlexGrid>("VSF_DR");
    auto* cr = f.Control<VSFlexGrid>("VSF_CR");
    ASSERT_EQ(dr->Rows(), 4);  // heading, two payments, total
    ASSERT_EQ(cr->Rows(), 3);
    EXPECT_EQ(dr->TextMatrix(3, 11), "90.00");

    Grid_Driver d(*dr), c(*cr);
    d.Tick(1, 0);  // the 60.00 payment, whole
    EXPECT_EQ(Value_Of(&f, "Txt_Adjusted_DR"), "60.00");
    c.Tick(1, 0);  // the invoice, cut down to 60.00
    // Ticking took the whole balance of 100.00 as the adjusted amount. One paisa more is refused
    // with a message, and Escape drops the typed text so that 100.00 stands again.
    c.Go_To(1, 12);
    c.Type("100.01");
    c.Commit();
    EXPECT_EQ(Shown_Message_Texts().value(0), "Adjusted Amount Should Be Less Than The Balance Amount");
    c.Escape();
    EXPECT_EQ(Value_Of(&f, "Txt_Adjusted_CR"), "100.00");
    c.Go_To(1, 12);
    c.Type("60");
    c.Commit();
    EXPECT_EQ(Value_Of(&f, "Txt_Adjusted_CR"), "60.00");

    Click(&f, "Cmd_Link");
    EXPECT_EQ(Shown_Message_Texts().last(), "Link JV Created. ");
    EXPECT_FALSE(f.Control<QWidget>("Cmd_Link")->isEnabled());

    orv::db::Recordset rs(conn());
    rs.Open("SELECT TM_SRNO, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_LINK_TRXID, TM_LINK_SRNO, TM_DOCNO, TM_TRXTYPE, "
            "TM_FINALISED_FLG, TM_JVTRX, TM_PARTICULARS, TM_PARTYTYPE, TM_PARTYCODE FROM ZB_FIN_TRXMAIN "
            "WHERE TM_TRXTYPE = 'CJV' ORDER BY TM_SRNO");
    // One line for each linked item, on the opposite side: the credit closes the debit payment and
    // the debit reduces the credit invoice.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs["TM_DRCR_FLG"].Str(), "C");
    EXPECT_EQ(rs["TM_LINK_TRXID"].Lng(), pay60_);
    EXPECT_EQ(rs["TM_AMOUNT_CONVERTED"].Paise(), 6000);
    EXPECT_EQ(rs["TM_DOCNO"].Lng(), 7);
    EXPECT_EQ(rs["TM_FINALISED_FLG"].Str(), "Y");
    EXPECT_EQ(rs["TM_JVTRX"].Int(), 1);
    EXPECT_EQ(rs["TM_PARTICULARS"].Str(), "Link : JV / 2 / 10-Jun-2024");
    EXPECT_EQ(rs["TM_PARTYTYPE"].Str() + rs["TM_PARTYCODE"].Str(), "SS1");
    rs.MoveNext();
    EXPECT_EQ(rs["TM_DRCR_FLG"].Str(), "D");
    EXPECT_EQ(rs["TM_LINK_TRXID"].Lng(), invoice_);
    EXPECT_EQ(rs["TM_LINK_SRNO"].Int(), 2);

    // 60.00 comes off both linked items: the payment falls to 0 and the invoice from 100.00 to
    // 40.00, while the unticked payment keeps its 30.00.
    EXPECT_EQ(Balance_Of(pay60_, 1), 0);
    EXPECT_EQ(Balance_Of(invoice_, 2), 4000);
    EXPECT_EQ(Balance_Of(pay30_, 1), 3000);
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'").toInt(), 8);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());

    // Listed again: the settled payment is gone, the invoice shows what is left.
    Click(&f, "Cmd_View");
    EXPECT_EQ(dr->Rows(), 3);
    EXPECT_EQ(cr->TextMatrix(1, 11), "40.00");
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join("\n").toStdString();
}

// An item settled by someone else after the listing: the link is refused
// under the item's lock and leaves nothing behind, not even the number.
TEST_F(Linking, ABalanceThatFellSinceTheListingRefusesTheWholeJournal) {
    auto& f = Open_Listing();
    Grid_Driver d(*f.Control<VSFlexGrid>("VSF_DR")), c(*f.Control<VSFlexGrid>("VSF_CR"));
    d.Tick(2, 0);  // 30.00
    c.Tick(1, 0);
    c.Go_To(1, 12);
    c.Type("30");
    c.Commit();
    // Posted while the listing still shows 100.00: settling 80 leaves 20.00 on the invoice, less
    // than the 30.00 about to be linked.
    ASSERT_TRUE(Post(QDate(2024, 6, 20), {Settle(1, "2100", "D", 80, invoice_, 2, "S1"), L(2, "1000", "C", 80)}));
    Click(&f, "Cmd_Link");
    EXPECT_TRUE(Shown_Message_Texts().last().startsWith("Error Occured while saving\n"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'CJV'").toInt(), 0);
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'").toInt(), 7);
    EXPECT_TRUE(f.Control<QWidget>("Cmd_Link")->isEnabled());
}

TEST_F(Linking, ChecksBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        QString crAmount;  // typed for the invoice after ticking it
        bool tickDr;
        QString expected;  // the last message; empty: none
    };
    // The first case sets 60.00 against 59.99, a paisa apart, and gets the message. The second
    // ticks the invoice alone: nothing is written and no message appears.
    const Case cases[] = {
        {"unequal totals", "59.99", true, "Adjusted Debit Credit Doesnot Match"},
        {"one side only", "", false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto& f = Open_Listing();
        Grid_Driver d(*f.Control<VSFlexGrid>("VSF_DR")), c(*f.Control<VSFlexGrid>("VSF_CR"));
        if (k.tickDr) d.Tick(1, 0);
        else {
            c.Tick(1, 0);
        }
        if (!k.crAmount.isEmpty()) {
            c.Tick(1, 0);
            c.Go_To(1, 12);
            c.Type(k.crAmount);
            c.Commit();
        }
        // Counted before the click, since an expected silence can only be seen as a count that did
        // not grow.
        const int shown = Shown_Message_Texts().size();
        Click(&f, "Cmd_Link");
        if (k.expected.isEmpty()) EXPECT_EQ(Shown_Message_Texts().size(), shown);
        else EXPECT_EQ(Shown_Message_Texts().last(), k.expected);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'CJV'").toInt(), 0);
        // Closed so that ticks and typed amounts do not carry over into the next case.
        f.Unload();
    }
}

} // namespace
