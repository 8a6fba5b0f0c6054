/*
 * Drives the reversal of posted bank vouchers end to end against a test database. Each test builds
 * its documents through the fixture, turns a voucher id into a request and hands it to
 * Reverse_Bank_Document, which reports by outcome and message box, or to Reverse_Or_Refuse, which
 * throws instead. Results are then read back by SQL from the voucher lines, tax rows, number
 * barrel and bill balances. A barrel that starts at 501, the May 2024 run and the fixture's
 * message list are shared within a test, so loops reset what a case changed and compare counts
 * before and after. The last test adds a second connection on its own thread to check that a
 * certificate run and a reversal wait for each other.
 */
#include "banking/forms/Reversal_Request.h"
#include "banking/Bank_Docs.h"

#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"
#include "tax/core/Tds_Cert_Rows.h"

#include <atomic>
#include <chrono>
#include <thread>

using orv::test::BankDocsTest;
using orv::test::Set_Run_Status;

namespace {

class BankReversal : public BankDocsTest {
protected:
    // The default period is that of the payments made here, so a test passes a period only when
    // the journal must fall in another month.
    Bank_Reversal_Request Request(qint32 trx, const QDate& period = QDate(2024, 5, 1)) { return Reversal_Of(trx, period); }
    qint64 Rows(const QString& sql, const QVariantList& p = {}) { return Scalar(sql, p).toLongLong(); }
};

TEST_F(BankReversal, JournalMirrorsTheDocumentRestoresTheBillAndKeepsTheBooksClean) {
    const qint32 bill = Supplier_Bill();
    const qint32 pay = Payment(bill);
    ASSERT_GT(pay, 0);
    conn().Execute("INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXCODE, TX_TAXABLE_AMT, TX_TAXABLE_DRCR_FLG, "
                   "TX_TAX_AMOUNT, TX_TAX_DRCR_FLG) VALUES (?, 2, 'TDS1', 400, 'D', 40, 'C')",
                   {pay});
    conn().Execute("INSERT INTO ZB_FA_ASSETS_HEADER_TEMP (AH_TRXID, AH_SRNO) VALUES (?, 2)", {pay});
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {bill}), 40000);
    g_UserShortName = QStringLiteral("REVUSR");
    g_JvTrx = 7;  // the form's: the routine leaves it as the form set it

    // June is chosen although the payment is in May, to show that the journal takes the requested
    // period and not that of the document it reverses.
    const Bank_Reversal_Result res = Reverse_Bank_Document(Request(pay, QDate(2024, 6, 1)));
    ASSERT_EQ(res.outcome, Bank_Reversal_Outcome::Reversed) << Messages().join('|').toStdString();
    EXPECT_EQ(Messages().back(), "Document Reversed & Posted");
    const qint32 j = res.journalTrxId;

    // the journal: every line, sides swapped, the chosen period, number 501
    orv::db::Recordset rs(conn());
    rs.Open("SELECT TM_SRNO, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_LINK_TRXID, TM_LINK_SRNO, TM_TRXTYPE, TM_DOCNO, "
            "TM_PERIOD, TM_JVTRX, TM_REV_TRXID, TM_REV_REASON, TM_FINALISED_FLG, TM_PARTICULARS, TM_BANK_CODE, "
            "TM_PARTYCODE, TM_ENTERED_BY FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO",
            {j});
    ASSERT_EQ(rs.RecordCount(), 3);
    const struct { const char* side; qint64 paise; qint64 linkTrx; int linkSr; } want[] = {
        {"D", 100000, j, 0}, {"C", 60000, bill, 2}, {"C", 40000, j, 2}};
    // The recordset moves in step with the index, so the comparison relies on the ORDER BY above
    // and on the row count having been asserted first.
    for (int i = 0; i < 3; ++i, rs.MoveNext()) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rs["TM_DRCR_FLG"].Str(), want[i].side);
        EXPECT_EQ(rs["TM_AMOUNT_CONVERTED"].Paise(), want[i].paise);
        EXPECT_EQ(rs["TM_LINK_TRXID"].Lng(), want[i].linkTrx);
        EXPECT_EQ(rs["TM_LINK_SRNO"].Int(), want[i].linkSr);
        EXPECT_EQ(rs["TM_TRXTYPE"].Str(), "BRV");
        EXPECT_EQ(rs["TM_DOCNO"].Lng(), 501);
        EXPECT_EQ(rs["TM_PERIOD"].Date(), QDate(2024, 6, 1));
        // 11 is stored on the journal's lines while the global g_JvTrx stays at 7, so the two
        // values must not be mixed up.
        EXPECT_EQ(rs["TM_JVTRX"].Int(), 11);
        EXPECT_EQ(rs["TM_REV_TRXID"].Lng(), pay);
        EXPECT_EQ(rs["TM_REV_REASON"].Str(), "wrong payee");
        EXPECT_EQ(rs["TM_FINALISED_FLG"].Str(), "Y");
        EXPECT_EQ(rs["TM_PARTICULARS"].Str(), "Reversal of Bank Voucher BP 1\r\n  wrong payee ");
        EXPECT_EQ(rs["TM_BANK_CODE"].Int(), 7);
        EXPECT_EQ(rs["TM_PARTYCODE"].Str(), "SUP1");
        EXPECT_EQ(rs["TM_ENTERED_BY"].Str(), "REVUSR");
    }
    // The tax row went in with tax side C and taxable side D. Only the tax side is swapped, so the
    // joined flags read DD and not DC.
    EXPECT_EQ(Scalar("SELECT TX_TAX_DRCR_FLG || TX_TAXABLE_DRCR_FLG FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ?", {j}).toString(),
              "DD");
    // the document: marked, nothing else changed; the bill open again
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_STATUS = 'R' AND TM_REV_TRXID = ? "
                   "AND TM_REVERSED_BY = 'REVUSR' AND TM_UPDATED_BY = 'REVUSR' AND TM_REVERSED_DATE IS NOT NULL "
                   "AND TM_FINALISED_FLG = 'Y' AND TM_REV_REASON = 'wrong payee'",
                   {pay, j}),
              3);
    // 400.00 was open after the payment and the reversal gives back 600.00, so the full 1000.00 is
    // due again.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {bill}), 100000);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ?", {pay}), 0);
    // The journal used number 501, so the barrel must have moved on by exactly one.
    EXPECT_EQ(Rows("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BRV'"), 502);
    EXPECT_EQ(g_JvTrx, 7);
    // the bank and the expense net out over May and June
    EXPECT_EQ(Balance(QDate(2024, 6, 1), "1000").dr, 100000);
    // These are the sides opposite to the payment's: the bank is debited with 1000.00 and the
    // expense credited with 400.00.
    EXPECT_EQ(Balance(QDate(2024, 6, 1), "5100").cr, 40000);
    ExpectBooksClean();

    // a second Ok on the same document
    EXPECT_EQ(Reverse_Bank_Document(Request(pay)).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Messages().back(), "Voucher already reversed.");
}

