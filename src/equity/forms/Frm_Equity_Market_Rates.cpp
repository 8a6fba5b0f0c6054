/*
 * Shows, edits, saves and prints the market rates of one as-on date. View fills the grid from the
 * database and enables its frame; a change of date empties the grid and disables the frame, so
 * typed rates can't end up under another date. UPD holds "U" on a row read from or written to the
 * database, and that mark locks the row's EquityId. A new row gets its equity typed, through
 * Validate_Typed_Id, or picked with F9, through Grid_KeyDown; both fill in the name, and Rates()
 * counts just the rows that have one. Saving runs through save_, whose steps the constructor sets
 * as callbacks.
 */
#include "equity/forms/Frm_Equity_Market_Rates.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/kit/View_Print.h"
#include "equity/core/Market_Rates.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "equity/forms/Import_Equity_rates.h"
#include "platform/db/Recordset.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the rates grid; UPD marks a rate saved before.
enum { C_Id = 0, C_Name, C_Rate, C_Upd, Col_Count };

// Lays out both the grid on screen and the inner grid of PG, so the C_ indexes hold for either. A
// new column has to be added to the enum, to this table and to the widths in Cmd_List_Click, at
// the same position in each.
void Lay_Out(VSFlexGrid& g, int rows) {
    // The table follows the keys.
    orv::equity::Lay_Out_Grid(g, rows, {{"EquityId", 1000}, {"Equity", 3500}, {"Rate", 1400}, {"UPD", 500, true}});
    g.SetColAlignment(C_Rate, 7);
    g.SetColKind(C_Rate, orv::equity::Market_Rate_Kind().Message(QStringLiteral("Enter Numeric Value"), vbCritical));
    // The kind comes from EM_ID of the equity master, the very column Validate_Typed_Id looks the
    // typed code up in.
    g.SetColKind(C_Id, orv::typed::Kind::Of_Column(QStringLiteral("ZB_EQUITYMST"), QStringLiteral("EM_ID"))
                           .Message(QStringLiteral("Invalid Equity"), vbInformation));
}

// The words of the status bar where a typed EquityId is not taken.
QString Picked_With_F9(const QString& why) { return why + QStringLiteral(": EquityId is picked with F9"); }
} // namespace

