/*
 * Builds, fills and totals the grids of a four-level drill-down, then prints or exports one level
 * at a time. The Setup functions fix a screen grid's columns, On_Drill ties its rows to the
 * caller's handler, and Layout_Of maps the screen columns onto those of the print grid.
 * Print_Level and Export_Level both go through Fill_Print_Grid, which copies the text shown on
 * screen instead of querying again. Totals are added as whole paise read back from the cells. The
 * level letter in the layout steers the later branches, so the layout has to be made for the same
 * level as the grid being copied.
 */
#include "ledger/forms/TB_Grid_Kit.h"

#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace orv::ledger::tb {

namespace {
const QColor kTotalBlue(0, 0, 255);
} // namespace

QString Amount_Cell(qint64 paise, bool showZero) { return paise == 0 && !showZero ? QString() : PaiseText(paise); }

// The sign of the net chooses the side and the amount is written without it: -12500 paise gives
// the text of 12500 with "C". A net of zero still writes an amount, and its empty side clears a
// letter left in the cell.
void Put_Net(VSFlexGrid& g, int row, int amountCol, int sideCol, qint64 net) {
    g.SetTextMatrix(row, amountCol, PaiseText(net < 0 ? -net : net));
    g.SetTextMatrix(row, sideCol, net > 0 ? QStringLiteral("D") : net < 0 ? QStringLiteral("C") : QString());
}

void Add_Total_Row(VSFlexGrid& g, std::initializer_list<int> cols, int captionCol) {
    // Earlier total rows are cleared first, so that a second call does not add an old total into
    // the new one.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    const int last = g.Rows();
    for (int c : cols) g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), kTotalBlue, true, QStringLiteral("Total"));
    // When Subtotal has added no row there is nothing to total, and going on would overwrite the
    // last heading or data row.
    if (g.Rows() == last) return;
    const int t = g.Rows() - 1;
    for (int c : cols) {
        qint64 sum = 0;
        // The sum stops short of the total row itself: with one heading and three data rows t is 4
        // and rows 1 to 3 count. The result replaces the figure that Subtotal put in the cell.
        for (int r = g.FixedRows(); r < t; ++r) sum += Shown_Cell_Paise(g, r, c);
        g.SetTextMatrix(t, c, PaiseText(sum));
    }
    g.SetTextMatrix(t, captionCol, QStringLiteral("Total"));
}

// The bounds are tested before IsSubtotal is asked, so a row of -1 or one equal to Rows() gives
// true without reaching the grid.
bool Is_Total_Row(const VSFlexGrid& g, int row) { return row < g.FixedRows() || row >= g.Rows() || g.IsSubtotal(row); }

// Qt makes radio buttons exclusive among those with the same parent, so a frame of its own keeps
// one row of options from unchecking another on the form. The buttons are appended to `out` in the
// order of `opts`; `out` is not emptied first and no button is checked here. The frame owns them,
// so the pointers are good for as long as it lives.
QFrame* Option_Frame(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, const char*>> opts,
                     std::vector<QRadioButton*>& out) {
    auto* f = Named(new QFrame(parent), name);
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(0, 0, 0, 0);
    for (const auto& [n, caption] : opts) {
        auto* b = Named(new QRadioButton(QString::fromLatin1(caption), f), n);
        h->addWidget(b);
        out.push_back(b);
    }
    h->addStretch();
    return f;
}

