/*
 * Splits one GL code's closed-year amounts over lines of team, location and activity, with one
 * column a period. Picking a year lays out the period columns; picking a GL code then puts its
 * balance into fixed row 1 and its stored lines from row 2 down. Edits pass through the grid's
 * events, which lock cells, check codes, refuse duplicate lines and rebuild the totals. A save
 * compares the lines with row 1 column by column and only then hands them over for writing.
 * Amounts are whole paise, positive on the GL's own side, so a net credit on an expense code shows
 * as negative.
 */
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Segments.h"
#include "ledger/core/Calendar_Rules.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "ledger/forms/Ent_GL_Bal.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Typed_Balances.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::periods::Amount_Text;
using orv::typed::Kind;
using orv::typed::Shown_Paise;

namespace {

// The columns of the split grid: the combination, then one column a period
// from cFirstPeriod on, then the hidden update flag and the total, which are
// found by their keys.
enum Col { cTeam, cLoc, cActivity, cFirstPeriod };
const QColor kBlue(0, 0, 255), kGrey(224, 224, 224);
// Kept as row data on the grand-total row. The row is found by this mark because its position
// moves whenever an entry row is added above it.
const QString kTotalMark = QStringLiteral("grand total");
const char* const kSegments[] = {"A", "B", "P", "Q"};


// The grid shows an activity's description while the stored rows hold its code, so a save looks
// the code up. The text must equal the segment's description exactly; blank or unmatched text
// gives an empty code.
QString Activity_Code(const QString& desc) {
    if (desc.trimmed().isEmpty()) return QString();
    for (const char* code : kSegments)
        if (Get_Segment_Desc(QString::fromLatin1(code)) == desc) return QString::fromLatin1(code);
    return QString();
}

QString Activity_Desc(const QString& code) {
    const QString c = code.trimmed();
    for (const char* s : kSegments)
        if (c == QLatin1String(s)) return Get_Segment_Desc(c);
    return QString();
}

} // namespace

Ent_GL_Team_Loc::Ent_GL_Team_Loc() : Last_Year_Form(QStringLiteral("Enter Gl Codewise Team/Location/Activity")) {
    Form_Rows rows(Frame_Para);
    const Pick_Row gl = rows.Pick("Txt_GLCode", "Cmd_GL", QStringLiteral("GL Code"), {.width = 80, .readOnly = true}, "Txt_GLDesc");
    Txt_GLCode = gl.box;
    Txt_GLDesc = gl.desc;
    Cmd_GL = gl.button;
    Cmd_GL->setText(QStringLiteral("...."));
    para_->addLayout(rows.Layout());
    // Tab reaches the GL code (made after the grid below it) before the grid.
    QWidget::setTabOrder(VSF_GL->previousInFocusChain(), Txt_GLCode);
    QWidget::setTabOrder(Txt_GLCode, Cmd_GL);
    QWidget::setTabOrder(Cmd_GL, VSF_GL);

    Button_Strip strip(this, *outer_);
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to follow the Add above: it hands cmd_Save to save_, and the pointer is null until the
    // button is made.
    Declare_Save();
    // Undoes what loading a GL code did: the frame with the picks is enabled again and saving is
    // barred until the next load allows it. The reset also drops the period columns.
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] {
        Reset_Team_Loc_Grid();
        Set_Acc_Type(QStringLiteral("E"));
        Txt_Year->clear();
        Txt_GLCode->clear();
        Txt_GLDesc->clear();
        save_.Allow(false);
        Frame_Para->setEnabled(true);
    });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Year, &QPushButton::clicked, this, [this] {
        if (Pick_Year()) Add_Period_Columns();
    });
    On(Cmd_GL, &QPushButton::clicked, this, [this] {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACC_TYPE = ? AND GM_DUMMY_FLG = 'N' "
                                     "ORDER BY GM_GLCODE"),
                      {mAccType}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        Txt_GLCode->setText(pick.Get_Column_1());
        Txt_GLDesc->setText(pick.Get_Column_2());
        if (pick.Get_Column_1().isEmpty()) return;
        // The order matters. The first call resets the grid and lays out the periods, the second
        // adds the stored lines below row 1; the other way round the reset would wipe those lines.
        Load_GL_Balance_Row();
        Load_Stored_Rows();
    });
    On(VSF_GL, &VSFlexGrid::EnterCell, this, [this] { Enter_Cell(); });
    connect(VSF_GL, &VSFlexGrid::LeaveCell, this, [this] {
        if (VSF_GL->Col() == cTeam || VSF_GL->Col() == cLoc) Clear_Status_Hint();
    });
    connect(VSF_GL, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) { Before_Edit(row, col, cancel); });
    connect(VSF_GL, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Guard([&] { Key_Down(key); }, vbOKOnly, this); });
    connect(VSF_GL, &VSFlexGrid::ValidateEdit, this,
            [this](int, int col, bool& cancel) { Guard([&] { Validate_Edit(col, cancel); }, vbOKOnly, this); });
    On(VSF_GL, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (!Has_Combination(row)) return;
        if (Is_Period_Col(col)) Show_Line_Total(row, cFirstPeriod);
        Rebuild_Grand_Total();
    });
    connect(VSF_GL, &VSFlexGrid::BeforeRowColChange, this,
            [this](int oldRow, int oldCol, int newRow, int, bool& cancel) {
                Guard([&] { Before_Row_Change(oldRow, oldCol, newRow, cancel); }, vbOKOnly, this);
            });
}