// Each case breaks one condition, through the database or through the request, and expects its own
// outcome and message. Afterwards no line may have been added, no document marked reversed and no
// number used.
TEST_F(BankReversal, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(qint32)> spoil;   // applied to a fresh payment
        // Changes the request after it has been built from the payment, for refusals that depend
        // on what the user enters.
        std::function<void(Bank_Reversal_Request&)> ask;
        Bank_Reversal_Outcome outcome;
        const char* message;
    };
    // Makes a spoil step from one statement whose single placeholder takes the payment's id. The
    // closure keeps only the pointer, which is sound because string literals are passed.
    auto sql = [this](const char* s) { return [this, s](qint32 t) { conn().Execute(QString::fromLatin1(s), {t}); }; };
    auto none = [](qint32) {};
    auto keep = [](Bank_Reversal_Request&) {};
    // Input_Refused goes with bad entries in the request, Refused with the state of the document
    // or the setup, and Failed with an error raised by the posting itself.
    const std::vector<Case> cases = {
        {"empty reason", none, [](Bank_Reversal_Request& r) { r.reason.clear(); },
         Bank_Reversal_Outcome::Input_Refused, "Enter reason for reversal"},
        {"earlier period", none, [](Bank_Reversal_Request& r) { r.period = QDate(2024, 4, 1); r.periodStart = r.period;
                                                                // Period, its bounds and the document date all move
                                                                // to April together. The date is then valid within
                                                                // its own period, and the earlier period is the one
                                                                // thing left to refuse.
                                                                r.periodEnd = QDate(2024, 4, 30); r.docDate = r.period; },
         Bank_Reversal_Outcome::Input_Refused, " Period cannot be earlier than that of Bank Voucher"},
        {"date after the run", none, [](Bank_Reversal_Request& r) { r.docDate = QDate(2024, 6, 1); },
         Bank_Reversal_Outcome::Input_Refused, "Document date not valid for selected Period."},
        {"not posted", sql("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'C' WHERE TM_TRXID = ?"), keep,
         Bank_Reversal_Outcome::Refused, "Voucher not posted, cannot reverse."},
        {"bank reconciled", sql("UPDATE ZB_FIN_TRXMAIN SET TM_CHQCLEAR_DATE = '2024-05-20' WHERE TM_TRXID = ? AND TM_SRNO = 0"),
         keep, Bank_Reversal_Outcome::Refused, "Bank Reconcilliation is done, cannot reverse"},
        {"in a cheque batch, not yet printed", sql("UPDATE ZB_FIN_TRXMAIN SET TM_CHQ_BATCH_NO = 3 WHERE TM_TRXID = ?"), keep,
         Bank_Reversal_Outcome::Refused, "Payment is in cheque batch 3, cannot reverse."},
        {"asset capitalised", sql("UPDATE ZB_FIN_TRXMAIN SET TM_ASSET_ID = 4 WHERE TM_TRXID = ? AND TM_SRNO = 2"), keep,
         Bank_Reversal_Outcome::Refused, "Asset is capitalised, cannot reverse voucher."},
        {"no journal type", [this](qint32) { conn().Execute("UPDATE ZB_TRXTYPE SET TRX_ACTIVE_YN = 'N' WHERE TRX_TYPE = 'BRV'"); },
         keep, Bank_Reversal_Outcome::Refused, "Transaction type is not defined. Cannot Proceed"},
        {"no barrel", none, [](Bank_Reversal_Request& r) { r.year = QStringLiteral("2026"); },
         Bank_Reversal_Outcome::Refused, " Document barrels not defined. Cannot Proceed"},
        {"posting refused (run closed)", [this](qint32) { Set_Run_Status(conn(), 1, QDate(2024, 5, 1), "00", "C"); }, keep,
         Bank_Reversal_Outcome::Failed, "Error : "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new bill and payment for every case, because the spoiling updates stay in the
        // database.
        const qint32 pay = Payment(Supplier_Bill());
        ASSERT_GT(pay, 0);
        k.spoil(pay);
        // Counted after the spoiling and compared as a difference, since the documents of earlier
        // cases are still in the table.
        const qint64 linesBefore = Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
        const qint64 reversedBefore = Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_STATUS = 'R'");
        Bank_Reversal_Request r = Request(pay);
        k.ask(r);
        EXPECT_EQ(Reverse_Bank_Document(r).outcome, k.outcome);
        // Compared by prefix because the posting error carries further text after "Error : ". Each
        // case has a different message, so one left over from the case before cannot pass for this
        // one.
        EXPECT_TRUE(Messages().back().startsWith(QLatin1String(k.message))) << Messages().back().toStdString();
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), linesBefore);
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_STATUS = 'R'"), reversedBefore);
        // Holds for the failed posting as well: a number taken on the way must be given back with
        // everything else.
        EXPECT_EQ(Rows("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BRV'"), 501);
        // undo what the case changed for the next one
        conn().Execute("UPDATE ZB_TRXTYPE SET TRX_ACTIVE_YN = 'Y'");
        // Only the last case closes the run, but reopening it each time keeps the cases
        // independent of their order.
        Set_Run_Status(conn(), 1, QDate(2024, 5, 1), "00", "O");
    }
}

