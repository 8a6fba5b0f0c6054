#include "app/Login.h"

#include "app/Session_State.h"
#include "app/Startup.h"
#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <tuple>
#include <vector>

bool Password_In_Quarter(const QDate& change_date, const QDate& today) {
    if (!change_date.isValid() || !today.isValid()) return false;
    const int firstMonth = (today.month() - 1) / 3 * 3 + 1;
    const QDate first(today.year(), firstMonth, 1);
    const QDate last = first.addMonths(3).addDays(-1);
    return change_date >= first && change_date <= last;
}

QString User_Id_Key(const QString& user_id) { return user_id.trimmed().toUpper(); }

bool Same_User_Id(const QString& a, const QString& b) { return User_Id_Key(a) == User_Id_Key(b); }

namespace {

// The non-ASCII code points whose upper case is another text, by that text:
// what a stored id may hold where its key (User_Id_Key) holds the text, and
// which the databases' upper(), folding ASCII letters only, leaves as it is
// ("é" for "É", "ı" for "I", "ß" for "SS"). Every letter with a case lies
// below U+20000.
const QHash<QString, QStringList>& Other_Cases() {
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        for (char32_t cp = 0x80; cp < 0x20000; ++cp) {
            if (cp >= 0xD800 && cp <= 0xDFFF) continue;
            const QString one = QString::fromUcs4(&cp, 1);
            const QString upper = one.toUpper();
            if (upper != one) t[upper] << one;
        }
        return t;
    }();
    return table;
}

int Longest_Case(const QHash<QString, QStringList>& cases) {
    int longest = 1;
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) longest = std::max(longest, int(it.key().size()));
    return longest;
}

// No more stored forms than this are looked for: beyond it the id matches
// no row (the login's six letters come to a few thousand at most).
constexpr int kMostForms = 5000;

} // namespace

QStringList Stored_Id_Forms(const QString& typed_user) {
    // Every action's check asks the logged-in user's forms: the last id's
    // are kept rather than made again each time.
    thread_local QString lastTyped;
    thread_local QStringList lastForms;
    if (!lastTyped.isNull() && lastTyped == typed_user) return lastForms;
    const QString key = User_Id_Key(typed_user);
    if (key.isEmpty()) return {};
    const QHash<QString, QStringList>& cases = Other_Cases();
    static const int longest = Longest_Case(cases);
    // forms[i]: every form, as the database folds it, of the key from i on.
    std::vector<QSet<QString>> forms(key.size() + 1);
    forms[key.size()].insert(QString());
    for (int i = int(key.size()) - 1; i >= 0; --i) {
        for (int n = 1; n <= longest && i + n <= key.size(); ++n) {
            const QString part = key.mid(i, n);
            QStringList options = cases.value(part);
            // A code point that is its own upper case stands for itself (an
            // ASCII letter of either case folds to it on the database too).
            if (part.toUcs4().size() == 1 && part.toUpper() == part) options << part;
            for (const QString& o : options)
                for (const QString& rest : forms[i + n]) {
                    forms[i].insert(o + rest);
                    if (forms[i].size() > kMostForms) return {};
                }
        }
    }
    lastForms = QStringList(forms[0].cbegin(), forms[0].cend());
    lastTyped = typed_user;
    return lastForms;
}

orv::db::Sql_Filter User_Id_Rows(const QString& column, const QString& typed_user) {
    QVariantList forms;
    for (const QString& f : Stored_Id_Forms(typed_user)) forms << f;
    return orv::db::In(QStringLiteral("TRIM(UPPER(") + column + QStringLiteral("))"), forms);
}

orv::db::Sql_Filter Login_Rows(const QString& typed_user) { return User_Id_Rows(QStringLiteral("U.US_USERID"), typed_user); }

