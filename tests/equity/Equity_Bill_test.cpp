// Saving broker bills: purchases open lots with their demat holding, sales
// consume the lots the form staged, and a bill that cannot take its shares
// leaves nothing behind.
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Jv.h"
#include "banking/forms/Reversal_Request.h"

#include "app/Mod_Common_Db.h"
#include "books/Ledger_Books.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Wtavg.h"
#include "equity/reports/Bill_Print.h"
#include "ledger/core/Wtavg_Journal.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "server/Books_Check.h"
#include "server/Closed_Equity_Years.h"
#include "server/Holding_Writer.h"
#include "server/Wtavg_Walk.h"
#include "equity/Equity_Bill_Fixture.h"
#include "support/Broker_Bill.h"
#include "support/Lot_Writes.h"
#include "support/TestDatabase.h"
#include "support/Wtavg_Places.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <map>

using namespace orv::equity;
using orv::equity::fixture::Equity_Bill_Save;
using orv::equity::fixture::Weighted_Bills;

namespace {

// Costs the sale rows a document booked of the equities a weighted-average
// company holds in group "01", and any other uncosted sale row of them: what
// a save's writer does at its end (Holding_Writer::Finish), for the rows a
// test uncosted by SQL.
void Cost_Weighted_Sales(orv::db::Connection& c, qint64 trxIdMain) {
    orv::db::Recordset sold(c);
    sold.Open(QStringLiteral("SELECT DISTINCT ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"
                             " AND ET_EQUITY_TRX = 'S' AND ") +
                  orv::server::Weighted_Row_Sql(c, QStringLiteral("ZB_EQUITY_TRX")) +
                  QStringLiteral(" ORDER BY ET_COMPANY, ET_EQUITY_ID"),
              {trxIdMain});
    for (; !sold.Eof(); sold.MoveNext())
        orv::server::Cost_Wtavg_Holdings(c, sold["ET_COMPANY"].Int(), sold["ET_EQUITYGRP"].Str(), {sold["ET_EQUITY_ID"].Lng()});
}

TEST_F(Equity_Bill_Save, PurchaseOpensALotHeldInTheDematAccountAndPostsTheBill) {
    Bill_Doc b = Bill(QStringLiteral("P-1"));
    Bill_Line charge;
    charge.srNo = 2;
    charge.glCode = QStringLiteral("5000");
    charge.drCr = QStringLiteral("D");
    charge.side = QStringLiteral("P");  // a purchase line without shares: no lot
    charge.amountPaise = 1500;
    // ... that names a vehicle: its vehicle row goes with it.
    charge.cells = orv::vouchers::Make_Line({{orv::entry::col::AssetCd, QStringLiteral("V-7")},
                                             {orv::entry::col::CurrentKM, QStringLiteral("1200")}});
    b.lines = {Shares(1, QStringLiteral("P"), 100, 25, 250000, QDate(2024, 6, 18)), charge};
    const Saved_Bill s = Save_Bill(b);
    EXPECT_EQ(s.docNo, orv::doc::Doc_No(11));

    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {s.trxId}), "1");
    const QString lot = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {s.trxId});
    EXPECT_EQ(One("SELECT ET_LINK_TRXID || ' ' || ET_SRNO_MAIN || ' ' || ET_EQUITY_TRX || ' ' || ET_DEMAT_ACC_ID || ' '"
                  " || ET_EQYEAR FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}),
              lot + QStringLiteral(" 1 P D1 2025"));
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 100);
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 2500);
    const auto history = Demat_History(conn(), lot.toLongLong());
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].account, QStringLiteral("D1"));
    EXPECT_EQ(history[0].from, QDate(2024, 6, 18));

    // The broker line credits the net and names the bill; every row is posted.
    EXPECT_EQ(One("SELECT TM_GLCODE || ' ' || TM_DRCR_FLG || ' ' || TM_PARTICULARS FROM ZB_FIN_TRXMAIN"
                  " WHERE TM_TRXID = ? AND TM_SRNO = 0", {s.trxId}),
              QStringLiteral("2100 C Bill : P-1 , Vallan : V1"));
    EXPECT_DOUBLE_EQ(One("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0",
                         {s.trxId}).toDouble(), 2515);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y'", {s.trxId}), "3");
    EXPECT_EQ(One("SELECT VM_ASSET_CODE FROM ZB_FIN_VM_DETAILS WHERE VM_TM_TRXID = ? AND VM_TM_SRNO = 2", {s.trxId}),
              QStringLiteral("V-7"));
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

TEST_F(Equity_Bill_Save, SaleConsumesTheStagedLotsAndEmptiesTheStaging) {
    const qint64 older = Buy(30, 60000, QDate(2024, 6, 1), QStringLiteral("P-1"));
    const qint64 newer = Buy(50, 150000, QDate(2024, 6, 10), QStringLiteral("P-2"));
    // 30 of the older lot (its whole cost) and 10 of the newer one's 50.
    Stage_Sale(conn(), Sale(1, {{older, {30, 0}, 60000}, {newer, {10, 0}, 30000}}, 100000));
    EXPECT_EQ(Staged_Quantity(conn(), token_, 1).Units(3), 40000);

    Bill_Doc b = Bill(QStringLiteral("S-1"));
    b.lines = {Shares(1, QStringLiteral("S"), 40, 25, 90000, QDate(2024, 7, 1))};
    const Saved_Bill s = Save_Bill(b);

    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT ET_LINK_TRXID, ET_QTY, ET_AMOUNT, ET_COST, ET_SRNO_MAIN FROM ZB_EQUITY_TRX"
                           " WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S' ORDER BY ET_LINK_TRXID"),
            {s.trxId});
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs[0].Lng(), older);
    EXPECT_EQ(rs[2].Paise(), 75000) << "the proceeds are shared by the shares taken";
    EXPECT_EQ(rs[3].Paise(), 60000);
    rs.MoveNext();
    EXPECT_EQ(rs[0].Lng(), newer);
    EXPECT_EQ(rs[2].Paise(), 25000);
    EXPECT_EQ(rs[4].Int(), 1);

    EXPECT_DOUBLE_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {older}).toDouble(), 0);
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {newer}).toDouble(), 40);
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {newer}).toDouble(), 1200);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_TEMP"), "0");
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    // The books checker holds every lot's balance to its rows.
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = 41 WHERE ET_TRXID = ?"), {newer});
    const QStringList problems = orv::ledger::Check_Books(conn());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(
        QStringLiteral("Lot %1%2 stands at 41 shares").arg(newer).arg(Known(Bill_Of_Lot(newer), 1, 7, QDate(2024, 6, 10)))))
        << problems[0].toStdString();
}

// A sale's proceeds are split over its lots by running totals on the exact
// shares: the rows add up to the line. 2,000.00 over 33.3333 and 6.6667
// shares rounded each on its own gave 1,666.67 and 333.34 (2,000.01), and
// through doubles a half paisa rounded down.
TEST(Equity_Bill_Proceeds, TheLotsSharesAddUpToTheProceedsOnTheExactShares) {
    EXPECT_EQ(Proceeds_Shares(200000, {{1, {333333, 4}, 0}, {2, {66667, 4}, 0}}), (std::vector<qint64>{166667, 33333}));
    const std::vector<Lot_Take> halves = {{1, {20, 3}, 0}, {2, {20, 3}, 0}};
    EXPECT_EQ(Proceeds_Shares(999244071446453, halves), (std::vector<qint64>{499622035723227, 499622035723226}));
    EXPECT_EQ(Proceeds_Shares(100, {{1, {1, 0}, 0}, {2, {1, 0}, 0}, {3, {1, 0}, 0}}), (std::vector<qint64>{33, 34, 33}));
    EXPECT_EQ(Proceeds_Shares(100, {{1, {0, 0}, 0}}), (std::vector<qint64>{0}));
}

// The sale rate and the shares taken reach the staged and the filed rows as
// typed, and the lot's balance is lowered exactly.
TEST_F(Equity_Bill_Save, SaleRowsKeepTheTypedRateAndShares) {
    const qint64 lot = Buy(30, 60000, QDate(2024, 6, 1), QStringLiteral("P-1"));
    Sale_Allocation a = Sale(1, {{lot, {12345, 3}, 24690}}, 50000);
    a.rate = *orv::money::ParseFigure(QStringLiteral("12345678901.2345"));
    Stage_Sale(conn(), a);
    EXPECT_EQ(orv::typed::Shown_Figure(One("SELECT ET_RATE FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?", {token_})).Units(4),
              123456789012345);
    orv::test::Through_Writer(conn(), 1, 7, [&](auto& w) { File_Staged_Sales(conn(), w, token_, 77); });
    EXPECT_EQ(orv::typed::Shown_Figure(One("SELECT ET_RATE FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = 77")).Units(4),
              123456789012345);
    EXPECT_EQ(orv::typed::Shown_Figure(One("SELECT ET_QTY FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = 77")).Units(4), 123450);
    EXPECT_EQ(orv::typed::Shown_Figure(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot})).Units(4),
              176550);
}

