#include "platform/session/Settings.h"

#include "platform/db/File_Numbers.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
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

// Named, not made: the folder is made by a start that makes new books there.
QString Settings::DefaultSqlitePath() { return Base(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvelle.db"); }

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

QString Settings::Where_Named() const {
    if (file.isEmpty()) return QString();
    return databaseLine > 0 ? QStringLiteral("settings file %1, line %2").arg(file).arg(databaseLine)
                            : QStringLiteral("settings file %1").arg(file);
}

namespace {

// The file's bytes, read to their end or refused: a read that fails
// part-way is told with the line it stopped in.
std::optional<QByteArray> Read_Whole(const QString& path, QString& why) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("Cannot read the settings file %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0 || f.error() != QFileDevice::NoError) {
            const qsizetype line = bytes.count('\n') + 1;
            why = QStringLiteral("Cannot read the settings file %1: the read failed in line %2: %3")
                      .arg(path)
                      .arg(line)
                      .arg(f.errorString());
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk, n);
    }
    return bytes;
}

} // namespace

std::optional<Settings> Settings::Read(const QString& path, QString& why) {
    why.clear();
    const std::optional<QByteArray> bytes = Read_Whole(path, why);
    if (!bytes) return std::nullopt;
    const auto refuse = [&](int lineNo, const QString& what) {
        why = QStringLiteral("Settings file %1, line %2: %3").arg(path).arg(lineNo).arg(what);
        return std::nullopt;
    };
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(*bytes);
    if (utf8.hasError()) {
        const qsizetype bad = text.indexOf(QChar(QChar::ReplacementCharacter));
        return refuse(bad < 0 ? 1 : int(QStringView(text).left(bad).count(QLatin1Char('\n'))) + 1,
                      QStringLiteral("the file is no UTF-8 text"));
    }
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // LF, CRLF and CR alike end a line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    Settings s;
    s.file = path;
    s.db.backend = orv::db::Backend::SQLite;
    QString database;
    QHash<QString, int> given;  // each key's line
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const int lineNo = i + 1;
        if (lineNo == lines.size() && line.isEmpty()) break;  // after the last line's end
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
        if (given.contains(key))
            return refuse(lineNo, QStringLiteral("\"%1\" is given again (first on line %2): say it once")
                                      .arg(key)
                                      .arg(given.value(key)));
        given.insert(key, lineNo);
        if (key == QLatin1String("backend")) {
            const QString b = value.toLower();
            if (b == QLatin1String("sqlite")) s.db.backend = orv::db::Backend::SQLite;
            else if (b == QLatin1String("postgres") || b == QLatin1String("postgresql"))
                s.db.backend = orv::db::Backend::PostgreSQL;
            else
                return refuse(lineNo, QStringLiteral("unknown backend \"%1\" (sqlite or postgres)").arg(value));
        } else if (key == QLatin1String("database")) {
            if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) &&
                value.endsWith(value.front()))
                return refuse(lineNo, QStringLiteral("the database %1 is in quotes: write it without them").arg(value));
            database = value;
            s.databaseLine = lineNo;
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
    if (s.db.backend == orv::db::Backend::SQLite)
        for (const QString& key : {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("user")})
            if (given.contains(key))
                return refuse(given.value(key),
                              QStringLiteral("\"%1\" is a setting of PostgreSQL's, but these books are SQLite (%2): "
                                             "remove the line or add backend=postgres")
                                  .arg(key, given.contains(QStringLiteral("backend"))
                                                ? QStringLiteral("backend=sqlite on line %1").arg(given.value(QStringLiteral("backend")))
                                                : QStringLiteral("no backend= line")));
    if (database.isEmpty()) {
        why = QStringLiteral("Settings file %1 names no database: add a line database=%2")
                  .arg(path, s.db.backend == orv::db::Backend::SQLite ? QStringLiteral("/path/to/orvelle.db")
                                                                       : QStringLiteral("orvelle"));
        return std::nullopt;
    }
    if (s.db.backend == orv::db::Backend::SQLite) {
        // A relative file is the settings file's neighbour, wherever the
        // program was started from.
        s.db.sqlitePath = QDir::isRelativePath(database)
                              ? QDir::cleanPath(QFileInfo(path).absoluteDir().absoluteFilePath(database))
                              : database;
    } else {
        s.db.pgDatabase = database;
    }
    return s;
}

bool Settings::Write(const QString& path, QString* why) const {
    const QString folder = QFileInfo(path).absolutePath();
    const auto fail = [&](const QString& cause) {
        if (why)
            *why = QStringLiteral("Cannot write the settings file %1 in the folder %2: %3")
                       .arg(QFileInfo(path).fileName(), folder, cause);
        return false;
    };
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("the folder cannot be made"));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return fail(f.errorString());
    QTextStream out(&f);
    out << "[Orvelle]\n" << printer << "\n";
    if (db.backend == orv::db::Backend::SQLite) {
        out << "backend=sqlite\n" << "database=" << db.sqlitePath << "\n";
    } else {
        out << "backend=postgres\n" << "database=" << db.pgDatabase << "\n"
            << "host=" << db.pgHost << "\n" << "port=" << db.pgPort << "\n" << "user=" << db.pgUser << "\n";
    }
    out.flush();
    if (!f.commit()) return fail(f.errorString());
    return true;
}

} // namespace orv::session
