#include "app/security/Credentials.h"

#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"

namespace orv::security {

bool Employee_Password_Matches(orv::db::Connection& c, const QString& emp_code, const QString& typed) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EM_PASSWORD FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {emp_code});
    const QString stored = rs.RecordCount() ? rs["EM_PASSWORD"].Str() : QString();
    if (stored.isEmpty()) return typed.trimmed().isEmpty();
    return Verify_Password(typed, stored);
}

long Set_Person_Password(orv::db::Connection& c, const QString& emp_code, const QString& password,
                         const QDate& changed_on) {
    const QString hash = Hash_Password(password);
    const long n = c.Execute(QStringLiteral("UPDATE ZB_EMPMST SET EM_PASSWORD = ?, EM_PWDCHNG_DATE = ? WHERE EM_EMP_CODE = ?"),
                             {hash, changed_on, emp_code});
    if (n > 0)
        c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = ?, EM_PWDCHNG_DATE = ? WHERE US_EMP_CODE = ?"),
                  {hash, changed_on, emp_code});
    return n;
}

} // namespace orv::security
