/*
 * Saves equity bank payments and receipts, reverses them, and reads the rows back from the ledger,
 * tax and lot tables. Each test starts from a valid document built by the fixture, alters what it
 * is about, and passes it to Save_Bank_Doc; the reversal tests then hand the saved id to
 * Reverse_Bank_Document. A two-line document makes three ledger rows, the bank's own at TM_SRNO 0
 * and one for each line, which is why so many counts below expect 3. Refused calls are checked for
 * their message and for leaving the rows and the number barrels as they were.
 */
#include "equity/core/Equity_Bank.h"
#include "platform/db/Sql_Filter.h"
#include "server/Wtavg_Written.h"
#include "banking/Bank_Docs.h"
#include "banking/forms/Reversal_Request.h"

#include "app/Session_State.h"
#include "platform/db/DbError.h"

using namespace orv::equity;
using orv::test::BankDocsTest;
using orv::vouchers::Bank_Doc;
using orv::vouchers::Make_Line;
using orv::vouchers::Save_Bank_Doc;
using orv::vouchers::Saved_Voucher;
using orv::vouchers::Voucher_Refusal;
namespace lc = orv::entry::col;

namespace {

// Adds to the bank document fixture a second bank account, a known user and the builders of an
// equity document and of its reversal request.
class EquityBank : public BankDocsTest {
protected:
    void SetUp() override {
        BankDocsTest::SetUp();
        // 10 is one of the accounts whose payment cheques go out in batches.
        conn().Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_ACCOUNT_NAME, "
                       "BA_ACCOUNTNO, BA_GLCODE_BNK, BA_BANK_CASH_FLG) VALUES (10, 1, 1, 'Batch A/c', '0010', '1000', 'B')");
        // A global that the save stamps into TM_ENTERED_BY; the payment test finds it again in the
        // bank row.
        g_UserShortName = QStringLiteral("EQUSR");
    }

    // A purchase of 100 at 12.3456 (a contract of 31 March) and a charge
    // line, paid; or a sale of 1000 less a charge of 10, received.
    Bank_Doc Doc(bool receipt) {
        // The amounts are in rupees here and in paise in the checks. A payment credits the bank
        // with 1234.56 + 10.00 = 1244.56; a receipt debits it with 1000.00 - 10.00 = 990.00. Tests
        // that change a side or an amount rely on these nets.
        Bank_Doc d;
        d.kind = receipt ? kBankReceiptEquity : kBankVoucherEquity;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = receipt ? QStringLiteral("BR") : QStringLiteral("BP");
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.bankCode = 7;
        d.chequeNo = QStringLiteral("000124");
        d.chequeDate = QDate(2024, 5, 11);
        d.ddNo = receipt ? QStringLiteral("PS-9") : QString();
        d.partyType = QStringLiteral("S");
        d.partyCode = QStringLiteral("SUP1");
        d.partyName = QStringLiteral("Acme Supplies");
        d.payTo = receipt ? QString() : QStringLiteral(" Acme Supplies ");
        auto deal = std::make_shared<Equity_Deal>();
        deal->stkExch = QStringLiteral("NSE");
        // The blanks around the number matter to the checks: the bank row and a line without a
        // trade store it trimmed, while the trade line keeps it as typed.
        deal->billNo = QStringLiteral(" B-1 ");
        deal->vallanNo = QStringLiteral("V1");
        deal->billDate = QDate(2024, 5, 9);
        d.panel = deal;
        if (receipt) {
            // The contract of 1 April 2024 falls in the year stored as 2025, one day after the
            // payment's, which falls in 2024. The second line is a tax line: 1 % of the taxable
            // 1000 is its 10.
            d.lines = {Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "2100"}, {lc::PurchaseSell, "Sell"}, {lc::Shares, "50"},
                                  {lc::Rate, "20"}, {lc::Amount, "1000"}, {lc::DrCr, "C"}, {lc::Particulars, "  sale  "},
                                  {lc::ContractDate, "01-Apr-2024"}, {lc::Equity, "5"}, {lc::EquityGroup, "02"}}),
                       Make_Line({{lc::SrNo, "2"}, {lc::GLCode, "5100"}, {lc::PurchaseSell, " "}, {lc::Amount, "10"},
                                  {lc::DrCr, "D"}, {lc::TaxType, "S"}, {lc::TaxCode, "ST1"}, {lc::TaxableAmt, "1000"},
                                  {lc::TaxPerc, "1"}})};
        } else {
            // 100 shares at 12.3456 come to exactly 1234.56, so the four decimals of the rate can
            // be checked without any rounding in the amount. The contract date lies in the year
            // before the document's own, which shows that TM_EQYEAR follows the contract and not
            // d.year.
            d.lines = {Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "2100"}, {lc::PurchaseSell, "Purchase"},
                                  {lc::Shares, "100"}, {lc::Rate, "12.3456"}, {lc::Amount, "1234.56"}, {lc::DrCr, "D"},
                                  {lc::ContractDate, "31-Mar-2024"}, {lc::Equity, "5"}, {lc::EquityGroup, "02"}}),
                       Make_Line({{lc::SrNo, "2"}, {lc::GLCode, "5100"}, {lc::Amount, "10"}, {lc::DrCr, "D"}})};
        }
        return d;
    }

    // Asks for the reversal in June 2024, a month after the document's period but in the same
    // year. The reason is padded with blanks, and the journal is expected to hold it trimmed.
    Bank_Reversal_Request Request(qint32 trx) {
        Bank_Reversal_Request r;
        r.trxId = trx;
        r.reason = QStringLiteral(" wrong bill ");
        r.period = r.periodStart = QDate(2024, 6, 1);
        r.periodEnd = QDate(2024, 6, 30);
        r.suplNo = QStringLiteral("00");
        r.year = QStringLiteral("2025");
        r.docDate = QDate(2024, 6, 3);
        return r;
    }
    // A value that does not convert to a number comes back as 0, so a check against 0 is only
    // telling on a query that returns a number, such as a COUNT.
    qint64 Rows(const QString& sql, const QVariantList& p = {}) { return Scalar(sql, p).toLongLong(); }
    // In standard SQL, joining text to a NULL gives NULL, which reads back here as an empty
    // string. A query that joins several columns therefore fails its check when any one of them
    // was left unset.
    QString Text(const QString& sql, const QVariantList& p = {}) { return Scalar(sql, p).toString(); }
};

