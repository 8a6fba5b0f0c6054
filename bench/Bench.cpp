// orvelle-bench --docs N --backend sqlite|postgres [options]
//
// Builds a book of N documents (two to four lines each, over some hundreds
// of GL codes and the twelve periods of one year, with client bills and their
// settlements) through the same save-and-post path the entry forms use, and
// reports the posting rate, the time of a period's trial balance from the
// stored balances and from the lines, and the process's memory. Before and
// after the documents it measures its reference on the same disk or cluster:
// a loop of one-row durable commits (the mean of the two is the reference,
// since the shared disk's speed wanders); the posting rate is also printed as
// a share of it,
// so that runs on a busy machine compare. The last line holds the figures as
// key=value.
//
// Modes:
//   --mode single        one client, one document to a transaction (default)
//   --mode bulk          one client, --per-commit documents to a transaction
//                        (default 100), through bulk posting
//   --mode clients       PostgreSQL: --clients K processes (default 8) posting
//                        at once, one document to a transaction, each with a
//                        number barrel of its own, or all on one with
//                        --shared-barrel; N documents in all
//   --mode login         no documents: times --attempts wrong passwords
//                        (default 50) at the login for an id of one row, an
//                        id of three (this module's and two others') and an
//                        unknown id, in turn, and checks that the id of three
//                        still logs in with its password
//   --mode opening-lots  no documents: Opening Equity Stock's save of --lots
//                        opening lots (default 2,000) of one equity, then
//                        one save re-dating them all, each timed; the
//                        company values the equity at weighted average, or
//                        first in, first out with --method F
//   --mode carry         no documents: the year-end carry-forward of a
//                        weighted-average company's group "01" holding --lots
//                        open lots (default 5,000) over --equities equities
//                        (default 250), or with --shape loaded 5,400 lots as a
//                        test loads them (2,000 and 3,000 lots of two
//                        equities, 200 equities of two lots, one sale), at a
//                        saved sheet's values, timed, with the statements it
//                        sent; --analyze no|yes|both (default both): with the
//                        statistics the loading left, after an ANALYZE, or
//                        each on a book of its own
//   --mode method-change no documents: Define Company's change of a
//                        weighted-average company to first in, first out and
//                        back, its investments holding --sales open-year
//                        sales (default 5,000) of --equities equities
//                        (default 50), a third each by broker bills, equity
//                        journals typed at the weighted cost and the trade
//                        import's bills; each change timed as a clerk granted
//                        Define Company, with the statements it sent, then
//                        the shares' GL code held against the lots and the
//                        holding, and the books checker run
//
// Options:
//   --file PATH          SQLite: the database file (default: a new file in /tmp, removed after)
//   --host H --port P    PostgreSQL server (default 127.0.0.1:5432; a directory for H is a socket folder)
//   --user U             PostgreSQL user (default postgres); a database of its own is created and dropped
//   --keep               keep the database afterwards
//   --seed S             random seed (default 1)
//   --no-flush           SQLite: commits do not wait for the disk (synchronous=OFF),
//                        to measure what a document costs besides its flush
//   --posting-only       stop after the documents' figures (no service-tax
//                        views), so that a profile of the run is the posting's
//   --help               prints this usage
#include "app/Login.h"
#include "app/Session_State.h"
#include "app/security/Password_Hash.h"
#include "platform/ui/Message_Box.h"
#include "app/Trx_Rows.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Carry_Forward.h"
#include "equity/core/Equity_Import.h"
#include "equity/core/Equity_Jv.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "equity/core/Market_Rates.h"
#include "ledger/core/Company_Row.h"
#include "platform/db/Acting_For.h"
#include "platform/db/Connection.h"
#include "platform/db/Connection_Parts.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"
#include "server/Books_Check.h"
#include "server/Holding_Writer.h"
#include "server/Wtavg_Walk.h"
#include "server/Wtavg_Written.h"
#include "platform/db/Sql_Filter.h"
#include "server/Weighted_Holdings.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "tax/core/STax_Queries.h"
#include "books/Equity_Trades.h"
#include "books/Ledger_Books.h"
#include "books/Sample_Book.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using orv::db::Connection;
using orv::db::ConnectionOptions;

using orv::test::BookGls;
using orv::test::Gls;
using orv::test::OpenBill;
using orv::test::DefineBooks;
using orv::test::MakeDocument;

namespace {

// The server's side of a PostgreSQL run on this machine: the CPU time of the
// connection's own server process (user and system, in ms, -1 when the
// server is elsewhere or not PostgreSQL) and the WAL written so far, so that
// a document's cost to the server is counted, not inferred from the clock.
struct Server_Counts {
    double cpuMs = -1;
    qint64 walBytes = -1;
};

Server_Counts Server_Now(Connection& c, qint64 backendPid) {
    Server_Counts now;
    if (!c.isPostgres()) return now;
    QFile f(QStringLiteral("/proc/%1/stat").arg(backendPid));
    if (backendPid > 0 && f.open(QIODevice::ReadOnly)) {
        // the fields after the command's name, which closes with ')': utime and stime are the 14th and 15th
        const QByteArray all = f.readAll();
        const QList<QByteArray> rest = all.mid(all.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 12) now.cpuMs = (rest.at(11).toDouble() + rest.at(12).toDouble()) * 1e3 / double(sysconf(_SC_CLK_TCK));
    }
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CAST(pg_current_wal_lsn() - '0/0' AS BIGINT)"));
    now.walBytes = rs[0].Lng();
    return now;
}

// The documents are posted as the program posts them: by a clerk granted the
// journal program, each transaction asking his rows and grant for it.
const QString kClerk = QStringLiteral("BENCH");
const QString kPostingProgram = QStringLiteral("Journal Voucher");

void Define_Clerk(Connection& c, const QString& program = kPostingProgram) {
    c.Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_ACTIVE_FLG, US_USERTYPE) "
                             "VALUES (3, ?, ?, 'Y', 'U')"),
              {kClerk, kClerk});
    c.Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                             "SELECT 3, ?, MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_FORM_NAME = ?"),
              {kClerk, program});
}

// While it lives the clerk is logged in and acts for the program (the
// journal program unless named).
struct As_Clerk {
    orv::db::Acting_Scope acting;
    explicit As_Clerk(const QString& program = kPostingProgram) : acting(orv::db::Acting_For::Program(program)) {
        g_UserId = kClerk;
    }
    ~As_Clerk() { g_UserId.clear(); }
};

// The process's CPU time (user and system) so far, in ms: the machine is
// shared, so what a document costs is told by its CPU, not by the clock.
double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

constexpr const char* kUsage =
    "usage: orvelle-bench --docs N --backend sqlite|postgres\n"
    "       [--mode single|bulk|clients|login|opening-lots|carry|method-change]\n"
    "       [--per-commit K] [--clients K] [--shared-barrel] [--attempts K] [--lots K] [--equities K] [--sales K]\n"
    "       [--method W|F]\n"
    "       [--shape loaded] [--analyze no|yes|both]\n"
    "       [--file PATH] [--host H] [--port P]\n"
    "       [--user U] [--keep] [--seed S] [--no-flush] [--posting-only]\n";

long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

long CurrentRssKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QString Arg(const QStringList& args, const QString& name, const QString& fallback = QString()) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

// --mode login: what a wrong password costs the login for an id of one row,
// one of three modules' rows and an unknown one, with the program's own
// password hashes. The ids take their turns attempt by attempt, so that the
// machine's wandering speed falls on all three alike. False when the id of
// three rows does not log in with its password, or one wrong one is let in.
bool Time_Logins(Connection& c, int attempts) {
    const QString right = QStringLiteral("right1");
    const QDate today = c.ServerNow().date();
    auto add = [&](int module, const QString& id) {
        orv::db::Row(QStringLiteral("APPL_USERS"))
            .Set({{"US_MODULE_CODE", module}, {"US_USERID", id}, {"US_PASSWORD", orv::security::Hash_Password(right)},
                  {"US_ACTIVE_FLG", "Y"}, {"US_USERTYPE", "U"}, {"EM_PWDCHNG_DATE", today}})
            .Insert(c);
    };
    add(3, QStringLiteral("ONE"));
    for (int module : {1, 3, 5}) add(module, QStringLiteral("TRIO"));
    const QStringList ids{QStringLiteral("ONE"), QStringLiteral("TRIO"), QStringLiteral("NOBODY")};
    std::vector<double> seconds(ids.size(), 0.0);
    bool sound = true;
    const long verificationsBefore = orv::security::Password_Verifications();
    for (int n = 0; n < attempts; ++n) {
        for (int i = 0; i < ids.size(); ++i) {
            QElapsedTimer t;
            t.start();
            const Login_Check r = Check_Login(c, ids[i], QStringLiteral("wrong%1").arg(n));
            seconds[i] += t.nsecsElapsed() / 1e9;
            sound = sound && r.status == Login_Check::Invalid;
        }
    }
    const double perAttempt = double(orv::security::Password_Verifications() - verificationsBefore) / (attempts * ids.size());
    sound = sound && Check_Login(c, QStringLiteral("trio"), right).status == Login_Check::Admitted;
    std::printf("%d wrong passwords: %.2f s for an id of one row, %.2f s for an id of three rows, %.2f s for an unknown id\n",
                attempts, seconds[0], seconds[1], seconds[2]);
    std::printf("attempts=%d backend=%s mode=login one_row_s=%.3f three_rows_s=%.3f unknown_s=%.3f "
                "verifications_per_attempt=%.2f logins_sound=%d\n",
                attempts, c.isPostgres() ? "postgres" : "sqlite", seconds[0], seconds[1], seconds[2], perAttempt, sound ? 1 : 0);
    std::fflush(stdout);
    return sound;
}

