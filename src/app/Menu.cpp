#include "app/Menu.h"

#include "app/App_Conn.h"
#include "app/Open_Program.h"
#include "app/Program_End.h"
#include "app/Session_State.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
const QColor kRootBack(128, 128, 255);

// The columns of the menu grid: the item shown, then the program it opens
// (empty on a folder) and its menu id, both hidden.
namespace menu { enum : int { Text, Program, MenuId, Count }; }

QPixmap Make_Wallpaper() {
    QPixmap p(400, 300);
    QPainter painter(&p);
    QLinearGradient g(0, 0, 400, 300);
    g.setColorAt(0, QColor(235, 240, 250));
    g.setColorAt(1, QColor(200, 215, 240));
    painter.fillRect(p.rect(), g);
    return p;
}
} // namespace

Menu::Menu() {
    setWindowTitle(QStringLiteral("Menu"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Check1 = Named(new QCheckBox(QStringLiteral("WallPaper"), this), "Check1");
    Label1 = Named(new QLabel(QStringLiteral("                   Change Password"), this), "Label1");
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    top->addWidget(Check1);
    top->addWidget(Label1);
    top->addStretch();
    layout->addLayout(top);
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->viewport()->installEventFilter(this);
    layout->addWidget(VSF);
    wallPaper_ = Make_Wallpaper();
    On(VSF, &VSFlexGrid::Click, this, [this] { VSF_Click(); });
    On(VSF, &VSFlexGrid::KeyPress, this, [this](int& key) { VSF_KeyPress(key); });
    On(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // The wallpaper stands still behind the rows, and a scroll moves the
    // pixels already drawn with them: a folder collapsed, then the wheel,
    // would leave strips of rows and background where they were until the
    // next repaint. The outline is drawn whole after each.
    On(VSF->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { VSF->viewport()->update(); });
    On(VSF, &VSFlexGrid::AfterCollapse, this, [this] { VSF->viewport()->update(); });
}

void Menu::Form_Load() {
    Wait_Cursor wait;
    Init_Menu_Grid();
    Build_Menu_Tree();
    Apply_User_Access();
    Check1->setChecked(true);
    VSF->SetWallPaper(wallPaper_);
}

void Menu::Init_Menu_Grid() {
    VSF->Clear();
    VSF->SetCols(menu::Count);
    VSF->SetRows(2);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetColHidden(menu::Program, true);
    VSF->SetColHidden(menu::MenuId, true);
    VSF->SetBackColorSel(QColor(0, 0, 255));
    VSF->SetFontName(QStringLiteral("Times New Roman"));
    VSF->SetEditable(0);
    VSF->SetSelectionMode(1);
    VSF->SetOutlineBar(1);
    VSF->SetOutlineCol(menu::Text);
}

void Menu::Build_Menu_Tree() { rows_ = Build_Menu_Rows(App_Conn()); }

void Menu::Apply_User_Access() {
    const User_Access access = Current_User_Access();
    if (!access.administrator) {
        const QSet<QString> granted = access.menu_ids;
        if (granted.isEmpty()) {
            MsgBox(QStringLiteral("There is no access for user : ") + g_UserShortName, vbCritical);
            End_Program();
            rows_.clear();
        } else {
            rows_ = Apply_Grants(rows_, granted);
        }
    }
    Fill_Grid(rows_);
}

void Menu::Fill_Grid(const std::vector<Menu_Row>& rows) {
    VSF->SetRows(1 + static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Menu_Row& r = rows[i];
        const int row = i + 1;
        VSF->SetTextMatrix(row, menu::Text, r.text);
        VSF->SetTextMatrix(row, menu::Program, r.program);
        VSF->SetTextMatrix(row, menu::MenuId, r.menu_id);
        VSF->SetIsSubtotal(row, true);
        VSF->SetRowOutlineLevel(row, r.level);
        if (r.fore.isValid()) VSF->SetCell(Grid_Cell::Fore_Color, row, menu::Text, r.fore);
        if (r.back.isValid()) VSF->SetCell(Grid_Cell::Back_Color, row, menu::Text, r.back);
    }
    VSF->SetRowHidden(0, true);
    // The root and its children show; every deeper branch is collapsed.
    for (int row = 1; row < VSF->Rows(); ++row)
        if (VSF->RowOutlineLevel(row) >= 2) VSF->SetIsCollapsed(row, 2);
    if (VSF->Rows() > 1) VSF->SetIsCollapsed(1, 0);
    if (VSF->Rows() > 1) VSF->SetRow(1);
}

void Menu::VSF_Click() {
    // Only a click on the current row's item opens it: a click on a folder's
    // expand mark leaves the current row where it was (on the program last
    // chosen), and a click outside the rows moves nothing.
    const int row = VSF->Row();
    if (row < 1 || row >= VSF->Rows() || VSF->MouseRow() != row) return;
    const QString program = VSF->TextMatrix(row, menu::Program);
    if (program.isEmpty()) return;
    lastProgram_ = program;
    clickedAt_ = releasedAt_;
    if (QWidget* frame = Frame_Window(); frame && frame != this) frame->installEventFilter(this);
    // The mouse reaches the main window's screen window first: a press is
    // given the focus (and would bring the menu to the front) before any
    // widget sees it.
    if (QWidget* main = Main_Window(); main && main->windowHandle()) {
        screenWindow_ = main->windowHandle();
        screenWindow_->installEventFilter(this);
    }
    Open_Program(lastProgram_);
    // Counted from when the program is up: a slow load must not let the
    // rest of the double click through.
    openedByClick_.start();
}

void Menu::VSF_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    const int row = VSF->Row();
    if (row < 1 || row >= VSF->Rows()) return;
    lastProgram_ = VSF->TextMatrix(row, menu::Program);
    if (!lastProgram_.isEmpty()) {
        Open_Program(lastProgram_);
        return;
    }
    // A folder: Enter opens a closed one and closes an open one; a partly
    // open one stays as it is.
    const int state = VSF->IsCollapsed(row);
    if (state == 0) VSF->SetIsCollapsed(row, 2);
    else if (state == 2) VSF->SetIsCollapsed(row, 0);
}

void Menu::Check1_Click() {
    if (Check1->isChecked()) {
        VSF->SetWallPaper(wallPaper_);
        VSF->SetBackColorSel(QColor(0, 0, 255));
    } else {
        VSF->SetWallPaper(QPixmap());
        VSF->SetBackColorSel(QColor(192, 0, 0));
    }
    if (VSF->Rows() > 1) VSF->SetCell(Grid_Cell::Back_Color, 1, menu::Text, kRootBack);
}

bool Menu::eventFilter(QObject* watched, QEvent* event) {
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
                       event->type() == QEvent::MouseButtonRelease;
    if (watched == screenWindow_) {
        // Only what lands on the menu's own window.
        QWidget* main = Main_Window();
        QWidget* frame = Frame_Window();
        if (!mouse || !openedByClick_.isValid() || !main || !frame || frame == this) return false;
        const QPoint at = main->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        QWidget* under = main->childAt(at);
        if (!under || (under != frame && !frame->isAncestorOf(under))) return false;
    }
    if (watched != Label1 && watched != VSF->viewport() && openedByClick_.isValid() && mouse) {
        // The second half of the double click that opened a program lands
        // on the menu's row or window: it must not take the focus back to
        // the menu and bring it to the front over the program. It is told by
        // when the mouse gave it (it may wait behind the program's load),
        // else by when it comes.
        const auto stamp = static_cast<QMouseEvent*>(event)->timestamp();
        const quint64 interval = static_cast<quint64>(QApplication::doubleClickInterval());
        const bool stamped = clickedAt_ != 0 && stamp >= clickedAt_;
        if ((stamped && stamp - clickedAt_ <= interval) ||
            (!stamped && openedByClick_.elapsed() <= QApplication::doubleClickInterval()))
            return true;
        openedByClick_.invalidate();
        clickedAt_ = 0;
    }
    if (watched == VSF->viewport() && event->type() == QEvent::MouseButtonRelease)
        releasedAt_ = static_cast<QMouseEvent*>(event)->timestamp();
    if (watched == VSF->viewport() && event->type() == QEvent::Resize) {
        // The one visible column spans the grid.
        const int px = std::max(100, VSF->viewport()->width() - 2);
        VSF->SetColWidth(menu::Text, px * 1440 / std::max(1, VSF->logicalDpiX()));
    }
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        Guard([] {
            if (Form* change = Form_By_Name(QStringLiteral("Change_Password"))) change->Show();
        }, vbOKOnly, this);
        return true;
    }
    return Form::eventFilter(watched, event);
}

void Menu::Form_Activate() {
    // Sized to the main window when it first comes up; after that it keeps
    // the size and state the user gave it.
    if (QWidget* main = Main_Window(); main && !sized_) {
        if (QWidget* frame = Frame_Window(); frame && frame != this) {
            sized_ = true;
            frame->resize(std::max(200, main->width() - 30), std::max(200, main->height() - 67));
            frame->move(0, 0);  // the area's corner, not the middle a new form's window opens at
            Keep_Inside_Mdi_Area(frame);
        }
    }
    setEnabled(true);
    VSF->setVisible(true);
}

void Menu::paintEvent(QPaintEvent* event) {
    // Nothing else open: the menu is usable again.
    const QList<Form*> loaded = Loaded_Forms();
    if (!isEnabled() && loaded.size() == 1 && loaded.front() == this) setEnabled(true);
    Form::paintEvent(event);
}
