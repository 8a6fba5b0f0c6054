// The grid's editing order, events and editors, driven as a user drives them.
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Modal.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using orv::ui::Grid_Cell;
using orv::ui::Grid_Driver;
using orv::ui::VSFlexGrid;

namespace {

// A form with a grid of 4 rows (one fixed) and 5 columns and a text box
// beside it, shown and active, with a driver on the grid.
class GridEditing : public ::testing::Test {
protected:
    // Brings each test to the same start: the window active, the focus in the grid, the current
    // cell at (1,1) and the log empty. The driver is made last and its first move is cleared from
    // the log, so a test's expected events begin with its own first key or click.
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        grid = new VSFlexGrid(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->SetCols(5);
        grid->SetRows(4);
        grid->SetEditable(2);
        // With 1 the Tab key goes from cell to cell, which the tests that press key 9 rely on:
        // from (1,1) it lands on (1,2).
        grid->SetTabBehavior(1);
        for (int c = 0; c < 5; ++c) grid->SetTextMatrix(0, c, QStringLiteral("H%1").arg(c));
        window->resize(900, 400);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Focus only reaches a widget of an active window, so the setup stops here if activation
        // fails; otherwise keys and focus checks would fail later for no visible reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        driver = std::make_unique<Grid_Driver>(*grid);
        driver->Go_To(1, 1);
        driver->Clear_Log();
    }
    // The driver refers to the grid and the window owns the grid, so the driver goes first. The
    // modal test mode and its recorded state are shared beyond this fixture and are put back so
    // that the next test does not inherit them.
    void TearDown() override {
        driver.reset();
        window.reset();
        orv::ui::Set_Modal_Test_Mode(false);
        orv::ui::Reset_Modal_Test_State();
    }
    // The log without the key events, which every typed character adds.
    QStringList events() const {
        QStringList out;
        // The prefix takes out KeyDown and KeyPress as well as KeyDownEdit and KeyPressEdit; a
        // test that cares about keys reads the driver's whole log instead.
        for (const QString& e : driver->Log())
            if (!e.startsWith(QLatin1String("Key"))) out << e;
        return out;
    }

    // Parent of the grid and the text box, which are plain pointers here and die with it.
    std::unique_ptr<QWidget> window;
    VSFlexGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    std::unique_ptr<Grid_Driver> driver;
};

// Pins the full order for "ab" and Tab. The "a" still belongs to the grid (key code 65, character
// 97) and opens the editor; from the "b" on, keys arrive as the Edit events with the cell in
// front. The edit is validated and stored before BeforeRowColChange, so a handler of the move
// already finds "ab" in the cell.
TEST_F(GridEditing, TypingThenTabCommitsBeforeTheMoveAndFiresTheMoveEventsInOrder) {
    driver->Type(QStringLiteral("ab"));
    driver->Press_Key(9);
    EXPECT_EQ(driver->Log(), (QStringList{
        "KeyDown(65,0)", "KeyPress(97)", "BeforeEdit(1,1)",
        "KeyDownEdit(1,1,66,0)", "KeyPressEdit(1,1,98)",
        "KeyDownEdit(1,1,9,0)", "KeyPressEdit(1,1,9)",
        "ValidateEdit(1,1)", "AfterEdit(1,1)",
        "BeforeRowColChange(1,1,1,2)", "LeaveCell(1,1)", "EnterCell(1,2)", "AfterRowColChange(1,1,1,2)",
        "SelChange"}));
    EXPECT_EQ(grid->TextMatrix(1, 1), "ab");
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_FALSE(grid->Editing());
}

TEST_F(GridEditing, ARefusedEditKeepsTheEditorWithWhatWasTypedAndTheCellDoesNotMove) {
    QString seen;
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int, int, bool& cancel) {
        seen = grid->EditText();
        // Refuses whatever is not "ok", so the same handler turns down the Tab and the move by
        // code, and later lets the corrected text through.
        cancel = grid->EditText() != "ok";
    });
    driver->Type(QStringLiteral("bad"));
    driver->Press_Key(9);
    EXPECT_EQ(seen, "bad");
    EXPECT_TRUE(grid->Editing());
    EXPECT_EQ(grid->EditText(), "bad");
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
    EXPECT_FALSE(events().contains("AfterEdit(1,1)"));
    EXPECT_FALSE(events().contains("LeaveCell(1,1)"));

    // A code move is refused the same way.
    grid->SetCol(3);
    // The move by code runs the same validation; since "bad" is still refused, SetCol leaves
    // column 1 current and the editor open.
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(grid->Editing());

    // Changes the text inside the open editor, not the cell; it is stored only when the commit
    // below passes validation.
    grid->SetEditText(QStringLiteral("ok"));
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(1, 1), "ok");
    EXPECT_EQ(grid->Col(), 1);  // Enter commits and stays
}

