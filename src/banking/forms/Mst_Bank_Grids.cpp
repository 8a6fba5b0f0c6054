// The account frame's three lists: dated credit limits (vsfLimit), cheque
// books (VSF_Chq) and signatories (vsf_Sign). Each ends in one empty line;
// nothing of them reaches the database except through the account's save,
// which replaces the account's rows of the three tables as a whole.
#include "banking/forms/Mst_Bank.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "platform/db/Money.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The columns of the three lists; each list's tables follow its keys.
enum Limit_Col { L_From = 0, L_To = 1, L_Rate = 2, L_Limit = 3, L_Rate1 = 4, L_Cols = 5 };
enum Chq_Col { C_Book = 0, C_From = 1, C_To = 2, C_Cols = 3 };
enum Sign_Col {
    S_Limit = 0, S_Type = 1, S_Person = 2, S_PersonName = 3, S_StartDate = 4, S_StartByName = 5, S_StartBy = 6,
    S_StartLetter = 7, S_StopDate = 8, S_StopBy = 9, S_StopByName = 10, S_StopLetter = 11, S_Instructions = 12,
    S_Cols = 13
};

const QString Date_Mask = QStringLiteral("00-LLL-0000");
const QString Untouched_Date = QStringLiteral("__-___-____");

bool Is_Name_Col(int col) { return col == S_PersonName || col == S_StartByName || col == S_StopByName; }
int Code_Col_Of(int nameCol) {
    return nameCol == S_PersonName ? S_Person : nameCol == S_StartByName ? S_StartBy : S_StopBy;
}

QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col).trimmed(); }

// A date cell's date as typed, by its column's kind; NULL when empty.
QVariant Date_Or_Null(const VSFlexGrid& g, int row, int col) {
    const QDate d = Typed_Date(g, row, col);
    return d.isValid() ? QVariant(d) : QVariant();
}

// A rate cell's figure as typed, to bind to its NUMERIC column: 0 when empty.
QString Rate_Text(const VSFlexGrid& g, int row, int col) { return orv::typed::Figure_Text(Typed_Figure(g, row, col)); }




// Back to the heading rows and one empty line.
void Reset_Grid(VSFlexGrid& g) {
    g.SetRows(g.FixedRows() + 1);
    g.Clear(1, 1);
}

// A grid's common look: Tab from cell to cell, a light focus rectangle, no
// highlighted selection, columns the user may resize.
void Set_Look(VSFlexGrid& g, int cols, int fixedRows) {
    g.SetFixedCols(0);
    g.SetCols(cols);
    g.SetFixedRows(fixedRows);
    g.SetRows(fixedRows + 1);
    g.SetTabBehavior(1);
    g.SetFocusRect(1);
    g.SetHighLight(0);
    g.SetAllowUserResizing(1);
}

// After an edit: a last line whose first cell (`firstCol`) is filled gets an
// empty line below it.
void Grow_After_Edit(VSFlexGrid& g, int row, int firstCol) {
    if (row == g.Rows() - 1 && !Cell(g, row, firstCol).isEmpty()) g.SetRows(g.Rows() + 1);
}

} // namespace

// ---------------------------------------------------------------- layout

void Mst_Bank::Init_Account_Grids() {
    Init_Limit_Grid();
    Init_Cheque_Grid();
    Init_Sign_Grid();
}

void Mst_Bank::Init_Limit_Grid() {
    VSFlexGrid& g = *vsfLimit;
    {
        Set_Look(g, L_Cols, 1);
        g.SetEditable(2);
        const char* headings[L_Cols] = {"From Date", "To Date", "Interest %", "Credit Limit", "Adnl. Int. %"};
        const int widths[L_Cols] = {1200, 1200, 1200, 1600, 1200};
        for (int c = L_From; c < L_Cols; ++c) {
            g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
            g.SetColWidth(c, widths[c]);
        }
        for (int c : {L_From, L_To}) {
            g.SetColDataType(c, 7);
            g.SetColFormat(c, QStringLiteral("dd/MMM/yyyy"));
            g.SetColEditMask(c, Date_Mask);
            g.SetColKind(c, Kind::Date());
        }
        // Each its column's: the rates percentages up to 100, the limit an
        // amount of either sign (the save takes the number it holds).
        const auto limits = [](const char* column) {
            return Kind::Of_Column(QStringLiteral("ZB_FIN_BANK_LIMITS"), QLatin1String(column));
        };
        g.SetColKind(L_Rate, limits("BL_INT_RATE").At_Most(orv::money::Figure{100, 0}));
        g.SetColKind(L_Rate1, limits("BL_INT_RATE1").At_Most(orv::money::Figure{100, 0}));
        g.SetColKind(L_Limit, limits("BL_CR_LIMIT").Signed());
    }
    Reset_Grid(g);
}

