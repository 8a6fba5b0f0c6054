// The lease reports on one book of leases, against their expected text.
#include "assets/reports/Future_Lease_Payments.h"
#include "assets/reports/Lease_Rent.h"

#include "Lease_Fixture.h"
#include "app/Text_Reports.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace orv::assets {
namespace {

// LeasRent.txt of the book, printer codes shown as <c>, <b>, <ff>.
const char* const kLeasRent = R"(
<c>
                                                            <b>Alpha Broking
                                                            -------------</b>
                                              Lease Installments Due  As on 31-May-2005

Company      : Alpha Broking
Installments : Apr-2005 To Sep-2005                                                                     Run Date : 01-Jun-2005 09:30
Locations    : 'MUM','PUN'                                                                                               Page No : 1
-------------------------------------------------------------------------------------------------------------------------------------
                                                                   GL                             Principle        Amount Paid
Code     Asset Description                    IdentNo         Loc  Code  Month    Due Date       Amount Due          Paid On
-------------------------------------------------------------------------------------------------------------------------------------

<b>Bharat Leasing</b>
2        Leased car with a long description   CAR-0001-MH-12- PUN  3052  Jun-2005 30-Jun-2005       2500.50       2500.50
         that wraps over two lines            AB
2        Leased car with a long description   CAR-0001-MH-12- PUN  3052  Sep-2005 30-Sep-2005       2500.50       2500.50
         that wraps over two lines            AB
                                                                                              ---------------------------
         Total                                                                                      5001.00       5001.00
                                                                                              ---------------------------
<b>Orient Leasing</b>
1        Dealing room servers                 SRV-01          MUM  3052  May-2005 05-May-2005       1000.00       1000.00 20-06-05
1        Dealing room servers                 SRV-01          MUM  3052  Jun-2005 05-Jun-2005       1000.00       1000.00
1        Dealing room servers                 SRV-01          MUM  3052  Jul-2005 05-Jul-2005       1000.00       1000.00
1        Dealing room servers                 SRV-01          MUM  3052  Aug-2005 05-Aug-2005       1000.00       1000.00
1        Dealing room servers                 SRV-01          MUM  3052  Sep-2005 05-Sep-2005       1000.00       1000.00
                                                                                              ---------------------------
         Total                                                                                      5000.00       5000.00
                                                                                              ---------------------------

                                                                                              ---------------------------
         Grand Total                                                                               10001.00      10001.00
                                                                                              ---------------------------
****End of Report****
</c>
<ff>
)";

// Gives each test the lease book and a directory for its report files. The helpers turn a written
// report into plain text that can be compared with a literal in the source.
class LeaseReports : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        orv::test::Define_Lease_Book(conn());
        // The printer codes are globals that both the report writer and Lines() use, so they are
        // set before either runs.
        Init_Printer_Codes();
    }
    // The report's lines, printer codes shown as <names>.
    QStringList Lines(const QString& path) {
        // Makes the file comparable: control codes become visible names, the CR LF line ends are
        // split away, and spaces at line ends are dropped because they cannot be seen in the
        // expected text. Spaces inside a line are kept, so the column positions are still checked.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character, so the control codes survive reading and can be
        // found by the replacements below.
        QString text = QString::fromLatin1(f.readAll());
        text.replace(g_PrnCondensedOn.Text(), QStringLiteral("<c>")).replace(g_PrnCondensedOff.Text(), QStringLiteral("</c>"));
        text.replace(g_PrnBoldOn.Text(), QStringLiteral("<b>")).replace(g_PrnBoldOff.Text(), QStringLiteral("</b>"));
        text.replace(g_PrnFormFeed.Text(), QStringLiteral("<ff>"));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // Trims only the right side; a plain trim would lose the indentation of headings and
        // totals.
        for (QString& l : lines) while (l.endsWith(u' ')) l.chop(1);
        return lines;
    }
    // The whole text is compared at once. The expected literal begins and ends with a line break,
    // so the report must open with a blank line and close with a line end.
    void Expect_Text(const QString& path, const char* want) {
        EXPECT_EQ(Lines(path).join(u'\n').toStdString(), std::string(want));
    }
    // The directory and the reports in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

