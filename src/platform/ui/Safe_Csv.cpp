#include "platform/ui/Safe_Csv.h"

#include <QRegularExpression>

namespace orv::ui {

namespace {

QString Cell(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (number.match(text).hasMatch()) return text;
    QString t = text;
    // A spreadsheet takes a cell that begins with any of these as a formula
    // (a tab or a carriage return before one hides it from a plain look).
    if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.at(0))) t.prepend(QLatin1Char('\''));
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
