/*
 * Shows income and expenses by activity on one form: an activity grid, a GL-wise or team-wise
 * breakdown of it, and a reconciliation with the TBal figures. cmdView_Click checks the
 * parameters, works out last year's periods and fills the first grid; the other two levels open
 * from there and lock it until their Back button is pressed. The parameter boxes and their tags
 * are the shared state from which the queries are built. A grid must be laid out anew before it is
 * filled, and prints and exports go through the hidden PrintGrid. The flag older_ selects between
 * two variants.
 */
#include "mis/forms/Actwise_Report.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/forms/TB_Grid_Kit.h"
#include "mis/reports/Team_Grid_Kit.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/db/Money.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "utilities/forms/Update_Activity.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kAqua(0, 255, 255);
const QString kNoRecords = QStringLiteral("There Are No Records Matching This Query Criteria.");

// The older report's own list of activities; "F" takes its segment's name
// when there is one.
struct Fixed_Activity {
    const char *code, *name, *caption;
    bool dealwise;
};
// The order here is the order of the older report's reconciliation columns. The last field decides
// whether an activity gets three columns there (with deal, without deal, total) or one.
const Fixed_Activity kFixed[] = {
    {"A", "Form A", "Form A", true},           {"B", "Form B", "Form B", true},
    {"P", "Pvt.Placement", "Private Placement", true}, {"Q", "Equity", "Equity", false},
    {"T", "Term Deposit", "Term Deposit", false}, {"V", "Advisory", "Advisory", false},
    {"C", "Consultancy Fees", "Consult.Fees", false}, {"R", "Bonds Broking", "Bonds Broking", false},
    {"N", "NCD", "NCD", false},                 {"O", "Commercial Paper", "Comm. Paper", false},
    {"M", "Mutual Fund", "Mutual Fund", false}, {"G", "PCG", "PCG", false},
    {"D", "Bill Discounting", "Bill Discounting", false}, {"F", "F", "F", false},
    {"I", "Investment", "Investment", false},   {"S", "Equity Investment", "Equity Investment", false},
    {"Y", "Equity Inventory", "Equity Inventory", false}, {"K", "Broking/Cooperative", "Broking/Cooperative", false},
};

// Activity grid columns.
enum { aCode, aName, aPrevInc, aPrevExp, aPrevNet, aCurInc, aCurExp, aCurNet, aIncInc, aIncExp, aPctInc, aPctExp, aCols };
// GL-level grid columns.
enum { gAct, gGroup, gText, gPrevInc, gPrevExp, gPrevNet, gCurInc, gCurExp, gCurNet, gIncInc, gIncExp, gPctInc, gPctExp, gCols };
// Reconciliation grid columns: the GL code and description, then one column
// an activity (three for one by deal) as reconcileCols_ lists them, then
// Unallocated, Total, As Per TBal, Difference and the hidden GL code, whose
// numbers the layout keeps in colUnallocated_ .. colGl_.
enum { rGlDesc, rFirstActivity };

QString Amount(qint64 paise) { return PaiseText(paise); }

// The increase and its percentage of a pair of figures, only where both
// years have one.
void Put_Comparison(VSFlexGrid& g, int row, int prevCol, int curCol, int incCol, int pctCol) {
    // The figures are read back from the cells, so this must run after the amounts are written; a
    // blank cell counts as 0 and leaves the comparison blank. From 100.00 to 125.00 the increase
    // is 25.00, and its percentage is taken on the previous 100.00.
    const qint64 prev = Shown_Cell_Paise(g, row, prevCol), cur = Shown_Cell_Paise(g, row, curCol);
    if (prev == 0 || cur == 0) return;
    const qint64 inc = cur - prev;
    g.SetTextMatrix(row, incCol, Amount(inc));
    // Equal years show an increase of zero and no percentage.
    if (inc != 0) g.SetTextMatrix(row, pctCol, orv::mis::Percent_Text(inc, prev));
}

// One level of totals. The number is the column whose values form the groups, and Add_Totals also
// uses it to recognise the level's rows by their outline level.
struct Total_Level {
    int groupOn;  // -1 the grand total
    QColor colour;
};

// Total rows below the rows they total, one level after another (outer
// first), over columns first..last; each sum is the detail rows' own
// amounts added in paise. The caption goes to the first visible column.
void Add_Totals(VSFlexGrid& g, const std::vector<Total_Level>& levels, int first, int last) {
    // Removes total rows left from an earlier call or copied along with the grid, so that totals
    // are not added into totals.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // The grid's own subtotals serve to create the rows in the right places; their figures are
    // overwritten below.
    for (const auto& l : levels)
        for (int c = first; c <= last; ++c)
            g.Subtotal(2, l.groupOn, c, QStringLiteral("0.00"), QColor(), l.colour, true, QStringLiteral("Total"), -1, true);
    int captionCol = 0;
    while (captionCol < g.Cols() - 1 && g.ColHidden(captionCol)) ++captionCol;
    // Running sums per level, reset when the level's total is written.
    std::map<int, std::vector<qint64>> sums;
    // Sums are kept under the level's group column, -1 for the grand total, with one entry per
    // summed column.
    for (const auto& l : levels) sums[l.groupOn].assign(size_t(last - first + 1), 0);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!g.IsSubtotal(r)) {
            // A detail row feeds every level at once, so no total is built from another. Rows of
            // 10.00 and 5.00 in one group and 7.00 in the next give 15.00, 7.00 and a grand total
            // of 22.00.
            for (auto& [lvl, s] : sums)
                for (int c = first; c <= last; ++c) s[size_t(c - first)] += Shown_Cell_Paise(g, r, c);
            continue;
        }
        const int level = g.RowOutlineLevel(r);
        auto& s = sums[level];
        // A total row of a level that was not asked for finds no sums and is left as it is.
        if (s.empty()) continue;
        for (int c = first; c <= last; ++c) {
            g.SetTextMatrix(r, c, Amount(s[size_t(c - first)]));
            // Starting again from zero here is what keeps one group's amounts out of the next
            // group's total.
            s[size_t(c - first)] = 0;
        }
        // The columns before the caption are hidden; any text the grid put there is blanked.
        for (int c = 0; c < captionCol; ++c) g.SetTextMatrix(r, c, QString());
        g.SetTextMatrix(r, captionCol, QStringLiteral("Total"));
        for (const auto& l : levels)
            if (l.groupOn == level) g.SetCell(Grid_Cell::Fore_Color, r, captionCol, l.colour);
        g.SetCell(Grid_Cell::Font_Bold, r, captionCol, true);
    }
}

