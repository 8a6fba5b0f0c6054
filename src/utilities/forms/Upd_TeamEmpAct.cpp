/*
 * Lists income and expense lines of one company and lets the user re-tag their team, activity,
 * employee, location and expense type. The filter boxes hold codes in their tags; List_Lines turns
 * these into a query, fills VSF and keeps each line's update stamp as cell data. Edits and the F9,
 * F4 and Delete keys change cells and mark the line in cFlag. Save runs Write over the marked
 * lines, each update conditional on its stamp, and afterwards puts the new stamp into the grid. A
 * row without a transaction id is the total row, and editing, saving, sorting and export all rely
 * on that.
 */
#include "utilities/forms/Upd_TeamEmpAct.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Name_Lookups.h"
#include "app/Periods.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "utilities/core/Line_Stamps.h"

#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The lines grid's columns, the first as the query reads them (kQueried);
// the table of headings follows the keys.
enum Col {
    // Columns up to cExpDesc are filled by position from kQueried, so a column added among them
    // needs an entry at the same place there and in the headings table of init_grid. The hidden
    // cEmpNo and cExpCode hold the codes that are saved; cEmpName and cExpDesc are what the user
    // sees of them.
    cTrxId, cSrNo, cTrxType, cDocNo, cDocDate, cGl, cNarr, cAmount, cDrCr, cEmpName, cTeam, cAct, cEmpNo, cLoc,
    cExpGrp, cExpCode, cExpDesc, cEntBy, cEntDate, cUpdBy, cUpdDate, cFlag, cCount
};
// A date or stamp as both databases hand it back ("yyyy-MM-dd" or
// "yyyy-MM-dd HH:mm:ss") shown as "dd-MMM-yyyy" (with " hh:mm:ss"), without
// the general date parser: a year's listing shows three on each of its
// hundred thousand lines. Any other text goes through the cell's reading.
QString Listed_Date(const orv::db::Row_Values::Cell& f, bool withTime) {
    if (f.IsNull()) return QString();
    const QString s = f.Str();
    const QStringView v(s);
    // The text is recognised by its punctuation: "2024-03-05 14:07:09" has dashes at 4 and 7 and
    // colons at 13 and 16, and comes out as "05-Mar-2024 14:07:09".
    const bool iso = s.size() >= 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-');
    const bool timed = s.size() >= 19 && s[13] == QLatin1Char(':') && s[16] == QLatin1Char(':');
    // Month stays 0 when the text is not in the expected shape or its month is not two digits, and
    // the range check below then sends it to the general reading. This also keeps the index into
    // kMonths within its twelve names.
    const int month = iso && s[5].isDigit() && s[6].isDigit() ? s[5].digitValue() * 10 + s[6].digitValue() : 0;
    if (!iso || month < 1 || month > 12 || (withTime && s.size() > 10 && !timed)) {
        const QDateTime dt = f.DateTime();
        return dt.toString(withTime ? QStringLiteral("dd-MMM-yyyy hh:mm:ss") : QStringLiteral("dd-MMM-yyyy"));
    }
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QString out;
    // "dd-MMM-yyyy" takes 11 characters, and a space with "hh:mm:ss" adds 9, so one allocation is
    // enough.
    out.reserve(withTime ? 20 : 11);
    out += v.mid(8, 2);
    out += QLatin1Char('-');
    out += QLatin1String(kMonths[month - 1]);
    out += QLatin1Char('-');
    out += v.mid(0, 4);
    if (withTime) {
        out += QLatin1Char(' ');
        // A value without a time part is shown at midnight when the time is asked for, so the
        // column keeps one shape.
        if (timed) out += v.mid(11, 8);
        else out += QLatin1String("00:00:00");
    }
    return out;
}

// The mark in cFlag of a line with changes to save. Write skips every line without it, so each
// path that changes a tag must set it.
const QString kFlag = QStringLiteral("U");
const QColor kTagBack(0xFF, 0xFF, 0xE1);  // the system's tooltip background
const QColor kBlue(0, 0, 0xFF);

// Serves teams with record type 10 and locations with 6, the same numbers Validate_Lookup checks
// typed codes against. Code '00' is kept out of the choice.
QString Team_Sql(int rectype) {
    return QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = %1 "
                          "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC").arg(rectype);
}
// The first column is the short name, or the user id where there is none. It becomes the tag that
// List_Lines compares with the entered-by and updated-by columns; Write stores the user's short
// name in the latter.
const char* const kUserSql =
    "SELECT CASE WHEN COALESCE(US_USER_SHORTNAME, '') = '' THEN US_USERID ELSE US_USER_SHORTNAME END AS ShortName, "
    "US_NAME AS Name FROM APPL_USERS";

// Shows a pick list of this form's size and returns the choice.
Lov_Picker Pick(const QString& sql, const QVariantList& values, int cols, const QString& title) {
    // The choice is not read from this picker but fetched through Get_Lov_Object, so it has to be
    // taken straight after the list closes, before another list is shown.
    Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), cols, title, 500, 500);
    return Get_Lov_Object();
}

