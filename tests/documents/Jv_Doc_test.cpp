/*
 * Tries a journal voucher's checks, saving, amending and reversing on a test database, with the
 * rows given as the text a user types. The rows are turned into typed ledger lines first, so a
 * misread amount shows up in the same refusals a user would get. A save leaves the voucher's id in
 * the header, and the later steps depend on it: posting, amending and reversing all find the
 * voucher by that id. A reversal is tried on a posted voucher, so those tests run save, post,
 * reverse in that order. Results are read back by SQL from the voucher, tax and barrel tables
 * rather than taken from return values alone.
 */
#include "app/Posting.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/DbError.h"
#include "documents/core/Jv_Doc.h"

using namespace orv::jv;

namespace {

// A journal row as the grid's cells, read into a line as the grid's edge
// reads it: the checks and the save are tried on what a user types.
struct Jv_Line {
    // Starts with one empty text per column, so Set can write to a column by its index without
    // growing the list.
    QStringList cells = QStringList(QList<QString>(jcol::Count));
    // Returns the line itself so that several cells can be set in one chain. The text is stored as
    // given, blanks and junk included, and is first interpreted in Typed.
    Jv_Line& Set(int col, const QString& text) {
        cells[col] = text;
        return *this;
    }
};
using Jv_Lines = std::vector<Jv_Line>;
// Reads the rows in the layout with separate debit and credit columns. An amount that cannot be
// read does not stop the conversion; the line carries on and is refused later by the checks.
Ledger_Lines Typed(const Jv_Lines& rows) {
    Ledger_Lines lines;
    for (const auto& r : rows) lines.push_back(orv::entry::From_Cells(r.cells, orv::entry::Amount_Layout::Dr_Cr));
    return lines;
}
// Shares its name with the function under test and differs in the row type, so a call with
// Jv_Lines lands here and is passed on with typed lines. The same holds for the two functions
// below.
Jv_Refusal Validate_Jv(const Jv_Header& h, const Jv_Lines& rows) { return orv::jv::Validate_Jv(h, Typed(rows)); }
Jv_Refusal Check_Line_Amounts(const Jv_Lines& rows) { return orv::jv::Check_Line_Amounts(Typed(rows)); }
// The header is taken by reference because the save fills in its trxId, which the tests use
// afterwards. The return value is the document number, not the id.
orv::doc::Doc_No Save_Jv(Jv_Header& h, const Jv_Lines& rows) { return orv::jv::Save_Jv(h, Typed(rows)); }

class JvDoc : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // A reversal is stored under type CJV, so that type needs a barrel before any reversal can
        // succeed. It starts at 500 for year 2025: the first reversal takes 500 and leaves 501 as
        // the next number.
        orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("CJV"), 15, QStringLiteral("2025"), 500);
    }

    // An empty dr or cr leaves that side blank, which is not the same as typing a zero. The
    // default appl of N stands for a GL code that takes no party; with C the party code is
    // compulsory.
    static Jv_Line Line(int sr, const QString& gl, const QString& dr, const QString& cr, const QString& appl = "N",
                        const QString& party = QString()) {
        Jv_Line l;
        l.Set(jcol::SrNo, QString::number(sr)).Set(jcol::GLCode, gl).Set(jcol::AmountDr, dr).Set(jcol::AmountCr, cr);
        l.Set(jcol::PartyAppl, appl).Set(jcol::Party, party).Set(jcol::Particulars, QStringLiteral("line %1").arg(sr));
        return l;
    }
    // A header that passes the checks: dated 10 May 2024 within the period 1 to 31 May, numbered
    // by the barrel. It has no trxId yet, so each new voucher in a test needs a fresh header.
    static Jv_Header New_Header(const QString& type = QStringLiteral("JV"), int docCode = 14) {
        Jv_Header h;
        h.docCode = docCode;
        h.company = QStringLiteral("1");
        h.trxType = type;
        h.autoGenerate = QStringLiteral("Y");
        h.year = QStringLiteral("2025");
        h.period = QDate(2024, 5, 1);
        h.suplNo = QStringLiteral("00");
        h.periodStart = QDate(2024, 5, 1);
        h.periodEnd = QDate(2024, 5, 31);
        h.docDate = QDate(2024, 5, 10);
        return h;
    }
    // Gives the query's single value as text, which is why counts are compared with strings such
    // as "2".
    QString Str(const QString& sql, const QVariantList& p = {}) { return Scalar(sql, p).toString(); }
};

