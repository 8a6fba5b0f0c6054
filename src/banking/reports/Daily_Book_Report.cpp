/*
 * Writes the cash or bank book, or its check list, as paged text, and a summary by transaction
 * type and GL code. Write_Daily_Book reads the lines and passes them to Walk_Book_Days with
 * callbacks that open a day, write a line and close a day; these share the running balance and the
 * day's totals. Pages keeps the line count and starts new pages, so room is asked for before text
 * is written. Write_Daily_Summary prints the groups it is given or reads them itself.
 */
#include "banking/reports/Daily_Book_Report.h"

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

const QString kOpeningItems = QStringLiteral("16");

QString Dmy(const QDate& d) { return Day_Text(d, '-'); }
QString Long_Date(const QDate& d) { return English(d, "dd-MMM-yyyy"); }
// A negative balance is shown as a positive amount with " Cr"; zero and positive balances carry no
// mark.
QString Balance(qint64 paise) { return paise < 0 ? PaiseText(-paise) + QStringLiteral(" Cr") : PaiseText(paise); }

// Wrap_Text of a printable text (no line breaks): one that fits the width
// is its own line, blank-padded to it.
QStringList Wrapped(const QString& text, int width) {
    // Only blanks are trimmed, and the width is tested after that: "  Rent " at width 40 becomes
    // Rent followed by 36 blanks, while a text of exactly 40 characters is returned uncut.
    qsizetype a = 0, b = text.size();
    while (a < b && text[a] == QLatin1Char(' ')) ++a;
    while (b > a && text[b - 1] == QLatin1Char(' ')) --b;
    if (b - a > width) return Wrap_Text(text, width);
    return {text.mid(a, b - a).leftJustified(width, QLatin1Char(' '))};
}

// The page state of one report part. The book and its summary each create their own, so the page
// number starts again at 1 for the summary.
struct Pages {
    Report_File& f;
    const Daily_Book_Print& p;
    int page = 1;
    int lines = 0;
    bool summary = false;

    QString Title() const {
        const QString from = Long_Date(p.sel.fromDay), to = Long_Date(p.sel.toDay);
        if (!p.sel.postedOnly)
            return QStringLiteral("Check List For %1 Transactions For The Period From %2 To %3")
                .arg(p.sel.cash ? QStringLiteral("Cash") : QStringLiteral("Bank"), from, to);
        return p.sel.cash ? QStringLiteral("Cash Book") : QStringLiteral("Bank Book");
    }

    void Heading() {
        const QString from = Long_Date(p.sel.fromDay), to = Long_Date(p.sel.toDay);
        Book_Heading h;
        h.width = summary ? 97 : 130;
        h.right = summary ? 100 : 133;
        h.companyName = p.companyName;
        h.title = Title();
        h.account = (p.sel.cash ? QStringLiteral("Cash     : ") : QStringLiteral("Bank     : ")) + QString::number(p.sel.bankCode) +
                    QLatin1Char('/') + Printable_Text(p.bankName);
        h.runDate = English(p.runAt, "dd-MMM-yyyy HH:mm");
        h.range = summary ? (p.sel.cash ? QStringLiteral("Cash Book For The Period From ")
                                        : QStringLiteral("Bank Book For The Period From ")) +
                                from + QStringLiteral(" To ") + to
                          : QStringLiteral("From ") + from + QStringLiteral(" To ") + to;
        h.page = page;
        h.summary = summary;
        h.columns[0] = p.sel.cash
                           ? QStringLiteral("Trx    Doc No Particulars                                                    Team Loc           Amount          Amount Status")
                           : QStringLiteral("Trx    Doc No Cheque No. Chq Date   Particulars                              Team Loc           Amount          Amount Status");
        h.columns[1] = QStringLiteral("Type                                                                                            Dr(Rs.)         Cr(Rs.)      ");
        Write_Book_Heading(f, h);
        ++page;
        // The number of lines Write_Book_Heading prints, the same with and without summary. A line
        // added there has to be added here, or pages run too long.
        lines = 12;
    }

    // Call it before writing n lines. At 64 lines, Check(1) gives 65 and stays on the page; the
    // next Check(1) would give 66, so it feeds, prints a heading and goes on at 13.
    void Check(int n) {
        if (lines + n > 65) {
            f.Print_Coded_Line(g_PrnFormFeed);
            Heading();
        }
        lines += n;
    }
};

} // namespace

