// The borrowing deal reports as printed: layout, wrapping, page breaks and the profit or loss.
#include "equity/reports/Borrowing_Reports.h"

#include "platform/db/Typed_Figure.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using namespace orv::equity;

// Latin-1 turns each byte into one character, so a position in a line is its printed column, and
// the escape and form feed bytes survive to be compared. A file that can't be opened gives an
// empty list, which the size checks in the tests then catch.
QStringList Lines_Of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// The second trade has a quantity but no amount, and the second period is blank, so both tables
// have a row at which printing must end.
Borrow_Report_Deal Deal() {
    Borrow_Report_Deal d;
    d.dealNo = QStringLiteral("7");
    d.company = QStringLiteral("Velmont Invest");
    d.lendor = QStringLiteral("Lakshmi Lenders and Securities Finance Private Limited");
    d.equity = QStringLiteral("Acme");
    d.borrowed = QStringLiteral("1000");
    d.sold = QStringLiteral("0");
    d.returned = QStringLiteral("0");
    // the deposit as the grid shows it, grouped: printed as its figure
    d.trades = {{"Borrowing", "05-Mar-2019", "1000", "200", "250", "2,50,000.00"}, {"Sale", "", "5", "", "", ""}};
    d.periods = {{"01-Apr-2019", "30-Apr-2019", "30", "12", "100000", "986.301369863014"}, {"", "", "", "", "", ""}};
    return d;
}

// The day serves as document number and as date, so it must lie within April, 1 to 30. Quantity
// and amount go in unsigned; any minus in a report comes from the side and the transaction.
Borrow_Ledger_Line Line(const QString& side, const QString& trx, qint64 paise, int day) {
    Borrow_Ledger_Line l;
    l.trxType = QStringLiteral("EB");
    l.docNo = QString::number(day);
    l.docDate = l.contractDate = QDate(2019, 4, day);
    l.glCode = QStringLiteral("2100");
    l.supplierName = QStringLiteral("Lakshmi Lenders");
    l.equityTrx = trx;
    l.qty = orv::money::Figure{10, 0};
    l.rate = orv::money::Figure{100, 0};
    l.amountPaise = paise;
    l.drcr = side;
    return l;
}

TEST(Borrowing_Reports, TransactionsWrapNamesAndBreakThePageAfterTheThirteenthLedgerLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BorrowTr.txt"));
    std::vector<Borrow_Ledger_Line> lines;
    // With a short name and no particulars a ledger line takes one printed line, so only the
    // first, given long texts below, wraps.
    for (int i = 1; i <= 14; ++i) lines.push_back(Line(QStringLiteral("D"), QStringLiteral("P"), 100050, i));
    lines[0].supplierName = QStringLiteral("Lakshmi Lenders and Securities Finance Private Limited");
    lines[0].particulars = QStringLiteral("Purchase of borrowed shares to cover the short position in full and more");
    // The run time is handed in rather than read from the clock, so the Run Date line can be
    // compared exactly.
    Write_Borrow_Transactions(path, Deal(), lines, QDateTime(QDate(2019, 6, 3), QTime(10, 15)));
    const QStringList out = Lines_Of(path);
    ASSERT_GT(out.size(), 57);
    // the heading: company centred in 137 after 3 blanks, a half to the even neighbour
    EXPECT_EQ(out[2], QString(65, QLatin1Char(' ')) + QStringLiteral("\x1b" "EVelmont Invest"));
    // The text is 28 characters long: 111 + 28 = 139, so it ends the line with nothing after it.
    EXPECT_EQ(out[5].indexOf(QStringLiteral("Run Date : 03-Jun-2019 10:15")), 111);
    EXPECT_EQ(out[5].size(), 139);
    // trade and period lines stop at the first row without an amount
    EXPECT_EQ(out[20], QStringLiteral("   Borrowing  05-Mar-2019         1000      200.00      250.00   250000.00"));
    EXPECT_EQ(out[21], QString());
    EXPECT_EQ(out[31], QStringLiteral("   01-Apr-2019 30-Apr-2019   30    12.00   100000.00      986.30"));
    EXPECT_EQ(out[32], QString());
    // a name of two lines and particulars of three: two continuation lines
    EXPECT_EQ(out[39], QStringLiteral("   EB     1      01-Apr-2019 2100  Lakshmi Lenders and Securities Purchase of borrowed shares to "
                                      "Pur        10     100.00       1000.50 D"));
    // Both columns hold 30 characters and break between words: "cover the short position in" is
    // 27, and " full" would make it 32, so that word starts the third line.
    EXPECT_EQ(out[40].trimmed(), QStringLiteral("Finance Private Limited        cover the short position in"));
    EXPECT_EQ(out[40].indexOf(QStringLiteral("Finance")), 35);
    EXPECT_EQ(out[40].indexOf(QStringLiteral("cover")), 66);
    EXPECT_EQ(out[41].indexOf(QStringLiteral("full and more")), 66);
    // The first ledger line fills 39 to 41, so line n stands at 40 + n up to the thirteenth at 53.
    EXPECT_TRUE(out[42].startsWith(QStringLiteral("   EB     2 ")));
    // the after-check of the 13th ledger line reaches 66: a form feed before the 14th
    EXPECT_TRUE(out[53].startsWith(QStringLiteral("   EB     13 ")));
    EXPECT_EQ(out[54], QStringLiteral("\x0c"));
    EXPECT_TRUE(out[55].startsWith(QStringLiteral("   EB     14 ")));
    EXPECT_EQ(out[57], QStringLiteral("   ****End of Report****"));
}

