/*
 * Lists conveyance claim lines employee by employee, with a total for each and a grand total at
 * the end. The constructor adds team and mode filters to those of the base form; picking one
 * stores its code in the box's tag, and View turns the tags into query conditions. The rows arrive
 * sorted by employee, so one pass can open a heading at each change of code. That code sits in the
 * first column of each row, where the totals find their groups.
 */
#include "expenses/forms/Rep_Conv_Vouchers_Weekwise.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Lov_Access.h"
#include "expenses/core/Conv_Claims.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {
// The columns of the listing; the layout table in Setup_Grid follows them.
namespace cw {
// The keys run on from the base form's group column and give each column its number, so their
// order must match the layout table entry by entry.
enum : int { Employee = Conv_Listing_Form::Group_Column, ReportNo, NameOrDate, TimeOut, TimeIn, PartyVisited, FromLoc,
             ToLoc, Mode, Mileage, Rate, Amount, Count };
}

// Lists the active codes of one record type, leaving out code 00. The type is an int, so it can be
// put straight into the text of the query.
QString Lookup_List(int rectype) {
    return QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = %1 "
                          "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC")
        .arg(rectype);
}
} // namespace

Rep_Conv_Vouchers_Weekwise::Rep_Conv_Vouchers_Weekwise()
    : Conv_Listing_Form(QStringLiteral("Week wise Conveyance Vouchers Listing"), QStringLiteral("ConvWeek.txt")) {
    const Pick_Row team = Filters().Pick("txt_Team", "cmd_Team", QStringLiteral("Team"), {.readOnly = true});
    const Pick_Row mode = Filters().Pick("txt_mode", "cmd_mode", QStringLiteral("Conveyance Mode"), {.readOnly = true});
    // The caption names run against the order of the rows: lblHead_1 belongs to the team and
    // lblHead_0 to the mode. The object names set below follow the members.
    txt_Team = team.box, cmd_Team = team.button, lblHead_1 = team.caption;
    txt_mode = mode.box, cmd_mode = mode.button, lblHead_0 = mode.caption;
    lblHead_0->setObjectName(QStringLiteral("lblHead_0"));
    lblHead_1->setObjectName(QStringLiteral("lblHead_1"));
    On(cmd_Team, &QPushButton::clicked, this, [this] { Pick_Into(txt_Team, Lookup_List(10), {}, QStringLiteral("Select Team")); });
    On(cmd_mode, &QPushButton::clicked, this,
       [this] { Pick_Into(txt_mode, Lookup_List(36), {}, QStringLiteral("Select Travel Mode")); });
}

void Rep_Conv_Vouchers_Weekwise::Form_Load() {
    const orv::expenses::Claim_Week week = orv::expenses::Last_Whole_Week(Get_Server_Date().date());
    dtp_fromdt->Set_Value(week.from);
    dtp_to->Set_Value(week.to);
    Setup_Grid();
}

void Rep_Conv_Vouchers_Weekwise::Setup_Grid() {
    // In the order of the keys (cw).
    Lay_Out({{"", "", 0, 1},
             {"Report", "Number", 800, 8},
             {"Employee", "/Date", 1800, 30},
             {"Time", "Out", 800, 5},
             {"Time", "In", 800, 5},
             {"Party", "Visited", 1400, 25},
             {"From", "Location", 1400, 20},
             {"To", "Location", 1400, 20},
             {"Mode", "", 0, 0},
             {"Mileage", "", 900, 7, true},
             {"Rate", "", 800, 4, true},
             {"Amount", "", 1000, 9, true}});
}

