// Times the inward register of a year holding 50,000 item rows, filled into
// its grid by View. Not part of the suite (its figure depends on the
// machine): run it by hand on either backend with
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Gst_Register_Timing*'
#include "tax/forms/Qry_GST_InwardRegister.h"
#include "tax/reports/Gst_Inward_Register.h"

#include "platform/ui/Controls.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/Timing_Case.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace orv::ui;

// Seeds one year of GST items straight into the tables, then times how long the register window
// takes to list them. The masters go in first, then the items, then the window's company and date
// range, and last the View click that is measured. The seeded company, dates and supplier codes
// have to agree with what the window asks for, since the closing checks count the rows and look
// for a supplier name. GoogleTest skips the fixture because of its name's prefix, unless disabled
// tests are asked for.
class DISABLED_Gst_Register_Timing : public orv::test::DbTest {};

TEST_F(DISABLED_Gst_Register_Timing, AYearOf50000ItemRowsFillsTheGridInUnderTwoSeconds) {
    auto& c = conn();
    c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Securities')"));
    c.Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE) VALUES (1, 'CV', '12')"));
    c.Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE) VALUES (1, 'EPV', '20')"));
    // Both codes are cleared first, so the two inserts below leave one description for each,
    // whatever the table already held.
    c.Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 12 AND SM_CODE IN ('12', '20')"));
    c.Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (12, '12', 'Cash Voucher')"));
    c.Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (12, '20', 'Expense Voucher')"));
    // S1 to S300 cover every party the items name: 1 + i % 300 gives S300 for i = 299 and S1 again
    // for i = 300.
    for (int s = 1; s <= 300; ++s)
        c.Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES (?, ?)"),
                  {QStringLiteral("S%1").arg(s), QStringLiteral("Supplier %1").arg(s)});
    // 25,000 documents of two items each, spread over the year.
    c.Execute(QStringLiteral(
        "INSERT INTO HC_FIN_GST_BILL_SUMMARY (GC_TRXID, GC_SRNO, TM_SRC_COMPANY, TM_YEAR, TM_TRXTYPE, TM_DOCNO, "
        "TM_DOCDATE, TM_DOCCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_PARTY_GSTIN, TM_BILLNO, TM_BILLDATE, TM_HOMESTATE, "
        "TM_PARTYSTATE, TM_GST_SUPPLY_TYPE, GC_SUPPLY_ID, GC_SUPPLY_TYPE, GC_SAC_HSN_CODE, GC_DESC, GC_QTY, "
        "GC_RATE_AMT, GC_TOT, GC_DISCOUNT, GC_TAXABLE_AMT, GC_CGST_RATE_PERC, GC_CGST_AMT, GC_SGST_RATE_PERC, "
        "GC_SGST_AMT, GC_IGST_RATE_PERC, GC_IGST_AMT, GC_CESS_RATE_PERC, GC_CESS_AMT, GC_NET_AMT, GC_INPUT_CR_AVBL, "
        "GC_INPUT_TYPE, GC_CREDIT_PERC, GC_EXP_GLCODE, GC_CGST_GLCODE, GC_SGST_GLCODE) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
        "SELECT 1000 + i / 2, 1 + i % 2, 1, '2027', CASE WHEN i % 3 = 0 THEN 'EPV' ELSE 'CV' END, i / 2, ?, "
        "CASE WHEN i % 3 = 0 THEN 20 ELSE 12 END, 'S', 'S' || (1 + i % 300), '27ABCDE', "
        "'B' || i, ?, '27', CASE WHEN i % 4 = 0 THEN '29' ELSE '27' END, 'G', 1, 'S', '998311', 'Consulting', "
        "2, 50, 100, 10, 90, 9, 8.1, 9, 8.1, 0, 0, 0, 0, 106.2, 'Y', 'S', 'F', '5000', '1510', '1520' FROM n"),
        {QDate(2026, 4, 1), QDate(2026, 3, 30)});
    // On PostgreSQL the dates spread by an update, as the fixture binds one.
    c.Execute(QStringLiteral("UPDATE HC_FIN_GST_BILL_SUMMARY SET TM_DOCDATE = ? WHERE GC_TRXID % 2 = 1"),
              {QDate(2026, 10, 15)});

    Ui_Test_Scope ui;
    auto& f = Instance<Qry_GST_InwardRegister>();
    f.Show();
    auto* company = f.findChild<QLineEdit*>(QStringLiteral("txt_company"));
    company->setText(QStringLiteral("Velmont Securities"));
    // The box's text is the name; the tag carries the company number, the same 1 the items hold in
    // TM_SRC_COMPANY.
    Set_Tag(company, QStringLiteral("1"));
    Set_Value(&f, QStringLiteral("DTP_FromDt"), QStringLiteral("2026-04-01"));
    // The range takes in both seeded document dates, 1 April and 15 October 2026, so no item falls
    // outside it.
    Set_Value(&f, QStringLiteral("DTP_ToDt"), QStringLiteral("2027-03-31"));
    QElapsedTimer t;
    t.start();
    // The read is timed by itself and only printed, which helps tell a slow query from a slow
    // grid.
    const auto lines = orv::tax::Read_Inward_Register(c, 1, QDate(2026, 4, 1), QDate(2027, 3, 31));
    std::printf("read and mapped: %lld ms\n", static_cast<long long>(t.elapsed()));
    // Restarting the clock keeps the read above out of the figure held to the aim.
    t.start();
    Click(&f, QStringLiteral("cmd_View"));
    const qint64 ms = t.elapsed();
    // The 50,000 items and two rows besides; a fast but incomplete fill fails here.
    EXPECT_EQ(f.PG->Inner_Grid->Rows(), 50002);
    EXPECT_TRUE(f.PG->Inner_Grid->TextMatrix(1, 8).startsWith(QStringLiteral("Supplier ")));
    std::printf("inward register of 50000 item rows: %lld ms\n", static_cast<long long>(ms));
    orv::test::Expect_Within_Aim(ms, 2000, "ms");
}