// The receipt's client line is a bill of 500.00. Once another document settles 100.00 of it,
// reversing the receipt would pull the bill from under that settlement, so it must be refused.
TEST_F(BankReversal, APartyBillSettledElsewhereRefusesButANonPartyLineWithABalanceDoesNot) {
    // a bank receipt whose client line is a bill of its own
    Doc d;
    d.type = "BR";
    d.partyType = "C";
    d.partyCode = "CL1";
    d.lines = {L(0, "1000", "D", 500), Bill(1, "2000", "C", 500, "CL1")};
    const qint32 receipt = Make(d);
    ASSERT_GT(receipt, 0);
    // a balance that differs on a line whose GL takes no party is no link
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = 1 WHERE TM_TRXID = ? AND TM_SRNO = 0", {receipt});
    const qint32 settle = Post(QDate(2024, 5, 20), {L(1, "5000", "C", 100), Settle(2, "2000", "D", 100, receipt, 1, "CL1")});
    ASSERT_GT(settle, 0);
    EXPECT_EQ(Reverse_Bank_Document(Request(receipt)).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Messages().back(), "Document Already link with another Document,Cannot Reverse");

    // Removes the balance planted on the bank line before the books are checked at the end.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = NULL WHERE TM_TRXID = ? AND TM_SRNO = 0", {receipt});
    Doc misc;  // without a party: every line links to the journal itself
    misc.lines = {L(0, "1000", "C", 250), L(3, "5000", "D", 250)};  // numbered with a gap
    const qint32 m = Make(misc);
    const Bank_Reversal_Result res = Reverse_Bank_Document(Request(m));
    ASSERT_EQ(res.outcome, Bank_Reversal_Outcome::Reversed) << Messages().join('|').toStdString();
    // The link must carry the line's own number, 3. A link built from the position in the document
    // would give 1 for this second line.
    EXPECT_EQ(Rows("SELECT TM_LINK_SRNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 3", {res.journalTrxId}), 3);
    ExpectBooksClean();
}

