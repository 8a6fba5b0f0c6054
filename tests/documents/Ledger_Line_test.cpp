// The typed ledger line's conversions: from the line grid's cells and back,
// from a stored row and into a row to write.
#include "documents/core/Ledger_Line.h"

#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Typed_Kind.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace orv::entry;

// Builds a row of full width with blanks in the columns not named, so a test lists just the cells
// it cares about.
QStringList Cells(std::initializer_list<std::pair<int, const char*>> cells) {
    QStringList row;
    for (int i = 0; i < col::Count; ++i) row << QString();
    for (const auto& [c, text] : cells) row[c] = QString::fromUtf8(text);
    return row;
}

TEST(Ledger_Line, CellsGiveTypedValuesAndNameTheJunk) {
    struct Case {
        const char* name;
        QStringList cells;
        Amount_Layout layout;
        // Amounts are whole paise, so 1,250.50 is expected as 125050.
        qint64 amount;
        Side side;
        qint64 debit, credit;
        // The columns whose text could not be read. Such a cell gives a zero or empty value and
        // its column is listed here, so a caller can tell junk from a blank.
        QList<int> unreadable;
    };
    // The journal layout reads the debit and credit cells; the other reads one amount and a D or C
    // beside it.
    const auto J = Amount_Layout::Dr_Cr;
    const auto A = Amount_Layout::Amount;
    // With both sides filled, amount and side follow the debit, while Debit() and Credit() still
    // give both figures: 10 and 2.5 become 1000 and 250. An amount with no side, such as 5 with X,
    // counts on neither.
    const Case cases[] = {
        {"empty line", Cells({}), J, 0, Side::None, 0, 0, {}},
        {"grouped debit", Cells({{col::AmountDr, "1,250.50"}}), J, 125050, Side::Dr, 125050, 0, {}},
        {"credit", Cells({{col::AmountCr, " 75 "}}), J, 7500, Side::Cr, 0, 7500, {}},
        {"zero credit keeps its side", Cells({{col::AmountCr, "0"}}), J, 0, Side::Cr, 0, 0, {}},
        {"both sides", Cells({{col::AmountDr, "10"}, {col::AmountCr, "2.5"}}), J, 1000, Side::Dr, 1000, 250, {}},
        {"negative", Cells({{col::AmountDr, "-3.10"}}), J, -310, Side::Dr, -310, 0, {}},
        {"junk", Cells({{col::AmountDr, "1O0"}}), J, 0, Side::None, 0, 0, {col::AmountDr}},
        {"a third decimal is junk", Cells({{col::AmountCr, "12.345"}}), J, 0, Side::Cr, 0, 0, {col::AmountCr}},
        {"amount layout", Cells({{col::Amount, "99.99"}, {col::DrCr, "C"}}), A, 9999, Side::Cr, 0, 9999, {}},
        {"amount layout ignores the journal cells",
         Cells({{col::Amount, "5"}, {col::DrCr, "D"}, {col::AmountCr, "7"}}), A, 500, Side::Dr, 500, 0, {}},
        {"no side", Cells({{col::Amount, "5"}, {col::DrCr, "X"}}), A, 500, Side::None, 0, 0, {}},
        {"junk amount", Cells({{col::Amount, "abc"}, {col::DrCr, "D"}}), A, 0, Side::Dr, 0, 0, {col::Amount}},
        // shares and a rate are plain numbers: grouped is read, an exponent or junk is named
        {"grouped shares", Cells({{col::Shares, "1,000"}, {col::Rate, "12.3456"}}), A, 0, Side::None, 0, 0, {}},
        {"figures with an exponent or junk", Cells({{col::Shares, "1e3"}, {col::Rate, "2x5"}}), A, 0, Side::None, 0, 0,
         {col::Shares, col::Rate}},
    };
    for (const auto& c : cases) {
        const Ledger_Line l = From_Cells(c.cells, c.layout);
        EXPECT_EQ(l.amount, c.amount) << c.name;
        EXPECT_EQ(l.side, c.side) << c.name;
        EXPECT_EQ(l.Debit(), c.debit) << c.name;
        EXPECT_EQ(l.Credit(), c.credit) << c.name;
        EXPECT_EQ(l.unreadable, c.unreadable) << c.name;
    }
}

