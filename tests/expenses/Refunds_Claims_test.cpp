// The inward register's service, the refund's life through the expense
// voucher's save, cancel and reversal, and expense claims paid by a cash
// voucher and cancelled by its reversal.
#include "expenses/core/Epv_Reversal.h"
#include "expenses/core/Epv_Save.h"
#include "expenses/core/Expense_Claims.h"
#include "expenses/core/Inward_Bills.h"
#include "banking/forms/Reversal_Request.h"

#include "app/Posting.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "ledger/Ledger_Fixture.h"

namespace orv::expenses {
namespace {

// The voucher's reversal as its form runs it.
Bank_Reversal_Result Reverse_Epv(Bank_Reversal_Request r) {
    // Both wrappers hand over to the same call, yet the journals differ by the document reversed:
    // a refund's lines are stored with TM_JVTRX 13, a claim voucher's with 11.
    return Reverse_Bank_Document(r);
}

// The claim voucher's reversal as its form runs it.
Bank_Reversal_Result Reverse_Claim_Voucher(Bank_Reversal_Request r) {
    return Reverse_Bank_Document(r);
}


// The helpers build a valid bill, refund or reversal request, and the tests carry them through the
// inward register and the ledger in the order a clerk would: register, book by a voucher, post,
// then cancel or reverse. The link between the two sides is the transaction id kept on the bill,
// so most tests check it after each step. The claims fixture further down builds on this one and
// adds approved claims. SetUp fixes the next document numbers, on which the expected numbers rest:
// refunds start at 7 and cash vouchers at 300.
class Refunds_Claims : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("EPR"), 20, QStringLiteral("2025"), 7);
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("REV"), 15, QStringLiteral("2025"), 41);
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("CPV"), 12, QStringLiteral("2025"), 300);
        orv::test::Define_Gl(c, QStringLiteral("3071"), QStringLiteral("E"));
        orv::test::Define_Gl(c, QStringLiteral("3507"), QStringLiteral("E"));
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('SUP1', 'Acme Supplies')");
        c.Execute("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_ACTIVE_FLG) VALUES ('E1', 'Asha Rao', 1, 'Y')");
    }

    // The inward number is left unset, because a new bill gets its number from the insert; a test
    // that corrects a bill fills it in afterwards. The amount of 50000 paise equals the 500.00 on
    // the refund's line.
    Inward_Bill Bill(const char* billNo = "INV-1") const {
        Inward_Bill b;
        b.inwardDate = QDate(2024, 5, 2);
        b.partyType = QStringLiteral("S");
        b.partyCode = QStringLiteral("SUP1");
        b.billNo = QString::fromLatin1(billNo);
        b.billDate = QDate(2024, 5, 1);
        b.amountPaise = 50000;
        b.periodFrom = QDate(2024, 4, 1);
        b.periodTo = QDate(2024, 4, 30);
        b.company = 1;
        return b;
    }

    // Without an inward number it serves two cases: a refund that has no bill at all, and a refund
    // loaded again for amendment. It can be saved so because inwardRequired is off.
    Epv_Doc Refund(std::optional<qint64> inwardNo) const {
        Epv_Doc d;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = QStringLiteral("EPR");
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.glCode = QStringLiteral("2100");
        d.particulars = QStringLiteral("Refund of excess charge");
        d.partyType = QStringLiteral("S");
        d.partyCode = QStringLiteral("SUP1");
        d.partyName = QStringLiteral("Acme Supplies");
        d.payTo = QStringLiteral("Acme");
        d.inwardNo = inwardNo;
        d.supplyType.clear();
        d.jvTrx = kJvEpvRefund;
        d.withGst = false;
        d.inwardRequired = false;
        d.lines = {orv::vouchers::Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "5000"}, {lc::DrCr, "D"},
                                             {lc::Amount, "500.00"}, {lc::Team, "AI"}, {lc::Location, "MUM"}})};
        return d;
    }

    // Dated on the last day of May, after the documents it reverses, which are of 10 and 12 May,
    // and within the same period.
    Bank_Reversal_Request Reversal(qint64 trxId) const {
        Bank_Reversal_Request r;
        r.trxId = trxId;
        r.reason = QStringLiteral("wrong");
        r.period = r.periodStart = QDate(2024, 5, 1);
        r.periodEnd = r.docDate = QDate(2024, 5, 31);
        r.suplNo = QStringLiteral("00");
        r.year = QStringLiteral("2025");
        return r;
    }

    // The first column of each row, joined with commas.
    QString Rows(const QString& sql, const QVariantList& params) {
        // Further columns of the query are ignored, and a query without rows gives an empty
        // string.
        QStringList out;
        orv::db::Recordset rs(conn());
        rs.Open(sql, params);
        for (; !rs.Eof(); rs.MoveNext()) out << rs[0].Str();
        return out.join(QLatin1Char(','));
    }

    // Null means that no voucher holds the bill.
    QVariant Booked(qint64 inwardNo) {
        return Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?", {inwardNo});
    }
};

