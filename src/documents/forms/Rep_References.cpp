/*
 * Shows the additional reference details of one GL code over a range of document dates in a grid,
 * with totals, printing and an Excel export. The lines come from a query. A column's key is its
 * number in rep::, written as text, so key and position agree until a total moves a column to the
 * front. After such a move, code that goes by position is wrong until the column order is
 * restored, while code that goes through ColIndex still holds. Viewing fills the grid and turns on
 * print and export, a total rearranges the lines already loaded without a new query, and clearing
 * puts the form back for another selection.
 */
#include "documents/forms/Rep_References.h"
#include "documents/forms/Reference_Columns.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "documents/core/Reference_Lines.h"
#include "documents/reports/Ref_Report.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
namespace rep = orv::refs::rep;

namespace {

// Rows 0 and 1 are the fixed headings, bands above and column names below, so data starts at row
// 2. A grid with no more than two rows holds no lines.
constexpr int First_Line = 2;
// Totals group on the grid's first column: the one chosen for them is moved
// there, whichever key it holds.
constexpr int Group_Position = 0;
const QColor Total_Colour(0, 0, 255);

// The heading and the width serve the screen. The print width is stored as the column's data, from
// which cmdPrint_Click reads it back by current position.
struct Column {
    const char* heading;
    int width;       // twips; 0 none set
    int printWidth;  // characters
};
// The table follows the keys of rep::.
const Column Columns[rep::Count] = {
    {"Period", 1100, 11},     {"Trx Type", 1000, 6},    {"Doc No", 1000, 6},       {"Team", 1000, 4},
    {"Location", 1000, 4},    {"Particulars", 3000, 30}, {"From Period", 1100, 11}, {"To Period", 1100, 11},
    {"Exp.Type", 1000, 4},    {"Equity", 1000, 8},      {"Eqt.Group", 1000, 4},    {"Cnt.Date", 1100, 11},
    {"Stock Exch", 1000, 10}, {"Eqt Type", 1000, 4},    {"Vallan No", 1000, 10},   {"Pur/Sell", 1000, 4},
    {"Bill No", 1000, 10},    {"Bill Date", 1100, 11},  {"Quantity", 1000, 8},     {"Rate", 1000, 10},
    {"Ref GL Code", 1000, 5}, {"Tel / Mobile", 1200, 25}, {"Ref - 1", 1200, 25},   {"Ref - 2", 1200, 25},
    {"Ref - 3", 1200, 25},    {"Ref - 4", 1200, 25},    {"Date - 1", 1100, 11},    {"Date - 2", 1100, 11},
    {"Date - 3", 1100, 11},   {"Empcode", 1000, 6},     {"Emp Name", 1000, 15},    {"Data Group", 1000, 4},
    {"Asset Code", 1000, 10}, {"KM", 1000, 10},         {"Quantity", 1000, 7},     {"KM", 1000, 10},
    {"Quantity", 1000, 7},    {"Type", 1000, 4},        {"Quantity", 1000, 6},     {"Exp.Type", 1000, 4},
    {"Tank Full", 1000, 1},   {"Average", 1000, 5},     {"Ins/Tax/PUC", 1100, 1},  {"Policy No", 1000, 15},
    {"Policy Date", 1100, 11}, {"Tax ( O / Y )", 1000, 1}, {"Tax From", 1100, 11}, {"Tax To", 1100, 11},
    {"PUC Date", 1100, 11},   {"Amount( Dr.)", 1500, 15}, {"Amount( Cr.)", 1500, 15}, {"Net Amount", 1500, 15},
    {"", 0, 1},               {"Form Type", 0, 1},
};

// Each entry gives a caption with the first and last key it spans in row 0. The spans are
// positions as well, so the bands must be written while the columns stand in key order.
const std::vector<orv::refs::Band> Bands = {
    {"Reference", rep::Ref1, rep::Date3},
    {"Current", rep::CurKm, rep::CurQty},
    {"Previous", rep::PrevKm, rep::PrevQty},
    {"Repairs & Maintenance", rep::RmType, rep::Average},
    {"Insurance ( Ins )   /   Tax ( Tax )   /   PUC ", rep::Itp, rep::PucDate},
    {"Equity Details", rep::Equity, rep::EquityLast},
};

// Tells Apply_Gl_Flags where this report keeps its columns. CurKm and PrevKm belong to both the
// first and the second group, so hiding one of these groups also takes columns from the other, and
// the order of hide and show calls matters.
const orv::refs::Reference_Columns Report_Columns = {
    rep::FromPeriod, rep::ExpType, rep::EmpCode, rep::Equity, rep::RefGL, rep::TelMobile, rep::Ref1, rep::DataGroup,
    {{rep::CurKm, rep::PrevKm, rep::RmType, rep::RmQty, rep::RmExpType},
     {rep::CurKm, rep::CurQty, rep::PrevKm, rep::PrevQty, rep::TankFull, rep::Average},
     {rep::Itp, rep::PolicyNo, rep::PolicyDate, rep::TaxFlag, rep::TaxFrom, rep::TaxTo, rep::PucDate}}};

const int Right_Keys[] = {rep::CurKm, rep::CurQty, rep::PrevKm, rep::PrevQty, rep::RmQty,
                          rep::Qty,   rep::Rate,   rep::Dr,     rep::Cr,      rep::Net};
// Period is left out on purpose: it is a date too, but Apply_Column_Kinds gives it a month format.
const int Date_Keys[] = {rep::FromPeriod, rep::ToPeriod, rep::Date1,      rep::Date2,   rep::Date3,   rep::TaxFrom,
                         rep::TaxTo,      rep::PolicyDate, rep::PucDate, rep::CntDate, rep::BillDate};

} // namespace

