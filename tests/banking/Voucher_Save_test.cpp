// Saving a cash or bank document from its lines: the figures that refuse
// it before anything is written, and a bill that another user settles while
// the save waits for it.
#include "banking/core/Voucher_Save.h"

#include "app/Trx_Rows.h"
#include "banking/forms/Bank_Header.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message_Box.h"
#include "server/Books_Check.h"
#include "books/Ledger_Books.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <thread>

namespace orv::vouchers {
namespace {

using orv::test::DbTest;

// The amount stays text, as a grid cell holds it, so a case can pass an empty or unreadable one
// and have it parsed by the code under test.
Line L(int srNo, const QString& gl, const QString& side, const QString& amount) {
    return Make_Line({{lc::SrNo, QString::number(srNo)}, {lc::GLCode, gl}, {lc::DrCr, side}, {lc::Amount, amount}});
}

Knock_Off Bill(qint64 trxId, const QString& side, const QString& amount) {
    Knock_Off k;
    k.billTrxId = orv::doc::Trx_Id(trxId);
    k.billSrNo = 2;
    k.billSide = side;
    k.amount = orv::money::ParsePaise(amount);
    k.glCode = QStringLiteral("2100");
    return k;
}

TEST(Voucher_Figures, RefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        Voucher_Kind kind;
        std::vector<Line> lines;
        std::vector<Knock_Off> bills;
        const char* message;
    };
    // The last three cases are about the net. 10 D and 10 C leave zero; a payment whose one line
    // is a credit would debit the bank; and a receipt that settles a "C" bill does so by a debit,
    // which would credit the bank. The first case has neither lines nor knock-offs, which is
    // refused before any figure is looked at.
    const Case cases[] = {
        {"nothing at all", kBankVoucher, {}, {}, "Nothing to save"},
        {"a line without amount", kBankVoucherMisc, {L(1, "5000", "D", "")}, {}, "Enter Amount"},
        {"a zero line", kCashVoucherMisc, {L(1, "5000", "D", "0.00")}, {}, "Enter Amount"},
        {"a third decimal", kBankVoucherMisc, {L(1, "5000", "D", "1.005")}, {}, "Enter Amount"},
        {"a negative line", kBankVoucherMisc, {L(1, "5000", "D", "-5")}, {}, "Amount can not be negative"},
        {"a negative knock-off", kBankVoucher, {}, {Bill(9, "C", "-1")}, "Amount can not be negative"},
        {"lines that cancel out", kBankVoucherMisc, {L(1, "5000", "D", "10"), L(2, "5100", "C", "10")}, {},
         "Net Amount can not be zero"},
        {"a payment that debits the bank", kBankVoucherMisc, {L(1, "4000", "C", "10")}, {}, "Net Amount can not be debit"},
        {"a receipt that credits the bank", kCashReceipt, {}, {Bill(9, "C", "10")}, "Net Amount can not be Credit"},
    };
    for (const Case& c : cases) {
        Bank_Doc d;
        d.kind = c.kind;
        d.lines = c.lines;
        d.knockOffs = c.bills;
        try {
            // Check_Doc_Figures gets no connection, so a refusal from it comes before any row
            // could be written.
            Check_Doc_Figures(d);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const Voucher_Refusal& r) {
            EXPECT_EQ(r.Message, QString::fromLatin1(c.message)) << c.what;
        }
    }
}

// A posting step's failure refuses the save as the posting's, but a deadlock
// or a serialisation failure between clients goes on as it is: the save is
// run again whole, or told that nothing was saved, never shown as the
// server's words of a refused document.
TEST(Voucher_Posting, AFailureBetweenClientsIsRunAgainNotRefused) {
    struct Case {
        const char* source;
        bool refused;
    };
    // 40P01 is the server's code for a deadlock and 40001 for a serialisation failure, which may
    // both succeed when run again. 23505 is a duplicate key, which would fail the same way each
    // time, so it is a refusal, as is a failure without a code.
    for (const Case& k : {Case{"postgres:40P01", false}, Case{"postgres:40001", false}, Case{"postgres:23505", true},
                          Case{"sqlite", true}}) {
        // Number and text are the same in each case, so the source alone decides which way the
        // failure goes.
        const orv::db::DbError failure(1, QStringLiteral("it failed"), QString::fromLatin1(k.source));
        try {
            // As_Posting either turns the failure into a Posting_Refusal, with "Error : " before
            // its description, or lets the same DbError through with its source unchanged, which
            // the caller needs to recognise a failure worth running again.
            orv::vouchers::As_Posting([&] { throw failure; });
            ADD_FAILURE() << k.source << ": nothing thrown";
        } catch (const orv::vouchers::Posting_Refusal& r) {
            EXPECT_TRUE(k.refused) << k.source;
            EXPECT_EQ(r.text, QStringLiteral("Error : it failed"));
        } catch (const orv::db::DbError& e) {
            EXPECT_FALSE(k.refused) << k.source;
            EXPECT_EQ(e.Source, QString::fromLatin1(k.source));
        }
    }
}

TEST(Voucher_Figures, NetTakesKnockOffsOnTheSettlingSide) {
    Bank_Doc d;
    d.kind = kBankVoucher;
    d.lines = {L(1, "5000", "D", "100.50"), L(2, "4000", "C", "0.25")};
    d.knockOffs = {Bill(9, "C", "300"), Bill(10, "D", "200")};  // settled by a debit and by a credit
    // Debits count as plus and credits as minus, in paise: 100.50 less 0.25, plus 300 for the "C"
    // bill settled by a debit, less 200 for the "D" bill settled by a credit, makes 20025. The net
    // is a debit, so this payment credits the bank with 200.25.
    EXPECT_EQ(Doc_Net_Paise(d), 10050 - 25 + 30000 - 20000);
}

// Each test starts from one posted supplier bill of 600, and its payments settle part or all of
// it. The balance of that bill tells whether a save took effect or left nothing behind.
class Voucher_Save : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        orv::test::Define_Standard_Books(conn());
        // The last argument is the next number of the series, which is why the first payment saved
        // is number 7.
        orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("BV"), 10, QStringLiteral("2025"), 7);
        // A posted supplier bill of 600 (line 2 of its document).
        Trx_Header h;
        h.year = QStringLiteral("2025");
        h.srcCompany = orv::doc::Company_Id(1);
        h.trxType = QStringLiteral("JV");
        h.period = QDate(2024, 4, 1);
        h.docDate = QDateTime(QDate(2024, 4, 5), QTime(0, 0));
        // The payments refer to the bill by its document id and line number, so the 2 here must
        // agree with the one in Bill().
        Trx_Line bill = orv::test::Line_Of(2, QStringLiteral("2100"), QStringLiteral("C"), 600);
        bill.partyType = QStringLiteral("S");
        bill.partyCode = QStringLiteral("S001");
        bill.ownBill = true;
        billId_ = Save_Document(h, {orv::test::Line_Of(1, QStringLiteral("5000"), QStringLiteral("D"), 600), bill}, true).value();
        // A failed ASSERT in SetUp keeps the test body from running, so no test works against a
        // bill that was not stored.
        ASSERT_GT(billId_, 0);
    }

    // A payment made of a single knock-off and no lines of its own. The tests change the returned
    // copy where they need a typed number or a batch-cheque account.
    Bank_Doc Payment(const QString& amount) const {
        Bank_Doc d;
        d.kind = kBankVoucher;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = QStringLiteral("BV");
        d.period = QDate(2024, 4, 1);
        d.docDate = QDate(2024, 4, 20);
        d.bankCode = 5;
        d.bankGl = QStringLiteral("1000");
        d.chequeNo = QStringLiteral("123456");
        d.chequeDate = QDate(2024, 4, 20);
        d.partyType = QStringLiteral("S");
        d.partyCode = QStringLiteral("S001");
        d.partyName = QStringLiteral("Acme");
        d.payTo = QStringLiteral("Acme");
        d.knockOffs = {Bill(billId_, QStringLiteral("C"), amount)};
        return d;
    }

    // The balance is read from the table at each call, in paise, so it shows what is stored at
    // that moment: 60000 before any payment.
    qint64 Bill_Balance() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2"), {billId_});
        return rs[0].Paise();
    }

    qint32 billId_ = 0;
};

