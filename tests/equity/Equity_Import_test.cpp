// Importing a broker's trade file: the strict reading, the split into
// squared-off and delivered bills, and the save that posts each bill with its
// lots, once only.
#include "equity/core/Equity_Import.h"
#include "equity/core/Equity_Lots.h"

#include "app/Session_State.h"
#include "books/Ledger_Books.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Test_Hooks.h"
#include "schema/Schema.h"
#include "server/Books_Check.h"
#include "support/Timing_Case.h"
#include "support/Lot_Writes.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>

using namespace orv::equity;
using orv::test::DbTest;

namespace {

// One trade line: 27 tab-separated fields.
QByteArray Trade(const QString& bill, int subTp, int client, int equity, const QString& name, const QString& qty,
                 const QString& amt, const QString& contract = QStringLiteral("20240610")) {
    QStringList f(27);
    f[3] = bill;
    f[6] = contract;
    f[7] = QString::number(subTp);
    f[8] = QString::number(client);
    f[9] = QString::number(equity);
    f[10] = name;
    f[11] = qty;
    f[13] = amt;
    f[15] = QStringLiteral("D");
    f[19] = QStringLiteral("12-06-24");
    f[22] = QStringLiteral("V24");
    return f.join(QLatin1Char('\t')).toLatin1() + "\r\n";
}

const QByteArray kHeading = "TRDIVCOD\tTRBOKCOD\r\n";

// A file of each scrip bought in `trades` trades of one bill and sold in as
// many of another, scrips 1000 on.
QByteArray Buys_And_Sales(int scrips, int trades) {
    QByteArray file = kHeading;
    for (int i = 0; i < scrips; ++i)
        for (int k = 0; k < trades; ++k) {
            file += Trade(QString::number(100000 + i), 12, 501, 1000 + i, "X", "10", QString::number(1000 + k));
            file += Trade(QString::number(200000 + i), 11, 501, 1000 + i, "X", "4", QString::number(420 + k));
        }
    return file;
}

// A trade line with one field given another text.
QByteArray With(const QByteArray& line, int field, const QString& text) {
    QStringList f = QString::fromLatin1(line.chopped(2)).split(QLatin1Char('\t'));
    f[field] = text;
    return f.join(QLatin1Char('\t')).toLatin1() + "\r\n";
}

class Equity_Import : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        orv::test::Define_Standard_Books(c);
        for (const char* gl : {"3007", "4007"}) {
            orv::test::Define_Gl(c, QLatin1String(gl), QStringLiteral("A"), QStringLiteral("S"));
            c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_MAINTAIN_INV = 'Y' WHERE GM_GLCODE = ?"), {QLatin1String(gl)});
        }
        orv::test::Define_Gl(c, QStringLiteral("3099"), QStringLiteral("E"), QStringLiteral("S"));
        orv::test::Define_Gl(c, QStringLiteral("3094"), QStringLiteral("E"), QStringLiteral("S"));
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("EB"), 7, QStringLiteral("2025"), 21);
        c.Execute(QStringLiteral("UPDATE ZB_TRXTYPE SET TRX_NET_GLCODE = '2100' WHERE TRX_TYPE = 'EB'"));
        c.Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 18 AND SM_CODE = '2'"));
        c.Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (18, '2', 'BSE', 'Y')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('S0050', 'Broker One', 'Y')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_DESC, EQ_GL_AP) VALUES ('01', '01', 'Long term', '2100')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (7, 'ACME')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (8, 'BETA')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_COMPANY_MAPPING (CM_COMPANY, CM_CLIENT_CODE_BSE) VALUES (1, 501)"));
    }
    QString One(const QString& sql, const QVariantList& v = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, v);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }
    Load_Result Load(const QByteArray& file, const QString& setl = QStringLiteral("123")) {
        return Load_Trade_File(setl, true, QDate(2024, 6, 12), Parse_Trade_File(file));
    }
    // Every line completed as the user would with F9 (speculation lines get a type).
    static void Complete(std::vector<Import_Line>& lines) {
        for (auto& l : lines)
            if (l.typeCode.isEmpty() || l.typeName.isEmpty()) l.typeCode = QStringLiteral("01");
    }
    orv::ui::Ui_Test_Scope ui_;
};

const QByteArray kTwoBills = kHeading + Trade("11", 12, 501, 7, "ACME", "100", "25000.00") +
                             Trade("12", 11, 501, 7, "ACME", "60", "16200.00") +
                             Trade("11", 20, 501, 999813, "Turnover", "0", "12.50") +
                             Trade("11", 20, 501, 999824, "STT", "0", "30.00");

