/*
 * Reads a company's GL balances into a TB_Report and prints them as a paged trial balance.
 * Query_TB_Report does the database work; Write_TB_Report needs only the filled report and a
 * report file. Inside it a TB_Writer prints the first heading, then one entry per balance row and
 * the totals, and keeps the page number and line count that decide when a new page starts.
 */
#include "ledger/reports/TB_Report.h"

#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/shell/Report_Text.h"

namespace orv::ledger {

// Fills range, memo and rows. companyName and runAt are not set here, and Heading prints both, so
// they have to be set on the result before it is written.
TB_Report Query_TB_Report(orv::db::Connection& c, int company, const Run_Range& range, bool memo,
                          const Gl_Selection& gls) {
    TB_Report r;
    r.range = range;
    r.memo = memo;
    r.rows = Gl_Balances(c, company, range, gls);
    return r;
}

namespace {

const int kWidth = 127;

// Holds references, so the file and the report must outlive the writer. Heading has to run before
// Body: it sets lines_, from which Page goes on counting.
class TB_Writer {
public:
    TB_Writer(orv::shell::Report_File& f, const TB_Report& r) : f_(f), r_(r) {}

    void Heading() {
        const QString& name = r_.companyName;
        const Run_Key& from = r_.range.first;
        const Run_Key& to = r_.range.last;
        const QString title = QStringLiteral("Trial Balance for the period ") +
                              from.period.toString(QStringLiteral("MMM-yyyy")) + QStringLiteral("(") + from.suplNo +
                              QStringLiteral(")") + QStringLiteral(" - ") + to.period.toString(QStringLiteral("MMM-yyyy")) +
                              QStringLiteral("(") + to.suplNo + QStringLiteral(")");
        const QString runDate = QStringLiteral("Run Date : ") + r_.runAt.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        const QString rule = QStringLiteral("   ") + QString(kWidth, QLatin1Char('-'));
        const QString c(Centre_Blanks(name, kWidth), QLatin1Char(' '));
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnCondensedOn);
        f_.Print_Coded_Line(QStringLiteral("   ") + c + g_PrnBoldOn + name);
        f_.Print_Coded_Line(QStringLiteral("   ") + c + QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
        f_.Print_Line(QStringLiteral("   ") + QString(Centre_Blanks(title, kWidth), QLatin1Char(' ')) + title);
        f_.Print(QStringLiteral("   "));
        // A run date of 28 characters, such as "Run Date : 05-Mar-2024 10:15", starts at column
        // 102 and ends at 129. The page number on the next line starts at the same column.
        Go_To_Column(f_, 130 - static_cast<int>(runDate.size()));
        f_.Print_Line(runDate);
        f_.Print(QStringLiteral("   ") + (r_.memo ? QStringLiteral("Memo JV Included") : QStringLiteral("Memo JV not Included")));
        Go_To_Column(f_, 130 - static_cast<int>(runDate.size()));
        f_.Print_Line(QStringLiteral("Page No : ") + QString::number(page_));
        f_.Print_Line(rule);
        f_.Print_Line();
        f_.Print_Line(QStringLiteral("   GLCode  Description                                Opening Balance         Period Debit     "
                                     "Period Credit   Closing Balance"));
        f_.Print_Line(QStringLiteral("                                                            (Rs)                 (Rs)              "
                                     "(Rs)              (Rs)     "));
        f_.Print_Line(rule);
        f_.Print_Line();
        // The count starts again on each page with the heading already in it. page_ goes up only
        // after it was printed, so the first page is number 1.
        lines_ = 14;
        ++page_;
    }

    void Body() {
        // Without balances the body is one line of zero amounts, with no bold rules around it.
        if (r_.rows.empty()) {
            Amounts(0, 0, 0, 0);
            return;
        }
        qint64 tOpening = 0, tDr = 0, tCr = 0, tClosing = 0;
        for (const Gl_Balance& b : r_.rows) {
            const qint64 opening = b.Opening(), dr = b.Debits(r_.memo), cr = b.Credits(r_.memo);
            const qint64 closing = b.Closing(r_.memo);
            tOpening += opening;
            tDr += dr;
            tCr += cr;
            tClosing += closing;
            // An account takes two lines: Amounts ends the first and the blank is the second. From
            // 14, 25 accounts bring the count to 64; the next would make 66, so it starts a new
            // page.
            Page(2);
            Go_To_Column(f_, 4);
            f_.Print(b.glCode.trimmed());
            Go_To_Column(f_, 12);
            f_.Print(b.glDesc.trimmed());
            Amounts(opening, dr, cr, closing);
            f_.Print_Line();
        }
        // Room for both rules and the totals is asked for at once, so a page break cannot part
        // them.
        Page(3);
        // Bold goes on with this rule and off after the closing one, so the totals between them
        // are bold too.
        f_.Print_Coded_Line(QStringLiteral("   ") + g_PrnBoldOn + QString(kWidth, QLatin1Char('-')));
        Amounts(tOpening, tDr, tCr, tClosing);
        f_.Print_Coded_Line(QStringLiteral("   ") + g_PrnBoldOn + QString(kWidth, QLatin1Char('-')) + g_PrnBoldOff);
    }

private:
    void Page(int lines) {
        if (lines_ + lines > 65) {
            f_.Print_Coded_Line(g_PrnFormFeed);
            Heading();
        }
        // Added after a possible Heading, which sets the count back to 14: the lines asked for
        // belong to the new page.
        lines_ += lines;
    }
    void Amounts(qint64 opening, qint64 dr, qint64 cr, qint64 closing) {
        // CR follows the 16 characters instead of sharing them, so the digits of both kinds of
        // balance line up: -150000 paise prints 1500.00 ending at column 69, with CR in columns 70
        // and 71.
        const auto balance = [](qint64 v) {
            return Amount_Field(v < 0 ? -v : v, 16) + (v < 0 ? QStringLiteral("CR") : QString());
        };
        Go_To_Column(f_, 54);
        f_.Print(balance(opening));
        Go_To_Column(f_, 75);
        f_.Print(Amount_Field(dr, 16));
        Go_To_Column(f_, 93);
        f_.Print(Amount_Field(cr, 16));
        Go_To_Column(f_, 111);
        f_.Print_Line(balance(closing));
    }

    orv::shell::Report_File& f_;
    const TB_Report& r_;
    int page_ = 1;
    int lines_ = 0;
};

} // namespace

// No form feed goes out before the first heading: Page sends one between pages, and the one here
// ends the last page. Condensed print, which Heading turns on, is turned off before it.
void Write_TB_Report(orv::shell::Report_File& f, const TB_Report& report) {
    TB_Writer w(f, report);
    w.Heading();
    w.Body();
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
}

} // namespace orv::ledger