// Add_Selection_Rows has to run before the handlers at the end are attached, because they use
// company and GL code controls that the constructor does not create itself.
Rep_References::Rep_References() {
    setWindowTitle(QStringLiteral("Additional Information"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Selection_Rows(rows);
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Document Date From"));
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"));
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    Cmd_Total = Named(new QPushButton(QStringLiteral("Total On Selected Column"), this), "Cmd_Total");
    rows.Add(Cmd_Total);
    outer->addLayout(rows.Layout());

    PG = Named(new PrintGrid(this), "PG");
    PG->setMinimumSize(900, 320);
    outer->addWidget(PG, 1);

    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    cmdPrint = strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { cmdPrint_Click(); });
    CmdExport = strip.Add("CmdExport", "EXCEL", QStringLiteral("Export"), [this] {
        // The workbook carries the report's headings; its folder is the print grid's own.
        PG->SetReport_Title(QStringLiteral("Reference Details"));
        PG->SetCompany_Heading(Txt_Company->text().trimmed());
        PG->Export_To_Excel();
    });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(Cmd_GLCode, &QPushButton::clicked, this, [this] { Cmd_GLCode_Click(); });
    On(Cmd_Total, &QPushButton::clicked, this, [this] { Cmd_Total_Click(); });
    // An empty code passes, so the field can be left blank. An unknown code gives the message and
    // sets cancel. cmdView_Click looks the code up again for itself.
    On_Validate(Txt_GLCode, [this](bool& cancel) {
        const QString code = Txt_GLCode->text().trimmed();
        if (code.isEmpty()) return;
        orv::db::Recordset rs(App_Conn());
        if (!orv::refs::Read_Gl_Row(rs, code)) {
            MsgBox(QStringLiteral("Invalid GL Code"), vbInformation);
            cancel = true;
        }
    });
}

// Returns the grid inside PG itself, so what the methods here change is what PG later prints and
// exports.
VSFlexGrid& Rep_References::Grid() const { return *PG->Inner_Grid; }

void Rep_References::Form_Load() {
    Center_Form(*this);
    // The default dates follow the database server's clock, not the workstation's.
    const QDate today = App_Conn().ServerNow().date();
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    // The headings come first because they assign the column keys that Setup_Report_Grid looks up.
    Set_Report_Headings();
    Setup_Report_Grid();
    cmdPrint->setEnabled(false);
    CmdExport->setEnabled(false);
}

// ---- The grid

void Rep_References::Set_Cols_Hidden(int from, int to, bool hidden) {
    // Both ends are included. The range is one of positions, so it matches the keys only while no
    // column has been moved.
    for (int c = from; c <= to; ++c) Grid().SetColHidden(c, hidden);
}
void Rep_References::Hide_Rep_VM_Group1_Cols() { orv::refs::Set_Columns_Hidden(Grid(), Report_Columns.group[0], true); }
void Rep_References::Show_Rep_VM_Group1_Cols() { orv::refs::Set_Columns_Hidden(Grid(), Report_Columns.group[0], false); }
void Rep_References::Hide_Rep_VM_Group2_Cols() { orv::refs::Set_Columns_Hidden(Grid(), Report_Columns.group[1], true); }
void Rep_References::Show_Rep_VM_Group2_Cols() { orv::refs::Set_Columns_Hidden(Grid(), Report_Columns.group[1], false); }
void Rep_References::Hide_Rep_VM_Group3_Cols() { orv::refs::Set_Columns_Hidden(Grid(), Report_Columns.group[2], true); }
void Rep_References::Show_Rep_VM_Group3_Cols() { orv::refs::Set_Columns_Hidden(Grid(), Report_Columns.group[2], false); }
void Rep_References::Hide_Rep_Equity_Cols() { Set_Cols_Hidden(rep::Equity, rep::EquityLast, true); }

// Cutting the grid to two rows drops all data lines. Keys are handed out by present position, so a
// moved column must go back first: if key 5 stood in front, it would be renamed "0" and its true
// place would be lost.
void Rep_References::Set_Report_Headings() {
    VSFlexGrid& g = Grid();
    g.SetFixedCols(0);
    g.SetCols(rep::Count);
    g.SetRows(2);
    g.SetFixedRows(2);
    // Blanked first so that no band caption from an earlier call stays behind.
    for (int c = 0; c < rep::Count; ++c) g.SetTextMatrix(0, c, QString());
    orv::refs::Write_Bands(g, Bands);
    for (int c = 0; c < rep::Count; ++c) {
        g.SetTextMatrix(1, c, QLatin1String(Columns[c].heading));
        g.SetColKey(c, QString::number(c));
    }
}

// Types, formats and alignments follow each column's key, wherever it stands.
void Rep_References::Apply_Column_Kinds() {
    VSFlexGrid& g = Grid();
    for (int key : Right_Keys) g.SetColAlignment(g.ColIndex(QString::number(key)), 7);
    const int period = g.ColIndex(QString::number(rep::Period));
    g.SetColDataType(period, 7);
    // A date in March 2024 shows as Mar-2024.
    g.SetColFormat(period, QStringLiteral("MMM-yyyy"));
    for (int key : Date_Keys) {
        const int c = g.ColIndex(QString::number(key));
        g.SetColDataType(c, 7);
        g.SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
    }
    for (int key : {rep::Dr, rep::Cr, rep::Net}) g.SetColFormat(g.ColIndex(QString::number(key)), QStringLiteral("0.00"));
}

// Needs the keys from Set_Report_Headings, since widths, print widths and kinds are placed through
// ColIndex, while the hiding goes by position.
void Rep_References::Setup_Report_Grid() {
    VSFlexGrid& g = Grid();
    g.SetCols(rep::Count);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetEditable(0);
    g.SetHighLight(1);
    g.SetSelectionMode(2);
    g.SetBackColorSel(palette().color(QPalette::ToolTipBase));
    g.SetForeColorSel(Qt::black);
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetColHidden(rep::SrNo, true);
    g.SetColHidden(rep::FormType, true);
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
    for (int key = 0; key < rep::Count; ++key) {
        const int c = g.ColIndex(QString::number(key));
        // The keys after Net have no screen width in the table, so none is set for them. They
        // still get a print width.
        if (key <= rep::Net) g.SetColWidth(c, Columns[key].width);
        g.SetColData(c, Columns[key].printWidth);
    }
    Apply_Column_Kinds();
    // The three groups are shown again so that columns hidden for an earlier GL code do not stay
    // hidden for the next one.
    Show_Rep_VM_Group1_Cols();
    Show_Rep_VM_Group2_Cols();
    Show_Rep_VM_Group3_Cols();
    Hide_Rep_Equity_Cols();
}

// Goes through the keys in ascending order and moves each column to its own place. Positions below
// the current key are already right, so a move never disturbs them. With key 2 in front, 2,0,1,3
// becomes 0,2,1,3 and then 0,1,2,3. A key that no column carries is skipped.
void Rep_References::Restore_Column_Order() {
    VSFlexGrid& g = Grid();
    for (int key = 0; key < rep::Count; ++key) {
        const int at = g.ColIndex(QString::number(key));
        if (at >= 0 && at != key) g.SetColPosition(at, key);
    }
}

void Rep_References::Clear_Report_Subtotals() {
    VSFlexGrid& g = Grid();
    // Runs from the bottom up, so removing a row does not shift the rows still to be looked at.
    // The totals must go before the sort, or they would be sorted in among the lines.
    for (int r = g.Rows() - 1; r >= First_Line; --r)
        if (g.IsSubtotal(r)) g.RemoveItem(r);
    // The group column is selected before the sort so that it is the one sorted.
    // Add_Report_Subtotals relies on equal values standing next to each other.
    g.SetCol(Group_Position);
    g.SetColSel(Group_Position);
    if (g.Rows() > First_Line) g.SetSort(1);
}

// A group is a run of neighbouring lines with the same text in the first column; unsorted lines
// would give one value several totals. With A 100.00 Dr, A 50.00 Cr and B 30.00 Dr in rows 2 to 4,
// A's total goes in at row 4, B moves to row 5 with its total at row 6, and the grand total at row
// 7 holds 130.00 Dr and 50.00 Cr. With grandOnly the sums are the same, but just the last row is
// added.
void Rep_References::Add_Report_Subtotals(bool grandOnly) {
    VSFlexGrid& g = Grid();
    // The amounts are found by their keys, so a moved column never takes
    // another's sums; they are added in paise.
    const int dr = g.ColIndex(QString::number(rep::Dr));
    const int cr = g.ColIndex(QString::number(rep::Cr));
    const int net = g.ColIndex(QString::number(rep::Net));
    const auto paise = [&g](int r, int c) { return Shown_Cell_Paise(g, r, c); };
    const auto addTotal = [&](int at, const QString& caption, qint64 drSum, qint64 crSum) {
        g.AddItem({}, at);
        // This mark is how Clear_Report_Subtotals later finds the row to remove, and how the loop
        // below tells totals from lines.
        g.SetIsSubtotal(at, true);
        g.SetTextMatrix(at, Group_Position, caption);
        g.SetTextMatrix(at, dr, orv::money::PaiseText(drSum));
        g.SetTextMatrix(at, cr, orv::money::PaiseText(crSum));
        g.SetTextMatrix(at, net, orv::refs::Net_Text(drSum, crSum));
        g.SetCell(Grid_Cell::Fore_Color, at, Group_Position, at, g.Cols() - 1, Total_Colour);
        g.SetCell(Grid_Cell::Font_Bold, at, Group_Position, at, g.Cols() - 1, true);
    };
    qint64 allDr = 0, allCr = 0;
    int r = First_Line;
    while (r < g.Rows()) {
        // Totals already in the grid are passed over, so their amounts are not counted twice.
        if (g.IsSubtotal(r)) {
            ++r;
            continue;
        }
        const QString group = g.TextMatrix(r, Group_Position);
        qint64 groupDr = 0, groupCr = 0;
        while (r < g.Rows() && !g.IsSubtotal(r) && g.TextMatrix(r, Group_Position) == group) {
            groupDr += paise(r, dr);
            groupCr += paise(r, cr);
            ++r;
        }
        allDr += groupDr;
        allCr += groupCr;
        if (!grandOnly) {
            // The total is inserted at r, ahead of the next group's first line. The step after it
            // moves past the new row to that line.
            addTotal(r, QStringLiteral("Total"), groupDr, groupCr);
            ++r;
        }
    }
    addTotal(g.Rows(), QStringLiteral("GrandTotal"), allDr, allCr);
}

// ---- Selection

void Rep_References::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
}

