/*
 * Reads a company's ledger for a range of periods and prints it as a paged text report with fixed
 * columns. Query_GL_Report gathers the balances, openings, sums by type and lines in one
 * GL_Report; Write_GL_Report hands it to a GL_Writer, which walks the GL codes and picks each
 * code's rows out of the lists. The writer carries state from step to step: the line count that
 * decides page breaks, the opening and movement sums that make a closing, and the grand totals.
 * Printing therefore has to keep the order opening, rows, closing.
 */
#include "ledger/reports/GL_Report.h"

#include "app/kit/Form_Utilities.h"
#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/shell/Report_Text.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace orv::ledger {

// Leaves companyName and runAt unset; the page heading prints both, so the caller fills them in
// before Write_GL_Report.
GL_Report Query_GL_Report(orv::db::Connection& c, const GL_Report_Request& q) {
    GL_Report r;
    r.request = q;
    // For April to June this runs from run 00 of April to run 99 of June, so no two-digit run at
    // either end is cut off.
    const Run_Range periods{{q.from, QStringLiteral("00")}, {q.to, QStringLiteral("99")}, true};
    r.gls = Gl_Balances(c, q.company, periods, q.gls);
    // Over the whole range only the first period opens the block.
    const Run_Range opening{periods.first, {q.periodwise ? q.to : q.from, QStringLiteral("99")}, true};
    r.openings = Period_Openings(c, q.company, opening, q.gls);
    Line_Query lines;
    lines.company = q.company;
    lines.fromPeriod = q.from;
    lines.toPeriod = q.to;
    lines.gls = q.gls;
    lines.memo = q.memo;
    lines.reversals = q.reversals;
    // Sums split by period are needed only periodwise, where Print_Period_Blocks compares each
    // row's period; the whole-range print writes every row of a code as it comes.
    r.summary = Totals_By_Type(c, lines, q.periodwise);
    r.detail = Ledger_Lines(c, lines);
    return r;
}

namespace {

QString Amount(qint64 paise) { return Amount_Field(paise, 18); }
// The last columns of a detail line's debit and credit figures as printed:
// the figures start at columns 71 and 90 of the file, after the condensed
// particulars' two printer codes.
constexpr int kDebitEnd = 71 + 18 - 1 - 2;
// Works out as 105 on the page, and the debit's end as 86. Both rest on the 18 characters of
// Amount, so the three change together.
constexpr int kCreditEnd = 90 + 18 - 1 - 2;
// A label of `width` characters.
QString Padded(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }
// Centres a text over the 88 columns of the rules.
int Centre_Offset(const QString& text) { return Centre_Blanks(text, 88); }

// The rows of one GL code: the rows come ordered by GL code first.
template <class Row>
std::pair<typename std::vector<Row>::const_iterator, typename std::vector<Row>::const_iterator>
Rows_Of(const std::vector<Row>& rows, const QString& gl) {
    // Both searches need the rows sorted by glCode in QString's own order; with another collation
    // they would miss rows silently. A code without rows gives two equal iterators, and the
    // callers' loops do nothing.
    const auto first = std::lower_bound(rows.begin(), rows.end(), gl, [](const Row& a, const QString& g) { return a.glCode < g; });
    const auto last = std::upper_bound(first, rows.end(), gl, [](const QString& g, const Row& a) { return g < a.glCode; });
    return {first, last};
}

// Prints one report from start to end. It keeps references to the file and the report, so both
// must outlive it, and its counters are set up only on construction: one object serves one Write.
class GL_Writer {
public:
    GL_Writer(orv::shell::Report_File& f, const GL_Report& r) : f_(f), r_(r) {}

    void Write() {
        Print_Page_Heading();
        if (r_.request.periodwise) Print_Periodwise_Ledger();
        else Print_Whole_Range_Ledger();
        f_.Print_Coded_Line(g_PrnCondensedOff);
        f_.Print_Coded_Line(g_PrnFormFeed);
    }

private:
    void Go_To(int column) { Go_To_Column(f_, column); }