void Ent_GL_Team_Loc::Form_Load() {
    Center_Form(*this);
    Reset_Team_Loc_Grid();
    Set_Acc_Type(QStringLiteral("E"));
}

// With twelve periods the period columns are 3 to 14, the flag is 15 and the total 16. Before the
// periods are laid out Flag_Col() is -1 and no column counts as a period.
bool Ent_GL_Team_Loc::Is_Period_Col(int col) const { return col >= cFirstPeriod && Flag_Col() > 0 && col < Flag_Col(); }
bool Ent_GL_Team_Loc::Is_Total_Row(int row) const { return VSF_GL->RowData(row).toString() == kTotalMark; }

// One filled cell of the three is enough, so a line may carry a team alone. Rows 0 and 1, the
// headings and the GL's balance, never count.
bool Ent_GL_Team_Loc::Has_Combination(int row) const {
    if (row < 2 || Is_Total_Row(row)) return false;
    for (int c : {cTeam, cLoc, cActivity})
        if (!VSF_GL->TextMatrix(row, c).trimmed().isEmpty()) return true;
    return false;
}

// Leaves two fixed rows: the headings, and row 1 for the GL's balance. Cutting the columns back to
// three removes the periods, the flag and the total, so whatever depends on Flag_Col() stays off
// until they are added again.
void Ent_GL_Team_Loc::Reset_Team_Loc_Grid() {
    VSF_GL->SetRows(2);
    VSF_GL->SetCols(cFirstPeriod);
    VSF_GL->SetFixedRows(2);
    VSF_GL->SetFixedCols(0);
    VSF_GL->Clear();
    // the headings and widths follow the keys
    const char* headings[cFirstPeriod] = {"Team", "Location", "Activity"};
    const int widths[cFirstPeriod] = {630, 800, 1000};
    for (int c = cTeam; c < cFirstPeriod; ++c) {
        VSF_GL->SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        VSF_GL->SetColWidth(c, widths[c]);
        VSF_GL->SetCell(Grid_Cell::Back_Color, 1, c, palette().color(QPalette::Button));
    }
    VSF_GL->SetEditable(2);
    VSF_GL->SetBackColorSel(QColor(0, 255, 255));
    VSF_GL->SetForeColorSel(QColor(255, 0, 0));
    // The list opens with a blank entry so that an activity can be taken back; Activity_Code turns
    // it into an empty code.
    VSF_GL->SetColComboList(cActivity, QStringLiteral(" |Form A|Form B|Pvt. Plc.|Equity"));
}

