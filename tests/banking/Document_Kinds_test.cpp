// Every finder of bank and cash documents lists documents of other kinds
// beside its own and opens them in the viewer or in its own entry form. The
// document's reversal is of its own kind wherever it is opened: the kind's
// program is asked, its checks run and its companion rows are written, and
// nothing of another kind is. Played for every finder, every kind it lists,
// as a clerk holding the finder's program alone and as an administrator.
// A document's rows decide its kind as a whole: an equity bank voucher whose
// bank row lost its deal type is still the equity kind's by its lots, and a
// document whose rows carry the marks of two kinds is nobody's to reverse.
#include "banking/Bank_Docs.h"
#include "banking/core/Document_Kinds.h"
#include "banking/forms/Fnd_BCRV.h"
#include "banking/forms/Reversal_Request.h"
#include "app/Form_Registry.h"
#include "app/kit/Document_Rights.h"
#include "platform/db/Acting_For.h"
#include "schema/Program_Table.h"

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
    const char* program;       // the kind's own; nullptr: of none, its rows disagree
    Companion companion;
    bool bankRowLostDeal = false;  // its bank row (TM_SRNO 0) carries no deal type
};

const Kind kKinds[] = {
    {"bank voucher", "BP", "S", 0, "", "Bank Voucher", None},
    {"misc bank voucher", "BP", "", 0, "", "BV-Misc", None},
    {"conveyance bank voucher", "BP", "", 19, "", "Create Bank Voucher", Conveyance},
    {"equity bank voucher", "BP", "S", 0, "Q", "BV-Equity", Lot},
    {"equity bank voucher whose lot has sold", "BP", "S", 0, "Q", "BV-Equity", Sold_Lot},
    {"equity bank voucher whose bank row lost its deal type, its lot sold", "BP", "S", 0, "Q", "BV-Equity", Sold_Lot,
     true},
    // a conveyance voucher's journal code on a voucher holding lots
    {"bank voucher of mixed marks", "BP", "", 19, "", nullptr, Lot},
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
      "equity bank voucher whose lot has sold", "equity bank voucher whose bank row lost its deal type, its lot sold",
      "bank voucher of mixed marks"}},
    {1, "BV-Misc", "frmViewBankTrans", "cmd_reverse", false,
 {"misc bank voucher", "conveyance bank voucher", "bank voucher of mixed marks"}},
    {2, "Bank Receipt", "frmViewBankTrans", "cmd_reverse", false,
 {"bank receipt", "misc bank receipt", "equity bank receipt"}},
    {4, "BR-Misc", "frmViewBankTrans", "cmd_reverse", false,
 {"misc bank receipt"}},
    {5, "BV-Equity", "BV_Equity", "CmdReverse", false,
 {"equity bank voucher", "equity bank voucher whose lot has sold",
  "equity bank voucher whose bank row lost its deal type, its lot sold", "bank voucher of mixed marks"}},
    {6, "BR-Equity", "BR_Equity", "CmdReverse", false,
 {"equity bank receipt"}},
    {7, "CV-Misc", "frmViewBankTrans", "cmd_reverse", false,
     {"misc cash voucher", "conveyance cash voucher", "expense-claim cash voucher"}},
    {8, "CR-Misc", "frmViewBankTrans", "cmd_reverse", false,
 {"misc cash receipt"}},
    {9, "Create Bank Voucher", "Conv_BV", "cmd_reverse", true,
 {"conveyance bank voucher", "bank voucher of mixed marks"}},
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
                      "ET_EQUITY_ID, ET_QTY, ET_RATE, ET_AMOUNT, ET_COST, ET_BALQTY, ET_BALAMT, ET_LINK_TRXID, ET_EQUITYGRP) "
                      "VALUES (?, ?, 1, 1, 'P', 5, 100, 1, 100, 100, ?, ?, ?, '02')",
                      {id + 5000, id, sold ? 60 : 100, sold ? 60 : 100, id + 5000});
            if (sold)
                c.Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY, ET_EQUITY_TRX, "
                          "ET_EQUITY_ID, ET_QTY, ET_RATE, ET_AMOUNT, ET_COST, ET_LINK_TRXID, ET_EQUITYGRP) "
                          "VALUES (?, ?, 1, 1, 'S', 5, 40, 2, 80, 40, ?, '02')",
                          {id + 6000, id + 7000, id + 5000});
        }
        if (k.bankRowLostDeal)
            c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_DEAL_TYPE = NULL WHERE TM_TRXID = ? AND TM_SRNO = 0", {id});
        return id;
    }

    QString Doc_Name(qint32 id) {
        return QStringLiteral("%1 %2").arg(Text("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {id}),
                                          Text("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {id}));
    }

    // Nothing of a reversal was written for the document.
    void Expect_Not_Reversed(qint32 id) {
        EXPECT_EQ(Text("SELECT MIN(COALESCE(TM_STATUS, '-')) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {id}), "-");
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_REV_TRXID = ?", {id}).toInt(), 0);
        EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BRV'").toInt(), 501);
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

                const bool mixed = !k.program;
                const bool ownProgram = !mixed && QLatin1String(o.program) == QLatin1String(k.program);
                const bool refusedRight = !mixed && clerk && !ownProgram;
                const bool refusedLot = !mixed && !refusedRight && k.companion == Sold_Lot;
                const bool reversed = !mixed && !refusedRight && !refusedLot;
                const QString said =
                    mixed ? QStringLiteral("Document %1 cannot be reversed: its rows are of more than one kind "
                                           "(Bank Voucher - Equity, Conveyance Bank Voucher).")
                                .arg(Doc_Name(id))
                    : refusedRight ? QStringLiteral("You have no access to ") + k.program
                    : refusedLot   ? QStringLiteral("Cannot reverse bill")
                                   : QStringLiteral("Document Reversed & Posted");
                EXPECT_TRUE(shown.contains(said)) << shown.join('|').toStdString();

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
                EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BRV'").toInt(),
                          reversed ? 502 : 501);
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
                conn().Execute("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = 501 WHERE TB_TRX_TYPE = 'BRV'");
            }
}

// Every kind of the table has its program in the program table, the one
// that reverses it (and, for a bank and cash kind, opens its finder on its
// view type), and its reversal registered by its domain; the finder opens
// for no other program.
TEST_F(DocumentKinds, EveryKindHasItsProgramAndItsReversal) {
    EXPECT_EQ(Document_Kind_Faults(), QStringList());
    for (const Document_Kind_Row& k : Document_Kinds()) {
        SCOPED_TRACE(k.name);
        const Program_Entry* e = Program_Entry_Of(QLatin1String(k.program));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->form, QLatin1String(k.finder));
        EXPECT_EQ(Program_Granting(e->form, Kind_Setting(k), Document_Action::Reverse), QLatin1String(k.program));
        EXPECT_EQ(e->view_type, k.viewType >= 0 ? std::optional<int>(k.viewType) : std::nullopt);
        EXPECT_TRUE(Kind_Reversal(k.kind)) << "no reversal registered";
    }
    for (const Program_Entry& e : Program_Table()) {
        if (e.form == QLatin1String("Fnd_BCRV")) {
            EXPECT_TRUE(View_Kind_Of_Program(e.name)) << e.name.toStdString();
        }
    }
}

// A document of no kind in the table, or of a kind left without its
// reversal, is refused, nothing written: never reversed as a plain voucher.
// Such a gap in the table stops the start-up, naming the kind.
TEST_F(DocumentKinds, AKindNotInTheTableIsRefusedNeverReversedAsAPlainVoucher) {
    orv::test::LoginAs(QStringLiteral("TESTER"));
    Doc journal;
    journal.type = QStringLiteral("BRV");  // a computer-generated journal: no kind reverses it here
    journal.lines = {L(0, "1000", "C", 100), L(1, "5000", "D", 100)};
    const qint32 j = Make(journal);
    const qint32 equity = Document_Of(Kind_Named("equity bank voucher"));
    conn().Execute("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = 501 WHERE TB_TRX_TYPE = 'BRV'");

    Override_Kind_Reversal(Doc_Kind::Equity_Bank_Voucher, nullptr);
    const QStringList faults = Document_Kind_Faults();
    EXPECT_EQ(faults, QStringList{QStringLiteral("Bank Voucher - Equity: no reversal is registered for it")});
    EXPECT_THROW(Require_Whole_Document_Kinds(), std::logic_error);
    for (const qint32 id : {j, equity}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Reverse_Bank_Document(Reversal_Of(id)).outcome, Bank_Reversal_Outcome::Refused);
        EXPECT_EQ(Shown_Message_Texts().back(), "This document cannot be reversed.");
        Expect_Not_Reversed(id);
    }
    EXPECT_EQ(Scalar("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {equity + 5000}).toInt(), 100);
    Clear_Kind_Reversal_Overrides();
    EXPECT_EQ(Document_Kind_Faults(), QStringList());
    ExpectBooksClean();
}

} // namespace

// A kind's right comes from the table whoever opens its document: a
// reverse-charge invoice reversed while the expense voucher's form acts (as
// if that form had opened it) asks the invoice's own reversing program,
// never the opener's.
TEST_F(DocumentKinds, AKindsRightIsItsOwnWhateverFormOpensIt) {
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("RCM"), 27, QStringLiteral("2025"));
    for (const char* held : {"EPV-Reverse", "RCM Invoice-Reverse"}) {
        SCOPED_TRACE(held);
        orv::test::LoginAs(QStringLiteral("TESTER"));
        Doc invoice;
        invoice.type = QStringLiteral("RCM");
        invoice.partyType = QStringLiteral("S");
        invoice.partyCode = QStringLiteral("SUP1");
        invoice.lines = {L(0, "1000", "C", 100), L(1, "5000", "D", 100)};
        const qint32 id = Make(invoice);
        conn().Execute("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_USER_ID = 'CLERK'");
        conn().Execute("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                       "SELECT 3, 'CLERK', MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME IN ('EPV-Reverse', ?)",
                       {QString::fromLatin1(held)});
        orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
        const bool own = QLatin1String(held) == QLatin1String("RCM Invoice-Reverse");
        {
            const orv::db::Acting_Scope opener(
                Document_Kind_Acting(QStringLiteral("Fnd_EPV_General"), QString(), Document_Action::Reverse));
            EXPECT_EQ(Reverse_Bank_Document(Reversal_Of(id)).outcome,
                      own ? Bank_Reversal_Outcome::Reversed : Bank_Reversal_Outcome::Refused);
        }
        EXPECT_EQ(Shown_Message_Texts().back(),
                  own ? QStringLiteral("Document Reversed & Posted") : QStringLiteral("You have no access to RCM Invoice-Reverse"));
        if (!own) Expect_Not_Reversed(id);
        orv::test::LoginAs(QStringLiteral("TESTER"));
        ExpectBooksClean();
    }
}