bool Write_Daily_Book(Report_File& f, const Daily_Book_Print& p, std::vector<Book_Group>* groups) {
    Pages pg{f, p};
    pg.Heading();
    const auto lines = Daily_Book_Lines(p.sel);
    if (groups) *groups = Daily_Book_Groups(p.sel, lines);
    // Walk_Book_Days reads the first line without a test, so an empty book must end here. The
    // heading is already written and groups already filled by then.
    if (lines.empty()) return false;
    const bool cash = p.sel.cash;
    // Cash books have no cheque columns, so the text starts further left and is wider. Both
    // layouts end before the team column at 81: 18 + 60 is 78, 40 + 40 is 80.
    const int descColumn = cash ? 18 : 40;
    const int wrap = cash ? 60 : 40;
    qint64 opening = Book_Opening(p.sel.company, p.sel.bankGl, p.sel.fromDay);
    qint64 dayDr = 0, dayCr = 0;
    QHash<QString, QString> names;
    auto partyName = [&](const QString& type, const QString& code) {
        const QString key = type + QLatin1Char('|') + code;
        auto it = names.constFind(key);
        if (it == names.constEnd()) it = names.insert(key, Printable_Text(Get_Party_Name(type, code)).trimmed());
        return *it;
    };
    auto openDay = [&](const QDate& day) {
        At(f, 4, g_PrnBoldOn + Dmy(day) + g_PrnBoldOff);
        At(f, 4, g_PrnBoldOn + QString(14, QLatin1Char('-')) + g_PrnBoldOff);
        At(f, 81, QStringLiteral("Opening Balance as on ") + Dmy(day) + QStringLiteral(" : ") + Balance(opening));
        f.Print_Line();
    };
    // Rolls the balance forward: an opening of 100000 paise with 25000 debit and 40000 credit
    // closes at 85000, which becomes the next day's opening. The totals are cleared only after the
    // closing is worked out.
    auto closeDay = [&](const QDate& day) {
        Day_Total(f, 49, 92, dayDr, dayCr);
        const qint64 closing = opening + dayDr - dayCr;
        At(f, 81, QStringLiteral("Closing Balance as on ") + Dmy(day) + QStringLiteral(" : ") + Balance(closing));
        f.Print_Line();
        opening = closing;
        dayDr = dayCr = 0;
    };
    Walk_Book_Days(lines, [&pg](int n) { pg.Check(n); }, openDay, closeDay, [&](const Book_Line& l, bool newDocument) {
        if (newDocument) {
            pg.Check(1);
            At(f, 4, l.trxType);
            At(f, 11, l.docNo);
        }
        if (!cash) {
            At(f, 18, Printable_Text(l.chequeNo));
            if (l.chequeDate.isValid()) At(f, 29, Dmy(l.chequeDate));
        }
        // Only the account's own lines move the balance. A receipt of 500 has a debit on the
        // account and a credit on the other side; counting both would cancel it out.
        const bool own = l.glCode == p.sel.bankGl;
        // The other side's lines name their GL code; the account's own do not.
        const QString glLine = own ? QString() : l.glCode + QLatin1Char(' ') + Printable_Text(l.glDesc);
        QString text = Printable_Text(l.particulars);
        if (text.trimmed().isEmpty() && !l.partyCode.isEmpty()) text = partyName(l.partyType, l.partyCode);
        const bool cancelled = l.status == QLatin1String("C");
        auto fields = [&] {
            At(f, 81, l.team);
            At(f, 86, l.loc);
            // A cancelled document and an opening item are listed but move
            // nothing on the day.
            const bool counts = own && !cancelled && l.docCode.trimmed() != kOpeningItems;
            if (l.drCr == QLatin1String("D")) {
                At(f, 96, PaiseText(l.amount));
                if (counts) dayDr += l.amount;
            } else if (l.drCr == QLatin1String("C")) {
                At(f, 112, PaiseText(l.amount));
                if (counts) dayCr += l.amount;
            }
            // Cancelled takes precedence over reversed. A reversed line still counts in the day's
            // totals, a cancelled one does not.
            const QString status = cancelled ? QStringLiteral("Cancelled") : l.reversed ? QStringLiteral("Reversed") : QString();
            At(f, 124, status);
        };
        if (!text.trimmed().isEmpty()) {
            // The line break puts the GL code and description on their own line ahead of the
            // particulars.
            const QStringList parts = own ? Wrapped(text, wrap) : Wrap_Text(glLine + QLatin1Char('\n') + text, wrap);
            for (int i = 0; i < parts.size(); ++i) {
                pg.Check(1);
                At(f, descColumn, parts[i]);
                // fields also adds to the day's totals, so it may run only once per ledger line;
                // calling it for further wrapped parts would add the amount again.
                if (i == 0) fields();
                else f.Print_Line();
            }
        } else {
            if (!own) At(f, descColumn, glLine);
            fields();
        }
    });
    return true;
}

void Write_Daily_Summary(Report_File& f, const Daily_Book_Print& p, const std::vector<Book_Group>* groups) {
    Pages pg{f, p};
    pg.summary = true;
    // Ends a line the book may have left open, so that the summary heading does not start in the
    // middle of it.
    if (f.Column() > 1) f.Print_Line();
    pg.Heading();
    Write_Type_Gl_Summary(f, groups ? *groups : Bank_Book_Groups(p.sel), pg.lines, [&pg] { pg.Heading(); });
}

