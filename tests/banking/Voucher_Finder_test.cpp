/*
 * Saves bank and cash documents, then works the finder and viewer forms through their controls and
 * checks what they list, show and allow. A finder gets its ViewType before it is shown, Cmd_Find
 * fills its grid and Cmd_ShowDet opens the viewer on a document. Instance can hand back a form
 * that is already open, so values left by one step can reach the next unless the form is unloaded
 * or resets them. Refusals and confirmations are read from the list of shown messages, the latest
 * at its end.
 */
#include "banking/Bank_Docs.h"
#include "banking/forms/Fnd_BCRV.h"
#include "banking/forms/frmViewBankTrans.h"
#include "app/Form_Registry.h"
#include "ledger/forms/Document_Opener.h"

#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

using orv::test::BankDocsTest;
using namespace orv::ui;

namespace {

class VoucherFinder : public BankDocsTest {
protected:
    // gtest builds a new fixture for each test, so this scope is there before SetUp runs and lasts
    // until after TearDown.
    Ui_Test_Scope ui;

    // A two-line document of a type, with or without a header party, of a
    // generated kind (TM_JVTRX) or none; saved, not posted.
    qint32 Doc_Of(const char* type, const char* partyType = "", const char* partyCode = "", int jvTrx = 0,
                  const char* dealType = "") {
        Doc d;
        d.type = QString::fromLatin1(type);
        d.partyType = QString::fromLatin1(partyType);
        d.partyCode = QString::fromLatin1(partyCode);
        // Cash types, CP and CR, go to bank 8 and the bank types to 7.
        d.bank = d.type.startsWith(QLatin1Char('C')) ? 8 : 7;
        // The same balanced pair serves payments and receipts alike; the kinds are told apart by
        // type, party and the columns set below.
        d.lines = {L(0, "1000", "C", 100), L(1, "5000", "D", 100)};
        d.post = false;
        const qint32 id = Make(d);
        // These two columns are written straight to the table once Make has given the id. The
        // update reaches every row of the document, and a jvTrx of 0 is stored as NULL.
        conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_JVTRX = ?, TM_DEAL_TYPE = ? WHERE TM_TRXID = ?",
                       {jvTrx ? QVariant(jvTrx) : QVariant(), QString::fromLatin1(dealType), id});
        return id;
    }

    // The trx ids the finder of a kind lists with no criterion.
    QSet<qint32> Found(int viewType) {
        // Row 0 of the grid is the heading and column 7 holds the trx id. The result is a set, so
        // neither the order of the rows nor a repeated id affects the comparison. Unloading at the
        // end makes the next kind load the form again.
        auto& f = Instance<Fnd_BCRV>();
        f.ViewType = viewType;
        f.Show();
        Click(&f, "Cmd_Find");
        QSet<qint32> ids;
        for (int r = 1; r < f.vsfBR->Rows(); ++r) ids.insert(f.vsfBR->TextMatrix(r, 7).toInt());
        f.Unload();
        return ids;
    }
};

