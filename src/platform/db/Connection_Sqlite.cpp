// The SQLite session: its settings, and its statements kept by their text on
// the driver's own handle, bound, stepped and read there.
#include "platform/db/Connection.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Connection_Parts.h"
#include "platform/db/Recordset.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

namespace orv::db {

using namespace connection_parts;

namespace {
// Binds one value as the Qt SQLite driver binds it (after ToBindValue), so
// that a walk compares exactly what the other reads compare.
int Bind_Sqlite(sqlite3_stmt* st, int index, const QVariant& value) {
    const int type = value.typeId();
    const bool null = value.isNull() || (type == QMetaType::QString && static_cast<const QString*>(value.constData())->isNull()) ||
                      (type == QMetaType::QByteArray && static_cast<const QByteArray*>(value.constData())->isNull());
    if (null) return sqlite3_bind_null(st, index);
    switch (type) {
    case QMetaType::QByteArray: {
        const QByteArray& bytes = *static_cast<const QByteArray*>(value.constData());
        return sqlite3_bind_blob(st, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, index, value.toLongLong());
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(st, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}
} // namespace

// A statement kept by its text, its values bound, for one run; left reset
// (its read lock released) and unbound whatever follows throws, or
// finalized when it is a statement of its own.
class Connection::Sqlite_Run {
public:
    // `ask`: a statement that is no read is not run here (Lone_Write).
    Sqlite_Run(Connection& c, const QString& sql, const QVariantList& params, bool ask = false) : db(c.sqlite_->db()) {
        int rc = SQLITE_OK;
        QString why;
        st = c.sqlite_->get(sql, &own, &rc, &why);
        if (!st) c.failWith(QString::number(rc), why.isEmpty() ? Message() : why);
        if (ask && !sqlite3_stmt_readonly(st)) {
            Release();
            throw Lone_Write();
        }
        try {
            c.bindSqlite(st, params);
        } catch (...) {
            Release();
            throw;
        }
    }
    ~Sqlite_Run() { Release(); }
    Sqlite_Run(const Sqlite_Run&) = delete;
    Sqlite_Run& operator=(const Sqlite_Run&) = delete;
    QString Message() const { return QString::fromUtf8(sqlite3_errmsg(db)).trimmed(); }

    sqlite3* db;
    sqlite3_stmt* st = nullptr;
    bool own = false;

private:
    void Release() {
        if (!st) return;
        if (own) {
            sqlite3_finalize(st);
        } else {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        st = nullptr;
    }
};

void Connection::bindSqlite(sqlite3_stmt* st, const QVariantList& params) {
    sqlite3* db = sqlite_->db();
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != params.size())
        failWith(QString::number(SQLITE_RANGE),
                 QStringLiteral("Parameter count mismatch: the statement takes %1 values, %2 were given").arg(expected).arg(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::QString: {
            // bound where it lies: the values outlive the run, whose end
            // unbinds them
            const QString& text = *static_cast<const QString*>(v.constData());
            rc = text.isEmpty() ? sqlite3_bind_null(st, i + 1)
                                : sqlite3_bind_text16(st, i + 1, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_STATIC);
            break;
        }
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QByteArray:
            rc = Bind_Sqlite(st, i + 1, v);  // bound as they are
            break;
        default:
            rc = Bind_Sqlite(st, i + 1, ToBindValue(v));
            break;
        }
        if (rc != SQLITE_OK) failWith(QString::number(rc), QString::fromUtf8(sqlite3_errmsg(db)).trimmed());
    }
}

long Connection::executeSqlite(const QString& sql, const QVariantList& params, bool ask) {
    const Sqlite_Run run(*this, sql, params, ask);
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_step(run.st);
    } while (rc == SQLITE_ROW);  // a statement that hands rows back, run for its effect
    if (rc != SQLITE_DONE) failWith(QString::number(rc), run.Message());
    return static_cast<long>(sqlite3_changes(run.db));
}

bool Connection::walkSqlite(const QString& sql, const QVariantList& params,
                            const std::function<void(const Row_Values& row)>& onRow, bool ask) {
    const Sqlite_Run run(*this, sql, params, ask);
    sqlite3_stmt* st = run.st;
    int rc = SQLITE_OK;
    const int n = sqlite3_column_count(st);
    const Row_Values row(reinterpret_cast<Row_Values::Sqlite_Row*>(st), n);
    for (;;) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            onRow(row);
            continue;
        }
        if (rc == SQLITE_DONE) break;
        failWith(QString::number(rc), run.Message());
    }
    return true;
}


void Connection::SqliteStatements::Read(Connection& c, const QString& sql, const QVariantList& params, QStringList* columns,
                                        const std::function<void(const QVariantList& row)>& onRow, bool ask) {
    // SQLite: the statement kept by its text on the driver's own handle,
    // as Execute runs one; the driver's binding names every value anew
    // at each run, and a posting reads four times a document.
    QVariantList rounded;
    const bool round = !params.isEmpty() && Check_Column_Rules(c, sql, params, &rounded);
    const Sqlite_Run one(c, sql, round ? rounded : params, ask);
    sqlite3_stmt* st = one.st;
    const int n = sqlite3_column_count(st);
    if (columns) {
        auto it = c.cache_->columns.constFind(sql);
        if (it == c.cache_->columns.constEnd() || it->size() != n) {
            QStringList names;
            names.reserve(n);
            for (int i = 0; i < n; ++i)
                names << QString::fromUtf8(sqlite3_column_name(st, i)).remove(QLatin1Char('"'));
            it = c.cache_->columns.insert(sql, names);
        }
        *columns = *it;
    }
    // each cell as a walk hands it over, which is what the driver's
    // read keeps
    const Row_Values cells(reinterpret_cast<Row_Values::Sqlite_Row*>(st), n);
    QVariantList row;
    row.resize(n);
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) c.failWith(QString::number(rc), one.Message());
        for (int i = 0; i < n; ++i) row[i] = cells.Value(i);
        onRow(row);
    }
}

} // namespace orv::db
