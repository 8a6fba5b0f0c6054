// The company master's two grids: the demat accounts (vsfDemat) and the
// persons who may sign for them (vsf_Sign). Each ends in one empty line
// where the user starts a new entry; nothing of a grid reaches the database
// except through the company's save.
#include "ledger/forms/Mst_Company.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>

using namespace orv::ui;
using orv::typed::Kind;
using orv::typed::Shown_Whole;

namespace {

// vsfDemat
enum Demat_Col { D_AccId = 0, D_BankCode = 1, D_Bank = 2, D_AccNo = 3, D_DpId = 4, D_DpName = 5, D_Cols = 6 };
// vsf_Sign
enum Sign_Col {
    // The hidden key sits before the name for S_Person but after it for S_StartBy, and before it
    // again for S_StopBy. Column arithmetic such as "one to the left" would therefore hit the
    // wrong cell, which is why Key_Col_Of maps the pairs by name.
    S_AccId = 0, S_AccNo = 1, S_Limit = 2, S_Type = 3, S_Person = 4, S_PersonName = 5, S_StartDate = 6,
    S_StartByName = 7, S_StartBy = 8, S_StartLetter = 9, S_StopDate = 10, S_StopBy = 11, S_StopByName = 12,
    S_StopLetter = 13, S_Instructions = 14, S_Cols = 15
};

// Two digits, three letters and four digits, so a date is typed as 05-JAN-2024.
const QString Date_Mask = QStringLiteral("00-LLL-0000");
const QString List_Hint = QStringLiteral("<<List>> F9 or <<Copy>> F4");

// These columns are filled from a list or copied from the line above, not typed. Both
// vsf_Sign_EnterCell and vsf_Sign_KeyDown go by this test, so a new list column needs an entry
// here and in Key_Col_Of.
bool Is_List_Col(int col) { return col == S_AccNo || col == S_PersonName || col == S_StartByName || col == S_StopByName; }

// The hidden key column that travels with a list column.
int Key_Col_Of(int col) {
    // Any other column gives -1, which is no column of the grid; vsf_Sign_KeyDown tests
    // Is_List_Col before it uses the result.
    switch (col) {
    case S_AccNo: return S_AccId;
    case S_PersonName: return S_Person;
    case S_StartByName: return S_StartBy;
    case S_StopByName: return S_StopBy;
    default: return -1;
    }
}

QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col).trimmed(); }

// The company id Txt_Id shows as a bound value (NULL while the company has none).
QVariant Company_Value(const QLineEdit* box) {
    // In SQL a comparison with NULL is not true for any row, so for a company without an id the
    // queries bound to this value find nothing, and the grids and the account list come up empty.
    return box->text().trimmed().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(box));
}

// A bank's code as a demat line keeps it (from the record or the bank list).
int Bank_Code(const QString& cell) { return static_cast<int>(Shown_Whole(cell)); }

} // namespace

// ---------------------------------------------------------------- layout

void Mst_Company::Init_Company_Grids() {
    Init_Demat_Grid();
    Init_Sign_Grid();
}

// Lays out one heading line and one empty line. The account id, the bank code and the bank name
// are columns of the grid but hidden: the id and the code are kept there from loading until the
// save writes them back.
void Mst_Company::Init_Demat_Grid() {
    VSFlexGrid& g = *vsfDemat;
    g.SetEditable(0);
    g.SetFixedCols(0);
    g.SetCols(D_Cols);
    g.SetFixedRows(1);
    g.SetRows(2);
    // the headings follow the keys
    const QStringList headings = {QString(), QString(), QStringLiteral("Bank"), QStringLiteral("Account No"),
                                  QStringLiteral("DP Id"), QStringLiteral("DP Name")};
    // The loop indexes the headings by column number, so the list needs one entry per Demat_Col
    // value, in the same order, with an empty string for a hidden key.
    for (int c = D_AccId; c < D_Cols; ++c) {
        g.SetTextMatrix(0, c, headings.at(c));
        g.SetFixedAlignment(c, 4);
    }
    for (int c : {D_AccId, D_BankCode, D_Bank}) g.SetColHidden(c, true);
    g.SetColWidth(D_AccNo, 1500);
    g.SetColWidth(D_DpId, 1000);
    g.SetColWidth(D_DpName, 2500);
    Cut_To_One_Empty_Line(g);
}