// A blank cell is saved as a null string rather than as empty text, so clearing a tag in the grid
// removes it from the line.
QVariant Or_Null(const QString& text) {
    return text.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text.trimmed());
}
} // namespace

Upd_TeamEmpAct::Upd_TeamEmpAct() {
    setWindowTitle(QStringLiteral("Update Team, Employee, Activity."));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* sel = new QWidget(this);
    Form_Rows rows(sel, true);
    auto add = [&](const char* box, const char* button, const QString& caption) {
        auto p = rows.Pick(box, button, caption, {.readOnly = false});
        return p;
    };
    auto company = add("Txt_Company", "Cmd_Company", QStringLiteral("Company"));
    Txt_Company = company.box;
    Cmd_Company = company.button;
    auto gl = add("Txt_GLCode", "cmd_GLCode", QStringLiteral("GL Code"));
    Txt_GLCode = gl.box;
    auto team = add("txt_Team", "cmd_Team", QStringLiteral("Team"));
    txt_Team = team.box;
    auto act = add("txt_Act", "cmd_Act", QStringLiteral("Activity"));
    txt_Act = act.box;
    auto emp = add("txt_Emp", "cmd_Emp", QStringLiteral("Employee"));
    txt_Emp = emp.box;
    cmd_Emp = emp.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Doc.date"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    auto loc = add("txt_Location", "cmd_Location", QStringLiteral("Location"));
    txt_Location = loc.box;
    auto entBy = add("Txt_EntBy", "Cmd_EntBy", QStringLiteral("Entered By"));
    Txt_EntBy = entBy.box;
    top->addWidget(sel);
    auto* updated = Named(new QGroupBox(QStringLiteral("Updated"), this), "Frame_Updated");
    Form_Rows urows(updated, true);
    auto updBy = urows.Pick("Txt_updateBy", "Cmd_updateBy", QStringLiteral("By"), {});
    Txt_updateBy = updBy.box;
    DTP_upd = urows.Date("DTP_upd", QStringLiteral("On"), true);
    top->addWidget(updated);
    outer->addLayout(top);
    Button_Strip strip(this, *outer);
    Cmd_Excel = strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { Cmd_Excel_Click(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to come after cmdSave is created, because save_ takes a copy of that pointer.
    Declare_Save();
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { List_Lines(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(900, 300);
    outer->addWidget(VSF, 1);
    PG = new PrintGrid(this);
    // This grid stays out of sight: it serves as the work copy that Cmd_Excel_Click fills and
    // exports.
    PG->hide();
    outer->addWidget(PG);

    On(Cmd_Company, &QPushButton::clicked, this, [this] {
        Pick_Box(Txt_Company, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Name FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                 {}, 2, QStringLiteral("Select Company"));
    });
    On(gl.button, &QPushButton::clicked, this, [this] {
        // The filter's SQL text and its values come from the same object and must be passed
        // together, or the placeholders would have no matching values.
        const auto salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
        Pick_Box(Txt_GLCode, QStringLiteral("SELECT GM_GLCODE AS Glcode, GM_GLDESC AS GL_Desc FROM ZB_GLMST "
                                            "WHERE GM_ACC_TYPE IN ('I', 'E')") + salary.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                 salary.Values(), 2, QStringLiteral("Select GlCode"));
    });
    On(team.button, &QPushButton::clicked, this, [this] { Pick_Box(txt_Team, Team_Sql(10), {}, 2, QStringLiteral("Select Team")); });
    On(act.button, &QPushButton::clicked, this, [this] {
        Pick_Box(txt_Act, QStringLiteral("SELECT BS_CODE AS Code, BS_DESC AS Actitvity FROM ZB_BUSINESS_SEGMENTS ORDER BY BS_SRNO"),
                 {}, 2, QStringLiteral("Select Activity"));
    });
    On(cmd_Emp, &QPushButton::clicked, this, [this] { Cmd_Emp_Click(); });
    On(loc.button, &QPushButton::clicked, this, [this] { Pick_Box(txt_Location, Team_Sql(6), {}, 2, QStringLiteral("Select Location")); });
    On(entBy.button, &QPushButton::clicked, this, [this] { Pick_Box(Txt_EntBy, QString::fromLatin1(kUserSql), {}, 2, QStringLiteral("Select Enter By")); });
    On(updBy.button, &QPushButton::clicked, this, [this] { Pick_Box(Txt_updateBy, QString::fromLatin1(kUserSql), {}, 2, QStringLiteral("Select Enter By")); });

    On(VSF, &VSFlexGrid::EnterCell, this, [this] { VSF_EnterCell(); });
    // Undoes the enlargement VSF_EnterCell makes: a narration row goes from 1000 back to 240 and
    // the column from 4500 to 3500.
    On(VSF, &VSFlexGrid::LeaveCell, this, [this] {
        if (VSF->Col() == cNarr && VSF->Row() >= 1) {
            VSF->SetRowHeight(VSF->Row(), 240);
            VSF->SetColWidth(cNarr, 3500);
        }
    });
    // Refuses typing in the total row and outside four tag columns. The employee is changed
    // through the keys instead, because name and number have to change together.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (VSF->TextMatrix(row, cTrxId).isEmpty() || (col != cTeam && col != cAct && col != cLoc && col != cExpDesc)) cancel = true;
    });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { VSF_KeyDown(keyCode); });
    On(VSF, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) { Validate_Lookup(row, col, cancel); });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int) { VSF->SetTextMatrix(row, cFlag, kFlag); });
    // The total row stays below the lines whatever column they are sorted by.
    On(VSF, &VSFlexGrid::AfterSort, this, [this](int, int) {
        // The total row is found by its empty id, wherever the sort put it. With five lines and
        // the total sorted to row 1, it is removed, the lines move up to rows 1 to 5, and it is
        // added again as row 6. One that is already last is left alone.
        for (int r = 1; r < VSF->Rows(); ++r) {
            if (!VSF->TextMatrix(r, cTrxId).isEmpty() || r == VSF->Rows() - 1) continue;
            QStringList cells;
            for (int c = cTrxId; c < cCount; ++c) cells << VSF->TextMatrix(r, c);
            VSF->RemoveItem(r);
            VSF->AddItem(cells);
            const int last = VSF->Rows() - 1;
            // The added row carries only the texts, so the bold and the colour are set again.
            VSF->SetCell(Grid_Cell::Font_Bold, last, cTrxId, last, cCount - 1, true);
            VSF->SetCell(Grid_Cell::Fore_Color, last, cTrxId, last, cCount - 1, kBlue);
            // Removing and adding shifted the row numbers, and there is a single total row, so the
            // search ends here.
            break;
        }
    });
}