// --mode opening-lots: Opening Equity Stock's save of `count` new opening
// lots of one equity (company 3, equity 5; at weighted average unless
// `weighted` is false), then one save re-dating every one of them a day
// earlier, each timed, as a clerk granted the program. Between the two a
// lot of its own, written after them, is drawn on by 50 sales, dated after
// every lot: at weighted average each lot stands
// in the cost of every sale, so the re-dating is checked against them. False
// when a save went wrong or the books checker names anything.
bool Time_Opening_Lots(Connection& c, int count, bool weighted) {
    const QString program = QStringLiteral("Opening Equity Stock");
    c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (3, 'Bench', ?)"),
              {weighted ? orv::server::Wtavg_Method : orv::server::Fifo_Method});
    c.Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (5, 'Acme')"));
    Define_Clerk(c, program);
    const int company = 3;
    const qint64 equity = 5;
    const QDate docDate(2019, 3, 31);
    std::vector<orv::equity::Opening_Lot> lots;
    for (int i = 0; i < count; ++i) {
        orv::equity::Opening_Lot l;
        l.broker = QStringLiteral("B01");
        l.group = QStringLiteral("01");
        l.type = QStringLiteral("1");
        l.contractDate = QDate(2018, 4, 2).addDays(i % 300);
        l.qty = orv::money::Figure{10 + i % 90, 0};
        l.rate = orv::money::Figure{1000 + i, 2};
        l.amountPaise = (10 + i % 90) * (1000 + i);
        lots.push_back(l);
    }
    auto save = [&](std::vector<orv::equity::Opening_Lot>& these) {
        const As_Clerk clerk(program);
        QElapsedTimer t;
        t.start();
        orv::db::Transaction trx(c);
        orv::equity::Save_Opening_Lots(c, company, equity, docDate, these);
        trx.Commit();
        return t.nsecsElapsed() / 1e6;
    };
    const double saveMs = save(lots);

    // The lot the sales draw on, and the sales (their rows as the writers
    // write them, of no document as a carry-forward's).
    std::vector<orv::equity::Opening_Lot> own{lots.front()};
    own[0].trxId = 0;
    own[0].contractDate = QDate(2018, 4, 1);
    own[0].qty = orv::money::Figure{10000, 0};
    own[0].rate = orv::money::Figure{1000, 2};
    own[0].amountPaise = 10000 * 1000;
    save(own);
    {
        orv::db::Transaction trx(c);
        orv::server::Holding_Writer writer(c, company, {equity});
        for (int k = 0; k < 50; ++k) {
            orv::equity::Sale_Row sale;
            sale.lotId = own[0].trxId;
            sale.equityId = equity;
            sale.contractDate = QDate(2019, 3, 1).addDays(k % 20);
            sale.qty = orv::money::Figure{10, 0};
            sale.rate = orv::money::Figure{12, 0};
            sale.amountPaise = 12000;
            sale.costPaise = 10000;
            orv::equity::Write_Sale_Row(c, writer, sale);
        }
        writer.Finish();
        trx.Commit();
    }
    for (orv::equity::Opening_Lot& l : lots) l.contractDate = l.contractDate.addDays(-1);
    const double redateMs = save(lots);

    // Every lot first dated 2 April 2018 is dated 1 April now, beside the sales' own.
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_OPENING_YN = 'Y' AND ET_EQCONTRACT_DATE = ?"),
            {QDate(2018, 4, 1)});
    const bool redated = rs[0].Lng() == 1 + (count + 299) / 300;
    const QStringList problems = orv::ledger::Check_Books(c);
    for (const auto& p : problems.mid(0, 20)) std::fprintf(stderr, "%s\n", qPrintable(p));
    std::printf("opening lots: %d saved in %.0f ms, re-dated in %.0f ms\n", count, saveMs, redateMs);
    std::printf("lots=%d backend=%s mode=opening-lots method=%s save_ms=%.0f redate_ms=%.0f redated=%d books_clean=%d\n",
                count, c.isPostgres() ? "postgres" : "sqlite",
                qPrintable(weighted ? orv::server::Wtavg_Method : orv::server::Fifo_Method), saveMs, redateMs, redated ? 1 : 0,
                problems.isEmpty() ? 1 : 0);
    std::fflush(stdout);
    return redated && problems.isEmpty();
}

// The statements the program sends while a count runs (the data layer's
// reader of every statement, which the benchmark has to itself).
long g_statementsSent = 0;
std::map<QString, long> g_statementTexts;
void Count_Statement(const Connection&, const QString& sql) {
    ++g_statementsSent;
    if (qEnvironmentVariableIsSet("BENCH_STATEMENTS")) ++g_statementTexts[sql.left(160)];
}

