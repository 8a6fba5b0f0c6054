// Electricity bills: the save with its guards, the confirmation journal that
// books the inward bill, and the hold cancellation racing it.
#include "expenses/core/Elec_Bills.h"

#include "expenses/core/Elec_Meters.h"
#include "expenses/reports/Elec_Bill_Print.h"
#include "ledger/Ledger_Fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace orv::expenses {
namespace {

// Each test starts from one meter, one unbooked inward bill numbered 77 and one journal number
// series. The tests save a bill, which is then held, and take it through confirmation,
// cancellation or reversal, reading the tables directly after each step.
class Elec_Bills_Core : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // The series exists for year 2025 only and starts at 40. The first confirmation therefore
        // takes document number 40 and leaves 41 as the next, and a run for any other year finds
        // no series.
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("CGJ"), 15, QStringLiteral("2025"), 40);
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('EB1', 'City Power', 'Y')");
        Elec_Meter m;
        m.meterNo = QStringLiteral("M-1");
        m.company = 1;
        m.authority = QStringLiteral("EB1");
        m.location = QStringLiteral("MUM");
        m.expGlCode = QStringLiteral("5000");
        m.payGlCode = QStringLiteral("2100");
        meter_ = Save_Elec_Meter(m, {});
        // Party, bill number and date agree with what Bill() fills in by default. The amount is
        // 2500 here and 250000 in Bill(), because the table holds rupees and the struct holds
        // paise. IB_TRXMAIN_ID is not set, which is how an inward bill not yet booked looks.
        c.Execute(QStringLiteral("INSERT INTO ZB_INWARD_BILLS (IB_INWARD_NO, IB_INWARD_DATE, IB_PARTY_TYPE, "
                                 "IB_PARTY_CODE, IB_BILL_NO, IB_BILL_DATE, IB_BILL_AMOUNT, IB_COMPANY, IB_REJECT_YN) "
                                 "VALUES (77, ?, 'S', 'EB1', 'EB-99', ?, 2500, 1, 'N')"),
                  {QDate(2024, 5, 2), QDate(2024, 5, 1)});
    }

    // Every bill is for the same meter, so a test that needs a second live bill must pass another
    // number. An inward number of 0 means the bill has no inward bill behind it.
    Elec_Bill Bill(qint64 paise = 250000, const char* billNo = "EB-99", qint64 inward = 77) const {
        Elec_Bill b;
        b.meterId = meter_;
        b.meterNo = QStringLiteral("M-1");
        b.authority = QStringLiteral("EB1");
        b.crGlCode = QStringLiteral("2100");
        b.expGlCode = QStringLiteral("5000");
        b.billNo = QString::fromLatin1(billNo);
        b.billDate = QDate(2024, 5, 1);
        b.periodFrom = QDate(2024, 4, 1);
        b.periodTo = QDate(2024, 4, 30);
        b.dueDate = QDate(2024, 5, 20);
        b.kwhUnits = 31000;
        b.netPaise = paise;
        b.payTo = QStringLiteral("City Power");
        b.inwardNo = inward;
        // The whole net goes into the first charge, so the two move together when a test passes
        // another amount, such as -12050.
        b.chargesPaise[0] = paise;
        return b;
    }
    // The year must match the series defined in SetUp; it is a key of its own and not the calendar
    // year of the dates, which lie in May 2024.
    static Bill_Run Run() {
        Bill_Run r;
        r.year = QStringLiteral("2025");
        r.period = QDate(2024, 5, 1);
        r.periodStart = QDate(2024, 5, 1);
        r.periodEnd = QDate(2024, 5, 31);
        r.docDate = QDate(2024, 5, 10);
        return r;
    }
    // A null column comes back as an empty text here, so the checks for null call Scalar and
    // isNull instead.
    QString Str(const QString& sql, const QVariantList& v = {}) { return Scalar(sql, v).toString(); }
    // Every confirmed bill names a posted two-line journal of its amount,
    // and every booked inward bill of a bill names that bill's journal.
    void Expect_Bills_Match_Journals() {
        // Counts the confirmed bills that do not have exactly two finalised lines of their amount.
        // A bill without a journal id matches no line and is counted too. ABS is needed because a
        // negative bill is posted as a positive amount with the sides exchanged.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_ELEC_BILLS_HEADER h WHERE h.EH_STATUS = 'F' AND 2 <> "
                         "(SELECT COUNT(*) FROM ZB_FIN_TRXMAIN t WHERE t.TM_TRXID = h.EH_TRXID_MAIN "
                         "AND t.TM_FINALISED_FLG = 'Y' AND t.TM_AMOUNT_ENTERED = ABS(h.EH_BILL_NET_AMOUNT))").toInt(), 0);
        // The join drops bills without an inward bill. The separate null test matters, since
        // comparing a null with <> is never true and an unbooked inward bill would slip through.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_ELEC_BILLS_HEADER h JOIN ZB_INWARD_BILLS i ON i.IB_INWARD_NO = h.EH_INWARD_NO "
                         "WHERE h.EH_STATUS = 'F' AND (i.IB_TRXMAIN_ID IS NULL OR i.IB_TRXMAIN_ID <> h.EH_TRXID_MAIN)").toInt(), 0);
        EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
    }

    qint64 meter_ = 0;
};

