/*
 * Prints two reports on one borrowing deal, its transactions and its profit or loss, as
 * fixed-column text. Query_Borrow_Lines reads the ledger rows in the selection and order the
 * chosen report needs, and the caller passes them on to the matching writer. Both writers go
 * through Write_Deal_Report, which opens the file, prints the heading, runs the report's own body
 * and closes the file. The body shares one Report_File and one Pager; page breaks come from the
 * line counts it announces to the Pager. Quantities are summed in ten-thousandths and money in
 * paise, so no total passes through a double.
 */
#include "equity/reports/Borrowing_Reports.h"

#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Text.h"

#include <QLocale>

#include <functional>

namespace orv::equity {

namespace {
using orv::shell::Report_File;

// The C locale gives English month names on any machine; an invalid date gives an empty text.
QString Dmy(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
// A grid's date text as the report writes it; a text that is no date stays.
QString Dmy_Text(const QString& text) {
    const QDate d = orv::typed::Shown_Date(text);
    return d.isValid() ? Dmy(d) : text;
}
// Right-aligned in w; a longer number is kept whole, never cut.
QString Right(const QString& text, int w) { return text.rightJustified(w, QLatin1Char(' ')); }
// A grid's figure to `decimals`, from its digits as shown (never through a
// double); a text that is no number prints as 0.
QString Fixed(const QString& text, int decimals, int w) {
    // The fallback is formatted to the same decimals, so a text such as "abc" with 2 decimals and
    // width 7 prints 0.00 behind three blanks and the column stays in line.
    return Right(orv::shell::Fixed_Decimal_Text(text, decimals).value_or(*orv::shell::Fixed_Decimal_Text(QStringLiteral("0"), decimals)), w);
}
// A stored figure to `decimals`, rounded half away from zero on its exact digits.
QString Fixed(const orv::money::Figure& f, int decimals, int w) { return Fixed(orv::money::Plain_Text(f), decimals, w); }
// The ledger's quantities in the ten-thousandths TM_QTY keeps.
constexpr int Qty_Decimals = 4;
// For example, 1250000 units are 125.0000 shares and print as 125, right-aligned in w.
QString Fixed_Qty(qint64 units, int w) { return Fixed(orv::money::Figure{units, Qty_Decimals}, 0, w); }
QString Paise(qint64 p, int w) { return Right(orv::money::PaiseText(p), w); }

// Columns as a line printer's: a position already past the column starts a new line.
void At(Report_File& f, int column) {
    // Standing exactly at the column is not past it. Some callers use the break on purpose to end
    // an open line, as Print_Pl_Lines does.
    if (f.Column() > column) {
        f.Print_Line();
        // Columns count from 1, so column 36 needs 35 blanks before it.
        f.Print(QString(column - 1, QLatin1Char(' ')));
    } else {
        f.Tab(column);
    }
}

// Counts the lines that callers announce, not those that reach the file, so a block has to be
// announced before it is printed.
class Pager {
public:
    explicit Pager(Report_File& f) : f_(f) {}
    // Called after Heading, whose lines do not go through Check.
    void Start() { count_ = 9; }
    void Check(int n) {
        // A block that would bring the count to 66 goes to a new page: at 60, five more lines fit
        // and six do not. Announcing a block as a whole keeps it from being split.
        if (count_ + n < 66) {
            count_ += n;
        } else {
            f_.Print_Coded_Line(g_PrnFormFeed);
            count_ = 0;
        }
    }

private:
    Report_File& f_;
    int count_ = 0;
};

void Heading(Report_File& f, const QString& company, const QString& title, const QDateTime& run) {
    const auto centre = [](const QString& x) { return orv::shell::Centred_Column(137, static_cast<int>(x.size())); };
    const QString b3(3, QLatin1Char(' '));
    f.Print_Line();
    f.Print_Coded_Line(g_PrnCondensedOn);
    // The text is centred within 137 characters, to the right of the margin of three blanks.
    f.Print_Coded_Line(b3 + QString(centre(company), QLatin1Char(' ')) + g_PrnBoldOn + company);
    // The dashes are as many as the letters of the company name and start under its first one,
    // which underlines it.
    f.Print_Coded_Line(b3 + QString(centre(company), QLatin1Char(' ')) + g_PrnBoldOff + QString(company.size(), QLatin1Char('-')));
    f.Print_Line(b3 + QString(centre(title), QLatin1Char(' ')) + title);
    const QString r = QStringLiteral("Run Date : ") + QLocale::c().toString(run, QStringLiteral("dd-MMM-yyyy HH:mm"));
    f.Print(b3);
    // Margin and width make 140, and taking off the text's length aligns it to the right: the run
    // date has 28 characters and starts at column 112.
    At(f, 140 - static_cast<int>(r.size()));
    f.Print_Line(r);
    const QString p = QStringLiteral(" Page No : 1");
    f.Print(b3);
    At(f, 140 - static_cast<int>(p.size()));
    f.Print_Line(p);
    f.Print_Line(b3 + QString(137, QLatin1Char('-')));
}

void End(Report_File& f) {
    f.Print_Line();
    f.Print_Line(QStringLiteral("   ****End of Report****"));
    f.Print_Coded_Line(g_PrnFormFeed);
}

// A grid's rows as the form shows them, one field a column (0: after the
// margin), down to the first row whose `stopCol` cell is empty.
struct Cell {
    enum Kind { Text, Date, Number };
    int column;
    Kind kind;
    // These two are read for a Number cell and left at 0 for text and dates.
    int decimals = 0, width = 0;
};
// Cells and fields pair up by position. A row with too few fields yields empty texts for the rest,
// which print as blanks, or as 0 in a Number cell.
void Grid_Lines(Report_File& f, const std::vector<QStringList>& rows, int stopCol, std::initializer_list<Cell> cells) {
    for (const auto& row : rows) {
        // Ends the table instead of skipping the row, so rows after the first one without this
        // value are not printed.
        if (row.value(stopCol).isEmpty()) break;
        int i = 0;
        for (const Cell& c : cells) {
            const QString v = row.value(i++);
            if (c.column == 0) f.Print(QStringLiteral("   ")); else At(f, c.column);
            f.Print(c.kind == Cell::Text ? v.trimmed() : c.kind == Cell::Date ? Dmy_Text(v) : Fixed(v, c.decimals, c.width));
        }
        f.Print_Line();
    }
}

// A blank text gives an empty list, not a list with one empty piece; callers test for that before
// they take the first piece. The width of 30 matches the blanks they print in its place.
QStringList Wrapped(const QString& text) { return text.trimmed().isEmpty() ? QStringList() : Wrap_Text(orv::shell::Printable_Text(text).trimmed(), 30); }

// Continuation lines of two wrapped columns, from their second line on.
void Continue(Report_File& f, const QStringList& a, int colA, const QStringList& b, int colB) {
    // The longer text sets the number of lines. With three pieces in a and one in b, two lines
    // follow, and b is blank on both. Piece 0 is left out because the caller has printed it on the
    // main line.
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 1; i < n; ++i) {
        // A column without any text is passed over, so nothing is positioned for it.
        if (!a.isEmpty()) {
            At(f, colA);
            f.Print(i < a.size() ? a[i] : QString(30, QLatin1Char(' ')));
        }
        if (!b.isEmpty()) {
            At(f, colB);
            f.Print(i < b.size() ? b[i] : QString());
        }
        f.Print_Line();
    }
}
} // namespace

std::vector<Borrow_Ledger_Line> Query_Borrow_Lines(orv::db::Connection& c, qint64 deal, bool profitAndLoss) {
    // The inner join keeps rows whose party is a supplier on file, and the serial test leaves out
    // rows numbered 0.
    QString sql = QStringLiteral(
        "SELECT t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_GLCODE, s.SM_NAME, t.TM_PARTICULARS, t.TM_EQUITY_TRX, "
        "t.TM_QTY, t.TM_RATE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_EQCONTRACT_DATE "
        "FROM ZB_FIN_TRXMAIN t INNER JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = t.TM_PARTYCODE AND t.TM_PARTYTYPE = 'S' "
        "WHERE t.TM_BORROW_ID = ? AND t.TM_SRNO <> 0");
    // Profit and loss takes finalised, unreversed trades in the order of their contract dates. The
    // transaction list takes the deal's other rows too, also those not finalised or reversed, by
    // document date.
    if (profitAndLoss)
        sql += QStringLiteral(" AND t.TM_EQUITY_TRX IS NOT NULL AND t.TM_FINALISED_FLG = 'Y' AND t.TM_REV_TRXID IS NULL"
                              " ORDER BY t.TM_EQCONTRACT_DATE, t.TM_TRXID, t.TM_SRNO");
    else
        sql += QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO");
    orv::db::Recordset rs(c);
    rs.Open(sql, {deal});
    std::vector<Borrow_Ledger_Line> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Borrow_Ledger_Line l;
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.docNo = rs["TM_DOCNO"].Str();
        l.docDate = rs["TM_DOCDATE"].Date();
        l.glCode = rs["TM_GLCODE"].Str();
        l.supplierName = orv::shell::Printable_Text(rs["SM_NAME"].Str());
        l.particulars = orv::shell::Printable_Text(rs["TM_PARTICULARS"].Str());
        // Trimmed here because the writers compare it with exactly "P" and "S".
        l.equityTrx = rs["TM_EQUITY_TRX"].Str().trimmed();
        // A null quantity or rate stays unset, so the transaction list can leave the field blank
        // where a stored 0 prints as 0.
        if (!rs["TM_QTY"].IsNull()) l.qty = rs["TM_QTY"].Figure();
        if (!rs["TM_RATE"].IsNull()) l.rate = rs["TM_RATE"].Figure();
        l.amountPaise = rs["TM_AMOUNT_CONVERTED"].Paise();
        l.drcr = rs["TM_DRCR_FLG"].Str();
        l.contractDate = rs["TM_EQCONTRACT_DATE"].Date();
        out.push_back(l);
    }
    return out;
}

