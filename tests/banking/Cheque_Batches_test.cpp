/*
 * Takes cheque batches through their life in a test database: built from payments, cut down,
 * confirmed with numbers, reprinted and deleted, with the ledger, header and detail rows read back
 * by SQL. The fixture posts two-line payments and turns a refused write into its text, so a test
 * compares a refusal like any value. The writes run inside a transaction that the caller opens and
 * commits, and a second connection plays another user, in turn or on its own thread. Steps inside
 * a test build on each other, so their order matters.
 */
#include "banking/core/Cheque_Batches.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace orv::test {
namespace {

using namespace orv::banking;

class ChequeBatches : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        c.Execute("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE) VALUES (1, 'BV', '10'), (1, 'BT', '18')");
        // The numbers the tests give when confirming or reprinting lie within 990 to 1010, so no
        // refusal here comes from a number outside the book.
        c.Execute("INSERT INTO ZB_FIN_CHEQUE_SERIES (BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO) VALUES (10, 1, 990, 1010)");
        c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_COMPANY, BA_BANK_CASH_FLG) VALUES (10, 1, 'B')");
    }
    // A posted payment of the account: its bank line 0 (credit) and a debit.
    void Payment(qint64 trx, const char* type = "BV", const char* approved = "Y", int amount = 100) {
        for (int sr = 0; sr < 2; ++sr)
            conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, "
                           "TM_GLCODE, TM_BANK_CODE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, TM_CHEQUE_APPROVED_YN) "
                           "VALUES (?, ?, 1, ?, ?, '2026-04-05', ?, 10, ?, ?, 'Y', ?)",
                           {trx, sr, type, trx, sr ? "5000" : "1100", amount, sr ? "D" : "C", sr ? QVariant() : QVariant(approved)});
    }
    // Names one ledger line for a batch, with the document number Payment gave it. The spaces
    // around the payee are deliberate: a test checks that the build stores it trimmed.
    Batch_Line Line(qint64 trx, int sr = 0) {
        Batch_Line l;
        l.trxId = trx;
        l.srNo = sr;
        l.docNo = trx;
        l.payTo = QStringLiteral(" Payee ");
        return l;
    }
    // Reads the first column of the first row as text. When no row matches it gives an empty
    // string, so a missing row fails the comparison instead of reading past the end.
    QString Scalar_Text(const QString& sql, const QVariantList& p = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, p);
        return rs.Eof() ? QString() : rs[0].Str();
    }
    // For builds that must succeed: it commits on the connection it is given, so passing another
    // connection makes the batch another user's. A refusal would escape as an exception, so the
    // builds expected to fail call Build_Batch inside Refusal instead.
    qint32 Build(orv::db::Connection& c, std::vector<Batch_Line> lines) {
        orv::db::Transaction t(c);
        const qint32 n = Build_Batch(c, QDate(2026, 4, 10), 10, lines, QStringLiteral("ACC"));
        t.Commit();
        return n;
    }
    // Runs a write in its own transaction; the refusal's text, or "" when it went through.
    QString Refusal(const std::function<void()>& write) {
        // A throw skips the commit, and the transaction is destroyed on the way to the handler, so
        // what the write had done is undone before the text is returned. Later counts rely on
        // that.
        try {
            orv::db::Transaction t(conn());
            write();
            t.Commit();
        } catch (const orv::db::Refusal& r) {
            return r.text;
        } catch (const orv::db::DbError& e) {
            return e.Description;
        }
        return QString();
    }
};

