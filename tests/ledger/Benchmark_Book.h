#pragma once
// The kept benchmark book (build/orvelle-bench --keep) that the timing cases
// read, named in ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
// the session on it, a user, a data folder for the report files, and the
// company with the first and last periods of its balances. The timing cases
// skip when no book is named; CI names a small one (support/Timing_Case.h).
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"
#include "support/Harness_Write.h"
#include "support/Timing_Case.h"

#include <QDate>
#include <QTemporaryDir>

namespace orv::test {


// The GL code of the chart (ZB_GLMST) with the most lines of a company in
// the book's year (its first to last period), and how many. The benchmark
// also writes service-tax lines on codes outside the chart and in another
// year: a report of the year would never be asked for those. `where` narrows
// the lines (over t, the lines, and g, the chart), its '?' bound to `values`.
struct Book_Gl {
    QString code;
    qint64 lines = 0;
};
inline Book_Gl Busiest_Chart_Gl(orv::db::Connection& c, int company, const QDate& first, const QDate& last,
                                const QString& where = QString(), const QVariantList& values = {}) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_GLCODE, COUNT(*) FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_SRC_COMPANY = ? AND t.TM_PERIOD >= ? AND t.TM_PERIOD <= ?") +
                (where.isEmpty() ? QString() : QStringLiteral(" AND ") + where) +
                QStringLiteral(" GROUP BY t.TM_GLCODE ORDER BY COUNT(*) DESC, t.TM_GLCODE"),
            QVariantList{company, first, last} + values);
    if (rs.Eof()) return {};
    return {rs[0].Str(), rs[1].Lng()};
}

// The first and last period of the book's balances of a company (its year).
inline bool Book_Year(orv::db::Connection& c, int* company, QDate* first, QDate* last) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GB_CHG_COMPANY, MIN(GB_PERIOD), MAX(GB_PERIOD) FROM ZB_FIN_GLBALANCES "
                           "GROUP BY GB_CHG_COMPANY"));
    if (rs.RecordCount() == 0) return false;
    *company = rs[0].Int();
    *first = rs[1].Date();
    *last = rs[2].Date();
    return true;
}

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
        return Book_Year(conn(), &company, &first, &last);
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
