#include "expenses/forms/Tel_Report_Picks.h"

#include "app/Mod_Common_Db.h"
#include "app/kit/Lov_Access.h"

#include <QLineEdit>

void Pick_Tel_Authority(QLineEdit* box) {
    Pick_Into(box,
              QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST "
                             "WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE"),
              {Like_Contains(box->text().toUpper())}, QStringLiteral("Select Authority"));
}

void Pick_Tel_Charge_Authority(QLineEdit* box) {
    Pick_Into(box,
              QStringLiteral("SELECT DISTINCT c.TA_AUTHORITY AS Code, s.SM_NAME AS Name FROM ZB_TEL_CHARGES c "
                             "JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = c.TA_AUTHORITY "
                             "WHERE UPPER(s.SM_NAME) LIKE ? ESCAPE '!' ORDER BY c.TA_AUTHORITY"),
              {Like_Contains(box->text().toUpper())}, QStringLiteral("Select Authority"));
}
