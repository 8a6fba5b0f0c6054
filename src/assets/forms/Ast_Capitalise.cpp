/*
 * Turns staged purchase lines into fixed assets through a worklist grid. View loads the company's
 * staged lines whose voucher is finalised; the user corrects them by typing or through F9 lists
 * and ticks those to capitalise. Capitalize runs the save flow: Collect_Ticked_Lines reads and
 * checks the ticked rows, Write_Cap_Lines writes them, and the new ids go back into the same rows.
 * The grid itself is the working state, with hidden columns and cell data holding the codes behind
 * the names shown, so name and code have to change together. Print and Export both work through
 * one hidden print grid.
 */
#include "assets/forms/Ast_Capitalise.h"

#include "platform/shell/Report_Text.h"
#include "platform/db/Money.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "assets/core/Capitalisation.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The worklist's columns: the staged columns shown as they are run from
// "Warranty SrNo" to "Tavix ID"; the life the check works out is kept in
// the last two, hidden.
enum Col {
    // The values are positions in kColumns as well, so a column added here needs its entry at the
    // same place there. C_FirstStaged comes out as 34 and C_LastStaged as 51, which puts the
    // hidden life columns at 52 and 53 and makes C_Cols 54.
    C_Tick, C_AssetId, C_AssetCode, C_Desc, C_TrxType, C_DocNo, C_DocDate, C_InService, C_Category, C_Loc, C_SubLoc1,
    C_SubLoc2, C_Basis, C_Tangible, C_AssetGroup, C_Rate, C_TaxGroup, C_Cost, C_DrCr, C_Parent, C_ParentLease, C_Year,
    C_TrxId, C_SrNo, C_DepCode, C_AccDepCode, C_CategoryId, C_GrpCd, C_TaxGrpCd, C_ParentCd, C_IdNo, C_Sub1Code,
    C_Sub2Code, C_Warranty, C_FirstStaged, C_LastStaged = C_FirstStaged + 17, C_LifeYY, C_LifeMM, C_Cols
};

// A width of 0 keeps the grid's default, and a print width of 0 leaves the column's data empty.
struct Column { const char* heading; int width; int print; };

// The headings, widths and print widths follow the keys.
const Column kColumns[C_Cols] = {
    {"", 270, 0}, {"Asset ID", 915, 0}, {"Asset Code", 915, 0}, {"Asset Description", 1995, 30},
    {"Trx Type", 720, 8}, {"Doc No", 720, 6}, {"Doc Date", 1020, 11}, {"In Service Dt", 1020, 11},
    {"Category", 1995, 30}, {"Loc", 630, 4}, {"SubLoc-1", 960, 10}, {"SubLoc-2", 960, 10}, {"Basis", 540, 5},
    {"Tangible", 705, 8}, {"Asset Group", 1995, 24}, {"Rate", 960, 6}, {"Tax Group", 1500, 19}, {"Cost", 1110, 12},
    {"Dr/Cr", 495, 3}, {"Parent Asset", 1800, 19}, {"Parent Lease ID", 1260, 19}, {"Year", 615, 0},
    {"Trx Id", 795, 0}, {"Sr No", 705, 0}, {"Dep Code", 810, 0}, {"Acc Dep Code", 1170, 0}, {"Category ID", 960, 0},
    {"Asset Grp Cd", 1035, 0}, {"Tax Grp Cd", 960, 0}, {"Parent AstCd", 1050, 0}, {"Identification  No", 1395, 25},
    {"SubLoc1-Code", 960, 0}, {"SubLoc2-Co", 960, 0}, {"Warranty", 960, 0}, {"Warranty SrNo", 1140, 0},
    {"Supplier", 960, 0}, {"Warranty From", 1200, 0}, {"Warranty upto", 1200, 0}, {"Computer Configuration", 1920, 0},
    {"CPU", 960, 0}, {"Mother Board", 1125, 0}, {"Hard Disk", 960, 0}, {"RAM", 960, 0}, {"Cabinet with SMPS", 1560, 0},
    {"Monitor", 960, 0}, {"Computer Srno", 1140, 0}, {"Installation Date", 1350, 0}, {"Po Date", 960, 0},
    {"Warranty Valid Upto", 1515, 0}, {"AMC Date ", 960, 0}, {"Asset Type", 960, 0}, {"Tavix ID", 960, 0},
    {"", 0, 0}, {"", 0, 0}};

// The staged columns shown as they are, in the order of their grid columns
// from C_FirstStaged; dates shown as the grid shows a date.
struct Staged { const char* field; bool date; };
// Cmd_View_Click finds an entry by its distance from C_FirstStaged, so the order here must be that
// of the headings from "Warranty SrNo" on.
const Staged kStaged[] = {
    {"AH_WARRANTY_SRNO", false},   {"AH_WARRANTY_SUPL", false},   {"AH_WARRANTY_FROMDATE", true},
    {"AH_WARRANTY_TODATE", true},  {"AH_COMP_CONFIG", false},     {"AH_COMP_CPU", false},
    {"AH_COMP_MOTHERBOARD", false}, {"AH_COMP_HDD", false},       {"AH_COMP_RAM", false},
    {"AH_COMP_SMPS", false},       {"AH_COMP_MONITOR", false},    {"AH_COMP_SRNO", false},
    {"AH_COMP_INSTALLDT", true},   {"AH_COMP_PODT", true},        {"AH_COMP_WARRENTYDT", true},
    {"AH_COMP_AMCSTARTDT", true},  {"AH_COMP_ASSETTYPE", false},  {"AH_COMP_DYTELID", false}};
