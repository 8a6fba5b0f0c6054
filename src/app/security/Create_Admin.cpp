#include "app/security/Create_Admin.h"

#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"

namespace orv::security {

QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& name) {
    const QString id = user_id.trimmed().toUpper();
    // The login window takes at most 6 characters of user id and 10 of password.
    if (id.isEmpty() || id.size() > 6) return QStringLiteral("The user id must have 1 to 6 characters.");
    if (password.trimmed().isEmpty() || password.trimmed().size() > 10)
        return QStringLiteral("The password must have 1 to 10 characters.");
    c.BeginTrans();
    try {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT US_USERID FROM APPL_USERS WHERE US_MODULE_CODE = 3 AND upper(US_USERID) = ?"),
                {id});
        if (rs.RecordCount() > 0) {
            c.RollbackTrans();
            return QStringLiteral("A user %1 exists already.").arg(id);
        }
        c.Execute(QStringLiteral(
                      "INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_PASSWORD, US_ACTIVE_FLG, "
                      "US_USERTYPE, US_USER_SHORTNAME, EM_PWDCHNG_DATE, EM_SHOW_SALGL_YN) "
                      "VALUES (3, ?, ?, ?, 'Y', 'A', ?, ?, 'Y')"),
                  {id, name.trimmed().isEmpty() ? id : name.trimmed(), Hash_Password(password), id, c.ServerNow()});
        c.CommitTrans();
    } catch (...) {
        c.RollbackTrans();
        throw;
    }
    return QString();
}

} // namespace orv::security
