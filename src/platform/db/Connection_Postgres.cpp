// The PostgreSQL session: its settings, the driver's prepared statements,
// walks on libpq's own handle, the statements named on the server and the
// pipelines that send several at once (a transaction's BEGIN with its
// check's reads, a last statement with its COMMIT, a BEGIN with its lock),
// and the session opened again once its connection was lost. The driver's
// path here (prepare, bind, read) is SQLite's too where its own handle is
// not to be had.
#include "platform/db/Connection.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Connection_Parts.h"

#include "platform/db/DbError.h"
#include "platform/db/Lost_Commit.h"
#include "platform/db/Pg_Result.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>

#include <cstring>
#include <deque>
#include <functional>
#include <optional>

#include <libpq-fe.h>

namespace orv::db {

using namespace connection_parts;

namespace {
// PostgreSQL: the session is gone with its connection (a server shut down or
// restarted, a backend ended, the link broken).
bool Connection_Gone_Code(const QString& code) {
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02") ||
           code == QLatin1String("57P03");
}

// PostgreSQL folds unquoted names to lower case; the program (and the pick
// lists, which show them as headings) want them as the query wrote them.
QString RestoreCase(const QString& sql, const QString& name) {
    if (name != name.toLower()) return name;  // quoted, already as written
    const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9_$\"])") +
                                    QRegularExpression::escape(name) +
                                    QStringLiteral("(?![A-Za-z0-9_$\"])"),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(0) : name;
}
} // namespace

// What every PostgreSQL session of ours runs first, again when a lost
// connection is opened afresh.
void Connection::applySessionSettings() {
    execRaw(QStringLiteral("SET client_min_messages TO WARNING"));
    // Statements are prepared once per connection and run many times
    // with keys bound: plan each once, not afresh at every run (the
    // server's default replans every execution of a statement whose
    // custom plans look no dearer than the generic one).
    execRaw(QStringLiteral("SET plan_cache_mode TO force_generic_plan"));
}

QSqlQuery& Connection::prepare(const QString& sql, bool* reused) {
    settleWalks();
    if (QSqlQuery* q = cache_->find(sql)) {
        *reused = true;
        return *q;
    }
    *reused = false;
    QSqlQuery* q = cache_->add(sql);
    if (!q->prepare(sql)) {
        const QSqlError err = q->lastError();
        cache_->remove(sql);
        fail(err, sql);
    }
    return *q;
}

void Connection::bindAll(QSqlQuery& q, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, ToBindValue(params.at(i)));
}

long Connection::QueryCache::Execute(Connection& c, const QString& sql, const QVariantList& params) {
    if (params.isEmpty()) {
        // Nothing to bind: run it as it stands (PostgreSQL cannot prepare
        // every kind of statement, LOCK and CREATE DATABASE among them).
        QSqlQuery q(c.db_);
        if (!q.exec(sql)) c.fail(q.lastError(), sql);
        return q.numRowsAffected();
    }
    bool reused = false;
    QSqlQuery& q = c.prepare(sql, &reused);
    c.bindAll(q, params);
    if (!q.exec()) {
        const QSqlError err = q.lastError();
        q.finish();
        c.fail(err, sql, reused);
    }
    const long n = q.numRowsAffected();
    q.finish();
    return n;
}

bool Connection::gone(const QString& code) const {
    if (Connection_Gone_Code(code)) return true;
    PGconn* pg = pgConnection();
    return !pg || PQstatus(pg) == CONNECTION_BAD;
}

void Connection::recover() {
    if (lost_) {
        // The transaction in flight went with the connection: its owner
        // rolls it back first. No walk may stand on the old session's rows.
        if (inTransaction_ || !openWalks_.empty()) throw Connection_Lost();
        reopen();
    }
    if (forgetPending_ && !inTransaction_ && openWalks_.empty()) forgetStatements();
}

namespace {
// Qt's prepared statements deallocate themselves on the server when they go,
// and warn when it cannot answer: of a session that is gone, each would.
QtMessageHandler g_outerHandler = nullptr;
void Quiet_Deallocation(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Unable to free statement"))) return;
    if (g_outerHandler) g_outerHandler(type, context, message);
}
} // namespace

