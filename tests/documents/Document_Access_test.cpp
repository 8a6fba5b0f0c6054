// What a document opened in its form offers, by what the user was granted:
// each action only where the user holds the program that grants it, the same
// whether the document is opened by a report's drill-down or by its finder,
// and a grant taken away counting from the next opening.
#include "app/Form_Registry.h"
#include "app/Open_Program.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/kit/Document_Rights.h"
#include "documents/forms/Ent_JV.h"
#include "equity/forms/Ent_JV_IAcc.h"
#include "expenses/core/Epv_Save.h"
#include "expenses/forms/Ent_EPV_General.h"
#include "expenses/forms/Ent_EPV_Refund.h"
#include "expenses/forms/Ent_RCM_Invoice.h"
#include "ledger/Ledger_Fixture.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/ui/Form.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QPushButton>

using namespace orv::ui;

namespace {

// The kinds whose entering, posting and cancelling, and reversing are three
// programs: the document code, the programs, the entry form and the finder
// with its list of documents (its grid and the id's column).
struct Kind {
    const char* name;
    int docCode;
    // The three program names are matched against MI_FORM_NAME in the menu items when Grant_Only
    // grants them, so a misspelt one grants nothing.
    const char* entry;
    const char* post;
    const char* reverse;
    const char* finder;
    const char* grid;
    int idColumn;
    // Needed because a refund has the same document code, 20, as an expense voucher; Entry_Form
    // tells the two apart by it.
    bool refund = false;  // the refund against expense vouchers (TM_JVTRX 27)
};
const Kind kKinds[] = {
    {"general journal", 14, "Journal Voucher", "JV-Post/Cancel", "JV-Reverse", "FndJV", "Vsf1", 5},
    {"interest accrual", 17, "JV-Interest Accrual", "JVIACCR-Post/Cancel", "JVIACCR-Reverse", "FndJV_IAcc", "Vsf1", 5},
    {"expense voucher", 20, "Expense Voucher", "EPV-Post/Cancel", "EPV-Reverse", "Fnd_EPV_General", "VSF_EPV", 6},
    {"reverse-charge invoice", 27, "RCM Invoice", "RCM Invoice-Post/Cancel", "RCM Invoice-Reverse", "Fnd_RCM_Invoice",
     "VSF_EPV", 6},
};

enum class Grant { Entry, Post, Reverse, All, Query_Only };

// What each grant offers on an unposted and on a posted document.
struct Case {
    Grant grant;
    // The captions must stand in the order in which Offered collects them, Save Post Cancel
    // Reverse References Print, since the two are compared as one text. An empty text means the
    // form opens with none of these actions enabled.
    const char* unposted;
    const char* posted;
};
// Print goes with any of the three programs. Saving, posting and cancelling need an unposted
// document, reversing and references a posted one, so Grant::All gives "Save Post Cancel Print"
// before posting and "Reverse References Print" after it.
const Case kCases[] = {
    {Grant::Entry, "Save Print", "References Print"},
    {Grant::Post, "Post Cancel Print", "References Print"},
    {Grant::Reverse, "Print", "Reverse References Print"},
    {Grant::All, "Save Post Cancel Print", "Reverse References Print"},
    {Grant::Query_Only, "", ""},
};

const char* Grant_Name(Grant g) {
    switch (g) {
    case Grant::Entry: return "entry only";
    case Grant::Post: return "post/cancel only";
    case Grant::Reverse: return "reverse only";
    case Grant::All: return "all";
    case Grant::Query_Only: return "the query only";
    }
    return "";
}

// Sets up suppliers and bills, makes documents of each kind and opens them two ways, by
// Open_Ledger_Document and through a finder. The tests change the grants between openings with
// Grant_Only, so what a form offers follows from the rows of the access table and not from a new
// login.
class Document_Access : public orv::test::LedgerTest {
protected:
    Ui_Test_Scope ui;

