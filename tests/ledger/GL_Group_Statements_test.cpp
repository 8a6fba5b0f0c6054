// The GL-group trial balance with its drill-down, the grouped statements by
// period and by day and the check of GL codes outside a group, on books
// built through the ledger's own save and post.
#include "Report_Books.h"
#include "app/Session_State.h"
#include "documents/forms/Ent_JV.h"
#include "ledger/core/GL_Group_Tree.h"
#include "ledger/forms/Qry_GLGroup.h"
#include "ledger/forms/Rep_GLGroup_Param.h"
#include "ledger/forms/TB_Grid_Kit.h"
#include "ledger/reports/Group_Statement.h"
#include "platform/ui/Controls.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {

// A period is named by the first day of its month, both in the balance rows and in the calls
// below.
const QDate kApr(2024, 4, 1), kMay(2024, 5, 1), kJun(2024, 6, 1);
constexpr int kGroup = 7;

// Builds one set of books that the tests below share in shape. Code 5000 stands at 150 after
// April's run "00", 157 after April's run "01" and 188 after May. Code 1000 goes from 1000 to 850,
// 843 and 803, or 800 once the memo journal is counted. Changing a posting here changes expected
// figures in nearly every test.
class GroupStatements : public orv::test::ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        auto& c = conn();
        // Openings are given in hundredths, so 100000 is shown as 1000.00. The amounts of the
        // journal lines below are whole units, so 100 is shown as 100.00.
        Open_Year({{"1000", 100000}, {"2100", -100000}});
        orv::test::Define_Gl(c, QStringLiteral("3901"), QStringLiteral("E"));  // a salary GL code
        // Record type 10 holds the teams and type 6 the locations that the tagged lines refer to.
        // The drill-down takes its names from these rows, such as "Bonds" for T2.
        for (const auto& [type, code, name] : {std::tuple{10, "T1", "Equities"}, std::tuple{10, "T2", "Bonds"},
                                               std::tuple{6, "L1", "Mumbai"}})
            c.Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (?, ?, ?)"),
                      {type, QString::fromLatin1(code), QString::fromLatin1(name)});
        // Company 2 keeps books too: its journal may charge company 1.
        orv::test::Define_Company(c, 2);
        orv::test::Define_Year(c, 2, QStringLiteral("2025"), kApr);
        orv::test::Define_Trx_Type(c, 2, QStringLiteral("JV"), 14, QStringLiteral("2025"));

        // The only line that carries a location. That is why the location breakdown later shows
        // 100.00 for Mumbai and everything else on 5000 under "Not Defined".
        apr = Post(QDate(2024, 4, 10), {Tagged(L(0, "5000", "D", 100), "T1", "L1"), L(1, "1000", "C", 100)});
        // The 5 on 9000 has no credit against it: the journal balances at 50 without the dummy
        // code. The trial balance leaves that 5 out, while the statement counts it under "Assets".
        Post(QDate(2024, 4, 12), {L(0, "5000", "D", 50), L(1, "1000", "C", 50), L(2, "9000", "D", 5)});
        // The supplementary run has to exist before the next journal is posted into it.
        orv::test::Add_Run(c, 1, kApr, QStringLiteral("01"));
        Post(QDate(2024, 4, 20), {Tagged(L(0, "5000", "D", 7), "T1", ""), L(1, "1000", "C", 7)}, QStringLiteral("JV"),
             QStringLiteral("01"));
        Post(QDate(2024, 5, 5), {Tagged(L(0, "5000", "D", 20), "T2", ""), L(1, "1000", "C", 20)});
        // A memo journal. Its 3.00 on 5100 and on 1000 enters the figures only where a test asks
        // for memo journals.
        Post(QDate(2024, 5, 6), {Tagged(L(0, "5100", "D", 3), "T2", ""), L(1, "1000", "C", 3)}, QStringLiteral("MJV"));
        Post(QDate(2024, 5, 8), {L(0, "3901", "D", 9), L(1, "1000", "C", 9)});
        // Company 2's journal charged to company 1 counts for company 1.
        Trx_Header h = Header(QDate(2024, 5, 7));
        // The header names company 2 as the source while both lines are charged to company 1. The
        // balances must follow the lines, which is how May's 31.00 on 5000 comes about: 20 from
        // company 1's own journal and 11 from this one.
        h.srcCompany = orv::doc::Company_Id(2);
        Trx_Line a = Tagged(L(0, "5000", "D", 11), "T2", "");
        Trx_Line b = L(1, "1000", "C", 11);
        a.chargeCompany = b.chargeCompany = orv::doc::Company_Id(1);
        other = Save_Document(h, {a, b}, true).value();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to search
        // the drill-down for journal 0.
        ASSERT_NE(other, 0);
        // Unposted lines count nowhere.
        Save(QDate(2024, 5, 9), {Tagged(L(0, "5000", "D", 1000), "T2", ""), L(1, "1000", "C", 1000)});

        // The group: the bank and a dummy code under "Assets"; the expenses,
        // 5000 placed twice, and the salary code under "Expenses".
        Node(QStringLiteral("N0"), QStringLiteral("Statement"), {});
        // A level spells out its whole path: each step down adds a dot and three digits, and the
        // parent level is the same text without the last step. Nodes with a GL code are leaves,
        // those without one are headings.
        Node(QStringLiteral("N0.001"), QStringLiteral("Assets"), QStringLiteral("N0"));
        Node(QStringLiteral("N0.001.001"), QStringLiteral("Bank"), QStringLiteral("N0.001"), QStringLiteral("1000"));
        Node(QStringLiteral("N0.001.002"), QStringLiteral("Suspense"), QStringLiteral("N0.001"), QStringLiteral("9000"));
        Node(QStringLiteral("N0.002"), QStringLiteral("Expenses"), QStringLiteral("N0"));
        Node(QStringLiteral("N0.002.001"), QStringLiteral("Trading"), QStringLiteral("N0.002"), QStringLiteral("5000"));
        Node(QStringLiteral("N0.002.002"), QStringLiteral("Memo costs"), QStringLiteral("N0.002"), QStringLiteral("5100"));
        Node(QStringLiteral("N0.002.003"), QStringLiteral("Salaries"), QStringLiteral("N0.002"), QStringLiteral("3901"));
        Node(QStringLiteral("N0.002.004"), QStringLiteral("Again"), QStringLiteral("N0.002"));
        // The second place of 5000. The trial balance must list the code once, but the statement
        // counts it in both places: for May "Expenses" holds 188 twice, plus 9 for salaries and 3
        // if memo journals are included.
        Node(QStringLiteral("N0.002.004.001"), QStringLiteral("Trading again"), QStringLiteral("N0.002.004"), QStringLiteral("5000"));
        // The group's master row, apart from its tree. The group picker reads the description and
        // the active flag, and one test deletes the tree while keeping this row.
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUP_MST (GR_GROUPID, GR_DESC, GR_PURPOSE, GR_COMPANY, GR_ACTIVE_YN) "
                                 "VALUES (?, 'Costs', 'Board', 1, 'Y')"),
                  {kGroup});
        Messages();
    }
    // Takes the line by value and returns the changed copy, so it can wrap L() inside a list of
    // lines. An empty team or location is a valid argument and leaves the line without that code.
    static Trx_Line Tagged(Trx_Line l, const char* team, const char* loc) {
        l.chargeTeam = QString::fromLatin1(team);
        l.chargeLoc = QString::fromLatin1(loc);
        l.particulars = QStringLiteral("For ") + l.chargeTeam;
        return l;
    }
    // Without a GL code the node becomes a heading. Tests that need another tree pass their own
    // group number and leave the shared one untouched.
    void Node(const QString& level, const QString& desc, const QString& parent, const QString& gl = {}, int group = kGroup) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUPS (GG_GROUPID, GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL, "
                                      "GG_GLCODE) VALUES (?, ?, ?, ?, ?)"),
                       {group, level, desc, parent, gl});
    }
    // Fills the query's parameters but does not press View, so that callers can still change
    // options. The company has to be chosen before the group: without one the group picker only
    // answers "Select Company", and picking a company empties the group.
    Qry_GLGroup& Open_Query(const QDate& upto, bool memo = false, const QString& supl = QStringLiteral("00")) {
        auto& f = Instance<Qry_GLGroup>();
        f.Show();
        // The answer is queued before the click, since the click itself opens the list and takes
        // the choice.
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("cmd_company"));
        Queue_Lov_Choice(3, QString::number(kGroup));
        Click(&f, QStringLiteral("Cmd_GLGroup"));
        Set_Value(&f, QStringLiteral("dtp_prd"), upto.toString(Qt::ISODate));
        Set_Value(&f, QStringLiteral("Txt_Supl"), supl);
        // Written in both directions because Instance gives the same window again within a test,
        // and a tick left by an earlier pass would otherwise stay.
        Set_Value(&f, QStringLiteral("chk_memjv"), memo ? QStringLiteral("1") : QStringLiteral("0"));
        return f;
    }
    // Returns the amount in hundredths. Grids leave a zero amount blank in places, and text that
    // does not parse counts as 0, so blank and "0.00" compare as equal.
    static qint64 Cell(VSFlexGrid& g, int row, int col) {
        return orv::money::ParsePaise(g.TextMatrix(row, col)).value_or(0);
    }
    // Takes the window from the caller, so the same steps serve the monthly window and the daily
    // one derived from it. Company comes before group here too, for the same reason as in the
    // query.
    Rep_GLGroup_Param& Open_Statement(Rep_GLGroup_Param& f, int group = kGroup) {
        f.Show();
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("Cmd_Company"));
        Queue_Lov_Choice(3, QString::number(group));
        Click(&f, QStringLiteral("cmd_glgroup"));
        return f;
    }
    // Document numbers of the first April journal and of company 2's journal, kept so that the
    // drill-down tests can look for them in the detail grid.
    qint32 apr = 0, other = 0;
};

