/*
 * Shows a company's income and expenses by management group in an outline of teams, locations and
 * employees, with drill-downs, print and export. Cmd_View_Click reads the fields through
 * Selection, fills VSF inside one transaction and then keeps that selection in last_. The drills
 * and the print headings work from last_ and not from the fields, which the user may have changed
 * since. Print, Excel and Collapse share one pop-up menu: Open_Menu notes the pending action in
 * Output_Action, and Menu_Choice carries it out once a view is picked.
 */
#include "mis/forms/Rep_IncExp_MISTeamwise.h"
#include "mis/core/Deal_Credits.h"
#include "mis/forms/Team_Report_Parts.h"
#include "mis/reports/Team_Grid_Kit.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::mis;

namespace {
const QColor kBlue(0, 0, 255);

// The columns of the drill's GL grid; the heading tables follow the keys.
namespace drill_gl {
// A new column goes before Count and needs an entry in both the headings and the widths of
// Show_GL_Grid, since those arrays are sized by Count and a missing entry would silently be null
// or 0.
enum : int { GlCode, Desc, Amount, AsPerTb, Count };
}
// The columns of the drill's period grid: the month, then one column a
// management group (found by its key) and the computed totals.
namespace drill_period {
// FirstGroup is also the column count before the groups are added, and the lowest column an amount
// may go to.
enum : int { Period, FirstGroup };
}

// Both drills share one inner grid with different columns, so each calls this first to drop the
// other's rows and totals. One heading row is left; the caller sets the columns and their captions
// afterwards.
void Init_Inner_Grid(VSFlexGrid& g) {
    g.Subtotal(1);
    g.Clear();
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    orv::mis::Set_Team_Grid_Look(g);
    g.SetSubtotalPosition(0);
}

// A database error carries its text in Description, so it is looked for first; the pointer form of
// dynamic_cast gives null for other exceptions, which then fall back to what().
QString Error_Text(const std::exception& e) {
    if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return db->Description;
    return QString::fromUtf8(e.what());
}
} // namespace

