/*
 * Shows the groups and GL codes of one GL group as a collapsible tree with amounts, and prints it.
 * Populate_GLGroups is the way in: it loads the form, fills a temporary table, reads the rows back
 * into the grid and shows the window modally. The fill and the read share ZB_FIN_GLGROUPS_TEMP,
 * keyed by session and group, so the fill must be committed first. After that, the grid's events
 * change only fonts, colours and marker pictures.
 */
#include "ledger/forms/Rep_GLGroups.h"
#include "platform/db/Money.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/core/GL_Group_Tree.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Report.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the tree: the group's description, a marker column either
// side of its amount, and the depth (hidden).
namespace cols { enum : int { Desc, LeftMark, Amount, RightMark, Depth, Count }; }

// Draws a dot 8 pixels wide on a 10 by 10 picture. The transparent fill is needed because a new
// pixmap starts with undefined content.
QPixmap Marker(const QColor& colour) {
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 8, 8);
    return p;
}
} // namespace

Rep_GLGroups::Rep_GLGroups() {
    setWindowTitle(QStringLiteral("Print GL Groups"));
    auto* outer = new QVBoxLayout(this);
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(720, 420);
    // Without tracking, Qt reports mouse moves only while a button is held, and the row markers
    // would not follow the pointer.
    VSF->setMouseTracking(true);
    outer->addWidget(VSF);
    auto* row = new QHBoxLayout;
    chkWallpaper = Named(new QCheckBox(QStringLiteral("Draft Wallpaper"), this), "chkWallpaper");
    row->addWidget(chkWallpaper);
    row->addStretch(1);
    cmd_Print = Named(new QPushButton(this), "cmd_Print");
    Cmd_Close = Named(new QPushButton(this), "Cmd_Close");
    row->addWidget(Picture_Button_Panel(cmd_Print, QStringLiteral("PRINT"), QStringLiteral("Print")));
    row->addWidget(Picture_Button_Panel(Cmd_Close, QStringLiteral("CLOSE"), QStringLiteral("Close")));
    outer->addLayout(row);
    On(VSF, &VSFlexGrid::AfterCollapse, this, [this](int r, int state) { VSF_AfterCollapse(r, state); });
    On(VSF, &VSFlexGrid::MouseMove, this, [this](int, int, double, double) { VSF_MouseMove(); });
    On(cmd_Print, &QPushButton::clicked, this, [this] { cmd_Print_Click(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Rep_GLGroups::Form_Load() { Init_Tree_Grid(); }

void Rep_GLGroups::Init_Tree_Grid() {
    VSF->Clear();
    VSF->SetRows(2);
    VSF->SetCols(cols::Count);
    VSF->SetFixedRows(0);
    VSF->SetFixedCols(0);
    VSF->SetEditable(0);
    VSF->SetFontName(QStringLiteral("Arial"));
    VSF->SetFontSize(9);
    VSF->SetBackColorSel(palette().color(QPalette::Button));
    const int widths[cols::Count] = {7500, 200, 2000, 200, 0};
    // The loop stops before Depth, which is hidden below, so the last width is not used.
    for (int c = cols::Desc; c < cols::Depth; ++c) VSF->SetColWidth(c, widths[c]);
    VSF->SetColFormat(cols::Amount, QStringLiteral("0.00"));
    VSF->SetColHidden(cols::Depth, true);
    VSF->SetOutlineCol(cols::Desc);
    VSF->SetOutlineBar(1);
}

// Any error is shown here and turned into false, which tells the caller not to open the window.
bool Rep_GLGroups::Fill_Temp_Groups(int groupId, int company, const QDate& period, const QString& suplNo) {
    auto& c = App_Conn();
    try {
        orv::db::Transaction trx(c);
        orv::glgroups::Fill_Group_Amounts(c, g_SessionId, groupId, company, period, suplNo,
                                          Get_Salary_GL_Filter(QStringLiteral("GB")));
        trx.Commit();
        return true;
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), vbOKOnly);
        return false;
    }
}

// Must follow a successful Fill_Temp_Groups for the same group, as it reads back that session's
// rows.
void Rep_GLGroups::Fill_Tree(int groupId) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL, GG_GLCODE, GG_AMOUNT FROM ZB_FIN_GLGROUPS_TEMP "
                           "WHERE GG_SESSION_ID = ? AND GG_GROUPID = ?"),
            {qlonglong(g_SessionId), groupId});
    std::vector<orv::glgroups::Group_Row> rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back({rs["GG_LEVEL"].Str(), rs["GG_LEVEL_DESC"].Str(), rs["GG_PARENT_LEVEL"].Str(), rs["GG_GLCODE"].Str(), 0,
                        rs["GG_AMOUNT"].Paise()});
    // The query asks for no order; this call puts the rows in tree order, which the outline
    // depends on, because a row's place under its parent follows from position and level.
    rows = orv::glgroups::Tree_Order(std::move(rows));
    // Drops the rows of an earlier fill and keeps row 0 as an empty line, so the tree starts at
    // row 1.
    VSF->SetRows(1);
    for (const auto& r : rows) {
        // The tree counts depth from 0 and the grid from 1: a top row of depth 0 becomes 1, and
        // its children become 2.
        const int depth = r.depth + 1;
        const int row = VSF->Rows();
        VSF->SetRows(row + 1);
        VSF->SetTextMatrix(row, cols::Desc, r.desc);
        VSF->SetTextMatrix(row, cols::Amount, orv::money::PaiseText(r.amountPaise));
        VSF->SetTextMatrix(row, cols::Depth, QString::number(depth));
        // A top row is styled as a heading and skips the outline settings below, so it is not made
        // a subtotal node.
        if (depth == 1) {
            VSF->SetCell(Grid_Cell::Fore_Color, row, cols::Desc, QColor(Qt::red));
            VSF->SetCell(Grid_Cell::Font_Bold, row, cols::Desc, true);
            VSF->SetCell(Grid_Cell::Font_Underline, row, cols::Desc, true);
            VSF->SetRowHeight(row, 400);
            continue;
        }
        VSF->SetIsSubtotal(row, true);
        VSF->SetRowOutlineLevel(row, depth);
        VSF->SetRowData(row, depth);
        // A row without a GL code is a group and not an account, so it stands out in bold.
        if (r.glCode.isEmpty()) {
            VSF->SetCell(Grid_Cell::Font_Bold, row, cols::Desc, true);
            VSF->SetCell(Grid_Cell::Font_Bold, row, cols::Amount, true);
        }
        VSF->Outline(depth - 1);
    }
}

