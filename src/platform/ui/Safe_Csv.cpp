#include "platform/ui/Safe_Csv.h"

#include "platform/db/Money.h"
#include "platform/shell/Printer_Codes.h"

#include <QRegularExpression>

namespace orv::ui {

namespace {

// A spreadsheet takes a cell that begins with any of these as a formula
// (a tab or a carriage return before one hides it from a plain look).
bool Leads_A_Formula(QChar ch) { return QStringLiteral("=+-@\t\r").contains(ch); }

// Digits with a decimal part or without, or a decimal part alone (".50",
// as "####.00" shows a fraction), to the very end: a line break or a blank
// after the digits makes the cell text (a "$" would let a final line break
// through, and the record would end inside the cell).
const QRegularExpression& Digits() {
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)?|\\.[0-9]+")));
    return digits;
}

// A plain number, "-12", "3.50", "-.5": written as it is.
bool Plain_Number(const QString& text) {
    return Digits().match(text.startsWith(QLatin1Char('-')) ? text.mid(1) : text).hasMatch();
}

// A figure as the program writes one, of either sign: a plain number, its
// whole digits grouped ("-1,234.50"; Indian grouping, "1,23,456.78", read
// as a typed figure is, orv::money::Without_Grouping), or in brackets
// ("(12.50)", "-(12.50)", as the grid's format "(0.00)" shows one). A
// spreadsheet reads it as a number, never as a formula.
bool Figure(const QString& text) {
    QString t = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    if (t.size() > 2 && t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')) t = t.mid(1, t.size() - 2);
    const std::optional<QString> digits = orv::money::Without_Grouping(t);
    return digits && Digits().match(*digits).hasMatch();
}

QString Cell(const QString& text) {
    if (Plain_Number(text)) return text;
    // The file is for a person's eyes: its controls become blanks, as a
    // report's and the workbook's do.
    QString t = orv::shell::Printable_Text(text);
    // The formula is judged on the text as stored: past the controls that
    // lead it, which are blanks now.
    qsizetype first = 0;
    while (first < text.size() && t.at(first) != text.at(first)) ++first;
    if (!text.isEmpty() && !Figure(text) &&
        (Leads_A_Formula(text.at(0)) || (first < text.size() && Leads_A_Formula(text.at(first)))))
        t.prepend(QLatin1Char('\''));
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

}  // namespace

QByteArray Safe_Csv(const std::vector<QStringList>& rows) {
    QByteArray out;
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& c : row) cells << Cell(c);
        out += cells.join(QLatin1Char(',')).toUtf8();
        out += "\r\n";
    }
    return out;
}

}  // namespace orv::ui
