// The activity-wise income and expense report on one small book: an open
// year 2026 (memo journals in and out of the last period, an unposted line,
// a cancelled one and one of run "99") beside a closed 2025 read from its
// summary; activities E (Equity) and F (Form A, reconciled with and without
// a deal), a code no activity names (XX) and lines without one.
#include "mis/forms/Rep_Actwise_IncExp.h"
#include "mis/forms/tmp_Actwise_IncExp.h"

#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"
#include "utilities/forms/Update_Activity.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Drives two report forms through their buttons over a small set of ledger lines, yearly summary
// rows and balances, and compares grid text, captions, drill windows and printed files with
// figures worked out by hand. SetUp writes the book with Line and Balance; Open then picks
// company, year and periods and runs the view. Rows and File_Lines turn grids and print files into
// text lines, which J converts so that a failed comparison prints readably. Several amounts, such
// as 999, 888 and 777, are there to be left out, so a changed amount in SetUp shifts expectations
// in many tests.
std::string J(const QStringList& rows) { return rows.join(QLatin1Char('\n')).toStdString(); }
std::string J(const QString& text) { return text.toStdString(); }

using namespace orv::ui;

class ActwiseTest : public DbTest {
protected:
    Ui_Test_Scope ui;
    QTemporaryDir dir;
    // Last transaction id handed out by Line. The framework builds a new fixture for each test, so
    // the count starts again at 0; SetUp uses 1 to 13 and a test's own line gets 14.
    int trx_ = 0;