// Lease 2 is printed before lease 1 because the groups follow the supplier's name, Bharat before
// Orient. The group totals are 2 x 2500.50 = 5001.00 and 5 x 1000.00 = 5000.00, together 10001.00.
TEST_F(LeaseReports, InstalmentsDueBySupplier) {
    Lease_Rent_Selection s;
    s.company = 1;
    s.locations = {QStringLiteral("MUM"), QStringLiteral("PUN")};
    s.fromMonth = QDate(2005, 4, 1);
    s.toMonth = QDate(2005, 9, 1);
    // This date decides what was still due. April's instalment, paid on 5 April, is left out;
    // May's, paid on 20 June, is listed with its payment date although the range of months covers
    // both.
    s.asOn = QDate(2005, 5, 31);
    const auto rows = Query_Lease_Rent(conn(), s);
    const QString path = dir.filePath(QStringLiteral("LeasRent.txt"));
    // The run date is passed in, not taken from the clock, so the page heading is the same on
    // every run.
    Write_Lease_Rent(rows, s, {QStringLiteral("Alpha Broking"), QString(), QStringLiteral("'MUM','PUN'"),
                               QDateTime(QDate(2005, 6, 1), QTime(9, 30))},
                     path);
    Expect_Text(path, kLeasRent);
}

