// as other ..., expect other waiting|done|failed: what another user does
// meanwhile, on a second connection of its own.
#include "Context.h"

#include "platform/db/DbError.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orv::scenario {

namespace {
thread_local orv::db::Connection* t_other = nullptr;
}

orv::db::Connection* Other_Connection_Of_This_Thread() { return t_other; }

// The second client: a connection of its own on a thread of its own, so that
// a statement of it that waits on the first connection's locks waits as
// another client would, while the scenario goes on. Its statements commit
// at once.
class Other_Client {
public:
    explicit Other_Client(const orv::db::ConnectionOptions& options) {
        thread_ = std::thread([this, options] { Work(options); });
    }
    ~Other_Client() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

    // Hands the job over and waits up to ms for it; false when it is still
    // running then.
    bool Run(std::function<void()> job, int ms) {
        {
            std::lock_guard lock(m_);
            job_ = std::move(job);
            busy_ = true;
            failure_.reset();
        }
        cv_.notify_all();
        return Wait(ms);
    }
    bool Wait(int ms) {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !busy_; });
    }
    bool Busy() {
        std::lock_guard lock(m_);
        return busy_;
    }
    // The last job ended with a failure not taken yet.
    bool Failed() {
        std::lock_guard lock(m_);
        return !busy_ && failure_.has_value();
    }
    // The last job's failure, taken (so that it is reported once).
    std::optional<Step_Failed> Take_Failure() {
        std::lock_guard lock(m_);
        auto f = failure_;
        failure_.reset();
        return f;
    }

private:
    void Work(const orv::db::ConnectionOptions& options) {
        std::unique_ptr<orv::db::Connection> conn;
        std::optional<Step_Failed> openFailure;
        try {
            conn = std::make_unique<orv::db::Connection>(options);
        } catch (const orv::db::DbError& e) {
            openFailure = Step_Failed(QStringLiteral("the second connection did not open: ") + e.Description);
        }
        t_other = conn.get();
        std::unique_lock lock(m_);
        for (;;) {
            cv_.wait(lock, [this] { return stop_ || job_; });
            if (!job_) break;
            auto job = std::move(job_);
            job_ = nullptr;
            lock.unlock();
            std::optional<Step_Failed> failure = openFailure;
            if (!failure) {
                try {
                    job();
                } catch (const Step_Failed& e) {
                    failure = e;
                } catch (const orv::db::DbError& e) {
                    failure = Step_Failed(QStringLiteral("database error: ") + e.Description);
                } catch (const std::exception& e) {
                    failure = Step_Failed(QString::fromUtf8(e.what()));
                }
            }
            lock.lock();
            failure_ = failure;
            busy_ = false;
            cv_.notify_all();
        }
        lock.unlock();
        t_other = nullptr;
        conn.reset();
    }

    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    std::function<void()> job_;
    bool busy_ = false;
    bool stop_ = false;
    std::optional<Step_Failed> failure_;
};

QString Finish_Other_Client(Context& ctx) {
    if (!ctx.other) return QString();
    QString why;
    if (!ctx.other->Wait(60000)) why = QStringLiteral("the other connection's statement never ended");
    else if (auto f = ctx.other->Take_Failure()) why = QStringLiteral("the other connection: %1").arg(QString::fromStdString(f->what()));
    if (why.isEmpty()) {
        // A transaction of the other user left open is rolled back, and said.
        bool open = false;
        Context* c = &ctx;
        ctx.other->Run([c, &open] {
            orv::db::Connection& conn = c->conn();
            open = conn.InTransaction();
            if (open) conn.RollbackTrans();
        }, 60000);
        if (open)
            why = QStringLiteral("the other connection's transaction (begun at line %1) was never committed or rolled back")
                      .arg(ctx.other_begun_line);
    }
    ctx.other.reset();
    return why;
}

namespace {

// How long a step waits for the other connection before it takes the
// statement for one waiting on a lock.
constexpr int kWaitMs = 2000;

void Rethrow(Context& ctx, int line) {
    if (auto f = ctx.other->Take_Failure())
        throw Step_Failed(QStringLiteral("the other connection: %1").arg(QString::fromStdString(f->what())), f->line ? f->line : line);
}

} // namespace

