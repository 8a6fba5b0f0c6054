// Times the two cheque-number watches, each filling its form's grid: the
// missing cheques of an account with a book of 1,000,000 numbers, and the
// cheque-number monitoring over a year of 100,000 bank payments. Not part of
// the suite (the machine is shared); run it by hand:
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Cheque_Reports_Timing*'
#include "banking/forms/Rep_ChqNo_Monitoring.h"
#include "banking/forms/Rep_Missing_Chq.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/Timing_Case.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

class DISABLED_Cheque_Reports_Timing : public DbTest {
protected:
    orv::ui::Ui_Test_Scope ui;
};

// Measures one press of the view button against a book where one number in ten is used, and checks
// the list's size and its first missing number.
TEST_F(DISABLED_Cheque_Reports_Timing, MissingChequesOfAMillionNumberBook) {
    auto& c = conn();
    c.Execute("INSERT INTO ZB_FIN_CHEQUE_SERIES (BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO) VALUES (7, 1, 1, 1000000)");
    {
        // One transaction holds all the inserts, which spares a commit for each row. Filling the
        // tables is not part of the measured time.
        orv::db::Transaction t(c);
        // every tenth number used, half of them written with zeros in front
        for (int i = 0; i < 100000; ++i)
            c.Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_BANK_CODE, TM_CHEQUE_NO) VALUES (?, 0, 1, 7, ?)",
                      {i + 1, i % 2 ? QString::number(i * 10 + 1) : QString::number(i * 10 + 1).rightJustified(7, '0')});
        t.Commit();
    }
    auto& f = orv::ui::Instance<Rep_Missing_Chq>();
    f.Show();
    orv::ui::Set_Tag(f.txt_Bank, QStringLiteral("7"));
    QElapsedTimer t;
    // Started after the form is shown and its bank set, so the time covers the search and the
    // filling of the grid.
    t.start();
    ASSERT_TRUE(orv::ui::Click(&f, QStringLiteral("Cmd_View")));
    const qint64 ms = t.elapsed();
    // The used numbers are 1, 11, 21 up to 999991, which is 100,000 of the million, so 900,000 are
    // missing. Two more rows stand above them: as 1 is used, the first missing number is 2, and it
    // is found at row 2.
    EXPECT_EQ(f.pg->Inner_Grid->Rows(), 1 + 1 + 900000);
    EXPECT_EQ(f.pg->Inner_Grid->TextMatrix(2, 0), QStringLiteral("2"));
    std::printf("missing cheques %lld ms\n", ms);
    orv::test::Expect_Within_Aim(ms, 2000, "ms");
}

TEST_F(DISABLED_Cheque_Reports_Timing, MonitoringOverAYear) {
    auto& c = conn();
    {
        orv::db::Transaction t(c);
        for (int i = 0; i < 100000; ++i) {
            // The days run from 1 April 2024 to 31 March 2025 and then start over.
            const QDate day = QDate(2024, 4, 1).addDays(i % 365);
            for (int sr = 0; sr < 2; ++sr)
                c.Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, "
                          "TM_GLCODE, TM_BANK_CODE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_CHEQUE_NO, TM_PARTYTYPE, TM_PARTYCODE) "
                          "VALUES (?, ?, 1, 'BP', ?, ?, ?, ?, ?, 100, ?, ?, 'S', ?)",
                          {i + 1, sr, i + 1, QDate(day.year(), day.month(), 1), day, sr ? "5000" : "1000", 7 + i % 3,
                           sr ? "D" : "C", QString::number(200000 + i % 95000), QStringLiteral("S%1").arg(i % 700)});
        }
        t.Commit();
    }
    auto& f = orv::ui::Instance<Rep_ChqNo_Monitoring>();
    f.Show();
    f.dtpFrom->Set_Value(QDate(2024, 4, 1));
    // 1 March as the end still takes in payments dated later that month, as the row count below
    // needs them.
    f.dtpTo->Set_Value(QDate(2025, 3, 1));
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(orv::ui::Click(&f, QStringLiteral("cmdView")));
    const qint64 all = t.restart();
    // The numbers repeat after 95,000 payments, so the last 5,000 share theirs with the first
    // 5,000: 10,000 payments, each listed once though two rows carry its number. The parties of a
    // pair differ, such as S0 and S500 for i = 0 and 95000.
    EXPECT_EQ(f.PG->Inner_Grid->Rows(), 1 + 10000);
    orv::ui::Set_Value(&f, QStringLiteral("Opt_Even"), QStringLiteral("true"));
    ASSERT_TRUE(orv::ui::Click(&f, QStringLiteral("cmdView")));
    const qint64 even = t.elapsed();
    // Each repeated number stands on two payments, an even count, so the same 10,000 come back.
    EXPECT_EQ(f.PG->Inner_Grid->Rows(), 1 + 10000);
    std::printf("monitoring: parties %lld ms, even counts %lld ms\n", all, even);
    orv::test::Expect_Within_Aim(all, 2000, "all");
    orv::test::Expect_Within_Aim(even, 2000, "even");
}

} // namespace
} // namespace orv::test