// Lays out the signing grid under two heading lines: row 0 names a group of columns and row 1 the
// column itself. The first data line is therefore row 2, and the other methods reach it through
// FixedRows() and not through a fixed number.
void Mst_Company::Init_Sign_Grid() {
    VSFlexGrid& g = *vsf_Sign;
    g.SetEditable(0);
    g.SetFixedCols(0);
    g.SetCols(S_Cols);
    g.SetFixedRows(2);
    g.SetRows(3);
    for (int c = S_AccId; c < S_Cols; ++c) {
        QString group;
        // Columns 2 to 5 get the same text "Signing" in row 0, which lets the merge set below show
        // it as one wide heading. The ranges rely on the order of Sign_Col, so a column moved
        // across a border changes its group.
        if (c >= S_Limit && c <= S_PersonName) group = QStringLiteral("Signing");
        else if (c >= S_StartDate && c <= S_StartLetter) group = QStringLiteral("Resolution/POA for Start");
        else if (c >= S_StopDate && c <= S_StopLetter) group = QStringLiteral("Resolution/POA for Stop");
        else if (c == S_Instructions) group = QStringLiteral("SPL Instructions");
        g.SetTextMatrix(0, c, group);
        g.SetFixedAlignment(c, 4);
    }
    // the headings and widths follow the keys
    const QStringList headings = {QString(), QStringLiteral("DMAT Account NO"), QStringLiteral("Limit"),
                                  QStringLiteral("Type"), QString(), QStringLiteral("Person"), QStringLiteral("Date"),
                                  QStringLiteral("Signed By"), QString(), QStringLiteral("Letter Dated"),
                                  QStringLiteral("Date"), QString(), QStringLiteral("Signed By"),
                                  QStringLiteral("Letter Dated"), QString()};
    // A width of 0 marks the hidden key columns, 0, 4, 8 and 11; the loop skips them and they are
    // hidden further down.
    const int widths[S_Cols] = {0, 1000, 1000, 800, 0, 1500, 1000, 1500, 0, 1000, 1000, 0, 1500, 1000, 1500};
    for (int c = S_AccId; c < S_Cols; ++c) {
        g.SetTextMatrix(1, c, headings.at(c));
        if (widths[c] > 0) g.SetColWidth(c, widths[c]);
    }
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
    for (int c : {S_AccId, S_Person, S_StartBy, S_StopBy}) g.SetColHidden(c, true);
    // The cell keeps the key S or J while the user sees Single or Joint. Loading and saving pass
    // that key to and from BS_SINGLE_JOINT without translating it.
    g.SetColComboList(S_Type, QStringLiteral("#S;Single|#J;Joint"));
    g.SetColKind(S_Limit, Kind::Of_Column(QStringLiteral("ZB_FIN_COMPANY_SIGNING_AUTH"), QStringLiteral("BS_SIGNING_LIMIT"))
                              .Message(QStringLiteral("Please Enter Numeric Value"), vbCritical));
    for (int c : {S_StartDate, S_StartLetter, S_StopDate, S_StopLetter}) {
        g.SetColEditMask(c, Date_Mask);
        g.SetColKind(c, Kind::Date());
    }
    Cut_To_One_Empty_Line(g);
}

// Leaves the headings and one blank line. Cutting the rows alone would keep the text of the first
// data line, so that line is cleared as well.
void Mst_Company::Cut_To_One_Empty_Line(VSFlexGrid& g) {
    g.SetRows(g.FixedRows() + 1);
    g.Clear(1, 1);
}

// ---------------------------------------------------------------- loading