// The bill's print writes a tab or a line break in a stored or typed text as
// a blank, as every text report does, so the words stay apart on their line.
TEST(Elec_Bill_Print, WritesATabInAStoredTextAsABlank) {
    Elec_Bill_Sheet sheet;
    sheet.fields = {{QStringLiteral("Consumer No"), QStringLiteral("MSEB\t7\n01")}};
    sheet.charges = {{QStringLiteral("Monthly\tRental"), 12345}};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("elec.txt"));
    Write_Elec_Bill(path, sheet, QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
    QFile file(path);
    // Opened without the Text flag, so the line ends reach the checks below as the written \r\n.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The tab and the line break inside the value each become one blank, so the value stays on a
    // single line.
    EXPECT_TRUE(text.contains(QStringLiteral("         Consumer No      : MSEB 7 01\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("         Monthly Rental   :     123.45\r\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
}

TEST_F(Elec_Bills_Core, ConfirmationPostsTwoSelfLinkedLinesAndBooksTheInwardBill) {
    const qint64 id = Save_Elec_Bill(Bill());
    EXPECT_EQ(id, 1);
    EXPECT_EQ(Str("SELECT EH_STATUS FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = 1"), "H");
    const qint32 trx = Confirm_Elec_Bill(id, Run());
    EXPECT_EQ(Str("SELECT EH_STATUS FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = 1"), "F");
    EXPECT_EQ(Scalar("SELECT EH_TRXID_MAIN FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = 1").toInt(), trx);
    // Both lines must meet every condition: finalised, 2500 entered from 250000 paise, and each
    // linked to itself by journal id and serial number.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y' "
                     "AND TM_AMOUNT_ENTERED = 2500 AND TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO "
                     "AND TM_JVTRX = 18 AND TM_DOCNO = 40 AND TM_TRXTYPE = 'CGJ'",
                     {trx}).toInt(), 2);
    EXPECT_EQ(Str("SELECT TM_DRCR_FLG || TM_GLCODE || TM_PARTYCODE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1",
                  {trx}), "C2100EB1");
    EXPECT_EQ(Str("SELECT TM_DRCR_FLG || TM_GLCODE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {trx}),
              "D5000");
    EXPECT_TRUE(Str("SELECT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx})
                    .startsWith("Elec. Expenses For Meter No. M-1\r\n For The Period From 01-Apr-2024 To 30-Apr-2024"));
    EXPECT_EQ(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 77").toInt(), trx);
    EXPECT_EQ(Str("SELECT IB_EPV_REF FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 77"), "CGJ/40");
    // The authority line opens with its full amount as balance. A later drop in that balance is
    // what marks the journal as settled.
    EXPECT_EQ(orv::money::ToPaise(Scalar("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1",
                                         {trx}).toDouble()), 250000);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
    // Confirmed: neither a second confirmation, a cancellation of the hold
    // nor a save changes it.
    for (const auto& act : std::vector<std::function<void()>>{
             [&] { Confirm_Elec_Bill(id, Run()); }, [&] { Cancel_Held_Elec_Bill(id); },
             [&] { Elec_Bill b = Bill(1); b.id = id; Save_Elec_Bill(b); }}) {
        // ADD_FAILURE does not throw, so an action that goes through is reported and the loop
        // still tries the rest. An exception of another type is not caught here and fails the
        // test.
        try { act(); ADD_FAILURE() << "not refused"; }
        catch (const Held_Bill_Refusal& r) { EXPECT_EQ(r.text, Elec_Bill_Changed_Message()); }
    }
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 18").toInt(), 1);
    // The refused save carried a net of 1 paisa, so 2500 shows that nothing of it was stored.
    EXPECT_EQ(Scalar("SELECT EH_BILL_NET_AMOUNT FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = 1").toDouble(), 2500);
    Expect_Bills_Match_Journals();
}

TEST_F(Elec_Bills_Core, TheSignOfTheAmountChoosesTheSides) {
    const struct { qint64 paise; const char* line1; const char* line2; } cases[] = {
        {0, "C", "D"}, {-12050, "D", "C"}};
    int n = 0;
    for (const auto& k : cases) {
        // The counter gives each pass its own bill number, as a second live bill with the same
        // number on this meter would be refused as a duplicate.
        const qint64 id = Save_Elec_Bill(Bill(k.paise, ++n == 1 ? "Z-1" : "Z-2", 0));
        const qint32 trx = Confirm_Elec_Bill(id, Run());
        EXPECT_EQ(Str("SELECT TM_DRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx}), k.line1);
        EXPECT_EQ(Str("SELECT TM_DRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {trx}), k.line2);
        EXPECT_EQ(orv::money::ToPaise(Scalar("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                                             "AND TM_SRNO = 2", {trx}).toDouble()),
                  k.paise < 0 ? -k.paise : k.paise);
    }
    // Without an inward number the register is untouched.
    EXPECT_TRUE(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 77").isNull());
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
}

TEST_F(Elec_Bills_Core, SavesRefuseADuplicateAndRefusalsLeaveNothing) {
    const qint64 id = Save_Elec_Bill(Bill());
    // The blanks around the number and the different amount do not make it another bill. The
    // refusal carries the id of the bill already there.
    try { Save_Elec_Bill(Bill(100, " EB-99 ")); ADD_FAILURE(); }
    catch (const Held_Bill_Refusal& r) { EXPECT_EQ(r.text, "Bill already exists"); EXPECT_EQ(r.existingId, id); }
    // A cancelled bill no longer blocks its number.
    Cancel_Held_Elec_Bill(id);
    // The id is 2, so the refused duplicate used none up.
    EXPECT_EQ(Save_Elec_Bill(Bill(100)), 2);
    // A second meter's bill on the same inward bill: the second booking is refused whole.
    const qint64 other = Save_Elec_Bill(Bill(250000, "EB-77"));
    Confirm_Elec_Bill(2, Run());
    EXPECT_THROW(Confirm_Elec_Bill(other, Run()), std::exception);
    EXPECT_EQ(Str("SELECT EH_STATUS FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = ?", {other}), "H");
    // Only the first confirmation moved the series, from 40 to 41; the refused one left no gap in
    // the document numbers.
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CGJ'").toInt(), 41);
    // No barrel for the year: refused with its message, nothing written.
    Bill_Run run = Run();
    run.year = QStringLiteral("2026");
    // This bill was already refused over its inward bill, so the text is compared to show that the
    // missing series is the reason this time.
    try { Confirm_Elec_Bill(other, run); ADD_FAILURE(); }
    catch (const Held_Bill_Refusal& r) { EXPECT_EQ(r.text, "Document Barrel For Computer Generated JV For Year 2026 Not Defined"); }
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 18").toInt(), 1);
    Expect_Bills_Match_Journals();
}

TEST_F(Elec_Bills_Core, ReversalCancelsTheBillAndFreesTheInwardBill) {
    const qint64 id = Save_Elec_Bill(Bill());
    const qint32 trx = Confirm_Elec_Bill(id, Run());
    Bill_Run early = Run();
    early.period = QDate(2024, 4, 1);
    // A period before that of the journal, April against May, is refused through the returned
    // message and not by an exception. The bill stays as it was, since the next call reverses it.
    EXPECT_EQ(Reverse_Elec_Bill(id, "Wrong meter", early).message, " Period cannot be earlier than that of Bank Voucher");
    const Bill_Reversal rev = Reverse_Elec_Bill(id, "Wrong meter", Run());
    ASSERT_TRUE(rev.reversed) << rev.message.toStdString();
    EXPECT_EQ(rev.message, "Document Reversed & Posted");
    EXPECT_EQ(Str("SELECT EH_STATUS FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = ?", {id}), "C");
    // Both original lines are marked reversed and name the reversing journal.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_STATUS = 'R' AND TM_REV_TRXID = ?",
                     {trx, rev.reversalId}).toInt(), 2);
    EXPECT_EQ(Str("SELECT TM_DRCR_FLG || TM_JVTRX || TM_LINK_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1",
                  {rev.reversalId}), QStringLiteral("D11%1").arg(trx));
    // The expense line has no balance to clear against the original, so it links to its own
    // journal.
    EXPECT_EQ(Str("SELECT TM_DRCR_FLG || TM_LINK_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2",
                  {rev.reversalId}), QStringLiteral("C%1").arg(rev.reversalId));
    // The linked debit has used up the 2500 balance of the original authority line; a null balance
    // counts as zero.
    EXPECT_EQ(orv::money::ToPaise(Scalar("SELECT COALESCE(TM_BALAMT, 0) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1",
                                         {trx}).toDouble()), 0);
    EXPECT_TRUE(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 77").isNull());
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
    EXPECT_FALSE(Reverse_Elec_Bill(id, "again", Run()).reversed);
    // The number is free again for the meter.
    EXPECT_GT(Save_Elec_Bill(Bill(100, "EB-100")), id);
}

TEST_F(Elec_Bills_Core, ASettledAuthorityLineIsNotReversed) {
    const qint64 id = Save_Elec_Bill(Bill());
    const qint32 trx = Confirm_Elec_Bill(id, Run());
    EXPECT_FALSE(Bill_Journal_Settled(conn(), trx));
    // Stands in for a part payment: the balance falls from 2500 to 1000. A partly paid line
    // already counts as settled, and the bill then stays confirmed.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = 1000 WHERE TM_TRXID = ? AND TM_SRNO = 1", {trx});
    EXPECT_TRUE(Bill_Journal_Settled(conn(), trx));
    EXPECT_FALSE(Reverse_Elec_Bill(id, "paid", Run()).reversed);
    EXPECT_EQ(Str("SELECT EH_STATUS FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = ?", {id}), "F");
}

} // namespace
} // namespace orv::expenses