    void SetUp() override {
        DbTest::SetUp();
        // The prints are written below this path, which is why the tests look for ActInExp.txt in
        // the temporary directory.
        g_AppDataPath = dir.path();
        Init_Printer_Codes();
        auto& c = conn();
        c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Velmont', 'V')"));
        // Each pass adds the same period to both years: n = 2 gives period 3, June 2026 in the
        // open year and June 2025 in the closed one.
        for (int n = 0; n < 3; ++n) {
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_YEAR_STATUS, GC_PERIOD_NO, GC_PERIOD) "
                                     "VALUES (1, '2026', 'O', ?, ?), (1, '2025', 'C', ?, ?)"),
                      {n + 1, QDate(2026, 4 + n, 1), n + 1, QDate(2025, 4 + n, 1)});
        }
        // The codes are removed first so that the inserts below cannot meet rows of the same code,
        // and so that type and group are the ones given here.
        c.Execute(QStringLiteral("DELETE FROM ZB_GLMST WHERE GM_GLCODE IN ('1000', '4000', '5000', '3901')"));
        // The group decides the heading in the GL level: OPR shows as "Operating Income", EXP as
        // "Other Expense" and NULL as "Un-Grouped". Bank has account type A, neither income nor
        // expense, so no report row may show it.
        c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_DUMMY_FLG, GM_GROUP) VALUES "
                                 "('1000', 'Bank', 'A', 'N', NULL), ('4000', 'Brokerage', 'I', 'N', 'OPR'), "
                                 "('5000', 'Rent', 'E', 'N', NULL), ('3901', 'Salaries', 'E', 'N', 'EXP')"));
        c.Execute(QStringLiteral("DELETE FROM ZB_TRXTYPE WHERE TRX_COMPANY = 1 AND TRX_TYPE IN ('JV', 'MJV')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE) VALUES (1, 'JV', '14'), (1, 'MJV', '21')"));
        // The flag Y on F is what splits its reconciliation into columns with and without a deal;
        // E has a single column.
        c.Execute(QStringLiteral("INSERT INTO ZB_BUSINESS_SEGMENTS (BS_CODE, BS_DESC, BS_SRNO, BS_DEALWISE_YN) VALUES "
                                 "('E', 'Equity', 1, 'N'), ('F', 'Form A', 2, 'Y')"));
        // 2026, open.
        Line("JV", 4, "4000", "C", 1000, "E");
        // The bank side of the entry above, posted and under activity E. It checks that the
        // account type keeps a line out of the figures.
        Line("JV", 4, "1000", "D", 1000, "E");
        Line("JV", 5, "5000", "D", 300, "E", QStringLiteral("TM_CHARGE_TEAM = 'T1'"));
        // The deal number puts these 500 under "With Deal"; the 200 of the next line stay under
        // "Without Deal".
        Line("JV", 4, "4000", "C", 500, "F", QStringLiteral("TM_DEAL_TRXID = 77"));
        Line("JV", 4, "4000", "C", 200, "F");
        // These 100 and the 50 without an activity make up the 150 of "Unallocated".
        Line("JV", 5, "5000", "D", 100, "XX");
        Line("JV", 5, "5000", "D", 50, "");
        Line("JV", 5, "3901", "D", 70, "E");
        // Memo journals count in the last chosen period and not before it. With June last, these
        // April 40 drop out and the June 60 below count; with April last, Equity's income becomes
        // 1000 + 40 = 1040.
        Line("MJV", 4, "4000", "C", 40, "E");
        Line("MJV", 6, "5000", "D", 60, "E");
        // This and the next two lines must stay out of the reports. Counted, they would raise
        // Equity's income to 1999, cut it by 888, or give Form A expenses of 777.
        Line("JV", 6, "4000", "C", 999, "E", QStringLiteral("TM_FINALISED_FLG = 'N'"));
        Line("JV", 6, "4000", "D", 888, "E", QStringLiteral("TM_SUPL_NO = '99'"));
        Line("JV", 6, "5000", "D", 777, "F", QStringLiteral("TM_FINALISED_FLG = 'C'"));
        // 2025, closed: its summary.
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN_HISTORY (TM_CHARGE_COMPANY, TM_YEAR, TM_PERIOD, TM_GLCODE, TM_ACTIVITY, "
                                 "TM_AMOUNT, TM_DRCR_FLG, TM_AMOUNT_MEMO, TM_DRCR_FLG_MEMO) VALUES "
                                 "(1, '2025', '2025-04-01', '4000', 'E', 800, 'C', NULL, NULL), "
                                 "(1, '2025', '2025-06-01', '5000', 'E', 200, 'D', 30, 'D'), "
                                 "(1, '2025', '2025-05-01', '5000', 'E', 0, 'D', 15, 'D'), "
                                 "(1, '2025', '2025-05-01', '4000', 'F', 700, 'C', NULL, NULL)"));
        // The balances of 2026: run "00" of each period, and an April
        // supplementary run, whose movements count, and run "99".
        Balance(4, "00", "4000", 0, 1700, 0, 40);
        // These 25 have no ledger line behind them. They make the trial balance of 4000 read -1725
        // against -1700 from the activities, a difference of 25 in the reconciliation.
        Balance(4, "01", "4000", 0, 25, 0, 0);
        // 450 is the sum of May's 300, 100 and 50 on code 5000; the memo 60 of June follows in its
        // own column. Code 3901 gets no balance row, so its whole 70 shows as a difference.
        Balance(5, "00", "5000", 450, 0, 0, 0);
        Balance(6, "00", "5000", 0, 0, 60, 0);
        // Run "99" must be left out here as it is among the ledger lines; otherwise 4000 would be
        // off by another 888.
        Balance(6, "99", "4000", 888, 0, 0, 0);
        Balance(4, "00", "1000", 1000, 0, 0, 0);
    }

    // Inserts one posted actual line of run "00" in company 1 and year 2026, its transaction id
    // doubling as document number. The optional change is the text of an SQL SET list, applied
    // afterwards to this line alone, so a test can alter a column that has no parameter, even the
    // year.
    void Line(const char* type, int month, const char* gl, const char* side, double amount, const char* act,
              const QString& change = QString()) {
        ++trx_;
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, "
                                      "TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, TM_AMOUNT_ENTERED, "
                                      "TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG, TM_DEAL_TYPE) "
                                      "VALUES (?, 1, '2026', 1, 1, ?, ?, ?, '00', ?, ?, ?, ?, ?, 'Y', 'A', ?)"),
                       {trx_, QString::fromLatin1(type), trx_, QDate(2026, month, 1), QDateTime(QDate(2026, month, 2), QTime(10, 0)),
                        QString::fromLatin1(gl), amount, amount, QString::fromLatin1(side), QString::fromLatin1(act)});
        if (!change.isEmpty())
            conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET ") + change + QStringLiteral(" WHERE TM_TRXID = ?"), {trx_});
    }
    // Each row carries an opening debit of 500, which no report may add. The trial balance of 5000
    // is expected as 450 + 60 = 510, so a counted opening balance would show at once.
    void Balance(int month, const char* run, const char* gl, double dr, double cr, double memoDr, double memoCr) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, "
                                      "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR) "
                                      "VALUES (1, ?, ?, ?, 500, 0, ?, ?, ?, ?)"),
                       {QDate(2026, month, 1), QString::fromLatin1(run), QString::fromLatin1(gl), dr, cr, memoDr, memoCr});
    }

    // The form with company 1, year 2026 and the last period chosen.
    template <class F>
    F& Open(const QString& upto, bool memo, bool comparison, const QString& from = QString()) {
        // The order of picks matters: choosing a company empties the year and the last period, so
        // the company comes first. Each choice is queued before the click that opens its picker.
        auto& f = Instance<F>();
        f.Show();
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("Cmd_Company"));
        Queue_Lov_Choice(1, QStringLiteral("2026"));
        Click(&f, QStringLiteral("Cmd_Year"));
        // Without a first period the form keeps its own, which the prints show as Apr-2026, the
        // first period of the year.
        if (!from.isEmpty()) {
            Queue_Lov_Choice(1, from);
            Click(&f, QStringLiteral("Cmd_Period_From"));
        }
        if (!upto.isEmpty()) {
            Queue_Lov_Choice(1, upto);
            Click(&f, QStringLiteral("Cmd_Period_To"));
        }
        // Both boxes are set before the view runs, since the memo choice decides which lines are
        // summed.
        f.Chk_Memo->setChecked(memo);
        f.Chk_Comparison->setChecked(comparison);
        Click(&f, QStringLiteral("cmdView"));
        return f;
    }

    // The grid's rows, cells joined by "|", from `first` on, hidden columns
    // left out.
    static QStringList Rows(const VSFlexGrid& g, int firstCol = 0) {
        QStringList out;
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList cells;
            // Skipping hidden columns lets the same grid give 4 cells a row without the comparison
            // and 11 with it. A cell's place in the joined text is therefore not always its column
            // number.
            for (int c = firstCol; c < g.Cols(); ++c)
                if (!g.ColHidden(c)) cells << g.TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static QStringList File_Lines(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character, so printer control bytes survive for the golden
        // comparison. A final line end leaves an empty last entry.
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
};

// With June last and memo on, Equity's expenses are 300 + 70 + 60 = 430 against 200 + 30 = 230, an
// increase of 200 or 86.96 percent. The summary's May memo of 15 is left out, as April's 40 is in
// the ledger. An increase stays blank when there is no previous amount, and "Total" adds the
// increases shown: expenses give 200, not 580 - 230 = 350.
TEST_F(ActwiseTest, ActivityLevelCurrentFromTheLedgerPreviousFromTheSummary) {
    struct Case {
        const char* upto;
        bool memo;
        QStringList rows;  // the data rows and "Total", comparison shown
    } cases[] = {
        {"Jun-2026", true,
         {"Equity|800.00|230.00|570.00|1000.00|430.00|570.00|200.00|200.00|25.00|86.96",
          "Form A|700.00|0.00|700.00|700.00|0.00|700.00|0.00|||",
          "Unallocated||||0.00|150.00|-150.00||||", "Total|1500.00|230.00|1270.00|1700.00|580.00|1120.00|200.00|200.00||"}},
        {"Jun-2026", false,
         {"Equity|800.00|200.00|600.00|1000.00|370.00|630.00|200.00|170.00|25.00|85.00",
          "Form A|700.00|0.00|700.00|700.00|0.00|700.00|0.00|||",
          "Unallocated||||0.00|150.00|-150.00||||", "Total|1500.00|200.00|1300.00|1700.00|520.00|1180.00|200.00|170.00||"}},
        // The year's first period: its memo journal counts, May's lines not.
        {"Apr-2026", true,
         {"Equity|800.00|0.00|800.00|1040.00|0.00|1040.00|240.00||30.00|", "Form A||||700.00|0.00|700.00||||",
          "Total|800.00|0.00|800.00|1740.00|0.00|1740.00|240.00|0.00||"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.upto);
        auto& f = Open<Rep_Actwise_IncExp>(QString::fromLatin1(k.upto), k.memo, true);
        QStringList rows = Rows(*f.VSF_Activity);
        // The first two rows are headings, so the data starts at row 2.
        EXPECT_EQ(J(rows.mid(2)), J(k.rows));
        EXPECT_TRUE(f.Frame_Activity->isVisibleTo(&f));
        // The parentheses are needed because + binds tighter than the conditional operator.
        EXPECT_EQ(f.LBL_Activity->text(), QStringLiteral("Activitywise Income Expenses For Year : 2026 - Velmont") +
                                              (k.memo ? QStringLiteral("(Memo JV included)") : QString()));
        // The form is unloaded so that the next case does not start from this one's choices and
        // figures.
        f.Unload();
    }
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ActwiseTest, ComparisonOnlyShowsOrHidesAndACompanyPickEmptiesTheYear) {
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, false);
    EXPECT_EQ(J(Rows(*f.VSF_Activity).at(2)), J(QStringLiteral("Equity|1000.00|430.00|570.00")));
    // No new view follows this click, yet the previous year's figures appear. They must have been
    // worked out even though the form was opened without the comparison.
    Click(&f, QStringLiteral("Chk_Comparison"));
    EXPECT_EQ(J(Rows(*f.VSF_Activity).at(2)), J(QStringLiteral("Equity|800.00|230.00|570.00|1000.00|430.00|570.00|200.00|200.00|25.00|86.96")));
    // Returns from the result to the choices, where the company can be picked again.
    Click(&f, QStringLiteral("Cmd_Activity"));
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("Cmd_Company"));
    Click(&f, QStringLiteral("cmdView"));
    // Picking the same company again is enough to empty the year, so the view stops at this
    // message.
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Select Year"));
    EXPECT_TRUE(f.Txt_Period_To->text().isEmpty());
}

