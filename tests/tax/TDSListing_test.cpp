// The listing window as its user meets it: the payee panel keeps the line it
// was opened for, and a year of tax rows fills the grid quickly.
#include "tax/forms/TDSListing.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"
#include "support/Timing_Case.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

// Runs the TDS listing window against tax lines written directly to the database. Each test seeds
// its lines with Tax_Line, points the window at them through Open_Listing, calls Populate and then
// reads the grid Vsf1. The company, GL code and months set in the window must match the seeded
// lines for them to be listed. The window is a shared instance, so each test unloads it at its
// end.
class TDSListing_Form : public orv::test::DbTest {
protected:
    // Writes a credit of 10 as a voucher line and its tax row. The serial is fixed at 1, so
    // callers give every line its own trx, which doubles as the document number. The period is the
    // first of the date's month: 10 April 2026 goes under 1 April 2026.
    void Tax_Line(qint64 trx, const QString& partyType, const QString& party, const QDate& date) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO,"
                           " TM_DOCDATE, TM_PERIOD, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_CONVERTED,"
                           " TM_DRCR_FLG, TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG) VALUES (?, 1, 1, 'JV', ?, ?, ?, '2301',"
                           " ?, ?, 10, 'C', 'Y', 'A')"),
                       {trx, trx, date, QDate(date.year(), date.month(), 1), partyType, party});
        // Joined to the line above by the same transaction id and serial 1.
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXTYPE, TX_TAXCODE,"
                                      " TX_TAX_AMOUNT, TX_TAX_DRCR_FLG) VALUES (?, 1, 'D', 'T194C', 10, 'C')"),
                       {trx});
    }
    // Sets the filters only; the caller still has to call Populate. Company 1 and GL code 2301 are
    // the ones Tax_Line writes, and the periods are month texts such as Apr-2026.
    TDSListing& Open_Listing(const QString& from, const QString& to) {
        auto& f = Instance<TDSListing>();
        f.Ensure_Loaded();
        f.txtCompCd->setText(QStringLiteral("1"));
        f.txtGLCd->setText(QStringLiteral("2301"));
        f.lblFromPeriod->setText(from);
        f.lblToPeriod->setText(to);
        return f;
    }
    Ui_Test_Scope ui;
};

TEST_F(TDSListing_Form, ThePayeeIsStoredUnderTheRowThePanelWasOpenedFor) {
    // Neither line names a party, so the payee has to come from the panel.
    Tax_Line(1, {}, {}, QDate(2026, 4, 10));
    Tax_Line(2, {}, {}, QDate(2026, 4, 11));
    auto& f = Open_Listing(QStringLiteral("Apr-2026"), QStringLiteral("Apr-2026"));
    ASSERT_NO_THROW(f.Populate());
    f.Show();
    auto* grid = qobject_cast<VSFlexGrid*>(Find_Control(&f, QStringLiteral("Vsf1")));
    ASSERT_TRUE(grid);
    Grid_Driver(*grid).Click_Cell(1, TDSListing::cPartyCode);
    EXPECT_FALSE(grid->isEnabled());  // the grid waits while the panel shows
    // Moves the selection to the other row while the panel is open. A save that went by the
    // current row would now store the payee under transaction 2.
    grid->Select(2, TDSListing::cPartyCode);
    Set_Value(&f, QStringLiteral("txtPartyName"), QStringLiteral(" Payee A "));
    Set_Value(&f, QStringLiteral("Txt_Addr1"), QStringLiteral("Flat 1"));
    Click(&f, QStringLiteral("cmdUpdateAdd"));
    EXPECT_EQ(Shown_Message_Texts().value(0), QStringLiteral("Document updated."));
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT TA_TRXID, TA_PARTYNAME, TA_TAX_STATUS FROM ZB_FIN_TDS_ADDRESS"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].Int(), 1);
    EXPECT_EQ(rs[1].Str(), QStringLiteral(" Payee A "));  // stored as typed
    // The test never sets a tax status, so this O comes from the window itself.
    EXPECT_EQ(rs[2].Str(), QStringLiteral("O"));
    EXPECT_EQ(grid->TextMatrix(1, TDSListing::cName), QStringLiteral(" Payee A "));
    // The name must reach the row the panel was opened for and leave the selected one empty.
    EXPECT_EQ(grid->TextMatrix(2, TDSListing::cName), QString());
    EXPECT_TRUE(grid->isEnabled());
    f.Unload();
}

TEST_F(TDSListing_Form, AReversedCreditRowIsListedButNotTicked) {
    Tax_Line(1, {}, {}, QDate(2026, 4, 10));
    Tax_Line(2, {}, {}, QDate(2026, 4, 11));
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R' WHERE TM_TRXID = 2"));
    auto& f = Open_Listing(QStringLiteral("Apr-2026"), QStringLiteral("Apr-2026"));
    ASSERT_NO_THROW(f.Populate());
    auto* grid = qobject_cast<VSFlexGrid*>(Find_Control(&f, QStringLiteral("Vsf1")));
    EXPECT_EQ(grid->TextMatrix(2, TDSListing::cStatus), QStringLiteral("Reversed"));
    // 2 is the grid's value for an unticked box; a ticked one is 1.
    EXPECT_EQ(grid->Cell(Grid_Cell::Checked, 2, 0).toInt(), 2);
    // In paise and negative for a credit: row 1's 10.00 alone. With the reversed row counted too
    // it would be -2000.
    EXPECT_EQ(f.Selected_Total(), -1000);
    f.Unload();
}

// Not part of the ordinary run (its figure depends on the machine): the
// small-book run plays it without holding it to its aim; by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*TDSListing_Form*'.
TEST_F(TDSListing_Form, DISABLED_AYearOf20000TaxRowsFillsTheListingInUnderTwoSeconds) {
    for (int s = 1; s <= 200; ++s)
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES (?, ?)"),
                       {QStringLiteral("S%1").arg(s), QStringLiteral("Supplier %1").arg(s)});
    // One transaction around all 40,000 inserts, two for each line, spares a commit per statement.
    conn().BeginTrans();
    // Suppliers run from S1 to S200 and come round again. The day offset stops at 359, which is 26
    // March 2027, so every line stays within the months listed below.
    for (int i = 1; i <= 20000; ++i)
        Tax_Line(i, QStringLiteral("S"), QStringLiteral("S%1").arg(i % 200 + 1), QDate(2026, 4, 1).addDays(i % 360));
    conn().CommitTrans();
    auto& f = Open_Listing(QStringLiteral("Apr-2026"), QStringLiteral("Mar-2027"));
    QElapsedTimer t;
    t.start();
    ASSERT_NO_THROW(f.Populate());
    const qint64 ms = t.elapsed();
    std::printf("[%s] TDS listing of a year of 20,000 tax rows: %lld ms\n",
                orv::test::OnPostgres() ? "postgres" : "sqlite", static_cast<long long>(ms));
    orv::test::Expect_Within_Aim(ms, 2000, "the listing filled");
    auto* grid = qobject_cast<VSFlexGrid*>(Find_Control(&f, QStringLiteral("Vsf1")));
    // Fixed rows are taken off, leaving the data rows: one for each seeded line.
    EXPECT_EQ(grid->Rows() - grid->FixedRows(), 20000);
    f.Unload();
}

} // namespace
