// Telephone bills: the save and its guards, the confirmation journal built
// from the stored bill, the hold cancellation and the reversal.
#include "expenses/core/Tel_Bills.h"
#include "expenses/reports/Tel_Bill_Print.h"

#include "ledger/Ledger_Fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace orv::expenses {
namespace {

// Follows a bill through BH_STATUS: H when saved, F once confirmed, C after a reversal or a
// cancelled hold. Bill and Run supply a valid bill and posting period that tests alter in one or
// two places, Line reads back a journal line as text, and Refusal turns a thrown refusal into its
// message. Amounts in Tel_Bill are in paise, those in the tables in rupees.
class Tel_Bills_Core : public orv::test::LedgerTest {
protected:
    // The journal type CGJ gets document code 15 and a barrel for year 2025 whose next number is
    // 40; both come back in the checks, as TM_DOCCODE and as the reference CGJ/40. The inward bill
    // 77 matches the default bill in authority, number, date and amount.
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("CGJ"), 15, QStringLiteral("2025"), 40);
        orv::test::Define_Gl(c, QStringLiteral("1663"), QStringLiteral("A"), QStringLiteral("E"));
        orv::test::Define_Gl(c, QStringLiteral("1476"), QStringLiteral("A"), QStringLiteral("S"));
        orv::test::Define_Gl(c, QStringLiteral("1701"), QStringLiteral("A"));
        orv::test::Define_Gl(c, QStringLiteral("1703"), QStringLiteral("A"));
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('TA1', 'City Tel', 'Y')");
        c.Execute("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_ACTIVE_FLG) VALUES ('E02', 'Ravi', 1, 'Y')");
        c.Execute("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_ACTIVE_FLG) VALUES ('E01', 'Asha', 1, 'Y')");
        c.Execute(QStringLiteral("INSERT INTO ZB_INWARD_BILLS (IB_INWARD_NO, IB_INWARD_DATE, IB_PARTY_TYPE, "
                                 "IB_PARTY_CODE, IB_BILL_NO, IB_BILL_DATE, IB_BILL_AMOUNT, IB_COMPANY, IB_REJECT_YN) "
                                 "VALUES (77, ?, 'S', 'TA1', 'T-99', ?, 1180, 1, 'N')"),
                  {QDate(2024, 5, 2), QDate(2024, 5, 1)});
    }

    // Charges 1000 with CGST and SGST of 90 each: a bill of 1180, 100 of it
    // recovered from E01 (two lines of 60 and 40) and 30 from E02.
    static Tel_Bill Bill(const char* billNo = "T-99", qint64 inward = 77) {
        // The bill balances: charges of 60000 + 40000 and two taxes of 9000 make 118000. Some
        // values are there to be tidied or told apart: blanks around the payee and after "Local",
        // a zero line in the middle, one GL for both CGST and SGST, and recoveries entered with
        // E02 before E01.
        Tel_Bill b;
        b.authority = QStringLiteral("TA1");
        b.billNo = QString::fromLatin1(billNo);
        b.limitPaise = 50000;
        b.billDate = QDate(2024, 5, 1);
        b.periodFrom = QDate(2024, 4, 1);
        b.periodTo = QDate(2024, 4, 30);
        b.dueDate = QDate(2024, 5, 20);
        b.telNo = QStringLiteral("022-555");
        b.telId = 3;
        b.crGl = QStringLiteral("2100");
        b.expGl = QStringLiteral("5000");
        b.recGl = QStringLiteral("1663");
        b.depGl = QStringLiteral("1476");
        b.cgstGl = QStringLiteral("1701");
        b.sgstGl = QStringLiteral("1701");
        b.igstGl = QStringLiteral("1703");
        b.billPaise = 118000;
        b.cgstPaise = 9000;
        b.sgstPaise = 9000;
        b.cgstPerc = orv::money::Figure{9, 0};
        b.sgstPerc = orv::money::Figure{9, 0};
        b.company = 1;
        b.employee = QStringLiteral("E01");
        b.team = QStringLiteral("OPS");
        b.location = QStringLiteral("MUM");
        b.payTo = QStringLiteral(" City Tel ");
        // Tests that save further bills under other numbers pass 0 here and leave inward bill 77
        // to T-99.
        b.inwardNo = inward;
        b.homeState = QStringLiteral("27");
        b.supplyState = QStringLiteral("27");
        b.gstin = QStringLiteral("27AAA");
        b.lines = {{1, QStringLiteral("Rent"), QDate(2024, 4, 1), QDate(2024, 4, 30), 60000},
                   {2, QStringLiteral("Calls"), {}, {}, 0},
                   {2, QStringLiteral("Local "), {}, {}, 40000}};
        b.recoveries = {{QStringLiteral("E02"), QString(), 3000},
                        {QStringLiteral("E01"), QStringLiteral("98200"), 6000},
                        {QStringLiteral("E01"), QString(), 4000}};
        return b;
    }
    // The year picks the number barrel and must be 2025, the one SetUp defines, although the dates
    // lie in 2024.
    static Bill_Run Run() {
        Bill_Run r;
        r.year = QStringLiteral("2025");
        r.period = QDate(2024, 5, 1);
        r.periodStart = QDate(2024, 5, 1);
        r.periodEnd = QDate(2024, 5, 31);
        r.docDate = QDate(2024, 5, 10);
        return r;
    }
    QString Str(const QString& sql, const QVariantList& v = {}) { return Scalar(sql, v).toString(); }
    // Gives side, GL, party type, party code and paise in one string, such as "C 2100 S TA1
    // 118000". COALESCE is needed because joining a NULL would make the whole text NULL; a line
    // without a party shows two dashes.
    QString Line(qint32 trx, int sr) {
        return Str("SELECT TM_DRCR_FLG || ' ' || TM_GLCODE || ' ' || COALESCE(TM_PARTYTYPE, '-') || ' ' || "
                   "COALESCE(TM_PARTYCODE, '-') FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ?",
                   {trx, sr}) +
               QStringLiteral(" %1").arg(Paise("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                                               "AND TM_SRNO = ?", {trx, sr}));
    }
    // An act that goes through returns a text no message equals, so the comparison fails and says
    // why. Other exceptions are not caught and fail the test themselves.
    template <class F> QString Refusal(F&& act) {
        try { act(); } catch (const Held_Bill_Refusal& r) { return r.text; }
        return QStringLiteral("(not refused)");
    }
};

TEST_F(Tel_Bills_Core, SaveStoresTheLinesInGridOrderAndTheTotalsFromThem) {
    const qint64 id = Save_Tel_Bill(Bill());
    EXPECT_EQ(id, 1);
    // The joined columns read H, T, City Tel and TESTER; the blanks around the payee are gone.
    EXPECT_EQ(Str("SELECT BH_STATUS || BH_TEL_TYPE || BH_PAYTO || BH_ENTERED_BY FROM ZB_TEL_BILLS_HEADER"),
              "HTCity TelTESTER");
    // 3000 + 6000 + 4000 = 13000. The expense below is the charges less this, 100000 - 13000 =
    // 87000, with the taxes left out.
    EXPECT_EQ(Paise("SELECT BH_RECOVERY_AMOUNT FROM ZB_TEL_BILLS_HEADER"), 13000);
    EXPECT_EQ(Paise("SELECT BH_EXP_AMOUNT FROM ZB_TEL_BILLS_HEADER"), 87000);
    // The zero line is not stored; the rest keep their order.
    EXPECT_EQ(Str("SELECT BD_CHARGE_NAME FROM ZB_TEL_BILLS_DETAILS WHERE BD_SRNO = 2"), "Local");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_TEL_BILLS_DETAILS").toInt(), 2);
    // The recoveries are stored as entered, E02 first and the two of E01 apart; they are joined
    // per employee only in the journal.
    EXPECT_EQ(Str("SELECT BR_EMPLOYEE || BR_TELEPHONE FROM ZB_TEL_BILLS_RECOVERY WHERE BR_SRNO = 2"), "E0198200");
    // A second save of the held bill replaces its lines but not what the
    // first save fixed.
    Tel_Bill again = Bill();
    // With the id set, the save updates the held bill. Number and limit keep their first values,
    // while the expense is worked out anew from the one line left, 60000 with no recoveries. The
    // bill amount of 118000 no longer agrees with the lines, and the save accepts that: the
    // balance is checked at confirmation.
    again.id = id;
    again.billNo = QStringLiteral("OTHER");
    again.limitPaise = 1;
    again.lines.resize(1);
    again.recoveries.clear();
    EXPECT_EQ(Save_Tel_Bill(again), id);
    EXPECT_EQ(Str("SELECT BH_BILL_NO FROM ZB_TEL_BILLS_HEADER"), "T-99");
    EXPECT_EQ(Paise("SELECT BH_LIMIT FROM ZB_TEL_BILLS_HEADER"), 50000);
    EXPECT_EQ(Paise("SELECT BH_EXP_AMOUNT FROM ZB_TEL_BILLS_HEADER"), 60000);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_TEL_BILLS_RECOVERY").toInt(), 0);
    // The same number again for the authority: refused, naming the bill.
    try { Save_Tel_Bill(Bill(" T-99 ")); ADD_FAILURE(); }
    catch (const Held_Bill_Refusal& r) { EXPECT_EQ(r.text, "Bill already exists"); EXPECT_EQ(r.existingId, id); }
    // The blanks around the number did not get it past the duplicate check, and the refused save
    // left no second header.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_TEL_BILLS_HEADER").toInt(), 1);
}

// The bill's print writes a tab or a line break in a stored text as a
// blank, as every text report does: the words stay apart, on their line and
// in their column.
TEST_F(Tel_Bills_Core, ThePrintWritesATabInAStoredTextAsABlank) {
    auto& c = conn();
    // DT_ID 3 is the telId that Bill sets, and charge type 1 below is the type of the bill's one
    // line, which links the print to both names.
    c.Execute("INSERT INTO ZB_TELEPHONES (DT_ID, DT_TELE_NO, DT_COMPANY, DT_AUTHORITY, DT_ACTIVE_FLG) "
              "VALUES (3, '022-555', 1, 'TA1', 'Y')");
    c.Execute(QStringLiteral("INSERT INTO ZB_TEL_CHARGE_TYPES (CT_TYPE, CT_NAME) VALUES (1, ?)"),
              {QStringLiteral("Monthly\tRental")});
    Tel_Bill b = Bill();
    // The one line carries the full 100000, so the bill's totals stay as they were.
    b.lines = {{1, QStringLiteral("LINE\r\nRENT"), QDate(2024, 4, 1), QDate(2024, 4, 30), 100000}};
    const qint64 id = Save_Tel_Bill(b);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tel.txt"));
    ASSERT_TRUE(Write_Tel_Bill(path, id));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The row is found by its start, which matches only if the tab became a single blank. A line
    // break let through from the charge name would cut this row in two, and the amount would be
    // missing from its end.
    const auto row = std::find_if(lines.cbegin(), lines.cend(),
                                  [](const QString& l) { return l.startsWith(QStringLiteral("  Monthly Rental ")); });
    ASSERT_NE(row, lines.cend()) << text.toStdString();
    // The charge name keeps its column, 33, and the amount its place.
    EXPECT_EQ(row->mid(32, 11).toStdString(), "LINE  RENT ");
    EXPECT_TRUE(row->endsWith(QStringLiteral(" 1000.00"))) << row->toStdString();
}

TEST_F(Tel_Bills_Core, ConfirmationPostsTheStepsFromTheStoredBill) {
    const qint64 id = Save_Tel_Bill(Bill());
    const qint32 trx = Confirm_Tel_Bill(id, Run());
    // The authority is credited with the whole bill, and the debits add up to it: 87000 + 9000 +
    // 9000 + 10000 + 3000 = 118000.
    EXPECT_EQ(Line(trx, 1), "C 2100 S TA1 118000");
    EXPECT_EQ(Line(trx, 2), "D 5000 - - 87000");
    // The bill has no deposit and no IGST, so these two numbers stay unused; the later steps keep
    // their own numbers and do not move up.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO IN (3, 6)", {trx}).toInt(), 0);
    EXPECT_EQ(Line(trx, 4), "D 1701 S TA1 9000");
    EXPECT_EQ(Line(trx, 5), "D 1701 S TA1 9000");
    // The two recoveries of E01 are summed, 6000 + 4000, and E01 comes before E02 although it was
    // entered after.
    EXPECT_EQ(Line(trx, 7), "D 1663 E E01 10000");
    EXPECT_EQ(Line(trx, 8), "D 1663 E E02 3000");
    // Six lines are stored: 1, 2, 4, 5, 7 and 8. TM_EMP_NO is the employee of the bill, so it is
    // E01 even on the line that recovers from E02.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y' "
                     "AND TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO AND TM_JVTRX = 17 AND TM_DOCNO = 40 "
                     "AND TM_EMP_NO = 'E01' AND TM_TEL_MOBILE = '022-555' AND TM_BILLNO = 'T-99' AND TM_PAYTO = 'City Tel'",
                     {trx}).toInt(), 6);
    EXPECT_EQ(Str("SELECT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx}),
              "Tel Expenses For Tel No. 022-555 Duedt:20/05/24\r\n For The Period From 01-Apr-2024 To 30-Apr-2024\r\n"
              " Against Bill No T-99 Dated 01-May-2024\r\nLimit = 500");
    EXPECT_EQ(Str("SELECT BH_STATUS || BH_CONFIRMED_BY FROM ZB_TEL_BILLS_HEADER"), "FTESTER");
    EXPECT_EQ(Scalar("SELECT BH_TRXID_MAIN FROM ZB_TEL_BILLS_HEADER").toInt(), trx);
    EXPECT_EQ(Str("SELECT IB_EPV_REF FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 77 AND IB_TRXMAIN_ID = ?", {trx}), "CGJ/40");
    // The text is made of 9984, F, Y, TA1 and 15, the last being the document code from SetUp.
    EXPECT_EQ(Str("SELECT GC_SAC_HSN_CODE || GC_CREDIT_PERC || GC_INPUT_CR_AVBL || TM_PARTYCODE || TM_DOCCODE "
                  "FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?", {trx}), "9984FYTA115");
    EXPECT_EQ(Paise("SELECT GC_CGST_CREDIT FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?", {trx}), 9000);
    // The taxable amount is the expense after recoveries, 87000, not the 100000 of charges.
    EXPECT_EQ(Paise("SELECT GC_TAXABLE_AMT FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?", {trx}), 87000);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
    // Confirmed: a second confirmation, the hold cancellation and a save
    // are refused; one journal stands.
    EXPECT_EQ(Refusal([&] { Confirm_Tel_Bill(id, Run()); }), Tel_Bill_Not_Held_Message());
    EXPECT_EQ(Refusal([&] { Cancel_Held_Tel_Bill(id); }), Tel_Bill_Not_Held_Message());
    // The id is set, so the refusal is about the bill's state and not about its number being in
    // use.
    EXPECT_EQ(Refusal([&] { Tel_Bill b = Bill(); b.id = id; Save_Tel_Bill(b); }), Tel_Bill_Not_Held_Message());
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 17").toInt(), 1);
}

