#include "platform/ui/Safe_Csv.h"

#include "platform/shell/Printer_Codes.h"

#include <QRegularExpression>

namespace orv::ui {

namespace {

// A spreadsheet takes a cell that begins with any of these as a formula
// (a tab or a carriage return before one hides it from a plain look).
bool Leads_A_Formula(QChar ch) { return QStringLiteral("=+-@\t\r").contains(ch); }

QString Cell(const QString& text) {
    // A number to its very end: a line break or a blank after the digits
    // makes the cell text (a "$" would let a final line break through, and
    // the record would end inside the cell).
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")));
    if (number.match(text).hasMatch()) return text;
    // The file is for a person's eyes: its controls become blanks, as a
    // report's and the workbook's do.
    QString t = orv::shell::Printable_Text(text);
    // The formula is judged on the text as stored: past the controls that
    // lead it, which are blanks now.
    qsizetype first = 0;
    while (first < text.size() && t.at(first) != text.at(first)) ++first;
    if (!text.isEmpty() && (Leads_A_Formula(text.at(0)) || (first < text.size() && Leads_A_Formula(text.at(first)))))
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
