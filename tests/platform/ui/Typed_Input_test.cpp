// A typed value read by the box or the grid column that holds it, by its
// kind: refused on leave with the kind's message (the focus or the editor
// stays, the text selected so the next keys replace it), read back exactly,
// and a refused text never handed to the form.
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using orv::typed::Kind;

class TypedInput : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        box = orv::ui::Make_Money_Box(window.get(), "Txt_Amount");
        other = new QLineEdit(window.get());
        grid = new orv::ui::VSFlexGrid(window.get());
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(other), static_cast<QWidget*>(grid)})
            layout->addWidget(w);
        grid->SetCols(3);
        grid->SetRows(3);
        grid->SetEditable(2);
        window->resize(700, 400);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // Types into the box and moves the focus on, as a Tab would.
    void Type_And_Leave(const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        Settle();
        box->selectAll();
        QTest::keyClicks(box, text);
        other->setFocus(Qt::TabFocusReason);
        Settle();
    }

    orv::ui::Ui_Test_Scope ui;
    std::unique_ptr<QWidget> window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
    orv::ui::VSFlexGrid* grid = nullptr;
};

TEST_F(TypedInput, ABoxRefusesOnLeaveAndTheNextKeysReplaceTheRefusedText) {
    Type_And_Leave(QStringLiteral("5,00"));
    EXPECT_EQ(orv::ui::Shown_Message_Texts(), QStringList{QStringLiteral("Enter Numeric Value")});
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("5,00"));
    // A click into the box keeps the whole text selected; the keys replace it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QTest::keyClicks(box, QStringLiteral("500"));
    EXPECT_EQ(box->text(), QStringLiteral("500"));
    other->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(orv::ui::Shown_Message_Texts().size(), 1);
    EXPECT_EQ(orv::ui::Typed_Paise(box), 50000);
}

TEST_F(TypedInput, AReaderOfARefusedTextThrowsTheKindsRefusalFocusedOnTheBox) {
    box->setText(QStringLiteral("1e3"));
    try {
        orv::ui::Typed_Paise(box);
        FAIL() << "1e3 read as an amount";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Enter Numeric Value"));
        EXPECT_EQ(r.focus, box);
    }
    box->clear();
    EXPECT_EQ(orv::ui::Typed_Paise(box), 0);
    // Not the box's kind, or no kind at all: the program's own fault.
    EXPECT_THROW(orv::ui::Typed_Date(box), std::logic_error);
    EXPECT_THROW(orv::ui::Typed_Paise(other), std::logic_error);
    orv::ui::Set_Kind(other, Kind::Doc_No());
    other->setText(QStringLiteral("9999999999"));
    EXPECT_EQ(orv::ui::Typed_Doc_No(other), orv::doc::Doc_No{9999999999LL});
    other->setText(QStringLiteral("0"));
    EXPECT_THROW(orv::ui::Typed_Doc_No(other), orv::db::Refusal);
}

TEST_F(TypedInput, AShownReaderReadsOnlyABoxAUserCannotTypeInto) {
    // A box a user types into is read by its kind: "5,00" is no 500.00.
    other->setText(QStringLiteral("5,00"));
    EXPECT_THROW(orv::ui::Shown_Paise(other), std::logic_error);
    EXPECT_THROW(orv::ui::Shown_Whole(box), std::logic_error);
    EXPECT_THROW(orv::ui::Shown_Figure(other), std::logic_error);
    EXPECT_THROW(orv::ui::Shown_Date(other), std::logic_error);
    // One the program fills, read-only, disabled or hidden, reads as shown.
    const struct {
        const char* how;
        void (*lock)(QLineEdit*);
    } locks[] = {
        {"read-only", [](QLineEdit* b) { b->setReadOnly(true); }},
        {"disabled", [](QLineEdit* b) { b->setEnabled(false); }},
        {"hidden", [](QLineEdit* b) { b->hide(); }},
    };
    for (const auto& l : locks) {
        SCOPED_TRACE(l.how);
        auto* shown = new QLineEdit(window.get());
        l.lock(shown);
        shown->setText(QStringLiteral("1,234.50"));
        EXPECT_EQ(orv::ui::Shown_Paise(shown), 123450);
        EXPECT_EQ(orv::ui::Shown_Figure(shown).digits, 123450);
        shown->setText(QStringLiteral("42"));
        EXPECT_EQ(orv::ui::Shown_Whole(shown), 42);
        shown->setText(QStringLiteral("05-Apr-2019"));
        EXPECT_EQ(orv::ui::Shown_Date(shown), QDate(2019, 4, 5));
    }
    // A box in a disabled frame is no box a user types into either.
    auto* frame = new QWidget(window.get());
    auto* inner = new QLineEdit(frame);
    inner->setText(QStringLiteral("7"));
    frame->setEnabled(false);
    EXPECT_EQ(orv::ui::Shown_Whole(inner), 7);
    frame->setEnabled(true);
    EXPECT_THROW(orv::ui::Shown_Whole(inner), std::logic_error);
}

TEST_F(TypedInput, AFieldWritesTheTypedValueExactlyOrNothing) {
    orv::ui::Field_Set fields;
    fields.Typed(other, QStringLiteral("RATE"), Kind::Rate(4)).Money(box, QStringLiteral("AMOUNT"));
    other->setText(QStringLiteral("12.3450"));
    box->setText(QStringLiteral("1,234.50"));
    EXPECT_EQ(fields.Fields()[0].value(), QVariant(QStringLiteral("12.3450")));
    EXPECT_EQ(fields.Fields()[1].value(), QVariant(QStringLiteral("1234.50")));
    other->setText(QStringLiteral("12.34567"));
    EXPECT_THROW(fields.Fields()[0].value(), orv::db::Refusal);
    box->clear();
    EXPECT_TRUE(fields.Fields()[1].value().isNull());
}