TEST_F(Tel_Bills_Core, AmountRulesDecideSidesAndRefusals) {
    // Negative amounts go to the other side, a recovery sum too.
    Tel_Bill credit = Bill("N-1", 0);
    // The expense is -5000 less the recovery of -1000, that is -4000. The journal stores amounts
    // without a sign and swaps the sides instead: debit 5000 against credits of 4000 and 1000.
    credit.lines = {{1, QStringLiteral("Rent"), {}, {}, -5000}};
    credit.recoveries = {{QStringLiteral("E01"), QString(), -1000}};
    credit.cgstPaise = credit.sgstPaise = 0;
    credit.billPaise = -5000;
    const qint32 trx = Confirm_Tel_Bill(Save_Tel_Bill(credit), Run());
    EXPECT_EQ(Line(trx, 1), "D 2100 S TA1 5000");
    EXPECT_EQ(Line(trx, 2), "C 5000 - - 4000");
    EXPECT_EQ(Line(trx, 7), "C 1663 E E01 1000");
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());

    // Each change breaks one rule. Where an IGST or deposit amount is added, the bill amount rises
    // by the same 100, so the bill still balances and the absent GL code is what gets refused.
    const struct { const char* name; std::function<void(Tel_Bill&)> change; const char* message; } cases[] = {
        {"inward amount differs from the grid", [](Tel_Bill& b) { b.billPaise = 120000; }, "Debit Credit doesnot match"},
        {"CGST without its GL code", [](Tel_Bill& b) { b.cgstGl.clear(); }, "CGST GLCode not defined, Cannot Proceed"},
        {"IGST without its GL code", [](Tel_Bill& b) { b.igstPaise = 100; b.billPaise += 100; b.igstGl.clear(); },
         "IGST GLCode not defined, Cannot Proceed"},
        {"deposit without its GL code", [](Tel_Bill& b) { b.depositPaise = 100; b.billPaise += 100; b.depGl.clear(); },
         "Deposit GL code not defined for Authority"},
    };
    int n = 0;
    for (const auto& k : cases) {
        // The numbers X-1 to X-4 keep the duplicate check out of the way. The temporary byte array
        // lasts until the end of the statement, and Bill copies the text into a QString before
        // that.
        Tel_Bill b = Bill(QStringLiteral("X-%1").arg(++n).toLatin1().constData(), 0);
        k.change(b);
        // The save takes each of these bills; the rules apply when it is confirmed.
        const qint64 id = Save_Tel_Bill(b);
        EXPECT_EQ(Refusal([&] { Confirm_Tel_Bill(id, Run()); }), k.message) << k.name;
        EXPECT_EQ(Str("SELECT BH_STATUS FROM ZB_TEL_BILLS_HEADER WHERE BH_ID = ?", {id}), "H") << k.name;
    }
    // The credit bill took number 40. The four refusals used up none, so the next is 41.
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CGJ'").toInt(), 41);
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 17").toInt(), 1);
}

