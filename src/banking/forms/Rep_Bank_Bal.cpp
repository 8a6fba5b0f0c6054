/*
 * Compares three balances for each GL code of a chosen group at the end of one month: the book,
 * the cleared items and the figure entered from the bank's statement. Viewing checks the choices,
 * loads each set of balances once, joins them to the GL rows in memory and adds a total row. The
 * ids used in the queries travel in the tags of the company and group boxes, while the boxes show
 * the names. Choosing a row hands its account and month to the reconciliation form, which may save
 * only if both this form's mode and the user's rights allow it.
 */
#include "banking/forms/Rep_Bank_Bal.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Menu_Tree.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "banking/core/Bank_Reco.h"
#include "banking/forms/Bank_Reco.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

// Whether the user may save reconciliations: an administrator, or a user
// granted the "Bank Reco" program.
bool User_Holds_Bank_Reco() { return User_Holds_Program(QStringLiteral("Bank Reco")); }

// The columns of the balances grid (two heading rows); the table in
// Reset_Report_Grid follows them.
namespace bal {
// The order of these keys must match the heading table in Reset_Report_Grid and the list of print
// widths in Print. Count gives the number of columns, so a new key goes before it.
enum : int { GlCode, GlDesc, HandledBy, Book, Cleared, Difference, RecoUpto, Statement, BankDifference, Count };
}

} // namespace

Rep_Bank_Bal::Rep_Bank_Bal() {
    setWindowTitle(QStringLiteral("Bank Balances"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    Cmd_Company->setText(QStringLiteral("...."));
    const Pick_Row group = rows.Pick("Txt_GL_Group", "Cmd_GL_Group", QStringLiteral("GL Group"), {.readOnly = true});
    Txt_GL_Group = group.box;
    Cmd_GL_Group = group.button;
    Cmd_GL_Group->setText(QStringLiteral("...."));
    const auto opts = rows.Options(QString(), {{"Opt_Gr_Active", QStringLiteral("Active")},
                                               {"opt_gr_Inactive", QStringLiteral("Inactive")},
                                               {"opt_gr_all", QStringLiteral("All")}});
    Opt_Gr_Active = opts[0];
    opt_gr_Inactive = opts[1];
    opt_gr_all = opts[2];
    dtp_upto_prd = rows.Date("dtp_upto_prd", QStringLiteral("Upto Period"));
    dtp_upto_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    // This callback empties the group's text and tag together, because View tests the text but
    // queries by the tag. The company and the month are kept for the next query.
    Add_Grid_And_Buttons(*outer, [this] {
        Reset_Report_Grid();
        Txt_GL_Group->clear();
        Set_Tag(Txt_GL_Group, QString());
        Cmd_Print->setEnabled(false);
        Cmd_Export->setEnabled(false);
    });

    On(Cmd_Company, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company);
    });
    On(Cmd_GL_Group, &QPushButton::clicked, this, [this] { Pick_Group(); });
    // A new month empties the grid, so balances of one month never stand under the name of
    // another.
    On(dtp_upto_prd, &DTPicker::LostFocus, this, [this] { Reset_Report_Grid(); });
    On(dtp_upto_prd, &DTPicker::Change, this, [this] { Reset_Report_Grid(); });
    On(PG, &PrintGrid::Row_Chosen, this, [this](int row) { Open_Row(row); });
}

// Print and export stay disabled until View has filled the grid, since there is nothing but
// headings to put out before that.
void Rep_Bank_Bal::Form_Load() {
    Center_Form(*this);
    Reset_Report_Grid();
    const QDate today = Get_Server_Date().date();
    dtp_upto_prd->Set_Value(QDate(today.year(), today.month(), 1));
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
}

// The picker shows only month and year, but its value can carry any day. Taking the first, so that
// 17-May gives 01-May, lets the value match BB_PERIOD exactly and gives one fixed base for finding
// the month's end.
QDate Rep_Bank_Bal::Month() const {
    const QDate d = dtp_upto_prd->Value();
    return QDate(d.year(), d.month(), 1);
}

// Rebuilds the empty grid with its two heading rows. It runs on load, on a change of month and at
// the start of View, so everything the grid needs must be set here and not just once in the
// constructor.
void Rep_Bank_Bal::Reset_Report_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetRows(2);
    g.SetCols(bal::Count);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetAllowUserResizing(1);
    g.SetRowHeight(0, 700);
    g.SetWordWrap(true);
    g.SetSubtotalPosition(0);
    struct C { const char* h0; const char* h1; const char* format; int width; int print; };
    // One entry for each key, in key order: the two heading lines, the number format, the screen
    // width and the print width. The second heading line names the columns A, B and C, which the
    // difference columns refer to.
    const C cols[bal::Count] = {{"GL Code", "", "", 500, 7},
                      {"GL Description", "", "", 2825, 40},
                      {"A/C Handled by", "", "", 900, 15},
                      {"Book Balance", "(A)", "0.00", 1300, 15},
                      {"Clear Balance", "(B)", "0.00", 1320, 15},
                      {"Difference", "(A-B)", "0.00", 1200, 15},
                      {"Reco done upto", "", "dd-MMM-yyyy", 1300, 11},
                      {"Balance As Per Statement", "(c)", "", 1395, 15},
                      {"Difference in Bank Balance", "(B-C)", "", 1200, 15}};
    for (int c = bal::GlCode; c < bal::Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(cols[c].h0));
        g.SetTextMatrix(1, c, QLatin1String(cols[c].h1));
        g.SetColFormat(c, QLatin1String(cols[c].format));
        g.SetColWidth(c, cols[c].width);
        // The print width is kept as the column's data, but Print passes its own list. A change of
        // width has to be made in both places.
        g.SetColData(c, cols[c].print);
        // From the book balance on, the columns hold amounts and share one alignment, except the
        // reconciliation date, which has its own.
        if (c >= bal::Book) g.SetColAlignment(c, c == bal::RecoUpto ? 1 : 7);
    }
}