// The look shared by the result grids. Merging in the top row is why the layouts repeat a heading
// such as "Previous" over neighbouring columns: the equal texts join into one.
void Report_Grid_Look(VSFlexGrid& g) {
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetBackColorSel(kAqua);
    g.SetForeColorSel(Qt::black);
    g.SetAllowUserResizing(1);
    g.SetExplorerBar(5);
    g.SetAutoSearch(1);
    g.SetTabBehavior(1);
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
}

// Takes the widths the layouts stored as column data. A column without one, such as the hidden key
// columns of the GL grid, gets 1, and a closing 0 is added after the last column.
std::vector<int> Print_Widths(VSFlexGrid& g) {
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) {
        const int w = g.ColData(c).toInt();
        widths.push_back(w > 0 ? w : 1);
    }
    widths.push_back(0);
    return widths;
}

// Builds the common top of a result level, a heading beside a Back button, and hands its parts
// back through the reference arguments. The returned layout is open for the caller to add the grid
// and the buttons under the heading.
QFrame* Level_Frame(QWidget* parent, const char* name, QLabel*& label, const char* labelName, QPushButton*& back,
                    const char* backName, QVBoxLayout*& body) {
    auto* f = Named(new QFrame(parent), name);
    body = new QVBoxLayout(f);
    auto* top = new QHBoxLayout;
    label = Named(new QLabel(QStringLiteral(" "), f), labelName);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    // The active colours are set for every state of the palette, so the heading keeps them while
    // its frame is disabled under another level.
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Active, QPalette::HighlightedText));
    label->setPalette(pal);
    top->addWidget(label, 1);
    back = Named(new QPushButton(QStringLiteral("Back"), f), backName);
    top->addWidget(back);
    body->addLayout(top);
    return f;
}

} // namespace

// Builds all levels at once in one column; Form_Load then hides the results. The buttons hold no
// logic of their own: they call the methods below.
Actwise_Report::Actwise_Report(bool older) : older_(older) {
    setWindowTitle(QStringLiteral("Activitywise Income Expenses"));
    auto* outer = new QVBoxLayout(this);

    // The parameters.
    Frame_Para = Named(new QFrame(this), "Frame_Para");
    {
        auto* v = new QVBoxLayout(Frame_Para);
        auto* box = new QWidget(Frame_Para);
        Form_Rows rows(box, true);
        // The boxes are read-only, so their text and tags come from the pickers and the code, and
        // need no check of typed input.
        const auto pick = [&](const char* b, const char* p, const QString& caption, QLineEdit*& txt, QPushButton*& cmd) {
            const Pick_Row r = rows.Pick(b, p, caption, {.readOnly = true});
            txt = r.box;
            cmd = r.button;
            cmd->setText(QStringLiteral("...."));
        };
        pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), Txt_Company, Cmd_Company);
        pick("Txt_Year", "Cmd_Year", QStringLiteral("Year"), Txt_Year, Cmd_Year);
        pick("Txt_Period_From", "Cmd_Period_From", QStringLiteral("Period From"), Txt_Period_From, Cmd_Period_From);
        pick("Txt_Period_To", "Cmd_Period_To", older_ ? QStringLiteral("To") : QStringLiteral("Period upto"), Txt_Period_To,
             Cmd_Period_To);
        // The box is hidden but still used: Cmd_Year_Click fills it and the queries read the start
        // of the range from it.
        if (!older_) {
            // The live report always starts at the year's first period.
            for (QWidget* w : {static_cast<QWidget*>(Txt_Period_From), static_cast<QWidget*>(Cmd_Period_From)}) w->hide();
            // Row 2, counted from 0, is the third one added, Period From; its caption is a
            // separate widget and has to be hidden by itself.
            if (QLayoutItem* cap = rows.Layout()->itemAtPosition(2, 0); cap && cap->widget()) cap->widget()->hide();
        }
        Chk_Memo = rows.Check("Chk_Memo", QStringLiteral("Include Memo JV"));
        Chk_Comparison = rows.Check("Chk_Comparison", QStringLiteral("Comparison Required"));
        v->addWidget(box);
        Button_Strip strip(this, *v);
        cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
        CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] {
            Clear_Parameters();
            Init_Activity_Grid();
            Init_GL_Grid();
            Init_Reconcile_Grid();
        });
        CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    }
    outer->addWidget(Frame_Para);

    // The activity level.
    QVBoxLayout* body = nullptr;
    Frame_Activity = Level_Frame(this, "Frame_Activity", LBL_Activity, "LBL_Activity", Cmd_Activity, "Cmd_Activity", body);
    VSF_Activity = Named(new VSFlexGrid(Frame_Activity), "VSF_Activity");
    VSF_Activity->setMinimumSize(700, 160);
    body->addWidget(VSF_Activity, 1);
    {
        auto* opts = new QHBoxLayout;
        // Both buttons have the same parent, which makes Qt treat them as one exclusive choice.
        // Show_GL_Level reads it to limit the breakdown to one activity.
        Opt_Selected = Named(new QRadioButton(QStringLiteral("Selected Activity"), Frame_Activity), "Opt_Selected");
        Opt_All_GL = Named(new QRadioButton(QStringLiteral("ALL Activities"), Frame_Activity), "Opt_All_GL");
        opts->addWidget(Opt_Selected);
        opts->addWidget(Opt_All_GL);
        opts->addStretch(1);
        body->addLayout(opts);
        (older_ ? Opt_All_GL : Opt_Selected)->setChecked(true);
    }
    {
        Button_Strip strip(this, *body);
        CmdPrint_Activity = strip.Add("CmdPrint_Activity", "PRINT", QStringLiteral("Print"), [this] { Print_Activity(); });
        CmdExport_Activity = strip.Add("CmdExport_Activity", "EXCEL", QStringLiteral("Export"), [this] { Export_Activity(); });
        // The letter goes through Level_Mode into the query's level: G breaks down by GL code, T
        // by team.
        Cmd_GLwise = strip.Add("Cmd_GLwise", "VIEW", QStringLiteral("GLWise"), [this] { Open_GL_Level('G'); });
        if (!older_) Cmd_Teamwise = strip.Add("Cmd_Teamwise", "VIEW", QStringLiteral("TeamWise"), [this] { Open_GL_Level('T'); });
        Cmd_Activity_Reconcile =
            strip.Add("Cmd_Activity_Reconcile", "RUN", QStringLiteral("Reconcile"), [this] { Open_Reconcile(); });
    }
    outer->addWidget(Frame_Activity, 1);

    // The GL-wise and team-wise level.
    Frame_Team_GL = Level_Frame(this, "Frame_Team_GL", LBL_Team_GL, "LBL_Team_GL", Cmd_Team_GL, "Cmd_Team_GL", body);
    VSF_Team_GL = Named(new VSFlexGrid(Frame_Team_GL), "VSF_Team_GL");
    VSF_Team_GL->setMinimumSize(700, 200);
    body->addWidget(VSF_Team_GL, 1);
    {
        Button_Strip strip(this, *body);
        CmdPrint_Team_GL = strip.Add("CmdPrint_Team_GL", "PRINT", QStringLiteral("Print"), [this] { Print_GL_Level(); });
        CmdExport_Team_GL = strip.Add("CmdExport_Team_GL", "EXCEL", QStringLiteral("Export"), [this] { Export_GL_Level(); });
    }
    outer->addWidget(Frame_Team_GL, 1);

    // The reconciliation.
    Frame_Reconcile = Level_Frame(this, "Frame_Reconcile", LBL_Reconcile, "LBL_Reconcile", Cmd_Reconcile, "Cmd_Reconcile", body);
    VSF_Reconcile = Named(new VSFlexGrid(Frame_Reconcile), "VSF_Reconcile");
    VSF_Reconcile->setMinimumSize(700, 200);
    body->addWidget(VSF_Reconcile, 1);
    {
        Button_Strip strip(this, *body);
        CmdPrint_Reconcile = strip.Add("CmdPrint_Reconcile", "PRINT", QStringLiteral("Print"), [this] { Print_Reconcile(); });
        CmdExport_Reconcile = strip.Add("CmdExport_Reconcile", "EXCEL", QStringLiteral("Export"), [this] { Export_Reconcile(); });
    }
    outer->addWidget(Frame_Reconcile, 1);

    // The print grid stays out of sight; its inner grid receives a copy of whichever result is
    // printed or exported.
    PG = Named(new PrintGrid(this), "PG");
    PG->hide();
    outer->addWidget(PG);

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(Cmd_Year, &QPushButton::clicked, this, [this] { Cmd_Year_Click(); });
    On(Cmd_Period_From, &QPushButton::clicked, this, [this] { Cmd_Period_Click(false); });
    On(Cmd_Period_To, &QPushButton::clicked, this, [this] { Cmd_Period_Click(true); });
    On(Chk_Comparison, &QCheckBox::clicked, this, [this] { Chk_Comparison_Click(); });
    On(Cmd_Activity, &QPushButton::clicked, this, [this] { Back_To_Parameters(); });
    // Going back must enable the activity level again, since Open_GL_Level disabled it.
    On(Cmd_Team_GL, &QPushButton::clicked, this, [this] {
        Frame_Team_GL->hide();
        Frame_Activity->setEnabled(true);
    });
    On(Cmd_Reconcile, &QPushButton::clicked, this, [this] {
        Frame_Reconcile->hide();
        Frame_Activity->setEnabled(true);
    });
    On(VSF_Reconcile, &VSFlexGrid::DblClick, this, [this] { VSF_Reconcile_DblClick(); });
}

