/*
 * Lists the signing authorities of bank accounts, either all of them or those in force on a given
 * day. Company and account narrow the list when filled in, and a blank box leaves its condition
 * out. One set of column keys ties together the heading table, the cells built for each record and
 * the widths used in print. Each view rebuilds the headings first and then fills the rows, and
 * printing works from the grid as it stands, without a new query.
 */
#include "banking/forms/Rep_Bank_Signing_Authorities.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Typed_Input.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;

namespace {

// The columns of the signatory grid (two heading rows).
namespace auth {
// The keys index both Columns and the cells array in View, so a new column needs an entry at the
// same position in each.
enum : int {
    BankCode, BankName, AccountName, AccountNo, Person, Type, Limit, StartDate, StartSignedBy, StopDate, StopSignedBy,
    StartLetter, StopLetter, Instructions, Count
};
}

// The table follows the keys.
struct Column {
    // The group text goes to the upper heading row and the heading to the lower. The screen width
    // sizes the grid column, and the print width is kept as the column's data until Print collects
    // it.
    const char* group;
    const char* heading;
    int width;
    int print;
};
// Equal group texts must stay next to each other for the upper headings to merge. Too few entries
// would still compile and leave the last columns with no heading and zero widths.
const Column Columns[auth::Count] = {
    {"Bank", "Code", 500, 3},
    {"Bank", "Name", 2000, 15},
    {"Account", "Name", 2000, 15},
    {"Account", "Number", 2000, 10},
    {"Signing", "Person", 1500, 15},
    {"Signing", "Type", 800, 6},
    {"Signing", "Limit", 1000, 15},
    {"Resolution", "Start Date", 1000, 11},
    {"Resolution", "Signed By(Start)", 1500, 15},
    {"Resolution", "Stop Date", 1000, 11},
    {"Resolution", "Signed By(Stop)", 1500, 15},
    {"Letter Dated", "Start", 1100, 11},
    {"Letter Dated", "Stop", 1100, 11},
    {"SPL Instructions", "", 1500, 15},
};

} // namespace

// The company and account boxes come from the base form, which is told to show the account name
// too. The buttons call this class's own methods through lambdas.
Rep_Bank_Signing_Authorities::Rep_Bank_Signing_Authorities() : Cheque_List_Form({.accountName = true}) {
    setWindowTitle(QStringLiteral("Bank Signing Authorities "));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company_And_Account(rows);
    rows.Add(new QLabel(QStringLiteral("Blank For All"), this));
    const auto opts = rows.Options(QString(), {{"Opt_All", QStringLiteral("All")}, {"Opt_Valid", QStringLiteral("Valid")}});
    Opt_All = opts[0];
    Opt_Valid = opts[1];
    DTP_ASON = rows.Date("DTP_ASON", QStringLiteral("As Of"));
    outer->addLayout(rows.Layout());
    pg = Named(new PrintGrid(this), "pg");
    outer->addWidget(pg, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] {
        pg->SetExport_Folder(g_AppDataPath);
        pg->Export_To_Excel();
    });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
}

void Rep_Bank_Signing_Authorities::Form_Load() {
    Init_Authority_Grid();
    DTP_ASON->Set_Value(Get_Server_Date().date());
}

// Clears the grid down to its two heading rows and sets it up again from Columns. View calls it
// before each query, so rows of an earlier list cannot remain.
void Rep_Bank_Signing_Authorities::Init_Authority_Grid() {
    VSFlexGrid& g = *pg->Inner_Grid;
    g.Clear();
    g.SetCols(auth::Count);
    g.SetFixedCols(0);
    g.SetRows(2);
    g.SetFixedRows(2);
    Use_Cheque_List_Look(g);
    g.SetEditable(0);
    g.SetBackColorBkg(QApplication::palette().color(QPalette::Button));
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetExplorerBar(5);
    g.SetMergeCells(5);
    // Only the upper heading row merges. Its repeated texts become one cell each, for example
    // Signing over Person, Type and Limit, or Resolution over its four columns.
    g.SetMergeRow(0, true);
    for (int c = auth::BankCode; c < auth::Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(Columns[c].group));
        g.SetTextMatrix(1, c, QLatin1String(Columns[c].heading));
        g.SetColWidth(c, Columns[c].width);
        g.SetColData(c, Columns[c].print);
        g.SetFixedAlignment(c, 4);
    }
}