// Text that does not read as a date gives a null QDate, which the caller has to test for.
// "2024-04-15" gives 2024-04-01.
QDate Period_Of(const QString& text) {
    const QDate d = orv::typed::Shown_Date(text);
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

// Handing back other text as it is lets a whole column pass through, heading included:
// Fill_Print_Grid sends the "Period" caption of row 0 the same way as the months below it.
QString Reformat_Date(const QString& text, const QString& format) {
    const QDate d = orv::typed::Shown_Date(text);
    return d.isValid() ? d.toString(format) : text;
}

// The heading, grid and button come back through the reference parameters and belong to the frame
// as their Qt parent. The stretch on the heading pushes the button to the right edge, and the
// stretch on the grid gives it the spare height. No click handler is attached to the button here.
QFrame* Make_Level(QWidget* parent, const char* frameName, const char* smallClose, QLabel*& heading,
                   const char* headingName, VSFlexGrid*& grid, const char* gridName, QPushButton*& small) {
    auto* frame = Named(new QFrame(parent), frameName);
    frame->setFrameShape(QFrame::Box);
    auto* v = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout();
    heading = Named(new QLabel(frame), headingName);
    top->addWidget(heading, 1);
    small = Named(new QPushButton(QStringLiteral("X"), frame), smallClose);
    small->setFixedWidth(24);
    top->addWidget(small);
    v->addLayout(top);
    grid = Named(new VSFlexGrid(frame), gridName);
    v->addWidget(grid, 1);
    return frame;
}

// Neither event looks at the row, so a double-click on a heading or a total runs the handler too;
// Is_Total_Row lets the handler turn those away.
void On_Drill(Form* form, VSFlexGrid* grid, std::function<void()> handler) {
    On(grid, &VSFlexGrid::DblClick, form, handler);
    On(grid, &VSFlexGrid::KeyDown, form, [handler](int& key, int) {
        if (key == vbKeyReturn) handler();
    });
}

QDate Month_Of(DTPicker& picker) {
    QDate d = picker.Value();
    if (!d.isValid()) return d;
    d = QDate(d.year(), d.month(), 1);
    // The picker is written to only when its day is not the first: 17 May becomes 1 May, and a
    // second call leaves it alone. An invalid date has already been returned with the picker
    // untouched.
    if (d != picker.Value()) picker.Set_Value(d);
    return d;
}

void Setup_GL_Grid(VSFlexGrid& g) {
    // The table follows the keys of gl_cols::.
    Init_Listing_Grid(g, {{"GLCode", 1000, 7},
                          {"Description", 3000, 35},
                          {"Opening Bal Dr.", 1500, 15},
                          {"Opening Bal Cr.", 1500, 15},
                          {"Period Dr.", 1500, 15},
                          {"Period Cr.", 1500, 15},
                          {"Closing Bal Dr.", 1500, 15},
                          {"Closing Bal Cr.", 1500, 15}});
    g.SetExplorerBar(5);
    // The six balance columns have to stay adjacent in gl_cols, here 2 to 7, since a column
    // inserted among them would take the amount format as well.
    for (int c = gl_cols::OpeningDr; c <= gl_cols::ClosingCr; ++c) g.SetColFormat(c, QStringLiteral("0.00"));
}

// Periods and groups share one column order, so the same per_cols keys address both; a closing
// `true` hides a column instead of dropping it. Periods hide the net and its side, groups hide the
// opening and closing balances. Leaving an entry out would shift those after it away from their
// keys.
void Setup_Period_Grid(VSFlexGrid& g, bool periods, bool location) {
    // Both tables follow the keys of per_cols::.
    if (periods) {
        Init_Listing_Grid(g, {{"Period", 1000, 20},
                              {"Supl", 500, 0},
                              {"Opening Bal Dr.", 1500, 16},
                              {"Opening Bal Cr.", 1500, 16},
                              {"Period Dr.", 1500, 16},
                              {"Period Cr.", 1500, 16},
                              {"Closing Bal Dr.", 1500, 16},
                              {"Closing Bal Cr.", 1500, 16},
                              {"Net Amount", 2000, 16, true},
                              {"Dr/Cr", 800, 5, true},
                              {"", 0, 0, true}});
    } else {
        Init_Listing_Grid(g, {{location ? "Location" : "Team", 2500, 20},
                              {"", 500, 0, true},
                              {"Opening Bal Dr.", 1500, 16, true},
                              {"Opening Bal Cr.", 1500, 16, true},
                              {"Amount (Dr.)", 1500, 16},
                              {"Amount (Cr.)", 1500, 16},
                              {"Closing Bal Dr.", 1500, 16, true},
                              {"Closing Bal Cr.", 1500, 16, true},
                              {"Net Amount", 2000, 16},
                              {"Dr/Cr", 800, 5},
                              {"", 0, 0, true}});
    }
    g.SetExplorerBar(5);
    // Columns 2 to 8 hold amounts; DrCr follows at 9 and stays plain text.
    for (int c = per_cols::OpeningDr; c <= per_cols::Net; ++c) g.SetColFormat(c, QStringLiteral("0.00"));
}

// The group's code is hidden in front here but at the end in Setup_Period_Grid, so the keys of one
// grid do not fit the other.
void Setup_Team_Grid(VSFlexGrid& g, bool location) {
    // The table follows the keys of team_cols::.
    Init_Listing_Grid(g, {{"", 0, 0, true},
                          {location ? "Location" : "Team", 2000, 20},
                          {"Amount(Dr.)", 2000, 16},
                          {"Amount(Cr.)", 2000, 16},
                          {"Net Amount", 2000, 16},
                          {"Dr/Cr", 800, 5}});
    g.SetExplorerBar(5);
    for (int c : {team_cols::Dr, team_cols::Cr, team_cols::Net}) g.SetColFormat(c, QStringLiteral("0.00"));
}

// For "G", "P" and "T" the widths equal those in the Setup tables, so a change there belongs here
// too. `cols` has to exceed the highest target: print_cols::Count is 23, so an extra column placed
// at 23 needs at least 24.
Print_Layout Layout_Of(const QString& level, bool yearGroups, int cols, const std::vector<Print_Column>& docExtras) {
    Print_Layout l;
    l.cols = cols;
    l.level = level;
    l.yearGroups = yearGroups;
    if (level == QLatin1String("G"))
        l.columns = {{print_cols::GlCode, gl_cols::GlCode, 7},       {print_cols::GlDesc, gl_cols::Desc, 35},
                     {print_cols::OpeningDr, gl_cols::OpeningDr, 15}, {print_cols::OpeningCr, gl_cols::OpeningCr, 15},
                     {print_cols::PeriodDr, gl_cols::PeriodDr, 15},   {print_cols::PeriodCr, gl_cols::PeriodCr, 15},
                     {print_cols::ClosingDr, gl_cols::ClosingDr, 15}, {print_cols::ClosingCr, gl_cols::ClosingCr, 15}};
    else if (level == QLatin1String("P"))
        l.columns = {{print_cols::Caption, per_cols::Period, 20},     {print_cols::OpeningDr, per_cols::OpeningDr, 16},
                     {print_cols::OpeningCr, per_cols::OpeningCr, 16}, {print_cols::PeriodDr, per_cols::PeriodDr, 16},
                     {print_cols::PeriodCr, per_cols::PeriodCr, 16},   {print_cols::ClosingDr, per_cols::ClosingDr, 16},
                     {print_cols::ClosingCr, per_cols::ClosingCr, 16}, {print_cols::Net, per_cols::Net, 16},
                     {print_cols::DrCr, per_cols::DrCr, 5}};
    else if (level == QLatin1String("T"))
        l.columns = {{print_cols::Caption, team_cols::Name, 20}, {print_cols::PeriodDr, team_cols::Dr, 16},
                     {print_cols::PeriodCr, team_cols::Cr, 16},  {print_cols::Net, team_cols::Net, 16},
                     {print_cols::DrCr, team_cols::DrCr, 5}};
    else {
        // A level other than "G", "P" and "T" lands here, but Fill_Print_Grid tests for "D" itself
        // when it formats dates and picks the summed columns, so the letter has to be exactly "D".
        // The other levels ignore `docExtras`.
        l.columns = {{print_cols::TrxType, det_cols::TrxType, 7},
                     {print_cols::DocNo, det_cols::DocNo, 7},
                     {print_cols::DocDate, det_cols::DocDate, 12},
                     {print_cols::PartyCode, det_cols::PartyCode, 12},
                     {print_cols::Particulars, det_cols::Particulars, 60},
                     {print_cols::AmountDr, det_cols::AmountDr, 15},
                     {print_cols::AmountCr, det_cols::AmountCr, 15}};
        l.columns.insert(l.columns.end(), docExtras.begin(), docExtras.end());
    }
    return l;
}

void Fill_Print_Grid(PrintGrid& pg, const Print_Layout& layout, VSFlexGrid& source, const std::vector<int>& extraVisible) {
    VSFlexGrid& g = *pg.Inner_Grid;
    const QString& level = layout.level;
    Init_Listing_Grid(g, {});
    g.SetCols(layout.cols);
    g.SetExplorerBar(5);
    g.SetAutoSearch(1);
    g.SetSubtotalPosition(0);
    // The print grid may last have held another level, so each column starts hidden, without a
    // format and with width 0; the steps below turn on what this level needs.
    for (int c = 0; c < layout.cols; ++c) {
        g.SetColFormat(c, QString());
        g.SetColData(c, 0);
        g.SetColHidden(c, true);
    }
    // The figures of every level: balances, the lines' amounts and the net.
    const std::vector<int> balances = {print_cols::OpeningDr, print_cols::OpeningCr, print_cols::PeriodDr,
                                       print_cols::PeriodCr,  print_cols::ClosingDr, print_cols::ClosingCr};
    for (int c : balances) g.SetColFormat(c, QStringLiteral("0.00"));
    for (int c : {print_cols::AmountDr, print_cols::AmountCr, print_cols::Net}) g.SetColFormat(c, QStringLiteral("0.00"));
    std::vector<int> visible;
    const std::vector<int> groups = {print_cols::Caption, print_cols::PeriodDr, print_cols::PeriodCr, print_cols::Net,
                                     print_cols::DrCr};
    if (level == QLatin1String("G")) {
        visible = {print_cols::GlCode, print_cols::GlDesc};
        visible.insert(visible.end(), balances.begin(), balances.end());
    } else if (level == QLatin1String("P")) {
        // Teams or locations over the year show movements and net, periods show the balances
        // without the net. The layout copies the net in both cases; this choice decides what is
        // visible.
        if (layout.yearGroups) {
            visible = groups;
        } else {
            visible = {print_cols::Caption};
            visible.insert(visible.end(), balances.begin(), balances.end());
        }
    } else if (level == QLatin1String("T")) {
        visible = groups;
    } else {
        // The lines' columns are adjacent in print_cols, 10 to 16, so a range covers them; a key
        // added between them would be shown as well.
        for (int c = print_cols::TrxType; c <= print_cols::AmountCr; ++c) visible.push_back(c);
        visible.insert(visible.end(), extraVisible.begin(), extraVisible.end());
        g.SetColFormat(print_cols::DocDate, QStringLiteral("dd-MMM-yyyy"));
    }
    for (const Print_Column& pc : layout.columns) g.SetColData(pc.target, pc.width);
    for (int c : visible) g.SetColHidden(c, false);

    // Row numbers are the same in both grids and the heading row is copied too, so the captions
    // come from the screen. A row is added when r reaches the end of the print grid, which first
    // uses the rows it already has.
    for (int r = 0; r < source.Rows(); ++r) {
        // Stopping at the screen's own total keeps it out of the sums below; copied as an ordinary
        // row it would double them.
        if (source.IsSubtotal(r)) break;
        if (g.Rows() == r) g.AddItem();
        for (const Print_Column& pc : layout.columns) {
            QString text = source.TextMatrix(r, pc.source);
            if (level == QLatin1String("P") && pc.target == print_cols::Caption)
                text = Reformat_Date(text, QStringLiteral("MMM-yyyy"));
            if (level == QLatin1String("D") && pc.target == print_cols::DocDate)
                text = Reformat_Date(text, QStringLiteral("dd-MMM-yyyy"));
            g.SetTextMatrix(r, pc.target, text);
        }
    }
    // One grand-total row over the summed columns, in paise.
    std::vector<int> summed;
    // Below the GL level the opening and closing columns get no total: the balances of successive
    // periods carry over, and adding them would count the same money repeatedly.
    if (level == QLatin1String("G")) summed = balances;
    else if (level == QLatin1String("D")) summed = {print_cols::AmountDr, print_cols::AmountCr};
    else summed = {print_cols::PeriodDr, print_cols::PeriodCr};
    g.Subtotal(1);
    const int before = g.Rows();
    for (int c : summed)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), kTotalBlue, true, QStringLiteral("Total"), -1, true);
    if (g.Rows() == before) return;
    const int t = g.Rows() - 1;
    for (int c : summed) {
        qint64 sum = 0;
        // Row 0 holds the copied headings, so the sum starts at 1.
        for (int r = 1; r < t; ++r) sum += Shown_Cell_Paise(g, r, c);
        g.SetTextMatrix(t, c, PaiseText(sum));
    }
    if (level == QLatin1String("P") || level == QLatin1String("T")) {
        // The net is read back from the total row, so both sums have to be written first. Debits
        // of 50000 paise against credits of 62500 give -12500, shown as 12500 with "C".
        Put_Net(g, t, print_cols::Net, print_cols::DrCr,
                Shown_Cell_Paise(g, t, print_cols::PeriodDr) - Shown_Cell_Paise(g, t, print_cols::PeriodCr));
        g.SetTextMatrix(t, print_cols::Caption, QStringLiteral("Total"));
    }
}

