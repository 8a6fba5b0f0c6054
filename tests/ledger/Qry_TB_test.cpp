// The trial balance query on books built through the ledger's own save and
// post: the figures of each level, the documents behind them, opening a
// document in its own form, and the print and export.
#include "ledger/forms/Document_Opener.h"
#include "ledger/forms/Qry_TB.h"
#include "Report_Books.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "documents/forms/Ent_JV.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {

// Drives the trial balance query from the GL level down through periods and teams to single
// documents, and compares each level with hand-computed figures. SetUp posts journals over April
// to June with and without a team, one in a second April run and two memorandum journals.
// Open_Query fills the selection, after which a test presses the view button and moves down by
// double-clicking grid rows. Each level opened disables the grid it came from until it is closed
// again, so the tests close a level before using the one above. The remaining tests cover opening
// documents under different rights, printing and export.
const QDate kApr(2024, 4, 1), kMay(2024, 5, 1), kJun(2024, 6, 1);

class TrialBalance : public orv::test::ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        auto& c = conn();
        // The year's opening: bank 1,000.00 Dr, supplier bills 1,000.00 Cr.
        Open_Year({{"1000", 100000}, {"2100", -100000}});
        // The two team names sort in the opposite order to their codes, T1 Equities and T2 Bonds,
        // so the team grid shows which of the two it is ordered by.
        for (const auto& [code, name] : {std::pair{"T1", "Equities"}, std::pair{"T2", "Bonds"}})
            c.Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (10, ?, ?)"),
                      {QString::fromLatin1(code), QString::fromLatin1(name)});

        // The id is kept because later tests open this very document. Its 100.00 is the whole of
        // April's regular run.
        apr = Post(QDate(2024, 4, 10), {Team(L(0, "5000", "D", 100), "T1"), L(1, "1000", "C", 100)});
        Post(QDate(2024, 5, 12), {Team(L(0, "5000", "D", 50.25), "T2"), L(1, "1000", "C", 50.25)});
        // Has no team, which gives the team grid its "Not Defined" row of 4.75.
        Post(QDate(2024, 5, 13), {L(0, "5000", "D", 4.75), L(1, "1000", "C", 4.75)});
        orv::test::Add_Run(c, 1, kApr, QStringLiteral("01"));
        // Same GL and team as the first journal but in run "01", so a figure of 107.00 for the
        // team would reveal that the runs were mixed.
        Post(QDate(2024, 4, 30), {Team(L(0, "5000", "D", 7), "T1"), L(1, "1000", "C", 7)}, QStringLiteral("JV"),
             QStringLiteral("01"));
        // Memorandum journals: one in May, one in June.
        Post(QDate(2024, 5, 2), {L(0, "5100", "D", 3), L(1, "1000", "C", 3)}, QStringLiteral("MJV"));
        Post(QDate(2024, 6, 2), {L(0, "5100", "D", 30), L(1, "1000", "C", 30)}, QStringLiteral("MJV"));
        ASSERT_NE(apr, 0);
        Messages();
    }
    // Works on its own copy of the line. The particulars are derived from the team code, as in
    // "For T1", which lets a test recognise a document line by its narration.
    static Trx_Line Team(Trx_Line l, const char* team) {
        l.chargeTeam = QString::fromLatin1(team);
        l.particulars = QStringLiteral("For ") + l.chargeTeam;
        return l;
    }

    // Fills in the selection but does not run the query, so a test can still change options before
    // it presses the view button.
    Qry_TB& Open_Query(const QDate& upto = kJun, const QString& supl = QStringLiteral("00"), bool memo = false) {
        auto& f = Instance<Qry_TB>();
        f.Show();
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("cmd_company"));
        Set_Value(&f, QStringLiteral("dtp_prd"), upto.toString(Qt::ISODate));
        Set_Value(&f, QStringLiteral("Txt_Supl"), supl);
        Set_Value(&f, QStringLiteral("chk_memjv"), memo ? QStringLiteral("1") : QStringLiteral("0"));
        return f;
    }
    qint32 apr = 0;
};

