#include "schema/Menu_Ids.h"

#include "schema/Suite_Modules.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace orv::security {

Menu_Id_Maxima Read_Menu_Id_Maxima(orv::db::Connection& c) {
    Menu_Id_Maxima m;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT max(MI_MENU_ID) AS LAST_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = ?"), {kThisModule});
    m.menu = rs["LAST_ID"].Int();
    rs.Open(QStringLiteral("SELECT max(AL_PRGID) AS LAST_ID FROM ALL_PROGRAMS WHERE AL_MODULE_CODE = ?"), {kThisModule});
    m.program = rs["LAST_ID"].Int();
    return m;
}

int Next_Program_Id(orv::db::Connection& c) {
    const Menu_Id_Maxima m = Read_Menu_Id_Maxima(c);
    if (m.menu == 0 && m.program == 0) return 1;
    return std::max(m.menu, m.program) + 1;
}

} // namespace orv::security