// Resets first, so the columns of a newly picked year replace those of the year before instead of
// following them.
void Ent_GL_Team_Loc::Add_Period_Columns() {
    Wait_Cursor wait;
    Reset_Team_Loc_Grid();
    Add_Period_Columns_To_Grid(false);
}

// Fills row 1 with the figures the split has to reach. The query turns each net to the GL's own
// side: an expense period with 500.00 debit and 120.00 credit gives 38000 paise, and the same
// figures on an income code give -38000.
void Ent_GL_Team_Loc::Load_GL_Balance_Row() {
    Wait_Cursor wait;
    Add_Period_Columns();
    // The regular run, as the last-year balance entry writes it.
    orv::db::Recordset rs(App_Conn());
    // The period's net in paise.
    const QString dr = orv::money::Paise_Sql(QStringLiteral("COALESCE(b.GB_PERIOD_DR, 0)")),
                  cr = orv::money::Paise_Sql(QStringLiteral("COALESCE(b.GB_PERIOD_CR, 0)"));
    rs.Open(QStringLiteral("SELECT b.GB_PERIOD, CASE WHEN g.GM_ACC_TYPE = 'E' THEN %1 - %2 ELSE %2 - %1 END AS AMT "
                           "FROM ZB_FIN_GLBALANCES b JOIN ZB_FIN_CALENDER c ON b.GB_PERIOD = c.GC_PERIOD "
                           "AND b.GB_CHG_COMPANY = c.GC_COMPANY JOIN ZB_GLMST g ON b.GB_GLCODE = g.GM_GLCODE "
                           "WHERE b.GB_CHG_COMPANY = ? AND c.GC_YEAR = ? AND g.GM_ACC_TYPE = ? AND b.GB_GLCODE = ? "
                           "AND b.GB_SUPL_NO = '00' ORDER BY b.GB_PERIOD")
                .arg(dr, cr),
            {Company(), Txt_Year->text(), mAccType, Txt_GLCode->text()});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int col = VSF_GL->ColIndex(orv::periods::Period_Text(rs["GB_PERIOD"].Date()));
        if (col < 0) continue;
        VSF_GL->SetTextMatrix(1, col, Amount_Text(rs["AMT"].Lng()));
        VSF_GL->SetCell(Grid_Cell::Font_Bold, 1, col, true);
        VSF_GL->SetCell(Grid_Cell::Fore_Color, 1, col, kBlue);
        VSF_GL->SetCell(Grid_Cell::Back_Color, 1, col, kGrey);
    }
    if (rs.RecordCount() > 0 && Total_Col() > 0)
        for (int c : {int(cTeam), int(cLoc), int(cActivity), Total_Col()}) VSF_GL->SetCell(Grid_Cell::Back_Color, 1, c, kGrey);
}

