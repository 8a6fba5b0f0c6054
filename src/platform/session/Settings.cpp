#include "platform/session/Settings.h"

#include "platform/db/File_Numbers.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace orv::session {

namespace {
QString Base(QStandardPaths::StandardLocation loc) {
    // Not the application's own subfolder: that depends on QCoreApplication's
    // names, which tools and tests do not set.
    return QStandardPaths::writableLocation(loc) + QStringLiteral("/orvelle");
}
} // namespace

QString Settings::DefaultPath() { return Base(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vev.ini"); }

QString Settings::DataFolder() {
    const QString dir = Base(QStandardPaths::GenericDataLocation);
    QDir().mkpath(dir);
    return dir;
}

QString Settings::DefaultSqlitePath() { return DataFolder() + QStringLiteral("/orvelle.db"); }

Settings Settings::Defaults() {
    Settings s;
    s.db.backend = orv::db::Backend::SQLite;
    s.db.sqlitePath = DefaultSqlitePath();
    return s;
}

namespace {

// The keys a settings line may have; the window's size is the program's own.
const char* const kKeys[] = {"backend", "database", "host", "port", "user", "window"};

bool Known_Key(const QString& key) {
    for (const char* k : kKeys)
        if (key == QLatin1String(k)) return true;
    return false;
}

bool Says_Nothing(const QString& line) {
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char(';'));
}

} // namespace

std::optional<Settings> Settings::Read(const QString& path, QString& why) {
    why.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        why = QStringLiteral("Cannot read the settings file %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    const auto refuse = [&](int lineNo, const QString& what) {
        why = QStringLiteral("Settings file %1, line %2: %3").arg(path).arg(lineNo).arg(what);
        return std::nullopt;
    };
    Settings s;
    s.db.backend = orv::db::Backend::SQLite;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    QString database;
    bool databaseNamed = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        const int eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? QString() : line.left(eq).trimmed().toLower();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        if (lineNo <= 2) {
            // The heading and the printer's line take any text, but a setting
            // there would be lost without a word: the settings start on line 3.
            if (!Says_Nothing(line) && Known_Key(key))
                return refuse(lineNo, QStringLiteral("\"%1\" is a setting, but line 1 is the heading and line 2 "
                                                     "the printer queue: settings start on line 3")
                                          .arg(line.trimmed()));
            if (lineNo == 2) s.printer = line.trimmed();
            continue;
        }
        if (Says_Nothing(line)) continue;
        if (eq < 0) return refuse(lineNo, QStringLiteral("\"%1\" is no key=value line").arg(line.trimmed()));
        if (!Known_Key(key))
            return refuse(lineNo, QStringLiteral("unknown key \"%1\" (the keys are backend, database, host, port "
                                                 "and user)")
                                      .arg(line.left(eq).trimmed()));
        if (key == QLatin1String("backend")) {
            const QString b = value.toLower();
            if (b == QLatin1String("sqlite")) s.db.backend = orv::db::Backend::SQLite;
            else if (b == QLatin1String("postgres") || b == QLatin1String("postgresql"))
                s.db.backend = orv::db::Backend::PostgreSQL;
            else
                return refuse(lineNo, QStringLiteral("unknown backend \"%1\" (sqlite or postgres)").arg(value));
        } else if (key == QLatin1String("database")) {
            database = value;
            databaseNamed = !value.isEmpty();
        } else if (key == QLatin1String("host")) {
            s.db.pgHost = value;
        } else if (key == QLatin1String("port")) {
            const std::optional<qint64> port = orv::file_numbers::Whole(value, 5);
            if (!port || *port < 1 || *port > 65535)
                return refuse(lineNo, QStringLiteral("port \"%1\" is no port number (1 to 65535)").arg(value));
            s.db.pgPort = static_cast<int>(*port);
        } else if (key == QLatin1String("user")) {
            s.db.pgUser = value;
        }
    }
    if (!databaseNamed) {
        why = QStringLiteral("Settings file %1 names no database: add a line database=%2")
                  .arg(path, s.db.backend == orv::db::Backend::SQLite ? QStringLiteral("/path/to/orvelle.db")
                                                                       : QStringLiteral("orvelle"));
        return std::nullopt;
    }
    if (s.db.backend == orv::db::Backend::SQLite) s.db.sqlitePath = database;
    else s.db.pgDatabase = database;
    return s;
}

void Settings::Write(const QString& path) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&f);
    out << "[Orvelle]\n" << printer << "\n";
    if (db.backend == orv::db::Backend::SQLite) {
        out << "backend=sqlite\n" << "database=" << db.sqlitePath << "\n";
    } else {
        out << "backend=postgres\n" << "database=" << db.pgDatabase << "\n"
            << "host=" << db.pgHost << "\n" << "port=" << db.pgPort << "\n" << "user=" << db.pgUser << "\n";
    }
    out.flush();
    f.commit();
}

} // namespace orv::session