namespace {

const QString b3(3, QLatin1Char(' '));

// The deal, its trades and its interest periods.
void Print_Deal(Report_File& f, const Borrow_Report_Deal& d) {
    f.Print_Line(b3 + QStringLiteral("Borrowing Deal No  : ") + d.dealNo.trimmed());
    f.Print_Line(b3 + QStringLiteral("Company Name       : ") + d.company.trimmed());
    f.Print_Line(b3 + QStringLiteral("Lendor Name        : ") + d.lendor.trimmed());
    f.Print_Line(b3 + QStringLiteral("Equity Description : ") + d.equity.trimmed());
    f.Print_Line(b3 + QStringLiteral("Closing Remarks    : ") + orv::shell::Printable_Text(d.remarks).trimmed());
    f.Print_Line(b3 + QStringLiteral("Close Transaction  : ") + (d.closed ? QStringLiteral("Yes") : QStringLiteral("No")));
    f.Print_Line();
    f.Print_Line();
    f.Print_Line(b3 + QStringLiteral("Equity Details"));
    f.Print_Line(b3 + QString(71, QLatin1Char('-')));
    f.Print_Line(b3 + QStringLiteral("Trade Type Trade Date  No Of Shares Market Rate Borrow Rate     Deposit"));
    f.Print_Line(b3 + QString(71, QLatin1Char('-')));
    // The table ends at the first row whose sixth field, the deposit, is empty.
    Grid_Lines(f, d.trades, 5, {{0, Cell::Text}, {15, Cell::Date}, {31, Cell::Number, 0, 8}, {44, Cell::Number, 2, 7},
                                {56, Cell::Number, 2, 7}, {64, Cell::Number, 2, 11}});
    f.Print_Line();
    f.Print_Line(b3 + QStringLiteral("Quantity Borrowed  : ") + d.borrowed.trimmed());
    f.Print_Line(b3 + QStringLiteral("Quantity Sold      : ") + d.sold.trimmed());
    f.Print_Line(b3 + QStringLiteral("Quantity Returned  : ") + d.returned.trimmed());
    f.Print_Line();
    f.Print_Line();
    f.Print_Line(b3 + QStringLiteral("Transaction Period Details"));
    f.Print_Line(b3 + QString(61, QLatin1Char('-')));
    f.Print_Line(b3 + QStringLiteral("From Date   To Date     Days Int.Rate Amount(Rs.)  Int.Amount"));
    f.Print_Line(b3 + QString(61, QLatin1Char('-')));
    // Here the fifth field, the amount, decides where the table ends.
    Grid_Lines(f, d.periods, 4, {{0, Cell::Date}, {16, Cell::Date}, {28, Cell::Number, 0, 4}, {36, Cell::Number, 2, 5},
                                 {42, Cell::Number, 2, 11}, {54, Cell::Number, 2, 11}});
}

// One ledger line of the deal, its long party and particulars continued
// below.
void Print_Ledger_Line(Report_File& f, Pager& page, const Borrow_Ledger_Line& l) {
    // Announced before anything is printed, so a form feed falls between two ledger lines and not
    // inside one.
    page.Check(1);
    f.Print(b3 + l.trxType);
    At(f, 10);
    f.Print(QLatin1Char(' ') + l.docNo + QLatin1Char(' '));
    At(f, 18);
    f.Print(Dmy(l.docDate));
    At(f, 30);
    f.Print(l.glCode);
    const QStringList name = Wrapped(l.supplierName), part = Wrapped(l.particulars);
    At(f, 36);
    // An empty name is printed as 30 blanks, the width of a wrapped piece, so the fields after it
    // keep their columns.
    f.Print(name.isEmpty() ? QString(30, QLatin1Char(' ')) : name[0]);
    At(f, 67);
    f.Print(part.isEmpty() ? QString(30, QLatin1Char(' ')) : part[0]);
    At(f, 98);
    // A row that is neither a purchase nor a sale leaves this field empty.
    f.Print(l.equityTrx == QLatin1String("P") ? QStringLiteral("Pur") : l.equityTrx == QLatin1String("S") ? QStringLiteral("Sell") : QString());
    At(f, 103);
    f.Print(l.qty ? Fixed(*l.qty, 0, 8) : QString(8, QLatin1Char(' ')));
    At(f, 112);
    f.Print(l.rate ? Fixed(*l.rate, 2, 10) : QString(10, QLatin1Char(' ')));
    At(f, 123);
    f.Print(Paise(l.amountPaise, 13));
    At(f, 137);
    f.Print_Line(l.drcr);
    page.Check(1);
    Continue(f, name, 36, part, 67);
}

// A deal's report: its heading, what `body` prints, its end.
void Write_Deal_Report(const QString& path, const QString& company, const QString& title, const QDateTime& runDate,
                       const std::function<void(Report_File&, Pager&)>& body) {
    // Loads the printer codes before Heading and End write them to the file.
    Init_Printer_Codes();
    Report_File f(path);
    Pager page(f);
    Heading(f, company, title, runDate);
    // Heading comes first and Start next, so that the body's first Check already allows for the
    // heading.
    page.Start();
    body(f, page);
    End(f);
    f.Close();
}

} // namespace

