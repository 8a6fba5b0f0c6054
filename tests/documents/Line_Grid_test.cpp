// The line grid's layout and figures, on a grid filled directly.
#include "documents/forms/Line_Grid.h"
#include "platform/db/Refusal.h"
#include "platform/ui/VSFlexGrid.h"

#include <QWidget>
#include <gtest/gtest.h>

using orv::entry::Line_Grid;
namespace col = orv::entry::col;

namespace {

// The form owns the grid as its parent and lines is built on both, so the members must stay in
// this order: form and grid exist before lines, and lines is destroyed before them.
class LineGrid : public ::testing::Test {
protected:
    QWidget form;
    orv::ui::VSFlexGrid* grid = new orv::ui::VSFlexGrid(&form);
    Line_Grid lines{form, *grid};

    void SetUp() override { lines.Init_Entry_Grid(); }
    // A line on row r: GL code, side and amount (or debit and credit).
    void Line(int r, const char* gl, const char* side, const char* amount, const char* dummy = "N") {
        // Keeps a blank row below the line written. After Init_Entry_Grid there are two rows, so
        // row 1 finds 2 <= 2 and the grid grows to three.
        if (grid->Rows() <= r + 1) grid->SetRows(r + 2);
        grid->SetTextMatrix(r, col::GLCode, QLatin1String(gl));
        grid->SetTextMatrix(r, col::DrCr, QLatin1String(side));
        grid->SetTextMatrix(r, col::Amount, QLatin1String(amount));
        // The amount goes into both layouts, so the helper serves the net as well as the debit and
        // credit totals. A side other than D, blank included, lands in the credit column.
        grid->SetTextMatrix(r, QLatin1String(side) == QLatin1String("D") ? col::AmountDr : col::AmountCr,
                            QLatin1String(amount));
        grid->SetTextMatrix(r, col::Dummy, QLatin1String(dummy));
    }
};

TEST_F(LineGrid, LaysOutTheFixedColumnsWithTheirHeadingsAndShowsTheSetUpOnes) {
    Line(1, "5001", "D", "10");
    lines.Init_Entry_Grid();
    EXPECT_EQ(grid->Cols(), 113);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, col::GLCode), QString());
    QList<int> shown;
    for (int c = 0; c < grid->Cols(); ++c)
        if (!grid->ColHidden(c)) shown << c;
    EXPECT_EQ(shown, (QList<int>{0, 1, 2, 6, 7, 13, 14, 28, 29, 63}));
    EXPECT_EQ(grid->TextMatrix(0, 32), QStringLiteral("From Period "));
    EXPECT_EQ(grid->TextMatrix(0, 39), QStringLiteral("Ref 3 "));
    EXPECT_EQ(grid->TextMatrix(0, 91), QStringLiteral("Parent_LeaseID"));
    EXPECT_EQ(grid->TextMatrix(0, 88), QString());
    EXPECT_EQ(lines.NetText(), QStringLiteral("0.00"));
    // A fresh layout has no side yet; once a net has been worked out, even zero carries C.
    EXPECT_EQ(lines.NetDrCr(), QString());

    // A set flag hides its column: with the flags on, 13 and 14 disappear while 63 stays. With
    // none on, the columns listed below show and 15 is still hidden.
    lines.Set_Grid_Columns({true, true, true, true, true, true, true, true, true, true, true, true, true, true});
    EXPECT_TRUE(grid->ColHidden(13));
    EXPECT_TRUE(grid->ColHidden(14));
    EXPECT_FALSE(grid->ColHidden(63));
    lines.Set_Grid_Columns({});
    for (int c : {3, 4, 8, 10, 11, 12, 13, 14, 16, 17, 18, 19, 22, 23}) EXPECT_FALSE(grid->ColHidden(c)) << c;
    EXPECT_TRUE(grid->ColHidden(15));
}