// The session's connection opened afresh: what lived on the old session's
// server side is forgotten (Qt's prepared statements, the named ones, the
// column types and rules read through it), and the session's settings set
// again (a lock timeout a tool or test set is not kept). Refused as the lost
// connection was while the server does not answer; the next action tries
// again.
void Connection::reopen() {
    {
        g_outerHandler = qInstallMessageHandler(Quiet_Deallocation);
        cache_->clear();
        qInstallMessageHandler(g_outerHandler);
        g_outerHandler = nullptr;
    }
    pgNamed_.clear();
    pgStale_.clear();
    columnTypes_.clear();
    Forget_Column_Rules(*this);
    forgetPending_ = false;
    loneReadOnly_ = false;
    db_.close();
    if (!db_.open()) throw Connection_Lost();
    lost_ = false;
    applySessionSettings();
}

// Every statement prepared on the server, prepared afresh at its next run:
// after another client changed a table one of them reads.
void Connection::forgetStatements() {
    forgetPending_ = false;
    settleWalks();
    cache_->clear();
    forgetNamed();
    columnTypes_.clear();
    Forget_Column_Rules(*this);
}


// Forgets the statements named on the server (after a definition, whose
// change of a table's columns the server would refuse to run them with, or
// when there are too many): later texts are prepared under new names, and
// the old ones dropped once no transaction is open, where a drop that fails
// harms nothing.
void Connection::forgetNamed() {
    for (const QByteArray& name : std::as_const(pgNamed_)) pgStale_.push_back(name);
    pgNamed_.clear();
    dropStale();
}

void Connection::dropStale() {
    if (pgStale_.empty() || inTransaction_) return;
    QByteArray sql;
    for (const QByteArray& name : pgStale_) sql += "DEALLOCATE " + name + ';';
    pgStale_.clear();
    PGconn* pg = pgConnection();
    if (!pg) return;
    settleWalks();
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    if (PGresult* r = PQexec(pg, sql.constData())) PQclear(r);
}

namespace {
// The columns of a PostgreSQL read that the driver hands over as a
// numeric's text (empty for SQLite).
std::vector<char> Numeric_Columns(const QSqlQuery& q, bool postgres) {
    std::vector<char> out;
    if (!postgres) return out;
    const QSqlRecord rec = q.record();
    out.resize(static_cast<size_t>(rec.count()));
    for (int i = 0; i < rec.count(); ++i) out[static_cast<size_t>(i)] = rec.field(i).metaType().id() == QMetaType::Double;
    return out;
}

// The server's own text of a day the driver could not read: Qt's ISO reader
// refuses a year past 9999, which PostgreSQL keeps. Read from the driver's
// result (its current row is the first in single-row mode, else at()), as
// a walk reads it, so that such a day reads alike on both backends.
QVariant Unread_Date(const QSqlQuery& q, int i) {
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (h.isValid() && (qstrcmp(h.typeName(), "PGresult*") == 0 || qstrcmp(h.typeName(), "pg_result*") == 0)) {
        const PGresult* r = *static_cast<PGresult* const*>(h.constData());
        const int at = q.isForwardOnly() ? 0 : q.at();
        if (r && at >= 0 && at < PQntuples(r) && i < PQnfields(r) && !PQgetisnull(r, at, i))
            return pg::Value(pg::Cell{PQgetvalue(r, at, i), PQgetlength(r, at, i)}, PQftype(r, i));
    }
    return Iso_Text(QDate(), nullptr);
}

// One row as every read hands it over: nulls as null, dates and date-times
// as the same ISO text on both backends, empty text as null, a numeric as a
// walk reads it (a double, or the exact text of a wider amount).
void Read_Row(QSqlQuery& q, int n, const std::vector<char>& numeric, QVariantList& row) {
    for (int i = 0; i < n; ++i) {
        QVariant v = q.value(i);
        if (v.isNull()) {
            row[i] = QVariant();
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::QDate:
            v = v.toDate().isValid() ? QVariant(Iso_Text(v.toDate(), nullptr)) : Unread_Date(q, i);
            break;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            const QTime time = dt.time();
            v = Iso_Text(dt.date(), time == QTime(0, 0) ? nullptr : &time);
            break;
        }
        case QMetaType::QString:
            if (static_cast<size_t>(i) < numeric.size() && numeric[static_cast<size_t>(i)]) {
                // a numeric's text is plain ASCII, and short
                const QString& t = *static_cast<const QString*>(v.constData());
                char buf[64];
                if (t.size() < qsizetype(sizeof buf)) {
                    for (qsizetype k = 0; k < t.size(); ++k) buf[k] = static_cast<char>(t[k].unicode() < 128 ? t[k].unicode() : '?');
                    buf[t.size()] = '\0';
                    v = pg::Numeric_Value(buf, static_cast<int>(t.size()));
                } else {
                    const QByteArray text = t.toLatin1();
                    v = pg::Numeric_Value(text.constData(), static_cast<int>(text.size()));
                }
            } else if (v.toString().isEmpty()) {
                v = QVariant();
            }
            break;
        default:
            break;
        }
        row[i] = std::move(v);
    }
}
} // namespace

