/*
 * Tests the pick list on two paths. In test mode a queued choice stands in for the user, Show_List
 * opens no window, and what was asked and offered is read back from Shown_Lists. With that mode
 * off the real dialog opens, and a queued modal handler presses its keys while Show_List is still
 * running. Either way the script has to be queued before Show_List is called, and the result is
 * read from the picker or from the static Last_Pick. Mistakes in a script do not throw; they
 * collect in Ui_Test_Problems.
 */
#include "platform/db/DbError.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

// The ui member is built with the fixture, so the test hooks are in place before SetUp touches the
// database.
class PickList : public orv::test::DbTest {
protected:
    // The base SetUp runs first because the inserts use conn(). The short name is the first four
    // letters of the name, so company 3 has "Gamm".
    void SetUp() override {
        DbTest::SetUp();
        // Only the first pair spells out its type; the others take theirs from it.
        for (const auto& [id, name] : {std::pair{1, "Alpha Securities"}, {2, "Beta Broking"}, {3, "Gamma Capital"}})
            conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (?, ?, ?)"),
                           {id, QString::fromLatin1(name), QString::fromLatin1(name).left(4)});
    }
    // Three columns, of which the tests ask to show two, so the third proves that a hidden column
    // is still fetched. The order by fixes the rows: index 0 is company 1, index 1 is company 2,
    // and the key presses and row checks below count on that.
    const QString sql = QStringLiteral(
        "select CP_COMPANYID Code, CP_NAME Description, CP_SHORTNAME from ZB_COMPANYMST where CP_NAME like ? "
        "order by CP_COMPANYID");
    Ui_Test_Scope ui;
};

TEST_F(PickList, ScriptedChoiceComesBackAndTheQueryIsRecorded) {
    // A choice names a column, counted from 1, and the value to find in it: column 2 is the name
    // here, and the row it finds is company 3.
    Queue_Lov_Choice(2, QStringLiteral("Gamma Capital"));
    Lov_Picker lov;
    // All three names contain an "a", so the pattern filters nothing out and the record holds
    // three rows.
    lov.Show_List(sql, {QStringLiteral("%a%")}, conn(), 2, QStringLiteral("Select Company"), 500, 500);
    EXPECT_EQ(lov.Get_Column_1(), QStringLiteral("3"));
    EXPECT_EQ(lov.Get_Column_2(), QStringLiteral("Gamma Capital"));
    EXPECT_EQ(lov.Get_Column_3(), QStringLiteral("Gamm"));
    // The query has no twelfth column; asking for one gives an empty text, not a failure.
    EXPECT_EQ(lov.Get_Column_12(), QString());
    EXPECT_EQ(Lov_Picker::Last_Pick().Get_Column_1(), QStringLiteral("3"));

    ASSERT_EQ(Shown_Lists().size(), 1u);
    const Lov_Record& r = Shown_Lists().front();
    EXPECT_EQ(r.sql, sql);
    EXPECT_EQ(r.values, QVariantList{QStringLiteral("%a%")});
    EXPECT_EQ(r.title, QStringLiteral("Select Company"));
    // The number of columns to show, as passed in; the headings and rows below still carry all
    // three.
    EXPECT_EQ(r.columns, 2);
    EXPECT_EQ(r.left, 500);
    // Headings as the query wrote them, on both backends.
    EXPECT_EQ(r.headings, (QStringList{QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("CP_SHORTNAME")}));
    // Stops the test here if rows are missing, since the next check indexes into them.
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[1], (QStringList{QStringLiteral("2"), QStringLiteral("Beta Broking"), QStringLiteral("Beta")}));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(PickList, NothingChosenForgetsTheEarlierChoice) {
    // One picker serves every call in this test, so a choice left over from an earlier call would
    // show up.
    Lov_Picker lov;
    Queue_Lov_Choice(1, QStringLiteral("1"));
    lov.Show_List(sql, {QStringLiteral("%")}, conn(), 2, QStringLiteral("Select Company"), 0, 0);
    // Without a real first choice the checks below would pass even if nothing were ever cleared.
    ASSERT_EQ(lov.Get_Column_2(), QStringLiteral("Alpha Securities"));

    Queue_Lov_Nothing();
    lov.Show_List(sql, {QStringLiteral("%")}, conn(), 2, QStringLiteral("Select Company"), 0, 0);
    EXPECT_FALSE(lov.Chosen());
    EXPECT_EQ(Lov_Picker::Last_Pick().Get_Column_2(), QString());

    // A value the list does not offer chooses nothing, and says so.
    Queue_Lov_Choice(2, QStringLiteral("Delta"));
    // The queued "Delta" is used up although no row matches it; the last call below therefore
    // finds the queue empty.
    lov.Show_List(sql, {QStringLiteral("%")}, conn(), 2, QStringLiteral("Select Company"), 0, 0);
    EXPECT_FALSE(lov.Chosen());
    ASSERT_EQ(Ui_Test_Problems().size(), 1);
    EXPECT_TRUE(Ui_Test_Problems().front().contains(QStringLiteral("Delta")));

    // Unscripted: closed without a choice, recorded as such.
    lov.Show_List(sql, {QStringLiteral("%")}, conn(), 2, QStringLiteral("Select Company"), 0, 0);
    EXPECT_FALSE(lov.Chosen());
    // Chosen() is false for a scripted refusal and for an unscripted list alike; only this flag
    // tells them apart.
    EXPECT_FALSE(Shown_Lists().back().scripted);
}

