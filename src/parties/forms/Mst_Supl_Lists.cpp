// The supplier's three lists, each a grid that ends in one blank row: the
// pay-to names, the supporting papers asked for before a cheque is approved
// and, for brokers, their sister companies. They reach the database only
// through the supplier's save, which rewrites them in its transaction.
#include "parties/forms/Mst_Supl.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

#include <set>

using namespace orv::ui;
using namespace supl_lists;

namespace {

// Tick values of a paper's Active cell. Unchecked is 2, not 0, and Save_Supporting compares with
// it, so a cell that reads 0 is still saved as active.
const int Checked = 1, Unchecked = 2;

// The papers' grid is recognised by its object name alone; under another name its new rows would
// come without a tick.
bool Is_Supporting(const VSFlexGrid& g) { return g.objectName() == QLatin1String("VSF_Supporting"); }

// A blank row at the end (a supporting paper's with its tick set).
void Append_Blank_Row(VSFlexGrid& g) {
    // The row count includes the heading, so after growing from 3 to 4 the new row is number 3,
    // hence Rows() - 1 below.
    g.SetRows(g.Rows() + 1);
    if (Is_Supporting(g)) g.SetCell(Grid_Cell::Checked, g.Rows() - 1, paper::Active, Checked);
}

// Replaces the supplier's rows of a list with the values of the grid's
// column `valueCol`, as typed; rows left empty are not written.
void Replace_List(const QString& table, const QString& keyColumn, const QString& valueColumn, const QString& code,
                  const VSFlexGrid& g, int valueCol) {
    // Nothing is committed here. The supplier's save must already have its transaction open, or a
    // failed insert would leave the list deleted and half rewritten.
    auto& c = App_Conn();
    // Deleting first is what makes a row removed from the grid disappear from the table; a grid
    // with only blank rows leaves the supplier with an empty list. Names of table and columns are
    // put into the text, the supplier's code is bound.
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn), {code});
    // Row 0 holds the headings. A value typed in two rows is inserted twice, as nothing here
    // compares them.
    for (int row = 1; row < g.Rows(); ++row)
        if (const QString value = g.TextMatrix(row, valueCol); !value.isEmpty())
            orv::db::Row(table).Set(keyColumn, code).Set(valueColumn, value).Insert(c);
}

} // namespace

// ---------------------------------------------------------------- layout

void Mst_Supl::Init_PayTo_Grid() {
    // Leaves the heading and one blank row to type in. Populate_PayTo runs this first, so names of
    // the supplier shown before do not linger.
    VSFlexGrid& g = *Vsf_PayTo;
    g.Clear();
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(payto::Count);
    g.SetRows(2);
    g.SetTextMatrix(0, payto::Name, QStringLiteral("Pay To"));
    g.SetColWidth(payto::Name, 4000);
    g.SetEditable(2);
}

void Mst_Supl::Init_Supporting_Grid() {
    VSFlexGrid& g = *VSF_Supporting;
    g.Clear();
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(paper::Count);
    // Heading only at first: the blank row is added at the end by Append_Blank_Row, which also
    // sets its tick. SetRows(2) would give a row without one.
    g.SetRows(1);
    g.SetTextMatrix(0, paper::Active, QStringLiteral("Active"));
    g.SetTextMatrix(0, paper::Name, QStringLiteral("Supporting"));
    g.SetColWidth(paper::Active, 600);
    g.SetColWidth(paper::Name, 4000);
    g.SetColHidden(paper::Id, true);
    g.SetEditable(2);
    Append_Blank_Row(g);
}

void Mst_Supl::Init_Sister_Grid() {
    VSFlexGrid& g = *VSF_Sister;
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetFormatString(QStringLiteral("Code | Company Name "));  // the sister keys' headings
    g.SetColWidth(sister::Code, 1000);
    g.SetColWidth(sister::Name, 4000);
    g.SetRows(2);
    g.Clear(1, 1);
    g.SetEditable(2);
}

// ---------------------------------------------------------------- loading