void Upd_TeamEmpAct::Form_Load() {
    Center_Form(*this);
    load_graphics();
    init_grid();
    DTP_From->Set_Value(Get_Year_Start(orv::session::Business_Day()));
    DTP_To->Set_Value(orv::session::Business_Day());
    DTP_upd->Set_Value(orv::session::Business_Day());
    // The null date leaves this filter unset, so a first listing is not limited to lines updated
    // on a certain day.
    DTP_upd->Set_Value(QDate());
    save_.View_Only(g_ViewOnly == -1);   // fixed once, at opening
}

void Upd_TeamEmpAct::Form_Unload(bool&) { Clear_Status_Hint(); }

void Upd_TeamEmpAct::load_graphics() {
    Set_Button_Picture(cmdView, QStringLiteral("VIEW"));
    Set_Button_Picture(Cmd_Excel, QStringLiteral("EXCEL"));
    Set_Button_Picture(cmdSave, QStringLiteral("SAVE"));
    Set_Button_Picture(CmdClear, QStringLiteral("CLEAR"));
    Set_Button_Picture(CmdClose, QStringLiteral("CLOSE"));
}

void Upd_TeamEmpAct::init_grid() {
    VSF->Clear();
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetCols(cCount);
    // The headings, print widths and hidden flags follow the keys (Col).
    const struct { const char* heading; int print; bool hidden; } cols[cCount] = {
        {"", 0, true},           {"", 0, true},           {"TrxType", 7, false},   {"DocNo", 8, false},
        {"DocDate", 12, false},  {"GLCode", 6, false},    {"Narration", 30, false}, {"Amount", 15, false},
        {"DrCr", 4, false},      {"Employee", 20, false}, {"Team", 15, false},     {"Activity", 20, false},
        {"", 0, true},           {"Location", 20, false}, {"ExpGrp", 0, true},     {"Exptype Code", 0, true},
        {"Expense Type", 0, false}, {"Entry By", 8, false}, {"Entered Date", 11, false}, {"Update By", 8, false},
        {"Update Date", 11, false}, {"", 0, false}};
    // Applies one table entry to heading, visibility and print width at once. The print width is
    // kept as the column's data.
    for (int c = cTrxId; c < cCount; ++c) {
        VSF->SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        VSF->SetColHidden(c, cols[c].hidden);
        VSF->SetColData(c, cols[c].print);
    }
    VSF->SetColWidth(cNarr, 3500);
    VSF->SetColWidth(cAmount, 1245);
    VSF->SetColWidth(cEmpName, 1620);
    VSF->SetColWidth(cAct, 1425);
    VSF->SetColWidth(cLoc, 1425);
    VSF->SetColWidth(cEntBy, 1245);
    VSF->SetColWidth(cEntDate, 1500);
    VSF->SetColFormat(cAmount, QStringLiteral("0.00"));
    VSF->SetWordWrap(true);
    VSF->SetExplorerBar(5);
    // The lists must be loaded first, since the activity column takes its choices from the global
    // string they fill.
    Load_Segment_Lists();
    VSF->SetColComboList(cAct, g_SegmentComboList);
    VSF->SetEditable(2);
}

