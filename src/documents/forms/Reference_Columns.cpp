#include "documents/forms/Reference_Columns.h"

#include "documents/core/Reference_Lines.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"

namespace orv::refs {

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
    for (int i = 0; i < 7; ++i) {
        const QString label = f(labels[i]);
        g.SetColHidden(cols.ref1 + i, label.isEmpty());
        if (!label.isEmpty()) g.SetTextMatrix(0, cols.ref1 + i, label);
    }
    const QString vmRef = f("GM_VM_REF");
    Set_Columns_Hidden(g, {cols.dataGroup, cols.dataGroup + 1}, vmRef.isEmpty());
    const int group = Vehicle_Group(vmRef);
    if (vmRef.isEmpty() || group > 0) {
        for (int i = 0; i < 3; ++i)
            if (i + 1 != group) Set_Columns_Hidden(g, cols.group[i], true);
        if (group > 0) Set_Columns_Hidden(g, cols.group[group - 1], false);
    }
    return vmRef;
}

} // namespace orv::refs