TEST_F(GridEditing, AMoveByCodeCommitsThePendingEditFirst) {
    driver->Type(QStringLiteral("x"));
    // Drops the BeforeEdit that typing "x" logged, so the list below starts with what Select
    // itself sets off.
    driver->Clear_Log();
    grid->Select(2, 3);
    // The events of a move by code are those of a move by key: the pending edit is settled first,
    // and a jump over both row and column is one move from (1,1) to (2,3), not two.
    EXPECT_EQ(events(), (QStringList{"ValidateEdit(1,1)", "AfterEdit(1,1)", "BeforeRowColChange(1,1,2,3)",
                                     "LeaveCell(1,1)", "EnterCell(2,3)", "AfterRowColChange(1,1,2,3)", "SelChange"}));
    EXPECT_EQ(grid->TextMatrix(1, 1), "x");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 3);
}

// A refused move leaves no trace but the question itself: no LeaveCell, EnterCell or SelChange
// follows. The mouse click that asked for it is still reported.
TEST_F(GridEditing, BeforeRowColChangeCanRefuseAMove) {
    QObject::connect(grid, &VSFlexGrid::BeforeRowColChange,
                     [](int, int, int, int newCol, bool& cancel) { cancel = newCol == 4; });
    driver->Go_To(1, 4);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(events(), (QStringList{"BeforeRowColChange(1,1,1,4)", "Click"}));
    driver->Go_To(1, 3);
    EXPECT_EQ(grid->Col(), 3);
}

TEST_F(GridEditing, AMoveAskedForByAHandlerIsAppliedWhenTheHandlerReturns) {
    // The cell entry handler skips column 0 (a form's number column).
    int colSeenAfterSet = -1;
    // The condition on column 0 keeps the handler from asking again when its own move enters
    // column 2.
    QObject::connect(grid, &VSFlexGrid::EnterCell, [&] {
        if (grid->Col() == 0) {
            grid->SetCol(2);
            colSeenAfterSet = grid->Col();
            EXPECT_EQ(grid->TextMatrix(0, 0), "H0");  // the handler goes on undisturbed
        }
    });
    driver->Go_To(2, 0);
    // Inside the handler Col() already answers 2, although the events of that second move come
    // after the handler has returned.
    EXPECT_EQ(colSeenAfterSet, 2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);
    // The first move is cut short after EnterCell(2,0): its AfterRowColChange is left out, and the
    // one that is fired names (2,0) as the old cell. SelChange comes once, for the place where the
    // cell ends up.
    EXPECT_EQ(events(), (QStringList{"BeforeRowColChange(1,1,2,0)", "LeaveCell(1,1)", "EnterCell(2,0)",
                                     "BeforeRowColChange(2,0,2,2)", "LeaveCell(2,0)", "EnterCell(2,2)",
                                     "AfterRowColChange(2,0,2,2)", "SelChange", "Click"}));
}

// A cell set during LeaveCell replaces the target of the move under way. The click asked for
// (1,2), but EnterCell and AfterRowColChange name (1,4), with no second BeforeRowColChange for the
// new target; compare a move asked for in EnterCell, which runs as a move of its own.
TEST_F(GridEditing, AMoveAskedForWhileLeavingACellRedirectsTheMove) {
    QObject::connect(grid, &VSFlexGrid::LeaveCell, [&] {
        if (grid->Col() == 1) grid->SetCol(4);
    });
    driver->Go_To(1, 2);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(events(), (QStringList{"BeforeRowColChange(1,1,1,2)", "LeaveCell(1,1)", "EnterCell(1,4)",
                                     "AfterRowColChange(1,1,1,4)", "SelChange", "Click"}));
}

TEST_F(GridEditing, ARefusalThatSendsTheCellElsewhereDropsTheTypedTextAndMoves) {
    // As a voucher form does when the tax dialog of a line is cancelled: it
    // blanks the cell, moves to another column and refuses the edit, its
    // blanking kept.
    grid->SetTextMatrix(1, 1, QStringLiteral("OLD"));
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int row, int col, bool& cancel) {
        // Asks the grid to let the cell writes of this check stand even though the edit is
        // refused; it comes before the write it is meant to cover.
        grid->Keep_Validation_Writes();
        grid->SetTextMatrix(row, col, QString());
        // Together with the refusal this ends the edit: the editor closes, "NEW" is dropped and
        // the cell moves to column 3. A refusal without such a move keeps the editor open.
        grid->SetCol(3);
        cancel = true;
    });
    driver->Type(QStringLiteral("NEW"));
    driver->Press_Key(9);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
    EXPECT_EQ(grid->Col(), 3);
    // One ValidateEdit and no AfterEdit: leaving the cell does not validate the refused text
    // again, and nothing was stored from the editor. The Tab's own move to column 2 does not take
    // place either.
    EXPECT_EQ(events(), (QStringList{"BeforeEdit(1,1)", "ValidateEdit(1,1)", "BeforeRowColChange(1,1,1,3)",
                                     "LeaveCell(1,1)", "EnterCell(1,3)", "AfterRowColChange(1,1,1,3)",
                                     "SelChange"}));
}