void Rep_References::Cmd_GLCode_Click() {
    const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
    Lov_Picker lov;
    // The filter's text and its values belong together and are passed from the same object. The
    // constant condition gives the filter text a WHERE clause to continue.
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE AS GLCode, GM_GLDESC AS Description FROM ZB_GLMST WHERE 1 = 1") +
                      salary.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  salary.Values(), App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // Closing the list without a choice empties the field; the earlier code is not kept.
    Txt_GLCode->setText(pick.Chosen() ? pick.Get_Column_1() : QString());
}

void Rep_References::CmdClear_Click() {
    VSFlexGrid& g = Grid();
    // Must come before Set_Report_Headings, which renames the keys by position and would make a
    // moved column's place permanent.
    Restore_Column_Order();
    for (int c = 0; c < g.Cols(); ++c) {
        g.SetColDataType(c, 8);
        g.SetColFormat(c, QString());
        g.SetColAlignment(c, 9);
    }
    Set_Report_Headings();
    Show_Rep_VM_Group1_Cols();
    Show_Rep_VM_Group2_Cols();
    Show_Rep_VM_Group3_Cols();
    Hide_Rep_Equity_Cols();
    const QDate today = App_Conn().ServerNow().date();
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    Txt_Company->clear();
    // The tag holds the company number that cmdView_Click uses, so it is cleared together with the
    // text.
    Set_Tag(Txt_Company, QString());
    Txt_GLCode->clear();
    cmdPrint->setEnabled(false);
    CmdExport->setEnabled(false);
    cmdView->setEnabled(true);
    Chk_Reversal->setChecked(false);
}

