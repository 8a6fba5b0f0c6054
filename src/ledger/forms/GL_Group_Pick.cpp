/*
 * Builds one parameterised query on ZB_FIN_GLGROUP_MST, narrowed by company, user and active flag,
 * and hands it to Pick_Into with the box to fill.
 */
#include "ledger/forms/GL_Group_Pick.h"

#include "app/Action_Rights.h"
#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"

#include <QRadioButton>

void Pick_GL_Group(QLineEdit* box, int company, const Group_Filter_Options& options, bool byDescription) {
    QString sql = QStringLiteral("SELECT M.GR_DESC AS \"Description\", M.GR_PURPOSE AS \"Purpose\", M.GR_GROUPID AS \"Group Id\" "
                                 "FROM ZB_FIN_GLGROUP_MST M WHERE M.GR_COMPANY = ?");
    // Values join in the order of the question marks: the company first, then the login id if that
    // condition is added.
    QVariantList values{company};
    // Every group for an administrator, as his rows say now.
    if (!Administrator_Now(App_Conn())) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ZB_GLGROUP_USERS U WHERE U.GR_GROUPID = M.GR_GROUPID "
                              "AND UPPER(U.GR_USER) = UPPER(?))");
        values << g_UserId;
    }
    // With neither button set or checked, no condition is added and groups are listed whatever
    // their flag.
    if (options.active && options.active->isChecked()) sql += QStringLiteral(" AND M.GR_ACTIVE_YN = 'Y'");
    else if (options.inactive && options.inactive->isChecked()) sql += QStringLiteral(" AND M.GR_ACTIVE_YN = 'N'");
    sql += byDescription ? QStringLiteral(" ORDER BY M.GR_DESC, M.GR_GROUPID") : QStringLiteral(" ORDER BY M.GR_GROUPID");
    Pick_Into(box, sql, values, QStringLiteral("Select Group"), 3, 1, 2);
}