// The parameters in a small window, the results maximised (twips as the
// form was drawn: 7680 wide, 3345 high, the older one 3200).
void Actwise_Report::Form_Activate() {
    QWidget* w = Frame_Window();
    // Without a separate window around the form there is nothing to maximise.
    if (!w || w == this) return;
    // The hidden parameter panel is the sign that results are showing, so callers must switch the
    // frames before they call this.
    if (Frame_Para->isHidden()) w->showMaximized();
    else w->showNormal();
}

void Actwise_Report::Form_Load() {
    // Fifteen twips make a pixel: the form opens 512 wide and 223 high, the older one 213 high.
    resize(7680 / 15, (older_ ? 3200 : 3345) / 15);
    Center_Form(*this);
    Frame_Activity->hide();
    Frame_Team_GL->hide();
    Frame_Reconcile->hide();
    Clear_Parameters();
    Init_Activity_Grid();
    Init_GL_Grid();
    Init_Reconcile_Grid();
}

// Clears everything but the company, and switches the memo journals on. The result grids are not
// touched; the callers lay them out again.
void Actwise_Report::Clear_Parameters() {
    Txt_Year->clear();
    Txt_Period_From->clear();
    Txt_Period_To->clear();
    // Setting the box in code raises no clicked signal, so Chk_Comparison_Click does not run here;
    // the layouts that follow hide the comparison columns themselves.
    Chk_Comparison->setChecked(false);
    Chk_Memo->setChecked(true);
    PG->Inner_Grid->Subtotal(1);
    PG->Inner_Grid->Clear();
}

// The one source of activities for names, queries and reconciliation columns, so all of them
// follow the same list. The live report reads it from the segments, the older one from the fixed
// table.
std::vector<orv::mis::Activity_Name> Actwise_Report::Activities() const {
    if (!older_) return orv::mis::Segment_Activities(App_Conn());
    std::vector<orv::mis::Activity_Name> out;
    for (const auto& a : kFixed) {
        QString name = QString::fromLatin1(a.name);
        QString caption = QString::fromLatin1(a.caption);
        if (name == QLatin1String("F")) {
            const QString seg = Get_Segment_Desc(QStringLiteral("F"));
            // Without a segment description the activity keeps the plain name "F".
            if (!seg.isEmpty()) name = caption = seg;
        }
        out.push_back({QString::fromLatin1(a.code), name, caption, a.dealwise});
    }
    return out;
}