TEST_F(JvDoc, RefusesWhatMayNotBeSavedInTheOrderTheUserMeetsIt) {
    // Balanced at 100.00 a side, so a case that changes one thing is refused for that thing.
    const Jv_Lines good = {Line(1, "5000", "100.00", ""), Line(2, "1000", "", "100.00")};
    struct Case {
        const char* why;
        // Takes both the header and the lines, as a case may spoil either one.
        std::function<void(Jv_Header&, Jv_Lines&)> change;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"date outside the period", [](Jv_Header& h, Jv_Lines&) { h.docDate = QDate(2024, 6, 1); },
         "Document date not valid for selected Period."},
        {"no company", [](Jv_Header& h, Jv_Lines&) { h.company.clear(); }, "Select Company"},
        {"no type", [](Jv_Header& h, Jv_Lines&) { h.trxType.clear(); }, "Select Transaction Type"},
        {"no lines", [](Jv_Header&, Jv_Lines& l) { l.clear(); }, "Nothing to save"},
        {"a paisa apart", [](Jv_Header&, Jv_Lines& l) { l[1].Set(jcol::AmountCr, "99.99"); }, "Debit Credit doesnot match"},
        {"all amounts empty",
         [](Jv_Header&, Jv_Lines& l) {
             // With both amounts gone the two sides agree at zero, so the balance rule alone would
             // let the voucher through. It has to be refused as having nothing to save.
             l[0].Set(jcol::AmountDr, "");
             l[1].Set(jcol::AmountCr, "");
         },
         "Nothing to save"},
        {"party missing", [](Jv_Header&, Jv_Lines& l) { l[1].Set(jcol::PartyAppl, "C"); }, "Enter Party code for Sr.No 2"},
        {"issue series", [](Jv_Header&, Jv_Lines& l) { l[0].Set(jcol::GLCode, "1505"); },
         "Issue Series is compulsory for Glcode 1505 and 4014, cannot proceed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Header and lines are made anew for each case, so one case's change cannot cause the next
        // one's refusal.
        Jv_Header h = New_Header();
        Jv_Lines lines = good;
        c.change(h, lines);
        EXPECT_EQ(Validate_Jv(h, lines).text, QString::fromLatin1(c.message));
    }
    // The unspoiled voucher passes, which shows that the refusals above come from the changes and
    // not from the starting data.
    EXPECT_FALSE(Validate_Jv(New_Header(), good).Refused());
    // Each line's amounts, once the save is confirmed.
    const std::vector<std::pair<std::function<void(Jv_Lines&)>, const char*>> amounts = {
        {[](Jv_Lines& l) { l.push_back(Line(3, "5100", "", "")); }, "Enter Dr/Cr Amount"},
        {[](Jv_Lines& l) { l[0].Set(jcol::AmountDr, "1O0"); }, "Enter Dr/Cr Amount"},
        {[](Jv_Lines& l) {
             l[0].Set(jcol::AmountCr, "5.00");
             l[1].Set(jcol::AmountCr, "105.00");
         },
         "Enter either Dr or Cr Amount for Sr.No 1"},
    };
    // These faults belong to a single line, and Check_Line_Amounts reports them separately from
    // Validate_Jv. "1O0" has a letter O in it, so it is no amount and gets the same message as an
    // empty line.
    for (const auto& [change, message] : amounts) {
        Jv_Lines lines = good;
        change(lines);
        EXPECT_EQ(Check_Line_Amounts(lines).text, QString::fromLatin1(message));
        // The save turns the same lines down itself, with an exception where the check returns a
        // refusal.
        Jv_Header h = New_Header();
        EXPECT_THROW(Save_Jv(h, lines), orv::db::DbError);
    }
    EXPECT_FALSE(Check_Line_Amounts(good).Refused());
    // An amendment's header cannot change: its date is not checked again.
    Jv_Header amend = New_Header();
    amend.amend = true;
    // A new voucher with a date outside its period is refused, as the first case shows; with amend
    // set the same kind of date passes.
    amend.docDate = QDate(2030, 1, 1);
    EXPECT_FALSE(Validate_Jv(amend, good).Refused());
    // A memo journal has no issue-series rule.
    Jv_Lines memo = good;
    memo[0].Set(jcol::GLCode, "1505");
    // Under type JV the same GL code 1505 was refused above, so the pass here comes from the type
    // and document code.
    EXPECT_FALSE(Validate_Jv(New_Header("MJV", 21), memo).Refused());
}

