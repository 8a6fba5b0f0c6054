/*
 * Finds borrowing deals by company, lendor and equity and opens one in
 * Enter_Borrowing_Transactions. The criteria frame and the grid frame take turns on screen through
 * Show_Criteria. The pick buttons leave codes in the boxes' Tags, and Find turns each filled Tag
 * into a condition with a bound value. Its rows go into the grid as text, from which Show_Details
 * reads the deal number back to load the deal.
 */
#include "equity/forms/Fnd_Borrow_Trans.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/forms/Enter_Borrowing_Transactions.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the deals grid.
namespace deal {
// The order must match the headings and the widths in Init_Find_Grid. Count stays last, so that it
// equals the number of columns and bounds the loops.
enum : int { Deal_No, Start_Date, Lendor, Equity, Shares, Count };
}

} // namespace

Fnd_Borrow_Trans::Fnd_Borrow_Trans() {
    setWindowTitle(QStringLiteral("Find Borrowing Transactions"));
    auto* outer = new QVBoxLayout(this);

    Frame_Find_Main = Named(new QGroupBox(this), "Frame_Find_Main");
    auto* main = new QVBoxLayout(Frame_Find_Main);
    Form_Rows rows(Frame_Find_Main);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    const Pick_Row lendor = rows.Pick("Txt_Lendor_Name", "Cmd_Lendor", QStringLiteral("Lendor"), {.readOnly = true});
    Txt_Lendor_Name = lendor.box;
    Cmd_Lendor = lendor.button;
    const Pick_Row eqt = rows.Pick("Txt_Eqt_Desc", "Cmd_Eqt", QStringLiteral("Equity"), {.readOnly = true});
    Txt_Eqt_Desc = eqt.box;
    Cmd_Eqt = eqt.button;
    main->addLayout(rows.Layout());
    Button_Strip find(Frame_Find_Main, *main);
    CmdFind = find.Add("CmdFind", "FIND", QStringLiteral("Find"), [this] { Find(); });
    CmdNew = find.Add("CmdNew", "NEW", QStringLiteral("New"), [] { Instance<Enter_Borrowing_Transactions>().Show(); });
    CmdClose = find.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    CmdClear = find.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] {
        // Text and Tag go together: Find looks only at the Tags, so clearing the text alone would
        // leave the old conditions in force.
        for (QLineEdit* box : {Txt_Company, Txt_Lendor_Name, Txt_Eqt_Desc}) {
            box->clear();
            Set_Tag(box, QString());
        }
    });
    outer->addWidget(Frame_Find_Main);

    Frame_Grid = Named(new QGroupBox(this), "Frame_Grid");
    auto* grid = new QVBoxLayout(Frame_Grid);
    Vsf1 = Named(new VSFlexGrid(Frame_Grid), "Vsf1");
    grid->addWidget(Vsf1, 1);
    Button_Strip results(Frame_Grid, *grid);
    cmdShow = results.Add("cmdShow", "SHOWDET", QStringLiteral("Show Details"), [this] { Show_Details(); });
    // Goes back without touching the grid or the criteria, so the search can be adjusted and run
    // again.
    cmdBack = results.Add("cmdBack", "BACK", QStringLiteral("Back"), [this] { Show_Criteria(true); });
    CmdClose1 = results.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Grid, 1);

    On(Cmd_Company, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company);
    });
    On(Cmd_Lendor, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Lendor_Name, QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST ORDER BY SM_NAME"),
                  {}, QStringLiteral("Select Lendor"));
    });
    On(Cmd_Eqt, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Eqt_Desc, QStringLiteral("SELECT EM_ID AS Code, EM_SHORTNAME AS Name FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
                  {}, QStringLiteral("Select Equity"));
    });
}

void Fnd_Borrow_Trans::Form_Load() {
    // The columns are set up before the first search, as Find only fills cells and adds rows.
    Init_Find_Grid();
    Show_Criteria(true);
}

void Fnd_Borrow_Trans::Init_Find_Grid() {
    // The headings and the widths follow the keys.
    Vsf1->SetFormatString(QStringLiteral("Borrow DealNo |Start Date |Lendor   |Equity   |No Of Shares"));
    Vsf1->SetFixedRows(1);
    Vsf1->SetFixedCols(0);
    // One heading and 14 blank lines to begin with; Find adds rows when the results need more.
    Vsf1->SetRows(15);
    // Sized by Count, so a new column with no width listed here would get 0 and not be seen.
    const int widths[deal::Count] = {905, 1035, 3200, 2200, 1050};
    for (int c = deal::Deal_No; c < deal::Count; ++c) Vsf1->SetColWidth(c, widths[c]);
    Vsf1->SetColAlignment(deal::Deal_No, 1);
    Vsf1->SetColAlignment(deal::Shares, 7);
    Vsf1->SetColDataType(deal::Start_Date, 7);
    Vsf1->SetEditable(0);
    Vsf1->SetSelectionMode(1);
    Vsf1->SetBackColorSel(Qt::cyan);
    Vsf1->SetAllowUserResizing(1);
    Vsf1->SetExplorerBar(7);
}