    void SetUp() override {
        LedgerTest::SetUp();
        Register_All_Forms();
        auto& c = conn();
        // The clock is fixed a little after the documents' dates of May 2024, so the results do
        // not hang on the day the tests run.
        c.SetServerNowOverride(QDateTime(QDate(2024, 7, 3), QTime(14, 5)));
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("IAJ"), 17, QStringLiteral("2025"));
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("EPV"), 20, QStringLiteral("2025"), 125);
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("RCM"), 27, QStringLiteral("2025"), 30);
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('SUP1', 'Acme Supplies')");
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_FORCE_RCM_YN) VALUES ('LEX', 'Lex Advocates', 'Y')");
        // One bill for each voucher that Documents makes: 1 and 2 go to SUP1 for code 20, 3 and 4
        // to LEX for code 27. Voucher builds the bill number, such as "B-1", from the same inward
        // number, so both places must keep one pattern.
        for (int no : {1, 2, 3, 4})
            c.Execute(QStringLiteral("INSERT INTO ZB_INWARD_BILLS (IB_INWARD_NO, IB_INWARD_DATE, IB_PARTY_TYPE, "
                                     "IB_PARTY_CODE, IB_BILL_NO, IB_BILL_DATE, IB_BILL_AMOUNT, IB_COMPANY, IB_REJECT_YN) "
                                     "VALUES (?, ?, 'S', ?, ?, ?, 100, 1, 'N')"),
                      {no, QDate(2024, 5, 2), no <= 2 ? QStringLiteral("SUP1") : QStringLiteral("LEX"),
                       QStringLiteral("B-%1").arg(no), QDate(2024, 5, 1)});
        orv::test::CreateUser(c, QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
        orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    }

    // An unposted and a posted document of the kind.
    std::pair<qint32, qint32> Documents(const Kind& k) {
        // The first of the pair is unposted and the second posted, an order the callers rely on.
        // The two vouchers take different bills, so no bill is booked twice.
        if (k.docCode == 20) return {Voucher(1, false), Voucher(2, true)};
        if (k.docCode == 27) return {Voucher(3, false, true), Voucher(4, true, true)};
        // Code 14 is what remains here and falls to "JV"; a kind added with a new code would get a
        // plain journal too, without any failure.
        const QString type = k.docCode == 17 ? QStringLiteral("IAJ") : QStringLiteral("JV");
        const std::vector<Trx_Line> lines = {L(0, "5000", "D", 100), L(1, "1000", "C", 100)};
        return {Save(QDate(2024, 5, 10), lines, type), Post(QDate(2024, 5, 11), lines, type)};
    }
    // An expense voucher of the supplier's bill; an invoice of a supplier
    // under reverse charge.
    qint32 Voucher(int inward, bool post, bool rcm = false) {
        // One builder serves both kinds: it fills a voucher of 100 for SUP1 and, with rcm, takes
        // LEX and the type RCM instead and adds the tax item below. The inward number must be that
        // of a bill inserted for the same supplier: 1, 2 or 5 to 7 for SUP1, and 3, 4 or 8 to 10
        // for LEX.
        orv::expenses::Epv_Doc d;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = rcm ? QStringLiteral("RCM") : QStringLiteral("EPV");
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.glCode = QStringLiteral("2100");
        d.particulars = QStringLiteral("Office supplies");
        d.partyType = QStringLiteral("S");
        d.partyCode = rcm ? QStringLiteral("LEX") : QStringLiteral("SUP1");
        d.partyName = d.payTo = rcm ? QStringLiteral("Lex Advocates") : QStringLiteral("Acme Supplies");
        d.billNo = QStringLiteral("B-%1").arg(inward);
        d.billDate = QDate(2024, 5, 1);
        d.inwardNo = inward;
        d.homeState = d.partyState = QStringLiteral("27");
        d.location = QStringLiteral("MUM");
        d.supplyType = QStringLiteral("N");  // non-GST: the supplier has no GSTIN
        d.lines = {orv::vouchers::Make_Line({{orv::entry::col::SrNo, "1"}, {orv::entry::col::GLCode, "5000"},
                                             {orv::entry::col::DrCr, "D"}, {orv::entry::col::Amount, "100.00"},
                                             {orv::entry::col::Team, "AI"}, {orv::entry::col::Location, "MUM"}})};
        // Some of these settings replace ones made above, such as the supply type "N" by "U", so
        // the block has to stay below them.
        if (rcm) {
            d.docCode = orv::expenses::kRcmDocCode;
            d.checkSupplierSupply = false;
            d.supplyType = QStringLiteral("U");
            orv::tax::Gst_Item it;
            it.srNo = 1;
            it.supplyKind = QStringLiteral("S");
            it.code = QStringLiteral("998212");
            it.taxable = 100 * orv::tax::kGstAmountUnit;
            it.cgstRate = it.sgstRate = {9, 0};
            it.cgstAmt = it.sgstAmt = 9 * orv::tax::kGstAmountUnit;
            // 100 taxable plus two taxes of 9, each 9 % of 100, all in units of kGstAmountUnit; a
            // change to one of these figures needs the others changed with it.
            it.netAmt = 118 * orv::tax::kGstAmountUnit;
            it.rcmType = QStringLiteral("I");
            it.inwardType = QStringLiteral("M");
            d.gstItems = {it};
        }
        return Saved(d, post);
    }
    // A refund of the supplier's, booked against no bill.
    qint32 Refund(bool post) {
        orv::expenses::Epv_Doc d;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = QStringLiteral("EPR");
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.glCode = QStringLiteral("2100");
        d.particulars = QStringLiteral("Refund of excess charge");
        d.partyType = QStringLiteral("S");
        d.partyCode = QStringLiteral("SUP1");
        d.partyName = d.payTo = QStringLiteral("Acme Supplies");
        d.jvTrx = orv::expenses::kJvEpvRefund;
        d.withGst = false;
        // No bill stands behind the refund, so it has no inward number to give and the demand for
        // one is turned off; Voucher fills inwardNo instead.
        d.inwardRequired = false;
        d.lines = {orv::vouchers::Make_Line({{orv::entry::col::SrNo, "1"}, {orv::entry::col::GLCode, "5000"},
                                             {orv::entry::col::DrCr, "D"}, {orv::entry::col::Amount, "100.00"},
                                             {orv::entry::col::Team, "AI"}, {orv::entry::col::Location, "MUM"}})};
        return Saved(d, post);
    }
    qint32 Saved(const orv::expenses::Epv_Doc& d, bool post) {
        qint32 id = orv::expenses::Save_Epv(d).trxId.value();
        // A failed posting is reported here but the id is still returned, so the test goes on with
        // a document that is not posted.
        if (post) { EXPECT_TRUE(Post_Doc(orv::doc::Trx_Id(id))); }
        return id;
    }

    // Replaces the clerk's whole set of grants, so nothing is left over from the case before. A
    // name is turned into a menu id through ALL_MENU_ITEMS; one that matches no item inserts no
    // row and raises no failure here. The login is not repeated, so the forms have to notice the
    // new rows by themselves.
    void Grant_Only(const QStringList& programs) {
        conn().Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_USER_ID = 'CLERK'"));
        for (const QString& p : programs)
            conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                                          "SELECT 3, 'CLERK', MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME = ?"),
                           {p});
    }
    // Qry-TB comes with each grant, so the cases differ just by the kind's own programs.
    static QStringList Programs(const Kind& k, Grant g) {
        switch (g) {
        case Grant::Entry: return {QString::fromLatin1(k.entry), QStringLiteral("Qry-TB")};
        case Grant::Post: return {QString::fromLatin1(k.post), QStringLiteral("Qry-TB")};
        case Grant::Reverse: return {QString::fromLatin1(k.reverse), QStringLiteral("Qry-TB")};
        case Grant::All:
            return {QString::fromLatin1(k.entry), QString::fromLatin1(k.post), QString::fromLatin1(k.reverse),
                    QStringLiteral("Qry-TB")};
        case Grant::Query_Only: return {QStringLiteral("Qry-TB")};
        }
        return {};
    }

    // The actions the form offers, by their captions.
    static QString Offered(Form& f) {
        // The order of this list fixes the order of the captions in the result. A button the form
        // does not have is passed over like a disabled one, so forms with different sets of
        // buttons can be compared.
        QStringList on;
        for (const auto& [name, caption] : {std::pair{"cmdSave", "Save"}, std::pair{"CmdPost", "Post"},
                                            std::pair{"Cmd_Cancel", "Cancel"}, std::pair{"CmdReverse", "Reverse"},
                                            std::pair{"cmdReferences", "References"}, std::pair{"CmdPrint", "Print"}}) {
            auto* b = f.Control<QPushButton>(QString::fromLatin1(name));
            if (b && b->isEnabled()) on << QString::fromLatin1(caption);
        }
        return on.join(QLatin1Char(' '));
    }
    static Form& Entry_Form(const Kind& k) {
        if (k.docCode == 17) return Instance<Ent_JV_IAcc>();
        // The refund is asked for before code 20, which it shares; the other way round its buttons
        // would be read from the expense voucher's form. Code 14 reaches the last line.
        if (k.refund) return Instance<Ent_EPV_Refund>();
        if (k.docCode == 20) return Instance<Ent_EPV_General>();
        if (k.docCode == 27) return Instance<Ent_RCM_Invoice>();
        return Instance<Ent_JV>();
    }
    static void Close_All(const Kind& k) {
        // The entry forms go as well as the finder, because Instance hands back the form of a
        // class that is already there: left loaded, it could show the buttons of the opening
        // before.
        for (const char* name : {k.finder, "Ent_JV", "Ent_JV_IAcc", "Ent_EPV_General", "Ent_RCM_Invoice", "Ent_EPV_Refund"})
            if (Form* f = Form_By_Name(QString::fromLatin1(name), false); f && f->Is_Loaded()) f->Unload();
    }

    // The document opened from its finder, reached by the program.
    Form* Through_Finder(const Kind& k, const QString& program, qint64 trxId) {
        // A program the user may not open leaves the finder unloaded. Null then comes back without
        // a failure of its own, so the caller has to check the result.
        Open_Program(program);
        Form* finder = Form_By_Name(QString::fromLatin1(k.finder), false);
        if (!finder || !finder->Is_Loaded()) return nullptr;
        if (k.docCode == 20 || k.docCode == 27) {  // the vouchers of suppliers
            // Going to Employee first makes the step to Supplier a change, whatever the box held
            // before.
            Set_Value(finder, QStringLiteral("cmb_Party"), QStringLiteral("Employee"));
            Set_Value(finder, QStringLiteral("cmb_Party"), QStringLiteral("Supplier"));
        }
        Click(finder, QStringLiteral("CmdFind"));
        auto* grid = finder->Control<VSFlexGrid>(QString::fromLatin1(k.grid));
        // The search starts below the heading row 0. Without a grid the loop does not run, and the
        // failure below is reported just as for a document that is not listed.
        for (int r = 1; grid && r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, k.idColumn) == QString::number(trxId)) {
                grid->SetRow(r);
                Click(finder, QStringLiteral("cmdShow"));
                return &Entry_Form(k);
            }
        ADD_FAILURE() << "the finder does not list " << trxId;
        return nullptr;
    }
};

