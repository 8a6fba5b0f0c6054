// An edit of a grid whose handler refuses is taken back whole, its grid and
// every box and grid of its form as they were, and what the handler wrote on
// another open window too, whatever the edit (typed, ticked, picked, pasted,
// a line added, rows sorted), whatever the handler wrote and whether it
// refused the edit's validation (a cancel, a refusal thrown with it) or the
// edit once made; a refused validation keeps the editor open with what was
// typed. An edit its handler accepts, or whose handler shows a failure of a
// step of its own and goes on, stands. Played on a small form as its user
// plays it.
#include "platform/db/Refusal.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

using namespace orv::ui;
using orv::db::Refusal;

namespace {

enum class Edit { Typed, Tick_Click, Tick_Space, Pick, Paste, Line_Added, Rows_Sorted };
enum class Handler {
    Accepts,
    Writes_Cells,
    Moves_Rows,
    Writes_Box_And_Grid,
    Reaches_Other_Window,
    Writes_Other_Grid,
    Side_Failure,
    Cancels,               // a validation only
    Fails_Without_Cancel,  // a validation only
};
// Where the handler is connected: the edit once made, or its validation.
enum class Event { After_Edit, Validate_Edit };

const char* Name(Edit e) {
    static const char* names[] = {"typed", "tick by click", "tick by Space", "pick", "paste", "line added", "rows sorted"};
    return names[static_cast<int>(e)];
}
const char* Name(Handler h) {
    static const char* names[] = {"accepts",
                                  "writes cells then refuses",
                                  "adds, removes and moves rows then refuses",
                                  "writes a box and another grid then refuses",
                                  "reaches another open window, writes its box and grid, then refuses",
                                  "writes another open window's grid, then its box, then refuses",
                                  "shows a side failure and goes on",
                                  "writes cells then cancels",
                                  "writes cells then fails without a cancel"};
    return names[static_cast<int>(h)];
}

// Another window open beside the form, reached by its instance as forms
// reach one another.
class Other_Window : public Form {
    Q_OBJECT
public:
    Other_Window() {
        auto* layout = new QVBoxLayout(this);
        grid = new VSFlexGrid(this);
        box = new QLineEdit(QStringLiteral("other"), this);
        layout->addWidget(grid);
        layout->addWidget(box);
        grid->SetCols(2);
        grid->SetRows(2);
        grid->SetTextMatrix(1, 0, QStringLiteral("Other"));
        grid->SetTextMatrix(1, 1, QStringLiteral("1"));
    }
    VSFlexGrid* grid = nullptr;
    QLineEdit* box = nullptr;
};

// Columns of the lines: a tick, a code, a list, an amount.
enum { C_Tick, C_Code, C_List, C_Amount, C_Count };

// A form of two grids and three boxes: the lines (three, and an empty line
// below them where a new one is typed) and a summary grid, a total, a
// caption and a check box.
struct Undo_Form {
    Undo_Form() {
        other = &Instance<Other_Window>();
        other->Show();
        form = std::make_unique<Form>();
        auto* layout = new QVBoxLayout(form.get());
        lines = new VSFlexGrid(form.get());
        summary = new VSFlexGrid(form.get());
        total = new QLineEdit(form.get());
        caption = new QLabel(QStringLiteral("Lines"), form.get());
        flag = new QCheckBox(QStringLiteral("Checked"), form.get());
        for (QWidget* w : std::initializer_list<QWidget*>{lines, summary, total, caption, flag}) layout->addWidget(w);
        lines->SetCols(C_Count);
        lines->SetRows(5);
        lines->SetEditable(2);
        lines->SetExplorerBar(1);
        lines->SetColComboList(C_List, QStringLiteral("#1;One|#2;Two"));
        const QStringList codes{"C", "A", "B"};
        for (int r = 1; r <= 3; ++r) {
            lines->SetCell(Grid_Cell::Checked, r, C_Tick, 2);
            lines->SetTextMatrix(r, C_Code, codes[r - 1]);
            lines->SetTextMatrix(r, C_List, QStringLiteral("1"));
            lines->SetTextMatrix(r, C_Amount, QString::number(r * 100));
        }
        summary->SetCols(2);
        summary->SetRows(2);
        summary->SetTextMatrix(1, 0, QStringLiteral("Total"));
        summary->SetTextMatrix(1, 1, QStringLiteral("600"));
        total->setText(QStringLiteral("600.00"));
        form->resize(900, 500);
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        lines->setFocus();
        driver = std::make_unique<Grid_Driver>(*lines);
        driver->Go_To(1, C_Code);
    }