// Escape reaches KeyDownEdit like any other editor key, so a form can see it, but the edit ends
// without ValidateEdit or AfterEdit and the cell keeps the text it had before.
TEST_F(GridEditing, EscapeDropsTheEditWithoutEditEvents) {
    grid->SetTextMatrix(1, 1, QStringLiteral("keep"));
    driver->Type(QStringLiteral("zz"));
    driver->Escape();
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 1), "keep");
    EXPECT_EQ(events(), QStringList{"BeforeEdit(1,1)"});
    EXPECT_TRUE(driver->Log().contains("KeyDownEdit(1,1,27,0)"));
}

TEST_F(GridEditing, CodeWritingCellsFiresNoEventAndWritingTheEditedCellEndsTheEdit) {
    grid->SetTextMatrix(2, 2, QStringLiteral("x"));
    // A number is stored as its plain text, 12.5 as "12.5".
    grid->SetTextMatrix(3, 3, 12.5);
    EXPECT_EQ(grid->TextMatrix(3, 3), "12.5");
    EXPECT_TRUE(driver->Log().isEmpty());

    // F9 in the editor picks a code from a list and writes it into the cell.
    QObject::connect(grid, &VSFlexGrid::KeyDownEdit, [&](int row, int col, int& keyCode, int) {
        // Writing the cell being edited closes its editor, so the "10" typed so far is dropped and
        // cannot overwrite the chosen "1001". No ValidateEdit runs for it, so code that writes
        // this way has to check its own value.
        if (keyCode == 120) grid->SetTextMatrix(row, col, QStringLiteral("1001"));
    });
    driver->Type(QStringLiteral("10"));
    driver->Press_Key(120);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 1), "1001");
    EXPECT_FALSE(events().contains("ValidateEdit(1,1)"));
    EXPECT_FALSE(events().contains("AfterEdit(1,1)"));
}

TEST_F(GridEditing, InsideValidateEditTheHandlerSetsWhatIsStoredThroughEditText) {
    // The master's form of a code replaces the typed one; a refused code
    // blanks the cell (a check that keeps its writes, as the line grid's)
    // while the editor keeps what was typed.
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int row, int col, bool& cancel) {
        grid->Keep_Validation_Writes();
        if (grid->EditText().toUpper() == "AI") {
            // The edit is being validated, and what is in the editor when the handler returns is
            // what gets stored: "ai" is typed, "AI" lands in the cell.
            grid->SetEditText(QStringLiteral("AI"));
        } else {
            grid->SetTextMatrix(row, col, QString());
            cancel = true;
        }
    });
    // A value to lose: without it the blank cell after the refusal would prove nothing.
    grid->SetTextMatrix(1, 1, QStringLiteral("was"));
    driver->Type(QStringLiteral("zz"));
    driver->Commit();
    EXPECT_TRUE(grid->Editing());
    EXPECT_EQ(grid->EditText(), "zz");
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
    // Closes the refused edit so that the next letter opens a new editor instead of adding to
    // "zz".
    driver->Escape();
    driver->Type(QStringLiteral("ai"));
    driver->Commit();
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 1), "AI");
}

// Which event a key raises depends on where it arrives. Of "abc" and F4 the grid sees just the "a"
// that opens the editor; "b", "c" and F4 make the three editor keys. After the commit the same F4
// is a grid key again, bringing the count to 2.
TEST_F(GridEditing, WhileEditingOnlyTheEditorsKeyEventsFire) {
    int gridKeys = 0, editorKeys = 0;
    QObject::connect(grid, &VSFlexGrid::KeyDown, [&](int&, int) { ++gridKeys; });
    QObject::connect(grid, &VSFlexGrid::KeyDownEdit, [&](int, int, int&, int) { ++editorKeys; });
    driver->Type(QStringLiteral("abc"));
    driver->Press_Key(115);  // F4
    EXPECT_EQ(gridKeys, 1);  // the "a" that opened the editor
    EXPECT_EQ(editorKeys, 3);
    driver->Commit();
    driver->Press_Key(115);
    EXPECT_EQ(gridKeys, 2);
}