void Write_Borrow_Transactions(const QString& path, const Borrow_Report_Deal& d, const std::vector<Borrow_Ledger_Line>& lines,
                               const QDateTime& runDate) {
    Write_Deal_Report(path, d.company, QStringLiteral("Borrowing Transactions"), runDate, [&](Report_File& f, Pager& page) {
        // Print_Deal has 22 fixed lines; 24 leaves room for one row in each of its two tables.
        page.Check(24);
        Print_Deal(f, d);
        if (!lines.empty()) {
            // Seven lines follow, two blank and five of headings, announced together so that the
            // headings are not torn apart. A deal without ledger lines gets no table at all.
            page.Check(7);
            f.Print_Line();
            f.Print_Line();
            f.Print_Line(b3 + QStringLiteral("Financial Transaction Details"));
            f.Print_Line(b3 + QString(137, QLatin1Char('-')));
            f.Print_Line(b3 + QStringLiteral("Trx    Doc No Doc Date    GL    Party                          Particulars                    Pur/    No Of       Rate   Amount(Rs.) Dr/"));
            f.Print_Line(b3 + QStringLiteral("Type                      Code                                                                Sell   Shares                          Cr "));
            f.Print_Line(b3 + QString(137, QLatin1Char('-')));
        }
        for (const auto& l : lines) Print_Ledger_Line(f, page, l);
    });
}

