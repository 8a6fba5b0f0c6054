#include "app/Action_Rights.h"

#include "app/Login.h"
#include "app/Session_State.h"
#include "schema/Suite_Modules.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Form.h"
#include "platform/ui/Message_Box.h"

#include <QStringList>
#include <vector>

namespace {

using orv::security::kThisModule;

struct Rights_Now {
    bool active = false;          // an active row of the user, of any module (what the login takes)
    bool administrator = false;   // every row of this module says "A"
    std::vector<bool> held;       // each program asked for: a grant of this module names it
};

// The user's active rows, each with whether his grants of this module name
// each program, in one statement.
Rights_Now Read_Rights_Now(orv::db::Connection& c, const QStringList& programs) {
    const orv::db::Sql_Filter user = User_Id_Rows(QStringLiteral("US_USERID"), g_UserId);
    const orv::db::Sql_Filter grants = User_Id_Rows(QStringLiteral("MA_USER_ID"), g_UserId);
    QString sql = QStringLiteral("SELECT US_USERID, US_MODULE_CODE, US_USERTYPE");
    QVariantList values;
    for (int i = 0; i < programs.size(); ++i) {
        sql += QStringLiteral(", (SELECT COUNT(*) FROM ALL_MENU_USER_ACCESS JOIN ALL_MENU_ITEMS "
                              "ON MI_MODULE_CODE = MA_MODULE_CODE AND MI_MENU_ID = MA_MENU_ID "
                              "WHERE MA_MODULE_CODE = ?%1 AND TRIM(MI_FORM_NAME) = ?) AS HELD_%2")
                   .arg(grants.text)
                   .arg(i);
        values << kThisModule;
        values += grants.values;
        values << programs.at(i);
    }
    sql += QStringLiteral(" FROM APPL_USERS WHERE US_ACTIVE_FLG = 'Y'") + user.text;
    values += user.values;
    if (c.isPostgres()) sql += QStringLiteral(" FOR SHARE OF APPL_USERS");
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    Rights_Now r;
    r.held.assign(programs.size(), false);
    bool typed = false;
    bool allAdministrator = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!Same_User_Id(rs[QStringLiteral("US_USERID")].Str(), g_UserId)) continue;
        r.active = true;
        for (int i = 0; i < programs.size(); ++i)
            if (rs[QStringLiteral("HELD_%1").arg(i)].Lng() > 0) r.held[i] = true;
        if (rs[QStringLiteral("US_MODULE_CODE")].Int() != kThisModule) continue;
        // Two rows of one id (told apart only by the case of a letter) make
        // an administrator only when both say so, as at the openings.
        typed = true;
        allAdministrator = allAdministrator && Is_Administrator_Type(rs[QStringLiteral("US_USERTYPE")].Str());
    }
    r.administrator = typed && allAdministrator;
    return r;
}

// What a refusal names: the form's program, else its caption.
QString Name_Of(const orv::ui::Form& form) { return form.Program().isEmpty() ? form.Caption() : form.Program(); }

orv::db::Refusal No_Access(const QString& name) { return orv::db::Refusal(No_Access_Text(name), orv::ui::vbExclamation); }

} // namespace

QString No_Access_Text(const QString& program) { return QStringLiteral("You have no access to ") + program; }

void Check_Rights_At_Begin(orv::db::Connection& c) {
    if (g_UserId.isEmpty()) return;
    const QList<orv::ui::Form*> acting = orv::ui::Acting_Forms();
    QStringList programs;
    for (const orv::ui::Form* f : acting)
        if (!f->Program().isEmpty() && !programs.contains(f->Program())) programs << f->Program();
    const Rights_Now now = Read_Rights_Now(c, programs);
    if (!now.active) {
        if (!programs.isEmpty()) throw No_Access(programs.front());
        if (!acting.isEmpty()) throw No_Access(Name_Of(*acting.front()));
        // No form to name: what the menu says to a user without access.
        throw orv::db::Refusal(QStringLiteral("There is no access for user : ") + g_UserShortName, orv::ui::vbCritical);
    }
    if (now.administrator) return;
    for (int i = 0; i < programs.size(); ++i)
        if (!now.held[i]) throw No_Access(programs.at(i));
}

bool Administrator_Now(orv::db::Connection& c) {
    if (g_UserId.isEmpty()) return false;
    const Rights_Now now = Read_Rights_Now(c, {});
    return now.active && now.administrator;
}

void Require_Administrator(orv::db::Connection& c, const orv::ui::Form& form) {
    if (!Administrator_Now(c)) throw No_Access(Name_Of(form));
}