Login_Check Check_Login(orv::db::Connection& c, const QString& typed_user, const QString& typed_password) {
    Login_Check r;
    const QString id = typed_user.trimmed();
    r.user_id = id;
    if (id.isEmpty() || typed_password.trimmed().isEmpty()) return r;
    // Made before the first look-up, so that no login pays for making it.
    orv::security::Dummy_Password_Hash();
    // Every active row of the id. Only the typed user's rows are read (no
    // other user's password hash reaches the program); the id is then
    // matched by the program's rule, which folds every letter. The
    // salary-GL flag is the employee's own, as it stands now.
    const orv::db::Sql_Filter rows = Login_Rows(id);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT U.US_MODULE_CODE, U.US_USERID, U.US_PASSWORD, U.US_USER_SHORTNAME, U.US_COMPANY, "
                           "U.US_USERTYPE, U.US_EMP_CODE, U.EM_PWDCHNG_DATE, E.EM_SHOW_SALGL_YN AS EMP_SALGL "
                           "FROM APPL_USERS U LEFT JOIN ZB_EMPMST E ON E.EM_EMP_CODE = U.US_EMP_CODE "
                           "WHERE U.US_ACTIVE_FLG = 'Y'") +
                rows.Sql() + QStringLiteral(" ORDER BY CASE WHEN U.US_MODULE_CODE = 3 THEN 0 ELSE 1 END, U.US_MODULE_CODE, U.US_USERID"),
            rows.Values());
    // One password is verified whatever rows the id has, so that the time
    // the login takes does not tell how many modules know the id: that of
    // the id's one login row, chosen before the password is looked at. A row
    // with a hash comes before one without (which admits nobody); then this
    // module's own row (whose type the user has here, and whose password
    // this module sets); then the row whose id is stored as typed (two rows
    // told apart by the case of a letter each keep their own password); then
    // the lowest module code. Rows of one person set by the employee's
    // password change share one hash, so any of them admits alike.
    int login = -1;
    auto rank = [&rs, &id] {
        const int module = rs[QStringLiteral("US_MODULE_CODE")].Int();
        return std::tuple(rs[QStringLiteral("US_PASSWORD")].Str().isEmpty(), module != 3,
                          rs[QStringLiteral("US_USERID")].Str().trimmed() != id);
    };
    std::tuple<bool, bool, bool> best;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!Same_User_Id(rs[QStringLiteral("US_USERID")].Str(), id)) continue;
        // The rows come in module order, so the first of equal rank is the lowest module's.
        if (const auto r = rank(); login < 0 || r < best) {
            login = rs.AbsolutePosition();
            best = r;
        }
    }
    // An unknown id costs a verification too (against a hash of no one's
    // password), so that the time the login takes does not tell which ids exist.
    if (login >= 0) rs.SetAbsolutePosition(login);
    const QString hash = login >= 0 ? rs[QStringLiteral("US_PASSWORD")].Str() : orv::security::Dummy_Password_Hash();
    if (!orv::security::Password_Proves(typed_password, hash) || login < 0) return r;
    r.stored_user_id = rs[QStringLiteral("US_USERID")].Str();
    r.emp_code = rs[QStringLiteral("US_EMP_CODE")].Str();
    const QString shortName = rs[QStringLiteral("US_USER_SHORTNAME")].Str();
    r.short_name = shortName.isEmpty() ? id : shortName;
    r.has_company = !rs[QStringLiteral("US_COMPANY")].IsNull();
    r.company = rs[QStringLiteral("US_COMPANY")].Int();
    const QString sal = rs[QStringLiteral("EMP_SALGL")].Str();
    r.show_salary_gl = sal.isEmpty() ? QStringLiteral("N") : sal;
    // A user admitted through another module's row sees only what this
    // module granted: the administrator's whole menu comes from this module's row.
    r.user_type = rs[QStringLiteral("US_MODULE_CODE")].Int() == 3 ? rs[QStringLiteral("US_USERTYPE")].Str() : QStringLiteral("U");
    r.status = Password_In_Quarter(rs[QStringLiteral("EM_PWDCHNG_DATE")].Date(), c.ServerNow().date()) ? Login_Check::Admitted
                                                                                                      : Login_Check::Expired;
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
