// The employee form's four grids: credit cards, frequent-flyer numbers,
// company properties and the dated team and location history.
#include "payroll/forms/Mst_Dealer.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>

using namespace orv::ui;

namespace {

const QString Date_Mask = QStringLiteral("00-LLL-0000");

// A From Date cell as typed: empty or the untouched mask stands for none.
bool No_Date_Typed(const QString& text) { return text.isEmpty() || text == grid::Bare_Mask_Text(Date_Mask); }


// Any grid: every cell below the heading row, from the first column to the last.
void Empty_Below_Heading(VSFlexGrid& g) {
    if (g.Rows() > 1) g.SetCell(Grid_Cell::Text, 1, 0, g.Rows() - 1, g.Cols() - 1, QString());
}

} // namespace

void Mst_Dealer::Init_Card_Grids() {
    // Each grid: two columns shown (heading and width) and the hidden code of the one picked.
    struct Shown { int col; const char* heading; int width; };
    const struct { VSFlexGrid* grid; int cols; Shown shown[2]; int code; } cards[] = {
        {VSF, card_col::Count,
         {{card_col::CardNo, "Credit Card No", 1260}, {card_col::Supplier, "Supplier", 2700}}, card_col::SupplierCode},
        {VSF_FF, flyer_col::Count,
         {{flyer_col::Airline, "AirLine", 1500}, {flyer_col::FfNo, "F.F. No", 1575}}, flyer_col::AirlineCode}};
    for (const auto& c : cards) {
        VSFlexGrid& g = *c.grid;
        // 49 entry rows by design; a deleted row stays gone while the form is open.
        if (g.Cols() < c.cols) g.SetRows(50);
        g.SetCols(c.cols);
        g.SetFixedRows(1);
        g.SetFixedCols(0);
        Empty_Below_Heading(g);
        for (const Shown& col : c.shown) {
            g.SetTextMatrix(0, col.col, QLatin1String(col.heading));
            g.SetColWidth(col.col, col.width);
        }
        g.SetColHidden(c.code, true);
        g.SetEditable(2);
    }
}

