#include "app/Login.h"

#include "app/Session_State.h"
#include "app/Startup.h"
#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"

bool Password_In_Quarter(const QDate& change_date, const QDate& today) {
    if (!change_date.isValid() || !today.isValid()) return false;
    const int firstMonth = (today.month() - 1) / 3 * 3 + 1;
    const QDate first(today.year(), firstMonth, 1);
    const QDate last = first.addMonths(3).addDays(-1);
    return change_date >= first && change_date <= last;
}

QString User_Id_Key(const QString& user_id) { return user_id.trimmed().toUpper(); }

bool Same_User_Id(const QString& a, const QString& b) { return User_Id_Key(a) == User_Id_Key(b); }

orv::db::Sql_Filter Login_Rows(const QString& typed_user) {
    // The databases fold only ASCII letters (upper()), the program every
    // letter (User_Id_Key): the pattern takes the typed id's ASCII letters
    // folded, any other letter as anything, so that it finds every row the
    // program's rule may match and no other user's; the rule itself then
    // decides among those rows.
    QString pattern;
    for (const QChar ch : User_Id_Key(typed_user)) {
        if (ch.unicode() >= 128) {
            if (!pattern.endsWith(QLatin1Char('%'))) pattern += QLatin1Char('%');
            continue;
        }
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('!')) pattern += QLatin1Char('!');
        pattern += ch;
    }
    orv::db::Sql_Filter f;
    f.And(QStringLiteral("TRIM(UPPER(U.US_USERID)) LIKE ? ESCAPE '!'"), {pattern});
    return f;
}

Login_Check Check_Login(orv::db::Connection& c, const QString& typed_user, const QString& typed_password) {
    Login_Check r;
    const QString id = typed_user.trimmed();
    r.user_id = id;
    if (id.isEmpty() || typed_password.trimmed().isEmpty()) return r;
    // Every active row of the id, this module's first, so that a user of
    // several modules is typed by this one's row. Only the typed user's rows
    // are read (no other user's password hash reaches the program); the id
    // is then matched by the program's rule, which folds every letter. The
    // salary-GL flag is the employee's own, as it stands now.
    const orv::db::Sql_Filter rows = Login_Rows(id);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT U.US_MODULE_CODE, U.US_USERID, U.US_PASSWORD, U.US_USER_SHORTNAME, U.US_COMPANY, "
                           "U.US_USERTYPE, U.US_EMP_CODE, U.EM_PWDCHNG_DATE, E.EM_SHOW_SALGL_YN AS EMP_SALGL "
                           "FROM APPL_USERS U LEFT JOIN ZB_EMPMST E ON E.EM_EMP_CODE = U.US_EMP_CODE "
                           "WHERE U.US_ACTIVE_FLG = 'Y'") +
                rows.text + QStringLiteral(" ORDER BY CASE WHEN U.US_MODULE_CODE = 3 THEN 0 ELSE 1 END, U.US_MODULE_CODE"),
            rows.values);
    bool found = false;
    bool moduleRow = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!Same_User_Id(rs[QStringLiteral("US_USERID")].Str(), id)) continue;
        if (!orv::security::Verify_Password(typed_password, rs[QStringLiteral("US_PASSWORD")].Str())) continue;
        if (!found) {
            found = true;
            r.stored_user_id = rs[QStringLiteral("US_USERID")].Str();
            r.emp_code = rs[QStringLiteral("US_EMP_CODE")].Str();
            const QString shortName = rs[QStringLiteral("US_USER_SHORTNAME")].Str();
            r.short_name = shortName.isEmpty() ? id : shortName;
            r.has_company = !rs[QStringLiteral("US_COMPANY")].IsNull();
            r.company = rs[QStringLiteral("US_COMPANY")].Int();
            const QString sal = rs[QStringLiteral("EMP_SALGL")].Str();
            r.show_salary_gl = sal.isEmpty() ? QStringLiteral("N") : sal;
            r.status = Password_In_Quarter(rs[QStringLiteral("EM_PWDCHNG_DATE")].Date(), c.ServerNow().date())
                           ? Login_Check::Admitted
                           : Login_Check::Expired;
        }
        if (rs[QStringLiteral("US_MODULE_CODE")].Int() == 3) {
            moduleRow = true;
            r.user_type = rs[QStringLiteral("US_USERTYPE")].Str();
        }
    }
    // A user admitted through another module's row sees only what this
    // module granted: the administrator's whole menu comes from this module's row.
    if (found && !moduleRow) r.user_type = QStringLiteral("U");
    return r;
}

void Apply_Login(const Login_Check& login) {
    g_UserId = login.user_id;
    g_UserShortName = login.short_name;
    if (login.has_company) g_CompanyId = orv::doc::Company_Id(login.company);
    g_UserType = login.user_type;
    g_ShowSalaryGL = login.show_salary_gl;
}

QString Main_Caption(const QString& design_caption, const QString& short_name) {
    return design_caption + QStringLiteral("(Version : ") + Version_Text() + QStringLiteral(")   Login : ") + short_name;
}
