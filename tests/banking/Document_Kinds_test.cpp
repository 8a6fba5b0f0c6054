// Every finder of bank and cash documents lists documents of other kinds
// beside its own and opens them in the viewer or in its own entry form. The
// document's reversal is of its own kind wherever it is opened: the kind's
// program is asked, its checks run and its companion rows are written, and
// nothing of another kind is. Played for every finder, every kind it lists,
// as a clerk holding the finder's program alone and as an administrator.
#include "banking/Bank_Docs.h"
#include "banking/forms/Fnd_BCRV.h"
#include "app/Form_Registry.h"

#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QPlainTextEdit>

using orv::test::BankDocsTest;
using namespace orv::ui;

namespace {

enum Companion { None, Conveyance, Claims, Lot, Sold_Lot };

struct Kind {
    const char* name;
    const char* type;          // transaction type: BP, BR, CP, CR
    const char* partyType;
    int jvTrx;
    const char* dealType;
    const char* program;       // the kind's own
    Companion companion;
};

const Kind kKinds[] = {
    {"bank voucher", "BP", "S", 0, "", "Bank Voucher", None},
    {"misc bank voucher", "BP", "", 0, "", "BV-Misc", None},
    {"conveyance bank voucher", "BP", "", 19, "", "Create Bank Voucher", Conveyance},
    {"equity bank voucher", "BP", "S", 0, "Q", "BV-Equity", Lot},
    {"equity bank voucher whose lot has sold", "BP", "S", 0, "Q", "BV-Equity", Sold_Lot},
    {"bank receipt", "BR", "C", 0, "", "Bank Receipt", None},
    {"misc bank receipt", "BR", "", 0, "", "BR-Misc", None},
    {"equity bank receipt", "BR", "S", 0, "Q", "BR-Equity", Lot},
    {"cash voucher", "CP", "C", 0, "", "Cash Voucher", None},
    {"misc cash voucher", "CP", "", 0, "", "CV-Misc", None},
    {"conveyance cash voucher", "CP", "", 19, "", "Create Cash Voucher", Conveyance},
    {"expense-claim cash voucher", "CP", "", 25, "", "Cash Voucher-Exp", Claims},
    {"cash receipt", "CR", "C", 0, "", "Cash Receipt", None},
    {"misc cash receipt", "CR", "", 0, "", "CR-Misc", None},
};

struct Opener {
    int viewType;
    const char* program;
    const char* form;          // what Show Details opens
    const char* reverse;       // its Reverse button
    bool asks;                 // Reverse asks Yes or No before its panel opens
    std::vector<const char*> kinds;
};

const Opener kOpeners[] = {
    {0, "Bank Voucher", "frmViewBankTrans", "cmd_reverse", false,
     {"bank voucher", "misc bank voucher", "conveyance bank voucher", "equity bank voucher",
      "equity bank voucher whose lot has sold"}},
    {1, "BV-Misc", "frmViewBankTrans", "cmd_reverse", false,
 {"misc bank voucher", "conveyance bank voucher"}},
    {2, "Bank Receipt", "frmViewBankTrans", "cmd_reverse", false,
 {"bank receipt", "misc bank receipt", "equity bank receipt"}},
    {4, "BR-Misc", "frmViewBankTrans", "cmd_reverse", false,
 {"misc bank receipt"}},
    {5, "BV-Equity", "BV_Equity", "CmdReverse", false,
 {"equity bank voucher", "equity bank voucher whose lot has sold"}},
    {6, "BR-Equity", "BR_Equity", "CmdReverse", false,
 {"equity bank receipt"}},
    {7, "CV-Misc", "frmViewBankTrans", "cmd_reverse", false,
     {"misc cash voucher", "conveyance cash voucher", "expense-claim cash voucher"}},
    {8, "CR-Misc", "frmViewBankTrans", "cmd_reverse", false,
 {"misc cash receipt"}},
    {9, "Create Bank Voucher", "Conv_BV", "cmd_reverse", true,
 {"conveyance bank voucher"}},
    {10, "Cash Voucher", "frmViewBankTrans", "cmd_reverse", false,
     {"cash voucher", "misc cash voucher", "conveyance cash voucher", "expense-claim cash voucher"}},
    {11, "Cash Receipt", "frmViewBankTrans", "cmd_reverse", false,
 {"cash receipt", "misc cash receipt"}},
    {12, "Create Cash Voucher", "Conv_BV", "cmd_reverse", true,
 {"conveyance cash voucher"}},
    {13, "Cash Voucher-Exp", "Post_Expenses", "cmd_reverse", true,
 {"expense-claim cash voucher"}},
};

const Kind& Kind_Named(const char* name) {
    for (const Kind& k : kKinds)
        if (QLatin1String(k.name) == QLatin1String(name)) return k;
    throw std::logic_error(name);
}

class DocumentKinds : public BankDocsTest {
protected:
    Ui_Test_Scope ui;