// Four kinds, five grants and two documents give 40 openings by drill-down, and 32 by finder, as
// the user with the query alone has no program that leads to one. The documents are made once for
// each kind and merely opened, so a later grant meets them in the same state.
TEST_F(Document_Access, EachActionOnlyWhereItsProgramIsGrantedFromTheDrillAndFromTheFinder) {
    for (const Kind& k : kKinds) {
        const auto [unposted, posted] = Documents(k);
        ASSERT_NE(unposted, 0);
        ASSERT_NE(posted, 0);
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(k.name) + ", " + Grant_Name(c.grant));
            Grant_Only(Programs(k, c.grant));
            for (const auto& [trxId, expected] : {std::pair{unposted, c.unposted}, std::pair{posted, c.posted}}) {
                SCOPED_TRACE(trxId == posted ? "posted" : "unposted");
                Close_All(k);
                ASSERT_TRUE(Open_Ledger_Document({k.docCode, trxId, QString(), QString()}));
                EXPECT_EQ(Offered(Entry_Form(k)), QString::fromLatin1(expected)) << "drill-down";

                // The finder of the program granted (a user granted all of
                // them posts from the post/cancel program, reverses from the
                // reversal program).
                if (c.grant == Grant::Query_Only) continue;
                // With all three granted, the program is chosen to fit the document, yet the full
                // text is expected: reached through the post/cancel program, the unposted document
                // still offers Save. The rights come from the grants held, not from the program
                // that led to the finder.
                const char* program = c.grant == Grant::Entry  ? k.entry
                                      : c.grant == Grant::Post ? k.post
                                      : c.grant == Grant::Reverse ? k.reverse
                                      : trxId == posted           ? k.reverse
                                                                  : k.post;
                Close_All(k);
                Form* f = Through_Finder(k, QString::fromLatin1(program), trxId);
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(Offered(*f), QString::fromLatin1(expected)) << "finder of " << program;
            }
        }
        Close_All(k);
    }
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

