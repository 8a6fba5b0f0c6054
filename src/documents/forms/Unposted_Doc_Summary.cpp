/*
 * Shows the documents not yet finalised, counted by company and month, and leads on to their bulk
 * posting. cmd_View_Click turns the two period boxes and the optional company into one query and
 * refills the grid from its result. VSF_DblClick reads company and period back out of the grid's
 * text, so the cells are the only link between the listing and Post_Docs. The mode is taken once
 * in Form_Load and handed on with them.
 */
#include "documents/forms/Unposted_Doc_Summary.h"
#include "app/Periods.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "documents/forms/Post_Docs.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the summary grid.
namespace cols { enum : int { Company, CompanyName, Period, Unposted, TotalJv, Count }; }
} // namespace

Unposted_Doc_Summary::Unposted_Doc_Summary() {
    setWindowTitle(QStringLiteral("Unposted Document Summary"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompany = company.box;
    company.button->setText(QStringLiteral("...."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("From Period"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To Period"));
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    VSF = new VSFlexGrid(this);
    VSF->setObjectName(QStringLiteral("VSF"));
    outer->addWidget(VSF, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(company.button, &QPushButton::clicked, this, [this] {
        orv::periods::Pick_Company(txtCompany);
    });
    On(VSF, &VSFlexGrid::DblClick, this, [this] { VSF_DblClick(); });
}

// Both period boxes start on the first day of the server's current month, so an unchanged View
// covers that single month: opened on the 17th, both hold the 1st.
void Unposted_Doc_Summary::Form_Load() {
    // The mode the menu gave; the bulk posting opened from here follows it.
    view_only_ = g_ViewOnly == -1;
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    DTP_From->Set_Value(First_Of_Month(today));
    DTP_To->Set_Value(First_Of_Month(today));
    Init_Summary_Grid();
}

// Runs at load and again before each refill, so headings, widths and the read-only setting are
// laid anew and no row of an earlier result stays behind the new ones.
void Unposted_Doc_Summary::Init_Summary_Grid() {
    VSF->Clear();
    VSF->SetCols(cols::Count);
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetEditable(0);
    VSF->SetSelectionMode(1);
    // The table follows the keys of cols::.
    const struct { const char* heading; int width; } columns[cols::Count] = {
        {"Code", 600}, {"Company Name", 2500}, {"Period", 1200}, {"Unposted", 900}, {" Total JV", 900}};
    for (int c = 0; c < cols::Count; ++c) {
        VSF->SetTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        VSF->SetColWidth(c, columns[c].width);
    }
}

void Unposted_Doc_Summary::cmd_View_Click() {
    Wait_Cursor wait;
    // A period is the first day of its month, whatever day the boxes hold.
    const QDate from = First_Of_Month(DTP_From->Value());
    const QDate to = First_Of_Month(DTP_To->Value());
    orv::db::Sql_Filter company;
    // The company is taken from the tag of the box, not from its text. With an empty tag no
    // condition is added and the counts cover all companies.
    if (!Tag(txtCompany).isEmpty()) company.And_Equal(QStringLiteral("TM_SRC_COMPANY"), Tag(txtCompany).toInt());
    // Both halves of the union share this text, so they apply the same period range, company and
    // 'N' flag. Its placeholders are the two dates followed by the company's value, if there is
    // one.
    const QString common =
        QStringLiteral("FROM ZB_FIN_TRXMAIN JOIN ZB_COMPANYMST ON CP_COMPANYID = TM_SRC_COMPANY "
                       "JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY "
                       "WHERE TM_PERIOD >= ? AND TM_PERIOD <= ? AND TM_FINALISED_FLG = 'N'") +
        company.Sql();
    // Documents with a row 0 (one per document), then the journals, each
    // reduced to one row first.
    const QString sql =
        QStringLiteral("SELECT TM_SRC_COMPANY, CP_NAME, TM_PERIOD, COUNT(*) AS UNPOSTED, 0 AS TOTAL_JV, 1 AS KIND ") + common +
        QStringLiteral(" AND TM_SRNO = 0 GROUP BY TM_SRC_COMPANY, CP_NAME, TM_PERIOD "
                       "UNION ALL SELECT TM_SRC_COMPANY, CP_NAME, TM_PERIOD, COUNT(*), "
                       "SUM(CASE WHEN TRX_DOCCODE = '14' THEN 1 ELSE 0 END), 2 FROM (SELECT DISTINCT TM_SRC_COMPANY, "
                       "CP_NAME, TM_PERIOD, TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_ENTERED_BY, TM_ENTRYDATE, "
                       "TRX_DOCCODE ") +
        common +
        QStringLiteral(" AND TM_DRCR_FLG = 'D' AND TRX_DOCCODE IN ('15', '14', '17', '25', '19', '21')) J "
                       "GROUP BY TM_SRC_COMPANY, CP_NAME, TM_PERIOD ORDER BY 1, 3, 6");
    // The values follow the placeholders from left to right, once for each half of the union. With
    // company 3 the list is from, to, 3, from, to, 3; without a company it is from, to, from, to.
    // A further condition in the shared text needs its value in both places.
    QVariantList values{from, to};
    values += company.Values();
    values << from << to;
    values += company.Values();
    orv::db::Recordset rs(App_Conn());
    try {
        rs.Open(sql, values);
    } catch (const orv::db::DbError& e) {
        // The summary words the failure its own way.
        throw orv::db::Refusal(QStringLiteral(" ERROR  :  ") + e.Description);
    }
    // The old summary is cleared only after the query has succeeded, so a failed View leaves the
    // previous figures on the screen.
    Init_Summary_Grid();
    Grow_Grid_Rows(*VSF, rs.RecordCount(), 0);
    // Row 0 is the heading, so data starts at row 1. A company and month can take two rows,
    // ordered by KIND: first the documents with a Total JV of 0, then the journals. Three
    // journals, two of them with doc code '14', give Unposted 3 and Total JV 2 in the second row.
    // KIND itself is not shown.
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF->SetTextMatrix(r, cols::Company, rs["TM_SRC_COMPANY"].Str());
        VSF->SetTextMatrix(r, cols::CompanyName, rs["CP_NAME"].Str());
        VSF->SetTextMatrix(r, cols::Period, rs["TM_PERIOD"].Date().toString(QStringLiteral("MMM-yyyy")));
        VSF->SetTextMatrix(r, cols::Unposted, QString::number(rs["UNPOSTED"].Lng()));
        VSF->SetTextMatrix(r, cols::TotalJv, QString::number(rs["TOTAL_JV"].Lng()));
    }
}

void Unposted_Doc_Summary::VSF_DblClick() {
    const int row = VSF->Row();
    // A double-click on the heading or on an empty grid opens nothing.
    if (row < 1 || VSF->TextMatrix(row, cols::Company).isEmpty()) return;
    // The period travels as the "MMM-yyyy" text of the cell, so a change to that format in
    // cmd_View_Click also changes what Populate receives. The mode is the one kept at load; a
    // later change of g_ViewOnly does not reach this window.
    Instance<Post_Docs>().Populate(static_cast<int>(orv::typed::Shown_Whole(VSF->TextMatrix(row, cols::Company))), VSF->TextMatrix(row, cols::CompanyName),
                                   VSF->TextMatrix(row, cols::Period), view_only_);
}