void Mst_Dealer::Init_Property_Grid() {
    VSFlexGrid& g = *vsf_property;
    g.Clear(1);
    g.SetRows(2);
    g.SetCols(property_col::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTextMatrix(0, property_col::Property, QStringLiteral("Properties"));
    g.SetTextMatrix(0, property_col::EmpCode, QStringLiteral("emp_code"));
    g.SetColWidth(property_col::Property, 2490);
    g.SetColHidden(property_col::EmpCode, true);
    g.SetEditable(2);
}

void Mst_Dealer::Init_Team_Loc_Grid() {
    VSFlexGrid& g = *vsf_team_loc;
    g.Clear();
    g.SetRows(2);
    g.SetCols(history_col::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetColHidden(history_col::TeamCode, true);
    g.SetColHidden(history_col::LocCode, true);
    // The columns shown, From Date to Location, indexed by key.
    const char* headings[] = {"From Date", "To Date", "Team", "Location"};
    const int widths[] = {1100, 1100, 1500, 1500};
    for (int c = history_col::FromDate; c <= history_col::Location; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(headings[c]));
        g.SetFixedAlignment(c, 4);
        g.SetColWidth(c, widths[c]);
    }
    g.SetColEditMask(history_col::FromDate, Date_Mask);
    // A typed From Date is a date, read by its column.
    g.SetColKind(history_col::FromDate, orv::typed::Kind::Date().Message(QStringLiteral("Invalid Date"), vbCritical));
}

void Mst_Dealer::Wire_Grids() {
    for (auto [grid, pickCol, typedCol] : {std::tuple{VSF, int(card_col::Supplier), int(card_col::CardNo)},
                                           std::tuple{VSF_FF, int(flyer_col::Airline), int(flyer_col::FfNo)}}) {
        VSFlexGrid* g = grid;
        const int pick = pickCol;
        const int typed = typedCol;
        On(g, &VSFlexGrid::BeforeEdit, this, [typed](int, int col, bool& cancel) { cancel = col != typed; });
        On(g, &VSFlexGrid::EnterCell, this, [this, g, pick] { Card_Grid_Enter(*g, pick); });
        On(g, &VSFlexGrid::Click, this, [this, g, pick] { Card_Grid_Enter(*g, pick); });
        On(g, &VSFlexGrid::LeaveCell, this, [g, pick] {
            if (g->Col() == pick) Clear_Status_Hint();
        });
        On(g, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
        On(g, &VSFlexGrid::KeyDown, this, [this, g, pick](int& keyCode, int) { Card_Grid_Key(*g, pick, keyCode); });
        On(g, &VSFlexGrid::KeyDownEdit, this,
           [this, g, pick](int, int, int& keyCode, int) { Card_Grid_Key(*g, pick, keyCode); });
    }

    On(vsf_property, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) { cancel = col != property_col::Property; });
    On(vsf_property, &VSFlexGrid::EnterCell, this, [this] { Property_Grid_Enter(); });
    On(vsf_property, &VSFlexGrid::Click, this, [this] { Property_Grid_Enter(); });
    On(vsf_property, &VSFlexGrid::GotFocus, this, [this] { Property_Grid_Enter(); });

    On(vsf_team_loc, &VSFlexGrid::EnterCell, this, [this] { Team_Loc_Enter(); });
    On(vsf_team_loc, &VSFlexGrid::Click, this, [this] { Team_Loc_Enter(); });
    On(vsf_team_loc, &VSFlexGrid::GotFocus, this, [this] { Team_Loc_Enter(); });
    On(vsf_team_loc, &VSFlexGrid::LeaveCell, this, [this] { Team_Loc_Leave(); });
    On(vsf_team_loc, &VSFlexGrid::LostFocus, this, [] {
        Set_Status_Text(QString());
        Clear_Status_Hint();
    });
    On(vsf_team_loc, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { Team_Loc_Key(keyCode); });
    On(vsf_team_loc, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Team_Loc_Validate(r, c, cancel); });
    On(vsf_team_loc, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Team_Loc_After_Edit(r, c); });
}

// ---- load of the four lists

