/*
 * Hooks into the data layer and stops a statement whose text sums or reckons a decimal column
 * outside whole units. Read_Statements_Sent builds one Reader for the process from the column
 * listing and the allowed list, then installs Read_One as the connections' statement reader.
 * Read_One takes a text through Verdict under the Reader's mutex and throws when the verdict is
 * not empty. The catalog learns from the tables and columns that statements make, so what was sent
 * earlier affects how a later text is judged.
 */
#include "platform/db/Whole_Units_Check.h"

#include "platform/db/Connection.h"
#include "platform/db/Connection_Parts.h"
#include "platform/db/Whole_Units_Rule.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace orv::db {

namespace {

struct Reader {
    explicit Reader(const QJsonObject& listing) : catalog(listing) {}
    QMutex mutex;
    whole_units::Catalog catalog;
    QStringList allowed;  // the entries' expressions
    std::function<void(const QString&)> fault;
    // what each text was found to reckon ("" for nothing), by database
    QHash<QString, QString> verdicts[2];
};

Reader* g_reader = nullptr;
thread_local int g_unread = 0;

// The caller holds r.mutex: this reads and changes both the catalog and the cache. An empty result
// means nothing to refuse, and it is cached like a refusal.
QString Verdict(Reader& r, const Connection& c, const QString& sql) {
    const bool pg = c.isPostgres();
    auto it = r.verdicts[pg].constFind(sql);
    if (it != r.verdicts[pg].constEnd()) return *it;
    auto st = std::make_shared<whole_units::Statement>(QStringList{sql}, r.catalog);
    // a table it makes, or a column it adds, is known to every statement
    // after it
    if (r.catalog.Add_Made(st)) {
        // Cached verdicts were reached without the new columns, so a text passed before may now
        // reckon a decimal. The catalog serves both databases, hence both caches go.
        r.verdicts[0].clear();
        r.verdicts[1].clear();
    }
    QStringList found;
    for (const whole_units::Hit& h : st->Hits({false, pg})) {
        const bool allowed = std::any_of(r.allowed.begin(), r.allowed.end(),
                                         [&](const QString& entry) { return Allowed_Expression(entry, h.expression); });
        if (!allowed) found << QStringLiteral("%1 of the decimal column %2: %3").arg(h.what, h.column, h.expression);
    }
    QString verdict;
    if (!found.isEmpty())
        verdict = QStringLiteral("A statement sums or reckons a decimal column outside whole units (%1) in: %2")
                      .arg(found.join(QLatin1String("; ")), sql);
    r.verdicts[pg].insert(sql, verdict);
    return verdict;
}

void Read_One(const Connection& c, const QString& sql) {
    if (g_unread) return;
    QString verdict;
    std::function<void(const QString&)> fault;
    {
        QMutexLocker lock(&g_reader->mutex);
        verdict = Verdict(*g_reader, c, sql);
        // Copied out so that it is called, like the throw, after the lock is released: QMutex is
        // not recursive, and a callback that sent a statement itself would come back to the same
        // mutex.
        fault = g_reader->fault;
    }
    if (verdict.isEmpty()) return;
    if (fault) fault(verdict);
    throw std::logic_error(verdict.toStdString());
}

QStringList Entries(const QString& list) {
    QStringList out;
    int n = 0;
    for (const QString& line : list.split(u'\n')) {
        ++n;
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        // 'path | expression | why': the expression may hold ' | ' itself
        const qsizetype first = line.indexOf(QLatin1String(" | "));
        // The first and the last separator bound the expression, so 'a.cpp | X | Y | why' gives "X
        // | Y".
        const qsizetype last = line.lastIndexOf(QLatin1String(" | "));
        const QString expression = first >= 0 && last > first ? line.mid(first + 3, last - first - 3).simplified() : QString();
        if (expression.isEmpty() || line.left(first).trimmed().isEmpty() || line.mid(last + 3).trimmed().isEmpty())
            throw std::logic_error(QStringLiteral("the allowed list's line %1: an entry is 'path | expression | why'")
                                       .arg(n)
                                       .toStdString());
        out << expression;
    }
    return out;
}

} // namespace

// A count, not a flag, so that objects may nest: when the inner of two goes, one is left and the
// thread stays unread.
Whole_Units_Unread::Whole_Units_Unread() { ++g_unread; }
Whole_Units_Unread::~Whole_Units_Unread() { --g_unread; }

// Blanks are evened out on both sides first. The entry "SUM (<expr>)" becomes a pattern that takes
// "SUM (A + B)", since a hole takes one or more characters.
bool Allowed_Expression(const QString& entry, const QString& shown) {
    const QString e = entry.simplified();
    const QString s = shown.simplified();
    if (e == s) return true;
    static const QRegularExpression holes(QStringLiteral("<expr>|<whole units>"));
    const bool cut = e.endsWith(QLatin1String("..."));
    const QString body = cut ? e.chopped(3) : e;
    QString pattern;
    qsizetype at = 0;
    for (auto it = holes.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(body.mid(at, m.capturedStart() - at)) + QStringLiteral(".+");
        at = m.capturedEnd();
    }
    // A hole ends past position 0, so 0 here means that none was found; without a cut end, only
    // the equal text above could have matched.
    if (at == 0 && !cut) return false;
    pattern += QRegularExpression::escape(body.mid(at));
    if (cut) pattern += QStringLiteral(".*");
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(s).hasMatch();
}

void Read_Statements_Sent(const QByteArray& listing, const QString& allowed,
                          std::function<void(const QString& message)> fault) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(listing, &error);
    if (!doc.isObject()) throw std::logic_error("the schema's listing of columns is no JSON object");
    auto reader = std::make_unique<Reader>(doc.object());
    reader->allowed = Entries(allowed);
    reader->fault = std::move(fault);
    // The new reader is complete by now: a malformed listing or list has thrown before this,
    // leaving the earlier reader in place.
    delete g_reader;
    g_reader = reader.release();
    connection_parts::g_statementReader = &Read_One;
}

} // namespace orv::db
