// grid ..., expect cell, expect grid, expect tab: a user at a grid, through
// the grid's own mouse and key handling (Grid_Driver).
#include "Context.h"

#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

namespace orv::scenario {

namespace {

orv::ui::VSFlexGrid& Grid(const QString& name) {
    auto* g = qobject_cast<orv::ui::VSFlexGrid*>(Find_Widget(name));
    Require(g, QStringLiteral("%1 is not a grid").arg(name));
    return *g;
}

int Key_Code(const QString& name) {
    using namespace orv::ui;
    static const std::map<QString, int> keys = {
        {"Enter", vbKeyReturn}, {"Return", vbKeyReturn}, {"Tab", vbKeyTab}, {"Escape", vbKeyEscape},
        {"Delete", vbKeyDelete}, {"Insert", vbKeyInsert}, {"Up", vbKeyUp}, {"Down", vbKeyDown},
        {"Left", vbKeyLeft}, {"Right", vbKeyRight}, {"Home", vbKeyHome}, {"End", vbKeyEnd},
        {"PageUp", vbKeyPageUp}, {"PageDown", vbKeyPageDown}, {"Space", vbKeySpace}, {"Backspace", vbKeyBack}};
    auto it = keys.find(name);
    if (it != keys.end()) return it->second;
    if (name.size() >= 2 && name.at(0) == QLatin1Char('F')) {
        const int n = name.mid(1).toInt();
        if (n >= 1 && n <= 12) return vbKeyF1 + n - 1;
    }
    if (name.size() == 1 && name.at(0).isLetterOrNumber()) return name.at(0).toUpper().unicode();
    throw Step_Failed(QStringLiteral("unknown key %1").arg(name));
}

int Shift_Of(const Step& s, int from) {
    int shift = 0;
    for (int i = from; i < s.words.size(); ++i) {
        const QString m = s.words.at(i).toLower();
        if (m == QLatin1String("shift")) shift |= orv::ui::vbShiftMask;
        else if (m == QLatin1String("ctrl")) shift |= orv::ui::vbCtrlMask;
        else if (m == QLatin1String("alt")) shift |= orv::ui::vbAltMask;
        else throw Step_Failed(QStringLiteral("shift, ctrl or alt expected, not %1").arg(s.words.at(i)));
    }
    return shift;
}

// The driver's own failures (a cell out of sight, no such list item) fail the step.
template <class F>
void Drive(F&& action) {
    try {
        action();
    } catch (const std::runtime_error& e) {
        if (dynamic_cast<const Step_Failed*>(&e)) throw;
        throw Step_Failed(QString::fromStdString(e.what()));
    }
}

// The part of the grid under the middle of a cell (scrolled into sight),
// and that point in it.
QWidget* Under_Cell(orv::ui::VSFlexGrid& g, int row, int col, QPoint& at) {
    if (!g.isVisible()) g.window()->show();
    g.ShowCell(row, col);
    const QRect cell = g.Cell_Rect(row, col);
    if (cell.isEmpty()) throw Step_Failed(QStringLiteral("the cell %1,%2 cannot be seen").arg(row).arg(col));
    QWidget* target = g.childAt(cell.center());
    if (!target) target = &g;
    at = target->mapFrom(&g, cell.center());
    return target;
}

// A right click on a cell, as the mouse gives it: pressed and released
// there (forms open their pop-up menus on the release).
void Right_Click(orv::ui::VSFlexGrid& g, int row, int col) {
    QPoint at;
    QWidget* target = Under_Cell(g, row, col, at);
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
}

// A control dragged with the mouse and dropped on a cell: the grid's part
// under the cell gets the drag's entry, move and drop, as a drag and drop
// of the window system gives them. The drag carries the dragged control's
// object name as text and as application/x-orvelle-control.
void Drag_To(QWidget* source, orv::ui::VSFlexGrid& g, int row, int col) {
    QPoint at;
    QWidget* target = Under_Cell(g, row, col, at);
    QMimeData mime;
    mime.setText(source->objectName());
    mime.setData(QStringLiteral("application/x-orvelle-control"), source->objectName().toUtf8());
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    Require(enter.isAccepted(), QStringLiteral("%1 takes no drop of %2").arg(g.objectName(), source->objectName()));
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    Require(move.isAccepted(), QStringLiteral("%1 takes no drop of %2 on cell %3,%4").arg(g.objectName(), source->objectName()).arg(row).arg(col));
    QDropEvent drop(QPointF(at), move.dropAction(), &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Makes the cell current by clicking it. On the cell already current the
// click gives the grid the focus as any first click on it does (its
// GotFocus runs), without the editor that a second click there opens; an
// open editor keeps the focus.
void Go(orv::ui::VSFlexGrid& g, orv::ui::Grid_Driver& driver, int row, int col) {
    if (g.Row() == row && g.Col() == col) {
        g.ShowCell(row, col);
        if (!g.Editing() && !g.hasFocus()) driver.Focus(&g);
        return;
    }
    driver.Go_To(row, col);
}

} // namespace

void Register_Grid_Commands() {
    // drag CONTROL to GRID ROW COL: the control dropped on the cell
    Register_Command(QStringLiteral("drag"), [](Context&, const Step& s) {
        QWidget* source = Find_Widget(Arg(s, 0));
        Require(Arg(s, 1) == QLatin1String("to"), QStringLiteral("drag CONTROL to GRID ROW COL expected"));
        Drag_To(source, Grid(Arg(s, 2)), Number(s, 3), Number(s, 4));
    });
    // grid NAME go|click|tick ROW COL, type "TEXT", key KEY [shift|ctrl|alt],
    // choose "ITEM", enter ROW COL "TEXT"
    Register_Command(QStringLiteral("grid"), [](Context&, const Step& s) {
        orv::ui::VSFlexGrid& g = Grid(Arg(s, 0));
        orv::ui::Grid_Driver driver(g);
        const QString action = Arg(s, 1);
        Drive([&] {
            // On the current cell too the user clicks it: the grid takes the
            // focus, as its forms expect on entering a cell.
            if (action == QLatin1String("go")) Go(g, driver, Number(s, 2), Number(s, 3));
            else if (action == QLatin1String("click")) driver.Click_Cell(Number(s, 2), Number(s, 3));
            else if (action == QLatin1String("double-click")) driver.Double_Click(Number(s, 2), Number(s, 3));
            else if (action == QLatin1String("right-click")) Right_Click(g, Number(s, 2), Number(s, 3));
            else if (action == QLatin1String("tick")) driver.Tick(Number(s, 2), Number(s, 3));
            else if (action == QLatin1String("type")) driver.Type(Arg(s, 2));
            else if (action == QLatin1String("key")) driver.Press_Key(Key_Code(Arg(s, 2)), Shift_Of(s, 3));
            else if (action == QLatin1String("choose")) driver.Pick_Combo_Item(Arg(s, 2));
            else if (action == QLatin1String("enter")) {
                Go(g, driver, Number(s, 2), Number(s, 3));
                driver.Type(Arg(s, 4));
                driver.Commit();
            } else {
                throw Step_Failed(QStringLiteral("grid: go, click, double-click, right-click, tick, type, key, choose or enter expected, not %1").arg(action));
            }
        });
    });
    // expect cell NAME ROW COL "TEXT": the text the cell holds;
    // expect cell NAME ROW COL shown "TEXT": the text it shows
    Register_Command(QStringLiteral("expect cell"), [](Context&, const Step& s) {
        const orv::ui::VSFlexGrid& g = Grid(Arg(s, 0));
        const int row = Number(s, 1), col = Number(s, 2);
        Require(row >= 0 && row < g.Rows() && col >= 0 && col < g.Cols(),
                QStringLiteral("%1 has no cell %2,%3 (%4 rows)").arg(Arg(s, 0)).arg(row).arg(col).arg(g.Rows()));
        const QString got = g.TextMatrix(row, col);
        const QString want = Arg(s, 3);
        const QString where = QStringLiteral("cell %1,%2 of %3").arg(row).arg(col).arg(Arg(s, 0));
        if (s.words.size() == 5 && want == QLatin1String("shown")) {
            const QString shown = g.Display_Text(row, col);
            Require(Plain_Lines(shown) == Plain_Lines(Arg(s, 4)),
                    QStringLiteral("%1 shows \"%2\" (it holds \"%3\"), not \"%4\"").arg(where, shown, got, Arg(s, 4)));
            return;
        }
        // colour|backcolour "NAME": the colour the cell is painted in
        if (s.words.size() == 5 && (want == QLatin1String("colour") || want == QLatin1String("backcolour"))) {
            const bool back = want == QLatin1String("backcolour");
            QColor shown = g.Cell(back ? orv::ui::Grid_Cell::Back_Color : orv::ui::Grid_Cell::Fore_Color, row, col).value<QColor>();
            if (!shown.isValid()) shown = g.palette().color(back ? QPalette::Base : QPalette::Text);
            const QColor expected = QColor::fromString(Arg(s, 4));
            Require(expected.isValid(), QStringLiteral("not a colour: %1").arg(Arg(s, 4)));
            Require(shown.rgb() == expected.rgb(), QStringLiteral("%1 is %2 in %3, not %4 (%5)")
                                                       .arg(where, want, shown.name(), expected.name(), Arg(s, 4)));
            return;
        }
        // checked|unchecked: a check-box cell's box
        const int box = g.Cell(orv::ui::Grid_Cell::Checked, row, col).toInt();
        if (s.words.size() == 4 && box != 0 && (want == QLatin1String("checked") || want == QLatin1String("unchecked"))) {
            const bool ticked = box == 1;
            Require(ticked == (want == QLatin1String("checked")),
                    QStringLiteral("%1 is %2").arg(where, ticked ? "checked" : "unchecked"));
            return;
        }
        Require(Plain_Lines(got) == want, QStringLiteral("%1 holds \"%2\", not \"%3\"%4")
                                              .arg(where, got, want,
                                                   want == QLatin1String("checked") || want == QLatin1String("unchecked")
                                                       ? QStringLiteral(" (it has no check box)")
                                                       : QString()));
    });
    // expect grid NAME rows N | editing true|false | at ROW COL | shows ROW COL
    Register_Command(QStringLiteral("expect grid"), [](Context&, const Step& s) {
        const orv::ui::VSFlexGrid& g = Grid(Arg(s, 0));
        const QString what = Arg(s, 1);
        if (what == QLatin1String("rows")) {
            Require(g.Rows() == Number(s, 2), QStringLiteral("%1 has %2 rows").arg(Arg(s, 0)).arg(g.Rows()));
        } else if (what == QLatin1String("editing")) {
            Require(g.Editing() == Flag(Arg(s, 2)),
                    QStringLiteral("%1 is %2").arg(Arg(s, 0), g.Editing() ? "editing" : "not editing"));
        } else if (what == QLatin1String("at")) {
            Require(g.Row() == Number(s, 2) && g.Col() == Number(s, 3),
                    QStringLiteral("%1 is at %2,%3").arg(Arg(s, 0)).arg(g.Row()).arg(g.Col()));
        } else if (what == QLatin1String("shows")) {
            // the cell lies wholly in the part of the grid on screen
            const int row = Number(s, 2), col = Number(s, 3);
            const QRect cell = g.Cell_Rect(row, col);
            const QRect view = g.viewport()->geometry();
            Require(!cell.isEmpty() && view.contains(cell),
                    QStringLiteral("%1 does not show %2,%3 (it shows rows %4 to %5 from column %6)")
                        .arg(Arg(s, 0)).arg(row).arg(col).arg(g.TopRow()).arg(g.BottomRow()).arg(g.LeftCol()));
        } else {
            throw Step_Failed(QStringLiteral("expect grid: rows, editing, at or shows expected, not %1").arg(what));
        }
    });
    // expect tab NAME N: the page of a tabbed control shown (from 0)
    Register_Command(QStringLiteral("expect tab"), [](Context&, const Step& s) {
        auto* tabs = qobject_cast<QTabWidget*>(Find_Widget(Arg(s, 0)));
        Require(tabs, QStringLiteral("%1 is not a tabbed control").arg(Arg(s, 0)));
        Require(tabs->currentIndex() == Number(s, 1),
                QStringLiteral("%1 shows page %2").arg(Arg(s, 0)).arg(tabs->currentIndex()));
    });
}

} // namespace orv::scenario
