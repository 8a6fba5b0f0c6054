#include "assets/forms/Asset_Picks.h"

#include "app/App_Conn.h"
#include "platform/ui/Lov_Picker.h"

QString Pick_Open_Tax_Year() {
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DISTINCT GC_YEAR AS Year FROM ZB_FIN_CALENDER WHERE GC_TAX_STATUS = 'O' ORDER BY GC_YEAR"),
                  App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    return lov.Get_Column_1();
}