// The selection and the GL code are checked before the grid is touched, so a refused code leaves
// the grid as it was.
void Rep_References::cmdView_Click() {
    Require_Selection();
    const QString glCode = Txt_GLCode->text().trimmed();
    auto& c = App_Conn();
    orv::db::Recordset gl(c);
    if (!orv::refs::Read_Gl_Row(gl, glCode))
        throw orv::db::Refusal(QStringLiteral("Invalid GL Code"), vbInformation).Focus(Txt_GLCode);
    Wait_Cursor wait;
    VSFlexGrid& g = Grid();
    // Columns are filled and hidden by position: a column moved by an earlier
    // total goes back to its place first.
    g.SetRows(2);
    Restore_Column_Order();
    Set_Report_Headings();
    Setup_Report_Grid();
    // Has to follow Setup_Report_Grid, which shows the groups again and would undo what the GL
    // code's flags hide.
    orv::refs::Apply_Gl_Flags(g, gl, Report_Columns);

    orv::refs::Report_Selection s;
    // The number comes from the tag, not from the text on screen. A tag that is not a number gives
    // 0.
    s.company = Tag(Txt_Company).toInt();
    s.glCode = glCode;
    s.from = DTP_FromDt->Value();
    s.to = DTP_ToDt->Value();
    s.includeReversal = Chk_Reversal->isChecked();
    // Reads the visibility left by the flags, so Apply_Gl_Flags must already have run.
    s.withEmployee = !g.ColHidden(rep::EmpCode);
    const auto lines = orv::refs::Query_Ref_Report(c, s, Get_Salary_GL_Filter(QStringLiteral("TM")));
    g.SetRedraw(false);
    // The grid is sized once for all lines: three lines make five rows, and the grand total is
    // then added as row 5. With no lines, just the headings remain and no total is added.
    g.SetRows(First_Line + static_cast<int>(lines.size()));
    int row = First_Line;
    for (const QStringList& cells : lines) {
        // A line's cells are indexed by key and written to the same position, so every line must
        // hold at least rep::Count cells.
        for (int col = 0; col < rep::Count; ++col)
            if (!cells[col].isEmpty()) g.SetTextMatrix(row, col, cells[col]);
        ++row;
    }
    // The query hands the lines over in period order, as the sort on the
    // period would leave them: a year of a busy GL code is not sorted again.
    if (!lines.empty()) Add_Report_Subtotals(true);
    g.SetRedraw(true);
    // Leaves the first column selected, so pressing the total button straight away totals by
    // period.
    g.SetCol(Group_Position);
    g.SetColSel(Group_Position);
    cmdPrint->setEnabled(true);
    CmdExport->setEnabled(true);
    // Viewing stays off until CmdClear_Click turns it on again.
    cmdView->setEnabled(false);
}