    void SetUp() override {
        BankDocsTest::SetUp();
        Register_All_Forms();
        orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
        conn().Execute("INSERT INTO ZB_FIN_CONV_CLAIMS (CC_ID, CC_DATE_FROM, CC_DATE_TO, CC_EMPCODE) "
                       "VALUES (1, '2024-05-01', '2024-05-31', 'E1')");
    }

    // A posted document of the kind, one line of 100 beside its bank line,
    // and whatever companion rows the kind's own form leaves beside it.
    qint32 Document_Of(const Kind& k) {
        Doc d;
        d.type = QString::fromLatin1(k.type);
        d.bank = d.type.startsWith(QLatin1Char('C')) ? 8 : 7;
        d.partyType = QString::fromLatin1(k.partyType);
        d.partyCode = d.partyType == QLatin1String("S") ? QStringLiteral("SUP1")
                      : d.partyType.isEmpty()           ? QString()
                                                        : QStringLiteral("CL1");
        const bool receipt = d.type.endsWith(QLatin1Char('R'));
        d.lines = {L(0, "1000", receipt ? "D" : "C", 100), L(1, "5000", receipt ? "C" : "D", 100)};
        const qint32 id = Make(d);
        auto& c = conn();
        c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_JVTRX = ?, TM_DEAL_TYPE = ? WHERE TM_TRXID = ?",
                  {k.jvTrx ? QVariant(k.jvTrx) : QVariant(), QString::fromLatin1(k.dealType), id});
        // Every document has a paid claim of each sort beside it: only its
        // own kind's reversal may touch them.
        c.Execute("INSERT INTO ZB_FIN_EXPENSES_TEMP (EX_ID, EX_EMPCODE, EX_AMOUNT, EX_STATUS, EX_TRXMAIN_ID) "
                  "VALUES (?, 'E1', 100, 'F', ?)",
                  {id, id});
        c.Execute("INSERT INTO ZB_FIN_CONV_CLAIMS_DETAILS (CD_LINE_ID, CD_ID, CD_DATE, CD_STATUS, CD_TRXMAIN_ID, "
                  "CD_PAID_AMOUNT) VALUES (?, 1, '2024-05-02', 'F', ?, 100)",
                  {id, id});
        if (k.companion == Lot || k.companion == Sold_Lot) {
            // The trade on the broker's line and the lot it bought (a sale of
            // 40 taken from it in the sold case).
            c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_EQUITY_TRX = 'P', TM_QTY = 100, TM_RATE = 1, TM_EQUITY_ID = 5, "
                      "TM_EQUITYGRP = '02' WHERE TM_TRXID = ? AND TM_SRNO = 1",
                      {id});
            const bool sold = k.companion == Sold_Lot;
            c.Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY, ET_EQUITY_TRX, "
                      "ET_EQUITY_ID, ET_QTY, ET_RATE, ET_AMOUNT, ET_COST, ET_BALQTY, ET_BALAMT, ET_LINK_TRXID) "
                      "VALUES (?, ?, 1, 1, 'P', 5, 100, 1, 100, 100, ?, ?, ?)",
                      {id + 5000, id, sold ? 60 : 100, sold ? 60 : 100, id + 5000});
            if (sold)
                c.Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY, ET_EQUITY_TRX, "
                          "ET_EQUITY_ID, ET_QTY, ET_RATE, ET_AMOUNT, ET_COST, ET_LINK_TRXID) "
                          "VALUES (?, ?, 1, 1, 'S', 5, 40, 2, 80, 40, ?)",
                          {id + 6000, id + 7000, id + 5000});
        }
        return id;
    }

    // Opens the document from the finder of the opener, as the clerk or
    // the administrator logged in, and asks its reversal.
    void Reverse_From(const Opener& o, qint32 id) {
        auto& f = Instance<Fnd_BCRV>();
        f.ViewType = o.viewType;
        f.Show();
        Click(&f, "Cmd_Find");
        for (int r = f.vsfBR->FixedRows(); r < f.vsfBR->Rows(); ++r)
            if (f.vsfBR->TextMatrix(r, 7).toInt() == id) f.vsfBR->SetRow(r);
        ASSERT_EQ(f.vsfBR->TextMatrix(f.vsfBR->Row(), 7).toInt(), id) << "the finder does not list it";
        Click(&f, "Cmd_ShowDet");
        QWidget* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QLatin1String(w->metaObject()->className()) == QLatin1String(o.form) && w->isVisible()) form = w;
        ASSERT_TRUE(form) << o.form;
        if (o.asks) Queue_Message_Answer(vbYes);
        Click(form, o.reverse);
        if (auto* reason = form->findChild<QPlainTextEdit*>(QStringLiteral("Txt_Reason"));
            reason && reason->isVisibleTo(form)) {
            reason->setPlainText(QStringLiteral("wrong voucher"));
            Click(form, "cmd_reverse_ok");
        }
        form->close();
        f.Unload();
    }

    QString Text(const QString& sql, const QVariantList& p) { return Scalar(sql, p).toString(); }
};

