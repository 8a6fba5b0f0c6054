// The supplier's three lists, each a grid that ends in one blank row: the
// pay-to names, the supporting papers asked for before a cheque is approved
// and, for brokers, their sister companies. They reach the database only
// through the supplier's save, which rewrites them in its transaction.
#include "parties/forms/Mst_Supl.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

#include <set>

using namespace orv::ui;

namespace {

// VSF_Supporting: the tick, the paper's name, and its number (hidden), which
// documents refer to and which therefore stays with the paper.
enum { P_Active = 0, P_Name = 1, P_Id = 2 };
const int Checked = 1, Unchecked = 2;

bool Is_Supporting(const VSFlexGrid& g) { return g.objectName() == QLatin1String("VSF_Supporting"); }

// A blank row at the end (a supporting paper's with its tick set).
void Append_Blank_Row(VSFlexGrid& g) {
    g.SetRows(g.Rows() + 1);
    if (Is_Supporting(g)) g.SetCell(Grid_Cell::Checked, g.Rows() - 1, P_Active, Checked);
}

// Replaces the supplier's rows of a list with the values of the grid's
// first column, as typed; rows left empty are not written.
void Replace_List(const QString& table, const QString& keyColumn, const QString& valueColumn, const QString& code,
                  const VSFlexGrid& g) {
    auto& c = App_Conn();
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn), {code});
    const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(table, keyColumn, valueColumn);
    for (int row = 1; row < g.Rows(); ++row)
        if (const QString value = g.TextMatrix(row, 0); !value.isEmpty()) c.Execute(insert, {code, value});
}

} // namespace

// ---------------------------------------------------------------- layout

void Mst_Supl::Init_PayTo_Grid() {
    VSFlexGrid& g = *Vsf_PayTo;
    g.Clear();
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(1);
    g.SetRows(2);
    g.SetTextMatrix(0, 0, QStringLiteral("Pay To"));
    g.SetColWidth(0, 4000);
    g.SetEditable(2);
}

void Mst_Supl::Init_Supporting_Grid() {
    VSFlexGrid& g = *VSF_Supporting;
    g.Clear();
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(3);
    g.SetRows(1);
    g.SetTextMatrix(0, P_Active, QStringLiteral("Active"));
    g.SetTextMatrix(0, P_Name, QStringLiteral("Supporting"));
    g.SetColWidth(P_Active, 600);
    g.SetColWidth(P_Name, 4000);
    g.SetColHidden(P_Id, true);
    g.SetEditable(2);
    Append_Blank_Row(g);
}

void Mst_Supl::Init_Sister_Grid() {
    VSFlexGrid& g = *VSF_Sister;
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetFormatString(QStringLiteral("Code | Company Name "));
    g.SetColWidth(0, 1000);
    g.SetColWidth(1, 4000);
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
    g.SetRows(rs.RecordCount() + 2);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) g.SetTextMatrix(row, 0, rs[0].Str());
    g.Select(1, 0);
}

void Mst_Supl::Populate_Supporting() {
    Init_Supporting_Grid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SP_SUPPORTING_ID, SP_SUPPORTING_NAME, SP_ACTIVE FROM ZB_SUPLMST_SUPPORTING "
                           "WHERE SP_SUPL_CODE = ? ORDER BY SP_SUPPORTING_ID"),
            {txt_sup_code->text()});
    VSFlexGrid& g = *VSF_Supporting;
    g.SetRows(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        g.SetRows(g.Rows() + 1);
        const int row = g.Rows() - 1;
        g.SetTextMatrix(row, P_Id, rs[0].Str());
        g.SetTextMatrix(row, P_Name, rs[1].Str());
        g.SetCell(Grid_Cell::Checked, row, P_Active, rs[2].Str() == QLatin1String("Y") ? Checked : Unchecked);
    }
    Append_Blank_Row(g);
    g.Select(1, 0);
}

void Mst_Supl::Populate_Sister_Company() {
    VSFlexGrid& g = *VSF_Sister;
    g.SetRows(2);
    g.Clear(1, 1);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SS_SISTER_COMPANY FROM ZB_SUPLMST_SISTER_COMPANIES WHERE SS_SUPPLIER_CODE = ?"),
            {txt_sup_code->text()});
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetRows(g.Rows() + 1);
        const QString code = rs[0].Str();
        g.SetTextMatrix(row, 0, code);
        g.SetTextMatrix(row, 1, Get_Party_Name(QStringLiteral("S"), code));
    }
}