    // Everything the form and the other window show, by content, a line each.
    std::string State() const {
        QStringList s;
        for (int r = 0; r < lines->Rows(); ++r) {
            QStringList row{lines->Cell(Grid_Cell::Checked, r, C_Tick).toString()};
            for (int c = 0; c < lines->Cols(); ++c) row << lines->TextMatrix(r, c);
            s << row.join(QLatin1Char('|'));
        }
        for (int r = 0; r < summary->Rows(); ++r) s << summary->TextMatrix(r, 0) + QLatin1Char('=') + summary->TextMatrix(r, 1);
        s << total->text() << caption->text() << (flag->isChecked() ? "ticked" : "clear");
        for (int r = 0; r < other->grid->Rows(); ++r)
            s << "other " + other->grid->TextMatrix(r, 0) + QLatin1Char('=') + other->grid->TextMatrix(r, 1);
        s << "other " + other->box->text();
        return s.join(QLatin1Char('\n')).toStdString();
    }
    QStringList Codes() const {
        QStringList codes;
        for (int r = 1; r < lines->Rows(); ++r) codes << lines->TextMatrix(r, C_Code);
        return codes;
    }

    // The form's handler of an edit of line `row` (given `cancel` when it
    // validates the edit): an entry grid keeps an empty line below its last
    // one, then what the case does. A validation refuses as the forms' do,
    // with a cancel and then the refusal.
    void Handle(Handler h, int row, bool* cancel = nullptr) {
        if (passive) return;
        if (!cancel && row == lines->Rows() - 1 && !lines->TextMatrix(row, C_Code).isEmpty()) lines->AddItem({});
        switch (h) {
        case Handler::Accepts:
            total->setText(QStringLiteral("accepted"));
            return;
        case Handler::Writes_Cells:
        case Handler::Cancels:
        case Handler::Fails_Without_Cancel:
            lines->SetTextMatrix(row, C_Amount, QStringLiteral("999"));
            lines->SetTextMatrix(1, C_Code, QStringLiteral("written"));
            lines->SetCell(Grid_Cell::Checked, 2, C_Tick, 1);
            break;
        case Handler::Moves_Rows:
            lines->AddItem({QString(), QStringLiteral("inserted")}, 1);
            lines->RemoveItem(3);
            lines->SetTextMatrix(2, C_Amount, QStringLiteral("moved"));
            break;
        case Handler::Writes_Box_And_Grid:
            total->setText(QStringLiteral("999.00"));
            caption->setText(QStringLiteral("Changed"));
            flag->setChecked(true);
            summary->SetTextMatrix(1, 1, QStringLiteral("999"));
            summary->AddItem({QStringLiteral("Extra"), QStringLiteral("1")});
            break;
        case Handler::Reaches_Other_Window: {
            Other_Window& o = Instance<Other_Window>();
            o.box->setText(QStringLiteral("999"));
            o.grid->SetTextMatrix(1, 1, QStringLiteral("999"));
            break;
        }
        case Handler::Writes_Other_Grid:
            other->grid->SetTextMatrix(1, 1, QStringLiteral("999"));
            other->grid->AddItem({QStringLiteral("Extra"), QStringLiteral("1")});
            other->box->setText(QStringLiteral("999"));
            break;
        case Handler::Side_Failure:
            Guard([] { throw Refusal(QStringLiteral("The side step failed")); });
            total->setText(QStringLiteral("went on"));
            return;
        }
        if (h == Handler::Cancels) {
            *cancel = true;
            return;
        }
        if (cancel && h != Handler::Fails_Without_Cancel) *cancel = true;
        throw Refusal(QStringLiteral("Refused"));
    }

    void Play(Edit e) {
        switch (e) {
        case Edit::Typed:
            driver->Type(QStringLiteral("typed"));
            driver->Commit();
            break;
        case Edit::Tick_Click: driver->Tick(1, C_Tick); break;
        case Edit::Tick_Space:
            driver->Go_To(1, C_Tick);
            driver->Press_Key(32);
            break;
        case Edit::Pick:
            driver->Go_To(1, C_List);
            driver->Pick_Combo_Item(QStringLiteral("Two"));
            break;
        case Edit::Paste:
            QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
            driver->Go_To(1, C_Amount);
            driver->Press_Key(113);     // F2
            driver->Press_Key('A', 2);  // Ctrl+A
            driver->Press_Key('V', 2);  // Ctrl+V
            driver->Commit();
            break;
        case Edit::Line_Added:
            driver->Go_To(4, C_Code);
            driver->Type(QStringLiteral("D"));
            driver->Commit();
            break;
        case Edit::Rows_Sorted: driver->Click_Cell(0, C_Code); break;
        }
    }