TEST_F(JvDoc, SavesNumbersAmendsAndRefusesAJournalPostedMeanwhile) {
    Jv_Header h = New_Header();
    // One amount is typed with a thousands comma and one without. Both read as 125050 paise, so
    // the voucher balances.
    const Jv_Lines lines = {Line(1, "5000", "1,250.50", ""), Line(2, "1000", "", "1250.50")};
    EXPECT_EQ(Save_Jv(h, lines), orv::doc::Doc_No(1));
    Jv_Header second = New_Header();
    EXPECT_EQ(Save_Jv(second, lines), orv::doc::Doc_No(2));
    // Until it is posted a line has the finalised flag N, and a line that settles nothing is
    // linked to itself by id and serial number. The count of 2 means both lines meet all the
    // conditions.
    EXPECT_EQ(Str("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'N' AND "
                  "TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO AND TM_JVTRX IS NULL", {h.trxId}), "2");
    // Amounts are compared in whole paise to keep fractions out of it: 1250.50 is 125050.
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2 AND TM_DRCR_FLG = 'C'",
                    {h.trxId}),
              125050);

    // Amend: line 2 changes, line 3 is new and takes the stored header.
    Jv_Header amend = New_Header();
    amend.amend = true;
    // The amendment finds the stored voucher by this id; the document number is not given and
    // comes back from the save.
    amend.trxId = h.trxId;
    amend.docDate = QDate(2024, 5, 20);  // ignored: the stored header stays
    // Still balanced after the change: 1300.00 debit against 1000.00 + 300.00 credit.
    Jv_Lines changed = {Line(1, "5000", "1300.00", ""), Line(2, "1000", "", "1000.00"), Line(3, "5100", "", "300.00")};
    changed[0].Set(jcol::UpdateFlag, "U");
    changed[1].Set(jcol::UpdateFlag, "U");
    // The voucher keeps number 1; a fresh number from the barrel would have been 3.
    EXPECT_EQ(Save_Jv(amend, changed), orv::doc::Doc_No(1));
    // All three lines, the new one included, must still have the stored date of 10 May. Had the
    // amendment's 20 May been written to one of them, the count would fall below 3.
    EXPECT_EQ(Str("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_DOCNO = 1 AND TM_DOCDATE < ?",
                  {h.trxId, QDate(2024, 5, 11)}),
              "3");
    // The changed line records who updated it, and the inserted line below records who entered it.
    EXPECT_EQ(Str("SELECT TM_UPDATED_BY FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {h.trxId}), "TESTER");
    EXPECT_EQ(Str("SELECT TM_ENTERED_BY FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 3", {h.trxId}), "TESTER");

    // Posted by someone else meanwhile: the amendment is refused whole.
    qint32 id = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    changed[2].Set(jcol::UpdateFlag, "U");
    // This also unbalances the voucher, 1.00 against 1300.00, yet the refusal expected below is
    // the one about posting.
    changed[0].Set(jcol::AmountDr, "1.00");
    try {
        Save_Jv(amend, changed);
        // Without this line a save that went through would leave the test passing, since the
        // checks in the catch block would not run.
        ADD_FAILURE() << "saved over a posted journal";
    } catch (const orv::db::DbError& e) {
        EXPECT_TRUE(e.Description.contains("posted or cancelled meanwhile"));
    }
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {h.trxId}), 130000);
    ExpectBooksClean();
}