TEST_F(GridEditing, KeyCodeZeroSwallowsAKey) {
    // The key code is passed by reference, and a handler that sets it to 0 cancels what the grid
    // would do with the key; here the arrow no longer moves the cell, while Down, left as it is,
    // does.
    QObject::connect(grid, &VSFlexGrid::KeyDown, [](int& keyCode, int) {
        if (keyCode == 39) keyCode = 0;  // Right arrow
    });
    driver->Press_Key(39);
    EXPECT_EQ(grid->Col(), 1);
    driver->Press_Key(40);  // Down
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridEditing, CtrlEnterBreaksTheLineAndEnterCommits) {
    driver->Type(QStringLiteral("one"));
    // The second argument is the shift state, where 2 stands for Ctrl.
    driver->Press_Key(13, 2);
    driver->Type(QStringLiteral("two"));
    EXPECT_TRUE(grid->Editing());
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(1, 1), "one\ntwo");

    // A form turns Enter into Ctrl+Enter in its narration column.
    QObject::connect(grid, &VSFlexGrid::KeyDownEdit, [&](int, int col, int& keyCode, int shift) {
        // The check on shift leaves Ctrl+Enter alone, so the key sent below is not swallowed and
        // sent again.
        if (col == 2 && keyCode == 13 && shift == 0) {
            keyCode = 0;
            grid->SendKey(13, 2);
        }
    });
    driver->Go_To(1, 2);
    driver->Type(QStringLiteral("a"));
    // Despite its name this presses Enter, which the handler now turns into a line break: the
    // editor stays open and "b" goes on the second line. The move by SetCol further down is what
    // commits the text.
    driver->Commit();
    driver->Type(QStringLiteral("b"));
    EXPECT_TRUE(grid->Editing());
    grid->SetCol(3);
    EXPECT_EQ(grid->TextMatrix(1, 2), "a\nb");
}

TEST_F(GridEditing, KeyPressEditCanChangeTheTypedCharacter) {
    QObject::connect(grid, &VSFlexGrid::KeyPressEdit, [](int, int, int& key) {
        // Takes 32 off a small letter's code, which gives the capital: "a" is 97 and becomes 65,
        // "A". The "x" escapes this because it arrived through the grid's KeyPress, before there
        // was an editor.
        if (key >= 'a' && key <= 'z') key -= 32;
    });
    driver->Type(QStringLiteral("xab"));
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(1, 1), "xAB");  // the first key opened the editor
}

// Two gates stand before an editor. A grid that is not editable does not even ask, so no
// BeforeEdit is logged; an editable one asks BeforeEdit, which may refuse the cell. Typing, F2 and
// EditCell all open the editor once both allow it.
TEST_F(GridEditing, AnEditorOpensOnlyWhenTheGridIsEditableAndBeforeEditAllows) {
    grid->SetEditable(0);
    driver->Type(QStringLiteral("a"));
    driver->Press_Key(113);  // F2
    EXPECT_FALSE(grid->Editing());
    EXPECT_FALSE(events().contains("BeforeEdit(1,1)"));

    grid->SetEditable(2);
    // Allows column 1 alone, so the same grid refuses (1,2) and accepts (1,1).
    QObject::connect(grid, &VSFlexGrid::BeforeEdit, [](int, int col, bool& cancel) { cancel = col != 1; });
    driver->Go_To(1, 2);
    driver->Type(QStringLiteral("a"));
    EXPECT_FALSE(grid->Editing());
    driver->Go_To(1, 1);
    driver->Press_Key(113);
    EXPECT_TRUE(grid->Editing());
    driver->Escape();

    grid->EditCell();
    EXPECT_TRUE(grid->Editing());
    driver->Escape();

    // Fixed cells never edit: clicking the heading does not make it current.
    grid->SetFixedCols(1);
    driver->Go_To(1, 0);
    EXPECT_NE(grid->Col(), 0);
}

TEST_F(GridEditing, ADropDownListCommitsOnChoiceAndADataMappedListKeepsTheCode) {
    // Items are parted by "|". With no "|" in front, the list offers its items and takes no free
    // text.
    grid->SetColComboList(2, QStringLiteral("D|C"));
    driver->Go_To(1, 2);
    driver->Clear_Log();
    driver->Pick_Combo_Item(QStringLiteral("C"));
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 2), "C");
    // Choosing an item is the whole edit: it validates and stores at once, without Enter, and the
    // editor is closed afterwards.
    EXPECT_EQ(events(), (QStringList{"BeforeEdit(1,2)", "Click", "ValidateEdit(1,2)", "AfterEdit(1,2)"}));

    // Each item is a code and its display text, "#J;Joint" being code J shown as Joint. The cell
    // and EditText carry the code, and Display_Text alone gives the words, so a check or a save
    // must compare with "J".
    grid->SetColComboList(3, QStringLiteral("#S;Single|#J;Joint"));
    QString editText;
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int, int, bool&) { editText = grid->EditText(); });
    driver->Go_To(1, 3);
    driver->Pick_Combo_Item(QStringLiteral("Joint"));
    EXPECT_EQ(editText, "J");
    EXPECT_EQ(grid->TextMatrix(1, 3), "J");
    EXPECT_EQ(grid->Display_Text(1, 3), "Joint");

    // Typing a letter into a list cell picks the first item it starts.
    driver->Go_To(2, 3);
    // The match ignores case: "s" finds Single and its code S is stored.
    driver->Type(QStringLiteral("s"));
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(2, 3), "S");
}