    // The cell an edit in an editor edits, and the text the editor holds.
    struct Edited {
        int row, col;
        QString text;
    };
    static Edited Edited_Cell(Edit e) {
        switch (e) {
        case Edit::Pick: return {1, C_List, QStringLiteral("2")};
        case Edit::Paste: return {1, C_Amount, QStringLiteral("pasted")};
        case Edit::Line_Added: return {4, C_Code, QStringLiteral("D")};
        default: return {1, C_Code, QStringLiteral("typed")};
        }
    }

    // What the edit itself leaves when it stands (and the next empty line
    // once an AfterEdit has seen a line added).
    void Expect_Edit_Stands(Edit e, const std::string& before, bool afterEdit) const {
        switch (e) {
        case Edit::Typed: EXPECT_EQ(lines->TextMatrix(1, C_Code), "typed"); break;
        case Edit::Tick_Click:
        case Edit::Tick_Space: EXPECT_EQ(lines->Cell(Grid_Cell::Checked, 1, C_Tick).toInt(), 1); break;
        case Edit::Pick: EXPECT_EQ(lines->TextMatrix(1, C_List), "2"); break;
        case Edit::Paste: EXPECT_EQ(lines->TextMatrix(1, C_Amount), "pasted"); break;
        case Edit::Line_Added:
            EXPECT_EQ(lines->TextMatrix(4, C_Code), "D");
            EXPECT_EQ(lines->Rows(), afterEdit ? 6 : 5);
            break;
        case Edit::Rows_Sorted: {
            QStringList sorted = Codes();
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(Codes(), sorted);
            EXPECT_NE(State(), before);
            break;
        }
        }
    }

