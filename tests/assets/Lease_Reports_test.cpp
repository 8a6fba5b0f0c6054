// The lease reports on one book of leases, against their expected text.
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

class LeaseReports : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        orv::test::Define_Lease_Book(conn());
        Init_Printer_Codes();
    }
    // The report's lines, printer codes shown as <names>.
    QStringList Lines(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromLatin1(f.readAll());
        text.replace(g_PrnCondensedOn, QStringLiteral("<c>")).replace(g_PrnCondensedOff, QStringLiteral("</c>"));
        text.replace(g_PrnBoldOn, QStringLiteral("<b>")).replace(g_PrnBoldOff, QStringLiteral("</b>"));
        text.replace(g_PrnFormFeed, QStringLiteral("<ff>"));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        for (QString& l : lines) while (l.endsWith(u' ')) l.chop(1);
        return lines;
    }
    void Expect_Text(const QString& path, const char* want) {
        EXPECT_EQ(Lines(path).join(u'\n').toStdString(), std::string(want));
    }
    QTemporaryDir dir;
};

TEST_F(LeaseReports, InstalmentsDueBySupplier) {
    Lease_Rent_Selection s;
    s.company = 1;
    s.locations = {QStringLiteral("MUM"), QStringLiteral("PUN")};
    s.fromMonth = QDate(2005, 4, 1);
    s.toMonth = QDate(2005, 9, 1);
    s.asOn = QDate(2005, 5, 31);
    const auto rows = Query_Lease_Rent(conn(), s);
    const QString path = dir.filePath(QStringLiteral("LeasRent.txt"));
    Write_Lease_Rent(rows, s, {QStringLiteral("Alpha Broking"), QString(), QStringLiteral("'MUM','PUN'"),
                               QDateTime(QDate(2005, 6, 1), QTime(9, 30))},
                     path);
    Expect_Text(path, kLeasRent);
}

} // namespace
} // namespace orv::assets