// The side is the one that would balance the document, so 100.00 of debit gives C. A header amount
// counts like a line: 5000 paise on C leaves 50.00 to go on D.
TEST_F(LineGrid, NetAmountRoundsEachLineAndTakesTheBalancingSide) {
    struct Case {
        std::vector<std::tuple<const char*, const char*>> lines;  // side, amount
        const char* headerSide;
        qint64 header;  // paise
        const char* net;
        const char* side;
    };
    // Two debits of 0.004 each round to 0.00 before they are added, where their sum of 0.008 would
    // have given 0.01. In the last case the line of 75 has no side and is left out, and 0.105
    // rounds up to 0.11.
    const Case cases[] = {
        {{}, "", 0, "0.00", "C"},
        {{{"D", "100"}}, "", 0, "100.00", "C"},
        {{{"C", "100"}}, "", 0, "100.00", "D"},
        {{{"D", "100"}, {"C", "100"}}, "", 0, "0.00", "C"},
        {{}, "C", 5000, "50.00", "D"},
        {{}, "D", 5000, "50.00", "C"},
        {{{"D", "0.004"}, {"D", "0.004"}}, "", 0, "0.00", "C"},
        {{{"", "75"}, {"D", "0.105"}}, "", 0, "0.11", "C"},
    };
    for (const auto& c : cases) {
        lines.Init_Entry_Grid();
        int r = 1;
        for (const auto& [side, amount] : c.lines) Line(r++, "5001", side, amount);
        // Naming the Amount column makes the net be worked out at once; the next test names
        // another column and gets no new net.
        lines.Update_Grid_Totals(1, col::Amount, QLatin1String(c.headerSide), c.header);
        EXPECT_EQ(lines.NetText(), QLatin1String(c.net)) << c.net << c.side;
        EXPECT_EQ(lines.NetDrCr(), QLatin1String(c.side)) << c.net << c.side;
    }
}

// The adjustment is held until a net is calculated and then dropped: 10.00 of debit and the held
// 500 paise give 15.00, and the calculation after that gives 10.00 again.
TEST_F(LineGrid, HeaderAdjustmentWaitsForTheNextNetAndIsUsedOnce) {
    Line(1, "5001", "D", "10");
    lines.Update_Grid_Totals(1, col::Particulars, QStringLiteral("D"), 500);
    EXPECT_EQ(lines.NetText(), QStringLiteral("0.00"));
    lines.Calc_Net_Balance();
    EXPECT_EQ(lines.NetText(), QStringLiteral("15.00"));
    lines.Calc_Net_Balance();
    EXPECT_EQ(lines.NetText(), QStringLiteral("10.00"));
}

TEST_F(LineGrid, APurchasesRateIsItsAmountOverItsSharesRoundedOnceToFourDecimals) {
    // 0.03 / 200 is 0.00015 exactly: a half of the fourth decimal, away from
    // zero (through a double it was 0.0001); just under it, down.
    struct Case { const char* shares; const char* amount; const char* rate; };
    // A whole rate appears without decimals, as with 0.0001 shares, and 1345.01 over 200 is
    // 6.72505, another exact half that goes up.
    const Case cases[] = {
        {"200", "0.03", "0.0002"},     {"201", "0.03", "0.0001"},     {"200", "1345.01", "6.7251"},
        {"3", "100", "33.3333"},       {"3", "200", "66.6667"},       {"0.0001", "1660492.61", "16604926100"},
        {"12345.6789", "1660492.62", "134.4999"},
    };
    for (const Case& c : cases) {
        grid->SetTextMatrix(1, col::PurchaseSell, QStringLiteral("Purchase"));
        grid->SetTextMatrix(1, col::Shares, QLatin1String(c.shares));
        // Blanked so that the rate read below cannot be left over from the case before.
        grid->SetTextMatrix(1, col::Rate, QString());
        grid->SetTextMatrix(1, col::Amount, QLatin1String(c.amount));  // the edit, outside an editor
        grid->SetRow(1);
        grid->SetCol(col::Amount);
        bool cancel = false;
        lines.Validate_Grid_Cell(1, col::Amount, cancel, orv::entry::Line_Args{});
        EXPECT_FALSE(cancel);
        EXPECT_EQ(grid->TextMatrix(1, col::Rate), QLatin1String(c.rate)) << c.amount << " / " << c.shares;
    }
}

