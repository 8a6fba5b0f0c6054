// The employee expenses details: which lines it takes, under which
// employee, and the text of emp_exp.txt with its headings, totals, wrapped
// particulars and "No Employee".
#include "expenses/reports/Emp_Exp_Report.h"

#include "app/Text_Reports.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::expenses;

class EmpExpensesTest : public DbTest {
protected:
    QTemporaryDir dir;
    int trx_ = 0;

    void SetUp() override {
        DbTest::SetUp();
        Init_Printer_Codes();
        conn().Execute(QStringLiteral("DELETE FROM ZB_TRXTYPE WHERE TRX_COMPANY = 1 AND TRX_TYPE IN ('JV', 'MJV')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE) VALUES "
                                      "(1, 'JV', '15'), (1, 'MJV', '21')"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_GLMST WHERE GM_GLCODE IN ('5100', '5200', '1000')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_DUMMY_FLG) VALUES "
                                      "('5100', 'Travel', 'E', 'N'), ('5200', 'Phone', 'E', 'N'), ('1000', 'Bank', 'A', 'N')"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE = 'T1'"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (10, 'T1', 'Sales')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_TEAM) VALUES "
                                      "('E1', 'Asha', 1, 'T1'), ('E2', 'Ravi', 1, NULL)"));
    }
    // A posted actual JV line of company 1 on 10 May 2024.
    void Put(const QString& gl, const char* side, double amount, const QString& change = QString()) {
        ++trx_;
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                      "TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, "
                                      "TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, "
                                      "TM_BUDG_ACTUAL_FLG) VALUES (?, 1, '2025', 1, 1, 'JV', ?, ?, '00', ?, ?, ?, ?, ?, 'Y', 'A')"),
                       {trx_, trx_, QDate(2024, 5, 1), QDateTime(QDate(2024, 5, 10), QTime(10, 0)), gl, amount, amount,
                        QString::fromLatin1(side)});
        if (!change.isEmpty())
            conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET ") + change + QStringLiteral(" WHERE TM_TRXID = ?"), {trx_});
    }
    static Emp_Exp_Query May() {
        Emp_Exp_Query q;
        q.company = 1;
        q.from = QDate(2024, 5, 1);
        q.to = QDate(2024, 5, 31);
        return q;
    }
    std::vector<Emp_Exp_Line> Read(const Emp_Exp_Query& q) {
        std::vector<Emp_Exp_Line> out;
        Read_Emp_Expense_Lines(conn(), q, [&](const Emp_Exp_Line& l) { out.push_back(l); });
        return out;
    }
};

TEST_F(EmpExpensesTest, LineSelection) {
    struct Case {
        const char* name;
        QString change;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"plain", {}, true},
        {"saved only", QStringLiteral("TM_FINALISED_FLG = 'N'"), false},
        {"cancelled", QStringLiteral("TM_FINALISED_FLG = 'C'"), false},
        {"budget", QStringLiteral("TM_BUDG_ACTUAL_FLG = 'B'"), false},
        {"run 99", QStringLiteral("TM_SUPL_NO = '99'"), false},
        {"memo journal", QStringLiteral("TM_TRXTYPE = 'MJV'"), false},
        {"charged to company 2", QStringLiteral("TM_CHARGE_COMPANY = 2"), false},
        {"not an expense GL", QStringLiteral("TM_GLCODE = '1000'"), false},
        {"the day after To", QStringLiteral("TM_DOCDATE = '2024-06-01 00:00:00'"), false},
        {"18:00 on the To day", QStringLiteral("TM_DOCDATE = '2024-05-31 18:00:00'"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        Put(QStringLiteral("5100"), "D", 10, c.change);
        EXPECT_EQ(Read(May()).size(), c.counts ? 1u : 0u);
    }
}

TEST_F(EmpExpensesTest, TheEmployeeOfALineAndAChosenEmployee) {
    Put(QStringLiteral("5100"), "D", 10, QStringLiteral("TM_PARTYTYPE = 'E', TM_PARTYCODE = 'E1', TM_EMP_NO = 'E2'"));
    Put(QStringLiteral("5100"), "D", 20, QStringLiteral("TM_PARTYTYPE = 'S', TM_PARTYCODE = 'S1', TM_EMP_NO = 'E2'"));
    Put(QStringLiteral("5100"), "D", 30, QStringLiteral("TM_PARTYTYPE = 'E', TM_PARTYCODE = ' ', TM_EMP_NO = 'E1'"));
    Put(QStringLiteral("5100"), "D", 40);
    auto all = Read(May());
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].empName, QStringLiteral("Asha"));
    EXPECT_EQ(all[1].empName, QStringLiteral("Asha"));
    EXPECT_EQ(all[2].empName, QStringLiteral("No Employee"));
    EXPECT_EQ(all[3].empName, QStringLiteral("Ravi"));
    Emp_Exp_Query q = May();
    q.employee = QStringLiteral("E2");
    // Ravi's own line, and Asha's line that names him as its employee.
    const auto ravi = Read(q);
    ASSERT_EQ(ravi.size(), 2u);
    EXPECT_EQ(ravi[0].empKey, QStringLiteral("E1"));
}