// Whatever refuses a sale bill leaves the ledger, the lots and the form's
// staged allocation as they were.
TEST_F(Equity_Bill_Save, RefusedSaleWritesNothingAndKeepsTheStaging) {
    const qint64 lot = Buy(30, 60000, QDate(2024, 6, 1), QStringLiteral("P-1"));
    struct Case {
        const char* what;
        double lineQty;
        double soldElsewhere;  // shares another bill took from the lot meanwhile
        qint64 lineEquity;     // the equity the line sells (the lots staged are of 7)
        const char* message;
        bool undated = false;  // the line has no contract date
    };
    const Case cases[] = {
        {"staged shares differ from the line's", 25, 0, 7,
         "Sold lots of line 1 do not match its No.Of Shares: select the lots again"},
        {"the line's equity changed once its lots were chosen", 20, 0, 8,
         "The lots sold on line 1 are of another equity: select the lots again"},
        {"the line has no contract date", 20, 0, 7, "Enter Contract Date", true},
        {"another bill sold the lot meanwhile", 20, 15, 7,
         "A lot sold on line 1 no longer holds the shares: select the lots again"},
    };
    for (const Case& k : cases) {
        Stage_Sale(conn(), Sale(1, {{lot, {20, 0}, 40000}}, 50000));
        if (k.soldElsewhere > 0) {
            Sale_Row other;
            other.lotId = lot;
            other.trxIdMain = 999;
            other.srNoMain = 1;
            other.qty = *orv::money::ParseFigure(QString::number(k.soldElsewhere, 'g', 15));
            other.costPaise = 30000;
            other.equityId = 7;
            other.contractDate = QDate(2024, 6, 15);
            orv::test::Through_Writer(conn(), 1, 7, [&](auto& w) { Write_Sale_Row(conn(), w, other); });
        }
        const QString rows = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
        Bill_Doc b = Bill(QStringLiteral("S-1"));
        b.lines = {Shares(1, QStringLiteral("S"), k.lineQty, 25, 50000, k.undated ? QDate() : QDate(2024, 7, 1))};
        b.lines[0].equityId = k.lineEquity;
        try {
            Save_Bill(b);
            ADD_FAILURE() << k.what << ": saved";
        } catch (const Bill_Refusal& r) {
            EXPECT_EQ(r.Message, QString::fromLatin1(k.message)) << k.what;
        }
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), rows) << k.what;
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN IS NOT NULL AND ET_EQUITY_TRX = 'S'"
                      " AND ET_TRXID_MAIN <> 999"), "0") << k.what;
        EXPECT_EQ(Staged_Quantity(conn(), token_, 1).Units(3), 20000) << k.what;
    }
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 15);
}

// Two bill forms of one login keep their allocations apart; restaging a
// line replaces what it had staged.
TEST_F(Equity_Bill_Save, StagingBelongsToTheFormAndItsLine) {
    const qint64 lot = Buy(30, 60000, QDate(2024, 6, 1), QStringLiteral("P-1"));
    const qint64 mine = token_;
    token_ = New_Allocation_Token(conn());
    const qint64 other = token_;
    Stage_Sale(conn(), Sale(1, {{lot, {10, 0}, 20000}}, 30000));
    token_ = mine;
    Stage_Sale(conn(), Sale(1, {{lot, {5, 0}, 10000}}, 15000));
    Stage_Sale(conn(), Sale(1, {{lot, {8, 0}, 16000}}, 24000));
    Stage_Sale(conn(), Sale(2, {{lot, {2, 0}, 4000}}, 6000));
    EXPECT_EQ(Staged_Quantity(conn(), mine, 1).Units(3), 8000);
    EXPECT_EQ(Staged_From_Lot(conn(), mine, lot).costPaise, 20000);
    Drop_Staged(conn(), mine, 2);
    EXPECT_EQ(Staged_From_Lot(conn(), mine, lot).qty.Units(3), 8000);
    Drop_Staged(conn(), mine);
    EXPECT_EQ(Staged_From_Lot(conn(), mine, lot).qty.Units(3), 0);
    EXPECT_EQ(Staged_From_Lot(conn(), other, lot).qty.Units(3), 10000);
    EXPECT_THROW(Stage_Sale(conn(), Sale(3, {{lot, {0, 0}, 0}}, 100)), Bill_Refusal);
}

// Reversing a sale gives its lots back; a purchase bill goes only while
// nothing has been sold from its lots, and then takes its lots and their
// demat history with it.
TEST_F(Equity_Bill_Save, ReversalUndoesTheBillsLots) {
    const qint64 lot = Buy(30, 60000, QDate(2024, 6, 1), QStringLiteral("P-1"));
    const qint32 purchase = One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toInt();
    Stage_Sale(conn(), Sale(1, {{lot, {20, 0}, 40000}}, 50000));
    Bill_Doc b = Bill(QStringLiteral("S-1"));
    b.lines = {Shares(1, QStringLiteral("S"), 20, 25, 50000, QDate(2024, 7, 1))};
    const qint32 sale = Save_Bill(b).trxId.value();

    EXPECT_EQ(Reverse(purchase).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Last_Message(), QStringLiteral("Cannot reverse bill"));

    const Bank_Reversal_Result undone = Reverse(sale);
    ASSERT_EQ(undone.outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 30);
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 600);
    EXPECT_EQ(One("SELECT ET_LINK_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {undone.journalTrxId}).toLongLong(),
              lot);
    EXPECT_DOUBLE_EQ(One("SELECT ET_QTY FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {undone.journalTrxId}).toDouble(), -20);
    EXPECT_DOUBLE_EQ(One("SELECT ET_COST FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {undone.journalTrxId}).toDouble(),
                     -400);
    EXPECT_EQ(One("SELECT TM_JVTRX || ' ' || TM_QTY FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1",
                  {undone.journalTrxId}).left(6),
              QStringLiteral("21 -20"));
    EXPECT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Last_Message(), QStringLiteral("Voucher Already Reversed."));

    // Nothing sold from it any more: the purchase goes, its lot emptied;
    // the copy keeps what the capital-gains totals read of the lot.
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_ORGPUR_DATE = ? WHERE ET_TRXID = ?"),
                   {QDate(2015, 3, 10), lot});
    const Bank_Reversal_Result gone = Reverse(purchase);
    ASSERT_EQ(gone.outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    orv::db::Recordset copy(conn());
    copy.Open(QStringLiteral("SELECT ET_QTY, ET_AMOUNT, ET_OFFMARKET_YN, ET_ORGPUR_DATE, ET_LINK_TRXID FROM ZB_EQUITY_TRX"
                             " WHERE ET_TRXID_MAIN = ?"),
              {gone.journalTrxId});
    ASSERT_EQ(copy.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(copy[0].Dbl(), -30);
    EXPECT_EQ(copy[1].Paise(), -60000);
    EXPECT_EQ(copy[2].Str(), QStringLiteral("N"));
    EXPECT_EQ(copy[3].Date(), QDate(2015, 3, 10));
    EXPECT_EQ(copy[4].Lng(), lot);
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 0);
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 0);
    EXPECT_TRUE(Demat_History(conn(), lot).empty());
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A sale whose lot is no longer on file is refused in the user's words:
// the bill, its line and the shares; the bill stays as it was.
TEST_F(Equity_Bill_Save, AReversalWhoseLotIsGoneNamesTheBillItsLineAndItsShares) {
    const qint64 lot = Buy(30, 60000, QDate(2024, 6, 1), QStringLiteral("P-1"));
    Stage_Sale(conn(), Sale(1, {{lot, {205, 1}, 41000}}, 51250));
    Bill_Doc b = Bill(QStringLiteral("S-1"));
    b.lines = {Shares(1, QStringLiteral("S"), 20.5, 25, 51250, QDate(2024, 7, 1))};
    const qint32 sale = Save_Bill(b).trxId.value();
    conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_DMAT_TRF WHERE ED_TRXID = ?"), {lot});
    conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
    const QString docNo = One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {sale});
    EXPECT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Failed);
    EXPECT_EQ(Last_Message(), QStringLiteral("Cannot reverse EB %1: line 1 sold 20.5 shares from a lot that is gone").arg(docNo.toLongLong()));
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_REV_TRXID = ? OR TM_STATUS = 'R'", {sale}), "0");
}

