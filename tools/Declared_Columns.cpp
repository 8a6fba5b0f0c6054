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
//
// orvelle-declared-columns --listing FILE: writes that same listing into
// FILE, a C++ source of the test build (orv::db::kDeclared_Listing), for its
// reader of the statements it sends (platform/db/Whole_Units_Check.h): the
// code check and the tests judge by one table of columns.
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

// The listing as a C++ string, in lines of a readable width.
QByteArray Listing_Source(const QByteArray& json) {
    QByteArray out =
        "// Made by orvelle-declared-columns --listing from the schema's migrations when the\n"
        "// tests are built: not to be edited (see tools/Declared_Columns.cpp).\n"
        "namespace orv::db {\n\n"
        "extern const char kDeclared_Listing[];\n"
        "const char kDeclared_Listing[] =\n";
    for (qsizetype at = 0; at < json.size(); at += 100) {
        QByteArray piece;
        for (const char ch : json.mid(at, 100)) {
            const auto byte = static_cast<unsigned char>(ch);
            if (ch == '\\' || ch == '"') piece += '\\';
            if (byte < 0x20 || byte >= 0x80) piece += '\\' + QByteArray::number(byte, 8).rightJustified(3, '0');
            else piece += ch;
        }
        out += "    \"" + piece + "\"\n";
    }
    out += "    ;\n\n} // namespace orv::db\n";
    return out;
}

// Writes FILE unless it already holds `source`, so that the build does not
// go on from it.
int Write_Source(const char* file, const QByteArray& source) {
    const QString path = QString::fromLocal8Bit(file);
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == source) return 0;
    old.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "orvelle-declared-columns: cannot write %s\n", file);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool listing = argc == 3 && qstrcmp(argv[1], "--listing") == 0;
    if (argc != 2 && !listing) {
        std::fprintf(stderr, "usage: orvelle-declared-columns FILE | --json | --listing FILE\n");
        return 2;
    }
    try {
        orv::db::ConnectionOptions options;
        options.backend = orv::db::Backend::SQLite;
        options.sqlitePath = QStringLiteral(":memory:");
        orv::db::Connection c(options);
        orv::schema::Upgrade(c);
        if (listing) return Write_Source(argv[2], Listing_Source(Json(Declared(c), Views(c))));
        if (qstrcmp(argv[1], "--json") == 0) {
            const QByteArray json = Json(Declared(c), Views(c)) + '\n';
            const auto size = static_cast<std::size_t>(json.size());
            return std::fwrite(json.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0 ? 0 : 1;
        }
        return Write_Source(argv[1], Source(Declared(c)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvelle-declared-columns: %s\n", e.what());
        return 1;
    }
}