void Mst_Company::Load_Demat_Accounts() {
    // Fills the grid from the company in Txt_Id. The account id goes into the hidden D_AccId, and
    // that is how Save_Demat_Accounts later tells a stored account from a newly typed one.
    VSFlexGrid& g = *vsfDemat;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DA_ACC_ID, DA_ACC_NO, DA_DP_ID, DA_DP_NAME, DA_BANK_CODE FROM ZB_FIN_COMPANY_DEMAT_ACC "
                           "WHERE DA_COMPANY = ? ORDER BY DA_ACC_NO"),
            {Company_Value(Txt_Id)});
    g.Clear(1, 1);
    if (rs.RecordCount() == 0) return;
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    for (int row = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, D_AccId, rs[QStringLiteral("DA_ACC_ID")].Str());
        g.SetTextMatrix(row, D_AccNo, rs[QStringLiteral("DA_ACC_NO")].Str());
        g.SetTextMatrix(row, D_DpId, rs[QStringLiteral("DA_DP_ID")].Str());
        g.SetTextMatrix(row, D_DpName, rs[QStringLiteral("DA_DP_NAME")].Str());
        const QString bankCode = rs[QStringLiteral("DA_BANK_CODE")].Str();
        g.SetTextMatrix(row, D_BankCode, bankCode);
        // Bank_Code turns the text into a number, so an account without a bank skips the lookup
        // and keeps both bank cells empty.
        if (!bankCode.isEmpty()) g.SetTextMatrix(row, D_Bank, Get_Bank_Name(Bank_Code(bankCode)));
    }
}

void Mst_Company::Load_Signing_Authorities() {
    VSFlexGrid& g = *vsf_Sign;
    // Cut first, so that no line of the company shown before stays under a shorter or empty
    // result.
    Cut_To_One_Empty_Line(g);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_COMPANY_SIGNING_AUTH WHERE BS_COMPANY = ? "
                           "ORDER BY BS_DEMAT_ACC_ID, BS_SIGNING_PERSON"),
            {Company_Value(Txt_Id)});
    if (rs.RecordCount() == 0) return;
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    const QString company = Txt_Id->text().trimmed();
    for (int row = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++row) {
        const QString accId = rs[QStringLiteral("BS_DEMAT_ACC_ID")].Str();
        g.SetTextMatrix(row, S_AccId, accId);
        // The table stores just the account's id, so the number is looked up once per line. It
        // comes back empty when the company has no such account, while the id in S_AccId stays as
        // stored.
        g.SetTextMatrix(row, S_AccNo, Get_Demat_Acc_No(accId, company));
        g.SetTextMatrix(row, S_Limit, orv::money::PlainPaiseText(rs[QStringLiteral("BS_SIGNING_LIMIT")].Paise()));
        g.SetTextMatrix(row, S_Type, rs[QStringLiteral("BS_SINGLE_JOINT")].Str());
        // Three persons are loaded the same way: the code into the hidden key column and the
        // employee's name into the visible one. The save writes the code, so the name serves
        // display alone.
        for (auto [keyCol, nameCol, column] : {std::tuple{S_Person, S_PersonName, "BS_SIGNING_PERSON"},
                                               std::tuple{S_StartBy, S_StartByName, "BS_START_RESOLUTION_SIGNED_BY"},
                                               std::tuple{S_StopBy, S_StopByName, "BS_STOP_RESOLUTION_SIGNED_BY"}}) {
            const QString code = rs[QString::fromLatin1(column)].Str();
            g.SetTextMatrix(row, keyCol, code);
            g.SetTextMatrix(row, nameCol, Get_Employee_Name(code));
        }
        g.SetTextMatrix(row, S_Instructions, rs[QStringLiteral("BS_SPL_INSTRUCTIONS")].Str());
        g.SetTextMatrix(row, S_StartDate, Date_Cell_Text(rs[QStringLiteral("BS_START_RESOLUTION_DATE")].Date()));
        g.SetTextMatrix(row, S_StartLetter, Date_Cell_Text(rs[QStringLiteral("BS_START_LETTER_DATED")].Date()));
        g.SetTextMatrix(row, S_StopDate, Date_Cell_Text(rs[QStringLiteral("BS_STOP_RESOLUTION_DATE")].Date()));
        g.SetTextMatrix(row, S_StopLetter, Date_Cell_Text(rs[QStringLiteral("BS_STOP_LETTER_DATED")].Date()));
    }
}