TEST_F(EquityBank, PaymentWritesItsTradesOnTheLedgerLinesAndNoLot) {
    const Saved_Voucher s = Save_Bank_Doc(Doc(false));
    EXPECT_EQ(s.docNo, orv::doc::Doc_No(1));
    // Read in order, the expected text is side C, GL code 1000, the payee and the bill number both
    // trimmed, the cheque number, the user EQUSR, deal type Q and the finalised flag Y.
    EXPECT_EQ(Text("SELECT TM_DRCR_FLG || TM_GLCODE || TM_PAYTO || '|' || TM_BILLNO || '|' || TM_CHEQUE_NO || "
                   "TM_ENTERED_BY || TM_DEAL_TYPE || TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                   "AND TM_SRNO = 0",
                   {s.trxId}),
              "C1000Acme Supplies|B-1|000124EQUSRQY");
    // The bank row carries the net of the lines: 123456 + 1000 = 124456 paise.
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {s.trxId}),
              124456);
    // the trade: letter, shares, the full rate, the year of a 31 March contract
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1 AND TM_EQUITY_TRX = 'P' "
                   "AND TM_QTY = 100 AND TM_RATE = 12.3456 AND TM_EQYEAR = '2024' AND TM_EQUITY_ID = 5 "
                   "AND TM_EQUITYGRP = '02' AND TM_STKEXCH = 'NSE' AND TM_PARTYCODE = 'SUP1' AND TM_LINK_TRXID = ? "
                   "AND TM_LINK_SRNO = 1 AND TM_BILLNO = ' B-1 ' AND TM_CASHLINE_YN IS NULL",
                   {s.trxId, s.trxId}),
              1);
    // a charge line is no trade
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2 AND TM_EQUITY_TRX IS NULL "
                   "AND TM_PARTYTYPE = 'S'",
                   {s.trxId}),
              1);
    // The trade is kept on the ledger line alone, so the save leaves the lot table empty; the
    // refusal of inventory GL codes further down rests on the same rule.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), 0);
    // Nothing has been set against the broker's line yet, so its whole amount is still open.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {s.trxId}), 123456);
    ExpectBooksClean();
}