TEST_F(Refunds_Claims, RegisterNumbersInsideTheInsertAcrossConnections) {
    // The number is proposed, not reserved: another connection takes 1 below, and the insert here
    // then gets 2.
    EXPECT_EQ(Next_Inward_No(conn()), 1);  // what New proposes
    {
        // Another user saves first on a connection of their own.
        orv::db::Connection other(options);
        // Insert_Inward_Bill is given no connection, so the shared one is switched to act as the
        // other user. It must be switched back before the block ends, since "other" is destroyed
        // there and the shared pointer would be left dangling.
        orv::db::SetShared(&other);
        EXPECT_EQ(Insert_Inward_Bill(Bill("OTHER")), 1);
        orv::db::SetShared(&conn());
    }
    EXPECT_EQ(Insert_Inward_Bill(Bill()), 2);
    EXPECT_EQ(Scalar("SELECT IB_REJECT_YN FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 2").toString(), "N");
    EXPECT_EQ(Paise("SELECT IB_BILL_AMOUNT FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 2"), 50000);

    // The duplicate test: same party, bill number exactly as typed and date.
    EXPECT_EQ(Find_Duplicate_Bill(conn(), "SUP1", "INV-1", QDate(2024, 5, 1)), std::optional<qint64>(2));
    EXPECT_FALSE(Find_Duplicate_Bill(conn(), "SUP1", "inv-1", QDate(2024, 5, 1)));
    EXPECT_FALSE(Find_Duplicate_Bill(conn(), "SUP1", "INV-1", QDate(2024, 5, 2)));
}

TEST_F(Refunds_Claims, CorrectionRejectionAndDeleteOnlyWhileFree) {
    // On an empty register these get 1, 2 and 3. The deletion at the end relies on the free bill
    // not being the highest.
    const qint64 free = Insert_Inward_Bill(Bill("A"));
    const qint64 booked = Insert_Inward_Bill(Bill("B"));
    const qint64 rejected = Insert_Inward_Bill(Bill("C"));

    Inward_Bill b = Bill("C");
    b.inwardNo = rejected;
    // Rejecting goes through the same update as a correction. It succeeds because the bill is
    // still free at this moment; afterwards the bill is closed to further changes.
    b.reject = true;
    b.revisedBillDate = QDate(2024, 6, 1);
    Update_Inward_Bill(b);
    EXPECT_EQ(Scalar("SELECT IB_REJECT_YN FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?", {rejected}).toString(), "Y");

    // Booked by a voucher after the clerk loaded it for correction.
    {
        orv::db::Transaction trx(conn());
        // No voucher 9001 exists in this test; booking takes the id as given and marks the bill
        // with it.
        Book_Inward_Bill(conn(), booked, 9001, 1, "S", "SUP1", "EPR/7", QDate(2024, 5, 10));
        trx.Commit();
    }
    const struct {
        qint64 no;
        const char* message;
    } refused[] = {{booked, "Expense Voucher is already made,cannot UPDATE/DELETE"},
                   {rejected, "Record already Rejected,cannot UPDATE/DELETE"}};
    // The check is made in two places: Inward_Edit_Refusal gives the text for a form to show, and
    // the update and delete refuse by themselves. The second is what holds when a bill is booked
    // after the form was loaded.
    for (const auto& c : refused) {
        // A bill that is not refused gives no value; it is then compared as an empty text, so the
        // check fails cleanly.
        EXPECT_EQ(Inward_Edit_Refusal(conn(), c.no).value_or(QString()), c.message);
        Inward_Bill u = Bill("changed");
        u.inwardNo = c.no;
        EXPECT_THROW(Update_Inward_Bill(u), orv::vouchers::Voucher_Refusal) << c.no;
        EXPECT_THROW(Delete_Inward_Bill(c.no), orv::vouchers::Voucher_Refusal) << c.no;
    }
    // The refused update has written nothing: the number is still "B" and not "changed".
    EXPECT_EQ(Scalar("SELECT IB_BILL_NO FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?", {booked}).toString(), "B");

    // A correction of a free bill: every field written, reject stamps empty.
    Inward_Bill u = Bill("A2");
    u.inwardNo = free;
    u.location = QStringLiteral("MUM");
    u.homeState = QStringLiteral("27");
    Update_Inward_Bill(u);
    // The four columns joined give A2, MUM, 27 and N. A column left NULL would make the whole text
    // NULL, so this also shows that the location and state were written.
    EXPECT_EQ(Scalar("SELECT IB_BILL_NO || IB_LOCATION || IB_HOME_STATE || IB_REJECT_YN FROM ZB_INWARD_BILLS "
                     "WHERE IB_INWARD_NO = ?", {free}).toString(),
              "A2MUM27N");
    Delete_Inward_Bill(free);
    EXPECT_TRUE(Inward_Edit_Refusal(conn(), free).has_value());  // gone
    // The next number follows the highest one left: bill 1 is gone, 3 is still there, so 4 comes
    // next and the gap is not filled.
    EXPECT_EQ(Next_Inward_No(conn()), rejected + 1);
}

