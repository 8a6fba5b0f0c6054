// orvelle-declared-columns FILE: writes the table of the schema's declared
// columns (platform/columns/Declared_Columns.h) into FILE, a C++ source. It runs
// every migration on an empty in-memory SQLite database and reads each
// table's columns back as declared, so the table says what the migrations
// say, later changes of a column included. FILE is left as it is when it
// already holds the same table, so that the build does not go on from it.
//
// orvelle-declared-columns --json: prints the same columns for the code
// checks (scripts/check-sql-whole-units.sh), and the schema's views, as
//   {"tables": {"TABLE": {"COLUMN": "TYPE", ...}, ...},
//    "views": {"VIEW": {"columns": ["COLUMN", ...], "sql": "CREATE VIEW ..."}, ...}}
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <tuple>
#include <vector>

namespace {

struct Column {
    QString table, column, type;
};

QString Quoted(const QString& text) {
    QString q = text;
    q.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

std::vector<Column> Declared(orv::db::Connection& c) {
    std::vector<Column> columns;
    orv::db::Recordset tables(c);
    // The data layer's own tables (sequences, migrations) are no column of
    // the books.
    tables.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                               "AND lower(name) NOT LIKE 'orv%' ORDER BY name"));
    for (; !tables.Eof(); tables.MoveNext()) {
        const QString table = tables["name"].Str();
        orv::db::Recordset info(c);
        // A name sqlite_master gave: no text of anyone's.
        info.Open(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        for (; !info.Eof(); info.MoveNext())
            columns.push_back({table.toUpper(), info["name"].Str().toUpper(), info["type"].Str().trimmed().toUpper()});
    }
    std::sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
        return std::tie(a.table, a.column) < std::tie(b.table, b.column);
    });
    return columns;
}

// The views as the migrations left them: each its columns, in order, and
// its definition.
struct View {
    QString name, sql;
    QStringList columns;
};

std::vector<View> Views(orv::db::Connection& c) {
    std::vector<View> views;
    orv::db::Recordset list(c);
    list.Open(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'view' ORDER BY name"));
    for (; !list.Eof(); list.MoveNext()) {
        View v{list["name"].Str().toUpper(), list["sql"].Str(), {}};
        orv::db::Recordset info(c);
        // A name sqlite_master gave: no text of anyone's.
        info.Open(QStringLiteral("PRAGMA table_info(\"%1\")").arg(list["name"].Str()));
        for (; !info.Eof(); info.MoveNext()) v.columns << info["name"].Str().toUpper();
        views.push_back(v);
    }
    return views;
}

QByteArray Json(const std::vector<Column>& columns, const std::vector<View>& views) {
    QJsonObject tables;
    for (const Column& c : columns) {
        QJsonObject table = tables.value(c.table).toObject();
        table.insert(c.column, c.type);
        tables.insert(c.table, table);
    }
    QJsonObject viewsOut;
    for (const View& v : views)
        viewsOut.insert(v.name, QJsonObject{{QStringLiteral("columns"), QJsonArray::fromStringList(v.columns)},
                                            {QStringLiteral("sql"), v.sql}});
    return QJsonDocument(QJsonObject{{QStringLiteral("tables"), tables}, {QStringLiteral("views"), viewsOut}})
        .toJson(QJsonDocument::Compact);
}

QByteArray Source(const std::vector<Column>& columns) {
    QString out = QStringLiteral(
        "// Made by orvelle-declared-columns from the schema's migrations when the\n"
        "// program is built: not to be edited (see platform/columns/Declared_Columns.h).\n"
        "#include \"platform/columns/Declared_Columns.h\"\n\n"
        "namespace orv::db {\n\n"
        "const Declared_Column kDeclared_Columns[] = {\n");
    for (const Column& c : columns)
        out += QStringLiteral("    {%1, %2, %3},\n").arg(Quoted(c.table), Quoted(c.column), Quoted(c.type));
    out += QStringLiteral(
        "};\n\n"
        "const std::size_t kDeclared_Column_Count = sizeof kDeclared_Columns / sizeof kDeclared_Columns[0];\n\n"
        "} // namespace orv::db\n");
    return out.toUtf8();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvelle-declared-columns FILE | --json\n");
        return 2;
    }
    try {
        orv::db::ConnectionOptions options;
        options.backend = orv::db::Backend::SQLite;
        options.sqlitePath = QStringLiteral(":memory:");
        orv::db::Connection c(options);
        orv::schema::Upgrade(c);
        if (qstrcmp(argv[1], "--json") == 0) {
            const QByteArray json = Json(Declared(c), Views(c)) + '\n';
            const auto size = static_cast<std::size_t>(json.size());
            return std::fwrite(json.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0 ? 0 : 1;
        }
        const QByteArray source = Source(Declared(c));
        const QString path = QString::fromLocal8Bit(argv[1]);
        QFile old(path);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == source) return 0;
        old.close();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
            std::fprintf(stderr, "orvelle-declared-columns: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvelle-declared-columns: %s\n", e.what());
        return 1;
    }
}
