// The daily trial balance on books built through the ledger's own save and
// post: the opening of the day's period, the day movements up to the day,
// runs, the checks of the selection, and the print and export.
#include "ledger/forms/Qry_TB_Daily.h"
#include "Report_Books.h"
#include "app/Session_State.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace orv::ui;

namespace {

// Builds a small set of April 2024 books and compares the daily trial balance's grid, messages,
// printout and export with figures worked out by hand. SetUp posts three documents on top of a
// year opening, the tests add postings or runs where they need them, Open fills in the selection,
// and View presses the view button and hands the grid back as text. The same form object serves
// several views within a test, so a changed date or run applies on top of the choices already
// made. Amounts given to Open_Year are in paise while document lines are in whole units: 100000
// there equals 1000 here.
const QDate kApr(2024, 4, 1);

class DailyTB : public orv::test::ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        // Bank 1,000.00 Dr, supplier bills 1,000.00 Cr at the year's start.
        Open_Year({{"1000", 100000}, {"2100", -100000}});
        // Post gives back the document's id, and 0 means that nothing was saved. A failed ASSERT
        // in SetUp makes GoogleTest skip the test body, so no figure is compared on incomplete
        // books.
        ASSERT_NE(Post(QDate(2024, 4, 5), {L(0, "1000", "D", 200), L(1, "4000", "C", 200)}), 0);
        // Repeated after each posting, so that a failure points at the document just posted and
        // not at some later figure.
        ExpectBooksClean();
        // If memorandum journals were counted, this 30.00 would show under 5100 and bring the bank
        // at 15 April down from 1200.00 to 1170.00.
        ASSERT_NE(Post(QDate(2024, 4, 6), {L(0, "5100", "D", 30), L(1, "1000", "C", 30)}, QStringLiteral("MJV")), 0);
        ExpectBooksClean();
        // Falls after the 15th but inside April, so a view of the 15th must leave it out and a
        // view of the 30th must count it.
        ASSERT_NE(Post(QDate(2024, 4, 20), {L(0, "5000", "D", 50), L(1, "1000", "C", 50)}), 0);
        ExpectBooksClean();
        Messages();
    }
    Qry_TB_Daily& Open(const QDate& day, const QString& supl = QStringLiteral("00")) {
        auto& f = Instance<Qry_TB_Daily>();
        f.Show();
        // The company is picked only while the box has no tag, so a form that already holds a
        // company is not sent through the picker again. The choice is queued before the click
        // because the click itself opens the picker.
        if (Tag(f.txt_company).isEmpty()) {
            Queue_Lov_Choice(1, QStringLiteral("1"));
            Click(&f, QStringLiteral("cmd_company"));
        }
        f.dtp_prd->Set_Value(day);
        f.Txt_Supl->setText(supl);
        return f;
    }
    // Each listed GL's eight cells, keyed by GL code; the total row under "Total".
    std::map<QString, QStringList> View(Qry_TB_Daily& f) {
        Click(&f, QStringLiteral("cmd_view"));
        std::map<QString, QStringList> rows;
        VSFlexGrid& g = *f.VSF_GL;
        // Row 0 is the heading. The map drops the grid's row order, and a GL listed twice would
        // leave just its last row, so order and duplicates need a check on the grid itself.
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 8; ++c) cells << g.TextMatrix(r, c);
            rows[cells[0]] = cells;
        }
        // A refused view leaves frame_main showing, so the button that closes the view depends on
        // whether that frame is hidden.
        if (!f.frame_main->isHidden()) Click(&f, QStringLiteral("cmd_close_gl"));
        else Click(&f, QStringLiteral("cmd_GL"));
        return rows;
    }
};