// The report's order: employee name, the employee's key, GL code, date,
// entry; the lines put in the opposite order.
TEST_F(EmpExpensesTest, LinesComeInTheReportsOrderWhateverTheirEntry) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY) VALUES ('E0', 'Asha', 1)"));
    const char* const kLines[][4] = {
        // GL, employee (none when empty), date, tag
        {"5200", "E2", "2024-05-10 10:00:00", "ravi phone"},
        {"5100", "E2", "2024-05-11 10:00:00", "ravi travel 11"},
        {"5100", "E2", "2024-05-10 10:00:00", "ravi travel 10 second"},
        {"5100", "E2", "2024-05-10 10:00:00", "ravi travel 10 first"},
        {"5100", "E9", "2024-05-10 10:00:00", "unknown employee"},
        {"5100", "E1", "2024-05-10 10:00:00", "asha E1"},
        {"5100", "E0", "2024-05-10 10:00:00", "asha E0"},
    };
    for (const auto& l : kLines) {
        Put(QString::fromLatin1(l[0]), "D", 10);
        conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_EMP_NO = ?, TM_DOCDATE = ?, TM_PARTICULARS = ? WHERE TM_TRXID = ?"),
                       {*l[1] ? QVariant(QString::fromLatin1(l[1])) : QVariant(), QString::fromLatin1(l[2]),
                        QString::fromLatin1(l[3]), trx_});
    }
    // entered last, but the earlier entry of the two on the same day
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_TRXID = 0 WHERE TM_PARTICULARS = 'ravi travel 10 first'"));
    QStringList got;
    for (const auto& l : Read(May())) got << l.particulars;
    EXPECT_EQ(got, (QStringList{"asha E0", "asha E1", "unknown employee", "ravi travel 10 first",
                                "ravi travel 10 second", "ravi travel 11", "ravi phone"}));
}