// Reverse_Or_Refuse leaves the telling to its caller: a refusal arrives as an exception with
// outcome, text and icon style, and a success as the journal's id. The number of messages shown
// must stay the same in both.
TEST_F(BankReversal, TheThrowingFormSaysNothingAndCarriesTheOutcomeTheWordsAndTheIcon) {
    struct Case {
        const char* name;
        std::function<void(Bank_Reversal_Request&)> ask;
        std::function<void(qint32)> spoil;
        Bank_Reversal_Outcome outcome;
        const char* text;
        int style;
    };
    const std::vector<Case> cases = {
        {"empty reason", [](Bank_Reversal_Request& r) { r.reason.clear(); }, [](qint32) {},
         Bank_Reversal_Outcome::Input_Refused, "Enter reason for reversal", orv::ui::vbOKOnly},
        {"not posted", [](Bank_Reversal_Request&) {},
         [this](qint32 t) { conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'C' WHERE TM_TRXID = ?", {t}); },
         Bank_Reversal_Outcome::Refused, "Voucher not posted, cannot reverse.", orv::ui::vbInformation},
        {"posting refused", [](Bank_Reversal_Request&) {},
         [this](qint32) { Set_Run_Status(conn(), 1, QDate(2024, 5, 1), "00", "C"); },
         Bank_Reversal_Outcome::Failed, "Error : ", orv::ui::vbOKOnly},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const qint32 pay = Payment(Supplier_Bill());
        ASSERT_GT(pay, 0);
        k.spoil(pay);
        Bank_Reversal_Request r = Request(pay);
        k.ask(r);
        // Taken after the setup, so messages from making the bill and the payment do not count.
        const qsizetype shown = Messages().size();
        try {
            Reverse_Or_Refuse(r);
            // Reached only if nothing was thrown; without it a reversal that went through would
            // pass the case unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const Reversal_Refused& e) {
            EXPECT_EQ(e.outcome, k.outcome);
            EXPECT_TRUE(e.text.startsWith(QLatin1String(k.text))) << e.text.toStdString();
            EXPECT_EQ(e.style, k.style);
        }
        EXPECT_EQ(Messages().size(), shown);
        // Zero can be tested outright here, as nothing in this test has been reversed yet.
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_STATUS = 'R'"), 0);
        // The last case leaves the run closed, and the successful reversal after the loop needs it
        // open to post.
        Set_Run_Status(conn(), 1, QDate(2024, 5, 1), "00", "O");
    }
    // reversed: the journal's id comes back, and nothing is said
    const qint32 pay = Payment(Supplier_Bill());
    const qsizetype shown = Messages().size();
    const qint32 journal = Reverse_Or_Refuse(Request(pay));
    EXPECT_GT(journal, 0);
    EXPECT_EQ(Messages().size(), shown);
    // All three journal lines must point back to the payment, not just the first.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_REV_TRXID = ?", {journal, pay}), 3);
    EXPECT_EQ(Reversed_Message(), "Document Reversed & Posted");
}

// A certificate run and the reversal of a payment whose TDS it numbers, at
// once: one waits for the other, so either the reversed line stays
// unnumbered (the reversal first) or its number is copied onto the
// reversal's tax row (the run first); never a number spent on a line the
// run's listings pass over.
TEST_F(BankReversal, ACertificateRunAndAReversalAtOnceEndAsOneAfterTheOther) {
    // The barrel issues VS/1 up to VS/99 for GL code 5100, so the numbers expected below can be
    // worked out exactly.
    conn().Execute("INSERT INTO ZB_FIN_TDSCERT_BARREL (TB_Company, TB_Year, TB_GLCode, TB_Prefix, TB_StartNo, TB_EndNo, "
                   "TB_NextNo) VALUES (1, '2025', '5100', 'VS/', 1, 99, 1)");
    conn().Execute("INSERT INTO ZB_FIN_TDS_PARA (TP_Company, TP_Company_Name, TP_Single_Barrel) VALUES (1, 'Co', 'N')");
    const orv::tax::Cert_Run_Args args{{}, {}, QStringLiteral("2025"), QStringLiteral("5100"), 1,
                                       QDate(2024, 4, 1), QDate(2025, 3, 31), QDate(2024, 6, 30)};
    // Without a certificate number the concatenation is NULL, which COALESCE turns into "-".
    auto number = [this](qint64 trx) {
        return Scalar("SELECT COALESCE(TX_TDS_CERT_PREFIX || CAST(TX_TDS_CERT_NO AS VARCHAR(10)), '-') FROM ZB_FIN_TRXTAX "
                      "WHERE TX_TRXID = ?",
                      {trx})
            .toString();
    };
    // The number the barrel should issue next. It advances only in the rounds where the run goes
    // first, so it goes from 1 to 4 over the six rounds.
    qint64 next = 1;
    for (int run = 0; run < 6; ++run) {
        const bool reversalFirst = run % 2 == 0;
        SCOPED_TRACE(reversalFirst ? "reversal first" : "run first");
        const qint32 pay = Payment(Supplier_Bill());
        ASSERT_GT(pay, 0);
        conn().Execute("INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAXABLE_AMT, "
                       "TX_TAX_AMOUNT, TX_TAX_DRCR_FLG, TX_TDS_CHALLAN_NO) VALUES (?, 2, 'D', 'T194C', 400, 40, 'C', 'CH1')",
                       {pay});
        // The flags are atomic because both threads use them while running. runError is a plain
        // string and may be read only after the join.
        std::atomic<bool> generated = false, runDone = false, reversalDone = false, reversalWaited = false;
        QString runError;
        auto generate = [&](bool hold) {
            // The run needs a connection of its own: on the shared one it would be part of the
            // reversal's work and there would be no waiting to observe.
            orv::db::Connection other(options);
            try {
                orv::db::Transaction t(other);
                orv::tax::Generate_Certificates(other, args);
                generated = true;
                // Keeps the transaction open after numbering, then notes whether the reversal is
                // still unfinished. That is the evidence that it waited.
                if (hold) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(400));
                    reversalWaited = !reversalDone;
                }
                t.Commit();
            } catch (const orv::db::DbError& e) {
                // Kept for the main thread to check, because an exception that leaves a thread's
                // function ends the whole program.
                runError = e.Description;
            }
            // Set after an error too, so that the loop waiting for the run to generate cannot spin
            // forever.
            runDone = true;
        };
        std::thread worker;
        Bank_Reversal_Request r = Request(pay);
        if (reversalFirst)
            r.held = [&](orv::db::Connection&) {
                // Started from inside the reversal, through its held callback. The run gets 400 ms
                // to finish and must not manage it while the reversal is still open.
                worker = std::thread(generate, false);
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                EXPECT_FALSE(runDone) << "the certificate run did not wait for the reversal";
            };
        else {
            worker = std::thread(generate, true);
            while (!generated && !runDone) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const Bank_Reversal_Result res = Reverse_Bank_Document(r);
        reversalDone = true;
        // Must come before the assertion below: a failed ASSERT returns from the test, and
        // destroying a thread that is still joinable terminates the program.
        worker.join();
        ASSERT_EQ(res.outcome, Bank_Reversal_Outcome::Reversed) << Messages().join('|').toStdString();
        EXPECT_EQ(runError, "");
        if (reversalFirst) {
            // With the reversal first, the run finds the line already reversed and passes it over,
            // so neither tax row gets a number.
            EXPECT_EQ(number(pay), "-");
            EXPECT_EQ(number(res.journalTrxId), "-");
        } else {
            EXPECT_TRUE(reversalWaited) << "the reversal did not wait for the certificate run";
            // Run-first rounds get VS/1, VS/2 and VS/3 in turn, and the reversal copies the
            // payment's number onto its own tax row.
            const QString issued = QStringLiteral("VS/") + QString::number(next++);
            EXPECT_EQ(number(pay), issued);
            EXPECT_EQ(number(res.journalTrxId), issued);
        }
        // Also shows that payments reversed in earlier rounds were not numbered by a later run,
        // which would have moved the barrel further.
        EXPECT_EQ(Rows("SELECT TB_NextNo FROM ZB_FIN_TDSCERT_BARREL"), next);
    }
    ExpectBooksClean();
}

} // namespace