TEST_F(PickList, AFailedListNeverHandsBackAnEarlierChoice) {
    Queue_Lov_Choice(1, QStringLiteral("2"));
    Lov_Picker lov;
    lov.Show_List(sql, {QStringLiteral("%")}, conn(), 2, QStringLiteral("Select Company"), 0, 0);
    ASSERT_TRUE(Lov_Picker::Last_Pick().Chosen());
    // The table does not exist, so the query fails and Show_List leaves by an exception. A caller
    // that catches it and then reads the picker must not find company 2 there, nor in Last_Pick.
    EXPECT_THROW(lov.Show_List(QStringLiteral("select nothing from NO_SUCH_TABLE"), conn(), 2, QStringLiteral("X"), 0, 0),
                 orv::db::DbError);
    EXPECT_FALSE(lov.Chosen());
    EXPECT_FALSE(Lov_Picker::Last_Pick().Chosen());
}

// The real list window, played through the modal-window hooks.
TEST_F(PickList, TheListWindowChoosesWithEnterOrDoubleClickAndNothingWithEscape) {
    Set_Lov_Test_Mode(false);
    struct Case {
        const char* name;
        std::function<void(QDialog&, QTableView&, QLineEdit&)> play;
        // The code expected in column 1; empty means nothing was chosen.
        QString code;
    };
    const Case cases[] = {
        {"Enter on the first row", [](QDialog&, QTableView& v, QLineEdit&) { QTest::keyClick(&v, Qt::Key_Return); },
         QStringLiteral("1")},
        {"Down, then Enter",
         [](QDialog&, QTableView& v, QLineEdit&) {
             // The list opens with its first row current, so one Down reaches company 2.
             QTest::keyClick(&v, Qt::Key_Down);
             QTest::keyClick(&v, Qt::Key_Return);
         },
         QStringLiteral("2")},
        {"search narrows the rows",
         [](QDialog&, QTableView&, QLineEdit& s) {
             // Typed in lower case against "Gamma Capital": the search ignores case. One row is
             // left, and Return in the search box itself takes it.
             QTest::keyClicks(&s, QStringLiteral("gam"));
             QTest::keyClick(&s, Qt::Key_Return);
         },
         QStringLiteral("3")},
        {"double-click",
         [](QDialog&, QTableView& v, QLineEdit&) {
             // Row 1, column 1 is the name "Beta Broking"; the pick still returns the code 2 from
             // column 1 of that row. visualRect gives viewport coordinates, so the mouse events go
             // to the viewport and not to the view.
             const QRect cell = v.visualRect(v.model()->index(1, 1));
             QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, cell.center());
             QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, cell.center());
         },
         QStringLiteral("2")},
        {"Escape", [](QDialog& d, QTableView&, QLineEdit&) { QTest::keyClick(&d, Qt::Key_Escape); }, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by the handler while Show_List runs, and fresh for each case so that one case's
        // headings do not add to the next.
        QStringList headings;
        bool thirdHidden = false;
        Queue_Modal_Handler([&](QDialog& d) {
            auto* view = d.findChild<QTableView*>(QStringLiteral("List"));
            auto* search = d.findChild<QLineEdit*>(QStringLiteral("Search"));
            // If either child is missing the window is cancelled; headings then stays empty and
            // the check after Show_List fails.
            if (!view || !search) return int(QDialog::Rejected);
            for (int i = 0; i < view->model()->columnCount(); ++i)
                headings << view->model()->headerData(i, Qt::Horizontal).toString();
            // Index 2 is the third column. It is hidden because two were asked for, but it stays
            // in the model, which is why three headings are collected above.
            thirdHidden = view->isColumnHidden(2);
            c.play(d, *view, *search);
            // The keys or clicks have already closed the dialog by now, so its own result is
            // passed on.
            return d.result();
        });
        Lov_Picker lov;
        lov.Show_List(sql, {QStringLiteral("%")}, conn(), 2, QStringLiteral("Select Company"), 500, 500);
        EXPECT_EQ(lov.Get_Column_1(), c.code);
        // The aliases as written; the raw column name in words.
        EXPECT_EQ(headings, (QStringList{QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Short Name")}));
        EXPECT_TRUE(thirdHidden);
    }
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

// The supplier picker: its code, name and Status side by side, each column
// with the room its heading and texts need.
TEST_F(PickList, TheListWindowShowsEveryShownColumnWhole) {
    Set_Lov_Test_Mode(false);
    // Approval N makes this supplier's Status read "Not Approved", a text long enough to need room
    // of its own.
    conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_APPROVED_YN) VALUES (?, ?, ?)"),
                   {QStringLiteral("S00001"), QStringLiteral("Teak House Furniture and Fittings"), QStringLiteral("N")});
    // Counts the handler's runs. The width checks live inside it, so without this count the test
    // would pass if the window never opened.
    int looked = 0;
    Queue_Modal_Handler([&](QDialog& d) {
        auto* view = d.findChild<QTableView*>(QStringLiteral("List"));
        if (!view) return int(QDialog::Rejected);
        ++looked;
        // The room a cell keeps on both sides of its text: a style margin of 2 pixels gives 2 * (2
        // + 1) = 6.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int c = 0; c < 3; ++c) {
            const QString text = view->model()->index(0, c).data().toString();
            EXPECT_GE(view->columnWidth(c), view->fontMetrics().horizontalAdvance(text) + margins) << qPrintable(text);
            EXPECT_GE(view->columnWidth(c), view->horizontalHeader()->sectionSizeHint(c)) << "column " << c;
        }
        // A scroll range of 0 means no shown column lies outside the view.
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "every shown column in view";
        return int(QDialog::Rejected);
    });
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_SUPPLIER_CODE Code, SM_NAME Name, "
                                 "CASE WHEN SM_APPROVED_YN = 'N' THEN 'Not Approved' ELSE NULL END Status, "
                                 "SM_ADDL_1 FROM ZB_SUPLMST ORDER BY SM_NAME"),
                  conn(), 3, QStringLiteral("Select Supplier"), 500, 500);
    EXPECT_EQ(looked, 1);
}

