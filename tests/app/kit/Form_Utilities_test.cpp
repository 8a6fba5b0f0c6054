/*
 * Runs the form helpers against real widgets: growing and copying grids, resetting a form,
 * clearing its text boxes, checking a number and showing a document's story. Most tests build
 * their controls in memory, call one helper and read the controls back. The story test also needs
 * database rows, and it queues a handler before it opens the window, since the handler reads the
 * grid while the window is up. The signed-in user's short name, the log of shown messages and the
 * window instances outlive a single call, so the tests that touch them reset or release them.
 */
#include "app/kit/Form_Utilities.h"
#include "documents/forms/Frm_Story.h"
#include "app/Session_State.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using namespace orv::ui;

// The grid grows but does not shrink: 5 rows fit in the 10 present, so the count stays. The 14
// fits 12 rows, plus the one fixed row, plus the one extra row of the last argument.
TEST(FormUtilities, GrowGridRows) {
    VSFlexGrid g;
    g.SetFixedRows(1);
    g.SetRows(10);
    Grow_Grid_Rows(g, 5, 0);
    EXPECT_EQ(g.Rows(), 10);
    Grow_Grid_Rows(g, 12, 1);
    EXPECT_EQ(g.Rows(), 14);
}

TEST(FormUtilities, CopyGridLeavesOutHiddenAndSubtotalRows) {
    VSFlexGrid src, dst;
    src.SetCols(2);
    src.SetRows(7);
    src.SetColFormat(1, QStringLiteral("0.00"));
    const char* texts[] = {"Head", "a", "b", "c", "t1", "t2", "d"};
    for (int r = 0; r < 7; ++r) src.SetTextMatrix(r, 0, QString::fromLatin1(texts[r]));
    src.SetRowHidden(1, true);
    // A check state is copied as a word: 1 becomes "Yes" and 2 becomes "No". Row 6 has no state
    // and no text in column 1, hence "d/" with nothing after the slash.
    src.SetCell(Grid_Cell::Checked, 2, 1, 1);
    src.SetCell(Grid_Cell::Checked, 3, 1, 2);
    src.SetIsSubtotal(4, true);  // two subtotal rows in a row: neither is copied
    src.SetIsSubtotal(5, true);
    Copy_Grid(src, dst, false, 0);
    QStringList got;
    for (int r = 0; r < dst.Rows(); ++r) got << dst.TextMatrix(r, 0) + QLatin1Char('/') + dst.TextMatrix(r, 1);
    EXPECT_EQ(got, (QStringList{"Head/", "b/Yes", "c/No", "d/"}));
    EXPECT_EQ(dst.ColFormat(1), QStringLiteral("0.00"));
    // The target still holds four rows from the first copy, so a count of 0 shows that a copy
    // replaces the old contents, even when no row qualifies, the heading row included.
    for (int r = 0; r < 7; ++r) src.SetRowHidden(r, true);
    Copy_Grid(src, dst, false, 0);
    EXPECT_EQ(dst.Rows(), 0);
}

// Q_INVOKABLE lets the method be called by name through Qt's meta-object. That needs Q_OBJECT here
// and the moc include at the end of the source. The counter shows that a reset calls it once.
class Reset_Demo : public QWidget {
    Q_OBJECT
public:
    int defaults = 0;
    Q_INVOKABLE void set_default_value() { ++defaults; }
};

TEST(FormUtilities, ResetFormTreatsEachControlByItsKind) {
    Reset_Demo form;
    auto* text = Named(new QLineEdit(QStringLiteral("x"), &form), "Txt_A");
    Set_Tag(text, QStringLiteral("code"));
    auto* optD = Named(new QRadioButton(&form), "Opt_D");
    Set_Tag(optD, QStringLiteral("D"));
    auto* optX = Named(new QRadioButton(&form), "Opt_X");
    optX->setChecked(true);
    QStringList tags = {"", "0", "word", "1"};
    std::vector<QCheckBox*> boxes;
    for (const QString& t : tags) {
        auto* c = new QCheckBox(&form);
        // Each box starts in the opposite of its expected state, so a reset that skipped one would
        // be noticed. Only the tag "1" ends ticked; an empty tag, "0" and a word end unticked.
        c->setChecked(t != QLatin1String("1"));
        Set_Tag(c, t);
        boxes.push_back(c);
    }
    auto* by = Named(new QLabel(QStringLiteral("old"), &form), "Lbl_Enterby");
    Set_Tag(by, QStringLiteral("C"));
    auto* plain = Named(new QLabel(QStringLiteral("keep"), &form), "Lbl_Other");
    g_UserShortName = QStringLiteral("ABC");
    Reset_Form(form);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(Tag(text).isEmpty());
    EXPECT_TRUE(optD->isChecked());
    EXPECT_FALSE(optX->isChecked());
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->isChecked(), tags[i] == QLatin1String("1")) << i;
    EXPECT_EQ(by->text(), QStringLiteral("ABC"));
    EXPECT_EQ(plain->text(), QStringLiteral("keep"));
    EXPECT_EQ(form.defaults, 1);
    // The name is global to the program, so it is emptied again for the tests that run after this
    // one.
    g_UserShortName.clear();
}