// ---- Layouts

void Actwise_Report::Init_Activity_Grid() {
    // Leaves two heading rows and no data. The comparison columns end up hidden, so
    // Chk_Comparison_Click has to follow wherever the user's choice should show.
    VSFlexGrid& g = *VSF_Activity;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(aCols);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetFrozenCols(1);
    Report_Grid_Look(g);
    const char* groups[aCols] = {"ActType", "Activity", "Previous", "Previous", "Previous", "Current", "Current", "Current",
                                 "Increase/Decrease", "Increase/Decrease", "Percentage ( % )", "Percentage ( % )"};
    const char* heads[aCols] = {"", "", "Income", "Expenses", "Net", "Income", "Expenses", "Net", "Income", "Expenses",
                                "Income", "Expenses"};
    // Widths for the printout, stored as column data and read back by Print_Widths.
    const int print[aCols] = {1, 14, 13, 13, 13, 13, 13, 13, 11, 11, 11, 11};
    for (int c = 0; c < aCols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(groups[c]));
        g.SetTextMatrix(1, c, QString::fromLatin1(heads[c]));
        g.SetColData(c, print[c]);
        // Relies on the order of the column list: everything from the first previous-year column
        // on is a figure.
        if (c >= aPrevInc) {
            g.SetColWidth(c, 1500);
            g.SetColFormat(c, QStringLiteral("0.00"));
            if (c < aPctInc) g.SetColAlignment(c, 7);
            g.SetFixedAlignment(c, 4);
        }
    }
    g.SetColWidth(aName, 1300);
    for (int c : {aCode, aPrevInc, aPrevExp, aPrevNet, aIncInc, aIncExp, aPctInc, aPctExp}) g.SetColHidden(c, true);
}

void Actwise_Report::Init_GL_Grid() {
    VSFlexGrid& g = *VSF_Team_GL;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(gCols);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    Report_Grid_Look(g);
    const char* groups[gCols] = {"", "Group", "Activity", "Previous", "Previous", "Previous", "Current", "Current", "Current",
                                 "Increase/Decrease", "Increase/Decrease", "Percentage ( % )", "Percentage ( % )"};
    const char* heads[gCols] = {"", "", "", "Income", "Expenses", "Net", "Income", "Expenses", "Net", "Income", "Expenses",
                                "Income", "Expenses"};
    for (int c = 0; c < gCols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(groups[c]));
        g.SetTextMatrix(1, c, QString::fromLatin1(heads[c]));
        if (c >= gPrevInc) {
            g.SetColWidth(c, 1500);
            g.SetColFormat(c, QStringLiteral("0.00"));
            if (c < gPctInc) g.SetColAlignment(c, 7);
            g.SetFixedAlignment(c, 4);
            // Amounts print 13 wide, the increases and percentages 11.
            g.SetColData(c, c < gIncInc ? 13 : 11);
        }
    }
    g.SetColWidth(gText, 4000);
    g.SetColData(gText, 40);
    // The first two columns stay hidden even with the comparison on. They hold the activity and
    // group of each row, by which Add_Totals forms its groups.
    for (int c : {gAct, gGroup, gPrevInc, gPrevExp, gPrevNet, gIncInc, gIncExp, gPctInc, gPctExp}) g.SetColHidden(c, true);
}

void Actwise_Report::Init_Reconcile_Grid() {
    VSFlexGrid& g = *VSF_Reconcile;
    g.Subtotal(1);
    g.Clear();
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetFrozenCols(rFirstActivity);  // the GL code stays while the activities scroll
    Report_Grid_Look(g);
    // This list and the headings grow side by side, one entry per grid column, so an addition to
    // one needs its partner in the other. For an activity by deal followed by a plain one, columns
    // 1 to 3 and 4 are theirs, Unallocated is 5, Total 6, As Per TBal 7, Difference 8 and the GL
    // code 9.
    reconcileCols_.assign(rFirstActivity, {});
    std::vector<std::pair<QString, QString>> heads{{QStringLiteral("GL Code & Description"), QString()}};
    for (const auto& a : Activities()) {
        const QString caption = a.caption.isEmpty() ? a.name : a.caption;
        if (a.dealwise) {
            // The letters mark what a column shows: with deal, without deal, or both together.
            // Reconcile_Activities fills by them and the double click turns them back into a
            // filter.
            for (const char* k : {"Y", "N", "T"}) reconcileCols_.push_back({a.code, QString::fromLatin1(k)});
            heads.push_back({caption, QStringLiteral("With Deal")});
            heads.push_back({caption, QStringLiteral("Without Deal")});
            heads.push_back({caption, QStringLiteral("Total")});
        } else {
            reconcileCols_.push_back({a.code, QStringLiteral("A")});
            heads.push_back({caption, QString()});
        }
    }
    // The lines with no activity, or one the report does not name.
    colUnallocated_ = int(reconcileCols_.size());
    reconcileCols_.push_back({QStringLiteral(" "), QStringLiteral("U")});
    heads.push_back({QStringLiteral("Unallocated"), QString()});
    colTotal_ = colUnallocated_ + 1;
    colTBal_ = colTotal_ + 1;
    colDiff_ = colTBal_ + 1;
    colGl_ = colDiff_ + 1;
    // These columns carry neither a code nor a kind, so no activity's cell can match them.
    for (const char* h : {"Total", "As Per TBal", "Difference", "GL Code"}) {
        reconcileCols_.push_back({});
        heads.push_back({QString::fromLatin1(h), QString()});
    }
    g.SetCols(int(heads.size()));
    for (int c = 0; c < g.Cols(); ++c) {
        g.SetTextMatrix(0, c, heads[size_t(c)].first);
        g.SetTextMatrix(1, c, heads[size_t(c)].second);
        // The activity code becomes the column's key; the three columns of an activity by deal
        // share one.
        g.SetColKey(c, reconcileCols_[size_t(c)].code);
        if (c == rGlDesc) continue;
        g.SetColWidth(c, 1300);
        g.SetColData(c, 13);
        g.SetColFormat(c, QStringLiteral("0.00"));
        g.SetColAlignment(c, 7);
        g.SetFixedAlignment(c, 7);
    }
    g.SetColWidth(rGlDesc, 3000);
    g.SetColData(rGlDesc, 25);
    g.SetColWidth(colGl_, 500);
    g.SetColHidden(colGl_, true);
}

