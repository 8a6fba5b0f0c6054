/*
 * Builds the four stacked result levels of a trial balance drill-down, fills their grids and moves
 * the user up and down between them. Opening a level disables the grid it was reached from and
 * closing it wakes that grid again, so the rows on top keep matching the current row beneath.
 * Captions, codes and periods are read back from those current rows. The derived query supplies
 * the data and the drill, print and export actions through virtual methods, and makes frame_main
 * and the parameter controls itself. Build_Levels has to run before the other methods, since they
 * use the widgets it creates.
 */
#include "ledger/forms/TB_Drill_Form.h"

#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "ledger/forms/TB_Grid_Kit.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::ledger::tb;
using orv::money::PaiseText;

// Levels are added to the layout from the GL codes down to the lines, then the print grid. The
// parameter frame is not made here, yet Close_GL, Form_Activate and Reset_Levels use it, so the
// derived form must have created it before they run.
void TB_Drill_Form::Build_Levels(QVBoxLayout& outer, const Level_Names& names,
                                 const std::function<void(QVBoxLayout&)>& prdExtras,
                                 const std::function<void(QVBoxLayout&)>& detExtras) {
    // Adds the Print, Export To Excel and Close buttons at the foot of a level. The cast relies on
    // the frame's layout being a QVBoxLayout. The level letter is captured by value because the
    // button handlers outlive this call.
    const auto strip = [this](QFrame* frame, const char* print, const char* excel, const char* close, const QString& level,
                              std::function<void()> closing) {
        Button_Strip s(frame, *static_cast<QVBoxLayout*>(frame->layout()));
        s.Add(print, "PRINT", QStringLiteral("Print"), [this, level] { Print_Level(level); });
        s.Add(excel, "EXCEL", QStringLiteral("Export To Excel"), [this, level] { Export_Level(level); });
        s.Add(close, "CANCEL", QStringLiteral("Close"), std::move(closing));
    };
    // Receives the radio buttons of an option frame in the order of its list, so o[0] to o[2] are
    // read by position; reordering the list means reordering the assignments.
    std::vector<QRadioButton*> o;

    frame_GL = Make_Level(this, "frame_GL", names.glCorner, Label4, "Label4", VSF_GL, "VSF_GL", cmd_GL);
    static_cast<QVBoxLayout*>(frame_GL->layout())
        ->addWidget(Option_Frame(frame_GL, "Frame_GLOpt", {{"Opt_Period", "Period"}, {"Opt_Team", "Team"}, {"Opt_Location", "Location"}}, o));
    Opt_Period = o[0];
    Opt_Team = o[1];
    Opt_Location = o[2];
    strip(frame_GL, "cmd_print_gl", names.glExport, "cmd_close_gl", QStringLiteral("G"), [this] { Close_GL(); });
    outer.addWidget(frame_GL, 1);

    frame_prd = Make_Level(this, "frame_prd", "cmd_prd", Lbl_GL, "Lbl_GL", VSF_Per, "VSF_Per", cmd_prd);
    // Emptied before reuse so that the indexes below pick this frame's buttons and not those of
    // the GL level.
    o.clear();
    fr_opt = Option_Frame(frame_prd, "fr_opt", {{"opt_prd_doc", "Document"}, {"opt_prd_team", "Team"}, {"opt_prd_loc", "Location"}}, o);
    opt_prd_doc = o[0];
    opt_prd_team = o[1];
    opt_prd_loc = o[2];
    static_cast<QVBoxLayout*>(frame_prd->layout())->addWidget(fr_opt);
    // The extras run after the options and before the button strip, which fixes where their
    // controls land. The test is needed because calling an empty std::function throws.
    if (prdExtras) prdExtras(*static_cast<QVBoxLayout*>(frame_prd->layout()));
    strip(frame_prd, "cmd_print_prd", "cmd_export_per", "cmd_close_prd", QStringLiteral("P"), [this] { Close_Period(); });
    outer.addWidget(frame_prd, 1);

    frame_team = Make_Level(this, "frame_team", "cmd_team_frame", lbl_team, "lbl_team", vsf_team, "vsf_team", cmd_team_frame);
    strip(frame_team, "cmd_team_print", "cmd_export_team", "cmd_close_team", QStringLiteral("T"), [this] { Close_Team(); });
    outer.addWidget(frame_team, 1);

    frame_det = Make_Level(this, "frame_det", "cmd_det", Lbl_DetGl, "Lbl_DetGl", VSF_Det, "VSF_Det", cmd_det);
    if (detExtras) detExtras(*static_cast<QVBoxLayout*>(frame_det->layout()));
    strip(frame_det, "cmd_print_det", "cmd_export_det", "cmd_close_det", QStringLiteral("D"), [this] { Close_Document(); });
    outer.addWidget(frame_det, 1);

    PG = Named(new PrintGrid(this), "PG");
    outer.addWidget(PG);

    // A level's corner button does the same as the Close button in its strip, so both ways out
    // leave the same state.
    On(cmd_GL, &QPushButton::clicked, this, [this] { Close_GL(); });
    On(cmd_prd, &QPushButton::clicked, this, [this] { Close_Period(); });
    On(cmd_team_frame, &QPushButton::clicked, this, [this] { Close_Team(); });
    On(cmd_det, &QPushButton::clicked, this, [this] { Close_Document(); });
    // Connected last, once the grids exist. The lambdas call the virtual methods when the event
    // arrives, so the query's own override runs even if the connection was made during
    // construction.
    On_Drill(this, VSF_GL, [this] { VSF_GL_DblClick(); });
    On_Drill(this, VSF_Per, [this] { VSF_Per_DblClick(); });
    On_Drill(this, vsf_team, [this] { vsf_team_DblClick(); });
    On_Drill(this, VSF_Det, [this] { VSF_Det_DblClick(); });
}