// Code 5000 stands in the group twice, and a plain join of tree and balances would give it two
// rows and double the total. The expected rows hold it once.
TEST_F(GroupStatements, TrialBalanceListsTheGroupsCodesOnceWithTheirRunsBalances) {
    struct Case {
        QDate upto;
        bool memo;
        std::vector<QStringList> rows;
    };
    // Columns are code, name, then debit and credit for opening, period and closing. In May, 1000
    // opens at 843 because April's last run, "01", closes there (1000 - 100 - 50 - 7), not at run
    // "00"'s 850. Its credit of 43 is 20 + 11 + 9 plus the memo 3.
    const Case cases[] = {
        // April's run "00": the dummy code and codes outside the group stay out.
        {kApr, false,
         {{"1000", "GL 1000", "1000.00", "", "", "150.00", "850.00", ""},
          {"5000", "GL 5000", "", "", "150.00", "", "150.00", ""},
          {"Total", "", "1000.00", "0.00", "150.00", "150.00", "1000.00", "0.00"}}},
        // May opens with April's chain; memo journals change the period
        // columns only.
        {kMay, true,
         {{"1000", "GL 1000", "843.00", "", "", "43.00", "800.00", ""},
          {"3901", "GL 3901", "", "", "9.00", "", "9.00", ""},
          {"5000", "GL 5000", "157.00", "", "31.00", "", "188.00", ""},
          {"5100", "GL 5100", "", "", "3.00", "", "3.00", ""},
          {"Total", "", "1000.00", "0.00", "43.00", "43.00", "1000.00", "0.00"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.upto.toString().toStdString());
        auto& f = Open_Query(k.upto, k.memo);
        Click(&f, QStringLiteral("cmd_view"));
        // The extra row is the heading at row 0; the total is already among the expected rows.
        // Fatal, since the loop below indexes the grid by these rows.
        ASSERT_EQ(f.VSF_GL->Rows(), static_cast<int>(k.rows.size()) + 1);
        for (size_t r = 0; r < k.rows.size(); ++r) EXPECT_EQ(Row_Of(*f.VSF_GL, static_cast<int>(r) + 1, 8), k.rows[r]);
        EXPECT_EQ(f.Label4->text(), QStringLiteral("Company : Company 1  GLGroup : Costs   For Period : ") +
                                        k.upto.toString(QStringLiteral("MMM-yyyy")) +
                                        (k.memo ? QStringLiteral("  (Memo JV Included)") : QString()));
        Click(&f, QStringLiteral("cmd_GL"));
    }

    // The closing rule on rows as stored: an opening Dr 100 with a period
    // Cr 150 closes Cr 50; equal openings leave both closings empty.
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_DR = 100, GB_OP_BAL_CR = 0, GB_PERIOD_DR = 0, "
                                  "GB_PERIOD_CR = 150 WHERE GB_GLCODE = '5100' AND GB_PERIOD = ?"),
                   {kMay});
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_DR = 100, GB_OP_BAL_CR = 100, GB_PERIOD_DR = 0 "
                                  "WHERE GB_GLCODE = '3901' AND GB_PERIOD = ?"),
                   {kMay});
    // Opened without memo journals, so the 3.00 on 5100 stays out and the closing is purely 100 -
    // 150. The side changes with the sign: the result is written as 50.00 in the credit column.
    auto& f = Open_Query(kMay);
    Click(&f, QStringLiteral("cmd_view"));
    // Rows follow the code, so 3901 is row 2 and 5100 row 4. The cleared period debit leaves 3901
    // with nothing but its two openings.
    EXPECT_EQ(Row_Of(*f.VSF_GL, 2, 8), (QStringList{"3901", "GL 3901", "100.00", "100.00", "", "", "", ""}));
    EXPECT_EQ(Row_Of(*f.VSF_GL, 4, 8), (QStringList{"5100", "GL 5100", "100.00", "", "", "150.00", "", "50.00"}));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(GroupStatements, ViewAsksForTheGroupAndTheCompanyPickEmptiesIt) {
    auto& f = Instance<Qry_GLGroup>();
    f.Show();
    Click(&f, QStringLiteral("Cmd_GLGroup"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select Company"));
    // With neither company nor group chosen, View asks for the group, while the group picker one
    // step earlier asked for the company.
    Click(&f, QStringLiteral("cmd_view"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select GL Group."));
    auto& g = Open_Query(kMay);
    EXPECT_EQ(g.txt_glGroup->text(), QStringLiteral("Costs"));
    Click(&g, QStringLiteral("cmd_company"));  // closed without a choice
    EXPECT_TRUE(g.txt_glGroup->text().isEmpty());
    // The tag behind the text box must go as well as the visible name. Otherwise View could still
    // run for a group that the user no longer sees.
    EXPECT_TRUE(Tag(g.txt_glGroup).isEmpty());
    // Inactive groups are offered only under "Inactive" or "All".
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&g, QStringLiteral("cmd_company"));
    Set_Value(&g, QStringLiteral("opt_gr_Inactive"), QStringLiteral("1"));
    Click(&g, QStringLiteral("Cmd_GLGroup"));
    // The group is active, so the list under "Inactive" is empty. Under "All" the same group is
    // back as its single row.
    EXPECT_TRUE(Shown_Lists().back().rows.empty());
    Set_Value(&g, QStringLiteral("opt_gr_all"), QStringLiteral("1"));
    Click(&g, QStringLiteral("Cmd_GLGroup"));
    EXPECT_EQ(Shown_Lists().back().rows.size(), 1u);
}

// Every breakdown row opens the lines that add up to it, memo ticked or not.
TEST_F(GroupStatements, EachBreakdownRowListsTheLinesThatAddUpToIt) {
    for (bool memo : {false, true}) {
        SCOPED_TRACE(memo);
        // The option decides what a double click on a trial balance row breaks the code down by,
        // so it is set after View and before that click.
        for (const char* option : {"Opt_Period", "Opt_Team", "Opt_Location"}) {
            SCOPED_TRACE(option);
            auto& f = Open_Query(kMay, memo, QStringLiteral("00"));
            Click(&f, QStringLiteral("cmd_view"));
            Set_Value(&f, QString::fromLatin1(option), QStringLiteral("1"));
            for (const char* gl : {"5000", "5100"}) {
                const int glRow = Find_Row(*f.VSF_GL, QString::fromLatin1(gl));
                // 5100 has nothing but a memo journal behind it, so this allows for a trial
                // balance that does not list it.
                if (glRow < 0) continue;
                Grid_Driver(*f.VSF_GL).Double_Click(glRow, 0);
                // No breakdown was opened for this code, so there are no rows to compare and
                // nothing to close before the next one.
                if (f.frame_prd->isHidden()) {
                    Messages();
                    continue;
                }
                VSFlexGrid& p = *f.VSF_Per;
                const bool periods = QString::fromLatin1(option) == QLatin1String("Opt_Period");
                // Skips the heading at row 0 and the total in the last row.
                for (int r = 1; r < p.Rows() - 1; ++r) {
                    const qint64 dr = Cell(p, r, 4), cr = Cell(p, r, 5);
                    Grid_Driver(p).Double_Click(r, 0);
                    // Both start at 0 and stay so when the double click opens no detail. A row
                    // that shows an amount but lists no lines therefore fails the comparison.
                    qint64 listedDr = 0, listedCr = 0;
                    if (!f.frame_det->isHidden()) {
                        const int t = f.VSF_Det->Rows() - 1;
                        listedDr = Cell(*f.VSF_Det, t, 5);
                        listedCr = Cell(*f.VSF_Det, t, 6);
                        // Closes the detail before the next row is opened; the breakdown grid is
                        // used again in the next turn of the loop.
                        Click(&f, QStringLiteral("cmd_det"));
                    }
                    // A run after the upto run lists nothing.
                    const bool later = periods && orv::ledger::tb::Period_Of(p.TextMatrix(r, 0)) > kMay;
                    // The amounts of the breakdown's columns 4 and 5 must match the detail's total
                    // in columns 5 and 6. The exception for later runs applies to the period
                    // breakdown alone, since teams and locations are not tied to one run.
                    EXPECT_EQ(listedDr, later ? 0 : dr) << gl << " row " << r;
                    EXPECT_EQ(listedCr, later ? 0 : cr) << gl << " row " << r;
                }
                Click(&f, QStringLiteral("cmd_prd"));
            }
            Click(&f, QStringLiteral("cmd_GL"));
            Messages();
        }
    }
}

TEST_F(GroupStatements, TeamsOfARunAddUpToTheRunAndAnotherCompanysLineCounts) {
    auto& f = Open_Query(kMay);
    Click(&f, QStringLiteral("cmd_view"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5000")), 0);
    VSFlexGrid& p = *f.VSF_Per;
    // The whole year's runs are listed, the last period's up to the run asked for.
    QStringList runs;
    for (int r = 1; r < p.Rows() - 1; ++r) runs << p.TextMatrix(r, 0) + "/" + p.TextMatrix(r, 1);
    // Runs are ordered by period and then by supplementary number. Comparing the first three is
    // enough to show that April's run "01" is listed between April "00" and May.
    EXPECT_EQ(runs.mid(0, 3), (QStringList{"Apr-2024/00", "Apr-2024/01", "May-2024/00"}));
    const int may = Find_Row(p, QStringLiteral("May-2024"));
    EXPECT_EQ(Row_Of(p, may, 8), (QStringList{"May-2024", "00", "157.00", "", "31.00", "", "188.00", ""}));
    // This second set of options decides what a double click on a run opens: its teams here, its
    // documents further down.
    Set_Value(&f, QStringLiteral("opt_prd_team"), QStringLiteral("1"));
    Grid_Driver(p).Double_Click(may, 0);
    ASSERT_FALSE(f.frame_team->isHidden());
    VSFlexGrid& t = *f.vsf_team;
    // Heading, T2 and total. T1 was used in April only, so it must not show up among May's teams,
    // and the unposted 1000.00 on T2 must not swell the 31.00.
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_EQ(Row_Of(t, 1, 6), (QStringList{"T2", "Bonds", "31.00", "0.00", "31.00", "D"}));
    EXPECT_EQ(Row_Of(t, 2, 6).mid(1), (QStringList{"Total", "31.00", "0.00", "31.00", "D"}));
    Grid_Driver(t).Double_Click(1, 1);
    ASSERT_FALSE(f.frame_det->isHidden());
    VSFlexGrid& d = *f.VSF_Det;
    // Heading, the two lines of 20 and 11, and the total.
    ASSERT_EQ(d.Rows(), 4);
    EXPECT_EQ(d.TextMatrix(3, 6), QStringLiteral("0.00"));
    EXPECT_EQ(d.TextMatrix(3, 5), QStringLiteral("31.00"));
    // Column 7 holds the document number. Finding company 2's journal there shows that the detail,
    // like the balance, goes by the company charged.
    EXPECT_NE(Find_Row(d, QString::number(other), 7), -1);
    EXPECT_EQ(f.Lbl_DetGl->text(), QStringLiteral("GL Code : 5000 GL 5000  Period : May-2024  Team : Bonds"));
    Click(&f, QStringLiteral("cmd_close_det"));
    // The team grid must accept input again once the detail on top of it is closed.
    EXPECT_TRUE(t.isEnabled());
    // The same rows read as teams after the option changed still list as runs.
    Click(&f, QStringLiteral("cmd_close_team"));
    // The run grid is still open when the breakdown option changes to teams. The double click must
    // go by what the grid was filled with; reading "May-2024" as a team would find no lines.
    Set_Value(&f, QStringLiteral("Opt_Team"), QStringLiteral("1"));
    Set_Value(&f, QStringLiteral("opt_prd_doc"), QStringLiteral("1"));
    Grid_Driver(p).Double_Click(may, 0);
    EXPECT_EQ(d.TextMatrix(d.Rows() - 1, 5), QStringLiteral("31.00"));
}

TEST_F(GroupStatements, NotDefinedHoldsTheLinesWithoutAKnownCode) {
    auto& f = Open_Query(kMay);
    Click(&f, QStringLiteral("cmd_view"));
    Set_Value(&f, QStringLiteral("Opt_Location"), QStringLiteral("1"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5000")), 0);
    VSFlexGrid& p = *f.VSF_Per;
    // Heading, Mumbai, "Not Defined" and total. The lines without a location come to 50 + 7 + 20 +
    // 11 = 88.00, over both April runs and May, and with Mumbai's 100.00 they make the 188.00 of
    // the trial balance.
    ASSERT_EQ(p.Rows(), 4);
    EXPECT_EQ((QStringList{p.TextMatrix(1, 0), p.TextMatrix(1, 4), p.TextMatrix(1, 10)}), (QStringList{"Mumbai", "100.00", "L1"}));
    // Column 10 holds the key that belongs to the row: the location's code, or "0" for the lines
    // without one.
    EXPECT_EQ((QStringList{p.TextMatrix(2, 0), p.TextMatrix(2, 4), p.TextMatrix(2, 10)}), (QStringList{"Not Defined", "88.00", "0"}));
    EXPECT_EQ((QStringList{p.TextMatrix(3, 0), p.TextMatrix(3, 4), p.TextMatrix(3, 8), p.TextMatrix(3, 9)}),
              (QStringList{"Total", "188.00", "188.00", "D"}));
    Grid_Driver(p).Double_Click(2, 0);
    EXPECT_EQ(f.VSF_Det->Rows(), 6);  // 50, 7, 20, 11 and the total
    EXPECT_EQ(f.Lbl_DetGl->text(), QStringLiteral("GL Code : 5000 GL 5000  Location : Not Defined"));
}

TEST_F(GroupStatements, AUserHoldingOnlyTheQueryOpensTheJournalViewOnlyAndViewLeavesNoStaleFrame) {
    Register_Form_Class<Ent_JV>();
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
    // The user is stored here in lower case but logs in as "CLERK", so the right to the group has
    // to be matched without regard to case.
    conn().Execute(QStringLiteral("INSERT INTO ZB_GLGROUP_USERS (GR_GROUPID, GR_USER) VALUES (?, 'clerk')"), {kGroup});
    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    g_ShowSalaryGL = QStringLiteral("N");
    auto& f = Open_Query(kApr);
    Click(&f, QStringLiteral("cmd_view"));
    Grid_Driver(*f.VSF_GL).Double_Click(Find_Row(*f.VSF_GL, QStringLiteral("5000")), 0);
    Grid_Driver(*f.VSF_Per).Double_Click(1, 0);
    ASSERT_FALSE(f.frame_det->isHidden());
    const int line = Find_Row(*f.VSF_Det, QString::number(apr), 7);
    // Excludes both a missing document, for which the search gives -1, and the heading at row 0.
    ASSERT_GT(line, 0);
    Grid_Driver(*f.VSF_Det).Double_Click(line, 0);
    auto& jv = Instance<Ent_JV>();
    EXPECT_EQ(jv.Trx_Id(), apr);
    // The journal opens on the right document, but its reversing button stays disabled: the right
    // to the query does not bring the right to change the journal.
    EXPECT_FALSE(jv.Control<QPushButton>(QStringLiteral("CmdReverse"))->isEnabled());

    // Back to the parameters and View again: no drill frame is left over.
    Click(&f, QStringLiteral("cmd_close_gl"));
    Click(&f, QStringLiteral("cmd_view"));
    EXPECT_TRUE(f.frame_prd->isHidden());
    EXPECT_TRUE(f.frame_det->isHidden());
    EXPECT_TRUE(f.VSF_GL->isEnabled());
    EXPECT_TRUE(f.cmd_GL->isEnabled());
}

TEST_F(GroupStatements, ARestrictedUserNeverSeesASalaryCode) {
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_GLGROUP_USERS (GR_GROUPID, GR_USER) VALUES (?, 'CLERK')"), {kGroup});
    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    g_ShowSalaryGL = QStringLiteral("N");
    // The trial balance.
    auto& q = Open_Query(kMay);
    Click(&q, QStringLiteral("cmd_view"));
    EXPECT_EQ(Find_Row(*q.VSF_GL, QStringLiteral("3901")), -1);
    // The statement: the code keeps its place with 0 and adds nothing.
    auto& s = Open_Statement(Instance<Rep_GLGroup_Param>());
    Set_Value(&s, QStringLiteral("dtp1To"), kMay.toString(Qt::ISODate));
    Click(&s, QStringLiteral("cmd_Run"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Report Created"));
    // The salary leaf stays in the column with amount 0, so the shape of the tree is the same for
    // every user and only the sum changes.
    EXPECT_EQ(s.Column(1).Item(QStringLiteral("N0.002.003"))->amount(), 0);
    // Node amounts are kept in hundredths of a paisa: 188.00 is 18800 paise, times 100. It counts
    // twice for the two places of 5000, and the 9.00 of the salary code must not be in the heading
    // either, where it could be worked out by subtraction.
    EXPECT_EQ(s.Column(1).Item(QStringLiteral("N0.002"))->amount(), (18800 + 18800) * 100);
    // The check: the salary code is outside no group the user may see.
    conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUPS WHERE GG_GLCODE = '3901'"));
    // With 3901 taken out of the tree, the check has a code to report. The clerk must be told that
    // nothing was found, since naming the code would reveal that it has a balance.
    Click(&s, QStringLiteral("cmdShowFrame"));
    Set_Value(&s, QStringLiteral("chk_expense"), QStringLiteral("1"));
    Click(&s, QStringLiteral("cmdCheckGL"));
    EXPECT_EQ(Messages().back(), QStringLiteral("No GLCode Found"));
    // The same check, with the same account type still ticked, names the code for the other user.
    // So the silence above came from the clerk's rights and not from missing data.
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("A"));
    Click(&s, QStringLiteral("cmdShowFrame"));
    Click(&s, QStringLiteral("cmdCheckGL"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Following GLcode are not included : \r\n3901 GL 3901\r\n"));
}

// The statement's node amounts are the tree report's.
TEST_F(GroupStatements, NodeAmountsAreTheTreeReportsForTheSameGroup) {
    struct Tree {
        const char* name;
        std::vector<std::array<const char*, 3>> nodes;  // level, parent, GL code
    };
    const Tree trees[] = {
        {"a heading over a leaf and a sub-heading",
         {{"N0", "", ""}, {"N0.001", "N0", ""}, {"N0.001.001", "N0.001", "1000"}, {"N0.001.002", "N0.001", ""},
          {"N0.001.002.001", "N0.001.002", "5000"}, {"N0.002", "N0", ""}}},
        {"a leaf placed twice and a code without a balance",
         {{"N0", "", ""}, {"N0.001", "N0", "5000"}, {"N0.002", "N0", ""}, {"N0.002.001", "N0.002", "5000"},
          {"N0.002.002", "N0.002", "2000"}}},
    };
    // Raised before use, so the two trees get groups 21 and 22, clear of the shared group 7.
    int group = 20;
    for (const Tree& t : trees) {
        SCOPED_TRACE(t.name);
        ++group;
        for (const auto& n : t.nodes)
            Node(QString::fromLatin1(n[0]), QString::fromLatin1(n[0]), QString::fromLatin1(n[1]), QString::fromLatin1(n[2]),
                 group);
        // April's run "01" has postings of its own, while June has none and tests a period without
        // movement.
        for (const auto& [period, supl] : {std::pair{kApr, "01"}, std::pair{kJun, "00"}}) {
            // Writes its result to the work table under session 77; the query in the loop below
            // reads it back by the same session, group and level.
            orv::glgroups::Fill_Group_Amounts(conn(), 77, group, 1, period, QString::fromLatin1(supl));
            const cGroups col = orv::ledger::Build_Column(
                orv::glgroups::Read_Group_Rows(conn(), group),
                orv::glgroups::Group_Closings(conn(), group, 1, period, QString::fromLatin1(supl), false, {}));
            ASSERT_EQ(col.Count(), static_cast<long>(t.nodes.size()));
            // The column keeps amounts a hundred times finer than paise, hence the division before
            // the comparison.
            for (const auto& n : col)
                EXPECT_EQ(n->amount() / 100, Paise(QStringLiteral("SELECT GG_AMOUNT FROM ZB_FIN_GLGROUPS_TEMP WHERE "
                                                                  "GG_SESSION_ID = 77 AND GG_GROUPID = ? AND GG_LEVEL = ?"),
                                                   {group, n->Level()}))
                    << n->Level().toStdString();
        }
    }
    // Memo journals enter a column only when asked for.
    const auto memo = orv::glgroups::Group_Closings(conn(), kGroup, 1, kMay, QStringLiteral("00"), true, {});
    EXPECT_EQ(memo.at(QStringLiteral("5100")), 300);
    // The code keeps its entry with 0 when memo journals are left out; at() would throw if it were
    // missing.
    EXPECT_EQ(orv::glgroups::Group_Closings(conn(), kGroup, 1, kMay, QStringLiteral("00"), false, {}).at(QStringLiteral("5100")), 0);
}

QString B(int blanks) { return QString(blanks, QLatin1Char(' ')); }

// Two columns with memo journals: the whole file, depth by depth.
TEST_F(GroupStatements, StatementIsWrittenDepthByDepthWithAColumnPerPeriod) {
    auto& s = Open_Statement(Instance<Rep_GLGroup_Param>());
    Set_Value(&s, QStringLiteral("txtReportTitle"), QStringLiteral("Costs Statement"));
    Set_Value(&s, QStringLiteral("dtp1To"), kMay.toString(Qt::ISODate));
    // The second column is switched on before its date and run are entered.
    Click(&s, QStringLiteral("chkCol2"));
    Set_Value(&s, QStringLiteral("dtp2To"), kApr.toString(Qt::ISODate));
    Set_Value(&s, QStringLiteral("txt_SuplNo2"), QStringLiteral("1"));
    Set_Value(&s, QStringLiteral("chkMemJV"), QStringLiteral("1"));
    Click(&s, QStringLiteral("cmd_Run"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Report Created"));
    EXPECT_EQ(s.lblRepLen->text(), QStringLiteral("Report Lenght = 104"));
    // The "1" typed above is padded to two digits, the form in which runs are stored.
    EXPECT_EQ(s.txt_SuplNo[1]->text(), QStringLiteral("01"));
    // Page 1 shows the root's headings, page 2 the nodes below "Assets" and "Expenses", page 3
    // those below "Again". May's "Expenses" is 188 + 3 + 9 + 188 = 388.00, and "Assets" is 800 + 5
    // with the dummy code included. Leaves show a side, headings and totals do not. Amounts end at
    // offset 80 and then every 20 characters.
    const QStringList expected = {
        "\x1bM" + B(55) + "Costs Statement",
        B(63) + "Page - 1",
        "   Company  : Company 1",
        "   Period   : May-2024  Suppliment : 00",
        "",
        "   Company  : Company 1",
        "   GL Group : Costs",
        "   Period   : May-2024  Suppliment : 00",
        "",
        "   ***** Memorundum JVs are Included *****",
        "   -------------------------------------------",
        "",
        "   Statement",
        "",
        B(13) + "Description" + B(43) + "May.2024" + B(12) + "Apr.2024",
        B(13) + "------------------------------------------------------------------------------------------",
        B(13) + "Assets" + B(55) + "805.00" + B(14) + "848.00",
        B(13) + "Expenses" + B(53) + "388.00" + B(14) + "314.00",
        B(13) + "------------------------------------------------------------------------------------------",
        B(72) + "1,193.00" + B(12) + "1,162.00",
        B(13) + "------------------------------------------------------------------------------------------",
        "   \x0c",
        B(57) + "Costs Statement",
        B(63) + "Page - 2",
        "   Company  : Company 1",
        "   Period   : May-2024  Suppliment : 00",
        "   Assets",
        "",
        "   GL Code   Description" + B(43) + "May.2024" + B(12) + "Apr.2024",
        "   ----------------------------------------------------------------------------------------------------",
        "   1000" + B(6) + "Bank" + B(57) + "800.00 Dr" + B(11) + "843.00 Dr",
        "   9000" + B(6) + "Suspense" + B(55) + "5.00 Dr" + B(13) + "5.00 Dr",
        "   ----------------------------------------------------------------------------------------------------",
        B(74) + "805.00" + B(14) + "848.00",
        "   ----------------------------------------------------------------------------------------------------",
        "   Expenses",
        "",
        "   GL Code   Description" + B(43) + "May.2024" + B(12) + "Apr.2024",
        "   ----------------------------------------------------------------------------------------------------",
        "   5000" + B(6) + "Trading" + B(54) + "188.00 Dr" + B(11) + "157.00 Dr",
        "   5100" + B(6) + "Memo costs" + B(53) + "3.00 Dr" + B(13) + "0.00 Dr",
        "   3901" + B(6) + "Salaries" + B(55) + "9.00 Dr" + B(13) + "0.00 Dr",
        B(13) + "Again" + B(56) + "188.00" + B(14) + "157.00",
        "   ----------------------------------------------------------------------------------------------------",
        B(74) + "388.00" + B(14) + "314.00",
        "   ----------------------------------------------------------------------------------------------------",
        "   \x0c",
        B(57) + "Costs Statement",
        B(63) + "Page - 3",
        "   Company  : Company 1",
        "   Period   : May-2024  Suppliment : 00",
        "   Again",
        "",
        "   GL Code   Description" + B(43) + "May.2024" + B(12) + "Apr.2024",
        "   ----------------------------------------------------------------------------------------------------",
        "   5000" + B(6) + "Trading again" + B(48) + "188.00 Dr" + B(11) + "157.00 Dr",
        "   ----------------------------------------------------------------------------------------------------",
        B(74) + "188.00" + B(14) + "157.00",
        "   ----------------------------------------------------------------------------------------------------",
        "   \x0c",
        B(57) + "Costs Statement",
        B(63) + "Page - 4",
        "   Company  : Company 1",
        "   Period   : May-2024  Suppliment : 00",
        "\x12",
    };
    EXPECT_EQ(Raw("Bsheet.txt"), expected);

    // The workbook's rows: the heading's, then each block's.
    VSFlexGrid& g = *s.pg->Inner_Grid;
    auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c) cells << g.TextMatrix(r, c);
        return cells;
    };
    // Fatal, as the rows below are read by fixed position.
    ASSERT_EQ(g.Rows(), 30);
    EXPECT_EQ(row(2), (QStringList{"", "Period   : ", "May-2024", "  Suppliment : ", "00", "", "", ""}));
    EXPECT_EQ(row(3).value(1), QStringLiteral("***** Memorundum JVs are Included *****"));
    EXPECT_EQ(row(7), (QStringList{"", "", "Description", "    May.2024", "    Apr.2024", "", "", ""}));
    // Amounts go into the workbook grid as padded text with their side, 20 characters wide, and
    // not as bare numbers. The total in row 16 has no side.
    EXPECT_EQ(row(14), (QStringList{"", "1000", "Bank", "           800.00 Dr", "           843.00 Dr", "", "", ""}));
    EXPECT_EQ(row(16), (QStringList{"", "", "", "           805.00", "           848.00", "", "", ""}));

    // View and Print take the file as the run left it.
    QStringList started;
    // Replaces the real start of a program, so the click only records the command line. Returning
    // true reports a successful start.
    orv::shell::Set_Process_Starter([&](const QString& program, const QStringList& args) {
        started << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return true;
    });
    Click(&s, QStringLiteral("cmd_Print"));
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.front().contains(QStringLiteral("Bsheet.txt")));
    // The starter outlives the test and holds a reference to the local list, so it is taken out
    // before that list goes away.
    orv::shell::Set_Process_Starter({});
}

TEST_F(GroupStatements, LongBlocksBreakThePageAndWideAmountsStayWhole) {
    constexpr int kLong = 8;
    Node(QStringLiteral("N0"), QStringLiteral("Long"), {}, {}, kLong);
    Node(QStringLiteral("N0.001"), QStringLiteral("Many"), QStringLiteral("N0"), {}, kLong);
    Node(QStringLiteral("N0.002"), QStringLiteral("Nothing below"), QStringLiteral("N0"), {}, kLong);
    // Sixty leaves under one heading are more than a page holds. Each has an opening of 1, except
    // the last, whose amount does not fit a 32-bit int and is therefore bound as text.
    for (int n = 1; n <= 60; ++n) {
        const QString gl = QStringLiteral("G%1").arg(n, 3, 10, QLatin1Char('0'));
        Node(QStringLiteral("N0.001.%1").arg(n, 3, 10, QLatin1Char('0')), gl, QStringLiteral("N0.001"), gl, kLong);
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, "
                                      "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR, GB_AB_FLG) "
                                      "VALUES (1, ?, '00', ?, ?, 0, 0, 0, 'A')"),
                       {kMay, gl, n == 60 ? QVariant(QStringLiteral("123456789012")) : QVariant(1)});
    }
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUP_MST (GR_GROUPID, GR_DESC, GR_COMPANY, GR_ACTIVE_YN) "
                                  "VALUES (?, 'Long', 1, 'Y')"),
                   {kLong});
    auto& s = Open_Statement(Instance<Rep_GLGroup_Param>(), kLong);
    Set_Value(&s, QStringLiteral("txtReportTitle"), QStringLiteral("T"));
    for (int k = 1; k <= 4; ++k) {
        // Column 1 has no box to tick. The others are ticked in rising order, because the window
        // refuses a column whose predecessor is off.
        if (k > 1) Click(&s, QStringLiteral("chkCol%1").arg(k));
        Set_Value(&s, QStringLiteral("dtp%1To").arg(k), kMay.toString(Qt::ISODate));
    }
    Click(&s, QStringLiteral("cmd_Run"));
    EXPECT_EQ(s.lblRepLen->text(), QStringLiteral("Report Lenght = 136"));
    const QStringList lines = Raw("Bsheet.txt");
    // A heading with nothing below it shows 0.00 without a side.
    const int nothing = static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral("^ {13}Nothing below.*"))));
    ASSERT_GT(nothing, 0);
    EXPECT_EQ(lines[nothing].mid(63, 17), QStringLiteral("0.00").rightJustified(17));
    // The description area takes 63 characters and each column 20: 17 for the amount and 3 for the
    // side. The last side is missing here, which leaves 63 + 80 - 3 = 140.
    EXPECT_EQ(lines[nothing].size(), 63 + 4 * 20 - 3);
    // The block of "Many" starts on page 2 at line 3 + 5; the row that
    // brings the count to 65 is followed by the form feed and a page
    // heading with the node's description; its rows go on under the same
    // totals, and the amount too wide for its field is written whole.
    const int page2 = static_cast<int>(lines.indexOf(B(63) + QStringLiteral("Page - 2")));
    const int g057 = static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral("^   G057 .*"))));
    ASSERT_GT(page2, 0);
    // After the page number come 2 lines for company and period, then 4 for the block's name, a
    // blank, the column titles and a rule, then the 57 rows.
    EXPECT_EQ(g057 - page2, 2 + 4 + 57);
    EXPECT_EQ(lines[g057 + 1], QStringLiteral("   \x0c"));
    EXPECT_EQ(lines[g057 + 3], B(63) + QStringLiteral("Page - 3"));
    EXPECT_EQ(lines[g057 + 6], QStringLiteral("   Many"));
    EXPECT_EQ(lines[g057 + 7], QString());
    // On the continued page the rows follow the node's name and one blank line; the column titles
    // and the rule are not repeated.
    EXPECT_TRUE(lines[g057 + 8].startsWith(QStringLiteral("   G058")));
    // The amount is 18 characters long in a field of 17. It pushes the next column along instead
    // of losing a digit.
    EXPECT_TRUE(lines[g057 + 10].contains(QStringLiteral(" 123,456,789,012.00 Dr 123,456,789,012.00 Dr")));
    // One total for the whole block across the page break: 123,456,789,012 plus 59 rows of 1.00.
    EXPECT_TRUE(lines[g057 + 12].contains(QStringLiteral("123,456,789,071.00")));
    // Four column headings over their amounts in the workbook.
    VSFlexGrid& g = *s.pg->Inner_Grid;
    int heading = -1;
    // Stops at the first row with the title, which belongs to the block "Many".
    for (int r = 0; r < g.Rows() && heading < 0; ++r)
        if (g.TextMatrix(r, 1) == QLatin1String("GL Code")) heading = r;
    ASSERT_GT(heading, 0);
    for (int c = 3; c <= 6; ++c) EXPECT_EQ(g.TextMatrix(heading, c), QStringLiteral("    May.2024"));
    EXPECT_EQ(g.TextMatrix(heading + 1, 1), QStringLiteral("G001"));
    EXPECT_EQ(g.TextMatrix(heading + 1, 6), QStringLiteral("             1.00 Dr"));
}