// The ids are cast to integers before the maximum is taken, so 10 counts as higher than 9, which a
// text comparison would reverse. With ids 1, 2 and 7 the result is 8; without accounts COALESCE
// supplies 0 and the result is 1.
int Mst_Company::Get_Next_Demat_Acc_Id() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COALESCE(MAX(CAST(DA_ACC_ID AS INTEGER)), 0) + 1 AS NEXT_ID FROM ZB_FIN_COMPANY_DEMAT_ACC "
                           "WHERE DA_COMPANY = ?"),
            {Company_Value(Txt_Id)});
    return rs[QStringLiteral("NEXT_ID")].Int();
}

// An account id is unique just within its company, as numbering starts at 1 for each, so the
// lookup needs both values.
QString Mst_Company::Get_Demat_Acc_No(const QString& accId, const QString& companyId) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DA_ACC_NO FROM ZB_FIN_COMPANY_DEMAT_ACC WHERE DA_ACC_ID = ? AND DA_COMPANY = ?"),
            {accId, companyId.trimmed().isEmpty() ? QVariant() : QVariant(Shown_Whole(companyId))});
    return rs.RecordCount() > 0 ? rs[QStringLiteral("DA_ACC_NO")].Str() : QString();
}

// ---------------------------------------------------------------- editing

void Mst_Company::Add_Line_If_Last_Filled(VSFlexGrid& g, int keyCol) {
    // Grows the grid when the cursor is on the last line and its key cell is filled, so the user
    // finds a new empty line below. An empty last line adds nothing, which stops blank lines from
    // piling up as the cursor moves.
    const int row = g.Row();
    if (row >= g.FixedRows() && row == g.Rows() - 1 && !Cell(g, row, keyCol).isEmpty()) g.SetRows(g.Rows() + 1);
}

// Removes the line from the grid after a yes. The table changes at the company's save, which
// deletes the stored rows and inserts the lines still shown.
void Mst_Company::Delete_Current_Line(VSFlexGrid& g) {
    const int row = g.Row();
    if (row < g.FixedRows() || row >= g.Rows()) return;
    if (MsgBox(QStringLiteral("Are You Sure You Want To Delete The Selected Record ?"), vbYesNo + vbInformation) != vbYes)
        return;
    g.RemoveItem(row);
    // Removing the last data line would leave no place to type, so one empty line is put back.
    if (g.Rows() <= g.FixedRows()) g.SetRows(g.FixedRows() + 1);
}

void Mst_Company::vsfDemat_EnterCell() {
    VSFlexGrid& g = *vsfDemat;
    const int col = g.Col();
    g.SetEditable(col >= D_AccNo && col <= D_DpName ? 2 : 0);
    // The widths of the table's columns, so that a long entry is cut as it
    // is typed rather than refused by the save.
    g.SetEditMaxLength(col == D_DpName ? 100 : 30);
    Add_Line_If_Last_Filled(g, D_AccNo);
}

void Mst_Company::vsf_Sign_EnterCell() {
    VSFlexGrid& g = *vsf_Sign;
    const int col = g.Col();
    // List columns are locked against typing, because a typed name would no longer match the code
    // in its hidden key column.
    g.SetEditable(Is_List_Col(col) ? 0 : 2);
    Set_Status_Text(Is_List_Col(col) ? List_Hint : QString());
    g.SetEditMaxLength(col == S_Instructions ? 50 : 0);
    Add_Line_If_Last_Filled(g, S_AccNo);
}

// Delete removes the current line, F9 opens the list that fits the column, and F4 copies from the
// line above. The checks on row keep the pick and the copy off the heading lines.
void Mst_Company::vsf_Sign_KeyDown(int& keyCode, int) {
    VSFlexGrid& g = *vsf_Sign;
    const int row = g.Row();
    const int col = g.Col();
    if (keyCode == vbKeyDelete) {
        Delete_Current_Line(g);
    } else if (keyCode == vbKeyF9 && row >= g.FixedRows()) {
        if (col == S_AccNo) Pick_Demat_Account(row);
        else if (Is_List_Col(col)) Pick_Employee(row, Key_Col_Of(col), col);
    } else if (keyCode == vbKeyF4 && Is_List_Col(col) && row > g.FixedRows()) {  // the line above's
        // The name and its hidden key are copied together, as the key is what gets saved. The
        // first data line, row 2, has just headings above it, so copying starts at row 3.
        g.SetTextMatrix(row, col, g.TextMatrix(row - 1, col));
        g.SetTextMatrix(row, Key_Col_Of(col), g.TextMatrix(row - 1, Key_Col_Of(col)));
    }
}