// Sizes the surrounding window by what is on show: maximized while the parameters are hidden
// behind results, normal otherwise. It does nothing without a separate frame window. isHidden()
// tells whether frame_main itself was hidden, even while its window is not yet on screen.
void TB_Drill_Form::Form_Activate() {
    QWidget* w = Frame_Window();
    if (!w || w == this) return;
    if (frame_main->isHidden()) w->showMaximized();
    else w->showNormal();
}

// Locks the GL level while its detail is open, because Gl_Code and Gl_Desc read the current row of
// VSF_GL and a move there would no longer match the rows above. Close_Period undoes the lock.
void TB_Drill_Form::Show_Period_Frame() {
    VSF_GL->setEnabled(false);
    cmd_GL->setEnabled(false);
    frame_prd->show();
    frame_prd->raise();
    // Enabled before the focus is asked for, as a disabled widget cannot take it.
    VSF_Per->setEnabled(true);
    Try_Set_Focus(VSF_Per);
}

// Hides the lines first, then locks both levels beneath. Close_Team wakes just the period level;
// the GL level stays locked until Close_Period.
void TB_Drill_Form::Show_Team_Frame() {
    frame_det->hide();
    VSF_Per->setEnabled(false);
    cmd_prd->setEnabled(false);
    VSF_GL->setEnabled(false);
    cmd_GL->setEnabled(false);
    frame_team->show();
    frame_team->raise();
    vsf_team->setEnabled(true);
    Try_Set_Focus(vsf_team);
    cmd_team_frame->setEnabled(true);
}

void TB_Drill_Form::Close_GL() {
    frame_GL->hide();
    frame_prd->hide();
    frame_team->hide();
    frame_det->hide();
    VSF_GL->setEnabled(true);
    cmd_GL->setEnabled(true);
    // Shown before Form_Activate, which looks at frame_main to decide the size; the other way
    // round the window would stay maximized.
    frame_main->show();
    Form_Activate();
}

// Takes the team and lines levels away too, as their rows hang on the run being closed. The GL
// level is woken and the parameters stay hidden.
void TB_Drill_Form::Close_Period() {
    frame_prd->hide();
    frame_team->hide();
    frame_det->hide();
    VSF_GL->setEnabled(true);
    cmd_GL->setEnabled(true);
}

// Leaves VSF_GL disabled on purpose of the stacking: the period frame is still open over it.
void TB_Drill_Form::Close_Team() {
    frame_team->hide();
    frame_det->hide();
    VSF_Per->setEnabled(true);
    cmd_prd->setEnabled(true);
}

// Reads the grid's current row at each call and keeps no copy, so the answer changes as the
// selection moves. An empty result therefore doubles as "no GL code on this row".
QString TB_Drill_Form::Gl_Code() const {
    const int r = VSF_GL->Row();
    return Is_Total_Row(*VSF_GL, r) ? QString() : VSF_GL->TextMatrix(r, gl_cols::GlCode).trimmed();
}