TEST_F(ActwiseTest, AnOpenPreviousYearIsReadFromTheLedger) {
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_YEAR_STATUS = 'O' WHERE GC_YEAR = '2025'"));
    // The line is inserted for April 2026 and then moved to 2025 through the change text. Once
    // 2025 is open, its 123 replace the summary's 800: the increase is 1000 - 123 = 877, and 877 /
    // 123 gives 713.01 percent.
    Line("JV", 4, "4000", "C", 123, "E", QStringLiteral("TM_PERIOD = '2025-04-01', TM_YEAR = '2025'"));
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true);
    EXPECT_EQ(J(Rows(*f.VSF_Activity).at(2)), J(QStringLiteral("Equity|123.00|0.00|123.00|1000.00|430.00|570.00|877.00||713.01|")));
}

TEST_F(ActwiseTest, GlWiseAndTeamWiseLevels) {
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true);
    // Takes in all activities rather than the selected row. The activity level stays disabled
    // while the detail is up, until Cmd_Team_GL closes it.
    f.Opt_All_GL->setChecked(true);
    Click(&f, QStringLiteral("Cmd_GLwise"));
    EXPECT_FALSE(f.Frame_Activity->isEnabled());
    EXPECT_EQ(f.LBL_Team_GL->text(),
              QStringLiteral("Activitywise & GLCodewise Income Expenses For Year : 2026 - Velmont(Memo JV included)"));
    // Totals nest: one for each group, one for each activity and a last one for the report.
    // Increases are taken per GL code here, so Equity's expenses rise by 130 (360 - 230 on Rent),
    // while the activity level shows 200. The 70 of Salaries have no previous amount and add
    // nothing.
    const QStringList gl{
        "Activity|Previous|Previous|Previous|Current|Current|Current|Increase/Decrease|Increase/Decrease|Percentage ( % )|Percentage ( % )",
        "GL Code & Description|Income|Expenses|Net|Income|Expenses|Net|Income|Expenses|Income|Expenses",
        "Equity||||||||||",
        "Operating Income||||||||||",
        "4000 - Brokerage|800.00|0.00|800.00|1000.00|0.00|1000.00|200.00||25.00|",
        "Total|800.00|0.00|800.00|1000.00|0.00|1000.00|200.00|0.00||",
        "Other Expense||||||||||",
        "3901 - Salaries|0.00|0.00|0.00|0.00|70.00|-70.00||||",
        "Total|0.00|0.00|0.00|0.00|70.00|-70.00|0.00|0.00||",
        "Un-Grouped||||||||||",
        "5000 - Rent|0.00|230.00|-230.00|0.00|360.00|-360.00||130.00||56.52",
        "Total|0.00|230.00|-230.00|0.00|360.00|-360.00|0.00|130.00||",
        "Total|800.00|230.00|570.00|1000.00|430.00|570.00|200.00|130.00||",
        "Form A||||||||||",
        "Operating Income||||||||||",
        "4000 - Brokerage|700.00|0.00|700.00|700.00|0.00|700.00|0.00|||",
        "Total|700.00|0.00|700.00|700.00|0.00|700.00|0.00|0.00||",
        "Total|700.00|0.00|700.00|700.00|0.00|700.00|0.00|0.00||",
        "Unallocated||||||||||",
        "Un-Grouped||||||||||",
        "5000 - Rent|0.00|0.00|0.00|0.00|150.00|-150.00||||",
        "Total|0.00|0.00|0.00|0.00|150.00|-150.00|0.00|0.00||",
        "Total|0.00|0.00|0.00|0.00|150.00|-150.00|0.00|0.00||",
        "Total|1500.00|230.00|1270.00|1700.00|580.00|1120.00|200.00|130.00||"};
    EXPECT_EQ(J(Rows(*f.VSF_Team_GL)), J(gl));
    Click(&f, QStringLiteral("Cmd_Team_GL"));
    EXPECT_TRUE(f.Frame_Activity->isEnabled());

    // Team-wise for the selected activity, then a restricted user: no
    // salary GL code in any figure.
    f.Opt_Selected->setChecked(true);
    // Row 2 is Equity, the first row below the two heading rows.
    f.VSF_Activity->SetRow(2);
    Click(&f, QStringLiteral("Cmd_Teamwise"));
    const QStringList team = Rows(*f.VSF_Team_GL).mid(1);
    EXPECT_EQ(team.at(0), QStringLiteral("Team & Description|Income|Expenses|Net|Income|Expenses|Net|Income|Expenses|Income|Expenses"));
    // The June memo line of 60 has no team either, yet this row shows 70 alone, so teams are
    // listed separately under each GL code.
    EXPECT_TRUE(team.contains(QStringLiteral("BLANK TEAM - |0.00|0.00|0.00|0.00|70.00|-70.00||||")));
    EXPECT_TRUE(team.contains(QStringLiteral("T1 - |0.00|0.00|0.00|0.00|300.00|-300.00||||")));
    EXPECT_FALSE(team.join(QLatin1Char('\n')).contains(QStringLiteral("Form A")));
    Click(&f, QStringLiteral("Cmd_Team_GL"));

    // The user changes while the form is open, so the restriction has to take effect when the
    // level is built and not just when the form is shown.
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));
    f.Opt_All_GL->setChecked(true);
    Click(&f, QStringLiteral("Cmd_GLwise"));
    EXPECT_FALSE(Rows(*f.VSF_Team_GL).join(QLatin1Char('\n')).contains(QStringLiteral("3901")));
}

