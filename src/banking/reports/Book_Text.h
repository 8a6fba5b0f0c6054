#pragma once
// The layout pieces the bank and cash books share: blanks, fields left or
// right in a width, centring blanks, English month names, and a field
// placed at a column.
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cmath>

namespace orv::banking::book_text {

// The report file and the texts every book is written with.
using orv::money::PaiseText;
using orv::shell::Printable_Text;
using orv::shell::Report_File;

inline QString Blanks(int n) { return QString(n > 0 ? n : 0, QLatin1Char(' ')); }
// A value longer than the width is written whole.
inline QString Left(const QString& s, int w) { return s.size() >= w ? s : s + Blanks(w - static_cast<int>(s.size())); }
inline QString Right(const QString& s, int w) { return s.size() >= w ? s : Blanks(w - static_cast<int>(s.size())) + s; }
// Appends to a line being built: blanks (none for n <= 0), or a field left
// or right in a width (a longer value whole). The books build each line in
// one text rather than from a chain of pieces.
inline void Add_Blanks(QString& line, int n) {
    if (n > 0) line.resize(line.size() + n, QLatin1Char(' '));
}
inline void Add_Left(QString& line, const QString& s, int w) {
    line += s;
    Add_Blanks(line, w - static_cast<int>(s.size()));
}
inline void Add_Right(QString& line, const QString& s, int w) {
    Add_Blanks(line, w - static_cast<int>(s.size()));
    line += s;
}
using orv::shell::Printable_Text;
// Half of n blanks, halves to the even number: what centres a text.
inline QString Half(int n) { return Blanks(static_cast<int>(std::lrint(n / 2.0))); }
inline QString English(const QDate& d, const char* format) {
    return d.isValid() ? QLocale(QLocale::English).toString(d, QLatin1String(format)) : QString();
}
inline QString English(const QDateTime& d, const char* format) {
    return QLocale(QLocale::English).toString(d, QLatin1String(format));
}
// "dd/MM/yyyy" (or with another separator) without a locale: the books
// print one or two on every line.
inline QString Day_Text(const QDate& d, char sep) {
    if (!d.isValid()) return QString();
    int y = d.year(), m = d.month(), day = d.day();
    if (y < 1000 || y > 9999) return English(d, sep == '/' ? "dd/MM/yyyy" : "dd-MM-yyyy");
    const char text[10] = {char('0' + day / 10), char('0' + day % 10), sep, char('0' + m / 10), char('0' + m % 10), sep,
                           char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10)};
    return QString::fromLatin1(text, 10);
}
// A field at a column: a line already at or past it is ended first.
inline void At(orv::shell::Report_File& f, int column, const orv::shell::Coded_Text& text) {
    if (f.Column() > column) f.Print_Line();
    f.Tab(column);
    f.Print_Coded(text);
}
// A day's totals of the daily books: "Total : " between two rules of
// `ruleWidth` from column 81, the debits right in 15 columns from
// `drColumn`, the credits 16 further on.
inline void Day_Total(orv::shell::Report_File& f, int ruleWidth, int drColumn, qint64 dr, qint64 cr) {
    At(f, 81, QString(ruleWidth, QLatin1Char('-')));
    At(f, 81, QStringLiteral("Total : "));
    At(f, drColumn, Right(PaiseText(dr), 15));
    At(f, drColumn + 16, Right(PaiseText(cr), 15));
    At(f, 81, QString(ruleWidth, QLatin1Char('-')));
}

} // namespace orv::banking::book_text