struct Connection::Open_Walk {
    QSqlQuery* q;
    int columns;
    std::vector<char> numeric;  // Numeric_Columns
    std::deque<QVariantList> rest;  // read ahead when another statement began
    bool settled;
    Pg_Walk* pg = nullptr;  // a walk on libpq's own result instead
};

// A walk's results as libpq hands them over (one a row) and, once another
// statement began on the connection, the rest of its rows read ahead and
// kept as their texts.
struct Connection::Pg_Walk {
    PGconn* pg;
    bool done = false;  // nothing more comes from the server
    int columns = 0;    // known from the first row on
    // the statement's failure, reported when the walk comes to it
    bool failed = false;
    QString code, text;
    std::vector<pg::Cell> kept;  // `columns` cells a row
    size_t next = 0;             // the first kept cell not handed over

    explicit Pg_Walk(PGconn* connection) : pg(connection) {}
    void Fail(const PGresult* r) {
        if (failed) return;  // the first failure is the statement's
        failed = true;
        code = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        // as the driver words it
        text = (QString::fromUtf8(PQresultErrorMessage(r)) + QStringLiteral("(%1)").arg(code)).trimmed();
    }
    // Reads every result still to come.
    void Settle() {
        while (!done) {
            PGresult* r = PQgetResult(pg);
            if (!r) {
                done = true;
                break;
            }
            switch (PQresultStatus(r)) {
            case PGRES_SINGLE_TUPLE:
            case PGRES_TUPLES_OK:
                if (!failed) Keep(r);
                break;
            case PGRES_COMMAND_OK:
            case PGRES_EMPTY_QUERY:
                break;
            default:
                Fail(r);
                break;
            }
            PQclear(r);
        }
    }

private:
    void Keep(const PGresult* r) {
        const int rows = PQntuples(r);
        for (int row = 0; row < rows; ++row)
            for (int i = 0; i < columns; ++i) {
                if (PQgetisnull(r, row, i)) {
                    kept.push_back({nullptr, -1});
                    continue;
                }
                const int size = PQgetlength(r, row, i);
                char* copy = Room(static_cast<size_t>(size) + 1);
                std::memcpy(copy, PQgetvalue(r, row, i), static_cast<size_t>(size) + 1);
                kept.push_back({copy, size});
            }
    }
    char* Room(size_t bytes) {
        if (bytes > left_) {
            const size_t size = std::max<size_t>(bytes, 1 << 20);
            blocks_.push_back(std::make_unique<char[]>(size));
            at_ = blocks_.back().get();
            left_ = size;
        }
        char* p = at_;
        at_ += bytes;
        left_ -= bytes;
        return p;
    }
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* at_ = nullptr;
    size_t left_ = 0;
};