TEST_F(ActwiseTest, SelectedUnallocatedTakesUnknownCodesOnce) {
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true);
    // Row 4 is "Unallocated". No option is set in this test, so getting a single activity back
    // also shows that the form starts with the selected one.
    f.VSF_Activity->SetRow(4);
    Click(&f, QStringLiteral("Cmd_GLwise"));
    const QStringList rows = Rows(*f.VSF_Team_GL).mid(2);
    // Code XX and the blank line fall together into one row of 100 + 50 = 150. Group, activity and
    // report totals repeat that amount; a line taken twice would raise all of them.
    EXPECT_EQ(J(rows), J(QStringList{"Unallocated||||||||||", "Un-Grouped||||||||||", "5000 - Rent|0.00|0.00|0.00|0.00|150.00|-150.00||||",
                                 "Total|0.00|0.00|0.00|0.00|150.00|-150.00|0.00|0.00||",
                                 "Total|0.00|0.00|0.00|0.00|150.00|-150.00|0.00|0.00||",
                                 "Total|0.00|0.00|0.00|0.00|150.00|-150.00|0.00|0.00||"}));
}

// Amounts here are debits less credits, so income is negative: the total of -1120 is the activity
// level's net of 1120 with its sign turned. The difference column is activities less trial
// balance, such as -1700 + 1725 = 25 for code 4000, and 70 + 25 + 0 = 95 in total.
TEST_F(ActwiseTest, ReconciliationWithTheTrialBalance) {
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true);
    Click(&f, QStringLiteral("Cmd_Activity_Reconcile"));
    EXPECT_EQ(f.LBL_Reconcile->text(), QStringLiteral("Reconcile Activities For Year : 2026 - Velmont(Memo JV included)"));
    // Equity | Form A with, without, total | Unallocated | Total | As Per TBal | Difference
    EXPECT_EQ(J(Rows(*f.VSF_Reconcile).mid(1)),
              J(QStringList{"||With Deal|Without Deal|Total||||",
                           "3901 - Salaries|70.00|||||70.00||70.00",
                           "4000 - Brokerage|-1000.00|-500.00|-200.00|-700.00||-1700.00|-1725.00|25.00",
                           "5000 - Rent|360.00||||150.00|510.00|510.00|0.00",
                           "Total|-570.00|-500.00|-200.00|-700.00|150.00|-1120.00|-1215.00|95.00"}));
    // Memo journals not counted: the Equity rent and the balances lose June's memo.
    Click(&f, QStringLiteral("Cmd_Reconcile"));
    // Two steps lead back, from the reconciliation to the activities and from there to the
    // choices, before the view can run again without memo journals.
    Click(&f, QStringLiteral("Cmd_Activity"));
    f.Chk_Memo->setChecked(false);
    Click(&f, QStringLiteral("cmdView"));
    Click(&f, QStringLiteral("Cmd_Activity_Reconcile"));
    // Both sides lose the same 60, so the difference remains 0.00.
    EXPECT_EQ(J(Rows(*f.VSF_Reconcile).at(4)), J(QStringLiteral("5000 - Rent|300.00||||150.00|450.00|450.00|0.00")));

    Click(&f, QStringLiteral("CmdPrint_Reconcile"));
    const QStringList file = File_Lines(dir.filePath(QStringLiteral("ActInExp.txt")));
    EXPECT_TRUE(file.join(QLatin1Char('\n')).contains(QStringLiteral("Reconcile Activities")));
    EXPECT_TRUE(file.join(QLatin1Char('\n')).contains(QStringLiteral("Memo JV not included")));
}