TEST_F(ChequeBatches, ChequeNumbersAsOneTable) {
    // Outer spaces and leading zeros do not count, so 000120 and 120 are one cheque. All zeros
    // come down to a single 0, not to nothing, and text with a letter is left as it is.
    const struct { const char* typed; const char* identity; } ids[] = {
        {"000120", "120"}, {" 120 ", "120"}, {"0", "0"}, {"000", "0"}, {"12A", "12A"}, {" 0045 ", "45"}};
    for (const auto& k : ids) EXPECT_EQ(Cheque_Identity(QLatin1String(k.typed)), QLatin1String(k.identity)) << k.typed;
    // The width is a minimum: 120 is filled up to 000120, while 1000 at width 3 keeps its four
    // digits.
    const struct { qint64 n; int width; const char* text; } numbers[] = {
        {120, 6, "000120"}, {999, 3, "999"}, {1000, 3, "1000"}, {7, 1, "7"}};
    for (const auto& k : numbers) EXPECT_EQ(Cheque_Number_Text(k.n, k.width), QLatin1String(k.text));

    // numbers on the account's ledger lines and on another batch's details
    conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_BANK_CODE, TM_CHEQUE_NO) VALUES (1, 0, 10, '000999'), "
                   "(2, 0, 11, '1001'), (3, 0, 10, '1002A')");
    conn().Execute("INSERT INTO ZB_FIN_CHQBATCH_HEADER (BH_BATCH_NO, BH_BANK_CODE) VALUES (7, 10), (8, 11)");
    conn().Execute("INSERT INTO ZB_FIN_CHQBATCH_DETAILS (BD_BATCH_NO, BD_TRXID, BD_SRNO, BD_CHEQUE_NO) VALUES (7, 4, 0, '01003'), "
                   "(8, 5, 0, '1004')");
    // Numbers are matched by identity, so 0999 finds the stored 000999 and 1003 finds 01003,
    // whether on the ledger or in a batch's details. 1002 is free because 1002A is a different
    // identity.
    const struct { const char* number; qint32 except; bool used; } used[] = {
        {"999", 0, true},   {"0999", 0, true}, {"1001", 0, false},   // another account's
        {"1002", 0, false}, {"1003", 0, true}, {"1003", 7, false},   // its own batch is passed over
        {"1004", 0, false}, {"998", 0, false}};
    for (const auto& k : used)
        EXPECT_EQ(Cheque_No_Used(conn(), 10, QLatin1String(k.number), k.except), k.used) << k.number << " " << k.except;
}

TEST_F(ChequeBatches, ABatchsLifeOnTheLedger) {
    Payment(101);
    // The transfer has no approval, yet the build below accepts it.
    Payment(102, "BT", nullptr, 250);
    // the transfer's line 1 pays from the account into account 12
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BANK_CODE = 12, TM_DRCR_FLG = 'D' WHERE TM_TRXID = 102 AND TM_SRNO = 0");
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_DRCR_FLG = 'C' WHERE TM_TRXID = 102 AND TM_SRNO = 1");
    Payment(103, "BV", "Y", 40);
    const qint32 batch = Build(conn(), {Line(101), Line(102, 1), Line(103)});
    EXPECT_EQ(batch, 1);
    // Three lines were listed, but both rows of each voucher carry the batch number, the
    // transfer's row for account 12 included.
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_CHQ_BATCH_NO = 1"), "6");
    // The header holds the sum of the listed lines: 100 + 250 + 40 = 390.
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_CHQBATCH_HEADER WHERE BH_BATCH_AMOUNT = 390"), "1");
    EXPECT_EQ(Scalar_Text("SELECT BD_PAYTO FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_TRXID = 101"), "Payee");

    // the transfer taken out: every line of it that carried the batch
    EXPECT_EQ(Refusal([&] { Remove_Batch_Lines(conn(), 1, 10, {{102, 1}}, QStringLiteral("UPD")); }), "");
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_CHQ_BATCH_NO IS NOT NULL"), "4");
    // The amount in the condition makes one read check two things: 390 less 250 leaves 140, and a
    // wrong total would find no row and give an empty text.
    EXPECT_EQ(Scalar_Text("SELECT BH_UPDATED_BY FROM ZB_FIN_CHQBATCH_HEADER WHERE BH_BATCH_AMOUNT = 140"), "UPD");

    // confirmed with numbers; then it is no longer amended, deleted or confirmed again
    EXPECT_EQ(Refusal([&] { Confirm_Batch(conn(), 1, 10, QDate(2026, 4, 12), {{101, "0999"}, {103, "1000"}}, "CNF"); }), "");
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_CHEQUE_NO = '0999' AND TM_CHEQUE_DATE = '2026-04-12'"), "2");
    // The pieces are Y, 2 cheques, 0999 and 1000. The first number keeps its leading zero, as
    // typed.
    EXPECT_EQ(Scalar_Text("SELECT BH_CONFIRM_YN || BH_NO_OF_CHQS || BH_FROM_CHQ_NO || BH_TO_CHQ_NO FROM ZB_FIN_CHQBATCH_HEADER"),
              "Y209991000");
    EXPECT_EQ(Refusal([&] { Remove_Batch_Lines(conn(), 1, 10, {{103, 0}}, "X"); }), Batch_Changed_Text);
    EXPECT_EQ(Refusal([&] { Delete_Batch(conn(), 1, 10, "X"); }), Batch_Changed_Text);
    // 1005 and 1006 are unused numbers of the book, so it is the confirmed state that refuses
    // this.
    EXPECT_EQ(Refusal([&] { Confirm_Batch(conn(), 1, 10, QDate(2026, 4, 12), {{101, "1005"}, {103, "1006"}}, "X"); }),
              Batch_Changed_Text);
    // a reprint only of a printed batch; the log keeps the number it replaced
    EXPECT_EQ(Refusal([&] { Reprint_Cheque(conn(), 1, 10, 101, "1007", QDate(2026, 4, 14), "torn", "RPR"); }),
              Batch_Changed_Text);
    // The flag is set by hand as no form is printed here. It is what lets the reprint refused just
    // above go through below.
    conn().Execute("UPDATE ZB_FIN_CHQBATCH_HEADER SET BH_PRINT_YN = 'Y'");
    // Voucher 103 of the same batch already holds 1000, so the batch's own numbers count as used
    // in a reprint.
    EXPECT_EQ(Refusal([&] { Reprint_Cheque(conn(), 1, 10, 101, "1000", QDate(2026, 4, 14), "torn", "RPR"); }),
              "Invalid Cheque No.");
    EXPECT_EQ(Refusal([&] { Reprint_Cheque(conn(), 1, 10, 101, "1007", QDate(2026, 4, 14), " torn ", "RPR"); }), "");
    EXPECT_EQ(Refusal([&] { Reprint_Cheque(conn(), 1, 10, 101, "1008", QDate(2026, 4, 15), "again", "RPR"); }), "");
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_CHQBATCH_REPRINT"), "2");
    // 1008 took the place of 1007, so the row logged under 1007 carries the second reason, not the
    // first.
    EXPECT_EQ(Scalar_Text("SELECT BH_CHEQUE_NO || ' ' || BH_REPRINTED_REASON FROM ZB_FIN_CHQBATCH_REPRINT WHERE BH_CHEQUE_NO = '1007'"),
              "1007 again");
    // The new number must reach both ledger rows and the batch detail; the next check reads the
    // detail.
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = 101 AND TM_CHEQUE_NO = '1008'"), "2");
    EXPECT_EQ(Scalar_Text("SELECT BD_CHEQUE_NO FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_TRXID = 101"), "1008");
}