void Connection::QueryCache::Read(Connection& c, const QString& sql, const QVariantList& params, QStringList* columns,
                                  const std::function<void(const QVariantList& row)>& onRow) {
    std::optional<QSqlQuery> direct;
    QSqlQuery* qp = nullptr;
    if (params.isEmpty()) {
        direct.emplace(c.db_);
        direct->setForwardOnly(true);
        qp = &*direct;
        if (!qp->exec(sql)) c.fail(qp->lastError(), sql);
    } else {
        // An INSERT ... RETURNING (a ledger row written WITH its number
        // drawn) is checked as Execute checks one.
        QVariantList rounded;
        const bool round = Check_Column_Rules(c, sql, params, &rounded);
        bool reused = false;
        qp = &c.prepare(sql, &reused);
        c.bindAll(*qp, round ? rounded : params);
        if (!qp->exec()) {
            const QSqlError err = qp->lastError();
            qp->finish();
            c.fail(err, sql, reused);
        }
    }
    QSqlQuery& q = *qp;
    // A prepared statement is shared by its text: leave it finished whatever
    // the caller's row handler throws.
    struct Finish {
        QSqlQuery& q;
        ~Finish() { q.finish(); }
    } finish{q};
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    if (columns) {
        auto it = c.cache_->columns.constFind(sql);
        if (it == c.cache_->columns.constEnd() || it->size() != n) {
            QStringList names;
            for (int i = 0; i < n; ++i)
                names << (c.isPostgres() ? RestoreCase(sql, rec.fieldName(i)) : rec.fieldName(i));
            it = c.cache_->columns.insert(sql, names);
        }
        *columns = *it;
    }
    Open_Walk walk{&q, n, Numeric_Columns(q, c.isPostgres()), {}, false};
    struct Track {
        std::vector<Open_Walk*>& walks;
        Track(std::vector<Open_Walk*>& w, Open_Walk* one) : walks(w) { walks.push_back(one); }
        ~Track() { walks.pop_back(); }
    } track{c.openWalks_, &walk};
    QVariantList row;
    row.resize(n);
    for (;;) {
        if (walk.settled) {
            if (walk.rest.empty()) break;
            row = std::move(walk.rest.front());
            walk.rest.pop_front();
        } else {
            if (!q.next()) break;
            Read_Row(q, n, walk.numeric, row);
        }
        onRow(row);
    }
}

void Connection::sendPendingBegin() {
    if (!beginPending_) return;
    beginPending_ = false;
    PGconn* pg = pgConnection();
    if (!pg) {
        execRaw(QStringLiteral("BEGIN READ WRITE"));
        return;
    }
    settleWalks();
    QString code, message;
    if (!Pg_Begin(pg, QByteArrayLiteral("BEGIN READ WRITE"), &cache_->openXid, &code, &message)) failWith(code, message);
}

bool connection_parts::Pg_Begin(PGconn* pg, const QByteArray& sql, qint64* xid, QString* code, QString* message) {
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    PGresult* r = PQexec(pg, (sql + QByteArrayLiteral("; SELECT txid_current()")).constData());
    const bool ok = r && PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    *xid = ok ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong() : 0;
    if (!ok) {
        *code = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
        *message = (r ? QString::fromUtf8(PQresultErrorMessage(r)) : QString::fromUtf8(PQerrorMessage(pg))).trimmed();
    }
    if (r) PQclear(r);
    return ok;
}

void Connection::settleWalks() {
    if (!isPostgres()) return;  // SQLite keeps every open statement's place
    // Whatever statement comes first in a transaction whose BEGIN waits for
    // its check's reads, the BEGIN goes before it.
    if (beginPending_) sendPendingBegin();
    for (Open_Walk* w : openWalks_) {
        if (w->settled) continue;
        if (w->pg) {
            w->pg->Settle();
            w->settled = true;
            continue;
        }
        while (w->q->next()) {
            QVariantList r;
            r.resize(w->columns);
            Read_Row(*w->q, w->columns, w->numeric, r);
            w->rest.push_back(std::move(r));
        }
        w->settled = true;
    }
}