void Mst_Supl::Populate_PayTo() {
    Init_PayTo_Grid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SP_PAYTO FROM ZB_SUPLMST_PAYTO WHERE SP_SUPL_CODE = ?"), {txt_sup_code->text()});
    VSFlexGrid& g = *Vsf_PayTo;
    // Heading, one row a name and the blank row at the end: 3 names give 5 rows, with the names in
    // rows 1 to 3 and row 4 empty.
    g.SetRows(rs.RecordCount() + 2);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) g.SetTextMatrix(row, payto::Name, rs["SP_PAYTO"].Str());
    g.Select(1, payto::Name);
}

void Mst_Supl::Populate_Supporting() {
    Init_Supporting_Grid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SP_SUPPORTING_ID, SP_SUPPORTING_NAME, SP_ACTIVE FROM ZB_SUPLMST_SUPPORTING "
                           "WHERE SP_SUPL_CODE = ? ORDER BY SP_SUPPORTING_ID"),
            {txt_sup_code->text()});
    VSFlexGrid& g = *VSF_Supporting;
    // Drops the blank row that Init_Supporting_Grid has just added, so the first paper lands in
    // row 1; the blank row is put back after the last paper.
    g.SetRows(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        g.SetRows(g.Rows() + 1);
        const int row = g.Rows() - 1;
        // The number travels in the hidden cell so that Save_Supporting can write the paper back
        // under it.
        g.SetTextMatrix(row, paper::Id, rs["SP_SUPPORTING_ID"].Str());
        g.SetTextMatrix(row, paper::Name, rs["SP_SUPPORTING_NAME"].Str());
        g.SetCell(Grid_Cell::Checked, row, paper::Active, rs["SP_ACTIVE"].Str() == QLatin1String("Y") ? Checked : Unchecked);
    }
    Append_Blank_Row(g);
    // Row 1 exists even for a supplier without papers, as it is then the blank row.
    g.Select(1, paper::Active);
}

void Mst_Supl::Populate_Sister_Company() {
    VSFlexGrid& g = *VSF_Sister;
    // Shrinking to the heading and one row removes the previous supplier's companies. The loop
    // adds a row before it fills one, so the last row stays blank: 2 companies end with 4 rows.
    g.SetRows(2);
    g.Clear(1, 1);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SS_SISTER_COMPANY FROM ZB_SUPLMST_SISTER_COMPANIES WHERE SS_SUPPLIER_CODE = ?"),
            {txt_sup_code->text()});
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetRows(g.Rows() + 1);
        const QString code = rs["SS_SISTER_COMPANY"].Str();
        g.SetTextMatrix(row, sister::Code, code);
        // The table holds just the sister's code; its name is looked up afresh at each load.
        g.SetTextMatrix(row, sister::Name, Get_Party_Name(QStringLiteral("S"), code));
    }
}

// ---------------------------------------------------------------- editing

void Mst_Supl::Add_Blank_Row_If_Last_Filled(VSFlexGrid& g, int row, int keyCol) {
    // Grows the grid when its last row has been given a key. With 3 rows, a code in row 2 adds row
    // 3; a code in row 1 adds nothing, since row 2 is still there to type in.
    if (row >= g.FixedRows() && row == g.Rows() - 1 && !g.TextMatrix(row, keyCol).isEmpty()) Append_Blank_Row(g);
}

// Takes the current row out of the grid after a question whose default answer is No. The table
// keeps the row until the supplier is saved.
void Mst_Supl::Delete_Row(VSFlexGrid& g, int) {
    const int row = g.Row();
    if (row < g.FixedRows() || row >= g.Rows()) return;
    if (MsgBox(QStringLiteral("Are you Sure?"), vbYesNo + vbInformation + vbDefaultButton2) != vbYes) return;
    // Deleting the last row would leave no blank one, so a fresh one is added before the removal:
    // with 3 rows and row 2 current, the grid grows to 4 and falls back to 3.
    if (row == g.Rows() - 1) Append_Blank_Row(g);
    g.RemoveItem(row);
    g.setFocus();
}

void Mst_Supl::Sister_EnterCell() {
    VSFlexGrid& g = *VSF_Sister;
    if (g.Col() == sister::Code) Show_List_Hint();
    else Clear_Status_Hint();
    Add_Blank_Row_If_Last_Filled(g, g.Row(), sister::Code);
}

