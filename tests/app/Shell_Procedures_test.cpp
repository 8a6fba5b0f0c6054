/*
 * Checks the date text, quote doubling, calendar arithmetic, LIKE patterns, transaction ids,
 * document numbers and periods. Document numbers come from a barrel, a ZB_TRX_BARREL row found by
 * year, company and transaction type, whose next number moves on when a number at or past it is
 * drawn or claimed. The fixture writes barrels and reads them back with its own SQL, so a test
 * sees the stored state and not just the returned value. Ids come from a sequence that a rollback
 * does not rewind, while a barrel goes back with its transaction. A missing barrel shows up as a
 * DbError, a Refusal or a recorded message with a false result, depending on the function called.
 */
#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "books/Ledger_Books.h"
#include "support/TestDatabase.h"

#include <QLineEdit>

using orv::db::DbError;
using orv::doc::Company_Id;
using orv::doc::Doc_No;
using orv::doc::Trx_Id;

namespace {

TEST(DateText, DayWithoutLeadingZeroEnglishMonthAndTimeLeftOut) {
    // The expected texts are fixed, so the day must not be padded and the month name must not
    // follow the machine's language.
    EXPECT_EQ(Format_Sql_Date(QDate(2026, 12, 5)), "5-Dec-2026");
    EXPECT_EQ(Format_Sql_Date(QDate(2025, 1, 17)), "17-Jan-2025");
    EXPECT_EQ(Format_Sql_Date(QDate(2026, 3, 31)), "31-Mar-2026");
    // A time of 23:59 must not push the result to the next day.
    EXPECT_EQ(Format_Sql_Date(QDateTime(QDate(2026, 3, 1), QTime(23, 59))), "1-Mar-2026");
}

TEST(QuoteEscaping, QuotesDoubledBeforeSpacesAreTrimmed) {
    EXPECT_EQ(Escape_Sql_Quotes(""), "");
    EXPECT_EQ(Escape_Sql_Quotes("   "), "");
    // The blank before the last quote is inside the text and stays; only the outer blanks go. Each
    // of the three quotes comes out doubled.
    EXPECT_EQ(Escape_Sql_Quotes("  O'Brien's '  "), "O''Brien''s ''");
    EXPECT_EQ(Escape_Sql_Quotes("\tx \t"), "\tx \t");  // only spaces are trimmed
}

TEST(CalendarArithmetic, MonthEndsThirtyDayCountsAndFinancialYears) {
    Calc calc;
    // 2000 is a leap year because it divides by 400; 1900 and 2100 divide by 100 only, so their
    // February ends on the 28th.
    EXPECT_EQ(calc.Calc_RefDate(QDate(2000, 2, 3)), QDate(2000, 2, 29));
    EXPECT_EQ(calc.Calc_RefDate(QDate(2024, 2, 29)), QDate(2024, 2, 29));
    EXPECT_EQ(calc.Calc_RefDate(QDate(1900, 2, 1)), QDate(1900, 2, 28));
    EXPECT_EQ(calc.Calc_RefDate(QDate(2100, 2, 10)), QDate(2100, 2, 28));
    EXPECT_EQ(calc.Calc_RefDate(QDate(2023, 4, 1)), QDate(2023, 4, 30));
    struct Case { QDate from, to; int days; };
    // Months count as thirty days and a 31st counts as a 30th. 31 January to 1 February is 30 + 1
    // - 30 = 1, 28 February to 1 March 2023 is 30 + 1 - 28 = 3, and 1 to 31 March is 30 - 1 = 29.
    // The last two rows fix what reversed dates give: 0 for 10 May to 30 April, but -10 for 20 to
    // 10 May.
    for (const Case& c : {Case{{2024, 1, 15}, {2024, 3, 15}, 60}, Case{{2024, 1, 31}, {2024, 2, 1}, 1},
                          Case{{2023, 2, 28}, {2023, 3, 1}, 3}, Case{{2024, 3, 1}, {2024, 3, 31}, 29},
                          Case{{2024, 3, 31}, {2024, 3, 31}, 0}, Case{{2023, 1, 31}, {2023, 2, 28}, 28},
                          Case{{2024, 5, 10}, {2024, 4, 30}, 0}, Case{{2024, 5, 20}, {2024, 5, 10}, -10}})
        EXPECT_EQ(Count_Days_30(c.from, c.to), c.days) << c.from.toString().toStdString();
    // A financial year runs from 1 April to 31 March and is named after the year it ends in, so
    // one day's step from 31 March to 1 April changes "2019" to "2020".
    EXPECT_EQ(Get_Fin_Year(QDate(2019, 3, 31)), "2019");
    EXPECT_EQ(Get_Fin_Year(QDate(2019, 4, 1)), "2020");
    EXPECT_EQ(Get_Fin_Year(QDate(2018, 5, 15)), "2019");
}

class ShellProcedures : public orv::test::DbTest {
protected:
    // The standard books are written through conn(), so the base class sets up first.
    void SetUp() override {
        DbTest::SetUp();
        orv::test::Define_Standard_Books(conn());
    }
    void TearDown() override {
        DbTest::TearDown();
    }
    // Each barrel is for year 2025 and company 1 with the range 1 to 100. The next number is
    // stored as given, even outside that range, which the tests for wide numbers and for a passed
    // end rely on.
    void Barrel(const QString& type, const QString& autoFlag, double next) {
        conn().Execute("INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE, TB_START_NUMBER, "
                       "TB_END_NUMBER, TB_NEXT_NUMBER) VALUES ('2025', 1, ?, ?, 1, 100, ?)",
                       {type, autoFlag, next});
    }
    // Reads the row directly, so a test can tell whether a refused or rolled-back call left the
    // barrel alone.
    double NextNumber(const QString& type) {
        orv::db::Recordset rs(conn());
        rs.Open("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_YEAR = '2025' AND TB_COMPANY = 1 AND TB_TRX_TYPE = ?",
                {type});
        return rs[0].Dbl();
    }
    // Stores a document that occupies a number. The row takes its id from the real sequence, so
    // each call also uses up one id.
    void UseNumber(const QString& type, double number, const QString& status) {
        conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, "
                       "TM_FINALISED_FLG) VALUES (?, 1, '2025', 1, ?, ?, ?)",
                       {Get_Next_Trx_Id(), type, number, status});
    }
    const std::vector<orv::ui::Message_Record>& Messages() const { return orv::ui::Shown_Messages(); }
};

