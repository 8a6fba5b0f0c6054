// The supplier expenses report: which lines it takes, and Supl_Exp.txt in
// both layouts and both orders.
#include "expenses/reports/Supl_Exp_Report.h"

#include "app/Text_Reports.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::expenses;

// Works on the rows the tests put into ZB_FIN_TRXMAIN. Put stores one line that the report counts,
// May gives the query for the month around it, and Write runs the report into a temporary folder
// and hands back its lines for comparison by index.
class SupplierExpensesTest : public DbTest {
protected:
    QTemporaryDir dir;
    // Serves as both TM_TRXID and TM_DOCNO, so the first line of a test prints as document 1.
    int trx_ = 0;

    // The GL codes are deleted first so that the inserts cannot clash with rows already there, and
    // so that type and description are the ones given here. 1000 is the one code that is not of
    // type E.
    void SetUp() override {
        DbTest::SetUp();
        Init_Printer_Codes();
        conn().Execute(QStringLiteral("DELETE FROM ZB_GLMST WHERE GM_GLCODE IN ('5100', '5200', '1000')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_DUMMY_FLG) VALUES "
                                      "('5100', 'Travel', 'E', 'N'), ('5200', 'Phone', 'E', 'N'), ('1000', 'Bank', 'A', 'N')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('S1', 'Acme'), ('S2', 'Zen')"));
    }
    // The change is a raw SET fragment run as an UPDATE after the insert, limited to the new
    // TM_TRXID. A case thus differs from the plain line in the named column alone. The amount
    // stays positive; the side, D or C, carries the sign.
    void Put(const QString& supplier, const QString& gl, const char* side, double amount, const QString& change = QString()) {
        ++trx_;
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                      "TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, "
                                      "TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, "
                                      "TM_BUDG_ACTUAL_FLG, TM_PARTYTYPE, TM_PARTYCODE) "
                                      "VALUES (?, 1, '2025', 1, 1, 'EPV', ?, ?, '00', ?, ?, ?, ?, ?, 'Y', 'A', 'S', ?)"),
                       {trx_, trx_, QDate(2024, 5, 1), QDateTime(QDate(2024, 5, 10), QTime(10, 0)), gl, amount, amount,
                        QString::fromLatin1(side), supplier});
        if (!change.isEmpty())
            conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET ") + change + QStringLiteral(" WHERE TM_TRXID = ?"), {trx_});
    }
    static Supl_Exp_Query May(bool byGl = false) {
        Supl_Exp_Query q;
        q.company = 1;
        q.from = QDate(2024, 5, 1);
        q.to = QDate(2024, 5, 31);
        q.byGl = byGl;
        return q;
    }
    // Each call writes to the same path, so a test that needs two layouts must take the lines of
    // the first before it asks for the second.
    QStringList Write(const Supl_Exp_Query& q, bool details, int* count = nullptr) {
        const QString path = dir.filePath(QStringLiteral("Supl_Exp.txt"));
        // A fixed print time keeps the output independent of the clock.
        const Supl_Exp_Heading h{QString(), QString(), QString(), q.from, q.to, QDateTime(QDate(2024, 7, 3), QTime(14, 5))};
        const int n = Write_Supl_Exp_Report(conn(), q, details, h, path);
        if (count) *count = n;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // A line end at the close of the file yields one more, empty, entry, which counts in
        // size().
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (qEnvironmentVariableIsSet("DUMP")) for (const QString& l : lines) qDebug().noquote() << l;
        return lines;
    }
    // Comparing as std::string lets a failed check show readable text.
    static std::string S(const QString& s) { return s.toStdString(); }
};