// ---- Totals, print and export

void Rep_References::Cmd_Total_Click() {
    VSFlexGrid& g = Grid();
    if (g.Rows() <= First_Line) return;
    // Without a current column the first one is taken. Moves add up: choosing key 3 gives 3,0,1,2,
    // and choosing key 1 after that gives 1,3,0,2.
    const int chosen = qMax(0, g.Col());
    if (chosen != Group_Position) g.SetColPosition(chosen, Group_Position);
    // The settings are reset at all positions and then applied by key, so none is left over from
    // the column that stood there before. This comes before the sort in Clear_Report_Subtotals,
    // which then finds the columns with their own types.
    for (int c = 0; c < g.Cols(); ++c) {
        g.SetColDataType(c, 8);
        g.SetColFormat(c, QString());
        g.SetColAlignment(c, 9);
    }
    Apply_Column_Kinds();
    Clear_Report_Subtotals();
    Add_Report_Subtotals(false);
}

void Rep_References::cmdPrint_Click() {
    VSFlexGrid& g = Grid();
    std::vector<int> widths;
    // Widths are collected in the present column order, so a report printed after a total keeps
    // the moved column in front with its own width.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\RepRef.txt"));
    PG->SetReport_Title(QStringLiteral("Reference Details"));
    PG->SetPrint_Option(3);
    PG->SetCompany_Heading(Txt_Company->text().trimmed());
    PG->SetHeading_Line(3, QStringLiteral("GL Code : ") + Txt_GLCode->text().trimmed());
    PG->SetHeading_Line(2, QStringLiteral("Doc Date From ") + Format_Sql_Date(DTP_FromDt->Value()) +
                               QStringLiteral(" To  ") + Format_Sql_Date(DTP_ToDt->Value()));
    // Writes the file from the settings above, so it comes after them and before Print_File, which
    // sends that same file.
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