// A reversal gives a lot back exactly the shares its sale took, worked out
// in ten-thousandths from the locked lot: a float sum on SQLite would leave
// 51863.410099999994 of 51863.4101. A lot a sale of 0.0001 share has
// touched is no longer untouched.
TEST_F(Equity_Bill_Save, ReversalGivesTheLotBackExactlyItsShares) {
    const qint64 lot = Buy(51863.4101, 129658525, QDate(2024, 6, 1), QStringLiteral("P-1"));
    const qint32 purchase = One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toInt();
    auto sell = [&](const char* qty, qint64 paise, const QString& billNo) {
        const orv::money::Figure shares = *orv::money::ParseFigure(QLatin1String(qty));
        Stage_Sale(conn(), Sale(1, {{lot, shares, paise}}, paise));
        Bill_Doc b = Bill(billNo);
        b.lines = {Shares(1, QStringLiteral("S"), shares.Value(), 25, paise, QDate(2024, 7, 1))};
        return Save_Bill(b).trxId.value();
    };
    const qint32 sale = sell("33333.3333", 83333333, QStringLiteral("S-1"));
    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 18530.0768);
    ASSERT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    orv::db::Recordset held(conn());
    held.Open(QStringLiteral("SELECT ET_BALQTY, ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
    EXPECT_EQ(held[0].Figure().Units(4), 518634101);
    EXPECT_EQ(held[1].Paise(), 129658525);
    // stored as the very figure bought, not a double a hair off it
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_TRXID = ? AND ET_BALQTY = ET_QTY", {lot}), "1");
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    Sale_Row least;
    least.lotId = lot;
    least.contractDate = QDate(2024, 7, 2);
    least.qty = {1, 4};
    least.rate = {25, 0};
    least.costPaise = 0;
    least.equityId = 7;
    orv::test::Through_Writer(conn(), 1, 7, [&](auto& w) { Write_Sale_Row(conn(), w, least); });
    EXPECT_EQ(Reverse(purchase).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Last_Message(), QStringLiteral("Cannot reverse bill"));
}

// A take from a lot is costed in the lot's own ten-thousandths: 10 shares of
// a lot of 10.0004 costing 1,234,567.89 cost 1,234,518.51 and leave 0.0004
// share at 49.38, not the whole cost with nothing left beside the shares.
// The books checker flags a lot whose shares and cost have come apart, and
// not one whose few shares left are worth less than half a paisa.
TEST_F(Equity_Bill_Save, FourDecimalTakeLeavesItsShareOfTheCostAndTheCheckerWeighsIt) {
    const qint64 lot = Buy(10.0004, 123456789, QDate(2024, 6, 1), QStringLiteral("P-1"));
    const orv::money::Figure ten{10, 0};
    const qint64 cost = Taken_Cost_Paise(123456789, ten, *orv::money::ParseFigure(QStringLiteral("10.0004")));
    ASSERT_EQ(cost, 123451851);
    Stage_Sale(conn(), Sale(1, {{lot, ten, cost}}, 130000000));
    Bill_Doc b = Bill(QStringLiteral("S-1"));
    b.lines = {Shares(1, QStringLiteral("S"), 10, 13000, 130000000, QDate(2024, 7, 1))};
    Save_Bill(b);
    orv::db::Recordset held(conn());
    held.Open(QStringLiteral("SELECT ET_BALQTY, ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
    EXPECT_EQ(held[0].Figure().Units(4), 4);
    EXPECT_EQ(held[1].Paise(), 4938);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    // 0.0001 share left of 3 costing 0.01 is worth a third of a paisa.
    const qint64 cheap = Buy(3, 1, QDate(2024, 6, 2), QStringLiteral("P-2"));
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = 0.0001, ET_BALAMT = 0 WHERE ET_TRXID = ?"), {cheap});
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITY_ID, ET_EQUITYGRP,"
                                  " ET_EQUITY_TRX, ET_QTY, ET_COST) VALUES (?, ?, 1, 7, '02', 'S', 2.9999, 0.01)"),
                   {Next_Lot_Id(conn()), cheap});
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    struct Broken {
        const char* balQty;
        const char* balAmt;
        const char* rowQty;  // the sale row made to agree with it
        const char* rowCost;
        QStringList found;
    };
    // A sale row made to sell 10.0004 no longer agrees with its bill's line of 10.
    const qint64 sale = One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_LINK_TRXID = ? AND ET_EQUITY_TRX = 'S'", {lot})
                            .toLongLong();
    const Broken broken[] = {
        {"0.0004", "0", "10", "1234567.89",
         {QStringLiteral("Lot %1%2 is left with 0.0004 shares and no cost").arg(lot).arg(Known(Bill_Of_Lot(lot), 1, 7, QDate(2024, 6, 1)))}},
        {"0", "49.38", "10.0004", "1234518.51",
         {QStringLiteral("Lot %1%2 is left with a cost of 49.38 and no shares").arg(lot).arg(Known(Bill_Of_Lot(lot), 1, 7, QDate(2024, 6, 1))),
          QStringLiteral("Sale line %1/1%2 sold 10 shares; its lot rows sell 10.0004").arg(sale).arg(Known(sale, 1, 7))}},
    };
    for (const Broken& k : broken) {
        conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = ?, ET_BALAMT = ? WHERE ET_TRXID = ?"),
                       {QLatin1String(k.balQty), QLatin1String(k.balAmt), lot});
        conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_QTY = ?, ET_COST = ? WHERE ET_LINK_TRXID = ?"
                                      " AND ET_EQUITY_TRX = 'S'"),
                       {QLatin1String(k.rowQty), QLatin1String(k.rowCost), lot});
        EXPECT_EQ(orv::ledger::Check_Books(conn()), k.found);
    }
}

// The checker walks each lot's takes in turn, each costed as the program
// costs a take (Taken_Cost_Paise on what the takes before it left): a lot
// the rule itself leaves with shares and no cost is clean, one left so any
// other way is flagged. The balances agree with the rows throughout.
TEST_F(Equity_Bill_Save, TheCheckerWalksALotsTakesByTheTakeRule) {
    struct Row {
        const char* qty;
        const char* cost;
    };
    struct Case {
        const char* what;
        double qty;
        qint64 paise;
        std::vector<Row> sales;  // in the order written; a negative one is a reversal copy
        const char* left;        // the shares flagged as left with no cost, or nothing
    };
    const Case cases[] = {
        {"1 of 2 shares costing 0.01 takes 0.01", 2, 1, {{"1", "0.01"}}, nullptr},
        // 0.02 x 1/3 takes 0.01, then 0.01 x 1/2 the rest: the lot's share of
        // its purchase (0.0067) would have flagged it
        {"two takes in turn", 3, 2, {{"1", "0.01"}, {"1", "0.01"}}, nullptr},
        {"a sale given back and made again", 2, 1, {{"1", "0.01"}, {"-1", "-0.01"}, {"1", "0.01"}}, nullptr},
        {"a take costed as the whole balance", 4, 3, {{"2", "0.03"}}, "2"},
        // 0.04 x 1/5 takes 0.01; then 0.03 x 2/4 is 0.02, not the whole 0.03
        {"a second take costed as the rest", 5, 4, {{"1", "0.01"}, {"2", "0.03"}}, "2"},
    };
    QStringList want;
    int bill = 0;
    for (const Case& k : cases) {
        const qint64 lot = Buy(k.qty, k.paise, QDate(2024, 6, 1), QStringLiteral("P-%1").arg(++bill));
        qint64 units = orv::money::Figure{static_cast<qint64>(k.qty), 0}.Units(4), paise = k.paise;
        for (const Row& r : k.sales) {
            conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITY_ID,"
                                          " ET_EQUITYGRP, ET_EQUITY_TRX, ET_QTY, ET_COST) VALUES (?, ?, 1, 7, '02', 'S', ?, ?)"),
                           {Next_Lot_Id(conn()), lot, QLatin1String(r.qty), QLatin1String(r.cost)});
            units -= orv::money::ParseFigure(QLatin1String(r.qty))->Units(4);
            paise -= orv::money::Shown_Paise(QLatin1String(r.cost));
        }
        conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = ?, ET_BALAMT = ? WHERE ET_TRXID = ?"),
                       {orv::typed::Figure_Text({units, 4}), orv::money::DbAmount(paise), lot});
        if (k.left)
            want << QStringLiteral("Lot %1%3 is left with %2 shares and no cost")
                        .arg(lot)
                        .arg(QLatin1String(k.left), Known(Bill_Of_Lot(lot), 1, 7, QDate(2024, 6, 1)));
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn()), want);
}