void Rep_Bank_Bal::Pick_Group() {
    if (Txt_Company->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    QString sql = QStringLiteral("SELECT GR_GROUPID AS Code, GR_DESC AS Description, GR_PURPOSE AS Purpose "
                                 "FROM ZB_FIN_GLGROUP_MST WHERE GR_COMPANY = ?");
    // With neither Active nor Inactive chosen no condition is added, so groups of both kinds are
    // offered.
    if (Opt_Gr_Active->isChecked()) sql += QStringLiteral(" AND GR_ACTIVE_YN = 'Y'");
    else if (opt_gr_Inactive->isChecked()) sql += QStringLiteral(" AND GR_ACTIVE_YN = 'N'");
    // The company id is bound to the one placeholder of the query, so the pick needs a company
    // first; without one the refusal above puts the focus on its button.
    Pick_Into(Txt_GL_Group, sql + QStringLiteral(" ORDER BY GR_GROUPID"), {Tag(Txt_Company).toInt()},
              QStringLiteral("Select GL Group"), 1, 2, 3);
}

void Rep_Bank_Bal::View() {
    const QDate month = Month();
    // The month is put back into the picker before the grid is filled, because a Change signal
    // would empty the grid again.
    dtp_upto_prd->Set_Value(month);
    using orv::db::Refusal;
    if (Txt_Company->text().trimmed().isEmpty())
        throw Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    if (Txt_GL_Group->text().trimmed().isEmpty())
        throw Refusal(QStringLiteral("Select GL Group"), vbInformation).Focus(Cmd_GL_Group);
    Wait_Cursor wait;
    Reset_Report_Grid();
    orv::db::Recordset rs(App_Conn());
    // The left joins keep a GL code that has no bank account or no handler, with those fields
    // null. An inner join would drop such codes from the list and from the totals.
    rs.Open(QStringLiteral("SELECT g.GG_GLCODE, m.GM_GLDESC, a.BA_ACC_HANDLE_BY, a.BA_BANKCODE, e.EM_NAME "
                           "FROM ZB_FIN_GLGROUPS g JOIN ZB_GLMST m ON m.GM_GLCODE = g.GG_GLCODE "
                           "LEFT JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_GLCODE_BNK = g.GG_GLCODE "
                           "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = a.BA_ACC_HANDLE_BY "
                           "WHERE g.GG_GROUPID = ? AND g.GG_GLCODE IS NOT NULL ORDER BY g.GG_GLCODE, a.BA_BANKCODE"),
            {Tag(Txt_GL_Group).toInt()});
    // The grid has already been reset here, so a group without GL codes leaves only the headings
    // on the screen.
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("There Are No Records Matching Your Query Criteria"), vbInformation);
    }
    const int company = Tag(Txt_Company).toInt();
    // Balances are taken at the last day of the month, leap years included: February 2024 gives
    // 29-Feb-2024.
    const QDate monthEnd(month.year(), month.month(), month.daysInMonth());
    // Column (A) is the balance as per book at the month's end, by the same rule as the reconciliation.
    const auto books = orv::banking::Book_Balances(company, monthEnd);
    const auto cleared = orv::banking::Cleared_Balances(company, monthEnd);
    // The entered statement balances of the month are read once for all bank codes and looked up
    // for each row, which saves a query per row. They are keyed by bank code, whereas the book and
    // cleared balances are keyed by GL code.
    std::map<int, qint64> statements;
    orv::db::Recordset st(App_Conn());
    st.Open(QStringLiteral("SELECT BB_BANKCODE, BB_BANK_BAL FROM ZB_FIN_BANKBAL_ENTERED WHERE BB_PERIOD = ?"), {month});
    for (; !st.Eof(); st.MoveNext())
        statements[st[QStringLiteral("BB_BANKCODE")].Int()] = st[QStringLiteral("BB_BANK_BAL")].Paise();
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRows(2 + rs.RecordCount());
    // Data starts at row 2, below the two heading rows, so three records fill rows 2 to 4 of a
    // five-row grid.
    for (int r = 2; !rs.Eof(); rs.MoveNext(), ++r) {
        const QString gl = rs[QStringLiteral("GG_GLCODE")].Str();
        const auto book = books.find(gl);
        // A GL code without a balance counts as zero, in the cell as well as in the differences
        // and totals.
        const qint64 a = book == books.end() ? 0 : book->second;
        const auto clear = cleared.find(gl);
        const qint64 b = clear == cleared.end() ? 0 : clear->second.balance;
        const auto stmt = statements.find(rs[QStringLiteral("BA_BANKCODE")].Int());
        const qint64 c = stmt == statements.end() ? 0 : stmt->second;
        g.SetTextMatrix(r, bal::GlCode, gl);
        g.SetTextMatrix(r, bal::GlDesc, rs[QStringLiteral("GM_GLDESC")].Str());
        // The handler's name is shown only if the account carries an employee code; a code with no
        // employee record leaves the name to whatever the null field reads as.
        g.SetTextMatrix(r, bal::HandledBy,
                        rs[QStringLiteral("BA_ACC_HANDLE_BY")].Str().isEmpty() ? QString() : rs[QStringLiteral("EM_NAME")].Str());
        g.SetTextMatrix(r, bal::Book, PaiseText(a));
        g.SetTextMatrix(r, bal::Cleared, PaiseText(b));
        // Amounts are whole paise until they are turned into text, so no rounding creeps in:
        // 100000 less 85000 paise is 15000, a difference of 150.00.
        g.SetTextMatrix(r, bal::Difference, PaiseText(a - b));
        // Only an account with cleared data gets a date, so a blank here tells a missing entry
        // from a cleared balance that is really zero.
        if (clear != cleared.end()) g.SetTextMatrix(r, bal::RecoUpto, Date_Cell_Text(clear->second.lastClear));
        g.SetTextMatrix(r, bal::Statement, orv::money::PlainPaiseText(c));
        // The sign of the cleared balance is dropped before the statement figure is taken off: a
        // cleared balance of -500.00 against a statement of 480.00 gives 20.00, not -980.00.
        g.SetTextMatrix(r, bal::BankDifference, orv::money::PlainPaiseText((b < 0 ? -b : b) - c));
    }
    // Totals are added after the last row is filled, so that they cover the whole group. Dates and
    // names are left out of them.
    for (int c : {bal::Book, bal::Cleared, bal::Difference, bal::Statement, bal::BankDifference})
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));
    Cmd_Print->setEnabled(true);
    Cmd_Export->setEnabled(true);
}