QString TB_Drill_Form::Gl_Desc() const {
    const int r = VSF_GL->Row();
    return Is_Total_Row(*VSF_GL, r) ? QString() : VSF_GL->TextMatrix(r, gl_cols::Desc);
}

// Any day of the month is brought to the first, so 17 March 2024 is kept as 1 March 2024. An
// invalid date stays invalid, since its year and month are 0.
void TB_Drill_Form::Set_Row_Period(int row, const QDate& period) {
    VSF_Per->SetRowData(row, QDate(period.year(), period.month(), 1));
}

// A row without a stored date gives an invalid QDate, which a caller can tell by isValid().
QDate TB_Drill_Form::Row_Period(int row) const { return VSF_Per->RowData(row).toDate(); }

// Rebuilds the document's key from the texts Put_Line wrote, so the two must agree on the columns
// and on how the numbers are written.
void TB_Drill_Form::Open_Line_Document(int row) {
    const QString code = VSF_Det->TextMatrix(row, det_cols::DocCode);
    if (code.isEmpty()) return;
    Ledger_Line_Document doc;
    doc.docCode = static_cast<int>(orv::typed::Shown_Whole(code));
    doc.trxId = orv::typed::Shown_Whole(VSF_Det->TextMatrix(row, det_cols::TrxId));
    doc.partyType = VSF_Det->TextMatrix(row, det_cols::PartyType);
    doc.jvTrx = VSF_Det->TextMatrix(row, det_cols::JvTrx);
    Open_Ledger_Document(doc);
}

// A tag that is empty or not a number gives 0.
int TB_Drill_Form::Company() const { return Tag(txt_company).toInt(); }

QDate TB_Drill_Form::Upto_Period() { return Month_Of(*dtp_prd); }

// Needs both the levels and the query's parameter controls in place. `glExport` is looked up by
// object name, so it must be the name given to Build_Levels.
void TB_Drill_Form::Reset_Levels(const char* glExport) {
    // Integer division gives 445 by 267. The size is set before centring, which depends on it.
    resize(6675 / 15, 4005 / 15);
    Center_Form(*this);
    fr_opt->hide();
    chk_memjv->setChecked(false);
    // The period starts from the session's business day, which need not be the computer's date,
    // cut to the month's first day.
    const QDate today = orv::session::Business_Day();
    dtp_prd->Set_Value(QDate(today.year(), today.month(), 1));
    Txt_Supl->setText(QStringLiteral("00"));
    frame_GL->hide();
    frame_prd->hide();
    frame_team->hide();
    frame_det->hide();
    PG->hide();
    Opt_Period->setChecked(true);
    opt_prd_doc->setChecked(true);
    Control<QPushButton>(QString::fromLatin1(glExport))->setEnabled(true);
}

// The grid is laid out before `load` fills it, and the caption is a function so that it can use
// what `load` found. As `load` returns nothing, it refuses by throwing; the parameters are then
// still on show, with the upper frames already hidden.
void TB_Drill_Form::Show_GL_Level(const std::function<void()>& load, const std::function<QString()>& caption) {
    Setup_GL_Grid(*VSF_GL);
    // A frame left open over an earlier view would show its rows.
    frame_prd->hide();
    frame_team->hide();
    frame_det->hide();
    load();
    Label4->setText(caption());
    frame_main->hide();
    frame_GL->show();
    VSF_GL->setEnabled(true);
    cmd_GL->setEnabled(true);
    // Comes after frame_main is hidden, so the window is maximized for the results.
    Form_Activate();
}

