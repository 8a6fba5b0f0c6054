/*
 * Lists conveyance claim lines in a grid, with a heading row for each date and a total after its
 * lines. View checks the selection, lays the grid out anew, runs one query and walks its rows
 * once, opening a heading whenever the date changes. This works because the query sorts by date
 * and then by claim. Each row, headings included, carries its date in the first column, and the
 * totals group on that key.
 */
#include "expenses/forms/Rep_Conv_Vouchers_Datewise.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace orv::ui;

namespace {
// The columns of the listing; the layout table in Setup_Grid follows them.
namespace cv {
// The keys start at the base form's group column, so Day is the column the totals group on. The
// layout is given by position: a key added or moved here needs the same change there.
enum : int { Day = Conv_Listing_Form::Group_Column, ReportNo, Employee, TimeOut, TimeIn, PartyVisited, FromLoc, ToLoc,
             Mileage, Rate, Amount, Count };
}
} // namespace

Rep_Conv_Vouchers_Datewise::Rep_Conv_Vouchers_Datewise()
    : Conv_Listing_Form(QStringLiteral("Date wise Conveyance Vouchers Listing"), QStringLiteral("cv_list.txt")) {}

void Rep_Conv_Vouchers_Datewise::Form_Load() {
    const QDate today = Get_Server_Date().date();
    dtp_fromdt->Set_Value(Get_Year_Start(today));
    dtp_to->Set_Value(today);
    Setup_Grid();
}

void Rep_Conv_Vouchers_Datewise::Setup_Grid() {
    // In the order of the keys (cv).
    Lay_Out({{"", "", 0, 1},
             {"Report", "Number", 800, 6},
             {"Employee", "Name", 1800, 20},
             {"Time", "Out", 800, 5},
             {"Time", "In", 800, 5},
             {"Party", "Visited", 1400, 25},
             {"From", "Location", 1400, 25},
             {"To", "Location", 1400, 25},
             {"Mileage", "", 900, 7, true},
             {"Rate", "", 800, 4, true},
             {"Amount", "", 1000, 9, true}});
}

void Rep_Conv_Vouchers_Datewise::View() {
    Require_Company();
    if (Location().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Location"), vbCritical).Focus(cmd_location);
    Wait_Cursor hourglass;
    // The grid is laid out before the query runs, so a search that finds nothing does not leave an
    // earlier listing on show.
    Setup_Grid();
    Keep_Headings();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT d.CD_DATE, c.CC_ID, e.EM_NAME, d.CD_TIME_OUT, d.CD_TIME_IN, d.CD_PARTY_VISITED, "
                           "d.CD_FROM_LOC, d.CD_TO_LOC, d.CD_MILEAGE, d.CD_RATE, d.CD_AMOUNT "
                           "FROM ZB_FIN_CONV_CLAIMS_DETAILS d JOIN ZB_FIN_CONV_CLAIMS c ON c.CC_ID = d.CD_ID "
                           "JOIN ZB_EMPMST e ON e.EM_EMP_CODE = c.CC_EMPCODE "
                           "WHERE c.CC_COMPANY = ? AND c.CC_LOC = ? AND d.CD_DATE >= ? AND d.CD_DATE < ? "
                           "ORDER BY d.CD_DATE, c.CC_ID, d.CD_TIME_OUT"),
            {Company(), Location(), dtp_fromdt->Value(), dtp_to->Value().addDays(1)});  // both days included
    if (rs.Eof()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    VSFlexGrid& g = Grid();
    const QLocale en = QLocale::c();
    // A null date differs from any real one, and the date conditions of the query let no null
    // through, so the first record opens a heading.
    QDate lastDate;
    qint64 lastClaim = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate day = rs["CD_DATE"].Date();
        const QString dayKey = day.toString(Qt::ISODate);
        if (day != lastDate) {
            const int r = Add_Row();
            g.SetTextMatrix(r, cv::Day, dayKey);
            g.SetTextMatrix(r, cv::ReportNo, QStringLiteral("Date : "));
            g.SetTextMatrix(r, cv::Employee, en.toString(day, QStringLiteral("dd-MMM-yyyy")));
            Mark_Heading_Row(r, cv::Employee);
            // Forgetting the claim makes its number and name appear again under the new date. A
            // claim 71 with lines on the 3rd and the 4th is named once under each.
            lastClaim = 0;
        }
        const qint64 claim = rs["CC_ID"].Lng();
        const int r = Add_Row();
        g.SetTextMatrix(r, cv::Day, dayKey);
        if (claim != lastClaim) {
            g.SetTextMatrix(r, cv::ReportNo, rs["CC_ID"].Str());
            g.SetTextMatrix(r, cv::Employee, rs["EM_NAME"].Str());
        }
        g.SetTextMatrix(r, cv::TimeOut, Conv_Time_Text(rs["CD_TIME_OUT"].DateTime()));
        g.SetTextMatrix(r, cv::TimeIn, Conv_Time_Text(rs["CD_TIME_IN"].DateTime()));
        g.SetTextMatrix(r, cv::PartyVisited, rs["CD_PARTY_VISITED"].Str());
        g.SetTextMatrix(r, cv::FromLoc, rs["CD_FROM_LOC"].Str());
        g.SetTextMatrix(r, cv::ToLoc, rs["CD_TO_LOC"].Str());
        g.SetTextMatrix(r, cv::Mileage, Conv_Amount_Text(rs["CD_MILEAGE"]));
        g.SetTextMatrix(r, cv::Rate, Conv_Amount_Text(rs["CD_RATE"]));
        g.SetTextMatrix(r, cv::Amount, Conv_Amount_Text(rs["CD_AMOUNT"]));
        lastDate = day;
        lastClaim = claim;
    }
    g.Subtotal(1);
    // Sums the amounts of each run of equal day keys: lines of 100.00 and 50.50 on one date give a
    // total of 150.50. There is no grand total here.
    g.Subtotal(2, cv::Day, cv::Amount, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));
}
