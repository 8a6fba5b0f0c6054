#include "platform/ui/Grid_Report.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Grid_Format.h"

#include "platform/db/Shown_Text.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>
#include <algorithm>
#include <stdexcept>
#include <xlsxwriter.h>

namespace orv::ui {

namespace {

// The number format that shows a value the way the grid's text shows it:
// its decimals, digit grouping, negatives in brackets.
QString NumberFormat(const QString& shown) {
    const QString t = shown.trimmed();
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (dot >= 0)
        for (qsizetype i = dot + 1; i < t.size() && t[i].isDigit(); ++i) ++decimals;
    QString f = t.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) f += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    if (t.startsWith(QLatin1Char('('))) f = f + QStringLiteral(";(") + f + QLatin1Char(')');
    return f;
}

// A spreadsheet keeps fifteen significant digits of a number: a figure shown
// with more (an amount past 9,999,999,999,999.99) goes in as its text, so
// that the workbook shows the figure the grid shows.
bool Wider_Than_The_Sheet(const QString& shown) {
    qsizetype first = -1, last = -1, digits = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar ch = shown[i];
        if (!ch.isDigit()) continue;
        ++digits;
        if (ch != QLatin1Char('0')) {
            if (first < 0) first = digits;
            last = digits;
        }
    }
    return first >= 0 && last - first + 1 > 15;
}

// A cell of a column with no alignment of its own that holds a figure is
// shown by the grid as a number, right-aligned; it goes into the workbook as
// one too, whatever the form wrote it as (an amount written as text included),
// so that a spreadsheet adds it up. A whole number written with a leading
// zero ("0402", "07") is a code whose zero a number would drop: it stays
// text.
bool Shown_As_Figure(const QString& shown) {
    if (!grid::Parse_Number(shown)) return false;
    QString t = shown.trimmed();
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) t = t.mid(1).trimmed();
    return !(t.size() > 1 && t.at(0) == QLatin1Char('0') && t.at(1).isDigit());
}

// A cell that shows a date, in the shape the program writes one
// (31-Mar-2025, 31/03/2025, 2025-03-31) or held as a date: it goes into the
// workbook as a date, shown in that same shape, so that a spreadsheet sorts
// and reckons with it. The number format for its shape, or none.
struct Sheet_Date {
    QDate day;
    QString format;
};
std::optional<Sheet_Date> Shown_As_Date(const QString& shown, const QVariant& value) {
    static const QRegularExpression named(QStringLiteral("^\\d{2}-[A-Za-z]{3}-\\d{4}$"));
    static const QRegularExpression slashed(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString t = shown.trimmed();
    QString format;
    if (named.match(t).hasMatch()) format = QStringLiteral("dd-mmm-yyyy");
    else if (slashed.match(t).hasMatch()) format = QStringLiteral("dd/mm/yyyy");
    else if (iso.match(t).hasMatch()) format = QStringLiteral("yyyy-mm-dd");
    else if (t.isEmpty() && (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) &&
             value.toDate().isValid())
        return Sheet_Date{value.toDate(), QStringLiteral("dd-mmm-yyyy")};
    if (format.isEmpty()) return std::nullopt;
    const QDate day = orv::typed::Shown_Date(t);
    // A spreadsheet's days start in 1900.
    if (!day.isValid() || day.year() < 1900) return std::nullopt;
    return Sheet_Date{day, format};
}

class Workbook {
public:
    explicit Workbook(const QString& path) {
        wb_ = workbook_new(path.toUtf8().constData());
        if (!wb_) throw std::runtime_error(QStringLiteral("Cannot create the workbook %1").arg(path).toStdString());
        ws_ = workbook_add_worksheet(wb_, "Report");
        bold_ = workbook_add_format(wb_);
        format_set_bold(bold_);
    }
    ~Workbook() {
        if (wb_) workbook_close(wb_);
    }
    void Close() {
        lxw_workbook* wb = wb_;
        wb_ = nullptr;
        const lxw_error err = workbook_close(wb);
        if (err != LXW_NO_ERROR)
            throw std::runtime_error(std::string("Cannot write the workbook: ") + lxw_strerror(err));
    }
    void Text(int r, int c, const QString& text, bool bold) {
        if (text.isEmpty()) return;
        Check(worksheet_write_string(ws_, r, static_cast<lxw_col_t>(c), text.toUtf8().constData(),
                                     bold ? bold_ : nullptr));
    }
    void Number(int r, int c, double v, const QString& numFormat, bool bold) {
        Check(worksheet_write_number(ws_, r, static_cast<lxw_col_t>(c), v, Format(numFormat, bold)));
    }
    void Date(int r, int c, const QDate& day, const QString& dateFormat, bool bold) {
        lxw_datetime when{day.year(), day.month(), day.day(), 0, 0, 0.0};
        Check(worksheet_write_datetime(ws_, r, static_cast<lxw_col_t>(c), &when, Format(dateFormat, bold)));
    }
    void Width(int c, double chars) {
        worksheet_set_column(ws_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), chars, nullptr);
    }
    void Freeze(int rows) { worksheet_freeze_panes(ws_, rows, 0); }

private:
    lxw_format* Format(const QString& numFormat, bool bold) {
        const QString key = numFormat + (bold ? QStringLiteral("|b") : QString());
        auto it = formats_.constFind(key);
        if (it != formats_.constEnd()) return it.value();
        lxw_format* f = workbook_add_format(wb_);
        format_set_num_format(f, numFormat.toUtf8().constData());
        if (bold) format_set_bold(f);
        formats_.insert(key, f);
        return f;
    }
    static void Check(lxw_error err) {
        if (err != LXW_NO_ERROR) throw std::runtime_error(std::string("Cannot write the workbook: ") + lxw_strerror(err));
    }

    lxw_workbook* wb_ = nullptr;
    lxw_worksheet* ws_ = nullptr;
    lxw_format* bold_ = nullptr;
    QHash<QString, lxw_format*> formats_;
};

} // namespace

