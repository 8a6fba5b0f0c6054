#include "app/Action_Rights.h"

#include "app/Login.h"
#include "app/Menu_Tree.h"
#include "app/Session_State.h"
#include "app/kit/Document_Rights.h"
#include "schema/Program_Table.h"
#include "schema/Suite_Modules.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Form.h"
#include "platform/ui/Message_Box.h"

#include <QSet>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace {

using orv::db::Acting_For;
using orv::security::kThisModule;

// What the user's rows and grants say now.
struct Rights_Now {
    User_Standing standing;
    QSet<QString> held;  // which of the programs asked his grants of this module name
};

using Reads = std::vector<std::pair<QString, QVariantList>>;

// The check's statements for the logged-in id and the programs asked.
Reads Rights_Reads(bool lockRows, const QStringList& programs) {
    const orv::db::Sql_Filter user = User_Id_Rows(QStringLiteral("US_USERID"), g_UserId);
    QString rowsSql = QStringLiteral("SELECT US_USERID, US_MODULE_CODE, US_USERTYPE, US_ACTIVE_FLG FROM APPL_USERS WHERE 1 = 1") + user.Sql();
    if (lockRows) rowsSql += QStringLiteral(" FOR SHARE");
    Reads reads{{rowsSql, user.Values()}};
    if (!programs.isEmpty()) {
        const orv::db::Sql_Filter grants = User_Id_Rows(QStringLiteral("MA_USER_ID"), g_UserId);
        QVariantList named;
        for (const QString& p : programs) named << p;
        const orv::db::Sql_Filter in = orv::db::In(QStringLiteral("TRIM(MI_FORM_NAME)"), named);
        reads.push_back({QStringLiteral("SELECT MA_USER_ID, TRIM(MI_FORM_NAME) AS PROGRAM FROM ALL_MENU_USER_ACCESS JOIN ALL_MENU_ITEMS "
                                        "ON MI_MODULE_CODE = MA_MODULE_CODE AND MI_MENU_ID = MA_MENU_ID WHERE MA_MODULE_CODE = ?") +
                             grants.Sql() + in.Sql(),
                         QVariantList{kThisModule} + grants.Values() + in.Values()});
    }
    return reads;
}

// The user's rows of every module as they stand and, when programs are
// asked, which of them his grants name: his rows first, on PostgreSQL inside
// a transaction locked shared until it ends, so that a change of them under
// way (the users form's save, the access form's, the menu editor's) is waited
// for; his grants by a statement of their own after it, which reads what
// that change left. Both in one round trip with the transaction's BEGIN
// (Connection::Query_Pipelined).
Rights_Now Read_Rights_Now(orv::db::Connection& c, const QStringList& programs) {
    // One action after another asks the same: the last statements made are
    // kept, only their texts and values, never what they read.
    struct Made {
        QString user;
        bool lockRows = false;
        QStringList programs;
        Reads reads;
    };
    thread_local Made last;
    const bool lockRows = c.isPostgres() && c.InTransaction();
    if (last.reads.empty() || last.user != g_UserId || last.lockRows != lockRows || last.programs != programs)
        last = {g_UserId, lockRows, programs, Rights_Reads(lockRows, programs)};
    const Reads& reads = last.reads;
    const std::vector<orv::db::Connection::Read_Result> results = c.Query_Pipelined(reads);
    Rights_Now now;
    std::vector<User_Row> rows;
    // by place, as the statements name them: user id, module, type, active flag
    for (const QVariantList& r : results.at(0).rows) {
        if (!Same_User_Id(r.value(0).toString(), g_UserId)) continue;
        const orv::db::Field module(QStringLiteral("US_MODULE_CODE"), r.value(1));
        rows.push_back({module.Int(), r.value(3).toString() == QLatin1String("Y"), r.value(2).toString()});
    }
    now.standing = Judge_User_Rows(rows);
    if (results.size() > 1)
        for (const QVariantList& r : results.at(1).rows)
            if (Same_User_Id(r.value(0).toString(), g_UserId)) now.held.insert(r.value(1).toString());
    return now;
}

// The programs a check asks the grants of: the action's, and a document
// action's kind's, whose entries grant the action.
QStringList Programs_Asked(const Acting_For& a) {
    QStringList asked = a.programs;
    if (a.doc_action)
        for (const QString& p : Document_Programs_Of(a.doc_finder, a.doc_setting))
            if (!asked.contains(p)) asked << p;
    return asked;
}