TEST_F(GroupStatements, DailyStatementAddsTheDaysUpToTheDate) {
    // One memo journal before the 15th and one after it, and an ordinary journal after it. Of
    // these three only the 2.00 of the 14th may reach the statement, and then only when memo
    // journals are asked for.
    Post(QDate(2024, 4, 14), {L(0, "5100", "D", 2), L(1, "1000", "C", 2)}, QStringLiteral("MJV"));
    Post(QDate(2024, 4, 16), {L(0, "5100", "D", 4), L(1, "1000", "C", 4)}, QStringLiteral("MJV"));
    Post(QDate(2024, 4, 16), {L(0, "5000", "D", 8), L(1, "1000", "C", 8)});
    auto& s = Open_Statement(Instance<Rep_GLGroup_Param_Daily>());
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Print GL Group Daily"));
    EXPECT_TRUE(s.chkCol[1]->isHidden());
    Set_Value(&s, QStringLiteral("dtp1To"), QStringLiteral("2024-04-15"));
    struct Case {
        bool memo;
        QString bank, memoCosts;
    };
    // Bank is 1000 - 100 - 50 = 850 on the 15th, less 2 with the memo journal. The 7 posted on the
    // 20th in run "01" has no part in either figure.
    for (const Case& k : {Case{true, "848.00 Dr", "2.00 Dr"}, Case{false, "850.00 Dr", ""}}) {
        SCOPED_TRACE(k.memo);
        Set_Value(&s, QStringLiteral("chkMemJV"), k.memo ? QStringLiteral("1") : QStringLiteral("0"));
        Click(&s, QStringLiteral("cmd_Run"));
        EXPECT_EQ(Messages().back(), QStringLiteral("Report Created"));
        EXPECT_EQ(s.lblRepLen->text(), QStringLiteral("Report Lenght = 84"));
        const QStringList lines = Raw("DailyBS.txt");
        EXPECT_EQ(lines[3], QStringLiteral("   Date     : 15-Apr-2024  Suppliment : 00"));
        // Returns what follows the 63 characters of the description area. A row with a blank
        // amount and a row that is missing both give an empty string, so the last case accepts
        // either.
        auto line = [&](const QString& start) {
            for (const QString& l : lines)
                if (l.startsWith(start)) return l.mid(63).trimmed();
            return QString();
        };
        EXPECT_EQ(line(QStringLiteral("   1000      Bank")), k.bank);
        EXPECT_EQ(line(QStringLiteral("   5000      Trading ")), QStringLiteral("150.00 Dr"));
        EXPECT_EQ(line(QStringLiteral("   5100")), k.memoCosts);
        // The column heading line stops at column 64 with no period.
        EXPECT_TRUE(lines.contains(QStringLiteral("   GL Code   Description") + B(39)));
    }
    // The daily window writes to a file of its own and must not touch the monthly statement's.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Bsheet.txt"))));

    // A day outside every period of the company writes nothing.
    QFile::remove(dir.filePath(QStringLiteral("DailyBS.txt")));
    // The earlier output was removed first, so finding no file afterwards proves that this run
    // stopped before writing.
    Set_Value(&s, QStringLiteral("dtp1To"), QStringLiteral("2030-01-01"));
    Click(&s, QStringLiteral("cmd_Run"));
    EXPECT_EQ(Messages().back(), QStringLiteral("No calendar period of the company holds 01-Jan-2030"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("DailyBS.txt"))));
    // Open_Statement returned the base type; the object is the daily window, so the cast gives
    // access to its period lookup. That lookup turns 15 April into the period's first day and
    // gives an invalid date when no period holds the day.
    auto& d = static_cast<Rep_GLGroup_Param_Daily&>(s);
    EXPECT_EQ(d.Get_Period(1, QDate(2024, 4, 15)), kApr);
    EXPECT_FALSE(d.Get_Period(1, QDate(2030, 1, 1)).isValid());
}

