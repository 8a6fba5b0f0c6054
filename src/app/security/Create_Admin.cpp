/*
 * Creates an administrator as a pair of rows, an employee in ZB_EMPMST and a user in APPL_USERS,
 * under one id and one password hash. Faults come back as text for the user, and an empty string
 * means success. Create_Administrator checks the input first, then opens a transaction, locks
 * APPL_USERS and only then tests whether the administrator may still be made, so the answer cannot
 * change before the inserts. A return before the commit writes nothing.
 */
#include "app/security/Create_Admin.h"

#include "app/Login.h"
#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "app/Action_Rights.h"
#include "app/Session_State.h"

namespace orv::security {

// Counts users of every module, inactive ones included, so it is a stricter test than
// Has_Administrator.
bool Has_Any_User(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM APPL_USERS"));
    return rs.RecordCount() > 0;
}

// An inactive administrator, or one of another module, does not count. The type is judged in the
// program by Is_Administrator_Type, not in the query.
bool Has_Administrator(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT US_USERTYPE FROM APPL_USERS WHERE US_MODULE_CODE = 3 AND US_ACTIVE_FLG = 'Y'"));
    for (; !rs.Eof(); rs.MoveNext())
        if (Is_Administrator_Type(rs["US_USERTYPE"].Str())) return true;
    return false;
}

QString Administrator_Exists_Text() {
    return QStringLiteral("These books have an administrator already: --create-admin makes only the first one, and "
                          "nothing was written. An administrator adds users in Define User (Program menu, users and "
                          "access rights), User Type \"Admin\" for another administrator.");
}

QString Administrator_Id_Fault(const QString& user_id) {
    // The length is measured on the key form, the same form Create_Administrator stores, and not
    // on the text as typed.
    const QString id = User_Id_Key(user_id);
    // The login window takes at most 6 characters of user id.
    if (id.isEmpty() || id.size() > kAdminIdLength)
        return QStringLiteral("The user id must have 1 to %1 characters.").arg(kAdminIdLength);
    return QString();
}

// An empty name is no fault: Create_Administrator then uses the id as the name.
QString Administrator_Name_Fault(const QString& name) {
    const qsizetype length = name.trimmed().size();
    if (length > kAdminNameLength)
        return QStringLiteral("The name may have up to %1 characters; this one has %2. Nothing was written.")
            .arg(kAdminNameLength)
            .arg(length);
    return QString();
}

QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& password_again, const QString& name, First_Admin when) {
    // The two are one password when they are stored as one: the login
    // compares a password trimmed and without regard to case.
    if (!Same_Password(password, password_again)) return QStringLiteral("The two passwords differ; nothing was written.");
    return Create_Administrator(c, user_id, password, name, when);
}

QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& name, First_Admin when) {
    const QString id = User_Id_Key(user_id);
    if (const QString fault = Administrator_Id_Fault(user_id); !fault.isEmpty()) return fault;
    if (const QString fault = Administrator_Name_Fault(name); !fault.isEmpty()) return fault;
    // The login window takes at most 10 characters of password.
    if (password.trimmed().isEmpty() || password.trimmed().size() > kAdminPasswordLength)
        return QStringLiteral("The password must have 1 to %1 characters.").arg(kAdminPasswordLength);
    // Has to stand before the transaction, which asks for the acting user's rights when it opens;
    // no user is logged in who could have them.
    const orv::db::Acting_Scope first(Acting_Without_Program(Unnamed_Write::First_Administrator));
    orv::db::Transaction trx(c);
    // Taken before the tests below: of two runs at the same time, the second waits here and then
    // sees the user the first one committed.
    c.LockTableForWrite(QStringLiteral("APPL_USERS"));
    if (when == First_Admin::No_User_Yet && Has_Any_User(c))
        return QStringLiteral("A user was created meanwhile: log in with it.");
    if (when == First_Admin::No_Administrator_Yet && Has_Administrator(c)) return Administrator_Exists_Text();
    // Ids are compared in the program, as the login compares them.
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT US_USERID FROM APPL_USERS WHERE US_MODULE_CODE = 3"));
    bool taken = false;
    for (; !rs.Eof() && !taken; rs.MoveNext()) taken = Same_User_Id(rs["US_USERID"].Str(), id);
    orv::db::Recordset emp(c);
    // The id becomes an employee code as well, so an employee without a user account also blocks
    // it.
    emp.Open(QStringLiteral("SELECT EM_EMP_CODE FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {id});
    if (taken || emp.RecordCount() > 0) return QStringLiteral("A user or employee %1 exists already.").arg(id);
    // The administrator is also an employee (of the same code), so that
    // the password change finds the one credential to change.
    const QString fullName = name.trimmed().isEmpty() ? id : name.trimmed();
    // Hashed once and stored in both rows, so that the employee and the user hold the identical
    // credential.
    const QString hash = Hash_Password(password);
    const QDateTime now = c.ServerNow();
    // The id serves as employee code, user id, short name and EM_ENTERED_BY: the first
    // administrator is recorded as entered by itself.
    c.Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_ACTIVE_FLG, EM_PASSWORD, EM_PWDCHNG_DATE, "
                             "EM_SHOW_SALGL_YN, EM_USER_ID, EM_USERTYPE, EM_USER_SHORTNAME, EM_ENTERED_BY, "
                             "EM_ENTERED_DATE) VALUES (?, ?, 'Y', ?, ?, 'Y', ?, 'A', ?, ?, ?)"),
              {id, fullName, hash, now.date(), id, id, id, now});
    // US_EMP_CODE points to the employee row just inserted. Module 3 and the active flag 'Y' are
    // what Has_Administrator filters on.
    c.Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_PASSWORD, US_ACTIVE_FLG, "
                             "US_USERTYPE, US_EMP_CODE, US_USER_SHORTNAME, EM_PWDCHNG_DATE, EM_SHOW_SALGL_YN) "
                             "VALUES (3, ?, ?, ?, 'Y', 'A', ?, ?, ?, 'Y')"),
              {id, fullName, hash, id, id, now.date()});
    // Both rows become permanent together; if the second insert fails, the employee row goes too.
    trx.Commit();
    return QString();
}

} // namespace orv::security