TEST_F(EquityBank, ReceiptCarriesItsCashLineOnEveryLedgerRowAndKeepsTheChequeDateOfABatchBank) {
    Bank_Doc d = Doc(true);
    // The same account makes a payment lose its cheque number and date; a receipt must keep its
    // cheque date there.
    d.bankCode = 10;
    d.cashLine = true;
    d.destination = QStringLiteral(" Fort ");
    // A figure is given as units and decimals: 25 with 2 decimals is 0.25 percent, the value
    // looked for in TM_CHARGES.
    d.chargesPercent = {25, 2};
    const Saved_Voucher s = Save_Bank_Doc(d);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_CASHLINE_YN = 'Y' "
                   "AND TM_DESTINATION = 'Fort' AND TM_CHARGES = 0.25 AND TM_CHEQUE_DATE IS NOT NULL "
                   "AND TM_PAYSLIP_DDNO = 'PS-9' AND TM_PAYTO IS NULL",
                   {s.trxId}),
              3);
    // The sale's credit of 1000 less the charge's debit of 10 leaves 990 to debit to the bank.
    EXPECT_EQ(Text("SELECT TM_DRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0 AND TM_AMOUNT_CONVERTED = 990",
                   {s.trxId}),
              "D");
    EXPECT_EQ(Text("SELECT TM_PARTICULARS || '|' || TM_EQUITY_TRX || TM_EQYEAR FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                   "AND TM_SRNO = 1",
                   {s.trxId}),
              "sale|S2025");
    // One letter for each side of the tax row: C for the taxable amount, which is the sale's
    // credit, and D for the tax, which is the side of its own line.
    EXPECT_EQ(Text("SELECT TX_TAXABLE_DRCR_FLG || TX_TAX_DRCR_FLG FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ?", {s.trxId}), "CD");
    ExpectBooksClean();
}

TEST_F(EquityBank, ABatchChequePaymentStoresNoChequeSoTheBatchBuildTakesIt) {
    Bank_Doc d = Doc(false);
    d.bankCode = 10;
    const Saved_Voucher s = Save_Bank_Doc(d);
    // The document does hand over a cheque number and date; on this account a payment's three rows
    // store neither.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_CHEQUE_NO IS NULL "
                   "AND TM_CHEQUE_DATE IS NULL AND TM_BANK_CODE = 10",
                   {s.trxId}),
              3);
}

TEST_F(EquityBank, RefusedSavesWriteNothing) {
    // Each case spoils one thing in a fresh valid payment, so the message it expects can be laid
    // to that change.
    struct Case {
        const char* name;
        std::function<void(Bank_Doc&)> spoil;
        const char* message;
    };
    // In the first case 1234.56 debit meets 1234.56 credit and nets to zero. In the second,
    // 1234.56 credit less 10 debit leaves 1224.56 credit, which would debit the bank on a payment.
    const std::vector<Case> cases = {
        {"lines net to zero", [](Bank_Doc& d) { d.lines[1].side = orv::entry::Side::Cr; d.lines[1].amount = 123456;
                                                     d.lines.resize(2); },
         "Net Amount can not be zero"},
        {"payment nets to a debit of the bank", [](Bank_Doc& d) { d.lines[0].side = orv::entry::Side::Cr; },
         "Net Amount can not be debit"},
        {"no lines", [](Bank_Doc& d) { d.lines.clear(); }, "Nothing to save"},
        {"a line without amount", [](Bank_Doc& d) { d.lines[1].amount = 0; }, "Enter Amount"},
        {"an account of another company", [](Bank_Doc& d) { d.company = 2; }, "Select Bank"},
        {"a cash account", [](Bank_Doc& d) { d.bankCode = 8; }, "Select Bank"},
        // the voucher writes no lot: a line on the shares' GL code, which the
        // grid's list leaves out, is refused by the save too
        {"a line on a GL code kept as inventory", [](Bank_Doc& d) { d.lines[0].glCode = QStringLiteral("1500"); },
         "Invalid GL code"},
    };
    // The code has to exist and be marked as keeping inventory, so that the last case is refused
    // for that mark and not for an unknown code.
    conn().Execute("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, GM_MAINTAIN_INV) "
                   "VALUES ('1500', 'Shares held', 'A', 'N', 'Y')");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Bank_Doc d = Doc(false);
        k.spoil(d);
        try {
            Save_Bank_Doc(d);
            ADD_FAILURE() << "saved";
        } catch (const Voucher_Refusal& r) {
            EXPECT_EQ(r.Message, k.message);
            // The case without lines also comes through here, so the size is tested before the
            // first line is read.
            if (d.lines.size() && d.lines[0].glCode == QLatin1String("1500")) {
                EXPECT_EQ(r.informative.toStdString(),
                          "Line 1 is on GL code 1500, which keeps an inventory of shares: an equity bank document "
                          "writes no lot, so a trade of those shares is entered in Bill-Equity");
            }
        }
        // The cases share one database, so the ledger must still be empty after each of them. The
        // barrel must still stand at 1: a refused save uses up no voucher number.
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), 0);
        EXPECT_EQ(Rows("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BP'"), 1);
    }
    Bank_Doc r = Doc(true);
    // With the sale turned to a debit, both lines are debits and the bank would be credited 1010
    // on a receipt.
    r.lines[0].side = orv::entry::Side::Dr;
    EXPECT_THROW(
        {
            try {
                Save_Bank_Doc(r);
            } catch (const Voucher_Refusal& e) {
                EXPECT_EQ(e.Message, "Net Amount can not be credit");
                // Thrown on so that EXPECT_THROW sees the refusal; caught and kept here, it would
                // count as no exception at all.
                throw;
            }
        },
        Voucher_Refusal);

    // A typed number already used: the error, and the first document alone.
    conn().Execute("UPDATE ZB_TRX_BARREL SET TB_AUTOGENERATE = 'N' WHERE TB_TRX_TYPE = 'BP'");
    // With automatic numbering off, the save takes the typed 150 and moves the barrel to 151, the
    // number after it.
    Bank_Doc typed = Doc(false);
    typed.autoNumber = false;
    typed.typedDocNo = orv::doc::Doc_No{150};
    EXPECT_EQ(Save_Bank_Doc(typed).docNo, orv::doc::Doc_No(150));
    EXPECT_EQ(Rows("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BP'"), 151);
    try {
        // The same document again, so its number clashes. This comes as a DbError, not as the
        // Voucher_Refusal of the cases above, and the count of 3 at the end shows that only the
        // first save left rows.
        Save_Bank_Doc(typed);
        ADD_FAILURE() << "saved twice";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Number, -2147221503);
        EXPECT_EQ(e.Description, "The Given Voucher No. already used, Enter other");
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), 3);
}