// Turns one stored record per combination and period into one grid line per combination. This
// relies on the query's order, which keeps the records of a combination together, so a change in
// any of the three codes starts a new line.
void Ent_GL_Team_Loc::Load_Stored_Rows() {
    Require_Company_And_Year();
    Wait_Cursor wait;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_TRXMAIN_HISTORY WHERE TM_CHARGE_COMPANY = ? AND TM_YEAR = ? AND TM_GLCODE = ? "
                           "ORDER BY COALESCE(TM_CHARGE_TEAM, ''), COALESCE(TM_CHARGE_LOC, ''), COALESCE(TM_ACTIVITY, ''), TM_PERIOD"),
            {Company(), Txt_Year->text(), Txt_GLCode->text()});
    const int flag = Flag_Col(), total = Total_Col();
    // With nothing stored, two empty rows are added for entry and the cursor goes to the first.
    // placing_ keeps Enter_Cell from adding another while the cursor is being set.
    if (rs.RecordCount() == 0 || flag < 0) {
        VSF_GL->SetRows(VSF_GL->Rows() + 2);
        placing_ = true;
        VSF_GL->Select(2, cTeam);
        placing_ = false;
    } else {
        qint64 sum = 0;
        // A value of 1 means that no line is open yet. The first record moves it to 2, the first
        // row below the fixed ones, even when all three of its codes are blank and so equal the
        // empty starting values.
        int line = 1;
        QString team, loc, activity;
        auto closeLine = [&] {
            VSF_GL->SetTextMatrix(line, flag, QStringLiteral("U"));
            VSF_GL->SetTextMatrix(line, total, Amount_Text(sum));
            VSF_GL->SetCell(Grid_Cell::Fore_Color, line, total, kBlue);
            sum = 0;
        };
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString t = rs["TM_CHARGE_TEAM"].Str().trimmed(), l = rs["TM_CHARGE_LOC"].Str().trimmed(),
                          a = rs["TM_ACTIVITY"].Str().trimmed();
            if (line == 1 || t != team || l != loc || a != activity) {
                if (line > 1) closeLine();
                ++line;
                VSF_GL->SetRows(line + 1);
                VSF_GL->SetTextMatrix(line, cTeam, rs["TM_CHARGE_TEAM"].Str());
                VSF_GL->SetTextMatrix(line, cLoc, rs["TM_CHARGE_LOC"].Str());
                VSF_GL->SetTextMatrix(line, cActivity, Activity_Desc(a));
                team = t;
                loc = l;
                activity = a;
            }
            const int col = VSF_GL->ColIndex(orv::periods::Period_Text(rs["TM_PERIOD"].Date()));
            if (col < 0) continue;
            // Stored amounts carry a side, the grid a sign. On an expense code a D record of
            // 250.00 shows as 250.00 and a C record as -250.00; on an income code it is the
            // reverse. Write turns the sign back into a side.
            const bool ownSide = rs["TM_DRCR_FLG"].Str() == (mAccType == QLatin1String("E") ? QLatin1String("D") : QLatin1String("C"));
            const qint64 amount = ownSide ? rs["TM_AMOUNT"].Paise() : -rs["TM_AMOUNT"].Paise();
            VSF_GL->SetTextMatrix(line, col, Amount_Text(amount));
            sum += amount;
        }
        // Lines are otherwise closed when the next one starts, so the last one needs its flag and
        // total set here.
        closeLine();
        VSF_GL->SetRows(VSF_GL->Rows() + 1);
        placing_ = true;  // the cursor put there by the load adds no row
        VSF_GL->Select(VSF_GL->Rows() - 1, cTeam);
        placing_ = false;
        Rebuild_Grand_Total();
    }
    VSF_GL->SetFocus();
    save_.Allow(true);
    // Locks the GL pick while its lines are on screen, because Write takes the GL code from the
    // box and not from the loaded rows. Clear unlocks it.
    Frame_Para->setEnabled(false);
}

// Drops the old total row and appends a fresh one, which keeps it last after rows were added.
// Without period columns there is nothing to sum and no row is added.
void Ent_GL_Team_Loc::Rebuild_Grand_Total() {
    // Runs from the bottom up, since removing a row shifts the ones below it.
    for (int r = VSF_GL->Rows() - 1; r >= 2; --r)
        if (Is_Total_Row(r)) VSF_GL->RemoveItem(r);
    const int flag = Flag_Col();
    if (flag < 0) return;
    const int row = VSF_GL->Rows();
    VSF_GL->SetRows(row + 1);
    VSF_GL->SetRowData(row, kTotalMark);
    for (int c = cFirstPeriod; c < flag; ++c) {
        qint64 sum = 0;
        for (int r = 2; r < row; ++r) sum += Shown_Paise(VSF_GL->TextMatrix(r, c));
        VSF_GL->SetTextMatrix(row, c, Amount_Text(sum));
    }
    VSF_GL->SetCell(Grid_Cell::Fore_Color, row, cTeam, row, VSF_GL->Cols() - 1, kBlue);
    VSF_GL->SetCell(Grid_Cell::Font_Bold, row, cTeam, row, VSF_GL->Cols() - 1, true);
}