// 51 - 34 + 1 = 18 entries. This catches a missing or extra field, but not two that have changed
// places.
static_assert(std::size(kStaged) == C_LastStaged - C_FirstStaged + 1);

// The print's columns: the worklist's from the description to the rate, then
// three empty ones.
enum Print_Col { P_FirstCopied, P_LastCopied = P_FirstCopied + (C_Rate - C_Desc), P_Empty1, P_Empty2, P_Empty3, P_Cols };

// The two values of a tick cell's checked state; reading and setting ticks both go through them.
constexpr int kChecked = 1;
constexpr int kUnchecked = 2;

// The depreciation basis of a line: its flag ("C" cost, "R" written-down
// value) kept in the cell's data, which the save reads, its name shown.
void Set_Basis(VSFlexGrid& g, int row, const QString& flag) {
    // A flag that is neither "R" nor "C" shows as blank, while the cell's data still keeps it as
    // it came.
    g.SetTextMatrix(row, C_Basis, flag == QLatin1String("R")   ? QStringLiteral("WDV")
                                  : flag == QLatin1String("C") ? QStringLiteral("Cost")
                                                               : QString());
    g.SetCell(Grid_Cell::Data, row, C_Basis, flag);
}

// The column where the user corrects what a line's check refused.
int Column_Of(orv::assets::Cap_Field field) {
    using F = orv::assets::Cap_Field;
    // There is no default case, which lets a compiler that checks enum switches point out a new
    // field. None leaves the switch and lands on the description.
    switch (field) {
    case F::Identification: return C_IdNo;
    case F::Location: return C_Loc;
    case F::Sub_Location_1: return C_SubLoc1;
    case F::Sub_Location_2: return C_SubLoc2;
    case F::Category: return C_Category;
    case F::Tax_Group: return C_TaxGroup;
    case F::None: break;
    }
    return C_Desc;
}

} // namespace