// Accounts without a bank come last on both databases, in account-number order.
void Mst_Company::Pick_Demat_Account(int row) {
    // The list reads the stored accounts of the company, so an account typed into vsfDemat is
    // offered here once it has been saved.
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DA_ACC_NO Account_No, DA_ACC_ID id FROM ZB_FIN_COMPANY_DEMAT_ACC "
                                 "WHERE DA_COMPANY = ? "
                                 "ORDER BY CASE WHEN DA_BANK_CODE IS NULL THEN 1 ELSE 0 END, DA_BANK_CODE, DA_ACC_NO"),
                  {Company_Value(Txt_Id)}, App_Conn(), 1, QStringLiteral("Select bank"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // A pick with an empty first column empties both cells, so an id is not left behind without
    // its number.
    const bool chosen = !pick.Get_Column_1().isEmpty();
    vsf_Sign->SetTextMatrix(row, S_AccId, chosen ? pick.Get_Column_2() : QString());
    vsf_Sign->SetTextMatrix(row, S_AccNo, chosen ? pick.Get_Column_1() : QString());
}

// One routine serves the signer and the two resolution signatories; the caller passes the pair of
// columns to fill. The list offers active employees, while a person already loaded into a line
// stays there even when no longer active.
void Mst_Company::Pick_Employee(int row, int codeCol, int nameCol) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_EMP_CODE Code ,EM_NAME Employee,EM_USER_SHORTNAME From ZB_EMPMST "
                                 "where EM_ACTIVE_FLG='Y' Order by EM_EMP_CODE"),
                  App_Conn(), 2, QStringLiteral("Select Signing Person"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    const bool chosen = !pick.Get_Column_1().isEmpty();
    vsf_Sign->SetTextMatrix(row, codeCol, chosen ? pick.Get_Column_1() : QString());
    vsf_Sign->SetTextMatrix(row, nameCol, chosen ? pick.Get_Column_2() : QString());
}

// ---------------------------------------------------------------- saving

void Mst_Company::Check_Demat_Lines() {
    // Refuses the first line without an account number. The last line is passed over when account
    // number and DP id are both empty, since it is the spare entry line; an empty line in the
    // middle, or a last line with just a DP id, is refused.
    const VSFlexGrid& g = *vsfDemat;
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        const bool noAccount = Cell(g, row, D_AccNo).isEmpty();
        if (row == g.Rows() - 1 && noAccount && Cell(g, row, D_DpId).isEmpty()) break;
        if (noAccount) throw orv::db::Refusal(QStringLiteral(" Please Enter Account No"), vbCritical);
    }
}

void Mst_Company::Check_Signing_Lines() {
    const VSFlexGrid& g = *vsf_Sign;
    // Each line is tested for account, then type, then person, and the first gap found is
    // reported. The last line counts as the spare one when its account id is empty, the same rule
    // by which Save_Signing_Authorities stops.
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        const bool noAccount = Cell(g, row, S_AccId).isEmpty();
        if (row == g.Rows() - 1 && noAccount) break;
        QString problem;
        if (noAccount) problem = QStringLiteral("Please Select DMAT Account No");
        else if (Cell(g, row, S_Type).isEmpty()) problem = QStringLiteral("Please Select Signing Type");
        else if (Cell(g, row, S_PersonName).isEmpty()) problem = QStringLiteral("Please Select Signing Person");
        if (!problem.isEmpty()) throw orv::db::Refusal(problem, vbCritical);
    }
}