void Mst_Bank::Init_Cheque_Grid() {
    VSFlexGrid& g = *VSF_Chq;
    {
        Set_Look(g, C_Cols, 1);
        g.SetEditable(2);
        const char* headings[C_Cols] = {"Book No.", "Chq.No. From", "Chq.No. To"};
        const char* columns[C_Cols] = {"BC_BOOK_NO", "BC_FROM_NO", "BC_TO_NO"};
        const int widths[C_Cols] = {1020, 1335, 1335};
        for (int c = C_Book; c < C_Cols; ++c) {
            g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
            g.SetColWidth(c, widths[c]);
            g.SetColKind(c, Kind::Of_Column(QStringLiteral("ZB_FIN_CHEQUE_SERIES"), QLatin1String(columns[c])));
        }
    }
    Reset_Grid(g);
}

void Mst_Bank::Init_Sign_Grid() {
    VSFlexGrid& g = *vsf_Sign;
    {
        Set_Look(g, S_Cols, 2);
        g.SetEditable(0);  // until a cell is entered
        for (int c = S_Limit; c < S_Cols; ++c) {
            QString group;
            if (c <= S_PersonName) group = QStringLiteral("Signing");
            else if (c <= S_StartLetter) group = QStringLiteral("Resolution/POA for Start");
            else if (c <= S_StopLetter) group = QStringLiteral("Resolution/POA for Stop");
            else group = QStringLiteral("SPL Instructions");
            g.SetTextMatrix(0, c, group);
            g.SetFixedAlignment(c, 4);
        }
        const char* headings[S_Cols] = {"Limit", "Type", "", "Person", "Date", "Signed By", "", "Letter Dated", "Date",
                                        "", "Signed By", "Letter Dated", ""};
        const int widths[S_Cols] = {1000, 800, 0, 1500, 1000, 1500, 0, 1300, 1000, 0, 1500, 1300, 1600};
        for (int c = S_Limit; c < S_Cols; ++c) {
            g.SetTextMatrix(1, c, QString::fromLatin1(headings[c]));
            if (widths[c] > 0) g.SetColWidth(c, widths[c]);
        }
        g.SetMergeCells(5);
        g.SetMergeRow(0, true);
        for (int c : {S_Person, S_StartBy, S_StopBy}) g.SetColHidden(c, true);
        g.SetColComboList(S_Type, QStringLiteral("#S;Single|#J;Joint"));
        for (int c : {S_StartDate, S_StartLetter, S_StopDate, S_StopLetter}) {
            g.SetColEditMask(c, Date_Mask);
            g.SetColKind(c, Kind::Date());
        }
        // "a number is accepted": of either sign
        g.SetColKind(S_Limit, Kind::Of_Column(QStringLiteral("ZB_FIN_SIGNATURE_LIMIT"), QStringLiteral("BS_SIGNING_LIMIT"))
                                  .Signed()
                                  .Message(QStringLiteral("Please Enter Numeric Value"), vbCritical));
    }
    Reset_Grid(g);
    // The cell the grid stands on counts as entered: a click on it starts no
    // new cell.
    g.SetEditable(Is_Name_Col(g.Col()) ? 0 : 2);
}