TEST_F(EquityBank, ReceiptReversalMirrorsEveryRowWithItsTradeAndNoCashLine) {
    Bank_Doc d = Doc(true);
    d.cashLine = true;
    d.destination = QStringLiteral("Fort");
    d.chargesPercent = {25, 2};
    const Saved_Voucher s = Save_Bank_Doc(d);
    const Bank_Reversal_Result res = Reverse_Bank_Document(Request(s.trxId.value()));
    // An ASSERT, since the checks below read the journal by the id in this result; the messages
    // shown are printed to tell why a reversal was refused.
    ASSERT_EQ(res.outcome, Bank_Reversal_Outcome::Reversed) << Messages().join('|').toStdString();
    const qint32 j = res.journalTrxId;
    EXPECT_EQ(Text("SELECT TM_DRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {j}), "C");
    // All three journal rows point back to the receipt through TM_REV_TRXID and carry the trimmed
    // reason. The cash-line mark, the destination and the pay-in slip number are not copied to
    // them.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_JVTRX IS NULL "
                   "AND TM_CASHLINE_YN IS NULL AND TM_DESTINATION IS NULL AND TM_PAYSLIP_DDNO IS NULL "
                   "AND TM_REV_TRXID = ? AND TM_REV_REASON = 'wrong bill' AND TM_FINALISED_FLG = 'Y' "
                   "AND TM_PARTICULARS LIKE 'Reversal of Bank Receipt(Equity) BR 1%wrong bill'",
                   {j, s.trxId}),
              3);
    // the trade repeats, side swapped; a line without party keeps its bill number trimmed
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1 AND TM_DRCR_FLG = 'D' "
                   "AND TM_EQUITY_TRX = 'S' AND TM_QTY = 50 AND TM_RATE = 20 AND TM_EQUITY_ID = 5 "
                   "AND TM_EQUITYGRP = '02' AND TM_EQYEAR = '2025' AND TM_STKEXCH = 'NSE' AND TM_BILLNO = ' B-1 '",
                   {j}),
              1);
    EXPECT_EQ(Text("SELECT TM_BILLNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {j}), "B-1");
    // The receipt's tax row read "CD": the journal turns the side of the tax and keeps that of the
    // taxable amount.
    EXPECT_EQ(Text("SELECT TX_TAXABLE_DRCR_FLG || TX_TAX_DRCR_FLG FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ?", {j}), "CC");
    // The link runs both ways: the receipt's rows are marked R and name the journal, and they keep
    // their own cash-line mark.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_STATUS = 'R' AND TM_REV_TRXID = ? "
                   "AND TM_CASHLINE_YN = 'Y'",
                   {s.trxId, j}),
              3);
    // The reversal settles the broker's line, so nothing of it stays open.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {s.trxId}), 0);
    ExpectBooksClean();
}