PGconn* Connection::pgConnection() const {
    // (the driver declares it as PGconn*; Qt names the type as libpq's
    // header spells the struct)
    const QVariant handle = db_.driver() ? db_.driver()->handle() : QVariant();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

// The statement goes to the server on libpq's own handle, the values bound
// in text as the driver binds them, and its rows come back one at a time
// (libpq's single-row mode), read where they lie. False, nothing run, when
// the handle is not libpq's or a value is of a kind the driver formats its
// own way: then the caller walks through the driver.
bool Connection::walkPostgres(const QString& sql, const QVariantList& params,
                              const std::function<void(const Row_Values& row)>& onRow) {
    PGconn* pg = pgConnection();
    if (!pg) return false;
    settleWalks();
    // (an INSERT ... RETURNING is checked as Execute checks one)
    QVariantList rounded;
    const bool round = !params.isEmpty() && Check_Column_Rules(*this, sql, params, &rounded);
    pg::Texts values;
    if (!pg::Bind_Texts(round ? rounded : params, &values)) return false;
    // whatever an earlier statement left unread (the driver drops it too
    // before it sends one)
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    int sent = 0;
    if (params.isEmpty()) {
        sent = PQsendQuery(pg, sql.toUtf8().constData());
    } else {
        auto text = pgTexts_.constFind(sql);
        if (text == pgTexts_.constEnd()) {
            if (pgTexts_.size() >= 400) pgTexts_.clear();
            text = pgTexts_.insert(sql, pg::Numbered(sql));
        }
        sent = PQsendQueryParams(pg, text->constData(), static_cast<int>(values.values.size()), nullptr, values.values.data(),
                                 nullptr, nullptr, 0);
    }
    if (!sent) failWith(QString(), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
    PQsetSingleRowMode(pg);

    Pg_Walk results(pg);
    Open_Walk walk{nullptr, 0, {}, {}, false, &results};
    // Whatever the handler throws, the rest of the result is read and
    // dropped, so that the connection is free for the next statement; outside
    // a transaction the server is first asked to stop sending it (inside
    // one, the cancel would void the caller's transaction).
    struct Track {
        Connection& c;
        Open_Walk& walk;
        Track(Connection& owner, Open_Walk& w) : c(owner), walk(w) { c.openWalks_.push_back(&walk); }
        ~Track() {
            c.openWalks_.pop_back();
            if (walk.settled || walk.pg->done) return;
            if (!c.inTransaction_) {
                if (PGcancel* cancel = PQgetCancel(walk.pg->pg)) {
                    char error[256];
                    PQcancel(cancel, error, sizeof error);
                    PQfreeCancel(cancel);
                }
            }
            while (PGresult* r = PQgetResult(walk.pg->pg)) PQclear(r);
            walk.pg->done = true;
        }
    } track{*this, walk};
    struct Held {
        PGresult* r = nullptr;
        ~Held() { PQclear(r); }
        void Take(PGresult* next) {
            PQclear(r);
            r = next;
        }
    } held;

    QStringList names;
    std::vector<unsigned char> kinds;
    std::vector<unsigned int> types;
    std::vector<pg::Cell> cells;
    Row_Values row(&names);  // its columns from the first row on
    for (;;) {
        if (walk.settled) {
            // the rest, read ahead when another statement began
            const size_t n = static_cast<size_t>(results.columns);
            for (; n && results.next + n <= results.kept.size(); results.next += n) {
                row.pg_ = reinterpret_cast<const Row_Values::Pg_Row*>(&results.kept[results.next]);
                onRow(row);
            }
            break;
        }
        held.Take(PQgetResult(pg));
        PGresult* r = held.r;
        if (!r) {
            results.done = true;
            break;
        }
        switch (PQresultStatus(r)) {
        case PGRES_SINGLE_TUPLE:
        case PGRES_TUPLES_OK: {
            const int count = PQntuples(r);
            if (count == 0 || results.failed) break;
            if (!row.kinds_) {
                const int n = PQnfields(r);
                auto it = cache_->columns.constFind(sql);
                if (it == cache_->columns.constEnd() || it->size() != n) {
                    QStringList restored;
                    for (int i = 0; i < n; ++i) restored << RestoreCase(sql, QString::fromUtf8(PQfname(r, i)));
                    it = cache_->columns.insert(sql, restored);
                }
                names = *it;
                kinds.resize(static_cast<size_t>(n));
                types.resize(static_cast<size_t>(n));
                cells.resize(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    types[static_cast<size_t>(i)] = PQftype(r, i);
                    kinds[static_cast<size_t>(i)] = static_cast<unsigned char>(pg::Kind_Of(types[static_cast<size_t>(i)]));
                }
                row.kinds_ = kinds.data();
                row.types_ = types.data();
                row.count_ = n;
                results.columns = n;
            }
            row.pg_ = reinterpret_cast<const Row_Values::Pg_Row*>(cells.data());
            for (int i = 0; i < count; ++i) {
                pg::Read_Cells(r, i, cells.data());
                onRow(row);
            }
            break;
        }
        case PGRES_COMMAND_OK:
        case PGRES_EMPTY_QUERY:
            break;
        default:
            // the rest is read before the failure is reported, leaving the
            // connection free
            results.Fail(r);
            break;
        }
    }
    if (results.failed) failWith(results.code, results.text);
    return true;
}


// The server's names for statements run through a pipeline, one a text:
// those it has, and new ones for the rest (fresh), to be prepared in the
// same pipeline. When the new ones would pass the limit every name is
// forgotten first, so that no name handed out here is dropped before its
// statement runs.
std::vector<QByteArray> Connection::pgNamesFor(const std::vector<QString>& texts, const char* prefix, std::vector<bool>* fresh) {
    qsizetype unknown = 0;
    for (const QString& t : texts) unknown += pgNamed_.contains(t) ? 0 : 1;
    if (unknown > 0 && pgNamed_.size() + unknown > kNamedStatements) forgetNamed();
    std::vector<QByteArray> names(texts.size());
    fresh->assign(texts.size(), false);
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto known = pgNamed_.constFind(texts[i]);
        (*fresh)[i] = known == pgNamed_.constEnd();
        names[i] = (*fresh)[i] ? QByteArray(prefix) + QByteArray::number(++pgNamedSerial_) : *known;
    }
    return names;
}

namespace {
// The first failure a pipeline's results report, in the words failWith
// takes.
struct Pipeline_Failure {
    QString code, message;
    void Take(const PGresult* r) {
        if (!code.isEmpty()) return;
        code = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        message = (QString::fromUtf8(PQresultErrorMessage(r)) + QStringLiteral("(%1)").arg(code)).trimmed();
    }
};

// A pipeline's results read to its end (its sync, when it was sent whole)
// and whatever is left, so that the connection leaves pipeline mode free.
void Leave_Pipeline(PGconn* pg, bool synced) {
    while (synced) {
        PGresult* r = PQgetResult(pg);
        if (!r) break;
        synced = PQresultStatus(r) != PGRES_PIPELINE_SYNC;
        PQclear(r);
    }
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    PQexitPipelineMode(pg);
}

std::function<void(Connection&)> g_commitSent;

// What a test does once a COMMIT has gone, all of it, to the server.
void Commit_Sent(Connection& c, PGconn* pg) {
    if (!g_commitSent) return;
    while (PQflush(pg) > 0) {
    }
    g_commitSent(c);
}
} // namespace

void Set_Commit_Sent_Hook(std::function<void(Connection&)> hook) { g_commitSent = std::move(hook); }

bool connection_parts::Pg_Commit(Connection& c, PGconn* pg, QString* code, QString* message) {
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    Pipeline_Failure failure;
    const bool sent = PQsendQuery(pg, "COMMIT");
    if (sent) Commit_Sent(c, pg);
    else failure.message = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    bool failed = !sent;
    while (PGresult* r = PQgetResult(pg)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            failed = true;
            failure.Take(r);
        }
        PQclear(r);
    }
    *code = failure.code;
    *message = failure.message;
    return !failed;
}