// Double-clicks cells of the reconciliation and counts what the opened window lists. The count
// must agree with the lines behind the cell's amount: 5000 under Equity is 360, made of 300 and
// 60, so two lines and a total row give 3.
TEST_F(ActwiseTest, TheDrillListsTheCellsCountedLines) {
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true);
    Click(&f, QStringLiteral("Cmd_Activity_Reconcile"));
    struct Case {
        int row, col;
        int lines;  // listed by Update_Activity (its total row included); 0 nothing opens
        const char* heading;
    } cases[] = {
        {3, 1, 2, "Equity For Company"},              // 4000, Equity: 1000 (the unposted, "99" and April memo lines not)
        {3, 2, 2, "Form A With Deal For Company"},   // the line with deal 77
        {3, 3, 2, "Form A Without Deal For Company"},
        {3, 4, 3, "Form A For Company"},
        {4, 1, 3, "Equity For Company"},             // 5000, Equity: 300 and June's memo 60
        {4, 5, 3, "Others For Company"},             // the line without an activity and the one of code XX
        {5, 1, 0, ""},                               // the total row
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(k.row).arg(k.col).toStdString());
        int listed = 0;
        QString heading;
        // A handler is queued just when a window is expected, so the total row leaves none
        // waiting. It captures locals by reference, which holds because it runs during the
        // DblClick below.
        if (k.lines)
            Queue_Modal_Handler(QStringLiteral("Update_Activity"), [&](QDialog& d) {
                auto* grid = d.findChild<VSFlexGrid*>(QStringLiteral("VSF_Activity"));
                // One row is taken off for the heading; the total row stays in the count.
                listed = grid->Rows() - 1;
                heading = d.findChild<QLabel*>(QStringLiteral("lbl_heading"))->text();
                return 0;
            });
        // The signal is emitted directly and carries no position, so row and column must be set
        // beforehand.
        f.VSF_Reconcile->SetRow(k.row);
        f.VSF_Reconcile->SetCol(k.col);
        emit f.VSF_Reconcile->DblClick();
        EXPECT_EQ(listed, k.lines);
        if (k.lines) { EXPECT_TRUE(heading.startsWith(QString::fromLatin1(k.heading))) << heading.toStdString(); }
        // An opened window is unloaded so that the next cell starts with a new one.
        if (auto* u = Existing_Instance<Update_Activity>()) u->Unload();
    }
    // The same cell opened a window in the first case, so the refusal comes from the user and not
    // from the cell.
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));
    f.VSF_Reconcile->SetRow(3);
    f.VSF_Reconcile->SetCol(1);
    emit f.VSF_Reconcile->DblClick();
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Access restricted"));
}