// --mode carry: the year-end carry-forward of a weighted-average company's
// group "01" (company 3, the year 1 April 2024 to 31 March 2025), each
// equity's lots entered as Opening Equity Stock saves them (a save an
// equity), at the values of the year's sheet: every fifth equity has a
// market rate, below its lots' cost for every other one of those, so that
// some lots are written down. The book is `lotsOf`'s lots of its equities
// in turn; `sale` adds a sale of the first equity's first lot in the year.
// With `analyze` the tables' statistics are made fresh (ANALYZE) just
// before the carry; without, the carry meets the statistics the loading
// left, as a book loaded and carried in one sitting does. The carry is
// timed as a clerk granted the valuation's program, with the statements it
// sent; then the books checker runs. False when the carry did not carry
// every lot, the holdings after it are not what they were, or the checker
// names anything.
bool Time_Carry(Connection& c, const std::vector<int>& lotsOf, bool sale, bool analyze) {
    const QString program = QStringLiteral("Valuation of Equity");
    const int company = 3;
    const int equities = static_cast<int>(lotsOf.size());
    int count = 0;
    for (const int n : lotsOf) count += n;
    const QDate from(2024, 4, 1), to(2025, 3, 31);
    c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (?, 'Bench', 'W')"),
              {company});
    orv::test::Define_Year(c, company, QStringLiteral("2025"), from, false);
    Define_Clerk(c, QStringLiteral("Opening Equity Stock"));
    c.Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                             "SELECT 3, ?, MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_FORM_NAME = ?"),
              {kClerk, program});
    std::vector<orv::equity::Market_Rate> rates;
    qint64 firstLot = 0;
    for (int e = 0, first = 0; e < equities; first += lotsOf[static_cast<size_t>(e)], ++e) {
        const qint64 equity = 100 + e;
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                  {equity, QStringLiteral("EQ%1").arg(equity)});
        std::vector<orv::equity::Opening_Lot> lots;
        for (int i = first; i < first + lotsOf[static_cast<size_t>(e)]; ++i) {
            orv::equity::Opening_Lot l;
            l.broker = QStringLiteral("B01");
            l.group = QStringLiteral("01");
            l.type = QStringLiteral("1");
            l.billNo = QStringLiteral("OP%1").arg(i);
            l.contractDate = from.addDays(i % 300);
            l.qty = orv::money::Figure{10 + i % 90, 0};
            l.rate = orv::money::Figure{1000 + 37 * i % 9000, 2};  // 10.00 to 99.99
            l.amountPaise = (10 + i % 90) * (1000 + 37 * i % 9000);
            lots.push_back(l);
        }
        const As_Clerk clerk(QStringLiteral("Opening Equity Stock"));
        orv::db::Transaction trx(c);
        orv::equity::Save_Opening_Lots(c, company, equity, from, lots);
        trx.Commit();
        if (e == 0) firstLot = lots.front().trxId;
        if (e % 5 == 0) rates.push_back({equity, e % 10 == 0 ? QStringLiteral("15") : QStringLiteral("1000")});
    }
    orv::equity::Save_Market_Rates(c, to, rates);
    if (sale) {
        // Half of the first equity's first lot, sold after every lot.
        orv::db::Transaction trx(c);
        orv::server::Holding_Writer writer(c, company, {100});
        orv::equity::Sale_Row one;
        one.lotId = firstLot;
        one.equityId = 100;
        one.contractDate = QDate(2025, 3, 1);
        one.qty = orv::money::Figure{5, 0};
        one.rate = orv::money::Figure{12, 0};
        one.amountPaise = 6000;
        one.costPaise = 5 * 1000;  // the lot's own 10.00 a share
        orv::equity::Write_Sale_Row(c, writer, one);
        writer.Finish();
        trx.Commit();
    }
    auto held = [&]() {
        std::map<qint64, orv::equity::Weighted_Holding> out;
        for (int e = 0; e < equities; ++e)
            out[100 + e] = orv::equity::Equity_Holding(c, company, QStringLiteral("01"), 100 + e, QDate(2025, 12, 31));
        return out;
    };
    const auto before = held();

    orv::equity::Sheet_Selection s;
    s.company = company;
    s.group = QStringLiteral("01");
    s.from = from;
    s.to = to;
    s.asOn = to;
    orv::equity::Carry_Request r;
    r.company = company;
    r.group = QStringLiteral("01");
    r.from = from;
    r.to = to;
    for (const orv::equity::Valuation_Row& row : orv::equity::Query_Valuation_Sheet(c, s))
        r.sheet.push_back({row.linkId, row.lowerRate, row.marketRate});
    if (analyze) c.Execute(QStringLiteral("ANALYZE"));
    // Whether the lot table's statistics are fresh when the carry starts
    // (PostgreSQL's own autovacuum may have analysed it meanwhile).
    bool fresh = analyze;
    if (c.isPostgres()) {
        orv::db::Recordset st(c);
        st.Open(QStringLiteral("SELECT COUNT(*) FROM pg_stat_user_tables WHERE relname = 'zb_equity_trx'"
                               " AND (last_analyze IS NOT NULL OR last_autoanalyze IS NOT NULL)"));
        fresh = st[0].Lng() > 0;
    }

    int carried = 0;
    long statements = 0;
    double cpuBefore = 0;
    QElapsedTimer t;
    {
        const As_Clerk clerk(program);
        g_statementsSent = 0;
        orv::db::connection_parts::g_statementReader = &Count_Statement;
        cpuBefore = CpuMs();
        t.start();
        orv::db::Transaction trx(c);  // as the window's save runs it
        carried = orv::equity::Write_Carry_Forward(c, r);
        trx.Commit();
        orv::db::connection_parts::g_statementReader = nullptr;
        statements = g_statementsSent;
    }
    const double carryMs = t.nsecsElapsed() / 1e6, cpuMs = CpuMs() - cpuBefore;

    // What each holding held is held still, less the write-downs of the
    // lots whose market value is below their share of its cost.
    const auto after = held();
    qint64 writtenDown = 0;
    bool kept = true;
    for (const auto& [equity, was] : before) {
        const orv::equity::Weighted_Holding& now = after.at(equity);
        kept = kept && now.qtyUnits == was.qtyUnits && now.costPaise <= was.costPaise;
        writtenDown += was.costPaise - now.costPaise;
    }
    const QStringList problems = orv::ledger::Check_Books(c, company);
    for (const auto& p : problems.mid(0, 20)) std::fprintf(stderr, "%s\n", qPrintable(p));
    std::printf("carry: %d lots of %d equities carried in %.0f ms, %ld statements, %s\n", carried, equities, carryMs,
                statements, analyze ? "after an ANALYZE" : "with the statistics the loading left");
    std::printf("lots=%d equities=%d backend=%s mode=carry analyze=%d stats_fresh=%d carried=%d carry_ms=%.0f cpu_ms=%.0f "
                "statements=%ld written_down_paise=%lld holdings_kept=%d books_clean=%d\n",
                count, equities, c.isPostgres() ? "postgres" : "sqlite", analyze ? 1 : 0, fresh ? 1 : 0, carried, carryMs,
                cpuMs, statements, static_cast<long long>(writtenDown), kept ? 1 : 0, problems.isEmpty() ? 1 : 0);
    std::fflush(stdout);
    return carried == count && kept && problems.isEmpty();
}

