// Times the cash-line listing and the certificate charges listing of a month
// on a book of 100,000 bank documents in the year, a tenth of them cash-line
// receipts, and 20,000 certificate records moved at the account. Not part of
// the suite (the machine is shared); run it by hand:
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Cashline_Cert_Timing*'
#include "app/kit/Form_Utilities.h"
#include "equity/forms/Rep_Cashline_Transactions.h"
#include "equity/forms/Rep_Certificate_Bank_Charges.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/Timing_Case.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::ui;

// GoogleTest skips a suite whose name starts with DISABLED_, so the prefix alone keeps this
// fixture out of a normal run; renaming the class would put the whole load into it.
class DISABLED_Cashline_Cert_Timing : public DbTest {
protected:
    Ui_Test_Scope ui;
};

// Writes the batch and empties it for reuse. An empty batch is passed over, so the closing call
// after a loop is harmless when the last row has just filled a batch. The same vector serves one
// table after another, so it has to be flushed before rows of the next table go in.
void Flush(orv::db::Connection& c, std::vector<orv::db::Row>& rows) {
    if (!rows.empty()) orv::db::Row::Insert_All(c, rows);
    rows.clear();
}

TEST_F(DISABLED_Cashline_Cert_Timing, ListingsOfAMonth) {
    auto& c = conn();
    c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Company 1')");
    c.Execute("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME) VALUES (1, 'First Bank')");
    c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_GLCODE_BNK, BA_BANK_CASH_FLG) "
              "VALUES (7, 1, 1, '1000', 'B')");
    {
        // The whole book is loaded in one transaction, committed at the end of this block, so the
        // statistics and both listings below work on committed rows.
        orv::db::Transaction t(c);
        std::vector<orv::db::Row> rows;
        for (int k = 0; k < 500; ++k) {
            orv::db::Row r(QStringLiteral("ZB_CLIENTMST"));
            r.Set({{"CM_CLIENT_NO", QStringLiteral("C%1").arg(k)}, {"CM_NAME", QStringLiteral("Client %1").arg(k)}});
            rows.push_back(r);
        }
        Flush(c, rows);
        for (int i = 0; i < 100000; ++i) {
            // Offsets 0 to 364 run from 1 April 2024 to 31 March 2025. June is offsets 61 to 90,
            // and each of those days gets 274 documents, 8,220 in the month.
            const QDate day = QDate(2024, 4, 1).addDays(i % 365);
            // 10 and 365 share the factor 5, so cash-line receipts fall only on day offsets that
            // are multiples of 5. In June these are 65, 70, 75, 80, 85 and 90, with 137 receipts
            // each: 822 receipts, or 1,644 ledger rows. Changing either modulus moves the row
            // count checked at the end.
            const bool cashLine = i % 10 == 0;
            for (int sr = 0; sr < 2; ++sr) {
                orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
                r.Set({{"TM_TRXID", i + 1}, {"TM_SRNO", sr}, {"TM_YEAR", QStringLiteral("2025")}, {"TM_SRC_COMPANY", 1},
                       {"TM_TRXTYPE", QStringLiteral("BR")}, {"TM_DOCNO", i + 1},
                       {"TM_PERIOD", QDate(day.year(), day.month(), 1)}, {"TM_DOCDATE", QDateTime(day, QTime(10, 0))},
                       {"TM_CHARGE_COMPANY", 1}, {"TM_GLCODE", sr ? QStringLiteral("2000") : QStringLiteral("1000")},
                       {"TM_BANK_CODE", 7}, {"TM_AMOUNT_CONVERTED", 100 + i % 50},
                       {"TM_DRCR_FLG", sr ? QStringLiteral("C") : QStringLiteral("D")}, {"TM_FINALISED_FLG", QStringLiteral("Y")},
                       {"TM_PARTYTYPE", QStringLiteral("C")}, {"TM_PARTYCODE", QStringLiteral("C%1").arg(i % 500)},
                       {"TM_CASHLINE_YN", cashLine ? QStringLiteral("Y") : QString()},
                       {"TM_DESTINATION", cashLine ? QStringLiteral("PUNE") : QString()},
                       {"TM_CHARGES", cashLine ? QVariant(0.25) : QVariant()}});
                rows.push_back(r);
            }
            // Tested after both lines are added, so the two rows of a document go out in the same
            // batch.
            if (rows.size() >= 500) Flush(c, rows);
        }
        Flush(c, rows);
        std::vector<orv::db::Row> parties;
        for (int d = 0; d < 2000; ++d) {
            orv::db::Row r(QStringLiteral("ZB_DEALSLIP_B"));
            r.Set({{"DL_TRXID", d + 1}, {"DL_DEAL_SLIP_NO", QStringLiteral("B-%1").arg(d + 1)}, {"DL_DEAL_TYPE", QStringLiteral("P")},
                   {"DL_COMPANY", 1}, {"DL_SECURITY_ID", d % 200}, {"DL_DEAL_DATE", QDate(2024, 4, 1).addDays(d % 365)}});
            rows.push_back(r);
            orv::db::Row p(QStringLiteral("ZB_DEALSLIP_DETAILS_B"));
            p.Set({{"DD_TRXID", d + 1}, {"DD_CLIENT_NO", QStringLiteral("C%1").arg(d % 500)}, {"DD_PARTY_TYPE", QStringLiteral("S")}});
            // The slips and their parties are gathered side by side in two vectors, as each batch
            // holds the rows of one table.
            parties.push_back(p);
            if (rows.size() >= 500) Flush(c, rows);
            if (parties.size() >= 500) Flush(c, parties);
        }
        Flush(c, rows);
        Flush(c, parties);
        for (int k = 0; k < 200; ++k) {
            orv::db::Row r(QStringLiteral("ZB_SECURITYMST"));
            r.Set({{"SC_SECURITY_ID", k}, {"SC_SHORTNAME", QStringLiteral("SEC%1").arg(k)}});
            rows.push_back(r);
        }
        Flush(c, rows);
        for (int k = 0; k < 20000; ++k) {
            orv::db::Row cc(QStringLiteral("ZB_CERT_CONTROL"));
            // CC_DEALID runs over the 2,000 slip ids written above, so each slip owns ten
            // certificates; certificate 2,001 is back on deal 1.
            cc.Set({{"CC_TRXID", k + 1}, {"CC_DEALID", k % 2000 + 1}, {"CC_DEAL_TYPE", QStringLiteral("P")},
                    {"CC_CERT_NO", QStringLiteral("CN-%1").arg(k)}, {"CC_FOLIO_NO", QStringLiteral("F-%1").arg(k)}});
            rows.push_back(cc);
            if (rows.size() >= 500) Flush(c, rows);
        }
        Flush(c, rows);
        // CB_TRXID repeats the ids of ZB_CERT_CONTROL, one bank row to a certificate. Three dated
        // charges spread from the purchase day: June holds 1,650 purchases, 1,650 pledges (bought
        // 20 days before) and 55 sales, those bought on 1 April and sold 90 days later on 30 June.
        for (int k = 0; k < 20000; ++k) {
            const QDate bought = QDate(2024, 4, 1).addDays(k % 365);
            orv::db::Row cb(QStringLiteral("ZB_CERT_CONTROL_BANKS"));
            cb.Set({{"CB_TRXID", k + 1}, {"CB_BANK_CODE", 7}, {"CB_PURCHASE", bought}, {"CB_PURCHASE_CHARGES", 25},
                    {"CB_CREATE_PLEDGE", bought.addDays(20)}, {"CB_CREATE_PLEDGE_CHARGES", 10},
                    {"CB_SELL", bought.addDays(90)}, {"CB_SELL_CHARGES", 30}});
            rows.push_back(cb);
            if (rows.size() >= 500) Flush(c, rows);
        }
        Flush(c, rows);
        t.Commit();
    }
    // Gathers statistics on the tables just filled, so that the listings' queries are planned for
    // their real size.
    c.Execute("ANALYZE");

    QElapsedTimer t;
    auto& cash = Instance<Rep_Cashline_Transactions>();
    cash.Show();
    Set_Tag(cash.txt_company, QStringLiteral("1"));
    Set_Tag(cash.txtBankCode, QStringLiteral("7"));
    cash.DTP_From->Set_Value(QDate(2024, 6, 1));
    cash.DTP_To->Set_Value(QDate(2024, 6, 30));
    // Started once the form is shown and its fields are filled, so the figure covers the click on
    // the view button alone.
    t.start();
    ASSERT_TRUE(Click(&cash, QStringLiteral("cmd_View")));
    const qint64 cashMs = t.elapsed();
    const int cashRows = cash.VSF->Rows();

    auto& cert = Instance<Rep_Certificate_Bank_Charges>();
    cert.Show();
    cert.Txt_Company->setText(QStringLiteral("Company 1"));
    Set_Tag(cert.Txt_Company, QStringLiteral("1"));
    Set_Tag(cert.txt_Bank, QStringLiteral("7"));
    cert.dtpFromDate->Set_Value(QDate(2024, 6, 1));
    cert.dtpToDate->Set_Value(QDate(2024, 6, 30));
    // The same timer starts again from zero, which leaves the opening and filling of the second
    // form out of its figure.
    t.restart();
    ASSERT_TRUE(Click(&cert, QStringLiteral("cmdView")));
    const qint64 certMs = t.elapsed();
    const int certRows = cert.VSF->Rows();
    std::printf("cash-line listing %lld ms (%d grid rows), certificate listing %lld ms (%d grid rows)\n", cashMs, cashRows,
                certMs, certRows);
    // A listing that finds nothing is quick, so these floors show that the times were taken on
    // real work. They are EXPECTs, so a short listing still lets the time checks run.
    EXPECT_GT(cashRows, 1000);
    EXPECT_GT(certRows, 2000);
    orv::test::Expect_Within_Aim(cashMs, 2000, "cashMs");
    orv::test::Expect_Within_Aim(certMs, 2000, "certMs");
}

} // namespace
} // namespace orv::test