// ---------------------------------------------------------------- editing

void Mst_Supl::Add_Blank_Row_If_Last_Filled(VSFlexGrid& g, int row, int keyCol) {
    if (row >= g.FixedRows() && row == g.Rows() - 1 && !g.TextMatrix(row, keyCol).isEmpty()) Append_Blank_Row(g);
}

void Mst_Supl::Delete_Row(VSFlexGrid& g, int) {
    const int row = g.Row();
    if (row < g.FixedRows() || row >= g.Rows()) return;
    if (MsgBox(QStringLiteral("Are you Sure?"), vbYesNo + vbInformation + vbDefaultButton2) != vbYes) return;
    if (row == g.Rows() - 1) Append_Blank_Row(g);
    g.RemoveItem(row);
    g.setFocus();
}

void Mst_Supl::Sister_EnterCell() {
    VSFlexGrid& g = *VSF_Sister;
    if (g.Col() == 0) Show_List_Hint();
    else Clear_Status_Hint();
    Add_Blank_Row_If_Last_Filled(g, g.Row(), 0);
}

void Mst_Supl::Pick_Sister_Company() {
    VSFlexGrid& g = *VSF_Sister;
    const int row = g.Row();
    if (row < g.FixedRows()) return;
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_SUPPLIER_CODE Code, SM_NAME Name FROM ZB_SUPLMST "
                                 "WHERE SM_CATEGORY = '1' AND SM_ACTIVE_YN = 'Y'"),
                  App_Conn(), 2, QString(), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    g.SetTextMatrix(row, 0, pick.Get_Column_1());
    g.SetTextMatrix(row, 1, pick.Chosen() ? pick.Get_Column_2() : QString());
    Sister_EnterCell();
}

// ---------------------------------------------------------------- saving

void Mst_Supl::Save_Sister_Company() {
    Replace_List(QStringLiteral("ZB_SUPLMST_SISTER_COMPANIES"), QStringLiteral("SS_SUPPLIER_CODE"),
                 QStringLiteral("SS_SISTER_COMPANY"), txt_sup_code->text(), *VSF_Sister);
}

void Mst_Supl::Save_PayTO() {
    Replace_List(QStringLiteral("ZB_SUPLMST_PAYTO"), QStringLiteral("SP_SUPL_CODE"), QStringLiteral("SP_PAYTO"),
                 txt_sup_code->text(), *Vsf_PayTo);
}

// A paper keeps the number it was given when first saved; a new one takes
// the next number above every number the supplier's papers have had, so a
// document's reference never comes to name another paper.
void Mst_Supl::Save_Supporting() {
    auto& c = App_Conn();
    const QString code = txt_sup_code->text();
    VSFlexGrid& g = *VSF_Supporting;
    int top = 0;
    {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT COALESCE(MAX(SP_SUPPORTING_ID), 0) FROM ZB_SUPLMST_SUPPORTING "
                               "WHERE SP_SUPL_CODE = ?"),
                {code});
        top = rs[0].Int();
    }
    std::set<int> used;
    for (int row = 1; row < g.Rows(); ++row) {
        const int id = g.TextMatrix(row, P_Id).toInt();
        if (id > 0 && !g.TextMatrix(row, P_Name).isEmpty()) top = std::max(top, id);
    }
    const QDateTime now = c.ServerNow();
    c.Execute(QStringLiteral("DELETE FROM ZB_SUPLMST_SUPPORTING WHERE SP_SUPL_CODE = ?"), {code});
    for (int row = 1; row < g.Rows(); ++row) {
        const QString name = g.TextMatrix(row, P_Name);
        if (name.isEmpty()) continue;
        int id = g.TextMatrix(row, P_Id).toInt();
        // A number met twice (a row copied by hand) is given afresh.
        if (id <= 0 || used.count(id)) id = ++top;
        used.insert(id);
        const bool active = g.Cell(Grid_Cell::Checked, row, P_Active).toInt() != Unchecked;
        c.Execute(QStringLiteral("INSERT INTO ZB_SUPLMST_SUPPORTING (SP_SUPL_CODE, SP_SUPPORTING_ID, SP_SUPPORTING_NAME, "
                                 "SP_ACTIVE, SP_INACTIVE_DATE) VALUES (?, ?, ?, ?, ?)"),
                  {code, id, name, active ? QStringLiteral("Y") : QStringLiteral("N"),
                   active ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(now)});
    }
}
