// login, sql, today, expect sql, expect file
#include "Context.h"
#include "app/Action_Rights.h"
#include "platform/db/Acting_For.h"

#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "app/Login.h"
#include "app/Menu_Tree.h"
#include "app/security/Credentials.h"
#include "platform/db/DbError.h"
#include "server/Books_Check.h"
#include "server/Weighted_Holdings.h"
#include "ledger/core/Company_Row.h"
#include "platform/db/Transaction.h"
#include "support/Harness_Write.h"
#include "support/TestDatabase.h"
#include "support/Wtavg_Places.h"

#include <QFile>
#include <QTextStream>
#include <set>

namespace orv::scenario {

namespace {

QStringList Statements(const QString& block) {
    // Statements end with a ';' at the end of a line.
    QStringList out;
    QString cur;
    for (const QString& line : block.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--"))) continue;
        cur += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            QString s = cur.trimmed();
            s.chop(1);
            out << s;
            cur.clear();
        }
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

QString First_Value(Context& ctx, const QString& sql, int* rows) {
    orv::db::Recordset rs(ctx.conn());
    rs.Open(sql);
    if (rows) *rows = rs.RecordCount();
    if (rs.RecordCount() == 0) return QString();
    return rs[0].Str();
}

QDate Parse_Date(const QString& text) {
    QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("d-MMM-yyyy"));
    Require(d.isValid(), QStringLiteral("not a date: %1").arg(text));
    return d;
}

// The clerk of --as-clerk holds every program of the menu and, as User
// Access saves a program's grant, every folder above it up to the root (the
// root itself is never granted): the menu shows a folder only where it is
// granted, so a step that opens one plays as it does for an administrator.
void Grant_Every_Program(orv::db::Connection& c, const QString& user) {
    c.Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                             "SELECT 3, ?, MI_MENU_ID FROM ALL_MENU_ITEMS I WHERE MI_MODULE_CODE = 3 "
                             "AND TRIM(MI_FORM_NAME) <> '' AND NOT EXISTS (SELECT 1 FROM ALL_MENU_USER_ACCESS A "
                             "WHERE A.MA_MODULE_CODE = 3 AND A.MA_USER_ID = ? AND A.MA_MENU_ID = I.MI_MENU_ID)"),
              {user, user});
    const std::vector<Menu_Item> items = Read_Menu_Items(c);
    QHash<int, const Menu_Item*> byId;
    for (const Menu_Item& item : items) byId.insert(item.id, &item);
    QSet<QString> granted = Granted_Menu_Ids(c, user);
    for (const Menu_Item& item : items) {
        if (item.program.trimmed().isEmpty()) continue;
        // the walk up is bounded by the item's depth, as User Access bounds it
        int budget = item.level;
        for (const Menu_Item* up = byId.value(item.parent); up && up->level > 1 && budget > 0;
             up = byId.value(up->parent), --budget) {
            const QString id = QString::number(up->id);
            if (granted.contains(id)) continue;
            c.Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) VALUES (3, ?, ?)"),
                      {user, up->id});
            granted.insert(id);
        }
    }
}

// The companies valued at weighted average.
std::set<int> Weighted_Companies(orv::db::Connection& c) {
    std::set<int> out;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CP_COMPANYID FROM ZB_COMPANYMST WHERE CP_EQUITY_PL_METHOD = ?"), {orv::server::Wtavg_Method});
    for (; !rs.Eof(); rs.MoveNext()) out.insert(rs["CP_COMPANYID"].Int());
    return out;
}

} // namespace

// The runner's own rows (users, employees, a statement of the scenario's)
// stand for what a tool or another client writes: no program of this one.
using orv::test::Harness_Write;
using orv::test::Rows_Written_By_Sql;