    void Print_Page_Heading() {
        const GL_Report_Request& q = r_.request;
        const QString& company = r_.companyName;
        const QString title =
            QStringLiteral("General Ledger for the period ") + Month_Text(q.from) + QStringLiteral(" To ") + Month_Text(q.to);
        // A selection with only one end given prints no range, just the run date further along the
        // line.
        const QString range = !q.gls.from.isEmpty() && !q.gls.to.isEmpty()
                                  ? QStringLiteral("GL Code    From ") + q.gls.from + QStringLiteral(" To ") + q.gls.to
                                  : QString();
        const QString runDate = QStringLiteral("Run Date : ") + r_.runAt.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        const QString page = QStringLiteral(" Page No : ") + QString::number(pageNo_);
        // The rules and the column headings reach the credit figures' right edge.
        const QString rule = QStringLiteral("  ") + QString(kCreditEnd - 2, QLatin1Char('-'));
        f_.Print_Line();
        // Bold goes on after the blanks and off after the next line's dashes, so the name and its
        // underline are both bold.
        f_.Print_Coded_Line(QStringLiteral("  ") + QString(Centre_Offset(company), QLatin1Char(' ')) + g_PrnBoldOn + company);
        f_.Print_Coded_Line(QStringLiteral("  ") + QString(Centre_Offset(company), QLatin1Char(' ')) +
                      QString(company.size(), QLatin1Char('-')) + g_PrnBoldOff);
        f_.Print_Line(QStringLiteral("  ") + QString(Centre_Offset(title), QLatin1Char(' ')) + title);
        f_.Print(QStringLiteral("  ") + range);
        // The start is counted back from 90 so that the text ends in column 89: a run date of 28
        // characters starts at column 62.
        Go_To(90 - static_cast<int>(runDate.size()));
        f_.Print_Line(runDate);
        f_.Print(QStringLiteral("  ") + (q.memo ? QStringLiteral("Memo JV Included") : QStringLiteral("Memo JV not Included")));
        Go_To(90 - static_cast<int>(page.size()));
        f_.Print_Line(page);
        f_.Print_Line(rule);
        Column_Heading(QStringLiteral("  Trx    Doc No Doc Date   Particulars"), QStringLiteral("Amount"), QStringLiteral("Amount"));
        Column_Heading(QStringLiteral("  Type"), QStringLiteral("Debit(Rs)"), QStringLiteral("Credit(Rs)"));
        f_.Print_Line(rule);
        f_.Print_Line();
        // The eleven lines printed above, blank ones included. It is set, not added, because a
        // heading starts a page; a line added to the heading must be counted here too, or later
        // pages break too late.
        lineCount_ = 11;
        ++pageNo_;
    }

    // A heading line whose debit and credit words end where a detail line's
    // figures end as the page shows them (the condensed particulars' two
    // printer codes take no room there).
    void Column_Heading(const QString& start, const QString& debit, const QString& credit) {
        f_.Print(start);
        // "Amount" has 6 characters and starts at 86 - 6 + 1 = 81, so that its last letter falls
        // in column 86.
        Go_To(kDebitEnd - static_cast<int>(debit.size()) + 1);
        f_.Print(debit);
        Go_To(kCreditEnd - static_cast<int>(credit.size()) + 1);
        f_.Print_Line(credit);
    }

    // Called before `count` lines are printed: starts a new page when more than `threshold` lines
    // are used, then books the lines. With 64 used and a threshold of 64, one more line still fits
    // and the count becomes 65; the next call prints a heading and ends at 11 + 1 = 12. Blocks
    // that must stay together pass a lower threshold and all their lines at once.
    void Page_Check(int threshold, int count) {
        if (lineCount_ > threshold) {
            f_.Print_Coded_Line(g_PrnFormFeed);
            Print_Page_Heading();
        }
        lineCount_ += count;
    }

    // A transaction type's sums.
    void Print_Row(const Type_Total& row) {
        Page_Check(64, 1);
        f_.Print(QStringLiteral("  ") + row.trxType);
        Go_To(28);
        f_.Print_Coded(g_PrnCondensedOn + Padded(row.typeDesc, 40) + g_PrnCondensedOff);
        Print_Amounts_Of(row.dr, row.cr, {});
    }
    // A detail line with its continuation lines.
    void Print_Row(const Ledger_Line& row) {
        Page_Check(64, 1);
        f_.Print(QStringLiteral("  ") + row.trxType);
        Go_To(10);
        f_.Print(QString::number(row.docNo));
        Go_To(17);
        f_.Print(row.docDate.toString(QStringLiteral("dd/MM/yyyy")));
        Go_To(28);
        QStringList pieces;
        // Blank particulars give no pieces, and 40 blanks are printed in their place.
        if (!row.particulars.trimmed().isEmpty()) pieces = Wrap_Text(orv::shell::Printable_Text(row.particulars), 40);
        f_.Print_Coded(g_PrnCondensedOn + (pieces.isEmpty() ? QString(40, QLatin1Char(' ')) : pieces.front()) + g_PrnCondensedOff);
        Print_Amounts_Of(row.dr, row.cr, pieces);
    }
    void Print_Amounts_Of(qint64 dr, qint64 cr, const QStringList& pieces) {
        Go_To(71);
        f_.Print(Amount(dr));
        Go_To(90);
        f_.Print_Line(Amount(cr));
        // Starts at 1 because the first piece already stands on the amounts' line. Each further
        // piece checks the page itself, so long particulars can run on to the next page.
        for (int i = 1; i < pieces.size(); ++i) {
            Page_Check(64, 1);
            Go_To(28);
            f_.Print_Coded_Line(g_PrnCondensedOn + pieces[i] + g_PrnCondensedOff);
        }
        // Rows of both kinds pass here once, so this is the one place where movements are summed.
        // Openings are never added to the grand totals, which therefore hold movements only.
        periodDr_ += dr;
        periodCr_ += cr;
        grandDr_ += dr;
        grandCr_ += cr;
    }

