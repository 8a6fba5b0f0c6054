// The save of a bank transfer: numbering, the rows of a charge line on a GL
// code that takes a party, and refusals that leave nothing behind.
#include "banking/core/Bank_Transfer.h"
#include "banking/core/Voucher_Save.h"
#include "ledger/Ledger_Fixture.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using orv::banking::Save_Transfer;
using orv::banking::Transfer_Doc;
using orv::vouchers::Make_Line;
using orv::vouchers::Voucher_Refusal;
namespace lc = orv::entry::col;

class BankTransferTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        Define_Gl(conn(), QStringLiteral("1200"), QStringLiteral("A"));
        Define_Gl(conn(), QStringLiteral("1001"), QStringLiteral("A"));
        Define_Trx_Type(conn(), 1, QStringLiteral("BT"), 18, QStringLiteral("2025"), 5);
    }

    Transfer_Doc Doc(qint64 transferPaise = 100000) {
        Transfer_Doc d;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = QStringLiteral("BT");
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.from = {5, QStringLiteral("1000"), QStringLiteral("Transfer To  -  B"), std::nullopt};
        d.to = {7, QStringLiteral("1200"), QStringLiteral("Transfer From  -  A"), std::nullopt};
        d.transferPaise = transferPaise;
        d.chequeNo = QStringLiteral("1");
        d.chequeDate = d.docDate;
        d.payDDNo = QStringLiteral("PS");
        d.contraGl = QStringLiteral("1001");
        return d;
    }

    int Rows() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'BT'")).toInt(); }
    int Next() {
        return Scalar(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'BT'")).toInt();
    }
};

// A charge line on a party GL code is an item of the transfer itself: it
// links to its own row, so the posting settles no bill with it, and the
// supplier's open bill keeps its balance.
TEST_F(BankTransferTest, ALineOnAPartyGlLinksInsideItsOwnDocument) {
    const qint32 bill = Post(QDate(2024, 5, 2), {L(1, "5000", "D", 300), Bill(2, "2100", "C", 300, "SUP1")});
    ASSERT_NE(bill, 0);
    Transfer_Doc d = Doc();
    d.lines = {Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "2100"}, {lc::Amount, "50"}, {lc::DrCr, "D"}})};
    const auto saved = Save_Transfer(d);
    EXPECT_EQ(saved.docNo, orv::doc::Doc_No(5));
    EXPECT_EQ(Scalar("SELECT TM_LINK_TRXID || '/' || TM_LINK_SRNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2",
                     {saved.trxId})
                  .toString(),
              QStringLiteral("%1/2").arg(saved.trxId.value()));
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {bill}), 30000);
    // From 1050 credit; the line 2; To 4, contra 5 and 6.
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {saved.trxId}), 105000);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO IN (4, 5, 6) AND TM_FINALISED_FLG = 'Y'",
                     {saved.trxId})
                  .toInt(),
              3);
    ExpectBooksClean();
}

// Numbers: an automatic barrel whose next number is taken, and a typed
// number in use under any flag but "Y", are refused with nothing written and
// the barrel as it was; a free typed number moves the barrel past it.
TEST_F(BankTransferTest, NumbersAreCheckedForUseUnderEveryFlag) {
    ASSERT_FALSE(Save_Transfer(Doc()).trxId.IsNull());  // takes number 5
    conn().Execute("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = 5 WHERE TB_TRX_TYPE = 'BT'");
    struct Case { const char* flag; qint64 typed; bool saved; int nextAfter; };
    const Case cases[] = {{"Y", 0, false, 5}, {"N", 5, false, 5}, {"M", 5, false, 5}, {"N", 9, true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + std::to_string(c.typed));
        conn().Execute("UPDATE ZB_TRX_BARREL SET TB_AUTOGENERATE = ? WHERE TB_TRX_TYPE = 'BT'", {QString::fromLatin1(c.flag)});
        Transfer_Doc d = Doc();
        d.autoGenerate = QString::fromLatin1(c.flag);
        d.typedDocNo = orv::doc::Doc_No{c.typed};
        const int before = Rows();
        if (c.saved) {
            EXPECT_EQ(Save_Transfer(d).docNo, orv::doc::Doc_No(9));
        } else {
            try {
                Save_Transfer(d);
                ADD_FAILURE() << "saved";
            } catch (const Voucher_Refusal& r) {
                EXPECT_EQ(r.Message, QStringLiteral("Voucher Number already exists."));
            }
            EXPECT_EQ(Rows(), before);
        }
        EXPECT_EQ(Next(), c.nextAfter);
    }
}

TEST_F(BankTransferTest, ALineWithoutAmountOrADebitNetIsRefusedWithNothingWritten) {
    Transfer_Doc zero = Doc();
    zero.lines = {Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "5000"}, {lc::Amount, "0"}, {lc::DrCr, "D"}})};
    Transfer_Doc debit = Doc(10000);
    debit.lines = {Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "5000"}, {lc::Amount, "150"}, {lc::DrCr, "C"}})};
    for (const auto& [doc, message] : {std::pair{zero, "Enter Amount"}, std::pair{debit, "Net Amount cannot be Debit"}}) {
        try {
            Save_Transfer(doc);
            ADD_FAILURE() << "saved";
        } catch (const Voucher_Refusal& r) {
            EXPECT_EQ(r.Message, QString::fromLatin1(message));
        }
    }
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Next(), 5);
}

} // namespace
} // namespace orv::test