orv::db::Refusal No_Access(const QString& name) { return orv::db::Refusal(No_Access_Text(name), orv::ui::vbExclamation); }

// What the menu says to a user who may do nothing here.
orv::db::Refusal No_Access_For_User() {
    return orv::db::Refusal(QStringLiteral("There is no access for user : ") + g_UserShortName, orv::ui::vbCritical);
}

// What a refusal names for the form: its program, else its caption.
QString Name_Of(const orv::ui::Form& form) {
    if (const Acting_For* a = form.Acting(); a && !a->Name().isEmpty()) return a->Name();
    return form.Program().isEmpty() ? form.Caption() : form.Program();
}

// What a refusal of the action names: for a document's action the kind's
// program that grants it (what the user lacks), else the action's own name.
QString Refused_Name(const Acting_For& a) {
    if (a.doc_action && !a.doc_finder.isEmpty())
        if (const QString p = Program_Granting(a.doc_finder, a.doc_setting, static_cast<Document_Action>(a.doc_action));
            !p.isEmpty())
            return p;
    return a.Name();
}

void Check_Programs(const Acting_For& a, const Rights_Now& now) {
    // A document action must say which kind it is of, whoever acts: an
    // administrator's path that names none is a clerk's that is refused.
    if (a.doc_action && (a.doc_finder.isEmpty() || Document_Programs_Of(a.doc_finder, a.doc_setting).isEmpty())) {
        if (orv::db::Unnamed_Action_Is_Fault())
            throw std::logic_error("a document's action was begun with no kind named for its rights");
        throw No_Access(a.Name());
    }
    // A write of a document form that is none of the kind's actions (a
    // handler wired without Action, a Save_Flow without Act_As) would pass on
    // any program of the kind that grants writes, whichever action it is: it
    // is the form's fault, refused whoever acts.
    if (!a.doc_action && !a.doc_finder.isEmpty()) {
        if (orv::db::Unnamed_Action_Is_Fault())
            throw std::logic_error("a document form wrote outside its document actions, naming none");
        throw No_Access(a.Name());
    }
    if (now.standing.administrator) return;
    // Every transaction is a write: a view program's grant lets none.
    bool any = false;
    for (const QString& p : a.programs) any = any || (now.held.contains(p) && Program_Grants_Writes(p));
    if (!any) throw No_Access(Refused_Name(a));
    if (!a.doc_action) return;
    const auto action = static_cast<Document_Action>(a.doc_action);
    if (!Grants(Document_Rights_From(a.doc_finder, a.doc_setting, now.held), action))
        throw No_Access(Program_Granting(a.doc_finder, a.doc_setting, action));
}

} // namespace

QString No_Access_Text(const QString& program) { return QStringLiteral("You have no access to ") + program; }

Acting_For Acting_Without_Program(Unnamed_Write write) { return Acting_For::Without_Program(static_cast<int>(write)); }

void Check_Rights_At_Begin(orv::db::Connection& c) {
    if (g_UserId.isEmpty()) return;
    const Acting_For& a = orv::db::Acting_Now();
    // The test harness's own rows stand for another tool's: nobody's here.
    if (a.kind == Acting_For::Kind::No_Program && a.no_program == static_cast<int>(Unnamed_Write::Test_Harness)) return;
    if (a.kind == Acting_For::Kind::Unnamed && orv::db::Unnamed_Action_Is_Fault())
        throw std::logic_error("a transaction was begun on the session's connection with no program named for it");
    const Rights_Now now = Read_Rights_Now(c, a.kind == Acting_For::Kind::Programs ? Programs_Asked(a) : QStringList());
    const User_Standing& standing = now.standing;
    switch (a.kind) {
    case Acting_For::Kind::Unnamed:
        // Fail closed: only an administrator acts without a program named.
        if (!standing.active || !standing.administrator) throw No_Access_For_User();
        return;
    case Acting_For::Kind::No_Program:
        if (!standing.active) throw No_Access_For_User();
        return;
    case Acting_For::Kind::Programs:
        if (!standing.active) throw a.programs.isEmpty() ? No_Access_For_User() : No_Access(Refused_Name(a));
        Check_Programs(a, now);
        return;
    }
}

bool Administrator_Now(orv::db::Connection& c) {
    if (g_UserId.isEmpty()) return false;
    const User_Standing standing = Read_Rights_Now(c, {}).standing;
    return standing.active && standing.administrator;
}

void Require_Administrator(orv::db::Connection& c, const orv::ui::Form& form) {
    if (!Administrator_Now(c)) throw No_Access(Name_Of(form));
}