TEST_F(EmpExpensesTest, DetailsReport) {
    Put(QStringLiteral("5100"), "D", 100, QStringLiteral("TM_PARTYTYPE = 'E', TM_PARTYCODE = 'E1', TM_CHARGE_TEAM = 'T1', "
                                                         "TM_PARTICULARS = 'Taxi to the airport and back for the client meeting'"));
    Put(QStringLiteral("5100"), "C", 100, QStringLiteral("TM_EMP_NO = 'E1'"));
    Put(QStringLiteral("5200"), "D", 12345678.5, QStringLiteral("TM_EMP_NO = 'E1'"));
    Put(QStringLiteral("5200"), "C", 5);
    const QString path = dir.filePath(QStringLiteral("emp_exp.txt"));
    const Emp_Exp_Heading h{QStringLiteral("Velmont Securities"), QString(), QString(), QString(), QString(),
                            QDate(2024, 5, 1), QDate(2024, 5, 31), QDateTime(QDate(2024, 7, 3), QTime(14, 5))};
    EXPECT_EQ(Write_Emp_Exp_Details(conn(), May(), h, path), 4);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (qEnvironmentVariableIsSet("DUMP")) for (const QString& l : lines) qDebug().noquote() << l;
    const QString b = g_PrnBoldOn.Text(), bo = g_PrnBoldOff.Text();
    const QString dashes = QString(6, ' ') + QString(138, '-');
    const QStringList expected = {
        QString(),
        g_PrnCondensedOn.Text(),
        QString(59, ' ') + b + QStringLiteral("Velmont Securities"),
        QString(59, ' ') + QString(18, '-') + bo,
        QString(55, ' ') + QStringLiteral("Employee's Expenses Details"),
        QStringLiteral("      Date     : 1-May-2024 To 31-May-2024").leftJustified(116) + QStringLiteral("Run Date : 03-Jul-2024 14:05"),
        QString(132, ' ') + QStringLiteral(" Page No : 1"),
        QStringLiteral("      Team     : ") + QString(11, ' ') + QStringLiteral("Location : "),
        QStringLiteral("      GL Code  : "),
        dashes,
        QStringLiteral("      TrxType   DOCNo   DOC Date     Team                Location                 Particulars"
                       "                               Amount         Dr/Cr"),
        dashes,
        b + QStringLiteral("     Employee :  E1   Asha") + bo + QStringLiteral(" Team : Sales Location : "),
        b + QStringLiteral("     GL Code  :  5100   Travel") + bo,
        QStringLiteral("      JV        1       10-May-2024  Sales                                        "
                       "Taxi to the airport and back for the") + QString(6, ' ') + QStringLiteral("       100.00  D"),
        QString(82, ' ') + QStringLiteral("client meeting"),
        QStringLiteral("      JV        2       10-May-2024").leftJustified(124) + QStringLiteral("       100.00  C"),
        // The GL nets to nothing: no total; the next GL's heading follows.
        b + QStringLiteral("     GL Code  :  5200   Phone") + bo,
        QStringLiteral("      JV        3       10-May-2024").leftJustified(124) + QStringLiteral("  12345678.50  D"),
        b + QString(104 - 2, ' ') + QStringLiteral("GL Total") + QString(12, ' ') + QStringLiteral("  12345678.50") +
            QStringLiteral("   D") + bo,
        QString(),
        b + QString(104 - 2, ' ') + QStringLiteral("Emp Total") + QString(11, ' ') + QStringLiteral("  12345678.50") +
            QStringLiteral("   D") + bo,
        QString(),
        b + QStringLiteral("     Employee :     No Employee") + bo + QStringLiteral(" Team : No Team Location : "),
        b + QStringLiteral("     GL Code  :  5200   Phone") + bo,
        QStringLiteral("      JV        4       10-May-2024  No Team").leftJustified(124) + QStringLiteral("         5.00  C"),
        b + QString(111 - 2, ' ') + QStringLiteral("GL Total") + QString(5, ' ') + QStringLiteral("         5.00") +
            QStringLiteral("   C") + bo,
        QString(),
        b + QString(104 - 2, ' ') + QStringLiteral("Emp Total") + QString(11, ' ') + QStringLiteral("         5.00") +
            QStringLiteral("   C") + bo,
        QString(),
        dashes,
        b + QString(104 - 2, ' ') + QStringLiteral("Grand Total") + QString(9, ' ') + QStringLiteral("  12345673.50") +
            QStringLiteral("   D") + bo,
        QString(),
        dashes,
        QStringLiteral("      *** End Of Report ***"),
        g_PrnCondensedOff.Text(),
        g_PrnFormFeed.Text(),
        QString()};
    ASSERT_EQ(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}

TEST_F(EmpExpensesTest, APageBreaksWhenTheCountReachesSixtySix) {
    // The heading counts 14 and the group headings 2: the 50th line opens page two.
    for (int i = 0; i < 50; ++i) Put(QStringLiteral("5100"), "D", 1, QStringLiteral("TM_EMP_NO = 'E1'"));
    const QString path = dir.filePath(QStringLiteral("emp_exp.txt"));
    const Emp_Exp_Heading h{QStringLiteral("Velmont Securities"), QString(), QString(), QString(), QString(),
                            QDate(2024, 5, 1), QDate(2024, 5, 31), QDateTime(QDate(2024, 7, 3), QTime(14, 5))};
    Write_Emp_Exp_Details(conn(), May(), h, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[62].startsWith(QStringLiteral("      JV        49 ")));
    EXPECT_EQ(lines[63].toStdString(), g_PrnFormFeed.Text().toStdString());
    EXPECT_EQ(lines[64], QString());
    EXPECT_TRUE(lines[70].endsWith(QStringLiteral(" Page No : 2")));
    EXPECT_TRUE(lines[76].startsWith(QStringLiteral("      JV        50 ")));
    EXPECT_EQ(lines.count(g_PrnFormFeed.Text()), 2);  // the break and the end
}

} // namespace
} // namespace orv::test