TEST_F(Equity_Import, BuyAndSaleSplitIntoSquaredOffAndDeliveredBills) {
    const Load_Result r = Load(kTwoBills);
    ASSERT_TRUE(r.accepted) << r.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Data imported.")});
    struct Want { int bill, sr; const char *kind, *group, *gl; qint64 qtyMilli; qint64 paise; };
    const Want want[] = {{1, 1, "Buy", "02", "3007", 60000, 1500000}, {2, 1, "Buy", "01", "3007", 40000, 1000000},
                         {3, 1, "Sale", "02", "4007", 60000, 1620000}, {4, 1, "Exp", "01", "3099", 0, 1250},
                         {4, 2, "Exp", "01", "3094", 0, 3000}};
    ASSERT_EQ(r.lines.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const Import_Line& l = r.lines[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(l.billSeq, want[i].bill);
        EXPECT_EQ(l.srNo, want[i].sr);
        EXPECT_EQ(l.kind, QLatin1String(want[i].kind));
        EXPECT_EQ(l.groupCode, QLatin1String(want[i].group));
        EXPECT_EQ(l.glCode, QLatin1String(want[i].gl));
        EXPECT_EQ(l.qtyMilli, want[i].qtyMilli);
        EXPECT_EQ(l.amountPaise, want[i].paise);
        EXPECT_EQ(l.broker, QStringLiteral("S0050"));
        EXPECT_EQ(l.netGl, QStringLiteral("2100"));
    }
    EXPECT_EQ(r.lines[0].narration, QStringLiteral("+60 ACME @250 V24"));
    EXPECT_EQ(r.lines[3].narration, QStringLiteral("TC - V24"));
    EXPECT_EQ(r.lines[1].typeName, QStringLiteral("Long term"));
}

TEST_F(Equity_Import, ImportPostsBalancedBillsWithLotsOnceOnly) {
    Load_Result r = Load(kTwoBills);
    Complete(r.lines);
    EXPECT_EQ(Check_Import_Lines(r.lines), QString());
    conn().SetServerNowOverride(QDateTime(QDate(2024, 6, 12), QTime(10, 30)));
    const long session = g_SessionId;
    g_SessionId = 4711;
    const auto outcomes = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
    g_SessionId = session;
    conn().SetServerNowOverride(QDateTime());
    ASSERT_EQ(outcomes.size(), 4u);
    for (const auto& o : outcomes) EXPECT_TRUE(o.saved) << o.message.toStdString();
    EXPECT_EQ(outcomes[0].docNo, orv::doc::Doc_No(21));
    // Each saved line keeps its settlement, the session and the server's time
    // of its save, and the broker as a supplier party.
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_IMPORT WHERE ET_SETLNO = '123' AND ET_SID = 4711"
                  " AND ET_PARTYTYPE = 'S' AND ET_IMPORT_DATE = ?",
                  {QDateTime(QDate(2024, 6, 12), QTime(10, 30))}),
              One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_IMPORT"));
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_IMPORT"), "5");

    // Row 0 balances each bill on the pay/rec GL against the broker; all posted.
    const qint32 sale = outcomes[2].trxId.value();
    EXPECT_EQ(One("SELECT TM_GLCODE || ' ' || TM_DRCR_FLG || ' ' || TM_PARTYCODE || ' ' || TM_DEAL_TYPE FROM ZB_FIN_TRXMAIN"
                  " WHERE TM_TRXID = ? AND TM_SRNO = 0", {sale}),
              QStringLiteral("2100 D S0050 Q"));
    EXPECT_EQ(One("SELECT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {sale}),
              QStringLiteral("Bill : 12 , Vallan : V24 SetlNo : 123"));
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y'", {outcomes[3].trxId}), "3");
    // Two lots (60 speculation, 40 delivery); the sale took the whole 60 lot.
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P'"), "2");
    EXPECT_DOUBLE_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {outcomes[0].trxId}).toDouble(), 0);
    EXPECT_EQ(One("SELECT ET_QTY || ' ' || ET_COST FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'S'").left(2), QStringLiteral("60"));
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    // Saved again (a new batch): every bill found imported before.
    const auto again = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
    for (const auto& o : again) EXPECT_FALSE(o.saved);
    EXPECT_EQ(One("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'EB'"), "4");
}