namespace {
// The closing of a row's opening and movements into its debit and credit
// columns; `zeroAsDebit` writes a closing of nothing as a debit "0.00".
void Put_Closing(VSFlexGrid& g, int row, int drCol, int crCol, qint64 net, bool zeroAsDebit) {
    // A net of 12550 goes to the debit column, -12550 to the credit column as 12550 without its
    // sign. The other column is cleared, so a refilled row keeps no old figure.
    g.SetTextMatrix(row, drCol, net > 0 || (net == 0 && zeroAsDebit) ? PaiseText(net) : QString());
    g.SetTextMatrix(row, crCol, net < 0 ? PaiseText(-net) : QString());
}

// Sums, nets and the netted total of a team or location grid.
void Put_Sums(VSFlexGrid& g, const std::vector<orv::ledger::Code_Total>& rows, bool showZero, int codeCol, int nameCol,
              int drCol, int crCol, int netCol, int sideCol) {
    Grow_Grid_Rows(g, static_cast<long>(rows.size()), 0);
    // Row 0 is the heading. With no rows the loop is skipped and the total row is still added.
    int row = 1;
    for (const orv::ledger::Code_Total& t : rows) {
        g.SetTextMatrix(row, codeCol, t.code);
        g.SetTextMatrix(row, nameCol, t.desc);
        g.SetTextMatrix(row, drCol, Amount_Cell(t.dr, showZero));
        g.SetTextMatrix(row, crCol, Amount_Cell(t.cr, showZero));
        Put_Net(g, row, netCol, sideCol, t.dr - t.cr);
        ++row;
    }
    Add_Total_Row(g, {drCol, crCol}, nameCol);
    const int t = g.Rows() - 1;
    // The total's net is taken from the two summed cells, so it agrees with what is shown. Rows of
    // 500 Dr, 200 Cr and 100 Dr, 700 Cr total 600 and 900, a net of -300.
    Put_Net(g, t, netCol, sideCol, Shown_Cell_Paise(g, t, drCol) - Shown_Cell_Paise(g, t, crCol));
    // Written after Add_Total_Row so that this label stands whatever that call left in the cell.
    g.SetTextMatrix(t, nameCol, QStringLiteral("Total"));
}
} // namespace

void TB_Drill_Form::Fill_GL_Grid(const std::vector<Gl_Row>& rows) {
    Grow_Grid_Rows(*VSF_GL, static_cast<long>(rows.size()), 0);
    int row = 1;
    for (const Gl_Row& b : rows) {
        VSF_GL->SetTextMatrix(row, gl_cols::GlCode, b.code);
        VSF_GL->SetTextMatrix(row, gl_cols::Desc, b.desc);
        VSF_GL->SetTextMatrix(row, gl_cols::OpeningDr, Amount_Cell(b.openingDr));
        VSF_GL->SetTextMatrix(row, gl_cols::OpeningCr, Amount_Cell(b.openingCr));
        VSF_GL->SetTextMatrix(row, gl_cols::PeriodDr, Amount_Cell(b.dr));
        VSF_GL->SetTextMatrix(row, gl_cols::PeriodCr, Amount_Cell(b.cr));
        // An opening debit of 1000 with movements of 200 Dr and 1500 Cr nets to -300, shown as 300
        // in the credit column.
        Put_Closing(*VSF_GL, row, gl_cols::ClosingDr, gl_cols::ClosingCr, b.openingDr + b.dr - b.openingCr - b.cr, false);
        ++row;
    }
    // Closing debits and credits are summed apart, not netted, so the two sides can be compared.
    Add_Total_Row(*VSF_GL, {gl_cols::OpeningDr, gl_cols::OpeningCr, gl_cols::PeriodDr, gl_cols::PeriodCr,
                            gl_cols::ClosingDr, gl_cols::ClosingCr});
}

void TB_Drill_Form::Fill_Run_Rows(const std::vector<Run_Row>& rows) {
    Grow_Grid_Rows(*VSF_Per, static_cast<long>(rows.size()), 0);
    int row = 1;
    for (const Run_Row& r : rows) {
        VSF_Per->SetTextMatrix(row, per_cols::Period, Month_Text(r.period));
        // The month in the cell is for reading; the row data keeps the real date for Row_Period.
        Set_Row_Period(row, r.period);
        VSF_Per->SetTextMatrix(row, per_cols::Supl, r.suplNo);
        VSF_Per->SetTextMatrix(row, per_cols::OpeningDr, Amount_Cell(r.openingDr));
        VSF_Per->SetTextMatrix(row, per_cols::OpeningCr, Amount_Cell(r.openingCr));
        VSF_Per->SetTextMatrix(row, per_cols::PeriodDr, Amount_Cell(r.dr));
        VSF_Per->SetTextMatrix(row, per_cols::PeriodCr, Amount_Cell(r.cr));
        Put_Closing(*VSF_Per, row, per_cols::ClosingDr, per_cols::ClosingCr, r.openingDr + r.dr - r.openingCr - r.cr, true);
        ++row;
    }
    // Openings and closings are balances at a point in time, so adding them over several runs
    // would count the same money again.
    Add_Total_Row(*VSF_Per, {per_cols::PeriodDr, per_cols::PeriodCr});
}