// Expects the code in the first column of the query and the text to show in the second; List_Lines
// filters by the code in the tag. A list closed without a choice gives an empty code, which takes
// the filter off.
void Upd_TeamEmpAct::Pick_Box(QLineEdit* box, const QString& sql, const QVariantList& values, int cols, const QString& title) {
    const auto pick = Pick(sql, values, cols, title);
    Set_Tag(box, pick.Get_Column_1());
    box->setText(pick.Get_Column_2());
}

void Upd_TeamEmpAct::Cmd_Emp_Click() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    // What stands in the employee box narrows the list to names containing it, in any case of
    // letters. A name picked earlier therefore narrows the next list too, until the box is
    // emptied.
    Pick_Box(txt_Emp,
             QStringLiteral("SELECT E.EM_EMP_CODE AS Code, E.EM_NAME AS Employee, C.CP_NAME AS Company, E.EM_COMPANY AS Companyid, "
                            "E.EM_LOCATION_CODE, E.EM_TEAM FROM ZB_EMPMST E JOIN ZB_COMPANYMST C ON E.EM_COMPANY = C.CP_COMPANYID "
                            "WHERE E.EM_COMPANY = ? AND UPPER(E.EM_NAME) LIKE ? ESCAPE '!' ORDER BY E.EM_EMP_CODE"),
             {Tag(Txt_Company).toLongLong(), Like_Contains(txt_Emp->text().toUpper())}, 3,
             QStringLiteral("Select Employee"));
}