TEST_F(EquityBank, LinesWithAGapInSrNoLinkToTheirOwnJournalLines) {
    Bank_Doc d = Doc(false);
    // The second line is now numbered 3, so its place in the list and its number differ. A link
    // made by position would give 2 where the check below wants 3.
    d.lines[1].srNo = 3;
    const Saved_Voucher s = Save_Bank_Doc(d);
    const Bank_Reversal_Result res = Reverse_Bank_Document(Request(s.trxId.value()));
    ASSERT_EQ(res.outcome, Bank_Reversal_Outcome::Reversed) << Messages().join('|').toStdString();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 3 AND TM_LINK_TRXID = ? "
                   "AND TM_LINK_SRNO = 3",
                   {res.journalTrxId, res.journalTrxId}),
              1);
    ExpectBooksClean();
}

TEST_F(EquityBank, ReversalRefusalsOfTheEquityKindWriteNothing) {
    struct Case {
        const char* name;
        // Joined after the two ids in the INSERT below, so it must hold exactly three values or be
        // empty; an empty one means the document gets no lot row.
        QVariantList lot;  // a ZB_EQUITY_TRX row of the document: kind, qty, balance
        const char* spoil; // an update of the document's rows
        const char* message;
    };
    // A purchase lot lets the reversal through only when its balance equals its quantity: 60 of
    // 100 is refused, and so is a missing balance. The broker's line is blocked in the same way
    // once its open balance of 100 differs from its 1234.56.
    const std::vector<Case> cases = {
        {"a purchase lot sold from", {"P", 100, 60}, nullptr, "Cannot reverse bill"},
        {"a purchase lot without balance", {"P", 100, QVariant()}, nullptr, "Cannot reverse bill"},
        {"a lot of another kind", {"X", 100, 100}, nullptr, "Cannot reverse bill"},
        {"the broker line settled elsewhere", {},
         "UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = 100 WHERE TM_TRXID = ? AND TM_SRNO = 1",
         "Document Already link with another Document,Cannot Reverse"},
        {"already reversed", {}, "UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R' WHERE TM_TRXID = ?",
         "Voucher already reversed."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const Saved_Voucher s = Save_Bank_Doc(Doc(false));
        if (!k.lot.isEmpty())
            conn().Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_EQUITY_TRX, ET_QTY, ET_BALQTY) "
                           "VALUES (?, ?, ?, ?, ?)",
                           QVariantList{s.trxId.value() + 1000, s.trxId} + k.lot);
        if (k.spoil) conn().Execute(QString::fromLatin1(k.spoil), {s.trxId});
        // Each pass saves another payment that stays in the ledger, so the count is compared with
        // the one just before the reversal and not with zero.
        const qint64 before = Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
        EXPECT_EQ(Reverse_Bank_Document(Request(s.trxId.value())).outcome, Bank_Reversal_Outcome::Refused);
        EXPECT_EQ(Messages().back(), k.message);
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), before);
        // The reversal's barrel stays at 501, so a refused reversal draws no journal number.
        EXPECT_EQ(Rows("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BRV'"), 501);
        conn().Execute("DELETE FROM ZB_EQUITY_TRX");
    }
    // sale rows never block, a whole purchase lot does not either
    const Saved_Voucher s = Save_Bank_Doc(Doc(false));
    // A sale row with no balance left, under the same voucher as the whole lot below it. Together
    // they must pass the check, which looks at the balance of purchase lots only.
    conn().Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_EQUITY_TRX, ET_QTY, ET_BALQTY) "
                   "VALUES (9001, ?, 'S', 10, 0)",
                   {s.trxId});
    conn().Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_EQUITY_TRX, ET_QTY, ET_BALQTY) "
                   "VALUES (9002, ?, 'P', 10, 10)",
                   {s.trxId});
    // Calls the lot check on its own, so the voucher stays unreversed and its lots can be changed
    // and checked again below.
    EXPECT_FALSE(Check_Equity_Bank_Lots(conn(), s.trxId.value()).has_value());
    // A whole lot of a weighted-average holding in the cost of a later sale
    // of another document (drawn on other lots) refuses, as the bill's does.
    conn().Execute("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1");
    // Turns the lot into part of a holding: 10 shares for 100, contracted on 31 March, which
    // averages 10 a share.
    conn().Execute("UPDATE ZB_EQUITY_TRX SET ET_LINK_TRXID = 9002, ET_COMPANY = 1, ET_EQUITYGRP = '01', ET_EQUITY_ID = 5,"
                   " ET_EQCONTRACT_DATE = ?, ET_AMOUNT = 100 WHERE ET_TRXID = 9002",
                   {QDate(2024, 3, 31)});
    // Another document sells one share on 2 April at a cost of 10, the average above. It has no
    // link to lot 9002, whose balance is still whole, so only the weighted average ties the two
    // together.
    conn().Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY, ET_EQUITYGRP,"
                   " ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_COST_WTAVG) VALUES (9003, ?, 1, 1, '01',"
                   " 5, 'S', ?, 1, 10)",
                   {s.trxId.value() + 1, QDate(2024, 4, 2)});
    // placed as their writers place them, the voucher's before the sale
    orv::server::Place_Rows_As_Written(conn(), orv::db::In(QStringLiteral("ET_TRXID"), {9001, 9002, 9003}));
    const std::optional<orv::db::Refusal> refused = Check_Equity_Bank_Lots(conn(), s.trxId.value());
    // Must stop the test when there is no refusal, as the lines below read through the optional.
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, QStringLiteral("Cannot reverse bill"));
    EXPECT_TRUE(refused->informative.startsWith(QStringLiteral("Sale "))) << refused->informative.toStdString();
    EXPECT_TRUE(refused->informative.contains(QStringLiteral(" contracted 02-Apr-2024 was costed at the weighted average with "
                                                             "its shares: reverse the later sales first")))
        << refused->informative.toStdString();
}