// Loading comes first because Form_Load clears the grid and sets up its columns; done after the
// fill, it would wipe the tree.
void Rep_GLGroups::Populate_GLGroups(int groupId, int company, const QDate& period, const QString& suplNo) {
    Ensure_Loaded();
    if (!Fill_Temp_Groups(groupId, company, period, suplNo)) return;
    Fill_Tree(groupId);
    Show_Modal();
}

// Acts only on rows of depth 2, the level just below the headings, which it finds through the
// hidden Depth column. State 2 means collapsed: the amount turns white on black, and any other
// state passes default colours instead.
void Rep_GLGroups::VSF_AfterCollapse(int row, int state) {
    if (row < 0 || VSF->TextMatrix(row, cols::Depth) != QLatin1String("2")) return;
    VSF->SetCell(Grid_Cell::Font_Bold, row, cols::Desc, true);
    VSF->SetCell(Grid_Cell::Font_Bold, row, cols::Amount, true);
    const bool collapsed = state == 2;
    VSF->SetCell(Grid_Cell::Fore_Color, row, cols::Amount, collapsed ? QColor(Qt::white) : QColor());
    VSF->SetCell(Grid_Cell::Back_Color, row, cols::Amount, collapsed ? QColor(Qt::black) : QColor());
}

void Rep_GLGroups::VSF_MouseMove() {
    const int row = VSF->MouseRow();
    // Moves within the same row end here, so the loop over all rows runs only when the pointer
    // reaches another row.
    if (row < 0 || row == lastMouseRow_) return;
    lastMouseRow_ = row;
    // Both marker columns are cleared in every row before the new marks are set, so at most one
    // row is marked.
    for (int r = 0; r < VSF->Rows(); ++r) {
        VSF->SetCell(Grid_Cell::Picture, r, cols::LeftMark, QPixmap());
        VSF->SetCell(Grid_Cell::Picture, r, cols::RightMark, QPixmap());
    }
    if (row == 0 || VSF->TextMatrix(row, cols::Desc).isEmpty()) return;
    // The colour is chosen as the pointer enters a row, so a change of the check box shows from
    // the next row on.
    const QPixmap mark = Marker(chkWallpaper->isChecked() ? QColor(Qt::darkGray) : QColor(Qt::darkBlue));
    VSF->SetCell(Grid_Cell::Picture, row, cols::LeftMark, mark);
    VSF->SetCell(Grid_Cell::Picture, row, cols::RightMark, mark);
}

// The print widths follow the order of cols: 60 for the description and 15 for the amount, 75 in
// all. The zeros stand for the two marker columns and the depth, which are also passed as the last
// list, so a new column needs an entry here.
void Rep_GLGroups::cmd_Print_Click() {
    // The grid as it stands, as a text report sent to the printer.
    const QString path = g_AppDataPath + QStringLiteral("\\GLGroups.txt");
    orv::ui::Grid_Report_Headings headings;
    headings.Report_Title = windowTitle();
    // The print widths in the order of the keys.
    orv::ui::Write_Grid_Report(VSF->Table(), headings, {60, 0, 15, 0, 0}, path,
                               {cols::LeftMark, cols::RightMark, cols::Depth});
    Print_File(path);
}