Rep_IncExp_MISTeamwise::Rep_IncExp_MISTeamwise() {
    setWindowTitle(QStringLiteral("Team/Loc/Emp wise Proft & Loss"));
    auto* outer = new QVBoxLayout(this);
    fra_Rep_Param = Named(new QFrame(this), "fra_Rep_Param");
    Form_Rows rows(fra_Rep_Param, true);
    // The boxes are read-only because the code that counts is the box's tag, set by the picker;
    // the text is for display and for the print headings.
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    Cmd_Company = comp.button;
    const Pick_Row team = rows.Pick("txt_Team", "cmd_Team", QStringLiteral("Team"), {.readOnly = true});
    txt_Team = team.box;
    cmd_Team = team.button;
    const Pick_Row loc = rows.Pick("txt_Loc", "cmd_Loc", QStringLiteral("Location"), {.readOnly = true});
    txt_Loc = loc.box;
    cmd_Loc = loc.button;
    for (QPushButton* b : {Cmd_Company, cmd_Team, cmd_Loc}) b->setText(QStringLiteral("...."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Chk_Incl_MJV = rows.Check("Chk_Incl_MJV", QStringLiteral("Include memo JV"));
    outer->addWidget(fra_Rep_Param);
    {
        Button_Strip strip(this, *outer);
        Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
        // The click handler sets the same letter as the press does. The menu itself is opened by
        // the pressed signals connected further down.
        Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Output_Action = QStringLiteral("P"); });
        Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Excel"), [this] { Output_Action = QStringLiteral("E"); });
        cmdCheckGL = strip.Add("cmdCheckGL", "VIEW", QStringLiteral("Check GL"), [this] { cmdCheckGL_Click(); });
        // The strip's handler is empty because this button does its work on pressed, where it
        // opens the menu with no pending action.
        cmd_Collapse = strip.Add("cmd_Collapse", "VIEW", QStringLiteral("Collapse All ....."), [] {});
        Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    }
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);

    const Drill_Frame drillFrame = Add_Drill_Frame(this, *outer);
    Frame_Team_Loc = drillFrame.frame;
    Lbl_TemLoc_Heading = drillFrame.heading;
    VSF_Team_Loc = drillFrame.grid;
    auto* h = new QHBoxLayout;
    Cmd_TeamLoc_Export = Named(new QPushButton(QStringLiteral("&l"), Frame_Team_Loc), "Cmd_TeamLoc_Export");
    Cmd_TeamLoc_Close = Named(new QPushButton(QStringLiteral("&c"), Frame_Team_Loc), "Cmd_TeamLoc_Close");
    h->addWidget(Cmd_TeamLoc_Export);
    h->addWidget(Cmd_TeamLoc_Close);
    drillFrame.layout->addLayout(h);
    // This hidden grid is where Menu_Choice puts a copy of VSF for printing and export, so that it
    // can be laid out apart from the grid on screen.
    PG = new PrintGrid(this);
    PG->setVisible(false);
    outer->addWidget(PG);

    // One menu serves three buttons. Its entries pick the level of detail, and Output_Action tells
    // what is to happen at that level.
    mnuExport = Named(new QMenu(QStringLiteral("Export_Popup"), this), "mnuExport");
    mnuTeam = mnuExport->addAction(QStringLiteral("TeamWise"));
    mnuTeam->setObjectName(QStringLiteral("mnuTeam"));
    mnuLoc = mnuExport->addAction(QStringLiteral("LocationWise"));
    mnuLoc->setObjectName(QStringLiteral("mnuLoc"));
    mnuExport->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    mnuEmp = mnuExport->addAction(QStringLiteral("EmployeeWise"));
    mnuEmp->setObjectName(QStringLiteral("mnuEmp"));
    mnuDetl = mnuExport->addAction(QStringLiteral("Details(Default)"));
    mnuDetl->setObjectName(QStringLiteral("mnuDetl"));
    On(mnuTeam, &QAction::triggered, this, [this] { mnuTeam_Click(); });
    On(mnuLoc, &QAction::triggered, this, [this] { mnuLoc_Click(); });
    On(mnuEmp, &QAction::triggered, this, [this] { mnuEmp_Click(); });
    On(mnuDetl, &QAction::triggered, this, [this] { mnuDetl_Click(); });
    On(Cmd_Print, &QPushButton::pressed, this, [this] { Open_Menu(QStringLiteral("P")); });
    On(Cmd_Export, &QPushButton::pressed, this, [this] { Open_Menu(QStringLiteral("E")); });
    On(cmd_Collapse, &QPushButton::pressed, this, [this] { Open_Menu(QString()); });

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    On(cmd_Team, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_Team,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Team FROM ZB_SUNDRYMST"
                                 " WHERE SM_RECTYPE = 10 AND SM_CODE <> '00' ORDER BY SM_DESC"),
                  {}, QStringLiteral("Select Team"));
        // Team and location decide which rows the grid holds, so a new pick empties it. Clearing
        // viewed_ as well makes a double click do nothing until the next View, as last_ still
        // holds the earlier choice.
        Init_MIS_Grid(App_Conn(), *VSF);
        viewed_ = false;
    });
    On(cmd_Loc, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_Loc,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Location FROM ZB_SUNDRYMST"
                                 " WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' ORDER BY SM_DESC"),
                  {}, QStringLiteral("Select Branch"));
        Init_MIS_Grid(App_Conn(), *VSF);
        viewed_ = false;
    });
    On(VSF, &VSFlexGrid::DblClick, this, [this] { VSF_DblClick(); });
    On(Cmd_TeamLoc_Close, &QPushButton::clicked, this, [this] { Frame_Team_Loc->setVisible(false); });
    On(Cmd_TeamLoc_Export, &QPushButton::clicked, this, [this] { VSF_Team_Loc->Export_To_Excel(); });
}

void Rep_IncExp_MISTeamwise::Form_Load() {
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    // Both dates are kept at the first of their month, as the report works in whole months: on 17
    // August the To field starts as 1 August. Selection applies the same rounding to whatever the
    // user picks later.
    DTP_From->Set_Value(First_Of_Month(Get_Year_Start_Period(today)));
    DTP_To->Set_Value(First_Of_Month(today));
    Init_MIS_Grid(App_Conn(), *VSF);
    Output_Action.clear();
}