TEST_F(GroupStatements, WindowChecksItsParametersAndColumnsGoInSequence) {
    auto& s = Instance<Rep_GLGroup_Param>();
    s.Show();
    Click(&s, QStringLiteral("cmd_glgroup"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Enter Company"));
    // Run asks for the group first, although the company is missing too.
    Click(&s, QStringLiteral("cmd_Run"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select GL Group."));
    Click(&s, QStringLiteral("cmdShowFrame"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select Company"));

    Click(&s, QStringLiteral("chkCol3"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select Columns in Sequence"));
    // The array counts from 0 while the box names count from 1, so chkCol[2] is the box "chkCol3".
    // The refused tick is taken back as well as reported.
    EXPECT_FALSE(s.chkCol[2]->isChecked());
    for (const char* box : {"chkCol2", "chkCol3", "chkCol4"}) Click(&s, QString::fromLatin1(box));
    // Switching column 2 off also clears 3 and 4, which keeps the chosen columns free of gaps.
    Click(&s, QStringLiteral("chkCol2"));
    EXPECT_FALSE(s.chkCol[2]->isChecked());
    EXPECT_FALSE(s.chkCol[3]->isChecked());

    Open_Statement(s);
    struct Case {
        const char* supl1;
        bool col2;
        const char* supl2;
        const char* message;
    };
    // A run number is refused when it is empty, has three digits or is not a number. Column 2's
    // number is checked when that column is on, and its message names the column.
    for (const Case& k : {Case{"", false, "00", "Enter Supplementary No."}, Case{"100", false, "00", "Enter Supplementary No."},
                          Case{"00", true, "x", "Enter Supplementary No. of Column 2"}}) {
        Set_Value(&s, QStringLiteral("txt_SuplNo1"), QString::fromLatin1(k.supl1));
        Set_Value(&s, QStringLiteral("txt_SuplNo2"), QString::fromLatin1(k.supl2));
        // A click toggles the box, so it is made only when the state differs from the one wanted.
        if (s.chkCol[1]->isChecked() != k.col2) Click(&s, QStringLiteral("chkCol2"));
        Click(&s, QStringLiteral("cmd_Run"));
        EXPECT_EQ(Messages().back(), QString::fromLatin1(k.message));
    }
    // A group without a tree.
    conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?"), {kGroup});
    // Column 2 is still on from the last case, so its run number has to be valid again before Run
    // can get as far as the missing tree.
    Set_Value(&s, QStringLiteral("txt_SuplNo2"), QStringLiteral("00"));
    Click(&s, QStringLiteral("cmd_Run"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Glgroups not Defined"));
    // The length is that of two columns, shown even though no report was written.
    EXPECT_EQ(s.lblRepLen->text(), QStringLiteral("Report Lenght = 104"));

    Click(&s, QStringLiteral("Cmd_Clear"));
    EXPECT_TRUE(s.txt_glgroup->text().isEmpty());
    EXPECT_FALSE(s.chkCol[1]->isChecked());
    // Clear removes the company too, so the group picker asks for it again.
    Click(&s, QStringLiteral("cmd_glgroup"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Enter Company"));
}

TEST_F(GroupStatements, CheckListsTheCodesWithABalanceThatTheGroupLacks) {
    auto& c = conn();
    orv::test::Define_Gl(c, QStringLiteral("9100"), QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("Y"));
    orv::test::Define_Gl(c, QStringLiteral("5200"), QStringLiteral("E"));
    // Adds a row to May's run "01" directly, without a journal. The debit opening is a QVariant so
    // that one case can pass a null.
    auto balance = [&](const char* gl, const QVariant& opDr, double dr, double memoDr) {
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, "
                                 "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_AB_FLG) "
                                 "VALUES (1, ?, '01', ?, ?, 0, ?, 0, ?, 'A')"),
                  {kMay, QString::fromLatin1(gl), opDr, dr, memoDr});
    };
    balance("9100", 0, 12, 0);        // a dummy code
    // In SQL a null opening plus 12 is null, so the check has to treat the null as 0 or the code
    // would drop out of the list.
    balance("4000", QVariant(), 12, 0);  // a null opening
    balance("5200", 0, 0, 5);         // memo journals only
    balance("5000", 0, 12, 0);        // held by the group
    auto& s = Open_Statement(Instance<Rep_GLGroup_Param>());
    Set_Value(&s, QStringLiteral("dtp1To"), kMay.toString(Qt::ISODate));
    Click(&s, QStringLiteral("cmdShowFrame"));
    EXPECT_FALSE(s.fraAccType->isHidden());
    Click(&s, QStringLiteral("cmdCheckGL"));
    // Without an account type the check refuses and leaves its frame open, so the user can tick
    // one and go on.
    EXPECT_EQ(Messages().back(), QStringLiteral("Select atleast one Account Type"));
    EXPECT_FALSE(s.fraAccType->isHidden());
    for (const char* box : {"chk_asset", "chk_liability", "chk_Income", "chk_expense"})
        Set_Value(&s, QString::fromLatin1(box), QStringLiteral("1"));
    for (bool memo : {false, true}) {
        Set_Value(&s, QStringLiteral("chkMemJV"), memo ? QStringLiteral("1") : QStringLiteral("0"));
        // A completed check closes the frame, so each pass has to open it again.
        Click(&s, QStringLiteral("cmdShowFrame"));
        Click(&s, QStringLiteral("cmdCheckGL"));
        // 2100 is listed for its credit opening of 1000.00, which the year started with and the
        // group does not hold. The dummy code 9100 and the group's own 5000 never appear, and 5200
        // joins only when memo journals count.
        EXPECT_EQ(Messages().back(), QStringLiteral("Following GLcode are not included : \r\n2100 GL 2100\r\n4000 GL 4000\r\n") +
                                         (memo ? QStringLiteral("5200 GL 5200\r\n") : QString()));
        EXPECT_TRUE(s.fraAccType->isHidden());
    }
    // The daily window checks the period that holds its day.
    auto& d = Open_Statement(Instance<Rep_GLGroup_Param_Daily>());
    Set_Value(&d, QStringLiteral("dtp1To"), QStringLiteral("2030-01-01"));
    // One type is ticked to get past the check for account types. The day in 2030 belongs to no
    // period, so there are no balances to look through and nothing is reported.
    Set_Value(&d, QStringLiteral("chk_Income"), QStringLiteral("1"));
    Click(&d, QStringLiteral("cmdShowFrame"));
    Click(&d, QStringLiteral("cmdCheckGL"));
    EXPECT_EQ(Messages().back(), QStringLiteral("No GLCode Found"));
}

} // namespace