// Here the rounding comes after the adding, unlike the net: 0.004 and 0.004 make 0.008, which is 1
// paisa. The 500 marked Y and the 700 with a blank mark are both left out.
TEST_F(LineGrid, DebitCreditTotalsLeaveDummyLinesOutAndRoundOnlyTheTotal) {
    lines.Use_DrCr_Layout();
    Line(1, "5001", "D", "0.004");
    Line(2, "5002", "D", "0.004");
    Line(3, "5003", "D", "500", "Y");
    Line(4, "5004", "D", "700", "");
    Line(5, "5005", "C", "12.34");
    lines.Calc_DrCr_Totals();
    EXPECT_EQ(lines.TotalDrPaise(), 1);
    EXPECT_EQ(lines.TotalCrPaise(), 1234);
}

// Row 3 has a side and an amount but no GL code, and row 2 above it has no line. The net reads on
// past the gap, 100 and 40 making 140.00.
TEST_F(LineGrid, ALineBelowAGapStillCountsAndStopsTheSave) {
    Line(1, "5001", "D", "100");
    grid->SetRows(5);
    grid->SetTextMatrix(3, col::DrCr, QStringLiteral("D"));
    grid->SetTextMatrix(3, col::Amount, QStringLiteral("40"));
    grid->SetTextMatrix(3, col::SrNo, QStringLiteral("3"));
    lines.Calc_Net_Balance();
    EXPECT_EQ(lines.NetText(), QStringLiteral("140.00"));
    auto refusal = [&]() -> QString {
        try {
            lines.Refuse_Line_Gaps();
        } catch (const orv::db::Refusal& r) {
            return r.text;
        }
        return QString();
    };
    EXPECT_EQ(refusal(), QStringLiteral("Enter GL Code in line 2"));
    grid->SetTextMatrix(2, col::GLCode, QStringLiteral("5002"));
    EXPECT_EQ(refusal(), QStringLiteral("Enter GL Code in line 3"));
    grid->SetTextMatrix(3, col::GLCode, QStringLiteral("5003"));
    EXPECT_EQ(refusal(), QString());
}

TEST_F(LineGrid, ClearingARowKeepsItsNumberCodeNarrationTeamAndLocation) {
    Line(1, "5001", "D", "100");
    // The other columns get a marker, since a cell that was empty from the start would prove
    // nothing about being cleared.
    for (int c = 0; c < col::Count; ++c)
        if (c != col::GLCode && c != col::DrCr && c != col::Amount && c != col::AmountDr)
            grid->SetTextMatrix(1, c, QStringLiteral("x%1").arg(c));
    lines.Clear_Grid_Row(1);
    for (int c : {0, 2, 6, 7, 84, 85, 112}) EXPECT_FALSE(grid->TextMatrix(1, c).isEmpty()) << c;
    EXPECT_EQ(grid->TextMatrix(1, col::GLCode), QStringLiteral("5001"));
    for (int c : {3, 5, 28, 29, 30, 63, 83}) EXPECT_TRUE(grid->TextMatrix(1, c).isEmpty()) << c;
    EXPECT_EQ(lines.NetText(), QStringLiteral("0.00"));
}

// Row 4 is the blank one that Line keeps below the last line; it holds nothing saved and so gets
// no U.
TEST_F(LineGrid, MarkingSavedRowsLeavesTheEntryRow) {
    Line(1, "5001", "D", "1");
    Line(2, "5002", "D", "1");
    Line(3, "5003", "C", "2");
    lines.Mark_Rows_Saved();
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid->TextMatrix(r, col::UpdateFlag), QStringLiteral("U"));
    EXPECT_EQ(grid->TextMatrix(4, col::UpdateFlag), QString());
}

} // namespace

#include "app/Session_State.h"
#include "support/TestDatabase.h"

namespace {

// The parcels go into a second grid that is passed with each call, apart from the entry grid that
// lines is built on.
class EquityLots : public orv::test::DbTest {
protected:
    QWidget form;
    orv::ui::VSFlexGrid* grid = new orv::ui::VSFlexGrid(&form);
    orv::ui::VSFlexGrid* parcels = new orv::ui::VSFlexGrid(&form);
    Line_Grid lines{form, *grid};

