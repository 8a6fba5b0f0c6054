/*
 * Lists an account's lines by day with running balances, then summarises them by type and GL code.
 * Write_Bank_Listing fetches the lines once and hands them to Walk_Book_Days, which calls back to
 * open a day, print a line and close a day. These callbacks share the running balance and the
 * day's totals, so they rely on the days arriving in date order. Listing_Pages counts the lines on
 * a page and repeats the heading, and the same object serves the summary once its flag and page
 * number are reset.
 */
#include "banking/reports/Bank_Listing_Report.h"

#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "banking/core/Bank_Reco.h"
#include "platform/db/Money.h"
#include "banking/reports/Book_Text.h"
#include "platform/shell/Report_Text.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace orv::banking {

using namespace book_text;

namespace {


QString Dmy(const QDate& d) { return Day_Text(d, '-'); }
QString Long_Date(const QDate& d) { return English(d, "dd-MMM-yyyy"); }

struct Listing_Pages {
    Report_File& f;
    const Daily_Book_Print& p;
    int page = 1;
    int lines = 0;
    bool summary = false;

    // Writes the heading for the current part, then steps the page number. It sends no form feed
    // itself; Check does that first when a page is full. The line count restarts at 12 to allow
    // for the heading.
    void Heading() {
        const QString from = Long_Date(p.sel.fromDay), to = Long_Date(p.sel.toDay);
        Book_Heading h;
        h.width = summary ? 97 : 132;
        h.right = summary ? 100 : 135;
        h.companyName = p.companyName;
        h.title = p.sel.postedOnly ? QStringLiteral("Bank Book")
                                   : QStringLiteral("Check List For Bank Transactions For The Period From ") + from +
                                         QStringLiteral(" To ") + to;
        h.account = QStringLiteral("Bank     : ") + QString::number(p.sel.bankCode) + QLatin1Char('/') + Printable_Text(p.bankName);
        h.runDate = English(p.runAt, summary ? "dd-MMM-yyyy" : "dd-MMM-yyyy HH:mm");
        h.range = QStringLiteral("Bank Book For The Period From ") + from + QStringLiteral(" To ") + to;
        h.page = page;
        h.summary = summary;
        h.columns[0] = QStringLiteral("Trx    Doc No Cheque No. Chq Date   Particulars                        "
                                      "                             Amount          Amount Status");
        h.columns[1] = QStringLiteral("Type                                                                   "
                                      "                             Dr(Rs.)         Cr(Rs.)");
        Write_Book_Heading(f, h);
        ++page;
        lines = 12;
    }

    // To be called before printing n lines. From 12 after a heading, 53 single lines bring the
    // count to 65, and the next call starts a new page.
    void Check(int n) {
        if (lines + n < 66) {
            lines += n;
            return;
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        Heading();
    }
};

} // namespace

bool Write_Bank_Listing(Report_File& f, const Daily_Book_Print& p) {
    Listing_Pages pg{f, p};
    pg.Heading();
    Book_Selection sel = p.sel;
    // Set on a copy because p is const. The summary groups below use the same copy, so both parts
    // rest on one selection.
    sel.ownGlOnly = true;
    const auto lines = Daily_Book_Lines(sel);
    if (lines.empty()) {
        f.Print_Coded_Line(g_PrnCondensedOff);
        f.Print_Coded_Line(g_PrnFormFeed);
        return false;
    }
    qint64 opening = Book_Opening(p.sel.company, p.sel.bankGl, p.sel.fromDay);
    qint64 dayDr = 0, dayCr = 0;
    // Remembers names by client code, so a client with many lines lacking particulars is looked up
    // once.
    QHash<QString, QString> names;
    // A balance of zero or more goes in the debit column; a negative one goes in the credit column
    // without its sign.
    auto balanceAt = [&](qint64 paise) {
        if (paise >= 0) At(f, 96, Right(PaiseText(paise), 15));
        else At(f, 112, Right(PaiseText(-paise), 15));
    };
    auto openDay = [&](const QDate& day) {
        At(f, 4, g_PrnBoldOn + Dmy(day) + g_PrnBoldOff);
        At(f, 4, g_PrnBoldOn + QString(14, QLatin1Char('-')) + g_PrnBoldOff);
        // The underline is a line of its own: the page count takes three.
        f.Print_Line();
        At(f, 40, QStringLiteral("Opening Balance as on ") + Dmy(day) + QStringLiteral(" : "));
        balanceAt(opening);
        f.Print_Line();
    };
    // An opening of 1000.00 with debits of 200.00 and credits of 1500.00 closes at -300.00,
    // printed as 300.00 under credits. That closing is the next day's opening, and the totals
    // return to zero so that no day counts another's lines.
    auto closeDay = [&](const QDate& day) {
        Day_Total(f, 51, 96, dayDr, dayCr);
        const qint64 closing = opening + dayDr - dayCr;
        At(f, 40, QStringLiteral("Closing Balance as on ") + Dmy(day) + QStringLiteral(" : "));
        balanceAt(closing);
        f.Print_Line();
        opening = closing;
        dayDr = dayCr = 0;
    };
    Walk_Book_Days(lines, [&pg](int n) { pg.Check(n); }, openDay, closeDay, [&](const Book_Line& l, bool newDocument) {
        pg.Check(1);
        if (newDocument) {
            At(f, 4, l.trxType);
            At(f, 11, l.docNo);
        }
        if (!l.chequeNo.isEmpty()) At(f, 18, Printable_Text(l.chequeNo));
        if (l.chequeDate.isValid()) At(f, 29, Dmy(l.chequeDate));
        QString text = Printable_Text(l.particulars);
        if (text.trimmed().isEmpty() && l.partyType == QLatin1String("C") && !l.partyCode.isEmpty()) {
            auto it = names.constFind(l.partyCode);
            if (it == names.constEnd()) it = names.insert(l.partyCode, Printable_Text(Get_Party_Name(l.partyType, l.partyCode)));
            text = *it;
        }
        // The first piece shares its line with the amount; the rest follow on lines of their own,
        // each checked against the page.
        const QStringList parts = text.trimmed().isEmpty() ? QStringList() : Wrap_Text(text, 40);
        if (!parts.isEmpty()) At(f, 40, parts[0]);
        // A cancelled document is listed but moves no balance.
        const bool cancelled = l.status == QLatin1String("C");
        if (l.drCr == QLatin1String("D")) {
            if (!cancelled) dayDr += l.amount;
            At(f, 96, Right(PaiseText(l.amount), 15));
        } else if (l.drCr == QLatin1String("C")) {
            if (!cancelled) dayCr += l.amount;
            At(f, 112, Right(PaiseText(l.amount), 15));
        }
        // Cancelled wins when both apply. A line that is only reversed still counts in the day's
        // totals.
        if (cancelled) At(f, 128, QStringLiteral("Cancelled"));
        else if (l.reversed) At(f, 128, QStringLiteral("Reversed"));
        f.Print_Line();
        for (int i = 1; i < parts.size(); ++i) {
            pg.Check(1);
            At(f, 40, parts[i]);
            f.Print_Line();
        }
    });

    // Both must change before Heading runs, as it takes its widths and page number from them.
    pg.summary = true;
    pg.page = 1;
    pg.Heading();
    Write_Type_Gl_Summary(f, Daily_Book_Groups(sel, lines), pg.lines, [&pg] { pg.Heading(); });
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    return true;
}

} // namespace orv::banking
