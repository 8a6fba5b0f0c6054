#pragma once
// The kept benchmark book (build/orvelle-bench --keep) that the timing cases
// read, named in ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
// the session on it, a user, a data folder for the report files, and the
// company with the first and last periods of its balances. The timing cases
// are not part of the suite; they skip when no book is named.
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QTemporaryDir>

namespace orv::test {

class Benchmark_Book {
public:
    // False when no book is named.
    bool Open() {
        const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
        if (book.isEmpty()) return false;
        session.Open_Connection(OptionsFromArguments(book.split(QLatin1Char(' '))));
        g_SessionServer = &session;
        LoginAs(QStringLiteral("BENCH"));
        g_AppDataPath = dir.path();
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT GB_CHG_COMPANY, MIN(GB_PERIOD), MAX(GB_PERIOD) FROM ZB_FIN_GLBALANCES "
                               "GROUP BY GB_CHG_COMPANY"));
        if (rs.RecordCount() == 0) return false;
        company = rs[0].Int();
        first = rs[1].Date();
        last = rs[2].Date();
        return true;
    }
    ~Benchmark_Book() {
        orv::ui::Release_All_Forms();
        g_SessionServer = nullptr;
    }
    orv::db::Connection& conn() { return session.Get_Connection(); }

    orv::session::Session_Server session;
    orv::ui::Ui_Test_Scope ui;
    QTemporaryDir dir;
    int company = 0;
    QDate first, last;
};

} // namespace orv::test