TEST_F(ChequeBatches, AConcurrentChangeRefusesTheWriteWhole) {
    Payment(101);
    Payment(102);
    Payment(103, "BV", "N");
    // What the build refuses: an unapproved voucher, a line of another
    // account, a line another user's batch took since it was listed.
    EXPECT_EQ(Refusal([&] { Build_Batch(conn(), QDate(2026, 4, 10), 10, {Line(101), Line(103)}, "A"); }), Batch_Changed_Text);
    EXPECT_EQ(Refusal([&] { Build_Batch(conn(), QDate(2026, 4, 10), 12, {Line(101)}, "A"); }), Batch_Changed_Text);
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_CHQBATCH_HEADER"), "0");

    // Two users listed line 101; the second user's build comes after the first one's commit.
    orv::db::Connection other(conn().options());
    EXPECT_EQ(Build(other, {Line(101)}), 1);
    // 102 is free and comes first, so the build could already have written for it when 101 is
    // refused. The two counts below show that nothing of it stayed: the one detail row is the
    // first user's.
    EXPECT_EQ(Refusal([&] { Build_Batch(conn(), QDate(2026, 4, 10), 10, {Line(102), Line(101)}, "B"); }), Batch_Changed_Text);
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_CHQBATCH_DETAILS"), "1");
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = 102 AND TM_CHQ_BATCH_NO IS NOT NULL"), "0");

    // The batch is updated by another user between listing and confirming.
    EXPECT_EQ(Build(conn(), {Line(102)}), 2);
    {
        orv::db::Transaction t(other);
        Remove_Batch_Lines(other, 1, 10, {{101, 0}}, "OTHER");
        t.Commit();
    }
    EXPECT_EQ(Refusal([&] { Confirm_Batch(conn(), 1, 10, QDate(2026, 4, 12), {{101, "1000"}}, "C"); }), Batch_Changed_Text);
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_CHEQUE_NO IS NOT NULL"), "0");
    EXPECT_EQ(Scalar_Text("SELECT BH_CONFIRM_YN FROM ZB_FIN_CHQBATCH_HEADER WHERE BH_BATCH_NO = 1"), "N");
    // a reversed payment, or one whose approval went, is not confirmed
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_REV_TRXID = 77 WHERE TM_TRXID = 102");
    EXPECT_EQ(Refusal([&] { Confirm_Batch(conn(), 2, 10, QDate(2026, 4, 12), {{102, "1000"}}, "C"); }), Batch_Changed_Text);

    // The freed line is built again; the deleted batch's number is reused
    // only when it was the highest.
    EXPECT_EQ(Build(conn(), {Line(101)}), 3);
    EXPECT_EQ(Refusal([&] { Delete_Batch(conn(), 3, 10, "D"); }), "");
    // The two rows left are those of voucher 102 in batch 2; batch 1 was emptied and batch 3 is
    // gone.
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_CHQ_BATCH_NO IS NOT NULL"), "2");
    EXPECT_EQ(Build(conn(), {Line(101)}), 3);
}