void Upd_TeamEmpAct::List_Lines() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    Wait_Cursor wait;
    init_grid();
    orv::db::Sql_Filter f;
    // The end is the day after "To" with <, so lines stamped at any hour of the last day are
    // included.
    f.And(orv::db::Sql_Filter::Literal("T.TM_DOCDATE >= ? AND T.TM_DOCDATE < ?", {DTP_From->Value(), DTP_To->Value().addDays(1)}));
    f.And(orv::db::Sql_Filter::Literal("T.TM_SRC_COMPANY = ?", {Tag(Txt_Company).toLongLong()}));
    f.And_Equal(QStringLiteral("T.TM_GLCODE"), Tag(Txt_GLCode));
    // Team and location are compared in upper case on both sides, so codes stored in another case
    // still match. The condition is added only when a code was picked.
    if (!Tag(txt_Team).isEmpty()) f.And(orv::db::Sql_Filter::Literal("UPPER(T.TM_CHARGE_TEAM) = ?", {Tag(txt_Team).toUpper()}));
    if (!Tag(txt_Location).isEmpty()) f.And(orv::db::Sql_Filter::Literal("UPPER(T.TM_CHARGE_LOC) = ?", {Tag(txt_Location).toUpper()}));
    f.And_Equal(QStringLiteral("T.TM_DEAL_TYPE"), Tag(txt_Act));
    f.And_Equal(QStringLiteral("T.TM_EMP_NO"), Tag(txt_Emp));
    // Keeps salary GL codes out of the listing for a user who may not see them; Write checks the
    // same right again before saving.
    f.And(Get_Salary_GL_Filter(QStringLiteral("TM")));
    if (!Txt_EntBy->text().isEmpty()) f.And(orv::db::Sql_Filter::Literal("UPPER(T.TM_ENTERED_BY) = ?", {Tag(Txt_EntBy).toUpper()}));
    if (!Txt_updateBy->text().isEmpty())
        f.And(orv::db::Sql_Filter::Literal("UPPER(T.TM_TEAMACT_UPDATED_BY) = ?", {Tag(Txt_updateBy).toUpper()}));
    // The update stamp has a time, so one day is asked for as a range: 5 March means from 5 March
    // 00:00 up to, but not including, 6 March 00:00.
    if (DTP_upd->Has_Value())
        f.And(orv::db::Sql_Filter::Literal("T.TM_TEAMACT_UPDATED_DATE >= ? AND T.TM_TEAMACT_UPDATED_DATE < ?",
              {QDateTime(DTP_upd->Value(), QTime(0, 0)), QDateTime(DTP_upd->Value().addDays(1), QTime(0, 0))}));
    // The join to the GL master keeps income and expense accounts and brings the expense group
    // that F9 and F4 depend on. Employee and expense type are left joins, because a line still
    // lacking these tags is just what the user wants to find here.
    const QString sql = QStringLiteral("SELECT T.TM_TRXID, T.TM_SRNO, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_GLCODE, T.TM_PARTICULARS, "
                           "T.TM_AMOUNT_CONVERTED, T.TM_DRCR_FLG, E.EM_NAME, T.TM_CHARGE_TEAM, T.TM_DEAL_TYPE, T.TM_EMP_NO, "
                           "T.TM_CHARGE_LOC, G.GM_EXP_GROUP, T.TM_EXP_TYPE, X.EP_DESC, T.TM_ENTERED_BY, T.TM_ENTRYDATE, "
                           "T.TM_TEAMACT_UPDATED_BY, T.TM_TEAMACT_UPDATED_DATE "
                           "FROM ZB_FIN_TRXMAIN T JOIN ZB_GLMST G ON G.GM_GLCODE = T.TM_GLCODE "
                           "LEFT JOIN ZB_EMPMST E ON E.EM_EMP_CODE = T.TM_EMP_NO "
                           "LEFT JOIN ZB_FIN_EXPTYPES X ON X.EP_EXPCODE = T.TM_EXP_TYPE "
                           "WHERE G.GM_ACC_TYPE IN ('I', 'E')") + f.Sql();
    // The net is summed in whole paise, so no rounding builds up over many lines.
    qint64 net = 0;
    std::vector<std::vector<QString>> lines;
    QList<QVariant> stamps;
    QStringList longest;  // each column's longest text, to size it by
    // Starting from the headings keeps a column of short or empty texts wide enough for its title.
    for (int c = cTrxId; c < cCount; ++c) longest << VSF->TextMatrix(0, c);
    // The grid's first columns as the query names them; a year's lines, so
    // the columns are found once.
    static const char* const kQueried[cExpDesc + 1] = {
        "TM_TRXID", "TM_SRNO", "TM_TRXTYPE", "TM_DOCNO", "TM_DOCDATE", "TM_GLCODE", "TM_PARTICULARS", "TM_AMOUNT_CONVERTED",
        "TM_DRCR_FLG", "EM_NAME", "TM_CHARGE_TEAM", "TM_DEAL_TYPE", "TM_EMP_NO", "TM_CHARGE_LOC", "GM_EXP_GROUP",
        "TM_EXP_TYPE", "EP_DESC"};
    // Walked, not held: each cell is read as its type from the row, with no
    // copy of the whole result beside the grid's.
    int at[cExpDesc + 1];
    // Minus one means the positions are not looked up yet. They are found on the first row, as the
    // row object is what knows the columns, and reused for the rest.
    int enteredBy = -1, entered = -1, updatedBy = -1, updated = -1;
    orv::db::For_Each_Row(App_Conn(), sql, f.Values(), [&](const orv::db::Row_Values& rs) {
        if (enteredBy < 0) {
            for (int c = cTrxId; c <= cExpDesc; ++c) at[c] = rs.Column(QLatin1String(kQueried[c]));
            enteredBy = rs.Column(QStringLiteral("TM_ENTERED_BY"));
            entered = rs.Column(QStringLiteral("TM_ENTRYDATE"));
            updatedBy = rs.Column(QStringLiteral("TM_TEAMACT_UPDATED_BY"));
            updated = rs.Column(QStringLiteral("TM_TEAMACT_UPDATED_DATE"));
        }
        const qint64 paise = rs[at[cAmount]].Paise();
        // Debits add and everything else subtracts: a debit of 500.00 and a credit of 120.50 give
        // 50000 - 12050 = 37950 paise, shown as 379.50 D.
        net += rs[at[cDrCr]].Str() == QLatin1String("D") ? paise : -paise;
        std::vector<QString> cells(cCount);
        // Date and amount are left out of the plain copy because they are formatted separately
        // below.
        for (int c = cTrxId; c <= cExpDesc; ++c)
            if (c != cDocDate && c != cAmount) cells[c] = rs[at[c]].Str();
        cells[cDocDate] = Listed_Date(rs[at[cDocDate]], false);
        cells[cAmount] = orv::money::PaiseText(paise);
        cells[cEntBy] = rs[enteredBy].Str();
        cells[cEntDate] = Listed_Date(rs[entered], true);
        cells[cUpdBy] = rs[updatedBy].Str();
        cells[cUpdDate] = Listed_Date(rs[updated], true);
        for (int c = cTrxId; c < cCount; ++c)
            if (cells[c].size() > longest[c].size()) longest[c] = cells[c];
        lines.push_back(std::move(cells));
        // Goes in step with lines, one entry for each. A null stamp is kept as an invalid variant,
        // which And_Unchanged_Since_Listed later turns into IS NULL.
        stamps << (rs[updated].IsNull() ? QVariant() : QVariant(rs[updated].DateTime()));
    });
    // By now init_grid has emptied the grid, so a search without result does not leave the former
    // lines on screen.
    if (lines.empty()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    // A year's lines: the grid is drawn once, when they are all in.
    orv::ui::Redraw_Held held(*VSF);
    VSF->SetRows(int(lines.size()) + 1);
    for (int r = 0; r < int(lines.size()); ++r) {
        // The texts are moved out of the vector, yet its size stays the same and still serves as
        // the line count below.
        VSF->Set_Row_Texts(r + 1, std::move(lines[size_t(r)]));
        // The re-tag stamp as listed: Save writes the line only if it still holds.
        VSF->SetCell(Grid_Cell::Data, r + 1, cTrxId, stamps[r]);
    }
    // Each column fits its longest text: measuring every cell of a year's
    // lines would take longer than the listing itself.
    const QFontMetrics fm(VSF->font());
    // Twelve pixels of margin are added and each pixel counts as 15 grid units: a text 88 pixels
    // wide gives (88 + 12) * 15 = 1500.
    for (int c = cTrxId; c < cCount; ++c) VSF->SetColWidth(c, (fm.horizontalAdvance(longest[c]) + 12) * 15);
    // Tints the tag columns of the lines. It is done before the total row is added, and the range
    // ends at the last line.
    VSF->SetCell(Grid_Cell::Back_Color, 1, cEmpName, int(lines.size()), cExpDesc, kTagBack);
    // Must follow the fitting loop, which would otherwise make the column as wide as the longest
    // narration. Entering a narration cell widens it for reading.
    VSF->SetColWidth(cNarr, 1000);
    Put_Total_Row(net);
}