void Actwise_Report::Chk_Comparison_Click() {
    // Hides or shows columns and reads nothing: the previous year's figures are in the grids
    // either way, so the box can be switched while results are showing. The columns are those that
    // the layouts hide at the start.
    const bool hide = !Chk_Comparison->isChecked();
    for (int c : {aPrevInc, aPrevExp, aPrevNet, aIncInc, aIncExp, aPctInc, aPctExp}) VSF_Activity->SetColHidden(c, hide);
    for (int c : {gPrevInc, gPrevExp, gPrevNet, gIncInc, gIncExp, gPctInc, gPctExp}) VSF_Team_GL->SetColHidden(c, hide);
}

// ---- Parameters

void Actwise_Report::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
    // Another company's year and periods are not this one's.
    for (QLineEdit* b : {Txt_Year, Txt_Period_From, Txt_Period_To}) {
        b->clear();
        Set_Tag(b, QString());
    }
}

void Actwise_Report::Cmd_Year_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    const QString order = older_ ? QString() : QStringLiteral(" ORDER BY GC_YEAR DESC");
    // The tag keeps the status of the chosen year. Query and the double click later compare it
    // with "O".
    const Lov_Picker pick = Pick_Into(Txt_Year,
                                      QStringLiteral("SELECT DISTINCT GC_YEAR AS \"Year\", GC_YEAR_STATUS AS \"Status\" "
                                                     "FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?") + order,
                                      {Tag(Txt_Company).toInt()}, QStringLiteral("Select Year"), 2, 1);
    if (!pick.Chosen()) {
        Txt_Year->clear();
        Set_Tag(Txt_Year, QString());
        return;
    }
    Txt_Year->setText(pick.Get_Column_1());
    Set_Tag(Txt_Year, pick.Get_Column_2());
    orv::db::Recordset rs(App_Conn());
    // Proposes the whole year, from its first to its last period. In the live report this is the
    // one place that fills the hidden start period.
    rs.Open(QStringLiteral("SELECT MIN(GC_PERIOD) AS FIRST_PERIOD, MAX(GC_PERIOD) AS LAST_PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {Tag(Txt_Company).toInt(), pick.Get_Column_1()});
    // The aggregates give a row even for a year without periods, so the null test keeps the boxes
    // from taking an invalid date.
    if (!rs.Eof() && !rs["FIRST_PERIOD"].IsNull()) {
        Txt_Period_From->setText(rs["FIRST_PERIOD"].Date().toString(QStringLiteral("MMM-yyyy")));
        Txt_Period_To->setText(rs["LAST_PERIOD"].Date().toString(QStringLiteral("MMM-yyyy")));
    }
}

void Actwise_Report::Cmd_Period_Click(bool to) {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    if (Txt_Year->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbInformation).Focus(Cmd_Year);
    QLineEdit* box = to ? Txt_Period_To : Txt_Period_From;
    // The year's periods as the boxes show them ("Apr-2026"), each with its
    // number: the list is made of bound values, so no database's own date
    // format is needed.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DISTINCT GC_PERIOD, GC_PERIOD_NO FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? "
                           "AND GC_PERIOD IS NOT NULL ORDER BY GC_PERIOD_NO"),
            {Tag(Txt_Company).toInt(), Txt_Year->text()});
    QStringList parts;
    QVariantList values;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Each period adds one SELECT of two bound values, joined below by UNION ALL; twelve
        // periods make twelve SELECTs and 24 values. The cast makes the sort on the second column
        // numeric, so period 10 comes after 9.
        parts << QStringLiteral("SELECT ? AS \"Period\", CAST(? AS INTEGER) AS \"No\"");
        values << rs["GC_PERIOD"].Date().toString(QStringLiteral("MMM-yyyy")) << rs["GC_PERIOD_NO"].Int();
    }
    // With no periods the text would be empty and no valid SQL. This statement has the same two
    // columns and returns no row, so the picker opens with an empty list.
    if (parts.isEmpty()) {
        parts << QStringLiteral("SELECT ? AS \"Period\", CAST(? AS INTEGER) AS \"No\" WHERE 1 = 0");
        values << QString() << 0;
    }
    Lov_Picker lov;
    lov.Show_List(parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 2"), values, App_Conn(), 1,
                  to ? QStringLiteral("Select Period - To") : QStringLiteral("Select Period - From"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // Closing the list without a choice empties the box, and cmdView_Click then asks for the
    // period again.
    box->setText(pick.Chosen() ? pick.Get_Column_1() : QString());
}

// The box's text, such as "Apr-2026", is the stored form of the period; changing how it is written
// means changing how it is read here.
QDate Actwise_Report::Period_Date(const QLineEdit* box) const { return orv::ledger::tb::Period_Of(box->text()); }

// The older report shows the year alone; the live one adds the company and, when memo journals
// count, says so.
QString Actwise_Report::Year_Heading() const {
    QString h = Txt_Year->text().trimmed();
    if (older_) return h;
    h += QStringLiteral(" - ") + Txt_Company->text();
    if (Chk_Memo->isChecked()) h += QStringLiteral("(Memo JV included)");
    return h;
}

// Collects what the activity reader needs for one level: A for activities, G for GL codes, T for
// teams. The previous range comes from members that cmdView_Click sets, so a view must have been
// started before.
orv::mis::Activity_Query Actwise_Report::Query(char level) const {
    orv::mis::Activity_Query q;
    q.company = Tag(Txt_Company).toInt();
    // The last value says whether the chosen year is open, from the status kept in the year box's
    // tag.
    q.current = {Period_Date(Txt_Period_From), Period_Date(Txt_Period_To), Tag(Txt_Year) == QLatin1String("O")};
    // A previous year still open is read from its ledger as the current one.
    q.previous = orv::mis::Period_Range{Prev_Period_From, Prev_Period_To,
                                        orv::mis::Year_Open_At(App_Conn(), q.company, Prev_Period_From)};
    q.memo = Chk_Memo->isChecked();
    q.level = level;
    q.activities = Activities();
    q.salary = Get_Salary_GL_Filter(QStringLiteral("TM"));
    return q;
}

// The checks run in the order of the boxes, and each refusal puts the focus on the button that
// fills the missing one. The frames are switched after the figures have been read, so an error or
// an empty result leaves the parameters on screen.
void Actwise_Report::cmdView_Click() {
    const auto refuse = [](const QString& text, QPushButton* button) {
        return orv::db::Refusal(text, vbInformation).Focus(button);
    };
    if (Txt_Company->text().isEmpty()) throw refuse(QStringLiteral("Select Company"), Cmd_Company);
    if (Txt_Year->text().isEmpty()) throw refuse(QStringLiteral("Select Year"), Cmd_Year);
    // The live report has no visible start period to choose, so it does not ask for one.
    if (older_ && Txt_Period_From->text().isEmpty()) throw refuse(QStringLiteral("Select Period - From"), Cmd_Period_From);
    if (Txt_Period_To->text().isEmpty()) throw refuse(QStringLiteral("Select Period - To"), Cmd_Period_To);
    // The same periods one year back, Apr-2026 to Apr-2025. They must be set before
    // Show_Activities, whose query reads them.
    Prev_Period_From = Period_Date(Txt_Period_From).addYears(-1);
    Prev_Period_To = Period_Date(Txt_Period_To).addYears(-1);
    if (!Show_Activities()) return;
    LBL_Activity->setText(QStringLiteral("Activitywise Income Expenses For Year : ") + Year_Heading());
    Frame_Para->hide();
    Frame_Reconcile->hide();
    Frame_Team_GL->hide();
    Frame_Activity->setEnabled(true);
    Frame_Activity->show();
    Form_Activate();
}

void Actwise_Report::Back_To_Parameters() {
    Frame_Activity->hide();
    Frame_Team_GL->hide();
    Frame_Reconcile->hide();
    Frame_Para->show();
    // Comes after the panel is shown, because the window state is chosen from it; the size is set
    // last, once the window is back to normal.
    Form_Activate();
    resize(7680 / 15, (older_ ? 3200 : 3345) / 15);
}

bool Actwise_Report::Show_Activities() {
    const Wait_Cursor wait;
    Init_Activity_Grid();
    // The layout has just hidden the comparison columns, so the state of the box is applied again.
    Chk_Comparison_Click();
    const auto rows = orv::mis::Read_Activity_Figures(App_Conn(), Query('A'));
    if (rows.empty()) {
        MsgBox(kNoRecords, vbInformation);
        return false;
    }
    VSFlexGrid& g = *VSF_Activity;
    const auto names = Activities();
    Redraw_Held held(g);
    for (const auto& f : rows) {
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, aCode, f.code);
        g.SetTextMatrix(r, aName, orv::mis::Activity_Name_Of(names, f.code));
        // A year without figures leaves its cells blank and not zero, which tells "nothing booked"
        // from a true 0.00.
        if (f.hasPrevious) {
            g.SetTextMatrix(r, aPrevInc, Amount(f.prevIncome));
            g.SetTextMatrix(r, aPrevExp, Amount(f.prevExpenses));
            g.SetTextMatrix(r, aPrevNet, Amount(f.prevIncome - f.prevExpenses));
        }
        if (f.hasCurrent) {
            g.SetTextMatrix(r, aCurInc, Amount(f.income));
            g.SetTextMatrix(r, aCurExp, Amount(f.expenses));
            g.SetTextMatrix(r, aCurNet, Amount(f.income - f.expenses));
        }
        // Reads the cells written just above, so it cannot be moved before them.
        Put_Comparison(g, r, aPrevInc, aCurInc, aIncInc, aPctInc);
        Put_Comparison(g, r, aPrevExp, aCurExp, aIncExp, aPctExp);
    }
    // The summed columns end at the increase in expenses; percentages cannot be added, so the
    // total row has none.
    Add_Totals(g, {{-1, kBlue}}, aPrevInc, aIncExp);
    return true;
}