TEST_F(ActwiseTest, ActivityPrintHasOneTotalAfterASort) {
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true);
    f.VSF_Activity->SetCol(5);
    f.VSF_Activity->SetColSel(5);
    f.VSF_Activity->SetSort(2);
    // After the sort "Total" must still be the last row. Column 0 is hidden, so the name is in
    // column 1.
    EXPECT_EQ(f.VSF_Activity->TextMatrix(f.VSF_Activity->Rows() - 1, 1), QStringLiteral("Total"));
    Click(&f, QStringLiteral("CmdPrint_Activity"));
    const QString text = File_Lines(dir.filePath(QStringLiteral("ActInExp.txt"))).join(QLatin1Char('\n'));
    // The headings do not contain the word, so a count of 1 means a single total line, neither
    // lost nor doubled by the sort.
    EXPECT_EQ(text.count(QStringLiteral("Total")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("For Year : 2026(Apr-2026-Jun-2026)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Memo JV included")));
}

// The report file as the prints write it (printer codes shown by name): the
// activity level with its one "Total", the GL level with its activity, group
// and grand totals.
const char* const kActivityGolden = R"(<SI>                                                                     <ESC>EVelmont<ESC>F
                                                          Activitywise Income Expenses
                                                       For Year : 2026(Apr-2026-Jun-2026)
                                                                Memo JV included
                                                                                                                                          Page : 1
