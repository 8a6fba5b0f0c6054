// Times the certificates of a year of 20,000 deposited tax rows: the listing
// of the rows waiting, their numbering, and the year's return annexure. Not
// part of the suite (its figures depend on the machine): run it by hand on
// either backend with
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Tds_Cert_Timing*'
#include "tax/core/Tds_Cert_Rows.h"
#include "tax/reports/Tds_Cert_Print.h"
#include "tax/reports/Tds_Return.h"

#include "platform/db/Transaction.h"
#include "support/Timing_Case.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv::tax;

// Seeds one financial year of tax rows with bulk inserts, then runs three steps over them and
// reads one timer after each. The order is fixed: the listing needs rows that have no number yet,
// and the annexure takes only numbered rows, so generation must have committed before it is read.
// Row counts and the last number are checked along with the times, so a fast run over too few rows
// does not pass. The DISABLED_ prefix is what makes gtest skip the class unless told otherwise.
class DISABLED_Tds_Cert_Timing : public orv::test::DbTest {};

TEST_F(DISABLED_Tds_Cert_Timing, AYearOf20000TaxRowsIsListedNumberedAndReturnedInUnderTwoSecondsEach) {
    auto& c = conn();
    c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Securities')"));
    for (int s = 1; s <= 1000; ++s)
        c.Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_TAX_STATUS) VALUES (?, ?, ?)"),
                  {QStringLiteral("S%1").arg(s), QStringLiteral("Supplier %1").arg(s), s % 2 ? "C" : "I"});
    // Next starts at 1, so the last number drawn equals the count of certificates; the check on
    // 2000 below relies on that.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TDSCERT_BARREL (TB_Company, TB_Year, TB_GLCode, TB_Prefix, TB_StartNo,"
                             " TB_EndNo, TB_NextNo) VALUES (1, '2026', '2301', 'VS/', 1, 999999, 1)"));
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_PARA (TP_Company, TP_Single_Barrel) VALUES (1, 'N')"));
    // 19,000 rows of 1,000 suppliers and 1,000 rows of typed payees.
    c.Execute(QStringLiteral(
                  "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE,"
                  " TM_PERIOD, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
                  "SELECT 1000 + i, 1, 1, '2026', 'JV', i, ?, ?, '2301', CASE WHEN i < 19000 THEN 'S' END,"
                  " CASE WHEN i < 19000 THEN 'S' || (1 + i % 1000) END FROM n"),
              {QDate(2026, 9, 10), QDate(2026, 9, 1)});
    // Each line holds 2 % of 1000, which is 20, and carries a challan number and date, which make
    // it a deposited row.
    c.Execute(QStringLiteral(
        "INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAXABLE_AMT, TX_PERCENTAGE, TX_TAX_AMOUNT,"
        " TX_TAX_DRCR_FLG, TX_TDS_CHALLAN_NO, TX_TDS_CHALLAN_DATE) SELECT TM_TRXID, 1, 'D', 'T1', 1000, 2, 20, 'C', 'C1', ?"
        " FROM ZB_FIN_TRXMAIN"),
        {QDate(2026, 10, 7)});
    // The CASE above has no ELSE, so rows 19000 to 19999 get a NULL party code; those are the rows
    // given a typed name here.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_ADDRESS (TA_TRXID, TA_SRNO, TA_PARTYNAME) SELECT TM_TRXID, 1, 'Payee'"
                             " FROM ZB_FIN_TRXMAIN WHERE TM_PARTYCODE IS NULL"));
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD) VALUES (1, '2026', 6, ?)"),
              {QDate(2026, 9, 1)});
    QTemporaryDir dir;
    QElapsedTimer t;

    t.start();
    Tds_Row_Filter f;
    f.company = 1;
    f.gl = QStringLiteral("2301");
    f.state = Cert_State::Pending;
    f.docFrom = QDate(2026, 4, 1);
    f.docTo = QDate(2027, 3, 31);
    f.generation = true;
    const auto rows = Read_Tds_Payee_Rows(c, f);
    Write_Pending_List(dir.filePath(QStringLiteral("tdslist.txt")), {QStringLiteral("Velmont"), f.gl, f.docFrom, f.docTo, {}},
                       rows);
    // restart() returns the time so far and begins the next reading at once, so the seeding and
    // the earlier step are not counted.
    const qint64 listing = t.restart();
    ASSERT_EQ(rows.size(), 20000u);

    {
        // The block ends the transaction before the timer is read, so the cost of the commit is
        // part of the generating time.
        orv::db::Transaction trx(c);
        const auto r = Generate_Certificates(c, {{}, {}, QStringLiteral("2026"), f.gl, 1, f.docFrom, f.docTo, QDate(2027, 4, 1)});
        trx.Commit();
        // 1,000 suppliers with 19 rows each take one number apiece and 1,000 typed rows take one
        // each: 2000.
        EXPECT_EQ(r.last, 2000);
    }
    const qint64 generating = t.restart();

    const auto ret = Read_Return_Rows(c, 1, f.gl, QDate(2026, 4, 1), QDate(2027, 3, 1));
    Write_Return_Annexure(dir.filePath(QStringLiteral("TDS_RET.TXT")), QStringLiteral("C"), Read_Return_Title(c, 1, f.gl), ret);
    const qint64 returning = t.elapsed();
    EXPECT_EQ(ret.size(), 20000u);
    std::printf("listing %lld ms, generating %lld ms, return %lld ms\n", listing, generating, returning);
    orv::test::Expect_Within_Aim(listing, 2000, "listing");
    orv::test::Expect_Within_Aim(generating, 2000, "generating");
    orv::test::Expect_Within_Aim(returning, 2000, "returning");
}