// The server is asked once it answers again, the old session given a while
// to end; anything but a commit it made is refused in words that say what
// is known.
void connection_parts::Learn_Lost_Commit(Connection& c, qint64 xid, bool seen) {
    enum class Outcome { Saved, Not_Saved, Unknown } outcome = Outcome::Unknown;
    if (xid > 0) {
        try {
            for (int wait = 0; wait < 100; ++wait) {
                QStringList columns;
                std::vector<QVariantList> rows;
                c.Query(QStringLiteral("SELECT txid_status(CAST(? AS BIGINT))"), {xid}, &columns, &rows);
                const QString status = rows.empty() ? QString() : rows.front().value(0).toString();
                if (status == QLatin1String("committed")) outcome = Outcome::Saved;
                else if (status == QLatin1String("aborted")) outcome = Outcome::Not_Saved;
                if (status != QLatin1String("in progress")) break;
                QThread::msleep(50);
            }
        } catch (const Refusal&) {
            // the server does not answer yet: not known
        } catch (const DbError&) {
        }
    }
    switch (outcome) {
    case Outcome::Saved:
        if (seen) return;
        throw Lost_Commit_Saved();
    case Outcome::Not_Saved:
        throw Lost_Commit_Not_Saved();
    case Outcome::Unknown:
        break;
    }
    throw Lost_Commit_Unknown();
}