// With no barrel for the bills' type, or one without a next number, every
// bill is refused and leaves nothing behind: no rows, no lots, no imported
// lines, no balance moved.
TEST_F(Equity_Import, BillsWithoutABarrelAreRefusedAndWriteNothing) {
    Load_Result r = Load(kTwoBills);
    Complete(r.lines);
    const char* const tables[] = {"ZB_FIN_TRXMAIN", "ZB_EQUITY_TRX", "ZB_EQUITY_TRX_IMPORT", "ZB_FIN_GLBALANCES"};
    auto counts = [&] {
        QStringList n;
        for (const char* table : tables) n << One(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return n;
    };
    const QStringList before = counts();
    for (const char* unset : {"UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = NULL WHERE TB_TRX_TYPE = 'EB'",
                              "DELETE FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'EB'"}) {
        SCOPED_TRACE(unset);
        conn().Execute(QLatin1String(unset));
        const auto outcomes = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
        ASSERT_EQ(outcomes.size(), 4u);
        for (size_t i = 0; i < outcomes.size(); ++i) {
            EXPECT_FALSE(outcomes[i].saved) << i;
            // (the sale, bill 3, is not held to which refusal it names first: its stock went with the refused buys)
            if (i != 2) { EXPECT_EQ(outcomes[i].message.toStdString(), " Document barrels not defined. Cannot Proceed") << i; }
        }
        EXPECT_EQ(counts(), before);
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// The delivered part of a buy left out of one save is imported by the next,
// though its squared-off part (same bill, equity and kind) went before.
TEST_F(Equity_Import, ThePartOfATradeLeftOutIsImportedLater) {
    Load_Result r = Load(kTwoBills);
    Complete(r.lines);
    for (auto& l : r.lines) l.ticked = l.billSeq != 2;
    for (const auto& o : Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12)))
        EXPECT_TRUE(o.saved) << o.message.toStdString();
    for (auto& l : r.lines) l.ticked = true;
    const auto second = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
    ASSERT_EQ(second.size(), 4u);
    for (const auto& o : second) EXPECT_EQ(o.saved, o.billSeq == 2) << o.billSeq;
}

// A bill of many lines (the charges of forty contract notes) is checked
// against earlier batches and written whole: a line imported before, far down
// the bill, refuses it by its own number; otherwise every row is posted with
// the bill's number, the lines on party GL codes open as bills.
TEST_F(Equity_Import, ABillOfManyLinesIsCheckedAndPostedWhole) {
    QByteArray file = kHeading;
    for (int i = 0; i < 40; ++i) file += Trade(QString::number(11 + i), 20, 501, 999813, "Turnover", "0", "1.25");
    Load_Result earlier = Load(kHeading + Trade("45", 20, 501, 999813, "Turnover", "0", "1.25"));
    Complete(earlier.lines);
    ASSERT_TRUE(Save_Import_Bills(earlier.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12)).at(0).saved);

    Load_Result r = Load(file);
    ASSERT_TRUE(r.accepted) << r.messages.join(QLatin1Char('|')).toStdString();
    Complete(r.lines);
    ASSERT_EQ(r.lines.size(), 40u);
    ASSERT_EQ(r.lines[34].billNo, QStringLiteral("45"));
    auto outcomes = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].saved);
    EXPECT_EQ(outcomes[0].message, QStringLiteral("Bill 1 line %1 was imported before").arg(r.lines[34].srNo));
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_IMPORT"), "1");

    r.lines[34].ticked = false;
    outcomes = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
    ASSERT_TRUE(outcomes.at(0).saved) << outcomes[0].message.toStdString();
    const QVariantList id{outcomes[0].trxId};
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_IMPORT WHERE ET_TRXID_MAIN = ?", id), "39");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y' AND TM_GLBAL_POSTED = 'Y'"
                  " AND TM_FINALISED_DATE IS NOT NULL AND TM_DOCNO = ?", {outcomes[0].trxId, outcomes[0].docNo}),
              "40");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE t.TM_TRXID = ?"
                  " AND (CASE WHEN g.GM_PARTY_APPL <> 'N' THEN 1 ELSE 0 END) = (CASE WHEN t.TM_BALAMT = t.TM_AMOUNT_CONVERTED"
                  " AND t.TM_BALDRCR_FLG = t.TM_DRCR_FLG THEN 1 ELSE 0 END)", id),
              "40");
    EXPECT_EQ(One("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", id).toDouble(), 48.75);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A weighted-average company's imported sale is costed at its save as a