Frm_Equity_Market_Rates::Frm_Equity_Market_Rates() {
    setWindowTitle(QStringLiteral("Equity Market Rates"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGroupBox(this);
    Form_Rows rows(top, true);
    Dtp_As_On_Date = rows.Date("Dtp_As_On_Date", QStringLiteral("As On Date"));
    auto* show = Named(new QPushButton(QStringLiteral("Show Market Rates"), top), "Cmd_Show_Market_Rate");
    rows.Add(show);
    outer->addWidget(top);
    Fra_Grid = Named(new QGroupBox(this), "Fra_Grid");
    auto* frame = new QVBoxLayout(Fra_Grid);
    Vsfg = Named(new VSFlexGrid(Fra_Grid), "Vsfg");
    Vsfg->setMinimumSize(520, 280);
    Vsfg->SetTabBehavior(1);
    Vsfg->SetAllowUserResizing(1);
    frame->addWidget(Vsfg);
    outer->addWidget(Fra_Grid, 1);
    // PG stays invisible: Cmd_List_Click uses it to hold the copied grid and the headings while
    // the text report is written.
    PG = new PrintGrid(this);
    PG->setVisible(false);
    outer->addWidget(PG);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Import", "RUN", QStringLiteral("Import"), [] { Instance<Import_Equity_rates>().Show(); });
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    strip.Add("Cmd_List", "LISTING", QStringLiteral("List"), [this] { Cmd_List_Click(); });
    save_.button = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // The two checks differ: Check_Rates_Entered goes by the EquityId and looks just for a blank
    // rate, while Rates() goes by the name and also needs the rate to fit its column.
    save_.check = [this] { Check_Rates_Entered(); };
    save_.question = QStringLiteral("Are You Sure?");
    // No is the default, so Return saves nothing: that is said, not left silent.
    save_.questionStyle = vbYesNo + vbDefaultButton2 + vbInformation;
    save_.declined = QStringLiteral("Market rates not saved");
    // Rates() is called here for its refusal alone and the list is dropped; the write step builds
    // the list again from the grid.
    save_.confirmedCheck = [this] { Rates(); };
    save_.write = [this](orv::db::Connection& c) { orv::equity::Save_Market_Rates(c, Dtp_As_On_Date->Value(), Rates()); };
    save_.failureText = [](const std::exception& e) { return Error_Description(e); };
    save_.failureStyle = vbCritical;
    // The test on the name is the one Rates() uses, so the rows marked here are the rows that were
    // written. From then on their EquityId is locked.
    save_.saved = [this] {
        VSFlexGrid& g = *Vsfg;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, C_Name).isEmpty()) g.SetTextMatrix(r, C_Upd, QStringLiteral("U"));
    };
    save_.message = QStringLiteral("Records Saved");

    On(show, &QPushButton::clicked, this, [this] { Cmd_Show_Market_Rate_Click(); });
    On(Dtp_As_On_Date, &DTPicker::Change, this, [this] { Date_Changed(); });
    On(Vsfg, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(Vsfg, &VSFlexGrid::Click, this, [this] { Grid_EnterCell(); });
    // An EquityId opens just on a row not yet saved, and a rate just where the row already has an
    // EquityId, so no rate is typed without an equity. The name and UPD are closed to typing.
    On(Vsfg, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (col == C_Id) {
            cancel = !Id_Typed_In(row);
            return;
        }
        if (col != C_Rate || Vsfg->TextMatrix(row, C_Id).isEmpty()) cancel = true;
        Vsfg->SetEditMaxLength(13);
    });
    // The column's kind has refused what is no rate; one wider than the
    // column keeps is refused in the same words.
    On(Vsfg, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col == C_Id) {
            Validate_Typed_Id(row, cancel);
            return;
        }
        // A rate left blank passes here, so the user can leave the cell; Check_Rates_Entered
        // refuses it when saving.
        if (col != C_Rate || Vsfg->EditText().trimmed().isEmpty()) return;
        if (!orv::equity::Rate_Column_Text(Typed_Edit_Figure(*Vsfg, C_Rate))) {
            MsgBox(QStringLiteral("Enter Numeric Value"), vbCritical);
            cancel = true;
        }
    });
    On(Vsfg, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { Grid_KeyDown(key, shift); });
    // A saved rate's equity takes no typing: the status bar says so.
    On(Vsfg, &VSFlexGrid::KeyPress, this, [this](int& key) {
        // Codes up to 32 take in Return, Tab, Escape and the space, so moving about in a locked
        // cell brings up no hint.
        if (key > 32 && Vsfg->Col() == C_Id && Vsfg->Row() >= 1 && !Id_Typed_In(Vsfg->Row()))
            Show_Hint(Picked_With_F9(QStringLiteral("A saved rate keeps its equity")) + QStringLiteral(" on a new row"));
    });
}

void Frm_Equity_Market_Rates::Form_Load() {
    Init_Rates_Grid();
    Center_Form(*this);
    Dtp_As_On_Date->Set_Value(App_Conn().ServerNow().date());
    // Nothing can be typed until View has loaded what the date already holds; otherwise a stored
    // rate could be entered a second time as a new row.
    Fra_Grid->setEnabled(false);
}

void Frm_Equity_Market_Rates::Init_Rates_Grid() { Lay_Out(*Vsfg, 2); }

// Rates typed belong to the date they were viewed for: a new date drops them.
void Frm_Equity_Market_Rates::Date_Changed() {
    Init_Rates_Grid();
    // View has to be pressed again for the new date before typing can go on.
    Fra_Grid->setEnabled(false);
}

// Lists the stored rates by date so that a date can be taken from them. The second column is the
// date as text for reading; the third is the date itself, which is parsed. With no choice, or a
// date that can't be parsed, the server's current date is set. Just the date is set here: the
// rates still need View.
void Frm_Equity_Market_Rates::Cmd_Show_Market_Rate_Click() {
    const QString shown = orv::equity::Date_Text_Sql(QStringLiteral("EM_AS_ON_DATE"));
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_EQUITY_ID AS Equity, %1 AS \"As On Date\", EM_AS_ON_DATE"
                                 " FROM ZB_EQUITY_MARKET_RATES ORDER BY EM_AS_ON_DATE").arg(shown),
                  {}, App_Conn(), 2, QStringLiteral("Select As On Date"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    QDateTime when;
    if (pick.Chosen() && grid::Parse_Date(pick.Get_Column_3(), &when)) Dtp_As_On_Date->Set_Value(when.date());
    else Dtp_As_On_Date->Set_Value(App_Conn().ServerNow().date());
}