    void Print_Grand_Total() {
        f_.Print_Line(QStringLiteral("  ") + QString(88, QLatin1Char('_')));
        f_.Print_Coded_Line(g_PrnBoldOn);
        Amount_Line(QStringLiteral("Grand Total"), grandDr_, grandCr_ < 0 ? -grandCr_ : grandCr_);
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnBoldOff);
        f_.Print_Coded_Line(g_PrnFormFeed);
    }

    // ---- Period by period

    void Print_Periodwise_Ledger() {
        for (const Gl_Balance& gl : r_.gls) {
            Page_Check(64, 2);
            const QString heading = gl.glCode + QStringLiteral(" : ") + gl.glDesc;
            f_.Print_Coded_Line(g_PrnBoldOn + QStringLiteral("  ") + heading);
            f_.Print_Coded_Line(QStringLiteral("  ") + QString(heading.size(), QLatin1Char('-')) + g_PrnBoldOff);
            // The posting style picks the list, and the row type then picks the matching
            // Print_Row. A code with neither style gets only its heading here.
            if (gl.postStyle == QLatin1String("D")) Print_Period_Blocks(gl, r_.detail);
            else if (gl.postStyle == QLatin1String("S")) Print_Period_Blocks(gl, r_.summary);
        }
        Print_Grand_Total();
    }

    // The opening rows drive the blocks. With openings for April and May the order is: opening
    // April, its rows, closing April, opening May, its rows, and closing May after the loop.
    // currentPeriod_ moves on only after the closing that still needs the earlier period. A code
    // without openings prints no block.
    template <class Row>
    void Print_Period_Blocks(const Gl_Balance& gl, const std::vector<Row>& rows) {
        int k = 0;
        const auto [firstOpening, lastOpening] = Rows_Of(r_.openings, gl.glCode);
        for (auto o = firstOpening; o != lastOpening; ++o) {
            ++k;
            if (k > 1) Print_Period_Closing(currentPeriod_);
            Print_Period_Opening(o->period, o->openingDr, o->openingCr);
            currentPeriod_ = o->period;
            const auto [first, last] = Rows_Of(rows, gl.glCode);
            for (auto r = first; r != last; ++r)
                if (r->period == o->period) Print_Row(*r);
        }
        if (k > 0) Print_Period_Closing(currentPeriod_);
    }

    void Print_Period_Opening(const QDate& period, qint64 dr, qint64 cr) {
        Page_Check(64, 1);
        // Only the net is carried, on one side: 500 debit and 800 credit give -300, so openingCr_
        // takes 300 and the line shows 0 and 300.
        const qint64 net = dr - cr;
        if (net >= 0) openingDr_ += net;
        else openingCr_ += -net;
        f_.Print_Coded(g_PrnBoldOn + QStringLiteral("  "));
        Go_To(29);
        f_.Print_Coded(g_PrnCondensedOn + Padded(QStringLiteral("Opening Balance ") + Month_Text(period), 40) + g_PrnCondensedOff);
        // Both amounts stay on this line, following directly where the label
        // already reaches their columns.
        if (f_.Column() < 70) Go_To(70);
        f_.Print(Amount(net >= 0 ? net : 0));
        if (f_.Column() < 89) Go_To(89);
        f_.Print_Coded_Line(Amount(net < 0 ? -net : 0) + g_PrnBoldOff);
    }

    void Print_Period_Closing(const QDate& period) {
        // The bold switch, the total, the closing and a blank line are booked as one block, so
        // that a total and its closing stay on one page.
        Page_Check(62, 4);
        Print_Total_And_Closing(QStringLiteral("Closing Balance ") + Month_Text(period));
        f_.Print_Coded_Line(g_PrnBoldOff);
        f_.Print_Line();
        // Clears the block's sums but not the grand totals, which run on over all codes. Without
        // this the next closing would count this period's movements again.
        periodDr_ = periodCr_ = openingDr_ = openingCr_ = 0;
    }

