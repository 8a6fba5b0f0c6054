#include "platform/session/Settings.h"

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

Settings Settings::Read(const QString& path) {
    Settings s = Defaults();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return s;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    QString database;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (lineNo == 1) continue;
        if (lineNo == 2) {
            s.printer = line.trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.trimmed().startsWith(QLatin1Char('#'))) continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("backend"))
            s.db.backend = value.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0 ||
                                   value.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0
                               ? orv::db::Backend::PostgreSQL
                               : orv::db::Backend::SQLite;
        else if (key == QLatin1String("database")) database = value;
        else if (key == QLatin1String("host")) s.db.pgHost = value;
        else if (key == QLatin1String("port")) s.db.pgPort = value.toInt() > 0 ? value.toInt() : 5432;
        else if (key == QLatin1String("user")) s.db.pgUser = value;
    }
    if (s.db.backend == orv::db::Backend::SQLite) {
        if (!database.isEmpty()) s.db.sqlitePath = database;
    } else {
        s.db.pgDatabase = database.isEmpty() ? QStringLiteral("orvelle") : database;
    }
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