TEST_F(TypedInput, AColumnRefusesAnEditBeforeTheFormsCheckAndTheNextKeysReplaceIt) {
    grid->SetColKind(1, Kind::Amount());
    int validated = 0;
    QObject::connect(grid, &orv::ui::VSFlexGrid::ValidateEdit, [&](int, int, bool&) { ++validated; });
    orv::ui::Grid_Driver driver(*grid);
    driver.Go_To(1, 1);
    driver.Type(QStringLiteral("5,00"));
    driver.Commit();
    EXPECT_EQ(orv::ui::Shown_Message_Texts(), QStringList{QStringLiteral("Enter Numeric Value")});
    EXPECT_EQ(validated, 0);
    ASSERT_TRUE(grid->Editing());
    auto* editor = qobject_cast<QPlainTextEdit*>(grid->Editor_Widget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("5,00"));
    driver.Click_Cell(1, 1);
    driver.Type(QStringLiteral("500"));
    driver.Commit();
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(validated, 1);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("500"));
    EXPECT_EQ(orv::ui::Typed_Paise(*grid, 1, 1), 50000);
    // A cell the code filled with junk is refused when read, never taken in part.
    grid->SetTextMatrix(2, 1, QStringLiteral("2x5"));
    EXPECT_THROW(orv::ui::Typed_Paise(*grid, 2, 1), orv::db::Refusal);
    EXPECT_THROW(orv::ui::Typed_Paise(*grid, 1, 2), std::logic_error);
}

// A form's own check of a column with a kind reads the edit by that kind:
// the amount or the date being typed (a mask's places left empty taken out);
// a mask left bare is an empty edit, which the kind lets pass.
TEST_F(TypedInput, AFormsCheckOfAnEditReadsItByTheColumnsKind) {
    grid->SetColKind(1, Kind::Amount());
    grid->SetColEditMask(2, QStringLiteral("00-LLL-0000"));
    grid->SetColKind(2, Kind::Date());
    qint64 paise = -1;
    QDate date(2000, 1, 1);
    QObject::connect(grid, &orv::ui::VSFlexGrid::ValidateEdit, [&](int, int col, bool&) {
        if (col == 1) paise = orv::ui::Typed_Edit_Paise(*grid);
        else date = orv::ui::Typed_Edit_Date(*grid);
    });
    orv::ui::Grid_Driver driver(*grid);
    driver.Go_To(1, 1);
    driver.Type(QStringLiteral("1,234.50"));
    driver.Commit();
    EXPECT_EQ(paise, 123450);
    driver.Go_To(1, 2);
    driver.Type(QStringLiteral("05Apr2019"));
    driver.Commit();
    EXPECT_EQ(date, QDate(2019, 4, 5));
    driver.Go_To(2, 2);
    driver.Press_Key(113);  // F2 opens the editor, the mask bare
    driver.Commit();
    EXPECT_TRUE(orv::ui::Shown_Message_Texts().isEmpty());
    EXPECT_FALSE(date.isValid());
    EXPECT_EQ(grid->TextMatrix(2, 2), QString());
}

// A box or a cell editor holds one character more than its kind's widest
// text, whatever length the form gave it before or after the kind: an
// eleventh digit reaches the kind, which refuses it, and is never cut off
// to make another document number.
TEST_F(TypedInput, ABoxOrAnEditorHoldsOneFigureMoreThanItsKindTakes) {
    const QString eleven = QStringLiteral("10000000000");
    other->setMaxLength(10);
    orv::ui::Set_Kind(other, Kind::Doc_No());
    EXPECT_EQ(other->maxLength(), orv::ui::Typed_Room(Kind::Doc_No()));
    box->setMaxLength(10);  // after its kind
    orv::ui::Set_Kind(box, Kind::Doc_No());
    box->setMaxLength(10);
    Type_And_Leave(eleven);
    EXPECT_EQ(box->text(), eleven);
    EXPECT_EQ(orv::ui::Shown_Message_Texts(), QStringList{QStringLiteral("Enter Numeric Value")});
    EXPECT_THROW(orv::ui::Typed_Doc_No(box), orv::db::Refusal);
    // A grouped number as wide as the kind takes fits whole.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("+9,99,99,99,999"));
    EXPECT_EQ(orv::ui::Typed_Doc_No(box), orv::doc::Doc_No{9999999999LL});
    // A typed row of the form kit takes its kind's room and no length of the
    // form's, which would only be overridden.
    orv::ui::Form_Rows rows(window.get());
    QLineEdit* typed = rows.Typed("Txt_No", QStringLiteral("No"), Kind::Doc_No());
    EXPECT_GE(typed->maxLength(), orv::ui::Typed_Room(Kind::Doc_No()));
    EXPECT_THROW(rows.Typed("Txt_No2", QStringLiteral("No"), Kind::Doc_No(), {.max = 10}), std::logic_error);

    grid->SetColKind(1, Kind::Doc_No());
    grid->SetEditMaxLength(6);
    orv::ui::Grid_Driver driver(*grid);
    driver.Go_To(1, 1);
    driver.Type(eleven);
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(grid->EditText(), eleven);
    driver.Commit();
    EXPECT_TRUE(grid->Editing());
    EXPECT_EQ(orv::ui::Shown_Message_Texts().size(), 2);
    // A column without a kind keeps the form's length.
    driver.Press_Key(27);
    driver.Go_To(1, 2);
    driver.Type(eleven);
    EXPECT_EQ(grid->EditText(), QStringLiteral("100000"));
}

} // namespace