// Lays out the form and connects its events. Grid events that hand back a cancel flag or a key
// code by reference are connected directly, and those that may throw wrap their handler in Guard.
Ast_Capitalise::Ast_Capitalise() {
    setWindowTitle(QStringLiteral("Capitalise Asset"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Company :"), this));
    Txt_Company = Named(new QLineEdit(this), "Txt_Company");
    Txt_Company->setReadOnly(true);
    top->addWidget(Txt_Company, 1);
    Cmd_Company = Named(new QPushButton(QStringLiteral(".."), this), "Cmd_Company");
    Cmd_Company->setFixedWidth(28);
    top->addWidget(Cmd_Company);
    Chk_Select_All = Named(new QCheckBox(QStringLiteral("Select All  [ Assets ]"), this), "Chk_Select_All");
    top->addWidget(Chk_Select_All);
    outer->addLayout(top);
    VSF_Asset = Named(new VSFlexGrid(this), "VSF_Asset");
    VSF_Asset->setMinimumSize(900, 360);
    outer->addWidget(VSF_Asset, 1);
    // Stays hidden for the life of the form; it serves as the buffer from which the print file and
    // the Excel export are made.
    PG = Named(new PrintGrid(this), "PG");
    PG->hide();

    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Capitalize = strip.Add("Cmd_Capitalize", "TICK", QStringLiteral("Capitalize"), [this] { save_.Run(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] { Cmd_Export_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Has to follow the strip, because it stores the Cmd_Capitalize pointer that the strip has
    // just created.
    Declare_Save();

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(Chk_Select_All, &QCheckBox::clicked, this, [this] { Chk_Select_All_Click(); });
    On(VSF_Asset, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(VSF_Asset, &VSFlexGrid::LeaveCell, this, [this] {
        const int c = VSF_Asset->Col();
        if (c == C_Category || c == C_TaxGroup || c == C_Parent) Clear_Status_Hint();
    });
    On(VSF_Asset, &VSFlexGrid::LostFocus, this, [] { Set_Status_Text(QString()); });
    On(VSF_Asset, &VSFlexGrid::SelChange, this, [this] {
        const int c = VSF_Asset->Col();
        if (c == C_Desc || c == C_Category || c == C_AssetGroup || c == C_TaxGroup || c == C_Parent) {
            VSF_Asset->SetAutoSizeMode(1);
            VSF_Asset->AutoSize(c);
        }
    });
    connect(VSF_Asset, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // Blank lines (staged rows whose voucher is not posted) take nothing.
        if (VSF_Asset->TextMatrix(row, C_TrxId).isEmpty()) cancel = true;
        // The limit belongs to the grid's editor and not to a column, so it is set again at each
        // edit: 30 characters for the identification number, none (0) elsewhere.
        VSF_Asset->SetEditMaxLength(col == C_IdNo ? 30 : 0);
    });
    connect(VSF_Asset, &VSFlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) { Guard([&] { Grid_ValidateEdit(row, col, cancel); }, vbOKOnly, this); });
    connect(VSF_Asset, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { Grid_AfterEdit(row, col); });
    connect(VSF_Asset, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { Guard([&] { Grid_KeyDown(keyCode); }, vbOKOnly, this); });
}

void Ast_Capitalise::Form_Load() {
    Center_Form(*this);
    Init_Asset_Grid();
    // With no lines loaded there is nothing to save, print or export; Cmd_View_Click switches all
    // three on.
    save_.Allow(false);
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
}

// Brings the grid back to its heading row and sets up the columns again. It runs on load, on View
// and on Clear, and whatever was edited or ticked is lost with the rows.
void Ast_Capitalise::Init_Asset_Grid() {
    auto& g = *VSF_Asset;
    g.SetRows(1);
    g.SetCols(C_Cols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.Clear();
    g.SetEditable(2);
    for (int c = 0; c < C_Cols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(kColumns[c].heading));
        if (kColumns[c].width) g.SetColWidth(c, kColumns[c].width);
        // The print width travels as the column's data; Cmd_Print_Click copies it to the print
        // grid and builds its list of widths from it.
        g.SetColData(c, kColumns[c].print ? QVariant(kColumns[c].print) : QVariant());
        // Hidden are columns 21 to 29 (year, voucher key, accounts and codes), the two
        // sub-location codes and the two life columns. The save reads them all the same, so they
        // must stay filled.
        g.SetColHidden(c, (c >= C_Year && c <= C_ParentCd) || c == C_Sub1Code || c == C_Sub2Code || c >= C_LifeYY);
    }
    for (int c : {C_DocDate, C_InService}) {
        g.SetColDataType(c, 7);
        g.SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
    }
    // The mask takes two digits, three letters and four digits, as in 05-Apr-2024. Left unfilled
    // it reads "__-___-____", the text Grid_ValidateEdit tests for.
    g.SetColEditMask(C_InService, QStringLiteral("00-LLL-0000"));
    // Grid_ValidateEdit dereferences this column's kind to scan the typed date, so the kind must
    // be set before the first edit.
    g.SetColKind(C_InService, Kind::Date().Message(QStringLiteral("Invalid InService Date")));
    g.SetColFormat(C_Rate, QStringLiteral("0.00"));
    g.SetColFormat(C_Cost, QStringLiteral("0.00"));
    for (int c : {C_Tick, C_Basis, C_Tangible, C_DrCr}) g.SetColAlignment(c, 4);
    g.SetFixedAlignment(C_Rate, 7);
    g.SetFixedAlignment(C_Cost, 7);
}

// Finds the name behind a key: `kind` "C" reads the categories, "A" the asset register and "T" the
// tax groups. An empty key returns before a query is run, and an unknown kind or a key not on file
// gives an empty text. For "A" several register rows may share a code; the one with the lowest
// AH_ID is used.
QString Ast_Capitalise::Get_Description(const QString& value, const QString& kind) {
    if (value.isEmpty()) return {};
    orv::db::Recordset rs(App_Conn());
    if (kind == QLatin1String("C"))
        rs.Open(QStringLiteral("SELECT FC_CAT_NAME AS DESCRIPTION FROM ZB_FA_CATEGORIES WHERE FC_CATEGORY_ID = ?"),
                {orv::typed::Shown_Whole(value)});
    else if (kind == QLatin1String("A"))
        rs.Open(QStringLiteral("SELECT AH_SHORT_DESC AS DESCRIPTION FROM ZB_FA_ASSETS_HEADER WHERE AH_ASSET_CODE = ? ORDER BY AH_ID"),
                {orv::typed::Shown_Whole(value)});
    else if (kind == QLatin1String("T"))
        rs.Open(QStringLiteral("SELECT TG_DESC AS DESCRIPTION FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = ?"), {value});
    else
        return {};
    return rs.RecordCount() ? rs["DESCRIPTION"].Str() : QString();
}

void Ast_Capitalise::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
}

// Loads the staged lines of the chosen company, checks the voucher of each and fills one grid row
// for each that is posted. Names are looked up for show, and the codes they come from go into the
// hidden columns for the save.
void Ast_Capitalise::Cmd_View_Click() {
    if (Txt_Company->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    Wait_Cursor wait;
    // The grid is emptied before the query, so a company with nothing staged shows an empty list
    // and not the lines of an earlier view.
    Init_Asset_Grid();
    auto& c = App_Conn();
    orv::db::Recordset st(c);
    st.Open(QStringLiteral("SELECT * FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_COMPANY = ? ORDER BY AH_TRXID, AH_SRNO"),
            {Tag(Txt_Company).toInt()});
    // Returning here leaves View enabled and Capitalize, Print and Export as they were.
    if (st.RecordCount() == 0) return;
    auto& g = *VSF_Asset;
    Grow_Grid_Rows(g, st.RecordCount(), 0);
    // Sized for every staged line before the vouchers are checked. With 10 staged and 3 not
    // posted, rows 1 to 7 are filled and 8 to 10 stay blank at the bottom; an empty C_TrxId marks
    // such a row for the edit handlers.
    g.SetRows(st.RecordCount() + 1);
    int row = 0;
    for (; !st.Eof(); st.MoveNext()) {
        // Reads from the row `st` stands on, so it must be used before MoveNext.
        const auto s = [&](const char* col) { return st[QString::fromLatin1(col)]; };
        orv::db::Recordset tm(c);
        tm.Open(QStringLiteral("SELECT TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_DRCR_FLG, TM_FINALISED_FLG"
                               " FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ?"),
                {s("AH_TRXID").Lng(), s("AH_SRNO").Lng()});
        // `row` moves on after this test, which keeps the filled rows together without gaps.
        if (tm.RecordCount() == 0 || tm["TM_FINALISED_FLG"].Str() != QLatin1String("Y")) continue;
        ++row;
        g.SetCell(Grid_Cell::Checked, row, C_Tick, kUnchecked);
        const QString leased = s("AH_LEASED_ID").Str();
        // A staged line with leased id 7 and the description "Pump" shows as "(7)Pump"; without
        // one it is just "Pump". The save takes the text as shown here, prefix included.
        g.SetTextMatrix(row, C_Desc, (leased.isEmpty() ? QString() : QStringLiteral("(") + leased + QStringLiteral(")")) +
                                          s("AH_SHORT_DESC").Str());
        g.SetTextMatrix(row, C_TrxType, tm["TM_TRXTYPE"].Str());
        g.SetTextMatrix(row, C_DocNo, tm["TM_DOCNO"].Str());
        g.SetTextMatrix(row, C_DocDate, Date_Cell_Text(tm["TM_DOCDATE"].Date()));
        g.SetTextMatrix(row, C_InService, Date_Cell_Text(s("AH_IN_SERVICE_DATE").Date()));
        g.SetTextMatrix(row, C_Category, Get_Description(s("AH_ASSET_CAT_ID").Str(), QStringLiteral("C")));
        g.SetTextMatrix(row, C_Loc, s("AH_CHG_LOCATION").Str());
        g.SetTextMatrix(row, C_SubLoc1, Get_SubLoc1_Desc(s("AH_SUBLOC1").Str()));
        g.SetTextMatrix(row, C_SubLoc2, Get_SubLoc2_Desc(s("AH_SUBLOC2").Str()));
        Set_Basis(g, row, s("AH_BASIS_FLG").Str());
        const QString tangible = s("AH_TANGIBLE_FLG").Str();
        g.SetTextMatrix(row, C_Tangible, tangible == QLatin1String("T") ? QStringLiteral("Yes")
                                         : tangible == QLatin1String("I") ? QStringLiteral("No") : QString());
        g.SetTextMatrix(row, C_AssetGroup, Get_Sundry_Desc(31, s("AH_ASSET_GRP").Str()));
        // The rate is taken in hundredths and written with two decimals: 13.91 percent is 1391 and
        // shows as "13.91".
        g.SetTextMatrix(row, C_Rate, orv::money::PaiseText(s("AH_DEPRE_RATE").Figure().Units(2)));
        g.SetTextMatrix(row, C_TaxGroup, Get_Description(s("AH_TAXBLOCK").Str(), QStringLiteral("T")));
        g.SetTextMatrix(row, C_Cost, s("AH_ASSET_COST").Str());
        g.SetTextMatrix(row, C_DrCr, tm["TM_DRCR_FLG"].Str());
        g.SetTextMatrix(row, C_ParentLease, s("AH_PARENT_LEASEID").Str());
        g.SetTextMatrix(row, C_Year, tm["TM_YEAR"].Str());
        // Voucher id and serial number identify the staged line; Collect_Ticked_Lines sends them
        // back as its key.
        g.SetTextMatrix(row, C_TrxId, s("AH_TRXID").Str());
        g.SetTextMatrix(row, C_SrNo, s("AH_SRNO").Str());
        g.SetTextMatrix(row, C_DepCode, s("AH_DEPRE_ACC").Str());
        g.SetTextMatrix(row, C_AccDepCode, s("AH_ACCDEPRE_ACC").Str());
        g.SetTextMatrix(row, C_CategoryId, s("AH_ASSET_CAT_ID").Str());
        g.SetTextMatrix(row, C_GrpCd, s("AH_ASSET_GRP").Str());
        g.SetTextMatrix(row, C_TaxGrpCd, s("AH_TAXBLOCK").Str());
        g.SetTextMatrix(row, C_IdNo, s("AH_LA_ID").Str());
        g.SetTextMatrix(row, C_Sub1Code, s("AH_SUBLOC1").Str());
        g.SetTextMatrix(row, C_Sub2Code, s("AH_SUBLOC2").Str());
        g.SetTextMatrix(row, C_Warranty, s("AH_WARRANTY_YN").Str() == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"));
        // Column 36, for example, takes kStaged[2], the warranty's start, and shows it as a date.
        for (int col = C_FirstStaged; col <= C_LastStaged; ++col) {
            const Staged& staged = kStaged[col - C_FirstStaged];
            const auto f = s(staged.field);
            g.SetTextMatrix(row, col, staged.date ? Date_Cell_Text(f.Date()) : f.Str());
        }
        // The line's cost GL code: its category must add assets on it.
        g.SetCell(Grid_Cell::Data, row, C_Category, s("AH_ADDITION_ACC").Str());
        // A line with a parent lease gets its parent asset from the lease record, once that record
        // carries a fixed asset id. Otherwise both parent columns stay blank. Grid_KeyDown refuses
        // changes to such a line.
        if (!s("AH_PARENT_LEASEID").Str().isEmpty()) {
            orv::db::Recordset la(c);
            la.Open(QStringLiteral("SELECT LA_FIXEDASSET_ID, LA_DESCRIPTION FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?"),
                    {s("AH_PARENT_LEASEID").Lng()});
            if (la.RecordCount() && !la["LA_FIXEDASSET_ID"].Str().isEmpty()) {
                g.SetTextMatrix(row, C_ParentCd, la["LA_FIXEDASSET_ID"].Str());
                g.SetTextMatrix(row, C_Parent, la["LA_DESCRIPTION"].Str());
            }
        }
    }
    // Marks the columns the user may change: the in-service date and identification number are
    // typed, the others picked with F9. The blank rows are coloured as well.
    for (int r = 1; r < g.Rows(); ++r)
        for (int col : {C_InService, C_Category, C_Loc, C_SubLoc1, C_SubLoc2, C_TaxGroup, C_Parent, C_IdNo})
            g.SetCell(Grid_Cell::Back_Color, r, col, QColor(255, 255, 192));
    save_.Allow(true);
    Cmd_Print->setEnabled(true);
    Cmd_Export->setEnabled(true);
    // View stays off until Clear, because a second load would rebuild the grid and drop the
    // corrections made in it.
    Cmd_View->setEnabled(false);
}

// A debit line that has its in-service date may be ticked.
bool Ast_Capitalise::Can_Tick(int row) const {
    return VSF_Asset->TextMatrix(row, C_DrCr) == QLatin1String("D") &&
           !VSF_Asset->TextMatrix(row, C_InService).trimmed().isEmpty();
}

void Ast_Capitalise::Chk_Select_All_Click() {
    auto& g = *VSF_Asset;
    // With the heading row alone there is nothing to tick, so the box goes back to unchecked.
    if (g.Rows() == g.FixedRows()) {
        Chk_Select_All->setChecked(false);
        return;
    }
    for (int r = 1; r < g.Rows(); ++r) {
        if (Chk_Select_All->isChecked()) {
            // Lines that may not be ticked are passed over without a message, so after Select All
            // the ticks can be fewer than the lines.
            if (Can_Tick(r)) g.SetCell(Grid_Cell::Checked, r, C_Tick, kChecked);
        } else {
            g.SetCell(Grid_Cell::Checked, r, C_Tick, kUnchecked);
        }
    }
}

// Returns the form to its state after loading, except that the chosen company stays, so View can
// be pressed again at once.
void Ast_Capitalise::Cmd_Clear_Click() {
    Init_Asset_Grid();
    save_.Allow(false);
    Cmd_View->setEnabled(true);
    // The handler listens to `clicked`, which Qt does not emit for setChecked, so this does not
    // start Chk_Select_All_Click.
    Chk_Select_All->setChecked(false);
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
    PG->Inner_Grid->Clear();
}

void Ast_Capitalise::Grid_EnterCell() {
    auto& g = *VSF_Asset;
    const int c = g.Col();
    // Editing is a setting of the whole grid, so it is switched at each cell entered: on for the
    // tick, the in-service date and the identification number, off elsewhere. The picked columns
    // thus change through F9, which keeps each name in step with its hidden code.
    g.SetEditable(c == C_Tick || c == C_InService || c == C_IdNo ? 2 : 0);
    if (c == C_Category || c == C_Loc || c == C_SubLoc1 || c == C_SubLoc2 || c == C_TaxGroup || c == C_Parent)
        Show_List_Hint();
}

// Accepts an in-service date if it falls within the year of the line's voucher. Setting `cancel`
// refuses the typed text; other columns pass unchecked.
void Ast_Capitalise::Grid_ValidateEdit(int row, int col, bool& cancel) {
    if (col != C_InService) return;
    auto& g = *VSF_Asset;
    const QString text = g.EditText();
    // Both forms of an empty entry have to be tested, as the unfilled mask is not blank text.
    if (text == QLatin1String("__-___-____") || text.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("InService Date Cannot Be Blank"), vbInformation);
        cancel = true;
        return;
    }
    // The column's kind has read the text as a date by now.
    const QDate when = orv::typed::Scan(*g.ColKind(col), text).date;
    orv::db::Recordset rs(App_Conn());
    // A start before the next day is a start on or before the date, and a start stored with a time
    // of day passes too. In a year from 01-Apr-2024 to 31-Mar-2025, both of those days are
    // accepted: for the first the test is 01-Apr < 02-Apr, for the last 31-Mar >= 31-Mar.
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER WHERE GC_YEAR = ?"
                           " AND GC_YEAR_START_DATE < ? AND GC_YEAR_END_DATE >= ?"),
            {g.TextMatrix(row, C_Year), when.addDays(1), when});
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("Invalid InService Date"), vbInformation);
        cancel = true;
    }
}