// Gathers the fields into one value that serves the View and, through last_, the drills. An empty
// team or location means that none was picked. The two salary filters are read here once, so that
// a drill hides the same GL codes as the View it starts from.
Mis_Selection Rep_IncExp_MISTeamwise::Selection() const {
    Mis_Selection s;
    s.company = Tag(Txt_Company).toInt();
    s.team = Tag(txt_Team);
    s.location = Tag(txt_Loc);
    s.fromMonth = First_Of_Month(DTP_From->Value());
    s.toMonth = First_Of_Month(DTP_To->Value());
    s.memo = Chk_Incl_MJV->isChecked();
    s.session = g_SessionId;
    s.hiddenTm = Get_Salary_GL_Filter(QStringLiteral("TM"));
    s.hiddenGb = Get_Salary_GL_Filter(QStringLiteral("GB"));
    return s;
}

void Rep_IncExp_MISTeamwise::Cmd_View_Click() {
    // The tag is tested and not the text, since Selection turns the tag into the company number
    // and an empty one would become 0.
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company."), vbCritical).Focus(Cmd_Company);
    const Mis_Selection s = Selection();
    // Both texts are gathered inside the block below and shown after it, when the wait cursor is
    // gone too. A message box opened inside would hold the transaction open until the user
    // answers.
    std::optional<QString> procError;
    QString failure;
    {
        const Wait_Cursor wait;
        auto& c = App_Conn();
        try {
            orv::db::Transaction t(c);
            // An error text returned by the procedure does not stop the View: the grid is still
            // filled and the text is shown at the end. An exception, by contrast, skips the
            // remaining steps and the commit.
            procError = Run_Stored_Procedure(c, QStringLiteral("proc_update_incomeB"));
            // The procedure and the deal credits run before the query, in the same transaction, so
            // the records are read after both have done their work. The session id goes along with
            // the selection.
            Populate_Deal_Credits(c, s.session, s.Credit_From(), s.Credit_To(), Deal_Form::B, s.company);
            const auto records = Query_Mis_Records(c, s);
            Init_MIS_Grid(c, *VSF);
            Fill_MIS_Grid(*VSF, records);
            Add_As_Per_TB_Row(*VSF, Query_As_Per_TB(c, s));
            t.Commit();
            // These are set after the commit, so a View that fails does not replace the parameters
            // of the last one that succeeded.
            last_ = s;
            viewed_ = true;
            lastCompanyName_ = Txt_Company->text().trimmed();
            // The name is kept only when a code was picked. An empty name makes Print_MIS_Grid
            // leave its heading line blank.
            lastTeamName_ = s.team.isEmpty() ? QString() : txt_Team->text().trimmed();
            lastLocName_ = s.location.isEmpty() ? QString() : txt_Loc->text().trimmed();
        } catch (const std::exception& e) {
            failure = Error_Text(e);
        }
    }
    // Messages wait until the transaction has ended.
    if (procError) MsgBox(*procError, vbCritical, QStringLiteral("Error"));
    // The test is isNull and not isEmpty, so that an exception with an empty but non-null text is
    // still reported.
    if (!failure.isNull()) MsgBox(QStringLiteral("Error :") + failure, vbCritical);
}

// Lists the GL codes that belong to no management group and so are missing from the report. It
// goes by the fields as they stand now and needs no View first; its salary filter is the "GM" one,
// not the two that Selection takes.
void Rep_IncExp_MISTeamwise::cmdCheckGL_Click() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company."), vbCritical).Focus(Cmd_Company);
    const QStringList codes = Query_UnGrouped_GL(App_Conn(), Tag(Txt_Company).toInt(), First_Of_Month(DTP_From->Value()),
                                                 First_Of_Month(DTP_To->Value()), Get_Salary_GL_Filter(QStringLiteral("GM")));
    if (codes.isEmpty()) {
        MsgBox(QStringLiteral("No GLCode Found"), vbInformation);
        return;
    }
    QString text = QStringLiteral("Following GLcode are not included : \n");
    for (const QString& line : codes) text += line + QLatin1Char('\n');
    MsgBox(text, vbInformation);
}

