/*
 * Builds and serves the criteria rows of the equity reports, then lays out and prints their grid.
 * An equity id reaches its box by the pick list or by typing; a typed one is first held to the
 * box's kind and then looked up by Check_Equity_Id when the box is validated. Group and company
 * picks keep the shown name in the box and the code in its Tag. Print_Report_Grid relies on the
 * column widths stored in ColData, so the grid has to be laid out before it is printed.
 */
#include "equity/forms/Equity_Report_Kit.h"

#include "equity/core/Equity_Masters.h"
#include "equity/forms/Stock_Grid_Kit.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace orv::equity {

using namespace orv::ui;

void Pick_Equity_Id(QLineEdit* id, QLineEdit* desc) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_ID AS \"Equity Id\", EM_SHORTNAME AS \"Equity Name\" FROM ZB_EQUITYMST "
                                 "ORDER BY EM_SHORTNAME, EM_ID"),
                  App_Conn(), 2, QStringLiteral("Select Equity"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    id->setText(pick.Get_Column_1());
    // The name is taken only together with an id, so the two boxes never show a name without its
    // id.
    desc->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

void Check_Equity_Id(QLineEdit* id, QLineEdit* desc, bool& cancel) {
    // The box's kind has refused what is no equity's id, in these words.
    if (Typed_Empty(id)) return;
    // Reached only with text in the box, which Typed_Whole below turns into the number bound to
    // the query.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EM_ID, EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {Typed_Whole(id)});
    if (rs.RecordCount() > 0) {
        // The id is written back from the row, so the box ends up showing the stored id and not
        // the keystrokes.
        id->setText(rs["EM_ID"].Str());
        desc->setText(rs["EM_SHORTNAME"].Str());
        return;
    }
    // Both steps come before the throw, which leaves the function at once; cancel is a reference,
    // so the caller still sees it set after the exception.
    desc->clear();
    cancel = true;
    throw orv::db::Refusal(QStringLiteral("No such equity exists"), vbOKOnly);
}

// The column numbers given to Pick_Into swap along with the order of the selected columns, so in
// both orders the description lands in the box and the code in its Tag. Changing a SELECT list
// means changing those numbers too.
void Pick_Equity_Group(QLineEdit* box, const QString& title, bool byDescription) {
    if (byDescription)
        Pick_Into(box,
                  QStringLiteral("SELECT SM_DESC, SM_CODE, SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24"
                                 " AND SM_CODE <> '00' ORDER BY SM_DESC"),
                  {}, title, 2, 1, 1);
    else
        Pick_Into(box,
                  QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24"
                                 " AND SM_CODE <> '00' ORDER BY SM_CODE"),
                  {}, title, 1, 2, 2);
}

// An empty method lists every company; otherwise the method is bound as a value and narrows the
// list.
void Pick_One_Company(QLineEdit* box, const QString& method) {
    if (method.isEmpty())
        Pick_Into(box, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST"
                                      " ORDER BY CP_COMPANYID"),
                  {}, QStringLiteral("Select Company"), 1, 2, 2);
    else
        Pick_Into(box,
                  QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_EQUITY_PL_METHOD"
                                 " FROM ZB_COMPANYMST WHERE CP_EQUITY_PL_METHOD = ? ORDER BY CP_COMPANYID"),
                  {method}, QStringLiteral("Select Company"), 1, 2, 2);
}

Equity_Criteria Add_Equity_Criteria(QWidget* form, Form_Rows& rows) {
    Equity_Criteria k;
    const Pick_Row comp =
        rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.width = 250, .readOnly = true, .noFocus = true});
    k.Txt_Comp = comp.box;
    k.Cmd_Comp = comp.button;
    const Pick_Row group = rows.Pick("txt_Eqt_Type", "cmd_Eqt_Type", QStringLiteral("Equity Group"),
                                     {.width = 200, .readOnly = true, .noFocus = true});
    k.txt_Eqt_Type = group.box;
    k.cmd_Eqt_Type = group.button;
    const Pick_Row eq = rows.Pick("txt_Eqt_ID", "cmd_Eqt_ID", QStringLiteral("Equity ID"), {.max = 10, .width = 80},
                                  "txt_Eqt_Desc");
    k.txt_Eqt_ID = eq.box;
    // The words match those of Check_Equity_Id, so the user reads the same message whether the
    // text cannot be an id or is an id no equity has.
    Set_Kind(k.txt_Eqt_ID, orv::equity::Equity_Id_Kind().Message(QStringLiteral("No such equity exists"), vbOKOnly));
    k.cmd_Eqt_ID = eq.button;
    k.txt_Eqt_Desc = eq.desc;
    k.txt_Eqt_Desc->setFocusPolicy(Qt::NoFocus);
    // The handlers below copy these pointers and not k, which is a local returned by value and no
    // longer exists when they run.
    QLineEdit* type = k.txt_Eqt_Type;
    QLineEdit* id = k.txt_Eqt_ID;
    QLineEdit* desc = k.txt_Eqt_Desc;
    On(k.cmd_Eqt_Type, &QPushButton::clicked, form,
       [type] { Pick_Equity_Group(type, QStringLiteral("Select Equity Type"), true); });
    On(k.cmd_Eqt_ID, &QPushButton::clicked, form, [id, desc] { Pick_Equity_Id(id, desc); });
    On_Validate(id, [id, desc](bool& cancel) { Check_Equity_Id(id, desc, cancel); });
    return k;
}

// Fills text and Tag together as a pick would, but reads no group row; both values are fixed here.
void Set_Investment_Group(QLineEdit* box) {
    box->setText(QStringLiteral("Investment"));
    Set_Tag(box, QStringLiteral("01"));
}

// Only the column set chosen by weighted is read, and each array must come with its own count.
void Lay_Out_Report_Grid(VSFlexGrid& g, bool weighted, const Stock_Column* fifo, size_t fifoCount,
                         const Stock_Column* wtavg, size_t wtavgCount) {
    if (weighted)
        Lay_Out_Stock_Grid(g, wtavg, wtavgCount);
    else
        Lay_Out_Stock_Grid(g, fifo, fifoCount);
    g.SetMergeCells(5);
    // Merging is turned on here for row 0, so neighbouring cells with equal headings there join
    // into one wide heading above the second row.
    g.SetMergeRow(0, true);
}

void Print_Report_Grid(PrintGrid& pg, const QString& fileName, const QString& title, const QString& companyHeading,
                       int printOption) {
    VSFlexGrid& g = *pg.Inner_Grid;
    std::vector<int> widths;
    // A column whose ColData was never set yields 0, since toInt on an empty QVariant gives 0;
    // widths holds one entry per column, hidden ones included.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    pg.SetCompany_Heading(companyHeading);
    pg.SetReport_Title(title);
    pg.SetPrint_Option(printOption);
    // The same number serves as print option and as print mode.
    pg.SetPrint_Mode(printOption);
    pg.SetOutput_File(g_AppDataPath + QStringLiteral("\\") + fileName);
    pg.Print_To_File(widths, true);
    Print_File(pg.Output_File());
}

} // namespace orv::equity