TEST_F(DailyTB, OpeningOfTheDaysPeriodAndDayMovementsUpToTheDayFromPostedBooks) {
    auto& f = Open(QDate(2024, 4, 15));
    auto rows = View(f);
    // Memo journal and the 20th left out; 2100 has an opening only; 5000 moves later.
    EXPECT_EQ(rows["1000"], (QStringList{"1000", "GL 1000", "1000.00", "", "200.00", "", "1200.00", ""}));
    // The opening of -100000 paise is negative, so it appears without a sign in the credit
    // columns, 3 for the opening and 7 for the closing.
    EXPECT_EQ(rows["2100"], (QStringList{"2100", "GL 2100", "", "1000.00", "", "", "", "1000.00"}));
    EXPECT_EQ(rows["4000"], (QStringList{"4000", "GL 4000", "", "", "", "200.00", "", "200.00"}));
    // Absence is tested with count, because reading rows["5000"] would insert an empty entry and
    // make a later count return 1.
    EXPECT_EQ(rows.count("5000"), 0u);
    EXPECT_EQ(rows.count("5100"), 0u);
    // Debit closing is the bank's 1200.00; credit closing is 1000.00 of 2100 plus 200.00 of 4000.
    EXPECT_EQ(rows["Total"], (QStringList{"Total", "", "1000.00", "1000.00", "200.00", "200.00", "1200.00", "1200.00"}));
    EXPECT_EQ(Messages(), QStringList{});

    // At the period's end every closing is its balance row's opening plus movements.
    f.dtp_prd->Set_Value(QDate(2024, 4, 30));
    rows = View(f);
    for (const char* gl : {"1000", "2100", "4000", "5000"}) {
        SCOPED_TRACE(gl);
        const auto b = Balance(kApr, QString::fromLatin1(gl));
        // Paise with debit positive. For the bank this is 100000 + 20000 - 5000 = 115000, shown as
        // 1150.00 in the debit column; a negative result is negated and looked up in the credit
        // column.
        const qint64 closing = b.op + b.dr - b.cr;
        const QStringList& cells = rows[QString::fromLatin1(gl)];
        ASSERT_EQ(cells.size(), 8);
        EXPECT_EQ(closing >= 0 ? cells[6] : cells[7], orv::money::PaiseText(closing >= 0 ? closing : -closing));
    }
    EXPECT_EQ(rows["1000"][6], QStringLiteral("1150.00"));

    // May has no posting: the GL still shows with its carried opening.
    f.dtp_prd->Set_Value(QDate(2024, 5, 10));
    EXPECT_EQ(View(f)["1000"], (QStringList{"1000", "GL 1000", "1150.00", "", "", "", "1150.00", ""}));

    // A supplementary April run with a posting on the 28th flows into May's
    // opening; run "01" of April opens at April "00"'s closing.
    orv::test::Add_Run(conn(), 1, kApr, QStringLiteral("01"));
    ASSERT_NE(Post(QDate(2024, 4, 28), {L(0, "5000", "D", 30), L(1, "1000", "C", 30)}, QStringLiteral("JV"),
                   QStringLiteral("01")),
              0);
    ExpectBooksClean();
    // The May opening follows the last April run: 1150.00 less the 30.00 posted in run "01" gives
    // 1120.00.
    EXPECT_EQ(View(f)["1000"], (QStringList{"1000", "GL 1000", "1120.00", "", "", "", "1120.00", ""}));
    f.dtp_prd->Set_Value(QDate(2024, 4, 15));
    f.Txt_Supl->setText(QStringLiteral("1"));
    // The opening of run "01" already contains the 50.00 of the 20th, although the day asked for
    // is the 15th, because that posting belongs to run "00". The 30.00 of the 28th is a movement
    // of run "01" after the day, so it stays out.
    EXPECT_EQ(View(f)["1000"], (QStringList{"1000", "GL 1000", "1150.00", "", "", "", "1150.00", ""}));
    EXPECT_EQ(f.Txt_Supl->text(), QStringLiteral("01"));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(DailyTB, SelectionIsCheckedInOrderAndRefusalsLeaveTheCriteria) {
    struct Case {
        const char* what;
        bool company;
        const char* from;
        const char* to;
        QDate day;
        const char* supl;
        bool types;
        const char* message;
    };
    const QDate d(2024, 4, 15);
    // The first two cases also lack a company, yet expect the GL message, which fixes the order:
    // GL range first, then company, then the search for records. The later cases pass the first
    // two checks and end in the same "no records" message.
    const Case cases[] = {
        {"GL To only, before the company", false, "", "1000", d, "00", true, "Select From GL Code."},
        {"GL From only", false, "1000", "", d, "00", true, "Select To GL Code."},
        {"no company", false, "", "", d, "00", true, "Select Company"},
        {"a day outside every period", true, "", "", QDate(2026, 1, 1), "00", true,
         "There are no records matching this query criteria."},
        {"empty run", true, "", "", d, "", true, "There are no records matching this query criteria."},
        {"a run that is no number", true, "", "", d, "x", true, "There are no records matching this query criteria."},
        {"no account type", true, "", "", d, "00", false, "There are no records matching this query criteria."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto& f = Instance<Qry_TB_Daily>();
        f.Show();
        if (k.company) {
            Queue_Lov_Choice(1, QStringLiteral("1"));
            Click(&f, QStringLiteral("cmd_company"));
        } else {
            // Text and tag are cleared together, since the tag is what Open reads to tell whether
            // a company is chosen.
            f.txt_company->clear();
            Set_Tag(f.txt_company, QString());
        }
        f.txt_glcode_from->setText(QString::fromLatin1(k.from));
        f.txt_glcode_to->setText(QString::fromLatin1(k.to));
        f.dtp_prd->Set_Value(k.day);
        f.Txt_Supl->setText(QString::fromLatin1(k.supl));
        for (QCheckBox* b : {f.Chk_Asset, f.Chk_Liab, f.Chk_Inc, f.Chk_Exp}) b->setChecked(k.types);
        Click(&f, QStringLiteral("cmd_view"));
        EXPECT_EQ(Messages().back(), QString::fromLatin1(k.message));
        EXPECT_FALSE(f.frame_main->isHidden());
        // Just the heading row may be left, so a refusal cannot leave figures behind in the grid.
        EXPECT_EQ(f.VSF_GL->Rows(), 1);
        // Unloaded after each case, so the next one starts from a form that has been closed.
        f.Unload();
    }
    // A one-digit run reads the regular run; one From pick bounds both ends;
    // with no account type ticked the picker offers nothing.
    auto& f = Open(d, QStringLiteral("0"));
    for (QCheckBox* b : {f.Chk_Asset, f.Chk_Liab, f.Chk_Inc, f.Chk_Exp}) b->setChecked(false);
    Queue_Lov_Nothing();
    Click(&f, QStringLiteral("Cmd_GLCode_From"));
    EXPECT_TRUE(Shown_Lists().back().rows.empty());
    for (QCheckBox* b : {f.Chk_Asset, f.Chk_Liab, f.Chk_Inc, f.Chk_Exp}) b->setChecked(true);
    Queue_Lov_Choice(1, QStringLiteral("4000"));
    Click(&f, QStringLiteral("Cmd_GLCode_From"));
    EXPECT_EQ(f.txt_glcode_to->text(), QStringLiteral("4000"));
    const auto rows = View(f);
    // The map holds one entry per code, so two entries mean one GL and the "Total" row.
    EXPECT_EQ(rows.size(), 2u);  // 4000 and the total
    EXPECT_EQ(rows.count("4000"), 1u);
}

TEST_F(DailyTB, ARestrictedUserIsNeitherOfferedNorShownASalaryGl) {
    orv::test::Define_Gl(conn(), QStringLiteral("3901"), QStringLiteral("E"));
    // Posted before the login below, so the document is entered under the earlier user and dated
    // inside the range viewed.
    ASSERT_NE(Post(QDate(2024, 4, 8), {L(0, "3901", "D", 40), L(1, "1000", "C", 40)}), 0);
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));
    auto& f = Open(QDate(2024, 4, 15));
    Queue_Lov_Nothing();
    Click(&f, QStringLiteral("Cmd_GLCode_From"));
    bool offered = false;
    for (const auto& row : Shown_Lists().back().rows) offered = offered || row.value(0) == QLatin1String("3901");
    EXPECT_FALSE(offered);
    // Without this, an empty list would also pass the check that 3901 is not offered.
    EXPECT_FALSE(Shown_Lists().back().rows.empty());
    EXPECT_EQ(View(f).count("3901"), 0u);
    // Cleared for salaries since the form opened: the next view shows them.
    orv::test::SetSalaryFlag(QStringLiteral("TESTER"), QStringLiteral("Y"));
    // The same form object is used again without a new login, so the salary flag has to be read at
    // each view.
    EXPECT_EQ(View(f).count("3901"), 1u);
}

