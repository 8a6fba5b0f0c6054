/*
 * Checks what the print grid turns into: paged text with printer codes, and an .xlsx workbook. One
 * sample ledger table feeds the first three tests, which compare the text line by line or unpack
 * the workbook and look up cells in its XML. The fixture gives each test its own temporary
 * directory, points the global g_AppDataPath at it and swaps the desktop opener for a recorder, so
 * that nothing is launched. Both globals are reset after each test. Since expected strings are
 * spelled out to the character, a change in column widths, sample rows or heading order has to be
 * carried into them.
 */
#include "app/Session_State.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Grid_Report.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using orv::ui::Grid_Table;
using orv::ui::Grid_Table_Column;
using orv::ui::Grid_Table_Row;

namespace {

// The literal is split because a hex escape takes in as many hex digits as follow: written as one,
// \x1BE would be a single character instead of escape and the letter E. The same holds for F
// below.
const QString B = QStringLiteral("\x1B" "E");   // bold on
const QString NB = QStringLiteral("\x1B" "F");  // bold off
const QString FF = QStringLiteral("\f");

// Text and value start out as the same strings, so the amounts reach the grid as text. A test that
// wants a true number in a cell overwrites value afterwards. A subtotal row also gets outline
// level 1.
Grid_Table_Row Row(std::initializer_list<QString> texts, bool subtotal = false) {
    Grid_Table_Row r;
    r.text = texts;
    for (const QString& t : texts) r.value.push_back(t);
    r.subtotal = subtotal;
    r.outlineLevel = subtotal ? 1 : 0;
    return r;
}

// A ledger listing as a report form leaves it in the print grid: a heading
// row, a hidden id column, a name longer than its column, an amount wider
// than its column, and the grid's subtotal rows.
Grid_Table Ledger() {
    // The totals add up: 100.00 + 123456789.50 = 123456889.50, and 5.00 more gives 123456894.50.
    // The large amounts are 12 characters long, which is what forces a column of width 8 to grow.
    Grid_Table t;
    t.fixedRows = 1;
    t.columns = {{QStringLiteral("code"), 900, false, false, 0},
                 {QStringLiteral("id"), 0, true, true, 0},
                 {QStringLiteral("name"), 1500, false, false, 0},
                 {QStringLiteral("amount"), 1200, false, true, 0}};
    t.rows = {Row({QStringLiteral("Code"), QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Amount")}),
              Row({QStringLiteral("A1"), QStringLiteral("17"), QStringLiteral("Alpha Traders Ltd"), QStringLiteral("100.00")}),
              Row({QStringLiteral("A2"), QStringLiteral("18"), QStringLiteral("Beta"), QStringLiteral("123456789.50")}),
              Row({QString(), QString(), QStringLiteral("Total A"), QStringLiteral("123456889.50")}, true),
              Row({QStringLiteral("B1"), QStringLiteral("19"), QStringLiteral("Gamma"), QStringLiteral("5.00")}),
              Row({QString(), QString(), QStringLiteral("Total B"), QStringLiteral("5.00")}, true),
              Row({QString(), QString(), QStringLiteral("GrandTotal"), QStringLiteral("123456894.50")}, true)};
    return t;
}

QStringList Texts(const QList<orv::shell::Coded_Text>& lines) {
    QStringList out;
    for (const auto& line : lines) out << line.Text();
    return out;
}

// The brackets make leading and trailing blanks visible when a comparison fails, and one line per
// entry lets the two texts be compared row by row.
std::string Joined(const QStringList& lines) {
    std::string out;
    for (const QString& l : lines) out += "[" + l.toStdString() + "]\n";
    return out;
}

// A new fixture object is made for each test, so dir and opened start out empty every time, and
// the directory is removed along with the object.
class GridOutputs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        g_AppDataPath = dir.path();
        // The lambda holds this, so it must not outlive the fixture; TearDown replaces it with an
        // empty opener. Returning true reports to the caller that the file was opened.
        orv::shell::Set_Desktop_Opener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override {
        orv::shell::Set_Desktop_Opener({});
        g_AppDataPath.clear();
    }
    // Needs the unzip program on the path; -p sends the member's bytes to standard output instead
    // of to a file. The checks are EXPECT because ASSERT can't be used in a function that returns
    // a value, so after a failure the test goes on with whatever was read.
    QByteArray Unzip(const QString& zip, const QString& member) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }
    QTemporaryDir dir;
    QStringList opened;
};

TEST_F(GridOutputs, TheTextReportPagesRepeatsHeadingsAndNeverCutsAmounts) {
    orv::ui::Grid_Print pg;
    pg.Company_Heading = QStringLiteral("Orvelle Securities");
    pg.Report_Title = QStringLiteral("Ledger Listing");
    pg.Set_Heading_Line(2, QStringLiteral("For April 2024"));
    // The path is joined with a backslash, yet the file is looked up below as Ledger.txt inside
    // the directory. The writer therefore has to treat the backslash as a separator and still
    // leave Output_File unchanged.
    pg.Output_File = g_AppDataPath + QStringLiteral("\\Ledger.txt");
    pg.Print_Option = 3;
    pg.Layout.Lines_Per_Page = 11;  // 7 heading lines and 4 body lines a page
    // One width per column and a closing 0, as the forms build the array.
    pg.Print_To_File(Ledger(), {6, 3, 10, 8, 0}, true, 0);
    EXPECT_EQ(pg.Output_File, g_AppDataPath + QStringLiteral("\\Ledger.txt")) << "Output_File reads back as set";

    QFile f(dir.filePath(QStringLiteral("Ledger.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(f.readAll());
    ASSERT_TRUE(written.endsWith(QStringLiteral("\r\n")));
    // The text ends with a line break, so the split yields one empty entry at the end, which is
    // dropped before comparing.
    QStringList lines = written.split(QStringLiteral("\r\n"));
    lines.removeLast();

    // The rule is as wide as the printed columns: 6 for the code, 10 for the name and 12 for the
    // widened amount, plus two single blanks between them, makes 30. The hidden id column's width
    // of 3 doesn't count.
    const QString rule(30, QLatin1Char('-'));
    const QStringList heading = {
        QStringLiteral("     ") + B + QStringLiteral("Orvelle Securities") + NB,
        QStringLiteral("       Ledger Listing"),
        QStringLiteral("       For April 2024"),
        rule,
        QStringLiteral("Code   Name             Amount"),
        rule,
    };
    auto page = [&](int n) {
        QStringList h = heading;
        // The page line goes in after the three title lines and ends flush with the rule: 22
        // blanks and the 8 characters of "Page : 1" make 30. With it the heading has its 7 lines.
        // The form feed precedes the first line of later pages, so the first page starts without
        // one.
        h.insert(3, QString(22, QLatin1Char(' ')) + QStringLiteral("Page : %1").arg(n));
        if (n > 1) h[0].prepend(FF);
        return h;
    };
    QStringList expected = page(1);
    expected << QStringLiteral("A1     Alpha Trad       100.00")  // text is cut to its column
             << QStringLiteral("A2     Beta       123456789.50")  // the amount widens its column
             << rule << B + QStringLiteral("       Total A    123456889.50") + NB;
    // Page 1 is full here: two ledger rows, a rule and Total A are its 4 body lines. On page 2 the
    // two totals in a row share one rule, and the closing rule comes after the 4 body lines
    // without starting a third page.
    expected << page(2);
    expected << QStringLiteral("B1     Gamma              5.00") << rule
             << B + QStringLiteral("       Total B            5.00") + NB
             << B + QStringLiteral("       GrandTotal 123456894.50") + NB;
    expected << rule;
    EXPECT_EQ(Joined(lines), Joined(expected));
}

TEST_F(GridOutputs, AWideReportIsCondensedAndUnsetWidthsFitTheirColumn) {
    Grid_Table t = Ledger();
    orv::ui::Grid_Report_Headings h;
    h.Report_Title = QStringLiteral("Wide");
    // Widths for the first column only: the others fit their texts.
    QStringList lines = Texts(orv::ui::Grid_Report_Lines(t, h, {70}));
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("\x0F"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("\x12")));
    const QString widest = QStringLiteral("A1") + QString(68, QLatin1Char(' ')) +
                           QStringLiteral(" Alpha Traders Ltd       100.00");
    EXPECT_TRUE(lines.contains(widest)) << Joined(lines);

    // A column the form hides is left out; a centred column is centred.
    t.columns[0].alignment = Qt::AlignHCenter;
    // The last argument lists column indexes to leave out, here the name. "A1" centred in 6 has
    // two blanks on each side; the amount, given 8, still grows to 12.
    lines = Texts(orv::ui::Grid_Report_Lines(t, h, {6, 3, 10, 8}, {2}));
    EXPECT_TRUE(lines.contains(QStringLiteral("  A1         100.00"))) << Joined(lines);
}

TEST_F(GridOutputs, TheWorkbookHasTheHeadingsAndNumbersAsNumbers) {
    orv::ui::Grid_Print pg;
    pg.Company_Heading = QStringLiteral("Orvelle Securities");
    pg.Report_Title = QStringLiteral("Ledger: April/2024");
    pg.Set_Heading_Line(1, QStringLiteral("All parties"));
    pg.Export_Folder = dir.filePath(QStringLiteral("exports"));
    Grid_Table t = Ledger();
    // Text and value differ on purpose: the cell must hold 1000.5, not the text with its thousands
    // comma. The amount in the next row stays a string value and must come out as a number too.
    t.rows[1].text[3] = QStringLiteral("1,000.50");
    t.rows[1].value[3] = 1000.5;
    // A stored name's override and mark are blanked; its joiner stays.
    t.rows[2].text[2] = QStringLiteral("Beta") + QChar(0x202E) + QStringLiteral("01") + QChar(0x200F) + QStringLiteral("क्") +
                        QChar(0x200D) + QStringLiteral("ष");
    t.rows[2].value[2] = t.rows[2].text[2];
    const QString path = pg.Export_To_Excel(t);
    // The colon and the slash of the title each become an underscore in the file name, while cell
    // A2 keeps the title as written. The exports folder isn't made by the test, so the export has
    // to create it.
    EXPECT_EQ(path, dir.filePath(QStringLiteral("exports/Ledger_ April_2024.xlsx")));
    EXPECT_EQ(opened, QStringList{path}) << "opened with the desktop's application";

    const QString sheet = QString::fromUtf8(Unzip(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString strings = QString::fromUtf8(Unzip(path, QStringLiteral("xl/sharedStrings.xml")));
    const QString styles = QString::fromUtf8(Unzip(path, QStringLiteral("xl/styles.xml")));
    // Gives the cell's whole XML element, or an empty string if the sheet has no such cell, which
    // is how the check on D5 shows that the hidden column left no fourth one. The closing quote in
    // the pattern keeps A1 from matching A11.
    auto cell = [&](const QString& ref) {
        const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]*>.*?</c>").arg(ref));
        return re.match(sheet).captured(0);
    };
    // A text cell holds t="s" and an index into the shared strings, not the text itself. The index
    // is looked up by counting t elements, which works as long as each shared string has exactly
    // one.
    auto stringAt = [&](const QString& ref) {
        const QString c = cell(ref);
        if (!c.contains(QStringLiteral("t=\"s\""))) return QStringLiteral("<not a string>");
        const int index = QRegularExpression(QStringLiteral("<v>(\\d+)</v>")).match(c).captured(1).toInt();
        const auto all = QRegularExpression(QStringLiteral("<t[^>]*>(.*?)</t>")).globalMatch(strings);
        QStringList list;
        for (auto it = all; it.hasNext();) list << it.next().captured(1);
        return list.value(index);
    };
    // A number cell carries no t attribute, so finding one means the amount was stored as text.
    auto numberAt = [&](const QString& ref) {
        const QString c = cell(ref);
        if (c.contains(QStringLiteral("t=\""))) return QStringLiteral("<not a number>");
        return QRegularExpression(QStringLiteral("<v>(.*?)</v>")).match(c).captured(1);
    };
    EXPECT_EQ(stringAt(QStringLiteral("A1")).toStdString(), "Orvelle Securities");
    EXPECT_EQ(stringAt(QStringLiteral("A2")).toStdString(), "Ledger: April/2024");
    EXPECT_EQ(stringAt(QStringLiteral("A3")).toStdString(), "All parties");
    // Row 5: the grid's heading row, without the hidden column.
    EXPECT_EQ(stringAt(QStringLiteral("A5")).toStdString(), "Code");
    EXPECT_EQ(stringAt(QStringLiteral("B5")).toStdString(), "Name");
    EXPECT_EQ(stringAt(QStringLiteral("C5")).toStdString(), "Amount");
    EXPECT_EQ(cell(QStringLiteral("D5")), QString());
    EXPECT_EQ(stringAt(QStringLiteral("B6")).toStdString(), "Alpha Traders Ltd") << "text is never cut";
    // Three title lines and a gap put grid row 0 on sheet row 5, so grid row 1 is row 6 and the
    // grand total, grid row 6, is row 11. With id left out, the amount is column C.
    EXPECT_EQ(numberAt(QStringLiteral("C6")).toStdString(), "1000.5");
    EXPECT_EQ(numberAt(QStringLiteral("C7")).toStdString(), "123456789.5");
    EXPECT_EQ(stringAt(QStringLiteral("B7")), QStringLiteral("Beta 01 क्") + QChar(0x200D) + QStringLiteral("ष"));
    EXPECT_EQ(stringAt(QStringLiteral("B8")).toStdString(), "Total A");
    EXPECT_EQ(numberAt(QStringLiteral("C11")).toStdString(), "123456894.5");
    EXPECT_EQ(stringAt(QStringLiteral("A6")).toStdString(), "A1") << "codes stay text";
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"#,##0.00\""))) << styles.toStdString();
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
}

// An amount a form wrote as text into a column of no alignment of its own is
// shown by the grid as a figure, and goes into the workbook as a number; a
// code written with a leading zero keeps its zero as text.
TEST_F(GridOutputs, AFigureShownInAColumnOfNoAlignmentIsANumberAndALeadingZeroCodeStaysText) {
    // No company, title or heading line is set, so the grid's heading row lands on sheet row 1 and
    // the data starts at row 2. The first two columns have the general flag and the third doesn't,
    // though its texts look like numbers too.
    Grid_Table t;
    t.fixedRows = 1;
    Grid_Table_Column general{QStringLiteral("c"), 900, false, false, 0};
    general.general = true;
    Grid_Table_Column aligned = general;
    aligned.general = false;
    t.columns = {general, general, aligned};
    t.rows = {Row({QStringLiteral("Amount"), QStringLiteral("HSN"), QStringLiteral("Fixed")}),
              Row({QStringLiteral("1,180.50"), QStringLiteral("0402"), QStringLiteral("7")}),
              Row({QStringLiteral("-12"), QStringLiteral("998311"), QStringLiteral("8")}),
              Row({QStringLiteral("=1+1"), QStringLiteral("0"), QStringLiteral("9")})};
    orv::ui::Grid_Print pg;
    pg.Export_Folder = dir.path();
    const QString path = pg.Export_To_Excel(t);
    const QString sheet = QString::fromUtf8(Unzip(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    const auto isNumber = [&](const QString& ref) {
        const QString c = QRegularExpression(QStringLiteral("<c r=\"%1\"[^>]*>").arg(ref)).match(sheet).captured(0);
        // A missing cell would have no t attribute and so pass for a number; this check catches
        // that.
        EXPECT_FALSE(c.isEmpty()) << ref.toStdString();
        return !c.contains(QStringLiteral("t=\""));
    };
    const struct {
        const char* ref;
        // "1,180.50" and "-12" become numbers, but "=1+1" stays text and isn't taken as a formula.
        // "0402" keeps its zero as text, while a lone "0" is a number. The third column's "7" and
        // "8" stay text because general is off there.
        bool number;
    } cells[] = {{"A2", true}, {"A3", true}, {"A4", false}, {"B2", false}, {"B3", true}, {"B4", true},
                 {"C2", false}, {"C3", false}};
    for (const auto& c : cells) EXPECT_EQ(isNumber(QString::fromLatin1(c.ref)), c.number) << c.ref;
}

TEST_F(GridOutputs, TheWorkbookNameNeverLeavesTheExportFolder) {
    orv::ui::Grid_Print pg;
    pg.Report_Title = QStringLiteral("../../etc/passwd");
    EXPECT_EQ(pg.Export_Path(), dir.filePath(QStringLiteral("______etc_passwd.xlsx")));
    pg.Output_File = g_AppDataPath + QStringLiteral("\\TDS_Summary.txt");
    EXPECT_EQ(pg.Export_Path(), dir.filePath(QStringLiteral("TDS_Summary.xlsx")));
    pg.Output_File.clear();
    pg.Report_Title.clear();
    EXPECT_EQ(pg.Export_Path(), dir.filePath(QStringLiteral("Grid_Export.xlsx")));
}

} // namespace