// A "%", "_" or "!" taken literally matches only itself, on both databases
// alike; a pattern of the user's own keeps its wildcards.
TEST_F(ShellProcedures, LikePatternsTakeTheTypedTextLiterally) {
    // The names come in near pairs: "50%" and "5000", "A_B" and "AXB", "Hi!" and "Hix". A wildcard
    // left active would bring in the second of a pair.
    int code = 0;
    for (const char* name : {"50% Stationers", "5000 Paper Mart", "A_B Couriers", "AXB Couriers", "Hi! Prints", "Hix Prints"})
        conn().Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES (?, ?)",
                       {QStringLiteral("S%1").arg(++code), QString::fromLatin1(name)});
    // The column is put in upper case but the pattern is not, so patterns must arrive in upper
    // case. With ESCAPE '!' a literal percent sign has to be written "!%" and a literal
    // exclamation mark "!!".
    const auto names = [this](const QString& pattern) {
        orv::db::Recordset rs(conn());
        rs.Open("SELECT SM_NAME FROM ZB_SUPLMST WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME", {pattern});
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) out << rs[0].Str();
        return out.join(QLatin1Char('|'));
    };
    // For "I!" an undoubled mark would turn the closing wildcard of "%I!%" into a literal percent
    // sign and nothing would match. The expected order puts AXB before A_B, because "X" has a
    // lower character code than "_".
    const struct { QString pattern; const char* found; } cases[] = {
        {Like_Contains("50%"), "50% Stationers"},
        {Like_Contains("A_B"), "A_B Couriers"},
        {Like_Contains("I!"), "Hi! Prints"},
        {Like_Contains("COURIERS"), "AXB Couriers|A_B Couriers"},
        {Like_Contains(""), "50% Stationers|5000 Paper Mart|AXB Couriers|A_B Couriers|Hi! Prints|Hix Prints"},
        {Like_Literal("A_B COURIERS"), "A_B Couriers"},
        {Like_Literal("A%"), ""},
        // a pattern the user typed keeps its wildcards; its "!" is itself
        {Like_Typed_Or_All("A_B COURIERS"), "AXB Couriers|A_B Couriers"},
        {Like_Typed_Or_All("HI! PRINTS"), "Hi! Prints"},
        {Like_Typed_Or_All("5%"), "50% Stationers|5000 Paper Mart"},
        {Like_Typed_Or_All(""), "50% Stationers|5000 Paper Mart|AXB Couriers|A_B Couriers|Hi! Prints|Hix Prints"},
    };
    for (const auto& c : cases) EXPECT_EQ(names(c.pattern), QString::fromLatin1(c.found)) << c.pattern.toStdString();
}