void Mst_Dealer::Load_Lists(const QString& code) {
    auto& c = App_Conn();
    orv::db::Recordset rs(c);

    rs.Open(QStringLiteral("SELECT EC_CREDITCARD_NO, SM_NAME, EC_SUPLCODE FROM ZB_EMP_CREDITCARDS "
                           "LEFT OUTER JOIN ZB_SUPLMST ON SM_SUPPLIER_CODE = EC_SUPLCODE WHERE EC_EMP_CODE = ? "
                           "ORDER BY COALESCE(EC_LINE_NO, 0), EC_CREDITCARD_NO"),
            {code});
    Empty_Below_Heading(*VSF);
    Grow_Grid_Rows(*VSF, rs.RecordCount(), 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF->SetTextMatrix(r, card_col::CardNo, rs["EC_CREDITCARD_NO"].Str());
        VSF->SetTextMatrix(r, card_col::Supplier, rs["SM_NAME"].Str());
        VSF->SetTextMatrix(r, card_col::SupplierCode, rs["EC_SUPLCODE"].Str());
    }

    rs.Open(QStringLiteral("SELECT SM_DESC, EF_FF_NO, EF_AIRLINE FROM ZB_EMP_FREQUENTFLIER, ZB_SUNDRYMST "
                           "WHERE EF_EMP_CODE = ? AND SM_RECTYPE = 39 AND SM_CODE = EF_AIRLINE "
                           "ORDER BY COALESCE(EF_LINE_NO, 0), EF_AIRLINE"),
            {code});
    Empty_Below_Heading(*VSF_FF);
    Grow_Grid_Rows(*VSF_FF, rs.RecordCount(), 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF_FF->SetTextMatrix(r, flyer_col::Airline, rs["SM_DESC"].Str());
        VSF_FF->SetTextMatrix(r, flyer_col::FfNo, rs["EF_FF_NO"].Str());
        VSF_FF->SetTextMatrix(r, flyer_col::AirlineCode, rs["EF_AIRLINE"].Str());
    }

    Init_Property_Grid();
    rs.Open(QStringLiteral("SELECT EP_PROPERTY, EP_EMP_CODE FROM ZB_EMP_COMPANY_PROPERTIES WHERE EP_EMP_CODE = ? "
                           "ORDER BY COALESCE(EP_LINE_NO, 0), EP_PROPERTY"),
            {code});
    Grow_Grid_Rows(*vsf_property, rs.RecordCount(), 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        vsf_property->SetTextMatrix(r, property_col::Property, rs["EP_PROPERTY"].Str());
        vsf_property->SetTextMatrix(r, property_col::EmpCode, rs["EP_EMP_CODE"].Str());
    }

    rs.Open(QStringLiteral("SELECT TL_FROM_DATE, TL_TO_DATE, TL_TEAM, TL_LOC FROM ZB_EMP_TEAM_LOC WHERE TL_EMP_CODE = ? "
                           "ORDER BY TL_FROM_DATE"),
            {code});
    VSFlexGrid& h = *vsf_team_loc;
    Empty_Below_Heading(h);
    Grow_Grid_Rows(h, rs.RecordCount(), 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        h.SetTextMatrix(r, history_col::FromDate, Date_Cell_Text(rs["TL_FROM_DATE"].Date()));
        h.SetTextMatrix(r, history_col::ToDate, Date_Cell_Text(rs["TL_TO_DATE"].Date()));
        h.SetTextMatrix(r, history_col::Team, Get_Sundry_Desc(10, rs["TL_TEAM"].Str()));
        h.SetTextMatrix(r, history_col::Location, Get_Sundry_Desc(6, rs["TL_LOC"].Str()));
        h.SetTextMatrix(r, history_col::TeamCode, rs["TL_TEAM"].Str());
        h.SetTextMatrix(r, history_col::LocCode, rs["TL_LOC"].Str());
    }
}

// ---- credit cards and frequent-flyer numbers

void Mst_Dealer::Card_Grid_Enter(VSFlexGrid& g, int pickCol) {
    if (g.Col() == pickCol) Show_List_Hint();
}

void Mst_Dealer::Card_Grid_Key(VSFlexGrid& g, int pickCol, int& keyCode) {
    if (keyCode == vbKeyF9 && g.Col() == pickCol) {
        keyCode = 0;
        if (&g == VSF) Pick_Supplier();
        else Pick_Airline();
    } else if (keyCode == vbKeyDelete && g.Row() >= g.FixedRows()) {
        keyCode = 0;
        if (MsgBox(QStringLiteral("Delete entire row?"), vbYesNo + vbQuestion) == vbYes) g.RemoveItem(g.Row());
    }
}

void Mst_Dealer::Pick_Supplier() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_SUPPLIER_CODE Code, SM_NAME Name FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                                 "ORDER BY SM_SUPPLIER_CODE"),
                  App_Conn(), 2, QStringLiteral("Select Supplier"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    VSF->SetTextMatrix(VSF->Row(), card_col::Supplier, pick.Get_Column_2());
    VSF->SetTextMatrix(VSF->Row(), card_col::SupplierCode, pick.Get_Column_1());
}

void Mst_Dealer::Pick_Airline() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_DESC Airline, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 39 AND SM_CODE <> '00' "
                                 "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  App_Conn(), 1, QStringLiteral("Select Airline"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    VSF_FF->SetTextMatrix(VSF_FF->Row(), flyer_col::Airline, pick.Get_Column_1());
    VSF_FF->SetTextMatrix(VSF_FF->Row(), flyer_col::AirlineCode, pick.Get_Column_2());
}

// ---- company properties: always a row below the current one

void Mst_Dealer::Property_Grid_Enter() {
    VSFlexGrid& g = *vsf_property;
    if (g.Row() >= g.FixedRows() && g.Row() == g.Rows() - 1) g.AddItem();
}