TEST_F(PickList, ARawColumnNameIsHeadedInWordsAndAnAliasStands) {
    // In most of these raw names the part before the first underscore is dropped: BA_ACCOUNT_NAME
    // gives "Account Name". SAC_CODE keeps its prefix, GM_GLDESC loses its GL while GM_GLCODE
    // keeps it, and lower case is treated like upper. Names in mixed case are taken as aliases and
    // stand, underscores included.
    const std::pair<const char*, const char*> cases[] = {
        {"SM_DESC", "Description"},   {"SM_CODE", "Code"},           {"GM_GLCODE", "GL Code"},
        {"GM_GLDESC", "Description"}, {"SAC_CODE", "SAC Code"},      {"SM_NAME", "Name"},
        {"sm_desc", "Description"},   {"XM_TAXCODE", "Tax Code"},    {"XM_RATE", "Rate"},
        {"BA_ACCOUNT_NAME", "Account Name"}, {"EM_ID", "Id"},
        // the query's own headings
        {"Code", "Code"}, {"GLCode", "GLCode"}, {"Supplier_Code", "Supplier_Code"}, {"Equity_Name", "Equity_Name"},
    };
    for (const auto& [name, heading] : cases)
        EXPECT_EQ(Pick_List_Heading(QString::fromLatin1(name)), QString::fromLatin1(heading)) << name;

    // A list of lookup codes as the line grid asks for them: the record keeps
    // the query's names and the headings shown.
    Queue_Lov_Nothing();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? ORDER BY SM_DESC"), {24},
                  conn(), 1, QStringLiteral("Select Equity Group"), 500, 500);
    const Lov_Record& r = Shown_Lists().back();
    EXPECT_EQ(r.headings, (QStringList{QStringLiteral("SM_DESC"), QStringLiteral("SM_CODE")}));
    // One column was asked for, yet both are captioned: the count limits what is shown, not what
    // is recorded.
    EXPECT_EQ(r.captions, (QStringList{QStringLiteral("Description"), QStringLiteral("Code")}));
}

} // namespace