TEST_F(Tel_Bills_Core, ReversalCancelsTheBillFreesTheInwardBillAndDropsTheGstRow) {
    const qint64 id = Save_Tel_Bill(Bill());
    const qint32 trx = Confirm_Tel_Bill(id, Run());
    // Paid in part: refused, the bill stays confirmed.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = 1000 WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx});
    EXPECT_EQ(Reverse_Tel_Bill(id, "paid", Run()).message, "Payment is already made, cannot Cancel");
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = 1180 WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx});
    // An earlier period is accepted.
    Bill_Run early = Run();
    early.period = QDate(2024, 4, 1);
    early.periodStart = QDate(2024, 4, 1);
    early.periodEnd = QDate(2024, 4, 30);
    early.docDate = QDate(2024, 4, 30);
    const Bill_Reversal rev = Reverse_Tel_Bill(id, " Wrong line ", early);
    ASSERT_TRUE(rev.reversed) << rev.message.toStdString();
    EXPECT_EQ(rev.message, "Document Reversed & Posted");
    EXPECT_EQ(Str("SELECT BH_STATUS FROM ZB_TEL_BILLS_HEADER"), "C");
    // The header still points to the original journal; the reversal is found through TM_REV_TRXID
    // on the journal's lines.
    EXPECT_EQ(Scalar("SELECT BH_TRXID_MAIN FROM ZB_TEL_BILLS_HEADER").toInt(), trx);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_STATUS = 'R' AND TM_REV_TRXID = ? "
                     "AND TM_REVERSED_BY = 'TESTER'", {trx, rev.reversalId}).toInt(), 6);
    // The expense line was a debit and comes back as C, with TM_JVTRX 11 instead of 17 and the
    // reason without its outer blanks. Counts on TM_JVTRX = 17 therefore leave reversals out.
    EXPECT_EQ(Str("SELECT TM_DRCR_FLG || TM_JVTRX || TM_REV_REASON FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2",
                  {rev.reversalId}), "C11Wrong line");
    EXPECT_TRUE(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 77").isNull());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HC_FIN_GST_BILL_SUMMARY").toInt(), 0);
    EXPECT_EQ(Paise("SELECT COALESCE(TM_BALAMT, 0) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx}), 0);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
    // A repeated reversal is reported in the result, not thrown, so Refusal would not see it.
    EXPECT_FALSE(Reverse_Tel_Bill(id, "again", Run()).reversed);
    // A new bill on the same inward bill confirms again.
    const qint64 next = Save_Tel_Bill(Bill());
    EXPECT_GT(Confirm_Tel_Bill(next, Run()), 0);
    // The hold cancellation marks only a held bill.
    const qint64 held = Save_Tel_Bill(Bill("H-1", 0));
    Cancel_Held_Tel_Bill(held);
    EXPECT_EQ(Str("SELECT BH_STATUS FROM ZB_TEL_BILLS_HEADER WHERE BH_ID = ?", {held}), "C");
    // Cancelling the hold is final: the bill cannot be confirmed afterwards.
    EXPECT_EQ(Refusal([&] { Confirm_Tel_Bill(held, Run()); }), Tel_Bill_Not_Held_Message());
}

// The generated journal's type and barrel are the electricity bills' rules
// too: without either the confirmation is refused and the bill stays held.
TEST_F(Tel_Bills_Core, ConfirmationWithoutTheJournalTypeOrBarrelIsRefusedAndWritesNothing) {
    const qint64 id = Save_Tel_Bill(Bill());
    // SetUp defines the barrel for 2025 alone, so another year has the type but no number to draw.
    Bill_Run otherYear = Run();
    otherYear.year = QStringLiteral("2026");
    EXPECT_EQ(Refusal([&] { Confirm_Tel_Bill(id, otherYear); }),
              "Document Barrel For Computer Generated JV For Year 2026 Not Defined");
    // The run below uses 2025 again, where the barrel exists, so the refusal comes from the
    // inactive type.
    conn().Execute("UPDATE ZB_TRXTYPE SET TRX_ACTIVE_YN = 'N'");
    EXPECT_EQ(Refusal([&] { Confirm_Tel_Bill(id, Run()); }), "Transaction Type Of Computer Generated JV Not Defined");
    EXPECT_EQ(Str("SELECT BH_STATUS FROM ZB_TEL_BILLS_HEADER WHERE BH_ID = ?", {id}), "H");
    // Neither attempt left a journal line behind, and the inward bill was not tied to a journal.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 17").toInt(), 0);
    EXPECT_TRUE(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 77").isNull());
}

} // namespace
} // namespace orv::expenses