// Six lots of 2 shares costing 0.01 each, one weighted-average sale line of
// 1 share from each: the lots' takes are each an exact half paisa, taken at
// 0.01, and leave 1 share at no cost that the checker knows the rule for;
// the line's one cost of 0.03 is split over its six rows by running totals,
// none below nothing, where rounding each and giving the last the rest
// stored 0.01 five times and -0.02.
TEST_F(Equity_Bill_Save, SixHalfPaisaTakesAreSplitWithoutANegativeRowAndCheckClean) {
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T1', '4000')"));
    const orv::money::Figure two{2, 0}, one{1, 0};
    std::vector<Lot_Take> takes;
    for (int i = 0; i < 6; ++i) {
        Bill_Doc b = Bill(QStringLiteral("P-%1").arg(i));
        b.equityGroup = QStringLiteral("01");
        b.lines = {Shares(1, QStringLiteral("P"), 2, 0.005, 1, QDate(2024, 6, 1))};
        const qint32 bought = Save_Bill(b).trxId.value();
        const qint64 lot = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {bought}).toLongLong();
        takes.push_back({lot, one, Taken_Cost_Paise(1, one, two)});
    }
    ASSERT_EQ(takes.front().costPaise, 1);
    Sale_Allocation a = Sale(1, takes, 15000);
    a.group = QStringLiteral("01");
    Stage_Sale(conn(), a);
    Bill_Doc b = Bill(QStringLiteral("S"));
    b.equityGroup = QStringLiteral("01");
    b.lines = {Shares(1, QStringLiteral("S"), 6, 25, 15000, QDate(2024, 7, 1))};
    const qint32 sale = Save_Bill(b).trxId.value();

    orv::db::Recordset rows(conn());
    rows.Open(QStringLiteral("SELECT ET_COST_WTAVG, ET_COST FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'"
                             " ORDER BY ET_TRXID"),
              {sale});
    std::vector<qint64> weighted;
    for (; !rows.Eof(); rows.MoveNext()) {
        weighted.push_back(rows[0].Paise());
        EXPECT_EQ(rows[1].Paise(), 1);
    }
    EXPECT_EQ(weighted, (std::vector<qint64>{1, 0, 1, 0, 1, 0}));
    const qint32 jv = One("SELECT ET_TRXID_PLJV FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sale}).toInt();
    EXPECT_EQ(orv::money::Shown_Paise(One("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1",
                                          {jv})),
              15000 - 3);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_TRXID = ET_LINK_TRXID AND ET_BALQTY = 1 AND ET_BALAMT = 0"), "6");
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A weighted-average company: the sale is costed at the average of what is
// held, the journal moves the difference between the proceeds booked on the
// line and that cost to the type's P&L code, and the reversal undoes both.
// The journal is the system's (the computer-generated type), so the users'
// journal series keeps its numbers.
TEST_F(Equity_Bill_Save, WeightedAverageSaleBooksItsProfitByJournal) {
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T1', '4000')"));
    auto buy = [&](double qty, qint64 paise, const QDate& day) {
        Bill_Doc b = Bill(QStringLiteral("P"));
        b.equityGroup = QStringLiteral("01");
        b.lines = {Shares(1, QStringLiteral("P"), qty, paise / 100.0 / qty, paise, day)};
        Save_Bill(b);
        return One("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX").toLongLong();
    };
    const qint64 older = buy(30, 60000, QDate(2024, 6, 1));
    buy(10, 40000, QDate(2024, 6, 10));
    const QString group = QStringLiteral("01");
    EXPECT_DOUBLE_EQ(Find_Equity_Rate(conn(), 1, group, 7, QDate(2024, 6, 5)).Value(), 20);
    EXPECT_DOUBLE_EQ(Find_Equity_Rate(conn(), 1, group, 7, QDate(2024, 6, 30)).Value(), 25);

    Sale_Allocation a = Sale(1, {{older, {20, 0}, 40000}}, 70000);
    a.group = group;
    Stage_Sale(conn(), a);
    Bill_Doc b = Bill(QStringLiteral("S"));
    b.equityGroup = group;
    b.lines = {Shares(1, QStringLiteral("S"), 20, 35, 70000, QDate(2024, 7, 1))};  // the line books the proceeds
    const qint32 sale = Save_Bill(b).trxId.value();

    EXPECT_DOUBLE_EQ(One("SELECT ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sale}).toDouble(), 500);
    const qint32 jv = One("SELECT ET_TRXID_PLJV FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sale}).toInt();
    ASSERT_GT(jv, 0);
    EXPECT_EQ(One("SELECT DISTINCT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {jv}), "ERV");
    EXPECT_EQ(One("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'JV'").toDouble(), 1);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_JVTRX, TM_FINALISED_FLG"
                           " FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {jv});
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs[0].Str() + rs[1].Str(), QStringLiteral("1500D"));
    EXPECT_EQ(rs[2].Paise(), 20000);
    EXPECT_EQ(rs[3].Int(), orv::ledger::Jv_Equity_PnL);
    EXPECT_EQ(rs[4].Str(), QStringLiteral("Y"));
    rs.MoveNext();
    EXPECT_EQ(rs[0].Str() + rs[1].Str(), QStringLiteral("4000C"));
    // The sale took 20 at 25: what is left still stands at 25.
    EXPECT_DOUBLE_EQ(Find_Equity_Rate(conn(), 1, group, 7, QDate(2024, 7, 31)).Value(), 25);

    const Bank_Reversal_Result undone = Reverse(sale);
    ASSERT_EQ(undone.outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_DOUBLE_EQ(One("SELECT ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {undone.journalTrxId}).toDouble(),
                     -500);
    EXPECT_EQ(One("SELECT TM_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {jv}), "R");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_REV_TRXID = ? AND TM_JVTRX = ?", {jv, orv::ledger::Jv_Equity_PnL}), "2");
    EXPECT_DOUBLE_EQ(Find_Equity_Rate(conn(), 1, group, 7, QDate(2024, 8, 31)).Value(), 25);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A weighted-average sale drawn on several lots is one sale: costed once on
// its whole quantity at the holding before it, rounded once, and split over
// its rows by their shares by running totals; every row
// carries the one weighted rate and the journal moves that one cost. The
// inputs are ones where costing each row of what the rows before it left
// lands a paisa off (275 shares costing 7,353.20 sold 150 + 20 would give
// 4,010.84 + 534.78 = 4,545.62 for 4,545.6145...).
TEST_F(Equity_Bill_Save, WeightedSaleOnSeveralLotsIsCostedOnceAndSplitByShares) {
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T1', '4000')"));
    struct Lot {
        const char* qty;
        qint64 paise;
        const char* sold;  // taken from this lot by the sale
    };
    struct Case {
        std::vector<Lot> lots;
        std::vector<qint64> rowCosts;  // the exact sale cost, split
        const char* rate;
    };
    const Case cases[] = {
        // 7,353.20 x 170 / 275 = 4,545.6145...
        {{{"200", 523417, "150"}, {"75", 211903, "20"}}, {401083, 53478}, "26.7389"},
        // 1,026,770.56 x 514.6633 / 5,235.0004 = 100,943.8556...
        {{{"839.0004", 20302535, "42.7834"}, {"4396", 82374521, "471.8799"}}, {839135, 9255251}, "196.1357"},
        // 1,634,945.65 x 1,968.2336 / 6,763.8574 = 475,757.3633...
        {{{"2036.2946", 32762179, "966.1589"}, {"671", 70490781, "510.8319"}, {"4056.5628", 60241605, "491.2428"}},
         {23353793, 12347724, 11874219},
         "241.7179"},
    };
    const qint64 proceeds = 99999999;
    qint64 equity = 100;
    for (const Case& k : cases) {
        ++equity;
        std::vector<Lot_Take> takes;
        qint64 soldUnits = 0;
        for (const Lot& l : k.lots) {
            const orv::money::Figure qty = *orv::money::ParseFigure(QLatin1String(l.qty));
            Bill_Doc b = Bill(QStringLiteral("P"));
            b.equityGroup = QStringLiteral("01");
            b.lines = {Shares(1, QStringLiteral("P"), qty.Value(), 1, l.paise, QDate(2024, 6, 1))};
            b.lines[0].qty = qty;
            b.lines[0].equityId = equity;
            Save_Bill(b);
            const qint64 lot = One("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX").toLongLong();
            const orv::money::Figure sold = *orv::money::ParseFigure(QLatin1String(l.sold));
            takes.push_back({lot, sold, Taken_Cost_Paise(l.paise, sold, qty)});
            soldUnits += sold.Units(4);
        }
        Sale_Allocation a = Sale(1, takes, proceeds);
        a.group = QStringLiteral("01");
        a.equityId = equity;
        Stage_Sale(conn(), a);
        Bill_Doc b = Bill(QStringLiteral("S"));
        b.equityGroup = QStringLiteral("01");
        b.lines = {Shares(1, QStringLiteral("S"), 0, 25, proceeds, QDate(2024, 7, 1))};
        b.lines[0].qty = orv::money::Figure{soldUnits, 4};
        b.lines[0].equityId = equity;
        const qint32 sale = Save_Bill(b).trxId.value();

        orv::db::Recordset rows(conn());
        rows.Open(QStringLiteral("SELECT ET_COST_WTAVG, ET_RATE_WTAVG FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"
                                 " AND ET_EQUITY_TRX = 'S' ORDER BY ET_TRXID"),
                  {sale});
        std::vector<qint64> costs;
        qint64 cost = 0;
        for (; !rows.Eof(); rows.MoveNext()) {
            costs.push_back(rows[0].Paise());
            cost += rows[0].Paise();
            EXPECT_EQ(orv::typed::Figure_Text(rows[1].Figure()), QLatin1String(k.rate)) << "equity " << equity;
        }
        EXPECT_EQ(costs, k.rowCosts) << "equity " << equity;
        // The journal moves the proceeds booked less that one cost.
        const qint32 jv = One("SELECT ET_TRXID_PLJV FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sale}).toInt();
        EXPECT_EQ(orv::money::Shown_Paise(One("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"
                                              " AND TM_SRNO = 1",
                                              {jv})),
                  proceeds - cost)
            << "equity " << equity;
        // What is left is the holding less that cost, exactly.
        qint64 bought = 0;
        for (const Lot& l : k.lots) bought += l.paise;
        EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2024, 7, 31)).costPaise, bought - cost);
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// ---- a weighted-average holding: each sale line costed and taken off once

// Bills of one to three sale lines of one equity, the first drawn on one to
// four lots, taken in and out of the lots' order, lots of two and four
// decimals, and a second bill of the same day. Each line is costed once on
// its whole quantity at the holding before it (shares x cost / shares held,
// rounded once), split over its rows by their shares in the order they were
// taken, every row at the holding's rate; the journal moves each line's
// proceeds less that cost; and the holding after it lost exactly that cost.
// The walk reckoned here is the rule written out again, row by row.
TEST_F(Weighted_Bills, EachSaleLineIsCostedOnceAndTakenOffOnceWhicheverLotsItDraws) {
    struct Take {
        int lot;  // of the case's lots
        const char* qty;
    };
    struct Line {
        std::vector<Take> takes;
        qint64 proceeds;
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, qint64>> lots;  // shares, amount
        std::vector<std::vector<Line>> bills;               // the day's bills, in order
    };
    const Case cases[] = {
        {"one lot, one line", {{"100", 250000}}, {{{{{0, "40"}}, 120000}}}},
        // line 1 sells 150 of 200 held on 100 + 50; line 2 the last 50
        {"150 of 200 on two lots, then the last 50",
         {{"100", 200000}, {"100", 200000}},
         {{{{{0, "100"}, {1, "50"}}, 600000}, {{{1, "50"}}, 40000000}}}},
        {"three lots taken out of their order, two lines",
         {{"7", 10001}, {"13", 29999}, {"5", 7777}},
         {{{{{2, "5"}, {0, "3"}, {1, "11"}}, 50000}, {{{0, "4"}}, 9999}}}},
        {"four lots of four decimals, three lines, and a second bill of the day",
         {{"839.0004", 20302535}, {"4396", 82374521}, {"2036.2946", 32762179}, {"0.3333", 101}},
         {{{{{3, "0.3333"}, {0, "42.7834"}, {1, "471.8799"}, {2, "966.1589"}}, 99999999},
           {{{0, "100.0001"}}, 1234567},
           {{{1, "1.0001"}, {2, "0.0001"}}, 101}},
          {{{{2, "3"}, {1, "2.5"}}, 77777}}}},
    };
    qint64 equity = 200;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ++equity;
        std::vector<qint64> lots, openUnits, openPaise;
        qint64 heldUnits = 0, heldPaise = 0;
        for (const auto& [qty, paise] : k.lots) {
            lots.push_back(Lot(equity, qty, paise));
            openUnits.push_back(orv::money::ParseFigure(QLatin1String(qty))->Units(4));
            openPaise.push_back(paise);
            heldUnits += openUnits.back();
            heldPaise += paise;
        }
        for (const auto& bill : k.bills) {
            std::vector<Sale_Line> lines;
            std::vector<std::string> rows;  // as the walk costs them
            std::vector<std::string> journal;
            for (size_t i = 0; i < bill.size(); ++i) {
                Sale_Line line{{}, bill[i].proceeds};
                std::vector<qint64> weights;
                qint64 units = 0;
                for (const Take& t : bill[i].takes) {
                    const orv::money::Figure qty = *orv::money::ParseFigure(QLatin1String(t.qty));
                    const qint64 taken = Taken_Cost_Paise(openPaise[t.lot], qty, orv::money::Figure{openUnits[t.lot], 4});
                    line.takes.push_back({lots[t.lot], qty, taken});
                    openUnits[t.lot] -= qty.Units(4);
                    openPaise[t.lot] -= taken;
                    weights.push_back(qty.Units(4));
                    units += qty.Units(4);
                }
                lines.push_back(line);
                const qint64 cost = *orv::money::Mul_Div_Paise(heldPaise, units, heldUnits);
                const orv::money::Figure rate =
                    *orv::money::Reckoning(heldPaise).Over(orv::money::Figure{heldUnits, 4}).As_Figure(4);
                const std::vector<qint64> split = orv::money::Split_By_Shares(cost, weights);
                for (qint64 part : split) rows.push_back(Row_Text(static_cast<int>(i) + 1, part, rate));
                heldUnits -= units;
                heldPaise -= cost;
                const qint64 profit = bill[i].proceeds - cost;
                if (profit != 0) {
                    const QString amount = orv::money::PaiseText(profit < 0 ? -profit : profit);
                    journal.push_back(QStringLiteral("1500 %1 %2").arg(profit > 0 ? "D" : "C", amount).toStdString());
                    journal.push_back(QStringLiteral("4000 %1 %2").arg(profit > 0 ? "C" : "D", amount).toStdString());
                }
            }
            const qint32 sold = Sell(equity, lines);
            EXPECT_EQ(Sale_Rows(sold), rows);
            EXPECT_EQ(Journal_Lines(One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sold}).toLongLong()),
                      journal);
        }
        const Weighted_Holding held = Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2024, 7, 1));
        EXPECT_EQ(held.qtyUnits, heldUnits);
        EXPECT_EQ(held.costPaise, heldPaise);
        // Read over rows not costed yet, the walk takes each line off once.
        conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = NULL WHERE ET_EQUITY_ID = ?"), {equity});
        const Weighted_Holding uncosted = Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2024, 7, 1));
        EXPECT_EQ(uncosted.qtyUnits, heldUnits);
        EXPECT_EQ(uncosted.costPaise, heldPaise);
        Cost_Weighted_Sales(conn(), One("SELECT MAX(ET_TRXID_MAIN) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ?", {equity}).toLongLong());
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    // The issue's figures: the last 50 cost what the holding has left.
    const qint64 lastFifty = One("SELECT MAX(ET_TRXID_MAIN) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 202").toLongLong();
    EXPECT_EQ(One("SELECT ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_SRNO_MAIN = 2", {lastFifty}).toDouble(), 1000);
    const std::vector<std::string> journal =
        Journal_Lines(One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {lastFifty}).toLongLong());
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[2], "1500 D 399000.00");
    EXPECT_EQ(journal[3], "4000 C 399000.00");
}