// The grids' events, connected once when the frame is built.
void Mst_Bank::Connect_Account_Grids() {
    VSFlexGrid* g = vsfLimit;
    On(g, &VSFlexGrid::EnterCell, this, [this] { vsfLimit_EnterCell(); });
    On(g, &VSFlexGrid::GotFocus, this, [this] { vsfLimit_GotFocus(); });
    On(g, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { vsfLimit_ValidateEdit(r, c, cancel); });
    On(g, &VSFlexGrid::AfterEdit, this, [this](int r, int) { Grow_After_Edit(*vsfLimit, r, L_From); });
    On(VSF_Chq, &VSFlexGrid::AfterEdit, this, [this](int r, int) { Grow_After_Edit(*VSF_Chq, r, C_Book); });
    g = vsf_Sign;
    On(g, &VSFlexGrid::EnterCell, this, [this] { vsf_Sign_EnterCell(); });
    On(g, &VSFlexGrid::Click, this, [this] { vsf_Sign_EnterCell(); });
    On(g, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { vsf_Sign_KeyDown(keyCode, shift); });
    On(g, &VSFlexGrid::AfterEdit, this, [this](int r, int) { Grow_After_Edit(*vsf_Sign, r, S_Limit); });
}

// ---------------------------------------------------------------- loading

void Mst_Bank::Load_Bank_Limits() {
    VSFlexGrid& g = *vsfLimit;
    Reset_Grid(g);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_BANK_LIMITS WHERE BL_BANKCODE = ? ORDER BY BL_FROM_DATE"),
            {Account_Bank_Code()});
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    for (int row = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++row) {
        const QDate from = rs[QStringLiteral("BL_FROM_DATE")].Date();
        const QDate to = rs[QStringLiteral("BL_TO_DATE")].Date();
        g.SetTextMatrix(row, L_From, from.isValid() ? Format_Sql_Date(from) : QString());
        g.SetTextMatrix(row, L_To, to.isValid() ? Format_Sql_Date(to) : QString());
        g.SetTextMatrix(row, L_Rate, bank_master::Number_Field(rs[QStringLiteral("BL_INT_RATE")]));
        g.SetTextMatrix(row, L_Limit, bank_master::Number_Field(rs[QStringLiteral("BL_CR_LIMIT")]));
        g.SetTextMatrix(row, L_Rate1, bank_master::Number_Field(rs[QStringLiteral("BL_INT_RATE1")]));
    }
}

void Mst_Bank::Load_Cheque_Series() {
    VSFlexGrid& g = *VSF_Chq;
    Reset_Grid(g);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT BC_BOOK_NO, BC_FROM_NO, BC_TO_NO FROM ZB_FIN_CHEQUE_SERIES WHERE BC_BANKCODE = ? "
                           "ORDER BY BC_BOOK_NO, BC_FROM_NO"),
            {Account_Bank_Code()});
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    for (int row = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, C_Book, rs[QStringLiteral("BC_BOOK_NO")].Str());
        g.SetTextMatrix(row, C_From, rs[QStringLiteral("BC_FROM_NO")].Str());
        g.SetTextMatrix(row, C_To, rs[QStringLiteral("BC_TO_NO")].Str());
    }
}

void Mst_Bank::Load_Signing_Limits() {
    VSFlexGrid& g = *vsf_Sign;
    Init_Sign_Grid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_SIGNATURE_LIMIT WHERE BS_BANKCODE = ? ORDER BY BS_SIGNING_PERSON"),
            {Account_Bank_Code()});
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    for (int row = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, S_Limit, bank_master::Number_Field(rs[QStringLiteral("BS_SIGNING_LIMIT")]));
        g.SetTextMatrix(row, S_Type, rs[QStringLiteral("BS_SINGLE_JOINT")].Str());
        for (auto [codeCol, nameCol, column] : {std::tuple{S_Person, S_PersonName, "BS_SIGNING_PERSON"},
                                                std::tuple{S_StartBy, S_StartByName, "BS_START_RESOLUTION_SIGNED_BY"},
                                                std::tuple{S_StopBy, S_StopByName, "BS_STOP_RESOLUTION_SIGNED_BY"}}) {
            const QString code = rs[QString::fromLatin1(column)].Str();
            g.SetTextMatrix(row, codeCol, code);
            g.SetTextMatrix(row, nameCol, code.isEmpty() ? QString() : Get_Employee_Name(code));
        }
        g.SetTextMatrix(row, S_StartDate, bank_master::Long_Date(rs[QStringLiteral("BS_START_RESOLUTION_DATE")].Date()));
        g.SetTextMatrix(row, S_StartLetter, bank_master::Long_Date(rs[QStringLiteral("BS_START_LETTER_DATED")].Date()));
        g.SetTextMatrix(row, S_StopDate, bank_master::Long_Date(rs[QStringLiteral("BS_STOP_RESOLUTION_DATE")].Date()));
        g.SetTextMatrix(row, S_StopLetter, bank_master::Long_Date(rs[QStringLiteral("BS_STOP_LETTER_DATED")].Date()));
        g.SetTextMatrix(row, S_Instructions, rs[QStringLiteral("BS_SPL_INSTRUCTIONS")].Str());
    }
}