TEST(FormUtilities, ClearingTextBoxesLeavesTheBoxesInsideADateBoxOrAGridAlone) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* box = orv::ui::Named(new QLineEdit(&form), "Txt_Name");
    auto* date = orv::ui::Named(new orv::ui::DTPicker(&form), "DTP_Date");
    date->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    auto* grid = orv::ui::Named(new orv::ui::VSFlexGrid(&form), "VSF");
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(date), static_cast<QWidget*>(grid)})
        layout->addWidget(w);
    grid->SetCols(2);
    grid->SetRows(2);
    grid->SetEditable(2);
    form.show();
    box->setText(QStringLiteral("Velmont"));
    // The tag holds the code behind the visible text. Both must go, or an empty-looking box would
    // still carry "7".
    orv::ui::Set_Tag(box, QStringLiteral("7"));
    date->Set_Value(QDate(2026, 4, 1));
    // Opens an editor in the cell with half-typed text, so the grid holds live typing when the
    // form is cleared. Without it the last expectation would have nothing to protect.
    grid->Select(1, 1);
    grid->EditCell();
    grid->SetEditText(QStringLiteral("typing"));

    Clear_Text_Boxes(form);

    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(orv::ui::Tag(box), QString());
    EXPECT_EQ(date->Text(), QStringLiteral("01-Apr-2026"));
    EXPECT_EQ(grid->EditText(), QStringLiteral("typing"));
}

TEST(FormUtilities, CheckNumericClearsANonNumberAndSaysSo) {
    Reset_Ui_Test_State();
    QLineEdit box;
    EXPECT_TRUE(Check_Numeric(box));
    box.setText(QStringLiteral("12.5"));
    EXPECT_TRUE(Check_Numeric(box));
    box.setText(QStringLiteral("12a"));
    EXPECT_FALSE(Check_Numeric(box));
    EXPECT_TRUE(box.text().isEmpty());
    // Exactly one message in the log also proves that the empty box and "12.5" were accepted
    // silently.
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Enter Numeric Value")});
}

class StoryViewer : public orv::test::DbTest {};

TEST_F(StoryViewer, ShowsEveryLineOfTheDocumentInLineOrder) {
    for (int srno : {2, 0, 1})
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_GLCODE, TM_STORY) VALUES (?, ?, ?, ?)"),
                       {77, srno, QStringLiteral("10%1").arg(srno), srno == 1 ? QVariant() : QVariant(QStringLiteral("story %1").arg(srno))});
    QStringList rows;
    Queue_Modal_Handler([&rows](QDialog& d) {
        auto* g = d.findChild<VSFlexGrid*>(QStringLiteral("VSF"));
        for (int r = 0; r < g->Rows(); ++r) rows << QStringList{g->TextMatrix(r, 0), g->TextMatrix(r, 1), g->TextMatrix(r, 2)}.join('|');
        Click(&d, QStringLiteral("cmd_Ok"));
        return 0;
    });
    Instance<Frm_Story>().Show_Story(77);
    EXPECT_EQ(rows, (QStringList{"SrNo.|GL Code|Story", "0|100|story 0", "1|101|", "2|102|story 2"}));
    EXPECT_FALSE(Existing_Instance<Frm_Story>());  // OK released the window
    Queue_Modal_Handler([&rows](QDialog& d) {
        rows = QStringList{QString::number(d.findChild<VSFlexGrid*>(QStringLiteral("VSF"))->Rows())};
        return 0;
    });
    Instance<Frm_Story>().Show_Story(78);
    EXPECT_EQ(rows, QStringList{QStringLiteral("2")});  // headings and one empty row
    // The second handler does not press OK, which is what released the window the first time, so
    // the test releases it here.
    Release_All_Forms();
}

} // namespace

#include "Form_Utilities_test.moc"
