// The certificate report's layout where the scenario does not reach: page
// breaks, wrapped texts, amounts wider than their field, and the summary's
// group totals.
#include "tax/reports/Upd_Tds_Report.h"

#include "app/Text_Reports.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv::tax;

namespace {

QStringList Row(const QString& glDesc, const QString& party, const QString& taxable) {
    QStringList r;
    for (int c = 0; c < kCertColumns; ++c) r << QString();
    r[kCTaxCode] = QStringLiteral("TI1");
    r[kCTrxType] = QStringLiteral("JV");
    r[kCDocNo] = QStringLiteral("7");
    r[kCGlCode] = QStringLiteral("4100");
    r[kCGlDesc] = glDesc;
    r[kCParty] = party;
    r[kCTaxable] = taxable;
    r[kCTaxAmt] = QStringLiteral("10.00");
    r[kCDrCr] = QStringLiteral("D");
    return r;
}

QStringList Write(const std::vector<QStringList>& rows, const std::vector<Cert_Summary_Row>& summary) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("UpdTDS.txt"));
    Upd_Tds_Heading h{QDate(2026, 4, 1), QDate(2027, 3, 31), QString(), QStringLiteral("4100,"),
                      QDateTime(QDate(2026, 6, 1), QTime(9, 5))};
    Write_Upd_Tds_Report(path, h, rows, summary);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

int Count_Containing(const QStringList& lines, const QString& text) {
    int n = 0;
    for (const QString& l : lines) n += l.contains(text) ? 1 : 0;
    return n;
}

} // namespace

TEST(UpdTdsReport, LongTextsWrapOnceAndPagesBreakBeforeTheSixtySixthLine) {
    Init_Printer_Codes();
    std::vector<QStringList> rows;
    // Each row takes two lines: its GL description and party wrap once (a
    // third line of the description is dropped).
    for (int i = 0; i < 40; ++i)
        rows.push_back(Row(QStringLiteral("Interest on bonds held, quarterly coupons, dropped third"),
                           QStringLiteral("Alpha Traders and Investment Company Private Limited of Mumbai and Pune, dropped"), QStringLiteral("1.00")));
    const QStringList lines = Write(rows, {});
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("Page No : 1")), 1);
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("Page No : 2")), 1);
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("Page No : 3")), 1);
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("dropped")), 0);
    // The continuation of both texts shares one line, at columns 40 and 99.
    const int at = lines.indexOf(QRegularExpression(QStringLiteral("^ {39}quarterly.*")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at].indexOf(QStringLiteral("Private Limited")), 98);
    // Nine heading lines, then rows counting three each (the line and both
    // continuations) up to the counter's limit of 66: 19 rows on a page.
    EXPECT_EQ(lines.indexOf(g_PrnFormFeed.Text()), 9 + 2 * 19);
}

TEST(UpdTdsReport, AnAmountWiderThanItsFieldIsWrittenWhole) {
    Init_Printer_Codes();
    const QStringList lines = Write({Row(QStringLiteral("Interest"), QStringLiteral("Alpha"), QStringLiteral("123456789012.34"))},
                                    {{QStringLiteral("4100"), QStringLiteral("Interest"), QStringLiteral("TI1"),
                                      QStringLiteral("TDS"), QStringLiteral("10.00"), 12345678901234, 1000,
                                      QStringLiteral("D")}});
    // The fields after it move right rather than run into it.
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("Alpha                                    123456789012.34    ")), 1);
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("TDS                                       123456789012.34    10.00")), 1);
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("Grand Total    123456789012.34")), 1);
}

TEST(UpdTdsReport, AGroupNettingToZeroHasNoTotalLineUnlessItIsTheLast) {
    Init_Printer_Codes();
    auto row = [](const char* gl, qint64 taxable, qint64 tax, const char* side) {
        return Cert_Summary_Row{QLatin1String(gl), QStringLiteral("Desc"), QStringLiteral("TI1"), QStringLiteral("TDS"),
                                QStringLiteral("10.00"), taxable, tax, QLatin1String(side)};
    };
    const QStringList lines = Write({}, {row("4100", 10000, 1000, "D"), row("4100", 10000, 1000, "C"),
                                         row("4200", 50000, 5000, "C")});
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("Total")), 2);  // 4200's and the grand total
    // Credits print without a sign.
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("     Total         500.00                 50.00")), 1);
    EXPECT_EQ(Count_Containing(lines, QStringLiteral("Grand Total         500.00                 50.00")), 1);
}