// The books checker recomputes each sale in the order written: the rows as
// an earlier walk stored them (line 2 of the last 50 at no cost and its
// journal booking the whole proceeds) are flagged, line, rate and the
// holding sold out at a cost; the journal agrees with the cost stored. The
// line's cost put right under that journal, the journal is flagged. (The
// journal changed by SQL no longer agrees with the balances it posted
// either, which the checker says besides.)
TEST_F(Weighted_Bills, BooksCheckerFlagsASaleLineTheWalkCostsOtherwiseAndItsJournal) {
    const qint64 a = Lot(7, "100", 200000), b = Lot(7, "100", 200000);
    const qint32 sold = Sell(7, {{{{a, {100, 0}, 200000}, {b, {50, 0}, 100000}}, 600000}, {{{b, {50, 0}, 100000}}, 40000000}});
    ASSERT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    const qint64 jv = One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sold}).toLongLong();
    const qint64 row = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_SRNO_MAIN = 2", {sold}).toLongLong();
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = 0, ET_RATE_WTAVG = 0 WHERE ET_TRXID = ?"), {row});
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_ENTERED = 400000, TM_AMOUNT_CONVERTED = 400000"
                                  " WHERE TM_TRXID = ? AND TM_SRNO IN (3, 4)"),
                   {jv});
    auto weighted = [&] {
        QStringList found = orv::ledger::Check_Books(conn());
        found.removeIf([](const QString& p) { return !p.contains(QLatin1String("weighted")); });
        return found.join(QLatin1Char('\n')).toStdString();
    };
    EXPECT_EQ(weighted(),
              (QStringList{QStringLiteral("Sale line %1/2%2 of equity 7 of weighted-average company 1 is costed at 0.00; the "
                                          "holding before it makes it 1000.00")
                               .arg(sold)
                               .arg(Known(sold, 2, 7)),
                           QStringLiteral("Sale %1%2 of equity 7 of weighted-average company 1 is rated at 0.0000; the holding "
                                          "before it stands at 20.0000")
                               .arg(row)
                               .arg(Known(sold, 2, 7)),
                           QStringLiteral("Equity 7 of weighted-average company 1 holds no shares at a cost of 1000.00 after "
                                          "sale line %1/2%2")
                               .arg(sold)
                               .arg(Known(sold, 2, 7))}.join(QLatin1Char('\n')).toStdString()));

    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = 1000, ET_RATE_WTAVG = 20 WHERE ET_TRXID = ?"), {row});
    EXPECT_EQ(weighted(), QStringLiteral("Profit-and-loss journal %1 (ERV %3), recorded as made for sale line %2/2%4 of equity 7"
                                         " of weighted-average company 1, moves 400000.00 Dr on GL 1500 for it; the weighted"
                                         " costs of its sales make it 399000.00 Dr")
                              .arg(jv)
                              .arg(sold)
                              .arg(One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {jv}).toLongLong())
                              .arg(Known(sold, 2, 7))
                              .toStdString());
}