// Appends the total below the lines and leaves its id empty, the sign by which other methods know
// it. The amount is shown without a minus and the side tells the direction: -37950 paise becomes
// 379.50 C, and zero counts as D.
void Upd_TeamEmpAct::Put_Total_Row(qint64 netPaise) {
    VSF->SetRows(VSF->Rows() + 1);
    const int r = VSF->Rows() - 1;
    VSF->SetTextMatrix(r, cTrxType, QStringLiteral("Total"));
    VSF->SetTextMatrix(r, cAmount, orv::money::PaiseText(netPaise < 0 ? -netPaise : netPaise));
    VSF->SetTextMatrix(r, cDrCr, netPaise < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    VSF->SetCell(Grid_Cell::Font_Bold, r, cTrxId, r, cCount - 1, true);
    VSF->SetCell(Grid_Cell::Fore_Color, r, cTrxId, r, cCount - 1, kBlue);
}

void Upd_TeamEmpAct::VSF_EnterCell() {
    const int col = VSF->Col();
    if (col == cExpDesc || col == cLoc || col == cTeam || col == cEmpName)
        Set_Status_Text(QStringLiteral("<<List>> F9 / <<Copy>> F4"));
    else if (col == cAct)
        Set_Status_Text(QStringLiteral("<<Copy>> F4"));
    else
        Clear_Status_Hint();
    // Gives the wrapped narration room while the cursor is on it; the LeaveCell handler shrinks it
    // again.
    if (col == cNarr && VSF->Row() >= 1) {
        VSF->SetRowHeight(VSF->Row(), 1000);
        VSF->SetColWidth(cNarr, 4500);
    }
}

void Upd_TeamEmpAct::VSF_KeyDown(int& keyCode) {
    const int row = VSF->Row(), col = VSF->Col();
    // The headings and the total row take none of the tag keys.
    if (row < 1 || VSF->TextMatrix(row, cTrxId).isEmpty()) return;
    if (keyCode == vbKeyF9) F9(row, col);
    else if (keyCode == vbKeyF4) F4(row, col);
    else if (keyCode == vbKeyDelete) {
        // Delete clears the tag under the cursor together with what goes with it.
        QList<int> cells;
        switch (col) {
        // Number and name go together, since Write saves the number and the user sees the name.
        // Team and activity stay, although choosing an employee sets them.
        case cEmpName: cells = {cEmpName, cEmpNo}; break;
        case cTeam: cells = {cTeam}; break;
        case cAct: cells = {cAct}; break;
        case cLoc: cells = {cLoc}; break;
        case cExpDesc: cells = {cExpCode, cExpDesc}; break;
        // On other columns nothing is cleared, and returning here keeps the line unmarked.
        default: return;
        }
        for (int c : cells) VSF->SetTextMatrix(row, c, QString());
        VSF->SetTextMatrix(row, cFlag, kFlag);
    }
}

// Offers the list that belongs to the column and copies the choice with everything that depends on
// it. The mark at the end is reached only after a choice, so a cancelled list does not make the
// line one to save.
void Upd_TeamEmpAct::F9(int row, int col) {
    if (col == cEmpName) {
        const auto p = Pick(QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Name, EM_TEAM, EM_LOCATION_CODE AS Location "
                                           "FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y' ORDER BY EM_EMP_CODE"),
                            {}, 4, QStringLiteral("Select Employee"));
        // A list closed without a choice changes nothing.
        if (p.Get_Column_1().isEmpty()) return;
        VSF->SetTextMatrix(row, cEmpNo, p.Get_Column_1());
        VSF->SetTextMatrix(row, cEmpName, p.Get_Column_2());
        VSF->SetTextMatrix(row, cTeam, p.Get_Column_3());
        // The activity follows from the team, so an employee brings his team, that team's activity
        // and his location, replacing what the line had.
        VSF->SetTextMatrix(row, cAct, Get_Team_Ref(p.Get_Column_3()));
        VSF->SetTextMatrix(row, cLoc, p.Get_Column_4());
    } else if (col == cTeam) {
        const auto p = Pick(Team_Sql(10), {}, 2, QStringLiteral("Select Team"));
        if (p.Get_Column_1().isEmpty()) return;
        VSF->SetTextMatrix(row, cTeam, p.Get_Column_1());
        VSF->SetTextMatrix(row, cAct, Get_Team_Ref(p.Get_Column_1()));
    } else if (col == cLoc) {
        const auto p = Pick(Team_Sql(6), {}, 2, QStringLiteral("Select Location"));
        if (p.Get_Column_1().isEmpty()) return;
        VSF->SetTextMatrix(row, cLoc, p.Get_Column_1());
    } else if (col == cExpDesc) {
        // Expense types are listed by the group of the line's GL code; without a group there is
        // nothing to choose from.
        if (VSF->TextMatrix(row, cExpGrp).isEmpty()) {
            throw orv::db::Refusal(QStringLiteral("Expense Group not defined for the selected GL code"), vbOKOnly);
        }
        const auto p = Pick(QStringLiteral("SELECT EP_EXPCODE, EP_DESC FROM ZB_FIN_EXPTYPES WHERE EP_GROUP = ?"),
                            {VSF->TextMatrix(row, cExpGrp)}, 2, QStringLiteral("Select Expense Type"));
        if (p.Get_Column_1().isEmpty()) return;
        VSF->SetTextMatrix(row, cExpCode, p.Get_Column_1());
        VSF->SetTextMatrix(row, cExpDesc, p.Get_Column_2());
    } else {
        return;
    }
    VSF->SetTextMatrix(row, cFlag, kFlag);
}