TEST_F(JvDoc, ATypedNumberInUseLeavesTheBarrelAsItWas) {
    // Numbers are now typed by the user, so the headers below say N too. The next number of 40
    // lies well above the typed 7, so a barrel that moved would show.
    conn().Execute("UPDATE ZB_TRX_BARREL SET TB_AUTOGENERATE = 'N', TB_NEXT_NUMBER = 40 WHERE TB_TRX_TYPE = 'JV'");
    const Jv_Lines lines = {Line(1, "5000", "10", ""), Line(2, "1000", "", "10")};
    Jv_Header h = New_Header();
    h.autoGenerate = "N";
    h.typedNo = orv::doc::Doc_No(7);
    EXPECT_EQ(Save_Jv(h, lines), orv::doc::Doc_No(7));
    // below the barrel's next: the barrel keeps it
    EXPECT_EQ(Str("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'JV'").toDouble(), 40);
    // in use, or none typed (the number box's kind refuses a text that is
    // no document number): refused before the barrel moves
    for (const qint64 typed : {7LL, 0LL}) {
        Jv_Header again = New_Header();
        again.autoGenerate = "N";
        again.typedNo = orv::doc::Doc_No(typed);
        EXPECT_THROW(Save_Jv(again, lines), orv::db::DbError) << typed;
    }
    // The loop above has already proved that a used number throws; this repeat looks at the
    // error's number and text.
    try {
        Jv_Header again = New_Header();
        again.autoGenerate = "N";
        again.typedNo = orv::doc::Doc_No(7);
        Save_Jv(again, lines);
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Number, ErrDocNoUsed);
        EXPECT_EQ(e.Description, "The Given Voucher No. already used, Enter other");
    }
    // After three refused saves the next number is still 40, and only the first voucher is stored.
    EXPECT_EQ(Str("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'JV'").toDouble(), 40);
    EXPECT_EQ(Str("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN"), "1");
}

// An interest-accrual journal stores its lines' particulars, telephone and
// references without the blanks around them, when saved and saved again.
TEST_F(JvDoc, AnInterestAccrualStoresItsLineTextsTrimmed) {
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("IAJ"), 17, QStringLiteral("2025"), 41);
    // Puts two blanks before and one after the text in six columns. The line is taken by value, so
    // the caller's copy stays as it was.
    auto padded = [](Jv_Line l, const QString& text) {
        for (int c : {jcol::Particulars, jcol::TelMobile, jcol::Ref1, jcol::Ref2, jcol::Ref3, jcol::Ref4})
            l.Set(c, QStringLiteral("  ") + text + QStringLiteral(" "));
        return l;
    };
    // A row counts only if all six columns equal the given text exactly, so a single blank left in
    // one of them lowers the count from 2.
    const QString trimmed = QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_PARTICULARS = ?"
                                           " AND TM_TEL_MOBILE = ? AND TM_REFNO1 = ? AND TM_REFNO2 = ? AND TM_REFNO3 = ?"
                                           " AND TM_REFNO4 = ?");
    Jv_Header h = New_Header(QStringLiteral("IAJ"), 17);
    Jv_Lines lines = {padded(Line(1, "5000", "10", ""), "A1"), padded(Line(2, "1000", "", "10"), "A1")};
    EXPECT_EQ(Save_Jv(h, lines), orv::doc::Doc_No(41));
    EXPECT_EQ(Str(trimmed, {h.trxId, "A1", "A1", "A1", "A1", "A1", "A1"}), "2");

    Jv_Header amend = New_Header(QStringLiteral("IAJ"), 17);
    amend.amend = true;
    amend.trxId = h.trxId;
    // The text changes from A1 to B2 so that rows left over from the first save cannot satisfy the
    // second count.
    lines = {padded(Line(1, "5000", "10", ""), "B2"), padded(Line(2, "1000", "", "10"), "B2")};
    // Marks both lines as stored, so the trimming is tried on the update as well as on the insert.
    for (auto& l : lines) l.Set(jcol::UpdateFlag, "U");
    Save_Jv(amend, lines);
    EXPECT_EQ(Str(trimmed, {h.trxId, "B2", "B2", "B2", "B2", "B2", "B2"}), "2");
}

TEST_F(JvDoc, AMemoJournalMovesOnlyTheMemoBalances) {
    Jv_Header h = New_Header("MJV", 21);
    const Jv_Lines lines = {Line(1, "5000", "75", ""), Line(2, "1000", "", "75")};
    Save_Jv(h, lines);
    qint32 id = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    // The balance is read for the period beginning 1 May. The ordinary debit stays at 0 while the
    // memo debit takes the 75.00, as 7500 paise.
    const Row r = Balance(QDate(2024, 5, 1), "5000");
    EXPECT_EQ(r.dr, 0);
    EXPECT_EQ(r.mdr, 7500);
    ExpectBooksClean();
}