// The equity journal of a weighted-average company costs its sales at its
// save as the bill does and keeps its own lines as typed: 100 + 40 of lots
// of 100 for 1,000.00 and 50 for 3,000.00 are one sale of 140 of 150
// costing 3,733.33, its line typed at the lot panel's 3,400.00, and the
// 333.33 between them journalled off the shares' GL code to the type's P&L
// code, so that GL 1500 holds the holding's 266.67; a bill of the last 10
// then costs the 266.67 left. Left uncosted, its rows are flagged.
TEST_F(Weighted_Bills, EquityJournalCostsItsSaleOnceAndKeepsItsLines) {
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("JE"), 19, QStringLiteral("2025"), 1);
    const qint64 a = Lot(9, "100", 100000), b = Lot(9, "50", 300000);
    Sale_Allocation sale = Sale(2, {{a, {100, 0}, 100000}, {b, {40, 0}, 240000}}, 400000);
    sale.group = QStringLiteral("01");
    sale.equityId = 9;
    Stage_Sale(conn(), sale);

    orv::jv::Ledger_Lines lines{Journal_Line(1, "2100", 400000, orv::entry::Side::Dr),
                                Journal_Line(2, "1500", 340000, orv::entry::Side::Cr),
                                Journal_Line(3, "4000", 60000, orv::entry::Side::Cr)};
    Trade(lines[1], "S", 9, orv::money::Figure{140, 0}, orv::money::Figure{2857, 2}, QDate(2024, 7, 1));
    const qint64 jv = Save_Journal(lines);
    EXPECT_EQ(Sale_Rows(jv), (std::vector<std::string>{"2 2666.66 26.6667", "2 1066.67 26.6667"}));
    const qint64 journal = One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {jv}).toLongLong();
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_TRXID_PLJV = ?", {jv, journal}), "2");
    EXPECT_EQ(Journal_Lines(journal), (std::vector<std::string>{"1500 C 333.33", "4000 D 333.33"}));
    EXPECT_EQ(One("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 2", {jv}).toDouble(), 3400);
    EXPECT_EQ(One(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = '1500'")
                      .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED"
                                                                            " ELSE -TM_AMOUNT_CONVERTED END"))))
                  .toLongLong(),
              26667);

    const qint32 last = Sell(9, {{{{b, {10, 0}, 60000}}, 50000}});
    EXPECT_EQ(Sale_Rows(last), (std::vector<std::string>{"1 266.67 26.6670"}));
    EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), 9, QDate(2024, 7, 1)).costPaise, 0);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = NULL, ET_RATE_WTAVG = NULL WHERE ET_TRXID_MAIN = ?"), {jv});
    QStringList uncosted;
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? ORDER BY ET_TRXID"), {jv});
    for (; !rs.Eof(); rs.MoveNext())
        uncosted << QStringLiteral("Sale %1%2 of equity 9 of weighted-average company 1 has no weighted-average cost")
                        .arg(rs[0].Lng())
                        .arg(Known(jv, 2, 9, QDate(2024, 7, 1), QStringLiteral("equity journal")));
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(),
              uncosted.join(QLatin1Char('\n')).toStdString());
}

// A later sale stood on an earlier one: 3 shares costing 1.00; 1 sold on 1
// July (0.33), 1 on 5 July (0.34 of the 0.67 left). The first sale is not
// reversed while the later one stands; reversed in turn, the later first,
// both go, the checker stays clean, and a sale written after them is costed
// at the holding as it then is (3 shares costing 1.00).
TEST_F(Weighted_Bills, ASaleALaterSaleStoodOnIsReversedOnlyAfterIt) {
    const qint64 lot = Lot(11, "3", 100);
    const qint32 first = Sell_From(11, lot, "1", QDate(2024, 7, 1));
    const qint32 later = Sell_From(11, lot, "1", QDate(2024, 7, 5));
    EXPECT_EQ(Sale_Rows(later), (std::vector<std::string>{"1 0.34 0.3350"}));
    EXPECT_EQ(Reverse(first).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Last_Message(), QStringLiteral("Cannot reverse bill"));
    EXPECT_TRUE(Last_Informative().startsWith(QStringLiteral("Sale EB "))) << Last_Informative().toStdString();
    EXPECT_TRUE(Last_Informative().contains(QStringLiteral("contracted 05-Jul-2024"))) << Last_Informative().toStdString();
    ASSERT_EQ(Reverse(later).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    ASSERT_EQ(Reverse(first).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    EXPECT_EQ(Sale_Rows(Sell_From(11, lot, "1", QDate(2024, 7, 10))), (std::vector<std::string>{"1 0.33 0.3333"}));
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A document dated before a sale already costed is refused, with nothing
// written (a purchase by bill or by journal, a sale), and a document of the
// sale's day or later is costed with every row before it by date. A
// purchase untouched by the lot rule but averaged into the cost of a sale
// that still stands cannot be reversed, by bill or by journal; once that
// sale is reversed it can. Lots of 3 shares: 1.00 bought on 1 July, the
// others as the case says.
TEST_F(Weighted_Bills, ADocumentDatedBeforeASaleAlreadyCostedIsRefused) {
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("JE"), 19, QStringLiteral("2025"), 1);
    enum Kind { Bill_Buy, Journal_Buy, Sell, Reverse_Doc };
    struct Step {
        Kind kind;
        int day = 0;              // of July
        qint64 paise = 0;         // a purchase of 3 shares at that
        int of = 0;               // a sale's lot, a reversal's document: by step
        const char* want = "";    // a sale's row ("line cost rate"); "refused" for a refusal naming the sale of 15 July
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const char* refused = "refused";
    const Case cases[] = {
        {"a purchase bill dated before a sale saved earlier, then of its day",
         {{Bill_Buy, 1, 100}, {Sell, 15, 0, 0, "1 0.33 0.3333"}, {Bill_Buy, 12, 200, 0, refused}, {Bill_Buy, 15, 200},
          {Sell, 20, 0, 0, "1 0.53 0.5340"}}},
        {"a sale dated before a sale saved earlier",
         {{Bill_Buy, 1, 100}, {Sell, 15, 0, 0, "1 0.33 0.3333"}, {Sell, 10, 0, 0, refused}, {Sell, 20, 0, 0, "1 0.34 0.3350"}}},
        {"a journal's purchase dated before a sale saved earlier",
         {{Bill_Buy, 1, 100}, {Sell, 15, 0, 0, "1 0.33 0.3333"}, {Journal_Buy, 12, 200, 0, refused}}},
        {"a purchase bill averaged into a sale",
         {{Bill_Buy, 1, 100}, {Bill_Buy, 2, 200}, {Sell, 15, 0, 0, "1 0.50 0.5000"}, {Reverse_Doc, 0, 0, 1, refused},
          {Reverse_Doc, 0, 0, 2}, {Reverse_Doc, 0, 0, 1}}},
        {"a journal's purchase averaged into a sale",
         {{Bill_Buy, 1, 100}, {Journal_Buy, 2, 200}, {Sell, 15, 0, 0, "1 0.50 0.5000"}, {Reverse_Doc, 0, 0, 1, refused}}},
    };
    qint64 equity = 300;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ++equity;
        std::vector<qint64> lots, docs;
        for (const Step& step : k.steps) {
            SCOPED_TRACE(docs.size());
            const QDate day(2024, 7, step.day ? step.day : 1);
            const bool refuse = step.want == refused;
            const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX");
            qint64 lot = 0, doc = 0;
            QString told, words;  // the refusal's text and its informative words
            try {
                switch (step.kind) {
                case Bill_Buy:
                    lot = Lot(equity, "3", step.paise, day);
                    doc = One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toLongLong();
                    break;
                case Journal_Buy:
                    doc = Journal_Purchase(equity, "3", step.paise, day);
                    lot = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {doc}).toLongLong();
                    break;
                case Sell:
                    doc = Sell_From(equity, lots[static_cast<size_t>(step.of)], "1", day);
                    EXPECT_EQ(Sale_Rows(doc), std::vector<std::string>{step.want});
                    break;
                case Reverse_Doc: {
                    const Bank_Reversal_Result r = Reverse(static_cast<qint32>(docs[static_cast<size_t>(step.of)]));
                    if (r.outcome != Bank_Reversal_Outcome::Reversed) {
                        told = Last_Message();
                        words = Last_Informative();
                    }
                    break;
                }
                }
            } catch (const orv::db::Refusal& r) {
                told = r.text;
                words = r.informative;
                Drop_Staged(conn(), token_);
            }
            if (refuse) {
                EXPECT_EQ(told, step.kind == Reverse_Doc ? QStringLiteral("Cannot reverse bill")
                                                         : QStringLiteral("Invalid contract date"));
                EXPECT_TRUE(words.startsWith(step.kind == Reverse_Doc ? QStringLiteral("Sale EB ")
                                                                      : QStringLiteral("The trade of equity %1 contracted %2 "
                                                                                       "would come before sale EB ")
                                                                            .arg(equity)
                                                                            .arg(day.toString(QStringLiteral("dd-MMM-yyyy")))))
                    << words.toStdString();
                EXPECT_TRUE(words.contains(QStringLiteral("contracted 15-Jul-2024"))) << words.toStdString();
                EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
            } else {
                EXPECT_EQ(told, QString());
            }
            lots.push_back(lot);
            docs.push_back(doc);
        }
        EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    }
}

// The checker flags a purchase taken back after a sale that still stands was
// costed with it, as rows written by SQL past the reversal's refusal show.
TEST_F(Weighted_Bills, BooksCheckerFlagsAReversedPurchaseAveragedIntoASaleThatStands) {
    const qint64 first = Lot(13, "3", 100, QDate(2024, 7, 1)), second = Lot(13, "3", 200, QDate(2024, 7, 2));
    const qint32 sold = Sell_From(13, first, "1", QDate(2024, 7, 15));
    ASSERT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    const qint64 bought = One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {second}).toLongLong();
    const qint64 journal = Get_Next_Trx_Id().value();
    // Past the refusal: written while the company is not weighted, placed as
    // a writer places them.
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'F' WHERE CP_COMPANYID = 1"));
    orv::test::Through_Writer(conn(), 1, 13, [&](auto& w) { Withdraw_Document_Lots(conn(), w, bought, journal); });
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    orv::test::Place_Document_Rows(conn(), journal);
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R' WHERE TM_TRXID = ?"), {bought});
    QStringList found = orv::ledger::Check_Books(conn());
    found.removeIf([](const QString& p) { return !p.contains(QLatin1String("reversed document")); });
    EXPECT_EQ(found, QStringList{QStringLiteral("Lot %1%4 of reversed document %2 is in the weighted-average cost of sale %3%5 "
                                                "of equity 13 of company 1, which still stands")
                                     .arg(second)
                                     .arg(bought)
                                     .arg(One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sold}),
                                          Known(bought, 1, 13, QDate(2024, 7, 2)), Known(sold, 1, 13, QDate(2024, 7, 15)))});
    // Reversed too, the sale no longer stands.
    ASSERT_EQ(Reverse(sold).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    found = orv::ledger::Check_Books(conn());
    found.removeIf([](const QString& p) { return !p.contains(QLatin1String("reversed document")); });
    EXPECT_EQ(found, QStringList());
}