TEST(Borrowing_Reports, ProfitAndLossSignsEachSideAndStatesTheResult) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BorrowPL.txt"));
    Write_Borrow_PL(path, Deal(),
                    {Line(QStringLiteral("D"), QStringLiteral("P"), 120050, 2), Line(QStringLiteral("C"), QStringLiteral("S"), 100000, 3),
                     Line(QStringLiteral("D"), QStringLiteral("S"), 100000, 4), Line(QStringLiteral("D"), QStringLiteral("X"), 5, 5)},
                    QDateTime(QDate(2019, 6, 3), QTime(10, 15)));
    const QStringList out = Lines_Of(path);
    ASSERT_GT(out.size(), 22);
    EXPECT_EQ(out[12], QStringLiteral("   7        Lakshmi Lenders and Securities Acme                           02-Apr-2019       10     1200.50"));
    EXPECT_EQ(out[13].trimmed(), QStringLiteral("Finance Private Limited"));
    // a debit on the sale side takes the sale back out; a line of neither side shows only its date
    EXPECT_TRUE(out[15].endsWith(QStringLiteral("04-Apr-2019                           -10    -1000.00")));
    EXPECT_EQ(out[16].trimmed(), QStringLiteral("05-Apr-2019"));
    // The sale and its reversal cancel, 10 - 10 and 1000.00 - 1000.00, and the 5 paise of side X
    // enter neither total.
    EXPECT_EQ(out[18].trimmed(), QStringLiteral("10     1200.50        0        0.00"));
    // Sales less purchases: 0.00 - 1200.50. The loss keeps its minus sign beside the word.
    EXPECT_EQ(out[21], QString(116, QLatin1Char(' ')) + QStringLiteral("       Loss   -1200.50"));

    struct Case { qint64 pur, sale; const char* word; const char* result; };
    // Equal sums have a wording of their own rather than a profit of 0.00; the second case gives
    // 1200.00 - 1000.00 = 200.00.
    for (const Case& c : {Case{100000, 100000, " No Pr/Loss", "0.00"}, Case{100000, 120000, "     Profit", "200.00"}}) {
        // The same path is written again, so these checks also need the earlier report replaced,
        // not added to.
        Write_Borrow_PL(path, Deal(),
                        {Line(QStringLiteral("D"), QStringLiteral("P"), c.pur, 2), Line(QStringLiteral("C"), QStringLiteral("S"), c.sale, 3)},
                        QDateTime(QDate(2019, 6, 3), QTime(10, 15)));
        const QStringList again = Lines_Of(path);
        // Two ledger lines fewer than above bring the result from 21 up to 19. Word and amount
        // each fill 11 characters.
        EXPECT_EQ(again[19], QString(116, QLatin1Char(' ')) + QLatin1String(c.word) +
                                 QString::fromLatin1(c.result).rightJustified(11, QLatin1Char(' ')));
    }
    // no share trade: the heading and the end only
    Write_Borrow_PL(path, Deal(), {}, QDateTime(QDate(2019, 6, 3), QTime(10, 15)));
    // The end line stands at 9, ahead of 12 where the first ledger line was printed above, so no
    // totals or result come before it.
    const QStringList empty = Lines_Of(path);
    EXPECT_EQ(empty[8], QString());
    EXPECT_EQ(empty[9], QStringLiteral("   ****End of Report****"));
}

} // namespace