// Chooses the drill by the kind of row. The grand total opens the GL codes of the clicked group
// for the whole period, a team or location total opens its months, and a detail row opens the GL
// codes of that group for one employee and month.
void Rep_IncExp_MISTeamwise::VSF_DblClick() {
    const int row = VSF->Row();
    const int col = VSF->Col();
    if (!viewed_ || row <= VSF->FixedRows() || row >= VSF->Rows() || col < 0) return;  // header or "As Per TB"
    const QString key = VSF->ColKey(col);
    // The total and profit columns are worked out from the groups and have no GL codes of their
    // own to list.
    if (Is_Computed_Key(key)) return;
    try {
        if (VSF->IsSubtotal(row)) {
            const int level = VSF->RowOutlineLevel(row);
            // A level below zero marks the grand total. It has no team or month to narrow by, so
            // no detail key is passed.
            if (level < 0) {
                Show_GL_Grid(key, QStringLiteral("Group : ") + VSF->TextMatrix(0, col), std::nullopt);
            } else if (level == lvTeam) {
                const QString team = VSF->TextMatrix(row, mTeam);
                // No location is passed here, so the months cover the team as a whole; the
                // location branch below passes both.
                Show_Period_Grid(team, std::nullopt, QStringLiteral("Team : ") + VSF->TextMatrix(row, mCaption));
            } else if (level == lvLoc) {
                Show_Period_Grid(VSF->TextMatrix(row, mTeam), VSF->TextMatrix(row, mLoc),
                                 QStringLiteral("Location : ") + VSF->TextMatrix(row, mCaption));
            }
            return;
        }
        Mis_Detail_Key k;
        k.team = VSF->TextMatrix(row, mTeam);
        k.location = VSF->TextMatrix(row, mLoc);
        k.empCode = VSF->TextMatrix(row, mEmpId);
        // The month comes from the row's data as a date, while the Period cell holds its text,
        // which serves for the heading.
        k.month = VSF->RowData(row).toDate();
        Show_GL_Grid(key,
                     QStringLiteral("Group : ") + VSF->TextMatrix(0, col) + QStringLiteral(" , Period : ") +
                         VSF->TextMatrix(row, mPeriod),
                     k);
    } catch (const std::exception& e) {
        // Errors of either drill, including the missing group column in Show_Period_Grid, end up
        // here and are passed on as one refusal with the same wording.
        throw orv::db::Refusal(QStringLiteral("Error :") + Error_Text(e), vbCritical);
    }
}

// Lists the GL codes behind one management group. Without a detail key it covers the whole period
// and sets the trial balance beside each amount; with one it covers a single employee and month,
// and the "As Per TB" column stays blank.
void Rep_IncExp_MISTeamwise::Show_GL_Grid(const QString& groupId, const QString& heading,
                                          const std::optional<Mis_Detail_Key>& detail) {
    const Wait_Cursor wait;
    Lbl_TemLoc_Heading->setText(heading);
    Mis_Drill_Params p{last_.company, last_.fromMonth, last_.toMonth, last_.memo, last_.hiddenTm, last_.hiddenGb};
    // a column without a group (the "Period" column) finds no lines
    const bool group = !groupId.isEmpty();
    const auto gls = group ? Query_Mis_Group_Gls(App_Conn(), p, groupId, detail) : std::vector<Mis_Gl_Amount>{};
    VSFlexGrid& g = *VSF_Team_Loc->Inner_Grid;
    Init_Inner_Grid(g);
    g.SetCols(drill_gl::Count);
    const char* headings[drill_gl::Count] = {"GLcode", "Description", "Amount", "As Per TB"};
    const int widths[drill_gl::Count] = {1500, 2500, 2000, 2000};
    for (int c = 0; c < drill_gl::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetColWidth(c, widths[c]);
        g.SetCell(Grid_Cell::Font_Bold, 0, c, c != drill_gl::GlCode);
    }
    if (!gls.empty()) {
        // The trial balance is looked up by GL code. A code that it lacks keeps a blank cell,
        // which tells it apart from a balance of 0.00.
        const auto tb = detail ? std::map<QString, qint64>{} : Query_Mis_Group_TB(App_Conn(), p, groupId);
        int r = 1;
        g.SetRows(1 + static_cast<int>(gls.size()));
        for (const auto& gl : gls) {
            g.SetTextMatrix(r, drill_gl::GlCode, gl.glCode);
            g.SetTextMatrix(r, drill_gl::Desc, gl.glDesc);
            g.SetTextMatrix(r, drill_gl::Amount, orv::money::PaiseText(gl.paise));
            if (const auto it = tb.find(gl.glCode); it != tb.end())
                g.SetTextMatrix(r, drill_gl::AsPerTb, orv::money::PaiseText(it->second));
            ++r;
        }
    }
    // Totals come after the rows are filled, as they are worked out from the cells. The trial
    // balance column is totalled only where it could have been filled.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    g.Subtotal(2, -1, drill_gl::Amount, QStringLiteral("0.00"), QColor(), kBlue, true);
    if (!detail) g.Subtotal(2, -1, drill_gl::AsPerTb, QStringLiteral("0.00"), QColor(), kBlue, true);
    // The grand total's drill leaves the frame where it is; only a detail row's drill moves it
    // beside the clicked cell.
    if (detail) Place_Frame();
    Frame_Team_Loc->setVisible(true);
    Frame_Team_Loc->raise();
}