// ---------------------------------------------------------------- editing

void Mst_Bank::vsfLimit_GotFocus() {
    VSFlexGrid& g = *vsfLimit;
    if (Cell(g, g.FixedRows(), L_From).isEmpty()) g.SetCol(L_From);
}

// A new period starts the day after the one above it ends.
void Mst_Bank::vsfLimit_EnterCell() {
    VSFlexGrid& g = *vsfLimit;
    const int row = g.Row();
    if (g.Col() != L_From || row <= g.FixedRows() || !Cell(g, row, L_From).isEmpty()) return;
    const QDate above = Typed_Date(g, row - 1, L_To);
    if (!above.isValid()) return;
    g.SetRows(g.Rows() + 1);
    g.SetTextMatrix(row, L_From, Format_Sql_Date(above.addDays(1)));
}

void Mst_Bank::vsfLimit_ValidateEdit(int row, int col, bool& cancel) {
    if (col != L_From && col != L_To) return;
    VSFlexGrid& g = *vsfLimit;
    // The column's kind refused what is no date; the bare mask is none here.
    const QDate typed = Typed_Edit_Date(g);
    if (!typed.isValid()) {
        MsgBox(QStringLiteral("Enter Valid Date"), vbInformation);
        cancel = true;
        return;
    }
    // A To Date typed before its From Date has nothing to be compared with.
    const QDate from = Typed_Date(g, row, L_From);
    if (col == L_To && from.isValid() && from > typed) {
        MsgBox(QStringLiteral("To Date should greater than From Date"), vbInformation);
        cancel = true;
    }
}

void Mst_Bank::vsf_Sign_EnterCell() {
    VSFlexGrid& g = *vsf_Sign;
    const int col = g.Col();
    g.SetEditMaxLength(col == S_Instructions ? 50 : 0);
    g.SetEditable(Is_Name_Col(col) ? 0 : 2);
    Set_Status_Text(Is_Name_Col(col) ? QStringLiteral("<<List>> F9 or <<Copy>> F4") : QString());
}

void Mst_Bank::vsf_Sign_KeyDown(int& keyCode, int) {
    VSFlexGrid& g = *vsf_Sign;
    const int row = g.Row();
    const int col = g.Col();
    if (!Is_Name_Col(col) || row < g.FixedRows()) return;
    const int codeCol = Code_Col_Of(col);
    if (keyCode == vbKeyF9) {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, EM_USER_SHORTNAME FROM ZB_EMPMST "
                                     "WHERE EM_ACTIVE_FLG = 'Y' ORDER BY EM_EMP_CODE"),
                      App_Conn(), 2, QStringLiteral("Select Signing Person"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        g.SetTextMatrix(row, codeCol, pick.Get_Column_1());
        g.SetTextMatrix(row, col, pick.Chosen() ? pick.Get_Column_2() : QString());
    } else if (keyCode == vbKeyF4 && row > g.FixedRows()) {  // the line above's
        g.SetTextMatrix(row, codeCol, g.TextMatrix(row - 1, codeCol));
        g.SetTextMatrix(row, col, g.TextMatrix(row - 1, col));
    }
}


// ---------------------------------------------------------------- saving

namespace {

// The lines a save writes: from the first data line down to the first whose
// key cell is empty.
int Saved_Line_End(const VSFlexGrid& g, int keyCol) {
    int row = g.FixedRows();
    while (row < g.Rows() && !Cell(g, row, keyCol).isEmpty()) ++row;
    return row;
}

// A signatory line holds something the user entered.
bool Sign_Line_Used(const VSFlexGrid& g, int row) {
    for (int c = S_Limit; c < S_Cols; ++c)
        if (!Cell(g, row, c).isEmpty() && g.TextMatrix(row, c) != Untouched_Date) return true;
    return false;
}

} // namespace