TEST_F(SupplierExpensesTest, LineSelection) {
    struct Case {
        const char* name;
        QString change;
        bool counts;
    };
    // The last two dates mark the upper bound: q.to is 31 May without a time, yet 18:00 on that
    // day counts while midnight of 1 June does not.
    const std::vector<Case> cases = {
        {"plain", {}, true},
        {"saved only", QStringLiteral("TM_FINALISED_FLG = 'N'"), false},
        {"budget", QStringLiteral("TM_BUDG_ACTUAL_FLG = 'B'"), false},
        {"not a supplier", QStringLiteral("TM_PARTYTYPE = 'C'"), false},
        {"charged to company 2", QStringLiteral("TM_CHARGE_COMPANY = 2"), false},
        {"not an expense GL", QStringLiteral("TM_GLCODE = '1000'"), false},
        {"the day after To", QStringLiteral("TM_DOCDATE = '2024-06-01 00:00:00'"), false},
        {"18:00 on the To day", QStringLiteral("TM_DOCDATE = '2024-05-31 18:00:00'"), true},
        {"run 99 stays", QStringLiteral("TM_SUPL_NO = '99'"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the expected size of 1 or 0 speaks of that case's line alone.
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        Put(QStringLiteral("S1"), QStringLiteral("5100"), "D", 10, c.change);
        EXPECT_EQ(Read_Supplier_Summary(conn(), May()).size(), c.counts ? 1u : 0u);
    }
    // A supplier code is matched whole.
    Supl_Exp_Query q = May();
    // The last case left a counted line for S1, so a pattern match on S% would find it; the empty
    // result shows that the percent sign is taken literally.
    q.supplier = QStringLiteral("S%");
    EXPECT_TRUE(Read_Supplier_Summary(conn(), q).empty());
}

TEST_F(SupplierExpensesTest, SummaryKeepsDebitBalancesInBothOrders) {
    Put(QStringLiteral("S1"), QStringLiteral("5100"), "D", 100);
    Put(QStringLiteral("S1"), QStringLiteral("5200"), "D", 50);
    Put(QStringLiteral("S2"), QStringLiteral("5100"), "D", 30);
    Put(QStringLiteral("S2"), QStringLiteral("5200"), "C", 30);  // a credit balance: left out
    int count = 0;
    QStringList l = Write(May(), false, &count);
    // Four lines make four supplier and GL pairs, but S2 with 5200 stands at minus 30 and gives no
    // row.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(S(l[0]), S(g_PrnCondensedOn.Text()));
    EXPECT_EQ(S(l[3]), S(QString(49, ' ') + QStringLiteral("Supplierwise Expense Summary")));
    EXPECT_EQ(S(l[10]), S(QString(9, ' ') + QStringLiteral("Acme").leftJustified(62) + QStringLiteral("5100    Travel") +
                          QString(35, ' ') + QStringLiteral("         100.00")));
    // The second row of a supplier leaves the name blank: 71 blanks are the margin of 9 plus the
    // name's width of 62.
    EXPECT_EQ(S(l[11]), S(QString(71, ' ') + QStringLiteral("5200    Phone") + QString(36, ' ') + QStringLiteral("          50.00")));
    EXPECT_EQ(S(l[13]), S(g_PrnBoldOn.Text() + QString(78, ' ') + QStringLiteral("Total") + QString(36, ' ') +
                          QStringLiteral("         150.00")));
    // 100 + 50 + 30 = 180. Had the omitted credit been taken off, this would read 150.
    EXPECT_TRUE(l.contains(g_PrnBoldOn.Text() + QString(78, ' ') + QStringLiteral("Grand Total") + QString(30, ' ') +
                           QStringLiteral("         180.00")));
    // The same rows with the GL leading: its text fills 49 characters after the margin of 9, so
    // the supplier name starts after 58.
    l = Write(May(true), false);
    EXPECT_EQ(S(l[3]), S(QString(45, ' ') + QStringLiteral("GL Codewise Supplier Expense Summary")));
    EXPECT_EQ(S(l[10]), S(QString(9, ' ') + QStringLiteral("5100    Travel").leftJustified(49) +
                          QStringLiteral("Acme").leftJustified(61) + QStringLiteral("         100.00")));
}

TEST_F(SupplierExpensesTest, DetailsUnderSupplierAndGlHeadingsWithTotals) {
    Put(QStringLiteral("S1"), QStringLiteral("5100"), "D", 100,
        QStringLiteral("TM_PARTICULARS = 'Flights to Delhi and back for the annual audit'"));
    // Takes 5100 back to zero while leaving two lines to print under it.
    Put(QStringLiteral("S1"), QStringLiteral("5100"), "C", 100);
    Put(QStringLiteral("S1"), QStringLiteral("5200"), "D", 20);
    const QStringList l = Write(May(), true);
    const QString b = g_PrnBoldOn.Text(), bo = g_PrnBoldOff.Text();
    EXPECT_EQ(S(l[10]), S(b + QStringLiteral(" Supplier : S1  Acme") + bo));
    EXPECT_EQ(S(l[11]), S(b + QStringLiteral(" GL Code  : 5100  Travel") + bo));
    // The particulars wrap at 40 characters: the text up to "annual" is exactly 40 long, so
    // "audit" moves to the next line, under the same column after 29 blanks.
    EXPECT_EQ(S(l[12]), S(QStringLiteral("  EPV     1      10-May-2024 Flights to Delhi and back for the annual ") +
                          QStringLiteral("         100.00 D")));
    EXPECT_EQ(S(l[13]), S(QString(29, ' ') + QStringLiteral("audit").leftJustified(40)));
    // The GL nets to nothing: no total when the next GL starts.
    EXPECT_EQ(S(l[15]), S(b + QStringLiteral(" GL Code  : 5200  Phone") + bo));
    EXPECT_EQ(S(l[18]), S(b + QString(28, ' ') + QStringLiteral("GL Total") + QString(33, ' ') +
                          QStringLiteral("          20.00 D") + bo));
    // 100 - 100 + 20 = 20: the lines of the GL that nets to nothing still enter the supplier's
    // sum.
    EXPECT_EQ(S(l[20]), S(b + QString(28, ' ') + QStringLiteral("Supplier Total") + QString(27, ' ') +
                          QStringLiteral("          20.00 D") + bo));
    // Counted from the end, as the body's length varies; value() gives an empty string instead of
    // failing when the index is out of range.
    EXPECT_EQ(S(l.value(l.size() - 4)), S(QStringLiteral("  *** End Of Report ***")));
}

} // namespace
} // namespace orv::test