// Builds the conditions, runs one query and fills the grid by key. The grid is emptied first, so a
// search that finds nothing leaves the headings alone.
void Rep_Bank_Signing_Authorities::View() {
    Init_Authority_Grid();
    // Each condition is added together with its values, so the placeholders and the bound values
    // keep the same order however many conditions apply.
    orv::db::Sql_Filter f;
    if (!Tag(Txt_Comp).trimmed().isEmpty()) f.And(orv::db::Sql_Filter::Literal("a.BA_COMPANY = ?", {Tag_Number(Txt_Comp)}));
    if (!txt_BnkCode->text().trimmed().isEmpty())
        f.And(orv::db::Sql_Filter::Literal("s.BS_BANKCODE = ?", {orv::ui::Shown_Whole(txt_BnkCode)}));
    // For 10-Mar the start must lie before 11-Mar, which lets in a start stamped 10-Mar 15:00. A
    // missing stop date is replaced by the day itself and so passes; a stop on 10-Mar still
    // counts, one on 09-Mar does not. A row without a start date fails the test. With All chosen
    // the As Of date plays no part.
    if (Opt_Valid->isChecked())
        f.And(orv::db::Sql_Filter::Literal("s.BS_START_RESOLUTION_DATE < ? AND COALESCE(s.BS_STOP_RESOLUTION_DATE, ?) >= ?",
              {DTP_ASON->Value().addDays(1), DTP_ASON->Value(), DTP_ASON->Value()}));  // started on or before the day
    orv::db::Recordset rs(App_Conn());
    // The condition 1 = 1 keeps the statement valid when no filter applies. The inner joins leave
    // out an authority whose account or signing person has no master record, and a code other than
    // S or J gives no signing type.
    rs.Open(QStringLiteral("SELECT s.BS_BANKCODE, a.BA_ACCOUNT_NAME, a.BA_ACCOUNTNO, e.EM_NAME AS SigningPerson, "
                           "CASE s.BS_SINGLE_JOINT WHEN 'S' THEN 'Single' WHEN 'J' THEN 'Joint' END AS SingleJoint, "
                           "s.BS_SIGNING_LIMIT, s.BS_START_RESOLUTION_DATE, s.BS_START_RESOLUTION_SIGNED_BY, "
                           "s.BS_START_LETTER_DATED, s.BS_STOP_RESOLUTION_DATE, s.BS_STOP_RESOLUTION_SIGNED_BY, "
                           "s.BS_STOP_LETTER_DATED, s.BS_SPL_INSTRUCTIONS FROM ZB_FIN_SIGNATURE_LIMIT s "
                           "JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = s.BS_BANKCODE "
                           "JOIN ZB_EMPMST e ON e.EM_EMP_CODE = s.BS_SIGNING_PERSON WHERE 1 = 1") +
                f.Sql() + QStringLiteral(" ORDER BY s.BS_BANKCODE, e.EM_NAME"),
            f.Values());
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
    VSFlexGrid& g = *pg->Inner_Grid;
    g.SetRows(2 + rs.RecordCount());
    for (int r = 2; !rs.Eof(); rs.MoveNext(), ++r) {
        // The cells follow the column keys, not the order of the query: the start letter date is
        // selected before the stop resolution but shown after it. A null limit stays blank, so
        // that no limit on record is not mistaken for a limit of zero.
        const QString cells[auth::Count] = {  // by key
            rs["BS_BANKCODE"].Str(),
            Get_Bank_Name(rs["BS_BANKCODE"].Int()),
            rs["BA_ACCOUNT_NAME"].Str(),
            rs["BA_ACCOUNTNO"].Str(),
            rs["SigningPerson"].Str(),
            rs["SingleJoint"].Str(),
            rs["BS_SIGNING_LIMIT"].IsNull() ? QString() : orv::money::PlainPaiseText(rs["BS_SIGNING_LIMIT"].Paise()),
            Date_Cell_Text(rs["BS_START_RESOLUTION_DATE"].Date()),
            Get_Employee_Name(rs["BS_START_RESOLUTION_SIGNED_BY"].Str()),
            Date_Cell_Text(rs["BS_STOP_RESOLUTION_DATE"].Date()),
            Get_Employee_Name(rs["BS_STOP_RESOLUTION_SIGNED_BY"].Str()),
            Date_Cell_Text(rs["BS_START_LETTER_DATED"].Date()),
            Date_Cell_Text(rs["BS_STOP_LETTER_DATED"].Date()),
            rs["BS_SPL_INSTRUCTIONS"].Str(),
        };
        for (int c = auth::BankCode; c < auth::Count; ++c) g.SetTextMatrix(r, c, cells[c]);
    }
}

// Takes the print widths from the column data set by Init_Authority_Grid, so a width changed in
// Columns reaches the printout by itself. The company and bank headings are set only when those
// boxes are filled.
void Rep_Bank_Signing_Authorities::Print() {
    VSFlexGrid& g = *pg->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    pg->SetOutput_File(g_AppDataPath + QStringLiteral("\\Bank_Signing_Authorities.txt"));
    pg->SetReport_Title(QStringLiteral("Bank Signing Authorities"));
    pg->SetPrint_Option(1);
    if (!Txt_Comp->text().isEmpty()) pg->SetHeading_Line(3, QStringLiteral("Company : ") + Txt_Comp->text().trimmed());
    if (!txt_BnkName->text().isEmpty()) pg->SetHeading_Line(2, QStringLiteral("Bank    : ") + txt_BnkName->text().trimmed());
    pg->Print_To_File(widths, true);
    Print_File(pg->Output_File());
}
