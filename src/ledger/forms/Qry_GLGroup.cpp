/*
 * Shows the trial balance of one GL group and lets the user drill down by double-click: from a GL
 * code to its runs, teams or locations, from a run on to its teams or locations, and from there to
 * posted lines and the document itself. Each step loads its grid first and shows the next frame
 * only if the load returned true. mPerGroup and mTeamGroup remember what the two middle grids were
 * filled with, and mDetFromTeam which of them led to the lines. Later steps go by these, since the
 * option buttons may have changed meanwhile. mYear is set by the GL breakdown and used by the
 * deeper queries through Scope().
 */
#include "ledger/forms/Qry_GLGroup.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "app/Ledger_Read.h"
#include "ledger/forms/GL_Group_Pick.h"
#include "ledger/forms/TB_Grid_Kit.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::ledger::tb;
using orv::ledger::Breakdown_Row;
using orv::money::PaiseText;

namespace {

const QString kNoRecords = QStringLiteral("There are no records matching this query criteria.");
const QString kNoRecordsCaps = QStringLiteral("There Are No Records Matching This Query Criteria.");

} // namespace

Qry_GLGroup::Qry_GLGroup() : Qry_TB(QStringLiteral("Trial Balance (GLGroup)"), Kind_Tag{}) {
    Form_Rows& rows = Selection_Rows();
    QWidget* fields = Selection_Frame();
    const Pick_Row group = rows.Pick("txt_glGroup", "Cmd_GLGroup", QStringLiteral("GL Group"), {.readOnly = true});
    txt_glGroup = group.box;
    Cmd_GLGroup = group.button;
    {
        std::vector<QRadioButton*> o;
        rows.Add(Option_Frame(fields, "Frame3", {{"Opt_Gr_Active", "Active"}, {"opt_gr_Inactive", "Inactive"}, {"opt_gr_all", "All"}}, o));
        // Option_Frame hands the buttons back in the order they are listed above, so these indexes
        // must change along with that list.
        Opt_Gr_Active = o[0];
        opt_gr_Inactive = o[1];
        opt_gr_all = o[2];
    }
    {
        auto* line = new QWidget(fields);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        dtp_prd = Named(new DTPicker(line), "dtp_prd");
        dtp_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
        Txt_Supl = Named(new QLineEdit(line), "Txt_Supl");
        Txt_Supl->setFixedWidth(40);
        h->addWidget(dtp_prd);
        h->addWidget(Txt_Supl);
        h->addStretch();
        rows.Add(line, QStringLiteral("Upto Period"));
    }
    Finish_Selection("cmd_view", "cmd_close", {"cmd_GL", "cmd_Export_gl"});
    for (QLabel* l : {Lbl_GL, lbl_team, Lbl_DetGl}) l->setText(QStringLiteral(" GL Code :"));

    On(Cmd_GLGroup, &QPushButton::clicked, this, [this] { Group_Pick(); });
    On(Opt_Period, &QRadioButton::clicked, this, [this] { fr_opt->setVisible(true); });
}

void Qry_GLGroup::Form_Load() {
    Reset_Levels("cmd_Export_gl");
    Opt_Gr_Active->setChecked(true);
}

// ---- Parameters

void Qry_GLGroup::Company_Pick() {
    // Groups are picked for the company on show, so a new company pick empties the group and its
    // tag, whatever was chosen before.
    Pick_Company(txt_company);
    txt_glGroup->clear();
    Set_Tag(txt_glGroup, QString());
}