// A clerk (a user of type U) holding a kind's three programs does, from its
// finder, what each grants: amends and saves, posts, cancels, saves a posted
// voucher's GST items and reverses. The form acts for its kind however the
// finder opened it.
TEST_F(Document_Access, AClerkActsOnTheExpenseKindsFromTheirFinders) {
    auto& c = conn();
    orv::test::Define_Trx_Type(c, 1, QStringLiteral("EPR"), 20, QStringLiteral("2025"), 7);
    orv::test::Define_Trx_Type(c, 1, QStringLiteral("REV"), 15, QStringLiteral("2025"), 41);
    // Six more bills, 5 to 7 for SUP1 and 8 to 10 for LEX, since each of the two kinds booked
    // against bills makes three documents below.
    for (int no = 5; no <= 10; ++no)
        c.Execute(QStringLiteral("INSERT INTO ZB_INWARD_BILLS (IB_INWARD_NO, IB_INWARD_DATE, IB_PARTY_TYPE, "
                                 "IB_PARTY_CODE, IB_BILL_NO, IB_BILL_DATE, IB_BILL_AMOUNT, IB_COMPANY, IB_REJECT_YN) "
                                 "VALUES (?, ?, 'S', ?, ?, ?, 100, 1, 'N')"),
                  {no, QDate(2024, 5, 2), no <= 7 ? QStringLiteral("SUP1") : QStringLiteral("LEX"),
                   QStringLiteral("B-%1").arg(no), QDate(2024, 5, 1)});
    const Kind refund{"expense refund", 20, "EPV Refund-Enter", "EPV Refund-Post/Cancel", "EPV Refund-Reverse",
                      "Fnd_EPV_Refund", "VSF_EPV", 6, true};
    struct Expense_Kind {
        const Kind& kind;
        // its n-th document (on bills of its own: the invoices on the
        // reverse-charge supplier's)
        std::function<qint32(int n, bool post)> make;
        bool gst;  // a posted one's GST items may be saved
    };
    const Expense_Kind kinds[] = {
        {kKinds[2], [&](int n, bool post) { return Voucher(5 + n, post); }, true},
        {kKinds[3], [&](int n, bool post) { return Voucher(8 + n, post, true); }, true},
        {refund, [&](int, bool post) { return Refund(post); }, false},
    };
    for (const Expense_Kind& e : kinds) {
        const Kind& k = e.kind;
        SCOPED_TRACE(k.name);
        // Three documents, because the actions use them up: the first is saved and then posted,
        // the second cancelled, and the third reversed.
        const qint32 amended = e.make(0, false), cancelled = e.make(1, false), posted = e.make(2, true);
        Grant_Only({QString::fromLatin1(k.entry), QString::fromLatin1(k.post), QString::fromLatin1(k.reverse)});
        // Presses one button on a newly opened form and gives back the messages it showed. They
        // are reset first, so the indexes count from this action, and the answers are queued
        // before the click because the question comes up inside it. A document that could not be
        // opened gives "not opened", which fails the comparisons below.
        const auto act = [&](const char* program, qint32 trxId, const char* button, int answers) {
            Close_All(k);
            Reset_Message_Test_State();
            Form* f = Through_Finder(k, QString::fromLatin1(program), trxId);
            if (!f) return QStringList{QStringLiteral("not opened")};
            for (int i = 0; i < answers; ++i) Queue_Message_Answer(vbYes);
            EXPECT_TRUE(Click(f, QString::fromLatin1(button))) << button;
            return Shown_Message_Texts();
        };
        // Text 0 is the question answered with Yes and text 1 the result, compared exactly,
        // trailing blank included. The same document is posted next, so the save must have left it
        // unposted.
        EXPECT_EQ(act(k.entry, amended, "cmdSave", 1).value(1), QStringLiteral("Record Updated. "));
        EXPECT_EQ(act(k.post, amended, "CmdPost", 1).value(1), QStringLiteral("Document Posted"));
        EXPECT_EQ(act(k.post, cancelled, "Cmd_Cancel", 1).value(1), QStringLiteral("Document Cancelled"));
        if (e.gst) {
            EXPECT_EQ(act(k.reverse, posted, "Cmd_Save_GST", 0).value(0), QStringLiteral("GST details saved"));
        }
        // An empty list is right here: this click does not reverse yet but waits for a reason and
        // cmd_reverse_ok. The steps below go on with the form left open; another call of act would
        // close it first.
        EXPECT_EQ(act(k.reverse, posted, "CmdReverse", 0), QStringList());
        Form& f = Entry_Form(k);
        Set_Value(&f, QStringLiteral("Txt_Reason"), QStringLiteral("wrong bill"));
        EXPECT_TRUE(Click(&f, QStringLiteral("cmd_reverse_ok")));
        EXPECT_EQ(Shown_Message_Texts().value(0), QStringLiteral("Document Reversed & Posted"));
        // Counts the lines that are not finalised, so a posting that reached just some of the
        // document's lines fails.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG <> 'Y'"),
                         {amended})
                      .toInt(),
                  0);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT TM_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0"), {posted}).toString(),
                  QStringLiteral("R"));
        Close_All(k);
    }
    ExpectBooksClean();
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