void Write_Grid_Workbook(const Grid_Table& table, const Grid_Report_Headings& headings, const QString& path,
                         const std::set<int>& hiddenColumns) {
    using orv::shell::Printable_Text;
    std::vector<int> cols;
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c)
        if (!table.columns[c].hidden && !hiddenColumns.count(c)) cols.push_back(c);
    const int rowCount = static_cast<int>(table.rows.size());
    const int fixedRows = std::clamp(table.fixedRows, 0, rowCount);

    Workbook book(path);
    int r = 0;
    const QString top[] = {headings.Company_Heading, headings.Report_Title, headings.Heading_Lines[0],
                           headings.Heading_Lines[1], headings.Heading_Lines[2]};
    for (int i = 0; i < 5; ++i) {
        const QString t = Printable_Text(top[i]).trimmed();
        if (!t.isEmpty()) book.Text(r++, 0, t, i < 2);
    }
    if (r > 0) ++r;  // a blank row under the headings

    std::vector<int> widest(cols.size(), 0);
    auto cellText = [&](int row, int c) {
        const Grid_Table_Row& gr = table.rows[row];
        if (c < static_cast<int>(gr.text.size())) return Printable_Text(gr.text[c]).trimmed();
        if (c < static_cast<int>(gr.value.size())) return Printable_Text(gr.value[c].toString()).trimmed();
        return QString();
    };

    int headingRows = 0;
    for (int row = 0; row < fixedRows; ++row) {
        if (table.rows[row].hidden) continue;
        for (size_t k = 0; k < cols.size(); ++k) {
            const QString t = cellText(row, cols[k]);
            book.Text(r, static_cast<int>(k), t, true);
            widest[k] = std::max(widest[k], static_cast<int>(t.size()));
        }
        ++r;
        ++headingRows;
    }
    const int firstData = r;

    for (int row = fixedRows; row < rowCount; ++row) {
        const Grid_Table_Row& gr = table.rows[row];
        if (gr.hidden) continue;
        const bool bold = gr.bold || gr.subtotal;
        for (size_t k = 0; k < cols.size(); ++k) {
            const int c = cols[k];
            const QString t = cellText(row, c);
            widest[k] = std::max(widest[k], static_cast<int>(t.size()));
            const bool typed = c < static_cast<int>(gr.value.size()) && Grid_Value_Is_Number(gr.value[c]);
            const bool figure = table.columns[c].general && Shown_As_Figure(t);
            if ((table.columns[c].numeric || typed || figure) && !Wider_Than_The_Sheet(t)) {
                if (auto n = Grid_Cell_Number(table, row, c)) {
                    book.Number(r, static_cast<int>(k), *n, t.isEmpty() ? QStringLiteral("General") : NumberFormat(t),
                                bold);
                    continue;
                }
            }
            if (const auto date = Shown_As_Date(t, c < static_cast<int>(gr.value.size()) ? gr.value[c] : QVariant())) {
                book.Date(r, static_cast<int>(k), date->day, date->format, bold);
                continue;
            }
            book.Text(r, static_cast<int>(k), t, bold);
        }
        ++r;
    }
    for (size_t k = 0; k < cols.size(); ++k) book.Width(static_cast<int>(k), std::clamp(widest[k] + 2, 6, 60));
    if (headingRows > 0) book.Freeze(firstData);
    book.Close();
}

} // namespace orv::ui