namespace {

// The deal's purchases and sales, each side signed by its ledger side: a
// purchase is a debit, a sale a credit, so a reversing line takes its
// amount back out.
struct Pl_Sums {
    // Ten-thousandths of a share here and paise below, both exact integers, turned into text at
    // the very end.
    qint64 purQty = 0, saleQty = 0;  // in Qty_Decimals
    qint64 purValue = 0, saleValue = 0;
};

// The first line goes on to the right of the deal number, lendor and equity that Write_Borrow_PL
// has left on an open line. No line is closed after its value; the next one starts past column 75,
// so At moves it to a new line.
Pl_Sums Print_Pl_Lines(Report_File& f, Pager& page, const std::vector<Borrow_Ledger_Line>& lines, const QStringList& lendor,
                       const QStringList& equity) {
    Pl_Sums sums;
    bool first = true;
    for (const auto& l : lines) {
        page.Check(1);
        At(f, 75);
        f.Print(Dmy(l.contractDate));
        const bool debit = l.drcr.trimmed() == QLatin1String("D");
        if (l.equityTrx == QLatin1String("P") || l.equityTrx == QLatin1String("S")) {
            const bool purchase = l.equityTrx == QLatin1String("P");
            // A purchase on the debit side and a sale on the credit side count as plus, the other
            // two pairs as minus. A purchase of 100 as D followed by one of 40 as C leaves 60
            // bought.
            const int sign = (purchase == debit) ? 1 : -1;
            // A row without a quantity uses a default Figure and still adds its amount to the
            // value.
            const qint64 qty = sign * l.qty.value_or(orv::money::Figure{}).Units(Qty_Decimals);
            const qint64 value = sign * l.amountPaise;
            At(f, purchase ? 87 : 108);
            f.Print(Fixed_Qty(qty, 8));
            At(f, purchase ? 96 : 117);
            f.Print(Paise(value, 11));
            (purchase ? sums.purQty : sums.saleQty) += qty;
            (purchase ? sums.purValue : sums.saleValue) += value;
        }
        page.Check(1);
        // The rest of a long lendor or equity name is printed once, under the first trade, because
        // both names belong to the deal and not to the line.
        if (first) Continue(f, lendor, 13, equity, 44);
        first = false;
    }
    return sums;
}

void Print_Pl_Rule(Report_File& f) {
    f.Print(b3);
    // After the last trade the line may still be open. It then stands past column 87, and this At
    // starts the rule on a new line.
    At(f, 87);
    f.Print(QString(8, QLatin1Char('-')));
    At(f, 96);
    f.Print(QString(11, QLatin1Char('-')));
    At(f, 108);
    f.Print(QString(8, QLatin1Char('-')));
    At(f, 117);
    f.Print_Line(QString(11, QLatin1Char('-')));
}

void Print_Pl_Totals(Report_File& f, const Pl_Sums& sums) {
    // The totals use the same four columns as the trades, 87 and 96 for purchases, 108 and 117 for
    // sales, so sums stand under their figures.
    Print_Pl_Rule(f);
    f.Print(b3);
    At(f, 87);
    f.Print(Fixed_Qty(sums.purQty, 8));
    At(f, 96);
    f.Print(Paise(sums.purValue, 11));
    At(f, 108);
    f.Print(Fixed_Qty(sums.saleQty, 8));
    At(f, 117);
    f.Print_Line(Paise(sums.saleValue, 11));
    Print_Pl_Rule(f);
    f.Print_Line();
    // Sales less purchases: 5,600.00 sold against 5,000.00 bought gives 600.00 and Profit. A
    // result below zero is a Loss, and its sign goes along into the amount.
    const qint64 result = sums.saleValue - sums.purValue;
    f.Print(b3);
    At(f, 117);
    // The three words are padded to the same 11 characters, so from column 117 they end just
    // before the amount at 128.
    f.Print(result < 0 ? QStringLiteral("       Loss") : result > 0 ? QStringLiteral("     Profit") : QStringLiteral(" No Pr/Loss"));
    At(f, 128);
    f.Print_Line(Paise(result, 11));
}

} // namespace

