// The general ledger report on books built through the ledger's own save
// and post: both layouts, the openings of the first run, memorandum and
// reversed lines, the column rule and the checks of the dialog.
#include "ledger/forms/Rep_GL.h"
#include "Report_Books.h"
#include "platform/ui/Lov_Picker.h"

#include <QLineEdit>

using namespace orv::ui;

namespace {

const QDate kApr(2024, 4, 1), kJun(2024, 6, 1);

// The books behind the tests: 1000 opens at 1000.00 debit against 2100, then is credited against
// 5000 by JV 1 to 4 (100, 7, 50 and 12.50) and against 5100 by two MJV vouchers (3 and 30). The
// expected totals and voucher numbers below are worked from these amounts and their posting order,
// so a voucher added or moved here changes them.
class GeneralLedger : public orv::test::ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        auto& c = conn();
        Open_Year({{"1000", 100000}, {"2100", -100000}});
        Post(QDate(2024, 4, 10), {Text(L(0, "5000", "D", 100), "Rent for April"), L(1, "1000", "C", 100)});
        // A second run of April, made before the voucher of 30 April that names it. April then has
        // two runs, and the report has to take one opening but the lines of both.
        orv::test::Add_Run(c, 1, kApr, QStringLiteral("01"));
        Post(QDate(2024, 4, 30), {L(0, "5000", "D", 7), L(1, "1000", "C", 7)}, QStringLiteral("JV"), QStringLiteral("01"));
        reversed = Post(QDate(2024, 5, 12), {L(0, "5000", "D", 50), L(1, "1000", "C", 50)});
        // No reversing document is posted. The id is written by hand, so this column alone marks
        // the 50 as reversed.
        c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_REV_TRXID = ? WHERE TM_TRXID = ?"), {reversed + 1000, reversed});
        // The two memorandum amounts differ so that a total tells which of them was counted.
        Post(QDate(2024, 5, 2), {L(0, "5100", "D", 3), L(1, "1000", "C", 3)}, QStringLiteral("MJV"));
        Post(QDate(2024, 6, 2), {L(0, "5100", "D", 30), L(1, "1000", "C", 30)}, QStringLiteral("MJV"));
        Post(QDate(2024, 6, 5),
             {Text(L(0, "5000", "D", 12.5),
                   "Travel to the exchange and back for the settlement of the quarter's trades"),
              L(1, "1000", "C", 12.5)});
        Messages();
    }
    // Takes the line by value and returns the changed copy, so it can wrap L() inside a braced
    // list of lines.
    static Trx_Line Text(Trx_Line l, const char* text) {
        l.particulars = QString::fromLatin1(text);
        return l;
    }

    // Picks company 1 and sets April to June with no GL codes, which asks for every code; a test
    // that wants a range picks it afterwards. All three boxes are set either way, so no test leans
    // on the form's defaults.
    Rep_GL& Open_Report(bool periodwise, bool memo = false, bool reversal = false) {
        auto& f = Instance<Rep_GL>();
        f.Show();
        // The choice is queued before the click, because the click is what opens the list that
        // consumes it.
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("Cmd_Comp"));
        Set_Value(&f, QStringLiteral("DTP_From"), QStringLiteral("2024-04-01"));
        // The date stands for its whole month: the voucher of 5 June is still expected in the
        // totals.
        Set_Value(&f, QStringLiteral("DTP_To"), QStringLiteral("2024-06-01"));
        Set_Value(&f, QStringLiteral("Chk_Period"), periodwise ? QStringLiteral("1") : QStringLiteral("0"));
        Set_Value(&f, QStringLiteral("Chk_Memo"), memo ? QStringLiteral("1") : QStringLiteral("0"));
        Set_Value(&f, QStringLiteral("Chk_Reversal"), reversal ? QStringLiteral("1") : QStringLiteral("0"));
        return f;
    }
    qint32 reversed = 0;
};