void Print_Level(PrintGrid& pg, const Print_Layout& layout, VSFlexGrid& source, const Print_Context& ctx,
                 const std::vector<int>& extraVisible) {
    // Any answer but "Yes" leaves before the print grid is touched.
    if (MsgBox(QStringLiteral("Are You Sure?"), vbYesNo + vbQuestion) != vbYes) return;
    try {
        Fill_Print_Grid(pg, layout, source, extraVisible);
        VSFlexGrid& g = *pg.Inner_Grid;
        std::vector<int> widths;
        // The widths go by column position, so hidden columns have an entry too; a column the
        // layout does not map keeps the 0 set by Fill_Print_Grid.
        for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());

        const QString& level = layout.level;
        QString title, sub1, sub2, sub3;
        int option = 7;
        if (level == QLatin1String("G")) {
            title = QStringLiteral("Trial Balance");
            option = 1;
            sub3 = QStringLiteral("For Period : ") + ctx.upto.toString(QStringLiteral("MMM-yyyy"));
        } else if (level == QLatin1String("P")) {
            title = QStringLiteral("Trial Balance (With Period Details)");
            sub3 = QStringLiteral("GL Code : ") + ctx.glLine;
        } else {
            sub2 = QStringLiteral("GL Code    : ") + ctx.glLine;
            if (level == QLatin1String("T")) {
                if (ctx.prdTeam) title = QStringLiteral("Trial Balance (With Period Details Teamwise)");
                else if (ctx.prdLocation) title = QStringLiteral("Trial Balance (With Period Details Locationwise)");
                sub3 = QStringLiteral("For Period : ") + Reformat_Date(ctx.periodCell, QStringLiteral("dd-MMM-yyyy"));
            } else {
                title = QStringLiteral("Trial Balance (Document Details)");
                option = 5;
                // The GL level's option is tested before the period level's. Lines reached
                // straight from a GL's teams or locations have the name in the period grid's first
                // cell, otherwise it is in the team grid. With glTeam set and a cell of "North"
                // the heading reads "Team : North"; with no option set it stays empty.
                if (ctx.glTeam) sub1 = QStringLiteral("Team : ") + ctx.periodCell;
                else if (ctx.glLocation) sub1 = QStringLiteral("Location : ") + ctx.periodCell;
                else if (ctx.prdTeam) sub1 = QStringLiteral("Team : ") + ctx.teamCell;
                else if (ctx.prdLocation) sub1 = QStringLiteral("Location : ") + ctx.teamCell;
                // With teams or locations over the year the first cell is no period.
                sub3 = ctx.periodOfGroups && (ctx.glTeam || ctx.glLocation)
                           ? QString()
                           : QStringLiteral("For Period : ") + Reformat_Date(ctx.periodCell, QStringLiteral("MMM-yyyy"));
            }
        }
        pg.SetOutput_File(g_AppDataPath + QStringLiteral("\\Tbal.txt"));
        pg.SetCompany_Heading(ctx.companyName);
        pg.SetReport_Title(title);
        pg.SetPrint_Option(option);
        pg.SetHeading_Line(1, sub1);
        pg.SetHeading_Line(2, sub2);
        pg.SetHeading_Line(3, sub3);
        // The file name, headings and option have to be set before this call, which writes the
        // file that Print_File then prints. The closing message is reached when neither has
        // thrown.
        pg.Print_To_File(widths, true, 0);
        Print_File(pg.Output_File());
        MsgBox(QStringLiteral("Report Printed"), vbOKOnly);
    } catch (const std::exception& e) {
        // Standard exceptions from filling, writing or printing leave as one Refusal with their
        // text, so a caller has a single kind of error to show.
        throw orv::db::Refusal(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}

void Export_Level(PrintGrid& pg, const Print_Layout& layout, VSFlexGrid& source, const std::vector<int>& extraVisible) {
    try {
        Fill_Print_Grid(pg, layout, source, extraVisible);
        // Only the GL level sets the folder; the other levels export with whatever folder the
        // print grid already has.
        if (layout.level == QLatin1String("G")) pg.SetExport_Folder(g_AppDataPath);
        pg.Export_To_Excel();
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}

} // namespace orv::ledger::tb
