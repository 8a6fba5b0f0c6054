/*
 * Lays out a one-page electricity bill as fixed-width text with printer codes. Write_Elec_Bill
 * prints the heading, the run date and the page number, then passes the sheet's field lines and
 * its charges through the same Field helper, so captions, colons and values line up in both
 * blocks. The printer codes have to be set up before the heading uses them.
 */
#include "expenses/reports/Elec_Bill_Print.h"

#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

#include <QLocale>

namespace orv::expenses {

namespace {
constexpr int Width = 90;

using orv::shell::Printable_Text;

// Blanks up to the column; a line already past it is ended first.
void Column(orv::shell::Report_File& f, int column) {
    if (f.Column() > column) f.Print_Line();
    f.Tab(column);
}

// The start column of a text centred in the width, halves to the even one.
int Centred(const QString& text) {
    // Halves round to the even column: 15 characters leave 75, so 37 becomes 38, while 17 leave 73
    // and stay at 36.
    const int twice = Width - static_cast<int>(text.size());
    int start = twice / 2;
    if (twice % 2 != 0 && start % 2 != 0) ++start;
    return start;
}

void Field(orv::shell::Report_File& f, const QString& caption, const QString& value) {
    Column(f, 10);
    f.Print(Printable_Text(caption));
    // A caption of up to 16 characters ends by column 25 and keeps the colon on its line; a longer
    // one moves colon and value to the next.
    Column(f, 26);
    f.Print(QStringLiteral(" : "));
    Column(f, 29);
    f.Print_Line(Printable_Text(value));
}
} // namespace

QString Elec_Amount(qint64 paise) { return orv::money::PaiseText(paise).rightJustified(10); }

void Write_Elec_Bill(const QString& path, const Elec_Bill_Sheet& sheet, const QDateTime& runDate) {
    Init_Printer_Codes();
    orv::shell::Report_File f(path);
    const QString firm = QStringLiteral("Velmont & Company ");
    const QString title = QStringLiteral("Electricity Bill");
    f.Print_Line();
    f.Print_Line();
    f.Tab(10);
    f.Tab(Centred(firm));
    f.Print_Coded_Line(g_PrnBoldOn + firm);
    f.Tab(10);
    f.Tab(Centred(firm));
    f.Print_Coded_Line(QString(firm.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Tab(10);
    f.Tab(Centred(title));
    f.Print_Line(title);
    const QString run = QStringLiteral("Run Date : ") + QLocale::c().toString(runDate, QStringLiteral("dd-MMM-yyyy HH:mm"));
    // The last character falls on column 89, where the dashed rule also ends: 28 characters start
    // at 62.
    f.Tab(Width - static_cast<int>(run.size()));
    f.Print_Line(run);
    const QString page = QStringLiteral(" Page No : 1");
    f.Tab(Width - static_cast<int>(page.size()));
    f.Print_Line(page);
    f.Tab(10);
    f.Print_Line(QString(80, QLatin1Char('-')));
    f.Print_Line();
    for (const auto& [caption, value] : sheet.fields) Field(f, caption, value);
    f.Print_Line();
    f.Tab(10);
    f.Print_Coded_Line(g_PrnBoldOn + g_PrnUnderlineOn + QStringLiteral("Bill Details") + g_PrnUnderlineOff + g_PrnBoldOff);
    f.Print_Line();
    for (const auto& [caption, paise] : sheet.charges) Field(f, caption, Elec_Amount(paise));
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    f.Close();
}

} // namespace orv::expenses