// bill's is: 120 of 150 held (100 for 2,500.00 and 50 for 1,500.00), drawn
// on the oldest lot and then the next, is one sale costing 3,200.00, split
// 100 : 20; the imported bill's lines stay as the broker's file has them.
TEST_F(Equity_Import, AWeightedAverageSaleIsCostedOnceOverTheLotsItTakes) {
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    for (const auto& [bill, qty, amount, setl] : {std::tuple{"41", "100", "2500.00", "121"}, {"42", "50", "1500.00", "122"}}) {
        Load_Result bought = Load(kHeading + Trade(QLatin1String(bill), 12, 501, 7, "ACME", QLatin1String(qty), QLatin1String(amount)),
                                  QLatin1String(setl));
        Complete(bought.lines);
        for (const auto& o : Save_Import_Bills(bought.lines, QStringLiteral("2"), QLatin1String(setl), QDate(2024, 6, 12)))
            ASSERT_TRUE(o.saved) << o.message.toStdString();
    }
    Load_Result sold = Load(kHeading + Trade("43", 11, 501, 7, "ACME", "120", "4200.00"), QStringLiteral("124"));
    Complete(sold.lines);
    const auto outcomes = Save_Import_Bills(sold.lines, QStringLiteral("2"), QStringLiteral("124"), QDate(2024, 6, 12));
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].saved) << outcomes[0].message.toStdString();
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT ET_QTY, ET_COST_WTAVG, ET_RATE_WTAVG, ET_TRXID_PLJV, ET_EQUITYGRP FROM ZB_EQUITY_TRX"
                           " WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S' ORDER BY ET_TRXID"),
            {outcomes[0].trxId});
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(rs[0].Figure().Units(4))
                    .arg(orv::money::PaiseText(rs[1].Paise()))
                    .arg(rs[2].Figure().Units(4))
                    .arg(rs[3].IsNull() ? QStringLiteral("-") : rs[3].Str(), rs[4].Str());
    EXPECT_EQ(rows.join(QLatin1Char('|')).toStdString(), "1000000 2666.67 266667 - 01|200000 533.33 266667 - 01");
    EXPECT_EQ(One("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {outcomes[0].trxId})
                  .toDouble(),
              4200);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    // A purchase imported after the sale with an earlier date would come
    // before the sale already costed: its bill is refused, naming the sale,
    // and nothing of it written. The sale, imported, is entered again in
    // Bill-Equity: the import takes no line it imported before.
    Load_Result late = Load(kHeading + Trade("44", 12, 501, 7, "ACME", "30", "1200.00", "20240605"), QStringLiteral("125"));
    Complete(late.lines);
    const auto lateOutcomes = Save_Import_Bills(late.lines, QStringLiteral("2"), QStringLiteral("125"), QDate(2024, 6, 12));
    ASSERT_EQ(lateOutcomes.size(), 1u);
    EXPECT_FALSE(lateOutcomes[0].saved);
    EXPECT_EQ(lateOutcomes[0].message, QStringLiteral("Invalid contract date"));
    EXPECT_EQ(lateOutcomes[0].informative.toStdString(),
              QStringLiteral("The trade of ACME contracted 05-Jun-2024 would come before sale %1 contracted 10-Jun-2024, "
                             "already costed at the weighted average of the shares held before it: date the trade on or "
                             "after 10-Jun-2024, or reverse the later sales first (a bill in Bill-Equity-Reverse) and enter them again after it in "
                             "Bill-Equity (the trade import takes no line it imported before)")
                  .arg(One("SELECT TM_TRXTYPE || ' ' || TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0",
                           {outcomes[0].trxId}))
                  .toStdString());
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 7 AND ET_QTY = 30"), "0");
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

TEST_F(Equity_Import, SaleBeyondTheLotsIsRefusedAndTheRestImported) {
    // 50 of equity 8 sold with nothing bought; equity 7 bought.
    Load_Result r = Load(kHeading + Trade("31", 12, 501, 7, "ACME", "10", "2500") +
                         Trade("32", 11, 501, 8, "BETA", "50", "5000"));
    ASSERT_TRUE(r.accepted);
    Complete(r.lines);
    const auto outcomes = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].saved);
    EXPECT_FALSE(outcomes[1].saved);
    EXPECT_EQ(outcomes[1].message, QStringLiteral("Stock not available for equity 8 "));
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_IMPORT WHERE ET_EQUITY_ID = 8"), "0");
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// An imported sale's proceeds are shared over the lots it takes by their
// shares, by running totals: 0.03 over six lots of one share is 0.01, 0.00,
// 0.01, ... (not 0.01 five times and -0.02), 1,000.02 over four equal lots
// 250.01, 250.00, 250.01, 250.00 (not 249.99 beside three 250.01s).
TEST_F(Equity_Import, ASalesProceedsAreSharedOverItsLotsByRunningTotals) {
    struct Case {
        qint64 equity;
        int lots;
        const char* lotQty;
        const char* sold;
        const char* amount;
        std::vector<qint64> proceeds;
    };
    const Case cases[] = {
        {7, 6, "1", "6", "0.03", {1, 0, 1, 0, 1, 0}},
        {8, 4, "25", "100", "1000.02", {25001, 25000, 25001, 25000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.equity);
        for (int i = 0; i < k.lots; ++i) {
            Purchase_Lot lot;
            lot.company = 1;
            lot.equityId = k.equity;
            lot.group = QStringLiteral("01");
            lot.type = QStringLiteral("01");
            lot.contractDate = lot.docDate = lot.billDate = QDate(2024, 6, 1);
            lot.qty = *orv::money::ParseFigure(QLatin1String(k.lotQty));
            lot.rate = {10, 0};
            lot.amountPaise = 1000 * lot.qty.Units(0);
            orv::test::Through_Writer(conn(), 1, lot.equityId, [&](auto& w) { Write_Purchase_Lot(conn(), w, lot); });
        }
        Load_Result r = Load(kHeading + Trade(QStringLiteral("4%1").arg(k.equity), 11, 501, static_cast<int>(k.equity),
                                              QStringLiteral("X"), QLatin1String(k.sold), QLatin1String(k.amount)));
        ASSERT_TRUE(r.accepted) << r.messages.join(QLatin1Char('|')).toStdString();
        Complete(r.lines);
        const auto outcomes = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
        ASSERT_EQ(outcomes.size(), 1u);
        ASSERT_TRUE(outcomes[0].saved) << outcomes[0].message.toStdString();
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S' ORDER BY ET_TRXID"),
                {outcomes[0].trxId});
        std::vector<qint64> proceeds;
        for (; !rs.Eof(); rs.MoveNext()) proceeds.push_back(rs[0].Paise());
        EXPECT_EQ(proceeds, k.proceeds);
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

TEST_F(Equity_Import, BadInputStagesNothing) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_COMPANY_MAPPING (CM_COMPANY, CM_CLIENT_CODE_NSE) VALUES (2, 777)"));
    const QByteArray good = Trade("11", 12, 501, 7, "ACME", "100", "25000");
    struct Case { const char* what; QByteArray file; QString setl; QString message; };
    const Case cases[] = {
        {"short line", kHeading + good + "1\t2\t3\r\n", "123", "Line 3, field 4: the line has 3 fields of 27"},
        {"abc quantity", kHeading + Trade("11", 12, 501, 7, "ACME", "abc", "1"), "123", "Line 2, field 12: \"abc\" is not a number"},
        {"negative amount", kHeading + Trade("11", 12, 501, 7, "ACME", "1", "-5"), "123", "Line 2, field 14: -5 is negative"},
        {"impossible date", kHeading + Trade("11", 12, 501, 7, "ACME", "1", "1", "20240230"), "123",
         "Line 2, field 7: \"20240230\" is not a date"},
        {"equity id 7.5", kHeading + good + With(good, 9, "7.5"), "123", "Line 3, field 10: \"7.5\" is not a whole number"},
        {"bill number 11.6", kHeading + With(good, 3, "11.6"), "123", "Line 2, field 4: \"11.6\" is not a whole number"},
        {"kind 4294967307, beyond 32 bits", kHeading + With(good, 7, "4294967307"), "123",
         "Line 2, field 8: \"4294967307\" is beyond the 2147483647 the field may hold"},
        {"client code 501.0", kHeading + With(good, 8, "501.0"), "123", "Line 2, field 9: \"501.0\" is not a whole number"},
        {"amount of three decimals", kHeading + good + With(good, 13, "12.345"), "123",
         "Line 3, field 14: \"12.345\" is not an amount in rupees and paise"},
        {"amount one paisa past the widest", kHeading + With(good, 13, "10000000000000.00"), "123",
         "Line 2, field 14: \"10000000000000.00\" is beyond the widest amount (9999999999999.99)"},
        {"20-digit amount", kHeading + With(good, 13, "12345678901234567890"), "123",
         "Line 2, field 14: \"12345678901234567890\" is beyond the widest amount (9999999999999.99)"},
        {"empty amount of a buy", kHeading + With(good, 13, ""), "123", "Line 2, field 14: the amount of a buy or a sale is empty"},
        {"empty quantity of a sale", kHeading + good + With(With(good, 7, "11"), 11, " "), "123",
         "Line 3, field 12: the quantity of a buy or a sale is empty"},
        {"quantity of 15 digits before the point", kHeading + With(good, 11, "100000000000000"), "123",
         "Line 2, field 12: \"100000000000000\" is wider than the 14 digits before the point a quantity may hold"},
        {"quantity of 16 digits", kHeading + With(good, 11, "9999999999999.999"), "123",
         "Line 2, field 12: \"9999999999999.999\" has more than the 15 digits a quantity may hold"},
        {"quantity of 17 digits", kHeading + With(good, 11, "12345678901234.567"), "123",
         "Line 2, field 12: \"12345678901234.567\" has more than the 15 digits a quantity may hold"},
        {"amount 1e9", kHeading + With(good, 13, "1e9"), "123", "Line 2, field 14: \"1e9\" is not a number"},
        {"amount nan", kHeading + With(good, 13, "nan"), "123", "Line 2, field 14: \"nan\" is not a number"},
        {"quantity inf", kHeading + With(good, 11, "inf"), "123", "Line 2, field 12: \"inf\" is not a number"},
        {"quantity of four decimals", kHeading + With(good, 11, "1.2345"), "123",
         "Line 2, field 12: \"1.2345\" is not a quantity of three decimals at most"},
        {"20-digit rate, staged only", kHeading + With(good, 12, "12345678901234567890"), "123",
         "Line 2, field 13: \"12345678901234567890\" is wider than the 14 digits the field may hold"},
        {"long vallan number on line 4", kHeading + good + good + With(good, 22, "V" + QString(20, QLatin1Char('9'))), "123",
         "Line 4, field 23 (TRVALNO): \"V99999999999999999999\" (21 characters) is longer than the 20 characters the field may hold"},
        {"empty settlement", kHeading + good, " ", "Enter Settlement No."},
        {"settlement with a path", kHeading + good, "..\\x", "Enter Settlement No."},
        {"settlement in a sub-folder", kHeading + good, "1/9", "Enter Settlement No."},
        {"heading line alone", kHeading, "123", "The file holds no trade line, nothing to import"},
        {"no line with a side", kHeading + "\r\n", "123", "The file holds no trade line, nothing to import"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        try {
            Load(k.file, k.setl);
            ADD_FAILURE() << "accepted";
        } catch (const Import_Refusal& e) {
            EXPECT_EQ(e.message, k.message);
        }
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_IMPORT"), "0");
    }
    // An unmapped client: listed without a company and refused.
    const Load_Result unmapped = Load(kHeading + Trade("11", 12, 999, 7, "ACME", "1", "1"));
    EXPECT_FALSE(unmapped.accepted);
    EXPECT_EQ(unmapped.messages.back(),
              QStringLiteral("There are some client codes for which Company codes are not mapped, cannot proceed"));
    // A code of the exchange mapped twice cannot be stored.
    EXPECT_THROW(conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_COMPANY_MAPPING (CM_COMPANY, CM_CLIENT_CODE_BSE)"
                                               " VALUES (2, 501)")),
                 orv::db::DbError);
}