void Upd_TeamEmpAct::F4(int row, int col) {
    // The row above row 1 is the heading, which must not be copied into a line.
    if (row <= 1) return;
    QList<int> cells;
    switch (col) {
    // Copying the employee takes team and activity along but leaves the location as it is, unlike
    // a choice by F9, which sets that too.
    case cEmpName: cells = {cEmpNo, cEmpName, cTeam, cAct}; break;
    case cTeam: cells = {cTeam, cAct}; break;
    case cAct: cells = {cAct}; break;
    case cLoc: cells = {cLoc}; break;
    case cExpDesc:
        // An expense type belongs to a group, so it is copied only between lines whose GL codes
        // share one. Otherwise the key does nothing and the line stays unmarked.
        if (VSF->TextMatrix(row, cExpGrp) != VSF->TextMatrix(row - 1, cExpGrp)) return;
        cells = {cExpCode, cExpDesc};
        break;
    default: return;
    }
    // Takes the cells from the line shown directly above, so after a sort it follows the order on
    // screen. Pressing F4 on row 3 and then on row 4 carries the tags of row 2 down to both.
    for (int c : cells) VSF->SetTextMatrix(row, c, VSF->TextMatrix(row - 1, c));
    VSF->SetTextMatrix(row, cFlag, kFlag);
}

// Checks a typed team or location against the master before the cell accepts it. Typing a team
// leaves the activity alone, whereas picking one with F9 sets both.
void Upd_TeamEmpAct::Validate_Lookup(int row, int col, bool& cancel) {
    if (col != cTeam && col != cLoc) return;
    const QString typed = VSF->EditText().trimmed().toUpper();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' AND UPPER(SM_CODE) = ?"),
            {col == cTeam ? 10 : 6, typed});
    // Emptying the cell by typing is refused as invalid; the Delete key is the way to clear these
    // tags.
    if (typed.isEmpty() || rs.Eof()) {
        MsgBox(col == cTeam ? QStringLiteral("Invalid Team") : QStringLiteral("Invalid Location"), vbCritical);
        cancel = true;
        return;
    }
    // Puts in the code as the master spells it, so the stored tag does not depend on how it was
    // typed.
    VSF->SetEditText(rs["SM_CODE"].Str());
    VSF->SetTextMatrix(row, cFlag, kFlag);
}

void Upd_TeamEmpAct::Declare_Save() {
    save_.button = cmdSave;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // A failure, a line changed meanwhile included, is said in its own words.
    save_.failureText = [](const std::exception& e) { return Error_Description(e); };
    save_.failureStyle = vbInformation;
    // The stamps enter the grid here and not in Write, which can still throw after updating some
    // lines. The marks stay, so a further Save writes these lines again, now checked against the
    // new stamp.
    save_.saved = [this] {
        // The lines now carry this save's stamp: a second Save checks against it.
        for (int r : savedRows_) VSF->SetCell(Grid_Cell::Data, r, cTrxId, savedAt_);
    };
    save_.message = QStringLiteral("Record Updated");
}