void Frm_Equity_Market_Rates::Cmd_View_Click() {
    // Emptied first, so no row of an earlier view stays below a shorter list. The frame is enabled
    // before the early return, so a date without rates still offers an empty row to type in.
    Init_Rates_Grid();
    Fra_Grid->setEnabled(true);
    const auto rates = orv::equity::Market_Rates_On(App_Conn(), Dtp_As_On_Date->Value());
    if (rates.empty()) return;
    VSFlexGrid& g = *Vsfg;
    Grow_Grid_Rows(g, static_cast<long>(rates.size()), 1);
    for (size_t i = 0; i < rates.size(); ++i) {
        // Row 0 holds the headings, so rates[0] goes to row 1.
        const int row = static_cast<int>(i) + 1;
        g.SetTextMatrix(row, C_Id, QString::number(rates[i].equityId));
        g.SetTextMatrix(row, C_Name, Get_Equity_Name(static_cast<int>(rates[i].equityId)));
        g.SetTextMatrix(row, C_Rate, rates[i].rate);  // as stored, digit for digit
        g.SetTextMatrix(row, C_Upd, QStringLiteral("U"));
    }
}

// Decides for each cell entered whether it can be edited, and keeps a free row at the end. With
// Rows() at 4 and an equity in row 3, the last, Rows() becomes 5 and row 4 is free for the next
// equity.
void Frm_Equity_Market_Rates::Grid_EnterCell() {
    VSFlexGrid& g = *Vsfg;
    const int row = g.Row();
    if (row < 1) return;
    if (g.Col() == C_Id) Show_List_Hint();
    g.SetEditable(g.Col() == C_Rate || (g.Col() == C_Id && Id_Typed_In(row)) ? 2 : 0);
    if (row == g.Rows() - 1 && !g.TextMatrix(row, C_Id).isEmpty()) g.SetRows(g.Rows() + 1);
}

// Row 0, the headings, and a negative row give false, so callers can pass the grid's current row
// as it is.
bool Frm_Equity_Market_Rates::Id_Typed_In(int row) const {
    // A saved rate keeps its equity.
    return row >= 1 && Vsfg->TextMatrix(row, C_Upd) != QLatin1String("U");
}

// Takes or refuses an EquityId as its cell is left. A blank one clears the name, which takes the
// row out of Rates(). Any other must be in the equity master and in no other row.
void Frm_Equity_Market_Rates::Validate_Typed_Id(int row, bool& cancel) {
    VSFlexGrid& g = *Vsfg;
    if (g.EditText().trimmed().isEmpty()) {
        g.SetTextMatrix(row, C_Name, QString());
        return;
    }
    // The column's kind has refused what is no equity code.
    const qint64 id = Typed_Edit_Whole(g, C_Id);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {id});
    if (rs.Eof()) {
        Show_Hint(Picked_With_F9(QStringLiteral("No equity %1 in the list").arg(id)));
        cancel = true;
        return;
    }
    // The row itself is passed over, since its cell may still hold the same id from before. Ids
    // are compared as whole numbers, not as text.
    for (int r = 1; r < g.Rows(); ++r) {
        if (r != row && !g.TextMatrix(r, C_Id).isEmpty() && Typed_Whole(g, r, C_Id) == id) {
            MsgBox(QStringLiteral("Equity already selected"), vbCritical);
            cancel = true;
            return;
        }
    }
    // Written after both checks, because the name is what makes Rates() count the row; a refused
    // id leaves the earlier name in place.
    g.SetTextMatrix(row, C_Name, rs["EM_SHORTNAME"].Str());
    Show_List_Hint();
    if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
}

