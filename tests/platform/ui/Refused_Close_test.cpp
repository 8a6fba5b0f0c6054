// A grid's edit already refused never holds its window's Close: the Close
// button's click, or the window's close box, closes the window without
// raising the refusal again, the edit dropped and its cell keeping its last
// value. Any other button still meets the refusal; a Close after the edit
// was typed over checks it again; a window that stays open (its unload kept
// it) checks it again once the click is done.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace orv::ui;

namespace {

// A form whose grid refuses any code but "ok", with a Save and a Close
// (the kit's strip, its Close unloading the form), and an unload that may
// keep it open.
class Refusing_Form : public Form {
public:
    Refusing_Form() {
        auto* outer = new QVBoxLayout(this);
        grid = new VSFlexGrid(this);
        outer->addWidget(grid);
        grid->SetCols(3);
        grid->SetRows(3);
        grid->SetEditable(2);
        grid->SetTextMatrix(1, 1, QStringLiteral("last"));
        connect(grid, &VSFlexGrid::ValidateEdit, this, [this](int, int, bool& cancel) {
            if (grid->EditText() == QLatin1String("ok")) return;
            cancel = true;
            MsgBox(QStringLiteral("Select equity Group"));
        });
        Button_Strip strip(this, *outer);
        save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { ++saves; });
        close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    }
    VSFlexGrid* grid = nullptr;
    QPushButton* save = nullptr;
    QPushButton* close = nullptr;
    int saves = 0;
    bool keepOpen = false;

protected:
    void Form_Unload(bool& cancel) override { cancel = keepOpen; }
};

// As the window system clicks: the focus first, then the press and release.
void Mouse_Click(QPushButton* b) {
    b->setFocus(Qt::MouseFocusReason);
    const QPoint at = b->rect().center();
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(type, QPointF(at), QPointF(b->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    }
    QApplication::processEvents();
}

TEST(RefusedClose, ARefusedCellNeverHoldsTheWindowsClose) {
    struct Case {
        const char* name;
        std::function<void(Refusing_Form&, Grid_Driver&)> then;
        bool closed;
        QStringList messages;  // after the first refusal
        QString cell;
    };
    const Case cases[] = {
        {"the Close button", [](Refusing_Form& f, Grid_Driver&) { Mouse_Click(f.close); }, true, {}, "last"},
        {"the window's close box", [](Refusing_Form& f, Grid_Driver&) { f.Frame_Window()->close(); }, true, {}, "last"},
        {"another button meets the refusal", [](Refusing_Form& f, Grid_Driver&) { Mouse_Click(f.save); }, false,
         {"Select equity Group"}, "last"},
        {"a Close after the edit was mended commits it", [](Refusing_Form& f, Grid_Driver& d) {
             d.Type(QStringLiteral("ok"));
             Mouse_Click(f.close);
         }, true, {}, "ok"},
        {"a Close the unload refuses checks the edit again", [](Refusing_Form& f, Grid_Driver&) {
             f.keepOpen = true;
             Mouse_Click(f.close);
         }, false, {"Select equity Group"}, "last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui_Test_Scope ui;
        QPointer<Refusing_Form> f = new Refusing_Form;
        f->Show();
        QApplication::setActiveWindow(f->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
        {
            Grid_Driver driver(*f->grid);
            driver.Go_To(1, 1);
            driver.Type(QStringLiteral("1500"));
            driver.Commit();
            ASSERT_EQ(Shown_Message_Texts(), QStringList{"Select equity Group"});
            ASSERT_TRUE(f->grid->Editing());
            Reset_Ui_Test_State();
            c.then(*f, driver);
            QApplication::processEvents();
        }
        EXPECT_EQ(Shown_Message_Texts(), c.messages);
        if (c.closed) {
            EXPECT_TRUE(!f || f->Is_Released());
        } else {
            ASSERT_TRUE(f);
            EXPECT_FALSE(f->Is_Released());
            EXPECT_TRUE(f->grid->Editing());
            EXPECT_TRUE(f->grid->Editor_Widget()->hasFocus());
            EXPECT_EQ(f->saves, 0);
        }
        if (f) {
            EXPECT_EQ(f->grid->TextMatrix(1, 1), c.cell);
            delete f.data();
        }
    }
}

} // namespace