void Check_Other_Failure(Context& ctx, const Step& step) {
    if (!ctx.other || !ctx.other_failed_line) return;
    if (step.words.value(0) == QLatin1String("expect") && step.words.value(1) == QLatin1String("other")) return;
    const int line = ctx.other_failed_line;
    ctx.other_failed_line = 0;
    Rethrow(ctx, line);
}

void Register_Other_Commands() {
    // as other sql ... | as other expect sql ...: a database command on the
    // second connection; as other begin | commit [after MS] | rollback
    // [after MS]: its transaction, held open across the steps between
    Register_Command(QStringLiteral("as other"), [](Context& ctx, const Step& s) {
        if (!ctx.other) ctx.other = std::make_shared<Other_Client>(ctx.options);
        Require(!ctx.other->Busy(), QStringLiteral("the other connection still waits on its last statement"));
        // His last statement failed after its step, unchecked: it is not
        // passed over by the next one.
        if (ctx.other->Failed()) Rethrow(ctx, s.line);
        Context* c = &ctx;
        const QString first = Arg(s, 0);
        if (first == QLatin1String("begin") || first == QLatin1String("commit") || first == QLatin1String("rollback")) {
            int after = -1;
            if (s.words.size() > 1) {
                Require(first != QLatin1String("begin") && s.words.size() == 3 && s.words.at(1) == QLatin1String("after"),
                        QStringLiteral("as other %1: nothing more expected, or 'after MS' for commit and rollback").arg(first));
                bool ok = false;
                after = s.words.at(2).toInt(&ok);
                Require(ok && after >= 0, QStringLiteral("as other %1 after: a number of milliseconds expected").arg(first));
            }
            if (first == QLatin1String("begin")) ctx.other_begun_line = s.line;
            else ctx.other_begun_line = 0;
            auto job = [c, first, after] {
                if (after > 0) std::this_thread::sleep_for(std::chrono::milliseconds(after));
                orv::db::Connection& conn = c->conn();
                if (first == QLatin1String("begin")) conn.BeginTrans();
                else if (first == QLatin1String("commit")) conn.CommitTrans();
                else conn.RollbackTrans();
            };
            // Ended later: the steps go on meanwhile, and one that waits on
            // the other user's locks waits for it.
            if (after >= 0) {
                ctx.other->Run(job, 0);
                return;
            }
            if (ctx.other->Run(job, kWaitMs)) Rethrow(ctx, s.line);
            return;
        }
        Step inner = s;
        int used = 0;
        const Command* command = Find_Command(s.words, &used);
        Require(command && (s.words.first() == QLatin1String("sql") ||
                            (s.words.value(0) == QLatin1String("expect") && s.words.value(1) == QLatin1String("sql"))),
                QStringLiteral("as other: sql, expect sql, begin, commit or rollback expected"));
        inner.words = s.words.mid(used);
        // A statement that failed at once is kept for `expect other failed`;
        // any other step after it fails with it.
        if (ctx.other->Run([c, command, inner] { (*command)(*c, inner); }, kWaitMs) && ctx.other->Failed())
            ctx.other_failed_line = s.line;
    });
    // expect other waiting | done | failed [starting "TEXT"]: the second
    // connection's last command still waits on a lock, or ends (within a
    // minute) well or with an error, whenever it came
    Register_Command(QStringLiteral("expect other"), [](Context& ctx, const Step& s) {
        Require(ctx.other != nullptr, QStringLiteral("the other connection ran nothing"));
        ctx.other_failed_line = 0;
        const QString what = Arg(s, 0);
        if (what == QLatin1String("waiting")) {
            Require(!ctx.other->Wait(200), QStringLiteral("the other connection is not waiting"));
            return;
        }
        Require(ctx.other->Wait(60000), QStringLiteral("the other connection's statement did not end"));
        if (what == QLatin1String("done")) {
            Rethrow(ctx, s.line);
            return;
        }
        Require(what == QLatin1String("failed"), QStringLiteral("expect other: waiting, done or failed expected"));
        const auto f = ctx.other->Take_Failure();
        Require(f.has_value(), QStringLiteral("the other connection's statement did not fail"));
        const QString got = QString::fromStdString(f->what());
        if (s.words.size() > 1)
            Require(got.startsWith(QStringLiteral("database error: ") + Arg(s, 2)) || got.startsWith(Arg(s, 2)),
                    QStringLiteral("the other connection failed with \"%1\"").arg(got));
    });
}

} // namespace orv::scenario