// ---- The GL-wise and team-wise level

bool Actwise_Report::Show_GL_Level() {
    const Wait_Cursor wait;
    Init_GL_Grid();
    Chk_Comparison_Click();
    VSFlexGrid& g = *VSF_Team_GL;
    g.SetTextMatrix(1, gText, Level_Mode == 'G' ? QStringLiteral("GL Code & Description") : QStringLiteral("Team & Description"));
    // Level_Mode must have been set by Open_GL_Level, as it selects the query's level and the
    // captions alike.
    auto q = Query(Level_Mode);
    if (Opt_Selected->isChecked()) {
        const int r = VSF_Activity->Row();
        // A heading, a total row or no current row names no activity; the code passed on is then
        // empty.
        const bool data = r >= VSF_Activity->FixedRows() && r < VSF_Activity->Rows() && !VSF_Activity->IsSubtotal(r);
        q.onlyCode = data ? VSF_Activity->TextMatrix(r, aCode) : QString();
    }
    const auto rows = orv::mis::Read_Activity_Figures(App_Conn(), q);
    if (rows.empty()) {
        MsgBox(kNoRecords, vbInformation);
        return false;
    }
    const auto names = Activities();
    QString prevAct, prevGroup;
    bool first = true;
    for (const auto& f : rows) {
        const QString act = orv::mis::Activity_Name_Of(names, f.code);
        // Adds a row and also writes the activity and group into the hidden columns. Heading rows
        // get them too, so that they stay inside their group when the totals are formed; their
        // blank figures add nothing.
        const auto add = [&](const QString& text, const QColor& colour) {
            const int r = g.Rows();
            g.SetRows(r + 1);
            g.SetTextMatrix(r, gAct, act);
            g.SetTextMatrix(r, gGroup, f.group);
            g.SetTextMatrix(r, gText, text);
            if (colour.isValid()) {
                g.SetCell(Grid_Cell::Fore_Color, r, gText, colour);
                g.SetCell(Grid_Cell::Font_Bold, r, gText, true);
            }
            return r;
        };
        // Headings are written whenever the activity changes, which counts on rows arriving
        // together by activity and group. The flag makes the first row start one even if its name
        // is empty.
        if (first || act != prevAct) {
            add(act, kRed);
            // Forgetting the group makes a new activity show its group heading even when it begins
            // with the same group the last one ended with.
            prevGroup.clear();
        }
        if (f.group != prevGroup) add(Get_Income_Group_Name(f.group), kBlue);
        prevAct = act;
        prevGroup = f.group;
        first = false;
        // A key of nothing in either year has no row of its own, though its
        // headings stand (the older report lists it with its zeros).
        if (!older_ && f.income == 0 && f.expenses == 0 && f.prevIncome == 0 && f.prevExpenses == 0) continue;
        // The GL description comes with the figures, while a team's description is looked up by
        // its code.
        const QString text = Level_Mode == 'G' ? f.key + QStringLiteral(" - ") + f.keyDesc.trimmed()
                                               : f.key + QStringLiteral(" - ") + Get_Sundry_Desc(10, f.key);
        const int r = add(text, QColor());
        g.SetTextMatrix(r, gPrevInc, Amount(f.prevIncome));
        g.SetTextMatrix(r, gPrevExp, Amount(f.prevExpenses));
        g.SetTextMatrix(r, gPrevNet, Amount(f.prevIncome - f.prevExpenses));
        g.SetTextMatrix(r, gCurInc, Amount(f.income));
        g.SetTextMatrix(r, gCurExp, Amount(f.expenses));
        g.SetTextMatrix(r, gCurNet, Amount(f.income - f.expenses));
        Put_Comparison(g, r, gPrevInc, gCurInc, gIncInc, gPctInc);
        Put_Comparison(g, r, gPrevExp, gCurExp, gIncExp, gPctExp);
    }
    // Outer level first: a total per activity, within it one per group, and the grand total.
    Add_Totals(g, {{gAct, kRed}, {gGroup, kBlue}, {-1, kBlue}}, gPrevInc, gIncExp);
    return true;
}