void Qry_GLGroup::Group_Pick() {
    if (txt_company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Pick_GL_Group(txt_glGroup, Company(), {Opt_Gr_Active, opt_gr_Inactive, opt_gr_all}, false);
}

// ---- Trial balance

void Qry_GLGroup::cmd_View_Click() {
    // Both the loading and the heading are passed as functions; the heading's text is therefore
    // put together from the fields as they stand when it is called.
    Show_GL_Level([this] { Load_Group_Trial_Balance(); }, [this] {
        return QStringLiteral("Company : ") + txt_company->text() + QStringLiteral("  GLGroup : ") + txt_glGroup->text() +
               QStringLiteral("   For Period : ") + Month_Text(dtp_prd->Value()) +
               (chk_memjv->isChecked() ? QStringLiteral("  (Memo JV Included)") : QString());
    });
}

void Qry_GLGroup::Load_Group_Trial_Balance() {
    // Checked ahead of the query, which takes the group's number from the tag of this box.
    if (txt_glGroup->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select GL Group."), vbCritical).Focus(Cmd_GLGroup);
    Wait_Cursor wait;
    const QDate upto = Upto_Period();
    const std::vector<orv::ledger::Group_TB_Row> found =
        orv::ledger::Group_Trial_Balance(App_Conn(), Company(), Tag(txt_glGroup).toInt(), upto, Txt_Supl->text(),
                                         Get_Salary_GL_Filter(QStringLiteral("GB")));
    if (found.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    // The memorandum journals, when asked for, in every run's movements.
    const bool memo = chk_memjv->isChecked();
    // Memo amounts are added to the movements only, never to the openings. A debit of 1000 with a
    // memo debit of 200 shows as 1200 when the box is ticked and as 1000 when it is not.
    std::vector<Gl_Row> rows;
    for (const orv::ledger::Group_TB_Row& b : found)
        rows.push_back({b.glCode, b.glDesc, b.opDr, b.opCr, b.dr + (memo ? b.memoDr : 0), b.cr + (memo ? b.memoCr : 0)});
    Fill_GL_Grid(rows);
}

// Gathers what the breakdown queries share. mYear is the year found by the last Load_GL_Breakdown,
// so that method must have set it before this is called.
orv::ledger::Breakdown_Scope Qry_GLGroup::Scope() {
    orv::ledger::Breakdown_Scope s;
    s.company = Company();
    s.glCode = Gl_Code();
    s.year = mYear;
    s.upto = Upto_Period();
    s.suplNo = Txt_Supl->text();
    s.memo = chk_memjv->isChecked();
    return s;
}

// ---- Breakdown of a GL

void Qry_GLGroup::VSF_GL_DblClick() {
    if (Gl_Code().isEmpty()) return;
    fr_opt->setVisible(Opt_Period->isChecked());
    if (Load_GL_Breakdown()) Show_Period_Frame();
}

// Fills the period grid for the GL code in the current row, either with one row for each run or
// with one for each team or location. It returns false when no code is there and throws a refusal
// when there is nothing to show.
bool Qry_GLGroup::Load_GL_Breakdown() {
    const QDate upto = Upto_Period();
    Wait_Cursor wait;
    orv::ledger::tb::Setup_Period_Grid(*VSF_Per, Opt_Period->isChecked(), Opt_Location->isChecked());
    const QString gl = Gl_Code();
    if (gl.isEmpty()) return false;
    const bool periods = Opt_Period->isChecked();
    const orv::ledger::Calendar_Year year = orv::ledger::Year_Of_Period(App_Conn(), Company(), upto);
    if (year.year.isEmpty()) throw orv::db::Refusal(periods ? kNoRecords : kNoRecordsCaps, vbInformation);
    // Stored before the queries below, because Scope() reads it.
    mYear = year.year;
    const bool memo = chk_memjv->isChecked();
    if (periods) {
        // Every run of the year, the year's last period up to the run asked for.
        orv::ledger::Gl_Selection one;
        // The same code at both ends makes the selection a single GL.
        one.from = one.to = gl;
        one.master.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
        const std::vector<orv::ledger::Run_Balance> runs = orv::ledger::Run_Balances(
            App_Conn(), Company(), {{year.first, QStringLiteral("00")}, {year.last, Txt_Supl->text()}}, one);
        if (runs.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
        // Changed only once rows have been found, here and in the other branch, so a refused load
        // does not alter what the grid counts as.
        mPerGroup = Breakdown_Row::Group::None;
        std::vector<Run_Row> rows;
        for (const orv::ledger::Run_Balance& r : runs)
            rows.push_back({r.period, r.suplNo, r.openingDr, r.openingCr, r.dr + (memo ? r.memoDr : 0),
                            r.cr + (memo ? r.memoCr : 0)});
        Fill_Run_Rows(rows);
    } else {
        // Period and run are left unset, as the totals here are not for a single run;
        // Load_Period_Breakdown sets both.
        Breakdown_Row all;
        all.group = Opt_Team->isChecked() ? Breakdown_Row::Group::Team : Breakdown_Row::Group::Location;
        const std::vector<orv::ledger::Code_Total> totals = orv::ledger::Code_Totals(App_Conn(), Scope(), all);
        if (totals.empty()) throw orv::db::Refusal(kNoRecordsCaps, vbInformation);
        mPerGroup = all.group;
        Fill_Group_Rows(totals, true);
    }
    Lbl_GL->setText(QStringLiteral("GL Code : ") + gl + QStringLiteral(" ") + Gl_Desc());
    return true;
}

void Qry_GLGroup::VSF_Per_DblClick() {
    const int r = VSF_Per->Row();
    if (Is_Total_Row(*VSF_Per, r) || VSF_Per->TextMatrix(r, per_cols::Period).isEmpty()) return;
    // The rows are read as what they were filled as, whatever the options
    // say now.
    if (mPerGroup == Breakdown_Row::Group::None && (opt_prd_team->isChecked() || opt_prd_loc->isChecked())) {
        if (Load_Period_Breakdown()) Show_Team_Frame();
        return;
    }
    // Must be set before the load, since Load_Document_List chooses by it which grid describes the
    // lines wanted.
    mDetFromTeam = false;
    if (Load_Document_List()) Show_Lines();
}

bool Qry_GLGroup::Load_Period_Breakdown() {
    Wait_Cursor wait;
    orv::ledger::tb::Setup_Team_Grid(*vsf_team, opt_prd_loc->isChecked());
    const int pr = VSF_Per->Row();
    // A total row has no run behind it, and a team or location row has no period to break down.
    if (Is_Total_Row(*VSF_Per, pr) || mPerGroup != Breakdown_Row::Group::None) return false;
    const QDate period = Row_Period(pr);
    if (!period.isValid()) return false;
    Breakdown_Row row;
    row.group = opt_prd_loc->isChecked() ? Breakdown_Row::Group::Location : Breakdown_Row::Group::Team;
    row.period = period;
    row.suplNo = VSF_Per->TextMatrix(pr, per_cols::Supl);
    const std::vector<orv::ledger::Code_Total> totals = orv::ledger::Code_Totals(App_Conn(), Scope(), row);
    if (totals.empty()) {
        // On this path the team frame is never shown, so the period grid and its button are
        // enabled again before the throw and the user can choose another row.
        VSF_Per->setEnabled(true);
        cmd_prd->setEnabled(true);
        throw orv::db::Refusal(kNoRecordsCaps, vbInformation);
    }
    // Remembered for the lines and the printout, which need to know whether the codes in this grid
    // are teams or locations.
    mTeamGroup = row.group;
    Fill_Team_Rows(totals, true);
    lbl_team->setText(QStringLiteral("GL Code : ") + Gl_Code() + QStringLiteral(" ") + Gl_Desc() +
                      QStringLiteral("  For Period : ") + Month_Text(period));
    return true;
}

void Qry_GLGroup::vsf_team_DblClick() {
    mDetFromTeam = true;
    if (Load_Document_List()) Show_Lines();
}

// ---- Posted lines

bool Qry_GLGroup::Load_Document_List() {
    Upto_Period();
    Setup_Document_Grid(false);
    const int pr = VSF_Per->Row();
    if (Is_Total_Row(*VSF_Per, pr) || VSF_Per->TextMatrix(pr, per_cols::Period).isEmpty()) return false;
    // The row that was double-clicked decides how the lines are narrowed. From the team grid they
    // are limited by team or location code and also by the period and run of the row behind it;
    // from a period grid of teams or locations, by the code alone; from a period grid of runs, by
    // period and run alone.
    Breakdown_Row row;
    if (mDetFromTeam) {
        const int tr = vsf_team->Row();
        if (Is_Total_Row(*vsf_team, tr)) return false;
        row.group = mTeamGroup;
        row.code = vsf_team->TextMatrix(tr, team_cols::Code);
        row.period = Row_Period(pr);
        row.suplNo = VSF_Per->TextMatrix(pr, per_cols::Supl);
    } else if (mPerGroup != Breakdown_Row::Group::None) {
        row.group = mPerGroup;
        row.code = VSF_Per->TextMatrix(pr, per_cols::GroupCode);
    } else {
        row.period = Row_Period(pr);
        row.suplNo = VSF_Per->TextMatrix(pr, per_cols::Supl);
    }
    Wait_Cursor wait;
    const std::vector<orv::ledger::Breakdown_Line> lines = orv::ledger::Breakdown_Lines(App_Conn(), Scope(), row);
    if (lines.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    // Lines go into rows 1 to n under the heading. The total row comes last, after the amounts in
    // the two columns it is given.
    Grow_Grid_Rows(*VSF_Det, static_cast<long>(lines.size()), 0);
    int r = 1;
    for (const orv::ledger::Breakdown_Line& l : lines) Put_Line(r++, l);
    Add_Total_Row(*VSF_Det, {det_cols::AmountDr, det_cols::AmountCr});
    return true;
}

void Qry_GLGroup::Show_Lines() {
    Show_Document_Frame(mPerGroup, mDetFromTeam ? mTeamGroup : Breakdown_Row::Group::None);
}

void Qry_GLGroup::VSF_Det_DblClick() {
    const int r = VSF_Det->Row();
    // The total row and a line without a transaction id have no document to open.
    if (Is_Total_Row(*VSF_Det, r) || VSF_Det->TextMatrix(r, det_cols::TrxId).isEmpty()) return;
    Open_Line_Document(r);
}

// ---- Closing a frame

bool Qry_GLGroup::Lines_From_Team() const { return mDetFromTeam; }

// ---- Print and export

void Qry_GLGroup::Print_Level(const QString& kind) {
    orv::ledger::tb::Print_Context ctx;
    ctx.companyName = txt_company->text();
    ctx.upto = Upto_Period();
    ctx.glLine = Gl_Code() + QStringLiteral("(") + Gl_Desc() + QStringLiteral(")");
    // The current row may be the heading or lie outside the grid; the cell is then given as empty
    // text.
    ctx.periodCell = VSF_Per->Row() >= 1 && VSF_Per->Row() < VSF_Per->Rows()
                         ? VSF_Per->TextMatrix(VSF_Per->Row(), per_cols::Period)
                         : QString();
    ctx.teamCell = vsf_team->Row() >= 1 && vsf_team->Row() < vsf_team->Rows()
                       ? vsf_team->TextMatrix(vsf_team->Row(), team_cols::Name)
                       : QString();
    ctx.glTeam = mPerGroup == Breakdown_Row::Group::Team;
    ctx.glLocation = mPerGroup == Breakdown_Row::Group::Location;
    // mTeamGroup keeps its value from an earlier drill-down, so it counts only when the lines came
    // from the team grid or that grid itself is printed. Otherwise both flags stay false.
    ctx.prdTeam = mDetFromTeam || kind == QLatin1String("T") ? mTeamGroup == Breakdown_Row::Group::Team : false;
    ctx.prdLocation = mDetFromTeam || kind == QLatin1String("T") ? mTeamGroup == Breakdown_Row::Group::Location : false;
    ctx.periodOfGroups = true;
    // The namespace is spelled out because this method's own name hides the shared function. The
    // second argument of Layout_Of tells whether the period grid holds teams or locations instead
    // of runs.
    orv::ledger::tb::Print_Level(*PG, Layout_Of(kind, mPerGroup != Breakdown_Row::Group::None), *Level_Grid(kind), ctx);
}

void Qry_GLGroup::Export_Level(const QString& kind) {
    // Uses the same layout and grid as printing does, so both follow what the period grid was
    // filled with.
    orv::ledger::tb::Export_Level(*PG, Layout_Of(kind, mPerGroup != Breakdown_Row::Group::None), *Level_Grid(kind));
}