TEST_F(ShellProcedures, DocumentIdsRiseWithGapsAndNeverPassThirtyTwoBits) {
    const qint32 a = Get_Next_Trx_Id().value();
    // The id is drawn inside a transaction that is then undone, to show that the sequence stands
    // outside it.
    conn().BeginTrans();
    const qint32 b = Get_Next_Trx_Id().value();
    conn().RollbackTrans();
    const qint32 c = Get_Next_Trx_Id().value();
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);  // the rolled-back id is not handed out again
    // a sequence at the end of the range fails with an overflow error
    if (orv::test::OnPostgres())
        conn().Execute("ALTER SEQUENCE seq_trxmain_trxid MAXVALUE 9999999999 RESTART WITH 2147483648");
    else
        conn().Execute("UPDATE orv_sequences SET seq_value = 2147483647, seq_max = 9999999999 WHERE seq_name = 'seq_trxmain_trxid'");
    // The next draw would be 2147483648, one more than a qint32 holds. Both branches raise the
    // sequence's own maximum to 9999999999 first, so the width of the id is what stops the call,
    // not the end of the sequence.
    try {
        Get_Next_Trx_Id();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number, orv::db::ErrOverflow);
    }
    // The difference is positive when the database's clock is ahead of this machine's; up to five
    // seconds are accepted.
    EXPECT_LE(QDateTime::currentDateTime().secsTo(Get_Server_Date()), 5);
}

TEST_F(ShellProcedures, AutomaticNumbersFollowEachOtherAndARolledBackSaveGivesItsNumberBack) {
    Barrel("AUT", "Y", 101);
    conn().BeginTrans();
    // The draw gives 101 and moves the barrel to 102 within the transaction; the rollback brings
    // 101 back, so the number leaves no gap.
    EXPECT_EQ(Get_Next_Doc_No("2025", Company_Id(1), "AUT"), Doc_No(101));
    conn().RollbackTrans();
    EXPECT_EQ(NextNumber("AUT"), 101);
    conn().BeginTrans();
    EXPECT_EQ(Get_Next_Doc_No("2025", Company_Id(1), "AUT"), Doc_No(101));
    // The second draw in the same transaction sees the first one's update, though nothing is
    // committed yet.
    EXPECT_EQ(Get_Next_Doc_No("2025", Company_Id(1), "AUT"), Doc_No(102));
    conn().CommitTrans();
    EXPECT_EQ(NextNumber("AUT"), 103);
    // a barrel past its end number goes on
    Barrel("END", "Y", 150);
    // The barrel ends at 100, yet 150 is handed out: the end number does not stop a draw.
    EXPECT_EQ(Get_Next_Doc_No("2025", Company_Id(1), "END"), Doc_No(150));
    try {
        Get_Next_Doc_No("2025", Company_Id(1), "NONE");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number, -2147221504);
        EXPECT_EQ(e.Description, "Document Barrel not defined");
    }
    // Setting the number of a missing barrel must fail too; an UPDATE that matches no row would
    // otherwise pass in silence.
    EXPECT_THROW(Set_Next_Doc_No(Doc_No(5), "2025", Company_Id(1), "NONE"), DbError);
}

