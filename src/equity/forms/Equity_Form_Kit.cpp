/*
 * Free helpers that put words to save errors, lay out grids, run pick lists and build the demat
 * header. They keep nothing between calls: results go into the boxes, cells, grid or save flow the
 * caller hands in. A pick is made in two steps, first showing the list and then fetching its
 * outcome through Get_Lov_Object, so nothing may come between the two. Add_Demat_Header ties its
 * buttons to Pick_Company and Pick_Equity, which the forms can also call directly.
 */
#include "equity/forms/Equity_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "documents/core/Line_Columns.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDate>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orv::equity {

using namespace orv::ui;
using orv::typed::Kind;

QString Save_Error_Text(const std::exception& e) {
    // The cast is on a pointer, so an exception of another kind gives null instead of throwing,
    // and the message then carries ErrGeneric as its number.
    const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
    const long number = db ? db->Number : orv::db::ErrGeneric;
    return QStringLiteral("Error Occured while saving\n%1 %2").arg(number).arg(Error_Description(e));
}

void Word_Save_Error(Save_Flow& save) {
    // The function itself is stored, not a finished text, so the wording can be made from the
    // exception that occurs.
    save.failureText = Save_Error_Text;
    save.failureStyle = vbCritical;
    save.failureTitle = QStringLiteral("Error");
}

Lov_Picker Pick_Into_Cell(VSFlexGrid& grid, int row, int col, const QString& sql, const QVariantList& values,
                          int shownColumns, const QString& title, int codeColumn) {
    Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), shownColumns, title, 500, 500);
    // The outcome comes from Get_Lov_Object and not from lov, which only served to show the list.
    const Lov_Picker pick = Get_Lov_Object();
    grid.SetTextMatrix(row, col, pick.Chosen() ? pick.Get_Column(codeColumn) : QString());
    return pick;
}

QDate Cell_Date(const VSFlexGrid& grid, int row, int col) {
    QDateTime when;
    const QString text = grid.TextMatrix(row, col).trimmed();
    // Blank text and text that Parse_Date rejects end the same way, as an invalid QDate, so a
    // caller tests isValid() before using the result.
    if (text.isEmpty() || !orv::ui::grid::Parse_Date(text, &when)) return {};
    return when.date();
}

void Lay_Out_Grid(VSFlexGrid& g, int rows, std::initializer_list<Grid_Column> columns) {
    g.Clear();
    g.SetCols(static_cast<int>(columns.size()));
    // The heading row counts in rows: 11 leaves ten lines below it, and 1 leaves the heading
    // alone.
    g.SetRows(rows);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    int c = 0;
    for (const Grid_Column& col : columns) {
        g.SetTextMatrix(0, c, QString::fromLatin1(col.heading));
        g.SetColWidth(c, col.width);
        g.SetColHidden(c, col.hidden);
        ++c;
    }
    g.SetEditable(0);
}

Demat_Header Add_Demat_Header(QWidget* form, QBoxLayout& outer, const std::function<void()>& clear) {
    Demat_Header out;
    Form_Rows rows(form);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.width = 60, .readOnly = true, .noFocus = true}, "txtCompanyDesc");
    out.txtCompanyCode = company.box;
    out.txtCompanyDesc = company.desc;
    out.txtCompanyDesc->setFocusPolicy(Qt::NoFocus);
    const Pick_Row equity =
        rows.Pick("Txt_Equity", "Cmd_Equity", QStringLiteral("Equity"), {.readOnly = true, .noFocus = true});
    out.Txt_Equity = equity.box;
    outer.addLayout(rows.Layout());
    // The struct of pointers is captured by copy because out is a local that is gone by the time
    // the button is clicked; a reference would dangle.
    On(company.button, &QPushButton::clicked, form, [out, clear] {
        // Runs before the list opens, so the caller's clearing is done even when the user then
        // chooses nothing.
        clear();
        Pick_Company(out.txtCompanyCode, out.txtCompanyDesc);
    });
    On(equity.button, &QPushButton::clicked, form, [out, clear] {
        clear();
        Pick_Equity(out.Txt_Equity);
    });
    return out;
}

void Clear_Text_Boxes_But(QWidget& form, const QList<QLineEdit*>& kept) {
    QList<QPair<QString, QString>> keep;
    // Text and Tag are copied before the form is cleared, and the loop below puts them back by the
    // same index, so keep must stay in the order of kept.
    for (QLineEdit* b : kept) keep.append({b->text(), orv::ui::Tag(b)});
    Clear_Text_Boxes(form);
    for (int i = 0; i < kept.size(); ++i) {
        kept[i]->setText(keep[i].first);
        orv::ui::Set_Tag(kept[i], keep[i].second);
    }
}

void Pick_Company(QLineEdit* code, QLineEdit* name) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_EQUITY_PL_METHOD"
                                 " FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                  {}, App_Conn(), 2, QStringLiteral("Select Company"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    code->setText(pick.Get_Column_1());
    name->setText(pick.Get_Column_2());
}

void Pick_Equity(QLineEdit* box) {
    Pick_Into(box, QStringLiteral("SELECT EM_ID AS \"Equity Id\", EM_SHORTNAME AS \"Equity Name\" FROM ZB_EQUITYMST "
                                  "ORDER BY EM_SHORTNAME"),
              {}, QStringLiteral("Select Equity Name"));
}

// The column is written into the SQL as text and cannot be a bound value, so it has to be a column
// name or expression fixed in code.
QString Date_Text_Sql(const QString& column) {
    if (App_Conn().isPostgres()) return QStringLiteral("to_char(%1, 'DD-Mon-YYYY')").arg(column);
    // SQLite's strftime has no month names, so the month number picks three letters out of the
    // string: March gives 3 * 3 - 2 = 7, where "Mar" starts.
    return QStringLiteral("strftime('%d', %1) || '-' || substr('JanFebMarAprMayJunJulAugSepOctNovDec',"
                          " 3 * CAST(strftime('%m', %1) AS INTEGER) - 2, 3) || '-' || strftime('%Y', %1)")
        .arg(column);
}

} // namespace orv::equity