// Opens the breakdown beneath the activity level, which stays visible but disabled so that its row
// and options cannot change under the open breakdown. Without figures it remains enabled and
// nothing opens.
void Actwise_Report::Open_GL_Level(char mode) {
    Level_Mode = mode;
    if (!Show_GL_Level()) {
        Frame_Activity->setEnabled(true);
        return;
    }
    Frame_Activity->setEnabled(false);
    LBL_Team_GL->setText(QStringLiteral("Activitywise & GLCodewise Income Expenses For Year : ") + Year_Heading());
    Frame_Team_GL->show();
    Frame_Team_GL->setEnabled(true);
    Try_Set_Focus(VSF_Team_GL);
}

// ---- The reconciliation

bool Actwise_Report::Reconcile_Activities() {
    const Wait_Cursor wait;
    Init_Reconcile_Grid();
    orv::mis::Reconcile_Query q;
    q.company = Tag(Txt_Company).toInt();
    q.from = Period_Date(Txt_Period_From);
    q.to = Period_Date(Txt_Period_To);
    q.memo = Chk_Memo->isChecked();
    q.activities = Activities();
    // The same salary restriction is asked for twice, once for each table alias used in the
    // reconciliation's queries.
    q.salary = Get_Salary_GL_Filter(QStringLiteral("TM"));
    q.salaryMaster = Get_Salary_GL_Filter(QStringLiteral("GM"));
    const auto rows = orv::mis::Read_Reconcile(App_Conn(), q);
    if (rows.empty()) {
        MsgBox(kNoRecords, vbInformation);
        return false;
    }
    VSFlexGrid& g = *VSF_Reconcile;
    for (const auto& row : rows) {
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, colGl_, row.glCode);
        g.SetTextMatrix(r, rGlDesc, row.glCode + QStringLiteral(" - ") + row.glDesc);
        for (const auto& cell : row.cells) {
            // A cell without a code gathers the unallocated lines and has a single column, so the
            // search below is skipped.
            if (cell.code.isEmpty()) {
                g.SetTextMatrix(r, colUnallocated_, Amount(cell.total));
                continue;
            }
            // All columns are gone through, since an activity by deal fills three. A total of
            // 100.00 with 30.00 without deal shows 70.00, 30.00 and 100.00.
            for (int c = rFirstActivity; c < colUnallocated_; ++c) {
                const auto& col = reconcileCols_[size_t(c)];
                if (col.code != cell.code) continue;
                if (col.kind == QLatin1String("Y")) g.SetTextMatrix(r, c, Amount(cell.total - cell.withoutDeal));
                else if (col.kind == QLatin1String("N")) g.SetTextMatrix(r, c, Amount(cell.withoutDeal));
                else g.SetTextMatrix(r, c, Amount(cell.total));
            }
        }
        g.SetTextMatrix(r, colTotal_, Amount(row.Total()));
        // A GL code without a TBal figure leaves that cell blank, yet the difference counts it as
        // 0 and so equals the row's total.
        if (row.tbal) g.SetTextMatrix(r, colTBal_, Amount(*row.tbal));
        g.SetTextMatrix(r, colDiff_, Amount(row.Total() - row.tbal.value_or(0)));
    }
    g.AutoSize(rGlDesc, g.Cols() - 1);
    // The sum stops at the difference; the column after it holds GL codes, which are no amounts.
    Add_Totals(g, {{-1, kBlue}}, rFirstActivity, colDiff_);
    return true;
}

// Follows the same pattern as Open_GL_Level: the activity level is locked once there is something
// to show, and Back unlocks it.
void Actwise_Report::Open_Reconcile() {
    if (!Reconcile_Activities()) {
        Frame_Activity->setEnabled(true);
        return;
    }
    Frame_Activity->setEnabled(false);
    LBL_Reconcile->setText(QStringLiteral("Reconcile Activities For Year : ") + Year_Heading());
    Frame_Reconcile->show();
    Frame_Reconcile->setEnabled(true);
    Try_Set_Focus(VSF_Reconcile);
}