void Frm_Equity_Market_Rates::Grid_KeyDown(int& keyCode, int) {
    VSFlexGrid& g = *Vsfg;
    const int row = g.Row();
    if (keyCode != vbKeyF9 || row < 1 || g.Col() != C_Id) return;
    if (g.TextMatrix(row, C_Upd) == QLatin1String("U")) return;  // a saved rate keeps its equity
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_ID AS Code, EM_SHORTNAME AS Equity FROM ZB_EQUITYMST ORDER BY EM_ID"), {},
                  App_Conn(), 2, QStringLiteral("Select Equity"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // Closing the list without a choice empties the equity and its name, so Rates() no longer
    // counts the row.
    if (!pick.Chosen()) {
        g.SetTextMatrix(row, C_Id, QString());
        g.SetTextMatrix(row, C_Name, QString());
        return;
    }
    // Checked before the cells are written: the throw leaves the row with the equity it had.
    for (int r = 1; r < g.Rows(); ++r) {
        if (r != row && g.TextMatrix(r, C_Id) == pick.Get_Column_1()) {
            throw orv::db::Refusal(QStringLiteral("Equity already selected"), vbCritical);
        }
    }
    g.SetTextMatrix(row, C_Id, pick.Get_Column_1());
    g.SetTextMatrix(row, C_Name, pick.Get_Column_2());
    if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
}

// Stops at the first row with an equity but no rate and hands the refusal that cell to focus on.
// The free row at the end has no EquityId and is passed over.
void Frm_Equity_Market_Rates::Check_Rates_Entered() const {
    const VSFlexGrid& g = *Vsfg;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, C_Id).isEmpty() && g.TextMatrix(r, C_Rate).trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Enter Rate for Equity ") + g.TextMatrix(r, C_Id), vbCritical).Focus(Vsfg, r, C_Rate);
}

// Builds the list to be stored from the grid. Rows without a name are skipped, which takes care of
// the free last row. The rate stays text, in the form Rate_Column_Text gives it.
std::vector<orv::equity::Market_Rate> Frm_Equity_Market_Rates::Rates() const {
    const VSFlexGrid& g = *Vsfg;
    std::vector<orv::equity::Market_Rate> rates;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, C_Name).isEmpty()) continue;
        const auto rate = orv::equity::Rate_Column_Text(Typed_Figure(g, r, C_Rate));
        if (!rate) throw orv::db::Refusal(QStringLiteral("Enter Rate for Equity ") + g.TextMatrix(r, C_Id), vbCritical);
        rates.push_back({orv::typed::Shown_Whole(g.TextMatrix(r, C_Id)), *rate});
    }
    return rates;
}

void Frm_Equity_Market_Rates::Cmd_List_Click() {
    VSFlexGrid& inner = *PG->Inner_Grid;
    Lay_Out(inner, 2);
    inner.SetColFormat(C_Rate, QStringLiteral("#.0000"));
    const int widths[Col_Count] = {10, 40, 13, 1};  // characters in the text report
    // The widths are parked in the column data and read back after the copy, for as many columns
    // as the inner grid then has.
    for (int c = C_Id; c < Col_Count; ++c) inner.SetColData(c, widths[c]);
    inner.SetEditable(0);
    // The listing is taken from the grid on screen, not from the database, so rates typed but not
    // yet saved appear in it.
    Copy_Grid(*Vsfg, inner, false, 0);
    std::vector<int> printWidths;
    for (int c = C_Id; c < inner.Cols(); ++c) printWidths.push_back(inner.ColData(c).toInt());
    PG->SetReport_Title(QStringLiteral("Equity Market Rates"));
    PG->SetHeading_Line(3, QStringLiteral("As on date : ") +
                               QLocale(QLocale::English).toString(Dtp_As_On_Date->Value(), QStringLiteral("d-MMM-yyyy")));
    PG->SetPrint_Option(5);
    PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
    // Replaces the format set before the copy, so that a rate of 0.5 has its leading zero: 0.5000
    // and not .5000.
    inner.SetColFormat(C_Rate, QStringLiteral("0.0000"));
    inner.SetColAlignment(C_Rate, 7);
    // The file name is fixed, so each listing is written to the same file, which the viewer then
    // opens.
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\eqtrate.txt"));
    PG->Print_To_File(printWidths, true);
    View_Print::show_dialog(PG->Output_File());
}

void Frm_Equity_Market_Rates::Cmd_Clear_Click() {
    Reset_Form(*this);
    Init_Rates_Grid();
    // The printing grid is laid out afresh too, so that it keeps no rows of an earlier listing.
    Lay_Out(*PG->Inner_Grid, 2);
    Fra_Grid->setEnabled(false);
    Dtp_As_On_Date->Set_Value(App_Conn().ServerNow().date());
}
