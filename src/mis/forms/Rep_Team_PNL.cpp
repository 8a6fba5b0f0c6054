/*
 * Builds the team profit and loss form, queries income and expense by team or team group and shows
 * the result directly in PG's inner grid. View turns the controls into a selection, fills the grid
 * and keeps the selection in last_ for printing. There is no separate output copy, so print
 * changes the visible grid for a moment and then restores it.
 */
#include "mis/forms/Rep_Team_PNL.h"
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

Rep_Team_PNL::Rep_Team_PNL() {
    setWindowTitle(QStringLiteral("Teamwise Profit & Loss"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company(*this, rows);
    Add_Period(rows);
    Chk_Memo = rows.Check("Chk_Memo", QStringLiteral("Include Memo JV"));
    Add_Team_Groups(*this, rows, [this] { Show_Group_Box(); });
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Add_Buttons(*this, *outer, [this] { Cmd_View_Click(); }, [this] { Cmd_Print_Click(); }, [this] { Cmd_Export_Click(); },
                [this] { Cmd_Clear_Click(); });
}

// The inner grid is laid out before the defaults are set, and Print and Export wait for a View
// that finds rows.
void Rep_Team_PNL::Form_Load() {
    Center_Form(*this);
    orv::mis::Init_PnL_Grid(*PG->Inner_Grid);
    Init_Parameters();
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
}

void Rep_Team_PNL::Init_Parameters() {
    Set_Year_To_Date(DTP_From, DTP_To);
    frame_grp_options->setVisible(true);
    opt_grp_summary->setChecked(true);
    // Checking the option in code sends no clicked signal, so the group box has to be brought into
    // line here.
    Show_Group_Box();
}

void Rep_Team_PNL::Show_Group_Box() {
    const bool details = opt_details->isChecked();
    lbl_grp->setVisible(details);
    txt_sundry_grp->setVisible(details);
    cmd_sundry_grp->setVisible(details);
}

void Rep_Team_PNL::Cmd_View_Click() {
    if (Txt_Company->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    const Wait_Cursor wait;
    orv::mis::Team_Pnl_Selection s;
    s.company = Tag(Txt_Company).toInt();
    s.fromPeriod = First_Of_Month(DTP_From->Value());
    s.toPeriod = First_Of_Month(DTP_To->Value());
    s.memo = Chk_Memo->isChecked();
    s.groupwise = opt_grp_summary->isChecked();
    // A group picked earlier stays in the box when the summary is chosen, so it is passed on only
    // for details. Details with an empty box leaves teamGroup at its default.
    if (!s.groupwise && !txt_sundry_grp->text().isEmpty()) s.teamGroup = Tag(txt_sundry_grp);
    s.hiddenTm = Get_Salary_GL_Filter(QStringLiteral("TM"));
    s.hiddenGm = Get_Salary_GL_Filter(QStringLiteral("GM"));
    // Querying before the grid is laid out again means that a failed query leaves the previous
    // report and its last_ in place.
    const auto result = orv::mis::Query_Team_Pnl(App_Conn(), s);
    VSFlexGrid& g = *PG->Inner_Grid;
    orv::mis::Init_PnL_Grid(g);
    orv::mis::Add_Team_Pnl_Columns(App_Conn(), g, result, s.groupwise);
    last_ = s;
    lastCompanyName_ = Txt_Company->text().trimmed();
    if (result.rows.empty()) {
        MsgBox(QStringLiteral("There Are No Records Matching Your Query Criteria"), vbInformation);
        return;
    }
    orv::mis::Fill_Team_Pnl_Grid(g, result);
    Cmd_Print->setEnabled(true);
    Cmd_Export->setEnabled(true);
}

void Rep_Team_PNL::Cmd_Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // The names are taken off the grid being displayed, so both ways out of the printing below
    // have to put them back.
    orv::mis::Clear_Team_Pnl_Names(g);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\TmPNL.txt"));
    PG->SetReport_Title(QStringLiteral("Teamwise Profit and Loss"));
    PG->SetPrint_Option(3);
    PG->SetCompany_Heading(lastCompanyName_);
    PG->SetHeading_Line(2, QStringLiteral("Period From : ") + Format_Sql_Date(last_.fromPeriod) + QStringLiteral(" To  ") +
                               Format_Sql_Date(last_.toPeriod));
    try {
        PG->Print_To_File(orv::mis::Print_Widths(g), true);
    } catch (...) {
        orv::mis::Show_Team_Pnl_Names(App_Conn(), g, last_.groupwise);
        throw;
    }
    // The kept groupwise flag is used, not the option button: the columns were built with that
    // flag, and the user may have clicked the other option since.
    orv::mis::Show_Team_Pnl_Names(App_Conn(), g, last_.groupwise);
    Print_File(PG->Output_File());
}

// Unlike print, export sends the grid as it stands, without taking the names off first.
void Rep_Team_PNL::Cmd_Export_Click() {
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}

// The company is left as picked; the period and the group options go back to their defaults.
void Rep_Team_PNL::Cmd_Clear_Click() {
    orv::mis::Init_PnL_Grid(*PG->Inner_Grid);
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
    Init_Parameters();
}