void Write_Book_Heading(Report_File& f, const Book_Heading& h) {
    const int w = h.width;
    const QString name = Printable_Text(h.companyName);
    f.Print_Line();
    f.Print_Coded_Line(g_PrnCondensedOn);
    f.Print_Coded_Line(Blanks(3) + Half(w - static_cast<int>(name.size())) + g_PrnBoldOn + name);
    f.Print_Coded_Line(Blanks(3) + Half(w - static_cast<int>(name.size())) + QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Print_Line(Blanks(3) + Half(w - static_cast<int>(h.title.size())) + h.title);
    f.Print(Blanks(3) + h.account);
    const QString run = QStringLiteral("Run Date : ") + h.runDate;
    // Starts the text so that it ends just before column h.right: a run date text of 28 characters
    // with right = 133 starts at 105 and ends at 132.
    At(f, h.right - static_cast<int>(run.size()), run);
    f.Print_Line();
    f.Print(Blanks(3) + h.range);
    const QString pageNo = QStringLiteral(" Page No : ") + QString::number(h.page);
    At(f, h.right - static_cast<int>(pageNo.size()), pageNo);
    f.Print_Line();
    f.Print_Line(Blanks(3) + QString(w, QLatin1Char('-')));
    if (h.summary) {
        f.Print_Line(Blanks(3) + QStringLiteral("Trx    Trx                       GLCode GL Description                      Debit          Credit"));
        f.Print_Line(Blanks(3) + QStringLiteral("Type   Description                                                          (Rs.)           (Rs.)"));
    } else {
        f.Print_Line(Blanks(3) + h.columns[0]);
        f.Print_Line(Blanks(3) + h.columns[1]);
    }
    f.Print_Line(Blanks(3) + QString(w, QLatin1Char('-')));
    f.Print_Line();
}

// Needs at least one line, sorted by day and with a document's lines together; otherwise a day
// would be opened twice or a document number repeated. Two lines on the 1st and one on the 2nd
// give open, line, line, close, open, line, close. check is called before a day is opened or
// closed, so that such a block is not split between pages.
void Walk_Book_Days(const std::vector<Book_Line>& lines, const std::function<void(int)>& check,
                    const std::function<void(const QDate&)>& openDay, const std::function<void(const QDate&)>& closeDay,
                    const std::function<void(const Book_Line&, bool newDocument)>& line) {
    QDate day = lines.front().docDate;
    qint64 prevTrx = 0;
    check(3);
    openDay(day);
    for (const Book_Line& l : lines) {
        if (l.docDate != day) {  // calendar days: the time of day never splits one
            check(4);
            closeDay(day);
            check(4);
            openDay(l.docDate);
        }
        line(l, l.trxId != prevTrx);
        day = l.docDate;
        prevTrx = l.trxId;
    }
    // The loop closes a day only when the next one begins, so the last day is closed here.
    check(4);
    closeDay(day);
}

// lines is shared with the caller's page state: heading has to set it back to the height of a new
// heading, or the rows after a page break would feed again and again.
void Write_Type_Gl_Summary(Report_File& f, const std::vector<Book_Group>& groups, int& lines,
                           const std::function<void()>& heading) {
    QString prevType;
    // prevType starts empty, so without this flag a first group with an empty type would lose its
    // description.
    bool first = true;
    qint64 dr = 0, cr = 0;
    for (const Book_Group& g : groups) {
        if (lines < 66) ++lines;
        else {
            f.Print_Coded_Line(g_PrnFormFeed);
            heading();
        }
        if (first || g.trxType != prevType) {
            At(f, 4, g.trxType.trimmed());
            At(f, 11, Printable_Text(g.typeDesc).trimmed().left(25));
        }
        At(f, 37, g.glCode.trimmed());
        // Cut to 25 characters so that a long description, from column 44, ends before the debit
        // column at 71.
        At(f, 44, Printable_Text(g.glDesc).trimmed().left(25));
        At(f, 71, Right(PaiseText(g.debit), 14));
        At(f, 87, Right(PaiseText(g.credit), 14));
        f.Print_Line();
        dr += g.debit;
        cr += g.credit;
        prevType = g.trxType;
        first = false;
    }
    // Keeps the rule and the total line together on one page.
    if (lines > 62) {
        f.Print_Coded_Line(g_PrnFormFeed);
        heading();
    }
    f.Print_Line(Blanks(3) + QString(97, QLatin1Char('-')));
    At(f, 44, QStringLiteral("Total"));
    f.Print(Blanks(3));
    At(f, 71, Right(PaiseText(dr), 14));
    At(f, 87, Right(PaiseText(cr), 14));
    f.Print_Line();
}

} // namespace orv::banking