TEST_F(Equity_Import, ARefusalNamesAnOverLongFieldByItsHead) {
    // A field of 100,000 characters is quoted by its first 40, "…" and its
    // length: the message stays short enough to read in a box.
    const QByteArray good = Trade("11", 12, 501, 7, "ACME", "100", "25000");
    QString scrip;
    while (scrip.size() < 100000) scrip += QStringLiteral("RELIANCE INDUSTRIES ");
    scrip.truncate(100000);
    const QString head = scrip.left(40) + QChar(0x2026);
    struct Case { const char* what; QByteArray file; QString message; };
    const Case cases[] = {
        {"scrip name", kHeading + good + With(good, 10, scrip),
         QStringLiteral("Line 3, field 11 (TRPRDNAM): \"%1\" (100000 characters) is longer than the 100 characters the field may hold")
             .arg(head)},
        {"quantity", kHeading + With(good, 11, QString(100000, QLatin1Char('x'))),
         QStringLiteral("Line 2, field 12: \"%1\" (100000 characters) is not a number").arg(QString(40, QLatin1Char('x')) + QChar(0x2026))},
        {"amount of digits", kHeading + With(good, 13, QString(100000, QLatin1Char('9'))),
         QStringLiteral("Line 2, field 14: \"%1\" (100000 characters) is not an amount in rupees and paise")
             .arg(QString(40, QLatin1Char('9')) + QChar(0x2026))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        try {
            Load(k.file);
            ADD_FAILURE() << "accepted";
        } catch (const Import_Refusal& e) {
            EXPECT_EQ(e.message, k.message);
            EXPECT_LT(e.message.size(), 160);
        }
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_IMPORT"), "0");
    }
}

// What a group adds up to, and the rate worked out from it, are exact and
// held to what the books keep as each figure of the file is: past it the
// load is refused naming the group.
TEST_F(Equity_Import, GroupSumsAndRatesAreExactOrRefused) {
    QByteArray tenWidest = kHeading;
    for (int i = 0; i < 10; ++i) tenWidest += Trade("11", 12, 501, 7, "ACME", "1", "9999999999999.99");
    struct Case { const char* what; QByteArray file; QString message; };
    const Case cases[] = {
        {"two buys of one bill past fourteen digits",
         kHeading + Trade("11", 12, 501, 7, "ACME", "60000000000000", "1") + Trade("11", 12, 501, 7, "ACME", "40000000000000", "1"),
         "Company 1, vallan V24, equity 7, Buy bill 11: the quantities add up to more than a quantity may hold"},
        {"amounts past the books",
         tenWidest,
         "Company 1, vallan V24, equity 7, Buy bill 11: the amounts add up to more than the widest amount the books hold (" +
             orv::money::PaiseText(orv::money::Max_Book_Paise(conn())) + ")"},
        {"a rate of fifteen digits before the point", kHeading + Trade("11", 12, 501, 7, "ACME", "0.001", "9999999999999.99"),
         "Company 1, vallan V24, equity 7, Buy bill 11: the rate (the amount over the quantity) is wider than a rate may be"},
        {"a rate of sixteen digits", kHeading + Trade("11", 12, 501, 7, "ACME", "7", "1000000000000.00"),
         "Company 1, vallan V24, equity 7, Buy bill 11: the rate (the amount over the quantity) is wider than a rate may be"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        try {
            Load(k.file);
            ADD_FAILURE() << "accepted";
        } catch (const Import_Refusal& e) {
            EXPECT_EQ(e.message, k.message);
        }
    }
    // The widest a line may carry is taken whole: the part of a sale squared
    // off takes its exact share of the amount, the rate a half to the even.
    const Load_Result r = Load(kHeading + Trade("11", 12, 501, 7, "ACME", "99999999999999.9", "9999999999999.99") +
                               Trade("12", 11, 501, 7, "ACME", "0.3", "1"));
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].qtyMilli, 300);
    EXPECT_EQ(r.lines[1].qtyMilli, 99999999999999600LL);
    EXPECT_EQ(r.lines[0].rate4, 1000);  // 0.1 a share
    EXPECT_EQ(r.lines[2].rate4, 33333);  // 1 / 0.3 to four decimals
    EXPECT_EQ(r.lines[0].amountPaise + r.lines[1].amountPaise, 999999999999999LL);
    EXPECT_EQ(r.lines[0].amountPaise, 3);  // 0.3 of 99999999999999.9 shares at 0.1 is 0.03
    EXPECT_EQ(r.lines[1].narration, QStringLiteral("+99999999999999.6 ACME @0.1 V24"));
}