QVariantList Connection::CommitTransAfter(const QString& sql, const QVariantList& params) {
    Read_Sent(*this, sql);
    if (!inTransaction_)
        throw DbError(ErrTransaction, QStringLiteral("No transaction is open on this connection"),
                      QStringLiteral("Connection"));
    if (voided_ || lost_ || !commitHolds_.empty()) {
        CommitTrans();  // refuses, rolled back
        return {};
    }
    PGconn* pg = isPostgres() && !txFailed_ ? pgConnection() : nullptr;
    QVariantList rounded;
    const bool round = pg && !params.isEmpty() && Check_Column_Rules(*this, sql, params, &rounded);
    pg::Texts values;
    if (!pg || !pg::Bind_Texts(round ? rounded : params, &values)) {
        QStringList columns;
        std::vector<QVariantList> rows;
        Query(sql, params, &columns, &rows);
        CommitTrans();
        return rows.empty() ? QVariantList() : rows.front();
    }
    settleWalks();
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    // The statement is prepared under a name of its own the first time its
    // text comes (in the same pipeline) and only run by that name after:
    // the server parses and plans it once per connection instead of for
    // every document.
    std::vector<bool> fresh;
    const QByteArray name = pgNamesFor({sql}, "orv_commit_", &fresh).front();
    const bool prepare = fresh.front();
    const int count = static_cast<int>(values.values.size());
    if (!PQenterPipelineMode(pg)) failWith(QString(), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
    const qint64 xid = cache_->openXid;
    const bool commitSent = (!prepare || PQsendPrepare(pg, name.constData(), pg::Numbered(sql).constData(), count, nullptr)) &&
                            PQsendQueryPrepared(pg, name.constData(), count, values.values.data(), nullptr, nullptr, 0) &&
                            PQsendQueryParams(pg, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0);
    const bool sent = commitSent && PQpipelineSync(pg);
    if (sent) Commit_Sent(*this, pg);
    // Every result is read, up to the pipeline's end, before anything is
    // reported, so that the connection leaves pipeline mode free for the
    // next statement.
    QVariantList first;
    bool statementFailed = false, commitFailed = false, seen = false;
    Pipeline_Failure failure;
    if (!sent) failure.message = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    auto fail = [&](const PGresult* r, bool& flag) {
        flag = true;
        failure.Take(r);
    };
    auto readResults = [&](bool statement) {
        while (PGresult* r = PQgetResult(pg)) {
            switch (PQresultStatus(r)) {
            case PGRES_SINGLE_TUPLE:  // (a row at a time when the connection was left in that mode)
            case PGRES_TUPLES_OK:
                if (statement && first.isEmpty() && PQntuples(r) > 0) first = pg::Row_Variants(r, 0);
                seen = seen || statement;
                break;
            case PGRES_COMMAND_OK:
                seen = seen || statement;
                break;
            case PGRES_PIPELINE_ABORTED:  // the commit, skipped after the statement failed
                break;
            default:
                fail(r, statement ? statementFailed : commitFailed);
                break;
            }
            PQclear(r);
        }
    };
    if (sent) {
        if (prepare) {
            // the name stays the session's once the server has it, whatever
            // becomes of the transaction
            while (PGresult* r = PQgetResult(pg)) {
                if (PQresultStatus(r) == PGRES_COMMAND_OK) pgNamed_.insert(sql, name);
                else fail(r, statementFailed);
                PQclear(r);
            }
        }
        readResults(true);
        readResults(false);
    }
    Leave_Pipeline(pg, sent);
    // The connection went once the COMMIT was on its way: the server may
    // have committed, and is asked.
    if ((!sent || statementFailed || commitFailed) && commitSent && gone(failure.code)) {
        inTransaction_ = false;
        columnTypes_.clear();
        lost_ = true;
        Learn_Lost_Commit(*this, xid, seen);
        return first;
    }
    // the transaction is void, still open (a statement run by a name
    // it was given before may have gone stale)
    if (!sent || statementFailed) failWith(failure.code, failure.message, !prepare);
    if (commitFailed) {
        inTransaction_ = false;
        columnTypes_.clear();
        failWith(failure.code, failure.message);
    }
    inTransaction_ = false;
    dropStale();
    return first;
}

std::vector<Connection::Read_Result> Connection::Query_Pipelined(const std::vector<std::pair<QString, QVariantList>>& reads) {
    for (const auto& read : reads) Read_Sent(*this, read.first);
    std::vector<Read_Result> out(reads.size());
    PGconn* pg = isPostgres() && !txFailed_ && !lost_ ? pgConnection() : nullptr;
    std::vector<pg::Texts> values(reads.size());
    bool bound = pg != nullptr;
    for (size_t i = 0; bound && i < reads.size(); ++i) bound = pg::Bind_Texts(reads[i].second, &values[i]);
    if (!bound) {
        for (size_t i = 0; i < reads.size(); ++i) Query(reads[i].first, reads[i].second, &out[i].columns, &out[i].rows);
        return out;
    }
    const bool withBegin = beginPending_;
    beginPending_ = false;
    settleWalks();
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    // named as the commit's statements are: parsed and planned once a
    // connection. The BEGIN goes with the transaction's id, first of the
    // reads (what a lost commit is asked by).
    static const QString kXid = QStringLiteral("SELECT txid_current()");
    const size_t own = withBegin ? 1 : 0;
    std::vector<QString> texts;
    if (withBegin) texts.push_back(kXid);
    for (const auto& r : reads) texts.push_back(r.first);
    std::vector<bool> fresh;
    const std::vector<QByteArray> names = pgNamesFor(texts, "orv_read_", &fresh);
    if (!PQenterPipelineMode(pg)) failWith(QString(), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
    bool sent = !withBegin || PQsendQueryParams(pg, "BEGIN READ WRITE", 0, nullptr, nullptr, nullptr, nullptr, 0);
    for (size_t i = 0; sent && i < texts.size(); ++i) {
        const pg::Texts* v = i < own ? nullptr : &values[i - own];
        const int count = v ? static_cast<int>(v->values.size()) : 0;
        sent = (!fresh[i] || PQsendPrepare(pg, names[i].constData(), pg::Numbered(texts[i]).constData(), count, nullptr)) &&
               PQsendQueryPrepared(pg, names[i].constData(), count, v ? v->values.data() : nullptr, nullptr, nullptr, 0);
    }
    sent = sent && PQpipelineSync(pg);
    Pipeline_Failure failure;
    if (!sent) failure.message = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    bool failed = !sent, stale = false;
    auto fail = [&](const PGresult* r, bool byName) {
        if (failure.code.isEmpty()) stale = byName;
        failed = true;
        failure.Take(r);
    };
    // every result up to the pipeline's end is read before anything is
    // reported, so that the connection leaves pipeline mode free
    auto read = [&](Read_Result* into, bool byName) {
        while (PGresult* r = PQgetResult(pg)) {
            switch (PQresultStatus(r)) {
            case PGRES_SINGLE_TUPLE:
            case PGRES_TUPLES_OK:
                if (into && !failed) {
                    if (into->columns.isEmpty())
                        for (int c = 0; c < PQnfields(r); ++c) into->columns << QString::fromUtf8(PQfname(r, c));
                    for (int row = 0; row < PQntuples(r); ++row) into->rows.push_back(pg::Row_Variants(r, row));
                }
                break;
            case PGRES_COMMAND_OK:
            case PGRES_PIPELINE_ABORTED:  // skipped after an earlier one failed
                break;
            default:
                fail(r, byName);
                break;
            }
            PQclear(r);
        }
    };
    Read_Result xid;
    if (sent) {
        if (withBegin) read(nullptr, false);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (fresh[i]) {
                while (PGresult* r = PQgetResult(pg)) {
                    if (PQresultStatus(r) == PGRES_COMMAND_OK) pgNamed_.insert(texts[i], names[i]);
                    else fail(r, false);
                    PQclear(r);
                }
            }
            read(i < own ? &xid : &out[i - own], !fresh[i]);
        }
    }
    Leave_Pipeline(pg, sent);
    if (failed) failWith(failure.code, failure.message, stale);
    if (withBegin) cache_->openXid = xid.rows.empty() ? 0 : xid.rows.front().value(0).toLongLong();
    return out;
}

void Connection::BeginTransLocking(const QString& table) {
    Require_Table_Name(table);
    if (!inTransaction_) ready();
    PGconn* pg = isPostgres() && !inTransaction_ ? pgConnection() : nullptr;
    if (!pg) {
        BeginTrans();
        try {
            LockTableForWrite(table);
        } catch (...) {
            RollbackTrans();
            throw;
        }
        return;
    }
    // One simple query: the BEGIN, the lock and the transaction's id.
    const QByteArray sql = QByteArrayLiteral("BEGIN READ WRITE; LOCK TABLE ") + table.toLatin1() + QByteArrayLiteral(" IN EXCLUSIVE MODE");
    QString code, message;
    settleWalks();
    const bool ok = Pg_Begin(pg, sql, &cache_->openXid, &code, &message);
    inTransaction_ = true;
    txFailed_ = false;
    savepointFailState_.clear();
    voided_.reset();
    commitHolds_.clear();
    if (!ok) {
        RollbackTrans();
        failWith(code, message);
    }
    runBeginCheck();
}


} // namespace orv::db