TEST_F(GeneralLedger, PeriodwiseTakesEachPeriodsFirstRunOpeningAndEveryRunsLines) {
    auto& f = Open_Report(true);
    Queue_Lov_Choice(1, QStringLiteral("1000"));
    Click(&f, QStringLiteral("Cmd_GLCode_From"));
    // The list shows each code with its description.
    ASSERT_FALSE(orv::ui::Shown_Lists().empty());
    EXPECT_EQ(orv::ui::Shown_Lists().back().columns, 2);
    Click(&f, QStringLiteral("cmd_Run"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Report Created."));
    const QStringList r = Report("GL.txt");
    // A QStringList search by pattern matches whole lines, hence the ".*" after the escaped start.
    // It gives -1 when no line starts so.
    const auto at = [&](const QString& start) { return r.indexOf(QRegularExpression(QRegularExpression::escape(start) + ".*")); };
    // Only the From code was picked, yet the range ends at 1000 too. The date and time are the
    // server clock fixed by the base fixture.
    EXPECT_GE(at(QStringLiteral("GL Code From 1000 To 1000 Run Date : 03-Jul-2024 14:05")), 0);
    EXPECT_GE(at(QStringLiteral("Memo JV not Included Page No : 1")), 0);
    // April opens with the year's opening only, not run "01"'s carried one;
    // its lines come from both runs.
    const int apr = at(QStringLiteral("Opening Balance Apr-2024"));
    // The checks below count lines from this one, so a missing heading has to stop the test here.
    ASSERT_GE(apr, 0);
    EXPECT_EQ(r[apr], QStringLiteral("Opening Balance Apr-2024 1000.00 0.00"));
    EXPECT_EQ(r[apr + 1], QStringLiteral("JV 1 10/04/2024 0.00 100.00"));
    EXPECT_EQ(r[apr + 2], QStringLiteral("JV 2 30/04/2024 0.00 7.00"));
    EXPECT_EQ(r[apr + 4], QStringLiteral("Total 0.00 107.00"));
    // 1000.00 less the 107.00 of both runs; May must open with the same figure.
    EXPECT_EQ(r[apr + 5], QStringLiteral("Closing Balance Apr-2024 893.00 0.00"));
    // May's reversed line and memo journal are left out.
    const int may = at(QStringLiteral("Opening Balance May-2024"));
    EXPECT_EQ(r[may], QStringLiteral("Opening Balance May-2024 893.00 0.00"));
    EXPECT_EQ(r[may + 2], QStringLiteral("Total 0.00 0.00"));
    // April's 107.00, nothing from May and June's 12.50. The openings are not part of it.
    EXPECT_EQ(r[at(QStringLiteral("Grand Total"))], QStringLiteral("Grand Total 0.00 119.50"));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(GeneralLedger, MemoAndReversalLinesCountOnlyWhenAsked) {
    struct Case {
        bool memo, reversal;
        const char* grand;
    };
    // The plain total is 100 + 7 + 12.50 = 119.50. Memo adds June's 30 but not May's 3, giving
    // 149.50; reversal adds May's 50, giving 169.50. Both sides agree because every code is
    // printed.
    const Case cases[] = {{false, false, "Grand Total 119.50 119.50"},
                          {true, false, "Grand Total 149.50 149.50"},
                          {false, true, "Grand Total 169.50 169.50"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.grand);
        auto& f = Open_Report(false, k.memo, k.reversal);
        Click(&f, QStringLiteral("cmd_Run"));
        const QStringList r = Report("GL.txt");
        EXPECT_TRUE(r.contains(QString::fromLatin1(k.grand))) << r.join('\n').toStdString();
        f.Unload();
    }
}

TEST_F(GeneralLedger, WholeRangeWritesOneBlockPerGlAndSummaryCodesByType) {
    // Code 1000 now prints one line per voucher type, while 5000 keeps a line per voucher, so one
    // report shows both forms.
    conn().Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_DETAIL_SUMMARY_POST = 'S' WHERE GM_GLCODE = '1000'"));
    auto& f = Open_Report(false);
    Click(&f, QStringLiteral("cmd_Run"));
    const QStringList r = Report("GL.txt");
    const int bank = r.indexOf(QStringLiteral("1000 : GL 1000"));
    ASSERT_GE(bank, 0);
    EXPECT_EQ(r[bank + 2], QStringLiteral("Opening Balance 1000.00 0.00"));
    // JV 1, 2 and 4 in one line: 100 + 7 + 12.50. The reversed JV 3 stays out.
    EXPECT_EQ(r[bank + 4], QStringLiteral("JV Type JV 0.00 119.50"));
    EXPECT_EQ(r[bank + 6], QStringLiteral("Total 0.00 119.50"));
    EXPECT_EQ(r[bank + 7], QStringLiteral("Closing Balance 880.50 0.00"));
    // Long particulars go on continuation lines under the first.
    const int travel = r.indexOf(QRegularExpression(QStringLiteral("JV 4 05/06/2024 Travel.*")));
    ASSERT_GE(travel, 0);
    // The amounts belong to the first line of the voucher; the continuation below must carry text
    // without repeating them.
    EXPECT_TRUE(r[travel].endsWith(QStringLiteral("12.50 0.00")));
    EXPECT_FALSE(r[travel + 1].isEmpty());
    EXPECT_FALSE(r[travel + 1].contains(QStringLiteral("12.50")));
    // The expense code's closing takes the lines of both runs of April.
    EXPECT_TRUE(r.contains(QStringLiteral("Closing Balance 119.50 0.00")));
}

TEST_F(GeneralLedger, PastedLineBreaksPrintAsBlanksAndTheHeadingsEndOverTheFigures) {
    // The report file's own lines end in the same "\r\n", so a break left in the particulars would
    // cut this row in two and part the text from its amounts.
    Post(QDate(2024, 6, 9), {Text(L(0, "5000", "D", 45), "Courier\r\nto the\tregistrar"), L(1, "1000", "C", 45)});
    auto& f = Open_Report(false);
    Click(&f, QStringLiteral("cmd_Run"));
    const QStringList r = Report("GL.txt");
    const int courier = r.indexOf(QRegularExpression(QStringLiteral("JV 5 09/06/2024 Courier.*")));
    ASSERT_GE(courier, 0) << r.join('\n').toStdString();
    EXPECT_EQ(r[courier], QStringLiteral("JV 5 09/06/2024 Courier to the registrar 45.00 0.00"));
    // As the page shows them (the printer codes take no room), each heading
    // word ends in the last column of its figures.
    QStringList page = Raw("GL.txt");
    for (QString& l : page) l.remove(QRegularExpression(QStringLiteral("\x1b[EF]|[\x0f\x12\x0c]")));
    // Matches without regard to the indent but returns the line with it, so positions found in the
    // result are page columns.
    const auto line = [&](const QString& start) {
        for (const QString& l : page)
            if (l.trimmed().startsWith(start)) return l;
        return QString();
    };
    const QString amounts = line(QStringLiteral("Trx")), sides = line(QStringLiteral("Type"));
    const QString detail = page.filter(QStringLiteral("Courier")).value(0);
    ASSERT_FALSE(detail.isEmpty());
    const qsizetype debitEnd = detail.indexOf(QStringLiteral("45.00")) + 5;
    // The indent plus the trimmed length, that is, the column just past the last figure: an indent
    // of 3 and 90 characters give 93. Trailing blanks do not count.
    const qsizetype creditEnd = detail.trimmed().size() + detail.indexOf(detail.trimmed());
    // The heading has the word twice: the first stands over the debits, the last over the credits.
    // Adding the word's length gives its end, counted like debitEnd and creditEnd.
    EXPECT_EQ(amounts.indexOf(QStringLiteral("Amount")) + 6, debitEnd) << amounts.toStdString();
    EXPECT_EQ(amounts.lastIndexOf(QStringLiteral("Amount")) + 6, creditEnd) << amounts.toStdString();
    EXPECT_EQ(sides.indexOf(QStringLiteral("Debit(Rs)")) + 9, debitEnd) << sides.toStdString();
    EXPECT_EQ(sides.indexOf(QStringLiteral("Credit(Rs)")) + 10, creditEnd) << sides.toStdString();
}

TEST_F(GeneralLedger, DialogIsCheckedBeforeAnythingIsWritten) {
    struct Case {
        bool company;
        const char* from;
        const char* to;
        const char* message;
    };
    // Both codes blank is a valid request for the whole range, so just a half-filled range is
    // refused. Without a company, that message comes first.
    const Case cases[] = {{false, "", "", "Select Company."},
                          {true, "1000", "", "Select To GL Code."},
                          {true, "", "5000", "Select From GL Code."}};
    for (const Case& k : cases) {
        auto& f = Instance<Rep_GL>();
        f.Show();
        if (k.company) {
            Queue_Lov_Choice(1, QStringLiteral("1"));
            Click(&f, QStringLiteral("Cmd_Comp"));
        }
        // Set directly rather than picked, since picking a From code also leaves a To code, and
        // the half-filled range would not arise.
        f.txt_glcode_from->setText(QString::fromLatin1(k.from));
        f.txt_glcode_to->setText(QString::fromLatin1(k.to));
        Click(&f, QStringLiteral("cmd_Run"));
        EXPECT_EQ(Messages().back(), QString::fromLatin1(k.message));
        // The folder is this test's own and no case here gets as far as a report, so a file found
        // would come from a refused run.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("GL.txt"))));
        f.Unload();
    }
}

} // namespace