// The team or location name goes into the Period column, where Show_Document_Frame looks for it
// when it builds the caption. No row period is set.
void TB_Drill_Form::Fill_Group_Rows(const std::vector<orv::ledger::Code_Total>& rows, bool showZero) {
    Put_Sums(*VSF_Per, rows, showZero, per_cols::GroupCode, per_cols::Period, per_cols::PeriodDr, per_cols::PeriodCr,
             per_cols::Net, per_cols::DrCr);
}

void TB_Drill_Form::Fill_Team_Rows(const std::vector<orv::ledger::Code_Total>& rows, bool showZero) {
    Put_Sums(*vsf_team, rows, showZero, team_cols::Code, team_cols::Name, team_cols::Dr, team_cols::Cr, team_cols::Net,
             team_cols::DrCr);
}

void TB_Drill_Form::Setup_Document_Grid(bool entry) {
    // The table follows the keys of det_cols::, through EnteredBy or Status.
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
                                 {"Entered By", 1000, 12},
                                 {"Entered Date", 1200, 12},
                                 {"Story", 600, 0},
                                 {"Status", 1000, 0}});
    // Cuts the last three columns, leaving 12 of the 15; the +1 turns the last column's index into
    // a count.
    if (!entry) VSF_Det->SetCols(det_cols::EnteredBy + 1);
    VSF_Det->SetExplorerBar(5);
    VSF_Det->SetAutoSearch(1);
    if (!entry) VSF_Det->SetColFormat(det_cols::DocDate, QStringLiteral("dd-mmm-yyyy"));
    VSF_Det->SetColFormat(det_cols::AmountDr, QStringLiteral("0.00"));
    VSF_Det->SetColFormat(det_cols::AmountCr, QStringLiteral("0.00"));
    if (!entry) VSF_Det->SetBackColorBkg(QColor(Qt::white));
}

// Row `r` must already exist. The columns after EnteredBy are left to the caller, and a side other
// than "D" or "C" leaves both amounts blank.
void TB_Drill_Form::Put_Line(int r, const orv::ledger::Breakdown_Line& l) {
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
}

// `perGroup` is tested first, so `teamGroup` counts only when the period grid holds runs. With the
// GL caption "Cash", a row "Apr" and the team "North", the heading is "Cash  Period : Apr  Team :
// North".
void TB_Drill_Form::Show_Document_Frame(Group perGroup, Group teamGroup) {
    frame_det->show();
    frame_det->raise();
    VSF_Per->setEnabled(false);
    vsf_team->setEnabled(false);
    cmd_prd->setEnabled(false);
    VSF_Det->setEnabled(true);
    Try_Set_Focus(VSF_Det);
    QString caption = Lbl_GL->text();
    const int pr = VSF_Per->Row();
    // Holds the month on a run row, or the name on a team or location row.
    const QString rowText = VSF_Per->TextMatrix(pr, per_cols::Period);
    if (perGroup == Group::Team) {
        caption += QStringLiteral("  Team : ") + rowText;
    } else if (perGroup == Group::Location) {
        caption += QStringLiteral("  Location : ") + rowText;
    } else if (teamGroup != Group::None) {
        caption += QStringLiteral("  Period : ") + rowText +
                   (teamGroup == Group::Team ? QStringLiteral("  Team : ") : QStringLiteral("  Location : ")) +
                   vsf_team->TextMatrix(vsf_team->Row(), team_cols::Name);
        // Locked here because the team frame lies directly beneath; Close_Document enables it
        // again.
        cmd_team_frame->setEnabled(false);
    } else {
        caption += QStringLiteral("  Period : ") + rowText;
    }
    Lbl_DetGl->setText(caption);
}

// Wakes just the level directly beneath. Lines_From_Team must still answer for the lines being
// closed, otherwise the wrong grid is enabled and the visible one stays locked.
void TB_Drill_Form::Close_Document() {
    frame_det->hide();
    if (Lines_From_Team()) {
        vsf_team->setEnabled(true);
        cmd_team_frame->setEnabled(true);
    } else {
        VSF_Per->setEnabled(true);
        cmd_prd->setEnabled(true);
    }
}

// A letter other than "G", "P" or "T" falls through to the lines grid, so a mistyped level is not
// reported.
VSFlexGrid* TB_Drill_Form::Level_Grid(const QString& level) const {
    if (level == QLatin1String("G")) return VSF_GL;
    if (level == QLatin1String("P")) return VSF_Per;
    if (level == QLatin1String("T")) return vsf_team;
    return VSF_Det;
}