TEST_F(Refunds_Claims, BookingTakesOnlyAFreeBillOfTheCompanyAndParty) {
    const qint64 no = Insert_Inward_Bill(Bill());
    orv::db::Transaction trx(conn());
    // One thing is wrong at a time: first the company with the right party, then the party with
    // the right company. The same call with both right succeeds below, so the refused attempts
    // left the bill free.
    for (const auto& [company, party] : {std::pair{2, "SUP1"}, std::pair{1, "SUP2"}})
        EXPECT_THROW(Book_Inward_Bill(conn(), no, 9001, company, "S", party, "EPR/7", QDate(2024, 5, 10)),
                     orv::vouchers::Voucher_Refusal);
    Book_Inward_Bill(conn(), no, 9001, 1, "S", "SUP1", "EPR/7", QDate(2024, 5, 10));
    try {
        Book_Inward_Bill(conn(), no, 9002, 1, "S", "SUP1", "EPR/8", QDate(2024, 5, 10));
        FAIL() << "booked twice";
    } catch (const orv::vouchers::Voucher_Refusal& r) {
        EXPECT_EQ(r.Message, "Inward bill is no longer free");
    }
    // Released by the voucher's id, not by the bill's number, so a voucher need not know which
    // bill it holds.
    Release_Inward_Bill(conn(), 9001);
    EXPECT_TRUE(Booked(no).isNull());
}

TEST_F(Refunds_Claims, RefundSavedAmendedPostedAndReversedFreesItsBill) {
    const qint64 no = Insert_Inward_Bill(Bill());
    const Saved_Voucher s = Save_Epv(Refund(no));
    EXPECT_EQ(s.docNo, orv::doc::Doc_No(7));
    EXPECT_EQ(Booked(no).toInt(), s.trxId.value());
    // The register keeps a readable reference beside the id, made of the transaction type and the
    // document number.
    EXPECT_EQ(Scalar("SELECT IB_EPV_REF FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?", {no}).toString(), "EPR/7");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_JVTRX = 27", {s.trxId}).toInt(), 2);
    // A saved refund is not yet posted; Post_Doc does that further down, before the reversal.
    EXPECT_EQ(Scalar("SELECT TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {s.trxId}).toString(),
              "N");

    // Amended as a reloaded refund: a line added takes the stored header.
    Epv_Doc d = Refund(std::nullopt);
    d.trxId = s.trxId;
    d.lines.push_back(orv::vouchers::Make_Line({{lc::SrNo, "2"}, {lc::GLCode, "5100"}, {lc::DrCr, "D"},
                                                {lc::Amount, "20.00"}, {lc::Team, "AI"}, {lc::Location, "MUM"}}));
    Save_Epv(d);
    // The header follows its lines: 500.00 + 20.00 makes 520.00.
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {s.trxId}), 52000);
    // The document number alone is used of the three columns. It is compared as a number, so the
    // text form the database gives it does not matter.
    EXPECT_EQ(Rows("SELECT TM_DOCNO, TM_YEAR, TM_JVTRX FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {s.trxId})
                  .toDouble(), 7);
    EXPECT_EQ(Rows("SELECT TM_YEAR FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2 AND TM_JVTRX = 27", {s.trxId}),
              "2025");
    EXPECT_EQ(Booked(no).toInt(), s.trxId.value());  // an amendment leaves the register alone

    qint32 id = s.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    EXPECT_EQ(Reverse_Epv(Reversal(s.trxId.value())).outcome, Bank_Reversal_Outcome::Reversed);
    EXPECT_TRUE(Booked(no).isNull());
    // The reversal mirrors the header and both lines, and each of the three points back to the
    // refund through TM_REV_TRXID.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_REV_TRXID = ? AND TM_JVTRX = 13", {s.trxId}).toInt(), 3);
    // A repeated reversal is answered with an outcome and a message, not with an exception.
    EXPECT_EQ(Reverse_Epv(Reversal(s.trxId.value())).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Messages().last(), "Voucher Already Reversed.");
    ExpectBooksClean();
}