// One program covers saving, posting and cancelling here, so there is no split to try, just held
// or not held. Reverse is absent from the posted document even with the program.
TEST_F(Document_Access, AMemorandumJournalIsAllOrNothingByItsOneProgram) {
    const std::vector<Trx_Line> lines = {L(0, "5100", "D", 3), L(1, "1000", "C", 3)};
    const qint32 unposted = Save(QDate(2024, 5, 2), lines, QStringLiteral("MJV"));
    const qint32 posted = Post(QDate(2024, 5, 3), lines, QStringLiteral("MJV"));
    struct Memo_Case {
        QStringList programs;
        const char* unposted;
        const char* posted;
    };
    const Memo_Case cases[] = {
        {{QStringLiteral("JV-Memo"), QStringLiteral("Qry-TB")}, "Save Post Cancel Print", "References Print"},
        {{QStringLiteral("Qry-TB")}, "", ""},
    };
    for (const Memo_Case& c : cases) {
        SCOPED_TRACE(c.programs.join(QLatin1Char(',')).toStdString());
        Grant_Only(c.programs);
        ASSERT_TRUE(Open_Ledger_Document({21, unposted, QString(), QString()}));
        EXPECT_EQ(Offered(Instance<Ent_JV_Memo>()), QString::fromLatin1(c.unposted));
        ASSERT_TRUE(Open_Ledger_Document({21, posted, QString(), QString()}));
        EXPECT_EQ(Offered(Instance<Ent_JV_Memo>()), QString::fromLatin1(c.posted));
    }
}