void Write_Borrow_PL(const QString& path, const Borrow_Report_Deal& d, const std::vector<Borrow_Ledger_Line>& lines,
                     const QDateTime& runDate) {
    Write_Deal_Report(path, d.company, QStringLiteral("Borrowing Dealwise Profit / Loss"), runDate, [&](Report_File& f, Pager& page) {
        // Without trades the report consists of its heading and its end, with no column heads and
        // no totals.
        if (lines.empty()) return;
        // Covers the four heading lines that follow.
        page.Check(4);
        f.Print_Line(b3 + QStringLiteral("Deal No  Lendor Name                    Equity Description             Contract         Purchase               Sell          Profit/Loss"));
        f.Print_Line(b3 + QString(71, QLatin1Char(' ')) + QStringLiteral("Date") + QString(8, QLatin1Char(' ')) + QString(20, QLatin1Char('-')) +
                     QLatin1Char(' ') + QString(20, QLatin1Char('-')) + QString(12, QLatin1Char(' ')));
        f.Print_Line(b3 + QString(83, QLatin1Char(' ')) + QStringLiteral("Quantity  Value(Rs.) Quantity  Value(Rs.)") + QString(12, QLatin1Char(' ')));
        f.Print_Line(b3 + QString(137, QLatin1Char('-')));
        page.Check(1);
        const QStringList lendor = Wrapped(d.lendor), equity = Wrapped(d.equity);
        // This line is left open on purpose; Print_Pl_Lines puts the first trade on it.
        f.Print(b3 + d.dealNo.trimmed());
        At(f, 13);
        f.Print(lendor.isEmpty() ? QString(30, QLatin1Char(' ')) : lendor[0]);
        At(f, 44);
        f.Print(equity.isEmpty() ? QString(30, QLatin1Char(' ')) : equity[0]);
        const Pl_Sums sums = Print_Pl_Lines(f, page, lines, lendor, equity);
        // Five lines for the totals: a rule, the sums, a rule, a blank line and the result, kept
        // together on one page.
        page.Check(5);
        Print_Pl_Totals(f, sums);
    });
}

} // namespace orv::equity
