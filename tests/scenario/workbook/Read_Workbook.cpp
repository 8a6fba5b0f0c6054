// orvelle-workbook-read FILE SHEET: prints the cells of a sheet (from 1) of
// an .xlsx workbook, one a line: the reference, a tab, "n" for a number or
// "s" for a text, a tab, the text with \\, \n and \t escaped. The scenario runner reads workbooks through it: the zip
// library it uses carries its own copy of the zip routines the program's
// workbook writer takes from the system, and the two cannot share a process.
#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>
#include <stdexcept>

#include <quazip.h>
#include <quazipfile.h>

namespace {

struct Fail : std::runtime_error {
    explicit Fail(const QString& why) : std::runtime_error(why.toStdString()) {}
};

void Need(bool condition, const QString& why) {
    if (!condition) throw Fail(why);
}

// One part of the workbook (a zip entry) as bytes; throws when missing.
QByteArray Part(QuaZip& zip, const QString& name, const QString& file) {
    if (!zip.setCurrentFile(name)) throw Fail(QStringLiteral("%1 has no %2: not a workbook").arg(file, name));
    QuaZipFile part(&zip);
    if (!part.open(QIODevice::ReadOnly)) throw Fail(QStringLiteral("%1: %2 cannot be read").arg(file, name));
    return part.readAll();
}

// The text inside an element (its <t> runs for rich text), read up to its end.
QString Text_Until_End(QXmlStreamReader& xml) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("t")) {
                text += xml.readElementText();
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

struct Cell {
    QString value;
    bool number = false;
};

// A sheet's cells by their reference ("B3") as text: shared and inline
// strings as they read, numbers as stored ("1234.5").
std::map<QString, Cell> Read_Sheet(const QString& path, int sheet) {
    const QString file = path;
    Need(QFileInfo::exists(path), QStringLiteral("no file %1 was written").arg(file));
    QuaZip zip(path);
    Need(zip.open(QuaZip::mdUnzip), QStringLiteral("%1 is not a workbook (no zip file)").arg(file));
    QStringList shared;
    if (zip.setCurrentFile(QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader xml(Part(zip, QStringLiteral("xl/sharedStrings.xml"), file));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
                shared << Text_Until_End(xml);
    }
    const QString sheetPart = QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet);
    Need(zip.setCurrentFile(sheetPart), QStringLiteral("%1 has no sheet %2").arg(file).arg(sheet));
    QXmlStreamReader xml(Part(zip, sheetPart, file));
    std::map<QString, Cell> cells;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c")) continue;
        const QString ref = xml.attributes().value(QLatin1String("r")).toString();
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        QString value;
        bool has = false;
        while (!(xml.isEndElement() && xml.name() == QLatin1String("c")) && !xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("v")) {
                value = xml.readElementText();
                has = true;
            } else if (xml.name() == QLatin1String("is")) {
                value = Text_Until_End(xml);
                has = true;
                break;
            }
        }
        if (!has) continue;
        if (type == QLatin1String("s")) value = shared.value(value.toInt());
        // A cell of no type, or of type "n", holds a number.
        cells[ref] = Cell{value, type.isEmpty() || type == QLatin1String("n")};
    }
    Need(!xml.hasError(), QStringLiteral("%1: %2").arg(sheetPart, xml.errorString()));
    return cells;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvelle-workbook-read FILE SHEET\n");
        return 2;
    }
    try {
        const auto cells = Read_Sheet(QString::fromLocal8Bit(argv[1]), QString::fromLatin1(argv[2]).toInt());
        for (const auto& [ref, cell] : cells) {
            QString v = cell.value;
            v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1String("\\t"));
            std::printf("%s\t%s\t%s\n", qPrintable(ref), cell.number ? "n" : "s", v.toUtf8().constData());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