TEST_F(ShellProcedures, IdAndNumberDrawnTogetherFollowTheSequenceAndTheBarrel) {
    Barrel("AUT", "Y", 101);
    // An id drawn on its own fixes the starting point. The combined call must then return before +
    // 1, which shows that it uses the same sequence and takes one id per call.
    const qint32 before = Get_Next_Trx_Id().value();
    Trx_Id id;
    orv::doc::Doc_No number;
    Get_Next_Trx_Id_And_Doc_No("2025", Company_Id(1), "AUT", &id, &number);
    EXPECT_EQ(id, Trx_Id(before + 1));
    EXPECT_EQ(number, Doc_No(101));
    Get_Next_Trx_Id_And_Doc_No("2025", Company_Id(1), "AUT", &id, &number);
    EXPECT_EQ(id, Trx_Id(before + 2));
    EXPECT_EQ(number, Doc_No(102));
    EXPECT_EQ(NextNumber("AUT"), 103);
    try {
        Get_Next_Trx_Id_And_Doc_No("2025", Company_Id(1), "NONE", &id, &number);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Description, "Document Barrel not defined");
    }
    // the client's id stays a signed 32-bit number
    if (orv::test::OnPostgres())
        conn().Execute("ALTER SEQUENCE seq_trxmain_trxid MAXVALUE 9999999999 RESTART WITH 2147483648");
    else
        conn().Execute("UPDATE orv_sequences SET seq_value = 2147483647, seq_max = 9999999999 WHERE seq_name = 'seq_trxmain_trxid'");
    // The AUT barrel exists and has a next number, so the overflow can only come from the id.
    try {
        Get_Next_Trx_Id_And_Doc_No("2025", Company_Id(1), "AUT", &id, &number);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number, orv::db::ErrOverflow);
    }
}

TEST_F(ShellProcedures, TypedNumbersAreCheckedUnderTheBarrelsLockAgainstEveryStatus) {
    Barrel("MAN", "N", 50);
    // 45 is free and lies below the next number 50, so it is accepted as a late entry into a gap.
    EXPECT_TRUE(Claim_Typed_Doc_No(Doc_No(45), "2025", Company_Id(1), "MAN"));
    EXPECT_EQ(NextNumber("MAN"), 50);  // below the next: the barrel is not moved back
    // Every one of these statuses occupies the number. The row is deleted at the end of each
    // round, so that each status has to block the number by itself.
    for (const char* status : {"N", "Y", "C"}) {
        UseNumber("MAN", 60, QString::fromLatin1(status));
        // The table name is given in lower case here and in upper case further down; both are
        // accepted.
        EXPECT_TRUE(Check_Doc_No_Exists(Doc_No(60), "2025", Company_Id(1), "MAN", "zb_fin_trxmain"));
        EXPECT_FALSE(Claim_Typed_Doc_No(Doc_No(60), "2025", Company_Id(1), "MAN"));
        EXPECT_EQ(NextNumber("MAN"), 50);  // refused before the barrel moved
        conn().Execute("DELETE FROM ZB_FIN_TRXMAIN");
    }
    UseNumber("MAN", 60, "R");
    // One row with number 60 is stored, and each of these three checks changes one part of its
    // key: the year, the company, then the type. Any difference makes the number free.
    EXPECT_FALSE(Check_Doc_No_Exists(Doc_No(60), "2026", Company_Id(1), "MAN", "ZB_FIN_TRXMAIN"));
    EXPECT_FALSE(Check_Doc_No_Exists(Doc_No(60), "2025", Company_Id(2), "MAN", "ZB_FIN_TRXMAIN"));
    EXPECT_FALSE(Check_Doc_No_Exists(Doc_No(60), "2025", Company_Id(1), "JV", "ZB_FIN_TRXMAIN"));
    // A table the check does not handle raises an error instead of answering "not used", which a
    // caller would take as leave to go on.
    EXPECT_THROW(Check_Doc_No_Exists(Doc_No(60), "2025", Company_Id(1), "MAN", "ZB_FIN_TRXTAX"), DbError);
    // The barrel only moves forward: 7 is below the next number 50 and changes nothing, while 50
    // itself moves it to 51.
    Set_Next_Doc_No(Doc_No(7), "2025", Company_Id(1), "MAN");
    EXPECT_EQ(NextNumber("MAN"), 50);
    Set_Next_Doc_No(Doc_No(50), "2025", Company_Id(1), "MAN");
    EXPECT_EQ(NextNumber("MAN"), 51);
    EXPECT_THROW(Claim_Typed_Doc_No(Doc_No(1), "2025", Company_Id(1), "NONE"), DbError);
}