// Shows one team, or one location of it, month by month with a column for each management group.
// The records of a month are added up in cells and written as one row when the month changes, so
// Query_Mis_Periods has to deliver them grouped by month; a month that came back later would get a
// second row.
void Rep_IncExp_MISTeamwise::Show_Period_Grid(const QString& team, const std::optional<QString>& location,
                                              const QString& heading) {
    const Wait_Cursor wait;
    Lbl_TemLoc_Heading->setText(heading);
    Mis_Drill_Params p{last_.company, last_.fromMonth, last_.toMonth, last_.memo, last_.hiddenTm, last_.hiddenGb};
    const auto periods = Query_Mis_Periods(App_Conn(), p, team, location);
    VSFlexGrid& g = *VSF_Team_Loc->Inner_Grid;
    Init_Inner_Grid(g);
    g.SetCols(drill_period::FirstGroup);
    g.SetTextMatrix(0, drill_period::Period, QStringLiteral("Period"));
    g.SetColWidth(drill_period::Period, 1500);
    Add_Group_Columns(App_Conn(), g);
    g.SetCell(Grid_Cell::Font_Bold, 0, drill_period::Period, 0, g.Cols() - 1, true);
    if (!periods.empty()) {
        // The computed columns are found by key once Add_Group_Columns has made them, as their
        // position depends on the number of groups.
        const int totExp = g.ColIndex(kTotExp), totInc = g.ColIndex(kTotInc), pl = g.ColIndex(kPL);
        // Row 1 carries the team or location as a title, so the months begin in row 2.
        g.SetRows(2);
        g.SetTextMatrix(1, drill_period::Period, heading);
        std::map<int, qint64> cells;
        QDate current;
        int r = 1;
        auto flush = [&] {
            // While r is still 1 no month has been opened, and writing would put figures into the
            // title row.
            if (r < 2) return;
            // Expense less income, so a profit is negative: expenses of 10000 paise and income of
            // 15000 give -5000, shown as -50.00. Reading a missing total through the map adds it
            // as 0, so the three computed columns are filled for every month.
            cells[pl] = cells[totExp] - cells[totInc];
            for (const auto& [col, paise] : cells) g.SetTextMatrix(r, col, orv::money::PaiseText(paise));
            cells.clear();
        };
        for (const auto& a : periods) {
            // The test for r == 1 opens a row for the first record whatever its period, since
            // current is not set yet.
            if (r == 1 || a.period != current) {
                flush();
                r = g.Rows();
                g.SetRows(r + 1);
                g.SetTextMatrix(r, drill_period::Period, a.period.toString(QStringLiteral("MMM-yyyy")));
                current = a.period;
            }
            const int col = g.ColIndex(a.groupId);
            // An unknown group stops the drill. Skipping it would leave its amount out of the
            // month and its totals without notice.
            if (col < drill_period::FirstGroup)
                throw std::runtime_error("No column for the management group " + a.groupId.toStdString());
            cells[col] += a.paise;
            // A group that is neither expense nor income shows in its own column but stays out of
            // the totals and the profit.
            if (a.type == QLatin1Char('E')) cells[totExp] += a.paise;
            else if (a.type == QLatin1Char('I')) cells[totInc] += a.paise;
        }
        flush();
    }
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    for (int col = drill_period::FirstGroup; col < g.Cols(); ++col)
        g.Subtotal(2, -1, col, QStringLiteral("0.00"), QColor(), kBlue, true);
    Place_Frame();
    Frame_Team_Loc->setVisible(true);
    Frame_Team_Loc->raise();
}