// --mode method-change: Define Company's change of a weighted-average
// company's method (company 3, the year 1 April 2024 to 31 March 2025, its
// periods open) to first in, first out and back. Each of `equities`
// equities is bought by a bill of two lines (1,000 shares at 10.00 on 1
// April, 1,000 at 30.00 on 2 April) and sold `sales` / `equities` times,
// a third by bills of many sale lines (each line 5 shares from the first
// lot, the proceeds 6.00 a share more than the weighted cost), a third by
// equity journals typed at the weighted cost, a third by the trade import,
// a bill each, its proceeds as the broker's file has them, on later days in
// turn. The odd equities are of a second type (P&L GL 4100), so that the
// equity journals and bills are of two types; and each equity has an older
// book's bank receipt of 5 shares, its trade line on the brokers' GL 2100
// with the sale row an older program kept under it, which no change books.
// Each change is timed as a clerk granted Define Company, with the
// statements it sent; then the shares' GL code is held against what the
// lots cost (first in, first out) and what the holding costs (weighted),
// and the books checker runs. False when a change books a sale fewer than
// every standing sale, the GL code and the stock part, or the checker names
// anything.
bool Time_Method_Change(Connection& c, int sales, int equities) {
    const QString program = QStringLiteral("Define Company");
    const int company = 3;
    const QDate from(2024, 4, 1);
    c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (?, 'Bench', 'W')"),
              {company});
    orv::test::Define_Year(c, company, QStringLiteral("2025"), from);
    for (const auto& [gl, type, party] :
         {std::tuple{"1000", "A", "N"}, {"1500", "A", "N"}, {"2100", "L", "S"}, {"4000", "I", "N"}, {"4100", "I", "N"}})
        orv::test::Define_Gl(c, QLatin1String(gl), QLatin1String(type), QLatin1String(party));
    c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_MAINTAIN_INV = 'Y' WHERE GM_GLCODE = '1500'"));
    orv::test::Define_Trx_Type(c, company, QStringLiteral("EB"), 7, QStringLiteral("2025"));
    orv::test::Define_Trx_Type(c, company, QStringLiteral("JE"), 19, QStringLiteral("2025"));
    orv::test::Define_Trx_Type(c, company, QStringLiteral("CJV"), 15, QStringLiteral("2025"));
    orv::test::Define_Trx_Type(c, company, QStringLiteral("OBR"), 14, QStringLiteral("2025"));
    c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T1', '4000')"));
    c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T2', '4100')"));
    Define_Clerk(c, program);
    const qint64 token = orv::equity::New_Allocation_Token(c);
    const auto bill = [&](const QString& billNo, const QDate& day) {
        orv::equity::Bill_Doc b;
        b.company = company;
        b.year = QStringLiteral("2025");
        b.trxType = QStringLiteral("EB");
        b.period = QDate(day.year(), day.month(), 1);
        b.docDate = day;
        b.broker = QStringLiteral("B01");
        b.netGl = QStringLiteral("2100");
        b.stkExch = QStringLiteral("NSE");
        b.vallanNo = QStringLiteral("V1");
        b.billNo = billNo;
        b.billDate = day;
        b.equityType = QStringLiteral("T1");
        b.equityGroup = QStringLiteral("01");
        b.dematAccId = QStringLiteral("1");
        b.token = token;
        return b;
    };
    const auto share_line = [](int srNo, qint64 equity, const char* side, qint64 shares, qint64 paise, const QDate& day) {
        orv::equity::Bill_Line l;
        l.srNo = srNo;
        l.glCode = QStringLiteral("1500");
        l.side = QLatin1String(side);
        l.drCr = l.side == QLatin1String("P") ? QStringLiteral("D") : QStringLiteral("C");
        l.inventory = true;
        l.amountPaise = paise;
        l.equityId = equity;
        l.qty = orv::money::Figure{shares, 0};
        l.rate = orv::money::Reckoning(paise).Over(orv::money::Figure{shares, 0}).As_Figure(4);
        l.contractDate = day;
        return l;
    };
    // The sales of an equity: 5 shares each, on a day of its own each.
    constexpr qint64 Sold = 5;
    int made = 0, importSeq = 0;
    for (int e = 0; e < equities; ++e) {
        const qint64 equity = 100 + e;
        const QString type = e % 2 ? QStringLiteral("T2") : QStringLiteral("T1");
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                  {equity, QStringLiteral("EQ%1").arg(equity)});
        orv::equity::Bill_Doc buy = bill(QStringLiteral("P%1").arg(equity), from);
        buy.equityType = type;
        buy.lines = {share_line(1, equity, "P", 1000, 1000000, from), share_line(2, equity, "P", 1000, 3000000, from.addDays(1))};
        orv::equity::Save_Bill(buy);
        orv::db::Recordset first(c);
        first.Open(QStringLiteral("SELECT MIN(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P'"), {equity});
        const qint64 lot = first[0].Lng();
        const int count = sales / equities + (e < sales % equities ? 1 : 0);
        // The holding's cost a share now, in paise: what the next sale costs.
        qint64 heldUnits = 2000, heldPaise = 4000000;
        const auto take = [&](qint64 lotBalance, qint64 lotUnits) {
            const qint64 wt = heldPaise * Sold / heldUnits;  // exact: 5 of a holding of whole paise a share
            heldUnits -= Sold;
            heldPaise -= wt;
            return std::pair{wt, lotBalance * Sold / lotUnits};
        };
        qint64 lotUnits = 1000, lotPaise = 1000000;
        // The next sale, of the first lot, staged as the lot panel stages
        // it on line `line`, its proceeds `profit` above its weighted cost;
        // the proceeds.
        const auto stage = [&](int line, const QDate& on, qint64 profit) {
            const auto [wt, cost] = take(lotPaise, lotUnits);
            orv::equity::Sale_Allocation a;
            a.token = token;
            a.srNo = line;
            a.company = company;
            a.group = QStringLiteral("01");
            a.type = type;
            a.broker = QStringLiteral("B01");
            a.contractDate = on;
            a.equityId = equity;
            a.rate = orv::money::Figure{0, 0};
            a.proceedsPaise = wt + profit;
            a.lots = {{lot, orv::money::Figure{Sold, 0}, cost}};
            orv::equity::Stage_Sale(c, a);
            lotUnits -= Sold;
            lotPaise -= cost;
            return a.proceedsPaise;
        };
        // An older book's bank receipt of 5 shares of the second lot (the
        // sales below take the first whole), its trade on the brokers'
        // code, its sale row as the older program kept it, placed and
        // costed as the holding's writer would.
        {
            first.Open(QStringLiteral("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P'"),
                       {equity});
            const qint64 second = first[0].Lng();
            const qint64 secondUnits = 1000, secondPaise = 3000000;
            const auto [wt, cost] = take(secondPaise, secondUnits);
            Trx_Header h;
            h.year = QStringLiteral("2025");
            h.srcCompany = orv::doc::Company_Id(company);
            h.trxType = QStringLiteral("OBR");
            h.period = from;
            h.suplNo = QStringLiteral("00");
            h.docDate = QDateTime(from.addDays(1), QTime(10, 0));
            Trx_Line bank, broker;
            bank.srNo = 1;
            bank.glCode = QStringLiteral("1000");
            bank.side = orv::doc::Side::Dr;
            bank.paise = wt + Sold * 100;
            broker = bank;
            broker.srNo = 2;
            broker.glCode = QStringLiteral("2100");
            broker.side = orv::doc::Side::Cr;
            broker.partyType = QStringLiteral("S");
            broker.partyCode = QStringLiteral("B01");
            const qint64 receipt = Save_Document(h, {bank, broker}, true).value();
            orv::db::Transaction trx(c);
            c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_EQUITY_TRX = 'S', TM_EQUITY_ID = ?, TM_QTY = ?, TM_EQUITYGRP = '01',"
                                     " TM_EQUITYTYPE = ?, TM_EQCONTRACT_DATE = ? WHERE TM_TRXID = ? AND TM_SRNO = 2"),
                      {equity, Sold, type, from.addDays(1), receipt});
            const qint64 row = c.NextVal(QStringLiteral("SEQ_Equity_Trx_Trxid"));
            c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY,"
                                     " ET_EQUITYGRP, ET_EQUITYTYPE, ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT,"
                                     " ET_COST) VALUES (?, ?, ?, 2, ?, '01', ?, ?, 'S', ?, ?, ?, ?)"),
                      {row, second, receipt, company, type, equity, from.addDays(1), Sold, orv::money::DbAmount(wt + Sold * 100),
                       orv::money::DbAmount(cost)});
            c.Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = ?, ET_BALAMT = ? WHERE ET_TRXID = ?"),
                      {secondUnits - Sold, orv::money::DbAmount(secondPaise - cost), second});
            orv::server::Place_Rows_As_Written(c, orv::db::In(QStringLiteral("ET_TRXID"), {row}));
            orv::server::Cost_Wtavg_Holdings(c, company, QStringLiteral("01"), {equity});
            trx.Commit();
        }
        const int third = (count + 2) / 3;
        QDate day = from.addDays(2);
        // By bills of up to 50 sale lines.
        for (int done = 0; done < third;) {
            orv::equity::Bill_Doc b = bill(QStringLiteral("S%1-%2").arg(equity).arg(done), day);
            b.equityType = type;
            for (int k = 0; k < 50 && done < third; ++k, ++done) {
                const qint64 proceeds = stage(k + 1, day, Sold * 600);
                b.lines.push_back(share_line(k + 1, equity, "S", Sold, proceeds, day));
            }
            orv::equity::Save_Bill(b);
            day = day.addDays(1);
        }
        // By equity journals of one sale line each, typed at the weighted cost.
        for (int k = 0; k < third && third + k < count; ++k, day = day.addDays(1)) {
            const qint64 wt = stage(1, day, 0);
            orv::jv::Ledger_Lines lines(2);
            for (int n = 0; n < 2; ++n) {
                lines[n].srNo = n + 1;
                lines[n].partyCode = QStringLiteral("B01");
                lines[n].amount = wt;
            }
            lines[0].glCode = QStringLiteral("1500");
            lines[0].side = orv::entry::Side::Cr;
            lines[1].glCode = QStringLiteral("2100");
            lines[1].side = orv::entry::Side::Dr;
            auto& t = lines[0].equity;
            lines[0].gl.inventory = QStringLiteral("Y");
            t.trade = QStringLiteral("S");
            t.group = QStringLiteral("01");
            t.type = type;
            t.stkExch = QStringLiteral("NSE");
            t.vallanNo = QStringLiteral("V1");
            t.contractDate = day;
            t.equityId = equity;
            t.shares = orv::money::Figure{Sold, 0};
            t.rate = orv::money::Reckoning(wt).Over(orv::money::Figure{Sold, 0}).As_Figure(4);
            orv::jv::Jv_Header h;
            h.company = QString::number(company);
            h.trxType = QStringLiteral("JE");
            h.autoGenerate = QStringLiteral("Y");
            h.year = QStringLiteral("2025");
            h.period = h.periodStart = QDate(day.year(), day.month(), 1);
            h.periodEnd = h.period.addMonths(1).addDays(-1);
            h.suplNo = QStringLiteral("00");
            h.docDate = day;
            orv::db::Transaction trx(c);
            orv::equity::Write_Equity_Jv(c, h, lines, token);
            trx.Commit();
        }
        // By the trade import, a bill each (a vallan of its own), its
        // proceeds the broker's.
        for (int k = 2 * third; k < count; ++k, day = day.addDays(1)) {
            const auto [wt, cost] = take(lotPaise, lotUnits);
            lotUnits -= Sold;
            lotPaise -= cost;
            orv::equity::Import_Line l =
                orv::test::Import_Trade(company, equity, false, orv::money::Figure{Sold, 0}, wt + Sold * 300, day,
                                        QStringLiteral("I%1-%2").arg(equity).arg(k), QStringLiteral("IV%1-%2").arg(equity).arg(k));
            l.billSeq = k;
            l.typeCode = type;
            // each day's file saved as its bill comes
            for (const auto& o : orv::equity::Save_Import_Bills({l}, QStringLiteral("NSE"), QString::number(++importSeq), day))
                if (!o.saved) std::fprintf(stderr, "import refused: %s\n", qPrintable(o.message));
        }
        made += count;
    }
    const auto gl_1500 = [&] {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = '1500' AND TM_FINALISED_FLG = 'Y'"
                               " AND TM_SRC_COMPANY = ?")
                    .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED"
                                                                     " ELSE -TM_AMOUNT_CONVERTED END"))),
                {company});
        return rs[0].Lng();
    };
    const auto lots = [&] {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT %1 FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITY_TRX = 'P'")
                    .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("ET_BALAMT"))),
                {company});
        return rs[0].Lng();
    };
    const auto holding = [&] {
        qint64 paise = 0;
        for (int e = 0; e < equities; ++e)
            paise += orv::equity::Equity_Holding(c, company, QStringLiteral("01"), 100 + e, QDate(2025, 3, 31)).costPaise;
        return paise;
    };
    const auto by_lots = [](const QString& method) {
        return !orv::server::Valuation_Method::Of_Stored(method, orv::server::Wtavg_Group).Weighted();
    };
    const auto off_books = [&](const QString& method) {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT %1 FROM ZB_EQUITY_TRX e JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = e.ET_TRXID_MAIN"
                               " AND t.TM_SRNO = e.ET_SRNO_MAIN WHERE t.TM_TRXTYPE = 'OBR' AND e.ET_COMPANY = ?")
                    .arg(orv::money::Sum_Paise_Sql(c, by_lots(method) ? QStringLiteral("e.ET_COST")
                                                                      : QStringLiteral("e.ET_COST_WTAVG"))),
                {company});
        return rs[0].Lng();
    };
    bool sound = true;
    QStringList timings;
    for (const QString& method : {orv::server::Fifo_Method, orv::server::Wtavg_Method}) {
        orv::ledger::Method_Change change;
        long statements = 0;
        double cpuBefore = 0;
        QElapsedTimer t;
        {
            const As_Clerk clerk(program);
            orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
            r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), method);
            g_statementsSent = 0;
            orv::db::connection_parts::g_statementReader = &Count_Statement;
            cpuBefore = CpuMs();
            t.start();
            orv::db::Transaction trx(c);
            change = orv::ledger::Update_Company_Row(c, company, r);
            trx.Commit();
            orv::db::connection_parts::g_statementReader = nullptr;
            statements = g_statementsSent;
            for (const auto& [sql, n] : g_statementTexts) if (n > 20) std::fprintf(stderr, "%6ld %s\n", n, qPrintable(sql));
            g_statementTexts.clear();
        }
        const double ms = t.nsecsElapsed() / 1e6, cpuMs = CpuMs() - cpuBefore;
        // The older receipts' sales never took their cost off GL 1500.
        const qint64 gl = gl_1500(), stock = (by_lots(method) ? lots() : holding()) + off_books(method);
        // Every standing sale books again: none is booked as the other
        // method makes it (each carries a profit, or its cost changes).
        const bool all = change.sales == made;
        sound = sound && all && gl == stock;
        std::printf("method-change: to %s, %d sales of %d equities booked again in %.0f ms, %ld statements, %zu journals;"
                    " GL 1500 %s, the stock %s\n",
                    qPrintable(method), change.sales, equities, ms, statements, change.journals.size(), qPrintable(orv::money::PaiseText(gl)),
                    qPrintable(orv::money::PaiseText(stock)));
        timings << QStringLiteral("to_%1_ms=%2 to_%1_cpu_ms=%3 to_%1_statements=%4 to_%1_booked=%5")
                       .arg(method)
                       .arg(ms, 0, 'f', 0)
                       .arg(cpuMs, 0, 'f', 0)
                       .arg(statements)
                       .arg(change.sales);
    }
    const QStringList problems = orv::ledger::Check_Books(c, company);
    for (const auto& p : problems.mid(0, 20)) std::fprintf(stderr, "%s\n", qPrintable(p));
    std::printf("sales=%d equities=%d backend=%s mode=method-change %s sound=%d books_clean=%d\n", made, equities,
                c.isPostgres() ? "postgres" : "sqlite", qPrintable(timings.join(QLatin1Char(' '))), sound ? 1 : 0,
                problems.isEmpty() ? 1 : 0);
    std::fflush(stdout);
    return sound && problems.isEmpty();
}