void Rep_Bank_Bal::Print() {
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\BankBal.txt"));
    PG->SetReport_Title(QStringLiteral("Bank Balances"));
    PG->SetPrint_Option(1);
    PG->SetCompany_Heading(Txt_Company->text().trimmed());
    PG->SetHeading_Line(2, QStringLiteral("GL Group : ") + Txt_GL_Group->text().trimmed());
    // The widths are in key order, one for each column of the grid.
    PG->Print_To_File({7, 40, 15, 15, 15, 15, 11, 15, 15}, true);
    Print_File(PG->Output_File());
}

// Opens the reconciliation of the row's account, as at the end of the month chosen here. Heading
// and total rows are ignored, since they hold no GL code to look up.
void Rep_Bank_Bal::Open_Row(int row) {
    VSFlexGrid& g = *PG->Inner_Grid;
    if (row < g.FixedRows() || g.IsSubtotal(row)) return;
    const QString gl = g.TextMatrix(row, bal::GlCode);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_BANK_CODE FROM ZB_GLMST WHERE GM_GLCODE = ?"), {gl});
    // A GL code missing from the master ends the call before any open reconciliation is closed.
    if (rs.RecordCount() == 0) return;
    const QString bankCode = rs[QStringLiteral("GM_BANK_CODE")].Str();
    // The reconciliation fixes its mode when it loads: a copy already open
    // in another mode is closed first. Saving needs the report's save item
    // and the reconciliation's own program.
    if (auto* open = Existing_Instance<Bank_Reco>()) open->Unload();
    auto& reco = Instance<Bank_Reco>();
    // Saving needs both conditions: Viewonly other than -1 and the user's right to the program.
    // The default of -1 therefore opens every row read-only. The mode must be set before
    // Ensure_Loaded, which loads the form with it.
    reco.readOnly = (Viewonly == -1 || !User_Holds_Bank_Reco()) ? QStringLiteral("Y") : QStringLiteral("N");
    reco.Ensure_Loaded();
    reco.txt_bankcode->setText(bankCode);
    reco.txt_bankname->setText(Get_Bank_Name(rs[QStringLiteral("GM_BANK_CODE")].Int()));
    reco.txt_glcode->setText(gl);
    // The company id goes along as the tag of the GL code box, as it is kept in the tag of the
    // company box here.
    Set_Tag(reco.txt_glcode, Tag(Txt_Company));
    const QDate m = Month();
    reco.DTPicker1->Set_Value(QDate(m.year(), m.month(), m.daysInMonth()));
    // The account and date are fixed by the chosen row, so these frames are disabled before the
    // form is shown. Show_Reco comes last, when every field has been filled.
    reco.Frame_Bal->setEnabled(false);
    reco.Frame_Para->setEnabled(false);
    reco.Show();
    reco.Show_Reco();
}