// ---- team and location history

void Mst_Dealer::Team_Loc_Enter() {
    VSFlexGrid& g = *vsf_team_loc;
    const int col = g.Col();
    g.SetEditable(col == history_col::FromDate ? 2 : 0);
    if (col == history_col::FromDate) Set_Status_Text(QStringLiteral("Enter From Date in dd-MMM-yyyy Format"));
    else if (col == history_col::Team || col == history_col::Location) Show_List_Hint();
    if (g.Row() >= g.FixedRows() && g.Row() == g.Rows() - 1 && !g.TextMatrix(g.Row(), history_col::FromDate).isEmpty())
        g.AddItem();
}

void Mst_Dealer::Team_Loc_Leave() {
    const int col = vsf_team_loc->Col();
    if (col == history_col::FromDate) Set_Status_Text(QString());
    else if (col == history_col::Team || col == history_col::Location) Clear_Status_Hint();
}

void Mst_Dealer::Team_Loc_Key(int& keyCode) {
    const int col = vsf_team_loc->Col();
    if (keyCode != vbKeyF9 || (col != history_col::Team && col != history_col::Location) || vsf_team_loc->Row() < 1) return;
    keyCode = 0;
    Pick_History_Lookup(col);
}

void Mst_Dealer::Pick_History_Lookup(int col) {
    const bool team = col == history_col::Team;
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_CODE Code, SM_DESC Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY %1")
                      .arg(team ? QStringLiteral("SM_CODE") : QStringLiteral("SM_DESC")),
                  {team ? 10 : 6}, App_Conn(), 2, team ? QStringLiteral("Select Team") : QStringLiteral("Select Location"), 500,
                  500);
    const Lov_Picker pick = Get_Lov_Object();
    VSFlexGrid& g = *vsf_team_loc;
    const int row = g.Row();
    g.SetTextMatrix(row, col, pick.Get_Column_2());
    g.SetTextMatrix(row, team ? history_col::TeamCode : history_col::LocCode, pick.Get_Column_1());
    // The current row (no To Date) gives the default team or location.
    if (pick.Chosen() && g.TextMatrix(row, history_col::ToDate).isEmpty()) {
        QLineEdit* box = team ? txt_default_team : Txt_Loc;
        box->setText(pick.Get_Column_2());
        Set_Tag(box, pick.Get_Column_1());
    }
}

void Mst_Dealer::Team_Loc_Validate(int row, int col, bool& cancel) {
    if (col != history_col::FromDate) return;
    VSFlexGrid& g = *vsf_team_loc;
    const QString typed = g.EditText();
    if (No_Date_Typed(typed)) return;
    // The column's kind has taken the text as a date; the history orders it.
    const QDate date = orv::typed::Scan(*g.ColKind(col), grid::Masked_Value(typed, Date_Mask)).date;
    QString refusal;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, history_col::FromDate).isEmpty(); ++r)
        if (r != row && Typed_Date(g, r, history_col::FromDate) == date) {
            refusal = QStringLiteral("From Date Already Exists");
            break;
        }
    // A row above whose date was cleared sets no bound.
    const QDate above = row > 1 ? Typed_Date(g, row - 1, history_col::FromDate) : QDate();
    if (refusal.isEmpty() && above.isValid() && above > date)
        refusal = QStringLiteral("Current Date Should Be Greater Than Previous From Date");
    if (refusal.isEmpty()) return;
    cancel = true;
    throw orv::db::Refusal(refusal, vbCritical);
}

void Mst_Dealer::Team_Loc_After_Edit(int row, int col) {
    if (col != history_col::FromDate || row <= 1) return;
    VSFlexGrid& g = *vsf_team_loc;
    const QDate date = Typed_Date(g, row, history_col::FromDate);
    if (date.isValid()) g.SetTextMatrix(row - 1, history_col::ToDate, Date_Cell_Text(date.addDays(-1)));
}