// The benchmark's own database goes, unless it is to be kept.
void Remove_Database(const ConnectionOptions& o) {
    if (o.backend == orv::db::Backend::PostgreSQL) {
        ConnectionOptions admin = o;
        admin.pgDatabase = QStringLiteral("postgres");
        Connection a(admin);
        a.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(o.pgDatabase));
    } else {
        for (const char* s : {"", "-wal", "-shm"}) QFile::remove(o.sqlitePath + QLatin1String(s));
    }
}

// Problems with the documents' numbers: every document carries one number
// on all its rows, each barrel's documents hold its numbers from its start
// without a gap and none twice, and the barrel's next number is the one after
// the last.
QStringList CheckNumbers(Connection& c) {
    QStringList problems;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral(
        "SELECT b.TB_TRX_TYPE, b.TB_START_NUMBER, b.TB_NEXT_NUMBER, COUNT(d.TM_TRXID) AS DOCS, "
        "COUNT(DISTINCT d.DOCNO) AS NUMBERS, MIN(d.DOCNO) AS FIRST_NO, MAX(d.DOCNO) AS LAST_NO, "
        "SUM(CASE WHEN d.NOS <> 1 OR d.UNNUMBERED > 0 THEN 1 ELSE 0 END) AS ODD "
        "FROM ZB_TRX_BARREL b JOIN (SELECT TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_TRXID, MIN(TM_DOCNO) AS DOCNO, "
        "COUNT(DISTINCT TM_DOCNO) AS NOS, SUM(CASE WHEN TM_DOCNO IS NULL THEN 1 ELSE 0 END) AS UNNUMBERED "
        "FROM ZB_FIN_TRXMAIN GROUP BY TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_TRXID) d "
        "ON d.TM_YEAR = b.TB_YEAR AND d.TM_SRC_COMPANY = b.TB_COMPANY AND d.TM_TRXTYPE = b.TB_TRX_TYPE "
        "GROUP BY b.TB_TRX_TYPE, b.TB_START_NUMBER, b.TB_NEXT_NUMBER ORDER BY b.TB_TRX_TYPE"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString type = rs["TB_TRX_TYPE"].Str();
        const qint64 docs = rs["DOCS"].Lng(), numbers = rs["NUMBERS"].Lng();
        const qint64 first = rs["FIRST_NO"].Lng(), last = rs["LAST_NO"].Lng();
        if (rs["ODD"].Lng() != 0)
            problems << QStringLiteral("type %1: %2 documents without one number on all their rows").arg(type).arg(rs["ODD"].Lng());
        if (numbers != docs || first != rs["TB_START_NUMBER"].Lng() || last != first + docs - 1)
            problems << QStringLiteral("type %1: %2 documents hold %3 numbers from %4 to %5").arg(type).arg(docs).arg(numbers).arg(first).arg(last);
        if (rs["TB_NEXT_NUMBER"].Lng() != last + 1)
            problems << QStringLiteral("type %1: the barrel's next number is %2 after %3").arg(type).arg(rs["TB_NEXT_NUMBER"].Lng()).arg(last);
    }
    return problems;
}

// Posts docs documents one to a transaction (the forms' path); the number
// refused.
int PostSingly(int docs, QRandomGenerator& rnd, const Gls& gls, const QString& trxType, long* rssAtTenth, long* rssAtHalf) {
    std::vector<OpenBill> bills;
    int refused = 0;
    for (int i = 0; i < docs; ++i) {
        if (rssAtTenth && i == docs / 10) *rssAtTenth = CurrentRssKb();
        if (rssAtHalf && i == docs / 2) *rssAtHalf = CurrentRssKb();
        int kind = 0;
        Trx_Document d = MakeDocument(rnd, gls, bills, trxType, &kind);
        const qint32 id = Save_Document(d.header, d.lines, true).value();
        if (!id) {
            ++refused;
            continue;
        }
        if (kind == 0) bills.push_back({id, d.lines[0].partyCode, d.lines[0].paise});
    }
    return refused;
}

