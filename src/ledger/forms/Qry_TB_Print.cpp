// The trial balance query's print and export: each level's grid copied into
// the print grid's shared columns (the lines also with who entered them and
// when), totalled, then written as "Tbal.txt" and printed, or exported as a
// workbook.
#include "ledger/forms/Qry_TB.h"
#include "ledger/forms/TB_Grid_Kit.h"

#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

#include <map>

using namespace orv::ui;

namespace {

namespace tb = orv::ledger::tb;

// The lines also print who entered them and when, in two columns after the
// print grid's shared ones.
namespace print_extra { enum : int { EnteredBy = tb::print_cols::Count, EnteredDate, Count }; }

tb::Print_Layout Layout(const QString& level, bool yearGroups) {
    return tb::Layout_Of(level, yearGroups, print_extra::Count,
                         {{print_extra::EnteredBy, tb::det_cols::EnteredBy, 12},
                          {print_extra::EnteredDate, tb::det_cols::EnteredDate, 12}});
}
const std::vector<int> kDocExtras = {print_extra::EnteredBy, print_extra::EnteredDate};

} // namespace

void Qry_TB::Print_Level(const QString& level) {
    orv::ledger::tb::Print_Context ctx;
    ctx.companyName = txt_company->text();
    ctx.upto = Upto_Period();
    ctx.glLine = Gl_Code() + QStringLiteral("(") + Gl_Desc() + QStringLiteral(")");
    ctx.periodCell = VSF_Per->TextMatrix(VSF_Per->Row() >= 0 ? VSF_Per->Row() : 0, tb::per_cols::Period);
    ctx.teamCell = vsf_team->Rows() > 1 && vsf_team->Row() >= 0
                       ? vsf_team->TextMatrix(vsf_team->Row(), tb::team_cols::Name)
                       : QString();
    ctx.glTeam = Opt_Team->isChecked();
    ctx.glLocation = Opt_Location->isChecked();
    ctx.prdTeam = opt_prd_team->isChecked();
    ctx.prdLocation = opt_prd_loc->isChecked();
    ctx.periodOfGroups = true;
    orv::ledger::tb::Print_Level(*PG, Layout(level, Year_Level_Groups()), *Level_Grid(level), ctx, kDocExtras);
}

void Qry_TB::Export_Level(const QString& level) {
    orv::ledger::tb::Export_Level(*PG, Layout(level, Year_Level_Groups()), *Level_Grid(level), kDocExtras);
}