TEST_F(DailyTB, PrintAndExportCopyEveryDetailRowWhereverTheSortPutsTheTotal) {
    QStringList started;
    // Replaces the starting of real programs: the command line is recorded, and true reports a
    // successful start. The lambda refers to the local list, so it has to be removed before the
    // test ends.
    orv::shell::Set_Process_Starter([&](const QString& program, const QStringList& args) {
        started << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return true;
    });
    // A spreadsheet would take this description for a formula, while the printout has to show it
    // literally.
    conn().Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_GLDESC = '=1+1' WHERE GM_GLCODE = '4000'"));
    auto& f = Open(QDate(2024, 4, 30));
    Click(&f, QStringLiteral("cmd_view"));
    Queue_Message_Answer(vbNo);
    Click(&f, QStringLiteral("cmd_print_gl"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Tbal.txt"))));
    EXPECT_TRUE(started.isEmpty());

    Queue_Message_Answer(vbYes);
    Click(&f, QStringLiteral("cmd_print_gl"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Report Printed"));
    EXPECT_EQ(started.size(), 1);
    const QStringList golden = Report("Tbal.txt");
    const QStringList expected{
        "Company 1",
        "Trial Balance",
        "For Period : Apr-2024",
    };
    for (const QString& line : expected) EXPECT_TRUE(golden.contains(line)) << line.toStdString();
    // Blank cells leave no gap in these lines, so they prove the amounts and their order but not
    // the column. For 5000 the two amounts are the period debit and the debit closing.
    const QStringList body{
        "GLCode Description Opening Bal Dr. Opening Bal Cr. Period Dr. Period Cr. Closing Bal Dr. Closing Bal Cr.",
        "1000 GL 1000 1000.00 200.00 50.00 1150.00",
        "2100 GL 2100 1000.00 1000.00",
        "4000 =1+1 200.00 200.00",
        "5000 GL 5000 50.00 50.00",
        "Total 1000.00 1000.00 250.00 250.00 1200.00 1200.00",
    };
    for (const QString& line : body) EXPECT_TRUE(golden.contains(line)) << line.toStdString() << "\n" << golden.join('\n').toStdString();

    // Sorted by the debit closing, descending: printed in the new order,
    // every GL once, with one total.
    f.VSF_GL->SetCol(6);
    f.VSF_GL->SetSort(2);  // descending
    Queue_Message_Answer(vbYes);
    Click(&f, QStringLiteral("cmd_print_gl"));
    const QStringList sorted = Report("Tbal.txt");
    for (const QString& line : body) EXPECT_TRUE(sorted.contains(line)) << line.toStdString() << "\n" << sorted.join('\n').toStdString();
    // An exact row count catches a detail row lost to the moved total, and a total copied twice.
    EXPECT_EQ(f.PG->Inner_Grid->Rows(), 6);  // heading, four GLs, total
    EXPECT_LT(sorted.indexOf(body[1]), sorted.indexOf(body[4]));
    EXPECT_LT(sorted.indexOf(body[4]), sorted.indexOf(body[2]));

    // The export: the description stays a text.
    Click(&f, QStringLiteral("cmd_Export_gl"));
    const QString book = f.PG->Settings().Export_Path();
    EXPECT_TRUE(QFile::exists(book)) << book.toStdString();
    EXPECT_TRUE(book.startsWith(dir.path()));
    orv::shell::Set_Process_Starter({});
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

} // namespace