TEST_F(Voucher_Save, KnockOffSettlesPartOfTheBillAndTheBankLineBalancesIt) {
    const Saved_Voucher s = Save_Bank_Doc(Payment(QStringLiteral("250")));
    EXPECT_EQ(s.docNo, orv::doc::Doc_No(7));
    // 600 less 250 leaves 350.
    EXPECT_EQ(Bill_Balance(), 35000);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT TM_SRNO, TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_PARTICULARS FROM ZB_FIN_TRXMAIN "
                           "WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {s.trxId});
    ASSERT_EQ(rs.RecordCount(), 2);
    // The bank row sorts first. The document had no line for the bank, so the save must have added
    // it: a credit of 250 that balances the debit settling the bill.
    EXPECT_EQ(rs["TM_GLCODE"].Str() + rs["TM_DRCR_FLG"].Str(), QStringLiteral("1000C"));
    EXPECT_EQ(rs["TM_AMOUNT_CONVERTED"].Paise(), 25000);
    rs.MoveNext();
    EXPECT_EQ(rs["TM_SRNO"].Int(), 2) << "with no line the knock-offs start at 2";
    EXPECT_EQ(rs["TM_DRCR_FLG"].Str(), QStringLiteral("D"));
    // The cheque text goes on a new line after the particulars, and as this payment has none the
    // text begins with the line break.
    EXPECT_EQ(rs["TM_PARTICULARS"].Str(), QStringLiteral("\r\nCHQ:123456/20-Apr-2024"));
    // Check_Books returns its findings as a list, so an empty one means that the ledger figures
    // agree with the documents.
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A batch-cheque account's payment gets its cheque in the batch: a number
// that reached the document (typed before the account was chosen) is not
// stored, on the bank line nor in the knock-off's particulars, or the batch
// would pass the payment over. A receipt of such an account keeps its number.
TEST_F(Voucher_Save, BatchChequePaymentStoresNoChequeOfItsOwn) {
    Bank_Doc d = Payment(QStringLiteral("100"));
    // Payment() has filled in a cheque number and date, so the save has to drop them; they are not
    // merely absent.
    d.batchCheque = true;
    const Saved_Voucher s = Save_Bank_Doc(d);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT TM_SRNO, TM_CHEQUE_NO, TM_CHEQUE_DATE, TM_PARTICULARS FROM ZB_FIN_TRXMAIN "
                           "WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {s.trxId});
    ASSERT_EQ(rs.RecordCount(), 2);
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs["TM_CHEQUE_NO"].Str().trimmed(), QString()) << "row " << rs["TM_SRNO"].Int();
        EXPECT_TRUE(rs["TM_CHEQUE_DATE"].IsNull()) << "row " << rs["TM_SRNO"].Int();
    }
    // The loop has run to the end of the rows, so the cursor goes back to the start and on to the
    // second row, the knock-off.
    rs.MoveFirst();
    rs.MoveNext();
    // The cheque text is still written, with nothing on either side of the slash.
    EXPECT_EQ(rs["TM_PARTICULARS"].Str(), QStringLiteral("\r\nCHQ:/"));
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// Another user posts a payment of the whole bill and holds it uncommitted;
// this save waits for the bill, then finds nothing left to settle.
// The forms save through the flow: a database failure (a typed number
// already used) is shown once rolled back, "Error Occured while saving" with
// its number, critical and titled "Error"; a rule's refusal goes on to the
// guard, nothing shown here.
TEST_F(Voucher_Save, FormsSaveWordsAFailureAfterItsRollback) {
    const Saved_Voucher first = Save_Bank_Doc(Payment(QStringLiteral("100")));
    Bank_Doc typed = Payment(QStringLiteral("200"));
    // With automatic numbering off, the document insists on the number that the first payment
    // took, which makes the save fail inside the database work.
    typed.autoNumber = false;
    typed.typedDocNo = first.docNo;
    orv::doc::Trx_Id taken;
    bool inTransaction = true;
    // The write is given to Run_Voucher_Save as a callback, so that the flow owns the transaction
    // around it. The id is passed out through the pointer because a failed write returns nothing.
    const auto run = [&](const Bank_Doc& d) {
        return Run_Voucher_Save([&](orv::db::Connection& c) {
            Write_Bank_Doc(c, d, &taken);
            inTransaction = c.InTransaction();
        });
    };
    const size_t before = orv::ui::Shown_Messages().size();
    EXPECT_FALSE(run(typed));
    EXPECT_TRUE(inTransaction);
    // The id was handed out before the failure, so the count further down can look for rows left
    // under it.
    EXPECT_FALSE(taken.IsNull());
    // The flow has ended its transaction, so the connection can be used for the queries below.
    EXPECT_FALSE(conn().InTransaction());
    ASSERT_EQ(orv::ui::Shown_Messages().size(), before + 1);
    const orv::ui::Message_Record& shown = orv::ui::Shown_Messages().back();
    EXPECT_EQ(shown.prompt, QStringLiteral("Error Occured while saving\r\n-2147221503 The Given Voucher No. already used, Enter other"));
    EXPECT_EQ(shown.icon, orv::ui::vbCritical);
    EXPECT_EQ(shown.title, QStringLiteral("Error"));
    // The first payment took 100 of the 600; the 200 of the failed one must not show.
    EXPECT_EQ(Bill_Balance(), 50000) << "the failed payment settled nothing";
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {taken});
    EXPECT_EQ(rs[0].Int(), 0);

    // After the first payment 500 is left, so 600 is too much. This is a rule's refusal, which
    // leaves the flow as an exception, and the message count stays where it was.
    EXPECT_THROW(run(Payment(QStringLiteral("600"))), Voucher_Refusal);  // more than the bill's balance
    EXPECT_EQ(orv::ui::Shown_Messages().size(), before + 1);
    EXPECT_EQ(Bill_Balance(), 50000);
}