void Mst_Company::Save_Demat_Accounts(orv::db::Connection& c, int companyId) {
    const VSFlexGrid& g = *vsfDemat;
    // The company row is locked by now, so no one else changes its accounts.
    // An account added in this save gets an id above every id the company
    // had when the save began, so the id of an account removed in the same
    // save is not handed on to it.
    orv::db::Recordset high(c);
    // Read before the delete below, because afterwards the table no longer shows which ids the
    // company had used.
    high.Open(QStringLiteral("SELECT COALESCE(MAX(CAST(DA_ACC_ID AS INTEGER)), 0) AS HIGH_ID FROM ZB_FIN_COMPANY_DEMAT_ACC "
                             "WHERE DA_COMPANY = ?"),
              {companyId});
    const int keptHigh = high[QStringLiteral("HIGH_ID")].Int();
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_COMPANY_DEMAT_ACC WHERE DA_COMPANY = ?"), {companyId});
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        // The same test as in Check_Demat_Lines; the two must agree, or a line passed over by the
        // check would be written without an account number.
        if (row == g.Rows() - 1 && Cell(g, row, D_AccNo).isEmpty() && Cell(g, row, D_DpId).isEmpty()) break;
        // An account read from the table keeps its id, which other rows name.
        QString accId = Cell(g, row, D_AccId);
        // Say the company had accounts 1, 2 and 3, and the user removes 3 and adds one. The rows
        // left suggest 3 again, but keptHigh + 1 is 4 and wins, so signing rows that named the old
        // account 3 do not point to the new one. Get_Next_Demat_Acc_Id goes by Txt_Id, so a new
        // company's id has to be shown there first.
        if (accId.isEmpty()) accId = QString::number(std::max(Get_Next_Demat_Acc_Id(), keptHigh + 1));
        const QString bankCode = Cell(g, row, D_BankCode);
        orv::db::Row(QStringLiteral("ZB_FIN_COMPANY_DEMAT_ACC"))
            .Set({{"DA_ACC_ID", accId},
                  {"DA_COMPANY", companyId},
                  {"DA_ACC_NO", Cell(g, row, D_AccNo)},
                  {"DA_DP_ID", Cell(g, row, D_DpId)},
                  {"DA_DP_NAME", Cell(g, row, D_DpName)},
                  {"DA_BANK_CODE", bankCode.isEmpty() ? QVariant() : QVariant(Bank_Code(bankCode))}})
            .Insert(c);
    }
}

void Mst_Company::Save_Signing_Authorities(orv::db::Connection& c, int companyId) {
    const VSFlexGrid& g = *vsf_Sign;
    // The company's rows are replaced as a whole, so lines deleted in the grid vanish from the
    // table without being tracked one by one.
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_COMPANY_SIGNING_AUTH WHERE BS_COMPANY = ?"), {companyId});
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        if (row == g.Rows() - 1 && Cell(g, row, S_AccId).isEmpty()) break;
        // The limit is read as whole paise and set through Set_Paise, apart from the other
        // columns, so the amount does not pass through a floating-point number.
        const qint64 limit = Typed_Paise(g, row, S_Limit);
        orv::db::Row(QStringLiteral("ZB_FIN_COMPANY_SIGNING_AUTH"))
            .Set({{"BS_DEMAT_ACC_ID", Cell(g, row, S_AccId)},
                  {"BS_COMPANY", companyId},
                  {"BS_SIGNING_PERSON", Cell(g, row, S_Person)},
                  {"BS_SINGLE_JOINT", Cell(g, row, S_Type)},
                  {"BS_START_RESOLUTION_DATE", Typed_Date(g, row, S_StartDate)},
                  {"BS_STOP_RESOLUTION_DATE", Typed_Date(g, row, S_StopDate)},
                  {"BS_START_RESOLUTION_SIGNED_BY", Cell(g, row, S_StartBy)},
                  {"BS_STOP_RESOLUTION_SIGNED_BY", Cell(g, row, S_StopBy)},
                  {"BS_SPL_INSTRUCTIONS", g.TextMatrix(row, S_Instructions)},
                  {"BS_START_LETTER_DATED", Typed_Date(g, row, S_StartLetter)},
                  {"BS_STOP_LETTER_DATED", Typed_Date(g, row, S_StopLetter)}})
            .Set_Paise(QStringLiteral("BS_SIGNING_LIMIT"), limit)
            .Insert(c);
    }
}