void Rep_Conv_Vouchers_Weekwise::View() {
    Require_Company();
    Wait_Cursor hourglass;
    Setup_Grid();
    Keep_Headings();
    // An empty filter matches every code (an empty text binds as NULL).
    const QString loc = Like_Code_Or_All(Location());
    const QString team = Like_Code_Or_All(Tag(txt_Team));
    // The mode is joined from the left, so a line whose mode has no entry in the lookup table is
    // still listed, with no description. The employee is an inner join: a claim without an
    // employee record drops out.
    QString sql = QStringLiteral(
        "SELECT d.CD_DATE, c.CC_ID, c.CC_EMPCODE, e.EM_NAME, d.CD_TIME_OUT, d.CD_TIME_IN, d.CD_PARTY_VISITED, "
        "d.CD_FROM_LOC, d.CD_TO_LOC, d.CD_MILEAGE, d.CD_RATE, d.CD_AMOUNT, c.CC_TEAM, c.CC_LOC, m.SM_DESC "
        "FROM ZB_FIN_CONV_CLAIMS_DETAILS d JOIN ZB_FIN_CONV_CLAIMS c ON c.CC_ID = d.CD_ID "
        "JOIN ZB_EMPMST e ON e.EM_EMP_CODE = c.CC_EMPCODE "
        "LEFT JOIN ZB_SUNDRYMST m ON m.SM_RECTYPE = 36 AND m.SM_CODE = d.CD_MODE "
        "WHERE c.CC_COMPANY = ? AND c.CC_LOC LIKE ? ESCAPE '!' AND c.CC_TEAM LIKE ? ESCAPE '!' AND d.CD_DATE >= ? AND d.CD_DATE < ?");
    QVariantList values{Company(), loc, team, dtp_fromdt->Value(), dtp_to->Value().addDays(1)};  // both days included
    // The mode condition is added only when one was picked. Its value goes last in the list
    // because its placeholder comes last in the text, and both must be in place before the sort
    // order is appended.
    if (!Tag(txt_mode).isEmpty()) {
        sql += QStringLiteral(" AND d.CD_MODE = ?");
        values << Tag(txt_mode);
    }
    // Employees apart by their code, even when two share a name.
    sql += QStringLiteral(" ORDER BY e.EM_NAME, c.CC_EMPCODE, d.CD_DATE, c.CC_ID, d.CD_TIME_OUT");
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    if (rs.Eof()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    VSFlexGrid& g = Grid();
    QString lastEmp;
    // The flag opens a heading for the first record even if its employee code is empty, since an
    // empty code would compare equal to the unset lastEmp.
    bool first = true;
    qint64 lastClaim = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The hidden column holds what the totals group on: the employee.
        const QString emp = rs["CC_EMPCODE"].Str();
        if (first || emp != lastEmp) {
            const int r = Add_Row();
            g.SetTextMatrix(r, cw::Employee, emp);
            g.SetTextMatrix(r, cw::NameOrDate, rs["EM_NAME"].Str());
            // Team and location are those of the employee's first line in the sort order. If later
            // claims carry others, the heading does not show them.
            g.SetTextMatrix(r, cw::PartyVisited, QStringLiteral("Team:") + rs["CC_TEAM"].Str());
            g.SetTextMatrix(r, cw::FromLoc, QStringLiteral("Loc:") + rs["CC_LOC"].Str());
            Mark_Heading_Row(r, cw::FromLoc);
            lastClaim = 0;
            lastEmp = emp;
            first = false;
        }
        const qint64 claim = rs["CC_ID"].Lng();
        const int r = Add_Row();
        g.SetTextMatrix(r, cw::Employee, emp);
        // The number is left out while the claim stays the same as on the line above. Dates sort
        // before claims, so a claim can come back: claim 5 on Monday, 6 on Tuesday and 5 on
        // Wednesday shows a number on all three lines.
        if (claim != lastClaim) g.SetTextMatrix(r, cw::ReportNo, rs["CC_ID"].Str());
        g.SetTextMatrix(r, cw::NameOrDate, Format_Sql_Date(rs["CD_DATE"].Date()));
        g.SetTextMatrix(r, cw::TimeOut, Conv_Time_Text(rs["CD_TIME_OUT"].DateTime()));
        g.SetTextMatrix(r, cw::TimeIn, Conv_Time_Text(rs["CD_TIME_IN"].DateTime()));
        g.SetTextMatrix(r, cw::PartyVisited, rs["CD_PARTY_VISITED"].Str());
        g.SetTextMatrix(r, cw::FromLoc, rs["CD_FROM_LOC"].Str());
        g.SetTextMatrix(r, cw::ToLoc, rs["CD_TO_LOC"].Str());
        g.SetTextMatrix(r, cw::Mode, rs["SM_DESC"].Str());
        g.SetTextMatrix(r, cw::Mileage, Conv_Amount_Text(rs["CD_MILEAGE"]));
        g.SetTextMatrix(r, cw::Rate, Conv_Amount_Text(rs["CD_RATE"]));
        g.SetTextMatrix(r, cw::Amount, Conv_Amount_Text(rs["CD_AMOUNT"]));
        lastClaim = claim;
    }
    // The width is fitted while the grid holds just headings, names and dates, before the total
    // rows are added.
    g.AutoSize(cw::NameOrDate);
    g.Subtotal(1);
    // Heading rows carry the employee's code as well, so they fall in the same group as the lines
    // below them. Lines of 100.00 and 200.00 for one employee and 50.00 for the next give totals
    // of 300.00 and 50.00, and a grand total of 350.00.
    g.Subtotal(2, cw::Employee, cw::Amount, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));
    g.Subtotal(2, -1, cw::Amount, QStringLiteral("0.00"), {}, QColor(255, 0, 0), true, QStringLiteral("Grand Total"));
    // An employee's total is at his group's level, the grand total at -1.
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.IsSubtotal(r))
            g.SetTextMatrix(r, cw::ToLoc, g.RowOutlineLevel(r) == cw::Employee ? QStringLiteral("Net Amount")
                                                                                : QStringLiteral("Total Amount"));
}