// Lines of account 2549 are inserted by hand, since the lease book marks lease 1 as recorded
// without making a journal. The report is then asked for several cut-offs, with and without the
// capitalised leases, and with and without interest and taxes.
TEST_F(LeaseReports, FuturePaymentsByYearBesideTheLedger) {
    // The liability: the recording's credit, two payments, and a line of no lease.
    const struct { int trx; const char* side; double amount; QVariant lease; } lines[] = {
        {500, "C", 12000, 1}, {601, "D", 1000, 1}, {602, "D", 1000, 1}, {700, "C", 50, QVariant()}};
    // All the lines are in the May period, before the June cut-off. Lease 1 comes to 12000 - 1000
    // - 1000 = 10000.00, and the line without a lease adds a separate 50.00.
    for (const auto& l : lines)
        conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_GLCODE, TM_SRC_COMPANY, TM_FINALISED_FLG, TM_PERIOD,"
                       " TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_LEASED_ASSET) VALUES (?, 1, '2549', 1, 'Y', ?, ?, ?, ?)",
                       {l.trx, QDate(2005, 5, 1), QString::fromLatin1(l.side), l.amount, l.lease});
    // Amounts are in paise. A ledger of -1 stands for a row without a ledger figure.
    struct Case {
        const char* name;
        bool capitalised, principal;
        QDate end;
        qint64 code, total, repaid, unpaid, year1, ledger;
    };
    // Lease 1 up to 30 June: April and May repaid (200000), June unpaid (100000), July to March in
    // year 1 (9 x 100000). With the end at 19 June, May moves from repaid to unpaid while year 1
    // and the ledger stay as they are. Lease 2 has June unpaid and its other three instalments, 3
    // x 250050 = 750150, in year 1.
    const Case cases[] = {
        // May's instalment paid on 20 June counts as repaid up to 30 June...
        {"capitalised", true, true, QDate(2005, 6, 30), 1, 1200000, 200000, 100000, 900000, 1000000},
        // ... and as unpaid up to 19 June.
        {"paid after the cut-off end", true, true, QDate(2005, 6, 19), 1, 1200000, 100000, 200000, 900000, 1000000},
        {"not capitalised", false, true, QDate(2005, 6, 30), 2, 1000200, 0, 250050, 750150, -1},
    };
    for (const Case& k : cases) {
        // The flag chooses the lease: true lists lease 1, which has a fixed asset, and false lists
        // lease 2, which has none.
        Future_Payments_Selection s{1, QDate(2005, 6, 1), k.end, k.capitalised, k.principal};
        const auto rows = Query_Future_Payments(conn(), s);
        ASSERT_FALSE(rows.empty()) << k.name;
        const Future_Payments_Row& r = rows[0];
        EXPECT_EQ(r.code, k.code) << k.name;
        EXPECT_EQ(r.totalPaise, k.total) << k.name;
        EXPECT_EQ(r.repaidPaise, k.repaid) << k.name;
        EXPECT_EQ(r.unpaidPaise, k.unpaid) << k.name;
        // Checked with ASSERT because the next line reads through the optional.
        ASSERT_TRUE(r.yearsPaise.has_value()) << k.name;
        EXPECT_EQ((*r.yearsPaise)[0], k.year1) << k.name;
        EXPECT_EQ(r.ledgerPaise.value_or(-1), k.ledger) << k.name;
        // For the first case that is 200000 + 100000 + 900000 + 0 = 1200000. Years 2 to 5 can be
        // left out of the sum because lease 1 ends in March 2006, inside year 1.
        if (k.capitalised) {
            // Columns 3 to 10 add up to the total, and the ledger line of no lease follows.
            EXPECT_EQ(r.repaidPaise + r.unpaidPaise + (*r.yearsPaise)[0] + (*r.yearsPaise)[5], r.totalPaise) << k.name;
            // The size is asserted first, as rows[1] would otherwise be read past the end.
            ASSERT_EQ(rows.size(), 2u) << k.name;
            EXPECT_TRUE(rows[1].ledgerRowOnly);
            EXPECT_EQ(rows[1].ledgerPaise.value_or(0), 5000);
        }
    }
    // With interest and taxes the ledger is not set beside.
    conn().Execute("UPDATE ZB_FIN_LEASING_SCHEDULE SET LS_OTHER = 10, LS_SERVICETAX = 5 WHERE LS_ASSET_CODE = 1");
    const auto rows = Query_Future_Payments(conn(), {1, QDate(2005, 6, 1), QDate(2005, 6, 30), true, false});
    ASSERT_EQ(rows.size(), 1u);
    // Each of the 12 instalments now carries 10 + 5 more, so the total is 1200000 + 12 x 1500
    // paise.
    EXPECT_EQ(rows[0].totalPaise, 1218000);
    // The single row also shows that the ledger line of no lease is dropped here.
    EXPECT_FALSE(rows[0].ledgerPaise.has_value());
    // Twelve months after the cut-off is year 1, thirteen year 2, sixty year 5, sixty-one beyond.
    for (const QDate& m : {QDate(2006, 6, 1), QDate(2006, 7, 1), QDate(2010, 6, 1), QDate(2010, 7, 1)})
        conn().Execute("INSERT INTO ZB_FIN_LEASING_SCHEDULE (LS_ASSET_CODE, LS_MONTH, LS_INSTALLMENT) VALUES (2, ?, 1)", {m});
    // Lease 2 again, now with four extra instalments of 1.00 placed on the edges of the year
    // columns.
    const auto nc = Query_Future_Payments(conn(), {1, QDate(2005, 6, 1), QDate(2005, 6, 30), false, true});
    ASSERT_EQ(nc.size(), 1u);
    // Counted from June 2005: June 2006 is month 12 and joins the 750150 already in year 1, July
    // 2006 is month 13 and opens year 2, June 2010 is month 60 and closes year 5, and July 2010
    // goes to the last column. Years 3 and 4 stay at zero, so an instalment put one column off
    // would show.
    const std::array<qint64, 6> years{750150 + 100, 100, 0, 0, 100, 100};
    EXPECT_EQ(*nc[0].yearsPaise, years);
    // A cut-off before the start month lists nothing.
    EXPECT_TRUE(Query_Future_Payments(conn(), {1, QDate(2005, 3, 1), QDate(2005, 3, 31), true, true}).empty());
}

} // namespace
} // namespace orv::assets