void Actwise_Report::VSF_Reconcile_DblClick() {
    // The same test as the queries': only who may see salary GL codes may
    // look at the lines.
    if (!Get_Salary_GL_Filter(QStringLiteral("TM")).Empty())
        throw orv::db::Refusal(QStringLiteral("Access restricted"), vbOKOnly);
    // Lines are opened for a year with status "O"; for any other the double click does nothing.
    if (Tag(Txt_Year) != QLatin1String("O")) return;
    VSFlexGrid& g = *VSF_Reconcile;
    const int r = g.Row(), c = g.Col();
    // Shuts out headings, total rows and clicks outside the data, and keeps the column index
    // within the list used next.
    if (r < g.FixedRows() || r >= g.Rows() || g.IsSubtotal(r) || c < 0 || c >= int(reconcileCols_.size())) return;
    const auto& col = reconcileCols_[size_t(c)];
    Activity_Lines lines;
    // Turns the column's letter back into a filter: with-deal and without-deal cells pass their
    // letter on, total and single columns ask for both.
    if (col.kind == QLatin1String("Y") || col.kind == QLatin1String("N")) {
        lines.dealType = col.code;
        lines.withDeal = col.kind;
    } else if (col.kind == QLatin1String("T") || col.kind == QLatin1String("A")) {
        lines.dealType = col.code;
        lines.withDeal = QStringLiteral("A");
    } else if (col.kind == QLatin1String("U")) {
        // The cell's own lines: none without an activity left out, none
        // whose code the report does not name.
        lines.dealType = QStringLiteral(" ");
        lines.withDeal = QStringLiteral("A");
        lines.activity = orv::mis::Unallocated_Lines(QStringLiteral("TM_DEAL_TYPE"), Activities());
    } else if (older_ || c == colGl_) {
        return;  // the older report opens nothing from a column without an activity
    }
    lines.from = Period_Date(Txt_Period_From);
    lines.to = Period_Date(Txt_Period_To);
    lines.company = Tag(Txt_Company).toInt();
    // The GL code is taken from the hidden column, as the visible one holds code and description
    // in one text.
    lines.glCode = g.TextMatrix(r, colGl_);
    // Passes on the report's own rule for counted lines, so that the listing can agree with the
    // cell it was opened from.
    lines.callerLines = orv::mis::Counted_Line_Filter(lines.company);
    lines.memo = Chk_Memo->isChecked() ? Activity_Lines::Memo::Last_Period : Activity_Lines::Memo::None;
    Instance<Update_Activity>().Update_Activities(lines);
}

// ---- Prints and exports

// The report file ActInExp.txt from the print grid, under the report's
// headings: the live report names the periods and the memo choice, the
// older one the year alone.
void Actwise_Report::Write_Report(const QString& title) {
    PG->SetReport_Title(title);
    PG->SetPrint_Option(3);
    PG->SetCompany_Heading(Txt_Company->text().trimmed());
    // The print grid is shared by all prints of the form, so headings set by an earlier one are
    // blanked first.
    for (int n = 1; n <= 3; ++n) PG->SetHeading_Line(n, QString());
    if (older_) {
        PG->SetHeading_Line(1, QStringLiteral("For Year : ") + Txt_Year->text().trimmed());
    } else {
        PG->SetHeading_Line(2, QStringLiteral("For Year : ") + Txt_Year->text().trimmed() + QStringLiteral("(") +
                                   Txt_Period_From->text() + QStringLiteral("-") + Txt_Period_To->text() + QStringLiteral(")"));
        PG->SetHeading_Line(3, Chk_Memo->isChecked() ? QStringLiteral("Memo JV included") : QStringLiteral("Memo JV not included"));
    }
    // Every print of this form writes to the same file name, so the file has to be used before the
    // next print.
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\ActInExp.txt"));
    PG->Print_To_File(Print_Widths(*PG->Inner_Grid), true);
}

void Actwise_Report::Print_Activity() {
    VSFlexGrid& ig = *PG->Inner_Grid;
    Copy_Grid(*VSF_Activity, ig, false, 0);
    // Takes the copied total rows out. The live report forms them anew on the copy; the older one
    // prints without totals.
    ig.Subtotal(1);
    if (!older_) Add_Totals(ig, {{-1, kBlue}}, aPrevInc, aIncExp);
    Write_Report(QStringLiteral("Activitywise Income Expenses"));
    Print_File(PG->Output_File());
}

void Actwise_Report::Export_Activity() {
    VSFlexGrid& ig = *PG->Inner_Grid;
    Copy_Grid(*VSF_Activity, ig, true, 0);
    // Add_Totals first removes the totals that came over with the copy, so the rows are not
    // doubled.
    Add_Totals(ig, {{-1, kBlue}}, aPrevInc, aIncExp);
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}

void Actwise_Report::Print_GL_Level() {
    VSFlexGrid& ig = *PG->Inner_Grid;
    Copy_Grid(*VSF_Team_GL, ig, false, 0);
    Add_Totals(ig, {{gAct, kBlue}, {gGroup, kBlue}, {-1, kBlue}}, gPrevInc, gIncExp);
    Write_Report(QStringLiteral("Activitywise Income Expenses"));
    Print_File(PG->Output_File());
}

void Actwise_Report::Export_GL_Level() {
    VSFlexGrid& ig = *PG->Inner_Grid;
    Copy_Grid(*VSF_Team_GL, ig, true, 0);
    // The export carries totals per activity and overall, without the group totals that the
    // printout has.
    Add_Totals(ig, {{gAct, kBlue}, {-1, kBlue}}, gPrevInc, gIncExp);
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}

// Prepares the same copy for print and export, with the totals formed again from the copied detail
// rows.
void Actwise_Report::Copy_Reconcile() {
    VSFlexGrid& ig = *PG->Inner_Grid;
    Copy_Grid(*VSF_Reconcile, ig, true, 0);
    Add_Totals(ig, {{-1, kBlue}}, rFirstActivity, colDiff_);
}

void Actwise_Report::Print_Reconcile() {
    Copy_Reconcile();
    Write_Report(QStringLiteral("Reconcile Activities"));
    // Unlike the other two levels, the reconciliation is opened as a document instead of being
    // passed to Print_File.
    Open_In_Write(PG->Output_File());
}

void Actwise_Report::Export_Reconcile() {
    Copy_Reconcile();
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}