TEST_F(VoucherFinder, EachKindListsTheHeaderRowsOfItsDocuments) {
    const qint32 bvParty = Doc_Of("BP", "S", "SUP1");
    const qint32 bvMisc = Doc_Of("BP");
    const qint32 bvConv = Doc_Of("BP", "", "", 19);
    const qint32 bvEquity = Doc_Of("BP", "S", "SUP1", 0, "Q");
    const qint32 brParty = Doc_Of("BR", "C", "CL1");
    const qint32 brMisc = Doc_Of("BR");
    const qint32 brEquity = Doc_Of("BR", "S", "SUP1", 0, "Q");
    const qint32 cvParty = Doc_Of("CP", "C", "CL1");
    const qint32 cvMisc = Doc_Of("CP");
    const qint32 cvConv = Doc_Of("CP", "", "", 19);
    const qint32 cvExp = Doc_Of("CP", "", "", 25);
    const qint32 crParty = Doc_Of("CR", "C", "CL1");
    const qint32 crMisc = Doc_Of("CR");

    // Each kind narrows by type and then by header. Of the four BP documents, kind 0 lists all,
    // kind 1 the two without a party, kind 5 the one with deal type Q and kind 9 the one with
    // TM_JVTRX 19. A new document above has to be added to every kind that would list it.
    const struct { int viewType; QSet<qint32> ids; const char* caption; } cases[] = {
        {0, {bvParty, bvMisc, bvConv, bvEquity}, "Find Bank Voucher"},
        {1, {bvMisc, bvConv}, "Find Misc. Bank Voucher"},
        {2, {brParty, brMisc, brEquity}, "Find Bank Receipt"},
        {3, {}, "Find Bank Voucher"},
        {4, {brMisc}, "Find Misc. Bank Receipt"},
        {5, {bvEquity}, "Find Bank Voucher"},
        {6, {brEquity}, "Find Bank Receipt"},
        {7, {cvMisc, cvConv, cvExp}, "Find Misc. Cash Voucher"},
        {8, {crMisc}, "Find Misc. Cash Receipt"},
        {9, {bvConv}, "Find Conveyance Bank Voucher"},
        {10, {cvParty, cvMisc, cvConv, cvExp}, "Find Cash Voucher"},
        {11, {crParty, crMisc}, "Find Cash Receipt"},
        {12, {cvConv}, "Find Conveyance Cash Voucher"},
        {13, {cvExp}, "Find Expense Cash Voucher"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.viewType);
        EXPECT_EQ(Found(k.viewType), k.ids);
        auto& f = Instance<Fnd_BCRV>();
        f.ViewType = k.viewType;
        // Found has unloaded the form, so it is loaded again, without being shown, to read the
        // caption and the party box.
        f.Ensure_Loaded();
        EXPECT_EQ(f.Caption(), k.caption);
        // The party choice is hidden for the Misc., Conveyance and Expense kinds.
        const bool partyShown = k.viewType == 0 || k.viewType == 2 || k.viewType == 3 || k.viewType == 5 ||
                                k.viewType == 6 || k.viewType == 10 || k.viewType == 11;
        // isHidden gives the box's own state; isVisible would be false for anything on a form that
        // is not on screen.
        EXPECT_EQ(!f.cmb_Party->isHidden(), partyShown);
        f.Unload();
    }
    EXPECT_EQ(Shown_Message_Texts().count(QStringLiteral("No records found")), 1);  // kind 3 alone
}

TEST_F(VoucherFinder, CriteriaNarrowTheListAndTheResultFaceShowsTheRow) {
    const qint32 a = Doc_Of("BP", "S", "SUP1");
    const qint32 b = Doc_Of("BP", "C", "CL1");
    // Only b becomes reversed, and its cheque number changes so that a search for 000123 finds a
    // alone. The single-digit day, month and minute show the zero padding in the grid.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R', TM_REVERSED_BY = 'TESTER', TM_REVERSED_DATE = ?, "
                   "TM_CHEQUE_NO = '777' WHERE TM_TRXID = ?",
                   {QDateTime(QDate(2018, 4, 5), QTime(14, 3, 9)), b});
    auto& f = Instance<Fnd_BCRV>();
    f.ViewType = 0;
    f.Show();
    // Every criterion matches just one of the two documents, so one that was ignored would list
    // both.
    const struct { const char* control; const char* value; QSet<qint32> ids; } cases[] = {
        {"cmb_Party", "Client", {b}},
        {"Opt_Rev", "1", {b}},
        {"Txt_Chqno", "000123", {a}},
        {"txtVoucherNo", "2", {b}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.control);
        // Back returns to the criteria and Clear drops those of the case before; a leftover party
        // of Client would keep the cheque search from finding a. Opt_All is set before the case's
        // own value because the Opt_Rev case has to replace it.
        Click(&f, "cmd_Back");
        Click(&f, "Cmd_Clear");
        Set_Value(&f, "Opt_All", "1");
        // A criterion that could not be set stops the test here, before a search runs without it.
        ASSERT_TRUE(Set_Value(&f, k.control, k.value));
        Click(&f, "Cmd_Find");
        QSet<qint32> ids;
        for (int r = 1; r < f.vsfBR->Rows(); ++r) ids.insert(f.vsfBR->TextMatrix(r, 7).toInt());
        EXPECT_EQ(ids, k.ids);
    }
    // the last search found b: its row as the grid shows it
    EXPECT_TRUE(f.fraFind->isHidden());
    EXPECT_EQ(f.vsfBR->TextMatrix(1, 3), "10-May-2024");
    EXPECT_EQ(f.vsfBR->TextMatrix(1, 5), "Asha Client");
    EXPECT_EQ(f.vsfBR->TextMatrix(1, 9), "100.00");
    EXPECT_EQ(f.vsfBR->TextMatrix(1, 12), "Reversed");
    EXPECT_EQ(f.vsfBR->TextMatrix(1, 14), "10-05-2024 Fri 09:15:05");
    // The reversal time written to the table above, with its weekday added.
    EXPECT_EQ(f.vsfBR->TextMatrix(1, 18), "05-04-2018 Thu 14:03:09");
    // a typed number that is no number is refused before any search
    Click(&f, "cmd_Back");
    Set_Value(&f, "txtVoucherNo", "1x");
    Click(&f, "Cmd_Find");
    EXPECT_EQ(Shown_Message_Texts().back(), "Enter Numeric Value");
}