TEST_F(GridEditing, AnEditableListTakesTypedText) {
    // The leading "|" makes the list editable, so "Other" is stored although it is no item.
    grid->SetColComboList(2, QStringLiteral("|Purchase|Sell"));
    driver->Go_To(1, 2);
    driver->Type(QStringLiteral("Other"));
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(1, 2), "Other");
}

TEST_F(GridEditing, EditMasksShowPlacesNotYetTypedAndAnUntouchedMaskStoresNothing) {
    grid->SetColEditMask(3, QStringLiteral("00-LLL-0000"));
    QString seen;
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int, int, bool&) { seen = grid->EditText(); });
    driver->Go_To(1, 3);
    driver->Press_Key(113);
    // The editor's text is the mask with "_" in each open place and the separators already set.
    EXPECT_EQ(grid->EditText(), "__-___-____");
    driver->Commit();
    // The check sees the bare mask, underscores included, while the cell gets an empty text. A
    // handler that tests for an empty edit therefore has to allow for the mask.
    EXPECT_EQ(seen, "__-___-____");
    EXPECT_EQ(grid->TextMatrix(1, 3), "");

    // The nine characters fill the open places and the mask supplies the two dashes, giving
    // 05-Apr-2019.
    driver->Type(QStringLiteral("05Apr2019"));
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(1, 3), "05-Apr-2019");
}

TEST_F(GridEditing, EditMaxLengthCutsWhatIsTyped) {
    grid->SetEditMaxLength(3);
    driver->Type(QStringLiteral("abcdef"));
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(1, 1), "abc");
}

TEST_F(GridEditing, CheckBoxCellsToggleThroughBeforeEditAndAfterEdit) {
    // Gives rows 1 to 3 of column 0 a check box, not ticked: the state 1 is ticked and 2 is not.
    grid->SetCell(Grid_Cell::Checked, 1, 0, 3, 0, 2);
    driver->Tick(2, 0);
    EXPECT_EQ(grid->Cell(Grid_Cell::Checked, 2, 0).toInt(), 1);
    // A tick goes through the move to the cell first, then BeforeEdit and AfterEdit; there is no
    // ValidateEdit, so a check that must be able to stop a tick belongs in BeforeEdit.
    EXPECT_EQ(events(), (QStringList{"BeforeRowColChange(1,1,2,0)", "LeaveCell(1,1)", "EnterCell(2,0)",
                                     "AfterRowColChange(1,1,2,0)", "SelChange", "BeforeEdit(2,0)", "AfterEdit(2,0)",
                                     "Click"}));
    driver->Press_Key(32);  // Space on the current box
    EXPECT_EQ(grid->Cell(Grid_Cell::Checked, 2, 0).toInt(), 2);

    QObject::connect(grid, &VSFlexGrid::BeforeEdit, [](int row, int, bool& cancel) { cancel = row == 3; });
    // Row 3 shows the refusal by BeforeEdit and the next tick the read-only grid; in both the
    // click does not change the box.
    driver->Tick(3, 0);
    EXPECT_EQ(grid->Cell(Grid_Cell::Checked, 3, 0).toInt(), 2);
    grid->SetEditable(0);
    driver->Tick(2, 0);
    EXPECT_EQ(grid->Cell(Grid_Cell::Checked, 2, 0).toInt(), 2);
}

TEST_F(GridEditing, ACellButtonFiresCellButtonClickAndTypingThereEditsLikeAPlainCell) {
    grid->SetColComboList(4, QStringLiteral("..."));
    int clicked = 0;
    QObject::connect(grid, &VSFlexGrid::CellButtonClick, [&](int row, int col) {
        ++clicked;
        // The handler writes the cell itself. The button asks BeforeEdit but is no edit, so
        // neither ValidateEdit nor AfterEdit follows the write.
        grid->SetTextMatrix(row, col, QStringLiteral("JV/12"));
    });
    driver->Go_To(1, 4);
    driver->Clear_Log();
    driver->Click_Cell_Button();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(events(), (QStringList{"BeforeEdit(1,4)", "CellButtonClick(1,4)", "Click"}));
    EXPECT_EQ(grid->TextMatrix(1, 4), "JV/12");
    // The code typed instead: a text editor, the edit events of any cell.
    driver->Clear_Log();
    // The first typed character opens a text editor instead of pressing the button, and from there
    // the cell validates and stores like a plain one; the click count stays at 1.
    driver->Type(QStringLiteral("998312"));
    EXPECT_TRUE(grid->Editing());
    driver->Commit();
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 4), "998312");
    EXPECT_EQ(clicked, 1);
    const QStringList log = events();
    EXPECT_TRUE(log.contains("BeforeEdit(1,4)"));
    EXPECT_TRUE(log.contains("ValidateEdit(1,4)"));
    EXPECT_TRUE(log.contains("AfterEdit(1,4)"));
    EXPECT_FALSE(log.contains("CellButtonClick(1,4)"));
    // F2 there is the button, as before.
    driver->Press_Key(113);
    EXPECT_EQ(clicked, 2);
    EXPECT_FALSE(grid->Editing());
}