TEST_F(Voucher_Save, TwoUsersSettlingOneBillCannotBothSucceed) {
    // The two flags order the threads. The main thread starts its save when posted is set, which
    // is when the other payment holds the bill; committed tells afterwards whether that save
    // really waited. They are atomic because both threads use them.
    std::atomic<bool> posted{false}, committed{false};
    QString otherError;
    // The options and the bill's id are copied before the thread starts, so it does not read the
    // fixture while the main thread is using it.
    const auto opts = options;
    const qint32 bill = billId_;
    std::thread other([&] {
        try {
            // The second user needs a connection of his own, as a lock holds off other
            // transactions, not the one that took it.
            orv::db::Connection c2(opts);
            c2.BeginTrans();
            const qint64 id = c2.NextVal(QStringLiteral("SEQ_Trxmain_Trxid"));
            const QString insert = QStringLiteral(
                "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, TM_TRXTYPE, "
                "TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_ENTERED, "
                "TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_LINK_TRXID, TM_LINK_SRNO) "
                "VALUES (?, ?, '2025', 1, 1, 'BV', 99, ?, '00', ?, ?, 'S', 'S001', 600, 600, ?, ?, ?)");
            const QDate period(2024, 4, 1);
            const QDateTime date(QDate(2024, 4, 19), QTime(0, 0));
            c2.Execute(insert, {id, 0, period, date, QStringLiteral("1000"), QStringLiteral("C"), id, 0});
            c2.Execute(insert, {id, 1, period, date, QStringLiteral("2100"), QStringLiteral("D"), bill, 2});
            orv::db::Command cmd(c2);
            cmd.CommandText = QStringLiteral("Pkg_Fin_Posting.Post_Document");
            cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::LongLong, id, 8);
            cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, QStringLiteral("OTHER"), 10);
            // The posting settles the bill inside the open transaction, so the changed balance
            // stays locked and unseen by others until the commit.
            cmd.ExecuteProc();
            posted = true;
            QThread::msleep(800);
            // This is set before the commit, not after it: the commit releases the waiting save,
            // which could otherwise reach its check while the flag was still false.
            committed = true;
            c2.CommitTrans();
        } catch (const orv::db::DbError& e) {
            otherError = e.Description;
            // The main thread loops until posted is set, so a failure has to set it too or the
            // test would hang.
            posted = true;
        }
    });
    while (!posted) QThread::msleep(10);
    QElapsedTimer waited;
    waited.start();
    try {
        // The bill still looks open when this save begins. Once the other user commits, its
        // balance is 0, and a save that had relied on the earlier figure would settle the 600
        // twice.
        Save_Bank_Doc(Payment(QStringLiteral("600")));
        ADD_FAILURE() << "both users settled the bill";
    } catch (const Voucher_Refusal& r) {
        EXPECT_EQ(r.Message, QStringLiteral("Amount can not be more than the Balance Amount"));
    }
    EXPECT_TRUE(committed) << "the save did not wait for the other user's settlement";
    // The thread is joined before otherError is read, as that string has no protection of its own.
    other.join();
    EXPECT_EQ(otherError, QString());
    EXPECT_EQ(Bill_Balance(), 0);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'BV'"));
    // The two rows are the other payment's bank line and its settlement line; a row of the refused
    // save would raise the count.
    EXPECT_EQ(rs[0].Int(), 2) << "only the other user's payment is stored";
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

} // namespace
} // namespace orv::vouchers