TEST_F(VoucherFinder, ShowDetailsOpensTheViewerWhichReversesTheDocumentOnce) {
    const qint32 pay = Payment(Supplier_Bill());
    ASSERT_GT(pay, 0);
    auto& f = Instance<Fnd_BCRV>();
    f.ViewType = 0;
    f.Show();
    Click(&f, "Cmd_Find");
    Click(&f, "Cmd_ShowDet");
    // Asks for a viewer that already exists, which proves that Cmd_ShowDet opened one.
    auto* v = Existing_Instance<frmViewBankTrans>();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), "Bank Voucher");
    EXPECT_EQ(v->txtParticulars->text(), "Acme Supplies");
    EXPECT_EQ(v->txtPeriod->text(), "May-2024");
    EXPECT_EQ(v->txtStatus->text(), "Posted");
    EXPECT_EQ(v->txtAccount->text(), "Current A/c");
    EXPECT_EQ(v->VSFTran->TextMatrix(2, 1), "5100");  // the lines under the heading, the header row left out
    EXPECT_EQ(v->VSFTran->TextMatrix(1, 1), "2100");
    EXPECT_TRUE(v->cmdReferences->isEnabled());
    EXPECT_FALSE(v->Cmd_GST->isEnabled());  // a document with a party
    EXPECT_TRUE(v->Lbl_User->text().startsWith("Entry        :  Tester    [ 10-May-2024 Fri 09:15:05 ]\n\n"));
    EXPECT_TRUE(v->Lbl_User->text().endsWith("\n\nUpdated  :\n\nReverse   :"));

    // Reverse only opens the reason frame; the OK button does the work. Without a reason the frame
    // stays open, and with one the document is reversed and the frame closes. A second round is
    // refused with a message of its own.
    Click(v, "cmd_reverse");
    ASSERT_FALSE(v->Frame4->isHidden());
    Click(v, "cmd_reverse_ok");
    EXPECT_EQ(Shown_Message_Texts().back(), "Enter reason for reversal");
    EXPECT_FALSE(v->Frame4->isHidden());
    v->Txt_Reason->setPlainText(QStringLiteral("duplicate"));
    Click(v, "cmd_reverse_ok");
    EXPECT_EQ(Shown_Message_Texts().back(), "Document Reversed & Posted");
    EXPECT_TRUE(v->Frame4->isHidden());
    Click(v, "cmd_reverse");
    Click(v, "cmd_reverse_ok");
    EXPECT_EQ(Shown_Message_Texts().back(), "Voucher already reversed.");
    // Checked after the refused second attempt, so it covers both rounds.
    ExpectBooksClean();

    // opened again, as a query opens it, it shows the reversal and offers
    // no Reverse; the journal's rows are not among its lines
    auto& q = Instance<frmViewBankTrans>();
    // This is the same form object the finder opened, so the text typed next would still be there
    // if Open_Document did not clear it.
    ASSERT_EQ(&q, v);
    q.Txt_Reason->setPlainText("left over");
    q.Open_Document(pay, true);
    EXPECT_TRUE(q.Txt_Reason->toPlainText().isEmpty());
    EXPECT_EQ(q.VSFTran->TextMatrix(1, 1), "2100");
    // The viewer's status ends in a space, while the finder's column has the bare word.
    EXPECT_EQ(q.txtStatus->text(), "Reversed ");
    EXPECT_FALSE(q.cmd_reverse->isEnabled());
    // The check stops at the bracket, leaving the time of the reversal uncompared.
    EXPECT_TRUE(q.Lbl_User->text().contains("\n\nReverse   :  Tester        [ ")) << q.Lbl_User->text().toStdString();
    // The reason typed before the reversal comes back in a box other than the one it was typed in.
    EXPECT_EQ(q.Txt_Rev_Reason->toPlainText(), "duplicate");
}