// One row with many kinds of cell, three of them unreadable on purpose, to show that a bad cell
// does not spoil the others.
TEST(Ledger_Line, CellsGiveDatesNumbersAndFlags) {
    const Ledger_Line l = From_Cells(
        Cells({{col::SrNo, "3"}, {col::GLCode, "2100"}, {col::PartyAppl, "C"}, {col::Party, "P1"},
               {col::FromPeriod, "05-Apr-2024"}, {col::ToPeriod, "2024-04-30"}, {col::RefDt1, "31-Foo-2024"},
               {col::Security, "42"}, {col::IssueSeries, "7x"}, {col::CurrentKM, "1,200.5"},
               {col::TaxType, "T"}, {col::TaxableAmt, "100.005"}, {col::TaxPerc, "18"},
               {col::PurchaseSell, "Sell"}, {col::Dummy, "Y"}, {col::FillGL, "Y"}, {col::UpdateFlag, "U"},
               {col::LinkDocNo, "JV/4"}, {col::LinkTrxid, "17"}, {col::LinkSrNo, "2"}}),
        Amount_Layout::Dr_Cr);
    EXPECT_EQ(l.srNo, 3);
    EXPECT_EQ(l.partyType, "C");
    // Dates are read both with a month name and in year-month-day form.
    EXPECT_EQ(l.fromPeriod, QDate(2024, 4, 5));
    EXPECT_EQ(l.toPeriod, QDate(2024, 4, 30));
    // A date that cannot be read leaves an invalid QDate, the same as an empty cell would; its
    // entry in the unreadable list tells the two apart.
    EXPECT_FALSE(l.refDates[0].isValid());
    EXPECT_EQ(l.security, 42);
    EXPECT_EQ(l.issueSeries, std::nullopt);  // named as junk, never read by its leading digit
    // The reading is optional, so it is asserted before the next line dereferences it.
    ASSERT_TRUE(l.vehicle.currentKm);
    EXPECT_EQ(orv::typed::Figure_Text(*l.vehicle.currentKm), "1200.5");
    EXPECT_EQ(l.tax.taxable, 0);  // a third decimal is named as junk, never rounded
    EXPECT_EQ(orv::typed::Figure_Text(l.tax.percent), "18");
    // The cell holds a whole word, the line just its letter; To_Cells has to turn it back into the
    // word.
    EXPECT_EQ(l.equity.trade, "S");
    EXPECT_TRUE(l.gl.dummy);
    EXPECT_TRUE(l.gl.filled);
    EXPECT_TRUE(l.saved);
    EXPECT_EQ(l.linkTrxId, orv::doc::Trx_Id(17));
    EXPECT_EQ(l.linkSrNo, 2);
    EXPECT_EQ(l.unreadable, (QList<int>{col::IssueSeries, col::RefDt1, col::TaxableAmt}));  // in column order
    // A GL code that takes no party: the line stores none.
    EXPECT_EQ(From_Cells(Cells({{col::PartyAppl, "N"}}), Amount_Layout::Dr_Cr).partyType, QString());
}