// Two clerks sell the same weighted-average equity from different lots at
// once, his of the day after: this one's bill is saved in a transaction
// still open while another client (build/orvelle-dbworker) saves his. His
// save waits for this one's commit and costs his sale from the holding this
// one left: 3 shares costing
// 1.00, 1 sold here at 0.33, his 1 at 0.34 of the 0.67 left (from the whole
// holding, as if this sale were not there, it would be 0.33, and the
// checker would flag it).
TEST_F(Weighted_Bills, TwoClientsSellingOneEquityAtOnceAreCostedOneAfterTheOther) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (15, 'ACME')"));
    const qint64 mine = Lot(15, "2", 50), his = Lot(15, "1", 50);
    const qint64 otherToken = New_Allocation_Token(conn());
    Sale_Allocation other = Sale(1, {{his, {1, 0}, 50}}, 5000);
    other.token = otherToken;
    other.group = QStringLiteral("01");
    other.equityId = 15;
    other.contractDate = QDate(2024, 7, 2);
    Stage_Sale(conn(), other);
    Sale_Allocation a = Sale(1, {{mine, {1, 0}, 25}}, 5000);
    a.group = QStringLiteral("01");
    a.equityId = 15;
    Stage_Sale(conn(), a);
    Bill_Doc b = Bill(QStringLiteral("S"));
    b.equityGroup = QStringLiteral("01");
    b.lines = {Shares(1, QStringLiteral("S"), 1, 50, 5000, QDate(2024, 7, 1))};
    b.lines[0].equityId = 15;

    QProcess worker;
    qint32 first = 0;
    {
        orv::db::Transaction trx(conn());
        first = Write_Bill(conn(), b).trxId.value();
        worker.start(orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker"),
                     orv::test::DatabaseArguments(options) +
                         QStringList{QStringLiteral("sell-weighted"), QString::number(otherToken), QStringLiteral("15"),
                                     QStringLiteral("1"), QStringLiteral("5000"), QStringLiteral("2024-07-02")});
        ASSERT_TRUE(worker.waitForStarted());
        // Until his save waits on this one (on SQLite, his transaction's start).
        if (conn().isPostgres()) {
            orv::test::WaitForALockWait(options);
        } else {
            QThread::msleep(500);
        }
        trx.Commit();
    }
    ASSERT_TRUE(worker.waitForFinished(60000));
    ASSERT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
    const qint64 second = QString::fromLatin1(worker.readAllStandardOutput()).trimmed().section(QLatin1Char(' '), 1).toLongLong();
    EXPECT_GT(second, first);
    EXPECT_EQ(Sale_Rows(first), std::vector<std::string>{"1 0.33 0.3333"});
    EXPECT_EQ(Sale_Rows(second), std::vector<std::string>{"1 0.34 0.3350"});
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A clerk types a weighted company's sale, its line at the proceeds (40
// shares for 1,200.00 of a lot of 100 costing 3,100.00), while Define
// Company turns the company first in, first out. The bill was costed at
// weighted average: once the change commits it is refused, nothing of it
// written and its lots still chosen, saying the method changed and to open
// its lots again. On PostgreSQL another client saves it while the change is
// open: it waits for the company's row, then reads the method the change
// left. On both databases a bill typed before a change that committed is
// refused alike; its lots chosen again under the new method (the line at
// their cost, the loss on its own line) it saves, and the books are clean.
TEST_F(Weighted_Bills, ASaleTypedBeforeAChangeOfMethodIsRefusedOnceTheChangeCommits) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (17, 'ACME')"));
    const qint64 lot = Lot(17, "100", 310000);
    const qint64 cost = 124000;  // 40 of the lot's 100 shares
    Sale_Allocation a = Sale(1, {{lot, {40, 0}, cost}}, 120000);
    a.group = QStringLiteral("01");
    a.equityId = 17;
    a.contractDate = QDate(2024, 7, 2);
    Stage_Sale(conn(), a);
    const std::string refused =
        "The company's valuation method changed while this bill was typed: open the lots of its sales again\nCompany 1 "
        "values its investments at first in, first out now; line 1 of the bill was costed at weighted average. Nothing "
        "was saved: choose the lots of each sale line again and save.";
    const auto nothing_written = [&] {
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 17 AND ET_EQUITY_TRX = 'S'"), "0");
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?",
                                                                   {Bill_Of_Lot(lot)}));
        EXPECT_EQ(orv::money::Share_Units(Staged_Quantity(conn(), token_, 1)), 400000);
    };
    if (conn().isPostgres()) {
        QProcess worker;
        {
            orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
            r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), orv::server::Valuation_Method::First_In_First_Out().Code());
            orv::db::Transaction trx(conn());
            orv::ledger::Update_Company_Row(conn(), 1, r);
            worker.start(orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker"),
                         orv::test::DatabaseArguments(options) +
                             QStringList{QStringLiteral("sell-weighted"), QString::number(token_), QStringLiteral("17"),
                                         QStringLiteral("40"), QStringLiteral("120000"), QStringLiteral("2024-07-02")});
            ASSERT_TRUE(worker.waitForStarted());
            orv::test::WaitForALockWait(options);
            trx.Commit();
        }
        ASSERT_TRUE(worker.waitForFinished(60000));
        EXPECT_EQ(worker.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(worker.readAllStandardError()).trimmed().toStdString(), "Refused : " + refused);
        nothing_written();
    } else {
        Value_Company("F");
    }
    Bill_Doc b = Bill(QStringLiteral("S"));
    b.equityGroup = QStringLiteral("01");
    b.lines = {Shares(1, QStringLiteral("S"), 40, 30, 120000, QDate(2024, 7, 2))};
    b.lines[0].equityId = 17;
    b.lines[0].costedAt = orv::server::Valuation_Method::Weighted_Average();
    try {
        Save_Bill(b);
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ((r.text + QLatin1Char('\n') + r.informative).toStdString(), refused);
    }
    nothing_written();
    // Chosen again: at the lots' cost, the loss on the type's P&L code.
    b.lines[0].costedAt = orv::server::Valuation_Method::First_In_First_Out();
    b.lines[0].amountPaise = cost;
    Bill_Line loss;
    loss.srNo = 2;
    loss.glCode = QStringLiteral("4000");
    loss.drCr = QStringLiteral("D");
    loss.amountPaise = cost - 120000;
    b.lines.push_back(loss);
    Save_Bill(b);
    orv::db::Recordset sold(conn());
    sold.Open(QStringLiteral("SELECT ET_COST FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 17 AND ET_EQUITY_TRX = 'S'"));
    ASSERT_EQ(sold.RecordCount(), 1);
    EXPECT_EQ(sold["ET_COST"].Paise(), cost);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// The same with twelve sales of one weighted-average equity by two clients