    bool passive = false;  // the handler does nothing
    Other_Window* other = nullptr;
    std::unique_ptr<Form> form;
    VSFlexGrid* lines = nullptr;
    VSFlexGrid* summary = nullptr;
    QLineEdit* total = nullptr;
    QLabel* caption = nullptr;
    QCheckBox* flag = nullptr;
    std::unique_ptr<Grid_Driver> driver;
};

TEST(EditUndo, ARefusedEditOfAnyKindTakesBackAllItDidAndOnlyARefusalDoes) {
    const Edit edits[] = {Edit::Typed, Edit::Tick_Click, Edit::Tick_Space, Edit::Pick,
                          Edit::Paste, Edit::Line_Added, Edit::Rows_Sorted};
    const Handler handlers[] = {Handler::Accepts,        Handler::Writes_Cells,      Handler::Moves_Rows,
                                Handler::Writes_Box_And_Grid, Handler::Reaches_Other_Window,
                                Handler::Writes_Other_Grid, Handler::Side_Failure,   Handler::Cancels,
                                Handler::Fails_Without_Cancel};
    // What each edit leaves on a form whose grid has no handler.
    std::map<Edit, std::string> alone;
    for (const Edit e : edits) {
        Ui_Test_Scope ui;
        Undo_Form f;
        f.Play(e);
        alone[e] = f.State();
    }
    for (const Event event : {Event::After_Edit, Event::Validate_Edit}) {
        const bool validates = event == Event::Validate_Edit;
        for (const bool throughOn : {true, false}) {
            for (const Edit e : edits) {
                // A tick and a sort open no editor: nothing to validate.
                if (validates && (e == Edit::Tick_Click || e == Edit::Tick_Space || e == Edit::Rows_Sorted)) continue;
                for (const Handler h : handlers) {
                    if (!validates && (h == Handler::Cancels || h == Handler::Fails_Without_Cancel)) continue;
                    SCOPED_TRACE(QStringLiteral("%1, a %2 handler connected %3 that %4")
                                     .arg(QLatin1String(Name(e)), validates ? "ValidateEdit" : "AfterEdit",
                                          throughOn ? "through On" : "plainly", QLatin1String(Name(h)))
                                     .toStdString());
                    Ui_Test_Scope ui;
                    Undo_Form f;
                    auto handle = [&f, h](int row, bool* cancel) { f.Handle(h, row, cancel); };
                    const auto connect = [&](auto signal, auto slot) {
                        if (throughOn) On(f.lines, signal, f.form.get(), slot);
                        else QObject::connect(f.lines, signal, f.form.get(), slot);
                    };
                    if (validates) {
                        connect(&VSFlexGrid::ValidateEdit, [handle](int row, int, bool& cancel) { handle(row, &cancel); });
                    } else {
                        connect(&VSFlexGrid::AfterEdit, [handle](int row, int) { handle(row, nullptr); });
                        connect(&VSFlexGrid::AfterSort, [handle] { handle(1, nullptr); });
                    }
                    const std::string before = f.State();
                    f.Play(e);
                    switch (h) {
                    case Handler::Accepts:
                        f.Expect_Edit_Stands(e, before, !validates);
                        EXPECT_EQ(f.total->text(), "accepted");
                        EXPECT_TRUE(Shown_Message_Texts().isEmpty());
                        break;
                    case Handler::Side_Failure:
                        f.Expect_Edit_Stands(e, before, !validates);
                        EXPECT_EQ(f.total->text(), "went on");
                        EXPECT_EQ(Shown_Message_Texts(), QStringList{"The side step failed"});
                        break;
                    case Handler::Fails_Without_Cancel:
                        // Its writes go; the edit goes on as after a handler
                        // that returned.
                        EXPECT_EQ(f.State(), alone[e]);
                        EXPECT_EQ(Shown_Message_Texts(), QStringList{"Refused"});
                        EXPECT_FALSE(f.lines->Editing());
                        break;
                    default:
                        EXPECT_EQ(f.State(), before);
                        EXPECT_EQ(Shown_Message_Texts(), h == Handler::Cancels ? QStringList{} : QStringList{"Refused"});
                        if (!validates) {
                            EXPECT_FALSE(f.lines->Editing());
                            break;
                        }
                        // The editor stays in its cell with what was typed:
                        // committed once the handler lets it, the form holds
                        // the edit alone.
                        const Undo_Form::Edited edited = Undo_Form::Edited_Cell(e);
                        ASSERT_TRUE(f.lines->Editing());
                        EXPECT_EQ(f.lines->EditText(), edited.text);
                        EXPECT_EQ(f.lines->Row(), edited.row);
                        EXPECT_EQ(f.lines->Col(), edited.col);
                        f.passive = true;
                        f.driver->Commit();
                        EXPECT_FALSE(f.lines->Editing());
                        EXPECT_EQ(f.State(), alone[e]);
                    }
                    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(", ").toStdString();
                }
            }
        }
    }
}

// What the memory of an edit costs: a typed edit on a form of three grids of
// 3,000 lines of 20 columns and 100 boxes, whose handler writes two cells and
// a total, beside the same on grids of 30 lines. The memory copies the rows
// written, never a grid: the big form types as quickly as the small.
TEST(GridSpeed, AnEditOnAFormOfBigGridsIsRememberedAtTheCostOfTheRowsItWrites) {
    Ui_Test_Scope ui;
    const auto perEdit = [](int rows) {
        Form form;
        auto* layout = new QVBoxLayout(&form);
        std::vector<VSFlexGrid*> grids;
        for (int g = 0; g < 3; ++g) {
            auto* grid = new VSFlexGrid(&form);
            layout->addWidget(grid);
            grid->SetCols(20);
            grid->SetRows(1);
            std::vector<std::vector<QString>> texts(static_cast<size_t>(rows));
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < 20; ++c) texts[static_cast<size_t>(r)].push_back(QStringLiteral("%1.%2").arg(r).arg(c));
            grid->Add_Rows(std::move(texts));
            grids.push_back(grid);
        }
        std::vector<QLineEdit*> boxes;
        for (int b = 0; b < 100; ++b) boxes.push_back(new QLineEdit(QString::number(b), &form));
        VSFlexGrid& lines = *grids[0];
        lines.SetEditable(2);
        On(&lines, &VSFlexGrid::AfterEdit, &form, [&](int row, int col) {
            lines.SetTextMatrix(row, col + 1, lines.TextMatrix(row, col));
            grids[1]->SetTextMatrix(1, 1, lines.TextMatrix(row, col));
            boxes[0]->setText(lines.TextMatrix(row, col));
        });
        form.resize(900, 600);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        lines.setFocus();
        Grid_Driver driver(lines);
        driver.Go_To(1, 2);
        constexpr int edits = 100;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < edits; ++i) {
            driver.Type(QString::number(i));
            driver.Commit();
        }
        const double ms = static_cast<double>(timer.elapsed()) / edits;
        EXPECT_EQ(lines.TextMatrix(1, 3), QString::number(edits - 1));
        return ms;
    };
    const double small = perEdit(30), big = perEdit(3000);
    std::cout << "a typed edit: " << small << " ms on grids of 30 lines, " << big << " ms on grids of 3,000\n";
    EXPECT_LT(big, 20.0);
    EXPECT_LT(big, 3 * small + 2.0);
}

} // namespace

#include "Edit_Undo_test.moc"