void Fnd_Borrow_Trans::Show_Criteria(bool criteria) {
    Frame_Find_Main->setVisible(criteria);
    Frame_Grid->setVisible(!criteria);
    // Centred at each switch, since the two frames can differ in size.
    Center_Form(*this);
}

void Fnd_Borrow_Trans::Find() {
    QString where;
    QVariantList values;
    // The comma keeps the condition and its value under the one if, so question marks and values
    // stay in step. With only lendor and equity picked, the SQL gains two marks and values holds
    // the lendor's code, then the equity's id.
    if (!Tag(Txt_Company).isEmpty()) where += QStringLiteral(" AND b.EB_COMPANY = ?"), values << Tag(Txt_Company).toInt();
    if (!Tag(Txt_Lendor_Name).isEmpty()) where += QStringLiteral(" AND b.EB_SUPPLIER_CODE = ?"), values << Tag(Txt_Lendor_Name);
    if (!Tag(Txt_Eqt_Desc).isEmpty()) where += QStringLiteral(" AND b.EB_EQUITY_ID = ?"), values << Tag(Txt_Eqt_Desc).toInt();
    orv::db::Recordset rs(App_Conn());
    // Each period of a deal is paired with each of its detail lines: two periods and three lines
    // give six rows, and a deal lacking either gives none. WHERE 1 = 1 lets every optional
    // condition begin with AND, even when none is picked.
    rs.Open(QStringLiteral("SELECT b.EB_TRXID, p.EP_FROM_DATE, s.SM_NAME, e.EM_SHORTNAME, d.ED_NO_SHARES "
                           "FROM ZB_EQUITY_BORROWING b "
                           "INNER JOIN ZB_EQ_BORROWING_PERIODS p ON p.EP_TRXID = b.EB_TRXID "
                           "INNER JOIN ZB_EQ_BORROWING_DETAILS d ON d.ED_TRXID = b.EB_TRXID "
                           "INNER JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = b.EB_SUPPLIER_CODE "
                           "INNER JOIN ZB_EQUITYMST e ON e.EM_ID = b.EB_EQUITY_ID WHERE 1 = 1") +
                where + QStringLiteral(" ORDER BY b.EB_TRXID, p.EP_LINE, d.ED_LINE"),
            values);
    if (rs.Eof()) {
        // Thrown before the grid is touched, so the criteria stay on screen and the rows of an
        // earlier search are not lost.
        throw orv::db::Refusal(QStringLiteral("There Are No Documents Matching Your Query Criteria"), vbInformation);
    }
    // Blanks what an earlier search wrote. Rows are not taken away, so after a long result a
    // shorter one is followed by empty lines.
    for (int r = 1; r < Vsf1->Rows(); ++r)
        for (int c = deal::Deal_No; c < deal::Count; ++c) Vsf1->SetTextMatrix(r, c, QString());
    int r = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++r) {
        // Keeps at least one blank row below the last result. With 15 rows, r = 13 fits as it is
        // (14 < 15), while r = 14 makes 15 >= 15 and grows the grid to 16 rows, leaving row 15
        // empty.
        if (r + 1 >= Vsf1->Rows()) Vsf1->SetRows(r + 2);
        Vsf1->SetTextMatrix(r, deal::Deal_No, rs["EB_TRXID"].Str());
        // The C locale gives English month names whatever the user's settings; a null date leaves
        // the cell empty.
        Vsf1->SetTextMatrix(r, deal::Start_Date, rs["EP_FROM_DATE"].IsNull() ? QString() : QLocale::c().toString(rs["EP_FROM_DATE"].Date(), QStringLiteral("dd-MMM-yyyy")));
        Vsf1->SetTextMatrix(r, deal::Lendor, rs["SM_NAME"].Str());
        Vsf1->SetTextMatrix(r, deal::Equity, rs["EM_SHORTNAME"].Str());
        // A null share count shows as an empty cell, which keeps it apart from a stored zero.
        Vsf1->SetTextMatrix(r, deal::Shares, rs["ED_NO_SHARES"].IsNull() ? QString() : orv::money::Plain_Text(rs["ED_NO_SHARES"].Figure()));
    }
    // Puts the selection on the first result, so Show Details has a deal to open at once.
    Vsf1->Select(1, deal::Deal_No);
    Show_Criteria(false);
}

// An empty row below the results holds no deal.
void Fnd_Borrow_Trans::Show_Details() {
    const qint64 trxId = orv::typed::Shown_Whole(Vsf1->TextMatrix(Vsf1->Row(), deal::Deal_No));
    // The heading row and an id that is not above zero open nothing.
    if (Vsf1->Row() < 1 || trxId <= 0) return;
    Instance<Enter_Borrowing_Transactions>().Populate(trxId);
}