--------------------------------------------------------------------------------------------------------------------------------------------------
Activity            Previous      Previous      Previous       Current       Current       Current Increase/De Increase/De Percentage  Percentage
                      Income      Expenses           Net        Income      Expenses           Net      Income    Expenses      Income    Expenses
--------------------------------------------------------------------------------------------------------------------------------------------------
Equity                800.00        230.00        570.00       1000.00        430.00        570.00      200.00      200.00       25.00       86.96
Form A                700.00          0.00        700.00        700.00          0.00        700.00        0.00
Unallocated                                                       0.00        150.00       -150.00
--------------------------------------------------------------------------------------------------------------------------------------------------
<ESC>ETotal                1500.00        230.00       1270.00       1700.00        580.00       1120.00      200.00      200.00<ESC>F
--------------------------------------------------------------------------------------------------------------------------------------------------<DC2>)";

// A raw string, so each blank counts. The mark <ESC>E takes six characters here but no width on
// paper, which is why the figures of the total lines seem to stand six places too far right. A
// rule precedes each group total, but none separates it from the activity total that follows.
const char* const kGlGolden = R"(<SI>                                                                                 <ESC>EVelmont<ESC>F
                                                                       Activitywise Income Expenses
                                                                    For Year : 2026(Apr-2026-Jun-2026)
                                                                             Memo JV included
                                                                                                                                                                    Page : 1
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------
Activity                                      Previous      Previous      Previous       Current       Current       Current Increase/De Increase/De Percentage  Percentage
GL Code & Description                           Income      Expenses           Net        Income      Expenses           Net      Income    Expenses      Income    Expenses
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------
Equity
Operating Income
4000 - Brokerage                                800.00          0.00        800.00       1000.00          0.00       1000.00      200.00                   25.00
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------
<ESC>ETotal                                           800.00          0.00        800.00       1000.00          0.00       1000.00      200.00        0.00<ESC>F
Other Expense
3901 - Salaries                                   0.00          0.00          0.00          0.00         70.00        -70.00
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------
<ESC>ETotal                                             0.00          0.00          0.00          0.00         70.00        -70.00        0.00        0.00<ESC>F
Un-Grouped
5000 - Rent                                       0.00        230.00       -230.00          0.00        360.00       -360.00                  130.00                   56.52
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------
<ESC>ETotal                                             0.00        230.00       -230.00          0.00        360.00       -360.00        0.00      130.00<ESC>F
<ESC>ETotal                                           800.00        230.00        570.00       1000.00        430.00        570.00      200.00      130.00<ESC>F
Form A
Operating Income
4000 - Brokerage                                700.00          0.00        700.00        700.00          0.00        700.00        0.00
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------
<ESC>ETotal                                           700.00          0.00        700.00        700.00          0.00        700.00        0.00        0.00<ESC>F
<ESC>ETotal                                           700.00          0.00        700.00        700.00          0.00        700.00        0.00        0.00<ESC>F
Unallocated
Un-Grouped
5000 - Rent                                       0.00          0.00          0.00          0.00        150.00       -150.00
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------
<ESC>ETotal                                             0.00          0.00          0.00          0.00        150.00       -150.00        0.00        0.00<ESC>F
<ESC>ETotal                                             0.00          0.00          0.00          0.00        150.00       -150.00        0.00        0.00<ESC>F
<ESC>ETotal                                          1500.00        230.00       1270.00       1700.00        580.00       1120.00      200.00      130.00<ESC>F
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------<DC2>)";

