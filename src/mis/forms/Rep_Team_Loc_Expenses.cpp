/*
 * Builds the expense analysis form, queries a GL group's expenses split by team, team group or
 * location, and shows them in VSF. A View reads the controls into a selection, queries with it,
 * rebuilds the grid and keeps the selection in last_ with the number of GL rows. Drill, print and
 * export then work from that kept state and not from the controls, which may have changed since.
 * Output goes through a copy in the hidden PG, so a View with rows has to come first; Clear sets
 * the row count back to zero.
 */
#include "mis/forms/Rep_Team_Loc_Expenses.h"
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
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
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
using orv::mis::Expense_Split;

namespace {
namespace team_loc = orv::mis::team_loc;
// The columns of the drill's grid: the other split's code and the amount.
namespace drill {
// Count stays last: the drill grid takes its number of columns from it.
enum : int { Other, Amount, Count };
}
const QColor kBlue(0, 0, 255);
} // namespace

// The handlers wired here capture this and read the control members when they run, so each control
// only has to exist by the first click. The options are given no starting state here; Form_Load
// does that.
Rep_Team_Loc_Expenses::Rep_Team_Loc_Expenses() {
    setWindowTitle(QStringLiteral("Teamwise / Locationwise Analysis Of Expenses"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company(*this, rows);
    const Pick_Row grp = rows.Pick("Txt_GL_Group", "Cmd_GL_Group", QStringLiteral("GL Group"), {.readOnly = true});
    Txt_GL_Group = grp.box;
    Cmd_GL_Group = grp.button;
    Cmd_GL_Group->setText(QStringLiteral("...."));
    Opt_Gr_Active = Named(new QRadioButton(QStringLiteral("Active")), "Opt_Gr_Active");
    opt_gr_Inactive = Named(new QRadioButton(QStringLiteral("Inactive")), "opt_gr_Inactive");
    opt_gr_all = Named(new QRadioButton(QStringLiteral("All")), "opt_gr_all");
    rows.Add(Option_Row(this, "Frame_Gr_Status", {Opt_Gr_Active, opt_gr_Inactive, opt_gr_all}));
    Add_Period(rows);
    Opt_Team = Named(new QRadioButton(QStringLiteral("Team")), "Opt_Team");
    Opt_Location = Named(new QRadioButton(QStringLiteral("Location")), "Opt_Location");
    rows.Add(Option_Row(this, "Frame_Dimension", {Opt_Team, Opt_Location}));
    Add_Team_Groups(*this, rows, [this] { Show_Mode(); });
    Chk_Incl_MJV = rows.Check("Chk_Incl_MJV", QStringLiteral("Include memo JV"));
    outer->addLayout(rows.Layout());

    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    lbl_team_loc = Named(new QLabel(this), "lbl_team_loc");
    outer->addWidget(lbl_team_loc);

    // The drill frame comes back as plain pointers. They are stored before the Close button is
    // made, because the button takes Frame_Team_Loc as its parent.
    const Drill_Frame drillFrame = Add_Drill_Frame(this, *outer);
    Frame_Team_Loc = drillFrame.frame;
    Lbl_TemLoc_Heading = drillFrame.heading;
    VSF_Team_Loc = drillFrame.grid;
    Cmd_TeamLoc_Close = Named(new QPushButton(QStringLiteral("Close"), Frame_Team_Loc), "Cmd_TeamLoc_Close");
    drillFrame.layout->addWidget(Cmd_TeamLoc_Close);

    // PG is not shown: it only receives the copy of VSF that is printed or exported.
    PG = new PrintGrid(this);
    PG->setVisible(false);
    outer->addWidget(PG);
    Add_Buttons(*this, *outer, [this] { Cmd_View_Click(); }, [this] { Cmd_Print_Click(); }, [this] { Cmd_Export_Click(); },
                [this] { Cmd_Clear_Click(); });

    On(Cmd_GL_Group, &QPushButton::clicked, this, [this] { Pick_GL_Group(); });
    On(Opt_Team, &QRadioButton::clicked, this, [this] {
        lbl_team_loc->setText(QStringLiteral("Double Click on Amount To See Locationwise Details"));
        Show_Mode();
    });
    On(Opt_Location, &QRadioButton::clicked, this, [this] {
        lbl_team_loc->setText(QStringLiteral("Double Click on amount To See Teamwise Details"));
        Show_Mode();
    });
    On(VSF, &VSFlexGrid::DblClick, this, [this] { VSF_DblClick(); });
    // Columns from FirstCode on show the text of their top heading row in the status line; moving
    // to an earlier column or leaving the grid empties it.
    On(VSF, &VSFlexGrid::EnterCell, this, [this] {
        const int col = VSF->Col();
        Set_Status_Text(col >= team_loc::FirstCode ? VSF->TextMatrix(0, col) : QString());
    });
    On(VSF, &VSFlexGrid::LostFocus, this, [] { Set_Status_Text(QString()); });
    On(Cmd_TeamLoc_Close, &QPushButton::clicked, this, [this] { Frame_Team_Loc->setVisible(false); });
}

// The Active option is set here and not in Init_Parameters, so Clear leaves the user's choice of
// GL group status alone. Print and Export stay disabled until a View finds rows.
void Rep_Team_Loc_Expenses::Form_Load() {
    Center_Form(*this);
    Opt_Gr_Active->setChecked(true);
    orv::mis::Init_Expense_Grid(*VSF);
    Init_Parameters();
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
}

// Qt sends clicked for a user's click but not for setChecked, so Show_Mode has to be called by
// hand after the defaults are set.
void Rep_Team_Loc_Expenses::Init_Parameters() {
    Set_Year_To_Date(DTP_From, DTP_To);
    Opt_Team->setChecked(true);
    opt_grp_summary->setChecked(true);
    Show_Mode();
}

// The group box needs both Team and Details. With Location chosen while Details is still checked,
// details is false and the box is hidden, yet the option and the picked group keep their values
// for a return to Team.
void Rep_Team_Loc_Expenses::Show_Mode() {
    const bool team = Opt_Team->isChecked();
    frame_grp_options->setVisible(team);
    const bool details = team && opt_details->isChecked();
    lbl_grp->setVisible(details);
    txt_sundry_grp->setVisible(details);
    cmd_sundry_grp->setVisible(details);
}

void Rep_Team_Loc_Expenses::Pick_GL_Group() {
    if (Txt_Company->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    QString sql = QStringLiteral("SELECT GR_GROUPID AS Code, GR_DESC AS Description, GR_PURPOSE AS Purpose"
                                 " FROM ZB_FIN_GLGROUP_MST WHERE GR_COMPANY = ?");
    // The values must follow the order of the question marks: company first, then the status if
    // one is asked for. With All there is one condition and one value; with Inactive a second
    // condition is added and bound to N.
    QVariantList v{Tag(Txt_Company).toInt()};
    if (!opt_gr_all->isChecked()) {
        sql += QStringLiteral(" AND GR_ACTIVE_YN = ?");
        v << (Opt_Gr_Active->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    // The ORDER BY is joined on last because the optional status condition has to stand before it.
    Pick_Into(Txt_GL_Group, sql + QStringLiteral(" ORDER BY GR_GROUPID"), v, QStringLiteral("Select GL Group"), 1, 2, 3);
}

void Rep_Team_Loc_Expenses::Cmd_View_Click() {
    if (Txt_Company->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    if (Txt_GL_Group->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select GL Group"), vbInformation).Focus(Cmd_GL_Group);
    const Wait_Cursor wait;
    orv::mis::Team_Loc_Selection s;
    s.company = Tag(Txt_Company).toInt();
    s.glGroup = Tag(Txt_GL_Group).toInt();
    // Both ends are taken to the first of their month, so toPeriod names the last month wanted and
    // not its last day: 17 March becomes 1 March.
    s.fromPeriod = First_Of_Month(DTP_From->Value());
    s.toPeriod = First_Of_Month(DTP_To->Value());
    s.memo = Chk_Incl_MJV->isChecked();
    // Location is tested first because Details may still be checked behind the hidden frame.
    // Details therefore counts only for teams, and Team with the summary option gives Team_Groups.
    if (Opt_Location->isChecked()) s.split = Expense_Split::Location;
    else if (opt_details->isChecked()) s.split = Expense_Split::Team;
    else s.split = Expense_Split::Team_Groups;
    // The group box keeps its text while hidden, so an earlier pick is used only for the Team
    // split. With an empty box teamGroup keeps its default.
    if (s.split == Expense_Split::Team && !txt_sundry_grp->text().isEmpty()) s.teamGroup = Tag(txt_sundry_grp);
    // Both filters become part of the selection, so a later drill is handed the same ones as this
    // View.
    s.hiddenTm = Get_Salary_GL_Filter(QStringLiteral("TM"));
    s.hiddenGm = Get_Salary_GL_Filter(QStringLiteral("GM"));
    // The query runs before the grid is touched. If it throws, the old figures, last_ and glRows_
    // stay as they were and still agree with each other.
    const auto result = orv::mis::Query_Team_Loc_Expenses(App_Conn(), s);
    orv::mis::Init_Expense_Grid(*VSF);
    orv::mis::Add_TeamLoc_Columns(App_Conn(), *VSF, s, result.columns);
    last_ = s;
    lastCompanyName_ = Txt_Company->text().trimmed();
    lastGroupName_ = Txt_GL_Group->text().trimmed();
    // This is set before the empty check so that a View without rows leaves zero here, which makes
    // the double click ignore the whole grid.
    glRows_ = static_cast<int>(result.rows.size());
    if (result.rows.empty()) {
        MsgBox(QStringLiteral("There Are No Records Matching Your Query Criteria"), vbInformation);
        return;
    }
    orv::mis::Fill_Expense_Grid(*VSF, result);
    Cmd_Print->setEnabled(true);
    Cmd_Export->setEnabled(true);
    lbl_team_loc->setText(s.split == Expense_Split::Location
                              ? QStringLiteral("Double Click on amount To See Teamwise Details")
                              : QStringLiteral("Double Click on amount To See Locationwise Details"));
}

// The row test keeps the drill off headings and totals. With two fixed rows and five GL rows, rows
// 2 to 6 pass and row 7, below them, does not.
void Rep_Team_Loc_Expenses::VSF_DblClick() {
    const int row = VSF->Row();
    const int col = VSF->Col();
    // only an amount of a team, group or location column on a GL code row
    if (col < team_loc::FirstCode || row < VSF->FixedRows() || row >= VSF->FixedRows() + glRows_) return;
    const Wait_Cursor wait;
    // The column's key, not its heading text, identifies the team, group or location to the drill
    // query.
    const QString code = VSF->ColKey(col);
    Frame_Team_Loc->setVisible(true);
    Lbl_TemLoc_Heading->setText((last_.split == Expense_Split::Location ? QStringLiteral("Teamwise Details For Location - ")
                                                                        : QStringLiteral("Locationwise Details For Team - ")) +
                                VSF->TextMatrix(1, col));
    VSFlexGrid& g = *VSF_Team_Loc->Inner_Grid;
    // The same grid serves each drill, so the last result is removed and the columns are set up
    // afresh; the first heading also depends on which split was viewed.
    g.Subtotal(1);
    g.Clear();
    g.SetCols(drill::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetTextMatrix(0, drill::Other,
                    last_.split == Expense_Split::Location ? QStringLiteral("Team") : QStringLiteral("Location"));
    g.SetTextMatrix(0, drill::Amount, QStringLiteral("Amount"));
    g.SetColWidth(drill::Other, 2000);
    g.SetColAlignment(drill::Other, 1);
    g.SetColWidth(drill::Amount, 1300);
    g.SetColAlignment(drill::Amount, 7);
    g.SetColFormat(drill::Amount, QStringLiteral("0.00"));
    const auto rows = orv::mis::Query_Team_Loc_Drill(App_Conn(), last_, VSF->TextMatrix(row, team_loc::Gl), code);
    // The frame is already visible here, so a drill without rows shows its headings over an empty
    // grid.
    if (rows.empty()) return;
    Grow_Grid_Rows(g, static_cast<long>(rows.size()), 0);
    // Writing starts below the single heading row, so three results fill rows 1 to 3. Amounts come
    // in paise and are turned to text by PaiseText: 12345 paise stand for 123.45.
    int r = g.FixedRows();
    for (const auto& [other, paise] : rows) {
        g.SetTextMatrix(r, drill::Other, other);
        g.SetTextMatrix(r, drill::Amount, orv::money::PaiseText(paise));
        ++r;
    }
    g.SetSubtotalPosition(0);
    // The total is added after the loop because it is worked out from the amounts already in the
    // grid.
    g.Subtotal(2, -1, drill::Amount, QStringLiteral("0.00"), QColor(), kBlue, true, QStringLiteral("Total"));
}

// The grid as printed and exported: codes over the columns, the GL rows with
// their totals and percentages worked again on the copy.
void Rep_Team_Loc_Expenses::Copy_For_Output() {
    // This changes the grid on screen, not the copy, so each caller has to run Show_TeamLoc_Names
    // afterwards, whether the output succeeds or throws.
    orv::mis::Clear_TeamLoc_Names(*VSF);
    VSFlexGrid& g = *PG->Inner_Grid;
    Copy_Grid(*VSF, g, true, 0);
    // The copy brings the screen's total rows along. Cutting it back to the fixed rows plus
    // glRows_ leaves just the GL rows, so the new totals are not added below old ones.
    g.Subtotal(1);
    g.SetRows(g.FixedRows() + glRows_);
    orv::mis::Add_Expense_Totals(g);
}

void Rep_Team_Loc_Expenses::Cmd_Print_Click() {
    // The copying belongs inside the try, since it is what takes the names off the screen grid;
    // the catch puts them back before passing the error on.
    try {
        Copy_For_Output();
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\TmLocExp.txt"));
        PG->SetReport_Title(last_.split == Expense_Split::Location ? QStringLiteral("Analysis Of Expenses - Locationwise")
                                                                   : QStringLiteral("Analysis Of Expenses - Teamwise"));
        PG->SetPrint_Option(3);
        PG->SetCompany_Heading(lastCompanyName_);
        PG->SetHeading_Line(3, QStringLiteral("GL Group    : ") + lastGroupName_);
        PG->SetHeading_Line(2, QStringLiteral("Period From : ") + Format_Sql_Date(last_.fromPeriod) +
                                   QStringLiteral(" To  ") + Format_Sql_Date(last_.toPeriod));
        PG->Print_To_File(orv::mis::Print_Widths(*PG->Inner_Grid), true);
    } catch (...) {
        orv::mis::Show_TeamLoc_Names(App_Conn(), *VSF, last_);
        throw;
    }
    orv::mis::Show_TeamLoc_Names(App_Conn(), *VSF, last_);
    // The file is sent to print after the names are back, so a failure here leaves the screen
    // complete.
    Print_File(PG->Output_File());
}

// Export needs the same restore on both paths as print, because it goes through the same
// Copy_For_Output.
void Rep_Team_Loc_Expenses::Cmd_Export_Click() {
    try {
        Copy_For_Output();
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    } catch (...) {
        orv::mis::Show_TeamLoc_Names(App_Conn(), *VSF, last_);
        throw;
    }
    orv::mis::Show_TeamLoc_Names(App_Conn(), *VSF, last_);
}

void Rep_Team_Loc_Expenses::Cmd_Clear_Click() {
    orv::mis::Init_Expense_Grid(*VSF);
    Txt_GL_Group->clear();
    // The id lives in the Tag and View reads it from there, so text and Tag are emptied together.
    Set_Tag(Txt_GL_Group, QString());
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
    lbl_team_loc->clear();
    // With no GL rows counted, a double click does nothing, so the selection still held in last_
    // cannot be drilled after a Clear.
    glRows_ = 0;
    Init_Parameters();
}
