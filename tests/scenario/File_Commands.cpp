// file NAME <<END, expect no file, expect workbook: the files a program reads
// from the user's data folder and the spreadsheets it writes there.
#include "Context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <map>
#include <set>

namespace orv::scenario {

namespace {

QString In_Data_Folder(Context& ctx, const QString& name) {
    return name.startsWith(QLatin1Char('/')) ? name : ctx.data_folder() + QLatin1Char('/') + name;
}

// The block's lines with the indentation they all share taken off, so that
// a file's lines may stand indented in the scenario.
QString Dedented(const QString& block) {
    QStringList lines = block.split(QLatin1Char('\n'));
    qsizetype common = -1;
    for (const QString& l : lines) {
        if (l.trimmed().isEmpty()) continue;
        qsizetype n = 0;
        while (n < l.size() && (l.at(n) == QLatin1Char(' ') || l.at(n) == QLatin1Char('\t'))) ++n;
        common = common < 0 ? n : std::min(common, n);
    }
    for (QString& l : lines) l = l.mid(std::max<qsizetype>(common, 0));
    return lines.join(QLatin1Char('\n'));
}

struct Sheet_Cell {
    QString value;
    bool number = false;  // the workbook holds it as a number, not a text
};

// A sheet's cells by their reference ("B3") as text, read by the workbook
// reader next to the runner: shared and inline strings as they read,
// numbers as stored ("1234.5").
std::map<QString, Sheet_Cell> Read_Sheet(Context& ctx, const QString& file, int sheet) {
    const QString path = In_Data_Folder(ctx, file);
    Require(QFileInfo::exists(path), QStringLiteral("no file %1 was written").arg(file));
    QProcess reader;
    reader.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvelle-workbook-read"),
                 {path, QString::number(sheet)});
    Require(reader.waitForFinished(60000), QStringLiteral("the workbook reader did not run: %1").arg(reader.errorString()));
    Require(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
            QStringLiteral("%1: %2").arg(file, QString::fromUtf8(reader.readAllStandardError()).trimmed()));
    std::map<QString, Sheet_Cell> cells;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        const int kindTab = line.indexOf(QLatin1Char('\t'), tab + 1);
        QString value;
        const QString raw = line.mid(kindTab + 1);
        for (int i = 0; i < raw.size(); ++i) {
            if (raw.at(i) != QLatin1Char('\\') || i + 1 >= raw.size()) {
                value += raw.at(i);
                continue;
            }
            const QChar n = raw.at(++i);
            value += n == QLatin1Char('n') ? QLatin1Char('\n') : n == QLatin1Char('t') ? QLatin1Char('\t') : n;
        }
        cells[line.left(tab)] = Sheet_Cell{value, line.mid(tab + 1, kindTab - tab - 1) == QLatin1String("n")};
    }
    return cells;
}

int Row_Of(const QString& ref) {
    qsizetype i = 0;
    while (i < ref.size() && ref.at(i).isLetter()) ++i;
    return ref.mid(i).toInt();
}

} // namespace

void Register_File_Commands() {
    // file NAME <<END ... END: writes the block (its shared indentation taken
    // off, a line break after each line) into the data folder.
    Register_Command(QStringLiteral("file"), [](Context& ctx, const Step& s) {
        const QString path = In_Data_Folder(ctx, Arg(s, 0));
        // file NAME empty: a file of no bytes at all
        const bool empty = s.words.size() == 2 && s.words.at(1) == QLatin1String("empty");
        Require(empty || !s.text.isNull(),
                QStringLiteral("file %1: its lines expected as a block (<<END ... END), or 'empty'").arg(Arg(s, 0)));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        Require(f.open(QIODevice::WriteOnly | QIODevice::Truncate), QStringLiteral("%1 cannot be written").arg(path));
        if (!empty) f.write((Dedented(s.text) + QLatin1Char('\n')).toUtf8());
    });
    // folder NAME: a folder of that name in the data folder, in place of a
    // file the program wrote there (a place it can no longer write)
    Register_Command(QStringLiteral("folder"), [](Context& ctx, const Step& s) {
        const QString path = In_Data_Folder(ctx, Arg(s, 0));
        if (QFileInfo(path).isFile()) QFile::remove(path);
        Require(QDir().mkpath(path), QStringLiteral("the folder %1 cannot be made").arg(path));
    });
    // expect no file NAME: the program wrote no such file
    Register_Command(QStringLiteral("expect no file"), [](Context& ctx, const Step& s) {
        Require(!QFileInfo::exists(In_Data_Folder(ctx, Arg(s, 0))), QStringLiteral("%1 was written").arg(Arg(s, 0)));
    });
    // expect workbook FILE [sheet N] cell REF [number|text] "TEXT" | expect
    // workbook FILE [sheet N] rows N: with number or text, the cell holds a
    // number (as stored) or a text
    Register_Command(QStringLiteral("expect workbook"), [](Context& ctx, const Step& s) {
        const QString file = Arg(s, 0);
        int at = 1, sheet = 1;
        if (Arg(s, at) == QLatin1String("sheet")) {
            sheet = Number(s, at + 1);
            at += 2;
        }
        const auto cells = Read_Sheet(ctx, file, sheet);
        const QString what = Arg(s, at);
        if (what == QLatin1String("cell")) {
            const QString ref = Arg(s, at + 1).toUpper();
            auto it = cells.find(ref);
            const QString got = it == cells.end() ? QString() : it->second.value;
            const QString kind = Arg(s, at + 2);
            const bool typed = s.words.size() > at + 3 && (kind == QLatin1String("number") || kind == QLatin1String("text"));
            const QString want = Arg(s, at + (typed ? 3 : 2));
            Require(got == want, QStringLiteral("cell %1 of %2 holds \"%3\", not \"%4\"").arg(ref, file, got, want));
            if (typed)
                Require(it != cells.end() && it->second.number == (kind == QLatin1String("number")),
                        QStringLiteral("cell %1 of %2 holds \"%3\" as a %4").arg(ref, file, got,
                                                                             it != cells.end() && it->second.number
                                                                                 ? QStringLiteral("number")
                                                                                 : QStringLiteral("text")));
        } else if (what == QLatin1String("rows")) {
            std::set<int> rows;
            for (const auto& [ref, cell] : cells)
                if (!cell.value.isEmpty()) rows.insert(Row_Of(ref));
            Require(static_cast<int>(rows.size()) == Number(s, at + 1),
                    QStringLiteral("%1 has %2 rows holding something").arg(file).arg(rows.size()));
        } else {
            throw Step_Failed(QStringLiteral("expect workbook: cell or rows expected, not %1").arg(what));
        }
    });
}

} // namespace orv::scenario