TEST_F(DocumentKinds, EachFinderReversesEveryKindItListsByThatKindsRulesAlone) {
    for (const Opener& o : kOpeners)
        for (const char* kindName : o.kinds)
            for (const bool clerk : {true, false}) {
                const Kind& k = Kind_Named(kindName);
                SCOPED_TRACE(QStringLiteral("%1 opened from %2 by %3")
                                 .arg(k.name, o.program, clerk ? "a clerk" : "an administrator")
                                 .toStdString());
                orv::test::LoginAs(QStringLiteral("TESTER"));
                const qint32 id = Document_Of(k);
                conn().Execute("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_USER_ID = 'CLERK'");
                if (clerk) {
                    conn().Execute("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                                   "SELECT 3, 'CLERK', MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME = ?",
                                   {QString::fromLatin1(o.program)});
                    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
                }
                const QStringList before = Shown_Message_Texts();
                Reverse_From(o, id);
                const QStringList shown = Shown_Message_Texts().mid(before.size());

                const bool ownProgram = QLatin1String(o.program) == QLatin1String(k.program);
                const bool refusedRight = clerk && !ownProgram;
                const bool refusedLot = !refusedRight && k.companion == Sold_Lot;
                const bool reversed = !refusedRight && !refusedLot;
                const QString told = refusedRight ? QStringLiteral("You have no access to ") + k.program
                                     : refusedLot ? QStringLiteral("Cannot reverse bill")
                                                  : QStringLiteral("Document Reversed & Posted");
                EXPECT_TRUE(shown.contains(told)) << shown.join('|').toStdString();

                const QVariant journal = Scalar("SELECT MAX(TM_REV_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {id});
                EXPECT_EQ(Text("SELECT MIN(COALESCE(TM_STATUS, '-')) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {id}),
                          reversed ? "R" : "-");
                EXPECT_EQ(journal.isNull(), !reversed);
                // the companions of the kind, and of no other
                EXPECT_EQ(Text("SELECT EX_STATUS FROM ZB_FIN_EXPENSES_TEMP WHERE EX_ID = ?", {id}),
                          reversed && k.companion == Claims ? "C" : "F");
                EXPECT_EQ(Text("SELECT CD_STATUS FROM ZB_FIN_CONV_CLAIMS_DETAILS WHERE CD_LINE_ID = ?", {id}),
                          reversed && k.companion == Conveyance ? "A" : "F");
                if (k.companion == Lot || k.companion == Sold_Lot) {
                    EXPECT_EQ(Scalar("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {id + 5000}).toInt(),
                              reversed ? 0 : k.companion == Sold_Lot ? 60 : 100);
                }
                if (reversed) {
                    // the equity kind's journal repeats the trade; no other kind's has one
                    EXPECT_EQ(Text("SELECT COALESCE(TM_EQUITY_TRX, '-') FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                                   "AND TM_SRNO = 1",
                                   {journal}),
                              k.companion == Lot ? "P" : "-");
                    EXPECT_EQ(Text("SELECT COALESCE(CAST(TM_JVTRX AS VARCHAR(5)), '-') FROM ZB_FIN_TRXMAIN "
                                   "WHERE TM_TRXID = ? AND TM_SRNO = 0",
                                   {journal}),
                              k.companion == Lot ? "-" : "11");
                }
                orv::test::LoginAs(QStringLiteral("TESTER"));
                ExpectBooksClean();
            }
}

} // namespace