// A stored line, flagged U, keeps its team, location and activity and only its amounts can change,
// so the flag stays true of the combination it was loaded with. Amounts are refused until the line
// has a combination.
void Ent_GL_Team_Loc::Before_Edit(int row, int col, bool& cancel) {
    if (Is_Total_Row(row) || col == Total_Col() || col == Flag_Col()) cancel = true;
    else if (Is_Period_Col(col)) cancel = !Has_Combination(row);
    else if (col <= cActivity) cancel = VSF_GL->TextMatrix(row, Flag_Col()) == QLatin1String("U");
}

// Stepping onto the last row opens a new line there. With entries in rows 2 and 3 and the total in
// row 4, entering row 4 removes the total, adds an empty row 4 under the cursor and puts the total
// back in row 5.
void Ent_GL_Team_Loc::Enter_Cell() {
    const int row = VSF_GL->Row(), col = VSF_GL->Col();
    if (col == cTeam || col == cLoc) Show_List_Hint();
    if (!placing_ && row >= 2 && row == VSF_GL->Rows() - 1 && Flag_Col() > 0) {
        // the grand-total row (or the last empty row) makes room for a new entry row above it
        for (int r = VSF_GL->Rows() - 1; r >= 2; --r)
            if (Is_Total_Row(r)) VSF_GL->RemoveItem(r);
        VSF_GL->SetRows(VSF_GL->Rows() + 1);
        Rebuild_Grand_Total();
    }
}

void Ent_GL_Team_Loc::Key_Down(int& key) {
    const int row = VSF_GL->Row(), col = VSF_GL->Col();
    if (key == vbKeyF9 && (col == cTeam || col == cLoc)) {
        // F9 writes straight into the cell, so it asks Before_Edit itself; otherwise a pick could
        // change the total row or the codes of a stored line.
        bool refused = false;
        Before_Edit(row, col, refused);
        if (!refused) {
            const bool team = col == cTeam;
            Lov_Picker lov;
            lov.Show_List(QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                         "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                          {team ? 10 : 6}, App_Conn(), 2, team ? QStringLiteral("Select Team") : QStringLiteral("Select Location"),
                          500, 500);
            VSF_GL->SetTextMatrix(row, col, Get_Lov_Object().Get_Column_1().toUpper());
        }
    }
    if (Has_Combination(VSF_GL->Row())) Rebuild_Grand_Total();
}

// A team or location typed is checked; the period cells are amounts, read
// by their column's kind.
void Ent_GL_Team_Loc::Validate_Edit(int col, bool& cancel) {
    if (col != cTeam && col != cLoc) return;
    const QString text = VSF_GL->EditText();
    // A blank team or location is allowed, as a combination needs only one of its three parts.
    if (text.trimmed().isEmpty()) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00'"
                           " AND (SM_CODE = ? OR SM_CODE = ?)"),
            {col == cTeam ? 10 : 6, text, text.toUpper()});
    if (rs.RecordCount() == 0) {
        // Set before the throw, because nothing after the throw runs and the edit would not be
        // cancelled.
        cancel = true;
        throw orv::db::Refusal(col == cTeam ? QStringLiteral("Invalid Team") : QStringLiteral("Invalid Location"), vbOKOnly);
    }
    VSF_GL->SetEditText(text.toUpper());
}