TEST_F(Document_Access, AGrantTakenAwayCountsFromTheNextOpening) {
    const std::vector<Trx_Line> lines = {L(0, "5000", "D", 100), L(1, "1000", "C", 100)};
    const qint32 posted = Post(QDate(2024, 5, 11), lines);
    Grant_Only({QStringLiteral("Journal Voucher"), QStringLiteral("JV-Reverse")});

    // The program opens while it is granted, and not once the grant is gone,
    // though the menu read at the login still shows it.
    const auto finder_open = [] {
        Form* f = Form_By_Name(QStringLiteral("FndJV"), false);
        return f && f->Is_Loaded();
    };
    Open_Program(QStringLiteral("Journal Voucher"));
    ASSERT_TRUE(finder_open());
    // Unloaded so that the check after the refused opening below does not find this finder still
    // open.
    Form_By_Name(QStringLiteral("FndJV"), false)->Unload();
    ASSERT_TRUE(Open_Ledger_Document({14, posted, QString(), QString()}));
    EXPECT_EQ(Offered(Instance<Ent_JV>()), QStringLiteral("Reverse References Print"));

    Grant_Only({QStringLiteral("JV-Reverse")});
    Open_Program(QStringLiteral("Journal Voucher"));
    EXPECT_FALSE(finder_open());
    EXPECT_EQ(Messages().value(Messages().size() - 1), QStringLiteral("You have no access to Journal Voucher"));
    // The journal on the form keeps what it was opened with; the next one
    // opened offers what the grants give now.
    EXPECT_TRUE(Instance<Ent_JV>().Control<QPushButton>(QStringLiteral("CmdReverse"))->isEnabled());
    Grant_Only({QStringLiteral("Journal Voucher")});
    ASSERT_TRUE(Open_Ledger_Document({14, posted, QString(), QString()}));
    EXPECT_EQ(Offered(Instance<Ent_JV>()), QStringLiteral("References Print"));

    // An administrator holds every program.
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("A"));
    // TESTER is given no grant in this test, and the finder was closed before this call, so
    // finding it open shows that the type alone let him in.
    Open_Program(QStringLiteral("JV-Reverse"));
    EXPECT_TRUE(finder_open());
    EXPECT_EQ(Document_Rights_Of(QStringLiteral("FndJV")), Document_Rights::All());
}