TEST_F(GridEditing, AMaskedCellTakesEachCharacterInItsOwnPlaceAndReadsWithoutItsEmptyPlaces) {
    grid->SetColEditMask(2, QStringLiteral("00/LLL/0000"));
    grid->SetColEditMask(3, QStringLiteral("######"));
    // Letters where the year's digits go are refused there.
    driver->Go_To(1, 2);
    // After 18 and Dec the next open place wants a digit, so the second "Dec" is refused letter by
    // letter and 2026 then fills the year.
    driver->Type(QStringLiteral("18DecDec2026"));
    driver->Commit();
    EXPECT_EQ(grid->TextMatrix(1, 2), "18/Dec/2026");
    driver->Go_To(1, 3);
    driver->Type(QStringLiteral("501"));
    driver->Commit();
    // A mask filled in part is stored with its open places, three digits of six as "501___". Code
    // that wants the value reads it with Masked_Value, which takes the underscores out.
    EXPECT_EQ(grid->TextMatrix(1, 3), "501___");
    EXPECT_EQ(grid->Masked_Value(1, 3), "501");
    EXPECT_EQ(grid->Masked_Value(1, 2), "18/Dec/2026");
    EXPECT_EQ(orv::ui::grid::Masked_Value(QStringLiteral("__/___/____"), QStringLiteral("00/LLL/0000")), "");
    // Just the empty places go and the separators stay, so a day alone reads "12//". A mask with
    // nothing typed is the exception above: it reads as empty, not as "//". Without a mask the
    // text is merely trimmed.
    EXPECT_EQ(orv::ui::grid::Masked_Value(QStringLiteral("12/___/____"), QStringLiteral("00/LLL/0000")), "12//");
    EXPECT_EQ(orv::ui::grid::Masked_Value(QStringLiteral(" 12 "), QString()), "12");
}

// A date's mask takes a date as it is typed: the month by its number or its
// name, a separator ending a part of one figure.
TEST_F(GridEditing, ADateMaskTakesTheMonthByItsNumberAndPartsEndedBySeparators) {
    struct Case {
        const char* mask;
        const char* typed;
        const char* held;
    };
    // A month figure is settled as soon as it can mean one month. In "2842026" the 4 starts no
    // two-figure month, so it is April at once and 2026 follows. In "281/2026" the 1 could still
    // become 10, 11 or 12, and the separator settles it as January. In "28122026" the 2 makes it
    // 12. A month typed as letters keeps its case, "dec" staying "dec".
    const Case cases[] = {
        {"00/LLL/0000", "28/12/2026", "28/Dec/2026"},
        {"00/LLL/0000", "28122026", "28/Dec/2026"},
        {"00/LLL/0000", "28Dec2026", "28/Dec/2026"},
        {"00/LLL/0000", "28/dec/2026", "28/dec/2026"},
        {"00/LLL/0000", "2842026", "28/Apr/2026"},
        {"00/LLL/0000", "281/2026", "28/Jan/2026"},
        {"00/LLL/0000", "1/4/2026", "01/Apr/2026"},
        {"00/LLL/0000", "0909/2026", "09/Sep/2026"},
        {"00-LLL-0000", "05-04-2019", "05-Apr-2019"},
        {"00/00/0000", "1/4/2026", "01/04/2026"},
        {"LLL-0000", "04-2026", "Apr-2026"},
        {"LLL-9999", "12/2025", "Dec-2025"},
        // No month 13 nor 00: the figure is refused, the cell stays half typed.
        {"00/LLL/0000", "2813", "28/1__/____"},
        {"00/LLL/0000", "2800", "28/0__/____"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " typed " + c.typed);
        grid->SetColEditMask(2, QString::fromLatin1(c.mask));
        // The cases share one cell, so it is emptied to keep the last date out of the next case's
        // editor.
        grid->SetTextMatrix(1, 2, QString());
        driver->Go_To(1, 2);
        driver->Type(QString::fromLatin1(c.typed));
        driver->Commit();
        EXPECT_EQ(grid->TextMatrix(1, 2), QString::fromLatin1(c.held));
    }
}

