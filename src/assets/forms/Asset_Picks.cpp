#include "assets/forms/Asset_Picks.h"

#include "app/App_Conn.h"
#include "platform/ui/Lov_Picker.h"

QString Pick_Open_Tax_Year() {
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DISTINCT GC_YEAR AS Year FROM ZB_FIN_CALENDER WHERE GC_TAX_STATUS = 'O' ORDER BY GC_YEAR"),
                  App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    return lov.Get_Column_1();
}

QString Month_Text_Sql(const QString& column) {
    QString sql = QStringLiteral("CASE SUBSTR(CAST(%1 AS VARCHAR(10)), 6, 2)").arg(column);
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(m + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(months[m]));
    return sql + QStringLiteral(" END || '-' || SUBSTR(CAST(%1 AS VARCHAR(10)), 1, 4)").arg(column);
}
