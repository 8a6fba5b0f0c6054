#include "schema/Program_Table.h"

#include <QFile>
#include <QHash>
#include <QSet>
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

bool Is_View_Program(const Program_Entry& entry) {
    for (const QString& setting : entry.settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = setting.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        // The variable named, without the form it belongs to ("Bank_Reco.")
        // or the mark of a global ("g_").
        QString name = setting.left(eq).section(QLatin1Char('.'), -1);
        if (name.startsWith(QLatin1String("g_"))) name = name.mid(2);
        const QString value = setting.mid(eq + 1);
        if (name.compare(QLatin1String("ViewOnly"), Qt::CaseInsensitive) == 0 && value == QLatin1String("-1")) return true;
        if (name.compare(QLatin1String("readOnly"), Qt::CaseInsensitive) == 0 && value == QLatin1String("Y")) return true;
        if (setting.left(eq).endsWith(QLatin1String("cmd_Save.Enabled")) && value == QLatin1String("0")) return true;
    }
    return false;
}

bool Program_Grants_Writes(const QString& program) {
    static const QSet<QString> views = [] {
        QSet<QString> v;
        for (const Program_Entry& e : Program_Table())
            if (Is_View_Program(e)) v.insert(e.name);
        return v;
    }();
    return !views.contains(program);
}

QString Program_Area_Name(int subsystem) {
    static const QHash<int, QString> names = [] {
        QHash<int, QString> h;
        for (const auto& r : ReadTsv(QStringLiteral(":/orvelle/subsystems.tsv"))) h.insert(r.value(0).toInt(), r.value(1));
        return h;
    }();
    return names.value(subsystem);
}