// (build/orvelle-dbworker) at once: each picks its six sales first (their
// rows draw their ids then), and saves them once both have picked, the last
// picked first, so that the ids the picks drew run against the order the
// bills commit in. Each sale is costed at the holding its commit found: its
// cost is the moving average in commit order, its rows come after those of
// every bill committed before it, and the holding, sold out, stands at 0.00.
// A client's lot: 6 shares for 10.00 sold 1 at a time, 12 for 7.77 sold 2
// at a time.
TEST_F(Weighted_Bills, TwelveSalesByTwoClientsAtOnceAreCostedInTheOrderTheyCommit) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (16, 'ACME')"));
    // The order of the commits, as the clients themselves count it: each
    // bill's transaction adds 1 to this row and reads it back before it
    // commits. Its row lock is held to the commit, so the next client's
    // update waits for that commit and then reads the number it left (on
    // SQLite the write lock holds the whole transaction): the number a bill
    // read is its place among the commits, whatever the bill itself does.
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_counter (id INTEGER PRIMARY KEY, counter INTEGER)"));
    conn().Execute(QStringLiteral("INSERT INTO orv_test_counter (id, counter) VALUES (1, 0)"));
    struct Client {
        qint64 lot;
        const char* qty;
        QProcess worker{};
    };
    Client clients[] = {{Lot(16, "6", 1000), "1"}, {Lot(16, "12", 777), "2"}};
    for (Client& k : clients) {
        k.worker.start(orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker"),
                       orv::test::DatabaseArguments(options) +
                           QStringList{QStringLiteral("sell-picked"), QStringLiteral("16"), QString::number(k.lot),
                                       QStringLiteral("6"), QLatin1String(k.qty), QStringLiteral("5000"),
                                       QStringLiteral("2024-07-01")});
        ASSERT_TRUE(k.worker.waitForStarted());
    }
    for (Client& k : clients) {
        while (!k.worker.canReadLine()) ASSERT_TRUE(k.worker.waitForReadyRead(60000)) << k.worker.readAllStandardError().toStdString();
        ASSERT_EQ(k.worker.readLine().trimmed(), QByteArray("picked"));
    }
    for (Client& k : clients) k.worker.write("go\n");
    std::map<qint64, std::pair<qint64, qint64>> commits;  // turn: bill, shares
    for (Client& k : clients) {
        ASSERT_TRUE(k.worker.waitForFinished(120000));
        ASSERT_EQ(k.worker.exitCode(), 0) << k.worker.readAllStandardError().toStdString();
        for (const QString& line : QString::fromLatin1(k.worker.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            commits[line.section(QLatin1Char(' '), 2).toLongLong()] = {line.section(QLatin1Char(' '), 1, 1).toLongLong(),
                                                                       orv::money::ParseFigure(QLatin1String(k.qty))->Units(4)};
    }
    ASSERT_EQ(commits.size(), 12u);
    qint64 heldUnits = 18 * 10000, heldPaise = 1777, lastPlace = 0, lastPick = 0;
    bool picksAgainstCommits = false;
    for (const auto& [turn, bill] : commits) {
        SCOPED_TRACE(turn);
        const auto& [id, units] = bill;
        const qint64 cost = *orv::money::Mul_Div_Paise(heldPaise, units, heldUnits);
        const orv::money::Figure rate = *orv::money::Reckoning(heldPaise).Over(orv::money::Figure{heldUnits, 4}).As_Figure(4);
        EXPECT_EQ(Sale_Rows(id), std::vector<std::string>{Row_Text(1, cost, rate)});
        heldUnits -= units;
        heldPaise -= cost;
        const qint64 place = One("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {id}).toLongLong();
        EXPECT_GT(place, lastPlace);
        lastPlace = place;
        const qint64 pick = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {id}).toLongLong();
        picksAgainstCommits = picksAgainstCommits || pick < lastPick;
        lastPick = pick;
    }
    EXPECT_TRUE(picksAgainstCommits) << "the picks drew their ids in the order the bills committed";
    const Weighted_Holding held = Equity_Holding(conn(), 1, QStringLiteral("01"), 16, QDate(2024, 7, 31));
    EXPECT_EQ(held.qtyUnits, 0);
    EXPECT_EQ(held.costPaise, 0);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// An imported bill stands unposted: Save posts that document once, never
// writing it again.
TEST_F(Equity_Bill_Save, StoredBillIsPostedOnce) {
    Trx_Header h;
    h.year = QStringLiteral("2025");
    h.srcCompany = orv::doc::Company_Id(1);
    h.trxType = QStringLiteral("EB");
    h.period = QDate(2024, 6, 1);
    h.docDate = QDateTime(QDate(2024, 6, 20), QTime(0, 0));
    const qint32 bill = Save_Document(h, {orv::test::Line_Of(1, QStringLiteral("1500"), QStringLiteral("D"), 100),
                                          orv::test::Line_Of(2, QStringLiteral("1000"), QStringLiteral("C"), 100)},
                                      false).value();
    const QString rows = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
    EXPECT_TRUE(Post_Stored_Bill(bill));
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y'", {bill}), "2");
    EXPECT_FALSE(Post_Stored_Bill(bill)) << "posted already";
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), rows);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// The reprint: one bill of a broker with its header, a detail line with the
// shares under "Purchase" or "Sale", and the net from the broker line.
TEST_F(Equity_Bill_Save, PrintWritesEachBillWithItsNet) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('B01', 'Bull Brokers')"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_ISIN_NO) VALUES (7, 'ACME', 'INE1')"));
    Bill_Doc b = Bill(QStringLiteral(" ab12 "));
    Bill_Line charge;
    charge.srNo = 2;
    charge.glCode = QStringLiteral("5000");
    charge.drCr = QStringLiteral("C");
    charge.amountPaise = 49950;
    b.lines = {Shares(1, QStringLiteral("P"), 100, 20.01, 200100, QDate(2024, 6, 18)), charge};
    Save_Bill(b);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EqtyBill.txt"));
    Bill_Print_Run run;
    run.broker = QStringLiteral("B01");
    run.billNo = QStringLiteral("  AB12 ");
    run.from = QDate(2024, 6, 1);  // one date only: no date condition
    EXPECT_TRUE(Write_Bill_File(run, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[1], QStringLiteral("   Company Name   : Company 1"));
    EXPECT_EQ(lines[4].left(32), QStringLiteral("   Broker         : Bull Brokers"));
    const QString detail = lines[10];
    EXPECT_EQ(detail.left(29), QStringLiteral("  EB/11").leftJustified(18) + QStringLiteral("20-Jun-2024"));
    EXPECT_EQ(detail.mid(45, 30).trimmed(), QStringLiteral("ACME(ID=7)(ISIN No=INE1)."));
    EXPECT_EQ(detail.mid(90, 4), QStringLiteral("1500"));
    EXPECT_EQ(detail.mid(98, 7), QStringLiteral("    100"));
    EXPECT_EQ(detail.mid(107, 13), QStringLiteral("      20.0100"));
    EXPECT_EQ(detail.mid(145), QStringLiteral("      2001.00D"));
    EXPECT_EQ(lines[11].mid(45, 2), QStringLiteral(". ")) << "a charge line shows no equity";
    EXPECT_EQ(lines[11].mid(98, 7), QStringLiteral("      0"));
    EXPECT_EQ(lines[13], QStringLiteral("  Net Amount") + QString(133, QLatin1Char(' ')) + QStringLiteral("      1501.50C"));
    EXPECT_EQ(lines[15], QStringLiteral("   "));

    // The typed number is the bill's, "_" and "%" in it no wildcards; a
    // blank one, or "%" alone, prints every bill.
    for (const char* typed : {"other", "AB_2", "A%"}) {
        SCOPED_TRACE(typed);
        run.billNo = QString::fromLatin1(typed);
        QFile::remove(path);
        EXPECT_FALSE(Write_Bill_File(run, path));
        EXPECT_FALSE(QFile::exists(path));
    }
    for (const QString& all : {QString(), QStringLiteral("%")}) {
        run.billNo = all;
        EXPECT_TRUE(Write_Bill_File(run, path));
    }
}

} // namespace