// An older program kept lot rows under an equity bank voucher; a change of
// method that books their sale again names a journal from them. The
// voucher's reversal takes that journal back with the rows, as a bill's
// reversal does.
TEST_F(EquityBank, ReversalTakesBackTheJournalItsSaleWasBookedAgainWith) {
    const Saved_Voucher s = Save_Bank_Doc(Doc(false));
    // The journal that the sale row below names in ET_TRXID_PLJV: two lines of 10, a debit on 5100
    // and a credit on 4000.
    const qint32 jv = Post(QDate(2024, 5, 12), {L(1, "5100", "D", 10), L(2, "4000", "C", 10)});
    // The lot the sale draws on, without a document of its own here. It was 100 shares for 1000;
    // the 10 sold took 100 of cost, which leaves the balance of 90 shares and 900.
    conn().Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID, ET_EQUITY_TRX,"
                   " ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_BALQTY, ET_BALAMT) VALUES (9101, 9101, 1, '02', 5, 'P', ?, 100,"
                   " 1000, 90, 900)",
                   {QDate(2024, 4, 1)});
    conn().Execute("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY, ET_EQUITYGRP,"
                   " ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_COST, ET_TRXID_PLJV) VALUES (9102,"
                   " 9101, ?, 1, 1, '02', 5, 'S', ?, 10, 120, 100, ?)",
                   {s.trxId, QDate(2024, 5, 1), jv});
    conn().Execute("INSERT INTO ZB_EQUITY_PLJV_LINES (PJ_TRXID, PJ_SRNO, PJ_TRXID_MAIN, PJ_SRNO_MAIN) VALUES (?, 1, ?, 1)",
                   {jv, s.trxId});
    const Bank_Reversal_Result r = Reverse_Bank_Document(Request(s.trxId.value()));
    ASSERT_EQ(r.outcome, Bank_Reversal_Outcome::Reversed) << Messages().join('|').toStdString();
    // Reversing the voucher has to mark the journal reversed as well, though the request names
    // only the voucher's id.
    EXPECT_EQ(Text("SELECT DISTINCT TM_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {jv}), "R");
    // the reversal's copy names the journal's reversal
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ZB_EQUITY_TRX e JOIN ZB_FIN_TRXMAIN b ON b.TM_TRXID = e.ET_TRXID_PLJV"
                   " AND b.TM_SRNO = 1 WHERE e.ET_TRXID_MAIN = ? AND b.TM_REV_TRXID = ?",
                   {r.journalTrxId, jv}),
              1);
}

} // namespace