TEST_F(Equity_Import, EachLoadReadsItsOwnTradesAndRefusesTwoGroupsOfOneKind) {
    Load(kHeading + Trade("11", 12, 501, 7, "ACME", "100", "25000"), QStringLiteral("123"));
    const Load_Result second = Load(kHeading + Trade("41", 12, 501, 8, "BETA", "5", "500"), QStringLiteral("124"));
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_EQ(second.lines[0].equityId, QStringLiteral("8"));

    try {
        Load(kHeading + Trade("11", 12, 501, 7, "ACME", "100", "25000") + Trade("12", 12, 501, 7, "ACME", "5", "1250"));
        ADD_FAILURE() << "accepted";
    } catch (const Import_Refusal& e) {
        EXPECT_EQ(e.message, QStringLiteral("Company 1, vallan V24, equity 7 has 2 Buy groups (bills 11, 12): cannot split them"));
    }
}

} // namespace

namespace {
// A database saved by the import before its lines kept their session and
// time: the settlement column is renamed with its rows, the new ones empty.
TEST(Equity_Import_Schema, SavedLinesKeepTheirSettlementWhenTheColumnsAreAdded) {
    std::vector<orv::schema::Migration> older;
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id != 53002) older.push_back(m);
    const auto options = orv::test::EmptyDatabase();
    {
        orv::db::Connection c(options);
        orv::schema::Upgrade(c, older);
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX_IMPORT (ET_IMPORT_TRXID, ET_TRXID, ET_SRNO, ET_SETL_NO, ET_BILLNO)"
                                 " VALUES (7, 1, 1, '123', '11')"));
        orv::schema::Upgrade(c);
        EXPECT_TRUE(orv::schema::IsCurrent(c));
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT ET_SETLNO, ET_BILLNO, ET_SID, ET_IMPORT_DATE, ET_PARTYTYPE FROM ZB_EQUITY_TRX_IMPORT"));
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs[0].Str(), QStringLiteral("123"));
        EXPECT_EQ(rs[1].Str(), QStringLiteral("11"));
        EXPECT_TRUE(rs[2].IsNull() && rs[3].IsNull() && rs[4].IsNull());
    }
    orv::test::DropDatabase(options);
}

