#include "schema/Program_Table.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

// The resources live in the static library: bring them in explicitly.
static void InitOrvelleResources() { Q_INIT_RESOURCE(resources); }

namespace {
QList<QStringList> ReadTsv(const QString& path) {
    static const bool init = (InitOrvelleResources(), true);
    Q_UNUSED(init);
    QList<QStringList> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("missing resource %s", qPrintable(path));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}
} // namespace

const std::vector<Program_Entry>& Program_Table() {
    static const std::vector<Program_Entry> table = [] {
        std::vector<Program_Entry> t;
        for (const auto& r : ReadTsv(QStringLiteral(":/orvelle/programs.tsv")))
            t.push_back({r.value(0), r.value(1), r.value(2).toInt(), r.value(3)});
        return t;
    }();
    return table;
}

QString Program_Area_Name(int subsystem) {
    static const QHash<int, QString> names = [] {
        QHash<int, QString> h;
        for (const auto& r : ReadTsv(QStringLiteral(":/orvelle/subsystems.tsv"))) h.insert(r.value(0).toInt(), r.value(1));
        return h;
    }();
    return names.value(subsystem);
}