// Writes the marked lines through the given connection and throws if any of them no longer matches
// its listed stamp. The row numbers and the stamp are left in savedRows_ and savedAt_ for the step
// after the save.
void Upd_TeamEmpAct::Write(orv::db::Connection& c) {
    QStringList changed;
    // Rows collected by an attempt that failed must not receive the stamp of this one.
    savedRows_.clear();
    // One server time serves all lines of this save, and the same value later goes into the grid,
    // so the workstation's clock plays no part in the comparison.
    savedAt_ = c.ServerNow();
    // The total row has no id, wherever a sort left it.
    const auto toWrite = [this](int r) { return !VSF->TextMatrix(r, cTrxId).isEmpty() && VSF->TextMatrix(r, cFlag) == kFlag; };
    // Lines listed while the user could see the salary GL codes are not
    // re-tagged by him once he may no longer.
    QStringList codes;
    for (int r = 1; r < VSF->Rows(); ++r)
        if (toWrite(r)) codes << VSF->TextMatrix(r, cGl);
    // All GL codes are checked before the first update, so a hidden one stops the save while
    // nothing is written yet.
    Refuse_Hidden_Salary_Gl(c, codes);
    for (int r = 1; r < VSF->Rows(); ++r) {
        if (!toWrite(r)) continue;
        orv::db::Row line(QStringLiteral("ZB_FIN_TRXMAIN"));
        // All five tags are written, whichever of them was changed, together with the user and the
        // new stamp that marks the line as changed for anyone who listed it earlier.
        line.Set({{"TM_CHARGE_TEAM", Or_Null(VSF->TextMatrix(r, cTeam))},
                  {"TM_DEAL_TYPE", Or_Null(VSF->TextMatrix(r, cAct))},
                  {"TM_EMP_NO", Or_Null(VSF->TextMatrix(r, cEmpNo))},
                  {"TM_CHARGE_LOC", Or_Null(VSF->TextMatrix(r, cLoc))},
                  {"TM_EXP_TYPE", Or_Null(VSF->TextMatrix(r, cExpCode))},
                  {"TM_TEAMACT_UPDATED_BY", g_UserShortName},
                  {"TM_TEAMACT_UPDATED_DATE", savedAt_}});
        QString where = QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?");
        // Transaction id and serial number pick out one line; the stamp condition added next must
        // append its value after these two, in the order of the placeholders.
        QVariantList whereValues{orv::typed::Shown_Whole(VSF->TextMatrix(r, cTrxId)), orv::typed::Shown_Whole(VSF->TextMatrix(r, cSrNo))};
        orv::utilities::And_Unchanged_Since_Listed(where, whereValues, QStringLiteral("TM_TEAMACT_UPDATED_DATE"),
                                                   VSF->Cell(Grid_Cell::Data, r, cTrxId));
        // A count other than 1 means that the line has gone or carries another stamp. The loop
        // goes on, so that the message can name every such line, for example document 1042, serial
        // 3 as its type followed by "1042/3".
        if (line.Update_Any(c, where, whereValues) != 1)
            changed << VSF->TextMatrix(r, cTrxType) + QLatin1Char(' ') + VSF->TextMatrix(r, cDocNo) + QLatin1Char('/') +
                           VSF->TextMatrix(r, cSrNo);
        savedRows_ << r;
    }
    // Comes after the loop and throws if any line was missed, so Write does not end normally with
    // some lines unsaved.
    orv::utilities::Refuse_Changed_Lines(changed);
}

void Upd_TeamEmpAct::CmdClear_Click() {
    // Tags are emptied along with the texts, because the next listing filters by the tags and
    // would otherwise still use the old codes.
    for (QLineEdit* box : {Txt_Company, Txt_GLCode, txt_Team, txt_Act, txt_Emp, txt_Location, Txt_EntBy, Txt_updateBy}) {
        box->clear();
        Set_Tag(box, QString());
    }
    // Leaves the heading row alone, so the columns need no new setup.
    VSF->SetRows(1);
    Clear_Status_Hint();
    DTP_From->Set_Value(Get_Year_Start(orv::session::Business_Day()));
    DTP_To->Set_Value(orv::session::Business_Day());
}

void Upd_TeamEmpAct::Cmd_Excel_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Copy_Grid(*VSF, g, false, 0);
    // The copy leaves out the total row and puts its own below the lines.
    qint64 net = 0;
    // Runs from the bottom up, because removing a row shifts those below it and would make a
    // downward loop skip one.
    for (int r = g.Rows() - 1; r >= 1; --r) {
        if (g.TextMatrix(r, cTrxId).isEmpty()) {
            g.RemoveItem(r);
            continue;
        }
        // The amount is read back from the shown text, so the exported total is the sum of the
        // lines that stand in the copy.
        const qint64 paise = Shown_Cell_Paise(g, r, cAmount);
        net += g.TextMatrix(r, cDrCr) == QLatin1String("D") ? paise : -paise;
    }
    // The new total is added after the loop, which would otherwise remove it for its empty id.
    // With no lines listed the export holds the headings and a zero total.
    g.SetRows(g.Rows() + 1);
    const int last = g.Rows() - 1;
    g.SetTextMatrix(last, cTrxType, QStringLiteral("Total"));
    g.SetTextMatrix(last, cAmount, orv::money::PaiseText(net < 0 ? -net : net));
    g.SetTextMatrix(last, cDrCr, net < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    PG->Export_To_Excel();
}