// The same book through bulk posting, perCommit documents to a transaction.
int PostInBulk(int docs, int perCommit, QRandomGenerator& rnd, const Gls& gls, long* rssAtTenth, long* rssAtHalf) {
    std::vector<OpenBill> bills;
    int refused = 0;
    for (int first = 0; first < docs; first += perCommit) {
        if (first <= docs / 10 && docs / 10 < first + perCommit) *rssAtTenth = CurrentRssKb();
        if (first <= docs / 2 && docs / 2 < first + perCommit) *rssAtHalf = CurrentRssKb();
        std::vector<Trx_Document> batch;
        std::vector<int> kinds;
        for (int i = first; i < std::min(docs, first + perCommit); ++i) {
            int kind = 0;
            batch.push_back(MakeDocument(rnd, gls, bills, QStringLiteral("JV"), &kind));
            kinds.push_back(kind);
        }
        const auto outcomes = Save_Documents_In_Bulk(batch, perCommit);
        for (size_t i = 0; i < outcomes.size(); ++i) {
            if (!outcomes[i].posted) {
                if (++refused <= 5) std::fprintf(stderr, "refused: %s\n", qPrintable(outcomes[i].message));
                continue;
            }
            if (kinds[i] == 0)
                bills.push_back({static_cast<qint32>(outcomes[i].trxId.value()), batch[i].lines[0].partyCode, batch[i].lines[0].paise});
        }
    }
    return refused;
}

// SQLite: the pages this connection has written into the log so far (each
// page a commit changes is written once at that commit); -1 on PostgreSQL.
long long PagesWritten(Connection& c) {
    if (c.isPostgres()) return -1;
    const QVariant h = c.database().driver()->handle();
    if (qstrcmp(h.typeName(), "sqlite3*") != 0) return -1;
    sqlite3* db = *static_cast<sqlite3* const*>(h.constData());
    int current = 0, highest = 0;
    if (!db || sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) != SQLITE_OK) return -1;
    return current;
}

// The reference: one-row durable commits on the same database for about
// two seconds; commits a second.
double ReferenceRate(Connection& c) {
    c.ExecuteDdl(QStringLiteral("CREATE TABLE BENCH_REFERENCE (R_ID INTEGER PRIMARY KEY, R_VALUE INTEGER)"));
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (t.elapsed() < 2000) {
        c.BeginTrans();
        c.Execute(QStringLiteral("INSERT INTO BENCH_REFERENCE (R_ID, R_VALUE) VALUES (?, ?)"), {n + 1, n});
        c.CommitTrans();
        ++n;
    }
    const double rate = n / (t.nsecsElapsed() / 1e9);
    c.ExecuteDdl(QStringLiteral("DROP TABLE BENCH_REFERENCE"));
    return rate;
}

// Times a query (every row fetched) a few times; the median in ms.
double TimeQuery(Connection& c, const QString& sql, const QVariantList& params, int* rows) {
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        orv::db::Recordset rs(c);
        rs.Open(sql, params);
        ms.push_back(t.nsecsElapsed() / 1e6);
        *rows = rs.RecordCount();
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

// A year of brokerage accruals, each settled by a client's bank receipt in
// a later month (20,000 of each, two lines apiece), then the receipts-basis
// and accrual-basis service-tax views over the year, timed.
void STax_Views(Connection& c, QRandomGenerator& rnd, int receipts, double* receiptsMs, int* receiptRows,
                double* accrualMs, int* accrualRows) {
    {
        orv::db::Transaction trx(c);
        c.Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DESCRIPTION, TRX_DOCCODE,"
                                 " TRX_INCOME_RECV_GL, TRX_STAX_RECV_GL, TRX_CESS_RECV_GL, TRX_CESS_RECV_SEC_GL,"
                                 " TRX_CESS_SB_RECV_GL, TRX_CESS_KK_RECV_GL) VALUES (1, 'SIA', 'Brokerage', '25',"
                                 " 'S1201', 'S1202', 'S1203', 'S1204', 'S1205', 'S1206')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DESCRIPTION, TRX_DOCCODE)"
                                 " VALUES (1, 'SBR', 'Bank Receipt', '11')"));
        std::vector<orv::db::Row> clients;
        for (int k = 0; k < 500; ++k) {
            orv::db::Row r(QStringLiteral("ZB_CLIENTMST"));
            r.Set(QStringLiteral("CM_CLIENT_NO"), QStringLiteral("SC%1").arg(k, 4, 10, QLatin1Char('0')))
                .Set(QStringLiteral("CM_NAME"), QStringLiteral("Client %1").arg(k));
            clients.push_back(r);
        }
        orv::db::Row::Insert_All(c, clients);
        std::vector<orv::db::Row> lines;
        auto line = [&](qint64 trx, int sr, const char* type, qint64 docNo, const QDate& date, const char* gl,
                        const QString& client, qint64 paise, const char* side, qint64 linkTrx, int linkSr, bool accrual) {
            orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
            r.Set({{"TM_TRXID", trx}, {"TM_SRNO", sr},
                   {"TM_SRC_COMPANY", 1}, {"TM_TRXTYPE", QString::fromLatin1(type)},
                   {"TM_DOCNO", docNo}, {"TM_DOCDATE", date},
                   {"TM_PERIOD", QDate(date.year(), date.month(), 1)},
                   {"TM_GLCODE", QString::fromLatin1(gl)}, {"TM_PARTYTYPE", QStringLiteral("C")},
                   {"TM_PARTYCODE", client}, {"TM_DRCR_FLG", QString::fromLatin1(side)},
                   {"TM_FINALISED_FLG", QStringLiteral("Y")}, {"TM_LINK_TRXID", linkTrx},
                   {"TM_LINK_SRNO", linkSr}});
            // One column list for both kinds of line: a receipt has no journal kind and no bill number.
            r.Set(QStringLiteral("TM_JVTRX"), accrual ? QVariant(28) : QVariant())
                .Set(QStringLiteral("TM_BILLNO"), accrual ? QStringLiteral("DN-%1").arg(docNo) : QString());
            r.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), paise);
            lines.push_back(r);
            if (lines.size() >= 500) {
                orv::db::Row::Insert_All(c, lines);
                lines.clear();
            }
        };
        // A year before the receipts basis closes (accruals up to 30-Jun-2011).
        const QDate yearStart(2010, 4, 1);
        for (int k = 0; k < receipts; ++k) {
            const qint64 accrual = 900000000LL + 2 * k, receipt = accrual + 1;
            const QString client = QStringLiteral("SC%1").arg(static_cast<int>(rnd.bounded(500)), 4, 10, QLatin1Char('0'));
            const QDate accrued = yearStart.addDays(rnd.bounded(300));
            const QDate paid = accrued.addDays(1 + rnd.bounded(60));
            const qint64 income = 100000 + rnd.bounded(1000000), tax = income / 10;
            line(accrual, 1, "SIA", k + 1, accrued, "S1201", client, income, "D", accrual, 1, true);
            line(accrual, 2, "SIA", k + 1, accrued, "S1202", client, tax, "D", accrual, 2, true);
            line(receipt, 1, "SBR", k + 1, paid, "S1201", client, income, "C", accrual, 1, false);
            line(receipt, 2, "SBR", k + 1, paid, "S1202", client, tax, "C", accrual, 2, false);
        }
        if (!lines.empty()) orv::db::Row::Insert_All(c, lines);
        trx.Commit();
    }
    c.Execute(QStringLiteral("ANALYZE"));
    const orv::tax::Bound_Query receiptsBasis =
        orv::tax::Receipts_Basis_Query(c, 1, QDate(2010, 4, 1), QDate(2011, 3, 1), QString());
    *receiptsMs = TimeQuery(c, receiptsBasis.sql, receiptsBasis.values, receiptRows);
    const orv::tax::Bound_Query accrualBasis =
        orv::tax::Accrual_Basis_Query(c, 1, QDate(2010, 4, 1), QDate(2011, 3, 1), QString());
    *accrualMs = TimeQuery(c, accrualBasis.sql, accrualBasis.values, accrualRows);
}