// Takes back a tick just set on a line that Can_Tick refuses. The tick is undone after the edit
// and not prevented before it, and no message is shown.
void Ast_Capitalise::Grid_AfterEdit(int row, int col) {
    if (col != C_Tick || row < 1) return;
    if (VSF_Asset->Cell(Grid_Cell::Checked, row, C_Tick).toInt() == kChecked && !Can_Tick(row))
        VSF_Asset->SetCell(Grid_Cell::Checked, row, C_Tick, kUnchecked);
}

// F9 opens the pick list of the current column and writes the choice into the row. Each case
// follows the same path: show the list, fetch the pick, return with the row untouched if nothing
// was picked, then set the name and its code together. Other keys, the heading and blank rows do
// nothing.
void Ast_Capitalise::Grid_KeyDown(int& keyCode) {
    if (keyCode != vbKeyF9) return;
    auto& g = *VSF_Asset;
    const int row = g.Row();
    if (row < 1 || g.TextMatrix(row, C_TrxId).isEmpty()) return;
    // Tested before the column is looked at, so on such a line F9 is refused in every column, even
    // one without a list.
    if (!g.TextMatrix(row, C_ParentLease).isEmpty())
        throw orv::db::Refusal(QStringLiteral("This is Residual asset against terminated lease. You cannot change the details"));
    Lov_Picker lov;
    auto& c = App_Conn();
    switch (g.Col()) {
    case C_Category: {
        // Offers active categories whose addition account equals the line's cost account, which
        // Cmd_View_Click put into the data of this cell. The inner join also leaves out a category
        // whose asset group has no entry under record type 31.
        lov.Show_List(QStringLiteral("SELECT C.FC_CAT_NAME AS Category, C.FC_CATEGORY_ID, C.FC_BASIS_FLG, C.FC_DEPRE_RATE,"
                                     " C.FC_DEPRE_ACC, C.FC_ACCDEPRE_ACC, C.FC_ASSET_GRP, S.SM_DESC FROM ZB_FA_CATEGORIES C"
                                     " JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 31 AND S.SM_CODE = C.FC_ASSET_GRP"
                                     " WHERE C.FC_ACTIVE_YN = 'Y' AND C.FC_ADDITION_ACC = ? ORDER BY C.FC_CATEGORY_ID"),
                      {g.Cell(Grid_Cell::Data, row, C_Category).toString()}, c, 2, QStringLiteral("Select Category"),
                      500, 500);
        const auto p = Get_Lov_Object();
        if (p.Get_Column_1().isEmpty()) return;
        // The category decides basis, rate, both depreciation accounts and the asset group. All of
        // them are overwritten here because the save reads them from the row and not from the
        // category.
        g.SetTextMatrix(row, C_Category, p.Get_Column(1));
        g.SetTextMatrix(row, C_CategoryId, p.Get_Column(2));
        const QString basis = p.Get_Column(3);
        // A category without one of the two known flags leaves the line's own basis in place.
        if (basis == QLatin1String("C") || basis == QLatin1String("R")) Set_Basis(g, row, basis);
        // A rate that cannot be read as a number shows as 0.00.
        g.SetTextMatrix(row, C_Rate, orv::shell::Fixed_Decimal_Text(p.Get_Column(4), 2).value_or(QStringLiteral("0.00")));
        g.SetTextMatrix(row, C_DepCode, p.Get_Column(5));
        g.SetTextMatrix(row, C_AccDepCode, p.Get_Column(6));
        g.SetTextMatrix(row, C_GrpCd, p.Get_Column(7));
        g.SetTextMatrix(row, C_AssetGroup, p.Get_Column(8));
        break;
    }
    case C_TaxGroup: {
        lov.Show_List(QStringLiteral("SELECT TG_TAXGROUP AS Code, TG_DESC AS Description FROM ZB_FA_TAXGROUP ORDER BY TG_DESC"),
                      {}, c, 2, QStringLiteral("Select Tax Group"), 500, 500);
        const auto p = Get_Lov_Object();
        if (p.Get_Column_1().isEmpty()) return;
        g.SetTextMatrix(row, C_TaxGrpCd, p.Get_Column_1());
        g.SetTextMatrix(row, C_TaxGroup, p.Get_Column_2());
        break;
    }
    case C_Parent: {
        // Parents come from the same company and must not be retired.
        lov.Show_List(QStringLiteral("SELECT AH_ASSET_CODE AS Code, AH_SHORT_DESC AS Description FROM ZB_FA_ASSETS_HEADER"
                                     " WHERE AH_COMPANY = ? AND AH_RETIRE_FLG = 'N' ORDER BY AH_SHORT_DESC"),
                      {Tag(Txt_Company).toInt()}, c, 2, QStringLiteral("Select Parent Asset"), 500, 500);
        const auto p = Get_Lov_Object();
        if (p.Get_Column_1().isEmpty()) return;
        g.SetTextMatrix(row, C_ParentCd, p.Get_Column_1());
        g.SetTextMatrix(row, C_Parent, p.Get_Column_2());
        break;
    }
    case C_Loc: {
        lov.Show_List(QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6"
                                     " AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                      {}, c, 2, QStringLiteral("Select Location"), 500, 500);
        const auto p = Get_Lov_Object();
        if (p.Get_Column_1().isEmpty()) return;
        // Sub-locations belong to a location, so a new one clears both levels, names and codes
        // alike. Picking the same location again keeps them. The comparison has to come before
        // C_Loc is overwritten.
        if (p.Get_Column_1() != g.TextMatrix(row, C_Loc))
            for (int col : {C_SubLoc1, C_SubLoc2, C_Sub1Code, C_Sub2Code}) g.SetTextMatrix(row, col, QString());
        g.SetTextMatrix(row, C_Loc, p.Get_Column_1());
        break;
    }
    case C_SubLoc1: {
        // The list is filtered by location, so without one the user is sent to that cell first.
        if (g.TextMatrix(row, C_Loc).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Location")).Focus(&g, row, C_Loc);
        lov.Show_List(QStringLiteral("SELECT SL_DESC, SL_CODE FROM ZB_ASSET_SUBLOC1 WHERE SL_ACTIVE_YN = 'Y'"
                                     " AND SL_LOC_CODE = ? ORDER BY SL_DESC"),
                      {g.TextMatrix(row, C_Loc)}, c, 1, QStringLiteral("Select Sub Location"), 500, 500);
        const auto p = Get_Lov_Object();
        if (p.Get_Column_1().isEmpty()) return;
        // Column 1 is the name here and column 2 the code, unlike the location list. Comparing
        // codes means that a different sub-location clears the second level even if its name is
        // the same.
        if (p.Get_Column_2() != g.TextMatrix(row, C_Sub1Code)) {
            g.SetTextMatrix(row, C_SubLoc2, QString());
            g.SetTextMatrix(row, C_Sub2Code, QString());
        }
        g.SetTextMatrix(row, C_SubLoc1, p.Get_Column_1());
        g.SetTextMatrix(row, C_Sub1Code, p.Get_Column_2());
        break;
    }
    case C_SubLoc2: {
        // The second level depends on the first, so that has to be chosen beforehand. Nothing
        // depends on this level, and its pick clears no other cell.
        if (g.TextMatrix(row, C_SubLoc1).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Sub-Location1")).Focus(&g, row, C_SubLoc1);
        lov.Show_List(QStringLiteral("SELECT SL_DESC, SL_CODE FROM ZB_ASSET_SUBLOC2 WHERE SL_ACTIVE_YN = 'Y'"
                                     " AND SL_SUBLOC1_CODE = ? ORDER BY SL_DESC"),
                      {g.TextMatrix(row, C_Sub1Code)}, c, 1, QStringLiteral("Select Sub Location"), 500, 500);
        const auto p = Get_Lov_Object();
        if (p.Get_Column_1().isEmpty()) return;
        g.SetTextMatrix(row, C_SubLoc2, p.Get_Column_1());
        g.SetTextMatrix(row, C_Sub2Code, p.Get_Column_2());
        break;
    }
    default:
        break;
    }
}

// Reads the ticked rows into `lines_`, checking each on the way, and stops at the first refusal
// with the focus on the cell to correct. `lineRows_` grows in step: lines_[i] came from grid row
// lineRows_[i], and the ids are written back by that pairing.
void Ast_Capitalise::Collect_Ticked_Lines() {
    auto& g = *VSF_Asset;
    auto& c = App_Conn();
    // Both lists start empty at every attempt, so lines gathered before an earlier refusal are not
    // taken twice.
    lines_.clear();
    lineRows_.clear();
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.Cell(Grid_Cell::Checked, r, C_Tick).toInt() != kChecked) continue;
        orv::assets::Cap_Line l;
        l.trxId = orv::typed::Shown_Whole(g.TextMatrix(r, C_TrxId));
        l.srNo = static_cast<qint32>(orv::typed::Shown_Whole(g.TextMatrix(r, C_SrNo)));
        l.description = g.TextMatrix(r, C_Desc);
        l.trxType = g.TextMatrix(r, C_TrxType);
        l.docNo = g.TextMatrix(r, C_DocNo);
        l.docDate = orv::typed::Shown_Date(g.TextMatrix(r, C_DocDate));
        // This date can be typed by the user and is read as typed input, while the document date
        // above is text the program itself put there.
        l.inService = Typed_Date(g, r, C_InService);
        l.year = g.TextMatrix(r, C_Year);
        l.location = g.TextMatrix(r, C_Loc);
        l.subLoc1 = g.TextMatrix(r, C_Sub1Code);
        l.subLoc2 = g.TextMatrix(r, C_Sub2Code);
        l.subLoc1Text = g.TextMatrix(r, C_SubLoc1);
        l.subLoc2Text = g.TextMatrix(r, C_SubLoc2);
        // Taken from the flag in the cell's data, not from the name shown; a flag other than "C"
        // is passed on as "WDV".
        l.basis = g.Cell(Grid_Cell::Data, r, C_Basis).toString() == QLatin1String("C") ? QStringLiteral("Cost")
                                                                                        : QStringLiteral("WDV");
        l.rate = orv::typed::Shown_Figure(g.TextMatrix(r, C_Rate));
        l.depAcc = g.TextMatrix(r, C_DepCode);
        l.accDepAcc = g.TextMatrix(r, C_AccDepCode);
        l.categoryId = g.TextMatrix(r, C_CategoryId);
        l.assetGroup = g.TextMatrix(r, C_GrpCd);
        l.taxGroup = g.TextMatrix(r, C_TaxGrpCd);
        l.parentCode = g.TextMatrix(r, C_ParentCd);
        l.identification = g.TextMatrix(r, C_IdNo);
        orv::assets::Cap_Field field;
        // An empty text means the line is accepted. Otherwise `field` says what was refused, and
        // Column_Of turns it into a column: Tax_Group, for instance, puts the focus on C_TaxGroup.
        const QString refusal = orv::assets::Check_Cap_Line(c, l, &field);
        if (!refusal.isEmpty()) throw orv::db::Refusal(refusal).Focus(&g, r, Column_Of(field));
        // The check fills in the life on `l`, so the line is copied into `lines_` after it and not
        // before. A life that is not set leaves the cell empty.
        g.SetTextMatrix(r, C_LifeYY, l.lifeYears ? QString::number(*l.lifeYears) : QString());
        g.SetTextMatrix(r, C_LifeMM, l.lifeMonths ? QString::number(*l.lifeMonths) : QString());
        lines_.push_back(l);
        lineRows_.push_back(r);
    }
}

// Hands the save flow its steps: the check gathers the lines, the write creates the assets,
// `saved` shows the new ids and `reload` settles the button. They pass data through `lines_`,
// `lineRows_` and `ids_`, and the later steps rely on what the earlier ones left there.
void Ast_Capitalise::Declare_Save() {
    save_.button = Cmd_Capitalize;
    save_.check = [this] { Collect_Ticked_Lines(); };
    save_.question = QStringLiteral("Are you sure?");
    save_.write = [this](orv::db::Connection& c) {
        // Cleared before the write, so ids of an earlier save cannot be shown again when nothing
        // is ticked this time.
        ids_.clear();
        if (!lines_.empty()) ids_ = orv::assets::Write_Cap_Lines(c, lines_, g_UserShortName);
    };
    save_.failureStyle = vbCritical;
    // Nothing ticked is nothing saved: no message, and Capitalize stays.
    save_.saved = [this] {
        auto& g = *VSF_Asset;
        // Relies on the ids coming back in the order of the lines, one for each. The same number
        // goes into both the Asset ID and the Asset Code column.
        for (size_t i = 0; i < ids_.size(); ++i) {
            g.SetTextMatrix(lineRows_[i], C_AssetId, QString::number(ids_[i]));
            g.SetTextMatrix(lineRows_[i], C_AssetCode, QString::number(ids_[i]));
        }
        // The message names the first and last id: 501, 502 and 503 read "From 501 To 503". It is
        // set at each save, which also removes the text of the one before.
        save_.message = ids_.empty() ? QString()
                                     : QStringLiteral("Asset Codes From %1 To %2 Created.\nand depreciation for current year calculated")
                                           .arg(ids_.front())
                                           .arg(ids_.back());
    };
    save_.reload = [this] {
        // The saved lines are still ticked in the grid, so Capitalize goes off; Clear and a new
        // View bring it back with freshly loaded lines.
        if (!ids_.empty()) save_.Allow(false);
    };
}

// Copies part of the worklist into the hidden grid, writes that as a text file and passes the file
// on for printing. The rows are taken whether ticked or not.
void Ast_Capitalise::Cmd_Print_Click() {
    auto& src = *VSF_Asset;
    auto& g = *PG->Inner_Grid;
    g.Subtotal(1);
    g.Clear();
    g.SetTabBehavior(1);
    g.SetCols(P_Cols);
    g.SetRows(src.Rows());
    g.SetFixedRows(src.FixedRows());
    for (int c = P_FirstCopied; c <= P_LastCopied; ++c) {
        // Print column 0 takes worklist column 3 (the description) and print column 12 takes
        // column 15 (the rate), 13 columns in all. The data is copied too, as it carries the print
        // width.
        const int from = C_Desc + (c - P_FirstCopied);
        g.SetColWidth(c, src.ColWidth(from));
        g.SetColData(c, src.ColData(from));
        g.SetColDataType(c, src.ColDataType(from));
        g.SetColFormat(c, src.ColFormat(from));
        for (int r = 0; r < src.Rows(); ++r) g.SetTextMatrix(r, c, src.TextMatrix(r, from));
    }
    std::vector<int> widths;
    // For the copied columns these are the print widths from kColumns, beginning 30, 8, 6, 11.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetReport_Title(QStringLiteral("Capitalised Assets"));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\AstCapt.txt"));
    // The file has to be written before Print_File is given its name.
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}

void Ast_Capitalise::Cmd_Export_Click() {
    // Starts from the worklist itself and not from the shorter print layout. Print and Export
    // share the inner grid, so each refills it before use.
    Copy_Grid(*VSF_Asset, *PG->Inner_Grid, false, 0);
    PG->Export_To_Excel();
}