    // One open purchase for company 1, group 01 and equity 5. Its id is also its link id, which
    // the staged allocations refer to.
    void Parcel(int id, const char* date, double qty, double rate, double balQty, double balAmt) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP,"
                                      " ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_BILLDATE, ET_QTY, ET_RATE,"
                                      " ET_BALQTY, ET_BALAMT) VALUES (?, ?, 1, '01', 5, 'P', ?, ?, ?, ?, ?, ?)"),
                       {id, id, QDate::fromString(QLatin1String(date), Qt::ISODate),
                        QDate::fromString(QLatin1String(date), Qt::ISODate), qty, rate, balQty, balAmt});
    }
};

TEST_F(EquityLots, OffersOpenParcelsOldestFirstNetOfThisSessionsAllocations) {
    Parcel(11, "2026-04-02", 100, 10, 100, 1000);
    Parcel(12, "2026-04-05", 50, 12, 50, 600);
    Parcel(13, "2026-04-06", 40, 11, 40, 440);
    Parcel(14, "2026-04-25", 70, 15, 70, 1050);  // after the contract date
    g_SessionId = 77;
    // This session's earlier sell line took all of parcel 11 and more than parcel 13 holds;
    // another session's allocation does not count.
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX_TEMP (ET_SESSION_ID, ET_LINK_TRXID, ET_QTY, ET_COST)"
                                  " VALUES (77, 11, 100, 1000), (77, 13, 41, 451), (78, 12, 50, 600)"));
    // Column 6 is the balance less what this session staged: 100 less 100 leaves 0 for parcel 11,
    // which is still listed, while 40 less 41 is negative and drops parcel 13. Parcel 12 keeps its
    // 50 because the staged row belongs to session 78.
    lines.Load_Equity_Lots(*parcels, 1, 5, QDate(2026, 4, 10), 3, QStringLiteral("01"));
    EXPECT_EQ(parcels->Cols(), 11);
    EXPECT_EQ(parcels->TextMatrix(1, 10), QStringLiteral("11"));
    EXPECT_EQ(parcels->TextMatrix(1, 6), QStringLiteral("0"));
    EXPECT_EQ(parcels->TextMatrix(1, 1), QStringLiteral("3"));
    EXPECT_EQ(parcels->TextMatrix(2, 10), QStringLiteral("12"));
    EXPECT_EQ(parcels->TextMatrix(2, 6), QStringLiteral("50"));
    EXPECT_EQ(parcels->TextMatrix(2, 7), QStringLiteral("600"));
    EXPECT_EQ(parcels->TextMatrix(2, 9), QStringLiteral("600"));
    EXPECT_EQ(parcels->TextMatrix(2, 8), QString());
    EXPECT_EQ(parcels->TextMatrix(3, 10), QString());  // parcel 13 over-taken, 14 too late
    EXPECT_EQ(parcels->Rows(), 5);                       // three parcels read and a spare row
    // The session id is a global, so it is put back for the tests that follow.
    g_SessionId = 0;
}

TEST_F(EquityLots, AFormsTokenDeductsOnlyWhatThatFormStaged) {
    Parcel(11, "2026-04-02", 100, 10, 100, 1000);
    g_SessionId = 77;
    // Two forms of one session: the other form's 60 shares do not count.
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX_TEMP (ET_SESSION_ID, ET_FORM_TOKEN, ET_LINK_TRXID, ET_QTY,"
                                  " ET_COST) VALUES (77, 501, 11, 30, 300), (77, 502, 11, 60, 600)"));
    lines.Load_Equity_Lots(*parcels, 1, 5, QDate(2026, 4, 10), 3, QStringLiteral("01"), 501);
    // Only what token 501 staged comes off: 100 less 30 is 70, and 1000 less 300 is 700. Deducting
    // the whole session would leave 10 shares.
    EXPECT_EQ(parcels->TextMatrix(1, 6), QStringLiteral("70"));
    EXPECT_EQ(parcels->TextMatrix(1, 7), QStringLiteral("700"));
    g_SessionId = 0;
}

} // namespace