TEST(Ledger_Line, CellsWrittenReadBackTheSameLine) {
    // The cells are written exactly as To_Cells writes them: 1250.5 without a trailing zero, dates
    // with a month name, the party type both as a word and as a letter. Other spellings of the
    // same values would read correctly but fail the comparison.
    const QStringList loaded =
        Cells({{col::SrNo, "2"}, {col::GLCode, "5000"}, {col::Particulars, "Rent"}, {col::PartyType, "Supplier"},
               {col::PartyAppl, "S"}, {col::Party, "SUP1"}, {col::Team, "AI"}, {col::Location, "MUM"},
               {col::Amount, "1250.5"}, {col::DrCr, "D"}, {col::AmountDr, "1250.5"}, {col::FromPeriod, "01-Apr-2024"},
               {col::Ref1, "R-9"}, {col::RefDt2, "15-May-2024"}, {col::Equity, "12"}, {col::Shares, "10.5"},
               {col::PurchaseSell, "Purchase"}, {col::Dummy, "Y"}, {col::UpdateFlag, "U"}});
    const Ledger_Line l = From_Cells(loaded, Amount_Layout::Dr_Cr);
    EXPECT_EQ(To_Cells(l), loaded);
    // The line was read from the debit cell, and To_Cells fills the single amount and its side as
    // well, so the other layout reads the same 125050.
    EXPECT_EQ(From_Cells(To_Cells(l), Amount_Layout::Amount).amount, 125050);
    // An empty line stays empty.
    EXPECT_EQ(To_Cells(Ledger_Line{}), Cells({}));
}

class Ledger_Line_Db : public orv::test::DbTest {};

// Takes a line through the table and back, then reads a second row that was not written by
// Fill_Row.
TEST_F(Ledger_Line_Db, RowWrittenAndReadBack) {
    Ledger_Line l;
    l.srNo = 1;
    l.glCode = QStringLiteral("2100");
    l.particulars = QStringLiteral("Bill");
    l.partyType = QStringLiteral("S");
    l.partyCode = QStringLiteral("SUP1");
    l.amount = 100050;
    l.side = Side::Cr;
    l.security = 42;
    l.fromPeriod = QDate(2024, 4, 1);
    // The reference lists are indexed from zero. Filling one late position in each shows that an
    // entry comes back in its own place and not in the first free one.
    l.refNos[3] = QStringLiteral("R4");
    l.refDates[2] = QDate(2024, 5, 15);
    l.linkTrxId = orv::doc::Trx_Id(9);
    l.linkSrNo = 1;
    orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
    Fill_Row(l, r);
    // The two key columns are set here, after Fill_Row and before the insert.
    r.Set({{"TM_TRXID", 9}, {"TM_SRNO", l.srNo}}).Insert(conn());
    // A fraction of a paisa left by another writer reads rounded.
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_GLCODE, TM_AMOUNT_CONVERTED, "
                                  "TM_DRCR_FLG) VALUES (9, 2, '5000', ?, 'D')"),
                   {12.345});

    orv::db::Recordset rs(conn());
    // The order matters, since the test takes row 1 first and then moves on to row 2.
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = 9 ORDER BY TM_SRNO"));
    const Ledger_Line back = From_Record(rs);
    EXPECT_EQ(back.glCode, l.glCode);
    EXPECT_EQ(back.partyType, l.partyType);
    EXPECT_EQ(back.partyCode, l.partyCode);
    EXPECT_EQ(back.amount, 100050);
    EXPECT_EQ(back.side, Side::Cr);
    EXPECT_EQ(back.security, 42);
    // A security of 42 was stored but no issue series, and the missing one comes back as no value,
    // not as zero.
    EXPECT_FALSE(back.issueSeries.has_value());
    EXPECT_EQ(back.fromPeriod, QDate(2024, 4, 1));
    EXPECT_FALSE(back.toPeriod.isValid());
    EXPECT_EQ(back.refNos[3], "R4");
    EXPECT_EQ(back.refDates[2], QDate(2024, 5, 15));
    EXPECT_EQ(back.linkTrxId, orv::doc::Trx_Id(9));
    // The line written above never had this flag set. Reading it from a record is what marks it as
    // stored.
    EXPECT_TRUE(back.saved);
    rs.MoveNext();
    // 12.345 is 1234.5 paise, which rounds up to 1235. From_Record reads the current row without
    // moving on, so the next line can read the same row again.
    EXPECT_EQ(From_Record(rs).amount, 1235);
    EXPECT_EQ(From_Record(rs).side, Side::Dr);
}

} // namespace