TEST_F(Refunds_Claims, RefundWithoutBillAndCancelOfAReloadedRefund) {
    // This refund takes number 7 and the next one 8, which is why the last save of the test is
    // expected to get 9.
    const Saved_Voucher bare = Save_Epv(Refund(std::nullopt));
    EXPECT_FALSE(bare.trxId.IsNull());
    const qint64 no = Insert_Inward_Bill(Bill());
    const Saved_Voucher s = Save_Epv(Refund(no));
    // Cancelled by id alone, as from a reloaded form that shows no inward number.
    ASSERT_NO_THROW(Cancel_Epv(s.trxId.value()));
    EXPECT_TRUE(Booked(no).isNull());
    // The cancelled refund's number 8 is not given out again.
    EXPECT_EQ(Save_Epv(Refund(no)).docNo, orv::doc::Doc_No(9));  // the bill books again
}

// Adds five approved claims of one employee to the base fixture. Voucher builds the payment for
// the claims ticked, and Statuses shows all five at once, so a test sees both that the ticked ones
// changed and that the others did not.
class Expense_Claims_Voucher : public Refunds_Claims {
protected:
    void SetUp() override {
        // The base set-up has to run first: it defines the CPV type with its next number 300, the
        // GL code the claims are booked to, and the employee.
        Refunds_Claims::SetUp();
        // Claim n is for n times 100 plus 0.25, so claim 2 is 200.25 and any mix of claims has a
        // total that tells which were paid. Claim 4 has no bill date, to cover the empty case. The
        // amount is sent as text and not as a floating-point number.
        for (int id = 1; id <= 5; ++id)
            conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_EXPENSES_TEMP (EX_ID, EX_EMPCODE, EX_TEAM, EX_LOC, "
                                          "EX_EXP_TYPE, EX_BILL_NO, EX_BILL_DATE, EX_AMOUNT, EX_PURPOSE, EX_STATUS) "
                                          "VALUES (?, 'E1', 'AI', 'MUM', 'B', ?, ?, ?, 'client lunch', 'A')"),
                           {id, QStringLiteral("B%1").arg(id), id == 4 ? QVariant(QDate()) : QVariant(QDate(2024, 5, 3)),
                            QStringLiteral("%1.25").arg(id * 100)});
    }

    // Builds what the form holds after its claims are listed and ticked. No amount is set on the
    // claims here, so the totals expected by the tests have to come from the stored rows. An empty
    // list is allowed and gives a voucher without claims.
    Claim_Voucher Voucher(std::initializer_list<int> ticked) const {
        Claim_Voucher v;
        v.company = 1;
        v.year = QStringLiteral("2025");
        v.trxType = QStringLiteral("CPV");
        v.period = QDate(2024, 5, 1);
        v.docDate = QDate(2024, 5, 12);
        v.bankCode = QStringLiteral("5");
        v.cashGlCode = QStringLiteral("1000");
        v.paidTo = QStringLiteral(" Asha Rao ");
        for (int id : ticked) {
            Listed_Claim c;
            c.id = id;
            c.srNo = id;  // listed in id order
            c.employeeName = QStringLiteral("Asha Rao");
            c.employeeCode = QStringLiteral("E1");
            c.team = QStringLiteral("AI");
            c.location = QStringLiteral("MUM");
            c.billNo = QStringLiteral("B%1").arg(id);
            // Matches the stored claim 4, whose bill date is empty.
            c.billDateText = id == 4 ? QString() : QStringLiteral("03-May-2024");
            c.purpose = QStringLiteral("client lunch");
            v.claims.push_back(c);
        }
        return v;
    }

    // One letter per claim in order of id: "AFAFA" means that claims 2 and 4 are paid and the
    // other three still approved.
    QString Statuses() {
        QString s;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT EX_STATUS FROM ZB_FIN_EXPENSES_TEMP ORDER BY EX_ID"));
        for (; !rs.Eof(); rs.MoveNext()) s += rs[0].Str();
        return s;
    }
};

