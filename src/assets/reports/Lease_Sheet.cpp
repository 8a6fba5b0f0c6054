/*
 * Prints one lease from texts the caller has already prepared: labelled header lines, then a table
 * of instalments, then the totals. Nothing is read from the database or added up here, and amounts
 * are only brought into a uniform format. The withPayments switch decides the caption, the print
 * density, the number of amount columns and the payment fields together. The table repeats its
 * title and captions on each new page.
 */
#include "assets/reports/Lease_Sheet.h"

#include "app/Text_Reports.h"
#include "assets/reports/Lease_Report_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Text.h"

namespace orv::assets {

namespace {

const QString kCaption1 = QStringLiteral(
    "Month    Due Date      Installment Interest    Sales  Service Surcharge       Lease Tax         Set off  Other Charges    Amount Due");
// Built from kCaption1, so it must stay below it: constants in one source file are initialised in
// the order they are written.
const QString kCaption1Payments = kCaption1 + QStringLiteral("    Amount Paid  Payment Date Cheque No TrxType Doc No");
const QString kCaption2 = QStringLiteral("                                                 Tax      Tax                   on rent");

struct Amount_Field { int column, width; };
// Print column and width of the nine amounts, then of the amount paid. The captions are spaced to
// match, after their indent of two blanks.
const Amount_Field kAmounts[] = {{24, 13}, {38, 8}, {47, 8}, {56, 8}, {66, 8}, {76, 13}, {92, 13}, {107, 13}, {122, 13}, {137, 13}};

// Turns the grid's text into paise and back.
QString Amount(const QString& cell) {
    return orv::money::PaiseText(orv::typed::Shown_Paise(cell));
}

} // namespace

void Write_Lease_Sheet(const Lease_Sheet& s, const QString& path) {
    orv::shell::Report_File f(path);
    const QString& caption = s.withPayments ? kCaption1Payments : kCaption1;
    const Printer_Code condensed = s.withPayments ? g_PrnCondensedOn : g_PrnCondensedOff;
    auto table_head = [&] {
        f.Print_Coded_Line(condensed);
        f.Print_Line(QStringLiteral("  ") + QString(caption.size(), u'-'));
        f.Print_Line(QStringLiteral("  ") + caption);
        f.Print_Line(QStringLiteral("  ") + kCaption2);
        f.Print_Line(QStringLiteral("  ") + QString(caption.size(), u'-'));
    };
    bool first = true;
    for (const auto& [label, value] : s.fields) {
        if (label.isEmpty() && value.isEmpty()) {
            f.Print_Line();
        } else if (label.isEmpty()) {
            f.Print_Coded(QStringLiteral("  ") + g_PrnBoldOn);
            f.Print(value);
            f.Print_Coded_Line(g_PrnBoldOff);
        } else {
            f.Print(QStringLiteral("  ") + label.leftJustified(23) + QStringLiteral(": "));
            f.Print(orv::shell::Printable_Text(value.trimmed()));
            // Only the very first entry can carry the run date. Its value starts at column 28, so
            // beyond 36 characters the run date moves to the next line.
            if (first) Put_At(f, 64, QStringLiteral("Run Date : ") + s.runAt.toString(QStringLiteral("dd-MMM-yyyy HH:mm")));
            f.Print_Line();
        }
        first = false;
    }
    f.Print_Coded(QStringLiteral("  ") + g_PrnBoldOn);
    f.Print(QStringLiteral("Asset Installment Details"));
    f.Print_Coded_Line(g_PrnBoldOff);
    table_head();
    // The room taken on the first page by the header and the table head is a fixed figure, not
    // counted from the fields. It leaves 27 instalments before the first break.
    int lines = 40;
    auto check_page = [&](int n) {
        if (lines + n < 68) {
            lines += n;
            return;
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        f.Print_Line();
        f.Print_Coded(QStringLiteral("  ") + g_PrnBoldOn);
        f.Print(QStringLiteral("Asset Installment Details"));
        f.Print_Coded_Line(g_PrnBoldOff);
        table_head();
        // The empty line, the title and the five lines of the table head.
        lines = 7;
    };
    const int amountFields = s.withPayments ? 10 : 9;
    for (const QStringList& r : s.rows) {
        check_page(1);
        Put_At(f, 3, r.value(0));
        Put_At(f, 12, r.value(1));
        // Cells 0 and 1 are the dates, so amount k is in cell 2 + k. A missing cell is read as an
        // empty text.
        for (int k = 0; k < amountFields; ++k)
            Put_At(f, kAmounts[k].column, Amount(r.value(2 + k)).rightJustified(kAmounts[k].width));
        if (s.withPayments) {
            // A payment date that can't be read as a date is printed as it stands in the cell.
            const QDate paid = orv::typed::Shown_Date(r.value(12));
            Put_At(f, 152, paid.isValid() ? paid.toString(QStringLiteral("dd-MMM-yyyy")) : r.value(12));
            Put_At(f, 165, r.value(13));
            Put_At(f, 175, r.value(14));
            Put_At(f, 183, r.value(15));
        }
        f.Print_Line();
    }
    check_page(3);
    // Dashes, totals, dashes. Without payments the last dashes are left without a line end, and
    // the printer code line after the loop supplies it.
    for (int line = 0; line < 3; ++line) {
        for (int k = 0; k < amountFields; ++k)
            Put_At(f, kAmounts[k].column, line == 1 ? Amount(s.totals.value(k)).rightJustified(kAmounts[k].width)
                                                    : QString(kAmounts[k].width, u'-'));
        if (s.withPayments || line < 2) f.Print_Line();
    }
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    f.Close();
}

} // namespace orv::assets