TEST_F(ShellProcedures, TheBarrelCheckSetsTheNumberBoxByItsFlagAndTellsAMissingBarrelOnce) {
    Barrel("AUT", "Y", 101);
    Barrel("MAN", "N", 50);
    Barrel("ODD", "y", 7);
    QLineEdit box;
    // The starting value -1 is found in no barrel here, so a changed variable proves that the call
    // wrote it.
    Doc_No start(-1), end(-1), next(-1);
    QString flag;
    // With flag "Y" the number is given automatically, so the user may not type in the box.
    EXPECT_TRUE(Check_Doc_Barrel(&box, start, end, next, flag, "2025", Company_Id(1), "AUT"));
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(next, Doc_No(101));
    EXPECT_EQ(flag, "Y");
    // With flag "N" the box is opened and offers the next number, 50, as a suggestion.
    EXPECT_TRUE(Check_Doc_Barrel(&box, start, end, next, flag, "2025", Company_Id(1), "MAN"));
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.text(), "50");
    EXPECT_EQ(start, Doc_No(1));
    EXPECT_EQ(end, Doc_No(100));
    // The box is given a text and a state that differ from what flag "N" would set, so that a
    // change by the next call would show.
    box.setText("12");
    box.setEnabled(false);
    EXPECT_TRUE(Check_Doc_Barrel(&box, start, end, next, flag, "2025", Company_Id(1), "ODD"));
    EXPECT_FALSE(box.isEnabled());  // neither "Y" nor "N": left as it was
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(flag, "y");
    EXPECT_TRUE(Messages().empty());
    // Reset so that the failed read can be seen to leave the caller's variable untouched.
    next = Doc_No(-1);
    EXPECT_FALSE(Check_Doc_Barrel(&box, start, end, next, flag, "2025", Company_Id(1), "NONE"));
    EXPECT_EQ(next, Doc_No(-1));
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].prompt, " Document barrels for entered transaction type not defined. Cannot Proceed");
    EXPECT_EQ(Messages()[0].informative,
              "Transaction type NONE has no number barrel for year 2025 of company 1: TrxTypes gives it one");
    EXPECT_EQ(Messages()[0].icon, orv::ui::vbCritical);
    // The header's later reads of the same missing barrel for the box say
    // nothing; another barrel missing is told, and so is this one again once
    // the box has found a barrel meanwhile. Another box is told for itself.
    EXPECT_FALSE(Check_Doc_Barrel(&box, start, end, next, flag, "2025", Company_Id(1), "NONE"));
    EXPECT_EQ(Messages().size(), 1u);
    // The same type in another year is another barrel, so a second message appears.
    EXPECT_FALSE(Check_Doc_Barrel(&box, start, end, next, flag, "2026", Company_Id(1), "NONE"));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].informative,
              "Transaction type NONE has no number barrel for year 2026 of company 1: TrxTypes gives it one");
    // A successful read makes the box forget what it has told. The next call repeats the last
    // barrel reported missing, and it is reported again.
    EXPECT_TRUE(Check_Doc_Barrel(&box, start, end, next, flag, "2025", Company_Id(1), "AUT"));
    EXPECT_FALSE(Check_Doc_Barrel(&box, start, end, next, flag, "2026", Company_Id(1), "NONE"));
    EXPECT_EQ(Messages().size(), 3u);
    QLineEdit other;
    EXPECT_FALSE(Check_Doc_Barrel(&other, start, end, next, flag, "2026", Company_Id(1), "NONE"));
    EXPECT_EQ(Messages().size(), 4u);
    // A save's read refuses in the same words, each time.
    for (int i = 0; i < 2; ++i) {
        try {
            // No box is passed here, so there is nothing to remember a told message by; both
            // rounds must throw.
            Read_Doc_Barrel(nullptr, start, end, next, flag, "2026", Company_Id(1), "NONE");
            // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the
            // test.
            ADD_FAILURE() << "a missing barrel was read";
        } catch (const orv::db::Refusal& r) {
            EXPECT_EQ(r.text, " Document barrels for entered transaction type not defined. Cannot Proceed");
            EXPECT_FALSE(r.informative.isEmpty());
        }
    }
}