TEST_F(VoucherFinder, ViewerReadsADocumentWithoutAPartyAndRefusesAClosedPeriod) {
    Doc d;
    d.particulars = "Cash withdrawn";
    d.lines = {L(0, "1000", "C", 100), L(1, "5000", "D", 100)};
    const qint32 id = Make(d);
    auto& v = Instance<frmViewBankTrans>();
    // Set by hand in place of the finder, and before Show, which reads the document they point to.
    v.ViewType = 1;
    v.DOCCODE = "10";
    v.mtrxid = id;
    v.AllowReverse = true;
    v.Show();
    // With no party to name, the viewer shows the document's own particulars.
    EXPECT_EQ(v.txtParticulars->text(), "Cash withdrawn");
    EXPECT_TRUE(v.Cmd_GST->isEnabled());
    // The status changes after the viewer has loaded, so the refusal depends on the status at the
    // click. It comes before the reason frame opens.
    orv::test::Set_Run_Status(conn(), 1, QDate(2024, 5, 1), "00", "C");
    Click(&v, "cmd_reverse");
    EXPECT_EQ(Shown_Message_Texts().back(), "Period May-2024 not open");
    EXPECT_TRUE(v.Frame4->isHidden());
    v.Unload();

    auto& w = Instance<frmViewBankTrans>();  // a wrong code finds nothing
    w.ViewType = 2;
    w.DOCCODE = "11";
    // The id is that of the saved document; only the view type and code differ from the first
    // opening.
    w.mtrxid = id;
    w.Show();
    EXPECT_EQ(Shown_Message_Texts().back(), "No Transaction Found");
    EXPECT_TRUE(w.txtVoucherNo->text().isEmpty());
}

} // namespace

namespace {

TEST_F(VoucherFinder, TheViewerOffersAClerkWhatTheVoucherKindsProgramGrants) {
    Register_All_Forms();
    // The payment is made before the clerk logs in, so it does not depend on the clerk's grants.
    const qint32 pay = Payment(Supplier_Bill());
    ASSERT_GT(pay, 0);
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    const auto grant = [&](const QString& program) {
        // Earlier grants are removed first, so each case tests one program alone. The insert takes
        // its menu ids from ALL_MENU_ITEMS, so a program name missing there grants nothing and
        // raises no error.
        conn().Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_USER_ID = 'CLERK'"));
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                                      "SELECT 3, 'CLERK', MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME = ?"),
                       {program});
    };
    const auto offered = [](frmViewBankTrans& v) {
        // Names the enabled buttons in a fixed order; with none enabled the text is empty.
        return QString::fromLatin1("%1%2%3")
            .arg(v.cmd_reverse->isEnabled() ? "Reverse " : "", v.cmdReferences->isEnabled() ? "References " : "",
                 v.CmdPrint->isEnabled() ? "Print" : "");
    };
    struct Case {
        const char* program;
        const char* drill;   // opened from a query: never reversed there
        const char* finder;  // opened by the finder of the program, where the clerk may open it
    };
    const Case cases[] = {
        {"Bank Voucher", "References Print", "Reverse References Print"},
        {"Bank Receipt", "", nullptr},  // another kind's program
        {"Qry-TB", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        grant(QString::fromLatin1(c.program));
        // The document opens in all three cases, even where no button is offered: the grant
        // decides the buttons, not the opening.
        ASSERT_TRUE(Open_Ledger_Document({10, pay, QStringLiteral("S"), QString()}));
        // The viewer is not unloaded between cases. Bank Receipt follows a case that ended with
        // all three buttons enabled and must show none, so they have to be worked out at each
        // opening.
        EXPECT_EQ(offered(Instance<frmViewBankTrans>()), QString::fromLatin1(c.drill));
        if (!c.finder) continue;
        auto& f = Instance<Fnd_BCRV>();
        f.ViewType = 0;
        f.Show();
        Click(&f, "Cmd_Find");
        // The same payment as in the drill above, now reached from the finder, which adds Reverse
        // to the buttons.
        Click(&f, "Cmd_ShowDet");
        EXPECT_EQ(offered(Instance<frmViewBankTrans>()), QString::fromLatin1(c.finder));
        f.Unload();
    }
}

} // namespace
