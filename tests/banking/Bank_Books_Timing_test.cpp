// Times the bank book and the daily bank book of an account with 100,000
// documents in the year, and the bank transactions query of that year. Not
// part of the suite (the machine is shared); run it by hand:
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Bank_Books_Timing*'
#include "app/Text_Reports.h"
#include "banking/core/Bank_Transactions.h"
#include "banking/reports/Bank_Book_Report.h"
#include "banking/reports/Daily_Book_Report.h"
#include "platform/db/Transaction.h"
#include "platform/shell/Report_Text.h"
#include "support/Timing_Case.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ctime>

namespace orv::test {
namespace {

long long Cpu_Ms() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

class DISABLED_Bank_Books_Timing : public DbTest {};

TEST_F(DISABLED_Bank_Books_Timing, BooksAndQueryOfAYear) {
    auto& c = conn();
    c.Execute("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME) VALUES (1, 'First Bank')");
    c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_GLCODE_BNK, BA_BANK_CASH_FLG) "
              "VALUES (7, 1, 1, '1000', 'B')");
    c.Execute("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DESCRIPTION, TRX_DOCCODE) VALUES (1, 'BP', 'Bank Payment', '10')");
    c.Execute("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC) VALUES ('1000', 'Bank'), ('5000', 'Expense')");
    {
        orv::db::Transaction t(c);
        for (int i = 0; i < 100000; ++i) {
            const QDate day = QDate(2024, 4, 1).addDays(i % 365);
            for (int sr = 0; sr < 2; ++sr)
                c.Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, "
                          "TM_PERIOD, TM_DOCDATE, TM_CHARGE_COMPANY, TM_GLCODE, TM_BANK_CODE, TM_AMOUNT_CONVERTED, "
                          "TM_DRCR_FLG, TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG, TM_PARTICULARS, TM_CHEQUE_NO) "
                          "VALUES (?, ?, '2025', 1, 'BP', ?, ?, ?, 1, ?, 7, ?, ?, 'Y', 'A', ?, ?)",
                          {i + 1, sr, i + 1, QDate(day.year(), day.month(), 1), QDateTime(day, QTime(10, 0)),
                           sr ? QStringLiteral("5000") : QStringLiteral("1000"), 100 + i % 50,
                           sr ? QStringLiteral("D") : QStringLiteral("C"), QStringLiteral("Line %1").arg(i),
                           QString::number(200000 + i)});
        }
        t.Commit();
    }
    // The benchmark's book is analysed after loading, as any book of this
    // size is by the server's own upkeep: plan on its statistics.
    c.Execute("ANALYZE");
    QTemporaryDir dir;
    Init_Printer_Codes();
    orv::banking::Book_Selection sel;
    sel.company = 1;
    sel.bankCode = 7;
    sel.bankGl = QStringLiteral("1000");
    sel.fromMonth = QDate(2024, 4, 1);
    sel.toMonth = QDate(2025, 3, 1);
    QElapsedTimer t;
    t.start();
    long long cpu0 = Cpu_Ms();
    {
        orv::banking::Bank_Book_Print p{sel, QStringLiteral("Company 1"), QStringLiteral("First Bank"), {}, QDateTime(QDate(2025, 4, 2), QTime(10, 0))};
        orv::shell::Report_File f(dir.filePath(QStringLiteral("BBook.txt")));
        ASSERT_TRUE(orv::banking::Write_Bank_Book_Detail(f, p));
        orv::banking::Write_Bank_Book_Summary(f, p);
        f.Close();
    }
    const qint64 book = t.restart();
    const long long bookCpu = Cpu_Ms() - cpu0;
    cpu0 = Cpu_Ms();
    {
        orv::banking::Daily_Book_Print p{sel, QStringLiteral("Company 1"), QStringLiteral("First Bank"), QDateTime(QDate(2025, 4, 2), QTime(10, 0))};
        p.sel.fromDay = QDate(2024, 4, 1);
        p.sel.toDay = QDate(2025, 3, 31);
        orv::shell::Report_File f(dir.filePath(QStringLiteral("DayBBook.txt")));
        std::vector<orv::banking::Book_Group> groups;
        ASSERT_TRUE(orv::banking::Write_Daily_Book(f, p, &groups));
        orv::banking::Write_Daily_Summary(f, p, &groups);
        f.Close();
    }
    const qint64 daily = t.restart();
    const long long dailyCpu = Cpu_Ms() - cpu0;
    cpu0 = Cpu_Ms();
    orv::banking::Bank_Trx_Criteria q;
    q.company = 1;
    EXPECT_EQ(orv::banking::Bank_Transactions(q).size(), 100000u);
    const qint64 query = t.elapsed();
    const long long queryCpu = Cpu_Ms() - cpu0;
    std::printf("bank book %lld ms, daily bank book %lld ms, query %lld ms (processor: %lld, %lld, %lld ms)\n", book, daily,
                query, bookCpu, dailyCpu, queryCpu);
    orv::test::Expect_Within_Aim(book, 2000, "book");
    orv::test::Expect_Within_Aim(daily, 2000, "daily");
    orv::test::Expect_Within_Aim(query, 2000, "query");
}

} // namespace
} // namespace orv::test
