/*
 * Turns a grid table into a paged text report or an Excel workbook. For text, cells are read as
 * printable strings, columns are sized in characters, and the rows are laid out page by page as
 * lines with printer codes, which are then written to a file. Grid_Print keeps the headings,
 * hidden columns, file names and layout between calls and passes them to either output, so they
 * must be set before printing or exporting. The number parsing here decides both which texts may
 * not be cut and what number a cell yields.
 */
#include "platform/ui/Grid_Report.h"
#include "platform/ui/StatusBar.h"

#include "platform/shell/External_Commands.h"
#include "platform/shell/Printer_Codes.h"
#include "platform/shell/Report_Text.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace orv::ui {

using prn = orv::shell::Printer_Code;
using orv::shell::Coded_Text;
using orv::shell::Printable_Text;

namespace {

// Reads an amount as a grid shows it: brackets mean negative and commas are dropped wherever they
// stand, so "(1,234.50)" gives -1234.5. The pattern refuses exponents, currency signs and empty
// text, which give nullopt rather than 0. Callers test whether there is a result, not its value,
// so "0" still counts as a number.
std::optional<double> ParseNumber(QString text) {
    text = text.trimmed();
    bool neg = false;
    if (text.size() > 2 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        neg = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    text.remove(QLatin1Char(','));
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const double v = text.toDouble();
    return neg ? -v : v;
}

} // namespace

// Goes by the stored type, not the content: a string holding "12" is not a number here, and
// neither is a bool.
bool Grid_Value_Is_Number(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

namespace {

// The shown text wins over the value, even when it is empty; the value is used only where the
// row's text list is too short to reach the column. The row must be in range, as it is not
// checked.
QString CellText(const Grid_Table& table, int row, int col) {
    const Grid_Table_Row& r = table.rows[row];
    if (col < static_cast<int>(r.text.size())) return Printable_Text(r.text[col]).trimmed();
    if (col < static_cast<int>(r.value.size())) return Printable_Text(r.value[col].toString()).trimmed();
    return QString();
}

enum class Align { Left, Right, Centre };

// A numeric column goes to the right whatever its alignment flags say.
Align ColumnAlign(const Grid_Table_Column& col) {
    if (col.numeric || (col.alignment & Qt::AlignRight)) return Align::Right;
    if (col.alignment & Qt::AlignHCenter) return Align::Centre;
    return Align::Left;
}

// Brings a text to the column's width, except for a number longer than that, which comes back
// whole.
QString Fit(QString text, int width, Align align) {
    if (text.size() > width) {
        // Amounts (and any number) are never cut: the column was widened for them.
        if (!ParseNumber(text)) text.truncate(width);
    }
    const int pad = width - static_cast<int>(text.size());
    if (pad <= 0) return text;
    switch (align) {
    case Align::Right: return QString(pad, QLatin1Char(' ')) + text;
    // An odd space goes to the right: with 3 to fill, 1 is put before the text and 2 after it.
    case Align::Centre: return QString(pad / 2, QLatin1Char(' ')) + text + QString(pad - pad / 2, QLatin1Char(' '));
    case Align::Left: break;
    }
    return text + QString(pad, QLatin1Char(' '));
}

QString RightTrimmed(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    s.truncate(n);
    return s;
}

// Gives the column numbers in grid order, leaving out those hidden in the table and those hidden
// for the report. The numbers still index table.columns, while a position in this list indexes the
// report's widths.
std::vector<int> ShownColumns(const Grid_Table& table, const std::set<int>& hidden) {
    std::vector<int> cols;
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c)
        if (!table.columns[c].hidden && !hidden.count(c)) cols.push_back(c);
    return cols;
}

} // namespace

// The reverse order of CellText: the stored value comes first, so a figure rounded for display
// keeps its full precision. A value that is null or cannot be read as a number falls back to the
// shown text.
std::optional<double> Grid_Cell_Number(const Grid_Table& table, int row, int col) {
    if (row < 0 || row >= static_cast<int>(table.rows.size()) || col < 0) return std::nullopt;
    const Grid_Table_Row& r = table.rows[row];
    if (col < static_cast<int>(r.value.size())) {
        const QVariant& v = r.value[col];
        if (Grid_Value_Is_Number(v)) return v.toDouble();
        if (!v.isNull())
            if (auto n = ParseNumber(v.toString())) return n;
    }
    if (col < static_cast<int>(r.text.size())) return ParseNumber(r.text[col]);
    return std::nullopt;
}

QList<orv::shell::Coded_Text> Grid_Report_Lines(const Grid_Table& table, const Grid_Report_Headings& headings,
                              const std::vector<int>& widths, const std::set<int>& hiddenColumns,
                              const Grid_Report_Layout& layout) {
    const std::vector<int> cols = ShownColumns(table, hiddenColumns);
    const int rowCount = static_cast<int>(table.rows.size());
    // Clamped so that the heading and body loops stay within the rows when the table claims more
    // fixed rows than it has.
    const int fixedRows = std::clamp(table.fixedRows, 0, rowCount);

    // Column widths: as given, or fitted; widened for any number that does not fit.
    std::vector<int> width(cols.size());
    for (size_t k = 0; k < cols.size(); ++k) {
        const int c = cols[k];
        int w = c < static_cast<int>(widths.size()) ? std::max(0, widths[c]) : 0;
        // A missing, zero or negative width means the column is fitted to its longest visible
        // text, heading rows included. With a given width only numbers widen it: at 8,
        // "1,234,567.00" makes the column 12 wide, while a longer description is cut to 8.
        const bool fit = w == 0;
        for (int r = 0; r < rowCount; ++r) {
            if (table.rows[r].hidden) continue;
            const QString t = CellText(table, r, c);
            if (fit || ParseNumber(t)) w = std::max(w, static_cast<int>(t.size()));
        }
        width[k] = std::max(w, 1);
    }
    int reportWidth = 0;
    for (int w : width) reportWidth += w;
    // One space stands between neighbouring columns, as rowLine joins them: widths 10, 20 and 12
    // make a report 44 wide.
    reportWidth += std::max(0, static_cast<int>(cols.size()) - 1);
    reportWidth = std::max(reportWidth, 1);
    const bool condensed = reportWidth > 80;
    const QString rule(reportWidth, QLatin1Char('-'));

    auto rowLine = [&](int r) {
        QStringList cells;
        for (size_t k = 0; k < cols.size(); ++k)
            cells << Fit(CellText(table, r, cols[k]), width[k], ColumnAlign(table.columns[cols[k]]));
        return RightTrimmed(cells.join(QLatin1Char(' ')));
    };

    // The headings of every page.
    QList<Coded_Text> titleBlock;
    const QString company = Printable_Text(headings.Company_Heading).trimmed();
    if (!company.isEmpty()) {
        const QString line = orv::shell::Centred_Line(company, reportWidth);
        const qsizetype lead = line.size() - company.size();
        // The bold codes go in after centring, so that their characters, which take no room on
        // paper, do not shift the heading.
        titleBlock << line.left(lead) + prn::BoldOn + company + prn::BoldOff;
    }
    const QString title = Printable_Text(headings.Report_Title).trimmed();
    if (!title.isEmpty()) titleBlock << orv::shell::Centred_Line(title, reportWidth);
    for (const QString& h : headings.Heading_Lines) {
        const QString t = Printable_Text(h).trimmed();
        if (!t.isEmpty()) titleBlock << orv::shell::Centred_Line(t, reportWidth);
    }
    QStringList columnHeadings;
    for (int r = 0; r < fixedRows; ++r)
        if (!table.rows[r].hidden) columnHeadings << rowLine(r);

    QList<Coded_Text> lines;
    int page = 0;
    int bodyUsed = 0;
    // The 2 are the page number line and the rule below it; column headings add their own lines
    // and one more rule. Three title lines and one heading row take 3 + 2 + 1 + 1 = 7 lines,
    // leaving 53 for rows on a page of 60.
    const int headerLines = static_cast<int>(titleBlock.size()) + 2 + static_cast<int>(columnHeadings.size()) +
                            (columnHeadings.isEmpty() ? 0 : 1);
    // At least one row goes on each page, even when the headings alone fill it.
    const int perPage = std::max(1, layout.Lines_Per_Page - headerLines);
    auto startPage = [&] {
        ++page;
        QList<Coded_Text> block = titleBlock;
        const QString pageText = QStringLiteral("Page : %1").arg(page);
        block << QString(std::max(0, reportWidth - static_cast<int>(pageText.size())), QLatin1Char(' ')) + pageText;
        block << rule;
        if (!columnHeadings.isEmpty()) {
            for (const QString& h : columnHeadings) block << h;
            block << rule;
        }
        // The codes are joined to the page's first line instead of taking a line of their own,
        // which would upset the count. That line exists even without titles, since the page number
        // is in the block. Condensed print is switched on once, on page 1, and holds until the
        // last line of the report.
        if (page > 1) block.first() = prn::FormFeed + block.first();
        else if (condensed) block.first() = prn::CondensedOn + block.first();
        lines << block;
        bodyUsed = 0;
    };

    // Started before the loop, so a table without body rows still prints its headings.
    startPage();
    bool inSubtotals = false;
    for (int r = fixedRows; r < rowCount; ++r) {
        const Grid_Table_Row& row = table.rows[r];
        if (row.hidden) continue;
        // Only the first of a run of subtotal rows gets a rule above it. Hidden rows are skipped
        // before this, so they do not break a run.
        const bool ruleFirst = row.subtotal && !inSubtotals;
        const int need = ruleFirst ? 2 : 1;
        // A rule and its subtotal are kept together: with 53 lines a page and 52 used, the pair
        // would need 54, so both move on. The test for bodyUsed > 0 stops an empty page from being
        // left behind when the pair is larger than a page. At the top of a page the rule is left
        // out, as the headings already end in one.
        if (bodyUsed > 0 && bodyUsed + need > perPage) startPage();
        if (ruleFirst && bodyUsed > 0) {
            lines << rule;
            ++bodyUsed;
        }
        Coded_Text line = rowLine(r);
        if (row.subtotal || row.bold) line = prn::BoldOn + line + prn::BoldOff;
        lines << line;
        ++bodyUsed;
        inSubtotals = row.subtotal;
    }
    lines << (condensed ? rule + prn::CondensedOff : Coded_Text(rule));
    return lines;
}

void Write_Grid_Report(const Grid_Table& table, const Grid_Report_Headings& headings,
                       const std::vector<int>& widths, const QString& outputFile,
                       const std::set<int>& hiddenColumns, const Grid_Report_Layout& layout) {
    const QList<Coded_Text> lines = Grid_Report_Lines(table, headings, widths, hiddenColumns, layout);
    orv::shell::Report_File file(outputFile);
    for (const Coded_Text& line : lines) file.Print_Coded_Line(line);
    file.Close();
}

// Headings are numbered from 1 to 3; any other number is ignored here and reads back as an empty
// string.
void Grid_Print::Set_Heading_Line(int n, const QString& text) {
    if (n >= 1 && n <= 3) headingLines_[n - 1] = text;
}

QString Grid_Print::Heading_Line(int n) const { return n >= 1 && n <= 3 ? headingLines_[n - 1] : QString(); }

Grid_Report_Headings Grid_Print::Headings() const {
    Grid_Report_Headings h;
    h.Company_Heading = Company_Heading;
    h.Report_Title = Report_Title;
    for (int i = 0; i < 3; ++i) h.Heading_Lines[i] = headingLines_[i];
    return h;
}

void Grid_Print::Hide_Column(int col, bool hide) {
    if (hide) hidden_.insert(col);
    else hidden_.erase(col);
}

// The flag and option are accepted but have no effect on the output.
void Grid_Print::Print_To_File(const Grid_Table& table, const std::vector<int>& widths, bool flag, int option) {
    Q_UNUSED(flag);
    Q_UNUSED(option);
    Write_Grid_Report(table, Headings(), widths,
                      Output_File.trimmed().isEmpty() ? QStringLiteral("Grid_Report.txt") : Output_File, hidden_,
                      Layout);
}

// The name comes from Output_File without its last extension, else from the report title, else a
// fixed name. Dots are replaced too, so a base of "Sales.Q1" ends as "Sales_Q1.xlsx", and a title
// "03/04 Sales" as "03_04 Sales.xlsx".
QString Grid_Print::Export_Path() const {
    const QString folder =
        Export_Folder.trimmed().isEmpty() ? orv::shell::Report_Folder() : orv::shell::Report_Path(Export_Folder);
    QString base;
    if (!Output_File.trimmed().isEmpty())
        base = QFileInfo(orv::shell::Report_Path(Output_File)).completeBaseName();
    if (base.isEmpty()) base = Report_Title;
    // The name comes from texts that may carry dates or user values: keep it
    // to plain characters so it can only name a file in the folder.
    QString name;
    for (QChar ch : base.trimmed()) {
        const bool plain = (ch.isLetterOrNumber() && ch.unicode() < 128) || ch == QLatin1Char(' ') ||
                           ch == QLatin1Char('-') || ch == QLatin1Char('_');
        name += plain ? ch : QLatin1Char('_');
    }
    // Trimmed again after the cut, which may have left a space at the end.
    name = name.left(100).trimmed();
    if (name.isEmpty()) name = QStringLiteral("Grid_Export");
    return QDir(folder).filePath(name + QStringLiteral(".xlsx"));
}

namespace {
// Why a workbook could not be written at `path`, in words of the file and
// its folder.
QString Unwritten_Workbook(const QString& path) {
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    const QString name = file.fileName();
    if (file.isDir())
        return QStringLiteral("%1 could not be written in the folder %2: a folder of that name is in its place.")
            .arg(name, folder);
    if (!QFileInfo(file.absolutePath()).isDir())
        return QStringLiteral("%1 could not be written: the folder %2 does not exist and could not be made.")
            .arg(name, folder);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("%1 in the folder %2 could not be written: the file is read-only.").arg(name, folder);
    if (!QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("%1 could not be written: the folder %2 cannot be written.").arg(name, folder);
    return QStringLiteral("%1 could not be written in the folder %2.").arg(name, folder);
}
} // namespace

QString Grid_Print::Export_To_Excel(const Grid_Table& table, bool open) {
    const QString path = Export_Path();
    // The result is not checked here: a folder that could not be made shows up as a failed write,
    // and Unwritten_Workbook then names it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        Write_Grid_Workbook(table, Headings(), path, hidden_);
    } catch (const std::runtime_error& e) {
        // The file and folder are named below the writer's words, and stay
        // in the status bar once the box is closed.
        const QString where = Unwritten_Workbook(path);
        Show_Hint(where);
        throw orv::db::Refusal(QStringLiteral("Error : ") + QString::fromStdString(e.what()), vbCritical)
            .Informative(where);
    }
    // Where the workbook went is told in the status bar, and so is a desktop
    // that has no program to open it: the user finds the file himself.
    const QString written = QStringLiteral("Exported to %1").arg(QDir::toNativeSeparators(path));
    Show_Hint(written);
    if (!open) return path;
    // Begins with the whole "Exported to" text, because this hint replaces the earlier one and the
    // user still needs the path.
    const QString unopened = written + QStringLiteral(": no program could open it");
    // The text is captured by value, so the callback does not depend on this function's locals if
    // it runs after the return. A failure to open is only a hint: the workbook is written by then,
    // and the path is returned all the same.
    const bool opening = orv::shell::Open_With_Desktop(path, [unopened](const QString& why) {
        Show_Hint(why.isEmpty() ? unopened : unopened + QStringLiteral(" (") + why + QLatin1Char(')'));
    });
    if (!opening) Show_Hint(unopened);
    return path;
}

} // namespace orv::ui