TEST_F(TrialBalance, FiguresTakeTheOpeningOfTheFirstRunAndTheRunsAndMemorandumAskedFor) {
    struct Case {
        const char* supl;
        bool memo;
        QStringList bank, expense, memoGl, total;
    };
    // Run "00" moves 100.00 + 50.25 + 4.75 = 155.00, so the bank closes at 1000.00 - 155.00 =
    // 845.00. With run "01" and memorandum journals it moves 155.00 + 7.00 + 30.00 = 192.00 and
    // closes at 808.00; a result of 195.00 would mean that May's memorandum 3.00 was counted too.
    const Case cases[] = {
        // Run "01" of April is left out; memorandum journals do not count.
        {"00", false, {"1000", "GL 1000", "1000.00", "", "", "155.00", "845.00", ""},
         {"5000", "GL 5000", "", "", "155.00", "", "155.00", ""},
         {"5100", "GL 5100", "", "", "", "", "", ""},
         {"Total", "", "1000.00", "1000.00", "155.00", "155.00", "1000.00", "1000.00"}},
        // Run "01" counts; the opening stays the first run's (the "01" run
        // carries 900.00 as its own opening); June's memo journal only.
        {"01", true, {"1000", "GL 1000", "1000.00", "", "", "192.00", "808.00", ""},
         {"5000", "GL 5000", "", "", "162.00", "", "162.00", ""},
         {"5100", "GL 5100", "", "", "30.00", "", "30.00", ""},
         {"Total", "", "1000.00", "1000.00", "192.00", "192.00", "1000.00", "1000.00"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.supl);
        auto& f = Open_Query(kJun, QString::fromLatin1(k.supl), k.memo);
        Click(&f, QStringLiteral("cmd_View"));
        VSFlexGrid& g = *f.VSF_GL;
        // Has to stop the test on a mismatch, because the row numbers used below rely on this
        // layout.
        ASSERT_EQ(g.Rows(), 6);  // heading, 1000, 2100, 5000, 5100, total
        EXPECT_EQ(Row_Of(g, 1, 8), k.bank);
        EXPECT_EQ(Row_Of(g, 3, 8), k.expense);
        // 5100 is listed even when its memorandum amounts are not asked for; its amount cells are
        // then blank.
        EXPECT_EQ(Row_Of(g, 4, 8), k.memoGl);
        EXPECT_EQ(Row_Of(g, 5, 8), k.total);
        EXPECT_TRUE(g.IsSubtotal(5));
        EXPECT_EQ(f.Label4->text(), QStringLiteral("Company : Company 1   For Period : Jun-2024") +
                                        (k.memo ? QStringLiteral("  (Memo JV Included)") : QString()));
        EXPECT_TRUE(f.frame_main->isHidden());
        Click(&f, QStringLiteral("Cmd_GL"));
        EXPECT_FALSE(f.frame_main->isHidden());
    }
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(TrialBalance, SelectionIsCheckedInOrder) {
    struct Case {
        const char* from;
        const char* to;
        bool company;
        bool anyType;
        const char* message;
    };
    // The first two cases each give one end of the range. The third gives neither, which is
    // allowed, and so reaches the company check; the last two pass all of these checks and find no
    // GL.
    const Case cases[] = {
        {"", "5000", true, true, "Select From GL Code."},
        {"1000", "", true, true, "Select To GL Code."},
        {"", "", false, true, "Select Company"},
        {"", "", true, false, "There are no records matching this query criteria."},
        {"6000", "6999", true, true, "There are no records matching this query criteria."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        auto& f = Instance<Qry_TB>();
        f.Show();
        if (k.company) {
            Queue_Lov_Choice(1, QStringLiteral("1"));
            Click(&f, QStringLiteral("cmd_company"));
        }
        Set_Value(&f, QStringLiteral("dtp_prd"), QStringLiteral("2024-06-01"));
        f.txt_glcode_from->setText(QString::fromLatin1(k.from));
        f.txt_glcode_to->setText(QString::fromLatin1(k.to));
        for (const char* box : {"Chk_Asset", "Chk_Liab", "Chk_Inc", "Chk_Exp"})
            Set_Value(&f, QString::fromLatin1(box), k.anyType ? QStringLiteral("1") : QStringLiteral("0"));
        Click(&f, QStringLiteral("cmd_View"));
        // Checked first because back() may not be called on an empty list.
        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_EQ(Messages().back(), QString::fromLatin1(k.message));
        EXPECT_FALSE(f.frame_main->isHidden());
        f.Unload();
        // Clears what one case leaves in the test state before the next case uses the form.
        Reset_Ui_Test_State();
    }
}

TEST_F(TrialBalance, GlPickFillsBothBoxesAndARangeKeepsToIt) {
    auto& f = Open_Query();
    Queue_Lov_Choice(1, QStringLiteral("5000"));
    Click(&f, QStringLiteral("Cmd_GLCode_From"));
    EXPECT_EQ(f.txt_glcode_to->text(), QStringLiteral("5000"));
    // Dummy codes are not offered.
    for (const QStringList& row : Shown_Lists().back().rows) EXPECT_NE(row.value(0), QStringLiteral("9000"));
    Click(&f, QStringLiteral("cmd_View"));
    // Heading, the one GL and the total.
    EXPECT_EQ(f.VSF_GL->Rows(), 3);
    EXPECT_EQ(f.VSF_GL->TextMatrix(1, 0), QStringLiteral("5000"));
}

TEST_F(TrialBalance, PeriodBreakUpShowsEveryEarlierRunAndTheUptoPeriodsRunsAskedFor) {
    auto& f = Open_Query(kJun, QStringLiteral("00"), true);
    Click(&f, QStringLiteral("cmd_View"));
    Grid_Driver gl(*f.VSF_GL);
    // The row is looked up by its code, so the test does not depend on the GL's position in the
    // grid.
    gl.Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5100")), 0);
    VSFlexGrid& p = *f.VSF_Per;
    ASSERT_FALSE(f.frame_prd->isHidden());
    // The GL grid stays locked while its periods are open, so the period grid cannot fall out of
    // step with the selected GL.
    EXPECT_FALSE(f.VSF_GL->isEnabled());
    // May's memo amounts are never shown; June's are, with memo included.
    EXPECT_EQ(Row_Of(p, 1, 8), (QStringList{"May-2024", "00", "", "", "", "", "0.00", ""}));
    EXPECT_EQ(Row_Of(p, 2, 8), (QStringList{"Jun-2024", "00", "", "", "30.00", "", "30.00", ""}));
    EXPECT_EQ(f.Lbl_GL->text(), QStringLiteral("GL Code : 5100 GL 5100"));
    // Closes the period level, which has to happen before the GL grid is used again.
    Click(&f, QStringLiteral("cmd_prd"));

    // Enter on a row drills in as a double-click does.
    gl.Go_To(Find_Row(*f.VSF_GL, QStringLiteral("1000")), 0);
    gl.Press_Key(vbKeyReturn);
    QStringList periods;
    for (int r = 1; r < p.Rows(); ++r) periods << p.TextMatrix(r, 0) + "/" + p.TextMatrix(r, 1);
    // Run "01" of April is listed although run "00" was asked for; the run asked for limits just
    // the last period, June.
    EXPECT_EQ(periods, (QStringList{"Apr-2024/00", "Apr-2024/01", "May-2024/00", "Jun-2024/00", "Total/"}));
    // Run "01" opens where run "00" closed: 1000.00 - 100.00 = 900.00, and 900.00 - 7.00 = 893.00.
    EXPECT_EQ(Row_Of(p, 2, 8), (QStringList{"Apr-2024", "01", "900.00", "", "", "7.00", "893.00", ""}));
    EXPECT_EQ(p.TextMatrix(5, 4), QStringLiteral("0.00"));
    // Adds up the rows shown: 100.00 + 7.00 + 55.00 + 30.00 = 192.00. The 7.00 of run "01" is
    // included here although the query asked for run "00".
    EXPECT_EQ(p.TextMatrix(5, 5), QStringLiteral("192.00"));
    // The total row opens nothing.
    Grid_Driver(p).Double_Click(5, 0);
    EXPECT_TRUE(f.frame_det->isHidden());
}

TEST_F(TrialBalance, TeamTotalsGroupTheLinesAndTheDocumentsFollowTheRow) {
    auto& f = Open_Query();
    Click(&f, QStringLiteral("cmd_View"));
    // Chosen after the view but before the double-click, since the option decides what that
    // double-click puts into the grid.
    Set_Value(&f, QStringLiteral("Opt_Team"), QStringLiteral("1"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5000")), 0);
    VSFlexGrid& p = *f.VSF_Per;
    // Run "01" is above the run asked for; the line without a team is "Not Defined".
    ASSERT_EQ(p.Rows(), 5);
    EXPECT_EQ(p.TextMatrix(0, 0), QStringLiteral("Team"));
    // The columns read here are the name, the debit, the net, its side and the team code. The code
    // in column 10 identifies the team, with "0" standing for lines that have none.
    EXPECT_EQ((QStringList{p.TextMatrix(1, 0), p.TextMatrix(1, 4), p.TextMatrix(1, 8), p.TextMatrix(1, 9), p.TextMatrix(1, 10)}),
              (QStringList{"Bonds", "50.25", "50.25", "D", "T2"}));
    EXPECT_EQ(p.TextMatrix(2, 0), QStringLiteral("Equities"));
    // 100.00 and not 107.00, because the team's 7.00 belongs to run "01".
    EXPECT_EQ(p.TextMatrix(2, 4), QStringLiteral("100.00"));
    EXPECT_EQ((QStringList{p.TextMatrix(3, 0), p.TextMatrix(3, 10)}), (QStringList{"Not Defined", "0"}));
    EXPECT_EQ((QStringList{p.TextMatrix(4, 0), p.TextMatrix(4, 4), p.TextMatrix(4, 8), p.TextMatrix(4, 9)}),
              (QStringList{"Total", "155.00", "155.00", "D"}));

    // The documents of a team are the lines its total counted.
    Grid_Driver(p).Double_Click(2, 0);
    VSFlexGrid& d = *f.VSF_Det;
    ASSERT_FALSE(f.frame_det->isHidden());
    // Heading, one document line and the total, whose debit of 100.00 equals the figure on the
    // team row.
    EXPECT_EQ(d.Rows(), 3);
    EXPECT_EQ(d.TextMatrix(1, 4), QStringLiteral("For T1"));
    EXPECT_EQ(d.TextMatrix(2, 5), QStringLiteral("100.00"));
    EXPECT_EQ(f.txtNarration->toPlainText(), QStringLiteral("For T1"));
    EXPECT_EQ(f.Lbl_DetGl->text(), QStringLiteral("GL Code : 5000 GL 5000  Team : Equities"));
    // Closing the documents gives the team grid back, so that a second row can be opened from it.
    Click(&f, QStringLiteral("cmd_det"));
    EXPECT_TRUE(f.VSF_Per->isEnabled());
    Grid_Driver(p).Double_Click(3, 0);  // "Not Defined"
    EXPECT_EQ(d.Rows(), 3);
    EXPECT_EQ(d.TextMatrix(1, 5), QStringLiteral("4.75"));
}

TEST_F(TrialBalance, PeriodTeamGridThenDocumentsOfThatTeamAndRun) {
    auto& f = Open_Query(kJun, QStringLiteral("01"));
    Click(&f, QStringLiteral("cmd_View"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5000")), 0);
    Set_Value(&f, QStringLiteral("opt_prd_team"), QStringLiteral("1"));
    // Rows follow period and run, so row 1 is April "00" and row 2 is April "01".
    Grid_Driver(*f.VSF_Per).Double_Click(2, 0);  // April, run "01"
    VSFlexGrid& t = *f.vsf_team;
    ASSERT_FALSE(f.frame_team->isHidden());
    // Limited to the run of the row opened: T1 has 7.00 here, without the 100.00 it has in run
    // "00".
    EXPECT_EQ(Row_Of(t, 1, 6), (QStringList{"T1", "Equities", "7.00", "", "7.00", "D"}));
    EXPECT_EQ(f.lbl_team->text(), QStringLiteral("GL Code : 5000 GL 5000  For Period : Apr-2024"));
    Grid_Driver(t).Double_Click(1, 1);
    ASSERT_FALSE(f.frame_det->isHidden());
    EXPECT_EQ(f.VSF_Det->Rows(), 3);
    EXPECT_EQ(f.VSF_Det->TextMatrix(1, 5), QStringLiteral("7.00"));
    Click(&f, QStringLiteral("cmd_det"));
    // The documents were opened from the team grid, so closing them unlocks that grid. The period
    // grid stays locked because the team level is still open on top of it.
    EXPECT_TRUE(f.vsf_team->isEnabled());
    EXPECT_FALSE(f.VSF_Per->isEnabled());
}

TEST_F(TrialBalance, ShowAllDocumentsListsTheRunOfEveryPeriodUpToThePeriod) {
    auto& f = Open_Query(kJun, QStringLiteral("00"));
    Click(&f, QStringLiteral("cmd_View"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("1000")), 0);
    Grid_Driver(*f.VSF_Per).Double_Click(3, 0);  // May
    EXPECT_EQ(f.VSF_Det->Rows(), 4);  // two May lines and the total
    Click(&f, QStringLiteral("cmd_det"));
    Set_Value(&f, QStringLiteral("opt_All"), QStringLiteral("1"));
    Grid_Driver(*f.VSF_Per).Double_Click(3, 0);
    // Heading, the lines of 100.00, 50.25 and 4.75, and the total of 155.00. The row opened
    // belongs to run "00", so the 7.00 of April's run "01" stays out.
    EXPECT_EQ(f.VSF_Det->Rows(), 5);  // April's run "00" line too; no memo journals
    EXPECT_EQ(f.VSF_Det->TextMatrix(4, 6), QStringLiteral("155.00"));
}

TEST_F(TrialBalance, ADocumentOpensInItsFormViewOnlyUnlessTheUserHoldsItsProgram) {
    // Makes the journal form known to the opener, which finds the form for a document at run time.
    Register_Form_Class<Ent_JV>();
    // Starts with the document type and the transaction id. 14 is the type that the document grid
    // also carries for an ordinary journal.
    Ledger_Line_Document doc{14, apr, QString(), QString()};
    ASSERT_TRUE(Open_Ledger_Document(doc));
    EXPECT_EQ(Instance<Ent_JV>().Trx_Id(), apr);
    EXPECT_NE(Instance<Ent_JV>().Mode(), Jv_Mode::View);

    // A user without the journal programs sees the journal only.
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    ASSERT_TRUE(Open_Ledger_Document(doc));
    EXPECT_EQ(Instance<Ent_JV>().Mode(), Jv_Mode::View);
    conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                                  "SELECT 3, 'CLERK', MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME = 'JV-Post/Cancel'"));
    // The right was added while the clerk was already logged in, so access has to be looked up at
    // each opening.
    ASSERT_TRUE(Open_Ledger_Document(doc));
    EXPECT_NE(Instance<Ent_JV>().Mode(), Jv_Mode::View);

    // A generated journal is headed by its kind, with Reverse off; a salary
    // journal is withheld from a user who may not see salary codes.
    ASSERT_TRUE(Open_Ledger_Document({15, apr, QString(), QStringLiteral("11")}));
    EXPECT_EQ(Instance<Ent_JV>().Label4->text(), QStringLiteral("Bank Reversal"));
    EXPECT_EQ(Instance<Ent_JV>().Label15->text(), QStringLiteral("CJV"));
    EXPECT_FALSE(Instance<Ent_JV>().Control<QPushButton>(QStringLiteral("CmdReverse"))->isEnabled());
    g_ShowSalaryGL = QStringLiteral("N");
    EXPECT_FALSE(Open_Ledger_Document({22, apr, QString(), QString()}));
    // Openings open nothing; a form not built yet is passed over quietly.
    EXPECT_FALSE(Open_Ledger_Document({16, apr, QString(), QString()}));
    EXPECT_FALSE(Open_Ledger_Document({18, apr, QString(), QString()}));
    // Asks for the mapping directly, so the chosen view type is checked without a form being
    // opened.
    EXPECT_EQ(Target_Of({13, 1, QString(), QString()}).viewType, 8);
    EXPECT_EQ(Target_Of({10, 1, QStringLiteral("S"), QString()}).viewType, 0);
}

TEST_F(TrialBalance, DoubleClickOnADocumentLineOpensItsJournal) {
    Register_Form_Class<Ent_JV>();
    auto& f = Open_Query();
    Click(&f, QStringLiteral("cmd_View"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5000")), 0);
    // Row 1 is April's run "00", which holds a single line on 5000, so the first document line
    // must be the journal kept in apr.
    Grid_Driver(*f.VSF_Per).Double_Click(1, 0);
    Grid_Driver(*f.VSF_Det).Double_Click(1, 0);
    EXPECT_EQ(f.VSF_Det->TextMatrix(1, 8), QStringLiteral("14"));
    EXPECT_EQ(Instance<Ent_JV>().Trx_Id(), apr);
}

TEST_F(TrialBalance, AClerkGrantedOnlyTheJournalsEntryCannotReverseAPostedOneOpenedFromTheQuery) {
    Register_Form_Class<Ent_JV>();
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    // Grants the query and the journal's entry but not 'JV-Post/Cancel', the program that lifted
    // the view-only mode in the earlier test.
    conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                                  "SELECT 3, 'CLERK', MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME IN ('Qry-TB', "
                                  "'Journal Voucher')"));
    auto& f = Open_Query();
    Click(&f, QStringLiteral("cmd_View"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5000")), 0);
    Grid_Driver(*f.VSF_Per).Double_Click(1, 0);
    Grid_Driver(*f.VSF_Det).Double_Click(1, 0);
    auto& jv = Instance<Ent_JV>();
    ASSERT_EQ(jv.Trx_Id(), apr);
    EXPECT_FALSE(jv.CmdReverse->isEnabled());
    EXPECT_TRUE(jv.Control<QPushButton>(QStringLiteral("CmdPrint"))->isEnabled());
    // Reverse does nothing for the clerk, whatever reaches it.
    QMetaObject::invokeMethod(jv.CmdReverse, "clicked", Qt::DirectConnection, Q_ARG(bool, false));
    EXPECT_TRUE(jv.Control<QWidget>(QStringLiteral("Frame_Reverse"))->isHidden());
    // Looks at the stored rows as well as the hidden frame, so a reversal made without showing the
    // frame would be noticed.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_STATUS = 'R'").toInt(), 0);
}

TEST_F(TrialBalance, PrintWritesTheLevelWithItsTotalAndExportWritesAWorkbook) {
    QStringList started;
    orv::shell::Set_Process_Starter([&](const QString& program, const QStringList& args) {
        started << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return true;
    });
    auto& f = Open_Query();
    Click(&f, QStringLiteral("cmd_View"));
    Queue_Message_Answer(vbNo);
    Click(&f, QStringLiteral("cmd_print_gl"));
    // Answering No must stop the print before the report file is written.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Tbal.txt"))));
    Queue_Message_Answer(vbYes);
    Click(&f, QStringLiteral("cmd_print_gl"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Report Printed"));
    QFile file(dir.filePath(QStringLiteral("Tbal.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Trial Balance")));
    EXPECT_TRUE(text.contains(QStringLiteral("For Period : Jun-2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("845.00")));
    EXPECT_EQ(started.size(), 1);

    // The period grid's net goes to the print grid's hidden net columns.
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("1000")), 0);
    // The print grid has two more columns in front, so the period grid's credit in column 5
    // arrives in column 7. The total is 100.00 + 7.00 + 55.00 = 162.00, without June's memorandum
    // journal.
    Click(&f, QStringLiteral("cmd_export_per"));
    VSFlexGrid& pg = *f.PG->Inner_Grid;
    const int t = pg.Rows() - 1;
    EXPECT_EQ((QStringList{pg.TextMatrix(t, 2), pg.TextMatrix(t, 7), pg.TextMatrix(t, 17), pg.TextMatrix(t, 18)}),
              (QStringList{"Total", "162.00", "162.00", "C"}));
    EXPECT_TRUE(pg.ColHidden(17));
    EXPECT_EQ(pg.TextMatrix(1, 2), QStringLiteral("Apr-2024"));
    // The starter refers to the local list of started commands, so it is taken out before that
    // list goes.
    orv::shell::Set_Process_Starter({});
}

} // namespace