// The type is read with the grants at each opening: an administrator made a
// user while logged in is held to his grants from the next opening, and only
// the type "A" exactly makes an administrator.
TEST_F(Document_Access, TheUsersTypeCountsAsItsRowSaysItNow) {
    const std::vector<Trx_Line> lines = {L(0, "5000", "D", 100), L(1, "1000", "C", 100)};
    const qint32 posted = Post(QDate(2024, 5, 11), lines);
    Grant_Only({QStringLiteral("Journal Voucher")});
    // The clerk logs in as an administrator while the table grants him the entry program alone, so
    // the type and the grants give different answers and each row shows which one counted.
    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("A"));
    const auto finder_open = [] {
        Form* f = Form_By_Name(QStringLiteral("FndJV"), false);
        return f && f->Is_Loaded();
    };
    const Document_Rights entry{.save = true, .references = true, .print = true};
    struct Type_Case {
        // A QVariant can hold a null as well as an empty text; neither may make an administrator.
        QVariant type;
        bool administrator;
    };
    const Type_Case cases[] = {{QStringLiteral("A"), true},  {QStringLiteral("U"), false}, {QString(""), false},
                               {QStringLiteral("a"), false}, {QStringLiteral("X"), false}, {QVariant(), false}};
    for (const Type_Case& c : cases) {
        SCOPED_TRACE("type \"" + c.type.toString().toStdString() + "\"");
        // The row with "A" opens the finder. Left open, it would make the next row look as if a
        // refused program had opened.
        if (Form* f = Form_By_Name(QStringLiteral("FndJV"), false); f && f->Is_Loaded()) f->Unload();
        // Changed by another administrator: the session still holds the type of the login.
        conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_USERTYPE = ? WHERE US_USERID = 'CLERK'"), {c.type});
        EXPECT_EQ(Document_Rights_Of(QStringLiteral("FndJV")), c.administrator ? Document_Rights::All() : entry);
        // The order matters: the UPDATE goes to the table and not to the session, so g_UserType
        // has the new type here because the rights call above has read it.
        EXPECT_EQ(Is_Administrator_Type(g_UserType), c.administrator);
        Open_Program(QStringLiteral("JV-Reverse"));
        EXPECT_EQ(finder_open(), c.administrator);
        ASSERT_TRUE(Open_Ledger_Document({14, posted, QString(), QString()}));
        EXPECT_EQ(Offered(Instance<Ent_JV>()),
                  c.administrator ? QStringLiteral("Reverse References Print") : QStringLiteral("References Print"));
    }
    // A user whose row went inactive holds nothing: his grants count only
    // while he has an active row.
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_USERTYPE = 'A', US_ACTIVE_FLG = 'N' WHERE US_USERID = 'CLERK'"));
    EXPECT_EQ(Document_Rights_Of(QStringLiteral("FndJV")), Document_Rights::None());
}