TEST_F(GridEditing, AHalfTypedDateThatIsRefusedIsLeftEmptyWithEscape) {
    grid->SetColEditMask(2, QStringLiteral("00/LLL/0000"));
    int refusals = 0;
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int, int, bool& cancel) {
        // An underscore left in the text means that a place of the mask is still open.
        if (grid->EditText().contains(QLatin1Char('_'))) cancel = true, ++refusals;
    });
    driver->Go_To(1, 2);
    driver->Type(QStringLiteral("28/1"));
    driver->Commit();
    EXPECT_TRUE(grid->Editing());
    driver->Focus(other);
    EXPECT_TRUE(grid->Editing());
    // Enter and the attempt to leave for the text box each validated once. The count must not rise
    // after Escape, since there is no edit left to refuse and the focus may go.
    EXPECT_EQ(refusals, 2);
    driver->Escape();
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 2), "");
    driver->Focus(other);
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(GridEditing, RemovingTheEditedRowEndsTheEditAndTheNextRowTakesItsPlace) {
    grid->SetTextMatrix(2, 0, QStringLiteral("second"));
    QObject::connect(grid, &VSFlexGrid::KeyDownEdit, [&](int, int, int& keyCode, int) {
        // Delete (46) removes the row from within the editor's own key event, so the grid has to
        // end the edit before the row goes. Four rows become three, and the old row 2 is then row
        // 1, which stays current.
        if (keyCode == 46) grid->RemoveItem(grid->Row());
    });
    driver->Type(QStringLiteral("x"));
    driver->Press_Key(46);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->TextMatrix(1, 0), "second");
}

TEST_F(GridEditing, ADoubleClickIsOneClickAndStartsEditing) {
    driver->Double_Click(2, 2);
    // The second press adds DblClick and no second Click, and BeforeEdit comes last, after the
    // cell has moved, so it is asked about the cell that was clicked.
    EXPECT_EQ(events(), (QStringList{"BeforeRowColChange(1,1,2,2)", "LeaveCell(1,1)", "EnterCell(2,2)",
                                     "AfterRowColChange(1,1,2,2)", "SelChange", "Click", "DblClick",
                                     "BeforeEdit(2,2)"}));
    EXPECT_TRUE(grid->Editing());
}

TEST_F(GridEditing, LosingTheFocusValidatesAndARefusalKeepsTheFocusInTheEditor) {
    // Held outside the handler so that one connection can refuse the first attempt to leave and
    // allow the second.
    bool refuse = true;
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int, int, bool& cancel) { cancel = refuse; });
    driver->Type(QStringLiteral("v"));
    driver->Focus(other);
    EXPECT_TRUE(grid->Editing());
    EXPECT_TRUE(grid->Editor_Widget()->hasFocus());
    EXPECT_FALSE(events().contains("LostFocus"));

    refuse = false;
    driver->Focus(other);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->TextMatrix(1, 1), "v");
    EXPECT_TRUE(other->hasFocus());
    // Both attempts log ValidateEdit. Cutting the list just after the first one leaves the second
    // attempt alone, where the text is stored before LostFocus is reported.
    EXPECT_EQ(events().mid(events().indexOf("ValidateEdit(1,1)")).mid(1),
              (QStringList{"ValidateEdit(1,1)", "AfterEdit(1,1)", "LostFocus"}));
    grid->setFocus();
    EXPECT_EQ(events().last(), "GotFocus");
}

TEST_F(GridEditing, FocusChangesUnderAModalWindowDoNotValidate) {
    // A validation that shows a message box: the box takes the focus, which
    // must not validate again.
    int validations = 0;
    QObject::connect(grid, &VSFlexGrid::ValidateEdit, [&](int, int, bool& cancel) {
        ++validations;
        // While this scope lives the grid takes a modal window to be open. The three focus changes
        // below would otherwise each count as leaving or entering the grid, and the first would
        // validate again from within the validation.
        orv::ui::Modal_Scope box;
        other->setFocus();
        grid->setFocus();
        other->setFocus();
        cancel = true;
    });
    driver->Type(QStringLiteral("q"));
    driver->Commit();
    // Counts the Enter alone; the focus changes made inside the handler added nothing.
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(grid->Editing());
    EXPECT_FALSE(events().contains("LostFocus"));
}