// The drill opens below the clicked row, or ends level with it where the
// grid has no room below.
void Rep_IncExp_MISTeamwise::Place_Frame() {
    // The cell is measured within VSF, while the frame is moved in the form, so the grid's own
    // offset is added. With an anchor of 300 and a frame 200 high, a grid height of 600 puts the
    // top at 300; a height of 400 is below 500, so the top becomes 100. It is kept at 0 or more so
    // that the frame does not leave the form.
    const QRect cell = VSF->Current_Cell_Rect();
    const int anchor = VSF->y() + cell.bottom();
    const int top = VSF->height() >= anchor + Frame_Team_Loc->height() ? anchor : anchor - Frame_Team_Loc->height();
    Frame_Team_Loc->move(Frame_Team_Loc->x(), std::max(0, top));
}

void Rep_IncExp_MISTeamwise::Open_Menu(const QString& action) {
    // The popup call returns at once, before an entry is chosen, so the action has to be stored
    // for Menu_Choice. In test mode no menu opens and the entries can be called directly.
    Output_Action = action;
    if (!Modal_Test_Mode()) mnuExport->popup(QCursor::pos());
}

// Sets the on-screen grid to the chosen level first, so the copy that is exported or printed
// follows it. With no pending action that is all that happens, which is how Collapse works.
void Rep_IncExp_MISTeamwise::Menu_Choice(const QString& letter) {
    Apply_View_Mode(*VSF, letter);
    if (Output_Action == QLatin1String("E")) {
        Transfer_MIS_Grid(*VSF, *PG->Inner_Grid, false, QStringLiteral("E") + letter, 0, QStringLiteral("Y"));
        PG->Export_To_Excel();
    } else if (Output_Action == QLatin1String("P")) {
        const bool wide = letter == QLatin1String("E") || letter == QLatin1String("D");
        // The column data holds print widths, which Print_MIS_Grid reads from the copy, so they
        // must be set before the transfer. Employee and detail views get 25 for the caption, team
        // and location views 14; the period is shown in the detail view alone.
        VSF->SetColData(mCaption, wide ? 25 : 14);
        VSF->SetColData(mPeriod, 8);
        VSF->SetColHidden(mPeriod, letter != QLatin1String("D"));
        Transfer_Grid_Print(*VSF, *PG->Inner_Grid, false, 0, QStringLiteral("P") + letter);
        Print_MIS_Grid(letter);
    }
    Output_Action.clear();
}

// Prints the copy that Menu_Choice has just made. The names and months in the headings come from
// the last View, so they describe the figures even if the fields now say something else.
void Rep_IncExp_MISTeamwise::Print_MIS_Grid(const QString& letter) {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\TmWiseIncExpMIS.txt"));
    const QString kind = letter == QLatin1String("T")   ? QStringLiteral("Teamwise")
                         : letter == QLatin1String("L") ? QStringLiteral("Locationwise")
                         : letter == QLatin1String("E") ? QStringLiteral("Employeewise")
                                                        : QStringLiteral("Detail");
    PG->SetReport_Title(QStringLiteral("Analysis Of Income & Expenses Groups - ") + kind);
    PG->SetPrint_Option(3);
    PG->SetCompany_Heading(lastCompanyName_);
    PG->SetHeading_Line(3, lastTeamName_.isEmpty() ? QString() : QStringLiteral("Team :") + lastTeamName_);
    PG->SetHeading_Line(2, lastLocName_.isEmpty() ? QString() : QStringLiteral("Location :") + lastLocName_);
    PG->SetHeading_Line(1, QStringLiteral("Period From : ") + Format_Sql_Date(last_.fromMonth) + QStringLiteral(" To  ") +
                               Format_Sql_Date(last_.toMonth));
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