void Mst_Supl::Pick_Sister_Company() {
    VSFlexGrid& g = *VSF_Sister;
    const int row = g.Row();
    if (row < g.FixedRows()) return;
    Lov_Picker lov;
    // Offers active suppliers of category 1, the category whose suppliers have a sister list
    // themselves.
    lov.Show_List(QStringLiteral("SELECT SM_SUPPLIER_CODE Code, SM_NAME Name FROM ZB_SUPLMST "
                                 "WHERE SM_CATEGORY = '1' AND SM_ACTIVE_YN = 'Y'"),
                  App_Conn(), 2, QString(), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    g.SetTextMatrix(row, sister::Code, pick.Get_Column_1());
    g.SetTextMatrix(row, sister::Name, pick.Chosen() ? pick.Get_Column_2() : QString());
    // Filling the cells from code is not a move into a cell, so the handler is called by hand; it
    // adds the blank row when the pick filled the last one.
    Sister_EnterCell();
}

// ---------------------------------------------------------------- saving

void Mst_Supl::Save_Sister_Company() {
    Replace_List(QStringLiteral("ZB_SUPLMST_SISTER_COMPANIES"), QStringLiteral("SS_SUPPLIER_CODE"),
                 QStringLiteral("SS_SISTER_COMPANY"), txt_sup_code->text(), *VSF_Sister,
                 sister::Code);
}

void Mst_Supl::Save_PayTO() {
    Replace_List(QStringLiteral("ZB_SUPLMST_PAYTO"), QStringLiteral("SP_SUPL_CODE"), QStringLiteral("SP_PAYTO"),
                 txt_sup_code->text(), *Vsf_PayTo, payto::Name);
}

// A paper keeps the number it was given when first saved; a new one takes
// the next number above every number the supplier's papers have had, so a
// document's reference never comes to name another paper.
namespace {
// A paper's number, in its hidden cell as loaded (none for a new row).
int Paper_Id(const VSFlexGrid& g, int row) {
    return static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(row, paper::Id)));
}
} // namespace

void Mst_Supl::Save_Supporting() {
    auto& c = App_Conn();
    const QString code = txt_sup_code->text();
    VSFlexGrid& g = *VSF_Supporting;
    int top = 0;
    {
        orv::db::Recordset rs(c);
        // Has to be read before the DELETE below, which would leave nothing to take the maximum
        // of. COALESCE gives 0 for a supplier without papers, whose first paper so gets number 1.
        rs.Open(QStringLiteral("SELECT COALESCE(MAX(SP_SUPPORTING_ID), 0) AS TOP_ID FROM ZB_SUPLMST_SUPPORTING "
                               "WHERE SP_SUPL_CODE = ?"),
                {code});
        top = rs["TOP_ID"].Int();
    }
    std::set<int> used;
    // Numbers in the grid count as well as those in the table. If the table's highest is 3 but a
    // loaded row still carries 5, a new paper gets 6 and not 4.
    for (int row = 1; row < g.Rows(); ++row) {
        const int id = Paper_Id(g, row);
        if (id > 0 && !g.TextMatrix(row, paper::Name).isEmpty()) top = std::max(top, id);
    }
    // Read once, so papers saved as inactive together carry the same time.
    const QDateTime now = c.ServerNow();
    c.Execute(QStringLiteral("DELETE FROM ZB_SUPLMST_SUPPORTING WHERE SP_SUPL_CODE = ?"), {code});
    for (int row = 1; row < g.Rows(); ++row) {
        const QString name = g.TextMatrix(row, paper::Name);
        if (name.isEmpty()) continue;
        // With numbers 3, none and 3 in the rows and top at 5, the papers are saved as 3, 6 and 7:
        // the first holder keeps its number, the others count up from top.
        int id = Paper_Id(g, row);
        // A number met twice (a row copied by hand) is given afresh.
        if (id <= 0 || used.count(id)) id = ++top;
        used.insert(id);
        const bool active = g.Cell(Grid_Cell::Checked, row, paper::Active).toInt() != Unchecked;
        orv::db::Row(QStringLiteral("ZB_SUPLMST_SUPPORTING"))
            .Set({{"SP_SUPL_CODE", code},
                  {"SP_SUPPORTING_ID", id},
                  {"SP_SUPPORTING_NAME", name},
                  {"SP_ACTIVE", active ? QStringLiteral("Y") : QStringLiteral("N")},
                  {"SP_INACTIVE_DATE", active ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(now)}})
            .Insert(c);
    }
}