TEST_F(GridEditing, OutlineButtonsAndTheCurrentCellRectangle) {
    const QRect r = grid->Current_Cell_Rect();
    EXPECT_FALSE(r.isEmpty());
    EXPECT_TRUE(grid->rect().contains(r));
    // Column widths are held at 15 units to the pixel while the rectangle is in pixels, so a width
    // of 1500 makes a rectangle 100 wide.
    EXPECT_EQ(r.width(), grid->ColWidth(1) / 15);
    grid->SetColWidth(1, 1500);
    EXPECT_EQ(grid->Current_Cell_Rect().width(), 100);
    EXPECT_EQ(grid->CellWidth(), 1500);

    // A node row with a child: clicking its button collapses it.
    grid->SetOutlineBar(1);
    grid->SetOutlineCol(0);
    // Builds a small tree: row 1 is a node of level 1, row 2 a node of level 2 beneath it, and row
    // 3 a plain detail row under row 2. Collapsing row 1 therefore hides both rows after it.
    grid->SetIsSubtotal(1, true);
    grid->SetRowOutlineLevel(1, 1);
    grid->SetIsSubtotal(2, true);
    grid->SetRowOutlineLevel(2, 2);
    grid->repaint();
    const QRect button = grid->Outline_Button_Rect(1);
    ASSERT_FALSE(button.isEmpty());
    // The button's rectangle is in the grid's coordinates but the click goes to the viewport, so
    // its centre is mapped first.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->mapFrom(grid, button.center()));
    EXPECT_EQ(grid->IsCollapsed(1), 2);
    EXPECT_TRUE(grid->RowHidden(2));
    EXPECT_TRUE(grid->RowHidden(3));  // a detail row belongs to the node above it
    EXPECT_TRUE(driver->Log().contains("AfterCollapse(1,2)"));
}

// Tab walks an editable grid cell by cell, over its shown cells, and goes on
// to the next control only after the last one (Shift+Tab before the first);
// a read-only grid, and one set to tab between controls, is left at once.
TEST(GridTab, AnEditableGridTabsThroughItsCellsThenLeaves) {
    // The three controls are created in the order in which Tab should visit them, since Qt's
    // default focus chain follows creation.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* grid = new VSFlexGrid(&window);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    grid->SetCols(4);
    grid->SetRows(3);
    // Column 2 is hidden, so each row has three stops, columns 0, 1 and 3, and the two data rows
    // give the six entries of the walk.
    grid->SetColHidden(2, true);
    grid->SetEditable(2);  // TabBehavior never set: cell to cell
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Grid_Driver driver(*grid);
    driver.Go_To(1, 0);
    grid->setFocus();
    auto at = [&] { return QStringLiteral("%1,%2").arg(grid->Row()).arg(grid->Col()); };
    QStringList walk{at()};
    for (int i = 0; i < 5; ++i) {
        // Sent to whichever widget has the focus, as a real key would be, so a Tab that left the
        // grid would show up as "left" in the walk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << (grid->hasFocus() ? at() : QStringLiteral("left"));
    }
    EXPECT_EQ(walk, (QStringList{"1,0", "1,1", "1,3", "2,0", "2,1", "2,3"}));
    driver.Type(QStringLiteral("x"));  // Tab out of the last cell's editor commits, then leaves
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("x"));
    EXPECT_TRUE(after->hasFocus());

    grid->setFocus();
    driver.Go_To(1, 0);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());

    // The first round keeps the grid editable and changes the Tab behaviour alone; the second
    // makes it read-only. Editing is not switched on again, so the read-only round has to come
    // last.
    for (const int behaviour : {0, -1}) {
        if (behaviour == 0) grid->SetTabBehavior(0);
        else grid->SetEditable(0), grid->SetTabBehavior(-1);
        grid->setFocus();
        driver.Go_To(1, 0);
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus()) << behaviour;
    }
}

// A column set narrower than what it shows widens to its widest heading or
// value once the grid paints, a value written later too; a wider column
// keeps its width.
TEST(GridFit, AColumnWidensToItsWidestHeadingOrValue) {
    VSFlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(3);
    grid.SetTextMatrix(0, 0, QStringLiteral("Chq Clear Date"));
    grid.SetTextMatrix(0, 1, QStringLiteral("Date"));
    grid.SetTextMatrix(0, 2, QStringLiteral("Wide"));
    // 300 units are 20 pixels, too narrow for the headings; column 2 then gets 3000, or 200
    // pixels, which is more than "Wide" needs.
    for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 300);
    grid.SetColWidth(2, 3000);
    grid.SetColDataType(1, 7);
    grid.SetColFormat(1, QStringLiteral("dd-MMM-yyyy"));
    grid.resize(900, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QFontMetrics fm(grid.font());
    // Turns the column's units into pixels before comparing them with the text measured in the
    // grid's own font.
    auto fits = [&](int c, const QString& text) { return grid.ColWidth(c) / 15 >= fm.horizontalAdvance(text); };
    EXPECT_TRUE(fits(0, QStringLiteral("Chq Clear Date")));

    grid.SetTextMatrix(1, 1, QStringLiteral("2025-04-30"));
    // Widening happens when the grid paints, so the paint is forced now; a mere request to update
    // would leave the old width for the check below.
    grid.viewport()->repaint();
    // Measures the text as shown in the column's date format, not the stored "2025-04-30", because
    // the shown text is what has to fit.
    EXPECT_TRUE(fits(1, grid.Display_Text(1, 1))) << grid.Display_Text(1, 1).toStdString();
    EXPECT_EQ(grid.ColWidth(2), 3000);
}

} // namespace

