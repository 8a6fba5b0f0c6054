/*
 * Prints TDS entries as fixed-width text, page by page, with a total and, on request, an opening
 * and a closing balance. Write_Tds_Listing drives one Listing_Writer through Start, Heading, the
 * rows and Finish, and the writer holds the open file, the page number and the count of lines on
 * the page. Counting is split: Heading resets the count, the driver raises it for each row, and
 * Break_If_Full acts on what it finds.
 */
#include "tax/reports/Tds_Listing_Print.h"

#include "app/Text_Reports.h"
#include "platform/shell/Report_Text.h"

namespace orv::tax {

namespace {

constexpr int kPageEnd = 66;  // lines counted on a page before it breaks
const QString kMargin(5, QLatin1Char(' '));

QString Left(const QString& s, int width) { return s.leftJustified(width, QLatin1Char(' ')); }
QString Right(const QString& s, int width) { return s.rightJustified(width, QLatin1Char(' ')); }
// "0.00" of a cell's number; amounts are never cut, only pushed right.
QString Fixed(const QString& text) {
    return orv::shell::Fixed_Decimal_Text(text, 2).value_or(QStringLiteral("0.00"));
}

class Listing_Writer {
public:
    Listing_Writer(const QString& path, const Tds_Print_Heading& h) : file_(path), h_(h) {}

    void Heading() {
        file_.Print_Line(QString(40, QLatin1Char(' ')) + QStringLiteral("List of TDS Entries"));
        file_.Print_Line();
        file_.Print_Line(kMargin + QStringLiteral("Company : ") + h_.company.trimmed());
        // The 50 here and the 52 on the period line differ by the two brackets, so Rundate and
        // Page start in the same column. A description of 20 and a code of 6 leave 24 spaces: 20 +
        // 6 + 2 + 24 = 52. Longer text leaves no spaces and pushes the caption right.
        file_.Print_Line(kMargin + QStringLiteral("GL Code  : ") + h_.glDesc + QLatin1Char('(') + h_.glCode +
                         QLatin1Char(')') +
                         QString(std::max<qsizetype>(0, 50 - h_.glDesc.size() - h_.glCode.size()), QLatin1Char(' ')) +
                         QStringLiteral("Rundate : ") + h_.runDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm")));
        file_.Print_Line(kMargin + QStringLiteral("Period   : ") + h_.fromPeriod +
                         QString(std::max<qsizetype>(0, 52 - h_.fromPeriod.size()), QLatin1Char(' ')) +
                         QStringLiteral("Page    : ") + QString::number(page_));
        file_.Print_Line(QString(4, QLatin1Char(' ')) + QString(144, QLatin1Char('_')));
        file_.Print_Line();
        file_.Print_Line(kMargin + QStringLiteral("TaxCode  TrxType  Doc No.   Date        Party Code  Name      "
                                                  "                 Particulars                     TaxableAmt    "
                                                  "Perc     Tax Amt    "));
        file_.Print_Line(QString(4, QLatin1Char(' ')) + QString(144, QLatin1Char('_')));
        file_.Print_Line();
        ++page_;
        // Matches the ten lines printed above; a line added to the heading must be added here too.
        lines_ = 10;
    }
    void Break_If_Full() {
        if (lines_ <= kPageEnd) return;
        file_.Print_Coded_Line(orv::shell::Printer_Code::FormFeed);
        Heading();
    }
    void Detail(const Tds_Print_Row& r) {
        // Only the first wrapped line is printed, so a row takes one line, as the page count
        // assumes.
        const QStringList wrapped = Wrap_Text(orv::shell::Printable_Text(r.particulars).trimmed(), 31);
        const QString particulars = r.particulars.trimmed().isEmpty() ? QString() : wrapped.value(0);
        file_.Print_Line(kMargin + Left(r.taxCode, 9) + Left(r.trxType, 9) + Left(r.docNo, 10) +
                         Left(r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 12) +
                         Left(r.partyCode, 12) + Left(r.name.left(26), 27) + Left(particulars, 32) +
                         Right(Fixed(r.taxable), 10) + QStringLiteral("  ") + Right(Fixed(r.percent), 6) +
                         QStringLiteral("  ") + Right(Fixed(r.taxAmount), 10) + r.drCr);
    }
    // The amount falls under the rows' tax amount, 136 characters in, when the caption is 52 long:
    // 84 + 52 = 136. The balance captions reach 52 with a period text of 8 characters (20 + 8 +
    // 24).
    void Amount_Line(const QString& caption, const QString& amount, const QString& side) {
        file_.Print_Line(QString(84, QLatin1Char(' ')) + caption + Right(amount, 10) + side);
    }
    void Start() { file_.Print_Coded(orv::shell::Printer_Code::CondensedOn); }
    void Finish() {
        file_.Print_Coded_Line(orv::shell::Printer_Code::CondensedOff + orv::shell::Printer_Code::FormFeed);
        file_.Close();
    }
    int& Lines() { return lines_; }
    orv::shell::Report_File& File() { return file_; }

private:
    orv::shell::Report_File file_;
    // A reference: the caller's heading must outlive the writer, since each page break reads it
    // again.
    const Tds_Print_Heading& h_;
    int page_ = 1;
    int lines_ = 10;
};

} // namespace

void Write_Tds_Listing(const QString& path, const Tds_Print_Heading& h, const std::vector<Tds_Print_Row>& rows,
                       const Tds_Print_Totals& t, bool withBalances) {
    Listing_Writer w(path, h);
    w.Start();
    w.Heading();
    const QString blanks24(24, QLatin1Char(' '));
    if (withBalances) w.Amount_Line(QStringLiteral("Opening balance for ") + h.fromPeriod + blanks24, t.opening,
                                    t.openingSide);
    for (const Tds_Print_Row& r : rows) {
        // The full print counts before each row (the first raise stands for
        // the opening line); the print of ticked rows after it.
        if (withBalances) ++w.Lines();
        // With balances row n is tested at 10 + n, so row 57 (count 67) opens page two; without
        // them it is tested at 9 + n, so row 58 does.
        w.Break_If_Full();
        w.Detail(r);
        if (!withBalances) ++w.Lines();
    }
    w.Break_If_Full();
    w.File().Print_Line();
    w.Amount_Line(QStringLiteral("Total Of Selected Transactions ") + QString(21, QLatin1Char(' ')), Fixed(t.selected),
                  t.selectedSide);
    if (withBalances) {
        w.File().Print_Line();
        w.Amount_Line(QStringLiteral("Closing balance for ") + h.toPeriod + blanks24, t.closing, t.closingSide);
    }
    w.Finish();
}

} // namespace orv::tax