// Every signatory line that holds anything is saved, a line without a limit
// too (its limit stays empty), so no line is dropped behind the user's back;
// a line without its person is refused before anything is written.
void Mst_Bank::Check_Signing_Lines() {
    const VSFlexGrid& g = *vsf_Sign;
    for (int row = g.FixedRows(); row < g.Rows(); ++row)
        if (Sign_Line_Used(g, row) && Cell(g, row, S_Person).isEmpty())
            throw orv::db::Refusal(QStringLiteral("Please Select Signing Person"), vbCritical);
}

void Mst_Bank::Save_Bank_Limits(orv::db::Connection& c, int bankCode) {
    const VSFlexGrid& g = *vsfLimit;
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_BANK_LIMITS WHERE BL_BANKCODE = ?"), {bankCode});
    const int end = Saved_Line_End(g, L_From);
    for (int row = g.FixedRows(); row < end; ++row)
        orv::db::Row(QStringLiteral("ZB_FIN_BANK_LIMITS"))
            .Set({{"BL_BANKCODE", bankCode},
                  {"BL_FROM_DATE", Date_Or_Null(g, row, L_From)},
                  {"BL_TO_DATE", Date_Or_Null(g, row, L_To)}})
            .Set_Paise(QStringLiteral("BL_CR_LIMIT"), Typed_Paise(g, row, L_Limit))
            .Set({{"BL_INT_RATE", Rate_Text(g, row, L_Rate)}, {"BL_INT_RATE1", Rate_Text(g, row, L_Rate1)}})
            .Insert(c);
}

void Mst_Bank::Save_Cheque_Series(orv::db::Connection& c, int bankCode) {
    const VSFlexGrid& g = *VSF_Chq;
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_CHEQUE_SERIES WHERE BC_BANKCODE = ?"), {bankCode});
    const int end = Saved_Line_End(g, C_Book);
    // Book and cheque numbers as typed, by their columns' kind (0 when empty).
    for (int row = g.FixedRows(); row < end; ++row)
        orv::db::Row(QStringLiteral("ZB_FIN_CHEQUE_SERIES"))
            .Set({{"BC_BANKCODE", bankCode},
                  {"BC_BOOK_NO", Typed_Whole(g, row, C_Book)},
                  {"BC_FROM_NO", Typed_Whole(g, row, C_From)},
                  {"BC_TO_NO", Typed_Whole(g, row, C_To)}})
            .Insert(c);
}

void Mst_Bank::Save_Signing_Limits(orv::db::Connection& c, int bankCode) {
    const VSFlexGrid& g = *vsf_Sign;
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_SIGNATURE_LIMIT WHERE BS_BANKCODE = ?"), {bankCode});
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        if (!Sign_Line_Used(g, row)) continue;
        const QString limit = Cell(g, row, S_Limit);
        orv::db::Row line(QStringLiteral("ZB_FIN_SIGNATURE_LIMIT"));
        line.Set({{"BS_BANKCODE", bankCode}, {"BS_SIGNING_PERSON", Cell(g, row, S_Person)},
                  {"BS_SINGLE_JOINT", Cell(g, row, S_Type)}});
        // A line without a limit keeps its limit empty.
        if (limit.isEmpty()) line.Set(QStringLiteral("BS_SIGNING_LIMIT"), QVariant());
        else line.Set_Paise(QStringLiteral("BS_SIGNING_LIMIT"), Typed_Paise(g, row, S_Limit));
        line.Set({{"BS_START_RESOLUTION_DATE", Date_Or_Null(g, row, S_StartDate)},
                  {"BS_STOP_RESOLUTION_DATE", Date_Or_Null(g, row, S_StopDate)},
                  {"BS_START_LETTER_DATED", Date_Or_Null(g, row, S_StartLetter)},
                  {"BS_STOP_LETTER_DATED", Date_Or_Null(g, row, S_StopLetter)},
                  {"BS_START_RESOLUTION_SIGNED_BY", Cell(g, row, S_StartBy)},
                  {"BS_STOP_RESOLUTION_SIGNED_BY", Cell(g, row, S_StopBy)},
                  {"BS_SPL_INSTRUCTIONS", g.TextMatrix(row, S_Instructions)}});
        line.Insert(c);
    }
}
