/*
 * Checks and replaces the password hash held by an employee's row in ZB_EMPMST and by the
 * APPL_USERS rows that carry the same employee code. One function only compares, one overwrites
 * inside the caller's transaction, and one demands the old password and commits by itself. Both
 * writers compute the hash once and store that same text in each row they change, because a second
 * hashing would draw another salt and give a different text. Both take the employee's row before
 * the user rows.
 */
#include "app/security/Credentials.h"

#include "app/Action_Rights.h"
#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace orv::security {

bool Employee_Password_Matches(orv::db::Connection& c, const QString& emp_code, const QString& typed) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EM_PASSWORD FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {emp_code});
    const QString stored = rs.RecordCount() ? rs["EM_PASSWORD"].Str() : QString();
    // Blank is settled here because Password_Proves answers false for any blank, even against an
    // empty stored password.
    if (typed.trimmed().isEmpty()) return stored.isEmpty();
    return Password_Proves(typed, stored);
}

long Set_Person_Password(orv::db::Connection& c, const QString& emp_code, const QString& password,
                         const QDate& changed_on) {
    const QString hash = Hash_Password(password);
    const long n = c.Execute(QStringLiteral("UPDATE ZB_EMPMST SET EM_PASSWORD = ?, EM_PWDCHNG_DATE = ? WHERE EM_EMP_CODE = ?"),
                             {hash, changed_on, emp_code});
    // With no employee row the user rows stay untouched, so a result of 0 means that nothing was
    // written.
    if (n > 0)
        c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = ?, EM_PWDCHNG_DATE = ? WHERE US_EMP_CODE = ?"),
                  {hash, changed_on, emp_code});
    return n;
}

Password_Change Change_Proved_Password(orv::db::Connection& c, const QString& emp_code, const QString& old_password,
                                       const QString& new_password) {
    // Declared before the transaction and therefore destroyed after it, so the scope covers the
    // transaction's whole life.
    const orv::db::Acting_Scope proved(Acting_Without_Program(Unnamed_Write::Password_Change_Proved_By_Old));
    orv::db::Transaction trx(c);
    orv::db::Recordset emp(c);
    emp.Open(QStringLiteral("SELECT EM_PASSWORD FROM ZB_EMPMST WHERE EM_EMP_CODE = ?") + c.ForUpdate(), {emp_code});
    if (emp.RecordCount() == 0) return Password_Change::No_Employee;
    const QString stored = emp["EM_PASSWORD"].Str();
    if (!Password_Proves(old_password, stored)) return Password_Change::Not_Proved;
    // Each row is written only while it holds the hash that was proved.
    const QString hash = Hash_Password(new_password);
    const QDate today = c.ServerNow().date();
    if (c.Execute(QStringLiteral("UPDATE ZB_EMPMST SET EM_PASSWORD = ?, EM_PWDCHNG_DATE = ? WHERE EM_EMP_CODE = ? AND EM_PASSWORD = ?"),
                  {hash, today, emp_code, stored}) == 0)
        return Password_Change::Not_Proved;
    // A user row of the employee with a password of its own (set for that
    // user alone, or none) keeps it: the old password did not prove it.
    orv::db::Recordset users(c);
    users.Open(QStringLiteral("SELECT US_MODULE_CODE, US_USERID, US_PASSWORD FROM APPL_USERS WHERE US_EMP_CODE = ?") +
                   c.ForUpdate(),
               {emp_code});
    // Remembers the answer for each distinct hash, since a verification is slow by design. With
    // three user rows, two holding the employee's hash and one its own, only the third costs
    // another verification.
    QHash<QString, bool> proves{{stored, true}};
    for (; !users.Eof(); users.MoveNext()) {
        const QString own = users["US_PASSWORD"].Str();
        auto it = proves.find(own);
        if (it == proves.end()) it = proves.insert(own, Password_Proves(old_password, own));
        if (!it.value()) continue;
        c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = ?, EM_PWDCHNG_DATE = ? "
                                 "WHERE US_MODULE_CODE = ? AND US_USERID = ? AND US_PASSWORD = ?"),
                  {hash, today, users["US_MODULE_CODE"].Int(), users["US_USERID"].Str(), own});
    }
    trx.Commit();
    return Password_Change::Changed;
}

} // namespace orv::security
