/*
 * Shows and hides grid columns according to one GL code's flags and labels, and supplies the
 * company and GL code entry that comes before such a listing. A caller adds the selection rows,
 * checks them with Require_Selection and reads the row with Read_Gl_Row. Apply_Gl_Flags reads the
 * recordset's fields without testing for an empty result, so it should be called only after
 * Read_Gl_Row has returned true.
 */
#include "documents/forms/Reference_Columns.h"

#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "documents/core/Reference_Lines.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace orv::refs {

void Write_Bands(orv::ui::VSFlexGrid& g, const std::vector<Band>& bands) {
    for (const Band& b : bands) {
        for (int c = b.from; c <= b.to; ++c) g.SetTextMatrix(0, c, QLatin1String(b.text));
        g.SetCell(orv::ui::Grid_Cell::Alignment, 0, b.from, 0, b.to, 4);
    }
}

void Set_Columns_Hidden(orv::ui::VSFlexGrid& g, const std::vector<int>& cols, bool hidden) {
    for (int c : cols) g.SetColHidden(c, hidden);
}

QString Apply_Gl_Flags(orv::ui::VSFlexGrid& g, const orv::db::Recordset& gl, const Reference_Columns& cols) {
    const auto f = [&gl](const char* name) { return gl[QLatin1String(name)].Str(); };
    const auto yes = [&f](const char* name) { return f(name) == QLatin1String("Y"); };
    Set_Columns_Hidden(g, {cols.fromPeriod, cols.fromPeriod + 1}, !yes("GM_PERIOD_YN"));
    if (cols.expType >= 0) g.SetColHidden(cols.expType, f("GM_EXP_GROUP").isEmpty());
    Set_Columns_Hidden(g, {cols.empCode, cols.empCode + 1}, !yes("GM_EMPNO"));
    g.SetColHidden(cols.equity, !yes("GM_EQUITY_YN"));
    g.SetColHidden(cols.refGL, !yes("GM_REF_GL"));
    g.SetColHidden(cols.telMobile, !yes("GM_TEL_MOBILE"));
    const char* labels[] = {"GM_REF1", "GM_REF2", "GM_REF3", "GM_REF4", "GM_DATE1", "GM_DATE2", "GM_DATE3"};
    // The order of the labels must match the order of the columns, since the index serves both:
    // GM_DATE1 stands at 4 and so governs column ref1 + 4.
    for (int i = 0; i < 7; ++i) {
        const QString label = f(labels[i]);
        g.SetColHidden(cols.ref1 + i, label.isEmpty());
        if (!label.isEmpty()) g.SetTextMatrix(0, cols.ref1 + i, label);
    }
    const QString vmRef = f("GM_VM_REF");
    Set_Columns_Hidden(g, {cols.dataGroup, cols.dataGroup + 1}, vmRef.isEmpty());
    const int group = Vehicle_Group(vmRef);
    if (vmRef.isEmpty() || group > 0) {
        // With group 2, the columns of 1 and 3 are hidden first and those of 2 shown afterwards,
        // so a column shared by 1 and 2 ends up visible. The group number must not exceed 3,
        // because group - 1 indexes an array of three.
        for (int i = 0; i < 3; ++i)
            if (i + 1 != group) Set_Columns_Hidden(g, cols.group[i], true);
        if (group > 0) Set_Columns_Hidden(g, cols.group[group - 1], false);
    }
    return vmRef;
}

void Reference_Selection::Add_Selection_Rows(orv::ui::Form_Rows& rows) {
    using orv::ui::Pick_Row;
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    const Pick_Row gl = rows.Pick("Txt_GLCode", "Cmd_GLCode", QStringLiteral("GL Code"), {.max = 5, .width = 80});
    gl.button->setText(QStringLiteral(".."));
    Txt_Company = company.box;
    Cmd_Company = company.button;
    Txt_GLCode = gl.box;
    Cmd_GLCode = gl.button;
}

// Text of blanks counts as missing, and the company is checked before the GL code.
void Reference_Selection::Require_Selection() const {
    using namespace orv::ui;
    if (Txt_Company->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    if (Txt_GLCode->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Enter GL Code"), vbInformation).Focus(Txt_GLCode);
}

bool Read_Gl_Row(orv::db::Recordset& gl, const QString& glCode) {
    const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
    // The salary condition is appended straight after the first one, and its values follow glCode,
    // so that the placeholders and values stay in step.
    gl.Open(QStringLiteral("SELECT * FROM ZB_GLMST WHERE GM_GLCODE = ?") + salary.Sql(),
            QVariantList{glCode} + salary.Values());
    return gl.RecordCount() > 0;
}

} // namespace orv::refs