void Register_Database_Commands() {
    // login USER [TYPE]: the user exists (created when missing) and is logged in.
    // Played as a clerk, the file's administrator is a user of type U who
    // holds every program of the menu and its folders, granted as User
    // Access grants them.
    Register_Command(QStringLiteral("login"), [](Context& ctx, const Step& s) {
        const Harness_Write harness;
        const QString user = Arg(s, 0).toUpper();
        QString type = s.words.value(1, QStringLiteral("A"));
        const bool clerk = Played_As_Clerk() && type == QLatin1String("A");
        if (clerk) type = QStringLiteral("U");
        int rows = 0;
        orv::db::Recordset rs(ctx.conn());
        rs.Open(QStringLiteral("SELECT 1 FROM APPL_USERS WHERE US_MODULE_CODE = 3 AND US_USERID = ?"), {user});
        rows = rs.RecordCount();
        if (rows == 0) orv::test::CreateUser(ctx.conn(), user, QStringLiteral("secret"), type);
        if (clerk) Grant_Every_Program(ctx.conn(), user);
        orv::test::LoginAs(user, type);
    });
    // employee CODE "NAME" [password "PW" [changed YYYY-MM-DD]]: an employee
    // (created when missing) and the person's one password.
    Register_Command(QStringLiteral("employee"), [](Context& ctx, const Step& s) {
        const Harness_Write harness;
        const QString code = Arg(s, 0);
        orv::db::Recordset rs(ctx.conn());
        rs.Open(QStringLiteral("SELECT 1 FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {code});
        if (rs.RecordCount() == 0)
            ctx.conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_ACTIVE_FLG) VALUES (?, ?, 'Y')"),
                               {code, Arg(s, 1)});
        const int pw = s.words.indexOf(QStringLiteral("password"));
        if (pw < 0) return;
        const int changed = s.words.indexOf(QStringLiteral("changed"));
        const QDate on = changed > 0 ? Parse_Date(Arg(s, changed + 1)) : ctx.conn().ServerNow().date();
        ctx.conn().BeginTrans();
        orv::security::Set_Person_Password(ctx.conn(), code, Arg(s, pw + 1), on);
        ctx.conn().CommitTrans();
    });
    // expect login USER "PW" admitted|expired|invalid: what the login window would decide.
    Register_Command(QStringLiteral("expect login"), [](Context& ctx, const Step& s) {
        const auto r = Check_Login(ctx.conn(), Arg(s, 0), Arg(s, 1));
        const QString got = r.status == Login_Check::Admitted ? QStringLiteral("admitted")
                            : r.status == Login_Check::Expired ? QStringLiteral("expired")
                                                                : QStringLiteral("invalid");
        Require(got == Arg(s, 2), QStringLiteral("the login of %1 is %2, not %3").arg(Arg(s, 0), got, Arg(s, 2)));
    });
    // sql "statement" | sql <<END ... END: setup statements, each committed.
    // The rows a statement writes into a weighted-average holding get their
    // places in the order the holding was written, as a writer of the
    // program places its own, through the program's function; a company it
    // values at weighted average has its rows placed and costed as Define
    // Company's save does. Rows it did not write keep what they had.
    Register_Command(QStringLiteral("sql"), [](Context& ctx, const Step& s) {
        const Harness_Write harness;
        const QString text = s.text.isEmpty() ? Arg(s, 0) : s.text;
        for (const QString& st : Statements(text)) {
            if (!st.contains(QLatin1String("ZB_EQUITY_TRX"), Qt::CaseInsensitive) &&
                !st.contains(QLatin1String("CP_EQUITY_PL_METHOD"), Qt::CaseInsensitive)) {
                ctx.conn().Execute(st);
                continue;
            }
            const std::set<int> weighted = Weighted_Companies(ctx.conn());
            const Rows_Written_By_Sql written(ctx.conn());
            ctx.conn().Execute(st);
            written.Place();
            for (const int company : Weighted_Companies(ctx.conn()))
                if (!weighted.count(company)) {
                    orv::db::Transaction trx(ctx.conn());
                    orv::ledger::Value_Company_Sales_At_Wtavg(ctx.conn(), company);
                    trx.Commit();
                }
        }
    });
    // lock wait MS: a statement of this user that waits on another client's
    // lock fails after MS milliseconds instead of waiting on (SQLite's busy
    // timeout, PostgreSQL's lock timeout), so that a step that should not
    // wait at all fails instead of hanging.
    Register_Command(QStringLiteral("lock wait"), [](Context& ctx, const Step& s) {
        const int ms = Number(s, 0);
        Require(ms > 0, QStringLiteral("lock wait: milliseconds expected"));
        ctx.conn().ExecuteDdl(ctx.conn().isPostgres() ? QStringLiteral("SET lock_timeout = %1").arg(ms)
                                                      : QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
    });
    // today YYYY-MM-DD [HH:MM]: pins the server's clock.
    // on sqlite|postgres <<END ... END: the block's steps run on that
    // database only (a figure one database's books hold and the other's refuse).
    // on admin|clerk <<END ... END: they run only when the file is played by
    // its administrator, or only when it is played as a clerk (--as-clerk): a
    // step kept for administrators, and what a clerk meets there instead.
    Register_Command(QStringLiteral("on"), [](Context& ctx, const Step& s) {
        const QString where = Arg(s, 0);
        bool here = false;
        if (where == QLatin1String("sqlite") || where == QLatin1String("postgres"))
            here = ctx.conn().isPostgres() == (where == QLatin1String("postgres"));
        else if (where == QLatin1String("admin") || where == QLatin1String("clerk"))
            here = Played_As_Clerk() == (where == QLatin1String("clerk"));
        else
            throw Step_Failed(QStringLiteral("on sqlite, postgres, admin or clerk, not on %1").arg(where));
        Require(!s.text.isEmpty(), QStringLiteral("on %1 takes a block of steps").arg(where));
        if (here) Run_Steps(ctx, Block_Steps(s));
    });
    Register_Command(QStringLiteral("today"), [](Context& ctx, const Step& s) {
        const QDate d = Parse_Date(Arg(s, 0));
        const QTime t = s.words.size() > 1 ? QTime::fromString(s.words.at(1), QStringLiteral("HH:mm")) : QTime(10, 0);
        ctx.conn().SetServerNowOverride(QDateTime(d, t));
    });
    // expect sql "query" = "value" | expect sql "query" rows N
    Register_Command(QStringLiteral("expect sql"), [](Context& ctx, const Step& s) {
        const QString sql = s.text.isEmpty() ? Arg(s, 0) : s.text;
        const int at = s.text.isEmpty() ? 1 : 0;
        const QString op = Arg(s, at);
        int rows = 0;
        const QString value = First_Value(ctx, sql, &rows);
        if (op == QLatin1String("rows")) {
            Require(rows == Arg(s, at + 1).toInt(),
                    QStringLiteral("expected %1 rows, got %2 from: %3").arg(Arg(s, at + 1)).arg(rows).arg(sql));
        } else {
            Require(op == QLatin1String("="), QStringLiteral("expect sql: '=' or 'rows' expected"));
            Require(value == Arg(s, at + 1),
                    QStringLiteral("expected \"%1\", got \"%2\" from: %3").arg(Arg(s, at + 1), value, sql));
        }
    });
    // expect sql fails "STATEMENT" [starting "TEXT"]: the database refuses it
    // (with an error starting so); nothing of it stays.
    Register_Command(QStringLiteral("expect sql fails"), [](Context& ctx, const Step& s) {
        const Harness_Write harness;
        const QString sql = s.text.isEmpty() ? Arg(s, 0) : s.text;
        const int at = s.text.isEmpty() ? 1 : 0;
        try {
            ctx.conn().Execute(sql);
        } catch (const orv::db::DbError& e) {
            if (s.words.size() > at) {
                Require(Arg(s, at) == QLatin1String("starting"), QStringLiteral("expect sql fails: 'starting' expected"));
                Require(e.Description.startsWith(Arg(s, at + 1)),
                        QStringLiteral("it failed with \"%1\", not one starting \"%2\"").arg(e.Description, Arg(s, at + 1)));
            }
            return;
        }
        throw Step_Failed(QStringLiteral("the statement did not fail: %1").arg(sql));
    });
    // expect books clean: the books checker finds nothing wrong
    Register_Command(QStringLiteral("expect books clean"), [](Context& ctx, const Step&) {
        const QStringList problems = orv::ledger::Check_Books(ctx.conn());
        Require(problems.isEmpty(), QStringLiteral("the books checker found: %1").arg(problems.join(QStringLiteral("; "))));
    });
    // expect file NAME contains "line" | expect file NAME line N "text"
    Register_Command(QStringLiteral("expect file"), [](Context& ctx, const Step& s) {
        const QString path = ctx.data_folder() + QLatin1Char('/') + Arg(s, 0);
        QFile f(path);
        Require(f.open(QIODevice::ReadOnly), QStringLiteral("no file %1 was written").arg(Arg(s, 0)));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (Arg(s, 1) == QLatin1String("contains") || Arg(s, 1) == QLatin1String("lacks")) {
            const QString want = Arg(s, 2);
            int at = 0;
            for (const QString& l : lines) {
                ++at;
                if (!l.contains(want)) continue;
                Require(Arg(s, 1) == QLatin1String("contains"),
                        QStringLiteral("line %1 of %2 contains \"%3\"").arg(at).arg(Arg(s, 0), want));
                return;
            }
            Require(Arg(s, 1) == QLatin1String("lacks"),
                    QStringLiteral("%1 has no line containing \"%2\"").arg(Arg(s, 0), want));
            return;
        }
        if (Arg(s, 1) == QLatin1String("order")) {
            // Each text on a line after the one that held the text before it.
            int at = 0;
            for (int k = 2; k < s.words.size(); ++k) {
                const QString want = s.words.at(k);
                while (at < lines.size() && !lines.at(at).contains(want)) ++at;
                Require(at < lines.size(), k == 2 ? QStringLiteral("%1 has no line containing \"%2\"").arg(Arg(s, 0), want)
                                                  : QStringLiteral("%1 has no line containing \"%2\" after \"%3\"")
                                                        .arg(Arg(s, 0), want, s.words.at(k - 1)));
                ++at;
            }
            Require(s.words.size() > 2, QStringLiteral("expect file NAME order: the texts expected"));
            return;
        }
        Require(Arg(s, 1) == QLatin1String("line"),
                QStringLiteral("expect file: 'contains', 'lacks', 'line' or 'order' expected"));
        const int n = Arg(s, 2).toInt();
        const QString got = lines.value(n - 1);
        QString trimmedGot = got;
        while (trimmedGot.endsWith(QLatin1Char('\r')) || trimmedGot.endsWith(QLatin1Char(' '))) trimmedGot.chop(1);
        Require(trimmedGot == Arg(s, 3), QStringLiteral("line %1 of %2 is \"%3\", not \"%4\"").arg(n).arg(Arg(s, 0), trimmedGot, Arg(s, 3)));
    });
}

} // namespace orv::scenario