// Turns the control bytes of a print into the names used in the golden texts, so a mismatch can be
// read. Line ends at the close are cut because the golden texts stop right after <DC2>.
QString Visible(QString text) {
    text.replace(QChar(0x0F), QStringLiteral("<SI>")).replace(QChar(0x1B), QStringLiteral("<ESC>"));
    text.replace(QChar(0x12), QStringLiteral("<DC2>"));
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

// Both prints go to the same file, so the first is read before the second is made. The second
// comparison also shows that a print replaces the file and does not append to it.
TEST_F(ActwiseTest, PrintsMatchTheirGoldenFiles) {
    auto& f = Open<Rep_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true);
    const QString path = dir.filePath(QStringLiteral("ActInExp.txt"));
    Click(&f, QStringLiteral("CmdPrint_Activity"));
    EXPECT_EQ(J(Visible(File_Lines(path).join(QLatin1Char('\n')))), std::string(kActivityGolden));
    f.Opt_All_GL->setChecked(true);
    Click(&f, QStringLiteral("Cmd_GLwise"));
    Click(&f, QStringLiteral("CmdPrint_Team_GL"));
    EXPECT_EQ(J(Visible(File_Lines(path).join(QLatin1Char('\n')))), std::string(kGlGolden));
}

TEST_F(ActwiseTest, TheOlderReportNamesItsFixedActivitiesAndReconcilesThem) {
    // The range is May to June and applies to both years. April's income therefore drops out:
    // Equity's 1000 and 800, and Form A's 700 of 2026. Form A keeps its 700 of May 2025.
    // Unallocated expenses are 300 + 100 + 50 + 70 + 60 = 580 against 230, an increase of 350 or
    // 152.17 percent.
    auto& f = Open<tmp_Actwise_IncExp>(QStringLiteral("Jun-2026"), true, true, QStringLiteral("May-2026"));
    EXPECT_EQ(f.LBL_Activity->text(), QStringLiteral("Activitywise Income Expenses For Year : 2026"));
    // E and XX are not in its list: Unallocated with the blank lines; F is
    // named by its segment.
    EXPECT_EQ(J(Rows(*f.VSF_Activity).mid(2)),
              J(QStringList{"Form A|700.00|0.00|700.00|||||||",
                           "Unallocated|0.00|230.00|-230.00|0.00|580.00|-580.00||350.00||152.17",
                           "Total|700.00|230.00|470.00|0.00|580.00|-580.00|0.00|350.00||"}));
    Click(&f, QStringLiteral("Cmd_Activity_Reconcile"));
    const QStringList rec = Rows(*f.VSF_Reconcile);
    // A caption that spans several columns is repeated in each of them, so Form A appears three
    // times before Form B.
    EXPECT_EQ(rec.at(0).section(QLatin1Char('|'), 0, 4), QStringLiteral("GL Code & Description|Form A|Form A|Form A|Form B"));
    EXPECT_EQ(rec.at(0).section(QLatin1Char('|'), 7, 8), QStringLiteral("Private Placement|Private Placement"));
    EXPECT_EQ(rec.at(0).section(QLatin1Char('|'), 20, 20), QStringLiteral("Form A"));
    EXPECT_EQ(f.VSF_Reconcile->Cols(), 30);
    // May and June: every line of a code outside the list, June's memo
    // journal too, in "Unallocated"; the balances' May movement and June memo.
    const auto cells = [&](int row) {
        // Reads by true column number, hidden columns included, unlike Rows. Columns 25 to 28 are
        // "Unallocated", total, trial balance and difference; column 29 holds the bare GL code.
        QStringList out;
        for (int c = 25; c <= 29; ++c) out << f.VSF_Reconcile->TextMatrix(row, c);
        return out.join(QLatin1Char('|'));
    };
    EXPECT_EQ(J(cells(2)), J(QStringLiteral("70.00|70.00||70.00|3901")));
    // 510 is the 300, 100 and 50 of May plus June's memo 60, and the balances give the same 450 +
    // 60. Code 4000 has no row before this one, as its counted lines are all in April.
    EXPECT_EQ(J(cells(3)), J(QStringLiteral("510.00|510.00|510.00|0.00|5000")));
    // Its drill opens nothing from the Total column, the blank lines from "Unallocated".
    int opened = 0;
    // Queued once for both double-clicks: the first must leave it unused, so the second one, on
    // column 25, is the one that meets it.
    Queue_Modal_Handler(QStringLiteral("Update_Activity"), [&](QDialog&) {
        ++opened;
        return 0;
    });
    f.VSF_Reconcile->SetRow(3);
    f.VSF_Reconcile->SetCol(26);
    emit f.VSF_Reconcile->DblClick();
    EXPECT_EQ(opened, 0);
    f.VSF_Reconcile->SetCol(25);
    emit f.VSF_Reconcile->DblClick();
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace orv::test