int main(int argc, char** argv) {
    orv::db::Pin_Local_Time_Zone();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::printf("%s", kUsage);
        return 0;
    }
    const int docs = Arg(args, QStringLiteral("--docs"), QStringLiteral("10000")).toInt();
    const QString backend = Arg(args, QStringLiteral("--backend"), QStringLiteral("sqlite"));
    const QString mode = Arg(args, QStringLiteral("--mode"), QStringLiteral("single"));
    const int perCommit = Arg(args, QStringLiteral("--per-commit"), QStringLiteral("100")).toInt();
    const int clients = Arg(args, QStringLiteral("--clients"), QStringLiteral("8")).toInt();
    const bool sharedBarrel = args.contains(QStringLiteral("--shared-barrel"));
    const bool worker = args.contains(QStringLiteral("--worker"));
    const bool keep = args.contains(QStringLiteral("--keep"));
    const QString seed = Arg(args, QStringLiteral("--seed"), QStringLiteral("1"));
    QRandomGenerator rnd(seed.toUInt());

    ConnectionOptions o;
    QString pgAdminDb;
    if (backend == QLatin1String("postgres")) {
        o.backend = orv::db::Backend::PostgreSQL;
        o.pgHost = Arg(args, QStringLiteral("--host"), QStringLiteral("127.0.0.1"));
        o.pgPort = Arg(args, QStringLiteral("--port"), QStringLiteral("5432")).toInt();
        o.pgUser = Arg(args, QStringLiteral("--user"), QStringLiteral("postgres"));
        o.pgDatabase = Arg(args, QStringLiteral("--database"), QStringLiteral("orvelle_bench_%1").arg(getpid()));
    } else if (backend == QLatin1String("sqlite") && mode != QLatin1String("clients")) {
        o.sqlitePath = Arg(args, QStringLiteral("--file"), QStringLiteral("/tmp/orvelle-bench-%1.db").arg(getpid()));
        for (const char* s : {"", "-wal", "-shm"}) QFile::remove(o.sqlitePath + QLatin1String(s));
    } else {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }

    try {
        if (worker) {
            // one of the clients: posts into the database its parent built
            Connection c(o);
            orv::db::SetShared(&c);
            g_UserShortName = QStringLiteral("BENCH%1").arg(seed);
            orv::ui::Set_Message_Test_Mode(true);
            c.Execute(QStringLiteral("SET synchronous_commit TO on"));
            const As_Clerk clerk;
            const int refused = PostSingly(docs, rnd, BookGls(), Arg(args, QStringLiteral("--type")), nullptr, nullptr);
            for (const auto& m : orv::ui::Shown_Message_Texts().mid(0, 5)) std::fprintf(stderr, "message: %s\n", qPrintable(m));
            std::printf("refused=%d\n", refused);
            orv::db::SetShared(nullptr);
            return 0;
        }
        const auto create_database = [&o] {
            if (o.backend != orv::db::Backend::PostgreSQL) return;
            ConnectionOptions admin = o;
            admin.pgDatabase = QStringLiteral("postgres");
            Connection a(admin);
            a.Execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'")
                          .arg(o.pgDatabase));
        };
        create_database();
        // A mode of one piece of equity work on a book of its own, made
        // by the upgrade, as the benchmark's user; its exit code says
        // whether the work came out sound.
        const auto on_own_book = [&](const std::function<bool(Connection&)>& work) {
            bool sound = false;
            {
                Connection c(o);
                orv::db::SetShared(&c);
                g_UserShortName = QStringLiteral("BENCH");
                orv::schema::Upgrade(c);
                sound = work(c);
                orv::db::SetShared(nullptr);
            }
            if (!keep) Remove_Database(o);
            return sound ? 0 : 1;
        };
        if (mode == QLatin1String("opening-lots"))
            return on_own_book([&](Connection& c) {
                return Time_Opening_Lots(c, Arg(args, QStringLiteral("--lots"), QStringLiteral("2000")).toInt(),
                                         orv::server::Valuation_Method::Of_Stored(
                                             Arg(args, QStringLiteral("--method"), orv::server::Wtavg_Method),
                                             orv::server::Wtavg_Group)
                                             .Weighted());
            });
        if (mode == QLatin1String("carry")) {
            // The book: --lots spread over --equities, or the shape of a
            // book a test loads (--shape loaded): 2,000 and 3,000 lots of two
            // equities, 200 equities of two lots each, and one sale.
            std::vector<int> lotsOf;
            const bool loaded = Arg(args, QStringLiteral("--shape")) == QLatin1String("loaded");
            if (loaded) {
                lotsOf = {2000, 3000};
                lotsOf.resize(202, 2);
            } else {
                const int lots = Arg(args, QStringLiteral("--lots"), QStringLiteral("5000")).toInt();
                const int equities = Arg(args, QStringLiteral("--equities"), QStringLiteral("250")).toInt();
                for (int e = 0; e < equities; ++e) lotsOf.push_back(lots / equities + (e < lots % equities ? 1 : 0));
            }
            // Timed both ways by default, each on a book of its own: with the
            // statistics the loading left, then after an ANALYZE.
            const QString analyze = Arg(args, QStringLiteral("--analyze"), QStringLiteral("both"));
            int failed = 0;
            bool first = true;
            for (const bool fresh : {false, true}) {
                if (analyze != QLatin1String("both") && (analyze == QLatin1String("yes")) != fresh) continue;
                // (with --keep, the last book is the one kept)
                if (!first) {
                    Remove_Database(o);
                    create_database();
                }
                first = false;
                failed += on_own_book([&](Connection& c) { return Time_Carry(c, lotsOf, loaded, fresh); });
            }
            return failed ? 1 : 0;
        }
        if (mode == QLatin1String("method-change"))
            return on_own_book([&](Connection& c) {
                return Time_Method_Change(c, Arg(args, QStringLiteral("--sales"), QStringLiteral("5000")).toInt(),
                                          Arg(args, QStringLiteral("--equities"), QStringLiteral("50")).toInt());
            });
        if (mode == QLatin1String("login")) {
            bool sound = false;
            {
                Connection c(o);
                orv::db::SetShared(&c);
                orv::schema::Upgrade(c);
                sound = Time_Logins(c, Arg(args, QStringLiteral("--attempts"), QStringLiteral("50")).toInt());
                orv::db::SetShared(nullptr);
            }
            if (!keep) Remove_Database(o);
            return sound ? 0 : 1;
        }
        QString durability;
        {
            Connection c(o);
            orv::db::SetShared(&c);
            g_UserShortName = QStringLiteral("BENCH");
            // A tool shows no message boxes: what the procedures would have
            // shown is recorded and printed at the end.
            orv::ui::Set_Message_Test_Mode(true);
            if (c.isPostgres()) {
                // every commit waits for its WAL to reach the disk
                c.Execute(QStringLiteral("SET synchronous_commit TO on"));
                orv::db::Recordset rs(c);
                rs.Open(QStringLiteral("SELECT current_setting('fsync'), current_setting('synchronous_commit')"));
                durability = QStringLiteral("pg_fsync=%1 pg_synchronous_commit=%2").arg(rs[0].Str(), rs[1].Str());
            } else {
                // what a document costs without the flush of its commit
                if (args.contains(QStringLiteral("--no-flush"))) c.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
                orv::db::Recordset rs(c);
                rs.Open(QStringLiteral("PRAGMA journal_mode"));
                const QString journal = rs[0].Str();
                rs.Open(QStringLiteral("PRAGMA synchronous"));
                durability = QStringLiteral("sqlite_journal=%1 sqlite_synchronous=%2").arg(journal, rs[0].Str());
            }
            orv::schema::Upgrade(c);
            const Gls gls = DefineBooks(c);
            Define_Clerk(c);
            // planner statistics of the masters, as a database in use has them
            for (const char* t : {"ZB_GLMST", "ZB_TRXTYPE", "ZB_TRX_BARREL", "ZB_FIN_CALENDER", "ZB_FIN_PERIOD_STATUS", "APPL_USERS",
                                  "ALL_MENU_ITEMS", "ALL_MENU_USER_ACCESS"})
                c.Execute(QStringLiteral("ANALYZE %1").arg(QLatin1String(t)));

            // the reference before and after the documents: the disk is
            // shared, and its speed wanders
            const double referenceBefore = ReferenceRate(c);
            int refused = 0;
            long rssAtTenth = 0, rssAtHalf = 0;
            QElapsedTimer total;
            total.start();
            const double cpuBefore = CpuMs();
            const long long pagesBefore = PagesWritten(c);
            qint64 backendPid = -1;
            if (c.isPostgres()) {
                orv::db::Recordset rs(c);
                rs.Open(QStringLiteral("SELECT pg_backend_pid()"));
                backendPid = rs[0].Lng();
            }
            const Server_Counts serverBefore = Server_Now(c, backendPid);
            std::optional<As_Clerk> clerk;
            clerk.emplace();
            if (mode == QLatin1String("bulk")) {
                refused = PostInBulk(docs, perCommit, rnd, gls, &rssAtTenth, &rssAtHalf);
            } else if (mode == QLatin1String("clients")) {
                // the clients are processes of their own, started together
                std::vector<std::unique_ptr<QProcess>> procs;
                for (int k = 1; k <= clients; ++k) {
                    QStringList wargs{QStringLiteral("--worker"), QStringLiteral("--backend"), backend,
                                      QStringLiteral("--host"), o.pgHost, QStringLiteral("--port"), QString::number(o.pgPort),
                                      QStringLiteral("--user"), o.pgUser, QStringLiteral("--database"), o.pgDatabase,
                                      QStringLiteral("--docs"), QString::number(docs / clients + (k <= docs % clients ? 1 : 0)),
                                      QStringLiteral("--seed"), QString::number(seed.toUInt() * 100 + k),
                                      QStringLiteral("--type"), sharedBarrel ? QStringLiteral("JV") : QStringLiteral("JV%1").arg(k)};
                    auto p = std::make_unique<QProcess>();
                    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                    p->start(QCoreApplication::applicationFilePath(), wargs);
                    procs.push_back(std::move(p));
                }
                for (auto& p : procs) {
                    p->waitForFinished(-1);
                    const QString out = QString::fromUtf8(p->readAllStandardOutput());
                    const int at = out.indexOf(QLatin1String("refused="));
                    if (p->exitCode() != 0 || at < 0) throw orv::db::DbError(1, QStringLiteral("a client failed: ") + out);
                    refused += out.mid(at + 8).trimmed().toInt();
                }
            } else {
                refused = PostSingly(docs, rnd, gls, QStringLiteral("JV"), &rssAtTenth, &rssAtHalf);
            }
            const double seconds = total.nsecsElapsed() / 1e9;
            clerk.reset();
            const Server_Counts serverAfter = Server_Now(c, backendPid);
            const int posted = std::max(1, docs - refused);
            // (8 clients post through servers of their own: only the WAL is counted)
            const double serverCpuMsPerDoc = mode == QLatin1String("clients") || serverBefore.cpuMs < 0 || serverAfter.cpuMs < 0
                                                 ? -1
                                                 : (serverAfter.cpuMs - serverBefore.cpuMs) / posted;
            const double walBytesPerDoc = serverBefore.walBytes < 0 ? -1 : double(serverAfter.walBytes - serverBefore.walBytes) / posted;
            // this process's own CPU (the clients' processes are not counted)
            const double cpuMsPerDoc = (CpuMs() - cpuBefore) / std::max(1, docs - refused);
            const long long pagesAfter = PagesWritten(c);
            const double pagesPerDoc =
                pagesBefore < 0 || pagesAfter < 0 ? -1 : double(pagesAfter - pagesBefore) / std::max(1, docs - refused);
            const long rssEnd = CurrentRssKb();
            const double referenceAfter = ReferenceRate(c);
            const double reference = (referenceBefore + referenceAfter) / 2;

            // The trial balance of the year's last period: from the stored
            // balances (one row per GL, its opening already carried), and
            // from the lines for comparison.
            c.Execute(QStringLiteral("ANALYZE"));
            const QDate period(2025, 3, 1);
            int tbRows = 0, lineRows = 0;
            const QString fromBalances = QStringLiteral(
                "SELECT b.GB_GLCODE, g.GM_GLDESC, b.GB_OP_BAL_DR, b.GB_OP_BAL_CR, b.GB_PERIOD_DR, b.GB_PERIOD_CR "
                "FROM ZB_FIN_GLBALANCES b JOIN ZB_GLMST g ON g.GM_GLCODE = b.GB_GLCODE "
                "WHERE b.GB_CHG_COMPANY = ? AND b.GB_PERIOD = ? AND b.GB_SUPL_NO = ? AND b.GB_AB_FLG = 'A' "
                "AND g.GM_DUMMY_FLG = 'N' ORDER BY b.GB_GLCODE");
            const QString fromLines = QStringLiteral(
                "SELECT t.TM_GLCODE, SUM(CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END), "
                "SUM(CASE WHEN t.TM_DRCR_FLG = 'C' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END) FROM ZB_FIN_TRXMAIN t "
                "WHERE t.TM_CHARGE_COMPANY = ? AND t.TM_YEAR = ? AND t.TM_PERIOD <= ? AND t.TM_FINALISED_FLG = 'Y' "
                "AND t.TM_BUDG_ACTUAL_FLG = 'A' GROUP BY t.TM_GLCODE ORDER BY t.TM_GLCODE");
            const double tbBalances = TimeQuery(c, fromBalances, {1, period, QStringLiteral("00")}, &tbRows);
            const double tbLines = TimeQuery(c, fromLines, {1, QStringLiteral("2025"), period}, &lineRows);

            // Both ways give the same closing balances.
            std::map<QString, qint64> closing;
            orv::db::Recordset rs(c);
            rs.Open(fromBalances, {1, period, QStringLiteral("00")});
            for (; !rs.Eof(); rs.MoveNext())
                closing[rs[0].Str()] += rs[2].Paise() - rs[3].Paise() + rs[4].Paise() - rs[5].Paise();
            rs.Open(fromLines, {1, QStringLiteral("2025"), period});
            for (; !rs.Eof(); rs.MoveNext()) closing[rs[0].Str()] -= rs[1].Paise() - rs[2].Paise();
            const bool agree = std::all_of(closing.begin(), closing.end(), [](const auto& kv) { return kv.second == 0; });

            QElapsedTimer check;
            check.start();
            const QStringList problems = orv::ledger::Check_Books(c);
            const double checkMs = check.nsecsElapsed() / 1e6;
            const QStringList numberProblems = CheckNumbers(c);
            for (const auto& p : problems.mid(0, 20)) std::fprintf(stderr, "%s\n", qPrintable(p));
            for (const auto& p : numberProblems) std::fprintf(stderr, "%s\n", qPrintable(p));
            for (const auto& m : orv::ui::Shown_Message_Texts().mid(0, 20)) std::fprintf(stderr, "message: %s\n", qPrintable(m));

            const double rate = (docs - refused) / seconds;
            const QString modeText = mode == QLatin1String("bulk")      ? QStringLiteral("bulk/%1").arg(perCommit)
                                     : mode == QLatin1String("clients") ? QStringLiteral("clients/%1/%2").arg(clients).arg(sharedBarrel ? "shared" : "own")
                                                                        : QStringLiteral("single");
            std::printf("posted %d documents in %.2f s (%d refused), %.0f a second, %.0f %% of the reference (%.0f one-row "
                        "commits a second); trial balance of %d GL codes: %.2f ms from balances, %.2f ms from %d line groups; "
                        "checker %.0f ms\n",
                        docs - refused, seconds, refused, rate, 100.0 * rate / reference, reference, tbRows, tbBalances,
                        tbLines, lineRows, checkMs);
            std::printf("docs=%d backend=%s mode=%s docs_per_s=%.0f cpu_ms_per_doc=%.3f server_cpu_ms_per_doc=%.3f wal_bytes_per_doc=%.0f pages_per_doc=%.2f reference_commits_per_s=%.0f reference_before=%.0f reference_after=%.0f share_of_reference=%.3f "
                        "refused=%d tb_balances_ms=%.2f tb_lines_ms=%.2f tb_agree=%d rss_kb_at_10pct=%ld rss_kb_at_50pct=%ld "
                        "rss_kb_end=%ld rss_kb_peak=%ld check_books_ms=%.0f books_clean=%d numbers_clean=%d %s\n",
                        docs, qPrintable(backend), qPrintable(modeText), rate, cpuMsPerDoc, serverCpuMsPerDoc, walBytesPerDoc, pagesPerDoc, reference, referenceBefore, referenceAfter, rate / reference, refused, tbBalances,
                        tbLines, agree ? 1 : 0, rssAtTenth, rssAtHalf, rssEnd, PeakRssKb(), checkMs, problems.isEmpty() ? 1 : 0, numberProblems.isEmpty() ? 1 : 0,
                        qPrintable(durability));
            std::fflush(stdout);
            // The service-tax views over a year of receipts settling accruals.
            double receiptsMs = 0, accrualMs = 0;
            int receiptRows = 0, accrualRows = 0;
            if (!args.contains(QStringLiteral("--posting-only"))) {
                STax_Views(c, rnd, 20000, &receiptsMs, &receiptRows, &accrualMs, &accrualRows);
                std::printf("stax_receipts_view_ms=%.0f stax_receipts_rows=%d stax_accrual_view_ms=%.0f stax_accrual_rows=%d\n",
                            receiptsMs, receiptRows, accrualMs, accrualRows);
                std::fflush(stdout);
            }
            orv::db::SetShared(nullptr);
        }
        if (!keep) Remove_Database(o);
    } catch (const orv::db::DbError& e) {
        std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
        return 1;
    }
    return 0;
}