// A settlement's file of 10,000 trade lines is loaded within 5 seconds.
TEST_F(Equity_Import, TenThousandLinesLoadQuickly) {
    const QByteArray file = Buys_And_Sales(5000, 1);
    QElapsedTimer t;
    t.start();
    const Load_Result r = Load(file);
    const qint64 ms = t.elapsed();
    EXPECT_EQ(r.lines.size(), 15000u);
    EXPECT_LT(ms, 5000) << ms;
}
} // namespace

namespace {
// The whole import of a settlement's file of 10,000 trade lines: 500
// scrips, each bought in ten trades of one bill and sold in ten of another;
// the file read and staged into its bill lines (each scrip's buy and sale
// squared off in part, the rest of the buy delivered), the squared-off lines
// given their type as the user does with F9, and the 1,500 bills saved and
// posted with their lots; under ten seconds in all.
// Not part of the suite (the machine is shared); run it by hand:
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Equity_Import_Timing*'
class DISABLED_Equity_Import_Timing : public Equity_Import {
protected:
    // A file of `scrips` scrips in `trades` trades a side loaded (its scrips
    // in the equity master), its lines completed and checked, and its
    // `bills` bills saved, each posted and none refused; the books clean.
    void Load_And_Save(int scrips, int trades, size_t bills, qint64* loadMs, qint64* saveMs) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) "
                                      "WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                      "SELECT i, 'X' FROM n"),
                       {999 + scrips});
        const QByteArray file = Buys_And_Sales(scrips, trades);
        QElapsedTimer t;
        t.start();
        Load_Result r = Load(file);
        *loadMs = t.elapsed();
        ASSERT_TRUE(r.accepted) << r.messages.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(r.lines.size(), bills);
        Complete(r.lines);
        t.restart();
        ASSERT_EQ(Check_Import_Lines(r.lines), QString());
        const auto outcomes = Save_Import_Bills(r.lines, QStringLiteral("2"), QStringLiteral("123"), QDate(2024, 6, 12));
        *saveMs = t.elapsed();
        std::printf("load %lld ms, save %lld ms (%.2f ms a bill), in all %lld ms\n", static_cast<long long>(*loadMs),
                    static_cast<long long>(*saveMs), static_cast<double>(*saveMs) / bills,
                    static_cast<long long>(*loadMs + *saveMs));
        ASSERT_EQ(outcomes.size(), bills);
        for (const auto& o : outcomes) ASSERT_TRUE(o.saved) << o.message.toStdString();
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'S'"), QString::number(scrips));
        EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    }
};

TEST_F(DISABLED_Equity_Import_Timing, TenThousandTradeLinesLoadedAndSaved) {
    qint64 loadMs = 0, saveMs = 0;
    Load_And_Save(500, 10, 1500, &loadMs, &saveMs);
    if (HasFatalFailure()) return;
    orv::test::Expect_Within_Aim(loadMs + saveMs, 10000, "load and save");
}

// The same number of lines as one trade a scrip (5,000 scrips): 15,000 bills,
// each saved and posted in a transaction of its own. Printed only: the aim
// for 10,000 lines is not met by so many bills (a transaction each).
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Equity_Import_Bills_Timing*'
class DISABLED_Equity_Import_Bills_Timing : public DISABLED_Equity_Import_Timing {};

TEST_F(DISABLED_Equity_Import_Bills_Timing, FifteenThousandBillsOfOneTradeSaved) {
    qint64 loadMs = 0, saveMs = 0;
    // On the small book a tenth: a case that breaks is seen all the same.
    const int scrips = orv::test::Small_Book() ? 500 : 5000;
    Load_And_Save(scrips, 1, 3 * static_cast<size_t>(scrips), &loadMs, &saveMs);
}
} // namespace