// Asks the rule directly, with no form opened, and so reaches finders the tests above do not use.
// The rights are compared as a whole, so one right too many fails just like one too few.
TEST_F(Document_Access, TheRuleReadsTheProgramsOfTheKind) {
    struct Rule_Case {
        QStringList programs;
        const char* finder;
        // Empty where the finder's name is enough. For Fnd_BCRV the view type picks the program
        // that counts: Bank Receipt gives all rights with ViewType=2 and none with ViewType=0.
        const char* setting;
        Document_Rights rights;
    };
    const Document_Rights none, all = Document_Rights::All();
    const Rule_Case cases[] = {
        {{QStringLiteral("JV-Post/Cancel")}, "FndJV", "", {.post = true, .references = true, .print = true}},
        {{QStringLiteral("Bill-Equity")}, "FndEPV_Equity", "", {.save = true, .references = true, .print = true}},
        {{QStringLiteral("Bill-Equity-Reverse")}, "FndEPV_Equity", "", {.reverse = true, .references = true, .print = true}},
        // A kind of one program: every action by it.
        {{QStringLiteral("Bank Transfer")}, "frmFindBankTransfer", "", all},
        {{QStringLiteral("JV-Equity")}, "FndJV_Equity", "", all},
        // The bank and cash finder: by the view type's program alone.
        {{QStringLiteral("Bank Receipt")}, "Fnd_BCRV", "Fnd_BCRV.ViewType=2", all},
        {{QStringLiteral("Bank Receipt")}, "Fnd_BCRV", "Fnd_BCRV.ViewType=0", none},
        // Another kind's programs grant nothing here.
        {{QStringLiteral("RCM Invoice"), QStringLiteral("Qry-TB")}, "Fnd_EPV_General", "", none},
    };
    for (const Rule_Case& c : cases) {
        SCOPED_TRACE(c.programs.join(QLatin1Char(',')).toStdString() + " " + c.finder + " " + c.setting);
        Grant_Only(c.programs);
        EXPECT_EQ(Document_Rights_Of(QString::fromLatin1(c.finder), QString::fromLatin1(c.setting)), c.rights);
    }
}

} // namespace
