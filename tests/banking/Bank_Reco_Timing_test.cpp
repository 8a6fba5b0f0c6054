// Times the reconciliation of an account with 100,000 bank lines in the year
// (Show fills the grid) and the clearing status listing of that year, day by
// day. Not part of the suite (the machine is shared); run it by hand:
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Bank_Reco_Timing*'
#include "banking/forms/Bank_Reco.h"
#include "banking/forms/Rep_Chq_Clear_Listing.h"
#include "platform/db/Recordset.h"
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

// The prefix of the name keeps googletest from running these timings unless it is told to. One
// large year of lines is written, then the same account is read in widening steps, from the bare
// query to the filled grid, so that a slow run shows where the time goes.
class DISABLED_Bank_Reco_Timing : public DbTest {};

TEST_F(DISABLED_Bank_Reco_Timing, ShowAndTheYearsClearingListing) {
    orv::ui::Ui_Test_Scope ui;
    auto& c = conn();
    c.Execute("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME) VALUES (1, 'First Bank')");
    c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_GLCODE_BNK, BA_BANK_CASH_FLG) "
              "VALUES (7, 1, 1, '1000', 'B')");
    c.Execute("INSERT INTO ZB_FIN_BANK_LIMITS (BL_BANKCODE, BL_FROM_DATE, BL_INT_RATE, BL_CR_LIMIT, BL_INT_RATE1) "
              "VALUES (7, '2024-04-01', 12, 100000, 2)");
    {
        // One transaction spans the 200,000 inserts, so the seeding is not spent on a commit for
        // each row.
        orv::db::Transaction t(c);
        for (int i = 0; i < 100000; ++i) {
            // The remainder runs from 0 to 364, that is 1 April 2024 to 31 March 2025, which gives
            // each day 273 or 274 lines.
            const QDate day = QDate(2024, 4, 1).addDays(i % 365);
            const QString side = i % 3 ? QStringLiteral("C") : QStringLiteral("D");
            // These rows carry no reconciliation status and no clear date, so Show finds them all
            // open although a clearance is written beside each. That way one set of rows loads
            // both screens in full.
            c.Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, "
                      "TM_CHARGE_COMPANY, TM_GLCODE, TM_BANK_CODE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, "
                      "TM_PARTICULARS, TM_CHEQUE_NO) VALUES (?, 0, '2025', 'BP', ?, ?, ?, 1, '1000', 7, ?, ?, 'Y', ?, ?)",
                      {i + 1, i + 1, QDate(day.year(), day.month(), 1), QDateTime(day, QTime(10, 0)), 100 + i % 50, side,
                       QStringLiteral("Line %1").arg(i), QString::number(200000 + i)});
            c.Execute("INSERT INTO ZB_FIN_CLEARTRX (TM_TRXID, TM_SRNO, TM_GLCODE, TM_BANK_CODE, TM_AMOUNT_CONVERTED, "
                      "TM_DRCR_FLG, TM_CHQCLEAR_DATE, TM_PARTY) VALUES (?, 1, '1000', 7, ?, ?, ?, 'Party')",
                      {i + 1, 100 + i % 50, side, day});
        }
        t.Commit();
    }
    auto& reco = orv::ui::Instance<Bank_Reco>();
    reco.Show();
    // The account is put into the fields directly instead of being picked from the list, so the
    // code, the GL code and its tag have to be set together.
    reco.txt_bankcode->setText(QStringLiteral("7"));
    reco.txt_glcode->setText(QStringLiteral("1000"));
    orv::ui::Set_Tag(reco.txt_glcode, QStringLiteral("1"));
    reco.DTPicker1->Set_Value(QDate(2025, 3, 31));
    QElapsedTimer t;
    t.start();
    {
        orv::db::Recordset raw(c);
        const orv::db::Sql_Filter uncleared = orv::banking::Uncleared_Filter(QDate(2025, 3, 31));
        // The values follow the order of the question marks: GL code and bank first, then those of
        // the filter, whose text is added behind them.
        QVariantList v{QStringLiteral("1000"), 7};
        v << uncleared.Values();
        raw.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, "
                                "TM_CHARGE_COMPANY, TM_PARTYTYPE, TM_PARTYCODE, TM_PARTICULARS, TM_CHEQUE_NO, TM_CHEQUE_TYPE, "
                                "TM_CHEQUE_DATE, TM_PAYSLIP_DDNO, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_RECO_STATUS, "
                                "TM_CHQCLEAR_DATE, TM_ENTERED_BY, TM_ENTRYDATE FROM ZB_FIN_TRXMAIN "
                                "WHERE TM_GLCODE = ? AND TM_BANK_CODE = ?") + uncleared.Sql() +
                 QStringLiteral(" ORDER BY TM_DOCDATE, TM_TRXID, TM_SRNO"), v);
        std::printf("raw query %lld ms\n", static_cast<long long>(t.elapsed()));
        // The clock starts again inside the block, so releasing this recordset counts towards the
        // next figure.
        t.restart();
    }
    const size_t n = orv::banking::Uncleared_Lines(QStringLiteral("1000"), 7, QDate(2025, 3, 31)).size();
    std::printf("reading %zu lines %lld ms\n", n, static_cast<long long>(t.elapsed()));
    t.restart();
    // Show_Reco is called straight, without a click, and its time covers both the reading and the
    // filling of the grid.
    reco.Show_Reco();
    const qint64 showMs = t.elapsed();
    EXPECT_EQ(reco.vsf1->Rows(), 100001);

    auto& listing = orv::ui::Instance<Rep_Chq_Clear_Listing>();
    listing.Show();
    orv::ui::Queue_Lov_Choice(1, QStringLiteral("7"));
    orv::ui::Click(&listing, QStringLiteral("cmdBank"));
    listing.dtpFrom->Set_Value(QDate(2024, 4, 1));
    listing.dtpTo->Set_Value(QDate(2025, 3, 31));
    t.restart();
    orv::ui::Click(&listing, QStringLiteral("cmdView"));
    const qint64 listingMs = t.elapsed();
    EXPECT_EQ(listing.PG->Inner_Grid->Rows(), 100003);
    // The figures are printed before they are held against the aims of one and two seconds, so
    // they can be read either way.
    std::printf("Show %lld ms, clearing listing %lld ms\n", static_cast<long long>(showMs), static_cast<long long>(listingMs));
    orv::test::Expect_Within_Aim(showMs, 1000, "showMs");
    orv::test::Expect_Within_Aim(listingMs, 2000, "listingMs");
}

} // namespace
} // namespace orv::test