// Holds the cursor on a line whose combination already appears on another one. Team and location
// are compared trimmed and in capitals, so "t1" equals "T1"; the activity is compared as shown.
void Ent_GL_Team_Loc::Before_Row_Change(int oldRow, int, int newRow, bool& cancel) {
    if (oldRow == newRow || oldRow < 2 || Is_Total_Row(oldRow)) return;
    auto combination = [this](int r, bool upper) {
        QStringList parts;
        for (int c : {cTeam, cLoc, cActivity}) {
            QString t = VSF_GL->TextMatrix(r, c).trimmed();
            parts << (upper && c != cActivity ? t.toUpper() : t);
        }
        return parts;
    };
    if (!Has_Combination(oldRow)) return;
    const QStringList mine = combination(oldRow, true);
    for (int r = 2; r < VSF_GL->Rows() && !Is_Total_Row(r); ++r) {
        if (!Has_Combination(r)) break;
        if (r != oldRow && combination(r, true) == mine) {
            cancel = true;
            throw orv::db::Refusal(QStringLiteral("Duplicate Combination Of Team / Location / Activity"), vbCritical);
        }
    }
}

// Summed from the typed cells, not from the total row's text.
void Ent_GL_Team_Loc::Check_Totals_Against_GL() {
    const int flag = Flag_Col();
    // Each period has to match by itself, so a surplus in one cannot cover a shortage in another.
    // If row 1 shows 1,000.00 and two lines hold 600.00 and 300.00, then 90000 differs from 100000
    // and the save is refused with the cursor moved to that column.
    for (int c = cFirstPeriod; c < flag; ++c) {
        qint64 split = 0;
        for (int r = 2; r < VSF_GL->Rows() && !Is_Total_Row(r); ++r) split += Typed_Paise(*VSF_GL, r, c);
        if (split != Shown_Paise(VSF_GL->TextMatrix(1, c))) {
            VSF_GL->SetCol(c);
            throw orv::db::Refusal(QStringLiteral("Total As Per Team/Location/Activity Doesnot Match"), vbInformation)
                .Focus(VSF_GL);
        }
    }
}

void Ent_GL_Team_Loc::Declare_Save() {
    save_.button = cmd_Save;
    save_.check = [this] {
        if (VSF_GL->Rows() <= 2 || Flag_Col() < 0)
            throw orv::db::Refusal(QStringLiteral("Nothing To Save."), vbInformation);
        Check_Totals_Against_GL();
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // Saved rows are stored rows now: a second save updates them.
    save_.saved = [this] {
        // Goes by row number, so the rows must not move between Write and this step.
        for (int r : savedRows_) VSF_GL->SetTextMatrix(r, Flag_Col(), QStringLiteral("U"));
    };
}

// Makes one split for each line and period, zero amounts included: three lines over twelve periods
// give 36. The lines end at the total row or at the first row without a combination.
void Ent_GL_Team_Loc::Write(orv::db::Connection& c) {
    const int flag = Flag_Col();
    savedRows_.clear();
    std::vector<orv::ledger::Typed_Split> splits;
    for (int r = 2; r < VSF_GL->Rows() && !Is_Total_Row(r) && Has_Combination(r); ++r) {
        const QString team = VSF_GL->TextMatrix(r, cTeam).trimmed(), loc = VSF_GL->TextMatrix(r, cLoc).trimmed();
        const QString activity = Activity_Code(VSF_GL->TextMatrix(r, cActivity));
        for (int col = cFirstPeriod; col < flag; ++col) {
            qint64 dr = 0, cr = 0;
            Split(Typed_Paise(*VSF_GL, r, col), &dr, &cr);
            orv::ledger::Typed_Split s;
            // A zero amount has no side of its own and takes the GL's: D for expense, C for
            // income. An expense cell of -75.00 becomes C with 7500 paise, so the amount itself is
            // never negative.
            s.side = dr > 0 || (cr == 0 && mAccType == QLatin1String("E")) ? QStringLiteral("D") : QStringLiteral("C");
            s.amount = dr > 0 ? dr : cr;
            s.period = orv::periods::Period_From_Text(VSF_GL->ColKey(col));
            s.team = team;
            s.location = loc;
            s.activity = activity;
            s.stored = VSF_GL->TextMatrix(r, flag) == QLatin1String("U");
            splits.push_back(s);
        }
        savedRows_.push_back(r);
    }
    orv::ledger::Write_Typed_Splits(c, Company(), Txt_Year->text(), Txt_GLCode->text(), splits);
}
