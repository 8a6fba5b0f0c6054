#include "ledger/forms/Qry_GLGroup.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/core/Ledger_Read.h"
#include "ledger/forms/GL_Group_Pick.h"
#include "ledger/forms/TB_Grid_Kit.h"
#include "ledger/reports/Document_Opener.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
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

void Put_Closing(VSFlexGrid& g, int row, int drCol, int crCol, qint64 net, bool zeroAsDebit) {
    g.SetTextMatrix(row, drCol, net > 0 || (net == 0 && zeroAsDebit) ? PaiseText(net) : QString());
    g.SetTextMatrix(row, crCol, net < 0 ? PaiseText(-net) : QString());
}

} // namespace

Qry_GLGroup::Qry_GLGroup() {
    setWindowTitle(QStringLiteral("Trial Balance (GLGroup)"));
    auto* outer = new QVBoxLayout(this);

    frame_main = Named(new QFrame(this), "frame_main");
    auto* mainBox = new QVBoxLayout(frame_main);
    auto* fields = Named(new QFrame(frame_main), "frame");
    Form_Rows rows(fields, true);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    const Pick_Row group = rows.Pick("txt_glGroup", "Cmd_GLGroup", QStringLiteral("GL Group"), {.readOnly = true});
    txt_glGroup = group.box;
    Cmd_GLGroup = group.button;
    {
        std::vector<QRadioButton*> o;
        rows.Add(Option_Frame(fields, "Frame3", {{"Opt_Gr_Active", "Active"}, {"opt_gr_Inactive", "Inactive"}, {"opt_gr_all", "All"}}, o));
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
    chk_memjv = rows.Check("chk_memjv", QStringLiteral("Include Memorandum JV"));
    mainBox->addWidget(fields);
    Button_Strip strip(frame_main, *mainBox);
    cmd_view = strip.Add("cmd_view", "VIEW", QStringLiteral("View"), [this] { cmd_view_Click(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(frame_main);

    Build_Levels(*outer, {"cmd_GL", "cmd_Export_gl"});
    for (QLabel* l : {Lbl_GL, lbl_team, Lbl_DetGl}) l->setText(QStringLiteral(" GL Code :"));

    On(cmd_company, &QPushButton::clicked, this, [this] { Company_Pick(); });
    On(Cmd_GLGroup, &QPushButton::clicked, this, [this] { Group_Pick(); });
    On(Opt_Period, &QRadioButton::clicked, this, [this] { fr_opt->setVisible(true); });
}

void Qry_GLGroup::Form_Load() {
    resize(6675 / 15, 4005 / 15);
    Center_Form(*this);
    mPrintKind.clear();
    fr_opt->hide();
    chk_memjv->setChecked(false);
    const QDate today = orv::session::Business_Day();
    dtp_prd->Set_Value(QDate(today.year(), today.month(), 1));
    Txt_Supl->setText(QStringLiteral("00"));
    Opt_Gr_Active->setChecked(true);
    frame_GL->hide();
    frame_prd->hide();
    frame_team->hide();
    frame_det->hide();
    PG->hide();
    Opt_Period->setChecked(true);
    opt_prd_doc->setChecked(true);
    Control<QPushButton>(QStringLiteral("cmd_Export_gl"))->setEnabled(true);
}

// ---- Parameters

int Qry_GLGroup::Company() const { return Tag(txt_company).toInt(); }

QDate Qry_GLGroup::Upto_Period() { return Month_Of(*dtp_prd); }

void Qry_GLGroup::Company_Pick() {
    Pick_Company(txt_company);
    txt_glGroup->clear();
    Set_Tag(txt_glGroup, QString());
}

void Qry_GLGroup::Group_Pick() {
    if (txt_company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Pick_GL_Group(txt_glGroup, Company(), {Opt_Gr_Active, opt_gr_Inactive, opt_gr_all}, false);
}

// ---- Trial balance

void Qry_GLGroup::Setup_GL_Grid() { orv::ledger::tb::Setup_GL_Grid(*VSF_GL); }

void Qry_GLGroup::cmd_view_Click() {
    Setup_GL_Grid();
    frame_prd->hide();
    frame_det->hide();
    // A frame left open over an earlier view would show its rows.
    frame_team->hide();
    if (!Load_Group_Trial_Balance()) return;
    Label4->setText(QStringLiteral("Company : ") + txt_company->text() + QStringLiteral("  GLGroup : ") + txt_glGroup->text() +
                    QStringLiteral("   For Period : ") + dtp_prd->Value().toString(QStringLiteral("MMM-yyyy")) +
                    (chk_memjv->isChecked() ? QStringLiteral("  (Memo JV Included)") : QString()));
    frame_main->hide();
    frame_GL->show();
    VSF_GL->setEnabled(true);
    cmd_GL->setEnabled(true);
    Form_Activate();
}

bool Qry_GLGroup::Load_Group_Trial_Balance() {
    if (txt_glGroup->text().isEmpty()) {
        MsgBox(QStringLiteral("Select GL Group."), vbCritical);
        Try_Set_Focus(Cmd_GLGroup);
        return false;
    }
    Wait_Cursor wait;
    const QDate upto = Upto_Period();
    const std::vector<orv::ledger::Group_TB_Row> found =
        orv::ledger::Group_Trial_Balance(App_Conn(), Company(), Tag(txt_glGroup).toInt(), upto, Txt_Supl->text(),
                                         Get_Salary_GL_Filter(QStringLiteral("GB")));
    if (found.empty()) {
        MsgBox(kNoRecords, vbInformation);
        return false;
    }
    const bool memo = chk_memjv->isChecked();
    Grow_Grid_Rows(*VSF_GL, static_cast<long>(found.size()), 0);
    int row = 1;
    for (const orv::ledger::Group_TB_Row& b : found) {
        const qint64 dr = b.dr + (memo ? b.memoDr : 0);
        const qint64 cr = b.cr + (memo ? b.memoCr : 0);
        VSF_GL->SetTextMatrix(row, gl_cols::GlCode, b.glCode);
        VSF_GL->SetTextMatrix(row, gl_cols::Desc, b.glDesc);
        VSF_GL->SetTextMatrix(row, gl_cols::OpeningDr, Amount_Cell(b.opDr));
        VSF_GL->SetTextMatrix(row, gl_cols::OpeningCr, Amount_Cell(b.opCr));
        VSF_GL->SetTextMatrix(row, gl_cols::PeriodDr, Amount_Cell(dr));
        VSF_GL->SetTextMatrix(row, gl_cols::PeriodCr, Amount_Cell(cr));
        Put_Closing(*VSF_GL, row, gl_cols::ClosingDr, gl_cols::ClosingCr, b.opDr + dr - b.opCr - cr, false);
        ++row;
    }
    Add_Total_Row(*VSF_GL, {gl_cols::OpeningDr, gl_cols::OpeningCr, gl_cols::PeriodDr, gl_cols::PeriodCr,
                            gl_cols::ClosingDr, gl_cols::ClosingCr});
    return true;
}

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

void Qry_GLGroup::Setup_Period_Grid() {
    orv::ledger::tb::Setup_Period_Grid(*VSF_Per, Opt_Period->isChecked(), Opt_Location->isChecked());
}

void Qry_GLGroup::Setup_Team_Grid() { orv::ledger::tb::Setup_Team_Grid(*vsf_team, opt_prd_loc->isChecked()); }

void Qry_GLGroup::Setup_Document_Grid() {
    // The table follows the keys of det_cols::, through EnteredBy.
    Init_Listing_Grid(*VSF_Det, {{"TrxType", 800, 7},
                                 {"DocNo", 800, 7},
                                 {"Doc Date", 1200, 12},
                                 {"Party Code", 1200, 12},
                                 {"Particulars", 3500, 60},
                                 {"Amount Dr.", 1400, 15},
                                 {"Amount Cr.", 1400, 15},
                                 {"", 0, 0, true},
                                 {"", 0, 0, true},
                                 {"", 0, 0, true},
                                 {"", 0, 0, true},
                                 {"Entered By", 1000, 12}});
    VSF_Det->SetExplorerBar(5);
    VSF_Det->SetAutoSearch(1);
    VSF_Det->SetColFormat(det_cols::DocDate, QStringLiteral("dd-mmm-yyyy"));
    VSF_Det->SetColFormat(det_cols::AmountDr, QStringLiteral("0.00"));
    VSF_Det->SetColFormat(det_cols::AmountCr, QStringLiteral("0.00"));
    VSF_Det->SetBackColorBkg(QColor(Qt::white));
}

void Qry_GLGroup::VSF_GL_DblClick() {
    if (Gl_Code().isEmpty()) return;
    VSF_GL->setEnabled(false);
    cmd_GL->setEnabled(false);
    fr_opt->setVisible(Opt_Period->isChecked());
    if (Load_GL_Breakdown()) {
        Show_Period_Frame();
    } else {
        VSF_GL->setEnabled(true);
        cmd_GL->setEnabled(true);
    }
}

bool Qry_GLGroup::Load_GL_Breakdown() {
    const QDate upto = Upto_Period();
    Wait_Cursor wait;
    Setup_Period_Grid();
    const QString gl = Gl_Code();
    if (gl.isEmpty()) return false;
    const bool periods = Opt_Period->isChecked();
    const orv::ledger::Calendar_Year year = orv::ledger::Year_Of_Period(App_Conn(), Company(), upto);
    if (year.year.isEmpty()) {
        MsgBox(periods ? kNoRecords : kNoRecordsCaps, vbInformation);
        return false;
    }
    mYear = year.year;
    const bool memo = chk_memjv->isChecked();
    if (periods) {
        // Every run of the year, the year's last period up to the run asked for.
        orv::ledger::Gl_Selection one;
        one.from = one.to = gl;
        one.master.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
        const std::vector<orv::ledger::Run_Balance> runs = orv::ledger::Run_Balances(
            App_Conn(), Company(), {{year.first, QStringLiteral("00")}, {year.last, Txt_Supl->text()}}, one);
        if (runs.empty()) {
            MsgBox(kNoRecords, vbInformation);
            return false;
        }
        mPerGroup = Breakdown_Row::Group::None;
        Grow_Grid_Rows(*VSF_Per, static_cast<long>(runs.size()), 0);
        int row = 1;
        for (const orv::ledger::Run_Balance& r : runs) {
            const qint64 dr = r.dr + (memo ? r.memoDr : 0);
            const qint64 cr = r.cr + (memo ? r.memoCr : 0);
            VSF_Per->SetTextMatrix(row, per_cols::Period, r.period.toString(QStringLiteral("MMM-yyyy")));
            Set_Row_Period(row, r.period);
            VSF_Per->SetTextMatrix(row, per_cols::Supl, r.suplNo);
            VSF_Per->SetTextMatrix(row, per_cols::OpeningDr, Amount_Cell(r.openingDr));
            VSF_Per->SetTextMatrix(row, per_cols::OpeningCr, Amount_Cell(r.openingCr));
            VSF_Per->SetTextMatrix(row, per_cols::PeriodDr, Amount_Cell(dr));
            VSF_Per->SetTextMatrix(row, per_cols::PeriodCr, Amount_Cell(cr));
            Put_Closing(*VSF_Per, row, per_cols::ClosingDr, per_cols::ClosingCr, r.openingDr + dr - r.openingCr - cr, true);
            ++row;
        }
        Add_Total_Row(*VSF_Per, {per_cols::PeriodDr, per_cols::PeriodCr});
    } else {
        Breakdown_Row all;
        all.group = Opt_Team->isChecked() ? Breakdown_Row::Group::Team : Breakdown_Row::Group::Location;
        const std::vector<orv::ledger::Code_Total> totals = orv::ledger::Code_Totals(App_Conn(), Scope(), all);
        if (totals.empty()) {
            MsgBox(kNoRecordsCaps, vbInformation);
            return false;
        }
        mPerGroup = all.group;
        Grow_Grid_Rows(*VSF_Per, static_cast<long>(totals.size()), 0);
        int row = 1;
        for (const orv::ledger::Code_Total& t : totals) {
            VSF_Per->SetTextMatrix(row, per_cols::GroupCode, t.code);
            VSF_Per->SetTextMatrix(row, per_cols::Period, t.desc);
            VSF_Per->SetTextMatrix(row, per_cols::PeriodDr, PaiseText(t.dr));
            VSF_Per->SetTextMatrix(row, per_cols::PeriodCr, PaiseText(t.cr));
            Put_Net(*VSF_Per, row, per_cols::Net, per_cols::DrCr, t.dr - t.cr);
            ++row;
        }
        Add_Total_Row(*VSF_Per, {per_cols::PeriodDr, per_cols::PeriodCr});
        const int t = VSF_Per->Rows() - 1;
        Put_Net(*VSF_Per, t, per_cols::Net, per_cols::DrCr,
                Cell_Paise(*VSF_Per, t, per_cols::PeriodDr) - Cell_Paise(*VSF_Per, t, per_cols::PeriodCr));
        VSF_Per->SetTextMatrix(t, per_cols::Period, QStringLiteral("Total"));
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
        VSF_Per->setEnabled(false);
        if (Load_Period_Breakdown()) Show_Team_Frame();
        else VSF_Per->setEnabled(true);
        return;
    }
    VSF_Per->setEnabled(false);
    mDetFromTeam = false;
    if (Load_Document_List()) Show_Document_Frame();
    else VSF_Per->setEnabled(true);
}

bool Qry_GLGroup::Load_Period_Breakdown() {
    Wait_Cursor wait;
    Setup_Team_Grid();
    const int pr = VSF_Per->Row();
    if (Is_Total_Row(*VSF_Per, pr) || mPerGroup != Breakdown_Row::Group::None) return false;
    const QDate period = Row_Period(pr);
    if (!period.isValid()) return false;
    Breakdown_Row row;
    row.group = opt_prd_loc->isChecked() ? Breakdown_Row::Group::Location : Breakdown_Row::Group::Team;
    row.period = period;
    row.suplNo = VSF_Per->TextMatrix(pr, per_cols::Supl);
    const std::vector<orv::ledger::Code_Total> totals = orv::ledger::Code_Totals(App_Conn(), Scope(), row);
    if (totals.empty()) {
        MsgBox(kNoRecordsCaps, vbInformation);
        VSF_Per->setEnabled(true);
        cmd_prd->setEnabled(true);
        return false;
    }
    mTeamGroup = row.group;
    Grow_Grid_Rows(*vsf_team, static_cast<long>(totals.size()), 0);
    int r = 1;
    for (const orv::ledger::Code_Total& t : totals) {
        vsf_team->SetTextMatrix(r, team_cols::Code, t.code);
        vsf_team->SetTextMatrix(r, team_cols::Name, t.desc);
        vsf_team->SetTextMatrix(r, team_cols::Dr, PaiseText(t.dr));
        vsf_team->SetTextMatrix(r, team_cols::Cr, PaiseText(t.cr));
        Put_Net(*vsf_team, r, team_cols::Net, team_cols::DrCr, t.dr - t.cr);
        ++r;
    }
    Add_Total_Row(*vsf_team, {team_cols::Dr, team_cols::Cr}, team_cols::Name);
    const int t = vsf_team->Rows() - 1;
    Put_Net(*vsf_team, t, team_cols::Net, team_cols::DrCr,
            Cell_Paise(*vsf_team, t, team_cols::Dr) - Cell_Paise(*vsf_team, t, team_cols::Cr));
    vsf_team->SetTextMatrix(t, team_cols::Name, QStringLiteral("Total"));
    lbl_team->setText(QStringLiteral("GL Code : ") + Gl_Code() + QStringLiteral(" ") + Gl_Desc() +
                      QStringLiteral("  For Period : ") + period.toString(QStringLiteral("MMM-yyyy")));
    return true;
}

void Qry_GLGroup::vsf_team_DblClick() {
    vsf_team->setEnabled(false);
    mDetFromTeam = true;
    if (Load_Document_List()) Show_Document_Frame();
    else vsf_team->setEnabled(true);
}

// ---- Posted lines

bool Qry_GLGroup::Load_Document_List() {
    Upto_Period();
    Setup_Document_Grid();
    const int pr = VSF_Per->Row();
    if (Is_Total_Row(*VSF_Per, pr) || VSF_Per->TextMatrix(pr, per_cols::Period).isEmpty()) return false;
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
    if (lines.empty()) {
        MsgBox(kNoRecords, vbInformation);
        return false;
    }
    Grow_Grid_Rows(*VSF_Det, static_cast<long>(lines.size()), 0);
    int r = 1;
    for (const orv::ledger::Breakdown_Line& l : lines) {
        VSF_Det->SetTextMatrix(r, det_cols::TrxType, l.trxType);
        VSF_Det->SetTextMatrix(r, det_cols::DocNo, l.docNo);
        VSF_Det->SetTextMatrix(r, det_cols::DocDate, Date_Cell_Text(l.docDate));
        VSF_Det->SetTextMatrix(r, det_cols::PartyCode, l.partyCode);
        VSF_Det->SetTextMatrix(r, det_cols::Particulars, l.particulars);
        VSF_Det->SetTextMatrix(r, det_cols::AmountDr, l.drCr == QLatin1String("D") ? PaiseText(l.amount) : QString());
        VSF_Det->SetTextMatrix(r, det_cols::AmountCr, l.drCr == QLatin1String("C") ? PaiseText(l.amount) : QString());
        VSF_Det->SetTextMatrix(r, det_cols::TrxId, QString::number(l.trxId));
        VSF_Det->SetTextMatrix(r, det_cols::DocCode, l.docCode);
        VSF_Det->SetTextMatrix(r, det_cols::PartyType, l.partyType);
        VSF_Det->SetTextMatrix(r, det_cols::JvTrx, l.jvTrx);
        VSF_Det->SetTextMatrix(r, det_cols::EnteredBy, l.enteredBy);
        ++r;
    }
    Add_Total_Row(*VSF_Det, {det_cols::AmountDr, det_cols::AmountCr});
    return true;
}

void Qry_GLGroup::Show_Document_Frame() {
    frame_det->show();
    frame_det->raise();
    VSF_Per->setEnabled(false);
    vsf_team->setEnabled(false);
    cmd_prd->setEnabled(false);
    VSF_Det->setEnabled(true);
    Try_Set_Focus(VSF_Det);
    QString caption = Lbl_GL->text();
    const int pr = VSF_Per->Row();
    const QString period = Row_Period(pr).toString(QStringLiteral("MMM-yyyy"));
    if (mPerGroup == Breakdown_Row::Group::Team) {
        caption += QStringLiteral("  Team : ") + VSF_Per->TextMatrix(pr, per_cols::Period);
    } else if (mPerGroup == Breakdown_Row::Group::Location) {
        caption += QStringLiteral("  Location : ") + VSF_Per->TextMatrix(pr, per_cols::Period);
    } else if (mDetFromTeam) {
        caption += QStringLiteral("  Period : ") + period +
                   (mTeamGroup == Breakdown_Row::Group::Team ? QStringLiteral("  Team : ") : QStringLiteral("  Location : ")) +
                   vsf_team->TextMatrix(vsf_team->Row(), team_cols::Name);
        cmd_team_frame->setEnabled(false);
    } else {
        caption += QStringLiteral("  Period : ") + period;
    }
    Lbl_DetGl->setText(caption);
}

void Qry_GLGroup::VSF_Det_DblClick() {
    const int r = VSF_Det->Row();
    if (Is_Total_Row(*VSF_Det, r) || VSF_Det->TextMatrix(r, det_cols::TrxId).isEmpty()) return;
    Open_Line_Document(r);
}

// ---- Closing a frame

void Qry_GLGroup::Close_Document() {
    frame_det->hide();
    if (mDetFromTeam) {
        vsf_team->setEnabled(true);
        cmd_team_frame->setEnabled(true);
    } else {
        VSF_Per->setEnabled(true);
        cmd_prd->setEnabled(true);
    }
}

// ---- Print and export

namespace {
VSFlexGrid* Grid_Of(Qry_GLGroup& f, const QString& kind) {
    if (kind == QLatin1String("G")) return f.VSF_GL;
    if (kind == QLatin1String("P")) return f.VSF_Per;
    if (kind == QLatin1String("T")) return f.vsf_team;
    return f.VSF_Det;
}
} // namespace

void Qry_GLGroup::Print_Level(const QString& kind) {
    orv::ledger::tb::Print_Context ctx;
    ctx.companyName = txt_company->text();
    ctx.upto = Upto_Period();
    ctx.glLine = Gl_Code() + QStringLiteral("(") + Gl_Desc() + QStringLiteral(")");
    ctx.periodCell = VSF_Per->Row() >= 1 && VSF_Per->Row() < VSF_Per->Rows()
                         ? VSF_Per->TextMatrix(VSF_Per->Row(), per_cols::Period)
                         : QString();
    ctx.teamCell = vsf_team->Row() >= 1 && vsf_team->Row() < vsf_team->Rows()
                       ? vsf_team->TextMatrix(vsf_team->Row(), team_cols::Name)
                       : QString();
    ctx.glTeam = mPerGroup == Breakdown_Row::Group::Team;
    ctx.glLocation = mPerGroup == Breakdown_Row::Group::Location;
    ctx.prdTeam = mDetFromTeam || kind == QLatin1String("T") ? mTeamGroup == Breakdown_Row::Group::Team : false;
    ctx.prdLocation = mDetFromTeam || kind == QLatin1String("T") ? mTeamGroup == Breakdown_Row::Group::Location : false;
    ctx.periodOfGroups = true;
    mPrintKind = kind;
    orv::ledger::tb::Print_Level(*PG, Layout_Of(kind, mPerGroup != Breakdown_Row::Group::None), *Grid_Of(*this, kind), ctx);
}

void Qry_GLGroup::Export_Level(const QString& kind) {
    mPrintKind = kind;
    orv::ledger::tb::Export_Level(*PG, Layout_Of(kind, mPerGroup != Breakdown_Row::Group::None), *Grid_Of(*this, kind));
}