TEST_F(JvDoc, AReversalUndoesTheVoucherAndReopensNothingTwice) {
    // A voucher that raises a client bill, with a tax row.
    Jv_Header h = New_Header();
    Jv_Lines lines = {Line(1, "2000", "500", "", "C", "P1"), Line(2, "4000", "", "500")};
    // The tax figures agree with the line's amount: 10 percent of 5000 is the 500 credited.
    lines[1].Set(jcol::TaxType, "S").Set(jcol::TaxCode, "S1").Set(jcol::TaxableAmt, "5000").Set(jcol::TaxPerc, "10");
    Save_Jv(h, lines);
    qint32 id = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    // Once posted, the party line is an open bill with its whole 500.00 outstanding.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {id}), 50000);

    // A June run for a May voucher: the reversal is dated 3 June within 1 to 30 June, in year
    // 2025, for which SetUp defined the barrel.
    Jv_Reversal_Run run{"2025", QDate(2024, 6, 1), "00", QDate(2024, 6, 1), QDate(2024, 6, 30), QDate(2024, 6, 3)};
    // A reason made of blanks counts as none.
    EXPECT_EQ(Check_Reversal_Entries("  ", QDate(2024, 5, 1), run).text, "Enter reason for reversal");
    Jv_Reversal_Run early = run;
    // April lies before the voucher's own period of May, so the reversal would come before what it
    // reverses.
    early.period = QDate(2024, 4, 1);
    EXPECT_EQ(Check_Reversal_Entries("why", QDate(2024, 5, 1), early).text,
              " Period cannot be earlier than that of Bank Voucher");
    Jv_Reversal_Run late = run;
    late.docDate = QDate(2024, 7, 1);
    EXPECT_EQ(Check_Reversal_Entries("why", QDate(2024, 5, 1), late).text, "Document date not valid for selected Period.");

    qint64 revId = 0;
    // The blanks around the reason are dropped before it is stored, as the next query shows. The
    // new voucher's id comes back through the pointer, which may be left out, as in the second
    // attempt below.
    EXPECT_EQ(Reverse_Jv(id, " wrong client ", run, &revId).text, "Document Reversed & Posted");
    ASSERT_GT(revId, 0);
    EXPECT_EQ(Str("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_STATUS = 'R' AND TM_REV_TRXID = ? "
                  "AND TM_REV_REASON = 'wrong client' AND TM_REVERSED_BY = 'TESTER'",
                  {id, revId}),
              "2");
    // The reversal is posted at once, under the first CJV number, 500. It points back to the
    // original by TM_REV_TRXID just as the original points to it.
    EXPECT_EQ(Str("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y' AND TM_JVTRX = 12 "
                  "AND TM_TRXTYPE = 'CJV' AND TM_DOCNO = 500 AND TM_REV_TRXID = ?",
                  {revId, id}),
              "2");
    EXPECT_EQ(Str("SELECT TM_DRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {revId}), "C");
    EXPECT_EQ(Str("SELECT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {revId}),
              "Reversal of Journal Voucher JV 1\r\n wrong client");
    // The party line settles the bill it mirrors; the other links to itself.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {id}), 0);
    EXPECT_EQ(Str("SELECT TM_LINK_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {revId}).toInt(), revId);
    EXPECT_EQ(Str("SELECT TX_TAX_DRCR_FLG || TX_TAXABLE_DRCR_FLG FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ?", {revId}), "DD");
    EXPECT_EQ(Str("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'").toDouble(), 501);
    // The reversal counts in its own period, June, and leaves the May entries where they were.
    const Row r = Balance(QDate(2024, 6, 1), "4000");
    EXPECT_EQ(r.dr, 50000);

    EXPECT_EQ(Reverse_Jv(id, "again", run).text, "Voucher Already Reversed.");
    ExpectBooksClean();
}

// A reversal the posting routine turns down is rolled back before anything
// is said: the refusal comes back to the caller, which shows it once no
// transaction holds other users' saves.
TEST_F(JvDoc, ARefusedReversalIsSaidOnlyAfterItsRollback) {
    Jv_Header h = New_Header();
    Save_Jv(h, {Line(1, "5000", "75", ""), Line(2, "1000", "", "75")});
    qint32 id = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    // Saving and posting may have shown messages already, so the check below compares with this
    // count and not with zero.
    const qsizetype shown = Messages().size();
    Jv_Reversal_Run run{"2025", QDate(2024, 6, 1), "00", QDate(2024, 6, 1), QDate(2024, 6, 30), QDate(2024, 6, 3)};
    qint64 revId = 0;
    Jv_Refusal done;
    {
        // Makes the posting routine refuse for as long as this object lives. The block ends before
        // the last reversal, which must get through to real posting.
        orv::test::Refusing_Routine refuse(QStringLiteral("Pkg_Fin_Posting.Post_Document"), QStringLiteral("No posting today"));
        done = Reverse_Jv(id, "wrong", run, &revId);
        // The reversal got as far as posting, once, with its transaction open, so there were
        // written rows to roll back.
        EXPECT_EQ(refuse.calls, 1);
        EXPECT_TRUE(refuse.inTransaction);
    }
    EXPECT_EQ(done.text, "Error : No posting today");
    EXPECT_EQ(Messages().size(), shown) << "nothing is shown while the reversal's transaction is open";
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(revId, 0);
    // Neither half may survive: no row of the reversal's own voucher, and below, no mark on the
    // original.
    EXPECT_EQ(Str("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID <> ?", {id}), "0");
    EXPECT_EQ(Str("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_STATUS = 'R'", {id}), "0");
    // Another user's save goes through at once.
    orv::db::Connection other(options);
    // Sets the number to itself, so no value changes, but it is still a write and would be held up
    // by a transaction left open on the barrel.
    other.Execute(QStringLiteral("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = TB_NEXT_NUMBER WHERE TB_TRX_TYPE = 'CJV'"));
    // The refused attempt left no trace that would count as already reversed, so the same voucher
    // can be reversed now.
    EXPECT_EQ(Reverse_Jv(id, "wrong", run, &revId).text, "Document Reversed & Posted");
    ExpectBooksClean();
}

TEST_F(JvDoc, ReversingASettlementReopensTheBillItSettled) {
    const qint32 bill = Post(QDate(2024, 4, 5), {Bill(1, "2000", "D", 300), L(2, "4000", "C", 300)});
    ASSERT_GT(bill, 0);
    Jv_Header h = New_Header();
    Jv_Lines lines = {Line(1, "1000", "120", ""), Line(2, "2000", "", "120", "C", "P1")};
    lines[1].Set(jcol::LinkDocNo, "JV/1").Set(jcol::LinkTrxid, QString::number(bill)).Set(jcol::LinkSrNo, "1");
    Save_Jv(h, lines);
    qint32 id = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    // 300.00 less 120.00 leaves 180.00 open.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}), 18000);
    // The run's period is the same as the voucher's; only an earlier one is refused.
    Jv_Reversal_Run run{"2025", QDate(2024, 5, 1), "00", QDate(2024, 5, 1), QDate(2024, 5, 31), QDate(2024, 5, 20)};
    EXPECT_EQ(Reverse_Jv(id, "paid twice", run).text, "Document Reversed & Posted");
    // The 120.00 is given back, so the bill stands at its full 300.00 again.
    EXPECT_EQ(Paise("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {bill}), 30000);
    ExpectBooksClean();
}

TEST_F(JvDoc, AReversalWithoutItsTypeOrBarrelWritesNothing) {
    Jv_Header h = New_Header();
    Save_Jv(h, {Line(1, "5000", "5", ""), Line(2, "1000", "", "5")});
    qint32 id = h.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    // SetUp defined the CJV barrel for 2025, so a run in 2026 finds none.
    Jv_Reversal_Run run{"2026", QDate(2024, 6, 1), "00", QDate(2024, 6, 1), QDate(2024, 6, 30), QDate(2024, 6, 3)};
    EXPECT_EQ(Reverse_Jv(id, "r", run).text, " Document barrels not defined. Cannot Proceed");
    conn().Execute("UPDATE ZB_TRXTYPE SET TRX_ACTIVE_YN = 'N' WHERE TRX_TYPE = 'CJV'");
    // Back in a year that has a barrel, so the inactive type is now the only obstacle.
    run.year = "2025";
    EXPECT_EQ(Reverse_Jv(id, "r", run).text, "Transaction type is not defined. Cannot Proceed");
    // Looks for both traces a reversal leaves: the R on the original and the value 12 on its own
    // rows.
    EXPECT_EQ(Str("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_STATUS = 'R' OR TM_JVTRX = 12"), "0");
}

} // namespace