TEST_F(Expense_Claims_Voucher, PaidPostedThenReversedCancelsTheClaims) {
    const Paid_Claims paid = Pay_Expense_Claims(Voucher({2, 4}));
    EXPECT_EQ(paid.docNo, orv::doc::Doc_No(300));
    // 200.25 + 400.25 = 600.50.
    EXPECT_EQ(paid.totalPaise, 20025 + 40025);
    EXPECT_EQ(Statuses(), "AFAFA");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_EXPENSES_TEMP WHERE EX_TRXMAIN_ID = ? AND EX_DOCNO = 300 "
                     "AND EX_TRXTYPE = 'CPV'", {paid.trxId}).toInt(), 2);
    EXPECT_EQ(Rows("SELECT TM_SRNO || TM_DRCR_FLG || TM_GLCODE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                   "AND TM_FINALISED_FLG = 'Y' AND TM_JVTRX = 25 ORDER BY TM_SRNO", {paid.trxId}),
              "0C1000,2D3071,4D3071");
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {paid.trxId}),
              60050);
    EXPECT_EQ(Scalar("SELECT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 4", {paid.trxId})
                  .toString(),
              "Business Promotion Expenses For Asha Rao \r\n Report No : 4 \r\nBill No : B4 Bill Date :");
    // The missing date is stored as NULL, and the particulars above end after their "Bill Date :"
    // label.
    EXPECT_TRUE(Scalar("SELECT TM_BILLDATE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 4", {paid.trxId}).isNull());

    // A second user who listed the same claims before they were paid.
    try {
        // Claim 1 could still be paid but claim 2 could not, so this shows that the voucher is
        // refused as a whole: claim 1 stays approved.
        Pay_Expense_Claims(Voucher({1, 2}));
        FAIL() << "paid twice";
    } catch (const orv::vouchers::Voucher_Refusal& r) {
        EXPECT_EQ(r.Message, "Claim 2 is no longer approved");
    }
    EXPECT_EQ(Statuses(), "AFAFA");
    // The refused voucher has used up no number: 300 was taken by the first payment and 301 is
    // still the next.
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CPV'").toInt(), 301);

    ASSERT_EQ(Reverse_Claim_Voucher(Reversal(paid.trxId.value())).outcome, Bank_Reversal_Outcome::Reversed);
    // Reversed claims become cancelled; they do not return to approved, so they cannot simply be
    // paid again.
    EXPECT_EQ(Statuses(), "ACACA");
    // The journal keeps the voucher's line numbers, gaps and all, each line
    // linked to its own number.
    EXPECT_EQ(Rows("SELECT TM_SRNO || TM_DRCR_FLG || TM_LINK_SRNO FROM ZB_FIN_TRXMAIN WHERE TM_REV_TRXID = ? "
                   "AND TM_JVTRX = 11 ORDER BY TM_SRNO", {paid.trxId}),
              "0D0,2C2,4C4");
    EXPECT_EQ(Reverse_Claim_Voucher(Reversal(paid.trxId.value())).outcome, Bank_Reversal_Outcome::Refused);
    ExpectBooksClean();
}

TEST_F(Expense_Claims_Voucher, NothingTickedOrTypedNumberUsedWritesNothing) {
    // A voucher without claims is refused before the typed numbers come into play.
    EXPECT_THROW(Pay_Expense_Claims(Voucher({})), orv::vouchers::Voucher_Refusal);
    Claim_Voucher v = Voucher({1});
    // With automatic numbering off, the number typed is the one used, so 300 can be asked for
    // twice.
    v.autoNumber = false;
    v.typedDocNo = orv::doc::Doc_No{300};
    Pay_Expense_Claims(v);
    v = Voucher({3});
    v.autoNumber = false;
    v.typedDocNo = orv::doc::Doc_No{300};
    try {
        Pay_Expense_Claims(v);
        FAIL() << "number used twice";
    } catch (const orv::db::DbError& e) {
        // A number already used comes back as a database error with its own number, not as a
        // Voucher_Refusal, so a caller has to catch both types.
        EXPECT_EQ(e.Number, -2147221503);
    }
    // Claim 1 was paid under number 300. Claim 3 is still approved, so the failed payment left no
    // partial change on it.
    EXPECT_EQ(Statuses(), "FAAAA");
}

} // namespace
} // namespace orv::expenses