// Numbers as wide as the columns take (ten digits; the barrel moves one past
// the number it gives) go through the barrel, the typed check and the
// stored row as the whole numbers they are, and read back as their digits
// (a double wrote such a number "1e+10").
TEST_F(ShellProcedures, WideDocumentNumbersStayWholeNumbersEverywhere) {
    // The start leaves room for two steps: the claim takes 9999999997, the draw takes 9999999998,
    // and the barrel then stands at 9999999999, the last number of ten digits.
    const qint64 wide = 9999999997LL;
    // The cast loses nothing, since a double holds every whole number up to 2^53, about 9 * 10^15.
    Barrel("WID", "N", static_cast<double>(wide));
    QLineEdit box;
    orv::doc::Doc_No start, end, next;
    QString flag;
    ASSERT_TRUE(Check_Doc_Barrel(&box, start, end, next, flag, "2025", Company_Id(1), "WID"));
    EXPECT_EQ(next, Doc_No(wide));
    EXPECT_EQ(box.text(), "9999999997");
    EXPECT_TRUE(Claim_Typed_Doc_No(Doc_No(wide), "2025", Company_Id(1), "WID"));
    // The draw works although the barrel's flag is "N": the flag steers the box, not this
    // function. Its result also proves that the claim moved the barrel on by one.
    EXPECT_EQ(Get_Next_Doc_No("2025", Company_Id(1), "WID"), Doc_No(wide + 1));
    conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO) "
                   "VALUES (?, 1, '2025', 1, 'WID', ?)",
                   {Get_Next_Trx_Id(), wide + 1});
    // The stored number is found and its neighbour, one lower, is not, so the comparison is exact
    // to the last digit.
    EXPECT_TRUE(Check_Doc_No_Exists(Doc_No(wide + 1), "2025", Company_Id(1), "WID", "ZB_FIN_TRXMAIN"));
    EXPECT_FALSE(Check_Doc_No_Exists(Doc_No(wide), "2025", Company_Id(1), "WID", "ZB_FIN_TRXMAIN"));
    EXPECT_FALSE(Claim_Typed_Doc_No(Doc_No(wide + 1), "2025", Company_Id(1), "WID"));
    orv::db::Recordset rs(conn());
    rs.Open("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'WID'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].DocNo(), Doc_No(wide + 1));
    EXPECT_EQ(orv::doc::Doc_No_Text(rs[0].DocNo()), "9999999998");
}

TEST_F(ShellProcedures, PeriodsAndYearStartsFromTheCalendar) {
    // 15 November 2024 and 31 March 2025 fall in the same financial year, which began on 1 April
    // 2024.
    EXPECT_EQ(Get_Year_Start(QDate(2024, 11, 15)), QDate(2024, 4, 1));
    EXPECT_EQ(Get_Year_Start_Period(QDate(2025, 3, 31)), QDate(2024, 4, 1));
    EXPECT_EQ(Get_Period_Of_Date(1, QDate(2024, 11, 15)), QDate(2024, 11, 1));
    // outside every year
    EXPECT_EQ(Get_Year_Start(QDate(2030, 6, 9)), QDate(2030, 6, 9));
    // For a date that no year covers, this function falls back to the first of the date's month,
    // the one above returns the date itself, and Get_Period_Of_Date gives an invalid date. Callers
    // of the last must test isValid().
    EXPECT_EQ(Get_Year_Start_Period(QDate(2030, 6, 9)), QDate(2030, 6, 1));
    EXPECT_FALSE(Get_Period_Of_Date(1, QDate(2030, 6, 9)).isValid());
    // The same date has a period under 1 but none under 2, so the first argument takes part in the
    // search.
    EXPECT_FALSE(Get_Period_Of_Date(2, QDate(2024, 11, 15)).isValid());
}

} // namespace