// Two users give one number on the account at once, each to another batch
// (or one as a reprint): the second waits for the first one's commit and is
// refused, so the number stands on one payment only.
TEST_F(ChequeBatches, OneNumberGivenAtOnceByTwoUsersStandsOnOnePayment) {
    Payment(90);
    // One printed batch, holding voucher 90, serves the reprints of all runs.
    const qint32 printed = Build(conn(), {Line(90)});
    ASSERT_EQ(Refusal([&] { Confirm_Batch(conn(), printed, 10, QDate(2026, 4, 12), {{90, "990"}}, "CNF"); }), "");
    // This has no condition, so it must run before the loop, while the batch of voucher 90 is the
    // only one.
    conn().Execute("UPDATE ZB_FIN_CHQBATCH_HEADER SET BH_PRINT_YN = 'Y'");
    enum Kind { Confirm, Reprint };
    const struct { Kind first, second; } pairs[] = {{Confirm, Confirm}, {Reprint, Confirm}, {Confirm, Reprint}};
    // Each pairing is played twice. Run 0 uses vouchers 100 and 101 with number 1000, run 5 uses
    // 110 and 111 with 1005, so runs never share a voucher or a number.
    for (int run = 0; run < 6; ++run) {
        const auto& k = pairs[run % 3];
        const QString number = QString::number(1000 + run);
        SCOPED_TRACE(number.toStdString());
        const qint64 a = 100 + 2 * run, b = a + 1;
        Payment(a);
        Payment(b);
        const qint32 batchA = Build(conn(), {Line(a)});
        const qint32 batchB = Build(conn(), {Line(b)});
        // A reprint ignores the batch and voucher passed in and gives the number to voucher 90.
        auto give = [&](orv::db::Connection& c, Kind kind, qint32 batch, qint64 trx) {
            if (kind == Confirm)
                Confirm_Batch(c, batch, 10, QDate(2026, 4, 12), {{trx, number}}, "USR");
            else
                Reprint_Cheque(c, printed, 10, 90, number, QDate(2026, 4, 12), "torn", "USR");
        };

        // Left open on purpose: the number is written but not committed while the second user
        // tries to give it.
        orv::db::Transaction first(conn());
        give(conn(), k.first, batchA, a);
        // Atomic because this thread reads it while the other still runs. The refusal text needs
        // no such care, as it is read after the join.
        std::atomic<bool> done = false;
        QString refusal = QStringLiteral("(not run)");
        std::thread second([&] {
            orv::db::Connection other(options);
            try {
                orv::db::Transaction t(other);
                give(other, k.second, batchB, b);
                t.Commit();
                refusal.clear();
            } catch (const orv::db::Refusal& r) {
                refusal = r.text;
            } catch (const orv::db::DbError& e) {
                refusal = e.Description;
            }
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(done) << "the second user did not wait for the first";
        // The commit must come before the join: the second thread waits for this transaction, so
        // joining first would leave each waiting for the other.
        first.Commit();
        second.join();
        EXPECT_EQ(refusal, "Invalid Cheque No.");
        // Both rows of a voucher carry the number, so vouchers are counted, not rows.
        EXPECT_EQ(Scalar_Text("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_BANK_CODE = 10 AND TM_CHEQUE_NO = ?",
                              {number}),
                  "1");
        EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_CHEQUE_NO = ?", {number}), "1");
    }
}

// The account's row is what two users giving numbers on the account wait
// on: where it is missing, nothing would keep the two apart, so each is
// refused and no number is given twice.
TEST_F(ChequeBatches, WithoutTheAccountsRowNoNumberIsGivenTwice) {
    Payment(90);
    const qint32 printed = Build(conn(), {Line(90)});
    ASSERT_EQ(Refusal([&] { Confirm_Batch(conn(), printed, 10, QDate(2026, 4, 12), {{90, "990"}}, "CNF"); }), "");
    conn().Execute("UPDATE ZB_FIN_CHQBATCH_HEADER SET BH_PRINT_YN = 'Y'");
    enum Kind { Confirm, Reprint };
    const struct { Kind first, second; } pairs[] = {{Confirm, Confirm}, {Reprint, Confirm}, {Confirm, Reprint}};
    for (int run = 0; run < 3; ++run) {
        const auto& k = pairs[run];
        const QString number = QString::number(1000 + run);
        SCOPED_TRACE(number.toStdString());
        const qint64 a = 100 + 2 * run, b = a + 1;
        Payment(a);
        Payment(b);
        const qint32 batchA = Build(conn(), {Line(a)});
        const qint32 batchB = Build(conn(), {Line(b)});
        // The row goes only after both batches are built, and is put back at the end of the run
        // for the next one.
        conn().Execute("DELETE FROM ZB_FIN_BANK_ACCOUNTS WHERE BA_BANKCODE = 10");
        // The exception ends inside this helper, so the transaction is still open when the text
        // comes back, and the caller decides by the text whether to commit.
        auto give = [&](orv::db::Connection& c, Kind kind, qint32 batch, qint64 trx) -> QString {
            try {
                if (kind == Confirm)
                    Confirm_Batch(c, batch, 10, QDate(2026, 4, 12), {{trx, number}}, "USR");
                else
                    Reprint_Cheque(c, printed, 10, 90, number, QDate(2026, 4, 12), "torn", "USR");
            } catch (const orv::db::Refusal& r) {
                return r.text;
            } catch (const orv::db::DbError& e) {
                return e.Description;
            }
            return QString();
        };

        // The marker cannot be taken for success, which is an empty text, should the second write
        // never run.
        QString firstRefusal, secondRefusal = QStringLiteral("(not run)");
        {
            orv::db::Transaction first(conn());
            firstRefusal = give(conn(), k.first, batchA, a);
            std::thread second([&] {
                orv::db::Connection other(options);
                orv::db::Transaction t(other);
                secondRefusal = give(other, k.second, batchB, b);
                // A refused write is left uncommitted and ends with the transaction, which is
                // destroyed before its connection.
                if (secondRefusal.isEmpty()) t.Commit();
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            // The first transaction is ended either way before the join, so the second thread
            // cannot be left waiting on it.
            if (firstRefusal.isEmpty()) first.Commit();
            else first.Rollback();
            second.join();
        }
        EXPECT_EQ(firstRefusal, "Bank account 10 is not defined");
        EXPECT_EQ(secondRefusal, "Bank account 10 is not defined");
        // At most one, where the test above wants exactly one: with both users refused, no voucher
        // carries the number.
        EXPECT_LE(Scalar_Text("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_BANK_CODE = 10 AND TM_CHEQUE_NO = ?",
                              {number}).toInt(),
                  1);
        EXPECT_LE(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_CHEQUE_NO = ?", {number}).toInt(), 1);
        conn().Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_COMPANY, BA_BANK_CASH_FLG) VALUES (10, 1, 'B')");
    }
}

TEST_F(ChequeBatches, ApprovalStaysWhileABatchHoldsTheLine) {
    Payment(101, "BV", nullptr);
    Payment(102);
    EXPECT_EQ(Refusal([&] { Save_Approvals(conn(), {{101, 0, true}}, "APP"); }), "");
    // The flag Y followed by the user APP, both written to the approved line.
    EXPECT_EQ(Scalar_Text("SELECT TM_CHEQUE_APPROVED_YN || TM_CHEQUE_APPROVED_BY FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = 101 AND TM_SRNO = 0"),
              "YAPP");
    Build(conn(), {Line(102)});
    // The allowed withdrawal comes first, so the refusal of 102 has something to undo.
    EXPECT_EQ(Refusal([&] { Save_Approvals(conn(), {{101, 0, false}, {102, 0, false}}, "APP"); }),
              "Error : Doc No 102 is in cheque batch 1: its approval cannot be withdrawn");
    // the whole save is undone, the first line's withdrawal too
    EXPECT_EQ(Scalar_Text("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_CHEQUE_APPROVED_YN = 'Y'"), "2");
    // The same withdrawal goes through by itself, as 101 is in no batch.
    EXPECT_EQ(Refusal([&] { Save_Approvals(conn(), {{101, 0, false}}, "APP"); }), "");
    // No voucher 999 exists, and approving it must be refused, not pass silently; the wording is
    // left open.
    EXPECT_EQ(Refusal([&] { Save_Approvals(conn(), {{999, 0, true}}, "APP"); }).isEmpty(), false);
}

} // namespace
} // namespace orv::test
