// Where a window that opens from a control goes (a pick list, a calendar):
// under the control, else over it, always wholly on its screen; and the box
// a "..." button fills, which the list opens at.
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Form_Kit.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

TEST(PopupPlacement, UnderTheControlElseOverItAlwaysOnItsScreen) {
    const QRect screen(0, 0, 1366, 768);
    struct Case {
        const char* what;
        QRect screen;
        QRect control;
        QSize size;
        int least;
        QRect want;
    };
    const Case cases[] = {
        {"room below", screen, {100, 100, 130, 22}, {560, 450}, 450, {100, 122, 560, 450}},
        {"near the bottom: over it", screen, {100, 700, 130, 22}, {560, 450}, 450, {100, 250, 560, 450}},
        {"near the right edge: pulled left", screen, {1200, 100, 130, 22}, {560, 450}, 450, {806, 122, 560, 450}},
        {"neither side holds it: the larger side, cut to it", screen, {100, 330, 130, 22}, {560, 450}, 200,
         {100, 352, 560, 416}},
        {"the larger side above", screen, {100, 420, 130, 22}, {560, 450}, 200, {100, 0, 560, 420}},
        {"not even its least: the least, on the screen", screen, {100, 330, 130, 22}, {560, 700}, 600,
         {100, 168, 560, 600}},
        {"larger than the screen: cut to it", screen, {100, 100, 130, 22}, {1600, 900}, 900, {0, 0, 1366, 768}},
        {"a second screen to the right", QRect(1366, 0, 1280, 1024), {2500, 900, 130, 22}, {560, 450}, 450,
         {2086, 450, 560, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect got = Popup_Geometry(c.size, c.control, c.screen, c.least);
        EXPECT_EQ(got, c.want) << got.x() << ',' << got.y() << ' ' << got.width() << 'x' << got.height();
        EXPECT_TRUE(c.screen.contains(got));
    }
}

// The box a pick button fills: the one the kit's pick row pairs it with,
// else, on a row laid out by hand, the nearest box to its left.
TEST(PopupPlacement, APickButtonFillsTheBoxBesideIt) {
    QWidget form;
    Form_Rows rows(&form);
    const Pick_Row pick = rows.Pick("Txt_Code", "Cmd_Code", QStringLiteral("Code"), {}, "Txt_Desc");
    auto* grid = new QGridLayout;
    auto* far = new QLineEdit(&form);
    auto* near = new QLineEdit(&form);
    auto* button = new QPushButton(QStringLiteral("..."), &form);
    auto* after = new QLineEdit(&form);
    grid->addWidget(far, 0, 0);
    grid->addWidget(near, 0, 1);
    grid->addWidget(button, 0, 2);
    grid->addWidget(after, 0, 3);
    auto* below = new QLineEdit(&form);
    grid->addWidget(below, 1, 1);
    auto* outer = new QVBoxLayout(&form);
    outer->addLayout(rows.Layout());
    outer->addLayout(grid);
    form.show();
    form.layout()->activate();
    EXPECT_EQ(Pick_Field_Of(pick.button), pick.box);
    EXPECT_EQ(Pick_Field_Of(button), near);
}

} // namespace