    // The bold total line of the movements and the closing line after it,
    // left open for the caller to end.
    void Print_Total_And_Closing(const QString& closingLabel) {
        f_.Print_Coded_Line(g_PrnBoldOn);
        Amount_Line(QStringLiteral("Total"), periodDr_, periodCr_ < 0 ? -periodCr_ : periodCr_);
        f_.Print_Line();
        // With an opening credit of 300 and movements of 1000 debit and 200 credit, this is 1000 -
        // 500 = 500, shown as debit; a negative result goes to the credit column without its sign.
        const qint64 closing = (openingDr_ + periodDr_) - (openingCr_ + periodCr_);
        Amount_Line(closingLabel, closing >= 0 ? closing : 0, closing < 0 ? -closing : 0);
    }

    // A labelled line of two amounts: the label condensed at column 28, the
    // debit at 71 and the credit at 90; the line is left open.
    void Amount_Line(const QString& label, qint64 dr, qint64 cr) {
        f_.Print(QStringLiteral("  "));
        Go_To(28);
        f_.Print_Coded(g_PrnCondensedOn + Padded(label, 40) + g_PrnCondensedOff);
        Go_To(71);
        f_.Print(Amount(dr));
        Go_To(90);
        f_.Print(Amount(cr));
    }

    // ---- Over the whole range

    void Print_Gl_Totals(bool final) {
        Print_Total_And_Closing(QStringLiteral("Closing Balance"));
        if (final) {
            f_.Print_Coded_Line(g_PrnBoldOff);
        } else {
            f_.Print_Line();
            f_.Print_Coded_Line(g_PrnBoldOff);
        }
    }

    void Print_Whole_Range_Ledger() {
        std::map<QString, const Run_Balance*> openingOf;
        // The map points into r_.openings, which stays unchanged while printing; if a code came
        // twice, its first opening would be kept.
        for (const Run_Balance& o : r_.openings) openingOf.emplace(o.glCode, &o);
        for (size_t i = 0; i < r_.gls.size(); ++i) {
            const Gl_Balance& gl = r_.gls[i];
            // A code's totals are printed when the next code begins, so the last code's totals
            // follow the loop.
            if (i > 0) {
                Page_Check(62, 3);
                Print_Gl_Totals(false);
            }
            // Print_Gl_Totals clears nothing, so the sums are reset here, after the previous
            // code's totals have used them.
            openingDr_ = openingCr_ = periodDr_ = periodCr_ = 0;
            Page_Check(62, 3);
            const QString heading = gl.glCode + QStringLiteral(" : ") + gl.glDesc;
            f_.Print_Coded_Line(g_PrnBoldOn + QStringLiteral("  ") + heading);
            f_.Print_Line(QStringLiteral("  ") + QString(heading.size(), QLatin1Char('-')));
            // A code without an opening row starts from zero. Both sides are kept as read, not
            // netted as in Print_Period_Opening; only the closing nets them.
            if (auto it = openingOf.find(gl.glCode); it != openingOf.end()) {
                openingDr_ = it->second->openingDr;
                openingCr_ = it->second->openingCr;
            }
            Amount_Line(QStringLiteral("Opening Balance"), openingDr_, openingCr_);
            f_.Print_Coded_Line(g_PrnBoldOff);
            Page_Check(64, 1);
            f_.Print_Line();
            if (gl.postStyle == QLatin1String("S")) {
                const auto [first, last] = Rows_Of(r_.summary, gl.glCode);
                for (auto r = first; r != last; ++r) Print_Row(*r);
            } else if (gl.postStyle == QLatin1String("D")) {
                const auto [first, last] = Rows_Of(r_.detail, gl.glCode);
                for (auto r = first; r != last; ++r) Print_Row(*r);
            }
        }
        // Seven lines: three for the last code's totals and four for the grand total, kept
        // together on a page. Without any GL code they are still printed, with zero amounts.
        Page_Check(58, 7);
        Print_Gl_Totals(true);
        Print_Grand_Total();
    }

    orv::shell::Report_File& f_;
    const GL_Report& r_;
    int pageNo_ = 1;
    int lineCount_ = 0;
    qint64 openingDr_ = 0, openingCr_ = 0, periodDr_ = 0, periodCr_ = 0, grandDr_ = 0, grandCr_ = 0;
    QDate currentPeriod_;
};

} // namespace

void Write_GL_Report(orv::shell::Report_File& f, const GL_Report& report) { GL_Writer(f, report).Write(); }

} // namespace orv::ledger
